// Short-lived figures of the victims: the one climbing down out of the attic once the victim has
// run off the screen there, and the one running out of a room through a door when the victim
// flees into another room ahead of the ghost. Both remove themselves once out of the camera's view.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/LightComponents.h"

#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace engine {
class Renderer;
}

namespace Wispen {

class DoorContainer;

// Whether the renderer's world bounds touch the main camera's view (no camera: not in view).
bool IsInMainCameraView(const engine::Renderer* renderer);

// Plays the victim's running-away animation backwards while sliding down at a constant speed;
// announces "ClimbingVictimLeftScreen" once, the first frame after it was seen and left the view.
class GAMES_GHOST_HOUSE_API ClimbingVictimContainer : public Container {
public:
    float moveSpeed = 0.2f;

    void SetClimbingAnim(const MeshAnimationAsset* animation) { animAssetToUse = animation; }
    bool climbing() const { return m_Climbing; }
    bool exited() const { return m_Exited; }

    ClimbingVictimContainer();
    ~ClimbingVictimContainer() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Climb();
    const MeshAnimationAsset* animAssetToUse = nullptr;
    std::unique_ptr<AnimateQueued> animatorToUse;
    bool m_Climbing = false;
    bool m_Seen = false;
    bool m_Exited = false;
};

// Placed a fixed distance inside the room from a door; once the room has faded in it runs
// sideways out through the door's side and is removed when out of view.
class GAMES_GHOST_HOUSE_API RunOutOfDoorAnimatorContainer : public Container {
public:
    static constexpr float kDoorOffset = 3.0f;
    static constexpr float kDefaultY = -1.651726f;
    static constexpr float kDefaultZ = -1.912931f;

    // The victim's call: its door, its horizontal run speed, "RunningRight" or "RunningLeft" and
    // its name. The animations come from the game's animation store ("<victim>_<animation>").
    void Initialize(const DoorContainer& door, float moveSpeed, const std::string& animationName,
                    const std::string& victimName);
    // A non-looping animator with the animations found for `animationName` and their light layers.
    std::unique_ptr<AnimateQueued> CreateAnimateQueued(const std::string& animationName);

    engine::Vector3 direction() const { return m_Direction; }
    bool running() const { return m_Running; }
    const AnimateQueued* animator() const { return m_Animator.get(); }

    RunOutOfDoorAnimatorContainer();
    ~RunOutOfDoorAnimatorContainer() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unique_ptr<AnimateQueued> m_Animator;
    engine::Vector3 m_Direction{1, 0, 0};
    float m_MoveSpeed = 0.0f;
    std::string victimName;
    AnimListPtr _loadedAnimList = std::make_shared<AnimList>();
    AnimListPtr _loadedAnimList_Light = std::make_shared<AnimList>();
    bool m_Running = false;
};

} // namespace Wispen
