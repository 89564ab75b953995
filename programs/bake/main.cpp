// The asset baker's command line: the steps of the asset build that no packaged program does for us.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "glyph_sheet.hpp"
#include "picture.hpp"

namespace {

using namespace zindle::bake;

void checkPicture(const std::string& file) {
    // An unreadable file already throws inside readPng, so both failures reach main as exceptions.
    if (isBlank(readPng(file)))
        throw std::runtime_error(fmt::format("{}: the picture is fully transparent", file));
}

void bakeGlyphs(const std::string& styleFile, const std::string& fontFile, const std::string& pictureFile) {
    // The font is opened and the style read before bakeGlyphSheet is entered, so a fault in either
    // stops the run before any baking.
    Typeface typeface(fontFile);
    bakeGlyphSheet(typeface, readGlyphStyle(styleFile), pictureFile);
}

int run(int argc, char** argv) {
    CLI::App app("Bakes and checks the assets of Zindle Kib-Kib.");
    // Exactly one subcommand must be given, which lets both of them share the variable `picture`.
    app.require_subcommand(1);
    std::string picture, style, font;

    CLI::App* check = app.add_subcommand("check-picture", "Fail on an unreadable or fully transparent PNG");
    check->add_option("file", picture, "The picture")->required();
    // The callbacks hold references to the locals of run. That works because they are called
    // during the parse below, while run is still active.
    check->callback([&] { checkPicture(picture); });

    CLI::App* glyphs = app.add_subcommand("glyphs", "Bake a glyph sheet and, beside it, its frame data");
    glyphs->add_option("style", style, "The style, from assets/glyphs")->required()->check(CLI::ExistingFile);
    glyphs->add_option("font", font, "The font file")->required();
    glyphs->add_option("sheet", picture, "The PNG to write")->required();
    glyphs->callback([&] { bakeGlyphs(style, font, picture); });

    // The macro handles the parser's own errors and the help request by returning their exit code
    // from run. Exceptions of other types thrown by a callback pass through to main.
    CLI11_PARSE(app, argc, argv);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zindle-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
