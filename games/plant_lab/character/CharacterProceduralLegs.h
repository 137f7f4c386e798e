// CharacterProceduralLegs: the leg set of a walking plant with procedural legs (CharacterLeg). It
// decides which legs step and when: steps start on the legs furthest behind their rest points,
// at most half the legs are in the air at once, steps are paced by the walking speed, and for a
// second after the plant stops the feet keep stepping until they are back under the body. An
// optional group bone holding the legs is put back every frame where it was relative to its
// parent, so that animation of the parent does not drag the legs' frame. A leg without a foot
// bone turns the plant bright yellow and swaps this set for empty legs (DestroyDueToError).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterLegs.h"

#include "engine/core/Math.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterProceduralLegs : public CharacterLegs {
public:
    void OnDestroy() override;
    // The colour that marks a plant whose legs could not be built (drawn flat, kColorOnlyShader).
    static constexpr engine::Color kBrokenLegsColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    std::vector<engine::Ref<CharacterLeg>> legs;
    int _footSteppingLeg = 0;
    float _lastFootStepTime = 0.0f;
    int _lastFootStepLeg = 0;
    float _stoppedMovingTime = 0.0f;
    int _maxFootstepingLegs = 0;
    int _footstepCountWhileStopped = 0;
    float maxLegDeformation = 0.0f;
    engine::Ref<engine::Transform> legsGroup;
    engine::Ref<engine::Transform> legsGroupParent;
    engine::Quaternion _legsLocalRotation = engine::Quat::identity;
    engine::Vector3 _legLocalPosition{0.0f};
    std::vector<CharacterLeg*> _footSteppingLegs;

    void Setup() override;
    void Tick() override;
    void OnJumpStart() override;
    void OnJumpEnd() override;
    void OnFlyStart() override;
    void OnFlyEnd() override;
    void OnScaleChange() override;
    void FixAnimatedLegLength(float animationWeight) override;
    bool IsDoingFootstep() override { return !_footSteppingLegs.empty(); }
    void ForceStep() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // A template's legs: a leg on every hip bone ("leg_<side>_jnt_phys"), its foot the hip's first
    // descendant matching kFootBone, and the set on the root holding them in rig order.
    static constexpr const char* kHipBone = "^leg_[a-z0-9]+_jnt_phys$";
    static constexpr const char* kFootBone = ".*foot.*phys";
    static engine::Ref<CharacterProceduralLegs> AddToPlantTemplate(engine::GameObject& root);

    // The legs on the side the jump goes to lead it.
    bool IsDominantLeg(const CharacterLeg& leg) const;
    // The shortest leg, starting from 10.
    float ComputeLegLength() const;
    // The index of the leg to step next so that the feet stay under the body; -1 for none.
    int FindLegToStepToBalance(float normalizedSpeed) const;
    void StartFootstepOnLeg(CharacterLeg& leg);
    // The fallback for a leg without its foot bone.
    void DestroyDueToError();

private:
    bool IsStepping(const CharacterLeg* leg) const;
};

} // namespace Gruvio
