// The frog's treatment: the frog, the cream tube, the dabs and the spots (Heal_Grodilainen.h).
#include "games/animal_doctor/treatments/Heal_Grodilainen.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "games/kit/tween/CubicEasing.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using GamesKit::CubicEasing;

namespace {

// A float for a wait or a length: finite and not below 0.
float frog_NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

// The progress of a timed step: eased, limited to 0..1; a duration that cannot divide ends at once.
float frog_Progress(CubicEasing::Kind kind, float elapsed, float duration) {
    // The negated comparison also catches a not-a-number duration. The answer 1 makes the callers'
    // loops set their end pose on the first pass and leave, so a zero duration is a jump.
    if (!(duration > 0.0f) || !std::isfinite(duration)) return 1.0f;
    return std::clamp(CubicEasing::Progress(kind, elapsed, duration), 0.0f, 1.0f);
}

float frog_ClipLength(const engine::Ref<engine::AudioClip>& clip) {
    return clip ? frog_NonNegative(clip->length()) : 0.0f;
}

bool frog_NoControllerLogged = false;

} // namespace

// [SECTION] Heal_Grodilainen --------------------------------------------------------------------

void Heal_Grodilainen::Start() {
    // Registered here rather than passed around: SetCallBacks is static and finds the frog through
    // this pointer.
    grodilainen = this;
    if (!MyAudio) MyAudio = GetComponent<engine::AudioSource>();
    if (!mouthAnim || !eyesAnim) engine::Debug::LogWarning("The frog's scene lacks its mouth or its eyes");
    // Both loops run under names so that GrabCream and FinishCreamIE can stop them. Idle croaks
    // without a lead-in wait; Blink, given an empty name, skips its lead-in clip and waits 0.5 to
    // 4 seconds first.
    StartCoroutine("Idle", Idle(0.0f));
    StartCoroutine("Blink", Blink(""));
}

// Clears the pointer only if it still names this frog, so a second frog that has registered itself
// since then stays registered.
void Heal_Grodilainen::OnDestroy() {
    if (grodilainen == this) grodilainen = nullptr;
}

void Heal_Grodilainen::SetCallBacks(const engine::Ref<FrogCream>& cream) {
    if (!grodilainen || !cream) {
        ToolSupport::LogOnce(frog_NoControllerLogged, "A dab of cream was made without the frog or the dab: "
                                                      "nothing hears it");
        return;
    }
    // The dab's callbacks hold the frog weakly: they don't keep it alive, and a dab that outlives
    // the frog finds the lock empty and calls nothing. The handlers are appended, so wiring the
    // same dab twice would make each report arrive twice.
    const engine::WeakRef<Heal_Grodilainen> weak = grodilainen->SelfRef<Heal_Grodilainen>();
    cream->CorrectCallback.emplace_back([weak](float w) {
        if (auto f = weak.Lock()) f->FinishCream(w);
    });
    cream->GrabCallback.emplace_back([weak](bool g) {
        if (auto f = weak.Lock()) f->GrabCream(g);
    });
}

void Heal_Grodilainen::PlayEyes(const char* clip) {
    if (eyesAnim && eyesAnim->HasClip(clip)) eyesAnim->Play(clip);
}

// Measures the clip held in clip(), not the name last given to PlayEyes. Gives 0 without eyes or
// without a clip, so a wait on it adds no time.
float Heal_Grodilainen::EyesDefaultLength() const {
    return eyesAnim && eyesAnim->clip() ? frog_NonNegative(eyesAnim->clip()->length()) : 0.0f;
}

// Looks the length up by currentAnimName, so it has to be called after the Play whose length is
// wanted; GrabCream and FinishCreamIE both keep that order.
float Heal_Grodilainen::MouthLength() const {
    return mouthAnim ? Treatments::LengthOf(mouthAnim, mouthAnim->currentAnimName) : 0.0f;
}

// Loops until stopped by name. The wait at the front lets a transition such as "HappyToAnnoyed"
// play out before "Annoyed" replaces it.
engine::Routine Heal_Grodilainen::Idle(float waitTime) {
    co_await Treatments::Wait(waitTime);
    for (;;) {
        if (mouthAnim) mouthAnim->Play(kAnnoyed);
        if (MyAudio && croakSmall) {
            MyAudio->SetClip(croakSmall);
            MyAudio->PlayDelayed(kCroakAt);
        }
        // The pause counts from the start of "Annoyed", not from its end, so it includes the
        // animation and the delayed croak.
        co_await engine::WaitForSeconds(engine::Random::Range(kIdleMin, kIdleMax));
    }
}

