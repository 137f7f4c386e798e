// A font's glyph texture on the CPU: one 8-bit coverage (alpha) image into which glyphs are
// packed as they are first needed. The renderer uploads it: the whole image after a rebuild
// (generation() changed), else only dirtyRect(), then calls ClearDirty().
//
// Pixel rows are stored top row first and texture coordinates address them directly:
// u = column / width, v = row / height, so uploading the rows in order (glTexImage2D,
// GL_R8 or alpha) and sampling with the coordinates unchanged shows the glyph upright.
//
// When a new glyph does not fit, the image grows (doubling, up to the maximum size) and every
// glyph is packed afresh; at the maximum size it is cleared down to the glyphs of the request
// in hand. Either way every earlier texture coordinate is invalid: the owning Font raises its
// texture-rebuilt notice and text must be generated again.
#pragma once

#include "engine/text/Export.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class ENGINE_TEXT_API GlyphAtlas {
public:
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool empty() const { return width <= 0 || height <= 0; }
        bool operator==(const PixelRect&) const = default;
    };

    // One glyph image waiting to be placed; `key` is the caller's identity for it.
    struct Pending {
        uint64_t key = 0;
        int width = 0, height = 0;
        std::vector<uint8_t> alpha; // width * height, top row first
    };

    explicit GlyphAtlas(int initialSize = 256, int maxSize = 4096);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    const std::vector<uint8_t>& pixels() const { return m_Pixels; }
    uint8_t PixelAt(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }

    // Bumps on every rebuild; a renderer that sees a new value re-uploads everything.
    uint64_t generation() const { return m_Generation; }
    bool isDirty() const { return !m_Dirty.empty(); }
    PixelRect dirtyRect() const { return m_Dirty; }
    void ClearDirty() { m_Dirty = {}; }

    // Where a placed glyph sits (its image, without the padding around it), or null.
    const PixelRect* Find(uint64_t key) const;
    size_t glyphCount() const { return m_Slots.size(); }

    // Places the images (zero-sized ones are recorded without taking space). Keys in `keep`
    // survive a rebuild at the maximum size besides the new ones. Returns true when the
    // texture was rebuilt. An image that cannot fit even in an emptied texture is left out.
    bool Add(std::vector<Pending>& images, const std::vector<uint64_t>& keep);

    // Empties the texture (a rebuild); used when the font's glyph cache is dropped.
    void Clear();

    static constexpr int kPadding = 1; // empty pixels around each glyph against sampling bleed

private:
    struct Skyline {
        int x, y, width;
    };
    bool Place(int w, int h, PixelRect& out);
    void ResetPacker();
    void Blit(const PixelRect& r, const uint8_t* src, int srcPitch);
    void MarkDirty(const PixelRect& r);
    bool Repack(int size, std::vector<Pending>& images, const std::vector<uint64_t>* onlyKeep, bool partialOk);

    int m_InitialSize;
    int m_MaxSize;
    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Pixels;
    std::vector<Skyline> m_Skyline;
    std::unordered_map<uint64_t, PixelRect> m_Slots;
    PixelRect m_Dirty;
    uint64_t m_Generation = 0;
};

} // namespace engine
