// CharacterEventReceiver: receives the plant clips' event markers by name, on the plant's model
// root beside its animator, and forwards them: face events to the plant's eye and mouth accessories (several events
// share a state: see EyeAnimations.h), seed events to the evolution flow, voice events to the
// plant's voice. The method names are the contract with the authored clips. A seed event while no
// seed may be spawned does nothing, not even its sound.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/EyeAnimations.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API CharacterEventReceiver : public engine::Component {
public:
    engine::Ref<CharacterPlant> character;

    // Eye events
    void EyeBlink() { AnimateEye(EyeAnimations::eyeBlinkAnimID); }
    void EyeSquint() { AnimateEye(EyeAnimations::eyeSquintLoopAnimID); }
    void EyeDoubleBlink() { AnimateEye(EyeAnimations::eyeDoubleBlinkAnimID); }
    void EyeLongBlink() { AnimateEye(EyeAnimations::eyeLongBlinkAnimID); }
    void EyeSquintLoop() { AnimateEye(EyeAnimations::eyeSquintLoopAnimID); }
    void EyeNeutralPose() { AnimateEye(EyeAnimations::eyeNeutralPoseAnimID); }
    void EyeNeutralLoop() { AnimateEye(EyeAnimations::eyeNeutralLoopAnimID); }
    void EyeAngryLoop() { AnimateEye(EyeAnimations::eyeAngryLoopAnimID); }
    void EyeEnergeticLoop() { AnimateEye(EyeAnimations::eyeHappyLoopAnimID); }
    void EyeHappyLoop() { AnimateEye(EyeAnimations::eyeHappyLoopAnimID); }
    void EyeSadLoop() { AnimateEye(EyeAnimations::eyeSadLoopAnimID); }
    void EyeSleepyLoop() { AnimateEye(EyeAnimations::eyeSleepyLoopAnimID); }
    void EyeReactHappy() { AnimateEye(EyeAnimations::eyeEyeReactHappyID); }
    void EyeReactionSad() { AnimateEye(EyeAnimations::eyeEyeReactSadID); }
    void EyeReactAngry() { AnimateEye(EyeAnimations::eyeEyeReactAngryID); }
    void EyeReactSurprised() { AnimateEye(EyeAnimations::eyeEyeReactSurpriseID); }
    void EyeLookRight() { AnimateEye(EyeAnimations::eyeEyeLookRightID); }
    void EyeLookLeft() { AnimateEye(EyeAnimations::eyeEyeLookLeftID); }

    // Mouth events
    void MouthHappyLoop() { AnimateMouth(MouthAnimations::mouthHappyLoopAnimID); }
    void MouthNeutralLoop() { AnimateMouth(MouthAnimations::mouthNeutralLoopAnimID); }
    void MouthSadLoop() { AnimateMouth(MouthAnimations::mouthSadLoopAnimID); }
    void MouthAngryLoop() { AnimateMouth(MouthAnimations::mouthAngryLoopAnimID); }
    void MouthReactSmallSmile() { AnimateMouth(MouthAnimations::mouthReactHappyAnimID); }
    void MouthReactBigSmile() { AnimateMouth(MouthAnimations::mouthReactHappyAnimID); }
    void MouthReactHappy() { AnimateMouth(MouthAnimations::mouthReactHappyAnimID); }
    void MouthReactSurprised() { AnimateMouth(MouthAnimations::mouthReactSurprisedAnimID); }
    void MouthReactShocked() { AnimateMouth(MouthAnimations::mouthReactShockedAnimID); }
    void MouthReactDisgust() { AnimateMouth(MouthAnimations::mouthReactDisgustAnimID); }
    void MouthReactScared() { AnimateMouth(MouthAnimations::mouthReactScaredAnimID); }
    void MouthReactTasty() { AnimateMouth(MouthAnimations::mouthReactTastyAnimID); }
    void MouthReactYummy() { AnimateMouth(MouthAnimations::mouthReactTastyAnimID); }
    void MouthReactLaughter() { AnimateMouth(MouthAnimations::mouthReactLaughterAnimID); }
    void MouthReactWow() { AnimateMouth(MouthAnimations::mouthReactWowAnimID); }
    void MouthReactYawn() { AnimateMouth(MouthAnimations::mouthReactYawnAnimID); }
    void MouthSayName() { AnimateMouth(MouthAnimations::mouthSayNameAnimID); }
    void MouthReactSad() { AnimateMouth(MouthAnimations::mouthReactSadID); }
    void MouthSpit() { AnimateMouth(MouthAnimations::mouthSpitID); }
    void MouthReactPuke() { AnimateMouth(MouthAnimations::mouthReactPukeID); }
    void MouthReactNiceAaa() { AnimateMouth(MouthAnimations::mouthReactNiceAaaID); }
    void MouthReactNiceOoo() { AnimateMouth(MouthAnimations::mouthReactNiceOooID); }
    void MouthReactNiceMmm() { AnimateMouth(MouthAnimations::mouthReactNiceMmmID); }
    void MouthReactDislike() { AnimateMouth(MouthAnimations::mouthReactDislikeD); }

    // Seed and voice events
    void SeedSpit();
    void SeedFart();
    void OnVoice(int audioID);

    // The face events by marker name and the state each plays ({name, state id, is an eye event}).
    struct FaceEvent {
        const char* name;
        int stateID;
        bool eye;
    };
    static const std::vector<FaceEvent>& FaceEvents();
    // Makes the events reachable by name from the clips (once, at the game's registration).
    static void RegisterEvents();

    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void AnimateEye(int id);
    void AnimateMouth(int id);
};

} // namespace Gruvio
