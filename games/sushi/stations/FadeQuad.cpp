// The fade quad's routine, its material and its drawing after the camera.
#include "games/sushi/stations/FadeQuad.h"

#include "engine/core/Time.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Shader.h"

#include <algorithm>

namespace Maroki {

namespace {

// Draws one flat colour over the camera's picture and moves that colour along a curve. A fade
// request replaces the running routine, which writes the colour frame by frame; Apply copies it
// into the material, and OnPostRender draws the quad with that material while drawing is switched
// on. Awake has to run first, since it makes the material, and without one nothing is drawn.
engine::Ref<engine::Shader> FadeShader() {
    engine::ShaderDesc d;
    d.name = "Maroki/FadeQuad";
    d.vertexSource = "\nvoid main() {\n    gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0);\n}\n";
    d.fragmentSource = "\nuniform vec4 _Color;\nvoid main() {\n    o_Color = _Color;\n}\n";
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1.0f), ""}};
    d.renderQueue = engine::RenderQueue::Overlay;
    d.blend = engine::BlendMode::Alpha;
    d.zWrite = false;
    d.zTest = engine::CompareFunction::Always;
    return engine::Shader::Register(std::move(d));
}

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void FadeQuad::Awake() {
    s_instance = this;
    // Made anew for each quad (a fade made earlier keeps its own).
    _material = engine::MakeRef<engine::Material>(FadeShader());
    _color = startColor;
    Apply();
}

void FadeQuad::OnDestroy() {
    // With two quads, the later Awake holds the instance; destroying the earlier one must not
    // clear it.
    if (s_instance == this) s_instance = nullptr;
}

void FadeQuad::Apply() {
    if (_material) _material->SetColor(_color);
    engine::ScreenOverlay::InvalidateAll();
}

// Does not stop a running fade, whose next step writes over this colour.
void FadeQuad::SetColor(engine::Color color) {
    _color = color;
    _draw = true;
    Apply();
}

// The returned 0.82 s is the curve's length: the two held frame ends come on top, and slow frames
// stretch it further.
float FadeQuad::FadeInColor(engine::Color color, bool stopDrawAfterFade) {
    lastFadeColor = color;
    StopAllCoroutines();
    StartCoroutine(Fade({color.r, color.g, color.b, 0.0f}, color, kFadeDuration, stopDrawAfterFade));
    return kFadeDuration;
}

float FadeQuad::FadeOutColor(engine::Color color, bool stopDrawAfterFade, bool) {
    // With no fade running, both ends share red, green and blue, so only alpha moves.
    const engine::Color channels = _isFading ? _color : color;
    StopAllCoroutines();
    StartCoroutine(Fade(color, {channels.r, channels.g, channels.b, 0.0f}, kFadeDuration, stopDrawAfterFade));
    return kFadeDuration;
}

engine::Routine FadeQuad::Fade(engine::Color from, engine::Color to, float duration, bool stopDrawAfterFade) {
    _color = from;
    _draw = true;
    _isFading = true;
    Apply();
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    float t = 0.0f;
    while (t < duration) {
        _color = Lerp(from, to, std::clamp(fadeCurve.Evaluate(t / duration), 0.0f, 1.0f));
        Apply();
        co_await engine::NextFrame{};
        // A frame of 0.5 s still advances the fade by 1/15 s, so 0.82 s takes at least 13 steps
        // and a hitch cannot skip it.
        t += std::min(engine::Time::deltaTime(), kLongestStep);
    }
    _color = to;
    _isFading = false;
    _draw = !stopDrawAfterFade;
    Apply();
    // Called last, so the listener already finds IsFading false and the target colour set.
    if (onFinishFading) onFinishFading();
}

void FadeQuad::OnPostRender() {
    if (!_draw || !_material) return;
    auto camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
    const float z = camera->nearClipPlane() + 0.01f;
    // The pixel matrix loaded below replaces the current one; the matching pop puts it back.
    engine::GL::PushMatrix();
    _material->SetPass(0);
    engine::GL::LoadPixelMatrix();
    engine::GL::Viewport(engine::Rect(0, 0, w, h));
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::Vertex3(0, 0, z);
    engine::GL::Vertex3(0, h, z);
    engine::GL::Vertex3(w, h, z);
    engine::GL::Vertex3(w, 0, z);
    engine::GL::End();
    engine::GL::PopMatrix();
}

} // namespace Maroki
