// The cat's cotton pad and dirt spots (Cotton.h).
#include "games/animal_doctor/treatments/Cotton.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "games/kit/tween/CubicEasing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using GamesKit::CubicEasing;

namespace {
// The fly-in runs under a name so that a pick or a finish can stop it.
constexpr const char* kCottonIn = "ObjIn";
// The rubbing loop's resting pitch, and how the pad's movement turns into pitch and volume.
constexpr float kRestPitch = 0.75f;
constexpr float kMaxPitch = 1.25f;
// Pitch and volume grow with the squared world distance between two brush steps. The pitch stays
// at rest up to about 0.22 units a step and is highest from about 0.29.
constexpr float kPitchPerSqr = 15.0f;
// Full volume comes at about 0.32 units a step; below 0.1 units the volume is under kSilentBelow
// and the step is silent.
constexpr float kVolumePerSqr = 10.0f;
constexpr float kSilentBelow = 0.1f;
// The first quarter of the dirt turns the pad to its first colour, the rest to its second.
constexpr float kFirstColourShare = 0.25f;

// A missing source or clip counts as 0 s, so the result can go straight into a waiting time.
float SoundLength(const engine::Ref<engine::AudioSource>& source) {
    return source && source->clip() ? source->clip()->length() : 0.0f;
}
} // namespace

// [SECTION] DirtSpots ---------------------------------------------------------------------------

void DirtSpots::Prepare() {
    // The start strength may be saved only once, before any rubbing. Saved again later, a
    // half-rubbed strength would pass for the full one and the spot would look dirty again.
    if (m_Prepared) return;
    m_Prepared = true;
    savedPower = POWERRR;
    MySpriteAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
}

void DirtSpots::Start() { Prepare(); }

bool DirtSpots::ModPower(float mod) {
    // (a spot rubbed before its first frame has its start strength already)
    Prepare();
    POWERRR += mod;
    // (a spot authored without strength is clean at once: nothing divides by zero)
    const float r = POWERRR <= 0.0f || !(savedPower > 0.0f) ? 0.0f : std::clamp(POWERRR / savedPower, 0.0f, 1.0f);
    if (!MySpriteAnim) return r <= 0.0f;
    // With a start strength of 5 and 2 rubbed off, 3 / 5 is left and the animation stands at 40
    // percent.
    return MySpriteAnim->ShowFramePercent(1.0f - r, true);
}

void DirtSpots::ResetPower() {
    // Prepare comes first: a reset before the first frame would otherwise set the strength to the
    // unsaved 0.
    Prepare();
    POWERRR = savedPower;
}

// [SECTION] Cotton: creation and start-up -------------------------------------------------------

void Cotton::Awake() {
    MyTransform = transform();
    Dirts = engine::Object::FindObjectsOfType<DirtSpots>();
    amountOfDirt = static_cast<int>(Dirts.size());
    totalPower = 0.0f;
    // A negative strength adds nothing, so it cannot lower the sum that the pad's colour is
    // measured against.
    for (const auto& d : Dirts) totalPower += std::max(0.0f, d->POWERRR);
    curPower = totalPower;
}

void Cotton::Start() {
    Touchable_Abstract::Start();
    // Turns the reach from world units into pixels and keeps it squared, since the pad's position
    // for the touch test is a screen point too.
    const float px = ScreenSizeOf(engine::Camera::main().get(), sizeToPick);
    TestDistSqr = px * px;
    MyAudio = GetComponentInChildren<engine::AudioSource>(true);
    rend = GetComponentInChildren<engine::Renderer>(true);
    if (InTransform) StartCoroutine(kCottonIn, ObjIn());
    if (MyAudio) {
        MyAudio->SetVolume(1.0f);
        MyAudio->SetClip(InAudioClip);
        MyAudio->SetLoop(false);
        if (InAudioClip) MyAudio->PlayDelayed(inAudioDelay);
        // The arrival sound starts only after inAudioDelay, so the switch to the rubbing loop
        // waits for that delay plus the clip's length. Without the delay the loop would cut off
        // its end.
        StartCoroutine(SetBrushSound(inAudioDelay));
    }
}

