// The face: applying a template, the six state routines, the name's timing, the tilt and scale,
// and the lean towards the last touch on top of the clips' pose.
#include "games/elements_lab/creature/BlobFaceController.h"

#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/DedozaZazad.h"

#include "games/kit/sound/NamedClipCache.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Zintra {

using engine::Ref;
using engine::Vector3;

namespace {

// The unit vector from a joint to a point; zero when they (nearly) meet or there is no joint.
Vector3 Towards(const Ref<engine::Transform>& joint, const Vector3& point) {
    if (!joint) return Vector3(0.0f);
    const Vector3 d = point - joint->position();
    const float len = glm::length(d);
    return len <= 0.00001f ? Vector3(0.0f) : d / len;
}

} // namespace

const char* ToString(BlobFaceState s) {
    switch (s) {
    case BlobFaceState::None: return "None";
    case BlobFaceState::Idle: return "Idle";
    case BlobFaceState::Hit: return "Hit";
    case BlobFaceState::Drag: return "Drag";
    case BlobFaceState::Name: return "Name";
    case BlobFaceState::Evo: return "Evo";
    case BlobFaceState::Popup: return "Popup";
    }
    // Reached by a value cast from outside the enum.
    return "?";
}

void BlobFaceController::Awake() {
    // ApplyNewFace parents the face to this transform, so it must be set before a face is applied.
    trans = transform();
    State = BlobFaceState::None;
    Scale = 1.0f;
}

void BlobFaceController::Start() { ReloadVoice(); }

// The face's parts, voice and the drag's question hold the creature's objects, which hold the face
// back: they are dropped once it is destroyed.
void BlobFaceController::OnDestroy() {
    // The dispatcher's event was given this object's plain pointer, so the entry has to go before
    // the object does.
    Unsubscribe();
    isDragged = nullptr;
    voice = nullptr;
    blobFace = nullptr;
    blobFaceAnimation = nullptr;
    pupilL = pupilR = nullptr;
    eyes = mouth = nullptr;
    eyeLidL = eyeLidR = nullptr;
    SpecialCamera = nullptr;
    BlobGasFaceMaterial = nullptr;
    trans = nullptr;
}

void BlobFaceController::Subscribe() {
    // Dropping the old entry first keeps one entry on the event however often this is called, so a
    // frame's touches are handled once. With no dispatcher yet, the weak reference stays empty and
    // Update tries again.
    Unsubscribe();
    if (auto st = DedozaZazad::Instance()) {
        st->OnTouch.Add(this, &BlobFaceController::OnTouch);
        m_Dispatcher.to = st;
    }
}

void BlobFaceController::Unsubscribe() {
    // Removes from the dispatcher that was subscribed to, which need not be the current instance.
    // If it is gone already, there is nothing to remove.
    if (auto st = m_Dispatcher.to.Lock()) st->OnTouch.Remove(this, &BlobFaceController::OnTouch);
    m_Dispatcher.to = {};
}

// The voice may be null; the routines and SayMyName test it before use, so the face also works
// silently.
void BlobFaceController::ReloadVoice() { voice = BlobVoice::Instance(); }

Ref<engine::Transform> BlobFaceController::GetFaceTransform() const {
    return blobFace ? blobFace->transform() : nullptr;
}

void BlobFaceController::ApplyNewFace(const Ref<engine::GameObject>& faceTemplate, const BlobDescription& description) {
    ApplyNewFace(faceTemplate, description.FaceOffsetY, description.ShapeType == BlobShapeType::GAS);
}

