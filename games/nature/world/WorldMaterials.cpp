// The world's shaders: warm, round colours after the style board. The ground blends grass into
// sand toward the water line and into snow toward the mountains by world height; its kinds differ
// only in which blends they allow, so a segment far from both draws plain grass. Everything is lit
// by the scene's light set.
#include "games/nature/world/WorldMaterials.h"

#include "games/nature/world/NatureController.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Feldra::Runtime::Nature {

namespace {

// Shared by all the shaders below, so their inputs must keep these four names and types. Normals
// go through the inverse transpose because trees are scaled unevenly while they grow, and the
// plain matrix would tilt them. Attributes, matrices and the lighting function are not declared in
// these strings and have to come from the engine's side.
constexpr const char* kWorldVertex = R"(
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_UV = a_UV;
    v_Color = a_Color;
}
)";

// Grass with a soft checker of two greens across the texture repeats; sand below the beach line,
// snow above the mountain line, each faded in over a unit of height.
constexpr const char* kGroundFragment = R"(
uniform vec4 _Color;
uniform vec4 _SandColor;
uniform vec4 _SnowColor;
uniform float _WaterLevel;
uniform float _BeachOffset;
uniform float _MountainLevel;
uniform float _Sand;
uniform float _Snow;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec2 cell = floor(v_UV * 2.0);
    float checker = mod(cell.x + cell.y, 2.0);
    vec3 grass = mix(_Color.rgb, _Color.rgb * vec3(1.06, 1.08, 0.92), checker);
    float sand = _Sand * (1.0 - smoothstep(_WaterLevel + _BeachOffset - 0.5, _WaterLevel + _BeachOffset + 0.5, v_World.y));
    float snow = _Snow * smoothstep(_MountainLevel - 0.5, _MountainLevel + 0.5, v_World.y);
    vec3 albedo = mix(mix(grass, _SandColor.rgb, sand), _SnowColor.rgb, snow);
    vec3 n = normalize(v_Normal);
    o_Color = vec4(albedo * PipkinLighting(v_World, n), 1.0);
}
)";

// Warm earth, darker toward the bottom of the skirt.
constexpr const char* kEdgeFragment = R"(
uniform vec4 _Color;
uniform float _EdgeMinY;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    float depth = clamp((v_World.y - _EdgeMinY) / max(-_EdgeMinY, 1.0), 0.0, 1.0);
    vec3 albedo = _Color.rgb * mix(0.62, 1.0, depth);
    o_Color = vec4(albedo * PipkinLighting(v_World, normalize(v_Normal)), 1.0);
}
)";

// Clear teal water; its layers add up to a deeper colour where the water is deep.
constexpr const char* kWaterFragment = R"(
uniform vec4 _Color;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec3 n = normalize(v_Normal);
    o_Color = vec4(_Color.rgb * PipkinLighting(v_World, n), _Color.a);
}
)";

// The models' vertex colours times _Color, faded by _Fade.
constexpr const char* kTreeFragment = R"(
uniform vec4 _Color;
uniform float _Fade;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() {
    vec4 albedo = v_Color * _Color;
    o_Color = vec4(albedo.rgb * PipkinLighting(v_World, normalize(v_Normal)), albedo.a * _Fade);
}
)";

// One flat colour without lighting, which is why it is registered with lit set to false.
constexpr const char* kShadowFragment = R"(
uniform vec4 _Color;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_Color;
void main() { o_Color = _Color; }
)";

// Blend mode, depth writing and render queue stay at the engine's defaults; callers that need
// others set them on the returned description before registering it.
engine::ShaderDesc Desc(const char* name, const char* fragment, std::vector<engine::ShaderProperty> properties,
                        bool lit) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = kWorldVertex;
    d.fragmentSource = fragment;
    d.properties = std::move(properties);
    d.lit = lit;
    return d;
}

engine::ShaderProperty Colour(const char* name, engine::Vector4 v) {
    return {name, engine::ShaderPropertyType::Color, v, "white"};
}
// A scalar travels in the x component of the property's vector.
engine::ShaderProperty Float(const char* name, float v) {
    return {name, engine::ShaderPropertyType::Float, engine::Vector4(v, 0, 0, 0), "white"};
}

// The shaders stay registered for the process once they are.
bool& WorldShadersRegistered() {
    static bool registered = false;
    return registered;
}

// Registers on demand, so a material can be made before the front door has called
// RegisterWorldShaders(); the lookup by name comes after that.
engine::Ref<engine::Material> Make(const char* shader) {
    if (!WorldShadersRegistered()) RegisterWorldShaders();
    return engine::MakeRef<engine::Material>(engine::Shader::Find(shader));
}

// All four ground kinds share one shader. The two switches multiply its blend weights, so 0
// removes sand or snow whatever the height.
engine::Ref<engine::Material> Ground(bool sand, bool snow) {
    auto m = Make(kGroundShader);
    m->SetFloat("_Sand", sand ? 1.0f : 0.0f);
    m->SetFloat("_Snow", snow ? 1.0f : 0.0f);
    return m;
}

} // namespace

