// LightCamera: the light texture, the flat replacement shader and the base light.
#include "games/ghost_house/kit/LightCamera.h"

#include "games/ghost_house/base/LayerMask.h"

#include "engine/core/Debug.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"

namespace Wispen {

namespace {

const char* kVertex = R"(
out vec4 v_Color;
out vec2 v_Screen;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Color = a_Color;
    v_Screen = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}
)";

// Vertex colour times the light picture at this pixel, times the multiplier (2: a base light of
// mid grey shows the art as drawn).
const char* kLitFragment = R"(
uniform vec4 _Color;
uniform float _ColorMultiplier;
uniform sampler2D _RT;
in vec4 v_Color;
in vec2 v_Screen;
void main() {
    vec4 c = v_Color * _Color;
    o_Color = vec4(min(c.rgb * texture(_RT, v_Screen).rgb * _ColorMultiplier, vec3(1.0)), c.a);
}
)";

const char* kUnlitFragment = R"(
uniform vec4 _Color;
in vec4 v_Color;
in vec2 v_Screen;
void main() { o_Color = v_Color * _Color; }
)";

// In the light pass scenery keeps its outline and coverage but takes the base light's colour.
const char* kFlatFragment = R"(
uniform vec4 _LightColor;
in vec4 v_Color;
in vec2 v_Screen;
void main() { o_Color = vec4(_LightColor.rgb, v_Color.a); }
)";

// The figures' shadows (ShadowHandler): each vertex moved sideways by _HorizontalShift for every
// unit it lies below (or above) the shadow's own origin, so that a copy mirrored below a figure's
// feet leans away from the light. Flat _Color; depth written and tested strictly, so that the
// figure's overlapping shapes darken the floor once, not once each.
const char* kShadowVertex = R"(
uniform float _HorizontalShift;
out vec4 v_Color;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    vec4 origin = u_ObjectToWorld * vec4(0.0, 0.0, 0.0, 1.0);
    world.x += _HorizontalShift * (world.y - origin.y);
    gl_Position = u_MatrixVP * world;
    v_Color = a_Color;
}
)";

const char* kShadowFragment = R"(
uniform vec4 _Color;
in vec4 v_Color;
void main() { o_Color = vec4(_Color.rgb, _Color.a * v_Color.a); }
)";

engine::ShaderDesc Desc(const char* name, const char* fragment, std::vector<engine::ShaderProperty> props) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = kVertex;
    d.fragmentSource = fragment;
    d.properties = std::move(props);
    d.renderQueue = engine::RenderQueue::Transparent;
    d.blend = engine::BlendMode::Alpha;
    d.zWrite = false;
    return d;
}

} // namespace

void LightCamera::RegisterShaders() {
    using engine::ShaderPropertyType;
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Shader::Register(Desc("Pipkin/Content/Wispen/RTLighting Normal as Color", kLitFragment,
                                  {{"_Color", ShaderPropertyType::Color, engine::Vector4(1)},
                                   {"_ColorMultiplier", ShaderPropertyType::Float, engine::Vector4(2)},
                                   {"_RT", ShaderPropertyType::Texture}}));
    engine::Shader::Register(Desc("Pipkin/Content/Wispen/Normal as Color", kUnlitFragment,
                                  {{"_Color", ShaderPropertyType::Color, engine::Vector4(1)}}));
    engine::Shader::Register(Desc("Pipkin/Content/Wispen/Hidden/Light Flat Color", kFlatFragment,
                                  {{"_LightColor", ShaderPropertyType::Color, engine::Vector4(0, 0, 0, 1)}}));
    engine::ShaderDesc shadow = Desc(kShadowShader, kShadowFragment,
                                     {{"_Color", ShaderPropertyType::Color, engine::Vector4(0.05f, 0.03f, 0.1f, 0.3f)},
                                      {"_HorizontalShift", ShaderPropertyType::Float, engine::Vector4(0)}});
    shadow.vertexSource = kShadowVertex;
    shadow.zWrite = true;
    shadow.zTest = engine::CompareFunction::Less;
    engine::Shader::Register(std::move(shadow));
}

void LightCamera::EnableRender(bool enable) {
    if (myCamera) myCamera->SetEnabled(enable);
}

void LightCamera::AffectBaseLighting(float input) {
    if (!myCamera) {
        engine::Debug::LogError("No lightcamera yet");
        return;
    }
    const engine::Color c = myColor * (input * lightingEffect);
    myCamera->SetBackgroundColor(c);
    engine::ShaderGlobals::SetColor("_LightColor", c);
}

void LightCamera::Awake() {
    myTransform = transform().get();
    auto cam = GetComponent<engine::Camera>();
    myCamera = cam.get();
    if (myCamera) myColor = defaultColor = myCamera->backgroundColor();
}

void LightCamera::Start() {
    RegisterShaders();
    if (!myCamera) return;
    const int w = std::max(1, engine::Screen::width()), h = std::max(1, engine::Screen::height());
    m_Texture = engine::MakeRef<engine::RenderTexture>(w, h, 16);
    m_Texture->SetFilterMode(engine::FilterMode::Bilinear);
    myCamera->SetTargetTexture(m_Texture);
    // The lit shader reads the light at each pixel's own screen position, so a frame redraws the
    // light only where something in its view changed, and a still room keeps it as it is.
    myCamera->SetTargetSampledInPlace(true);
    myCamera->SetAspect(static_cast<float>(w) / static_cast<float>(h));
    engine::ShaderGlobals::SetTexture("_RT", m_Texture);
    // The engine swaps the shader inside this camera's draw only, so the scenery's materials stay
    // as they are for every other camera.
    defaultLayer = LayerMask::NameToLayer("Default");
    if (defaultLayer < 0)
        engine::Debug::LogWarning("The ghost house names no \"Default\" layer: no scenery blocks light");
    myCamera->SetReplacementShader(engine::Shader::Find("Pipkin/Content/Wispen/Hidden/Light Flat Color"),
                                   defaultLayer >= 0 ? 1 << defaultLayer : 0);
    // The flat colour is the base light the camera clears to, so scenery that no light lies under
    // would only paint the base light over itself: the camera leaves it out. (The lit shader reads
    // only the light's colour, never the texture's alpha, which that scenery would have moved.)
    myCamera->SetReplacementDrawsBackground(true);
    engine::ShaderGlobals::SetColor("_LightColor", myCamera->backgroundColor());
}

void LightCamera::OnDestroy() {
    if (myCamera == GetComponent<engine::Camera>().get()) {
        myCamera = nullptr;
        engine::ShaderGlobals::Clear();
    }
}

} // namespace Wispen
