/*
 * Keeps the charsets by name, and a list of handles to the texts drawn with them. A charset must
 * be added before its offsets, scale or texts, since those look it up by name and print an error
 * otherwise. `ScaleCharset` and `RemoveCharset` reach the texts through `textsOf`, which filters a
 * copy of the list, and `forget` takes a text off it. The texts belong to their parent groups, so
 * a handle can be empty by the time the list is read.
 */
#include "toolkit/text/glyph_text.hpp"

#include "platform/platform.hpp"
#include "toolkit/text/utf8.hpp"

namespace zindle {
namespace {

constexpr std::string_view dataFolder = "font/";
constexpr std::string_view dataExtension = ".json";
constexpr std::string_view imageExtension = ".png";

// Lets names come with or without their extension: "sheet.png" and "sheet" both give "sheet".
std::string stemOf(std::string_view file, std::string_view extension) {
    if (file.ends_with(extension))
        file.remove_suffix(extension.size());
    return std::string(file);
}

// The frames keep their order, as a glyph's frame number is its place in this list, counted from
// 1.
SpriteSheet cutSheet(PictureRef picture, const FrameData& frames) {
    SpriteSheet sheet{std::move(picture)};
    for (const GlyphFrame& frame : frames)
        sheet.frames.push_back(frame.textureRect);
    return sheet;
}

} // namespace

GlyphText::GlyphText(Platform& platform) : platform_(platform) {}

void GlyphText::announceReady() const {
    progress("\n\n--> GLYPH FX SYSTEM READY.");
}

// Both files are loaded before the table is touched, so a failed replacement leaves the earlier
// charset as it was.
void GlyphText::AddCharset(const std::string& name, std::string_view dataModule, std::string_view image,
                           std::string_view chars, double spaceWidth, std::optional<double> charSpacing,
                           std::optional<double> lineSpacing) {
    const std::string dataFile = stemOf(dataModule, dataExtension);
    const auto frames = loadFrameData(dataFile);
    if (!frames) {
        platform_.console.print("!!! GlyphFX.AddCharset(): Could not find data file {}{}", dataFile,
                                dataExtension);
        return;
    }
    // Without an image name the data file's name serves: "sheet" gives "sheet.png". Unlike the
    // data file, the image gets no folder put before it here.
    const std::string imageFile =
        stemOf(image.empty() ? dataFile : image, imageExtension).append(imageExtension);
    const PictureRef picture = platform_.pictures.load(imageFile);
    if (!picture) {
        platform_.console.print("!!! GlyphFX.AddCharset(): Could not find image file {}.", imageFile);
        return;
    }
    // The whole record is replaced, so earlier offsets and scaling are lost and have to be set
    // again. `frames` is a copy, and stays valid even when it came from the record that goes.
    CharsetRecord& charset = charsets_[name] = {.name = name,
                                                .dataFile = dataFile,
                                                .imageFile = imageFile,
                                                .Data = *frames,
                                                .Sheet = cutSheet(picture, *frames),
                                                .charString = std::string(chars),
                                                .spaceWidth = spaceWidth,
                                                .charSpacing = charSpacing,
                                                .lineSpacing = lineSpacing};
    // Frames are matched by position, so a space would shift the characters behind it: "A B"
    // becomes "AB", and B takes frame 2.
    std::erase(charset.charString, ' ');
    charset.enterCharacters(platform_.fonts);
    progress(fmt::format("--> GlyphFX.AddCharset(): ADDED CHARSET '{}' ({} CHARS)", name, charset.numChars));
}

/// A module that another charset uses already is not read again.
std::optional<FrameData> GlyphText::loadFrameData(const std::string& dataFile) const {
    // Vector fonts are passed over, as they have no frame data to share.
    for (const auto& [name, charset] : charsets_)
        if (!charset.isVector && charset.dataFile == dataFile)
            return charset.Data;
    const FileContent module =
        platform_.files.read(Folder::resources, fmt::format("{}{}{}", dataFolder, dataFile, dataExtension));
    return module ? getSpriteSheetData(module.bytes) : std::nullopt;
}

// The charset's name is also the name of the system font. The space is measured here because
// `measureLetters` leaves it out.
void GlyphText::AddVectorFont(const std::string& name, std::string_view chars, double fontSize,
                              std::optional<double> charSpacing, std::optional<double> lineSpacing) {
    charsets_[name] = {.name = name,
                       .isVector = true,
                       .charString = std::string(chars),
                       .spaceWidth = platform_.fonts.measure(" ", Font::named(name, fontSize)).width,
                       .charSpacing = charSpacing,
                       .lineSpacing = lineSpacing,
                       .fontSize = fontSize};
    charsets_[name].enterCharacters(platform_.fonts);
    progress(fmt::format("--> GlyphFX.AddVectorFont(): ADDED VECTOR FONT '{}'", name));
}

void GlyphText::SetCharYOffset(std::string_view name, std::string_view character,
                               std::optional<double> offY) {
    constexpr std::string_view operation = "SetCharOffset";
    CharsetRecord* charset = charsetFor(operation, name);
    if (!charset)
        return;
    std::optional<char32_t> code;
    // A single byte stands for its own code; going through `unsigned char` keeps bytes from 128 up
    // from turning into huge codes.
    if (character.size() == 1)
        code = static_cast<unsigned char>(character.front());
    else if (const auto decoded = decodeUtf8(character); !decoded.empty())
        code = decoded.back().code;

    // An absent `offY` changes nothing, but an unknown character is still reported.
    if (!code || !charset->find(*code))
        reportUnknownChar(operation, *charset, character);
    else if (offY)
        charset->Chars[*code].offY = *offY;
}

void GlyphText::ScaleCharset(std::string_view name, double scale) {
    CharsetRecord* charset = charsetFor("ScaleCharset", name);
    if (!charset)
        return;
    // The sizes must be new before the texts are redrawn with them. A factor of 0.5 given twice
    // still means 0.5, not 0.25.
    charset->rescale(platform_.fonts, scale);
    const auto texts = textsOf(name);
    for (const auto& text : texts)
        text->redraw();
    progress(fmt::format("--> GlyphFX.ScaleCharset(): CHARSET SCALED. {} TEXT OBJECTS AFFECTED.\n\n",
                         texts.size()));
}

void GlyphText::RemoveCharset(std::string_view name) {
    if (!charsetFor("RemoveCharset", name))
        return;
    progress(fmt::format("\n\n--> GlyphFX.RemoveCharset(): REMOVING CHARSET '{}'...", name));
    const auto record = charsets_.find(name);
    // The list is a copy, so `forget` may shorten `liveTexts_` during the loop. Each handle is
    // tested again, since removing one text could have taken another with it.
    for (auto texts = textsOf(name); !texts.empty(); texts.pop_back())
        if (texts.back())
            texts.back()->remove();
    // `CleanUp` passes a view of this record's own key, so `name` may dangle after the erasure,
    // and the last message does without it.
    charsets_.erase(record);
    progress("--> GlyphFX.RemoveCharset(): CHARSET DELETED.\n\n");
}

void GlyphText::CleanUp() {
    // The first record is looked up afresh each time, because the one before has been erased.
    while (!charsets_.empty())
        RemoveCharset(charsets_.begin()->first);
    // Comes last, when the erased records have let go of their pictures.
    platform_.pictures.collectGarbage();
}

const CharsetRecord* GlyphText::findCharset(std::string_view name) const {
    const auto record = charsets_.find(name);
    return record == charsets_.end() ? nullptr : &record->second;
}

// Serves the calls that change a charset: it gives a mutable record and prints the error itself,
// while `findCharset` stays silent.
CharsetRecord* GlyphText::charsetFor(std::string_view operation, std::string_view name) {
    if (const auto record = charsets_.find(name); record != charsets_.end())
        return &record->second;
    platform_.console.print("!!! GlyphFX.{}(): CHARSET '{}' NOT FOUND.", operation, name);
    return nullptr;
}

GlyphTextObject* GlyphText::CreateText(Group& parent, const TextProps& props) {
    if (!findCharset(props.fontName)) {
        reportUnknownCharset("CreateText", props.fontName);
        return nullptr;
    }
    auto& text = parent.add<GlyphTextObject>(*this, props);
    // The parent owns the text; the handle lets the package find it again without keeping it
    // alive.
    liveTexts_.emplace_back(text);
    progress("--> GlyphFX.CreateText(): TEXT CREATED.");
    return &text;
}

void GlyphText::DeleteText(Node& text) {
    // The type is checked so that a foreign node is left in place.
    if (dynamic_cast<GlyphTextObject*>(&text))
        text.remove();
    else
        platform_.console.print("!!! GlyphFX.DeleteText(): THIS IS NOT A GLYPH FX OBJECT.");
}

void GlyphText::DeleteTexts() {
    progress("\n\n--> GlyphFX.DeleteTexts(): DELETING ALL TEXTS...");
    // Goes through a copy, since a removal can end in `forget`, which erases from `liveTexts_`.
    for (const auto& text : std::vector(liveTexts_))
        if (text)
            text->remove();
    progress("--> GlyphFX.DeleteTexts(): DONE.\n\n");
}

void GlyphText::forget(const GlyphTextObject& text) {
    // Empty handles go too, so the number printed counts the texts that still exist.
    std::erase_if(liveTexts_, [&](const auto& live) { return !live || live.get() == &text; });
    progress(fmt::format("--> GlyphFX.DeleteText(): TEXT DELETED. REMAINING TEXTS: {}", liveTexts_.size()));
}

std::vector<Handle<GlyphTextObject>> GlyphText::textsOf(std::string_view charset) const {
    auto texts = liveTexts_;
    // The test for an empty handle comes first, as the properties are read through it.
    std::erase_if(texts,
                  [&](const auto& text) { return !text || text->getProperties().fontName != charset; });
    return texts;
}

std::optional<double> GlyphText::GetLineWidth(std::string_view fontName, std::string_view text,
                                              double charSpacing) const {
    constexpr std::string_view operation = "GetLineWidth";
    const CharsetRecord* charset = findCharset(fontName);
    if (!charset) {
        reportUnknownCharset(operation, fontName);
        return std::nullopt;
    }
    // Unknown characters are reported but do not stop the measuring.
    reportUnknownChars(operation, *charset, text);
    return measureLine(*charset, text, charSpacing);
}

void GlyphText::progress(std::string_view message) const {
    // The message is passed as an argument, so braces in a charset's name are not read as format
    // fields.
    if (isDebugOn_)
        platform_.console.print("{}", message);
}

void GlyphText::reportUnknownCharset(std::string_view operation, std::string_view name) const {
    platform_.console.print("!!! GlyphFX.{}(): CHARSET {} NOT FOUND.", operation, name);
}

void GlyphText::reportUnknownChar(std::string_view operation, const CharsetRecord& charset,
                                  std::string_view character) const {
    platform_.console.print("!!! GlyphFX.{}(): CHAR '{}' NOT INCLUDED IN CHARSET '{}'!", operation, character,
                            charset.name);
}

void GlyphText::reportUnknownChars(std::string_view operation, const CharsetRecord& charset,
                                   std::string_view text) const {
    // A missing character that occurs twice in the text is reported twice.
    for (const auto& [code, bytes] : decodeUtf8(text))
        if (!charset.find(code))
            reportUnknownChar(operation, charset, bytes);
}

} // namespace zindle
