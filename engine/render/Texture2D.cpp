// Texture2D: CPU pixels, PNG in and out, upload, read-back from render targets, and the
// "texture" importer.
#include "engine/render/Texture2D.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/internal/Png.h"
#include "engine/render/internal/RenderTargets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

using render_internal::GraphicsDevice;

namespace {

// Keeps an image as packed rows of bytes on the CPU and copies it to GL when it is next needed
// there. Pixel writes only mark the GL copy stale through Changed; Apply or ApplyRegions then
// moves the content version, which is what users compare. UpdateGpu sends the whole image or just
// the queued rectangles, and rectangles are queued only while the uploaded version equals the
// content version. After an upload that drops the pixels, methods that go through CheckReadable
// refuse with an error. The PNG importer and its decoder at the end build textures through the
// same calls.
int WrapCoord(int v, int size, TextureWrapMode mode) {
    if (size <= 0) return 0;
    if (mode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    int m = v % size;
    // The remainder takes the sign of v, so negatives are lifted into range: in Repeat mode with
    // size 4, v = -1 gives -1 and then 3.
    if (m < 0) m += size;
    if (mode == TextureWrapMode::Mirror && ((v < 0 ? -v - 1 : v) / size) % 2 == 1) m = size - 1 - m;
    return m;
}

Ref<Texture2D> MakeSolid(const Color32& c, const char* name) {
    auto t = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    t->SetName(name);
    // The list must hold exactly 4 x 4 = 16 colours, or SetPixels32 refuses it and the texture
    // stays zero.
    t->SetPixels32(std::vector<Color32>(16, c));
    t->Apply(false);
    return t;
}

} // namespace

int Texture2D::BytesPerPixel(TextureFormat format) {
    switch (format) {
    case TextureFormat::Alpha8: return 1;
    case TextureFormat::RGB24: return 3;
    default: return 4;
    }
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool)
    : m_Format(format), m_MipChain(mipChain) {
    // Negative sizes become 0, which leaves an empty pixel buffer; the widening to size_t below
    // keeps the byte count from overflowing int.
    m_Width = std::max(width, 0);
    m_Height = std::max(height, 0);
    m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height * BytesPerPixel(format), 0);
}

// The pixels are copied but the GL handle is not, so the two objects never share or release the
// same GL texture.
Texture2D::Texture2D(const Texture2D& other)
    : Texture(other), m_Format(other.m_Format), m_MipChain(other.m_MipChain), m_Readable(other.m_Readable),
      m_Pixels(other.m_Pixels) {}

Ref<Object> Texture2D::CloneAsset() const { return MakeRef<Texture2D>(*this); }

// The shared textures live until the process ends, never outliving the context in a
// destructor at exit.
const Ref<Texture2D>& Texture2D::whiteTexture() {
    static const Ref<Texture2D>& t = *new Ref<Texture2D>(MakeSolid({255, 255, 255, 255}, "white"));
    return t;
}
const Ref<Texture2D>& Texture2D::blackTexture() {
    static const Ref<Texture2D>& t = *new Ref<Texture2D>(MakeSolid({0, 0, 0, 255}, "black"));
    return t;
}
const Ref<Texture2D>& Texture2D::clearTexture() {
    static const Ref<Texture2D>& t = *new Ref<Texture2D>(MakeSolid({0, 0, 0, 0}, "clear"));
    return t;
}
const Ref<Texture2D>& Texture2D::grayTexture() {
    static const Ref<Texture2D>& t = *new Ref<Texture2D>(MakeSolid({128, 128, 128, 255}, "gray"));
    return t;
}

int Texture2D::mipmapCount() const {
    if (!m_MipChain) return 1;
    int n = 1;
    // Halves the longer side down to 1: for 8 x 2 it passes 8, 4 and 2, giving 4 levels.
    for (int s = std::max(m_Width, m_Height); s > 1; s /= 2) ++n;
    return n;
}

bool Texture2D::CheckReadable(const char* what) const {
    if (m_Readable) return true;
    Debug::LogError("Texture '" + name() + "' is not readable: " + what + " needs the pixels on the CPU.");
    return false;
}