void BlobFaceController::ApplyNewFace(const Ref<engine::GameObject>& faceTemplate, float faceOffsetY, bool gasForm) {
    if (blobFace) {
        // The old face is destroyed at once, so two faces never hang on the creature together.
        engine::Object::DestroyImmediate(blobFace);
        blobFace = nullptr;
    }
    Unsubscribe();
    // A new face starts thawed, whatever Frezz did to the old one.
    frozzen = false;
    // The running routine belongs to the old face's clips and must not carry on with the new one.
    StopAllCoroutines();
    blobFaceAnimation = nullptr;
    // Joints are cleared before the early returns below, so a creature left without a face holds
    // no joints of the destroyed one.
    pupilL = pupilR = eyes = mouth = eyeLidL = eyeLidR = nullptr;
    if (!faceTemplate) {
        engine::Debug::LogError("The creature was given no face template; it goes without a face.");
        return;
    }
    blobFace = VumoNavigation::SceneObjectUtil::Instantiate(faceTemplate);
    if (!blobFace) return;
    auto face = blobFace->transform();
    face->SetParent(trans, false);
    face->SetLocalPosition(Vector3(0.0f, faceOffsetY, kFaceZ));
    // The x scale stands for all three axes: Update writes orgScale * Scale to each of them. A
    // template at 0.5 with Scale 1.2 shows at 0.6.
    orgScale = face->localScale().x;
    if (gasForm && BlobGasFaceMaterial)
        for (auto& r : blobFace->GetComponentsInChildren<engine::Renderer>(true))
            r->SetSharedMaterial(BlobGasFaceMaterial);
    if (auto meta = blobFace->GetComponent<BlobFaceMetaData>()) controlEyeLids = meta->EyeLidControl;

    blobFaceAnimation = blobFace->GetComponent<engine::Animation>();
    // Missing clips are only reported. Later CrossFadeTo ignores a clip that is not there and
    // ClipLength gives 0 for it.
    if (!blobFaceAnimation) engine::Debug::LogError("The face \"" + blobFace->name() + "\" has no clip player.");
    else
        for (const char* clip : kClips)
            if (!blobFaceAnimation->HasClip(clip))
                engine::Debug::LogWarning("The face \"" + blobFace->name() + "\" has no clip \"" + clip + "\".");
    // A joint that is not found is reported and left null; LookAt then skips that part and moves
    // the others.
    auto joint = [&](const char* path) {
        auto t = face->Find(path);
        if (!t) engine::Debug::LogWarning("The face \"" + blobFace->name() + "\" has no joint " + path + ".");
        return t;
    };
    pupilL = joint(kPupilLPath);
    pupilR = joint(kPupilRPath);
    eyes = joint(kEyesPath);
    mouth = joint(kMouthPath);
    if (controlEyeLids) {
        eyeLidL = joint(kEyeLidLPath);
        eyeLidR = joint(kEyeLidRPath);
    }
    if (pupilL) pupilLOrgPos = pupilL->localPosition();
    if (pupilR) pupilROrgPos = pupilR->localPosition();

    // The offsets built up on the old face are dropped, so the new one does not start with its
    // gaze turned.
    pupilLPos = pupilRPos = eyesPos = mouthPos = Vector3(0.0f);
    Subscribe();
    StartState(IdleRoutine());
}

// ---- states

void BlobFaceController::StartState(engine::Routine routine) {
    // One routine runs at a time. This also stops the routine that makes the call, so a routine
    // must call StartState as its last act and return straight after it.
    StopAllCoroutines();
    StartCoroutine(std::move(routine));
}

float BlobFaceController::ClipLength(const std::string& clipName) const {
    if (!blobFaceAnimation) return 0.0f;
    auto* s = blobFaceAnimation->GetState(clipName);
    return s ? s->length() : 0.0f;
}

void BlobFaceController::CrossFadeTo(const std::string& clipName, float fade, bool rewind) {
    // A missing clip leaves whatever is playing untouched.
    if (!blobFaceAnimation || !blobFaceAnimation->HasClip(clipName)) return;
    if (rewind) blobFaceAnimation->Rewind(clipName);
    if (fade > 0.0f) blobFaceAnimation->CrossFade(clipName, fade);
    else blobFaceAnimation->Play(clipName);
}

engine::WaitForSeconds BlobFaceController::PlayAndWait(const std::string& clipName, float crossFadeTime) {
    CrossFadeTo(clipName, crossFadeTime, true);
    return engine::WaitForSeconds(ClipLength("action-lift"));
}

void BlobFaceController::Hit() {
    // A second hit does not restart the first one; any other state, such as a drag or the name, is
    // cut short by it.
    if (frozzen || State == BlobFaceState::Hit) return;
    StartState(HitRoutine());
}

void BlobFaceController::Popup(bool sayName) { StartState(PopupRoutine(sayName)); }

void BlobFaceController::Frezz() {
    // The flag also holds back Hit, the tilt and scale in Update and the lean in LateUpdate, until
    // ApplyNewFace clears it.
    frozzen = true;
    StopAllCoroutines();
    if (blobFaceAnimation) blobFaceAnimation->Stop();
}

