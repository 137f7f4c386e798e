// The roof hatch, the tutorial lamp, lightning, the heartbeat and the instruction hint.
#include "games/ghost_house/house/SmallHouseObjects.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MoveSmooth.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "games/ghost_house/house/HouseRandom.h"

#include <algorithm>

namespace Wispen {

// [SECTION] Roof hatch ----------------------------------------------------------------------------

void RoofHatchContainer::OnEnable() {
    myTransform = transform().get();
    // A missing list is replaced by an empty one, so both players exist whenever Animate runs.
    m_Close = std::make_unique<AnimateQueued>(closeAnimations ? closeAnimations : std::make_shared<AnimList>(),
                                              myTransform, false);
    m_Closed = std::make_unique<AnimateQueued>(closedAnimations ? closedAnimations : std::make_shared<AnimList>(),
                                               myTransform, false);
    AddListener<float>(Events::FadeToClear, [this](float) { Animate(); });
}

void RoofHatchContainer::OnDisable() { RemoveAllListeners(); }

void RoofHatchContainer::Animate() {
    // On later fades the hatch is simply shown closed, and neither the count nor StartGame is
    // repeated.
    if (RoomsHandler::finishedTutorial) {
        m_Closed->Animate(0);
        return;
    }
    // Set before the broadcast, so a listener of StartGame already sees the tutorial as finished.
    RoomsHandler::finishedTutorial = true;
    const std::string& key = RoomsHandler::TIMES_FINISHED_TUTORIAL;
    // ChooseStartRoom reads this count: once the third closing has stored 3, the next set-up
    // starts in the north hallway instead of here.
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
    engine::PlayerPrefs::Save();
    m_Close->Animate(0);
    Messenger::Broadcast(Events::StartGame);
}

// [SECTION] Tutorial lamp -------------------------------------------------------------------------

void TutorialLampContainer::Start() {
    myTransform = transform().get();
    // The parser is optional; without one the lamp can still invite but does not react to a
    // release.
    touchInputParser = GetComponent<TouchInputParser>().get();
    if (touchInputParser)
        touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool inside) { OnRelease(inside); };
    // (only the first room of a first game is dark with the ghost waiting in it)
    if (inviteTransform.Lock() && RoomsHandler::startRoom == RoomsHandler::ATTIC) {
        m_Inviting = true;
        StartCoroutine("Invite", Invite());
    }
}

void TutorialLampContainer::OnDisable() {
    // The callback holds this lamp's pointer, so it is taken back before the lamp goes away.
    if (touchInputParser) touchInputParser->OnRelease = nullptr;
    StopInviting();
}

void TutorialLampContainer::StopInviting() {
    // A lamp that is not inviting keeps its pose untouched.
    if (!m_Inviting) return;
    m_Inviting = false;
    // Stopped before the pose is reset, or the swing's next frame would overwrite it.
    StopCoroutine("Invite");
    Pose(0, 1);
}

// Returns false once the swinging transform is gone, which is how Invite learns to end.
bool TutorialLampContainer::Pose(float angle, float scale) {
    auto swing = inviteTransform.Lock();
    if (!swing) return false;
    swing->SetLocalRotation(engine::Quat::Euler(engine::Vector3(0, 0, angle)));
    swing->SetLocalScale({scale, scale, 1});
    return true;
}

// Runs through the beats of kInvite over and over, easing from the pose of one beat to that of the
// next, until StopInviting ends it or the transform disappears.
engine::Routine TutorialLampContainer::Invite() {
    float angle = 0, scale = 1;
    for (;;) {
        for (const Beat& beat : kInvite) {
            const float start = engine::Time::time();
            for (float t = 0; t < beat.seconds; t = engine::Time::time() - start) {
                const auto eased = [&](float from, float to) {
                    // The third argument is the change and not the target, hence the subtraction:
                    // from 10 to 4 it is -6.
                    return static_cast<float>(Cubic::EaseOut(t, from, to - from, beat.seconds));
                };
                if (!Pose(eased(angle, beat.angle), eased(scale, beat.scale))) co_return;
                co_await engine::NextFrame();
            }
            // The last frame drawn may fall just short of the target, so the next beat starts from
            // the exact values and no error builds up.
            angle = beat.angle;
            scale = beat.scale;
        }
    }
}

void TutorialLampContainer::OnRelease(bool inside) {
    // A finger lifted outside the lamp changes nothing, and the player can try again.
    if (!inside) return;
    StopInviting();
    if (CRoom* room = RoomsHandler::activeRoom) {
        // The base level is raised and not just the current one, so that later resets to the base,
        // such as the one in SwitchRoom, keep the room lit.
        room->baseLightLevel = kLitBaseLight;
        room->SetToBaseLightLevel();
    }
    // Once only.
    if (touchInputParser) touchInputParser->OnRelease = nullptr;
    Messenger::Broadcast(Events::AtticLampTurnedOn);
}

// [SECTION] Lightning -----------------------------------------------------------------------------

