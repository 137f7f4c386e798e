// The foods' shaders and shared materials (see the header).
#include "games/sushi/food/FoodMaterials.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"

#include <array>
#include <map>

namespace Maroki {

namespace {

// Plated food is drawn nearer the view by its render offset; "_PushZ" pushes any food along the
// view's depth (the condiments' spray draws over what it hits).
const char* kFoodVertex = R"(
uniform float _PresentationViewRenderOffset;
uniform float _PushZ;
out vec4 v_Color;
void main() {
    vec4 view = u_MatrixV * (u_ObjectToWorld * vec4(a_Position, 1.0));
#ifdef PRESENTATIONVIEW_ON
    view.z += _PresentationViewRenderOffset;
#endif
    view.z += _PushZ;
    gl_Position = u_MatrixP * view;
    v_Color = a_Color;
}
)";

// Frying browns the colour toward a warm dark brown; the plate stack's highlight lightens it and
// its removal warning reddens it; a shadow strength below 1 darkens it (only where the block asks
// for the shadow's own axis, 2).
const char* kFoodFragment = R"(
uniform vec4 _Color;
uniform float _FriedFactor;
uniform float _StackHighlightAmount;
uniform float _StackRemovalAmount;
uniform float _ShadowStrength;
uniform float _ShadowDirection;
in vec4 v_Color;
void main() {
    vec4 c = v_Color * _Color;
#ifdef SPLATING_ON
    // A splat's tint is in the colour already; its strength (alpha) is not a transparency.
    c.a = _Color.a;
#endif
    vec3 rgb = mix(c.rgb, c.rgb * vec3(0.45, 0.32, 0.22), clamp(_FriedFactor, 0.0, 1.0));
    rgb = mix(rgb, vec3(1.0), clamp(_StackHighlightAmount, 0.0, 1.0) * 0.35);
    rgb = mix(rgb, vec3(1.0, 0.35, 0.3), clamp(_StackRemovalAmount, 0.0, 1.0) * 0.5);
    if (_ShadowDirection > 1.5) rgb *= clamp(_ShadowStrength, 0.0, 1.0);
    o_Color = vec4(rgb, c.a);
}
)";

// A scalar's default sits in the first of the four components; the other three stay zero.
engine::ShaderProperty Float(const char* name, float value) {
    return {name, engine::ShaderPropertyType::Float, {value, 0, 0, 0}, ""};
}

// Builds the description that all three food shaders start from, so they share sources, properties
// and keywords and differ in name and fixed state. The defaults are neutral: a food that sets
// nothing is white, unfried, not highlighted, not pushed in depth and at full shadow strength.
engine::ShaderDesc FoodDesc(const char* name) {
    engine::ShaderDesc d;
    d.name = name;
    d.vertexSource = kFoodVertex;
    d.fragmentSource = kFoodFragment;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                    Float("_FriedFactor", 0.0f),
                    Float("_StackHighlightAmount", 0.0f),
                    Float("_StackRemovalAmount", 0.0f),
                    Float("_PresentationViewRenderOffset", 0.0f),
                    Float("_PushZ", 0.0f),
                    Float("_ShadowStrength", 1.0f),
                    Float("_ShadowDirection", 0.0f),
                    Float("_ZWriteOp", 1.0f),
                    Float("_StencilID", 0.0f),
                    Float("_StencilOp", static_cast<float>(engine::CompareFunction::Always)),
                    Float("_StencilPassOp", static_cast<float>(engine::StencilOp::Keep)),
                    Float("_CullMode", 0.0f),
                    Float("_ZTestOp", static_cast<float>(engine::CompareFunction::LessEqual))};
    d.keywords = {"SPLATING_ON", "SPLATING_OFF", "PRESENTATIONVIEW_ON", "PRESENTATIONVIEW_OFF"};
    // Both faces are drawn unless a variant says otherwise; RegisterShaders changes this for the
    // back side.
    d.cull = engine::CullMode::Off;
    return d;
}

// The masked kinds (inside the shape machine's window and the pan) test and write the stencil by
// their material's "_StencilID", "_StencilOp" (the test) and "_StencilPassOp".
constexpr const char* kMaskedShaderName = "Maroki/Food Masked";

// The materials of one food, indexed by the kind's enum value. An empty slot has not been made
// yet; slot 0 holds the plain material that the others are copied from.
struct Set {
    std::array<engine::Ref<engine::Material>, kFoodMaterialTypeCount> byType;
};

// Keyed by the blueprint's Texture name, so two blueprints with the same name share materials. The
// map is never deleted, so no material is destroyed by static clean-up at exit; Clear() empties it
// instead.
std::map<std::string, Set>& Sets() {
    static auto* sets = new std::map<std::string, Set>();
    return *sets;
}

// Stays true through FoodMaterials::Clear(), which drops materials but not shaders.
bool g_registered = false;

} // namespace

const FoodShaderIDs& FoodShaderIDs::Get() {
    using engine::Shader;
    // Filled by position, so this order must match the field order in the struct. Note that
    // "_StencilPassOp" comes before "_StencilOp" in both; swapping one side alone would silently
    // exchange the two.
    static const FoodShaderIDs ids{Shader::PropertyToID("_FriedFactor"),
                                   Shader::PropertyToID("_StackHighlightAmount"),
                                   Shader::PropertyToID("_StackRemovalAmount"),
                                   Shader::PropertyToID("_PresentationViewRenderOffset"),
                                   Shader::PropertyToID("_PushZ"),
                                   Shader::PropertyToID("_ShadowStrength"),
                                   Shader::PropertyToID("_ShadowDirection"),
                                   Shader::PropertyToID("_ZWriteOp"),
                                   Shader::PropertyToID("_StencilID"),
                                   Shader::PropertyToID("_StencilPassOp"),
                                   Shader::PropertyToID("_StencilOp"),
                                   Shader::PropertyToID("_CullMode"),
                                   Shader::PropertyToID("_ZTestOp")};
    return ids;
}

