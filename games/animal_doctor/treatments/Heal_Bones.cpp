// The bone piece and the pigeon's and rabbit's scenes (Heal_Bones.h).
#include "games/animal_doctor/treatments/Heal_Bones.h"

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/tools/ToolSupport.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

namespace {

using ToolSupport::Ease;

constexpr const char* kBoneIn = "ObjIn";
constexpr const char* kBoneBack = "ResetObjPos";
constexpr const char* kRabbitIdle = "Idle";
constexpr const char* kRabbitHappy = "Happy";
// A dragged piece is held this far below its starting z: one that starts at z 5 is carried at z 3.
constexpr float kBoneLift = 2.0f;
// (a release exactly at the reach counts, whatever the rounding of the pixels it came through)
constexpr float kReachSlack = 1e-4f;

// A time that is zero, negative, infinite or not a number becomes a wait of one frame, so a
// routine still suspends here when a clip is missing and its length comes out as 0.
engine::Routine BoneWait(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
}

// The normalised linear blend of two rotations along the shorter way.
engine::Quaternion BoneBlend(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way round, so one end is flipped.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const engine::Quaternion q = a * (1.0f - t) + b * t;
    const float len = glm::length(q);
    // Blending shortens the quaternion, so it is scaled back to length 1; a zero length gives back
    // the first rotation instead of dividing by zero.
    return len > 0.0f ? q / len : a;
}

float WingClipLength(const engine::Ref<engine::Animation>& anim) {
    return anim && anim->clip() ? anim->clip()->length() : 0.0f;
}

void SwitchToFeeding() { GUI_Controller::SwitchScene("_Feeding", GUI_Controller::TransitionType::Stars, false, false); }

} // namespace

// [SECTION] The piece -------------------------------------------------------------------------------

void Bone::Awake() {
    // The rest pose is the end of the slide-in where there is one, so a piece grabbed in mid-slide
    // and let go glides there and not to the point where it was caught.
    const auto& pose = InTransform ? InTransform : transform();
    saveLoc = pose->position();
    saveRot = pose->rotation();
}

void Bone::Start() {
    Touchable_Abstract::Start();
    // Read before ObjIn is started, so the carrying depth comes from where the piece stood in the
    // scene and not from InTransform.
    m_StartDepth = transform()->position().z;
    const float p = ScreenSizeOf(engine::Camera::main().get(), sizeToPick);
    TestDistSqr = p * p;
    TouchDepthTest = nullptr; // (the distance alone decides)
    MyAudio = GetComponentInChildren<engine::AudioSource>(true);
    // Follow and OnTouchFinish use MoveToTransform unchecked and rely on m_Inert to return first.
    // The slide-in below still runs for such a piece.
    if (!MoveToTransform) {
        m_Inert = true;
        ToolSupport::LogOnce(m_NoGoalLogged, "The piece " + gameObject()->name() + " has no goal: it takes no touch");
    }
    if (InTransform) StartCoroutine(kBoneIn, ObjIn());
}

void Bone::Play(const engine::Ref<engine::AudioClip>& clip) { ToolSupport::PlayClip(MyAudio, clip); }

void Bone::MyTouchTest(const VTouchPtr& touch) {
    if (m_Inert) return;
    // The piece moves, so its screen position is refreshed before the base class runs its test.
    TestPos = ToolSupport::WorldToScreen(transform()->position());
    Touchable_Abstract::MyTouchTest(touch);
}

void Bone::OnTouchBegin(const VTouchPtr& touch) {
    if (busy || m_Inert) return;
    // The slide-in and the glide home both move the transform and would pull against the finger,
    // so a pick-up stops both. Stopping ObjIn early also skips its saves, which leaves the rest
    // pose from Awake in force.
    StopCoroutine(kBoneIn);
    Follow(touch);
    if (MyAudio && !PickAudioClips.empty()) Play(ToolSupport::RandomClip(PickAudioClips));
    StopCoroutine(kBoneBack);
}

