// The stamp menu's colour wheel (see the header).
#include "games/character_maker/editor/ColorSelectWheelMain.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;

// Both the wheel and its arms work on these statics: Open, Close and Update write them, and each
// arm reads them in FixedUpdate to place its own pivot.
float ColorSelectWheelMain::rotateSpeed = 0.0f;
// 180 is also what OpenRotation gives for arm 0, so it agrees with the starting selectedArm. At
// this turn the stops from 180 to 420 are folded, which are arms 6 to 14.
float ColorSelectWheelMain::rotation = ColorSelectWheelMain::kStartRotation;
bool ColorSelectWheelMain::isOpening = false;
bool ColorSelectWheelMain::isClosing = false;
bool ColorSelectWheelMain::isOpen = false;
int ColorSelectWheelMain::armsDone = 0;
int ColorSelectWheelMain::selectedArm = 0;
engine::Ref<UserInteraction> ColorSelectWheelMain::userInteraction;
engine::Ref<engine::AudioClip> ColorSelectWheelMain::palettebOpenClip, ColorSelectWheelMain::palettebCloseClip;

namespace {

// The variable exists for its initialiser, which registers the reset while statics are being set
// up.
const bool kWheelReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "editor: the colour wheel",
                                   [] { ColorSelectWheelMain::CleanStaticVariables(); });

// The live arms, for the moves that reach all of them at once (a new movement, one cut short).
std::vector<engine::WeakRef<ColorSelectWheelArm>>& LiveArms() {
    static std::vector<engine::WeakRef<ColorSelectWheelArm>> arms;
    return arms;
}

// Drops dead entries first, then holds each arm by a strong reference during its call. fn must not
// wake new arms, since Awake appends to the list being walked.
template <class Fn>
void ForEachArm(Fn fn) {
    auto& arms = LiveArms();
    std::erase_if(arms, [](const engine::WeakRef<ColorSelectWheelArm>& w) { return !w.Lock(); });
    for (auto& weak : arms)
        if (auto arm = weak.Lock()) fn(*arm);
}

// fmod keeps the sign of its input, so -90 becomes 270. A tiny negative angle can round up to
// exactly 360 when 360 is added, and the last line turns that into 0 to keep the range half open.
float WheelNormalised(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

Ref<GamesKit::UISprite> WheelBackgroundOf(const Ref<GameObject>& go) {
    auto child = go ? go->transform()->Find("Background") : nullptr;
    return child ? child->GetComponent<GamesKit::UISprite>() : nullptr;
}

Ref<UserInteraction> WheelEditorController() {
    auto ui = GameObject::Find("UI");
    return ui ? ui->GetComponent<UserInteraction>() : nullptr;
}

} // namespace

// ---- the wheel ---------------------------------------------------------------------------------

float ColorSelectWheelMain::WrapRotation(float r) {
    if (!std::isfinite(r)) return 0.0f;
    float w = std::fmod(r, kCircle);
    if (w < 0.0f) w += kCircle;
    return w >= kCircle ? 0.0f : w;
}

// Solves AngleFor for 270. Arm 15 gives 450 - 420 = 30; its stop is 450, so its angle is 540 - 30
// - 240 = 270. Arm 0 gives -420, wrapped to 180, and its angle 90 - 180 = -90 is again 270.
float ColorSelectWheelMain::OpenRotation(int arm) {
    float r = 30.0f * static_cast<float>(arm) - 420.0f;
    if (r < 0.0f) r += kCircle;
    return WrapRotation(r);
}

// The decay is per call, not per second: with slow at 0.12 a speed of 10 turns the wheel by 10 and
// becomes 9.4. Returning exactly 0 at the end matters, because Update and the arms test the speed
// against 0.
ColorSelectWheelMain::Spin ColorSelectWheelMain::StepSpin(float r, float speed, float slow) {
    if (std::fabs(speed) <= 0.3f) return {r, 0.0f};
    return {WrapRotation(r - speed), speed - speed * slow * 0.5f};
}

