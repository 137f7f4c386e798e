// The plant clips' event receiver.
#include "games/plant_lab/character/CharacterEventReceiver.h"

#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/CharacterVoice.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Transform.h"

namespace Gruvio {

// Takes animation markers by name and turns each into one call on the plant that owns the clip.
// RegisterEvents binds marker names to member functions. When a marker fires, its method passes a
// fixed state id through AnimateEye or AnimateMouth to the attachment points, a voice id to the
// voice, or a seed request to the EvolutionHooks callbacks. All of these paths start from the
// shared character reference, which is remapped here when the object is cloned, and they do
// nothing while it is null. FaceEvents offers the face mapping as data for callers that want to
// walk it.
void CharacterEventReceiver::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(character); }

// The shared end of the eye methods declared in the header. A plant without attachment points
// drops the event silently, so a clip may carry eye markers for plants that have no eyes to move.
void CharacterEventReceiver::AnimateEye(int id) {
    if (character && character->attachmentPoints) character->attachmentPoints->AnimateEyeReaction(id);
}

// The mouth twin of AnimateEye. Eye and mouth ids go to different reactions, so an id from
// MouthAnimations must not be sent through AnimateEye.
void CharacterEventReceiver::AnimateMouth(int id) {
    if (character && character->attachmentPoints) character->attachmentPoints->AnimateMouthReaction(id);
}

// The seed leaves between the plant's mouth and eyes; the scene's flow takes it (nothing without one).
namespace {
// Both seed markers end here and differ only in spawnType, which is handed on untouched. The
// checks run from cheapest to most specific: a plant and a receiver for the seed first, then
// permission.
void SpawnSeed(const engine::Ref<CharacterPlant>& character, int spawnType) {
    if (!character || !EvolutionHooks::seedShouldSpawn) return;
    // canSpawnSeed is optional: when it is not set, spawning counts as allowed. When it is set and
    // answers false, the marker ends here with no call to seedShouldSpawn.
    if (EvolutionHooks::canSpawnSeed && !EvolutionHooks::canSpawnSeed()) return;
    // The start point is one unit up the world's y axis from the plant's origin, whatever the
    // plant's rotation or scale. A plant at (2, 0, 3) gives (2, 1, 3).
    EvolutionHooks::seedShouldSpawn(character, character->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f),
                                    spawnType);
}
} // namespace

// Spawn type 0 marks a spit and 1, below, the other kind. The receiver of seedShouldSpawn tells
// them apart by this number alone, so the two values must stay distinct and in step with it.
void CharacterEventReceiver::SeedSpit() { SpawnSeed(character, 0); }
void CharacterEventReceiver::SeedFart() { SpawnSeed(character, 1); }

// audioID is the argument carried by the marker itself, unlike the face events, whose ids are
// fixed in code. It is passed on without a range check here.
void CharacterEventReceiver::OnVoice(int audioID) {
    if (character && character->characterVoice) character->characterVoice->PlayVoice(audioID);
}