void Bone::OnTouchMove(const VTouchPtr& touch) { Follow(touch); }

void Bone::OnTouchHold(const VTouchPtr& touch) { Follow(touch); }

void Bone::Follow(const VTouchPtr& touch) {
    if (busy || m_Inert) return;
    // Without a touch the last known pixel stays the target.
    if (touch) m_TouchPixel = {touch->position.x, touch->position.y};
    const engine::Vector3 w = ToolSupport::ScreenToWorld(m_TouchPixel);
    const float lifted = m_StartDepth - kBoneLift;
    const engine::Vector3 target{w.x, w.y, lifted};
    auto me = transform();
    const engine::Vector3 p = me->position();
    // The piece covers a share of the remaining way per call: at followSpeed 10 and a 0.02 s frame
    // that is 20 percent. The clamp makes a frame longer than 0.1 s land on the target and not
    // beyond it.
    const engine::Vector3 moved = p + (target - p) * engine::Mathf::Clamp01(engine::Time::deltaTime() * followSpeed);
    me->SetPosition(moved);
    const engine::Vector3 goal = MoveToTransform->position();
    // Depth is compared with the carrying depth, not the goal's, so the lift itself does not hold
    // back the turn towards the goal.
    const float dx = moved.x - goal.x, dy = moved.y - goal.y, dz = moved.z - lifted;
    const float b = ToolSupport::ScreenOriginWorldX();
    float blend = 0.0f;
    if (b * b > 0.0f) {
        // The rotation goes from the rest pose (0) to the goal's (1) as the piece nears. With
        // sizeToPick 1 and b of -5, a distance of 3 gives a = (9 - 1) / 25 = 0.32 and a blend of
        // 0.68; within a distance of 1 the piece is fully turned. A b of zero keeps the rest
        // rotation.
        const float a = (dx * dx + dy * dy + dz * dz - sizeToPick * sizeToPick) / (b * b);
        blend = a < 0.0f ? 1.0f : 1.0f - std::min(a, 1.0f);
    }
    me->SetRotation(BoneBlend(saveRot, MoveToTransform->rotation(), blend));
}

void Bone::OnTouchFinish(const VTouchPtr& touch) {
    if (busy || m_Inert) return;
    Follow(touch);
    const engine::Vector3 p = transform()->position(), goal = MoveToTransform->position();
    const float dx = p.x - goal.x, dy = p.y - goal.y;
    const float reach = distToHitGoal + kReachSlack;
    if (dx * dx + dy * dy <= reach * reach) {
        // Set before the routine starts, so no further touch can move the piece; nothing in this
        // class clears it again.
        busy = true;
        StartCoroutine(MoveToGoalPos());
    } else {
        // Started under a name so that the next pick-up can stop it.
        StartCoroutine(kBoneBack, ToolSupport::Glide(transform(), nullptr, saveLoc, saveRot, Ease::InOut, kSnapTime));
        Play(CancelAudioClip);
    }
}

engine::Routine Bone::MoveToGoalPos() {
    busy = true;
    co_await ToolSupport::GlideTo(transform(), MoveToTransform, Ease::InOut, kSnapTime);
    co_await engine::NextFrame();
    // The goal is checked again because it may have gone during the waits above. As its child, the
    // piece moves along with the goal from here on.
    if (MoveToTransform) transform()->SetParent(MoveToTransform, true);
    m_Placed = true;
    Play(CorrectAudioClip);
    if (brokenBone) brokenBone->SetActive(false);
    // The loop runs over a copy, so a handler may change CorrectCallback while it is being called.
    // The delay is only handed on; the receiver does the waiting.
    const auto handlers = CorrectCallback;
    for (const auto& handler : handlers)
        if (handler) handler(correctDelay);
}

engine::Routine Bone::ObjIn() {
    co_await ToolSupport::GlideTo(transform(), InTransform, Ease::Out, inTime);
    // Takes the pose actually reached, which differs from the one saved in Awake if InTransform
    // has moved since.
    saveLoc = transform()->position();
    saveRot = transform()->rotation();
}

