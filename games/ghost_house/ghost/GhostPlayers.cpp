// The ghost's animation players (built from its animation sets, the low-memory ones left out) and
// their runner: one plays at a time, its post-animation callback runs as it ends; idle and giggle;
// and, as it flies, the soda's fizz and the plum's puff turning with it.
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Wispen {

// A set without assets gets an empty list, so the result is a player with nothing to play rather
// than null.
std::unique_ptr<AnimateQueued> GhostContainer::MakePlayer(const AnimationNames& set) const {
    return std::make_unique<AnimateQueued>(set.assets ? set.assets : std::make_shared<AnimList>(), myTransform, false);
}

// Needs ghostAnimInstance and myTransform to be set. The big boo and success players are not built
// here: they change with the room, PreSwitchRoom dropping them and PostSwitchedRoom loading them.
void GhostContainer::BuildPlayers() {
    const GhostAnimations& a = *ghostAnimInstance;
    for (const char* layer : {"Animator", "MatchingAnimatorLight", "MatchingAnimatorFace"})
        if (auto t = myTransform->Find(layer)) t->SetLocalScale({kFramePixelsToUnits, kFramePixelsToUnits, 1});
    idleAnimator = MakePlayer(a.idleAnimations);
    giggleAnimator = MakePlayer(a.giggleAnimations);
    booSmallAnimator = MakePlayer(a.booSmallAnimations);
    booMediumAnimator = MakePlayer(a.booMediumAnimations);
    spottedAnimator = MakePlayer(a.spottedAnimations);
    openMouthAnimatorStart = MakePlayer(a.openMouthAnimationsStart);
    openMouthAnimatorLoop = MakePlayer(a.openMouthAnimationsLoop);
    afterMediumBooAnimator = MakePlayer(a.afterMediumBooAnimations);
    afterBigBooAnimator = MakePlayer(a.afterBigBooAnimations);
    eatPlumAnimator = MakePlayer(a.eatPlumAnimations);
    eatChiliAnimator = MakePlayer(a.eatChiliAnimations);
    eatSodaAnimator = MakePlayer(a.eatSodaAnimations);
    plumBooAnimator = MakePlayer(a.plumBooAnimations);
    chiliBooAnimator = MakePlayer(a.chiliBooAnimations);
    soapBooAnimator = MakePlayer(a.soapBooAnimations);
    listenAnimator = MakePlayer(a.listenAnimations);
    listenEndAnimator = MakePlayer(a.listenEndAnimations);
    // The fly player needs both directions. Without it AnimateIdle plays the idle animation
    // directly, and Fart gets no frames from it.
    if (a.flyRight && a.flyLeft) {
        flyAnimator = std::make_unique<AnimateMoveSmooth>(
            myTransform, [this] { return animationBusy; }, [this] { AnimateIdle(); }, a.flyRight, a.flyLeft, 0.01f,
            0.1f);
        flyAnimator->JumpToFrameDelegate = [this](int frame) { food.Fart(frame); };
    }
}

// The table is built anew on each call because the pointers change: the big boo and success
// players are replaced on room switches, so a pointer to either must not be kept across one. Null
// means an unknown name or a player that is not there now.
const AnimateQueued* GhostContainer::Player(const std::string& name) const {
    const std::map<std::string, const AnimateQueued*> players = {
        {"idle", idleAnimator.get()},
        {"giggle", giggleAnimator.get()},
        {"booSmall", booSmallAnimator.get()},
        {"booMedium", booMediumAnimator.get()},
        {"booBig", booBigAnimator.get()},
        {"spotted", spottedAnimator.get()},
        {"success", successAnimator.get()},
        {"openMouthStart", openMouthAnimatorStart.get()},
        {"openMouthLoop", openMouthAnimatorLoop.get()},
        {"afterMediumBoo", afterMediumBooAnimator.get()},
        {"afterBigBoo", afterBigBooAnimator.get()},
        {"eatPlum", eatPlumAnimator.get()},
        {"eatChili", eatChiliAnimator.get()},
        {"eatSoda", eatSodaAnimator.get()},
        {"plumBoo", plumBooAnimator.get()},
        {"chiliBoo", chiliBooAnimator.get()},
        {"soapBoo", soapBooAnimator.get()},
        {"listen", listenAnimator.get()},
        {"listenEnd", listenEndAnimator.get()},
    };
    auto it = players.find(name);
    return it == players.end() ? nullptr : it->second;
}

// The set's own assets win; otherwise one of the names is picked at random and loaded. When there
// is no name, or the load or its animation fails, the result is an empty player, not null.
std::unique_ptr<AnimateQueued> GhostContainer::TestLoadAnim(const AnimationNames& set,
                                                            const std::vector<std::string>& names) {
    if (set.assets && !set.assets->empty()) return MakePlayer(set);
    if (names.empty()) return MakePlayer(set);
    const std::string& name = names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size())))];
    auto ref =
        LoadScopedObject(name + ".asset", engine::Type::Of<AnimationReferenceObject>()).As<AnimationReferenceObject>();
    if (!ref) return MakePlayer(set);
    ref->Resolve();
    if (!ref->animToLoad) return MakePlayer(set);
    return std::make_unique<AnimateQueued>(ref->animToLoad, myTransform, false);
}

