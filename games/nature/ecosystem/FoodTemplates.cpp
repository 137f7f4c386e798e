// Building the food templates from their assets, and the food shader.
#include "games/nature/ecosystem/FoodTemplates.h"

#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/ecosystem/QuarryFoodGameObject.h"

#include "games/kit/scene/ScopedAsset.h"
#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <nlohmann/json.hpp>

namespace Feldra::Runtime::Nature {

namespace {

constexpr const char* kFoodResources = "Assets/Games/Feldra/Content/_Resources_/";

// The sway grows from nothing at z -0.3 to its full 0.04 at z 0.7, so one end of the body stays
// still. The step factor makes it zero while _SwimingTime is 0; without it the sine of p.z alone
// would leave resting food bent. Normals go through the inverse transpose so that uneven scaling
// keeps them perpendicular, and they ignore the sway.
constexpr const char* kFoodVertex = R"(
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;
uniform float _SwimingTime;
void main() {
    vec3 p = a_Position;
    // A fish's body bends side to side along its length while it swims.
    p.x += sin(_SwimingTime * 9.0 + p.z * 6.0) * 0.04 * clamp(p.z + 0.3, 0.0, 1.0) * step(0.001, _SwimingTime);
    vec4 world = u_ObjectToWorld * vec4(p, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_Color = a_Color;
}
)";

// The lift is added to the light before the vertex colour multiplies it, so food brightens in its
// own hue: colour (0.5, 0.2, 0) under light 1 with a lift of 0.5 gives (0.75, 0.3, 0).
constexpr const char* kFoodFragment = R"(
uniform float _Incandescent;
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
void main() {
    vec3 light = PipkinLighting(v_World, normalize(v_Normal)) + vec3(_Incandescent);
    o_Color = vec4(v_Color.rgb * light, 1.0);
}
)";

// An absent key is a normal case and returns empty without a word; only a value that is not a
// string, or a path that loads nothing, adds a problem.
engine::Ref<engine::Mesh> FoodMesh(const nlohmann::json& asset, const char* key, std::vector<std::string>& problems) {
    auto it = asset.find(key);
    if (it == asset.end()) return {};
    if (!it->is_string()) {
        problems.push_back(std::string(key) + " is not a mesh path");
        return {};
    }
    auto mesh = GamesKit::LoadScopedOrBundledAsset<engine::Mesh>(it->get<std::string>(), kFoodResources);
    if (!mesh) problems.push_back(std::string(key) + ": no mesh " + it->get<std::string>());
    return mesh;
}

} // namespace

std::string FoodTemplates::AssetPath(const std::string& kind) { return "Food/" + kind + ".json"; }

engine::Ref<FoodGameObject> FoodTemplates::Build(const nlohmann::json& asset, bool loadArt,
                                                 std::vector<std::string>& problems) {
    auto object = engine::GameObject::Create("Food");
    object->SetActive(false);
    object->SetLayer(kFoodLayer);
    auto filter = object->AddComponent<engine::MeshFilter>();
    auto renderer = object->AddComponent<engine::MeshRenderer>();
    // Each template gets a new material, so a property set on one kind's material does not reach
    // another kind. The shader is found by name, so RegisterFoodTypes has to run before the first
    // Build.
    renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find(kFoodShader)));
    auto sphere = object->AddComponent<engine::SphereCollider>();
    auto food = object->AddComponent<FoodGameObject>();
    // Settings are read before the name and the touch sphere are set, since those take
    // FoodCategory and Radius from them.
    food->ReadSettings(asset, problems);
    object->SetName(ToString(food->FoodCategory));
    // The touch sphere a little larger than the food's circle, over its middle.
    sphere->SetRadius(food->Radius * 1.5f);
    // JSON that parses but is, say, an array or a number has no keys to look up, so the template
    // returns here with its components but no meshes or filter.
    if (!asset.is_object()) return food;
    if (loadArt) {
        // The two meshes differ when missing: the filter is left untouched without a model, while
        // DropedMesh is assigned either way and may end up empty.
        if (auto mesh = FoodMesh(asset, "model", problems)) filter->SetSharedMesh(mesh);
        food->DropedMesh = FoodMesh(asset, "DropedMesh", problems);
    }
    if (auto filterJson = asset.find("SmallScreenFilter"); filterJson != asset.end()) {
        // Read and evaluated once; one that cannot be read fails (the touch sphere stays as it is).
        food->SmallScreenFilter = GamesKit::Zuduze::ReadDeviceLockFilter(*filterJson, "SmallScreenFilter");
    }
    return food;
}

// The result can be shorter than kKinds, so an index into it does not match an index into kKinds;
// pick a template by its FoodCategory instead, as GetFoodPrefab does.
std::vector<engine::Ref<FoodGameObject>> FoodTemplates::LoadAll(const engine::Ref<engine::Transform>& parent) {
    std::vector<engine::Ref<FoodGameObject>> templates;
    for (const char* kind : kKinds) {
        const std::string path = AssetPath(kind);
        auto text = GamesKit::LoadScopedOrBundledAsset<engine::TextAsset>(path, kFoodResources);
        if (!text) {
            engine::Debug::LogWarning("[Food] no template " + path);
            continue;
        }
        // With exceptions turned off, a syntax error comes back as a discarded value, so one bad
        // asset costs only its own kind and the loop goes on.
        const auto json = nlohmann::json::parse(text->bytesString(), nullptr, false);
        if (json.is_discarded()) {
            engine::Debug::LogWarning("[Food] " + path + " is not JSON");
            continue;
        }
        std::vector<std::string> problems;
        auto food = Build(json, true, problems);
        for (const auto& problem : problems) engine::Debug::LogWarning("[Food] " + path + ": " + problem);
        if (parent) food->transform()->SetParent(parent, false);
        templates.push_back(food);
    }
    return templates;
}

void RegisterFoodTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderDesc d;
    d.name = kFoodShader;
    d.vertexSource = kFoodVertex;
    d.fragmentSource = kFoodFragment;
    // Both properties start at 0, which means no added light and, through the vertex shader's
    // step, no sway until a material sets them.
    d.properties = {{"_Incandescent", engine::ShaderPropertyType::Float, engine::Vector4(0), "white"},
                    {"_SwimingTime", engine::ShaderPropertyType::Float, engine::Vector4(0), "white"}};
    d.lit = true;
    engine::Shader::Register(d);
    engine::TypeRegistry::Register<FoodGameObject>();
    engine::TypeRegistry::Register<QuarryFoodGameObject>();
}

} // namespace Feldra::Runtime::Nature
