// The guinea pig's controller, its brush, the toothpaste button and the junk (Heal_Marsvin.h).
#include "games/animal_doctor/treatments/Heal_Marsvin.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pawlo {

namespace {

// Depth is left out and no root is taken, so callers must compare the result with a squared
// radius.
float SquaredXY(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The pose the face takes at pinch t: the cheeks in by 0.75 t, the mouth's height squashed by 0.1 t.
struct MarsvinFacePose {
    // These are whole local positions and a whole scale, ready to be set, not offsets to add to
    // the current ones.
    engine::Vector3 cheekLeft, cheekRight, mouthScale;
};

MarsvinFacePose MarsvinPoseAt(const Heal_Marsvin& c, float t) {
    // The cheeks move towards each other, left by +x and right by -x. At t = 0.5 each has moved
    // 0.375 and the mouth has 0.95 of its height. Everything is worked out from the saved rest
    // values, so repeated calls do not add up.
    const engine::Vector3 in{Heal_Marsvin::kCheekPinch * t, 0.0f, 0.0f};
    engine::Vector3 mouth = c.mouthSaveScale;
    mouth.y *= 1.0f - Heal_Marsvin::kMouthPinch * t;
    return {c.cheekLeftRootPos + in, c.cheekRightRootPos - in, mouth};
}

} // namespace

// [SECTION] JunkBetweenTeeth ----------------------------------------------------------------------

void JunkBetweenTeeth::Awake() { savedPower = POWERRR; }

// [SECTION] Heal_Marsvin --------------------------------------------------------------------------

float Heal_Marsvin::FacePinch(float d2, bool done) {
    // A finished treatment always gives the relaxed face. A non-finite distance, which is what
    // OnTouchMove passes when the paste end or the mouth is missing, gives the full pinch.
    if (done || !std::isfinite(d2)) return done ? 0.0f : 1.0f;
    // The input is a squared distance: up to 5 the face is relaxed, from 25 on it is fully
    // pinched, and 15 gives 0.5. In plain distance that runs from about 2.2 to 5 units.
    return engine::Mathf::Clamp01(0.05f * d2 - 0.25f);
}

// m is the squared length of one step of the finger. 0.05 gives half volume, 0.1 and above gives
// full volume, and 0.005 gives 0.05, which is cut to silence.
float Heal_Marsvin::VolumeTarget(float m) {
    if (!std::isfinite(m)) return 0.0f;
    const float v = std::min(10.0f * m, 1.0f);
    // (a step of a tenth of a unit, or less, is no stroke: silence)
    return v <= 0.1f ? 0.0f : v;
}

// A squared step up to 0.05 gives the lowest pitch, 0.06 gives 0.9, and from about 0.083 on the
// pitch stays at 1.25.
float Heal_Marsvin::PitchTarget(float m) {
    if (!std::isfinite(m)) return 0.75f;
    return engine::Mathf::Clamp(15.0f * m, 0.75f, 1.25f);
}

void Heal_Marsvin::Start() {
    Touchable_Abstract::Start();
    m_Camera = GetComponent<engine::Camera>();
    m_Audio = GetComponent<engine::AudioSource>();
    if (ToothPaste) toothPastParticles = ToothPaste->GetComponent<engine::ParticleSystem>();
    // The eyes' rest is a world position while the cheeks' is local; the setters below use the
    // same spaces, and mixing them would make the face jump.
    if (EyesTransform) eyesRootPos = EyesTransform->position();
    if (CheekLeft) cheekLeftRootPos = CheekLeft->localPosition();
    if (CheekRight) cheekRightRootPos = CheekRight->localPosition();
    if (Mouth) mouthSaveScale = Mouth->localScale();
    if (!ToothPaste || !Mouth) engine::Debug::LogWarning("The guinea pig's scene has no paste end or no mouth");
    // (every touch that begins while it follows none is the controller's, whatever else it reaches)
    TouchPosTest = nullptr;
    TouchDepthTest = nullptr;
    // Started after the rest pose has been read, because it eases towards that pose. As nothing is
    // done yet, it brings the face into the full pinch.
    StartCoroutine(kResetStuff, ResetStuff());
}

// The controller's own camera comes before the main one. With neither, the touch position is
// returned unchanged.
engine::Vector3 Heal_Marsvin::WorldPoint(const VTouchPtr& touch) const {
    auto cam = m_Camera ? m_Camera : engine::Camera::main();
    if (!cam) return touch->position;
    return cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f});
}

