// ScrubObject: a treatment step the child completes by rubbing a finger back and forth anywhere on
// the screen. Every finger movement advances what the subclass drives by the distance moved (in
// pixels, scaled by the screen's density over its width, so that a rub across the whole width is
// worth the density on any screen), a rubbing sound follows the finger's speed, and when the
// animation has been rubbed to its end the finger's release completes the step (CorrectCallback
// with finishDelay). Lifting early plays the cancel sound and keeps the progress.
//
// The object arrives first: InObject flies to InTransform (cubic ease-out), goes, and the subclass
// runs its intro (ObjectMovedIn). Two subclasses:
//   ScrubObject_SpriteAnim         rubs a sprite animation ("Start" plays, then "Full" is rubbed
//                                  frame by frame) and reports once when half its frames are done.
//   ScrubObject_LegacyAnimations   rubs a chain of clip steps ("Take 001" each), the surplus of a
//                                  step carrying into the next.
// A plain ScrubObject never completes.
//
// The rubbing sound's multipliers scale what they are named for: ScrubVolumeMultiplier the
// volume, ScrubPitchMultiplier the pitch. A display that reports no density counts as 160 dpi, so
// rubbing always makes progress. A chain of fewer than two steps, or with fewer finished looks than
// steps, is logged once and the object stays inert.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API ScrubObject : public Touchable_Abstract {
public:
    using Correct = std::function<void(float)>;

    // The game-wide rubbing factor: screen dots per inch ÷ screen width in pixels, 0 until first
    // needed (cleared with the game's statics). ScreenSizeFactor computes it.
    static inline float ScreenSizeMultiplier = 0.0f;
    static float ScreenSizeFactor();

    engine::Ref<engine::Transform> InTransform, InObject;
    float scrubMultiplier = 1.0f;
    engine::Ref<engine::AudioClip> InAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips;
    engine::Ref<engine::AudioClip> FinishAudioClip, CancelAudioClip;
    engine::Ref<engine::AudioSource> ScrubSource;
    float ScrubVolumeMultiplier = 1.0f, ScrubPitchMultiplier = 1.0f;
    float ScrubSourceChangeSpeed = 1.0f;
    float inAudioDelay = 0.0f;
    float inTime = 1.5f;
    float finishDelay = 1.0f;

    bool isPicked = false;
    std::vector<Correct> CorrectCallback;
    bool busy = false;
    bool wentAllTheWay = false;
    float moveDist = 0.0f;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Ref<engine::Transform> MyTransform;
    engine::Vector2 prevTouchPos{0.0f};
    float targetVolume = 0.0f, targetPitch = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;

    // Measures the finger's movement and advances the animation; true once rubbed to the end.
    virtual bool MoveIt(const VTouchPtr& touch);
    // The arrival flight has ended.
    virtual void ObjectMovedIn() {}
    // Completes the object (the release does, when MoveIt answers true).
    void FinishThis();

protected:
    // Subclasses that cannot run say so here (logged once; the object takes no touches).
    void MakeInert(const std::string& why);
    bool inert() const { return m_Inert; }

private:
    engine::Routine ObjIn();
    bool m_Inert = false;
};

class GAMES_ANIMAL_DOCTOR_API ScrubObject_SpriteAnim : public ScrubObject {
public:
    using Halfway = std::function<void(float)>;

    engine::Ref<SpriteAnimsHelper> MySpriteAnim;
    int frames = 0;
    int startFrame = 0;
    float currentFrame = 0.0f;
    bool wentHalfWay = false;
    std::vector<Halfway> HalfwayCallback;

    void Start() override;
    bool MoveIt(const VTouchPtr& touch) override;
    void ObjectMovedIn() override;

private:
    engine::Routine Intro();
};

class GAMES_ANIMAL_DOCTOR_API ScrubObject_LegacyAnimations : public ScrubObject {
public:
    static constexpr const char* kStepClip = "Take 001";

    std::vector<engine::Ref<engine::Animation>> AnimationSteps;
    std::vector<engine::Ref<engine::GameObject>> StaticSteps;
    float currentDist = 0.0f;
    int StepIndex = 0;

    void Start() override;
    bool MoveIt(const VTouchPtr& touch) override;
    void ObjectMovedIn() override;

private:
    engine::Routine Intro();
    static void Hold(engine::Animation& step);
    static float StepLength(engine::Animation& step);
};

} // namespace Pawlo