engine::Routine Cotton::ObjIn() {
    co_await engine::WaitForSeconds(kStartDelay);
    co_await ToolSupport::GlideTo(MyTransform, InTransform, ToolSupport::Ease::Out, inTime);
}

// Hands the one audio source over from a single sound to the rubbing loop. While useBrushAudio is
// false, Update and Brush leave the source alone. The wait reads the length of the clip on the
// source, so callers set their clip before starting this.
engine::Routine Cotton::SetBrushSound(float extraWaitTime) {
    useBrushAudio = false;
    co_await Treatments::Wait(SoundLength(MyAudio) + std::max(0.0f, extraWaitTime));
    // The source may have been destroyed during the wait.
    if (!MyAudio) co_return;
    MyAudio->SetPitch(1.0f);
    MyAudio->SetVolume(1.0f);
    MyAudio->SetClip(BrushAudioClip);
    MyAudio->SetLoop(true);
    MyAudio->SetPitch(kRestPitch);
    // The loop is only made ready here, at volume 0; Brush starts it at the first rub over dirt.
    MyAudio->SetVolume(0.0f);
    useBrushAudio = true;
}

// [SECTION] Cotton: touches and brushing --------------------------------------------------------

void Cotton::MyTouchTest(const VTouchPtr& touch) {
    // The pad moves, so its screen position is refreshed before the base class tests the touch.
    // Without a camera the last position stands.
    if (MyTransform) {
        if (auto cam = engine::Camera::main()) {
            const engine::Vector3 s = cam->WorldToScreenPoint(MyTransform->position());
            TestPos = {s.x, s.y};
        }
    }
    Touchable_Abstract::MyTouchTest(touch);
}

void Cotton::PlaceAt(const VTouchPtr& touch) {
    auto cam = engine::Camera::main();
    if (!MyTransform || !touch || !cam) return;
    const engine::Vector3 w = cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f});
    // Only x and y come from the finger; the depth is always TestDepth.
    MyTransform->SetPosition({w.x, w.y, TestDepth});
}

void Cotton::OnTouchBegin(const VTouchPtr& touch) {
    if (busy) return;
    // A fly-in still running would keep pulling the pad away from the finger.
    StopCoroutine(kCottonIn);
    isPicked = true;
    PlaceAt(touch);
    if (!PickAudioClips.empty() && MyAudio) {
        MyAudio->SetVolume(1.0f);
        MyAudio->SetPitch(1.0f);
        MyAudio->SetClip(ToolSupport::RandomClip(PickAudioClips));
        MyAudio->SetLoop(false);
        if (MyAudio->clip()) MyAudio->Play();
        StartCoroutine(SetBrushSound(0.0f));
    }
}

void Cotton::OnTouchMove(const VTouchPtr& touch) {
    if (busy || !touch) return;
    PlaceAt(touch);
    // Brush gets two measures: the pad's world position finds the spots and sets the sound, while
    // the finger's pixels are the strength rubbed off.
    if (MyTransform) Brush(MyTransform->position(), glm::length(touch->deltaPosition));
}

void Cotton::OnTouchHold(const VTouchPtr&) {
    if (busy) return;
    // Only the targets change; Update fades the sound out over the next frames.
    targVolume = 0.0f;
    targPitch = kRestPitch;
}

void Cotton::OnTouchFinish(const VTouchPtr&) {
    if (busy) return;
    isPicked = false;
    // Completion waits for the release even if the last spot went in mid-rub. A scene without
    // spots has a count of 0 from the start and reports at its first release.
    if (amountOfDirt == 0) {
        // (a handler may add or remove handlers: the list is walked as it was)
        const auto handlers = CorrectCallback;
        for (const auto& h : handlers)
            if (h) h(0.0f);
    }
    targVolume = 0.0f;
    targPitch = 0.0f;
}