void Heal_Marsvin::SetEyesPos(const engine::Vector3& newPos) {
    if (!EyesTransform) return;
    const engine::Vector3 current = EyesTransform->position();
    // The eyes go a fixed share of the finger's offset from their rest place, not from where they
    // are now, so a resting finger does not make them creep.
    EyesTransform->SetPosition({eyesRootPos.x + kEyesFollow * (newPos.x - eyesRootPos.x),
                                eyesRootPos.y + kEyesFollow * (newPos.y - eyesRootPos.y),
                                eyesRootPos.z + kEyesFollow * (current.z - eyesRootPos.z)});
}

// The rate is per distance travelled, so foam appears only while the paste end moves, and a rate
// of 0 ends it.
void Heal_Marsvin::SetFoam(float rate) {
    if (toothPastParticles) toothPastParticles->emission().rateOverDistance = engine::MinMaxCurve(rate);
}

void Heal_Marsvin::SetPinch(float t) {
    const MarsvinFacePose pose = MarsvinPoseAt(*this, t);
    if (CheekLeft) CheekLeft->SetLocalPosition(pose.cheekLeft);
    if (CheekRight) CheekRight->SetLocalPosition(pose.cheekRight);
    if (Mouth) Mouth->SetLocalScale(pose.mouthScale);
}

void Heal_Marsvin::OnTouchBegin(const VTouchPtr& touch) {
    if (!touch) return;
    SetEyesPos(WorldPoint(touch));
    // A reset still running would go on setting the eyes and the face each frame against the
    // finger.
    StopCoroutine(kResetStuff);
}

void Heal_Marsvin::OnTouchMove(const VTouchPtr& touch) {
    if (!touch) return;
    const engine::Vector3 w = WorldPoint(touch);
    SetEyesPos(w);
    const float d2 = ToothPaste && Mouth ? SquaredXY(ToothPaste->position(), Mouth->position())
                                         : std::numeric_limits<float>::infinity();
    if (d2 < MouthRadius * MouthRadius && !isDone) {
        const engine::Vector3 step = w - prevTouchPos;
        // The squared length of the step since the last move, which is the measure both targets
        // expect.
        const float m = glm::dot(step, step);
        SetFoam(kFoamRate);
        targVolume = VolumeTarget(m);
        targPitch = PitchTarget(m);
        // Started only when silent, so that strokes do not restart the clip. Leaving the mouth
        // does not stop it; Update lets the volume sink to 0 instead.
        if (m_Audio && !m_Audio->isPlaying() && m_Audio->clip()) m_Audio->Play();
    } else {
        SetFoam(0.0f);
        targVolume = targPitch = 0.0f;
    }
    SetPinch(FacePinch(d2, isDone));
    // Kept outside the mouth as well, so the first stroke inside is measured from the previous
    // move and not from a far-off point.
    prevTouchPos = w;
}

void Heal_Marsvin::OnTouchFinish(const VTouchPtr&) {
    StartCoroutine(kResetStuff, ResetStuff());
    SetFoam(0.0f);
    targVolume = targPitch = 0.0f;
}

