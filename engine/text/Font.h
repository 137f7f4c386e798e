// A dynamic font: a face found by family name plus an ordered chain of fallback families
// for the characters it lacks (Arabic, Chinese, Japanese, ...), with one glyph texture on
// the CPU into which characters are drawn at the sizes and styles asked for.
// Leans on FontRegistry for files, FreeType for drawing and HarfBuzz for metrics.
// Main thread only.
#pragma once

#include "engine/text/Export.h"

#include "engine/text/CharacterInfo.h"
#include "engine/text/FontStyle.h"
#include "engine/text/GlyphAtlas.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace text_internal {
class FontData;
}

class ENGINE_TEXT_API Font {
public:
    // Texture sizes, square, in pixels.
    struct TextureLimits {
        int initialSize = 256;
        int maxSize = 4096;
    };

    // The family `name` from the registry, followed by the registry's fallback families.
    // `size` is the font's own size (the size used when a request names none).
    // Null when the family is unknown or its file cannot be read.
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(std::string_view name, int size);
    // The first of `names` that loads is the font's own face, the others follow it in the
    // chain before the registry's fallbacks. Null when none loads.
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::vector<std::string>& names, int size,
                                                             TextureLimits limits);
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::vector<std::string>& names, int size);
    // A font file of the app's own (for example from a bundle), backed by the registry's fallbacks.
    static std::shared_ptr<Font> CreateFromFile(const std::filesystem::path& path, int size);
    static std::shared_ptr<Font> CreateFromMemory(std::string name, std::vector<uint8_t> bytes, int size);
    static std::vector<std::string> GetOSInstalledFontNames();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const;
    // The families of the chain, own face first; glyph records name them by index.
    std::vector<std::string> fontNames() const;
    bool dynamic() const { return true; }
    int fontSize() const;
    // Distance between baselines at the font's own size, in pixels.
    int lineHeight() const;
    // Baseline distance below the top of a line at the font's own size, in pixels.
    int ascent() const;
    int LineHeightAtSize(int pixelSize) const;

    // True when some face of the chain has the character.
    bool HasCharacter(char32_t ch) const;

    // Draws the characters of `characters` (UTF-8) into the texture at `size` (0: the font's
    // own size) and `style`, so that GetCharacterInfo finds them. Characters no face has are
    // skipped. May rebuild the texture (see textureRebuilt).
    void RequestCharactersInTexture(std::string_view characters, int size = 0, FontStyle style = FontStyle::Normal);
    // The record of a character requested earlier at that size and style; false when it was
    // never requested, no face has it, or a texture rebuild dropped it (request it again).
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0, FontStyle style = FontStyle::Normal) const;
    // Every requested character currently in the texture.
    std::vector<CharacterInfo> characterInfo() const;

    const GlyphAtlas& texture() const;
    GlyphAtlas& texture();

    // Notice that a font's texture was rebuilt: every texture coordinate handed out before is
    // invalid, so meshes built from it must be built again. Raised after the call that
    // caused it has finished its own work; handlers may request characters or generate text
    // (but must not destroy the font).
    using TextureRebuiltHandler = std::function<void(Font&)>;
    static int AddTextureRebuiltHandler(TextureRebuiltHandler handler);
    static void RemoveTextureRebuiltHandler(int id);

    // Internal: the shaper and text generator work on the font's insides.
    text_internal::FontData& data() const { return *m_Data; }
    // Internal: raises a pending texture-rebuilt notice.
    void NotifyIfRebuilt();

private:
    explicit Font(std::unique_ptr<text_internal::FontData> data);
    // Appends the registry's fallbacks, drops families that do not load; null when none is left.
    static std::shared_ptr<Font> Assemble(std::unique_ptr<text_internal::FontData> data);
    std::unique_ptr<text_internal::FontData> m_Data;
};

} // namespace engine