// Expands a stored texel to four channels: Alpha8 reads as white with its byte as alpha, RGB24 as
// opaque. There is no range check here, so callers wrap or check x and y first.
Color32 Texture2D::Read(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * m_Width + x) * BytesPerPixel(m_Format);
    switch (m_Format) {
    case TextureFormat::Alpha8: return {255, 255, 255, m_Pixels[i]};
    case TextureFormat::RGB24: return {m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], 255};
    default: return {m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], m_Pixels[i + 3]};
    }
}

// The reverse of Read, and as unchecked: Alpha8 keeps only the alpha of the colour and RGB24 drops
// it.
void Texture2D::Write(int x, int y, const Color32& c) {
    const size_t i = (static_cast<size_t>(y) * m_Width + x) * BytesPerPixel(m_Format);
    switch (m_Format) {
    case TextureFormat::Alpha8: m_Pixels[i] = c.a; break;
    case TextureFormat::RGB24:
        m_Pixels[i] = c.r;
        m_Pixels[i + 1] = c.g;
        m_Pixels[i + 2] = c.b;
        break;
    default:
        m_Pixels[i] = c.r;
        m_Pixels[i + 1] = c.g;
        m_Pixels[i + 2] = c.b;
        m_Pixels[i + 3] = c.a;
        break;
    }
}

// Marks the GL copy for a full upload without moving the content version, so users that compare
// versions see nothing new until Apply.
void Texture2D::Changed() { m_GpuDirty = true; }

Color Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable("GetPixel") || m_Width == 0 || m_Height == 0) return Color::clear();
    return Read(WrapCoord(x, m_Width, m_Wrap), WrapCoord(y, m_Height, m_Wrap));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("GetPixelBilinear") || m_Width == 0 || m_Height == 0) return Color::clear();
    // Texel centres lie at half steps, hence the 0.5. With a width of 4, u = 0.5 gives fx = 1.5,
    // an even mix of columns 1 and 2.
    float fx = u * m_Width - 0.5f, fy = v * m_Height - 0.5f;
    // floor, not a plain cast, keeps the blend weights in 0..1 below zero: u = 0 gives fx = -0.5,
    // column -1 and weight 0.5. Column -1 then wraps to the far side in Repeat and to column 0 in
    // Clamp.
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) -> Color {
        return Read(WrapCoord(x, m_Width, m_Wrap), WrapCoord(y, m_Height, m_Wrap));
    };
    Color a = Color::Lerp(at(x0, y0), at(x0 + 1, y0), tx);
    Color b = Color::Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::Lerp(a, b, ty);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    if (!CheckReadable("GetPixels")) return out;
    out.reserve(static_cast<size_t>(m_Width) * m_Height);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) out.push_back(Read(x, y));
    return out;
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out;
    if (!CheckReadable("GetPixels32")) return out;
    out.reserve(static_cast<size_t>(m_Width) * m_Height);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) out.push_back(Read(x, y));
    return out;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (!CheckReadable("SetPixel")) return;
    // A single texel outside the image is ignored silently, unlike a block that does not fit,
    // which is refused with an error.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    Write(x, y, Color32(color));
    Changed();
}

void Texture2D::SetPixels(const std::vector<Color>& colors) { SetPixels(0, 0, m_Width, m_Height, colors); }

void Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
    if (!CheckReadable("SetPixels")) return;
    // Checked as a whole before the first write, so a refused block leaves the image as it was.
    // Colours come row by row, w to a row.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > m_Width || y + h > m_Height ||
        colors.size() != static_cast<size_t>(w) * h) {
        Debug::LogError("Texture2D.SetPixels: the block does not fit the texture or the list has the wrong length.");
        return;
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) Write(x + i, y + j, Color32(colors[static_cast<size_t>(j) * w + i]));
    Changed();
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) { SetPixels32(0, 0, m_Width, m_Height, colors); }

void Texture2D::SetPixels32(int x, int y, int w, int h, const std::vector<Color32>& colors) {
    if (!CheckReadable("SetPixels32")) return;
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > m_Width || y + h > m_Height ||
        colors.size() != static_cast<size_t>(w) * h) {
        Debug::LogError("Texture2D.SetPixels32: the block does not fit the texture or the list has the wrong length.");
        return;
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) Write(x + i, y + j, colors[static_cast<size_t>(j) * w + i]);
    Changed();
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    if (!m_Readable) {
        CheckReadable("Apply");
        return;
    }
    m_GpuDirty = true;
    m_BuildMips = updateMipmaps;
    // Comes before the upload below so that UpdateGpu records the new version as the uploaded one.
    ContentChanged();
    if (makeNoLongerReadable) {
        // Only a request: UpdateGpu drops the pixels once they have been sent. Without a context
        // they stay in memory until the first upload.
        m_DropAfterUpload = true;
        if (GraphicsDevice::CanIssueCommands()) UpdateGpu();
    }
}

