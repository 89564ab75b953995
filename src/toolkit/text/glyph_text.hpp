// The bitmap text package: the registered charsets and the texts that are drawn with them.
#pragma once

#include "toolkit/text/glyph_text_object.hpp"

#include <map>

namespace zindle {

class Platform;

class GlyphText {
public:
    explicit GlyphText(Platform& platform);
    GlyphText(const GlyphText&) = delete;
    GlyphText& operator=(const GlyphText&) = delete;

    /// Says on the console that the component is ready, as its loading does in the start-up. It is made
    /// earlier, with the objects that the start-up makes, and its line would come before the profile is read.
    void announceReady() const;

    /// Switches the progress messages, which are on at first. Errors are always printed.
    void EnableDebug(bool isOn) { isDebugOn_ = isOn; }

    /// Registers or replaces a charset. The k-th of `chars`, spaces aside, takes the k-th frame of the file
    /// font/<dataModule>.json; characters beyond its last frame are left out.
    void AddCharset(const std::string& name, std::string_view dataModule, std::string_view image,
                    std::string_view chars, double spaceWidth, std::optional<double> charSpacing = {},
                    std::optional<double> lineSpacing = {});
    /// Registers or replaces a charset that is drawn with the system font. Only ASCII characters count.
    void AddVectorFont(const std::string& name, std::string_view chars, double fontSize,
                       std::optional<double> charSpacing = {}, std::optional<double> lineSpacing = {});
    /// Of several characters the last is meant. Texts show the change at their next redraw.
    void SetCharYOffset(std::string_view name, std::string_view character, std::optional<double> offY);
    /// The factor is absolute. Redraws the charset's texts.
    void ScaleCharset(std::string_view name, double scale);
    /// Deletes the charset's texts with it.
    void RemoveCharset(std::string_view name);
    void CleanUp();
    /// Null when the name is not registered.
    [[nodiscard]] const CharsetRecord* findCharset(std::string_view name) const;

    /// Makes a text on top of the parent's children; null when its charset is not registered.
    GlyphTextObject* CreateText(Group& parent, const TextProps& props);
    /// The same as the text's own `remove`.
    void DeleteText(Node& text);
    void DeleteTexts();
    /// In the order of their creation.
    [[nodiscard]] const std::vector<Handle<GlyphTextObject>>& liveTexts() const { return liveTexts_; }

    /// Nothing when the charset is not registered.
    [[nodiscard]] std::optional<double> GetLineWidth(std::string_view fontName, std::string_view text,
                                                     double charSpacing = 0) const;

    [[nodiscard]] Platform& platform() const { return platform_; }
    /// Prints the message while the debug switch is on.
    void progress(std::string_view message) const;

private:
    friend class GlyphTextObject;

    CharsetRecord* charsetFor(std::string_view operation, std::string_view name);
    [[nodiscard]] std::optional<FrameData> loadFrameData(const std::string& dataFile) const;
    [[nodiscard]] std::vector<Handle<GlyphTextObject>> textsOf(std::string_view charset) const;
    void reportUnknownCharset(std::string_view operation, std::string_view name) const;
    void reportUnknownChar(std::string_view operation, const CharsetRecord& charset,
                           std::string_view character) const;
    void reportUnknownChars(std::string_view operation, const CharsetRecord& charset,
                            std::string_view text) const;
    void forget(const GlyphTextObject& text);

    Platform& platform_;
    bool isDebugOn_ = true;
    std::map<std::string, CharsetRecord, std::less<>> charsets_;
    std::vector<Handle<GlyphTextObject>> liveTexts_;
};

} // namespace zindle
