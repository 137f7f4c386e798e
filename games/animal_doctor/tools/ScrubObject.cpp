// ScrubObject and its two variants: arrival, rubbing, the rubbing sound and completion
// (ScrubObject.h).
#include "games/animal_doctor/tools/ScrubObject.h"

#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/tools/ToolSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using ToolSupport::Ease;

namespace {
// Puts the cached factor back to 0, the value MoveIt reads as not yet measured, so the next rub
// after a reset measures the screen again.
const bool kScrubFactorReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "tools: the rubbing factor",
                                   [] { ScrubObject::ScreenSizeMultiplier = 0.0f; });
// The share of the second step that Intro runs by itself before the child takes over.
constexpr float kChainTakeOver = 0.4f;
} // namespace

float ScrubObject::ScreenSizeFactor() {
    (void)kScrubFactorReset;
    // A density of 0 or less falls back, and a width below 1 counts as 1, so the quotient is never
    // a division by zero. At 160 dpi on 1280 pixels the factor is 0.125.
    const float dpi = engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : engine::Screen::fallbackDpi();
    return dpi / static_cast<float>(std::max(engine::Screen::width(), 1));
}

void ScrubObject::Awake() { MyTransform = transform(); }

// Only the first reason is logged. busy is what turns touches away; m_Inert is what keeps Start
// from launching the arrival, which would clear busy again.
void ScrubObject::MakeInert(const std::string& why) {
    if (m_Inert) return;
    m_Inert = true;
    busy = true;
    engine::Debug::LogError("Scrub object '" + NameOf(*this) + "' " + why + ": it takes no touches");
}

void ScrubObject::Start() {
    Touchable_Abstract::Start();
    // (no tests: the first new touch anywhere is the object's while its slot is free)
    TouchPosTest = nullptr;
    TouchDepthTest = nullptr;
    MyAudio = ToolSupport::FindAudio(*this, true);
    ToolSupport::PlayClip(MyAudio, InAudioClip, inAudioDelay);
    // ObjIn is the only caller of ObjectMovedIn here, so the subclass intro needs an InObject.
    if (InObject && !m_Inert) StartCoroutine("ObjIn", ObjIn());
}

engine::Routine ScrubObject::ObjIn() {
    busy = true;
    // Without an InTransform the duration is 0, so the wait ends at once and the object goes
    // straight away.
    co_await ToolSupport::GlideTo(InObject, InTransform, Ease::Out, InTransform ? inTime : 0.0f);
    // Cleared before ObjectMovedIn, because the intros set busy for their own run; clearing it
    // afterwards could undo that.
    busy = false;
    if (InObject) {
        if (auto go = InObject->gameObject()) engine::Object::Destroy(go);
    }
    ObjectMovedIn();
}

// Volume and pitch chase the targets MoveIt sets, at most ScrubSourceChangeSpeed per second. At
// speed 1 a volume of 0.5 takes half a second to fade out.
void ScrubObject::Update() {
    if (!ScrubSource) return;
    const float step = ScrubSourceChangeSpeed * engine::Time::deltaTime();
    ScrubSource->SetPitch(engine::Mathf::MoveTowards(ScrubSource->pitch(), targetPitch, step));
    ScrubSource->SetVolume(engine::Mathf::MoveTowards(ScrubSource->volume(), targetVolume, step));
}

void ScrubObject::OnTouchBegin(const VTouchPtr& touch) {
    if (busy) return;
    isPicked = true;
    prevTouchPos = {touch->position.x, touch->position.y};
    if (!PickAudioClips.empty()) ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(PickAudioClips));
}

void ScrubObject::OnTouchMove(const VTouchPtr& touch) {
    // The result is dropped on purpose of the release: reaching the end while rubbing completes
    // nothing until OnTouchFinish asks again.
    if (!busy) MoveIt(touch);
}

void ScrubObject::OnTouchFinish(const VTouchPtr& touch) {
    if (busy) return;
    isPicked = false;
    // The release is measured as a last movement, so it can itself bring the animation to its end.
    if (MoveIt(touch)) FinishThis();
    else ToolSupport::PlayClip(MyAudio, CancelAudioClip);
    // Must follow MoveIt, which has just set both targets from the last movement; otherwise the
    // rubbing sound would go on after the finger is gone.
    targetVolume = targetPitch = 0.0f;
}