engine::Routine Heal_Marsvin::ResetStuff() {
    // From where they are to the rest pose: pinched, unless the treatment is done (asked at each
    // step: the brush's release that finishes it comes just after the controller's).
    const engine::Vector3 eyesFrom = EyesTransform ? EyesTransform->position() : eyesRootPos;
    const engine::Vector3 leftFrom = CheekLeft ? CheekLeft->localPosition() : cheekLeftRootPos;
    const engine::Vector3 rightFrom = CheekRight ? CheekRight->localPosition() : cheekRightRootPos;
    const engine::Vector3 mouthFrom = Mouth ? Mouth->localScale() : mouthSaveScale;
    const float start = engine::Time::time();
    float t = 0.0f;
    // The pose is set before the end is tested, so the last pass at t = 1 lands exactly on the
    // goal. The start values stay fixed while the goal may change from pinched to relaxed on the
    // way.
    do {
        t = engine::Mathf::Clamp01(
            GamesKit::CubicEasing::Progress(ToolSupport::Ease::Out, engine::Time::time() - start, kResetTime));
        const MarsvinFacePose to = MarsvinPoseAt(*this, isDone ? 0.0f : 1.0f);
        if (EyesTransform) EyesTransform->SetPosition(eyesFrom + (eyesRootPos - eyesFrom) * t);
        if (CheekLeft) CheekLeft->SetLocalPosition(leftFrom + (to.cheekLeft - leftFrom) * t);
        if (CheekRight) CheekRight->SetLocalPosition(rightFrom + (to.cheekRight - rightFrom) * t);
        if (Mouth) Mouth->SetLocalScale(mouthFrom + (to.mouthScale - mouthFrom) * t);
        if (t < 1.0f) co_await engine::NextFrame();
    } while (t < 1.0f);
}

void Heal_Marsvin::Update() {
    if (!m_Audio) return;
    // The most that pitch and volume may change in this frame: a speed of 2 over 0.05 s allows
    // 0.1. This smooths the jumps in the targets between one touch move and the next.
    const float step = brushSoundTransformSpeed * engine::Time::deltaTime();
    m_Audio->SetPitch(engine::Mathf::MoveTowards(m_Audio->pitch(), targPitch, step));
    m_Audio->SetVolume(engine::Mathf::MoveTowards(m_Audio->volume(), targVolume, step));
}

// [SECTION] Toothbrush ----------------------------------------------------------------------------

void Toothbrush::Start() {
    Touchable_Abstract::Start();
    m_Audio = GetComponent<engine::AudioSource>();
    m_Anim = GetComponentInChildren<engine::Animation>();
    // The pick radius: the drawing's corner, taken into the brush's own coordinates, on screen.
    TestDistSqr = 0.0f;
    auto cam = engine::Camera::main();
    if (auto renderer = GetComponentInChildren<engine::Renderer>(); renderer && cam) {
        const engine::Bounds b = renderer->bounds();
        const engine::Vector3 corner = transform()->InverseTransformPoint(b.center + b.extents);
        // The corner is in the brush's own coordinates but is projected like a world point, so the
        // result relies on the world's origin lying at mid-screen. On a screen 1000 wide, a corner
        // at 580 gives a radius of 80 and a stored 6400.
        const float r = cam->WorldToScreenPoint(corner).x - 0.5f * static_cast<float>(engine::Screen::width());
        if (std::isfinite(r)) TestDistSqr = r * r;
    }
    if (TestDistSqr <= 0.0f) engine::Debug::LogWarning("The toothbrush has no drawing to be picked by");
    savePos = transform()->position();
    saveRot = transform()->rotation();
    Junks = engine::Object::FindObjectsOfType<JunkBetweenTeeth>();
    // Counted once here and then lowered only in brushJunks, one for each piece popped.
    amountOfJunk = static_cast<int>(Junks.size());
}

void Toothbrush::MyTouchTest(const VTouchPtr& touch) {
    // The brush moves with the finger, so its place on screen is worked out anew before each test;
    // without a camera the last one stands.
    if (auto cam = engine::Camera::main()) {
        const engine::Vector3 s = cam->WorldToScreenPoint(transform()->position());
        TestPos = {s.x, s.y};
    }
    Touchable_Abstract::MyTouchTest(touch);
}

