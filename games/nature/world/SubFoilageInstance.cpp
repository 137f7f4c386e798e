// An undergrowth piece: fitting it to the ground, growing it in and letting it die away.
#include "games/nature/world/SubFoilageInstance.h"

#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/internal/VegetationMath.h"

#include "engine/core/Random.h"

namespace Feldra::Runtime::Nature {

namespace {
// Seconds for the tweens that Spawn and Die hand to the controller. A slow death takes its random
// wait plus the shrink, so about 0.2 to 2.2 s in all; a fast one takes only the shrink.
constexpr float kSpawnSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kLongestDieWait = 2.0f;
} // namespace

// UpdateDepth must come last: it turns orgRot onto the ground and may already call Die, which
// hands this to the controller through sfc. A piece placed on unfit ground thus starts dying
// before its constructor returns. Only scale.x is kept for the tweens, which scale all axes
// evenly.
SubFoilageInstance::SubFoilageInstance(SubFoilageController* controller, VegetationWorld* world,
                                       std::shared_ptr<SubFoilageObject> masterObject,
                                       const SubFoilageHabitat* originHabitat, engine::Vector3 positions,
                                       engine::Vector3 scale, float radius, engine::Quaternion rotation,
                                       CollisionKey collsionRefPtr)
    : NatureObjectInstance(world, collsionRefPtr, radius, {positions.x, positions.z}),
      MasterObject(std::move(masterObject)), OriginHabitat(originHabitat), sfc(controller) {
    Positions = positions;
    Scale = scale;
    Rotation = rotation;
    orgRot = rotation;
    orgScale = scale.x;
    UpdateTransform();
    if (MasterObject && MasterObject->SharedMesh) {
        const engine::Bounds local = MasterObject->SharedMesh->bounds();
        CullingBounds.center = engine::MultiplyPoint3x4(MeshCombineInstance.transform, local.center);
        CullingBounds.extents = local.extents;
    }
    UpdateDepth();
}

void SubFoilageInstance::StandOnGround() {
    if (!world) return;
    if (MasterObject && MasterObject->RotateWithGround) {
        Positions.y = world->GetDepthAndNormal(Positions.x, Positions.z, normal);
        // The tilt starts from orgRot, not from the current Rotation, so repeated height edits do
        // not add up their tilts.
        Rotation = internal::TurnOnto({0, 1, 0}, normal) * orgRot;
    } else {
        Positions.y = world->GetDepth(Positions.x, Positions.z);
    }
    UpdateTransform();
}

void SubFoilageInstance::UpdateDepth() {
    if (!world || !MasterObject || destroyed) return;
    const float w = world->WaterLevel();
    if (MasterObject->WaterFoilage) {
        if (MasterObject->BottomFoilage) {
            StandOnGround();
        } else {
            // A floating plant lies on the water.
            Positions.y = w;
            UpdateTransform();
        }
        const float h = world->GetDepth(Positions.x, Positions.z);
        // The ground must lie between WaterDepth.x and WaterDepth.y below the water, both ends
        // allowed. With water at 10 and a depth of {1, 4}, ground from 6 to 9 keeps the plant,
        // while 9.5 is too shallow and 5 too deep.
        if (h > w - MasterObject->WaterDepth.x || h < w - MasterObject->WaterDepth.y) Die(true);
        return;
    }
    StandOnGround();
    if (Positions.y < w) Die(false);
}

void SubFoilageInstance::Die(bool fast) {
    // The first call decides: a fast death asked for during a slow wait changes nothing.
    if (dieing || !sfc) return;
    dieing = true;
    if (fast) {
        unfrezzFlag = true;
        sfc->StartTween(
            this, [this](float p) { return DieTween(p); }, kShrinkSeconds);
    } else {
        sfc->StartTween(
            this, [this](float p) { return DieWait(p); }, engine::Random::Range(0.0f, kLongestDieWait));
    }
}

void SubFoilageInstance::Spawn() {
    Scale = {0.1f, 0.1f, 0.1f};
    UpdateTransform();
    if (sfc)
        sfc->StartTween(
            this, [this](float p) { return SpawnTween(p); }, kSpawnSeconds);
}

bool SubFoilageInstance::SpawnTween(float p) {
    if (dieing) return true; // a dying piece grows no further
    // The controller ends a tween with exactly 1, so the exact comparison holds. Only that step
    // freezes the piece into its segment, once the full scale is set.
    if (p != 1.0f) {
        Scale = engine::Vector3(orgScale * p);
        UpdateTransform();
        if (Segment) Segment->RenderSubFoilage(this);
    } else {
        Scale = engine::Vector3(orgScale);
        UpdateTransform();
        if (Segment) Segment->FrezzSubFoilage(this);
    }
    return true;
}

bool SubFoilageInstance::DieWait(float p) {
    if (p == 1.0f) {
        unfrezzFlag = true;
        if (sfc)
            sfc->StartTween(
                this, [this](float q) { return DieTween(q); }, kShrinkSeconds);
    }
    return true;
}

bool SubFoilageInstance::DieTween(float p) {
    if (p == 1.0f) {
        // Remove frees the piece, so no member may be touched after it.
        if (sfc) sfc->Remove(this);
        return true;
    }
    // Leaves the combined mesh once, at the first step past 0, before the piece is drawn smaller;
    // otherwise its full-size copy would stay visible around it.
    if (p != 0.0f && unfrezzFlag) {
        if (Segment) Segment->UnfrezzSubFoilage(this);
        unfrezzFlag = false;
    }
    Scale = engine::Vector3((1.0f - p) * orgScale);
    UpdateTransform();
    if (Segment) Segment->RenderSubFoilage(this);
    return true;
}

void SubFoilageInstance::Destroy() {
    if (destroyed) return;
    destroyed = true;
    // The segment is told while Segment and the mesh are still set.
    if (Segment) Segment->RemoveSubFoilage(this);
    Segment = nullptr;
    MeshCombineInstance.mesh = nullptr;
    CollisionRefObject::Destroy();
}

} // namespace Feldra::Runtime::Nature
