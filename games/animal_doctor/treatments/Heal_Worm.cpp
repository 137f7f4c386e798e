// The worm's knot, loosened stroke by stroke (Heal_Worm.h).
#include "games/animal_doctor/treatments/Heal_Worm.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

namespace {

// Turns vertical strokes into steps of the knot and plays the worm's moods between them.
// OnTouchBegin fixes where the stroke started and which end it moves, OnTouchMove turns the
// distance from there into animation frames and knot steps, and StopGrab ends the stroke and hands
// over to Idle, Angry or FinishScene. They share currentStep, while grabbed and wormBusy decide
// whether a touch counts. Idle and Angry are stopped by the names they were started under, so both
// calls must use the same constant.
constexpr const char* kWormIdle = "Idle";
constexpr const char* kWormAngry = "Angry";
// The last knot frame: the knot untied.
constexpr int kWormLooseFrame = 4;
// One past stepsToComplete: step 3 is an untied knot with the finger still down, step 4 a worm set
// free.
constexpr int kWormFreed = 4;

// The sign is dropped, as the caller has already chosen the direction. A span of 0 gives 1, a full
// stroke, instead of a division by zero.
float WormShare(float distance, float span) { return span > 0.0f ? std::abs(distance) / span : 1.0f; }

} // namespace

void Heal_Worm::Start() {
    Touchable_Abstract::Start();
    if (!MyAudio) MyAudio = ToolSupport::FindAudio(*this, true);
    // (a touch anywhere reaches the worm: only the depth test against the other touchables is left)
    TouchPosTest = nullptr;
    // At least 1, so the spans below stay above 0. A screen 1000 high puts the middle at 500, a
    // loosening push at 100 and a full stretch at 250.
    const float height = static_cast<float>(std::max(engine::Screen::height(), 1));
    knotMidHeight = kMidShare * height;
    fingerMoveDistForStep = kStepShare * height;
    fingerMoveDistForInverse = kInverseShare * height;
    ShowKnot(currentStep + 1);
    if (BasicParts.empty() || HeadParts.empty() || TailParts.empty() || !Knot)
        engine::Debug::LogWarning("The worm lacks its parts or its knot: it moves as far as it can");
    StartCoroutine(kWormIdle, Idle());
}

// [SECTION] Groups of parts ----------------------------------------------------------------------

void Heal_Worm::PlayBasicAnim(const Parts& group, const std::string& name, int startFrom, bool reverse) {
    for (const auto& part : group)
        if (part) part->Play(name, startFrom, reverse);
}

void Heal_Worm::SetBasicAnim(const Parts& group, const std::string& name) {
    for (const auto& part : group)
        if (part) part->SetAnimation(name);
}

void Heal_Worm::StopBasicAnim() {
    for (const auto& part : BasicParts)
        if (part) part->Stop();
}

void Heal_Worm::ShowBasicFramePercent(const Parts& group, float percent) {
    for (const auto& part : group)
        if (part) part->ShowFramePercent(percent, true);
}

float Heal_Worm::AnimLength(const engine::Ref<SpriteAnimsHelper>& part, const std::string& name) {
    return part ? part->GetLengthSeconds(name) : 0.0f;
}

int Heal_Worm::GetCurrentFrame(const engine::Ref<SpriteAnimsHelper>& part) { return part ? part->currentFrame : 0; }

void Heal_Worm::ShowKnot(int frame) {
    if (Knot) Knot->SetFrame(std::clamp(frame, 0, kWormLooseFrame));
}

engine::Ref<engine::AudioClip> Heal_Worm::OpenFor(int index) {
    if (index >= 0 && index < static_cast<int>(Open.size())) return Open[static_cast<size_t>(index)];
    ToolSupport::LogOnce(m_OpenLogged, "The worm has no loosening sound " + std::to_string(index) + " of " +
                                           std::to_string(Open.size()) + " (three are needed): skipped");
    return nullptr;
}

// Squeaks and loosening sounds share one source, so pitch and volume are set on each call;
// otherwise a squeak's pitch would carry over to the next sound.
void Heal_Worm::PlayOwn(const engine::Ref<engine::AudioClip>& clip, float pitch, float volume) {
    if (!MyAudio || !clip) return;
    MyAudio->SetPitch(pitch);
    MyAudio->SetVolume(volume);
    ToolSupport::PlayClip(MyAudio, clip);
}