void Toothbrush::FollowFinger(const VTouchPtr& touch) {
    const engine::Vector3 w = ToolSupport::ScreenToWorld({touch->position.x, touch->position.y});
    transform()->SetPosition({w.x, w.y, TestDepth});
}

void Toothbrush::CrossFadeTo(const char* clip) {
    if (m_Anim && m_Anim->GetClip(clip)) m_Anim->CrossFade(clip, kCrossFade);
}

void Toothbrush::OnTouchBegin(const VTouchPtr& touch) {
    if (busy || !touch) return;
    FollowFinger(touch);
    if (m_Audio && !PickToothbrush.empty()) ToolSupport::PlayClip(m_Audio, ToolSupport::RandomClip(PickToothbrush));
    CrossFadeTo(kStraighten);
}

void Toothbrush::OnTouchMove(const VTouchPtr& touch) {
    if (busy || !touch) return;
    FollowFinger(touch);
    // Called after the brush has moved, so the tip is measured at its new place.
    brushJunks(touch);
}

void Toothbrush::OnTouchFinish(const VTouchPtr&) {
    if (busy) return;
    // Popping the last piece does not end the treatment by itself: it ends when the finger is
    // lifted with no junk left. With no junk in the scene, the first release does it.
    if (amountOfJunk > 0) {
        CrossFadeTo(kGoBack);
        return;
    }
    Finish();
}

void Toothbrush::brushJunks(const VTouchPtr& touch) {
    if (!Tip || !touch) return;
    const int before = amountOfJunk;
    const float rubbed = glm::length(touch->deltaPosition);
    // A non-finite movement counts as no rubbing; once in POWERRR it would spoil every later
    // comparison.
    const float length = std::isfinite(rubbed) ? rubbed : 0.0f;
    for (const auto& junk : Junks) {
        if (!junk || junk->popped) continue;
        const float d2 = SquaredXY(Tip->position(), junk->transform()->position());
        if (d2 >= junk->radius * junk->radius) continue;
        junk->POWERRR -= length;
        // With a power of 100, a rub of 60 leaves 40 and a second one gives -20, which pops the
        // piece. Exactly 0 does not pop it yet.
        if (!(junk->POWERRR < 0.0f)) continue;
        if (m_Audio) ToolSupport::PlayClip(m_Audio, JunkAway);
        auto anim = junk->GetComponent<engine::Animation>();
        if (anim && anim->clip()) {
            anim->Play();
            engine::Object::Destroy(junk->gameObject(), anim->clip()->length());
        } else {
            engine::Object::Destroy(junk->gameObject());
        }
        // The piece stays in the list while its clip plays, and this mark keeps it from being
        // rubbed and counted a second time.
        junk->popped = true;
        --amountOfJunk;
        // At most one piece pops in a move, even where several lie under the tip.
        break;
    }
    // A pop gives the remaining pieces their full power back, so rubbing does not carry over: a
    // neighbour worn from 100 down to 30 starts at 100 again.
    if (amountOfJunk < before)
        for (const auto& junk : Junks)
            if (junk && !junk->popped) junk->POWERRR = junk->savedPower;
}

void Toothbrush::Finish() {
    // The controller's ResetStuff reads this at each step, so a face on its way back to the pinch
    // turns towards the relaxed pose.
    if (auto controller = engine::Object::FindObjectOfType<Heal_Marsvin>()) controller->isDone = true;
    // From here the touch methods return at once, so the ending runs a single time and the finger
    // cannot pull the brush out of its glide.
    busy = true;
    if (GoOutPos)
        StartCoroutine(kGoOut, ToolSupport::Glide(transform(), nullptr, GoOutPos->position(), transform()->rotation(),
                                                  ToolSupport::Ease::InOut, kGoOutTime));
    CrossFadeTo(kGoBack);
    // Runs beside the glide and does not wait for it, so the ending comes even without a GoOutPos.
    StartCoroutine(TwinkleTwinkle());
}

