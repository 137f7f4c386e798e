// The worm's treatment: the worm stands upright across the screen with a knot in its middle, its
// head in the upper half and its tail in the lower half. Vertical strokes loosen the knot: pushing
// an end towards the middle squashes it and, once the stroke is a tenth of the screen's height
// long, loosens the knot a step; pulling an end away from the middle stretches the worm, tightens
// the knot again (fully at a quarter of the screen's height) and makes it cry out past 80 % of
// that. Three steps free the worm: it opens up to its full body, gives a kiss with hearts, and the
// game goes on to the feeding. A stroke that ends without loosening makes the worm angry a moment.
//
// The worm is drawn by sprite-animation parts: the whole body (BasicParts, the first of which
// times the worm's waits), the ends that move (HeadParts, TailParts), the knot (frame k + 1 after
// k steps, frame 0 the tightest), the freed worm and the blinking eyes. A touch anywhere reaches
// it. The cries play on their own source, every other sound on the controller's.
//
// Authored lists are checked where they are read: a missing loosening sound (three are needed) is
// logged once and skipped; empty sound lists play nothing.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Heal_Worm : public Touchable_Abstract {
public:
    using Parts = std::vector<engine::Ref<SpriteAnimsHelper>>;
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kAngry = "Angry";
    static constexpr const char* kSquash = "Squash";
    static constexpr const char* kStretch = "Stretch";
    static constexpr const char* kBlink = "Blink";
    static constexpr const char* kFullBody = "FullBody";
    static constexpr const char* kKiss = "Kiss";
    // The moods of steps 0, 1 and 2.
    static constexpr const char* kMoods[3] = {"Standard", "Happy", "VeryHappy"};
    static constexpr int stepsToComplete = 3;
    // The shares of the screen's height: the dividing line, a loosening push, a full stretch.
    static constexpr float kMidShare = 0.5f, kStepShare = 0.1f, kInverseShare = 0.25f;
    // The stretch past which the worm cries out.
    static constexpr float kOuchAt = 0.8f;
    static constexpr float kSqueakEvery = 0.1f, kSqueakVolume = 0.5f, kOpenVolume = 0.6f;
    static constexpr float kAngryFor = 1.5f, kIdleWithin = 2.5f;

    Parts HeadParts, TailParts, BasicParts;
    engine::Ref<SpriteAnimsHelper> Knot, Fullbody, Eyes;
    engine::Ref<engine::ParticleSystem> Hearticles;
    engine::Ref<engine::AudioSource> OuchSource;
    std::vector<engine::Ref<engine::AudioClip>> OuchSounds, Stretch;
    // One per loosening step: 0, 1 and 2.
    std::vector<engine::Ref<engine::AudioClip>> Open;
    engine::Ref<engine::AudioClip> Opened, Kiss;
    float fingerMoveDistForStep = 0.0f;
    float fingerMoveDistForInverse = 0.0f;
    int currentStep = 0;
    float fingerStartHeight = 0.0f, fingerCurHeight = 0.0f, fingerPrevHeight = 0.0f;
    float knotMidHeight = 0.0f;
    bool grabbed = false;
    bool pushingReversed = false;
    bool wormBusy = false;
    bool saidOuch = false;
    float stretchAudioTime = 0.0f;
    engine::Ref<engine::AudioSource> MyAudio;

    void Start() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;

    // The group operations over a list of parts.
    static void PlayBasicAnim(const Parts& group, const std::string& name, int startFrom = -1, bool reverse = false);
    static void SetBasicAnim(const Parts& group, const std::string& name);
    void StopBasicAnim();
    static void ShowBasicFramePercent(const Parts& group, float percent);
    static float AnimLength(const engine::Ref<SpriteAnimsHelper>& part, const std::string& name);
    static int GetCurrentFrame(const engine::Ref<SpriteAnimsHelper>& part);
    // Tightens the knot by a stretch share (never loosens it).
    void SetKnotFramePercent(float percent);
    // The knot's frame for a stretch share: 3 at 0, down to -1 at 1 and beyond.
    static int KnotStepFor(float percent);

    // The end the current stroke moves (the tail for a stroke begun below the middle).
    const Parts& movingEnd() const { return m_HeadMoves ? HeadParts : TailParts; }
    bool headMoves() const { return m_HeadMoves; }
    // What the worm has done, for the scene's own checks: cries, squeaks, angry spells.
    int ouches() const { return m_Ouches; }
    int squeaks() const { return m_Squeaks; }
    int angrySpells() const { return m_AngrySpells; }
    bool finishing() const { return m_Finishing; }

private:
    engine::Routine Idle();
    engine::Routine Angry();
    engine::Routine StopGrab(bool correctWay);
    engine::Routine FinishScene(float initWaitTime);
    engine::Ref<engine::AudioClip> OpenFor(int index);
    void PlayOwn(const engine::Ref<engine::AudioClip>& clip, float pitch, float volume);
    void ShowKnot(int frame);

    bool m_HeadMoves = true;
    bool m_Finishing = false;
    bool m_OpenLogged = false;
    int m_Ouches = 0, m_Squeaks = 0, m_AngrySpells = 0;
};

} // namespace Pawlo
