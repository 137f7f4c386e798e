// The walking crane: four legs that step after it on the limb solver, a turntable whose jib points
// at an aim ring circling it at 2.5, a telescopic arm and a claw on a cable. The child walks it
// with the ball, turns the aim with the wheel, and with the button lifts the top block of the aimed
// column or sets the carried block down on it (a column of six refuses with a sound). It never
// lifts a column another character stands on: the claw drops onto that character's head and rises
// again. It starts every level holding a block of the selected colour.
//
// Outside the 60 x 60 field, from -29.5 up to (not including) 30.5 in x and z, nothing is lifted or
// set down: the world has no cell there. A crane whose legs and leg nodes are not four and four
// says so once and does not step.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/voxels/Block.h"

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Tinkra::Scripts::Utilities {
class StretchManIndicator;
}

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API CraneCharacter : public Character {
public:
    // The turntable carrying the jib; its yaw points the jib at the aim.
    engine::Ref<engine::GameObject> craneBase;
    // The claw at the cable's end; it moves only vertically, in world space.
    engine::Ref<engine::GameObject> claw;
    // The claw's fingers, each turned about its local z to open.
    std::vector<engine::Ref<engine::GameObject>> claws;
    // The aim ring on the ground, a child of the crane circling it at 2.5.
    engine::Ref<engine::GameObject> aim;
    // The cabin, turning after the turntable.
    engine::Ref<engine::GameObject> body;
    // The holder of the legs' limb solvers; off once the crane has rested for 4 s.
    engine::Ref<engine::GameObject> IKScripts;
    // The telescopic arm; only its local x changes.
    engine::Ref<engine::GameObject> extendCrane;
    // The cable pulleys; their local z rotation follows the claw's height.
    engine::Ref<engine::GameObject> wheel1, wheel2, wheel3;
    // The scene's jump man, whom the aim avoids.
    engine::Ref<engine::GameObject> jumpMan;
    engine::Ref<engine::GameObject> _followObject;
    // The feet's targets (planted in the world once the crane starts) and, per leg, the point on
    // the crane where that foot would ideally stand.
    std::vector<engine::Ref<engine::GameObject>> legTargets;
    std::vector<engine::Ref<engine::GameObject>> IKNodes;
    std::vector<engine::Vector3> legStartPositions;
    // Per leg, where the foot is planted; its target moves there.
    std::vector<engine::Vector3> lerpPositions;
    // The crane block hanging in the claw, or none.
    engine::Ref<engine::GameObject> carriedBlock;
    bool isLiftingBlock = false;
    engine::Vector3 craneStartLocalPosition{0.0f};
    // The claw's rest height.
    float clawYPosition = 0.0f;
    float timeSinceStopped = 0.0f;
    int lastLegOut = 0;
    float timeSinceActive = 0.0f;
    engine::Ref<Utilities::StretchManIndicator> indicator;
    // The aim's angle around the crane, radians, in its local x-z plane.
    float aimAngle = 0.0f;
    float timeSinceTurnSoundPlayed = 0.0f;
    // Whether the level's opening camera pan is done (no opening: always); the main scene fills it
    // from its level start. Steps sound only once the pan is done.
    std::function<bool()> cameraPanDone;

    static constexpr const char* kObjectName = "CraneCharacter";
    static constexpr int kLegs = 4;
    // The field the crane works on: from kFieldLow up to, not including, kFieldHigh.
    static constexpr float kFieldLow = -29.5f;
    static constexpr float kFieldHigh = 30.5f;
    static constexpr float kAimRadius = 2.5f;
    // The carried block hangs this far below the claw when the crane starts.
    static constexpr float kBlockBelowClaw = 1.3f;
    static constexpr int kHighestColumn = 6;

    // The crane as the main scene holds it, under parent: the capsule, the model (cabin, turntable,
    // arm, pulleys, claw and fingers, four legs with their targets, nodes and knees), the limb
    // solvers, the aim ring and the indicator; tool set 2, music track 5.
    static engine::Ref<CraneCharacter> Build(const engine::Ref<engine::Transform>& parent);

    void willDeactivateCharacter() override;
    void willBecomeActive() override;
    engine::Ref<engine::GameObject> followObject() override;
    void ButtonPressed(bool pressed) override;

    // False outside the field or on a column another character stands on.
    bool positionIsValid(const engine::Vector3& p);
    // The head height of the first other character whose box a ray straight up from the centre of
    // cell c meets, or 0.
    float characterHeightAtPosition(const engine::Vector3& c);
    // Hangs a pooled crane block for b in the claw at position.
    void AddBlockToCrane(const engine::Vector3& position, const Voxels::Block& b);

    // True when the legs and their nodes are four and four and all there (else no stepping).
    bool legsAreSound() const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    // Gives the crane on its object its parts (Build makes the object and the component first).
    static void Dress(const engine::Ref<CraneCharacter>& crane);
    // The crane's sounds, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName, float pitch);

private:
    void AvoidJumpMan();
    void UpdateAim();
    void UpdateIndicator();
    void UpdateLegs();
    void LerpTowardsTarget();
    void SetClawHeight(float y);
    void ForgetVanishedBlock();
    engine::Routine LowerClaw();
    engine::Routine LiftClaw();
    engine::Routine DropBlock();
    engine::Routine OpenClaws();
    engine::Routine FakePickUp();
    bool m_LegsReported = false;
};

// Registers the painter's, the stomper's and the crane's component types and the legs' solver.
GAMES_INVENTIONS_API void RegisterPaintStompAndCrane();

} // namespace Tinkra::Scripts::Characters