void Texture2D::ApplyRegions(const std::vector<RectInt>& texels) {
    if (!m_Readable) {
        CheckReadable("ApplyRegions");
        return;
    }
    // A partial upload writes level 0 only and would leave the smaller levels showing the old
    // image, so a texture with mipmaps is applied whole.
    if (m_MipChain) {
        Apply(true);
        return;
    }
    std::vector<RectInt> clipped;
    for (const RectInt& r : texels) {
        // Cut to the image: on a texture 16 wide, x = -2 with width 5 becomes x = 0 with width 3.
        // Rectangles with nothing left are dropped, and if none remain the version does not move.
        const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        const int x1 = std::min(r.x + r.width, m_Width), y1 = std::min(r.y + r.height, m_Height);
        if (x1 > x0 && y1 > y0) clipped.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    if (clipped.empty()) return;
    // Only the parts go up when the GL texture holds everything applied before; the pixels
    // written since (LoadRawTextureData, SetPixels) are these parts, by the caller's word.
    if (m_Texture.Valid() && m_UploadedVersion == m_ContentVersion) {
        // Cancels the full upload that the pixel writes asked for; left set, UpdateGpu would send
        // the whole image and discard the queue.
        m_GpuDirty = false;
        m_GpuRegions.insert(m_GpuRegions.end(), clipped.begin(), clipped.end());
    } else {
        m_GpuDirty = true;
    }
    // Must come after the version test above, since it moves m_ContentVersion. A second call
    // before the next upload therefore finds the versions apart and falls back to a full upload.
    RegionsChanged(std::move(clipped));
}

bool Texture2D::LoadRawTextureDataAndApplyChanges(const std::vector<uint8_t>& data) {
    // Comparing blocks pays off only when a part can be uploaded alone: no mipmaps, a live GL
    // texture with the last applied version in it, and data of the same size. Otherwise everything
    // is loaded and applied.
    if (!m_Readable || m_MipChain || !m_Texture.Valid() || m_UploadedVersion != m_ContentVersion ||
        data.size() != m_Pixels.size()) {
        if (!LoadRawTextureData(data)) return false;
        Apply(false);
        return true;
    }
    // Blocks of kTile x kTile texels; a row of blocks gives runs of changed ones, and a run just
    // below one with the same columns joins it.
    constexpr int kTile = 8;
    const size_t bpp = static_cast<size_t>(BytesPerPixel(m_Format));
    const size_t stride = static_cast<size_t>(m_Width) * bpp;
    std::vector<RectInt> rects;
    // Rounded up so that a partial block at the right edge counts: a width of 20 gives 3 blocks,
    // the last 4 texels wide.
    std::vector<char> changed(static_cast<size_t>((m_Width + kTile - 1) / kTile));
    size_t rowStart = 0; // the first rectangle of the row of blocks above
    for (int ty = 0; ty < m_Height; ty += kTile) {
        const int th = std::min(kTile, m_Height - ty);
        std::fill(changed.begin(), changed.end(), 0);
        for (int y = ty; y < ty + th; ++y) {
            const size_t row = static_cast<size_t>(y) * stride;
            for (size_t tx = 0; tx < changed.size(); ++tx) {
                // One differing row settles a block, so its remaining rows are not compared.
                if (changed[tx]) continue;
                const size_t at = row + tx * kTile * bpp;
                // The last block stops at the end of the row; a full block's length would run into
                // the next row's bytes, or past the buffer on the final row.
                const size_t bytes = std::min(static_cast<size_t>(kTile) * bpp, stride - tx * kTile * bpp);
                changed[tx] = std::memcmp(&m_Pixels[at], &data[at], bytes) != 0;
            }
        }
        const size_t thisRow = rects.size();
        for (size_t tx = 0; tx < changed.size();) {
            if (!changed[tx]) {
                ++tx;
                continue;
            }
            size_t end = tx;
            while (end < changed.size() && changed[end]) ++end;
            const int x0 = static_cast<int>(tx) * kTile, x1 = std::min(static_cast<int>(end) * kTile, m_Width);
            bool joined = false;
            // Joins only a rectangle with exactly the same columns that ends where this row
            // begins. With 8 x 8 blocks, {8, 0, 8, 8} followed by a change in the same block
            // column at y = 8 becomes {8, 0, 8, 16}.
            for (size_t k = rowStart; k < thisRow && !joined; ++k)
                if (rects[k].x == x0 && rects[k].width == x1 - x0 && rects[k].y + rects[k].height == ty) {
                    rects[k].height += th;
                    joined = true;
                }
            if (!joined) rects.push_back({x0, ty, x1 - x0, th});
            tx = end;
        }
        // Rectangles that grew in this row stay candidates for the next; so do the new ones.
        size_t keep = rowStart;
        // The search for joins starts at the first rectangle that reaches the top of this row. If
        // none does, rowStart stays and the test on ty above passes over the old ones.
        for (size_t k = rowStart; k < rects.size(); ++k)
            if (rects[k].y + rects[k].height == ty + th) {
                keep = k;
                break;
            }
        rowStart = keep;
    }
    // Identical data leaves the version alone, so it causes no upload and no redraw.
    if (rects.empty()) return true;
    // Must precede ApplyRegions' upload, which reads from m_Pixels and not from data. The
    // rectangles had to be found before this, while the old bytes were still there.
    std::memcpy(m_Pixels.data(), data.data(), data.size());
    ApplyRegions(rects);
    return true;
}

void Texture2D::UploadRegions() {
    GLenum fmt = GL_RGBA;
    if (m_Format == TextureFormat::Alpha8) fmt = GL_RED;
    else if (m_Format == TextureFormat::RGB24) fmt = GL_RGB;
    const size_t bpp = static_cast<size_t>(BytesPerPixel(m_Format));
    GraphicsDevice::BindTexture(0, m_Texture.id);
    // Rows are packed without padding. At GL's default alignment of 4, a row of 5 RGB24 texels (15
    // bytes) would be read as 16 and each later row would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Tells GL that the rows of a rectangle lie a full image width apart in memory, so a part can
    // be sent straight from m_Pixels without copying it out.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, m_Width);
    for (const RectInt& r : m_GpuRegions) {
        const uint8_t* first = m_Pixels.data() + (static_cast<size_t>(r.y) * m_Width + r.x) * bpp;
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, fmt, GL_UNSIGNED_BYTE, first);
    }
    // Unpack settings belong to the context, not to the texture, so the defaults are put back for
    // other uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_GpuRegions.clear();
    m_UploadedVersion = m_ContentVersion;
}

