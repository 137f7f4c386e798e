// GhostListening: listening for a newcomer and the hints.
#include "games/ghost_house/ghost/GhostListening.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/ghost/internal/GhostRenderers.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Wispen {

// Stops the ghost where it is, zooms in and plays the listen animation, whose end calls
// BroadcastSpawn. ListenEnd later undoes the state set here.
void GhostListening::Listen() {
    v.listening = true;
    v.dragging.ForceReleaseTouch();
    // The target is its own position, so a flight under way is given up for the present place.
    v.dragging.MoveSmoothToPos(v.myTransform->position(), v.moveSpeed);
    // Shows a hidden ghost without touching isHidden; ListenEnd relies on that to hide it again.
    if (v.showGhost) v.showGhost->Show(GhostRenderers::Of(*v.gameObject()));
    if (v.zoomComponent) v.zoomComponent->ZoomOnListen();
    v.PostAnimationDelegate = [this] { BroadcastSpawn(); };
    v.StartAnimationCoroutine(v.listenAnimator.get(), false);
    // Without a listen animation the spawn follows at once.
    if (!v.listenAnimator || !v.listenAnimator->HasAnimations()) BroadcastSpawn();
}

void GhostListening::BroadcastSpawn() {
    v.PostAnimationDelegate = nullptr;
    if (!v.creakingDoorClips.empty()) {
        auto& clip = v.creakingDoorClips[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(v.creakingDoorClips.size())))];
        if (clip && v.effectsAudioSource) v.effectsAudioSource->PlayOneShot(clip);
    }
    // Animating cleared this flag just before the callback. Setting it again keeps AnimateIdle
    // from starting anything while the newcomer walks in; ListenEnd releases it.
    v.animationBusy = true;
    Messenger::Broadcast(Events::DoAutoSpawn);
}

void GhostListening::ResetListen() {
    if (v.listening) v.StartCoroutine(ListenEnd());
}

engine::Routine GhostListening::ListenEnd() {
    co_await engine::WaitForSeconds(1.0f);
    v.listening = false;
    if (v.isHidden && v.hideGhost) v.hideGhost->Hide(GhostRenderers::Of(*v.gameObject()));
    if (v.zoomComponent) v.zoomComponent->Reset();
    v.PostAnimationDelegate = [this] {
        // Cleared before AnimateIdle, which may install its own callback.
        v.PostAnimationDelegate = nullptr;
        v.animationBusy = false;
        v.AnimateIdle();
    };
    v.StartAnimationCoroutine(v.listenEndAnimator.get(), false);
    // With nothing to play, StartAnimationCoroutine sets animationBusy but starts no timer to
    // clear it, so the way back to idle is taken by hand.
    if (!v.listenEndAnimator || !v.listenEndAnimator->HasAnimations()) {
        v.animationBusy = false;
        v.AnimateIdle();
    }
}

// A first request shows the hint at once. A second one shows it only while the ghost is out of
// view, and sets displayedHelp, which HintStep needs before it does anything.
void GhostListening::QueueHintDisplay(bool second) {
    v.hintDisplayQueued = true;
    if (!second) {
        Messenger::Broadcast(GhostEvents::DisplayHint);
        return;
    }
    if (!v.IsVisible()) {
        v.displayedHelp = true;
        Messenger::Broadcast(GhostEvents::DisplayHint);
    }
}

// Reacts to changes only: going out of view shows the hint, coming back hides it, and two equal
// frames send nothing. wasVisibleLastFrame is read but not updated here, so it must still hold the
// previous frame's value when this runs.
void GhostListening::HintStep() {
    if (!v.hintDisplayQueued || !v.displayedHelp) return;
    const bool visible = v.IsVisible();
    if (v.wasVisibleLastFrame && !visible) Messenger::Broadcast(GhostEvents::DisplayHint);
    else if (!v.wasVisibleLastFrame && visible) Messenger::Broadcast(GhostEvents::HideHint);
}

} // namespace Wispen
