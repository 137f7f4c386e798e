// The canary's treatment: the bird arrives dizzy, swaying, with a bump on its head. The child lays
// the ice bag on the bump: the bird comes to its senses, speaks, and the bump goes down with the bag
// on it. The bag leaves and the band-aid arrives; the child rubs it on. Half on, the bird looks up;
// done, it beams, speaks again, and the game goes on to the feeding scene.
//
// The eyes' figure and the band-aid start inactive, the dizzy eyes shown. The controller's own
// object's audio source holds the bird's voice.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/ScrubObject.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Heal_Kanarie : public engine::Component {
public:
    static constexpr const char* kBlink = "Blink";
    static constexpr const char* kBlinkLookUp = "BlinkLookUp";
    static constexpr const char* kBodyStill = "BodyStill";
    static constexpr float kBodyStillFade = 0.75f;
    // The voice comes this long after the ice bag has settled, and after "Finish".
    static constexpr float kIceBagVoiceAt = 0.2f;
    static constexpr float kFinishVoiceAt = 0.5f;
    static constexpr float kFinishToSwitch = 1.0f;

    engine::Ref<DragDropObject> IceBag;
    engine::Ref<ScrubObject_SpriteAnim> BandAid;
    engine::Ref<SpriteAnimsHelper> EyesAnim, MouthAnim;
    engine::Ref<engine::GameObject> DizzyEyes;
    engine::Ref<engine::Animation> BodySwayAnim, BulaAnim, PrickAnim;
    engine::Ref<engine::AudioSource> MyAudio;

    void Start() override;

    void IceBagCorrect(float waitTime);
    void BandAidCorrect(float waitTime);
    void BandAidHalfway(float waitTime);

private:
    engine::Routine IceBagCorrectIEN(float waitTime);
    engine::Routine BandAidCorrectIEN(float waitTime);
    engine::Routine BandAidHalfwayIEN(float waitTime);
    engine::Routine Blink(float waitTime);
    engine::Routine BlinkLookUp(float waitTime);
    engine::Routine FinishBula(float waitTime);
    void PlayFace(const std::string& name);
    void Voice();

    bool m_IceBagDone = false, m_Finishing = false;
};

} // namespace Pawlo