// The zero test guards the division. Up to a speed of 5 the floor of 0.8 holds; a speed of 10
// gives 0.9, and the pitch stays below 1 until float rounding at extreme speeds.
float ColorSelectWheelMain::TickPitch(float speed) {
    const float s = std::fabs(speed);
    if (s <= 0.0f) return 0.8f;
    return std::max(0.8f, 1.0f - 1.0f / s);
}

// Reads the digits after the second "_" and ignores whatever follows them. The upper bound keeps
// the cast to int in range and also rejects the huge value strtol returns on overflow.
int ColorSelectWheelMain::ThirdPieceNumber(const std::string& name) {
    size_t at = name.find('_');
    if (at == std::string::npos) return -1;
    at = name.find('_', at + 1);
    if (at == std::string::npos || at + 1 >= name.size()) return -1;
    const char* digits = name.c_str() + at + 1;
    char* end = nullptr;
    const long n = std::strtol(digits, &end, 10);
    if (end == digits || n < 0 || n > 100000) return -1;
    return static_cast<int>(n);
}

void ColorSelectWheelMain::PlayClip(const Ref<engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto audio = VumoAudio::AudioManager::Instance()) audio->Play(clip);
}

// Ignored while the arms are moving, as restarting the count midway would mix two movements. The
// done flags are cleared here so that each arm reports again, and the new `rotation` is the turn
// the arms then aim for.
void ColorSelectWheelMain::Open() {
    if (isOpening || isClosing) return;
    isOpening = true;
    isOpen = true;
    armsDone = 0;
    ForEachArm([](ColorSelectWheelArm& arm) { arm.doneOpening = false; });
    PlayClip(palettebOpenClip ? palettebOpenClip : (userInteraction ? userInteraction->palettebOpenClip : nullptr));
    rotation = OpenRotation(selectedArm);
}

// Leaves `rotation` alone: closing arms head for their own rest angles, not for an angle derived
// from the turn.
void ColorSelectWheelMain::Close() {
    if (isOpening || isClosing) return;
    isClosing = true;
    isOpen = false;
    armsDone = 0;
    ForEachArm([](ColorSelectWheelArm& arm) { arm.doneClosing = false; });
    PlayClip(palettebCloseClip ? palettebCloseClip : (userInteraction ? userInteraction->palettebCloseClip : nullptr));
}

// The arm is remembered even when there is no controller or background to take a colour from. It
// has no visible effect until the next Open, which turns the wheel to it; a parent without a
// number keeps the earlier choice.
void ColorSelectWheelMain::SelectColor(const Ref<GameObject>& selection) {
    if (!selection) return;
    auto background = WheelBackgroundOf(selection);
    if (userInteraction && background) userInteraction->SetColorFromPaletteB(background->color());
    if (auto parent = selection->transform()->parent()) {
        const int n = ThirdPieceNumber(parent->gameObject()->name());
        if (n >= 0) selectedArm = n;
    }
}

// Relies on each arm reporting once per movement, which its done flag ensures. The movement stays
// busy until kArms reports are in, so the scene needs that many running arms.
void ColorSelectWheelMain::ArmDone() {
    if (++armsDone >= kArms) {
        isOpening = isClosing = false;
        armsDone = 0;
    }
}

void ColorSelectWheelMain::SpinFromDrag(const TFDragEvent& e) {
    // Only an open wheel spins: the folded arms stand on their rest angles.
    if (!isOpen || isOpening || isClosing) return;
    // The drag replaces the speed instead of adding to it, so a drag event with no vertical
    // movement stops the spin. A movement of 10 gives a speed of 3.
    rotateSpeed = 0.3f * e.gesture.deltaPosition.y;
}

