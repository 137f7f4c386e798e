// Texture: the common face of images the GPU samples (Texture2D, RenderTexture): size,
// filtering and wrapping, and the GL texture behind it, made lazily on the main thread once a
// context exists and released when the asset is destroyed or freed.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/internal/GraphicsDevice.h"

#include <vector>

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

class ENGINE_RENDER_API Texture : public Object {
public:
    ~Texture() override;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // (1 / width, 1 / height).
    Vector2 texelSize() const;

    FilterMode filterMode() const { return m_Filter; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return m_Wrap; }
    void SetWrapMode(TextureWrapMode mode);

    // Moves on whenever what sampling the texture gives changes (pixels, filtering, wrapping).
    uint64_t contentVersion() const { return m_ContentVersion; }
    // For textures whose every user compares contentVersion to find out what to redraw (glyph
    // textures: the text drawn with them does), a change redraws only those users; any other
    // texture's change redraws the whole screen.
    void SetRedrawnByUsers(bool byUsers) { m_RedrawnByUsers = byUsers; }
    // The texel rectangles (origin at the lower left) that changed from contentVersion `since`
    // to now, when every change in between was one of known parts (Texture2D::ApplyRegions);
    // false when some change could lie anywhere (or was too long ago to remember).
    bool ChangedRegionsSince(uint64_t since, std::vector<RectInt>& out) const;

    // The GL texture name, made and brought up to date first; 0 without a context.
    uint32_t GetNativeTextureID();

    // Internal: binds the texture (brought up to date) to a texture unit; false without a context.
    bool Bind(int unit);

protected:
    Texture() = default;
    Texture(const Texture& other);
    void OnObjectDestroyed() override;
    // Makes or refreshes the GL texture; called with a live context on the main thread.
    virtual void UpdateGpu() = 0;
    virtual bool hasMipmaps() const { return false; }
    // Sets filtering and wrapping on the bound texture when they changed.
    void ApplySamplerState();
    void ReleaseGpu();
    // Records a change of what the texture shows, and the redraw it needs.
    void ContentChanged();
    // Records a change of only these texels. Every drawing of the texture compares its
    // contentVersion (materials, sprites and canvases do), so such a change redraws just its
    // users, and those that can tell where the texels land redraw only there.
    void RegionsChanged(std::vector<RectInt> texels);

    int m_Width = 0;
    int m_Height = 0;
    FilterMode m_Filter = FilterMode::Bilinear;
    TextureWrapMode m_Wrap = TextureWrapMode::Repeat;
    bool m_SamplerDirty = true;
    bool m_RedrawnByUsers = false;
    bool m_EverDrawn = false;
    uint64_t m_ContentVersion = 0;
    // The last few changes of known parts: versions after m_RegionsFrom up to m_ContentVersion.
    struct RegionChange {
        uint64_t version;
        std::vector<RectInt> texels;
    };
    std::vector<RegionChange> m_RegionChanges;
    uint64_t m_RegionsFrom = 0;
    render_internal::GpuHandle m_Texture;
};

} // namespace engine
