// The guinea pig's treatment: bits of food are stuck between its teeth. The child presses the
// toothpaste button on the interface: the tube is squeezed, the paste comes out onto the drawn
// brush, and a moment later the real brush takes its place in the scene. Dragged over the teeth,
// the brush's tip wears each bit of junk down by the pixels it rubs; a bit that has taken more than
// its strength pops away, and the others are back to full strength. While the paste end is in the
// mouth, foam comes out and a brushing sound follows the strokes; the eyes follow the finger a
// little, and the face opens as the brush comes near the mouth and pinches shut as it leaves. Let
// go after the last bit, the brush flies off, sparkles play one after another and the game goes
// on to the feeding.
//
// Heal_Marsvin is the scene controller on the scene's camera object (its audio source plays the
// brushing, its camera converts the touches); it takes every touch that begins while it follows
// none, whatever else the touch reaches. Toothbrush is the brush, ToothPasteButton the button
// (an interface button), JunkBetweenTeeth one bit of junk.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/GUI_Button_Abstract.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {
class Animation;
class Camera;
class Mesh;
class MeshFilter;
class ParticleSystem;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API JunkBetweenTeeth : public engine::Component {
public:
    // What is left of the piece, in screen pixels of rubbing, and how near the brush's tip must be
    // (world units, over x and y).
    float POWERRR = 5.0f;
    float radius = 2.0f;
    float savedPower = 0.0f;
    // Popped: out of play from the pop on, while its popping animation may still run.
    bool popped = false;

    void Awake() override;
    // Full strength again (the brush resets the pieces itself; nothing calls this).
    void ResetPower() { POWERRR = savedPower; }
};

class GAMES_ANIMAL_DOCTOR_API Heal_Marsvin : public Touchable_Abstract {
public:
    static constexpr const char* kResetStuff = "ResetStuff";
    // The share of the way from rest toward the finger the eyes move.
    static constexpr float kEyesFollow = 0.025f;
    // The cheeks move this far in (world units) as the face pinches; the mouth's height is
    // squashed by this share.
    static constexpr float kCheekPinch = 0.75f;
    static constexpr float kMouthPinch = 0.1f;
    static constexpr float kResetTime = 0.15f;
    static constexpr float kFoamRate = 20.0f;

    engine::Ref<engine::Transform> EyesTransform, CheekLeft, CheekRight, Mouth;
    float MouthRadius = 2.0f;
    engine::Ref<engine::Transform> ToothPaste;
    engine::Ref<engine::Transform> Face;
    float brushSoundTransformSpeed = 5.0f;
    bool isDone = false;
    engine::Vector3 eyesRootPos{0.0f}, cheekLeftRootPos{0.0f}, cheekRightRootPos{0.0f};
    engine::Vector3 mouthSaveScale{1.0f};
    float baseWidth = 640.0f;
    engine::Vector3 prevTouchPos{0.0f};
    float targVolume = 0.0f, targPitch = 0.0f;
    engine::Ref<engine::ParticleSystem> toothPastParticles;

    void Start() override;
    void Update() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;

    // Places the eyes 2.5 % of the way from rest toward `newPos`.
    void SetEyesPos(const engine::Vector3& newPos);

    // How pinched the face is with the paste at squared distance `d2` from the mouth's centre: 0
    // (open) within √5 units, 1 from 5 units on; 0 once the treatment is done.
    static float FacePinch(float d2, bool done);
    // The brushing sound's targets for a movement of squared length `m` (world units) with the
    // paste in the mouth: the volume 10 m, at most 1, silent at 0.1 or less; the pitch 15 m
    // within 0.75..1.25.
    static float VolumeTarget(float m);
    static float PitchTarget(float m);

private:
    engine::Vector3 WorldPoint(const VTouchPtr& touch) const;
    void SetFoam(float rate);
    void SetPinch(float t);
    engine::Routine ResetStuff();

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::AudioSource> m_Audio;
};

class GAMES_ANIMAL_DOCTOR_API Toothbrush : public Touchable_Abstract {
public:
    static constexpr const char* kStraighten = "TB_Straighten";
    static constexpr const char* kGoBack = "TB_GoBack";
    static constexpr const char* kGoOut = "GoOut";
    static constexpr float kCrossFade = 0.3f;
    static constexpr float kGoOutTime = 1.0f;
    static constexpr float kTwinkleWait = 1.1f;
    static constexpr float kTwinkleStep = 0.15f;
    static constexpr float kTwinkleEnd = 1.0f;

    engine::Ref<engine::Transform> Tip;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Ref<engine::AudioClip> JunkAway;
    std::vector<engine::Ref<engine::AudioClip>> PickToothbrush, Twinkle;
    engine::Ref<engine::Transform> GoOutPos;
    engine::Vector3 savePos{0.0f};
    engine::Quaternion saveRot = engine::Quat::identity;
    std::vector<engine::Ref<JunkBetweenTeeth>> Junks;
    int amountOfJunk = 0;
    bool busy = false;

    void Start() override;
    void MyTouchTest(const VTouchPtr& touch) override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;

    // One movement's rubbing: every piece within reach of the tip loses the movement's length in
    // pixels; at most one pops, and a pop puts the others back to full strength.
    void brushJunks(const VTouchPtr& touch);

private:
    void FollowFinger(const VTouchPtr& touch);
    void CrossFadeTo(const char* clip);
    void Finish();
    engine::Routine TwinkleTwinkle();

    engine::Ref<engine::AudioSource> m_Audio;
    engine::Ref<engine::Animation> m_Anim;
};

class GAMES_ANIMAL_DOCTOR_API ToothPasteButton : public GUI_Button_Abstract {
public:
    static constexpr const char* kToothpaste = "Toothpaste";
    static constexpr float kBrushAfter = 1.25f;
    // The real brush stands this deep in the scene.
    static constexpr float kBrushDepth = -2.5f;

    engine::Ref<engine::GameObject> interactiveToothbrush;
    engine::Ref<engine::Transform> GUIToothBrush;
    engine::Ref<engine::Mesh> SqueezedMesh;
    engine::Ref<engine::MeshFilter> ToothPasteMF;
    engine::Ref<engine::AudioClip> AwayAudioClip;
    float awayAudioDelay = 0.0f;
    engine::Ref<SpriteAnimsHelper> MySpriteAnim;
    // The button has been pressed (its own flag, apart from the base button's `busy`).
    bool pasteBusy = false;

    void Start() override;
    void LateUpdate() override;
    void NotifyTouchBegin() override;
    void NotifyTouchFinish() override;

private:
    engine::Routine KillToothPasteTube(float waitTime);
    engine::Routine AwaySoundDelayed(float waitTime);
};

} // namespace Pawlo