// The name is taken by value, so the coroutine's frame owns its copy across the waits.
engine::Routine Heal_Grodilainen::Blink(std::string startAnim) {
    if (!startAnim.empty()) {
        PlayEyes(startAnim.c_str());
        co_await Treatments::Wait(EyesDefaultLength());
    }
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(kBlinkMin, kBlinkMax));
        // isGrabbed is read after the wait, so each blink matches whether the dab is held at that
        // moment.
        PlayEyes(isGrabbed ? kBlinkSatisfaction : kBlinkOpen);
    }
}

// Swaps the frog between its two moods. Each named loop is stopped before it is started again, so
// two copies never compete for the eyes or the mouth; while the dab is held, no idle loop runs and
// "Happy" isn't overwritten by "Annoyed".
void Heal_Grodilainen::GrabCream(bool newGrabbed) {
    isGrabbed = newGrabbed;
    if (newGrabbed) {
        StopCoroutine("Idle");
        if (mouthAnim) mouthAnim->Play(kHappy);
        StopCoroutine("Blink");
        StartCoroutine("Blink", Blink(kOpenToSatisfaction));
    } else {
        if (mouthAnim) mouthAnim->Play(kHappyToAnnoyed);
        StopCoroutine("Idle");
        // MouthLength is evaluated here, after "HappyToAnnoyed" was started above, so Idle waits
        // for that transition.
        StartCoroutine("Idle", Idle(MouthLength()));
        StopCoroutine("Blink");
        StartCoroutine("Blink", Blink(kSatisfactionToOpen));
    }
}

void Heal_Grodilainen::FinishCream(float waitTime) {
    // (the last spot reports once; a second report changes nothing)
    if (m_Finishing) return;
    m_Finishing = true;
    StartCoroutine(FinishCreamIE(waitTime));
}

// The closing sequence. Input is blocked before the first wait, so nothing can be touched while
// the last dab shrinks away; the idle loops go on through that wait and stop only when the happy
// look begins.
engine::Routine Heal_Grodilainen::FinishCreamIE(float waitTime) {
    Treatments::BlockInput();
    co_await Treatments::Wait(waitTime);
    StopCoroutine("Idle");
    StopCoroutine("Blink");
    if (mouthAnim) mouthAnim->Play(kVeryHappy);
    PlayEyes(kSatisfactionToOpen);
    if (MyAudio && croakFinal) {
        // Cuts off a small croak that may still be sounding on the same source before the clip is
        // swapped.
        MyAudio->Stop();
        MyAudio->SetClip(croakFinal);
        MyAudio->Play();
    }
    // Taken after the mouth was set to "VeryHappy", so that its length counts. The scene changes
    // only when the longest of eyes, mouth and croak is over.
    const float longest = std::max({EyesDefaultLength(), MouthLength(), frog_ClipLength(croakFinal)});
    co_await engine::WaitForSeconds(kStomachAt);
    if (stomachAnim) {
        stomachAnim->gameObject()->SetActive(true);
        // Without a clip this stays 0, and the belly object is destroyed with no delay.
        const float puff = stomachAnim->clip() ? frog_NonNegative(stomachAnim->clip()->length()) : 0.0f;
        if (stomachAnim->clip()) stomachAnim->Play();
        engine::Object::Destroy(stomachAnim->gameObject(), puff);
    }
    // The time before the puff has already passed: with a longest of 2.0 seconds, 0.2 are gone and
    // 1.8 are left to wait.
    co_await Treatments::Wait(longest - kStomachAt);
    Treatments::GoToFeeding();
}

// [SECTION] FrogSpot ----------------------------------------------------------------------------

bool FrogSpot::WhollyInView(const engine::Vector3& world, float r) {
    // Without a camera every spot counts as visible, so none removes itself.
    auto cam = engine::Camera::main();
    if (!cam) return true;
    // Turns the radius into viewport shares by projecting steps of length r along the camera's own
    // right and up axes. In a view 20 units wide and 10 high, r = 2 gives rx = 0.1 and ry = 0.2; a
    // centre at x = 0.05 then reaches -0.05 and is out.
    const engine::Vector3 origin = cam->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 o = cam->WorldToViewportPoint(origin);
    const auto view = cam->transform();
    const float rx = cam->WorldToViewportPoint(origin + view->right() * r).x - o.x;
    const float ry = cam->WorldToViewportPoint(origin + view->up() * r).y - o.y;
    const engine::Vector3 c = cam->WorldToViewportPoint(world);
    // A circle that just touches the edge still counts as inside.
    return !(c.x - rx < 0.0f || c.x + rx > 1.0f || c.y - ry < 0.0f || c.y + ry > 1.0f);
}