void RegisterWorldShaders() {
    if (WorldShadersRegistered()) return;
    WorldShadersRegistered() = true;
    using engine::BlendMode;
    using engine::Vector4;
    // With these defaults sand is full at height 0 and gone at 1 (water 0 plus beach 0.5, half a
    // unit either way), and snow runs from 5.5 to 6.5. Both switches default to 0, so a material
    // shows plain grass until Ground() turns them on.
    auto ground =
        Desc(kGroundShader, kGroundFragment,
             {Colour("_Color", Vector4(0.55f, 0.76f, 0.36f, 1)), Colour("_SandColor", Vector4(0.96f, 0.85f, 0.6f, 1)),
              Colour("_SnowColor", Vector4(0.97f, 0.97f, 1.0f, 1)), Float("_WaterLevel", 0),
              Float("_BeachOffset", 0.5f), Float("_MountainLevel", 6), Float("_Sand", 0), Float("_Snow", 0)},
             true);
    engine::Shader::Register(ground);
    // The skirt darkens by height: with _EdgeMinY at -10 the colour factor is 0.62 at the bottom,
    // 0.81 at -5 and 1 at height 0 and above.
    engine::Shader::Register(Desc(kEdgeShader, kEdgeFragment,
                                  {Colour("_Color", Vector4(0.72f, 0.5f, 0.34f, 1)), Float("_EdgeMinY", -10)}, true));
    // Each layer covers 42% of what lies behind it, so two layers cover about 66%. Depth writing
    // is off so that one layer does not hide another.
    auto water = Desc(kWaterShader, kWaterFragment, {Colour("_Color", Vector4(0.36f, 0.72f, 0.86f, 0.42f))}, true);
    water.blend = BlendMode::Alpha;
    water.zWrite = false;
    water.renderQueue = engine::RenderQueue::Transparent;
    engine::Shader::Register(water);
    engine::Shader::Register(Desc(kTreeShader, kTreeFragment, {Colour("_Color", Vector4(1)), Float("_Fade", 1)}, true));
    // The same fragment code and properties as the plain tree. _Fade only scales alpha, so it
    // needs the blending set here to show; depth writing keeps its default, unlike for water and
    // shadow.
    auto fade = Desc(kFadeTreeShader, kTreeFragment, {Colour("_Color", Vector4(1)), Float("_Fade", 1)}, true);
    fade.blend = BlendMode::Alpha;
    fade.renderQueue = engine::RenderQueue::Transparent;
    engine::Shader::Register(fade);
    // Blended like the water but placed in the AlphaTest queue instead of Transparent. It writes
    // no depth, so the flat shadow does not block what is drawn over it.
    auto shadow = Desc(kShadowShader, kShadowFragment, {Colour("_Color", Vector4(0.22f, 0.3f, 0.16f, 0.35f))}, false);
    shadow.blend = BlendMode::Alpha;
    shadow.zWrite = false;
    shadow.renderQueue = engine::RenderQueue::AlphaTest;
    engine::Shader::Register(shadow);
}

void SetGroundLevels(const SegmentMaterials& m, float waterLevel, float beachOffset, float mountainLevel,
                     float edgeMinY) {
    // Empty materials are skipped and get no levels later, so the set has to be filled first. The
    // set is const, but the materials it refers to are changed, which reaches every user that
    // shares them.
    for (const auto& ground : {m.GroundMaterial, m.GroundSand, m.GroundSnow, m.GroundSnowSand}) {
        if (!ground) continue;
        ground->SetFloat("_WaterLevel", waterLevel);
        ground->SetFloat("_BeachOffset", beachOffset);
        ground->SetFloat("_MountainLevel", mountainLevel);
    }
    // Both skirts take the same lower edge, since the default water skirt uses the edge shader
    // too.
    for (const auto& edge : {m.EdgeMaterial, m.WaterEdgeMaterial})
        if (edge) edge->SetFloat("_EdgeMinY", edgeMinY);
}

// Only empty slots are filled, so replacements stay and a second call changes nothing. The map's
// levels are not set here: new ground and skirt materials carry the shader defaults until
// SetGroundLevels() runs.
void FillDefaultMaterials(SegmentMaterials& m) {
    if (!m.GroundMaterial) m.GroundMaterial = Ground(false, false);
    if (!m.GroundSand) m.GroundSand = Ground(true, false);
    if (!m.GroundSnow) m.GroundSnow = Ground(false, true);
    if (!m.GroundSnowSand) m.GroundSnowSand = Ground(true, true);
    if (!m.EdgeMaterial) m.EdgeMaterial = Make(kEdgeShader);
    if (!m.WaterMaterial) m.WaterMaterial = Make(kWaterShader);
    if (!m.WaterEdgeMaterial) m.WaterEdgeMaterial = Make(kEdgeShader);
    if (!m.TreeMaterial) m.TreeMaterial = Make(kTreeShader);
    if (!m.FadeTreeMaterial) m.FadeTreeMaterial = Make(kFadeTreeShader);
    if (!m.ShadowMaterial) m.ShadowMaterial = Make(kShadowShader);
    // Undergrowth uses the tree shader through a material of its own, so changing _Fade or _Color
    // on one leaves the other as it is.
    if (!m.SubFoilageMaterial) m.SubFoilageMaterial = Make(kTreeShader);
}

} // namespace Feldra::Runtime::Nature
