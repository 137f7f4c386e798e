// CameraFade: the cover's material, its two tweens and the quad drawn after the GUI camera.
#include "games/nature/camera/CameraFade.h"

#include "engine/core/Time.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Shader.h"

#include <cstdio>
#include <string>

namespace Feldra::Runtime::Camera {

namespace {
constexpr const char* kFadeShaderName = "Feldra/ScreenFade";
constexpr const char* kFadeVertex = R"(
void main() {
    gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0);
}
)";
// _Color carries alpha in every channel: 0.5 leaves the picture as it is, 1 and above covers it
// with the island's evening brown (kCoverColour).
std::string FadeFragment() {
    const engine::Color c = CameraFade::kCoverColour;
    char source[256];
    // The colour goes into the source as literals with six decimals, so that even a whole value
    // such as 1 reaches the shader as the float 1.000000.
    std::snprintf(source, sizeof source,
                  "\nuniform vec4 _Color;\nvoid main() {\n"
                  "    float cover = clamp((_Color.a - 0.5) * 2.0, 0.0, 1.0);\n"
                  "    o_Color = vec4(%.6f, %.6f, %.6f, cover);\n}\n",
                  static_cast<double>(c.r), static_cast<double>(c.g), static_cast<double>(c.b));
    return source;
}

engine::Ref<engine::Shader> PlainFadeShader() {
    engine::ShaderDesc d;
    d.name = kFadeShaderName;
    d.vertexSource = kFadeVertex;
    d.fragmentSource = FadeFragment();
    // The default of 0.5 is the clear end of the range, so a material whose colour has not been
    // set covers nothing.
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(0.5f), ""}};
    d.renderQueue = engine::RenderQueue::Overlay;
    d.blend = engine::BlendMode::Alpha;
    d.zWrite = false;
    // With no depth test and no depth write, nothing the camera drew before can hide the cover.
    d.zTest = engine::CompareFunction::Always;
    return engine::Shader::Register(std::move(d));
}
} // namespace

// ShowFade and both fade starts run this first, so callers need no set-up of their own. The guard
// keeps one material for the component's life; a FadeShader assigned after the first call is not
// picked up.
void CameraFade::Setup() {
    if (started) return;
    started = true;
    fadeMaterial = engine::MakeRef<engine::Material>(FadeShader ? FadeShader : PlainFadeShader());
    cam = GetComponent<engine::Camera>();
    ApplyColor();
}

void CameraFade::ApplyColor() {
    if (fadeMaterial) fadeMaterial->SetColor(engine::Color(alpha, alpha, alpha, alpha));
    // The cover lies over the whole screen: a changed cover is a changed screen.
    engine::ScreenOverlay::InvalidateAll();
}

void CameraFade::ShowFade() {
    Setup();
    StopAllCoroutines();
    draw = true;
    // The plain shader turns 1.5 into (1.5 - 0.5) * 2 = 2 and clamps it to full cover. A fade out
    // whose curve starts at 0 begins at alpha 1, also full cover, so the handover does not show.
    alpha = 1.5f;
    ApplyColor();
}

void CameraFade::StartFadeIn(float duration) {
    Setup();
    // A tween still running would keep writing `alpha` and `draw` against the new one.
    StopAllCoroutines();
    StartCoroutine(Tween(true, duration));
}

void CameraFade::StartFadeOut(float duration) {
    Setup();
    StopAllCoroutines();
    StartCoroutine(Tween(false, duration));
}

bool CameraFade::UpdateFadeIn(float progress) {
    draw = true;
    alpha = 0.5f + 0.5f * progress;
    ApplyColor();
    return true;
}

bool CameraFade::UpdateFadeOut(float progress) {
    draw = progress != 1.0f;
    // The fade in mirrored: progress 0.25 gives alpha 0.875, which the plain shader shows as three
    // quarters cover.
    alpha = 0.5f + 0.5f * (1.0f - progress);
    ApplyColor();
    return true;
}

// Each step sets the cover, waits for the end of the frame and then adds the frame's time. A
// duration of 0.5 with frames of 0.25 s reads the curve at 0 and 0.5 before the closing step. A
// duration of zero skips the loop, and with it the division, and lands on the end state.
engine::Routine CameraFade::Tween(bool fadeIn, float duration) {
    const engine::AnimationCurve& curve = fadeIn ? FadeInCurve : FadeOutCurve;
    float t = 0;
    while (t < duration) {
        const float v = curve.Evaluate(t / duration);
        const bool advance = fadeIn ? UpdateFadeIn(v) : UpdateFadeOut(v);
        co_await engine::WaitForEndOfFrame();
        if (!advance) co_await engine::WaitForEndOfFrame();
        t += engine::Time::deltaTime();
    }
    // The loop ends without reading the curve at 1, so the end state is set here exactly; the fade
    // out needs that exact 1 to switch `draw` off.
    if (fadeIn) UpdateFadeIn(1.0f);
    else UpdateFadeOut(1.0f);
}

void CameraFade::OnPostRender() {
    if (!draw || !fadeMaterial || !cam) return;
    const int w = cam->pixelWidth();
    const int h = cam->pixelHeight();
    const float z = cam->nearClipPlane() + 0.1f;
    // The pixel matrix is loaded for this quad only; the matching PopMatrix restores the earlier
    // one. The corners can then be given in pixels.
    engine::GL::PushMatrix();
    fadeMaterial->SetPass(0);
    engine::GL::LoadPixelMatrix();
    engine::GL::Viewport(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::Vertex3(0, 0, z);
    engine::GL::Vertex3(0, static_cast<float>(h), z);
    engine::GL::Vertex3(static_cast<float>(w), static_cast<float>(h), z);
    engine::GL::Vertex3(static_cast<float>(w), 0, z);
    engine::GL::End();
    engine::GL::PopMatrix();
}

} // namespace Feldra::Runtime::Camera
