// RenderTexture: a texture cameras and immediate drawing render into, with an optional depth
// buffer and multisampling (resolved into the texture when it is sampled or read). The GL
// objects are made on first use (or Create) on the main thread with a live context.
//
// `active` is the target immediate drawing (GL, Graphics::DrawMeshNow) and Texture2D::ReadPixels
// use; null means the screen. Temporary textures come from a pool keyed by size and settings;
// one released and not asked for again for a few seconds of frames is freed.
#pragma once

#include "engine/render/Export.h"

#include "engine/render/Texture.h"

namespace engine {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, R8 = 16 };
enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

class ENGINE_RENDER_API RenderTexture : public Texture {
public:
    // depth: 0 (none), 16, 24 or 32 bits.
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    ~RenderTexture() override;

    int depth() const { return m_Depth; }
    RenderTextureFormat format() const { return m_Format; }
    // Samples per pixel (1, 2, 4 or 8; limited to what the driver offers). Set before creation;
    // changing it later re-creates the GL objects.
    int antiAliasing() const { return m_AntiAliasing; }
    void SetAntiAliasing(int samples);

    // Makes the GL objects now; false without a context or when the driver refuses.
    bool Create();
    // Frees the GL objects; the texture is made again when next used.
    void Release();
    bool IsCreated() const;
    // A hint that the old contents are not needed; the next render overwrites them anyway.
    void DiscardContents();

    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBuffer = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Default,
                                           RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                                           int antiAliasing = 1);
    static void ReleaseTemporary(const Ref<RenderTexture>& texture);

    static const Ref<RenderTexture>& active();
    static void SetActive(const Ref<RenderTexture>& texture);

    // Internal: binds the texture's framebuffer for drawing (the multisampled one when it has
    // samples); false when it cannot be made.
    bool BindForDrawing();
    // Internal: the single-sample framebuffer holding the resolved colour.
    GLuint resolvedFramebuffer();
    // Internal: copies multisampled contents into the texture when drawing left them unresolved.
    void Resolve();
    // Internal: frees pooled temporaries unused for `frames` frames.
    static void ReleaseUnusedTemporaries(long long frames);
    static void ResetTemporaryPool();

protected:
    void UpdateGpu() override;
    void OnObjectDestroyed() override;

private:
    void ReleaseAll();

    int m_Depth;
    RenderTextureFormat m_Format;
    int m_AntiAliasing = 1;
    int m_Samples = 1; // what was made
    render_internal::GpuHandle m_Fbo, m_DepthRb, m_MsaaFbo, m_MsaaColorRb, m_MsaaDepthRb;
    bool m_NeedsResolve = false;
};

} // namespace engine