void FrogSpot::Awake() {
    savedPower = POWERRR;
    if (!MySpotAnim) MySpotAnim = GetComponentInChildren<engine::Animation>(true);
    if (!MyAudio) MyAudio = GetComponentInChildren<engine::AudioSource>(true);
    // (a spot that would lie partly off this screen is no part of the treatment)
    if (!WhollyInView(transform()->position(), std::isfinite(radius) ? std::abs(radius) : 0.0f))
        engine::Object::Destroy(gameObject());
}

// Works on a signed change, so rubbing passes a negative one. From 5, a change of -3 leaves 2 and
// returns false; another -3 gives -1, marks the spot busy and returns true. Later calls stop at
// the busy check, which is why the dab can count each spot off once.
bool FrogSpot::ModPower(float mod) {
    if (busy) return false;
    if (std::isfinite(mod)) POWERRR += mod;
    if (POWERRR > 0.0f) return false;
    busy = true;
    float length = 0.0f;
    if (MySpotAnim && MySpotAnim->clip()) {
        length = frog_NonNegative(MySpotAnim->clip()->length());
        MySpotAnim->Play();
    }
    // The object stays in the scene while its clip plays; busy marks it as cleared during that
    // time.
    engine::Object::Destroy(gameObject(), length);
    return true;
}

// Restores the strength alone: busy stays set, so a spot already cleared still vanishes.
void FrogSpot::ResetPower() { POWERRR = savedPower; }

// [SECTION] FrogCream: start and glide-in -------------------------------------------------------

void FrogCream::Awake() { MyTransform = transform(); }

void FrogCream::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(MainAudioSource);
    map.Remap(BrushAudioSource);
}

void FrogCream::Start() {
    Touchable_Abstract::Start();
    const float px = ScreenSizeOf(engine::Camera::main().get(), sizeToPick);
    // Kept squared, so 120 pixels become 14400.
    TestDistSqr = px * px;
    // InTransform has to be set before this runs; the tube does so right after making the copy.
    if (InTransform) StartCoroutine(kObjIn, ObjIn());
    if (MainAudioSource && InAudioClip) ToolSupport::PlayClip(MainAudioSource, InAudioClip, inAudioDelay);
    MyPS = GetComponentInChildren<engine::ParticleSystem>(true);
    if (MyPS) {
        beginScale = MyPS->transform()->localScale();
        minScale = beginScale * kSpentShare;
        beginRate = MyPS->emission().rateOverTime.multiplier();
        minRate = beginRate * kSpentShare;
    }
    // The full amount is the divisor for the spent share in brushSpots, so it's recorded before
    // any rubbing lowers Power.
    MaxPower = Power;
    // Only the spots still to clear: one cleared and still vanishing can no longer be worn, so it
    // would never be counted off.
    Spots.clear();
    for (auto& spot : engine::Object::FindObjectsOfType<FrogSpot>())
        if (spot && !spot->busy) Spots.push_back(spot);
    amountOfSpots = static_cast<int>(Spots.size());
}

