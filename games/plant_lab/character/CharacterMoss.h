// CharacterMoss: the leg set of a moss, which has no legs and creeps like an inchworm: a chain of
// joints arches up (contracts) and flattens (expands) while one end, or the middle when it
// stands, stays put, and the plant moves by what the anchored span gains. Walking it contracts to
// the speed's height, flattens, and contracts again; standing it settles flat; a flight contracts
// it at the next settled moment and holds the arch, its height following the flying speed. It
// moves the plant itself while idle or walking. A moss with fewer than 3 joints, or whose end
// joints share their x, stays flat and still (with a warning).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLegs.h"

#include "engine/core/Math.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterMoss : public CharacterLegs {
public:
    enum class ContractionState { None = 0, Contracting = 1, Expanding = 2 };

    struct Joint {
        engine::Ref<engine::Transform> transform;
        // Its place along the moss, 0 at the left end to 1 at the right.
        float curveValue = 0.0f;
        engine::Vector3 originalLocalPosition{0.0f};
    };

    std::vector<engine::Ref<engine::Transform>> eyes;
    std::vector<Joint> joints;
    float _restY = 0.0f;
    float _length = 0.0f;
    float _targetHeight = 0.0f;
    float _currentHeight = 0.0f;
    ContractionState _contractionState = ContractionState::None;
    bool _pendingToContract = false;

    CharacterMoss() { legLengthMultiplier = 1.0f; }

    void Setup() override;
    void Tick() override;
    void OnFlyStart() override { _pendingToContract = true; }
    bool WantsToUpdatePosition() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // A moss template's rig: its joints are the bones matching kJointBone, its eyes kEyeBone.
    static constexpr const char* kJointBone = "^moss_jnt_[0-9]+$";
    static constexpr const char* kEyeBone = "^eye_[a-z]+_jnt_anim$";
    static engine::Ref<CharacterMoss> AddToPlantTemplate(engine::GameObject& root);

    void SetupJoints();
    void UpdateMovement(bool updatePos);
    void Contract();
    void Expand() {
        _targetHeight = 0.0f;
        _contractionState = ContractionState::Expanding;
    }
    // The span of an arch of the height over a moss of the length: sqrt(length^2 - 4 height^2).
    static float WidthFromLengthAndHeight(float length, float height);
    bool HasReachedTarget() const;
    // The arch height kept below half the length, where the span stays real.
    float MaxHeight() const { return 0.499f * _length; }
    bool IsInert() const { return _inert; }

    const Joint* LeftJoint() const { return joints.empty() || _inert ? nullptr : &joints.front(); }
    const Joint* RightJoint() const { return joints.empty() || _inert ? nullptr : &joints.back(); }
    const Joint* MiddleJoint() const { return joints.empty() || _inert ? nullptr : &joints[joints.size() / 2]; }

private:
    bool _inert = true;
};

} // namespace Gruvio
