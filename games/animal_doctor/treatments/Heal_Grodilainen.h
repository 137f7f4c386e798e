// The frog's treatment. The frog sits with spots on its skin; a cream tube slides in at the right
// edge and a tap on it squeezes out a dab of cream that glides into place. The child rubs the dab
// over the spots; each wears away under it and vanishes with its clip. A dab holds only so much
// cream: used up, it shrinks away and the tube comes back for another tap. After the last spot the
// frog croaks happily, its belly puffs, and the game goes on to the feeding scene.
//
//   Heal_Grodilainen  the frog: idle croaks and blinks, the held-dab look, the finish
//   CreamTube         the tube: slides in, squeezed on a tap (its mesh swapped), makes a dab
//   FrogCream         one dab: follows the finger, rubs the spots, runs out or finishes
//   FrogSpot          one spot: what is left of it, its vanishing clip
//
// A dab counts the spots still to clear when it starts (a spot already cleared and still vanishing
// is not one of them); a dab made when none is left finishes as soon as it has glided in. A dab
// without cream (MaxPower 0) counts as empty at its first touch of a spot.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace Pawlo {

class CreamTube;
class FrogCream;

class GAMES_ANIMAL_DOCTOR_API Heal_Grodilainen : public engine::Component {
public:
    static constexpr const char* kAnnoyed = "Annoyed";
    static constexpr const char* kHappy = "Happy";
    static constexpr const char* kHappyToAnnoyed = "HappyToAnnoyed";
    static constexpr const char* kVeryHappy = "VeryHappy";
    static constexpr const char* kBlinkOpen = "BlinkOpen";
    static constexpr const char* kBlinkSatisfaction = "BlinkSatisfaction";
    static constexpr const char* kOpenToSatisfaction = "BlinkOpenTOBlinkSatisfaction";
    static constexpr const char* kSatisfactionToOpen = "BlinkSatisfactionTOBlinkOpen";
    // The small croak comes this long into "Annoyed"; idle croaks and blinks come at random within
    // these spans (seconds).
    static constexpr float kCroakAt = 0.333f;
    static constexpr float kIdleMin = 5.0f, kIdleMax = 12.0f;
    static constexpr float kBlinkMin = 0.5f, kBlinkMax = 4.0f;
    // The belly puffs this long after the final croak begins.
    static constexpr float kStomachAt = 0.2f;

    engine::Ref<SpriteAnimsHelper> mouthAnim;
    engine::Ref<engine::Animation> stomachAnim;
    engine::Ref<engine::Animation> eyesAnim;
    engine::Ref<engine::AudioClip> croakFinal, croakSmall;
    // The live controller (set at start, cleared when it goes): the tube wires new dabs to it.
    static inline Heal_Grodilainen* grodilainen = nullptr;
    bool isGrabbed = false;
    engine::Ref<engine::AudioSource> MyAudio;

    void Start() override;
    void OnDestroy() override;

    // Adds the live controller's FinishCream and GrabCream to the dab's callbacks (nothing, logged
    // once, without a controller or a dab).
    static void SetCallBacks(const engine::Ref<FrogCream>& cream);
    void FinishCream(float waitTime);
    void GrabCream(bool newGrabbed);

    bool finishing() const { return m_Finishing; }

private:
    engine::Routine Idle(float waitTime);
    engine::Routine Blink(std::string startAnim);
    engine::Routine FinishCreamIE(float waitTime);
    void PlayEyes(const char* clip);
    float EyesDefaultLength() const;
    float MouthLength() const;

    bool m_Finishing = false;
};

class GAMES_ANIMAL_DOCTOR_API FrogSpot : public engine::Component {
public:
    float POWERRR = 5.0f; // what is left, in screen pixels of rubbing
    float radius = 2.0f;  // world units
    float savedPower = 0.0f;
    engine::Ref<engine::Animation> MySpotAnim;
    engine::Ref<engine::AudioSource> MyAudio;
    bool busy = false;

    // Set-up: the strength kept, the clip and sound taken, and a spot whose circle leaves the
    // camera's view removes itself.
    void Awake() override;
    // Adds `mod`; true exactly when this call cleared the spot (its clip plays, then it goes).
    bool ModPower(float mod);
    void ResetPower();
    // Whether the circle of `radius` round `world` lies wholly inside the main camera's view.
    static bool WhollyInView(const engine::Vector3& world, float radius);
};

