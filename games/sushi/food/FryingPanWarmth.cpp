// The pan's warm look (see the header).
#include "games/sushi/food/FryingPanWarmth.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <string>

namespace Maroki {
namespace {

// Builds the pan's warm material from GLSL kept here as text. CreateMaterial registers the shader
// on first use, so callers need no earlier call. RegisterShader puts the header's constants in
// front of the fragment source as defines, which that source needs in order to compile.
const char* kWarmthVertex = R"(
out vec4 v_Color;
out vec3 v_World;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_Color = a_Color;
    v_World = world.xyz;
}
)";

// With a reach of 1.6 the glow is full within 0.56 of the fire and gone at 1.6. Height counts from
// the pan's base, 0.55 below the centre. The front goes from 0.15 when cold to 0.85 when soaked,
// so the fade spans 0.05 to 0.40 at first and 0.75 to 1.10 at the end.
const char* kWarmthFragment = R"(
uniform vec4 _Color;
uniform float _FireStrength;
uniform vec4 _FirePos;
uniform float _FireOffset;
in vec4 v_Color;
in vec3 v_World;
void main() {
    vec4 base = v_Color * _Color;
    float strength = clamp(_FireStrength, 0.0, 1.0);
    if (strength <= 0.001) {
        o_Color = base;
        return;
    }
    vec3 d = v_World - _FirePos.xyz;
    // Across the stove (x and depth): full over the fire, gone past the reach.
    float across = 1.0 - smoothstep(0.35 * REACH, REACH, length(d.xz));
    // Up from the pan's base: the warmth holds below the front it has crept up to and fades above.
    float height = d.y + BASE_DEPTH;
    float front = 0.15 + clamp(_FireOffset, 0.0, 1.0) * CLIMB;
    float up = 1.0 - smoothstep(front - 0.1, front + 0.25, height);
    float heat = strength * across * up;
    o_Color = vec4(mix(base.rgb, GLOW.rgb, heat * GLOW_MIX), base.a);
}
)";

bool g_warmthShaderRegistered = false;

// std::to_string writes six decimals, so 1.0 becomes 1.000000 and GLSL reads a float, not an int.
std::string GlslFloat(float f) { return std::to_string(f); }

} // namespace

void FryingPanWarmth::RegisterShader() {
    if (g_warmthShaderRegistered) return;
    g_warmthShaderRegistered = true;
    engine::ShaderDesc d;
    d.name = kShaderName;
    d.vertexSource = kWarmthVertex;
    d.fragmentSource = "#define REACH " + GlslFloat(kReach) + "\n#define BASE_DEPTH " + GlslFloat(kBaseDepth) +
                       "\n#define CLIMB " + GlslFloat(kClimb) + "\n#define GLOW_MIX " + GlslFloat(kGlowMix) +
                       "\n#define GLOW vec3(" + GlslFloat(kGlowColour.r) + ", " + GlslFloat(kGlowColour.g) + ", " +
                       GlslFloat(kGlowColour.b) + ")\n" + kWarmthFragment;
    // Strength defaults to 0, so a new material draws its plain colours until a fire is set.
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                    {"_FireStrength", engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
                    {"_FirePos", engine::ShaderPropertyType::Vector, {0, 0, 0, 0}, ""},
                    {"_FireOffset", engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""}};
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    d.renderQueue = engine::RenderQueue::Geometry;
    engine::Shader::Register(std::move(d));
}

engine::Ref<engine::Material> FryingPanWarmth::CreateMaterial() {
    RegisterShader();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kShaderName));
    material->SetName("PanWarmth");
    return material;
}

} // namespace Maroki
