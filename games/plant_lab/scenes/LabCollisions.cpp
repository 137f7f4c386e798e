// The lab's floors, shelves and walls.
#include "games/plant_lab/scenes/LabCollisions.h"

#include "games/plant_lab/base/LayerMask.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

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
                                                 const engine::Ref<engine::GameObject>& rightShelf) {
    auto go = GamesKit::SceneBuilding::Child(root, "CollisionManager");
    auto manager = go->AddComponent<CollisionManager>();
    const int floorLayer = LabCollisionsLayer("Floor"), shelfLayer = LabCollisionsLayer("Shelf");
    manager->floorLayerMask = (1 << floorLayer) | (1 << shelfLayer);
    const float depth = kBackZ - kFrontZ;
    const engine::Vector3 centre{0.0f, kCeiling * 0.5f, (kBackZ + kFrontZ) * 0.5f};
    manager->wallBounds = engine::Bounds(centre, {kRoomHalfWidth * 2.0f, kCeiling, depth});
    manager->sceneBounds = manager->wallBounds;
    // The plank floor: a thick slab under y = 0, wider than the room so nothing falls past its edge.
    manager->mainFloor = LabCollisionsBoard(go, "MainFloor", {kRoomHalfWidth * 2.0f + 2.0f, 1.0f, depth + 2.0f}, 0.0f,
                                            0.0f, centre.z, floorLayer);
    if (leftShelf) LabCollisionsShelfUnit(leftShelf, "Left", *manager, shelfLayer);
    if (rightShelf) LabCollisionsShelfUnit(rightShelf, "Right", *manager, shelfLayer);
    manager->pushingShelfs = manager->shelfs;
    return manager;
}

} // namespace Gruvio
