// ButtonContainer: the base of the game's scene buttons. A press inside the button's touch area
// asks the optional pre-action whether to go on, plays the button's sound, takes no further
// touches, plays the press animation (a mesh animation, or the object's clip animation) and,
// once it has run (three quarters of a mesh animation), calls the button's PostAnimation.
// Starting any button marks a device of 383 MB or less as low on memory for the whole game.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include <functional>

namespace engine {
class Animation;
}

namespace Wispen {

class MeshAnimator;
class TouchInputParser;
struct MeshAnimationAsset;

class GAMES_GHOST_HOUSE_API ButtonContainer : public Container {
public:
    using StartButtonContainerDelegate = std::function<bool()>;
    static constexpr int kLowMemoryMegabytes = DeviceMemory::kLowMegabytes;

    StartButtonContainerDelegate PreAnimationDelegate;
    StartButtonContainerDelegate PostAnimationDelegate;
    engine::Animation* myAnimation = nullptr;
    MeshAnimator* testMA = nullptr;
    const MeshAnimationAsset* testAnim = nullptr;

    virtual bool PostAnimation() = 0;

    void OnPick(const VirtualTouch::VTouchPtr& touch, bool insideTouchArea);
    void OnRelease(const VirtualTouch::VTouchPtr& touch, bool insideTouchArea);
    void Start() override;
    int presses() const { return m_Presses; }

protected:
    void StartPressAnimation(const MeshAnimationAsset* meshAnim);
    engine::Routine Animating(float delay);
    TouchInputParser* touchInputParser = nullptr;

private:
    int m_Presses = 0;
};

} // namespace Wispen