bool ScrubObject::MoveIt(const VTouchPtr& touch) {
    if (ScreenSizeMultiplier == 0.0f) ScreenSizeMultiplier = ScreenSizeFactor();
    // Without a touch the last position stands in, giving a distance of 0.
    const engine::Vector2 p = touch ? engine::Vector2{touch->position.x, touch->position.y} : prevTouchPos;
    // The unit is whatever the subclass adds it to: frames for the sprite, seconds of clip time
    // for the chain. With a factor of 0.125 and scrubMultiplier 1, an 80 pixel move gives 10.
    // scrubMultiplier therefore has to suit the variant.
    moveDist = glm::length(p - prevTouchPos) * scrubMultiplier * ScreenSizeMultiplier;
    // The subclasses add this to a running total, which one NaN or infinity would spoil for good.
    if (!std::isfinite(moveDist)) moveDist = 0.0f;
    prevTouchPos = p;
    // The subclasses set this flag after calling here, so the movement that reaches the end still
    // sounds and the next one falls silent.
    if (wentAllTheWay) {
        targetVolume = targetPitch = 0.0f;
    } else {
        targetVolume = moveDist * ScrubVolumeMultiplier;
        targetPitch = moveDist * ScrubPitchMultiplier;
    }
    return false;
}

void ScrubObject::FinishThis() {
    // From here on touches are ignored, so a second release cannot complete the object again.
    busy = true;
    if (ScrubSource) {
        targetVolume = targetPitch = 0.0f;
        // Cuts the sound at once instead of letting Update fade it.
        ScrubSource->SetVolume(0.0f);
    }
    ToolSupport::PlayClip(MyAudio, FinishAudioClip);
    // Iterates over a copy, so a handler may change CorrectCallback while it runs.
    const auto handlers = CorrectCallback;
    for (const auto& handler : handlers)
        if (handler) handler(finishDelay);
}

// ---- the sprite variant ----

void ScrubObject_SpriteAnim::Start() {
    ScrubObject::Start();
    MySpriteAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
    if (MySpriteAnim) MySpriteAnim->gameObject()->SetActive(false);
}

void ScrubObject_SpriteAnim::ObjectMovedIn() { StartCoroutine(Intro()); }

engine::Routine ScrubObject_SpriteAnim::Intro() {
    if (!MySpriteAnim) co_return;
    MySpriteAnim->gameObject()->SetActive(true);
    MySpriteAnim->Play("Start", 0, false);
    busy = true;
    const float length = MySpriteAnim->GetLengthSeconds("Start");
    if (length > 0.0f) co_await engine::WaitForSeconds(length);
    if (!MySpriteAnim) co_return;
    if (MySpriteAnim->FindAnimation("Full")) {
        MySpriteAnim->SetAnimation("Full", false, false);
        frames = MySpriteAnim->GetLengthFrames("Full");
        // Rubbed frames are counted from here, so MoveIt adds startFrame to its own count.
        startFrame = MySpriteAnim->GetCurrentFrame();
    }
    busy = false;
}

bool ScrubObject_SpriteAnim::MoveIt(const VTouchPtr& touch) {
    ScrubObject::MoveIt(touch);
    currentFrame += moveDist;
    // The fraction stays in currentFrame, so slow rubbing adds up: three moves of 0.4 make 1.2 and
    // show frame 1.
    const int n = static_cast<int>(std::trunc(currentFrame));
    if (n < frames) {
        if (MySpriteAnim) MySpriteAnim->SetFrame(startFrame + n);
        if (!wentHalfWay && n >= frames / 2 && !HalfwayCallback.empty()) {
            // Set before the handlers run, so they are called once. With no handler listed it
            // stays false, and one added later is still told at the next movement short of the
            // end.
            wentHalfWay = true;
            const auto handlers = HalfwayCallback;
            for (const auto& handler : handlers)
                if (handler) handler(0.0f);
        }
        return false;
    }
    if (MySpriteAnim) MySpriteAnim->SetFrame(startFrame + frames);
    wentAllTheWay = true;
    return true;
}

// ---- the chain variant ----