void BlobFaceController::ForcePlayAnimationAtTime(const std::string& clipName, float time) {
    if (!blobFaceAnimation) return;
    // The pose holds: no fidget or mood of the running state takes the face back.
    StopAllCoroutines();
    blobFaceAnimation->Stop();
    // If the clip cannot be played, the face stays stopped, with no routine running.
    if (!blobFaceAnimation->Play(clipName)) return;
    if (auto* s = blobFaceAnimation->GetState(clipName)) {
        s->SetTime(time);
        // Speed 0 holds the clip at the given time. The frozen flag is not set here, so the tilt,
        // scale and lean can go on over the held pose.
        s->SetSpeed(0.0f);
    }
}

void BlobFaceController::SayMyName(const Ref<engine::AudioSource>& source) {
    Ref<engine::AudioClip> clip;
    if (!source) {
        if (voice) clip = voice->SayName();
    } else if (voice) {
        // With a source given, the clip is looked up by the symbol's path and played there at the
        // voice's main pitch. When none is found the source is left as it was.
        clip = GamesKit::Zuduze::NamedClipCache::Find(AudioManager::Naming(), AudioManager::ClipLookup(),
                                                      voice->GetSymbolPath());
        if (clip) {
            source->SetClip(clip);
            source->SetPitch(voice->mainPitch);
            source->Play();
        }
    }
    // Without a name clip the name takes as long as "speak" itself.
    float d = clip ? clip->length() : ClipLength("speak");
    // NameRoutine divides by this duration, so it must be above 0 even when neither the name nor
    // "speak" has a length.
    if (d <= 0.0f) d = kNameFallbackSeconds;
    StartState(NameRoutine(d));
}

engine::Routine BlobFaceController::IdleRoutine() {
    State = BlobFaceState::Idle;
    CrossFadeTo("idle", kFade, true);
    float t = 0.0f;
    float limit = engine::Random::Range(2.0f, 10.0f);
    // Idle lasts at least to the end of a frame before it can hand over to a drag or an evolution.
    co_await engine::WaitForEndOfFrame();
    for (;;) {
        // The other routines return to Idle when they end, and this test then picks up a drag or
        // an evolution that began meanwhile.
        if (IsDragged()) {
            StartState(DragRoutine());
            co_return;
        }
        if (Evolveing) {
            StartState(EvoRoutine());
            co_return;
        }
        // Time spent in the mood loop below is not counted towards the next fidget.
        t += engine::Time::deltaTime();
        // The mood's clip and sound start once; the inner loop then waits until both flags are
        // down. When both are up, Happy decides the sound.
        if (Happy || Ticklish) {
            CrossFadeTo("action-cooked", kFade, false);
            if (voice) {
                if (Happy) voice->Happy();
                else voice->Tickle();
            }
            for (;;) {
                co_await engine::WaitForEndOfFrame();
                if (Evolveing) {
                    StartState(EvoRoutine());
                    co_return;
                }
                if (IsDragged()) {
                    StartState(DragRoutine());
                    co_return;
                }
                if (!Happy && !Ticklish) {
                    CrossFadeTo("idle", kFade, true);
                    break;
                }
            }
        } else if (t > limit) {
            // With a limit of 4, the fidget starts on the first pass where t exceeds 4 seconds;
            // then a new limit is drawn and counting starts over.
            limit = engine::Random::Range(2.0f, 10.0f);
            t = 0.0f;
            currentIdleAlt = engine::Random::value() < 0.5f ? "idle-rnd-1" : "idle-rnd-2";
            CrossFadeTo(currentIdleAlt, kFade, false);
        } else if (blobFaceAnimation && !blobFaceAnimation->IsPlaying("idle") && !currentIdleAlt.empty()) {
            // Back to "idle" at the fidget's end; also when the fidget ended between two frames and
            // left the face without a clip.
            auto* alt = blobFaceAnimation->GetState(currentIdleAlt);
            // A 3 second fidget counts as ended after 2.97 seconds. A state that cannot be found
            // counts as ended too.
            if (!alt || alt->normalizedTime() > 0.99f || !blobFaceAnimation->isPlaying())
                CrossFadeTo("idle", kFade, false);
        }
        co_await engine::WaitForEndOfFrame();
    }
}

engine::Routine BlobFaceController::HitRoutine() {
    if (voice) voice->Hit();
    State = BlobFaceState::Hit;
    co_await PlayAndWait("action-hit", kFade);
    StartState(IdleRoutine());
}

