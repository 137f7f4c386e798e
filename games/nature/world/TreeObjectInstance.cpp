// A tree's growth, shrink, fall, perches and removal.
#include "games/nature/world/TreeObjectInstance.h"

#include "games/nature/world/internal/VegetationMath.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

namespace {
// The share of a fall after which the tree is gone: the last fifth would only lie on the ground.
constexpr float kFallGoneShare = 0.8f;
// The grow time the planting tool must hold on a tree before it jumps to its full size.
constexpr float kGrowHoldSeconds = 0.12f;
} // namespace

TreeObjectInstance::TreeObjectInstance(VegetationWorld* world, std::shared_ptr<NatureObject> masterObject,
                                       engine::Vector3 position, engine::Quaternion rotation, CollisionKey crown,
                                       CollisionKey stem)
    : NatureObjectInstance(world, crown, masterObject ? masterObject->StemRadius : 0.0f, {position.x, position.z}),
      MasterObject(std::move(masterObject)) {
    Positions = position;
    Rotation = rotation;
    OrgRot = engine::Quat::ToEuler(rotation);
    Offset = {0, 0, 0};
    Scale = {0.001f, 0.001f, 0.001f};
    orgPos = position;
    plantPos = position;
    // The base constructor is given only the crown key, so the stem key is kept and registered
    // here; Destroy() later releases it in this class too.
    StemCollsionRefPtr = stem;
    RegisterKey(stem);
    // A new tree starts at a quarter of MaxGrowth, 0.25 with the default of 1. That lies below
    // DegrowLimit (0.65) and degrowTimer starts at 0, so unless GrowTo() or Grow() steps in, the
    // first Update() already shrinks it.
    targetGrowth = Growth = 0.25f * MaxGrowth;
    waterLevel = world ? world->WaterLevel() : 0.0f;
    // The random tilt goes into Rotation only; OrgRot keeps the angles the caller gave.
    Rotation = engine::Quat::Euler(OrgRot.x + engine::Random::Range(-0.85f, 0.85f), OrgRot.y + 360.0f,
                                   OrgRot.z + engine::Random::Range(-0.85f, 0.85f));
    // One slot per perch, in the order of the master object's BirdPlacements; a null slot is free.
    usedPlacements.assign(MasterObject ? MasterObject->BirdPlacements.size() : 0, nullptr);
    UpdateTransform();
}

// Scale is set directly instead of being eased by Update(), so the tree shows its new size at
// once. The segment is not told here.
void TreeObjectInstance::GrowTo(float growth) {
    growth = engine::Mathf::Clamp(growth, 0.0f, MaxGrowth);
    targetGrowth = Growth = growth;
    Scale = {growth, growth, growth};
    UpdateTransform();
}

bool TreeObjectInstance::Grow() {
    if (Growth >= MaxGrowth) return false;
    // Hold time adds up over frames and must exceed the limit: at 0.05 s a frame, 0.05 and 0.10
    // fall short and the third call, at 0.15, makes the tree full-grown. Until then each call
    // raises growFlag and refills degrowTimer, which keeps Update() from shrinking the tree.
    growPower += engine::Time::deltaTime();
    if (growPower <= kGrowHoldSeconds) {
        growFlag = true;
        degrowTimer = DegrowDelay;
        return false;
    }
    Growth = MaxGrowth;
    if (Segment) Segment->ObjectUpdated();
    if (world) world->PlayEffect("TreeMaxGrows", Positions);
    return true;
}

bool TreeObjectInstance::CutDown(engine::Vector3 normal) {
    if (cutDown) return false;
    cutTimer = 0;
    cutDown = true;
    targetRot = internal::TurnOnto({0, 1, 0}, normal);
    // Update() blends from these start values, so they are taken once, before the first falling
    // step changes Rotation, Scale and Positions. PlantingPosition() is unaffected, as plantPos is
    // left alone.
    orgRot = Rotation;
    orgScale = Scale;
    orgPos = Positions;
    toPos = Positions + 3.5f * normal;
    cutDuration = engine::Random::Range(0.21f, 0.42f);
    if (Segment) Segment->ObjectUpdated();
    return true;
}