// Returns the face events as a table, with seed and voice events left out because they play no
// face state. The reference stays valid for the rest of the program, so callers may keep it.
const std::vector<CharacterEventReceiver::FaceEvent>& CharacterEventReceiver::FaceEvents() {
    // Built once, on the first call. It repeats the name-to-id pairs written in the header's
    // inline methods and nothing ties the two together, so a changed or added event has to be
    // edited here, in the header and in RegisterEvents. Several names may share an id: EyeSquint
    // and EyeSquintLoop do, as do MouthReactSmallSmile, MouthReactBigSmile and MouthReactHappy. A
    // search by state id can therefore match more than one row.
    static const std::vector<FaceEvent> events = {
        {"EyeBlink", EyeAnimations::eyeBlinkAnimID, true},
        {"EyeSquint", EyeAnimations::eyeSquintLoopAnimID, true},
        {"EyeDoubleBlink", EyeAnimations::eyeDoubleBlinkAnimID, true},
        {"EyeLongBlink", EyeAnimations::eyeLongBlinkAnimID, true},
        {"EyeSquintLoop", EyeAnimations::eyeSquintLoopAnimID, true},
        {"EyeNeutralPose", EyeAnimations::eyeNeutralPoseAnimID, true},
        {"EyeNeutralLoop", EyeAnimations::eyeNeutralLoopAnimID, true},
        {"EyeAngryLoop", EyeAnimations::eyeAngryLoopAnimID, true},
        {"EyeEnergeticLoop", EyeAnimations::eyeHappyLoopAnimID, true},
        {"EyeHappyLoop", EyeAnimations::eyeHappyLoopAnimID, true},
        {"EyeSadLoop", EyeAnimations::eyeSadLoopAnimID, true},
        {"EyeSleepyLoop", EyeAnimations::eyeSleepyLoopAnimID, true},
        {"EyeReactHappy", EyeAnimations::eyeEyeReactHappyID, true},
        {"EyeReactionSad", EyeAnimations::eyeEyeReactSadID, true},
        {"EyeReactAngry", EyeAnimations::eyeEyeReactAngryID, true},
        {"EyeReactSurprised", EyeAnimations::eyeEyeReactSurpriseID, true},
        {"EyeLookRight", EyeAnimations::eyeEyeLookRightID, true},
        {"EyeLookLeft", EyeAnimations::eyeEyeLookLeftID, true},
        {"MouthHappyLoop", MouthAnimations::mouthHappyLoopAnimID, false},
        {"MouthNeutralLoop", MouthAnimations::mouthNeutralLoopAnimID, false},
        {"MouthSadLoop", MouthAnimations::mouthSadLoopAnimID, false},
        {"MouthAngryLoop", MouthAnimations::mouthAngryLoopAnimID, false},
        {"MouthReactSmallSmile", MouthAnimations::mouthReactHappyAnimID, false},
        {"MouthReactBigSmile", MouthAnimations::mouthReactHappyAnimID, false},
        {"MouthReactHappy", MouthAnimations::mouthReactHappyAnimID, false},
        {"MouthReactSurprised", MouthAnimations::mouthReactSurprisedAnimID, false},
        {"MouthReactShocked", MouthAnimations::mouthReactShockedAnimID, false},
        {"MouthReactDisgust", MouthAnimations::mouthReactDisgustAnimID, false},
        {"MouthReactScared", MouthAnimations::mouthReactScaredAnimID, false},
        {"MouthReactTasty", MouthAnimations::mouthReactTastyAnimID, false},
        {"MouthReactYummy", MouthAnimations::mouthReactTastyAnimID, false},
        {"MouthReactLaughter", MouthAnimations::mouthReactLaughterAnimID, false},
        {"MouthReactWow", MouthAnimations::mouthReactWowAnimID, false},
        {"MouthReactYawn", MouthAnimations::mouthReactYawnAnimID, false},
        {"MouthSayName", MouthAnimations::mouthSayNameAnimID, false},
        {"MouthReactSad", MouthAnimations::mouthReactSadID, false},
        {"MouthSpit", MouthAnimations::mouthSpitID, false},
        {"MouthReactPuke", MouthAnimations::mouthReactPukeID, false},
        {"MouthReactNiceAaa", MouthAnimations::mouthReactNiceAaaID, false},
        {"MouthReactNiceOoo", MouthAnimations::mouthReactNiceOooID, false},
        {"MouthReactNiceMmm", MouthAnimations::mouthReactNiceMmmID, false},
        {"MouthReactDislike", MouthAnimations::mouthReactDislikeD, false},
    };
    // The last field of a row decides which set its id belongs to; an id read without that flag is
    // ambiguous.
    return events;
}

