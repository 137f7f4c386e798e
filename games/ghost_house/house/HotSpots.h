// A hot spot: a place in a room where the ghost hides. Dragged over the spot's "CBArea", the spot
// invites the ghost with an animation; let go there, the ghost flies into the child "GhostSpot"
// and the spot plays its hiding loop until the ghost comes out ("ShowGhost") or boos from hiding
// ("HiddenBigBoo"). The tutorial's hot spot moves the tutorial on the first time it is used.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace Wispen {

class DepthObjectContainer;
class HouseGhost;
class TouchInputParser;

class GAMES_GHOST_HOUSE_API HotSpotContainer : public Container {
public:
    using HotSpotDelegate = std::function<void()>;
    using PublicHotSpotDelegate = std::function<void()>;

    PublicHotSpotDelegate GhostInsideHotspotDelegate;
    PublicHotSpotDelegate GhostLeftHotspotDelegate;
    // Set per hot spot before it wakes.
    AnimListPtr hideGhostStartAnimations = std::make_shared<AnimList>();
    AnimListPtr hideGhostAnimations = std::make_shared<AnimList>();
    AnimListPtr resetAnimations = std::make_shared<AnimList>();
    AnimListPtr stopRevealAnimations = std::make_shared<AnimList>();
    AnimListPtr revealHotSpotAnimations = std::make_shared<AnimList>();
    AnimListPtr revealMaxAnimations; // may be absent
    bool canEnterFromBehind = false;
    bool tutorialhotspot = false;
    float speedMultiplier = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGhostInside();
    bool ContainsGhost() const { return containsGhost; }
    void ReleaseGhost() { containsGhost = false; }
    void CheckContainsTouch(const VirtualTouch::VTouchPtr& touch);
    void CheckGhostInside(const VirtualTouch::VTouchPtr& touch);
    bool IsGhostBehindHotspot() const;

    // What the spot is doing, for checks: the animator now playing (none when idle) and the
    // invitation's, hiding loop's and rest's animators.
    const LightAnimationComponent* activeAnimator() const { return m_Active; }
    const AnimateQueued* invitation() const { return revealHotSpotAnimator.get(); }
    const AnimateQueued* hideLoop() const { return hideGhostAnimator.get(); }
    const AnimateQueued* hideStart() const { return hideGhostStartAnimator.get(); }
    const AnimateQueued* rest() const { return resetAnimator.get(); }
    const AnimateQueued* lastStarted() const { return m_LastStarted; }
    bool touchInsideNow() const { return touchInside; }
    bool releaseDisabled() const { return disabledRelease; }
    engine::Transform* GhostSpot() const { return ghostSpot; }

private:
    engine::Routine FindGhost();
    engine::Routine BroadcastTutorialLater();
    engine::Routine EnableReleaseAfter(float seconds);
    engine::Routine WaitForAnimation(float seconds);
    void AnimateRevealHotSpot();
    void TouchExited();
    void CheckGhostStillThere();
    void AnimateStopReveal();
    void AnimateHideGhost(engine::Vector2 at);
    void AnimateHideGhostLoop();
    void OnShowGhost();
    void OnHiddenBoo();
    void DisableForTime(float seconds);
    void StartAnimationCoroutine(AnimateQueued* animator);
    void SetInteractBusy(bool busy);

    HotSpotDelegate PostAnimationDelegate;
    std::unique_ptr<AnimateQueued> hideGhostStartAnimator, hideGhostAnimator, resetAnimator, stopRevealAnimator,
        revealHotSpotAnimator, revealMaxAnimator;
    engine::Transform* ghostSpot = nullptr;
    CBArea* releaseArea = nullptr;
    TouchInputParser* interactTouch = nullptr;
    DepthObjectContainer* depthObjectContainer = nullptr;
    HouseGhost* ghost = nullptr;
    int m_MoveHook = 0;
    bool containsGhost = false;
    std::unique_ptr<ContainsTouch> containsTouch;
    bool disabledRelease = false;
    bool touchInside = false;
    LightAnimationComponent* m_Active = nullptr;
    AnimateQueued* m_LastStarted = nullptr;
};

} // namespace Wispen
