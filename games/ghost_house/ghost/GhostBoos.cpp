// The ghost's animations: idle and giggle, the three boos and their follow-ups, being spotted,
// success, the open mouth, eating and the power-ups with their particles and sounds.
#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Wispen {

std::unique_ptr<AnimateQueued> GhostContainer::MakePlayer(const AnimationNames& set) const {
    return std::make_unique<AnimateQueued>(set.assets ? set.assets : std::make_shared<AnimList>(), myTransform, false);
}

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
    if (a.flyRight && a.flyLeft) {
        flyAnimator = std::make_unique<AnimateMoveSmooth>(
            myTransform, [this] { return animationBusy; }, [this] { AnimateIdle(); }, a.flyRight, a.flyLeft, 0.01f,
            0.1f);
        flyAnimator->JumpToFrameDelegate = [this](int frame) { Fart(frame); };
    }
}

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

void GhostContainer::StartAnimationCoroutine(AnimateQueued* player, bool broadcast) {
    if (!player) return;
    animationBusy = true;
    activeAnimator = player;
    player->Animate(0);
    if (!player->HasAnimationToPlay()) return;
    const float duration = player->AnimationToPlayDuration();
    if (broadcast) {
        Messenger::Broadcast<float>(Events::AnimatingGhost, duration);
        StopCoroutine("HideRendererDelayed");
    }
    StopCoroutine("Animating");
    StartCoroutine("Animating", Animating(duration));
}

engine::Routine GhostContainer::Animating(float seconds) {
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
    animationBusy = false;
    // (a copy: the callback may replace itself)
    if (auto post = PostAnimationDelegate) post();
}

engine::Routine GhostContainer::Giggle() {
    while (timeSinceGiggle < giggleAgainAfterTime) {
        co_await engine::NextFrame();
        timeSinceGiggle += engine::Time::deltaTime();
    }
}

void GhostContainer::AnimateIdle() {
    if (!idleAnimator || animationBusy || (giggleAnimator && giggleAnimator->IsPlaying())) return;
    AnimateQueued* chosen = idleAnimator.get();
    if (!DeviceMemory::isLow && depthComponent && depthComponent->IsOrigoBehindOther() &&
        timeSinceGiggle >= giggleAgainAfterTime && giggleAnimator && giggleAnimator->HasAnimations()) {
        timeSinceGiggle = 0;
        StopCoroutine("Giggle");
        StartCoroutine("Giggle", Giggle());
        chosen = giggleAnimator.get();
    }
    float answer = -1;
    if (flyAnimator) answer = flyAnimator->AnimateIfNotMoving(*chosen);
    else if (!chosen->IsPlaying()) {
        chosen->Animate(0);
        answer = chosen->HasAnimationToPlay() ? chosen->AnimationToPlayDuration() : -1;
    }
    if (answer > 0) {
        PostAnimationDelegate = [this] { AnimateIdle(); };
        activeAnimator = idleAnimator.get();
        StopCoroutine("Animating");
        StartCoroutine("Animating", Animating(answer));
    }
}

// Boos -------------------------------------------------------------------------------------------------

void GhostContainer::OnBooButtonPressed(bool isVictim) {
    if (!m_SetUp) return;
    if (!isVictim) {
        DoMoveToBooPosition();
        LockTouch(true);
        Messenger::Broadcast<engine::Transform*>(GhostEvents::SmallBoo, myTransform);
        PostAnimationDelegate = [this] { AfterDistantBoo(); };
        StartCoroutine(
            Delayed(smallBooInactivateButtonTime, [] { Messenger::Broadcast(GhostEvents::SmallBooFinished); }));
        StartAnimationCoroutine(booSmallAnimator.get(), true);
        return;
    }
    if (!containsScareRect || !containsScareRect->Contains()) return;
    const std::string room = RoomsHandler::CurrentRoomName();
    const bool corridor = RoomsHandler::IsHallwayName(room);
    if (RoomsHandler::IsNormalRoomName(room) && depthComponent) depthComponent->ForceToAbsoluteFront();
    if ((IsVisible() && foodstate == FoodType::NONE) || corridor) {
        Messenger::Broadcast(GhostEvents::VisibleBigBoo);
        DoMoveToBooPosition();
        ShowGhost();
        PostAnimationDelegate = [this] { AfterMediumBoo(); };
        StartAnimationCoroutine(booMediumAnimator.get(), true);
        return;
    }
    Messenger::Broadcast(Events::HiddenBigBoo);
    DoMoveToBooPosition();
    LockTouch(true);
    ShowGhost();
    AnimateBigBoo();
}

void GhostContainer::AnimateBigBoo() {
    PostAnimationDelegate = [this] { AfterBigBoo(); };
    if (RoomsHandler::CurrentRoomName() != RoomsHandler::ATTIC) hintDisplayQueued = false;
    SwitchParticles(foodstate, false);
    if (foodstate == FoodType::SODA && bubbleBurstParticles) {
        bubbleBurstParticles->gameObject()->SetActive(true);
        bubbleBurstParticles->Play();
    }
    Messenger::Broadcast(GhostEvents::KillMusic);
    AnimateQueued* player = booBigAnimator.get();
    if (foodstate != FoodType::NONE) {
        auto it = booAnimatorDictionary.find(foodstate);
        if (it != booAnimatorDictionary.end() && it->second) player = it->second;
    }
    StartAnimationCoroutine(player, true);
    foodstate = FoodType::NONE;
}

void GhostContainer::AfterDistantBoo() {
    isBooing = false;
    PostAnimationDelegate = nullptr;
    // The snake's reaction unlocks the touch; with no snake in the room nothing would.
    if (!engine::GameObject::FindWithTag("Snake")) LockTouch(false);
    AnimateIdle();
}