engine::Routine Toothbrush::TwinkleTwinkle() {
    Treatments::BlockInput();
    co_await engine::WaitForSeconds(kTwinkleWait);
    // The routine holds its own copy across the waits, so changes to the list meanwhile do not
    // disturb the loop.
    const auto sparkles = particles;
    for (const auto& ps : sparkles) {
        // An empty entry still gets its sound and its pause, so the length of the ending depends
        // on the number of entries.
        if (m_Audio && !Twinkle.empty()) m_Audio->PlayOneShot(ToolSupport::RandomClip(Twinkle));
        if (ps) ps->Play();
        co_await engine::WaitForSeconds(kTwinkleStep);
    }
    co_await engine::WaitForSeconds(kTwinkleEnd);
    Treatments::GoToFeeding();
}

// [SECTION] ToothPasteButton ----------------------------------------------------------------------

void ToothPasteButton::Start() {
    GUI_Button_Abstract::Start();
    MySpriteAnim = GetComponentInChildren<SpriteAnimsHelper>();
    if (!MySpriteAnim) engine::Debug::LogError("No toothpaste!");
}

// Done after the frame's updates, so the button's touch area follows a movement made in the same
// frame.
void ToothPasteButton::LateUpdate() { UpdateScreenPosFromWorld(); }

void ToothPasteButton::NotifyTouchBegin() {
    if (pasteBusy) return;
    // Not cleared again: the tube is squeezed once, and the button goes when KillToothPasteTube
    // ends.
    pasteBusy = true;
    if (ToothPasteMF && SqueezedMesh) ToothPasteMF->SetSharedMesh(SqueezedMesh);
    if (MyAudio && MyAudio->clip()) MyAudio->Play();
    // Stays 0 without a paste animation, and the brush then comes after kBrushAfter alone.
    float length = 0.0f;
    if (MySpriteAnim) {
        // (the paste stays where it comes out, whatever the button does next)
        MySpriteAnim->transform()->SetParent(VumoNavigation::SceneObjectUtil::RootTransform(), true);
        MySpriteAnim->transform()->SetRotation(engine::Quat::identity);
        MySpriteAnim->Play(kToothpaste);
        length = Treatments::LengthOf(MySpriteAnim, kToothpaste);
    }
    StartCoroutine(KillToothPasteTube(length));
}

void ToothPasteButton::NotifyTouchFinish() { StartCoroutine(AwaySoundDelayed(awayAudioDelay)); }

engine::Routine ToothPasteButton::KillToothPasteTube(float waitTime) {
    // A negative or non-finite length counts as 0, so the brush is handed over in any case.
    co_await Treatments::Wait(std::max(0.0f, std::isfinite(waitTime) ? waitTime : 0.0f) + kBrushAfter);
    // The paste was moved under the scene's root, so it does not go with the button and has to be
    // destroyed by itself.
    if (MySpriteAnim) engine::Object::Destroy(MySpriteAnim->gameObject());
    if (interactiveToothbrush) {
        interactiveToothbrush->SetActive(true);
        auto main = engine::Camera::main();
        if (GUIToothBrush && GUIcam && main) {
            // The drawn brush's place goes from the GUI camera to pixels and from there into the
            // main camera's world, so the real brush appears at the same spot on screen. If one of
            // the three is missing, it keeps its own position.
            const engine::Vector3 s = GUIcam->WorldToScreenPoint(GUIToothBrush->position());
            const engine::Vector3 w = main->ScreenToWorldPoint({s.x, s.y, 0.0f});
            interactiveToothbrush->transform()->SetPosition({w.x, w.y, kBrushDepth});
        }
    } else {
        engine::Debug::LogError("The toothpaste button has no brush to hand over");
    }
    // Kept last, since this routine runs on the very object being destroyed.
    engine::Object::Destroy(gameObject());
}

engine::Routine ToothPasteButton::AwaySoundDelayed(float waitTime) {
    co_await Treatments::Wait(waitTime);
    if (MyAudio && AwayAudioClip) MyAudio->PlayOneShot(AwayAudioClip);
}

} // namespace Pawlo