bool Texture2D::Reinitialize(int width, int height) { return Reinitialize(width, height, m_Format, m_MipChain); }

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
    // A refused size leaves the texture as it was. Past this point the old pixels are gone,
    // replaced by zeros.
    if (width < 0 || height < 0 || width > 16384 || height > 16384) return false;
    m_Width = width;
    m_Height = height;
    m_Format = format;
    m_MipChain = mipChain;
    m_Readable = true;
    m_Pixels.assign(static_cast<size_t>(width) * height * BytesPerPixel(format), 0);
    m_SamplerDirty = true;
    // The swizzle for Alpha8 and the level limit for textures without mipmaps are set on the GL
    // texture and never undone, so a new format or mip setting needs a new one.
    ReleaseGpu();
    m_GpuDirty = true;
    ContentChanged();
    return true;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, bool markNonReadable) {
    return LoadImage(bytes.data(), bytes.size(), markNonReadable);
}

bool Texture2D::LoadImage(const uint8_t* bytes, size_t size, bool markNonReadable) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string error;
    // Decodes into locals, so a broken picture leaves the texture's present pixels in place.
    if (!render_internal::DecodePng(bytes, size, w, h, rgba, error)) {
        Debug::LogError("Texture2D.LoadImage: " + error);
        return false;
    }
    Reinitialize(w, h, TextureFormat::RGBA32, m_MipChain);
    m_Pixels = std::move(rgba);
    Apply(true, markNonReadable);
    return true;
}