bool TreeObjectInstance::Update() {
    const float dt = engine::Time::deltaTime();
    // A falling tree skips growth, water and fade handling altogether.
    if (cutDown) {
        cutTimer += dt;
        const float e = internal::SineEaseOut01(cutTimer, cutDuration);
        Rotation = internal::SlerpClamped(orgRot, targetRot, e);
        const float ec = engine::Mathf::Clamp01(e);
        Scale = orgScale + (engine::Vector3(0.21f) - orgScale) * ec;
        Positions = orgPos + (toPos - orgPos) * ec;
        if (Segment) Segment->ObjectUpdated();
        // With a cutDuration of 0.4 s the tree is gone once cutTimer passes 0.32 s.
        if (cutTimer > kFallGoneShare * cutDuration) return false;
        UpdateTransform();
        return true;
    }
    if (!growFlag && (Growth < DegrowLimit || Positions.y < waterLevel)) {
        // The delay runs down first and only then does Growth drop, by DegrowStrength per second.
        // From 0.25 at strength 1, the tree reaches the DeathLimit of 0.13 after about 0.12 s;
        // reaching the limit exactly counts as dead.
        degrowTimer -= dt;
        if (degrowTimer <= 0) {
            Growth -= DegrowStrength * dt;
            if (DeathLimit >= Growth) return false;
        }
        if (Segment) Segment->ObjectUpdated();
    }
    const float k = growFlag ? 6.0f : 8.0f;
    const float kx = growFlag ? 4.0f : 6.0f;
    // Height eases toward Growth and width follows height, so the tree stretches before it fills
    // out. At 0.02 s and k = 8 a step covers 16% of the gap; the clamp stops a long frame from
    // overshooting.
    Scale.y += (Growth - Scale.y) * engine::Mathf::Clamp01(k * dt);
    Scale.x += (Scale.y - Scale.x) * engine::Mathf::Clamp01(kx * dt);
    Scale.z = Scale.x;
    const float stemLength = MasterObject ? MasterObject->StemLength : 0.0f;
    const float smallness = MaxGrowth > 0 ? engine::Mathf::Clamp01(1.0f - Growth / MaxGrowth) : 0.0f;
    // A small tree is sunk into the ground by part of its scaled stem length; at full growth
    // smallness is 0.
    Offset.y = -internal::QuadEaseOut01(smallness) * Scale.y * stemLength;
    UpdateTransform();
    if (world && world->ZoomViewCameraExists() && prevFade == 1.0f && Fade != 1.0f)
        world->PlayEffect("Ruzzle", Positions);
    // Cleared only after the shrink test and the easing rates have read it, so one Grow() call
    // covers one Update().
    growFlag = false;
    prevFade = Fade;
    return true;
}

void TreeObjectInstance::UpdateTransform() {
    MeshCombineInstance.transform = engine::TRS(Positions + Offset, Rotation, Scale);
}

void TreeObjectInstance::Destroy() {
    if (destroyed) return;
    // Set before anyone is told, so a bird that calls UnsubscribeBirdInterest() from
    // TreeDestroyed() returns early and leaves the lists alone.
    destroyed = true;
    if (Segment) Segment->RemoveTree(this);
    Segment = nullptr;
    if (StemCollsionRefPtr != 0) {
        UnregisterKey(StemCollsionRefPtr);
        if (world) world->RemoveCollision(StemCollsionRefPtr);
        StemCollsionRefPtr = 0;
    }
    // The birds are moved to a local list, so the loop below does not depend on the member.
    const std::vector<TreeBird*> told = std::move(birds);
    birds.clear();
    std::fill(usedPlacements.begin(), usedPlacements.end(), nullptr);
    for (TreeBird* bird : told)
        if (bird) bird->TreeDestroyed(this);
    MeshCombineInstance.mesh = nullptr;
    CollisionRefObject::Destroy();
}

const BirdPlacement* TreeObjectInstance::SubscribeBirdInterest(TreeBird* bird) {
    if (destroyed) return nullptr;
    // The bird is listed even when it gets no perch, so it still hears of the tree's end and
    // counts in HasAvailableBirdPlacements().
    birds.push_back(bird);
    const int n = static_cast<int>(usedPlacements.size());
    if (n == 0) return nullptr;
    // The search starts at a random perch and wraps round: with three perches and start 2 it tries
    // 2, 0, 1. The returned pointer refers into the master object's list.
    const int start = engine::Random::Range(0, n);
    for (int i = 0; i < n; ++i) {
        const int index = (start + i) % n;
        if (usedPlacements[index]) continue;
        usedPlacements[index] = bird;
        return &MasterObject->BirdPlacements[index];
    }
    return nullptr;
}

// Frees the first perch held by the bird and removes one listing; a bird that is not subscribed
// changes nothing.
void TreeObjectInstance::UnsubscribeBirdInterest(TreeBird* bird) {
    if (destroyed) return;
    auto held = std::find(usedPlacements.begin(), usedPlacements.end(), bird);
    if (held != usedPlacements.end()) *held = nullptr;
    auto listed = std::find(birds.begin(), birds.end(), bird);
    if (listed != birds.end()) birds.erase(listed);
}

bool TreeObjectInstance::HasAvailableBirdPlacements() const { return birds.size() < usedPlacements.size(); }

engine::Vector3 TreeObjectInstance::InverseTransformPoint(engine::Vector3 p) const {
    return (Rotation * p) * Scale + Positions;
}

// The height is relative to the tree's Positions.y, which is not added.
float TreeObjectInstance::GetBirdPlacementAltitude(engine::Vector3 p) const { return ((Rotation * p) * Scale).y; }

engine::Quaternion TreeObjectInstance::InverseTransformRotation(engine::Quaternion q) const { return Rotation * q; }

} // namespace Feldra::Runtime::Nature