engine::Routine FrogCream::ObjIn() {
    const engine::Vector3 from = MyTransform->position();
    const engine::Vector3 small(kSmallScale);
    const engine::Vector3 to = InTransform ? InTransform->position() : from;
    const engine::Vector3 toScale = InTransform ? InTransform->localScale() : engine::Vector3(1.0f);
    MyTransform->SetLocalScale(small);
    float elapsed = 0.0f;
    for (;;) {
        // The pose is set before the loop tests t, so the last pass lands exactly on the target
        // however long the final frame was.
        const float t = frog_Progress(CubicEasing::Kind::Out, elapsed, inTime);
        MyTransform->SetPosition(from + (to - from) * t);
        MyTransform->SetLocalScale(small + (toScale - small) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // Remembers the depth reached, so that MoveIt can follow the finger in x and y without
    // changing z.
    TestDepth = MyTransform->position().z;
    co_await engine::WaitForSeconds(kSettle);
    PauseParticles();
    busy = false;
    // (a dab with nothing left to clear, all spots off this screen, is the last one)
    if (amountOfSpots <= 0 && !m_Leaving) Finish();
}

// [SECTION] FrogCream: touches ------------------------------------------------------------------

void FrogCream::MyTouchTest(const VTouchPtr& touch) {
    // The dab moves, so its screen position is refreshed before the base class tests the touch
    // against it.
    if (MyTransform) {
        if (auto cam = engine::Camera::main()) {
            const engine::Vector3 s = cam->WorldToScreenPoint(MyTransform->position());
            TestPos = {s.x, s.y};
        }
    }
    Touchable_Abstract::MyTouchTest(touch);
}

void FrogCream::MoveIt(const VTouchPtr& touch) {
    auto cam = engine::Camera::main();
    if (!touch || !cam || !MyTransform) return;
    const engine::Vector3 w = cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f});
    const engine::Vector3 target{w.x, w.y, TestDepth};
    // The share of the remaining distance covered this frame: at 1/60 second and speed 10 it is
    // about 0.17, so the dab trails the finger. A frame of 0.2 seconds would give 2; the limit of
    // 1 keeps the dab from overshooting.
    const float k = std::clamp(engine::Time::deltaTime() * followSpeed, 0.0f, 1.0f);
    const engine::Vector3 p = MyTransform->position();
    MyTransform->SetPosition(p + (target - p) * k);
    // The finger's travel in pixels, not the dab's, is what uses up cream and wears spots; the
    // dab's own movement sets the sound.
    const float swipe = glm::length(touch->deltaPosition);
    brushSpots(std::isfinite(swipe) ? swipe : 0.0f);
}

void FrogCream::RaiseGrab(bool grabbed) {
    // Loops over a copy, so a handler that changes the list can't invalidate the loop.
    const auto handlers = GrabCallback;
    for (const auto& h : handlers)
        if (h) h(grabbed);
}

void FrogCream::RaiseCorrect(float waitTime) {
    const auto handlers = CorrectCallback;
    for (const auto& h : handlers)
        if (h) h(waitTime);
}

void FrogCream::PauseParticles() {
    if (MyPS) MyPS->Pause();
    particleIsPlaying = false;
}

void FrogCream::OnTouchBegin(const VTouchPtr& touch) {
    if (busy) return;
    // Ends a glide-in still running, which would otherwise keep pulling the dab away from the
    // finger.
    StopCoroutine(kObjIn);
    isPicked = true;
    MoveIt(touch);
    if (MainAudioSource && PickAudioClip) ToolSupport::PlayClip(MainAudioSource, PickAudioClip);
    RaiseGrab(true);
}

void FrogCream::OnTouchMove(const VTouchPtr& touch) {
    if (busy) return;
    // Particles run while the finger moves; OnTouchHold pauses them when it rests. The flag avoids
    // calling Play on every move.
    if (!particleIsPlaying && MyPS) {
        MyPS->Play();
        particleIsPlaying = true;
    }
    MoveIt(touch);
}

void FrogCream::OnTouchHold(const VTouchPtr& touch) {
    if (busy) return;
    if (particleIsPlaying) PauseParticles();
    MoveIt(touch);
}

void FrogCream::OnTouchFinish(const VTouchPtr& touch) {
    if (busy) return;
    isPicked = false;
    MoveIt(touch);
    RaiseGrab(false);
    if (particleIsPlaying) PauseParticles();
}

// [SECTION] FrogCream: rubbing ------------------------------------------------------------------

void FrogCream::Spend(float t) {
    if (!MyPS) return;
    // Blends from full at t = 0 to a tenth at t = 1: a rate of 50 falls to 27.5 when half the
    // cream is spent.
    MyPS->transform()->SetLocalScale(beginScale + (minScale - beginScale) * t);
    MyPS->emission().rateOverTime.SetMultiplier(beginRate + (minRate - beginRate) * t);
}