void GhostContainer::AfterMediumBoo() {
    isBooing = false;
    StopForcingDepth();
    PostAnimationDelegate = nullptr;
    if (DeviceMemory::isLow) return;
    PostAnimationDelegate = [this] { AnimateIdle(); };
    StartAnimationCoroutine(afterMediumBooAnimator.get(), false);
}

void GhostContainer::AfterBigBoo() {
    isBooing = false;
    StopForcingDepth();
    PostAnimationDelegate = nullptr;
    if (DeviceMemory::isLow) return;
    PostAnimationDelegate = [this] { AnimateIdle(); };
    StartAnimationCoroutine(afterBigBooAnimator.get(), false);
}

void GhostContainer::AnimateSpotted() {
    PostAnimationDelegate = [this] { AnimateIdle(); };
    StartAnimationCoroutine(spottedAnimator.get(), false);
}

void GhostContainer::AnimateSuccess() {
    if (animationBusy || !successAnimator) return;
    PostAnimationDelegate = [this] { AnimateIdle(); };
    StartAnimationCoroutine(successAnimator.get(), false);
}

void GhostContainer::AddScaredVictim(const std::string& victimName) {
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) return;
    if (std::find(scaredVictims.begin(), scaredVictims.end(), victimName) == scaredVictims.end())
        scaredVictims.push_back(victimName);
}

// The mouth and eating ---------------------------------------------------------------------------------

void GhostContainer::OpenMouth() {
    if (isHidden || !m_SetUp) return;
    if (IsActive(booMediumAnimator.get()) && animationBusy) {
        PostAnimationDelegate = [this] { OpenMouth(); };
        return;
    }
    PostAnimationDelegate = [this] { KeepMouthOpen(); };
    StartAnimationCoroutine(openMouthAnimatorStart.get(), false);
}

void GhostContainer::KeepMouthOpen() {
    if (isHidden) return;
    if (openMouthAudioSource && !openMouthAudioSource->isPlaying()) openMouthAudioSource->Play();
    PostAnimationDelegate = [this] { KeepMouthOpen(); };
    StartAnimationCoroutine(openMouthAnimatorLoop.get(), false);
}

void GhostContainer::CloseMouth() {
    if (!IsActive(openMouthAnimatorStart.get()) && !IsActive(openMouthAnimatorLoop.get())) return;
    animationBusy = false;
    PostAnimationDelegate = nullptr;
    StopCoroutine("Animating");
    AnimateIdle();
}

void GhostContainer::OnEatingStart() {
    ForceReleaseTouch();
    LockTouch(true);
    if (movementComponent) movementComponent->movementAllowed = false;
}

bool GhostContainer::IsEatReady() const {
    // (the medium boo counts while it plays: on a low-memory device no follow-up replaces it)
    return !(IsActive(booMediumAnimator.get()) && animationBusy) && !isHidden && !transitioning && !listening;
}

void GhostContainer::Eat(FoodType type) {
    if (!m_SetUp || (IsActive(booMediumAnimator.get()) && animationBusy)) return;
    eating = true;
    Messenger::Broadcast(GhostEvents::OmNomNom);
    if (zoomComponent) zoomComponent->ZoomOnEat();
    SwitchParticles(foodstate, false);
    PostAnimationDelegate = [this] { PostEat(); };
    foodstate = type;
    switch (type) {
    case FoodType::PLUM: StartAnimationCoroutine(eatPlumAnimator.get(), false); break;
    case FoodType::CHILI:
        SwitchParticles(FoodType::CHILI, true);
        StartAnimationCoroutine(eatChiliAnimator.get(), false);
        break;
    case FoodType::SODA:
        SwitchParticles(FoodType::SODA, true);
        StartAnimationCoroutine(eatSodaAnimator.get(), false);
        break;
    case FoodType::NONE: PostEat(); break;
    }
}

void GhostContainer::PostEat() {
    eating = false;
    PostAnimationDelegate = nullptr;
    if (movementComponent) movementComponent->movementAllowed = true;
    LockTouch(false);
    if (zoomComponent) zoomComponent->Reset();
    AnimateIdle();
}

// Power-ups ------------------------------------------------------------------------------------------------

void GhostContainer::SwitchParticles(FoodType type, bool on) {
    if (type == FoodType::NONE) return;
    auto it = floatParticlesDictionary.find(type);
    if (it == floatParticlesDictionary.end() || !it->second) return;
    for (engine::ParticleSystem* p : *it->second) {
        if (!p) continue;
        if (on) {
            p->gameObject()->SetActive(true);
            for (auto& r : p->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(true);
            p->Play();
        } else {
            p->Stop();
            p->Clear();
            p->gameObject()->SetActive(false);
        }
    }
}

void GhostContainer::PlayMoveSound() {
    if (foodstate != FoodType::SODA || !powerUpAudioSource || sodaFlySounds.empty()) return;
    if (powerUpAudioSource->isPlaying()) return;
    StartCoroutine(PlaySodaSoundLater(engine::Random::Range(0.6f, 0.9f)));
}

engine::Routine GhostContainer::PlaySodaSoundLater(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (!powerUpAudioSource || sodaFlySounds.empty()) co_return;
    auto& clip = sodaFlySounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sodaFlySounds.size())))];
    if (!clip) co_return;
    powerUpAudioSource->SetClip(clip);
    powerUpAudioSource->Play();
}

void GhostContainer::Fart(int frame) {
    if (frame > 20 && foodstate == FoodType::PLUM && !recentlyFarted) {
        SwitchParticles(FoodType::PLUM, true);
        recentlyFarted = true;
    } else if (frame < 21) {
        recentlyFarted = false;
    }
}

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