// Does nothing when no movement is running. isOpen needs no change, since Open and Close set it at
// their start.
void ColorSelectWheelMain::EndMovementAtOnce() {
    if (!isOpening && !isClosing) return;
    const bool opening = isOpening;
    ForEachArm([opening](ColorSelectWheelArm& arm) {
        arm.SetPivotAngle(opening ? WheelNormalised(ColorSelectWheelArm::AngleFor(arm.armNumber, rotation))
                                  : arm.pivotOrgRot);
        arm.doneOpening = opening;
        arm.doneClosing = !opening;
    });
    isOpening = isClosing = false;
    armsDone = 0;
}

// The start's choice, tints and clips, made as the wheel wakes: the editor's start hides the menus
// before their first frame, and the wheel may be opened before it is shown again.
void ColorSelectWheelMain::Awake() {
    // Must come before the first SelectColor, which passes the colour on through this controller.
    // It is looked up at each wake because the static outlives a scene.
    userInteraction = WheelEditorController();
    Ref<engine::Transform> arm = transform()->Find("Button_WheelArm_15");
    if (!arm)
        if (auto go = GameObject::Find("Button_WheelArm_15")) arm = go->transform();
    Ref<engine::Transform> first = arm ? arm->Find("WheelButton_2") : nullptr;
    if (!first && arm)
        for (int i = 0; i < arm->childCount() && !first; ++i)
            if (auto child = arm->GetChild(i); child->gameObject()->name().find("WheelButton") != std::string::npos)
                first = child;
    // Runs before the tints are shifted below, so the starting colour is the button's unshifted
    // one.
    if (first) SelectColor(first->gameObject());
    // Without a controller each colour channel drops by 0.03, for example 0.5 to 0.47, and alpha
    // stays.
    const engine::Color modifier =
        userInteraction ? userInteraction->colorModifier : engine::Color(-0.03f, -0.03f, -0.03f, 0.0f);
    for (auto& sprite : GetComponentsInChildren<GamesKit::UISprite>(true)) {
        if (sprite->gameObject()->name().find("Background") == std::string::npos) continue;
        const engine::Color c = sprite->color();
        sprite->SetColor({c.r + modifier.r, c.g + modifier.g, c.b + modifier.b, c.a + modifier.a});
    }
    // Either may be null; Open and Close then fall back to the controller's clip.
    palettebOpenClip = openClip;
    palettebCloseClip = closeClip;
}

void ColorSelectWheelMain::PlayTick() {
    if (palettebRotateClips.empty()) return;
    auto clip = palettebRotateClips[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(palettebRotateClips.size())))];
    // The wheel's own source sits on an object of its own below the wheel: the manager makes the
    // source's object a player under the wheel.
    auto source = GetComponentInChildren<engine::AudioSource>(true);
    if (!clip) return;
    if (!source) {
        PlayClip(clip);
        return;
    }
    source->SetVolume(1.0f);
    source->SetPitch(TickPitch(rotateSpeed));
    source->SetClip(clip);
    // A source on the wheel's own object would have to become a player under itself, so only the
    // clip is passed on here.
    if (source->gameObject() == gameObject()) {
        PlayClip(clip);
        return;
    }
    if (auto audio = VumoAudio::AudioManager::Instance()) audio->Play(source, transform());
}

void ColorSelectWheelMain::Update() {
    if (isOpening || isClosing) {
        rotateSpeed = 0.0f;
        return;
    }
    if (rotateSpeed == 0.0f) return;
    // soundTime counts down the degrees left until the next tick. At a speed of 4 it goes 10, 6,
    // 2, -2, so a tick sounds every third frame. The overshoot is dropped, and a fast spin gives
    // at most one tick per frame.
    soundTime -= std::fabs(rotateSpeed);
    if (soundTime <= 0.0f) {
        PlayTick();
        soundTime = 10.0f;
    }
    const Spin next = StepSpin(rotation, rotateSpeed, slowForce);
    rotation = next.rotation;
    rotateSpeed = next.speed;
}