void LightningContainer::Start() {
    liteningAnimators.clear();
    // Inactive children are included, and the references are weak, so an animator destroyed later
    // is skipped by the Lock checks.
    for (auto& a : GetComponentsInChildren<MeshAnimator>(true)) liteningAnimators.emplace_back(a);
}

void LightningContainer::OnEnable() {
    AddListener<>(Events::SwitchedRoom, [this] {
        // Each room change starts the wait for the next flash afresh.
        StopCoroutine("Liten");
        StartCoroutine("Liten", Liten());
    });
}

void LightningContainer::OnDisable() {
    RemoveAllListeners();
    StopAllCoroutines();
    // Stopping the coroutines does not end the animations they started, so those are stopped here.
    for (const auto& weak : liteningAnimators)
        if (auto a = weak.Lock()) a->Stop(0);
}

int LightningContainer::Flash() {
    const int a = animatorCount();
    std::vector<engine::WeakRef<MeshAnimator>> left = liteningAnimators;
    int played = 0;
    for (int k = 0; k < a && !left.empty(); ++k) {
        // The first pick is certain and each further one less likely. With a count of 4 the
        // chances are 1, 0.75, 0.5 and 0.25, which gives 2.5 layers per flash on average.
        const float chance = 1.0f - static_cast<float>(k) / static_cast<float>(a);
        if (k > 0 && HouseRandom::value() > chance) continue;
        const size_t i = static_cast<size_t>(HouseRandom::Range(0, static_cast<int>(left.size())));
        if (auto a = left[i].Lock()) a->Play(0, 1.0f);
        // Taken out of the copy, so no animator is picked twice in one flash.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
        ++played;
    }
    return played;
}

engine::Routine LightningContainer::Liten() {
    for (;;) {
        co_await engine::WaitForSeconds(HouseRandom::Range(minInterval, maxInterval));
        Flash();
        for (const PulseStep& step : kPulse) {
            // The active room is read again at each step because it can change or vanish during
            // the waits. The fade and the wait have the same length, so one step ends about when
            // the next begins.
            if (CRoom* room = RoomsHandler::activeRoom) room->LerpLightingEffect(step.level, step.seconds);
            co_await engine::WaitForSeconds(step.seconds);
        }
    }
}

// [SECTION] Heartbeat -----------------------------------------------------------------------------

void HeartBeatContainer::OnEnable() {
    AddListener<>(Events::StartHeartBeat, [this] {
        if (auto audio = GetComponent<engine::AudioSource>()) {
            // Stopped first, so that a repeated start message begins the sound anew.
            audio->Stop();
            audio->Play();
        }
    });
    AddListener<>(Events::StopHeartBeat, [this] {
        if (auto audio = GetComponent<engine::AudioSource>()) audio->Stop();
    });
}

void HeartBeatContainer::OnDisable() { RemoveAllListeners(); }

// [SECTION] Instruction hint ----------------------------------------------------------------------

void InstructionAnimatorContainer::OnEnable() {
    myTransform = transform().get();
    // Created before the listeners are added, since their callbacks use it without a check.
    m_Animator =
        std::make_unique<AnimateQueued>(animations ? animations : std::make_shared<AnimList>(), myTransform, true);
    // The tutorial hotspot shows the hint to veterans and in hallways too; only DisplayHint leaves
    // those out.
    AddListener<>(Events::GhostInTutorialHotspot, [this] { ShowAfter(animateAfterSeconds); });
    AddListener<>(Events::DisplayHint, [this] {
        if (!RoomsHandler::veteranPlayer && !RoomsHandler::IsHallway()) ShowAfter(0);
    });
    AddListener<>(Events::HideHint, [this] { Hide(); });
    AddListener<>(Events::HiddenBigBoo, [this] { Cancel(); });
    AddListener<>(Events::VisibleBigBoo, [this] { Cancel(); });
}

void InstructionAnimatorContainer::OnDisable() {
    RemoveAllListeners();
    StopAllCoroutines();
}

// Passes the present generation along, so that Cancel can outdate a pending show without stopping
// its coroutine.
void InstructionAnimatorContainer::ShowAfter(float seconds) { StartCoroutine(ShowRoutine(seconds, m_Generation)); }

engine::Routine InstructionAnimatorContainer::ShowRoutine(float seconds, uint64_t generation) {
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    while (mainAnimator && !mainAnimator->enabled() && generation == m_Generation) co_await engine::NextFrame();
    // A show started at generation 4 gives up here if a Cancel has made it 5 during either wait.
    if (generation != m_Generation) co_return;
    m_Animator->Show();
    m_Animator->Animate(0);
    m_Shown = true;
}

void InstructionAnimatorContainer::Hide() {
    // Leaves the generation alone, so a show still waiting will appear afterwards; Cancel is the
    // call that also drops pending ones.
    m_Animator->Hide();
    m_Shown = false;
}

void InstructionAnimatorContainer::Cancel() {
    ++m_Generation;
    Hide();
}

} // namespace Wispen
