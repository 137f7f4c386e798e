// One loaded font file: the FreeType face that rasterizes its glyphs and the HarfBuzz font
// that shapes with it. Files are read once and shared by every font that names them.
// Shaping works in font units (the HarfBuzz font is left at its em scale), so one shaping
// result serves every pixel size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine::text_internal {

// A glyph drawn at one pixel size: an 8-bit coverage image and where it sits relative
// to the pen on the baseline (left and top in pixels, y up).
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> alpha; // width * height, first row on top
};

class FontFace {
public:
    // Shared per path; null with `error` set when the file is missing or not a font.
    static std::shared_ptr<FontFace> Load(const std::filesystem::path& path, std::string* error);
    // A font held in memory (a font asset from a bundle); `key` names it in logs.
    static std::shared_ptr<FontFace> LoadFromMemory(std::vector<uint8_t> bytes, const std::string& key,
                                                    std::string* error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Small process-unique number used in glyph keys.
    uint16_t id() const { return m_Id; }
    const std::string& name() const { return m_Name; }

    uint32_t GlyphIndex(char32_t cp) const; // 0 when the face lacks the character
    bool HasGlyph(char32_t cp) const { return GlyphIndex(cp) != 0; }

    hb_font_t* hbFont() const { return m_HbFont; }
    float unitsPerEm() const { return m_UnitsPerEm; }
    // Vertical metrics as fractions of the em.
    float ascender() const { return m_Ascender; }
    float descender() const { return m_Descender; } // negative below the baseline
    float lineGap() const { return m_LineGap; }

    // Draws a glyph at `pixelSize` pixels per em, emboldened and/or slanted when asked.
    bool Rasterize(uint32_t glyph, int pixelSize, bool embolden, bool slant, GlyphImage& out) const;

private:
    FontFace() = default;
    bool Open(std::string* error);

    uint16_t m_Id = 0;
    std::string m_Name;
    std::vector<uint8_t> m_Bytes;
    FT_Face m_Face = nullptr;
    hb_font_t* m_HbFont = nullptr;
    float m_UnitsPerEm = 1000;
    float m_Ascender = 0.8f;
    float m_Descender = -0.2f;
    float m_LineGap = 0;
};

// Extra advance, as a fraction of the em, that synthetic emboldening adds to each glyph.
inline constexpr float kEmboldenEm = 1.0f / 24.0f;

} // namespace engine::text_internal
