// The jump man: a small walker who moves cell by cell over the block world. With the walk button
// held he walks a cell at a time, climbs a one-block step and jumps down stairs of any depth; the
// turn controls turn him by exactly a quarter; the jump button makes him jump and drop a block of
// the paint colour under himself, a pillar one block per jump, up to standing at 6. Jumping up
// into a block above his head shatters it. His motion comes from the clips of his model's
// legacy animation, which he starts and waits on by name; every motion ends with him snapped to
// the cell grid.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Animation;
class Transform;
} // namespace engine

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API JumpMan : public Character {
public:
    // The object name saved levels know him by.
    static constexpr const char* kObjectName = "JumpMan";
    // He stands at most this high on his own pillar: a jump from here plays the error clips.
    static constexpr int kHighestPillar = 6;
    // The area he may walk in (cell x and z).
    static constexpr float kAreaMin = -29.0f;
    static constexpr float kAreaMax = 30.0f;
    // His clips, as his model's animation holds them.
    static constexpr const char* kClips[] = {"Idle",
                                             "Walk",
                                             "Stop",
                                             "TurnLeft",
                                             "TurnRight",
                                             "JumpUp",
                                             "JumpUpFinish",
                                             "JumpError",
                                             "JumpErrorFinish",
                                             "JumpBlock",
                                             "JumpBlockFinish",
                                             "JumpOut",
                                             "Fall",
                                             "Land",
                                             "LandFinish"};

    // The camera's follow point.
    engine::Ref<engine::GameObject> follow;
    // The cell centre a walk step goes to (y: the standing height there).
    engine::Vector3 targetPosition{0.0f};
    // Unit vector from his position to targetPosition as the step started.
    engine::Vector3 direction{0.0f};
    bool walkButtonDown = false;
    bool isWalking = false;
    bool isTurning = false;
    // True while no step, jump or turn runs: the one gate every motion clears and sets again.
    bool canUpdateState = true;
    bool jumpButtonDown = false;
    // Jumps still to make: 1 after a press, kept while the button is held.
    int jumps = 0;
    // The distance left along direction in the last frame, for the footsteps.
    float lastDot = 0.0f;

    // The jump man as the main scene holds him, under parent: his capsule, his model with its
    // fifteen clips and the follow point; tool set 6 (the walk and jump buttons and the lever).
    // T lets a test put its own jump man in his body.
    template <class T = JumpMan>
    static engine::Ref<T> Build(const engine::Ref<engine::Transform>& parent) {
        auto root = MakeBody(parent);
        auto man = root->template AddComponent<T>();
        Dress(*man);
        return man;
    }

    // Lets go of his buttons: their controls go with the selection, and no release may follow, so
    // that he would walk or build on by himself. The running motion finishes, then he stands.
    void willDeactivateCharacter() override;
    engine::Ref<engine::GameObject> followObject() override;
    void Turn(bool right) override;
    void ButtonPressed(bool pressed) override;
    void SecondButtonPressed(bool pressed, bool buttonIsDisabled) override;

    // The grid queries his moves are decided by (c: currentHeight, t: getCandidateTarget).
    bool canGoTo();
    bool canJumpDown();
    bool canJumpUpOnBlock();
    int currentHeight() const;
    // The highest h from 1 to currentHeight + 2 whose block top stands in the column at target; 0 for none.
    int heightForTarget(const engine::Vector3& target, int currentHeight) const;
    // The cell ahead of him, snapping him first (y unchanged).
    engine::Vector3 getCandidateTarget();

    void Start() override;
    void Update() override;

protected:
    // A sound effect of his, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName);

private:
    static engine::Ref<engine::GameObject> MakeBody(const engine::Ref<engine::Transform>& parent);
    static void Dress(JumpMan& man);
    engine::Animation* clips() const;
    bool Playing(const char* clip) const;
    void Play(const char* clip);
    // Each coordinate of his position to its nearest whole number.
    void resetTransform();
    void changeState();
    bool TryTurnFromWheel();
    void UpdateTargetPosition();
    void goToTarget(const engine::Vector3& target, int height);
    void goToIdle();
    void WalkMovement();
    // Whether his box at `at` overlaps another character's box taken at height 0.
    bool OverlapsOtherCharacter(const engine::Vector3& at) const;
    bool AnyRequest() const;
    void StartTurn(int kind);
    void StartJumpUp();
    void StartStepUp();
    void StartJumpDown();

    engine::Routine StopSequence();
    engine::Routine TurnSequence(int kind);
    engine::Routine JumpUpSequence();
    engine::Routine BreakSequence(int height);
    engine::Routine JumpErrorSequence();
    engine::Routine StepUpSequence();
    engine::Routine JumpDownSequence();

    // A walk step is under way: the walk movement moves him each frame until he is there.
    bool m_Stepping = false;
};

} // namespace Tinkra::Scripts::Characters
