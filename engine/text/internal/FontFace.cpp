// Loading font files into FreeType and HarfBuzz, and rasterizing glyphs (see FontFace.h).
#include "engine/text/internal/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cerrno>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::text_internal {

namespace {

// Turns font file bytes into a FontFace that FreeType and HarfBuzz both read, then draws glyphs
// from it as coverage images. Load looks for a living face under the file's path and otherwise
// reads the file and passes the bytes to LoadFromMemory, which opens them and gives the face its
// number. Both libraries point into the one byte buffer the face owns, so that buffer must stay
// put for as long as their handles exist. The FreeType library handle, the id counter and the path
// cache are shared by the whole process.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return lib;
}

uint16_t NextFaceId() {
    static uint16_t next = 1;
    return next++;
}

// The whole file in one read (font files are a few megabytes at most; the size comes from the
// open file, so a file that changes meanwhile is read as it was when opened).
bool ReadWhole(const std::filesystem::path& path, std::vector<uint8_t>& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
    if (ok) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            // A signal can interrupt the read before any byte arrives; that is no failure, so the
            // read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        // Cuts the buffer to what arrived, so a file that ends sooner than fstat reported leaves
        // no zero padding behind the font data.
        out.resize(done);
        ok = done > 0;
    }
    ::close(fd);
    return ok;
}

// Weak pointers let a face die with its last user. The expired entry stays in the map until Load
// reads that path again and overwrites it.
std::map<std::string, std::weak_ptr<FontFace>>& FileCache() {
    static std::map<std::string, std::weak_ptr<FontFace>> cache;
    return cache;
}

} // namespace

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    // Different spellings of one path, such as "a/../f.ttf" and "f.ttf", should meet at one cache
    // entry; if the path cannot be resolved, the spelling given is the key.
    auto canonical = std::filesystem::weakly_canonical(path, ec).string();
    if (ec) canonical = path.string();
    auto& cache = FileCache();
    if (auto it = cache.find(canonical); it != cache.end()) {
        if (auto face = it->second.lock()) return face;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWhole(path, bytes)) {
        if (error) *error = "cannot open font file " + path.string();
        return nullptr;
    }
    auto face = LoadFromMemory(std::move(bytes), path.string(), error);
    // Only a face that opened is cached, so a path that failed is read afresh on the next call.
    if (face) cache[canonical] = face;
    return face;
}

std::shared_ptr<FontFace> FontFace::LoadFromMemory(std::vector<uint8_t> bytes, const std::string& key,
                                                   std::string* error) {
    // The constructor is private, which rules out std::make_shared. The bytes must be in m_Bytes
    // before Open runs, because Open hands out pointers into that vector. The cache is not
    // consulted here, so two calls with the same key give two faces with different ids.
    std::shared_ptr<FontFace> face(new FontFace());
    face->m_Name = key;
    face->m_Bytes = std::move(bytes);
    if (!face->Open(error)) return nullptr;
    face->m_Id = NextFaceId();
    return face;
}

bool FontFace::Open(std::string* error) {
    if (!Library() || m_Bytes.empty() ||
        FT_New_Memory_Face(Library(), m_Bytes.data(), static_cast<FT_Long>(m_Bytes.size()), 0, &m_Face) != 0) {
        if (error) *error = "not a font file: " + m_Name;
        m_Face = nullptr;
        return false;
    }
    if (!FT_IS_SCALABLE(m_Face)) {
        if (error) *error = "font has no outlines: " + m_Name;
        return false;
    }
    FT_Select_Charmap(m_Face, FT_ENCODING_UNICODE);

    // READONLY mode makes the blob refer to m_Bytes without copying. The font keeps a reference to
    // the face and the face to the blob, so the local references can be dropped right after use.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(m_Bytes.data()),
                                     static_cast<unsigned>(m_Bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    m_HbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    m_UnitsPerEm = static_cast<float>(m_Face->units_per_EM > 0 ? m_Face->units_per_EM : 1000);
    // With the scale equal to the em, HarfBuzz reports positions in font units, and dividing by
    // m_UnitsPerEm gives em fractions.
    hb_font_set_scale(m_HbFont, static_cast<int>(m_UnitsPerEm), static_cast<int>(m_UnitsPerEm));

    hb_position_t asc = 0, desc = 0, gap = 0;
    if (hb_ot_metrics_get_position(m_HbFont, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &asc) &&
        hb_ot_metrics_get_position(m_HbFont, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &desc)) {
        hb_ot_metrics_get_position(m_HbFont, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP, &gap);
    } else {
        asc = m_Face->ascender;
        desc = m_Face->descender;
        // FreeType's height is the full baseline distance, so the gap is what ascent and descent
        // leave over: height 1200 with 800 and -200 gives 200.
        gap = std::max(0, m_Face->height - (m_Face->ascender - m_Face->descender));
    }
    // Metrics that span no height would give lines no room, so a split of 0.8 above and 0.2 below
    // the baseline stands in.
    if (asc - desc <= 0) {
        asc = static_cast<hb_position_t>(m_UnitsPerEm * 0.8f);
        desc = -static_cast<hb_position_t>(m_UnitsPerEm * 0.2f);
    }
    m_Ascender = asc / m_UnitsPerEm;
    m_Descender = desc / m_UnitsPerEm;
    m_LineGap = std::max(0, gap) / m_UnitsPerEm;
    return true;
}

// The body runs before the members are destroyed, so m_Bytes is still there while both libraries
// let go of it. The null checks cover a face whose Open stopped early.
FontFace::~FontFace() {
    if (m_HbFont) hb_font_destroy(m_HbFont);
    if (m_Face) FT_Done_Face(m_Face);
}

uint32_t FontFace::GlyphIndex(char32_t cp) const { return FT_Get_Char_Index(m_Face, static_cast<FT_ULong>(cp)); }

// Although const, this changes the size and glyph slot of the shared FreeType face, so calls on
// one face must not overlap. On failure `out` is left empty.
bool FontFace::Rasterize(uint32_t glyph, int pixelSize, bool embolden, bool slant, GlyphImage& out) const {
    out = {};
    if (FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Embedded bitmaps are skipped because the slant and the emboldening below work on outlines.
    if (FT_Load_Glyph(m_Face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    FT_GlyphSlot slot = m_Face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (slant) {
            // The same shear FreeType's own oblique helper uses (about 12 degrees).
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (embolden) {
            // Outline units are 1/64 pixel: at 24 pixels the strength is 24 * 64 / 24 = 64, one
            // whole pixel, in step with the advance that kEmboldenEm adds.
            const FT_Pos strength = static_cast<FT_Pos>(pixelSize * 64 * kEmboldenEm);
            FT_Outline_EmboldenXY(&slot->outline, strength, strength);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        // Rows are pitch bytes apart, which can differ from the width, so the image is copied row
        // by row into a tightly packed one. The slot's bitmap is replaced by the next glyph
        // loaded.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < out.width; ++x) {
            uint8_t v = 0;
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) v = row[x];
            else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) v = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            out.alpha[static_cast<size_t>(y) * out.width + x] = v;
        }
    }
    return true;
}

} // namespace engine::text_internal