void ScrubObject_LegacyAnimations::Start() {
    const bool nullStep = std::any_of(AnimationSteps.begin(), AnimationSteps.end(), [](const auto& a) { return !a; }) ||
                          std::any_of(StaticSteps.begin(), StaticSteps.end(), [](const auto& s) { return !s; });
    if (AnimationSteps.size() < 2) MakeInert("has a chain of fewer than two steps");
    else if (StaticSteps.size() != AnimationSteps.size()) MakeInert("has not one finished look per step");
    else if (nullStep) MakeInert("has a missing step");
    // Comes after the checks, since the base Start launches the arrival only if the object is not
    // inert yet.
    ScrubObject::Start();
}

// Plays the step's clip at speed 0, so its pose changes only when Intro or MoveIt sets the time.
void ScrubObject_LegacyAnimations::Hold(engine::Animation& step) {
    if (auto go = step.gameObject()) go->SetActive(true);
    for (int i = 0; i < step.GetClipCount(); ++i)
        if (auto* state = step.GetStateAt(i)) state->SetSpeed(0.0f);
    if (step.HasClip(kStepClip)) step.Play(kStepClip);
    for (int i = 0; i < step.GetClipCount(); ++i)
        if (auto* state = step.GetStateAt(i)) state->SetSpeed(0.0f);
}

float ScrubObject_LegacyAnimations::StepLength(engine::Animation& step) {
    if (auto* state = step.GetState(kStepClip)) return state->length();
    return step.clip() ? step.clip()->length() : 0.0f;
}

void ScrubObject_LegacyAnimations::ObjectMovedIn() {
    // Intro indexes the first two steps without checking the sizes; the checks in Start, read
    // through inert(), make that valid.
    if (!inert()) StartCoroutine(Intro());
}

engine::Routine ScrubObject_LegacyAnimations::Intro() {
    busy = true;
    auto first = AnimationSteps[0];
    if (auto go = first->gameObject()) go->SetActive(true);
    const float firstLength = first->clip() ? first->clip()->length() : 0.0f;
    if (firstLength > 0.0f) co_await engine::WaitForSeconds(firstLength);
    // Checked again because objects can be destroyed during the wait.
    if (!first || !AnimationSteps[1] || !StaticSteps[0]) co_return;
    if (auto go = first->gameObject()) go->SetActive(false);
    StaticSteps[0]->SetActive(true);
    StepIndex = 1;
    auto second = AnimationSteps[1];
    Hold(*second);
    // (the child takes over the second step at 40 % of its default clip, eased in over its length)
    const float length = second->clip() ? second->clip()->length() : StepLength(*second);
    // For a 2 s clip the goal is 0.8 s, reached over 2 s. currentDist is left there, so the child
    // rubs the remaining 1.2 s.
    const float goal = kChainTakeOver * length;
    const float startTime = engine::Time::time();
    float t = 0.0f;
    for (;;) {
        if (!second) co_return;
        t = GamesKit::CubicEasing::Progress(Ease::Out, engine::Time::time() - startTime, length);
        currentDist = goal * engine::Mathf::Clamp01(t);
        if (auto* state = second->GetState(kStepClip)) state->SetTime(currentDist);
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    busy = false;
}

bool ScrubObject_LegacyAnimations::MoveIt(const VTouchPtr& touch) {
    ScrubObject::MoveIt(touch);
    const int steps = static_cast<int>(AnimationSteps.size());
    if (inert() || StepIndex < 0) return false;
    // Past the last step each further call still answers true, so rubbing on after the end does
    // not lose the completion at release.
    if (StepIndex >= steps) {
        wentAllTheWay = true;
        return true;
    }
    auto step = AnimationSteps[static_cast<size_t>(StepIndex)];
    if (!step) return false;
    currentDist += moveDist;
    auto* state = step->GetState(kStepClip);
    if (state) state->SetTime(currentDist);
    const float length = StepLength(*step);
    // Landing exactly on the length counts as finished.
    if (length > currentDist) return false;
    StaticSteps[static_cast<size_t>(StepIndex)]->SetActive(true);
    if (auto go = step->gameObject()) go->SetActive(false);
    ++StepIndex;
    // Carries the surplus over: with a length of 2.0, a currentDist of 1.9 and a move of 0.3, the
    // next step starts with 0.2. At most one step is finished per call.
    currentDist -= length;
    if (StepIndex < steps) {
        Hold(*AnimationSteps[static_cast<size_t>(StepIndex)]);
        return false;
    }
    wentAllTheWay = true;
    return true;
}

} // namespace Pawlo