// Runs one animation and times its end: Animating waits for the duration, clears animationBusy and
// calls PostAnimationDelegate. Callers set that callback themselves, since this method leaves
// whatever is in it.
void GhostContainer::StartAnimationCoroutine(AnimateQueued* player, bool broadcast) {
    if (!player) return;
    animationBusy = true;
    activeAnimator = player;
    player->Animate(0);
    // Returns with animationBusy set and no timer started, so a caller whose set may be empty has
    // to finish by itself, as Listen and ListenEnd do.
    if (!player->HasAnimationToPlay()) return;
    const float duration = player->AnimationToPlayDuration();
    if (broadcast) {
        Messenger::Broadcast<float>(Events::AnimatingGhost, duration);
        // Cancels a hide still pending from GoToHotSpot, so that the ghost does not vanish during
        // the animation.
        StopCoroutine("HideRendererDelayed");
    }
    // Only one timer may run. An old one with 0.4 seconds left would otherwise clear animationBusy
    // 0.4 seconds into a new 2-second animation and fire its callback early.
    StopCoroutine("Animating");
    StartCoroutine("Animating", Animating(duration));
}

// Even a duration of zero waits a frame, so a callback that restarts itself, like KeepMouthOpen,
// cannot spin within one frame. The flag is cleared before the callback because AnimateIdle gives
// up while it is set.
engine::Routine GhostContainer::Animating(float seconds) {
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
    animationBusy = false;
    // (a copy: the callback may replace itself)
    if (auto post = PostAnimationDelegate) post();
}

// This loop is what moves timeSinceGiggle on, and it stops counting at giggleAgainAfterTime, which
// is the value AnimateIdle waits for.
engine::Routine GhostContainer::Giggle() {
    while (timeSinceGiggle < giggleAgainAfterTime) {
        co_await engine::NextFrame();
        timeSinceGiggle += engine::Time::deltaTime();
    }
}

// Falls back to idle, or now and then to a giggle. It does nothing while another animation is busy
// or a giggle plays, so callers that want to break one off clear animationBusy first.
void GhostContainer::AnimateIdle() {
    if (!idleAnimator || animationBusy || (giggleAnimator && giggleAnimator->IsPlaying())) return;
    AnimateQueued* chosen = idleAnimator.get();
    // A giggle needs enough memory, the ghost standing behind something, the pause since the last
    // one to be over, and frames to play.
    if (!DeviceMemory::isLow && depthComponent && depthComponent->IsOrigoBehindOther() &&
        timeSinceGiggle >= giggleAgainAfterTime && giggleAnimator && giggleAnimator->HasAnimations()) {
        // Must be reset before Giggle starts, or its loop would end at once and the next idle
        // could giggle again.
        timeSinceGiggle = 0;
        StopCoroutine("Giggle");
        StartCoroutine("Giggle", Giggle());
        chosen = giggleAnimator.get();
    }
    // Stays at -1 when the chosen animation is already playing, so no second timer is set; a
    // positive value is the number of seconds until idle is chosen again.
    float answer = -1;
    if (flyAnimator) answer = flyAnimator->AnimateIfNotMoving(*chosen);
    else if (!chosen->IsPlaying()) {
        chosen->Animate(0);
        answer = chosen->HasAnimationToPlay() ? chosen->AnimationToPlayDuration() : -1;
    }
    if (answer > 0) {
        // Idle repeats through its own callback. animationBusy stays false throughout, so a boo or
        // a meal can take over at any moment, and activeAnimator names the idle player even during
        // a giggle.
        PostAnimationDelegate = [this] { AnimateIdle(); };
        activeAnimator = idleAnimator.get();
        StopCoroutine("Animating");
        StartCoroutine("Animating", Animating(answer));
    }
}

// As it flies --------------------------------------------------------------------------------------

void GhostContainer::PlayMoveSound() {
    // Only the soda fizzes, and a sound still playing is left to finish. The random delay of 0.6
    // to 0.9 seconds keeps the fizz from sounding regular.
    if (foodstate != FoodType::SODA || !powerUpAudioSource || sodaFlySounds.empty()) return;
    if (powerUpAudioSource->isPlaying()) return;
    StartCoroutine(food.PlaySodaSoundLater(engine::Random::Range(0.6f, 0.9f)));
}

// Keeps the plum's puff behind the ghost: flying left it sits at x = 1, flying right at x = -1,
// turned to match. Only the first particle system is moved, and its y and z are kept.
void GhostContainer::OnChangeHorizontalDirection(MoveSmooth::HorizontalDirection direction) {
    if (plumFloatParticles.empty() || !plumFloatParticles.front()) return;
    auto t = plumFloatParticles.front()->transform();
    const engine::Vector3 p = t->localPosition();
    if (direction == MoveSmooth::HorizontalDirection::LEFT) {
        t->SetLocalPosition({1, p.y, p.z});
        t->SetLocalRotation(engine::Quat::Euler(0, 90, 0));
    } else {
        t->SetLocalPosition({-1, p.y, p.z});
        t->SetLocalRotation(engine::Quat::Euler(0, 270, 0));
    }
}

} // namespace Wispen
