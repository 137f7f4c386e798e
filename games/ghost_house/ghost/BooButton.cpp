// The boo button's levels, press, re-enabling and heartbeat.
#include "games/ghost_house/ghost/BooButton.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace Wispen {

// Builds one player for each scare level (row) and kind of animation (column: 0 start, 1 loop, 2
// press). The rows are indexed by the value of ButtonState, so their order must match that enum. A
// missing list becomes an empty one, so every slot has a player.
void BooButtonContainer::Start() {
    myTransform = transform().get();
    const AnimListPtr lists[3][3] = {
        {defaultStateStartAnimations, defaultStateLoopAnimations, defaultStatePressAnimations},
        {mediumScareStateStartAnimations, mediumScareStateLoopAnimations, mediumScareStatePressAnimations},
        {largeScareStateStartAnimations, largeScareStateLoopAnimations, largeScareStatePressAnimations}};
    for (int s = 0; s < 3; ++s)
        for (int k = 0; k < 3; ++k)
            players[s][k] = std::make_unique<AnimateQueued>(lists[s][k] ? lists[s][k] : std::make_shared<AnimList>(),
                                                            myTransform, k == 1);
    touchInputParser = GetComponent<TouchInputParser>().get();
    if (touchInputParser) touchInputParser->OnPick = [this](const VirtualTouch::VTouchPtr&, bool) { OnPress(); };
    AnimateLoop();
}

void BooButtonContainer::OnEnable() {
    for (const std::string& e : messagesForEnableTouch) AddListener<>(e, [this] { EnableTouch(); });
    AddListener<>(GhostEvents::GhostSpotted, [this] { DisableTouch(); });
    AddListener<>(GhostEvents::GhostLockedIn, [this] { DisableTouch(); });
    AddListener<float>(Events::FadeToBlack, [this](float) { StopHeartBeat(); });
    AddListener<engine::GameObject*>(Events::Spawn, [this](engine::GameObject* go) { UpdateVictim(go); });
    StartCoroutine("FindGhost", FindGhost());
}

void BooButtonContainer::OnDisable() { RemoveAllListeners(); }

// Clearing the shared self pointer turns the heartbeat handlers given to victims into no-ops. The
// ghost's callbacks capture this button, so they are taken back too, but only if the remembered
// ghost is still the current instance; otherwise the pointer is not followed.
void BooButtonContainer::OnDestroy() {
    *m_Self = nullptr;
    if (m_Ghost && m_Ghost == GhostContainer::instance) {
        m_Ghost->FarFromVictim = nullptr;
        m_Ghost->CloseToVictimAndVisible = nullptr;
        m_Ghost->CloseToVictimAndHidden = nullptr;
    }
}

// The ghost may appear after the button, so its instance is polled every 0.1 seconds. From then on
// the ghost drives the button's level through these three callbacks.
engine::Routine BooButtonContainer::FindGhost() {
    while (!m_Ghost) {
        m_Ghost = GhostContainer::instance;
        if (m_Ghost) break;
        co_await engine::WaitForSeconds(0.1f);
    }
    m_Ghost->FarFromVictim = [this] { OnFarState(); };
    m_Ghost->CloseToVictimAndVisible = [this] { OnCloseVisibleState(); };
    m_Ghost->CloseToVictimAndHidden = [this] { OnCloseHiddenState(); };
}

const AnimateQueued* BooButtonContainer::Player(ButtonState s, int kind) const {
    return players[static_cast<int>(s)][kind].get();
}

void BooButtonContainer::StartAnimationCoroutine(AnimateQueued* player) {
    // There are no players until Start has filled them, and events can arrive from OnEnable on.
    if (!player) return;
    player->Animate(0);
    m_LastPlayed = player;
    // The wait for the previous animation is dropped first; its end would otherwise run the
    // follow-up meant for the new one.
    StopCoroutine("Animating");
    StartCoroutine("Animating", Animating(player->HasAnimationToPlay() ? player->AnimationToPlayDuration() : 0));
}

// Waits out the animation, or one frame when there is nothing to play, then runs the follow-up if
// one is set.
engine::Routine BooButtonContainer::Animating(float seconds) {
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
    // Called through a copy, because the follow-up is usually AnimateLoop, which clears
    // PostAnimationDelegate and would destroy the function while it runs.
    if (auto post = PostAnimationDelegate) post();
}

