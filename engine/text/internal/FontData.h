// The insides of a Font, shared by Font.cpp, the shaper and the text generator: the chain
// of families with their lazily loaded styled faces, the glyph texture with the metrics of
// every glyph drawn into it, the characters requested through the font's own interface,
// and a bounded cache of shaped paragraphs.
#pragma once

#include "engine/text/FontRegistry.h"
#include "engine/text/FontStyle.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/internal/FontFace.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine::text_internal {

struct ShapedParagraph;

// The face that draws a character in a given style, and what has to be synthesized.
struct FaceChoice {
    FontFace* face = nullptr;
    int family = -1; // index in the font's chain
    bool embolden = false;
    bool slant = false;
    bool operator==(const FaceChoice&) const = default;
};

// Where a drawn glyph sits relative to the pen (pixels, y up) and how far it moves the pen.
struct GlyphMetrics {
    int left = 0, top = 0, width = 0, height = 0;
    float advance = 0;
};

struct GlyphRequest {
    FaceChoice choice;
    uint32_t glyph = 0;
    int pixelSize = 0;
    uint64_t key = 0;
};

// Largest pixel size glyphs are drawn at; bigger requests are drawn at this size, which keeps
// an absurd size tag from asking for an image larger than the texture.
inline constexpr int kMaxPixelSize = 512;

class FontData {
public:
    struct Family {
        std::string name;
        FontFamilyFiles files;
        std::shared_ptr<FontFace> faces[4];
        bool tried[4] = {false, false, false, false};
    };

    FontData(int initialTexture, int maxTexture) : atlas(initialTexture, maxTexture) {}

    // The face of `family` for `style`, loading it on first use; face is null when the
    // family has no usable file.
    FaceChoice Choose(int family, FontStyle style);
    FontFace* primary() { return chain.empty() ? nullptr : Choose(0, FontStyle::Normal).face; }

    static uint64_t GlyphKey(const FaceChoice& c, uint32_t glyph, int pixelSize);
    // Draws the glyphs not yet in the texture; all of `requests` are placed together, so a
    // rebuild on the way never drops one of them.
    void EnsureGlyphs(const std::vector<GlyphRequest>& requests);

    // Line metrics of the primary face at a pixel size, in whole pixels.
    int LineHeightAt(int pixelSize);
    int AscentAt(int pixelSize);

    std::shared_ptr<const ShapedParagraph> CachedShape(const std::u32string& key) const;
    void StoreShape(const std::u32string& key, std::shared_ptr<const ShapedParagraph> shaped);

    std::string name;
    int fontSize = 16;
    std::vector<Family> chain;
    GlyphAtlas atlas;
    std::unordered_map<uint64_t, GlyphMetrics> metrics;
    std::map<std::tuple<char32_t, int, int>, uint64_t> characters; // (char, pixel size, style) -> glyph
    bool rebuildPending = false;
    int notifying = 0; // depth of texture-rebuilt handlers running for this font

private:
    static constexpr size_t kShapeCacheSize = 512;
    struct CachedEntry {
        std::shared_ptr<const ShapedParagraph> shaped;
        std::list<std::u32string>::iterator age;
    };
    mutable std::list<std::u32string> m_Ages; // most recent first
    mutable std::unordered_map<std::u32string, CachedEntry> m_Shapes;
};

} // namespace engine::text_internal
