// Camera: settings, matrices, the mappings between screen, viewport and world, and the list of
// enabled cameras.
#include "engine/render/Camera.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/internal/RenderLoop.h"
#include "engine/render/internal/RenderTargets.h"

#include <algorithm>

namespace engine {

namespace {
// Keeps the process-wide list of enabled cameras and turns a camera's settings into matrices and
// point mappings. Cameras join the list when enabled and leave it when disabled or destroyed;
// drawing order, the main camera and the multisampling check are all read from it. The setters
// here store a value and mark a visual change, while the pixel rect, aspect and matrices are
// worked out anew on each call and so follow the transform and target size. World points go
// through view and projection to viewport and then pixels, and the way back uses the inverse
// matrices.
std::vector<Camera*>& Enabled() {
    // Allocated once and never freed, so a camera destroyed during static shutdown can still
    // remove itself from the list.
    static auto* v = new std::vector<Camera*>();
    return *v;
}
long long g_NextEnableOrder = 0;
} // namespace

// The enable order and render count keep their defaults, and the copy is not in the enabled list
// until its own OnEnable runs. The target texture, shader and material are shared with the source
// through their Refs.
Camera::Camera(const Camera& o)
    : Component(o), m_Orthographic(o.m_Orthographic), m_OrthographicSize(o.m_OrthographicSize),
      m_FieldOfView(o.m_FieldOfView), m_Near(o.m_Near), m_Far(o.m_Far), m_Aspect(o.m_Aspect),
      m_ClearFlags(o.m_ClearFlags), m_Background(o.m_Background), m_Depth(o.m_Depth), m_CullingMask(o.m_CullingMask),
      m_Rect(o.m_Rect), m_Target(o.m_Target), m_CustomProjection(o.m_CustomProjection), m_Projection(o.m_Projection),
      m_UseOcclusion(o.m_UseOcclusion), m_CoversOverlays(o.m_CoversOverlays), m_SampledInPlace(o.m_SampledInPlace),
      m_AllowMsaa(o.m_AllowMsaa), m_ReplacementShader(o.m_ReplacementShader),
      m_ReplacementMaterial(o.m_ReplacementMaterial), m_ReplacementMask(o.m_ReplacementMask) {}

// The list holds plain pointers, so a camera must leave it before its memory goes. If OnDisable
// has already removed it, this does nothing.
Camera::~Camera() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

void Camera::OnEnable() {
    auto& e = Enabled();
    // Keeps a camera in the list at most once, even if OnEnable runs twice.
    if (std::find(e.begin(), e.end(), this) == e.end()) e.push_back(this);
    // Enabling again gives a new, higher number. If A (0) and B (1) share a depth and A is
    // switched off and on, A becomes 2 and draws after B.
    m_EnableOrder = g_NextEnableOrder++;
    Changed();
}

void Camera::OnDisable() {
    auto& e = Enabled();
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
    Changed();
}

std::vector<Camera*> Camera::enabledCamerasSorted() {
    // Sorts a copy; the shared list stays in the order cameras were added.
    std::vector<Camera*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->m_Depth != b->m_Depth) return a->m_Depth < b->m_Depth;
        return a->m_EnableOrder < b->m_EnableOrder;
    });
    return out;
}

Ref<Camera> Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Enabled()) {
        // The lowest enable order wins and depth plays no part, so disabling and enabling the main
        // camera can hand the role to another one with the same tag.
        if (c->CompareTag("MainCamera") && (!best || c->m_EnableOrder < best->m_EnableOrder)) best = c;
    }
    return best ? best->SelfRef<Camera>() : Ref<Camera>();
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> out;
    for (Camera* c : enabledCamerasSorted()) out.push_back(c->SelfRef<Camera>());
    return out;
}

int Camera::allCamerasCount() { return static_cast<int>(Enabled().size()); }

bool Camera::screenSamplesRefused() {
    // A camera whose target was destroyed counts as drawing on the screen, in line with
    // TargetSize, which then falls back to the screen's size. One refusing camera is enough.
    return std::any_of(Enabled().begin(), Enabled().end(),
                       [](const Camera* c) { return !c->m_AllowMsaa && (!c->m_Target || c->m_Target->IsDestroyed()); });
}

Camera* Camera::current() { return render_internal::RenderLoop::currentCamera(); }