engine::Color Cotton::TintFor(float f) const {
    // A fraction that is not a finite number counts as no dirt removed, which keeps the pad white.
    f = std::isfinite(f) ? f : 0.0f;
    const float g = CubicEasing::Progress(CubicEasing::Kind::Out, f, kFirstColourShare);
    if (g < 1.0f) return engine::Color::Lerp(engine::Color(1, 1, 1, 1), firstTargetColor, std::clamp(g, 0.0f, 1.0f));
    // The ease runs over the whole fraction and not over the last three quarters. A cubic ease-in
    // has reached just 1/64 at a quarter, so the colour passes on from the first target without a
    // visible jump.
    return engine::Color::Lerp(firstTargetColor, secondTargetColor,
                               std::clamp(CubicEasing::EaseIn(f, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f));
}

void Cotton::Brush(const engine::Vector3& p, float movedPixels) {
    const engine::Vector3 d = p - prevTouchPos;
    const float s = glm::dot(d, d);
    const float pitch = std::clamp(kPitchPerSqr * s, kRestPitch, kMaxPitch);
    float volume = std::min(kVolumePerSqr * s, 1.0f);
    if (volume < kSilentBelow) volume = 0.0f;
    bool underPad = false;
    for (auto& spot : Dirts) {
        // Skips the entries emptied below and spots with no strength left.
        if (!spot || !(spot->POWERRR > 0.0f)) continue;
        const engine::Vector3 c = spot->transform()->position();
        // The reach is a square, not a circle, and depth plays no part: with a radius of 2, a pad
        // 1.9 off in both x and y still rubs the spot.
        if (!(std::abs(p.x - c.x) < spot->radius && std::abs(p.y - c.y) < spot->radius)) continue;
        underPad = true;
        if (useBrushAudio && MyAudio) {
            targVolume = volume;
            targPitch = pitch;
            if (!MyAudio->isPlaying() && MyAudio->clip()) MyAudio->Play();
        }
        // Taken off once for each spot under the pad, just as each of them loses strength. With a
        // total of 10, moving 2 pixels over one spot makes the removed fraction 0.2.
        curPower -= movedPixels;
        const float f = totalPower > 0.0f ? 1.0f - curPower / totalPower : 1.0f;
        if (rend) {
            if (auto m = rend->material()) m->SetColor(TintFor(f));
        }
        if (spot->ModPower(-movedPixels)) {
            engine::Object::Destroy(spot->gameObject());
            // The entry is emptied and not erased, because erasing would upset the running loop.
            // Emptied, it is skipped from now on, so amountOfDirt falls once for each spot. The
            // step ends here: spots further down the list wait for the next one.
            spot = nullptr;
            --amountOfDirt;
            break;
        }
    }
    if (!underPad) {
        targVolume = 0.0f;
        targPitch = kRestPitch;
    }
    prevTouchPos = p;
}

void Cotton::Update() {
    if (!useBrushAudio || !MyAudio) return;
    // At a speed of 5 the volume goes from 0 to 1 in 0.2 s, which smooths the jumps between brush
    // steps. Pitch moves at the same rate.
    const float step = swipeSoundTransformSpeed * engine::Time::deltaTime();
    MyAudio->SetPitch(engine::Mathf::MoveTowards(MyAudio->pitch(), targPitch, step));
    MyAudio->SetVolume(engine::Mathf::MoveTowards(MyAudio->volume(), targVolume, step));
}

// [SECTION] Cotton: leaving ---------------------------------------------------------------------

float Cotton::FinishThis() {
    // The guard keeps a second call from restarting the sound or the flight.
    if (m_Finishing) return 0.0f;
    m_Finishing = true;
    if (MyAudio) {
        MyAudio->SetVolume(1.0f);
        MyAudio->SetPitch(1.0f);
        MyAudio->SetClip(FinishAudioClip);
        MyAudio->SetLoop(false);
        if (FinishAudioClip) MyAudio->PlayDelayed(kFinishSoundDelay);
        StartCoroutine(SetBrushSound(0.0f));
    }
    if (OutTransform) {
        // From here the touch handlers ignore the finger, and the stopped fly-in cannot work
        // against the flight out.
        busy = true;
        StopCoroutine(kCottonIn);
        StartCoroutine(ObjOut());
        return outTime;
    }
    engine::Object::Destroy(gameObject());
    return 0.0f;
}

// The pad is destroyed only after the glide has ended, so it stays in view for the outTime that
// FinishThis returned.
engine::Routine Cotton::ObjOut() {
    busy = true;
    co_await ToolSupport::GlideTo(MyTransform, OutTransform, ToolSupport::Ease::In, outTime);
    engine::Object::Destroy(gameObject());
}

} // namespace Pawlo