// isOpen is kept, so a wheel disabled while open still counts as open afterwards.
void ColorSelectWheelMain::OnDisable() {
    rotateSpeed = 0.0f;
    EndMovementAtOnce();
}

void ColorSelectWheelMain::CleanStaticVariables() {
    rotateSpeed = 0.0f;
    rotation = kStartRotation;
    isOpening = isClosing = isOpen = false;
    armsDone = 0;
    selectedArm = 0;
    userInteraction = nullptr;
    palettebOpenClip = palettebCloseClip = nullptr;
    // Arms join the list only in their Awake, so an arm that outlives this reset is no longer
    // reached by ForEachArm.
    LiveArms().clear();
}

// ---- the arms ---------------------------------------------------------------------------------

bool ColorSelectWheelArm::IsHidden(float stopMin, float r) {
    using W = ColorSelectWheelMain;
    // The second test covers a window that runs past 600. At a turn of 450 it spans 450 to 690, so
    // stops 450 to 570 and also 0 to 90 are folded. Both ends count as inside.
    return (r <= stopMin && stopMin <= r + W::kFoldedWindow) || (r >= 360.0f && stopMin <= r - 360.0f);
}

// Stops beyond the window have its 240 degrees taken out, so the visible arms close up and meet
// the folded ones at 90 on both edges. At a turn of 180, arm 5 gets 240 - 180 = 60 and arm 15 gets
// 540 - 180 - 240 = 120. The result can be negative, so callers normalise it.
float ColorSelectWheelArm::AngleFor(int n, float r) {
    const float stop = 30.0f * static_cast<float>(n), off = stop + 90.0f;
    if (IsHidden(stop, r)) return ColorSelectWheelMain::kFoldedAngle;
    return stop < r ? off - r : off - r - ColorSelectWheelMain::kFoldedWindow;
}

// Does not look for the shorter way round: from 90 to 330 it climbs 240 degrees and never crosses
// 0. Landing exactly on the target prevents overshoot.
float ColorSelectWheelArm::StepTowards(float angle, float target, float maxStep) {
    if (std::fabs(target - angle) <= maxStep) return target;
    return angle + (target > angle ? maxStep : -maxStep);
}

void ColorSelectWheelArm::Awake() {
    // A name without a number makes this arm 0.
    armNumber = std::max(0, ColorSelectWheelMain::ThirdPieceNumber(gameObject()->name()));
    pivot = transform()->parent();
    if (pivot) {
        // The rest angle is taken from the scene before anything turns the pivot; Close brings the
        // arm back to it.
        pivotOrgRot = WheelNormalised(pivot->localEulerAngles().z);
        m_Angle = pivotOrgRot;
    }
    offset = 30.0f * static_cast<float>(armNumber) + 90.0f;
    stopMin = 30.0f * static_cast<float>(armNumber);
    LiveArms().push_back(engine::WeakRef<ColorSelectWheelArm>(GetComponent<ColorSelectWheelArm>()));
}

void ColorSelectWheelArm::Start() {
    if (auto background = transform()->Find("Background")) {
        const engine::Vector3 p = background->localPosition();
        // Arm 5 gets z -90 and depth 190. The steps of 2 leave room for the arm's button, which
        // sits one nearer.
        background->SetLocalPosition({p.x, p.y, 2.0f * static_cast<float>(armNumber) - 100.0f});
        // Nearer arms draw later, as they are hit first.
        if (auto sprite = background->GetComponent<GamesKit::UISprite>()) sprite->SetDepth(200 - 2 * armNumber);
    }
}

float ColorSelectWheelArm::PivotAngle() const { return m_Angle; }

// m_Angle is the angle the steps work from, so it is updated even without a pivot and is not read
// back from the transform.
void ColorSelectWheelArm::SetPivotAngle(float degrees) {
    m_Angle = WheelNormalised(degrees);
    if (pivot) pivot->SetLocalEulerAngles({0.0f, 0.0f, m_Angle});
}

