// BlobFaceController: the element creature's face, one at a time on the creature's object. Each
// element's face is a copy of its face template (joints and clips below), swapped with every
// rebuild of the creature. The face runs one of six states, each a routine: Idle (fidgets, turns
// to the drag, the evolution and the happy or tickled pose), Hit, Drag, Evo, Popup and Name; a
// state's start stops the routines of the one before. After the clips have posed the face each
// frame, the pupils, eyes and mouth lean towards the last touch (the eyelids follow the pupils on
// faces that ask for it); the face tilts with the body, scales with the creature and holds still
// while frozen.
//
// A face template carries below its root the joints of kPupilLPath ... kEyeLidRPath and an
// Animation with the clips of kClips. A missing joint or clip is logged once when the face is
// applied and its part is skipped; a missing name clip times the Name state by "speak".
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Camera;
class GameObject;
class Material;
class Transform;
} // namespace engine

namespace Zintra {

class BlobDescription;
class BlobVoice;
class DedozaZazad;

enum class BlobFaceState : int32_t { None = 0, Idle = 1, Hit = 2, Drag = 3, Name = 4, Evo = 5, Popup = 6 };

GAMES_ELEMENTS_LAB_API const char* ToString(BlobFaceState s);

// On a face template: whether the face has upper eyelids that follow the pupils.
class GAMES_ELEMENTS_LAB_API BlobFaceMetaData : public engine::Component {
public:
    bool EyeLidControl = false;
};

class GAMES_ELEMENTS_LAB_API BlobFaceController : public SingleBehaviour<BlobFaceController> {
public:
    static constexpr const char* kPupilLPath =
        "rig:grpSkeleton/rig:jointRoot/rig:jointEyes/rig:jointEyeL/rig:jointEyePupilL";
    static constexpr const char* kPupilRPath =
        "rig:grpSkeleton/rig:jointRoot/rig:jointEyes/rig:jointEyeR/rig:jointEyePupilR";
    static constexpr const char* kEyesPath = "rig:grpSkeleton/rig:jointRoot/rig:jointEyes";
    static constexpr const char* kMouthPath = "rig:grpSkeleton/rig:jointRoot/rig:jointMouth";
    static constexpr const char* kEyeLidLPath =
        "rig:grpSkeleton/rig:jointRoot/rig:jointEyes/rig:jointEyeL/rig:jointEyeLidTopL";
    static constexpr const char* kEyeLidRPath =
        "rig:grpSkeleton/rig:jointRoot/rig:jointEyes/rig:jointEyeR/rig:jointEyeLidTopR";
    static constexpr std::array<const char*, 11> kClips = {"idle",        "idle-rnd-1",  "idle-rnd-2",    "action-hit",
                                                           "action-lift", "action-drag", "action-cooked", "transit-1",
                                                           "transit-2",   "popup",       "speak"};

    static constexpr float PUPILS_MAX_DISTANCE = 0.08f;
    static constexpr float kEyesMaxDistance = 0.12f;
    static constexpr float kMouthMaxDistance = 0.09f;
    static constexpr float kLookAfterRelease = 1.8f; // seconds the face keeps looking with no touch
    static constexpr float kEyeLidDegrees = 45.0f;   // at a pupil raised the whole way
    static constexpr float kFade = 0.12f;            // seconds of most cross-fades
    static constexpr float kSlowFade = 0.2f;
    static constexpr float kTiltFollow = 0.8f;
    static constexpr float kFaceZ = -0.2f;
    // The Name state's length when neither a name clip nor "speak" gives one.
    static constexpr float kNameFallbackSeconds = 1.0f;

    engine::Ref<engine::Material> BlobGasFaceMaterial;
    engine::Ref<engine::GameObject> blobFace;
    engine::Ref<engine::Animation> blobFaceAnimation;
    engine::Ref<engine::Transform> pupilL, pupilR;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 touchPos{0.0f};
    engine::Vector3 pupilLPos{0.0f}, pupilRPos{0.0f};
    bool touchDown = false;
    float stayTime = 0.0f;
    bool Happy = false;
    bool Ticklish = false;
    bool Evolveing = false;
    engine::Ref<engine::Camera> SpecialCamera;
    BlobFaceState State = BlobFaceState::None;
    engine::Ref<engine::Transform> eyes, mouth;
    engine::Vector3 eyesPos{0.0f}, mouthPos{0.0f};
    engine::Vector3 pupilLOrgPos{0.0f}, pupilROrgPos{0.0f};
    float p = 0.0f;
    float targetAngle = 0.0f, currentAngle = 0.0f;
    bool controlEyeLids = false;
    engine::Ref<engine::Transform> eyeLidL, eyeLidR;
    bool frozzen = false;
    engine::Ref<BlobVoice> voice;
    float Scale = 1.0f;
    float orgScale = 1.0f;
    bool DragIsTickeling = false;
    std::string currentIdleAlt;

    // Whether the creature is being dragged; the drag fills it when it starts (empty: never).
    std::function<bool()> isDragged;

    const engine::Ref<engine::Animation>& BlobFaceAnimation() const { return blobFaceAnimation; }

    // Replaces the face with a copy of the template, placed the description's FaceOffsetY above the
    // creature's centre (a GAS element's face takes BlobGasFaceMaterial). Subscribes OnTouch to the
    // lab's touch dispatcher, now or once one is there.
    void ApplyNewFace(const engine::Ref<engine::GameObject>& faceTemplate, const BlobDescription& description);
    void ApplyNewFace(const engine::Ref<engine::GameObject>& faceTemplate, float faceOffsetY, bool gasForm);
    // Says the name (through the voice, or on `source` with the voice's pitch) and plays Name for
    // the name clip's length.
    void SayMyName(const engine::Ref<engine::AudioSource>& source = nullptr);
    void Hit();
    void Popup(bool sayName);
    void Frezz();
    void ReloadVoice();
    // Holds the face in the clip's pose at `time` (the state's routine stops) until the next state.
    void ForcePlayAnimationAtTime(const std::string& clipName, float time);
    void SetAngle(float angle) { targetAngle = angle; }
    engine::Ref<engine::Transform> GetFaceTransform() const;
    // Rewinds the clip and cross-fades to it (plays it at once for 0 s); the wait is the length of
    // "action-lift" whichever clip played.
    engine::WaitForSeconds PlayAndWait(const std::string& clipName, float crossFadeTime);
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    engine::Vector3 GetPos(const GamesKit::Zuduze::STTouch& touch) const;
    // The point where a ray meets the plane z = 0: the ray's origin when it runs along the plane.
    static engine::Vector3 PointOnFacePlane(const engine::Ray& ray);
    bool IsDragged() const { return isDragged && isDragged(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void StartState(engine::Routine routine);
    void Subscribe();
    void Unsubscribe();
    float ClipLength(const std::string& clipName) const;
    void CrossFadeTo(const std::string& clipName, float fade, bool rewind);
    void LookAt(float dt);
    engine::Routine IdleRoutine();
    engine::Routine HitRoutine();
    engine::Routine DragRoutine();
    engine::Routine EvoRoutine();
    engine::Routine PopupRoutine(bool sayName);
    engine::Routine NameRoutine(float d);

    // The dispatcher OnTouch is subscribed to; a copy of the face is subscribed nowhere.
    struct Subscription {
        engine::WeakRef<DedozaZazad> to;
        Subscription() = default;
        Subscription(const Subscription&) {}
        Subscription& operator=(const Subscription&) { return *this; }
    };
    Subscription m_Dispatcher;
};

} // namespace Zintra
