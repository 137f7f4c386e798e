// The pigeon's wing and the rabbit's patches, both made of one piece type: Bone, an object the
// child drags to its goal on the animal. Released within distToHitGoal of the goal (in x and y;
// the depth plays no part) it snaps into place over 0.25 s, plays its correct sound, hides the
// broken part it replaces and reports through CorrectCallback; released farther it glides back to
// its rest pose. A piece with an InTransform first slides there; FinishThis slides it out.
//
//   Heal_Duva   the pigeon: the bone pieces into the wing; the wing cracks into place and a
//               bandage comes up, which the child rubs on; the wing flaps; on to the feeding.
//   Heal_Kanin  the rabbit ("kanin"): sniffs and blinks while waiting, is happy at each patch, very
//               happy after the last, a flying saucer passes; on to the feeding.
//
// A scene with no pieces never finishes; a piece without a goal is logged once and takes no touch.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"
#include "games/animal_doctor/tools/ScrubObject.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Bone : public Touchable_Abstract {
public:
    using Correct = std::function<void(float waitTime)>;
    static constexpr float kSnapTime = 0.25f;

    engine::Ref<engine::Transform> MoveToTransform;
    engine::Ref<engine::Transform> InTransform, OutTransform;
    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips;
    engine::Ref<engine::AudioClip> CorrectAudioClip, FinishAudioClip, CancelAudioClip;
    float sizeToPick = 1.0f;
    float distToHitGoal = 0.5f;
    float correctDelay = 0.5f;
    float inTime = 1.5f, outTime = 0.75f;
    float followSpeed = 10.0f;
    engine::Ref<engine::GameObject> brokenBone;
    std::vector<Correct> CorrectCallback;
    bool busy = false;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Vector3 saveLoc{0.0f};
    engine::Quaternion saveRot = engine::Quat::identity;

    void Awake() override;
    void Start() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // Plays the finish sound; slides out (returning outTime) with an OutTransform, else goes at once.
    float FinishThis();
    // Whether the piece has reached its goal.
    bool placed() const { return m_Placed; }

private:
    void Follow(const VTouchPtr& touch);
    engine::Routine MoveToGoalPos();
    engine::Routine ObjIn();
    engine::Routine ObjOut();
    void Play(const engine::Ref<engine::AudioClip>& clip);

    float m_StartDepth = 0.0f;
    engine::Vector2 m_TouchPixel{0.0f};
    bool m_Placed = false;
    bool m_Inert = false;
    bool m_NoGoalLogged = false;
};

class GAMES_ANIMAL_DOCTOR_API Heal_Duva : public engine::Component {
public:
    engine::Ref<engine::AudioClip> crackBones, wingMove;
    engine::Ref<ScrubObject> Bandage;
    engine::Ref<engine::Animation> WingAnim, WingFinishAnim;
    bool forceFinish = false;
    std::vector<engine::Ref<Bone>> myBones;
    int bonesAmount = 0;

    void Start() override;
    void OnDestroy() override;
    void BoneCorrect(float waitTime);
    void BandageCorrect(float waitTime);
    // Whether the bandage has come up, and whether the finish has begun.
    bool bandageShown() const { return m_BandageShown; }
    bool finishing() const { return m_Finishing; }

private:
    engine::Routine Sequence();
    engine::Routine WingSequence(float waitTime);
    engine::Routine Finish(float waitTime);

    bool m_WingStarted = false;
    bool m_BandageShown = false;
    bool m_Finishing = false;
};

class GAMES_ANIMAL_DOCTOR_API Heal_Kanin : public engine::Component {
public:
    static constexpr const char* kAnimalName = "kanin";

    engine::Ref<SpriteAnimsHelper> MouthAnim, LeftEyeAnim, RightEyeAnim, UfoAnim;
    engine::Ref<engine::AudioClip> UfoSound, HappySound;
    float ufoSoundVolume = 1.0f;
    engine::Ref<engine::GameObject> animal;
    std::vector<engine::Ref<Bone>> MyPatches;
    int patchesAmount = 0;

    void Start() override;
    void OnDestroy() override;
    void FinishPatch(float waitTime);
    bool finishing() const { return m_Finishing; }

private:
    engine::Routine Idle();
    engine::Routine Happy(float waitTime);
    engine::Routine Finish(float waitTime);
    void PlayFace(const std::string& name);

    bool m_Finishing = false;
};

} // namespace Pawlo