// [SECTION] The knot -----------------------------------------------------------------------------

int Heal_Worm::KnotStepFor(float percent) {
    const float p = std::isfinite(percent) ? percent : 1.0f;
    // Truncation goes towards zero: a share of 0.5 gives 1, 0.9 gives -0.6 and thus 0, and a full
    // stretch gives -1.
    return static_cast<int>(std::trunc(4.0f * std::clamp(1.0f - p, 0.0f, 1.0f) - 1.0f));
}

void Heal_Worm::SetKnotFramePercent(float percent) {
    const int g = KnotStepFor(percent);
    // At step 2 a share of 0.3 gives 1: the knot goes to frame 2 and the step to 1. A full stretch
    // gives frame 0 while the step stops at 0, so step 0 can show frame 0 or 1.
    if (g >= currentStep) return;
    ShowKnot(g + 1);
    currentStep = std::max(g, 0);
}

// [SECTION] Strokes ------------------------------------------------------------------------------

void Heal_Worm::OnTouchBegin(const VTouchPtr& touch) {
    if (wormBusy || !touch) return;
    grabbed = true;
    pushingReversed = false;
    fingerStartHeight = fingerCurHeight = touch->position.y;
    StopBasicAnim();
    SetBasicAnim(BasicParts, kSquash);
    StopCoroutine(kWormIdle);
    StopCoroutine(kWormAngry);
    // A stroke begun exactly on the middle line counts as the head's, yet neither branch of
    // OnTouchMove accepts it, so it moves nothing.
    m_HeadMoves = !(fingerStartHeight < knotMidHeight);
}

void Heal_Worm::OnTouchMove(const VTouchPtr& touch) {
    if (!grabbed || wormBusy || !touch) return;
    const float S = fingerStartHeight, M = knotMidHeight;
    const float C = fingerCurHeight = touch->position.y;
    const float now = engine::Time::time();
    if (now >= stretchAudioTime) {
        if (auto clip = ToolSupport::RandomClip(Stretch)) {
            PlayOwn(clip, std::clamp(std::abs(fingerPrevHeight - C) * 0.1f, 0.5f, 1.75f), kSqueakVolume);
            ++m_Squeaks;
        }
        stretchAudioTime = now + kSqueakEvery;
    }
    const Parts& end = movingEnd();
    // Towards the middle from either side. With the middle at 500 and a push of 100, a stroke from
    // 300 to 350 has a share of 0.5.
    if ((C > S && S < M) || (C < S && S > M)) {
        if (pushingReversed) {
            pushingReversed = false;
            SetBasicAnim(end, kSquash);
        }
        const float p = WormShare(C - S, fingerMoveDistForStep);
        ShowBasicFramePercent(end, p);
        if (p >= 1.0f) {
            // Going from step 2 to 3 leaves the stroke running, so pulling back past the start
            // before lifting tightens the knot again to step 2 or lower. Earlier steps end the
            // stroke themselves, one step a stroke.
            if (currentStep == 2) {
                // (the knot shows untied at once; the worm is freed when the finger lifts)
                currentStep = 3;
                ShowKnot(kWormLooseFrame);
            } else if (currentStep < 2) {
                StartCoroutine("StopGrab", StopGrab(true));
            }
        }
    } else if ((C > S && S > M) || (C < S && S < M)) {
        if (!pushingReversed) {
            pushingReversed = true;
            SetBasicAnim(end, kStretch);
        }
        const float p = WormShare(C - S, fingerMoveDistForInverse);
        ShowBasicFramePercent(end, p);
        SetKnotFramePercent(p);
        if (p > kOuchAt && !saidOuch) {
            saidOuch = true;
            ++m_Ouches;
            if (OuchSource) ToolSupport::PlayClip(OuchSource, ToolSupport::RandomClip(OuchSounds));
        }
    }
    fingerPrevHeight = C;
}

// A stroke that already ended in a loosening step has cleared grabbed, so the later lift does not
// count as a failed one.
void Heal_Worm::OnTouchFinish(const VTouchPtr&) {
    if (!grabbed || wormBusy) return;
    StartCoroutine("StopGrab", StopGrab(false));
}