void FrogCream::brushSpots(float swipe) {
    if (!MyTransform || m_Leaving) return;
    // (nothing left to clear: a dab touched before its glide-in ended finishes here)
    if (amountOfSpots <= 0) {
        Finish();
        return;
    }
    const engine::Vector3 p = MyTransform->position();
    const engine::Vector3 d = p - prevTouchPos;
    // Squared distance drives the sound. A step of 0.3 units gives s = 0.09, so volume 0.9 and
    // pitch 1.08; a step of 0.05 gives volume 0.025, which is cut to silence, and the lowest
    // pitch.
    const float s = glm::dot(d, d);
    targVolume = std::min(kVolumePerSqr * s, 1.0f);
    if (targVolume < kSilentBelow) targVolume = 0.0f;
    targPitch = std::clamp(kPitchPerSqr * s, kMinPitch, kMaxPitch);
    if (BrushAudioSource && BrushAudioSource->clip() && !BrushAudioSource->isPlaying()) BrushAudioSource->Play();
    for (auto& spot : Spots) {
        if (!spot || spot->busy || !(spot->POWERRR > 0.0f)) continue;
        const engine::Vector3 c = spot->transform()->position();
        const float dx = p.x - c.x, dy = p.y - c.y;
        // Depth is ignored. The squares are added, so a radius of 2 and a hitSize of 1 reach about
        // 2.24 units, not 3.
        if (!(dx * dx + dy * dy < spot->radius * spot->radius + hitSize * hitSize)) continue;
        // Charged for every spot under the dab: a swipe of 30 pixels across two overlapping spots
        // costs 60.
        Power -= swipe;
        // (a dab made without cream counts as empty)
        const float t = MaxPower > 0.0f ? std::clamp(1.0f - Power / MaxPower, 0.0f, 1.0f) : 1.0f;
        Spend(t);
        // Tested before the spot is worn, so the stroke that empties the dab takes nothing from
        // this spot.
        if (Power <= 0.0f || !(MaxPower > 0.0f)) {
            RunOut();
            break;
        }
        if (spot->ModPower(-swipe)) {
            --amountOfSpots;
            if (amountOfSpots <= 0) {
                Finish();
                break;
            }
        }
    }
    prevTouchPos = p;
}

// m_Leaving is set first, so brushSpots does nothing more while the dab shrinks. The frog is told
// the dab is let go, and the tube brings the next one.
void FrogCream::RunOut() {
    m_Leaving = true;
    RaiseGrab(false);
    StartCoroutine(kObjOut, ObjOut());
    if (creamTube) creamTube->ComeOnIn();
}

// Unlike RunOut, this calls no tube and leaves the frog's happy look alone. With the default
// correctDelay the frog waits 0.5 + 0.5 = 1 second; that wait runs on the frog, so it survives the
// dab's removal.
void FrogCream::Finish() {
    m_Leaving = true;
    StartCoroutine(ObjOut());
    targVolume = 0.0f;
    targPitch = kMinPitch;
    RaiseCorrect(correctDelay + 0.5f);
}

void FrogCream::Update() {
    if (!BrushAudioSource) return;
    // Moves pitch and volume at a steady pace: at speed 5, silence to full volume takes 0.2
    // seconds, which smooths the jumps brushSpots makes in the targets.
    const float step = swipeSoundTransformSpeed * engine::Time::deltaTime();
    BrushAudioSource->SetPitch(engine::Mathf::MoveTowards(BrushAudioSource->pitch(), targPitch, step));
    BrushAudioSource->SetVolume(engine::Mathf::MoveTowards(BrushAudioSource->volume(), targVolume, step));
}

// Sets busy so that the touch handlers ignore the dab, then shrinks it from whatever scale it has
// now and destroys it.
engine::Routine FrogCream::ObjOut() {
    busy = true;
    const engine::Vector3 from = MyTransform->localScale();
    const engine::Vector3 small(kSmallScale);
    float elapsed = 0.0f;
    for (;;) {
        const float t = frog_Progress(CubicEasing::Kind::In, elapsed, outTime);
        MyTransform->SetLocalScale(from + (small - from) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    engine::Object::Destroy(gameObject());
}

// [SECTION] CreamTube ---------------------------------------------------------------------------

void CreamTube::Awake() { MyTransform = transform(); }

void CreamTube::Update() {
    if (!hasSetInPos) SetUp();
}

// Runs once, from the first Update. It works out the resting place at the right edge and the touch
// area there, then leaves the tube at its outside place to wait for the first slide-in.
void CreamTube::SetUp() {
    MyAudio = GetComponentInChildren<engine::AudioSource>(true);
    if (OutTransform) MyTransform->SetPosition(OutTransform->position());
    inPos = MyTransform->position();
    auto cam = engine::Camera::main();
    auto box = GetComponentInChildren<engine::BoxCollider2D>(true);
    if (box && cam) {
        const auto bt = box->transform();
        const engine::Vector3 scale = bt->lossyScale();
        // Half extents in world units; the absolute values keep a mirrored, negative scale from
        // giving a negative size.
        const engine::Vector2 half{std::abs(box->size().x * scale.x) * 0.5f, std::abs(box->size().y * scale.y) * 0.5f};
        const float rightEdge = cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0.0f, 0.0f}).x;
        // Only x is replaced; y and z come from the outside place. With the edge at x = 10 and a
        // half width of 1.5, the tube rests at 8.5.
        inPos.x = rightEdge - half.x;
        // Moved to the resting place just for measuring, so that the box projects to where the
        // tube will be tapped; it is put back below.
        MyTransform->SetPosition(inPos);
        const engine::Vector3 centre = bt->TransformPoint({box->offset().x, box->offset().y, 0.0f});
        const engine::Vector3 s = cam->WorldToScreenPoint(centre);
        const engine::Vector3 corner = cam->WorldToScreenPoint(centre + engine::Vector3{half.x, half.y, 0.0f});
        TestPos = {s.x, s.y};
        TestSize = {std::abs(corner.x - s.x), std::abs(corner.y - s.y)};
        TouchPosTest = [this](const VTouchPtr& t) { return BoxTest(t); };
        if (OutTransform) MyTransform->SetPosition(OutTransform->position());
        engine::Object::Destroy(box);
    } else {
        engine::Debug::LogWarning("The cream tube has no box to measure itself by: it stays where it is");
    }
    MyMF = GetComponentInChildren<engine::MeshFilter>(true);
    if (MyMF) saveMesh = MyMF->sharedMesh();
    StartCoroutine(kStartDelay, StartDelay());
    hasSetInPos = true;
}