// Pairs each marker string with a member pointer, so renaming a method in C++ alone does not
// change what the clips call. The string is the part that must match the marker.
void CharacterEventReceiver::RegisterEvents() {
    using R = CharacterEventReceiver;
    using engine::AnimationEventHandlers;
    // The names are matched as text and the compiler cannot check them: a typo here compiles and
    // leaves that marker without its handler. Irregular spellings such as EyeReactionSad must
    // therefore be kept as they are.
    AnimationEventHandlers::Register<R>("EyeBlink", &R::EyeBlink);
    AnimationEventHandlers::Register<R>("EyeSquint", &R::EyeSquint);
    AnimationEventHandlers::Register<R>("EyeDoubleBlink", &R::EyeDoubleBlink);
    AnimationEventHandlers::Register<R>("EyeLongBlink", &R::EyeLongBlink);
    AnimationEventHandlers::Register<R>("EyeSquintLoop", &R::EyeSquintLoop);
    AnimationEventHandlers::Register<R>("EyeNeutralPose", &R::EyeNeutralPose);
    AnimationEventHandlers::Register<R>("EyeNeutralLoop", &R::EyeNeutralLoop);
    AnimationEventHandlers::Register<R>("EyeAngryLoop", &R::EyeAngryLoop);
    AnimationEventHandlers::Register<R>("EyeEnergeticLoop", &R::EyeEnergeticLoop);
    AnimationEventHandlers::Register<R>("EyeHappyLoop", &R::EyeHappyLoop);
    AnimationEventHandlers::Register<R>("EyeSadLoop", &R::EyeSadLoop);
    AnimationEventHandlers::Register<R>("EyeSleepyLoop", &R::EyeSleepyLoop);
    AnimationEventHandlers::Register<R>("EyeReactHappy", &R::EyeReactHappy);
    AnimationEventHandlers::Register<R>("EyeReactionSad", &R::EyeReactionSad);
    AnimationEventHandlers::Register<R>("EyeReactAngry", &R::EyeReactAngry);
    AnimationEventHandlers::Register<R>("EyeReactSurprised", &R::EyeReactSurprised);
    AnimationEventHandlers::Register<R>("EyeLookRight", &R::EyeLookRight);
    AnimationEventHandlers::Register<R>("EyeLookLeft", &R::EyeLookLeft);
    AnimationEventHandlers::Register<R>("MouthHappyLoop", &R::MouthHappyLoop);
    AnimationEventHandlers::Register<R>("MouthNeutralLoop", &R::MouthNeutralLoop);
    AnimationEventHandlers::Register<R>("MouthSadLoop", &R::MouthSadLoop);
    AnimationEventHandlers::Register<R>("MouthAngryLoop", &R::MouthAngryLoop);
    AnimationEventHandlers::Register<R>("MouthReactSmallSmile", &R::MouthReactSmallSmile);
    AnimationEventHandlers::Register<R>("MouthReactBigSmile", &R::MouthReactBigSmile);
    AnimationEventHandlers::Register<R>("MouthReactHappy", &R::MouthReactHappy);
    AnimationEventHandlers::Register<R>("MouthReactSurprised", &R::MouthReactSurprised);
    AnimationEventHandlers::Register<R>("MouthReactShocked", &R::MouthReactShocked);
    AnimationEventHandlers::Register<R>("MouthReactDisgust", &R::MouthReactDisgust);
    AnimationEventHandlers::Register<R>("MouthReactScared", &R::MouthReactScared);
    AnimationEventHandlers::Register<R>("MouthReactTasty", &R::MouthReactTasty);
    AnimationEventHandlers::Register<R>("MouthReactYummy", &R::MouthReactYummy);
    AnimationEventHandlers::Register<R>("MouthReactLaughter", &R::MouthReactLaughter);
    AnimationEventHandlers::Register<R>("MouthReactWow", &R::MouthReactWow);
    AnimationEventHandlers::Register<R>("MouthReactYawn", &R::MouthReactYawn);
    AnimationEventHandlers::Register<R>("MouthSayName", &R::MouthSayName);
    AnimationEventHandlers::Register<R>("MouthReactSad", &R::MouthReactSad);
    AnimationEventHandlers::Register<R>("MouthSpit", &R::MouthSpit);
    AnimationEventHandlers::Register<R>("MouthReactPuke", &R::MouthReactPuke);
    AnimationEventHandlers::Register<R>("MouthReactNiceAaa", &R::MouthReactNiceAaa);
    AnimationEventHandlers::Register<R>("MouthReactNiceOoo", &R::MouthReactNiceOoo);
    AnimationEventHandlers::Register<R>("MouthReactNiceMmm", &R::MouthReactNiceMmm);
    AnimationEventHandlers::Register<R>("MouthReactDislike", &R::MouthReactDislike);
    AnimationEventHandlers::Register<R>("SeedSpit", &R::SeedSpit);
    AnimationEventHandlers::Register<R>("SeedFart", &R::SeedFart);
    // OnVoice is the one handler here that takes an argument, the int from the marker.
    AnimationEventHandlers::Register<R>("OnVoice", &R::OnVoice);
}

} // namespace Gruvio