void Camera::Changed() { ChangeTracker::MarkVisualChange(); }

void Camera::SetOrthographic(bool v) {
    if (m_Orthographic == v) return;
    m_Orthographic = v;
    Changed();
}
void Camera::SetOrthographicSize(float v) {
    if (m_OrthographicSize == v) return;
    m_OrthographicSize = v;
    Changed();
}
void Camera::SetFieldOfView(float degrees) {
    // An angle of 0 or 180 degrees would break the tangent in the perspective matrix. The clamped
    // value is the one compared, so setting 200 twice marks only one change.
    const float fov = std::clamp(degrees, 0.00001f, 179.0f);
    if (fov == m_FieldOfView) return;
    m_FieldOfView = fov;
    Changed();
}
void Camera::SetNearClipPlane(float v) {
    if (m_Near == v) return;
    m_Near = v;
    Changed();
}
void Camera::SetFarClipPlane(float v) {
    if (m_Far == v) return;
    m_Far = v;
    Changed();
}
void Camera::SetAspect(float aspect) {
    // Zero, negative and NaN values all become 0, which means the aspect is taken from the pixel
    // rect.
    const float a = aspect > 0 ? aspect : 0;
    if (a == m_Aspect) return;
    m_Aspect = a;
    Changed();
}
void Camera::ResetAspect() { SetAspect(0); }
void Camera::SetClearFlags(CameraClearFlags flags) {
    if (m_ClearFlags == flags) return;
    m_ClearFlags = flags;
    Changed();
}
void Camera::SetBackgroundColor(const Color& c) {
    if (m_Background == c) return;
    m_Background = c;
    Changed();
}
void Camera::SetDepth(float depth) {
    if (m_Depth == depth) return;
    m_Depth = depth;
    Changed();
}
void Camera::SetCullingMask(int mask) {
    if (m_CullingMask == mask) return;
    m_CullingMask = mask;
    Changed();
}
void Camera::SetRect(const Rect& r) {
    if (m_Rect == r) return;
    m_Rect = r;
    Changed();
}
void Camera::SetCoversScreenOverlays(bool covers) {
    if (m_CoversOverlays == covers) return;
    m_CoversOverlays = covers;
    Changed();
}
void Camera::SetTargetSampledInPlace(bool inPlace) {
    if (m_SampledInPlace == inPlace) return;
    m_SampledInPlace = inPlace;
    Changed();
}
void Camera::SetAllowMSAA(bool allow) {
    if (m_AllowMsaa == allow) return;
    m_AllowMsaa = allow;
    Changed();
}
void Camera::SetTargetTexture(const Ref<RenderTexture>& texture) {
    if (m_Target.get() == texture.get()) return;
    m_Target = texture;
    Changed();
}
void Camera::SetProjectionMatrix(const Matrix4x4& m) {
    // There is no comparison with the old matrix: every call marks a change, even with equal
    // values.
    m_CustomProjection = true;
    m_Projection = m;
    Changed();
}
void Camera::ResetProjectionMatrix() {
    // Only the flag is cleared; the stored matrix stays but is not read while the flag is off.
    m_CustomProjection = false;
    Changed();
}

void Camera::TargetSize(int& width, int& height) const {
    if (m_Target && !m_Target->IsDestroyed()) {
        width = m_Target->width();
        height = m_Target->height();
    } else {
        render_internal::ScreenSize(width, height);
    }
}

