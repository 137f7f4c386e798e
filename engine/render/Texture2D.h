// Texture2D: an image kept on the CPU (while readable) and uploaded to the GPU by Apply.
// Pixel (0, 0) is the lower-left corner and rows are stored bottom row first, as texture
// coordinates address them (v = 0 at the bottom). All pixel work runs without a GL context;
// the upload waits until the texture is first drawn with a live context.
//
// Formats: RGBA32 and ARGB32 (four 8-bit channels, kept as r, g, b, a), RGB24, Alpha8 (one
// channel that samples as (1, 1, 1, a)). A texture asset (kind "texture") is PNG bytes.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class ENGINE_RENDER_API Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true,
              bool linear = false);
    Texture2D(const Texture2D& other);
    Ref<Object> CloneAsset() const override;

    // Shared 4x4 textures of one colour (what an unset texture property samples).
    static const Ref<Texture2D>& whiteTexture();
    static const Ref<Texture2D>& blackTexture();
    static const Ref<Texture2D>& clearTexture();
    static const Ref<Texture2D>& grayTexture();

    TextureFormat format() const { return m_Format; }
    int mipmapCount() const;
    // False once the CPU copy was dropped (Apply(..., true) or LoadImage(..., true)).
    bool isReadable() const { return m_Readable; }

    // Lookups clamp or repeat coordinates by the wrap mode. A texture that is not readable logs
    // an error and answers clear pixels.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color> GetPixels() const;
    std::vector<Color32> GetPixels32() const;

    // Writes pixels on the CPU; Apply uploads them. A block that does not fit inside the
    // texture, or a list of the wrong length, logs an error and writes nothing.
    void SetPixel(int x, int y, const Color& color);
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    void SetPixels32(const std::vector<Color32>& colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors);

    // Uploads the CPU pixels when a context exists (else at first use), rebuilding mipmaps when
    // asked; with makeNoLongerReadable the CPU copy is dropped after the upload.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Uploads only these rectangles of the CPU pixels (texels, origin at the lower left; clipped
    // to the texture) and records them as all that changed, so what shows the texture can redraw
    // just there. A texture with mipmaps is applied whole (its smaller levels change too).
    void ApplyRegions(const std::vector<RectInt>& texels);
    // Replaces the pixels like LoadRawTextureData and applies them, uploading and recording only
    // the blocks that differ from the pixels before (the next picture of a film, say). False when
    // the size does not match.
    bool LoadRawTextureDataAndApplyChanges(const std::vector<uint8_t>& data);

    // Changes size (and format); the pixels become undefined (transparent black).
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);

    // Replaces size and pixels with a PNG's (format RGBA32). False on bad data, which leaves
    // the texture unchanged.
    bool LoadImage(const std::vector<uint8_t>& bytes, bool markNonReadable = false);
    bool LoadImage(const uint8_t* bytes, size_t size, bool markNonReadable = false);
    // The same from a PNG file read whole from disk (a saved level's picture beside its document),
    // with no URL or request between. False when the file cannot be read or holds no PNG, which
    // leaves the texture unchanged; the error names the file, not its folder.
    bool LoadImageFromFile(const std::filesystem::path& path, bool markNonReadable = false);
    // The pixels as PNG (RGB for RGB24, else RGBA; Alpha8 as white with alpha); empty when not
    // readable.
    std::vector<uint8_t> EncodeToPNG() const;

    // Copies a rectangle of the active render target (RenderTexture::active(), else the screen)
    // into this texture at (destX, destY). Needs a context; Apply uploads as usual.
    void ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // The bytes in the texture's format, bottom row first.
    const std::vector<uint8_t>& GetRawTextureData() const { return m_Pixels; }
    // False when the size does not match width * height * bytes per pixel.
    bool LoadRawTextureData(const std::vector<uint8_t>& data);
    bool LoadRawTextureData(const uint8_t* data, size_t size);

    static int BytesPerPixel(TextureFormat format);

protected:
    void UpdateGpu() override;
    bool hasMipmaps() const override { return m_MipChain; }

private:
    bool CheckReadable(const char* what) const;
    Color32 Read(int x, int y) const;
    void Write(int x, int y, const Color32& c);
    void Changed();
    void UploadRegions();

    TextureFormat m_Format;
    bool m_MipChain;
    bool m_Readable = true;
    bool m_GpuDirty = true;
    bool m_BuildMips = true;
    bool m_DropAfterUpload = false;
    std::vector<uint8_t> m_Pixels;
    // Parts to upload when the rest of the GL texture is current.
    std::vector<RectInt> m_GpuRegions;
    uint64_t m_UploadedVersion = ~uint64_t{0}; // content version the GL texture shows
};

} // namespace engine
