// MouthAccessory: a mouth a plant wears: fed, chewing (with the scene's crumbs hung under it),
// tasting and vomiting, and the face reactions, which give way to the voice while the voice moves
// the mouth, to chewing, and to a tasty reaction.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/Accessory.h"

#include "engine/core/Routine.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API MouthAccessory : public AnimatedAccessory {
public:
    static int BEING_FED_ID();
    static int CHEWING_ID();
    static int CHEW_OPEN_STATE_ID();
    static int CHEW_CLOSED_STATE_ID();
    static int CHEWING_FINISHED_ID();

    engine::Ref<engine::Renderer> mouthRenderer;

    void AnimateFed();
    void AnimateTaste();
    bool IsChewing() const;
    void AnimateChewing(bool on, bool useChewingParticles);
    void AnimateID(int animID, bool voiceAnimation) override;
    // The vomiting frame's animation event: the crumbs of the scene's puke effect, at the end of
    // the frame, in front of the mouth.
    void PukeEvent();
    void SetMaterials(const engine::Ref<engine::Material>& mouthMaterial,
                      const engine::Ref<engine::Material>&) override;

    // Whether the voice moves the mouth now: the wearer's voice answers (a test may answer instead;
    // null goes back to the voice).
    static void SetVoiceAnimatingForTesting(bool (*answer)(const MouthAccessory&));

protected:
    void Destroy() override;

private:
    engine::Routine PukeAtEndOfFrame();
    bool VoiceAnimatesMouth() const;
    int CurrentStateHash() const;
};

} // namespace Gruvio