Rect Camera::pixelRect() const {
    int tw = 0, th = 0;
    TargetSize(tw, th);
    // The edges are clamped, not the size. With x = -0.25 and width 0.5 the rect covers 0 to 0.25,
    // or 200 pixels of an 800 pixel target; a rect wholly outside shrinks to zero size.
    float x0 = std::clamp(m_Rect.xMin(), 0.0f, 1.0f), y0 = std::clamp(m_Rect.yMin(), 0.0f, 1.0f);
    float x1 = std::clamp(m_Rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(m_Rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * tw, y0 * th, x1 * tw, y1 * th);
}

void Camera::SetPixelRect(const Rect& r) {
    int tw = 0, th = 0;
    TargetSize(tw, th);
    // Without a target size there is nothing to divide by, and the old rect stays.
    if (tw <= 0 || th <= 0) return;
    // Stored as fractions, so the rect scales with the target: 400 of 800 pixels is kept as 0.5
    // and becomes 800 pixels on a target 1600 wide.
    SetRect({r.x / tw, r.y / th, r.width / tw, r.height / th});
}

// Truncates, so a width of 33.3 pixels gives 33.
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
    if (m_Aspect > 0) return m_Aspect;
    Rect r = pixelRect();
    // An empty rect yields 1, which keeps the projection free of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::Render() { render_internal::RenderLoop::RenderCameraNow(*this); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    Vector3 pos(0);
    Quaternion rot = Quat::identity;
    // A camera without an object or transform is treated as standing at the origin without
    // rotation.
    if (GameObject* go = gameObjectPtr()) {
        if (Transform* t = go->transformPtr()) {
            pos = t->position();
            rot = t->rotation();
        }
    }
    Matrix4x4 pose = glm::translate(Matrix4x4(1), pos) * glm::mat4_cast(rot);
    // The flip is applied after the inverse pose, that is, in camera space: a point 5 units ahead
    // at local z = +5 gets view z = -5. Swapping the factors would mirror the world instead.
    return glm::scale(Matrix4x4(1), Vector3(1, 1, -1)) * glm::inverse(pose);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (m_CustomProjection) return m_Projection;
    float a = aspect();
    if (m_Orthographic) {
        // The size is half the height: size 5 with aspect 2 shows -10 to 10 across and -5 to 5 up.
        float h = m_OrthographicSize, w = h * a;
        return glm::ortho(-w, w, -h, h, m_Near, m_Far);
    }
    return glm::perspective(glm::radians(m_FieldOfView), a, m_Near, m_Far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Matrix4x4 v = worldToCameraMatrix();
    Vector4 viewPos = v * Vector4(world, 1.0f);
    Vector4 clip = projectionMatrix() * viewPos;
    // In perspective w is zero for points in the camera's own plane, where no division is
    // possible; the viewport centre stands in for x and y.
    if (clip.w == 0) return {0.5f, 0.5f, -viewPos.z};
    // Maps -1..1 to 0..1. The returned z is positive in front of the camera; when it is negative
    // in perspective, w is negative too and x and y come out mirrored.
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -viewPos.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    // An empty rect gives 0 on that axis instead of dividing by zero. The depth in z passes
    // through unchanged.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

namespace {
// The view-space points on the near and far planes under a viewport point.
void NearFar(const Matrix4x4& invProj, const Vector3& viewport, Vector3& nearView, Vector3& farView) {
    // The reverse of the 0..1 mapping: the centre 0.5 becomes 0. In GL clip space z = -1 is the
    // near plane and z = 1 the far plane.
    float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    Vector4 n = invProj * Vector4(x, y, -1.0f, 1.0f);
    Vector4 f = invProj * Vector4(x, y, 1.0f, 1.0f);
    // The inverse projection leaves a w that is not 1 in perspective, so dividing by it is needed
    // to get a real view-space point.
    nearView = Vector3(n) / n.w;
    farView = Vector3(f) / f.w;
}
} // namespace

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector3 n, f;
    NearFar(glm::inverse(projectionMatrix()), viewport, n, f);
    // The point at view depth viewport.z on the line through both.
    float dz = f.z - n.z;
    // View z is negative ahead, hence the minus sign. With planes at 0.3 and 1000 and a depth of
    // 10, t = (-10 + 0.3) / -999.7, about 0.0097. t is not clamped, so depths outside the planes
    // are extrapolated along the same line.
    float t = dz != 0 ? (-viewport.z - n.z) / dz : 0.0f;
    Vector3 view = n + (f - n) * t;
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(view, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 n, f;
    NearFar(glm::inverse(projectionMatrix()), viewport, n, f);
    Matrix4x4 toWorld = glm::inverse(worldToCameraMatrix());
    Vector3 wn = Vector3(toWorld * Vector4(n, 1.0f));
    Vector3 wf = Vector3(toWorld * Vector4(f, 1.0f));
    // Taking both ends from the projection serves either kind of camera: rays run parallel in
    // orthographic view and spread out in perspective. The origin lies on the near plane, not at
    // the camera.
    return Ray(wn, wf - wn);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

} // namespace engine
