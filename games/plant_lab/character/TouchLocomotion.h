// TouchLocomotion: the controller that lets a finger drag the plant, and lets the game steer it to
// a point for one tick (SetTarget). It is one of the touch system's receivers (or, in the lab with
// a touch proxy, is handed its touches): a touch that starts on the plant is followed as a pan
// whose world point (TouchToPosition: the touch mapped onto the floor the plant stands on, with
// the lab's perspective remap and the shelves' depth corrections) is the plant's walking target
// each frame. In the lab a touch that starts on the floor under the plant is held back until it is
// a tap (for the lab's tap-to-walk, LabLocomotion) or a slide (handed to the lab camera to pan).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/character/CharacterLocomotionController.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Gruvio {

class PanState;

class GAMES_PLANT_LAB_API TouchLocomotion : public CharacterLocomotionController, public ITouchReceiver {
public:
    // A touch whose squared distance to the plant's collider bounds is below this starts on it.
    static constexpr float MIN_SQR_DIST_TO_TAKE_TOUCH = 0.0001f;

    std::shared_ptr<PanState> panState;
    // The vertical plane z = 0 a carried plant follows the finger on.
    engine::Plane interactionPlane;
    // Through the plant's floor point with the floor's normal; remade at every mapping.
    engine::Plane horizontalInteractionPlane;
    bool _touchStartedOnCharacter = false;
    bool _setTarget = false;
    bool _setTargetHasPriorityOverTouch = false;
    bool _setTargetControllsPlant = false;
    engine::Vector3 _targetPosition{0.0f};
    engine::Vector3 _targetMovementDirection{0.0f, 0.0f, 1.0f};
    // Touches come through the scene's touch proxy rather than the touch system.
    bool isProxied = false;
    bool _waitingToDecideIfPanOrFloorControl = false;
    engine::Ref<ILabCamera> _labCamController;

    void Tick() override;
    void Setup() override;
    void Destroy() override;
    bool IsControllingPlant() override;
    bool HoldsTouch() const override { return HasTouch(); }

    // The touch receiver.
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Game); }

    // Squared distance from the plant's collider bounds to the touch's point at their depth.
    float TouchDistanceToCharacter(const STTouch& touch) const;
    bool IsTouchHittingCharacter(const STTouch& touch) const;
    // In the lab, over the main floor, the camera's ray through the touch hits the plant's floor.
    bool IsTouchFloorControl(const STTouch& touch) const;
    bool CanReceiveTouch() const;
    void SetTouchStates(bool touchStartedOnCharacter, bool waitingToDecideIfPanOrFloorControl);
    // A target for the next tick; with overrideTouch it wins over a finger on the plant.
    void SetTarget(const engine::Vector3& target, const engine::Vector3& targetMovementDirection, bool overrideTouch);
    // A pan is held and its touch has not ended.
    bool HasTouch() const;
    engine::Vector3 TouchOffset(const engine::Vector3& touchPosition) const;
    // The pan's mapping of a touch to the world (see the header comment).
    engine::Vector3 TouchToPosition(const STTouch& touch);

    // The lab's hooks.
    virtual void OnTouchStart(const std::shared_ptr<PanState>& pan) {}
    virtual void OnTouchUpdate(const std::shared_ptr<PanState>& pan) {}
    virtual void OnTouchEnd(const std::shared_ptr<PanState>& pan) {}

protected:
    void _OnTouchStart(const std::shared_ptr<PanState>& pan);
    void _OnTouchUpdate(const std::shared_ptr<PanState>& pan);
    void _OnTouchEnd(const std::shared_ptr<PanState>& pan);
    void ReleasePan();
    // The game's current scene controller when it is the lab's (null elsewhere).
    static engine::Ref<ILabSceneController> CurrentLab();
    bool InLab() const;
    // This controller as the touch system holds it (null when nothing shares it).
    std::shared_ptr<ITouchReceiver> AsReceiver();
};

} // namespace Gruvio
