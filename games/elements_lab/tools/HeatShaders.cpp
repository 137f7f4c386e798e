// The tool scenes' shaders (HeatShaders.h).
#include "games/elements_lab/tools/HeatShaders.h"

#include "engine/render/Shader.h"

#include <string>
#include <utility>
#include <vector>

namespace Zintra {

namespace {

// The plain vertex stage: the world point and the vertex colour on.
const char* kHeatVertex = R"(
out vec4 v_Color;
out vec3 v_World;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_Color = a_Color;
    v_World = world.xyz;
}
)";

// A soft crystal pattern over the world's x and y, 0 to 1.
const char* kHeatCrystals = R"(
float Crystals(vec2 p, float size) {
    vec2 q = p / size;
    float a = sin(q.x * 3.1 + sin(q.y * 1.7)) * sin(q.y * 2.9 + sin(q.x * 2.3));
    float b = sin((q.x + q.y) * 4.3) * sin((q.x - q.y) * 3.7);
    return clamp(0.5 + 0.5 * (0.6 * a + 0.4 * b), 0.0, 1.0);
}
)";

// Each mask layer lowers a threshold on the crystal pattern: at a mask of 0.5 only points where
// Crystals exceeds 0.5 begin to whiten, and the brightest whiten first. The coarse layer is
// shifted by 7 and uses larger cells, so its crystals do not line up with the fine ones. The
// weights add up to 1.65, hence the clamp before the mix. Crystals is not defined in this text;
// registration has to put kHeatCrystals in front.
const char* kHeatFrostFragment = R"(
uniform vec4 _Color;
uniform vec4 _Mask;
in vec4 v_Color;
in vec3 v_World;
void main() {
    vec3 c = v_Color.rgb * _Color.rgb;
    vec3 ice = vec3(0.93, 0.98, 1.0);
    float haze = clamp(_Mask.y, 0.0, 1.0) * 0.35;
    float fine = smoothstep(1.0 - clamp(_Mask.x, 0.0, 1.0), 1.0, Crystals(v_World.xy, 0.35));
    float coarse = smoothstep(1.0 - clamp(_Mask.z, 0.0, 1.0), 1.0, Crystals(v_World.xy + 7.0, 0.9));
    o_Color = vec4(mix(c, ice, clamp(haze + 0.7 * fine + 0.6 * coarse, 0.0, 1.0)), _Color.a);
}
)";

// The pattern runs over the world's x and z, the plane of a level floor. Its weight lies between
// 0.55 and 1, so frost shows everywhere and the crystals only vary it: a progress of 0.8 whitens
// by 0.44 to 0.8.
const char* kHeatFloorFrostFragment = R"(
uniform vec4 _Color;
uniform float _Progress;
in vec4 v_Color;
in vec3 v_World;
void main() {
    vec3 c = v_Color.rgb * _Color.rgb;
    float frost = clamp(_Progress, 0.0, 1.0) * (0.55 + 0.45 * Crystals(v_World.xz, 0.5));
    o_Color = vec4(mix(c, vec3(0.95, 0.99, 1.0), frost), _Color.a);
}
)";

// The glow is at half strength at a "_Base" of 0.8 and full from 0.6 down. It is multiplied by the
// vertex's red, so the mesh's vertex colours decide where the flame whitens.
const char* kHeatFlameFragment = R"(
uniform vec4 _Color;
uniform float _Base;
in vec4 v_Color;
void main() {
    vec3 c = v_Color.rgb * _Color.rgb;
    o_Color = vec4(mix(c, vec3(1.0, 0.97, 0.85), clamp((1.0 - _Base) * 2.5, 0.0, 1.0) * v_Color.r), _Color.a);
}
)";

// The liquid's top (its mesh's upper half) rides the wave; the rest stands still.
const char* kHeatLiquidVertex = R"(
uniform float _Progress;
uniform float _WaveHeight;
uniform float _WaveLength;
out vec4 v_Color;
out vec3 v_World;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    if (a_Position.y > 0.0) world.y += _WaveHeight * sin((_Progress - world.x) * _WaveLength);
    gl_Position = u_MatrixVP * world;
    v_Color = a_Color;
    v_World = world.xyz;
}
)";

// The waves are made wholly in the vertex stage, so this stage only tints.
const char* kHeatLiquidFragment = R"(
uniform vec4 _Color;
in vec4 v_Color;
void main() {
    o_Color = vec4(v_Color.rgb * _Color.rgb, _Color.a);
}
)";

// The default is white, which leaves the vertex colours unchanged when they are multiplied by it.
engine::ShaderProperty HeatColor(const char* name) {
    return {name, engine::ShaderPropertyType::Color, engine::Vector4(1.0f), ""};
}

engine::ShaderProperty HeatFloat(const char* name, float value) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(value), ""};
}

// The sources and properties are taken by value and moved on, so a joined temporary string is not
// copied again.
void RegisterHeatShader(const char* name, std::string vertex, std::string fragment,
                        std::vector<engine::ShaderProperty> properties) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = std::move(vertex);
    d.fragmentSource = std::move(fragment);
    d.properties = std::move(properties);
    // Both sides of a face are drawn, whichever way the mesh is wound.
    d.cull = engine::CullMode::Off;
    // (the liquid's stage tells its top by the mesh's own positions)
    d.objectSpaceVertices = true;
    engine::Shader::Register(std::move(d));
}

} // namespace

void RegisterHeatShaders() {
    // The flag lasts for the whole process, so a second call returns before it registers any name
    // again.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The crystal function goes first because GLSL needs it declared before main calls it.
    RegisterHeatShader(kHeatFrostShader, kHeatVertex, std::string(kHeatCrystals) + kHeatFrostFragment,
                       {HeatColor("_Color"), {"_Mask", engine::ShaderPropertyType::Vector, engine::Vector4(0.0f), ""}});
    RegisterHeatShader(kHeatFloorFrostShader, kHeatVertex, std::string(kHeatCrystals) + kHeatFloorFrostFragment,
                       {HeatColor("_Color"), HeatFloat("_Progress", 0.0f)});
    // A "_Base" of 1 makes the glow term zero, so a flame nobody has written to shows its plain
    // colour.
    RegisterHeatShader(kHeatFlameShader, kHeatVertex, kHeatFlameFragment,
                       {HeatColor("_Color"), HeatFloat("_Base", 1.0f)});
    // With a wave height of 0 the surface stays flat until a component writes one.
    RegisterHeatShader(kHeatLiquidShader, kHeatLiquidVertex, kHeatLiquidFragment,
                       {HeatColor("_Color"), HeatFloat("_Progress", 0.0f), HeatFloat("_WaveHeight", 0.0f),
                        HeatFloat("_WaveLength", 1.0f)});
}

} // namespace Zintra
