// The making of a completed roll's food (RollFoodCreation.h).
#include "games/sushi/tools/rolling/RollFoodCreation.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace Maroki {

namespace {

// A copy of the bent sheet as it is now (its own vertices, normals, first UVs, colours and the
// first sub-mesh's triangles), so clearing the mat leaves the roll's look alone.
engine::Ref<engine::Mesh> RollFoodMeshCopy(const engine::Mesh& mesh) {
    auto copy = engine::MakeRef<engine::Mesh>();
    copy->SetVertices(mesh.vertices());
    copy->SetNormals(mesh.normals());
    if (mesh.uv().size() == mesh.vertices().size()) copy->SetUVs(mesh.uv());
    const std::vector<engine::Color> colours = mesh.colors();
    if (colours.size() == mesh.vertices().size()) copy->SetColors(colours);
    copy->SetTriangles(mesh.triangles());
    return copy;
}

// The outline of the mesh's box in its x and y.
std::vector<std::vector<engine::Vector2>> RollFoodBoxOutline(const engine::Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    if (vertices.empty()) return {};
    engine::Vector3 mn = vertices.front(), mx = vertices.front();
    for (const auto& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    return {{{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}}};
}

} // namespace

engine::Ref<Food> CreateRollFood(RollingTool& tool, const RollConfiguration*) {
    RollingArea* area = tool.rollingArea;
    FoodManager* foods = FoodManager::Instance();
    RollingDataContainer& data = tool.rollingData();
    if (!area || !foods || !area->HaveLayers() || data.meshes.empty() || !data.meshes[0] || !data.rollingRoot)
        return nullptr;
    const auto& bottom = area->layers().front();
    std::shared_ptr<const FoodBlueprint> blueprint =
        bottom && bottom->rollLayerBlueprint ? bottom->rollLayerBlueprint->foodBlueprint : nullptr;
    if (!blueprint) return nullptr;
    std::shared_ptr<FoodInstance> instance = foods->CreateFoodInstance(blueprint, false);
    if (!instance) return nullptr;
    const engine::Ref<engine::Mesh> mesh = RollFoodMeshCopy(*data.meshes[0]);
    instance->UpdateDisplayMesh(mesh);
    instance->rollShape =
        tool.currentRollShape() == RollingTool::RollShape::Cone ? FoodRollShape::Cone : FoodRollShape::Cylinder;
    instance->UpdateHullPaths(RollFoodBoxOutline(*mesh));
    const engine::Vector3 at = data.rollingRoot->position();
    engine::Ref<Food> food = foods->SpawnSceneFood(instance, at);
    if (food) {
        food->transform()->SetPositionAndRotation(at, data.rollingRoot->rotation() *
                                                          glm::inverse(tool.origPosRot().rotation));
        if (food->body) food->body->SetPosition({at.x, at.y});
        instance->UpdateTRS(*food->transform());
    }
    // The rolled-in foods are inside the roll now. The list is taken first: a food leaving the
    // table may ask the tool to let its roll's foods go.
    std::vector<RollIngredient> rolled;
    rolled.swap(tool.rollIngredients());
    for (auto& ingredient : rolled)
        if (Food* piece = ingredient.food.get(); piece && piece->foodInstance)
            foods->DestroyFoodInstance(piece->foodInstance, true);
    area->ClearLayers();
    tool.Reset();
    return food;
}

} // namespace Maroki