engine::Routine Bone::ObjOut() {
    busy = true;
    co_await ToolSupport::GlideTo(transform(), OutTransform, Ease::In, outTime);
    engine::Object::Destroy(gameObject());
}

// The result is the time in seconds until the piece is gone: outTime when it slides out, 0 when it
// is destroyed at once.
float Bone::FinishThis() {
    Play(FinishAudioClip);
    if (OutTransform) {
        StartCoroutine(ObjOut());
        return outTime;
    }
    busy = true;
    engine::Object::Destroy(gameObject());
    return 0.0f;
}

// [SECTION] The pigeon ------------------------------------------------------------------------------

void Heal_Duva::Start() { StartCoroutine(Sequence()); }

void Heal_Duva::OnDestroy() {
    // (each piece's callback holds the scene: let go of the pieces)
    myBones.clear();
    Bandage = nullptr;
}

engine::Routine Heal_Duva::Sequence() {
    myBones.clear();
    auto self = SelfRef<Heal_Duva>();
    for (auto& bone : engine::Object::FindObjectsOfType<Bone>()) {
        bone->CorrectCallback.push_back([self](float wait) {
            if (self) self->BoneCorrect(wait);
        });
        myBones.push_back(bone);
    }
    bonesAmount = static_cast<int>(myBones.size());
    if (Bandage)
        Bandage->CorrectCallback.push_back([self](float wait) {
            if (self) self->BandageCorrect(wait);
        });
    // The wing clip runs for 0.05 s, then is stopped and rewound, so WingSequence later plays it
    // from its beginning.
    if (WingAnim) {
        WingAnim->Play();
        co_await engine::WaitForSeconds(0.05f);
        WingAnim->Stop();
        WingAnim->Rewind();
    }
    // This plays only the flap: it does not go through Finish, so the scene stays and finishing()
    // remains false.
    if (forceFinish) {
        co_await engine::WaitForSeconds(2.0f);
        if (WingFinishAnim) WingFinishAnim->Play();
    }
}

// Counts down to the last piece: with three, the count goes 2, 1, 0 and the third report starts
// the wing with its own waitTime. m_WingStarted keeps a further report from starting it twice.
void Heal_Duva::BoneCorrect(float waitTime) {
    --bonesAmount;
    if (bonesAmount > 0 || m_WingStarted) return;
    m_WingStarted = true;
    StartCoroutine(WingSequence(waitTime));
}

engine::Routine Heal_Duva::WingSequence(float waitTime) {
    co_await BoneWait(waitTime);
    const float length = WingClipLength(WingAnim);
    if (WingAnim) WingAnim->Play();
    auto audio = GetComponent<engine::AudioSource>();
    ToolSupport::PlayClip(audio, crackBones, 0.22f * length);
    // The two waits add up to the clip's length: for a 2 s clip wingMove plays at 1.5 s and the
    // bandage comes up at 2 s.
    co_await BoneWait(0.75f * length);
    ToolSupport::PlayClip(audio, wingMove);
    co_await BoneWait(0.25f * length);
    if (Bandage) Bandage->gameObject()->SetActive(true);
    m_BandageShown = true;
}

void Heal_Duva::BandageCorrect(float waitTime) {
    if (m_Finishing) return;
    m_Finishing = true;
    // Input is blocked at once, before the wait in Finish, so nothing can be touched while the
    // scene ends.
    VirtualTouch::inputBusy = true;
    StartCoroutine(Finish(waitTime));
}

engine::Routine Heal_Duva::Finish(float waitTime) {
    co_await BoneWait(waitTime);
    if (WingFinishAnim) WingFinishAnim->Play();
    // Lets the flap play out before the scene changes; without a clip this is a single frame.
    co_await BoneWait(WingClipLength(WingFinishAnim));
    SwitchToFeeding();
}

// [SECTION] The rabbit ------------------------------------------------------------------------------

