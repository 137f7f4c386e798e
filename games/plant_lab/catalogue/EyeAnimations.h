// EyeAnimations and MouthAnimations: the animator state ids of the plant's eye and mouth accessories
// (the animator's hash of each state's name, computed once). The face events of the plant's clips,
// the voice and the accessories address the face's states by these ids. Some events share a state:
// the happy, energetic and neutral eye loops and the neutral pose are all the eye's "Idle".
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

struct GAMES_PLANT_LAB_API EyeAnimations {
    static const int eyeBlinkAnimID;
    static const int eyeDoubleBlinkAnimID;
    static const int eyeLongBlinkAnimID;
    static const int eyeNeutralLoopAnimID;
    static const int eyeSadLoopAnimID;
    static const int eyeAngryLoopAnimID;
    static const int eyeSleepyLoopAnimID;
    static const int eyeSquintLoopAnimID;
    static const int eyeEyeReactSadID;
    static const int eyeEyeReactAngryID;
    static const int eyeEyeReactHappyID;
    static const int eyeEyeReactSurpriseID;
    static const int eyeEyeLookRightID;
    static const int eyeEyeLookLeftID;
    static const int eyeEyeReactWoozyID;
    static const int eyeHappyLoopAnimID;
    static const int eyeNeutralPoseAnimID;
};

struct GAMES_PLANT_LAB_API MouthAnimations {
    static const int mouthHappyLoopAnimID;
    static const int mouthNeutralLoopAnimID;
    static const int mouthSadLoopAnimID;
    static const int mouthReactHappyAnimID;
    static const int mouthReactSurprisedAnimID;
    static const int mouthReactSadID;
    static const int mouthSpitID;
    static const int mouthSayNameAnimID;
    static const int mouthReactTastyAnimID;
    static const int mouthReactPukeID;
    static const int mouthReactNiceAaaID;
    static const int mouthReactNiceOooID;
    static const int mouthReactNiceMmmID;
    static const int mouthReactDislikeD; // spelled so
    static const int mouthAngryLoopAnimID;
    static const int mouthReactSmallSmileAnimID;
    static const int mouthReactBigSmileAnimID;
    static const int mouthReactYawnAnimID;
    static const int mouthReactShockedAnimID;
    static const int mouthReactDisgustAnimID;
    static const int mouthReactScaredAnimID;
    static const int mouthReactLaughterAnimID;
    static const int mouthReactWowAnimID;
};

} // namespace Gruvio