engine::Routine Heal_Worm::StopGrab(bool correctWay) {
    grabbed = false;
    // (the moving end springs back: its animation in reverse from where it stands)
    for (const auto& part : movingEnd())
        if (part) part->Play(part->currentAnimName, part->currentFrame, true);
    wormBusy = true;
    bool freed = false;
    if (correctWay) {
        ++currentStep;
        if (currentStep < kWormFreed) {
            ShowKnot(currentStep + 1);
            PlayOwn(OpenFor(currentStep - 1), 1.0f, kOpenVolume);
        } else {
            freed = true;
        }
    } else if (currentStep == stepsToComplete) {
        correctWay = true;
        // Lifting after the last push: the step goes from 3 to 4, so sound 2, the last, is played
        // below.
        currentStep = kWormFreed;
        freed = true;
    }
    if (freed) {
        auto open = OpenFor(currentStep - 2);
        PlayOwn(open, 1.0f, kOpenVolume);
        m_Finishing = true;
        StartCoroutine("FinishScene", FinishScene(open ? open->length() : 0.0f));
        // wormBusy stays true on this way out, so no further stroke can begin during the ending.
        co_return;
    }
    co_await Treatments::Wait(BasicParts.empty() ? 0.0f : AnimLength(BasicParts.front(), {}));
    wormBusy = false;
    if (correctWay) {
        StartCoroutine(kWormIdle, Idle());
    } else {
        ++m_AngrySpells;
        StartCoroutine(kWormAngry, Angry());
    }
    // Cleared only here, which allows one cry a stroke.
    saidOuch = false;
}

// [SECTION] Moods --------------------------------------------------------------------------------

engine::Routine Heal_Worm::Angry() {
    PlayBasicAnim(BasicParts, kAngry);
    co_await engine::WaitForSeconds(kAngryFor);
    StartCoroutine(kWormIdle, Idle());
}

engine::Routine Heal_Worm::Idle() {
    for (;;) {
        if (currentStep >= 0 && currentStep <= 2) PlayBasicAnim(BasicParts, kMoods[currentStep]);
        co_await Treatments::Wait(engine::Random::Range(0.0f, kIdleWithin));
        const int r = engine::Random::Range(1, 6);
        float wait = 0.0f;
        if (r == 5) {
            if (Eyes) Eyes->Play(kBlink);
            wait = AnimLength(Eyes, kBlink);
        } else {
            const int knotted = Knot && Knot->currentFrame != 0 ? 1 : 0;
            // The further the knot is loosened, the lower the number, but not under 1: a draw of 4
            // at step 1 with the knot off frame 0 gives 4 - 1 - 1, so Idle2.
            PlayBasicAnim(BasicParts, std::string(kIdle) + std::to_string(std::max(r - currentStep - knotted, 1)));
            wait = BasicParts.empty() ? 0.0f : AnimLength(BasicParts.front(), {});
        }
        co_await Treatments::Wait(wait);
    }
}

// [SECTION] Freed --------------------------------------------------------------------------------

engine::Routine Heal_Worm::FinishScene(float initWaitTime) {
    Treatments::BlockInput();
    wormBusy = true;
    StopCoroutine(kWormIdle);
    StopCoroutine(kWormAngry);
    if (Knot) Knot->gameObject()->SetActive(false);
    if (Fullbody) Fullbody->Play(kFullBody);
    PlayBasicAnim(BasicParts, kFullBody);
    // The next sound starts 0.2 s before the loosening sound ends. Without that sound the argument
    // is -0.2, which Treatments::Wait turns into one frame.
    co_await Treatments::Wait(initWaitTime - 0.2f);
    PlayOwn(Opened, 1.0f, kOpenVolume);
    co_await Treatments::Wait(AnimLength(Fullbody, {}) + 1.0f);
    PlayOwn(Kiss, 1.0f, kOpenVolume);
    PlayBasicAnim(BasicParts, kKiss);
    if (Fullbody) Fullbody->Play(kKiss);
    co_await engine::WaitForSeconds(0.5f);
    if (Hearticles) Hearticles->Play();
    co_await Treatments::Wait(AnimLength(Fullbody, {}) + 1.0f);
    Treatments::GoToFeeding();
}

} // namespace Pawlo