bool Texture2D::LoadImageFromFile(const std::filesystem::path& path, bool markNonReadable) {
    std::string bytes;
    if (!AtomicFile::Read(path, bytes).ok()) {
        Debug::LogError("Texture2D.LoadImageFromFile: cannot read " + path.filename().string());
        return false;
    }
    return LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), markNonReadable);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    if (!CheckReadable("EncodeToPNG")) return {};
    if (m_Format == TextureFormat::Alpha8) {
        // White with the coverage as alpha, as the texture samples.
        std::vector<uint8_t> rgba(m_Pixels.size() * 4, 255);
        for (size_t i = 0; i < m_Pixels.size(); ++i) rgba[i * 4 + 3] = m_Pixels[i];
        return render_internal::EncodePng(rgba.data(), m_Width, m_Height, 4);
    }
    return render_internal::EncodePng(m_Pixels.data(), m_Width, m_Height, m_Format == TextureFormat::RGB24 ? 3 : 4);
}

// Copies part of the active render target into the CPU pixels. Like the other pixel writes it does
// not move the content version; Apply does that.
void Texture2D::ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps) {
    if (!CheckReadable("ReadPixels")) return;
    if (!GraphicsDevice::CanIssueCommands()) {
        Debug::LogError("Texture2D.ReadPixels needs a graphics context.");
        return;
    }
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int sw = static_cast<int>(source.width), sh = static_cast<int>(source.height);
    // Keep the read inside both the target and this texture.
    int tw = 0, th = 0;
    render_internal::ActiveTargetSize(tw, th);
    // Moving an edge shifts source and destination together, so the texels that remain keep their
    // places. A source x of -3 with width 10 and destX 0 becomes x = 0, width 7, destX 3.
    if (sx < 0) {
        destX -= sx;
        sw += sx;
        sx = 0;
    }
    if (sy < 0) {
        destY -= sy;
        sh += sy;
        sy = 0;
    }
    if (destX < 0) {
        sx -= destX;
        sw += destX;
        destX = 0;
    }
    if (destY < 0) {
        sy -= destY;
        sh += destY;
        destY = 0;
    }
    // Run after the lower edges are fixed, because the room left is counted from the final sx and
    // destX; zero or less means nothing overlaps.
    sw = std::min({sw, tw - sx, m_Width - destX});
    sh = std::min({sh, th - sy, m_Height - destY});
    if (sw <= 0 || sh <= 0) {
        Debug::LogError("Texture2D.ReadPixels: the rectangle lies outside the render target or the texture.");
        return;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(sw) * sh * 4);
    render_internal::ReadActiveTarget(sx, sy, sw, sh, rgba.data());
    if (BytesPerPixel(m_Format) == 4) {
        // Four channels are kept as r, g, b, a, as the read gives them: whole rows at a time.
        for (int j = 0; j < sh; ++j)
            std::memcpy(&m_Pixels[(static_cast<size_t>(destY + j) * m_Width + destX) * 4],
                        &rgba[static_cast<size_t>(j) * sw * 4], static_cast<size_t>(sw) * 4);
    } else {
        for (int j = 0; j < sh; ++j)
            for (int i = 0; i < sw; ++i) {
                const uint8_t* p = &rgba[(static_cast<size_t>(j) * sw + i) * 4];
                // Write picks the channels the format keeps: red, green and blue for RGB24, the
                // target's alpha alone for Alpha8.
                Write(destX + i, destY + j, {p[0], p[1], p[2], p[3]});
            }
    }
    m_BuildMips = recalculateMipMaps;
    Changed();
}

bool Texture2D::LoadRawTextureData(const std::vector<uint8_t>& data) {
    return LoadRawTextureData(data.data(), data.size());
}

bool Texture2D::LoadRawTextureData(const uint8_t* data, size_t size) {
    // The size must match exactly, so longer data is refused too, and the old pixels stay.
    if (size != m_Pixels.size() || !data) {
        Debug::LogError("Texture2D.LoadRawTextureData: not enough data for the texture's size and format.");
        return false;
    }
    m_Readable = true;
    m_Pixels.assign(data, data + size);
    Changed();
    return true;
}