void CreamTube::PlaySound(const engine::Ref<engine::AudioClip>& clip, float delay) {
    if (MyAudio && clip) ToolSupport::PlayClip(MyAudio, clip, delay);
}

engine::Routine CreamTube::StartDelay() {
    co_await engine::WaitForSeconds(kFirstWait);
    ComeOnIn();
}

void CreamTube::ComeOnIn() { StartCoroutine(kObjIn, ObjIn()); }

engine::Routine CreamTube::ObjIn() {
    co_await engine::WaitForSeconds(kInWait);
    PlaySound(InAudioClip, inAudioDelay);
    // Undoes the squeezed look from the last tap before the tube slides into view.
    if (MyMF && saveMesh) MyMF->SetSharedMesh(saveMesh);
    const engine::Vector3 from = MyTransform->position();
    float elapsed = 0.0f;
    for (;;) {
        const float t = frog_Progress(CubicEasing::Kind::Out, elapsed, inTime);
        MyTransform->SetPosition(from + (inPos - from) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    if (MyMF) {
        if (auto anim = MyMF->GetComponent<engine::Animation>(); anim && anim->clip()) anim->Play();
    }
    // Taps count from here on, once the tube has arrived.
    busy = false;
}

void CreamTube::OnTouchBegin(const VTouchPtr&) {
    if (busy) return;
    StopCoroutine(kObjIn);
    PlaySound(PickAudioClip, 0.0f);
    StartCoroutine(kObjOut, ObjOut());
}

engine::Routine CreamTube::ObjOut() {
    // Stays set after the tube has slid out; ObjIn clears it on the next arrival, so one visit
    // gives one dab.
    busy = true;
    if (MyMF && SqueezedMesh) MyMF->SetSharedMesh(SqueezedMesh);
    if (CreamObj) {
        const engine::Vector3 at = CreamSpawnPos ? CreamSpawnPos->position() : MyTransform->position();
        auto copy = VumoNavigation::SceneObjectUtil::Instantiate(CreamObj, at, engine::Quat::identity);
        auto cream = copy ? copy->GetComponentInChildren<FrogCream>(true) : nullptr;
        if (cream) {
            // Filled in straight after the copy is made, so the glide target is there when the dab
            // starts, and the tube when it runs out.
            cream->InTransform = CreamGoTo;
            cream->creamTube = SelfRef<CreamTube>();
            Heal_Grodilainen::SetCallBacks(cream);
            lastCream = cream;
        } else {
            ToolSupport::LogOnce(m_NoDabLogged, "The cream tube's dab has no cream on it");
        }
    } else {
        ToolSupport::LogOnce(m_NoDabLogged, "The cream tube has no dab to squeeze out");
    }
    // Leaves the squeezed mesh in view for half a second before the tube slides away.
    co_await engine::WaitForSeconds(kOutWait);
    PlaySound(OutAudioClip, inAudioDelay);
    const engine::Vector3 from = MyTransform->position();
    const engine::Vector3 to = OutTransform ? OutTransform->position() : from;
    float elapsed = 0.0f;
    for (;;) {
        const float t = frog_Progress(CubicEasing::Kind::In, elapsed, outTime);
        MyTransform->SetPosition(from + (to - from) * t);
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

} // namespace Pawlo
