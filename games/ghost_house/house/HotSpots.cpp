// Hot spots: the invitation while the ghost is dragged over, hiding, coming out and the hidden boo.
#include "games/ghost_house/house/HotSpots.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/HouseGhost.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DepthObject.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Wispen {

// Runs a hiding place as a chain of animations driven by game events and by a hook on the ghost's
// drag steps. Dragging over the area plays the invitation, letting go inside claims the ghost, its
// arrival starts the hiding loop, and a show or a hidden boo leads back towards rest. Each
// animation goes through StartAnimationCoroutine, while PostAnimationDelegate holds the step that
// follows it. The flags touchInside and containsGhost decide which steps may run, so their order
// of change matters.
void HotSpotContainer::Awake() {
    myTransform = transform().get();
    releaseArea = GetCBArea("CBArea");
    auto make = [&](const AnimListPtr& list, bool loop) {
        auto a = std::make_unique<AnimateQueued>(list ? list : std::make_shared<AnimList>(), myTransform, loop);
        a->SetSpeedMultiplier(speedMultiplier);
        return a;
    };
    hideGhostStartAnimator = make(hideGhostStartAnimations, false);
    hideGhostAnimator = make(hideGhostAnimations, true);
    resetAnimator = make(resetAnimations, true);
    stopRevealAnimator = make(stopRevealAnimations, false);
    revealHotSpotAnimator = make(revealHotSpotAnimations, false);
    // Built only for a non-empty list, so in OnShowGhost a null pointer means that the ordinary
    // invitation is played instead.
    if (revealMaxAnimations && !revealMaxAnimations->empty()) revealMaxAnimator = make(revealMaxAnimations, false);
    auto spot = myTransform->Find("GhostSpot");
    ghostSpot = spot.get();
    if (!ghostSpot) engine::Debug::LogError("Hotspot " + gameObject()->name() + " is missing it's GhostSpot");
    interactTouch = GetComponent<TouchInputParser>().get();
    depthObjectContainer = GetComponent<DepthObjectContainer>().get();
}

void HotSpotContainer::OnEnable() {
    myTransform = transform().get();
    if (containsTouch) containsTouch->Reset();
    AddListener<VirtualTouch::VTouchPtr>(Events::ReleaseGhost,
                                         [this](VirtualTouch::VTouchPtr t) { CheckGhostInside(t); });
    AddListener<engine::Vector2>(Events::ReachedHotSpot, [this](engine::Vector2 at) { AnimateHideGhost(at); });
    AddListener<>(Events::ShowGhost, [this] { OnShowGhost(); });
    AddListener<>(Events::HiddenBigBoo, [this] { OnHiddenBoo(); });
    AddListener<float>(Events::AnimatingGhost, [this](float d) { DisableForTime(d); });
    // The ghost may wake after this spot, so it is polled for rather than read once here.
    StartCoroutine("FindGhost", FindGhost());
}

void HotSpotContainer::OnDisable() {
    for (const char* e : {Events::ReleaseGhost, Events::ReachedHotSpot, Events::ShowGhost, Events::HiddenBigBoo,
                          Events::AnimatingGhost})
        RemoveListener(e);
    // (the ghost may have gone first when the game closes)
    if (ghost && ghost == HouseGhost::current && m_MoveHook) ghost->RemoveMoveHook(m_MoveHook);
    // Hook ids start at 1, so 0 can stand for no hook attached.
    m_MoveHook = 0;
    ghost = nullptr;
}

// Looks every 0.1 seconds until a ghost exists. CheckGhostInside may fill the member in the
// meantime; the loop then ends and the hook is still attached below.
engine::Routine HotSpotContainer::FindGhost() {
    while (!ghost) {
        ghost = HouseGhost::current;
        if (ghost) break;
        co_await engine::WaitForSeconds(0.1f);
    }
    m_MoveHook = ghost->AddMoveHook([this](const VirtualTouch::VTouchPtr& t) { CheckContainsTouch(t); });
    HouseGhost* g = ghost;
    containsTouch = std::make_unique<ContainsTouch>(myTransform, releaseArea, [g] { return g->fingerOffset(); });
    containsTouch->TouchEnteredCallback = [this] { AnimateRevealHotSpot(); };
    containsTouch->TouchExitedCallback = [this] { TouchExited(); };
}

void HotSpotContainer::Update() {
    // A ghost that moves behind the spot no longer counts as inside, so CheckGhostStillThere
    // withdraws the invitation when it ends.
    if (ghost && IsGhostBehindHotspot()) touchInside = false;
}

// Answers false whenever the depths cannot be compared, so a spot without depth data accepts the
// ghost.
bool HotSpotContainer::IsGhostBehindHotspot() const {
    if (!depthObjectContainer || canEnterFromBehind || !ghost) return false;
    const DepthHandler* mine = depthObjectContainer->GetDepthHandler();
    const DepthHandler* theirs = ghost->GetDepthHandler();
    return mine && theirs && theirs->IsDepthAreaBehindOther(mine);
}

void HotSpotContainer::CheckContainsTouch(const VirtualTouch::VTouchPtr& touch) {
    if (containsTouch) containsTouch->CheckTouchInside(touch);
}

void HotSpotContainer::AnimateRevealHotSpot() {
    const bool behind = IsGhostBehindHotspot();
    // Noted before the early return: a finger that leaves and comes back during the invitation
    // sets the flag again, and the invitation holds when it ends.
    if (!behind && !containsGhost) touchInside = true;
    if (behind || containsGhost || m_Active == revealHotSpotAnimator.get()) return;
    PostAnimationDelegate = [this] { CheckGhostStillThere(); };
    StartAnimationCoroutine(revealHotSpotAnimator.get());
}

