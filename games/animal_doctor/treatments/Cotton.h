// The cat's cleaning step. DirtSpots: one dirt spot on the cat, whose strength the pad rubs away;
// its sprite animation runs from dirty to clean and shows the strength left. Cotton: the cotton
// pad the child rubs over the spots. It flies in 2 s after the scene starts, follows the finger,
// takes on a dirtier colour as the dirt goes, hums a rubbing sound that follows the finger's
// speed, and at the first release after the last spot is gone reports through CorrectCallback.
// FinishThis makes it leave.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class Renderer;
}

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API DirtSpots : public engine::Component {
public:
    float POWERRR = 5.0f; // strength left
    float radius = 2.0f;  // world units, in x and in y
    float savedPower = 0.0f;
    engine::Ref<SpriteAnimsHelper> MySpriteAnim;

    void Start() override;
    // Adds `mod` to the strength and shows the matching frame; true once the clean (last) frame is
    // shown. A spot without an animation is clean when its strength is used up.
    bool ModPower(float mod);
    void ResetPower();

private:
    void Prepare();
    bool m_Prepared = false;
};

class GAMES_ANIMAL_DOCTOR_API Cotton : public Touchable_Abstract {
public:
    using Correct = std::function<void(float)>;
    // The pad waits this long after the scene starts before it flies in.
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kFinishSoundDelay = 0.2f;

    engine::Ref<engine::Transform> InTransform, OutTransform;
    engine::Ref<engine::AudioClip> InAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips;
    engine::Ref<engine::AudioClip> FinishAudioClip, BrushAudioClip;
    float inAudioDelay = 0.0f;
    float sizeToPick = 1.5f;
    float inTime = 1.5f;
    float outTime = 0.75f;
    engine::Color firstTargetColor{0.8f, 0.7f, 0.55f, 1.0f};
    engine::Color secondTargetColor{0.45f, 0.35f, 0.25f, 1.0f};
    float swipeSoundTransformSpeed = 5.0f;

    bool isPicked = false;
    std::vector<Correct> CorrectCallback;
    bool busy = false;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Ref<engine::Transform> MyTransform;
    std::vector<engine::Ref<DirtSpots>> Dirts;
    int amountOfDirt = 0;
    engine::Ref<engine::Renderer> rend;
    float totalPower = 0.0f;
    float curPower = 0.0f;
    engine::Vector3 prevTouchPos{0.0f};
    float targVolume = 0.0f, targPitch = 0.0f;
    bool useBrushAudio = false;

    // Creation: every active dirt spot of the scene, their number and their summed strength.
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // One brush step with the pad at `p`, the finger having moved `movedPixels` this frame.
    void Brush(const engine::Vector3& p, float movedPixels);
    // The pad leaves; the seconds that takes (0: it is gone at once). A second call does nothing.
    float FinishThis();
    // The pad's colour for the fraction of the dirt removed so far.
    engine::Color TintFor(float removed) const;

private:
    engine::Routine SetBrushSound(float extraWaitTime);
    engine::Routine ObjIn();
    engine::Routine ObjOut();
    void PlaceAt(const VTouchPtr& touch);
    bool m_Finishing = false;
};

} // namespace Pawlo