engine::Routine BlobFaceController::DragRoutine() {
    State = BlobFaceState::Drag;
    // Read once, as the drag begins; a later change of the flag takes effect at the next drag.
    if (DragIsTickeling) {
        if (voice) voice->Tickle();
        co_await PlayAndWait("action-cooked", kFade);
    } else {
        if (voice) voice->PickedUp();
        co_await PlayAndWait("action-lift", kFade);
    }
    // The finger may have let go during the opening clip; the drag clip is then skipped.
    if (IsDragged()) {
        CrossFadeTo("action-drag", kSlowFade, false);
        while (IsDragged()) co_await engine::WaitForEndOfFrame();
    }
    StartState(IdleRoutine());
}

engine::Routine BlobFaceController::EvoRoutine() {
    State = BlobFaceState::Evo;
    co_await PlayAndWait("transit-1", kFade);
    // As with the drag, an evolution that ended during the first clip goes straight back to Idle,
    // without the anticipation sound.
    if (Evolveing) {
        if (voice) voice->Anticipation();
        CrossFadeTo("transit-2", kSlowFade, false);
        while (Evolveing) co_await engine::WaitForEndOfFrame();
    }
    StartState(IdleRoutine());
}

engine::Routine BlobFaceController::PopupRoutine(bool sayName) {
    State = BlobFaceState::Popup;
    if (voice) voice->PickedUp();
    // A fade of 0 makes CrossFadeTo play the clip at once instead of blending into it.
    co_await PlayAndWait("popup", 0.0f);
    if (sayName) SayMyName();
    else StartState(IdleRoutine());
}

engine::Routine BlobFaceController::NameRoutine(float d) {
    State = BlobFaceState::Name;
    CrossFadeTo("speak", kFade, true);
    // Names under half a second get half the speed they would otherwise need, so the mouth does
    // not race. With "speak" 1 second long, a 2 second name gives speed 0.5, and a 0.4 second name
    // gives 1.25 instead of 2.5.
    const float k = d < 0.5f ? 0.5f : 1.0f;
    const float a = ClipLength("speak");
    float wait = d;
    if (a > 0.0f && blobFaceAnimation) {
        // The face speaks as long as the name: every clip of this face keeps this speed from now on.
        const float speed = k * a / d;
        float last = 0.0f;
        for (int i = 0; i < blobFaceAnimation->GetClipCount(); ++i)
            if (auto* s = blobFaceAnimation->GetStateAt(i)) {
                s->SetSpeed(speed);
                last = s->length();
            }
        wait = last == a ? d : k * last / speed;
    }
    co_await engine::WaitForSeconds(wait);
    StartState(IdleRoutine());
}

// ---- touches

void BlobFaceController::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    // An empty list means no finger is down; LookAt then starts counting the time since the
    // release.
    touchDown = false;
    for (const auto& touch : touches) {
        if (!touch) continue;
        // With several fingers down, the last one in the list sets the gaze.
        touchPos = GetPos(*touch);
        touchDown = true;
        stayTime = 0.0f;
    }
}

Vector3 BlobFaceController::PointOnFacePlane(const engine::Ray& ray) {
    const Vector3 normal(0.0f, 0.0f, 1.0f);
    const float along = glm::dot(ray.direction, normal);
    // A ray nearly parallel to the plane would give a huge distance, so its origin is returned.
    // The tolerance grows with the direction's length, and a zero direction is caught here too.
    const float tolerance = std::max(0.000001f * glm::length(ray.direction), 8.0f * FLT_MIN);
    if (std::abs(along) <= tolerance) return ray.origin;
    // Solves for z = 0. From (1, 2, -10) along (0.1, 0, 1) the distance is 10 and the point (2, 2,
    // 0). A negative distance gives a point behind the origin.
    const float distance = -glm::dot(ray.origin, normal) / along;
    return ray.origin + ray.direction * distance;
}

Vector3 BlobFaceController::GetPos(const GamesKit::Zuduze::STTouch& touch) const {
    // The special camera goes first, then the dispatcher's main camera; with neither, the gaze
    // goes to the world's origin.
    Ref<engine::Camera> camera = SpecialCamera;
    if (!camera)
        if (auto st = DedozaZazad::Instance()) camera = st->MainCamera;
    if (!camera) return Vector3(0.0f);
    return PointOnFacePlane(camera->ScreenPointToRay(Vector3(touch.Position.x, touch.Position.y, 0.0f)));
}

// ---- each frame

