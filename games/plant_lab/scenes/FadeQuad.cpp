// The scene's colour cover: its timed fades and its quad over the screen.
#include "games/plant_lab/scenes/FadeQuad.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Gruvio {

namespace {

// Blends one full-screen colour over time and draws it as a quad over the camera's finished
// picture. The timed fades pick a start, an end and a length and pass them to Fade, which resets
// the shared state; Step then moves _colour frame by frame, and OnPostRender draws what _colour
// and _draw hold at that moment. Awake has to run first, since it makes the material without which
// nothing is drawn.
FadeQuad* g_Instance = nullptr;

const char* kVertex = R"(
void main() {
    gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0);
}
)";

const char* kFragment = R"(
uniform vec4 _Color;
void main() {
    o_Color = vec4(_Color.rgb, clamp(_Color.a, 0.0, 1.0));
}
)";

// Keeps the tint and drops just the alpha, so a fade to or from it changes opacity alone.
engine::Color Clear(engine::Color c) { return {c.r, c.g, c.b, 0.0f}; }
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

void RegisterFadeQuadShader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderDesc cover;
    cover.name = FadeQuad::kShaderName;
    cover.vertexSource = kVertex;
    cover.fragmentSource = kFragment;
    cover.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(0, 0, 0, 1), ""}};
    cover.renderQueue = engine::RenderQueue::Overlay + 100;
    cover.blend = engine::BlendMode::Alpha;
    cover.zWrite = false;
    cover.zTest = engine::CompareFunction::Always;
    cover.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(cover));
}

FadeQuad* FadeQuad::Instance() { return g_Instance; }

void FadeQuad::Awake() {
    g_Instance = this;
    RegisterFadeQuadShader();
    if (auto shader = engine::Shader::Find(kShaderName)) _material = engine::MakeRef<engine::Material>(shader);
}

void FadeQuad::OnDestroy() {
    // A newer cover may already have taken the pointer in its own Awake; clearing it regardless
    // would lose that one.
    if (g_Instance == this) g_Instance = nullptr;
    _material = nullptr;
}

float FadeQuad::Fade(engine::Color from, engine::Color to, float duration, bool stopDrawAfterFade) {
    _from = from;
    _to = to;
    // The start colour holds through the waiting frames, so a fade-in covers the scene until its
    // blend begins.
    _colour = from;
    _duration = duration;
    _t = 0.0f;
    _waitFrames = 2;
    _stopDrawAfterFade = stopDrawAfterFade;
    _draw = true;
    _isFading = true;
    return duration;
}

float FadeQuad::FadeInWhite(bool stop) { return Fade(kWhite, Clear(kWhite), _fadeInDuration, stop); }
float FadeQuad::FadeOutWhite(bool stop) { return Fade(Clear(kWhite), kWhite, _fadeOutDuration, stop); }
float FadeQuad::FadeInColor(engine::Color colour, bool stop) {
    return Fade(colour, Clear(colour), _fadeInDuration, stop);
}
float FadeQuad::FadeOutColor(engine::Color colour, bool stop) {
    // A running fade hands over its present colour: interrupted at alpha 0.4, the cover climbs
    // from 0.4 instead of dropping to 0 first.
    return Fade(_isFading ? _colour : Clear(colour), colour, _fadeOutDuration, stop);
}
float FadeQuad::FadeInLoading(bool stop) { return Fade(loadingColor, Clear(loadingColor), _fadeInDuration, stop); }
float FadeQuad::FadeOutLoading(float duration, bool stop) {
    // With a duration of 0.82 the blend takes 0.164 s, yet the caller gets 0.82 back.
    Fade(Clear(loadingColor), loadingColor, 0.2f * duration, stop);
    return duration;
}

void FadeQuad::FadeOutWhiteNow(bool stop) { FadeOutColorNow(kWhite, stop); }
void FadeQuad::FadeOutColorNow(engine::Color colour, bool stop) {
    _isFading = false;
    _colour = colour;
    _draw = !stop;
}

void FadeQuad::Update() { Step(engine::Time::deltaTime()); }

void FadeQuad::Step(float dt) {
    if (!_isFading) return;
    if (_waitFrames > 0) {
        --_waitFrames;
        return;
    }
    // The negated test also catches NaN. Zero passes silently, while negative, NaN and infinite
    // lengths are logged. With both times at 0 the blend below is skipped and this same step takes
    // the end colour.
    if (!(_duration > 0.0f) || !std::isfinite(_duration)) {
        if (_duration != 0.0f) engine::Debug::LogWarning("[FadeQuad] A fade of no length: the cover takes its end");
        _t = _duration = 0.0f;
    }
    if (_t < _duration) {
        // Linear in time: the cover's weight at the fade's moment.
        const float weight = std::clamp(_t / _duration, 0.0f, 1.0f);
        _colour = engine::Color(_from.r + (_to.r - _from.r) * weight, _from.g + (_to.g - _from.g) * weight,
                                _from.b + (_to.b - _from.b) * weight, _from.a + (_to.a - _from.a) * weight);
        // Time advances after the colour is worked out, so the first blended step still shows the
        // start colour. A negative or non-finite dt counts as 0, so a fade can't run backwards.
        _t += std::isfinite(dt) ? std::max(0.0f, dt) : 0.0f;
        return;
    }
    _colour = _to;
    _isFading = false;
    _draw = !_stopDrawAfterFade;
}

void FadeQuad::OnPostRender() {
    if (!_draw || !_material || _colour.a <= 0.0f) return;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    _material->SetColor(_colour);
    engine::GL::PushMatrix();
    _material->SetPass(0);
    engine::GL::LoadPixelMatrix();
    engine::GL::Viewport(engine::Rect(0, 0, width, height));
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::Vertex3(0, 0, 0);
    engine::GL::Vertex3(0, height, 0);
    engine::GL::Vertex3(width, height, 0);
    engine::GL::Vertex3(width, 0, 0);
    engine::GL::End();
    engine::GL::PopMatrix();
}

} // namespace Gruvio
