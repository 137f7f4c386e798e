// The building-object templates, the inert news button and the developer's load test.
#include "games/inventions/scenes/BuildingObjects.h"

#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/controls/ToolController.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

namespace Tinkra::Scripts {

namespace {

// Builds the block from its template parameters. The tagged root with its box is returned in every
// case, and the mesh parts are added only when the model loads.
engine::Ref<engine::GameObject> BuildBlock(const nlohmann::json& params, engine::AssetImportContext& context) {
    auto root = engine::GameObject::Create(params.value("name", std::string("Block")));
    root->SetTag("BlockCollider");
    root->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1.0f));
    const std::string model = params.value("model", std::string());
    // A block without a model name, or a context without a loader, is a valid bare collider and
    // sets no error.
    if (model.empty() || !context.loadDependency) return root;
    if (auto mesh = context.loadDependency(model, engine::Type::Of<engine::Mesh>()).As<engine::Mesh>()) {
        root->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        root->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Characters::SharedModelMaterial());
    } else {
        // A named model that fails to load is reported through the context, while the caller still
        // receives the collider.
        context.error = "no block model " + model;
    }
    return root;
}

} // namespace

void RegisterBuildingObjectTemplates() { engine::TemplateRegistry::Register(kBlockTemplate, &BuildBlock); }

namespace Testing {

void PerformanceTest::Start() {
    auto block = TouchControl::ToolController::LoadTemplate("BuildingObjects/Block");
    if (!block) {
        engine::Debug::LogWarning("PerformanceTest: no block template");
        return;
    }
    // The cap is tested between rows, so a started row is finished. A row outside the middle holds
    // 41 + 40 = 81 blocks: 12 rows give 972, still within 1000, and the 13th, at x = -38, brings
    // the total to 1053 and ends the loop.
    for (int x = -50; x < 50 && placed <= kMaxBlocks; ++x) {
        for (int z = -50; z < 50; ++z) {
            // Either coordinate alone is enough to skip, so a cross-shaped strip stays free: (20,
            // 0) is left out as well as (0, 0).
            if (std::abs(x) <= 9 || std::abs(z) <= 9) continue;
            if (auto copy = VumoNavigation::SceneObjectUtil::Instantiate(block)) {
                copy->transform()->SetPosition({static_cast<float>(x), 0.0f, static_cast<float>(z)});
                // Only copies that were really made count, so both the cap and the logged total
                // follow what stands in the scene.
                ++placed;
            }
        }
    }
    engine::Debug::Log("Added " + std::to_string(placed) + " blocks");
}

} // namespace Testing

} // namespace Tinkra::Scripts