void HotSpotContainer::TouchExited() {
    // A running invitation is not cut short; clearing the flag below lets CheckGhostStillThere end
    // it. Once it has finished, the stop plays at once.
    if (m_Active != revealHotSpotAnimator.get() && touchInside) AnimateStopReveal();
    touchInside = false;
}

void HotSpotContainer::CheckGhostStillThere() {
    if (!touchInside || IsGhostBehindHotspot()) AnimateStopReveal();
}

void HotSpotContainer::CheckGhostInside(const VirtualTouch::VTouchPtr& touch) {
    if (!ghost) ghost = HouseGhost::current;
    auto cam = engine::Camera::main();
    if (!cam || !releaseArea || !touch || !ghost) return;
    engine::Vector3 p = cam->ScreenToWorldPoint(touch->position);
    // Tests where the ghost floats, not the finger: with an offset of 1.5, a finger at y 2 is
    // tested at 3.5.
    p.y += ghost->fingerOffset();
    if (releaseArea->Contains(p.x, p.y, p.z)) OnGhostInside();
}

void HotSpotContainer::OnGhostInside() {
    if (IsGhostBehindHotspot() || disabledRelease) return;
    // Set before the broadcast, because the hiding loop refuses to start without it.
    containsGhost = true;
    Messenger::Broadcast<engine::Transform*, bool>(Events::GoToHotSpot, ghostSpot, tutorialhotspot);
    if (tutorialhotspot) {
        // Cleared after the broadcast has passed it on, so just the first use reports the
        // tutorial.
        tutorialhotspot = false;
        StartCoroutine(BroadcastTutorialLater());
    }
    SetInteractBusy(true);
    if (GhostInsideHotspotDelegate) GhostInsideHotspotDelegate();
}

engine::Routine HotSpotContainer::BroadcastTutorialLater() {
    co_await engine::WaitForSeconds(2.0f);
    Messenger::Broadcast(Events::GhostInTutorialHotspot);
}

void HotSpotContainer::AnimateHideGhost(engine::Vector2 at) {
    if (!ghostSpot) return;
    const engine::Vector3 s = ghostSpot->position();
    const float dx = s.x - at.x, dy = s.y - at.y;
    // The arrival event carries only a position, so each spot compares it with its own. The limit
    // is on the squared distance: 0.001 off gives 1e-6, which is too far.
    if (dx * dx + dy * dy >= 1e-10f) return;
    if (hideGhostStartAnimator->HasAnimations()) {
        PostAnimationDelegate = [this] { AnimateHideGhostLoop(); };
        StartAnimationCoroutine(hideGhostStartAnimator.get());
    } else {
        AnimateHideGhostLoop();
    }
}

void HotSpotContainer::AnimateHideGhostLoop() {
    // ReleaseGhost may have cleared the flag during the starting animation without cancelling this
    // step.
    if (!containsGhost) return;
    // Left in place, the starting step would call this method again after each wait and restart
    // the loop.
    PostAnimationDelegate = nullptr;
    StartAnimationCoroutine(hideGhostAnimator.get());
}

void HotSpotContainer::OnShowGhost() {
    if (!containsGhost) return;
    // Must come before AnimateRevealHotSpot, which returns early while the ghost is held.
    containsGhost = false;
    if (revealMaxAnimator) {
        // This path bypasses AnimateRevealHotSpot, so the flag is set here; otherwise the check
        // afterwards would withdraw the spot at once.
        touchInside = true;
        PostAnimationDelegate = [this] { CheckGhostStillThere(); };
        StartAnimationCoroutine(revealMaxAnimator.get());
    } else {
        AnimateRevealHotSpot();
    }
}

void HotSpotContainer::OnHiddenBoo() { AnimateStopReveal(); }

void HotSpotContainer::AnimateStopReveal() {
    PostAnimationDelegate = nullptr;
    containsGhost = false;
    SetInteractBusy(false);
    if (stopRevealAnimator->HasAnimations()) {
        PostAnimationDelegate = [this] {
            // Cleared so that the end of the rest animation's wait does not start it again.
            PostAnimationDelegate = nullptr;
            StartAnimationCoroutine(resetAnimator.get());
        };
        StartAnimationCoroutine(stopRevealAnimator.get());
    } else {
        StartAnimationCoroutine(resetAnimator.get());
    }
    // Also runs when an invitation is withdrawn without the ghost having entered, so a handler
    // cannot count on GhostInsideHotspotDelegate having run before.
    if (GhostLeftHotspotDelegate) GhostLeftHotspotDelegate();
}

void HotSpotContainer::DisableForTime(float seconds) {
    // Blocks only the claim in OnGhostInside; invitations still play.
    disabledRelease = true;
    StartCoroutine(EnableReleaseAfter(seconds));
}

engine::Routine HotSpotContainer::EnableReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    disabledRelease = false;
}

void HotSpotContainer::StartAnimationCoroutine(AnimateQueued* animator) {
    animator->Animate(0);
    m_LastStarted = animator;
    // Drops the wait of the replaced animation, which would otherwise run the new follow-up step
    // too early.
    StopCoroutine("HotSpotAnimationWait");
    m_Active = animator;
    StartCoroutine("HotSpotAnimationWait", WaitForAnimation(animator->AnimationToPlayDuration()));
}

engine::Routine HotSpotContainer::WaitForAnimation(float seconds) {
    // Even a zero duration yields one frame, so the follow-up never runs inside the call that
    // started the animation.
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
    // Cleared before the follow-up, which may start another animation and set it anew.
    m_Active = nullptr;
    // Calls a copy, since the step may replace or clear the delegate while it is running.
    if (auto next = PostAnimationDelegate) next();
}

void HotSpotContainer::SetInteractBusy(bool busy) {
    if (interactTouch) interactTouch->touchBusy = busy;
}

} // namespace Wispen