float ColorSelectWheelArm::OpenTarget() const {
    return WheelNormalised(AngleFor(armNumber, ColorSelectWheelMain::rotation));
}

void ColorSelectWheelArm::FixedUpdate() {
    using W = ColorSelectWheelMain;
    hidden = IsHidden(stopMin, W::rotation);
    // A spinning wheel's arms follow its turn at once; so do an open wheel's at rest, so that the
    // spin's last frames (which may fall between physics steps) leave no arm behind.
    const bool still = W::isOpen && !W::isOpening && !W::isClosing;
    if (W::rotateSpeed != 0.0f || still) SetPivotAngle(AngleFor(armNumber, W::rotation));
    // 600 degrees per second, or 12 in a step of 0.02 s. Start and target both lie in [0, 360), so
    // an arm needs about 0.6 s at most.
    const float maxStep = 600.0f * engine::Time::fixedDeltaTime();
    if (W::isOpening && !doneOpening) {
        // A folded arm jumps to 90 and reports in the same step; only visible arms are seen to
        // travel.
        if (hidden) SetPivotAngle(W::kFoldedAngle);
        else SetPivotAngle(StepTowards(m_Angle, OpenTarget(), maxStep));
        if (hidden || std::fabs(m_Angle - OpenTarget()) < 0.01f) {
            // The flag is set before reporting and keeps this arm from being counted twice while
            // the others still move.
            doneOpening = true;
            doneClosing = false;
            W::ArmDone();
        }
    } else if (W::isClosing && !doneClosing) {
        SetPivotAngle(StepTowards(m_Angle, pivotOrgRot, maxStep));
        if (std::fabs(m_Angle - pivotOrgRot) < 0.01f) {
            doneClosing = true;
            doneOpening = false;
            W::ArmDone();
        }
    }
}

void ColorSelectWheelArm::Drag(TFDragEvent e) { ColorSelectWheelMain::SpinFromDrag(e); }

// ---- the buttons ------------------------------------------------------------------------------

void ColorSelectWheelButton::Awake() {
    myTrans = transform();
    if (auto parent = transform()->parent())
        armNumber = std::max(0, ColorSelectWheelMain::ThirdPieceNumber(parent->gameObject()->name()));
}

void ColorSelectWheelButton::Start() {
    userInteractionScript = WheelEditorController();
    const engine::Vector3 p = transform()->localPosition();
    // One step in front of the arm's own background in both z and depth, yet still behind the arm
    // numbered one lower: for arm 5 the depth is 191, between 190 and 192.
    transform()->SetLocalPosition({p.x, p.y, 2.0f * static_cast<float>(armNumber) - 101.0f});
    if (auto sprite = WheelBackgroundOf(gameObject())) sprite->SetDepth(201 - 2 * armNumber);
}

void ColorSelectWheelButton::Tap(TFTapEvent) {
    // The name test keeps this component from choosing a colour on an object that is not a wheel
    // button.
    if (gameObject()->name().find("WheelButton") != std::string::npos) ColorSelectWheelMain::SelectColor(gameObject());
}

void ColorSelectWheelButton::LongPress(TFLongPressEvent) {
    if (gameObject()->name().find("WheelButton") != std::string::npos) ColorSelectWheelMain::SelectColor(gameObject());
}

void ColorSelectWheelButton::Drag(TFDragEvent e) { ColorSelectWheelMain::SpinFromDrag(e); }

// "Drag" is registered for both component types, since a spin can start on an arm or on its
// button. Both end in SpinFromDrag.
void RegisterColorSelectWheel() {
    engine::MessageTable::Register("Drag", &ColorSelectWheelArm::Drag);
    engine::MessageTable::Register("Tap", &ColorSelectWheelButton::Tap);
    engine::MessageTable::Register("LongPress", &ColorSelectWheelButton::LongPress);
    engine::MessageTable::Register("Drag", &ColorSelectWheelButton::Drag);
}

} // namespace Dolbo
