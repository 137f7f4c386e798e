// BlockCharacter2: the block carrier, a walking builder that steps one grid cell at a time while the
// walk button is held. A stack in the next cell is stomped from the top, one block a press (its
// shards from the scene's pool); with the switch on it lays a block of the current colour in each
// cell it leaves; the steering wheel (or the A and D keys) turns it by quarter turns. Its model's
// animator runs the states "Base Layer.Idle", ".TurnLeft", ".TurnRight", ".Walk" and ".Stomp1" to
// ".Stomp3" on the bools "Moving", "TurnLeft", "TurnRight" and the integer "StompMagnitude"
// (CarrierController builds it from the model's clips). The walk waits for the animator: a step
// moves only in the walk state, a turn starts only from idle.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API BlockCharacter2 : public Character {
public:
    static constexpr const char* kObjectName = "BlockCharacter2";
    static constexpr const char* kLaidBlockTemplate = "BuildingObjects/BlockManAnimatedBlock";
    static constexpr int kFieldMin = -29, kFieldMax = 30;

    static const int idleAnimation, turnLeftAnimation, turnRightAnimation, walkAnimation;
    static const int stompAnimation1, stompAnimation2, stompAnimation3;

    bool buttonPressed = false;
    bool shouldWalk = false;
    bool shouldDropBlocks = true;
    bool isStomping = false;
    engine::Vector3 targetPosition{0.0f};
    engine::Vector3 direction{0.0f};
    engine::Ref<engine::GameObject> blockHolder;
    engine::Ref<engine::GameObject> currentBlockInBackPack;
    float lastDot = 0.0f;

    // The carrier as the main scene holds it, under parent: the capsule, the model with its
    // animator, the carried block and the point on its back where laid blocks appear; tool set 0
    // (the lever switch, the walk button and the steering wheel), music track 1.
    static engine::Ref<BlockCharacter2> Build(const engine::Ref<engine::Transform>& parent);
    // The animator's states and parameters over the model's clips (a clip the model lacks is
    // stood in for by a still one of its usual length, logged).
    static engine::Ref<engine::AnimatorController> CarrierController(const engine::Ref<engine::GameObject>& model);

    bool SwitchValue() override;
    void ToggleSwitch(bool active) override;
    void ButtonPressed(bool pressed) override;
    void willBecomeActive() override;
    void Walk() { ButtonPressed(true); }
    void StopWalk() { ButtonPressed(false); }

    void Start() override;
    void Update() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // The footsteps, the turn and the stomp's sounds, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName);
    // Whether a keyboard key is held (the desktop's turn keys).
    virtual bool KeyHeld(engine::KeyCode key) const;

private:
    bool InState(int hash) const;
    bool Settled(int hash) const;
    void PlanStep();
    void Move();
    // The turn asked for: 1 left, 2 right, 0 none.
    int RequestedTurn() const;
    bool TryToTurn();
    engine::Routine TurnRoutine(int turn);
    engine::Routine StompRoutine(engine::Vector3 cell, int height);
    engine::Routine LayBlock();
};

} // namespace Tinkra::Scripts::Characters
