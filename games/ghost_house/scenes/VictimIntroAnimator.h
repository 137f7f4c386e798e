// VictimIntroAnimatorContainer directs the title's opening: the loader's frame shows first, then
// the title fades in while the intro ghost performs, the title music starts, the ghost boos once
// more, and the game starts by itself through the start button. A press on start during the
// opening sends the intro ghost flying to its goal spot, growing, with a boo. The opening also
// decides whether the device counts as one with little memory.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/DeviceMemory.h"

#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace Wispen {

class GhostIntroAnimatorContainer;
class MeshAnimator;
class StartButtonContainer;
struct MeshAnimationAsset;

class GAMES_GHOST_HOUSE_API VictimIntroAnimatorContainer : public Container {
public:
    static constexpr int kLowMemoryMegabytes = DeviceMemory::kLowMegabytes;
    static constexpr float kFadeTime = 1.25f;
    static constexpr float kGoalScale = 1.5f;
    static constexpr float kFlyTime = 0.4f;

    StartButtonContainer* startButtonContainer = nullptr;
    engine::Transform* introGhostTransform = nullptr;
    engine::Transform* ghostGoalSpot = nullptr;
    engine::Renderer* ghostFadeRenderer = nullptr;
    engine::Color introFadeColor{0, 0, 0, 1};
    const MeshAnimationAsset* loaderAsset = nullptr;
    MeshAnimator* loaderAnimator = nullptr;

    bool hasPressedPlay() const { return m_HasPressedPlay; }
    bool finished() const { return m_Finished; }

    // The cubic ease-out of the fade and the flight: min((u - 1)^3 + 1, 1).
    static float EaseOut(float u);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Opening();
    engine::Routine FadeGhostColor();
    engine::Routine MoveObjToSpotAndScale(engine::Transform* object, engine::Transform* goal, float goalScale,
                                          float moveTime, bool stoppable);
    void StopEverything();

    GhostIntroAnimatorContainer* ghostIntroAnimatorContainer = nullptr;
    bool m_HasPressedPlay = false;
    bool m_Finished = false;
};

} // namespace Wispen
