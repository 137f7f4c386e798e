// Camera: what part of the world is drawn, into which target and in which order.
//
// A camera looks along its object's local +z with local +y up; the view matrix is the inverse
// of the camera's world pose (position and rotation, without scale) with z flipped, so that
// view space has the camera looking down -z as GL expects. Projection is orthographic (half
// height `orthographicSize`) or perspective (vertical `fieldOfView` in degrees).
//
// Every enabled camera renders in each drawn frame, lower `depth` first, into its target
// texture or the screen, inside its normalized viewport `rect`. A disabled camera renders only
// when asked (Render()). Screen coordinates are pixels with the origin at the lower left of the
// camera's target; viewport coordinates run 0..1 over the camera's rect; the z of a screen or
// viewport point is the distance in world units in front of the camera.
//
// Components on the camera's object that implement ICameraRenderListener hear before and after
// each render of that camera.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

class Material;
class RenderTexture;
class Shader;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class ENGINE_RENDER_API ICameraRenderListener {
public:
    virtual ~ICameraRenderListener() = default;
    virtual void OnPreRender() {}
    // After the camera drew; the camera's target is the active render target and GL's matrices
    // are the camera's, so immediate drawing lands on the picture.
    virtual void OnPostRender() {}
};

class ENGINE_RENDER_API Camera : public Component {
public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", or null.
    static Ref<Camera> main();
    // Enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> allCameras();
    static int allCamerasCount();
    // The camera rendering right now, or null.
    static Camera* current();

    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool v);
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float v);
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);
    float nearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float v);
    float farClipPlane() const { return m_Far; }
    void SetFarClipPlane(float v);
    // Width over height: the pixel rect's unless set.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();

    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags);
    const Color& backgroundColor() const { return m_Background; }
    void SetBackgroundColor(const Color& c);
    float depth() const { return m_Depth; }
    void SetDepth(float depth);
    // Layers drawn: bit (1 << layer) per render layer.
    int cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int mask);

    // Normalized viewport on the target.
    const Rect& rect() const { return m_Rect; }
    void SetRect(const Rect& r);
    // The viewport in pixels of the target.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& r);
    int pixelWidth() const;
    int pixelHeight() const;

    // A screen camera that covers the screen overlays draws after them (the interface canvases
    // drawn in screen space, see ScreenOverlay) instead of before them: transitions that hide
    // the whole screen use it. Among themselves such cameras keep the order of their depth.
    bool coversScreenOverlays() const { return m_CoversOverlays; }
    void SetCoversScreenOverlays(bool covers);

    const Ref<RenderTexture>& targetTexture() const { return m_Target; }
    void SetTargetTexture(const Ref<RenderTexture>& texture);
    // The target texture is read only at each screen pixel's own place (a screen-sized light
    // texture sampled at the drawn pixel's normalized screen position). A change in this camera's
    // view then changes the screen only at the same spot, so frames redraw the texture and the
    // screen in part, and a frame where nothing in its view changed leaves the texture as it is.
    // Off, a camera drawing into a texture redraws it and the whole screen in every drawn frame.
    bool targetSampledInPlace() const { return m_SampledInPlace; }
    void SetTargetSampledInPlace(bool inPlace);
    // Whether the screen may be multisampled for this camera (QualitySettings::antiAliasing). While
    // an enabled camera that draws on the screen does not allow it, the whole screen is drawn
    // without samples, at the next drawn frame: a camera that must give hard edges (a picture keyed
    // out afterwards) turns it off. A render texture's samples are the texture's own.
    bool allowMSAA() const { return m_AllowMsaa; }
    void SetAllowMSAA(bool allow);
    // Renders of this camera, whole or in part, since it was made.
    uint64_t renderCount() const { return m_RenderCount; }
    // Internal: counts a render.
    void NoteRendered() { ++m_RenderCount; }

    // Renders now into the target, whether the camera is enabled or not (needs a context).
    void Render();

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return glm::inverse(worldToCameraMatrix()); }
    Matrix4x4 projectionMatrix() const;
    // Replaces the computed projection until ResetProjectionMatrix.
    void SetProjectionMatrix(const Matrix4x4& m);
    void ResetProjectionMatrix();

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays from the near plane through the point.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // [Replacement shader] While set, renderers on the layers of `layerMask` draw in this camera
    // with `shader` instead of their materials' shaders (a light pass draws the scenery in one
    // flat colour this way). Their materials are not touched, so other cameras, later frames and
    // partial redraws see them unchanged; the shader's properties come from the global values
    // (ShaderGlobals.h) and its defaults. Implemented in CameraReplacementShader.cpp.
    void SetReplacementShader(const Ref<Shader>& shader, int layerMask);
    void ResetReplacementShader();
    const Ref<Shader>& replacementShader() const { return m_ReplacementShader; }
    int replacementLayerMask() const { return m_ReplacementMask; }
    // Internal: the material a renderer on `layer` draws with in this camera, or null for its own.
    Material* ReplacementMaterialFor(int layer) const;
    // Says the replacement shader draws the camera's background colour (a light pass's flat
    // scenery over its base light): a renderer drawn with it changes only pixels a renderer with
    // its own material drew before it, so it is left out where only the cleared background lies
    // under it. The picture's colours stay the same (not its alpha, which soft edges would move).
    void SetReplacementDrawsBackground(bool on);
    bool replacementDrawsBackground() const { return m_ReplacementDrawsBackground; }

    // Accepted for familiarity; nothing here uses occlusion culling.
    bool useOcclusionCulling() const { return m_UseOcclusion; }
    void SetUseOcclusionCulling(bool v) { m_UseOcclusion = v; }

    void OnEnable() override;
    void OnDisable() override;

    // Internal: enabled cameras in drawing order (depth, then the order they were enabled).
    static std::vector<Camera*> enabledCamerasSorted();
    // Internal: an enabled camera drawing on the screen does not allow multisampling.
    static bool screenSamplesRefused();
    // Internal: size in pixels of the target (texture or screen).
    void TargetSize(int& width, int& height) const;

private:
    void Changed();

    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_FieldOfView = 60.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    float m_Aspect = 0.0f; // 0: from the pixel rect
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_Background{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    float m_Depth = 0.0f;
    int m_CullingMask = -1;
    Rect m_Rect{0, 0, 1, 1};
    Ref<RenderTexture> m_Target;
    bool m_CustomProjection = false;
    Matrix4x4 m_Projection{1};
    bool m_UseOcclusion = true;
    bool m_CoversOverlays = false;
    bool m_SampledInPlace = false;
    bool m_AllowMsaa = true;
    uint64_t m_RenderCount = 0;
    long long m_EnableOrder = -1;
    Ref<Shader> m_ReplacementShader;
    Ref<Material> m_ReplacementMaterial;
    int m_ReplacementMask = 0;
    bool m_ReplacementDrawsBackground = false;
};

} // namespace engine
