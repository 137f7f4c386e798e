// The lab's floors, shelves and walls.
#include "games/plant_lab/scenes/LabCollisions.h"

#include "games/plant_lab/base/LayerMask.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace Gruvio {

namespace {

using namespace LabCollisionLayout;

int LabCollisionsLayer(const char* name) {
    const int layer = LayerMask::NameToLayer(name);
    return layer >= 0 ? layer : 0;
}

// A box collider on its own child object, its top face at `top`.
engine::Ref<engine::Collider> LabCollisionsBoard(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                                 engine::Vector3 size, float x, float top, float z, int layer) {
    auto go = GamesKit::SceneBuilding::Child(parent, name, {x, top - size.y * 0.5f, z});
    go->SetLayer(layer);
    auto box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

void LabCollisionsShelfUnit(const engine::Ref<engine::GameObject>& unit, const char* side, CollisionManager& manager,
                            int layer) {
    const float half = kShelfWidth * 0.5f;
    const engine::Vector3 topHalf{half, kTopBoardThickness, kShelfDepth};
    manager.shelfs.push_back(
        LabCollisionsBoard(unit, std::string(side) + "TopLeft", topHalf, -half * 0.5f, kTopBoardFace, 0.0f, layer));
    manager.shelfs.push_back(
        LabCollisionsBoard(unit, std::string(side) + "TopRight", topHalf, half * 0.5f, kTopBoardFace, 0.0f, layer));
    manager.shelfs.push_back(LabCollisionsBoard(unit, std::string(side) + "Lower",
                                                {kLowerBoardWidth, kLowerBoardThickness, kLowerBoardDepth}, 0.0f,
                                                kLowerBoardFace, 0.02f, layer));
}

} // namespace

engine::Ref<CollisionManager> BuildLabCollisions(const engine::Ref<engine::GameObject>& root,
                                                 const engine::Ref<engine::GameObject>& leftShelf,
                                                 const engine::Ref<engine::GameObject>& rightShelf, float ceiling) {
    auto go = GamesKit::SceneBuilding::Child(root, "CollisionManager");
    auto manager = go->AddComponent<CollisionManager>();
    manager->floorLayerNames = {"Floor", "Shelf"};
    manager->LookUpLayers();
    const int floorLayer = LabCollisionsLayer("Floor"), shelfLayer = LabCollisionsLayer("Shelf");
    const int wallLayer = LabCollisionsLayer("Wall");
    const float depth = kBackZ - kFrontZ;
    const float midZ = (kBackZ + kFrontZ) * 0.5f;
    // The plank floor: a thick slab under y = 0, wider than the room so nothing falls past its edge.
    LabCollisionsBoard(go, "MainFloor", {kRoomHalfWidth * 2.0f + 2.0f, 1.0f, depth + 2.0f}, 0.0f, 0.0f, midZ,
                       floorLayer);
    // The walls and the ceiling are measured from the room's middle, a little above the floor
    // (between the shelf units, so the upward probe meets the ceiling); they are triggers: nothing
    // bumps them, the plant is clamped inside their box.
    const float ceilingY = std::isfinite(ceiling) && ceiling > 1.0f ? ceiling : kCeiling;
    const float slab = 1.0f, tall = ceilingY + 2.0f * slab;
    const struct {
        const char* name;
        engine::Vector3 size;
        float x, top, z;
        int layer;
    } sides[] = {
        {"WallRight",
         {slab, tall, depth + 2.0f * slab},
         kRoomHalfWidth + slab * 0.5f,
         ceilingY + slab,
         midZ,
         wallLayer},
        {"WallLeft",
         {slab, tall, depth + 2.0f * slab},
         -kRoomHalfWidth - slab * 0.5f,
         ceilingY + slab,
         midZ,
         wallLayer},
        {"WallBack", {kRoomHalfWidth * 2.0f, tall, slab}, 0.0f, ceilingY + slab, kBackZ + slab * 0.5f, wallLayer},
        {"WallFront", {kRoomHalfWidth * 2.0f, tall, slab}, 0.0f, ceilingY + slab, kFrontZ - slab * 0.5f, wallLayer},
        {"Ceiling", {kRoomHalfWidth * 2.0f, slab, depth}, 0.0f, ceilingY + slab, midZ, floorLayer},
    };
    for (const auto& side : sides)
        LabCollisionsBoard(go, side.name, side.size, side.x, side.top, side.z, side.layer)->SetIsTrigger(true);
    if (leftShelf) LabCollisionsShelfUnit(leftShelf, "Left", *manager, shelfLayer);
    if (rightShelf) LabCollisionsShelfUnit(rightShelf, "Right", *manager, shelfLayer);
    manager->pushingShelfs = manager->shelfs;
    manager->center = GamesKit::SceneBuilding::Child(go, "Center", {0.0f, 1.0f, midZ})->transform();
    // Measured now, so the plant finds the room on its first frame (and again when the manager starts).
    manager->ComputeWallBounds();
    return manager;
}

} // namespace Gruvio
