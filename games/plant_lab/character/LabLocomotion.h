// LabLocomotion: the touch locomotion of free play in the lab. On top of dragging, a tap walks the
// plant to the tapped spot of the floor, or to a toy lying within 2 of it; the plant walks after
// the lab camera when it has been left more than 4 units behind for half a second; a plant
// standing still at a shelf's edge walks back to the middle of the shelf's depth in its first
// second of stillness; and it decides when a dragged or steered plant jumps (upward drags, ledges,
// the early part of a carried flight, swipes) and when it flies (lifted above 40 % of the screen
// over the floor, or flicked up off a shelf). Outside the lab only the dragging is left. The lab
// installs it on its current plant.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/TouchLocomotion.h"

#include "engine/core/Math.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API LabLocomotion : public TouchLocomotion {
public:
    // A tap this close to a toy walks the plant to the toy instead.
    static constexpr float kTapToyDistance = 2.0f;
    // The running lab's scene controller, taken at set-up (null outside the lab).
    engine::Ref<ILabSceneController> _labController;
    bool _followingCam = false;
    // Shared by target following and camera following.
    float _reachedTargetTime = 0.0f;
    float _reachedShelfTargetTime = 0.0f;
    // The depth offset, a share of the floor's depth extent, while walking after the camera.
    float _followCamRandomWidth = 0.0f;
    engine::Vector3 _targetPos{0.0f};
    bool _followingTarget = false;
    bool shouldFollowCamera = true;

    void Setup() override;
    void Tick() override;
    void UpdateShouldStartJump(CharacterPlant::JumpState& jumpState) override;
    void UpdateShouldStartFlying(CharacterPlant::FlyingState& flyingState) override;
    void OnTouchStart(const std::shared_ptr<PanState>& pan) override;
    void OnTouchEnd(const std::shared_ptr<PanState>& pan) override;

    // Walks the plant to the position, kept inside the walls.
    void SetTarget(const engine::Vector3& targetPosition);
    using TouchLocomotion::SetTarget;

    // Screen dots per inch the jump swipe is measured in; a screen reporting 0 counts as 160.
    static float SwipeDpi(float reported);

private:
    void UpdateTargetFollowing();
    void UpdateCameraFollowing();
    void UpdateShelfRecentring();
    void ClampTargetInsideWalls();
};

} // namespace Gruvio