void BooButtonContainer::AnimateStart() { StartAnimationCoroutine(players[static_cast<int>(m_State)][0].get()); }

void BooButtonContainer::AnimateLoop() {
    // A loop has no follow-up; a leftover one would run after its first pass.
    PostAnimationDelegate = nullptr;
    StartAnimationCoroutine(players[static_cast<int>(m_State)][1].get());
}

void BooButtonContainer::AnimatePress() { StartAnimationCoroutine(players[static_cast<int>(m_State)][2].get()); }

// On a change of level, plays the new level's start animation and then its loop. The same level
// again leaves the running animation alone, so the ghost may report its state repeatedly.
void BooButtonContainer::AnimateOnStateChanged() {
    if (m_State != m_PreviousState) {
        if (face && faces[static_cast<int>(m_State)]) face->SetSharedMesh(faces[static_cast<int>(m_State)]);
        PostAnimationDelegate = [this] { AnimateLoop(); };
        AnimateStart();
    }
    m_PreviousState = m_State;
}

void BooButtonContainer::OnPress() {
    if (!m_TouchEnabled) return;
    // A press boos at the victim when one is within the boo's reach, else it is the distant boo.
    // (Aimed at a victim out of reach, the ghost would do nothing and no event would wake the
    // button again before the next room: the child's boos would go dead.)
    Messenger::Broadcast<bool>(Events::BooButtonPressed, m_VictimInReach);
    PostAnimationDelegate = [this] { AnimateLoop(); };
    AnimatePress();
    // Further presses are ignored until one of messagesForEnableTouch arrives and EnableTouch
    // runs.
    m_TouchEnabled = false;
}

void BooButtonContainer::EnableTouch() {
    // When touch is already on, nothing restarts, so a repeated message does not cut into the
    // current animation.
    if (m_TouchEnabled) return;
    m_TouchEnabled = true;
    AnimateLoop();
}

void BooButtonContainer::DisableTouch() {
    if (!m_TouchEnabled) return;
    m_TouchEnabled = false;
    AnimateLoop();
}

// Looks for a victim by its tag when none is bound, which covers one spawned before this button
// listened for Spawn. Without a victim, or without the victimIsNervous hook, the answer is false.
bool BooButtonContainer::VictimNervous() {
    if (!m_Victim) {
        if (auto v = engine::GameObject::FindWithTag("Victim")) BindVictim(*v);
    }
    return m_Victim && victimIsNervous && victimIsNervous(*m_Victim);
}

void BooButtonContainer::OnFarState() {
    m_VictimInReach = false;
    m_State = ButtonState::DEFAULT;
    AnimateOnStateChanged();
}

// Hiding raises the level by one step: a calm victim gives DEFAULT with the ghost visible and
// MEDIUM_SCARY with it hidden, a nervous one MEDIUM_SCARY and LARGE_SCARY.
void BooButtonContainer::OnCloseVisibleState() {
    m_VictimInReach = true;
    m_State = VictimNervous() ? ButtonState::MEDIUM_SCARY : ButtonState::DEFAULT;
    AnimateOnStateChanged();
}

void BooButtonContainer::OnCloseHiddenState() {
    m_VictimInReach = true;
    m_State = VictimNervous() ? ButtonState::LARGE_SCARY : ButtonState::MEDIUM_SCARY;
    AnimateOnStateChanged();
}

void BooButtonContainer::UpdateVictim(engine::GameObject* spawned) {
    if (!spawned) return;
    BindVictim(*spawned);
}

// Remembers the victim even when no bindVictim hook is set; the hook only adds the heartbeat
// handlers.
void BooButtonContainer::BindVictim(engine::GameObject& victim) {
    m_Victim = victim.self();
    if (!bindVictim) return;
    // The handlers may be kept longer than this button lives, so they hold a weak pointer to its
    // self pointer instead of this. They act only if that holder still exists and OnDestroy has
    // not cleared it.
    std::weak_ptr<BooButtonContainer*> self = m_Self;
    bindVictim(
        victim,
        [self] {
            if (auto s = self.lock(); s && *s) (*s)->PlayHeartBeat();
        },
        [self] {
            if (auto s = self.lock(); s && *s) (*s)->StopHeartBeat();
        });
}

void BooButtonContainer::PlayHeartBeat() {
    if (heartBeat) heartBeat->Play();
}

void BooButtonContainer::StopHeartBeat() {
    if (heartBeat) heartBeat->Stop();
}

} // namespace Wispen
