// The box's and the dish's shaders (see the header). All four are lit softly: the box stands in
// the editor's light, but its walls never fall into darkness.
#include "games/character_maker/show/BoxShaders.h"

#include "engine/render/Shader.h"

#include <string>

namespace Dolbo {
namespace {

// World position and normal for the light; v_UV through _MainTex's scale and offset, v_Height the
// second UV set's v (0 at the foot of a wall, 1 at its top).
const char* kBoxVertex = R"(
uniform vec4 _MainTex_ST;
out vec2 v_UV;
out float v_Height;
out vec3 v_WorldPosition;
out vec3 v_WorldNormal;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_WorldPosition = world.xyz;
    v_WorldNormal = normalize(mat3(u_ObjectToWorld) * a_Normal);
    v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Height = a_UV2.y;
}
)";

const char* kSoftLight = R"(
in vec2 v_UV;
in float v_Height;
in vec3 v_WorldPosition;
in vec3 v_WorldNormal;
vec3 SoftLight() {
    vec3 lit = PipkinLighting(v_WorldPosition, normalize(v_WorldNormal));
    return vec3(0.62) + 0.38 * min(lit, vec3(1.3));
}
)";

const char* kBoxFragment = R"(
uniform sampler2D _MainTex;
void main() {
    o_Color = vec4(texture(_MainTex, v_UV).rgb * SoftLight(), 1.0);
}
)";

// The new pattern rises over the old one: its edge climbs the walls as _Scroll runs from -0.3 to
// 0.2, both pictures drifting upwards with it, the edge softened over a few hundredths.
const char* kBoxScrollFragment = R"(
uniform sampler2D _MainTex;
uniform sampler2D _SwitchTex;
uniform float _Scroll;
void main() {
    float k = clamp((_Scroll + 0.3) / 0.5, 0.0, 1.0);
    vec3 old = texture(_MainTex, v_UV - vec2(0.0, k)).rgb;
    vec3 next = texture(_SwitchTex, v_UV + vec2(0.0, 1.0 - k)).rgb;
    float edge = k * 1.1 - 0.05;
    float t = 1.0 - smoothstep(edge - 0.04, edge + 0.04, v_Height);
    o_Color = vec4(mix(old, next, t) * SoftLight(), 1.0);
}
)";

// A picture's clear texels (the door logo's corners) are cut out, so the door shows round them.
const char* kOutsideFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _LightColor;
void main() {
    vec4 texel = texture(_MainTex, v_UV);
    if (texel.a < 0.5) discard;
    o_Color = vec4(texel.rgb * _LightColor.rgb * SoftLight(), 1.0);
}
)";

// The dish's top takes the light colour in full, its rim a shade of it.
const char* kDishFragment = R"(
uniform vec4 _LightColor;
void main() {
    float top = smoothstep(0.3, 0.9, normalize(v_WorldNormal).y);
    vec3 colour = _LightColor.rgb * mix(0.72, 1.0, top);
    o_Color = vec4(colour * SoftLight(), 1.0);
}
)";

void Register(const char* name, const char* fragment, std::vector<engine::ShaderProperty> properties) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = kBoxVertex;
    d.fragmentSource = std::string(kSoftLight) + fragment;
    d.properties = std::move(properties);
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.lit = true;
    d.cull = engine::CullMode::Off;
    engine::Shader::Register(std::move(d));
}

} // namespace

void RegisterBoxShaders() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using P = engine::ShaderPropertyType;
    Register(kBoxShader, kBoxFragment, {{"_MainTex", P::Texture, engine::Vector4(0), "white"}});
    Register(kBoxScrollShader, kBoxScrollFragment,
             {{"_MainTex", P::Texture, engine::Vector4(0), "white"},
              {"_SwitchTex", P::Texture, engine::Vector4(0), "white"},
              {"_Scroll", P::Float, engine::Vector4(-0.3f), ""}});
    Register(
        kBoxOutsideShader, kOutsideFragment,
        {{"_MainTex", P::Texture, engine::Vector4(0), "white"}, {"_LightColor", P::Color, engine::Vector4(1), ""}});
    Register(kDishShader, kDishFragment, {{"_LightColor", P::Color, engine::Vector4(1), ""}});
}

} // namespace Dolbo