void Texture2D::UpdateGpu() {
    if (!m_GpuDirty && m_Texture.Valid()) {
        if (!m_GpuRegions.empty() && m_Readable) UploadRegions();
        return;
    }
    m_GpuRegions.clear();                          // the whole texture follows
    // Once the pixels have been dropped, a lost GL texture cannot be made again here; the handle
    // stays invalid and Bind returns false.
    if (!m_Readable && !m_Texture.Valid()) return; // nothing left to upload from
    bool fresh = !m_Texture.Valid();
    if (fresh) {
        GLuint id = 0;
        glGenTextures(1, &id);
        m_Texture = {id, GraphicsDevice::generation()};
        // A new GL texture starts with GL's own sampler defaults, so ours must be set again even
        // if they have not changed.
        m_SamplerDirty = true;
    }
    GraphicsDevice::BindTexture(0, m_Texture.id);
    if (m_Readable && m_Width > 0 && m_Height > 0) {
        GLint internal = GL_RGBA8;
        GLenum fmt = GL_RGBA;
        if (m_Format == TextureFormat::Alpha8) internal = GL_R8, fmt = GL_RED;
        else if (m_Format == TextureFormat::RGB24) internal = GL_RGB8, fmt = GL_RGB;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, internal, m_Width, m_Height, 0, fmt, GL_UNSIGNED_BYTE, m_Pixels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (m_Format == TextureFormat::Alpha8) {
            // The single stored channel is sampled as alpha with red, green and blue at one,
            // matching what Read returns on the CPU.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        }
        if (m_MipChain) {
            // A fresh texture gets its mipmaps even when Apply asked for none; without the smaller
            // levels it would be incomplete for a mipmapped filter.
            if (m_BuildMips || fresh) glGenerateMipmap(GL_TEXTURE_2D);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        }
    }
    ApplySamplerState();
    m_GpuDirty = false;
    // From here ApplyRegions may queue parts again, until the version next moves.
    m_UploadedVersion = m_ContentVersion;
    // Back to true after each full upload, so skipping the mipmaps holds for one upload only.
    m_BuildMips = true;
    if (m_DropAfterUpload) {
        m_DropAfterUpload = false;
        m_Readable = false;
        m_Pixels.clear();
        // clear alone keeps the capacity; this asks for the memory back.
        m_Pixels.shrink_to_fit();
    }
}

// [SECTION] Importer

namespace {

// A texture's pixels decoded from its PNG, ahead of the import when the asset is fetched ahead.
struct DecodedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// Uses only its arguments and makes no GL calls. A failure gives null without a message;
// ImportTexture decodes for itself when ctx.decoded is null, and reports the error there.
std::shared_ptr<const void> DecodeTexture(const std::vector<uint8_t>& bytes) {
    auto picture = std::make_shared<DecodedPicture>();
    std::string error;
    if (!render_internal::DecodePng(bytes.data(), bytes.size(), picture->width, picture->height, picture->rgba, error))
        return nullptr;
    return picture;
}

Ref<Object> ImportTexture(const std::vector<uint8_t>& bytes, AssetImportContext& ctx) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // The pointer carries no type, so this cast relies on the decoder registered under the same
    // name having made it.
    if (auto ahead = std::static_pointer_cast<const DecodedPicture>(ctx.decoded)) {
        w = ahead->width;
        h = ahead->height;
        // (the picture was made for this one import and nothing else holds it)
        rgba = std::move(const_cast<DecodedPicture&>(*ahead).rgba);
    } else if (std::string error; !render_internal::DecodePng(bytes.data(), bytes.size(), w, h, rgba, error)) {
        ctx.error = "Texture " + ctx.path + ": " + error;
        return nullptr;
    }
    // The size comes from the decoded picture, so the buffer matches the four bytes per texel that
    // LoadRawTextureData checks for.
    auto tex = MakeRef<Texture2D>(w, h, TextureFormat::RGBA32, false);
    tex->LoadRawTextureData(rgba);
    tex->SetWrapMode(TextureWrapMode::Clamp);
    tex->Apply(false);
    return tex;
}

} // namespace

// Called by RegisterEngineRender() (engine/render/RegisterEngineRender.cpp).
void RegisterTexture2D() {
    TypeRegistry::Register<Texture2D>();
    // Importer and decoder share one name on purpose: the importer casts what the decoder made to
    // DecodedPicture.
    AssetImporters::Register("texture", &ImportTexture);
    AssetImporters::RegisterDecoder("texture", &DecodeTexture);
}

} // namespace engine
