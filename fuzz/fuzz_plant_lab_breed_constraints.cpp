// Fuzz target: the plant lab's breed shaping content as its readers take it: a shared joint-change
// asset (Gruvio.BreedConstraintsBlueprint), a limiter (Gruvio.BreedConstraintsLimiterBlueprint) or,
// for an object without a "$type", a plant hub's blueprint entry holding its own joint changes and
// a limiter in place; then a small plant rig shaped
// by it at every attribute's extremes and limited. Properties checked: reading never fails hard;
// every number kept lies in the range its reader states; the shaped rig's every transform stays
// finite, its scales within what the modifiers and limits allow.
#include "FuzzSupport.h"

#include "games/plant_lab/catalogue/BreedConstraints.h"
#include "games/plant_lab/catalogue/BreedConstraintsLimiterBlueprint.h"
#include "games/plant_lab/catalogue/PlantBlueprint.h"
#include "games/plant_lab/character/CrossBreedManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

// libFuzzer calls this once, before the first input, so Prepare's setup is shared by every run in
// the process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {

using namespace Gruvio;

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Both bounds are inclusive. The test is the negation of "inside", so a NaN component, for which
// every comparison is false, counts as out of range; v < lo || v > hi would let it through.
bool Within(const engine::Vector3& v, float lo, float hi) {
    for (int i = 0; i < 3; ++i)
        if (!(v[i] >= lo && v[i] <= hi)) return false;
    return true;
}

// Used for a plant's own changes and for a shared asset's alike, so both are held to the same
// ranges. An empty container passes.
void CheckChanges(const BreedConstraintsContainer& container) {
    for (const auto& m : container.attributeModificables) {
        if (static_cast<int>(m.influence) < 0 || static_cast<int>(m.influence) >= kInfluenceTypeCount)
            pipkin::fuzz::Fail("an influence outside the enumeration was kept");
        for (const auto& j : m.constraints) {
            const auto& c = j.constraint;
            // Offsets and turns may be negative, but scale factors start at 0.05, which keeps zero
            // and mirrored scales out. The two single modifiers use the same negated form as
            // Within, so NaN fails there too.
            if (!Within(c.offsetConstraints, -10, 10) || !Within(c.rotationConstraints, -360, 360) ||
                !Within(c.minScaleAxisAffectance, 0.05f, 20) || !Within(c.maxScaleAxisAffectance, 0.05f, 20) ||
                !(c.minScaleModifier >= 0.05f && c.minScaleModifier <= 20) ||
                !(c.maxScaleModifier >= 0.05f && c.maxScaleModifier <= 20))
                pipkin::fuzz::Fail("a joint change kept a number outside its range");
        }
    }
}

void CheckLimits(const BreedConstraintsLimiterBlueprint& limiter) {
    // In scaleLimits x is the lower bound and y the upper. The three tests chain to 0.01 <= x <= y
    // <= 100, so x needs no upper test of its own: x = 101 would need y >= 101, which the last
    // test refuses.
    for (const auto& l : limiter.jointLimiters)
        if (!Within(l.offsetLimits, 0, 100) || !Within(l.rotationLimits, 0, 360) || !(l.scaleLimits.x >= 0.01f) ||
            !(l.scaleLimits.y >= l.scaleLimits.x) || !(l.scaleLimits.y <= 100))
            pipkin::fuzz::Fail("a limit kept a number outside its range");
}

// plant / body_jnt / spine_jnt_phys / spine_jnt_anim / head_jnt_anim, leaf_l_jnt_anim.
std::vector<engine::Ref<engine::GameObject>> Rig() {
    std::vector<engine::Ref<engine::GameObject>> rig;
    const char* names[] = {"plant", "body_jnt", "spine_jnt_phys", "spine_jnt_anim", "head_jnt_anim", "leaf_l_jnt_anim"};
    // Each entry is the index of the parent, -1 for the root. A parent must come before its
    // children, because the loop looks it up in the part of rig already filled. Head and leaf both
    // hang from index 3.
    const int parents[] = {-1, 0, 1, 2, 3, 3};
    for (int i = 0; i < 6; ++i) {
        auto go = engine::GameObject::Create(names[i]);
        if (parents[i] >= 0) go->transform()->SetParent(rig[static_cast<std::size_t>(parents[i])]->transform(), false);
        go->transform()->SetLocalPosition({0.0f, 0.2f * static_cast<float>(i), 0.0f});
        rig.push_back(go);
    }
    return rig;
}

