// Loading a character's model through the scoped asset map and making its tree.
#include "games/inventions/characters/CharacterModels.h"

#include "games/inventions/base/Statics.h"
#include "games/inventions/characters/internal/ScopedAsset.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace Tinkra::Scripts::Characters {

namespace {

// Lit like the engine's standard shader, its colour from the model's vertices times _Color.
constexpr const char* kModelShader = "Tinkra/Characters/Lit Vertex Color";
// The normal goes through the inverse transpose of the object matrix, so it stays at right angles
// to the surface when a part is scaled unevenly.
constexpr const char* kModelVertex = R"(
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_Color = a_Color;
}
)";
// Only the colour is multiplied by the lighting. Alpha passes through as vertex alpha times the
// alpha of _Color.
constexpr const char* kModelFragment = R"(
uniform vec4 _Color;
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
void main() {
    vec4 albedo = v_Color * _Color;
    o_Color = vec4(albedo.rgb * PipkinLighting(v_World, v_Normal), albedo.a);
}
)";

// One material for every character model; it goes with the game's other loaded assets.
engine::Ref<engine::Material>& ModelMaterial() {
    // A static inside the function is made on first use, so the slot is valid even for a caller
    // that runs while other globals are still being initialised.
    static engine::Ref<engine::Material> material;
    return material;
}
// The constant exists for its initialiser, which registers the reset when the program loads.
// Emptying the slot is enough, because the next SharedModelMaterial call builds a new material.
const bool kModelMaterialReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Assets, "characters: the model material",
                                   [] { ModelMaterial() = nullptr; });

} // namespace

// Builds the material on the first call and again after a reset. The result refers to the slot
// itself, so a caller that keeps the material should copy the Ref. A colour set on it shows on
// every model drawn with it, which is why BuildPlainBlock tints a copy.
const engine::Ref<engine::Material>& SharedModelMaterial() {
    auto& material = ModelMaterial();
    if (material) return material;
    engine::ShaderDesc d;
    d.name = kModelShader;
    d.vertexSource = kModelVertex;
    d.fragmentSource = kModelFragment;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), ""}};
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    d.lit = true;
    material = engine::MakeRef<engine::Material>(engine::Shader::Register(std::move(d)));
    material->SetColor(engine::Color::white());
    return material;
}

// Each call makes a separate tree, but the trees share one material. The root is renamed to the
// plain name, and the fallback object carries it too, so lookups by object name work either way.
engine::Ref<engine::GameObject> InstantiateCharacterModel(const std::string& name) {
    const auto model = internal::LoadScopedAsset<engine::SkinnedModel>("Models/" + name + ".mesh");
    if (!model) return engine::GameObject::Create(name);
    auto root = model->Instantiate(SharedModelMaterial());
    root->SetName(name);
    return root;
}

} // namespace Tinkra::Scripts::Characters