class GAMES_ANIMAL_DOCTOR_API FrogCream : public Touchable_Abstract {
public:
    using Correct = std::function<void(float)>;
    using Grab = std::function<void(bool)>;
    static constexpr const char* kObjIn = "ObjIn";
    static constexpr const char* kObjOut = "ObjOut";
    // The glide-in's scale at its start, and the pause after it before the dab takes touches.
    static constexpr float kSmallScale = 0.1f;
    static constexpr float kSettle = 0.3f;
    // The rubbing sound: volume and pitch per squared unit of the dab's movement.
    static constexpr float kVolumePerSqr = 10.0f, kSilentBelow = 0.1f;
    static constexpr float kPitchPerSqr = 12.0f, kMinPitch = 0.8f, kMaxPitch = 1.25f;
    // The spent dab's particles: a tenth of their size and rate at the start.
    static constexpr float kSpentShare = 0.1f;

    engine::Ref<engine::Transform> InTransform;
    engine::Ref<engine::AudioClip> InAudioClip, PickAudioClip, FinishAudioClip;
    engine::Ref<engine::AudioSource> BrushAudioSource, MainAudioSource;
    float inAudioDelay = 0.0f;
    float sizeToPick = 1.5f;
    float hitSize = 1.0f;
    float correctDelay = 0.5f;
    float inTime = 0.25f, outTime = 0.25f;
    float Power = 5000.0f;
    float swipeSoundTransformSpeed = 5.0f;
    float followSpeed = 10.0f;
    engine::Ref<CreamTube> creamTube;
    bool isPicked = false;
    std::vector<Correct> CorrectCallback;
    std::vector<Grab> GrabCallback;
    bool busy = false;
    engine::Ref<engine::Transform> MyTransform;
    std::vector<engine::Ref<FrogSpot>> Spots;
    int amountOfSpots = 0;
    engine::Vector3 prevTouchPos{0.0f};
    float targVolume = 0.0f, targPitch = 0.0f;
    engine::Ref<engine::ParticleSystem> MyPS;
    float MaxPower = 0.0f;
    engine::Vector3 minScale{0.0f}, beginScale{1.0f};
    float beginRate = 0.0f, minRate = 0.0f;
    float psMinScale = 0.0f, psBeginScale = 0.0f;
    bool particleIsPlaying = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    // A copy of the dab's template plays on its own sources, not the template's.
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // One rubbing step with the dab where it is, the finger having moved `swipe` pixels.
    void brushSpots(float swipe);
    // Whether the dab has run out or finished and is shrinking away.
    bool leaving() const { return m_Leaving; }

private:
    engine::Routine ObjIn();
    engine::Routine ObjOut();
    void MoveIt(const VTouchPtr& touch);
    void RaiseGrab(bool grabbed);
    void RaiseCorrect(float waitTime);
    void RunOut();
    void Finish();
    void PauseParticles();
    void Spend(float t);

    bool m_Leaving = false;
};

class GAMES_ANIMAL_DOCTOR_API CreamTube : public Touchable_Abstract {
public:
    static constexpr const char* kObjIn = "ObjIn";
    static constexpr const char* kObjOut = "ObjOut";
    static constexpr const char* kStartDelay = "StartDelay";
    // The waits: before the first slide-in, before each slide-in, before the tube slides away.
    static constexpr float kFirstWait = 0.75f, kInWait = 0.9f, kOutWait = 0.5f;

    engine::Ref<engine::Transform> OutTransform;
    engine::Ref<engine::AudioClip> InAudioClip, PickAudioClip, OutAudioClip;
    float inAudioDelay = 0.0f;
    float inTime = 0.25f, outTime = 0.25f;
    engine::Ref<engine::GameObject> CreamObj;
    engine::Ref<engine::Mesh> SqueezedMesh;
    engine::Ref<engine::Transform> CreamSpawnPos, CreamGoTo;
    bool hasSetInPos = false;
    bool busy = true;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Vector3 inPos{0.0f};
    engine::Ref<engine::MeshFilter> MyMF;
    engine::Ref<engine::Mesh> saveMesh;
    // The last dab this tube made (for the scene's own checks).
    engine::WeakRef<FrogCream> lastCream;

    void Awake() override;
    void Update() override;
    void OnTouchBegin(const VTouchPtr& touch) override;

    // Starts the slide-in (by name).
    void ComeOnIn();

private:
    void SetUp();
    engine::Routine StartDelay();
    engine::Routine ObjIn();
    engine::Routine ObjOut();
    void PlaySound(const engine::Ref<engine::AudioClip>& clip, float delay);
    bool m_NoDabLogged = false;
};

} // namespace Pawlo
