// The cat's treatment: three steps in a fixed order. The child cleans the dirt spots off the cat
// with the cotton pad; then the squeeze bottle flies in and its drops heal the wound stage by
// stage; then the patch flies in and the child lays it on the wound. The cat blinks idly, turns
// angry at the first drop and happy when the patch is on; a horn sounds, the patch animation runs
// and the game goes on to the feeding scene.
//
// The bottle, the patch and the patch animation start inactive; the controller activates each in
// turn. Its own object's audio source holds the cat's angry sound and later the horn.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/DropTargets.h"
#include "games/animal_doctor/tools/FlaskNew.h"
#include "games/animal_doctor/treatments/Cotton.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Heal_Cat : public engine::Component {
public:
    static constexpr const char* kBlink = "Blink";
    static constexpr const char* kAngry = "Angry";
    static constexpr const char* kHappy = "Happy";
    static constexpr const char* kPatchClip = "Patch";
    // The angry sound comes this long into "Angry0".
    static constexpr float kAngrySoundAt = 0.35f;
    // Idle blinks come at random within this many seconds.
    static constexpr float kBlinkWithin = 4.0f;

    engine::Ref<Cotton> cottonPiece;
    engine::Ref<FlaskNew> flask;
    engine::Ref<Wound> wound;
    engine::Ref<DragDropObject> patch;
    engine::Ref<SpriteAnimsHelper> patchAnim;
    engine::Ref<SpriteAnimsHelper> EyeAnim, WhiskersAnim;
    engine::Ref<engine::AudioClip> CarHorn;
    float carHornVolume = 1.0f;
    float carHornDelay = 0.0f;
    engine::Ref<engine::AudioSource> MyAudio;

    // Registers the handlers on the tools and starts the idle blinking.
    void Start() override;

    void FinishCotton(float waitTime);
    void WoundFirstHit();
    bool FinishWound();
    void FinishFlask(float waitTime);
    void FinishPatch(float waitTime);

    // Where the treatment is (for the scene's own checks).
    bool finishing() const { return m_Finishing; }

private:
    engine::Routine FinishCottonIEN(float waitTime);
    engine::Routine FinishFlaskIEN(float waitTime);
    engine::Routine FinishPatchIEN();
    engine::Routine Blink();
    engine::Routine Angry();
    engine::Routine Happy();
    void PlayFace(const std::string& name);

    bool m_CottonDone = false, m_FlaskDone = false, m_Finishing = false;
};

} // namespace Pawlo
