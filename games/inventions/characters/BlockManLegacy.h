// BlockManLegacy: the older block man, the carrier's forerunner driven by named clips on its model
// ("Idle", "Toggle", "Walk", "Stop", "TurnLeft", "TurnRight", "Stomp1" to "Stomp3") instead of a
// state machine. While the walk button is held it walks cell by cell at 4 units a second, smashes
// the top of a stack in front, turns by quarter turns with the steering wheel, and with its switch
// on drops a pooled crane block behind it at every step, its backpack block refilling after each.
// canUpdateState is false for the whole of a step, turn or smash: no new decision meanwhile.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Animation;
}

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API BlockManLegacy : public Character {
public:
    static constexpr const char* kObjectName = "BlockManLegacy";
    static constexpr float kWalkSpeed = 4.0f;
    static constexpr float kEmptyPack = 0.32f;
    static constexpr float kSmashDelay = 0.3f;

    engine::Ref<engine::GameObject> cubeParent;
    engine::Ref<engine::GameObject> blockInBackpack;
    engine::Ref<engine::GameObject> mFollowObject;
    bool walkButtonDown = false;
    bool isWalking = false;
    bool canUpdateState = true;
    bool shouldDropBlocks = true;
    engine::Vector3 targetPosition{0.0f};
    engine::Vector3 direction{0.0f};
    float lastDot = 0.0f;

    // The block man as the main scene holds it, under parent: the capsule, the model with its nine
    // clips, the backpack block, the follow point; tool set 0, music track 2.
    static engine::Ref<BlockManLegacy> Build(const engine::Ref<engine::Transform>& parent);

    bool SwitchValue() override;
    void ToggleSwitch(bool active) override;
    void ButtonPressed(bool pressed) override;
    engine::Ref<engine::GameObject> followObject() override;

    void SmashBlockAtHeight(int height, engine::Vector3 position);
    // The highest of layers 1 to 3 with a block in the position's column (0 if none).
    int heightForBlock(const engine::Vector3& position) const;
    // Rounds x, y and z to whole numbers (halves to even).
    void resetTransform();

    void Start() override;
    void Update() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // The footsteps, the turn and the drop's sounds, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName);

private:
    engine::Ref<engine::Animation> clips() const;
    bool Playing(const char* clip) const;
    void Play(const char* clip);
    void ReEvaluate();
    void GoIdle();
    void ChooseNextStep();
    void WalkTo(const engine::Vector3& cell);
    void DropBlock();
    void Move();
    bool TryToTurn();
    engine::Routine StopRoutine();
    engine::Routine BackpackRoutine();
    engine::Routine TurnRoutine(int turn);
    engine::Routine SmashRoutine(engine::Vector3 cell, int height);
    engine::Routine RemoveBlockLater(engine::Vector3 cell, int height);
    // The backpack block shows the current colour.
    void TintBackpack();
    engine::Coroutine m_Backpack;
    bool m_Stopping = false;
    int m_ShownColor = -1;
};

} // namespace Tinkra::Scripts::Characters