void Heal_Kanin::Start() {
    animal = VumoNavigation::SceneObjectUtil::Find(kAnimalName);
    MyPatches.clear();
    auto self = SelfRef<Heal_Kanin>();
    for (auto& patch : engine::Object::FindObjectsOfType<Bone>()) {
        patch->CorrectCallback.push_back([self](float wait) {
            if (self) self->FinishPatch(wait);
        });
        MyPatches.push_back(patch);
    }
    patchesAmount = static_cast<int>(MyPatches.size());
    StartCoroutine(kRabbitIdle, Idle());
}

void Heal_Kanin::OnDestroy() { MyPatches.clear(); }

void Heal_Kanin::PlayFace(const std::string& name) {
    for (auto* figure : {LeftEyeAnim.get(), RightEyeAnim.get(), MouthAnim.get()})
        if (figure) figure->Play(name);
}

// Runs until it is stopped by name, so whoever starts it must use kRabbitIdle; two running
// together would mix their faces.
engine::Routine Heal_Kanin::Idle() {
    for (;;) {
        co_await engine::WaitForSeconds(engine::Random::Range(0.25f, 4.0f));
        PlayFace(engine::Random::value() < 0.5f ? "Sniff" : "Blink");
    }
}

void Heal_Kanin::FinishPatch(float waitTime) {
    --patchesAmount;
    StopCoroutine(kRabbitIdle);
    // (one happy turn at a time: a second patch restarts it rather than running two idles after)
    StopCoroutine(kRabbitHappy);
    StartCoroutine(kRabbitHappy, Happy(waitTime));
    if (animal)
        if (auto body = animal->GetComponent<engine::Animation>()) {
            body->CrossFade("kaninMinigameInteract", 0.2f);
            body->CrossFadeQueued("kaninMinigameIdle", 0.3f, engine::QueueMode::CompleteOthers);
        }
    // The last patch starts Finish beside Happy. Both wait the same waitTime, and Finish then
    // stops Happy by name, so the very happy face is not overwritten.
    if (patchesAmount < 1 && !m_Finishing) {
        m_Finishing = true;
        StartCoroutine(Finish(waitTime));
    }
}

engine::Routine Heal_Kanin::Happy(float waitTime) {
    co_await BoneWait(waitTime);
    PlayFace("Happy");
    // The left eye's length times all three figures; without that eye the happy face holds for
    // 0.75 s.
    co_await BoneWait((LeftEyeAnim ? LeftEyeAnim->GetLengthSeconds() : 0.0f) + 0.75f);
    PlayFace("HappyToIdle");
    co_await BoneWait(LeftEyeAnim ? LeftEyeAnim->GetLengthSeconds() : 0.0f);
    StartCoroutine(kRabbitIdle, Idle());
}

engine::Routine Heal_Kanin::Finish(float waitTime) {
    VirtualTouch::inputBusy = true;
    co_await BoneWait(waitTime);
    // Idle and Happy would otherwise wake during the waits below and replace the final face.
    StopCoroutine(kRabbitIdle);
    StopCoroutine(kRabbitHappy);
    PlayFace("VeryHappy");
    auto audio = GetComponent<engine::AudioSource>();
    ToolSupport::PlayClip(audio, HappySound, 0.1f);
    co_await BoneWait((LeftEyeAnim ? LeftEyeAnim->GetLengthSeconds("VeryHappy") : 0.0f) + 0.5f);
    // Both sounds share this source, so its volume is changed only now, after the wait that
    // follows HappySound.
    if (audio && UfoSound) audio->SetVolume(ufoSoundVolume);
    ToolSupport::PlayClip(audio, UfoSound, 0.175f);
    if (UfoAnim) UfoAnim->Play("Ufo");
    // Leaves one second after the saucer has passed: a 3 s animation means a 4 s wait, a missing
    // one just 1 s.
    co_await BoneWait((UfoAnim ? UfoAnim->GetLengthSeconds("Ufo") : 0.0f) + 1.0f);
    SwitchToFeeding();
}

} // namespace Pawlo
