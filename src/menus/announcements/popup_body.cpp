/*
 * Reads an announcement's JSON into a PopupBody that starts out with its defaults, so a field that
 * is missing or refused keeps a usable value. readPopupBody takes the name, the texts, the buttons
 * and the frame in turn, through small readers that check kind, range or length. Once the buttons
 * are read, ensureWayOut makes certain that one of them closes the popup.
 */
#include "menus/announcements/popup_body.hpp"

#include "core/profile/profile_fields.hpp"
#include "toolkit/text/utf8.hpp"

#include <nlohmann/json.hpp>

namespace zindle {
namespace {

constexpr ValueRange times{0, 10'000};
constexpr ValueRange startScales{0, 10};
constexpr ValueRange restingScales{0.25, 1.5}; // every button stays on the screen, large enough to be tapped
constexpr ValueRange spacings{-40, 200};
constexpr ValueRange wrapWidths{0, 10'000};
constexpr ValueRange lineCounts{0, 100};

// In characters.
constexpr std::size_t longestText = 300;
constexpr std::size_t longestWord = 64;

// Each `read` leaves the field at its default unless the value is sound.

template <class Field>
void read(Field& field, const Json& value, ValueRange range) {
    // A number out of range is refused, not clamped: a scaleFinish of 2 leaves the default and
    // does not become 1.5. The kind is tested first, so the text "1" is refused too.
    if (value.is_number() && value >= range.low && value <= range.high)
        field = static_cast<Field>(value.get<double>());
}

/// The server's "set" turns a text of digits into a number, so numbers count as texts.
void read(std::string& field, const Json& value, std::size_t maxLength) {
    // Fourteen significant digits drop the noise of binary fractions and add no trailing zeros:
    // 12.0 gives "12". The length limit is not applied to numbers.
    if (value.is_number())
        field = fmt::format("{:.14g}", value.get<double>());
    if (!value.is_string())
        return;
    constexpr std::size_t longestCharacter = 4; // bytes
    const std::string_view text = value.get_ref<const std::string&>();
    // Cutting the bytes first bounds the decoding. No wanted character is lost: a limit of 300
    // keeps 1200 bytes, which hold at least 300 characters of at most 4 bytes. A character split
    // by the cut therefore lies beyond the limit and is dropped below.
    const auto characters = decodeUtf8(text.substr(0, maxLength * longestCharacter));
    // Cleared only now that the value is known to be a string; an empty string does replace the
    // default.
    field.clear();
    for (const Utf8Char& character : std::span(characters).first(std::min(characters.size(), maxLength)))
        field += character.bytes;
}

// Changes ASCII letters only, so the bytes of longer UTF-8 characters pass through untouched.
std::string upperCased(std::string word) {
    for (char& letter : word)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    return word;
}

// Letters of either case, digits and underscores pass, up to 64 bytes. Dots and slashes do not, so
// "blue1" is accepted and "../blue1" refused.
bool isPlainWord(std::string_view word) {
    constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
    return !word.empty() && word.size() <= longestWord &&
           upperCased(std::string(word)).find_first_not_of(allowed) == std::string::npos;
}

/// Without its group every item is shown; within a group, only those that it has and does not switch off.
bool isEnabled(const Json& group, std::string_view key) {
    const Json& record = fieldOf(group, key);
    // If the body has no "text" object, all three texts are shown; if that object holds only a
    // record for "a", the title and "b" are hidden.
    return !group.is_object() || (record.is_object() && fieldOf(record, "isEnable") != 0);
}

/// Any other word gives the centre.
template <class Side>
Side horizontalSide(std::string_view word) {
    return word == "LEFT" ? Side::left : word == "RIGHT" ? Side::right : Side::centre;
}

template <class Side>
Side verticalSide(std::string_view word) {
    return word == "TOP" ? Side::top : word == "BOTTOM" ? Side::bottom : Side::centre;
}

// Unlike the `read` functions, this assigns all four fields every time, so a missing word gives
// the centre.
void readAlignment(TextProps& props, const Json& record) {
    props.textFlow = horizontalSide<TextFlow>(upperCased(textOf(record, "textFlow")));
    props.originX = horizontalSide<OriginX>(upperCased(textOf(record, "originX")));
    props.originY = verticalSide<OriginY>(upperCased(textOf(record, "originY")));
    props.charBaseLine = verticalSide<CharBaseLine>(textOf(record, "charBaseLine"));
}

void readText(PopupBody::Text& text, const Json& group, std::string_view key, const GlyphText& charsets) {
    text.isEnable = isEnabled(group, key);
    const Json& record = fieldOf(group, key);
    TextProps& props = text.props;
    if (std::string fontName = textOf(record, "fontName"); charsets.findCharset(fontName))
        props.fontName = std::move(fontName);
    read(props.text, fieldOf(record, "text"), longestText);
    read(props.charSpacing, fieldOf(record, "charSpacing"), spacings);
    read(props.lineSpacing, fieldOf(record, "lineSpacing"), spacings);
    // A wrap width of 0 is within the range and leaves it to clsPopupA to choose one that suits
    // the panel.
    read(props.wrapWidth, fieldOf(record, "wrapWidth"), wrapWidths);
    read(props.startLine, fieldOf(record, "startLine"), lineCounts);
    read(props.linesToShow, fieldOf(record, "linesToShow"), lineCounts);
    props.showOrigin = fieldOf(record, "showOrigin") == true;
    readAlignment(props, record);
}

// A missing action or one that is not a string closes the popup. An unknown word becomes `other`,
// which closes from "a" or "b" but not from the close button.
PopupAction actionOf(const Json& word) {
    if (!word.is_string() || word == "close")
        return PopupAction::close;
    if (word == "fbLogin")
        return PopupAction::fbLogin;
    return word == "updateNewVer" ? PopupAction::updateNewVer : PopupAction::other;
}

// A picture must pass isPlainWord before its path is put together, and must then be known to the
// config: "blue1" is looked up as "button_blue1" under path_image. If either test fails, the
// default picture stays.
void readButton(PopupBody::Button& button, const Json& group, std::string_view key, const Config& config,
                const clsPlayer& player) {
    button.isEnable = isEnabled(group, key);
    const Json& record = fieldOf(group, key);
    read(button.text, fieldOf(record, "text"), longestWord);
    button.action = actionOf(fieldOf(record, "action"));
    button.actionParam = fieldOf(record, "actionParam");
    // The word becomes part of a file's path.
    if (std::string word = textOf(record, "image");
        isPlainWord(word) && config.getImgName(config.path_image + "button_" + word))
        button.image = std::move(word);
    if (std::string sound = textOf(record, "tapSound"); player.sound.has(sound))
        button.tapSound = std::move(sound);
}

/// The popup is modal: without a button that closes it, the player would be shut out of the game.
void ensureWayOut(PopupBody::Buttons& buttons) {
    // Either of these closes the popup whatever its action. Otherwise the close button is forced
    // on, and its action is reset as well, because it closes only for PopupAction::close.
    if (buttons.a.isEnable || buttons.b.isEnable)
        return;
    buttons.close.isEnable = true;
    buttons.close.action = PopupAction::close;
}

void readFrame(PopupParams& frame, const Json& body) {
    read(frame.alpha, fieldOf(body, "alpha"), sane::unit);
    read(frame.alphaTime, fieldOf(body, "alphaTime"), times);
    read(frame.scaleStart, fieldOf(body, "scaleStart"), startScales);
    read(frame.scaleFinish, fieldOf(body, "scaleFinish"), restingScales);
    read(frame.scaleTime, fieldOf(body, "scaleTime"), times);
}

} // namespace

PopupBody readPopupBody(const Json& body, const Ui& ui, const clsPlayer& player) {
    PopupBody result;
    read(result.name, fieldOf(body, "name"), longestWord);

    const Json& texts = fieldOf(body, "text");
    readText(result.text.title, texts, "title", ui.glyphText);
    readText(result.text.a, texts, "a", ui.glyphText);
    readText(result.text.b, texts, "b", ui.glyphText);

    const Json& buttons = fieldOf(body, "button");
    readButton(result.button.a, buttons, "a", ui.config, player);
    readButton(result.button.b, buttons, "b", ui.config, player);
    readButton(result.button.close, buttons, "close", ui.config, player);
    ensureWayOut(result.button);

    const Json& popupBg = fieldOf(body, "popupBg");
    // Only 0 and false hide the background; a missing value shows it.
    result.popupBg = popupBg != 0 && popupBg != false;
    readFrame(result.frame, body);
    return result;
}

} // namespace zindle