void BlobFaceController::Update() {
    // A face applied before the scene's touch dispatcher was there listens once it is.
    if (blobFace && !m_Dispatcher.to.Lock()) Subscribe();
    if (frozzen) return;
    // Each frame closes the share kTiltFollow of the remaining gap, so the tilt eases in and slows
    // as it nears the target.
    currentAngle += (targetAngle - currentAngle) * kTiltFollow;
    if (!blobFace) return;
    auto face = blobFace->transform();
    // The whole rotation and scale are written each frame, so a change made directly to the face's
    // root is lost; use targetAngle and Scale.
    face->SetLocalEulerAngles(Vector3(0.0f, 180.0f, currentAngle));
    face->SetLocalScale(Vector3(orgScale * Scale));
}

void BlobFaceController::LateUpdate() {
    if (frozzen) return;
    // The lean works on the pose the clips have set, so it has to come after them in the frame.
    LookAt(engine::Time::deltaTime());
}

void BlobFaceController::LookAt(float dt) {
    bool look = touchDown;
    if (!touchDown) {
        stayTime += dt;
        look = stayTime < kLookAfterRelease;
    }
    // In the other states the gaze eases back even while a finger is down, leaving the clip's own
    // expression.
    look = look && (State == BlobFaceState::Idle || State == BlobFaceState::Drag);
    if (look) {
        // The target offset has a fixed length in the touch's direction, however far the touch is.
        // Each frame covers a tenth of what remains.
        pupilLPos += (PUPILS_MAX_DISTANCE * Towards(pupilL, touchPos) - pupilLPos) * 0.1f;
        pupilRPos += (PUPILS_MAX_DISTANCE * Towards(pupilR, touchPos) - pupilRPos) * 0.1f;
        const Vector3 toEyes = Towards(eyes, touchPos);
        eyesPos += (kEyesMaxDistance * toEyes - eyesPos) * 0.2f;
        // The mouth takes its direction from the eyes too.
        mouthPos += (kMouthMaxDistance * toEyes - mouthPos) * 0.15f;
        // p is the weight of the pupils' lean over the clip's pose. From 0 it goes 0.1, 0.19,
        // 0.271 and so on towards 1.
        p += (1.0f - p) * 0.1f;
    } else {
        // Letting go is slower than looking: 5 percent per frame, about half the offset after 14
        // frames.
        pupilLPos -= pupilLPos * 0.05f;
        pupilRPos -= pupilRPos * 0.05f;
        eyesPos -= eyesPos * 0.05f;
        mouthPos -= mouthPos * 0.05f;
        p += (0.0f - p) * 0.1f;
    }
    const Vector3 vL = pupilL ? pupilL->TransformDirection(pupilLPos) : Vector3(0.0f);
    const Vector3 vR = pupilR ? pupilR->TransformDirection(pupilRPos) : Vector3(0.0f);
    const float c = std::clamp(p, 0.0f, 1.0f);
    if (p > 0.0f && controlEyeLids) {
        auto lid = [](const Ref<engine::Transform>& t, const Vector3& v) {
            // Only an upward gaze moves the lids; looking down leaves them as the clip has them.
            if (!t || v.y <= 0.0f) return;
            Vector3 e = t->localEulerAngles();
            // A v.y of half PUPILS_MAX_DISTANCE turns the lid by half of kEyeLidDegrees, on top of
            // the clip's angle.
            e.x += -v.y / PUPILS_MAX_DISTANCE * kEyeLidDegrees;
            t->SetLocalEulerAngles(e);
        };
        lid(eyeLidL, vL);
        lid(eyeLidR, vR);
    }
    // Mixes the clip's x and y with the offset by weight c and keeps z, so the pupil's depth does
    // not change. With x at 0.2, an offset of 0.1 and c at 0.5, the result is 0.15.
    auto lean = [c](const Ref<engine::Transform>& t, const Vector3& v) {
        if (!t) return;
        const Vector3 at = t->localPosition();
        t->SetLocalPosition(Vector3(at.x + (v.x - at.x) * c, at.y + (v.y - at.y) * c, at.z));
    };
    lean(pupilL, vL);
    lean(pupilR, vR);
    // Eyes and mouth are shifted in world space by their whole offset, without the weight; they
    // return as the offset itself fades.
    if (eyes) eyes->SetPosition(eyes->position() + eyesPos);
    if (mouth) mouth->SetPosition(mouth->position() + mouthPos);
}

} // namespace Zintra