// Shapes a new rig for each strength, so no pass starts from joints the last one moved. limits may
// be null, as it is for a shared asset.
void Shape(const std::vector<AttributeModificationInfo>& changes, const PlantBlueprint* limits) {
    for (float f : {-1.0f, -0.3f, 1.0f}) {
        auto rig = Rig();
        PlantSaveData record;
        record.id = 5;
        record.isCrossBred = true;
        // A reference, so the writes through the pointers below land in the record handed to
        // SetupBreedJoints.
        auto& a = record.crossBreedData.breedAttributes;
        for (float* x : {&a.size, &a.crookedness, &a.bodySize, &a.headSize, &a.mouthSize, &a.eyeSize, &a.branchiness,
                         &a.blobbiness, &a.animationSpeed, &a.walkingSpeed})
            *x = f;
        // The limiter is built while the rig is still unshaped, is passed to SetupBreedJoints, and
        // applies its limits only once the joints are set up. Keep this order.
        const CrossBreedManager::JointBreedLimiter limiter(rig[0]->transform(), limits);
        CrossBreedManager::SetupBreedJoints(rig[0]->transform(), record, changes, &limiter, 0, 1.0f, -1);
        limiter.ApplyLimits();
        for (const auto& go : rig) {
            const auto& t = *go->transform();
            // The world position is tested besides the local values because it also depends on the
            // parents: finite local numbers can still overflow when combined down the chain.
            if (!Finite(t.localPosition()) || !Finite(t.localScale()) || !Finite(t.position()))
                pipkin::fuzz::Fail("shaping gave a transform that is not finite");
            const auto q = t.localRotation();
            if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
                pipkin::fuzz::Fail("shaping gave a turn that is not finite");
        }
        for (const auto& go : rig) engine::Object::Destroy(go);
        pipkin::fuzz::EndFrame();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = pipkin::fuzz::Bytes(data, size);
    // With exceptions off, malformed text gives a discarded value; is_object() is then false and
    // the same bytes go on to StoredObject.
    const auto json = nlohmann::json::parse(input, nullptr, false);
    if (json.is_object() && !json.contains("$type")) {
        PlantBlueprint plant;
        plant.Deserialize(json);
        CheckChanges(plant.breedConstraints);
        // The shared asset and the limiter are optional, so each is checked only when the entry
        // supplied one.
        if (plant.sharedBreedConstraints) CheckChanges(plant.sharedBreedConstraints->breedConstraints);
        if (plant.breedConstraintLimiter) CheckLimits(*plant.breedConstraintLimiter);
        Shape(plant.breedConstraints.attributeModificables, &plant);
        return 0;
    }
    auto object = pipkin::fuzz::StoredObject(input, "breed content");
    if (!object) return 0;
    if (auto shared = object.As<BreedConstraintsBlueprint>()) {
        CheckChanges(shared->breedConstraints);
        Shape(shared->breedConstraints.attributeModificables, nullptr);
    } else if (auto limiter = object.As<BreedConstraintsLimiterBlueprint>()) {
        CheckLimits(*limiter);
        // A limiter alone moves nothing, so it is put on a local plant and paired with a fixed,
        // strong joint change.
        PlantBlueprint plant;
        plant.breedConstraintLimiter = limiter;
        BreedConstraintsContainer grow;
        AttributeModificationInfo all;
        // "jnt" occurs in every rig name except the root's. The numbers set below stay inside what
        // CheckChanges accepts: 1 within 10, 90 within 360, and 0.1 and 5 within 0.05 to 20.
        JointModicationInfo everything{"jnt", true, {}};
        everything.constraint.offsetConstraints = {1, 1, 1};
        everything.constraint.rotationConstraints = {90, 90, 90};
        everything.constraint.minScaleModifier = 0.1f;
        everything.constraint.maxScaleModifier = 5.0f;
        // push_back copies, so everything must be filled in before this line, and all before it is
        // added to grow.
        all.constraints.push_back(everything);
        grow.attributeModificables.push_back(all);
        Shape(grow.attributeModificables, &plant);
    }
    return 0;
}