void FoodMaterials::RegisterShaders() {
    // Get() calls this each time it looks up a material, so repeat calls have to cost nothing.
    if (g_registered) return;
    g_registered = true;
    engine::Shader::Register(FoodDesc(kShaderName));
    engine::ShaderDesc back = FoodDesc(kBackSideShaderName);
    // Culling the front faces leaves the back ones. The stricter Less test means a back face at
    // the same depth as something already drawn does not replace it.
    back.cull = engine::CullMode::Front;
    back.zTest = engine::CompareFunction::Less;
    engine::Shader::Register(std::move(back));
    engine::ShaderDesc masked = FoodDesc(kMaskedShaderName);
    // Each stencil field pairs a constant with the name of the material property that drives it.
    // That lets one shader serve both masked kinds, with the numbers coming from
    // CreateMaterialInstance.
    masked.stencil.enabled = true;
    masked.stencil.ref = {0, "_StencilID"};
    masked.stencil.compare = {static_cast<int>(engine::CompareFunction::Always), "_StencilOp"};
    masked.stencil.pass = {static_cast<int>(engine::StencilOp::Keep), "_StencilPassOp"};
    engine::Shader::Register(std::move(masked));
}

// Copies the shared material and then changes only the copy, so the material passed in keeps its
// shader, keywords and values. A null one gives null.
engine::Ref<engine::Material> FoodMaterials::CreateMaterialInstance(const engine::Ref<engine::Material>& shared,
                                                                    FoodMaterialType type) {
    if (!shared) return nullptr;
    auto material = engine::MakeRef<engine::Material>(*shared);
    // With this on, the fragment shader takes its alpha from "_Color" alone, so a vertex alpha of
    // 0.3 tints no less and does not make the food see-through. The ON and OFF keywords are
    // switched as a pair.
    material->EnableKeyword("SPLATING_ON");
    material->DisableKeyword("SPLATING_OFF");
    const FoodShaderIDs& ids = FoodShaderIDs::Get();
    // There is no default case: a kind not listed comes back as a plain copy.
    switch (type) {
    case FoodMaterialType::Normal: break;
    case FoodMaterialType::PresentationView:
        // Without the ON keyword the vertex shader leaves the offset out, so the float below would
        // have no effect.
        material->DisableKeyword("PRESENTATIONVIEW_OFF");
        material->EnableKeyword("PRESENTATIONVIEW_ON");
        material->SetFloat(ids.presentationViewRenderOffsetID, kFoodAndStickerRenderOffset);
        break;
    case FoodMaterialType::ShapeMachine:
        // The plain shader has no stencil state, so the values below count only on the masked one.
        // The test is read as a CompareFunction and the pass operation as a StencilOp, the enums
        // used for the defaults in FoodDesc.
        material->SetShader(engine::Shader::Find(kMaskedShaderName));
        material->SetFloat(ids.stencilID, 15.0f);
        material->SetFloat(ids.stencilOpID, 3.0f);
        material->SetFloat(ids.stencilPassOpID, 0.0f);
        break;
    case FoodMaterialType::RollBackSide:
        // Drawing only back faces comes from this shader's own cull setting.
        material->SetShader(engine::Shader::Find(kBackSideShaderName));
        material->SetFloat(ids.cullingModeID, 1.0f);
        material->SetFloat(ids.zTestOpID, 2.0f);
        break;
    case FoodMaterialType::FryingPanView:
        // The same shader as the shape machine's, but with its own stencil reference (14, not 15)
        // and pass operation, so the two masks stay apart.
        material->SetShader(engine::Shader::Find(kMaskedShaderName));
        material->SetFloat(ids.stencilID, 14.0f);
        material->SetFloat(ids.stencilOpID, 3.0f);
        material->SetFloat(ids.stencilPassOpID, 2.0f);
        break;
    }
    return material;
}

engine::Ref<engine::Material> FoodMaterials::Get(const FoodBlueprint& blueprint, FoodMaterialType type) {
    // Both checks come before the map is touched, so a nameless blueprint or a kind out of range
    // leaves no empty entry behind.
    if (blueprint.Texture.empty()) return nullptr;
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kFoodMaterialTypeCount) return nullptr;
    // Shader::Find below needs the names registered, even when nobody has called RegisterShaders()
    // before.
    RegisterShaders();
    Set& set = Sets()[blueprint.Texture];
    // Slot 0 is filled first whatever kind was asked for, because every other kind is copied from
    // it.
    if (!set.byType[0]) {
        auto plain = engine::MakeRef<engine::Material>(engine::Shader::Find(kShaderName));
        plain->SetName(blueprint.Texture);
        // Its own colour, white: a shader-wide "_Color" set elsewhere must not tint the foods.
        plain->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        // The plain material is only a starting point; what is kept is its copy with the splat
        // keyword on.
        set.byType[0] = CreateMaterialInstance(plain, FoodMaterialType::Normal);
        set.byType[0]->SetName(blueprint.Texture);
    }
    // Already filled when slot 0 itself was asked for. Other kinds inherit the white colour and
    // keywords of slot 0, then get their own changes.
    if (!set.byType[index]) {
        set.byType[index] = CreateMaterialInstance(set.byType[0], type);
        set.byType[index]->SetName(blueprint.Texture);
    }
    return set.byType[index];
}

// The next Get() makes new materials. A piece that still holds an old one no longer shares it with
// pieces made afterwards.
void FoodMaterials::Clear() { Sets().clear(); }

} // namespace Maroki
