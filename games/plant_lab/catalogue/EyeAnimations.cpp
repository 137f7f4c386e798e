// The face's state ids, hashed once when the library loads.
#include "games/plant_lab/catalogue/EyeAnimations.h"

#include "engine/anim/Animator.h"

namespace Gruvio {

namespace {
// Fills the eye and mouth id constants by hashing state names through one helper, so code can
// address animator states by integer. The string given to the helper, not the constant's name,
// decides which state an id means, and it must match the state's name exactly.
int EyeAnimationsHash(const char* name) { return engine::Animator::StringToHash(name); }
} // namespace

// These get their values from a function call in this file, so they cannot serve as case labels
// elsewhere. A static initialiser in another file that reads one may run first and see 0.
const int EyeAnimations::eyeBlinkAnimID = EyeAnimationsHash("EyeBlink");
const int EyeAnimations::eyeDoubleBlinkAnimID = EyeAnimationsHash("EyeDoubleBlink");
const int EyeAnimations::eyeLongBlinkAnimID = EyeAnimationsHash("EyeLongBlink");
// Equal strings give equal ids: this one, eyeHappyLoopAnimID and eyeNeutralPoseAnimID are the same
// number, so comparing ids cannot tell which of the three was asked for.
const int EyeAnimations::eyeNeutralLoopAnimID = EyeAnimationsHash("Idle");
const int EyeAnimations::eyeSadLoopAnimID = EyeAnimationsHash("EyeSadLoop");
const int EyeAnimations::eyeAngryLoopAnimID = EyeAnimationsHash("EyeAngryLoop");
const int EyeAnimations::eyeSleepyLoopAnimID = EyeAnimationsHash("EyeSleepyLoop");
const int EyeAnimations::eyeSquintLoopAnimID = EyeAnimationsHash("EyeSquintLoop");
const int EyeAnimations::eyeEyeReactSadID = EyeAnimationsHash("EyeReactSad");
const int EyeAnimations::eyeEyeReactAngryID = EyeAnimationsHash("EyeReactAngry");
// The string says "Reaction" where its neighbours say "React". Changing it to fit the pattern
// would change the id.
const int EyeAnimations::eyeEyeReactHappyID = EyeAnimationsHash("EyeReactionHappy");
const int EyeAnimations::eyeEyeReactSurpriseID = EyeAnimationsHash("EyeReactSurprised");
const int EyeAnimations::eyeEyeLookRightID = EyeAnimationsHash("EyeLookRight");
const int EyeAnimations::eyeEyeLookLeftID = EyeAnimationsHash("EyeLookLeft");
const int EyeAnimations::eyeEyeReactWoozyID = EyeAnimationsHash("EyeReactWoozy");
const int EyeAnimations::eyeHappyLoopAnimID = EyeAnimationsHash("Idle");
const int EyeAnimations::eyeNeutralPoseAnimID = EyeAnimationsHash("Idle");

const int MouthAnimations::mouthHappyLoopAnimID = EyeAnimationsHash("MouthHappyLoop");
// The same number as the eye's "Idle" ids, since the hash knows nothing of eye or mouth. Which
// face part reacts depends on the animator that is given the id.
const int MouthAnimations::mouthNeutralLoopAnimID = EyeAnimationsHash("Idle");
const int MouthAnimations::mouthSadLoopAnimID = EyeAnimationsHash("MouthSadLoop");
const int MouthAnimations::mouthReactHappyAnimID = EyeAnimationsHash("MouthReactHappy");
const int MouthAnimations::mouthReactSurprisedAnimID = EyeAnimationsHash("MouthReactSurprised");
const int MouthAnimations::mouthReactSadID = EyeAnimationsHash("MouthReactSad");
const int MouthAnimations::mouthSpitID = EyeAnimationsHash("MouthSpit");
const int MouthAnimations::mouthSayNameAnimID = EyeAnimationsHash("MouthSayName");
const int MouthAnimations::mouthReactTastyAnimID = EyeAnimationsHash("MouthReactTasty");
const int MouthAnimations::mouthReactPukeID = EyeAnimationsHash("MouthReactPuke");
const int MouthAnimations::mouthReactNiceAaaID = EyeAnimationsHash("MouthReactNiceAaa");
const int MouthAnimations::mouthReactNiceOooID = EyeAnimationsHash("MouthReactNiceOoo");
const int MouthAnimations::mouthReactNiceMmmID = EyeAnimationsHash("MouthReactNiceMmm");
// Code refers to this constant by its odd spelling, while the id rests on the string alone, so
// renaming the constant would not change the state it addresses.
const int MouthAnimations::mouthReactDislikeD = EyeAnimationsHash("MouthReactDislike");
const int MouthAnimations::mouthAngryLoopAnimID = EyeAnimationsHash("MouthAngryLoop");
const int MouthAnimations::mouthReactSmallSmileAnimID = EyeAnimationsHash("MouthReactSmallSmile");
const int MouthAnimations::mouthReactBigSmileAnimID = EyeAnimationsHash("MouthReactBigSmile");
const int MouthAnimations::mouthReactYawnAnimID = EyeAnimationsHash("MouthReactYawn");
const int MouthAnimations::mouthReactShockedAnimID = EyeAnimationsHash("MouthReactShocked");
const int MouthAnimations::mouthReactDisgustAnimID = EyeAnimationsHash("MouthReactDisgust");
const int MouthAnimations::mouthReactScaredAnimID = EyeAnimationsHash("MouthReactScared");
const int MouthAnimations::mouthReactLaughterAnimID = EyeAnimationsHash("MouthReactLaughter");
const int MouthAnimations::mouthReactWowAnimID = EyeAnimationsHash("MouthReactWow");

} // namespace Gruvio
