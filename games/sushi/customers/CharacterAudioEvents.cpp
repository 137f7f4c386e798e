// The customer's own sounds: its pack's members by the behaviour's call names, the pack's loading
// through the visit, the phone, and the clips' sound events with the relay on the rig that takes them.
#include "games/sushi/customers/Character.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <map>

namespace Maroki {

namespace {
using PackGroup = CharacterAudioPack::Group;

// What each sound event plays: a voice, then an effect (either may be none). Some sound only for the
// reaction the customer is showing, and some once per bite or per bite reaction, as the clips that
// carry them repeat or carry every kind of a reaction (see art/customer_sound_events.py).
enum class When { Always, WalkStart, WalkStop, Plate, BiteReaction, BiteSecondary, Spicy, OncePerBite, Leaving, Phone };
struct SoundEventRow {
    const char* event;
    When when;
    const char* voice;
    const char* effect;
    int kind; // the plate or bite reaction it is voiced for (When Plate, BiteReaction, BiteSecondary)
};
constexpr int kAnyKind = -100;
constexpr int Plate(CharacterPlateReaction r) { return static_cast<int>(r); }
constexpr int Bite(CharacterFoodNormalReaction r) { return static_cast<int>(r); }

const SoundEventRow kSoundEvents[] = {
    {"WalkStart", When::WalkStart, nullptr, nullptr, kAnyKind},
    {"WalkStop", When::WalkStop, nullptr, nullptr, kAnyKind},
    {"IdleBreaker", When::Always, "idleBreakEffect", nullptr, kAnyKind},
    {"IdleBreakerSecondary", When::Always, "idleBreakSecondaryEffect", nullptr, kAnyKind},
    {"CharacterEnter", When::Always, "greeting", nullptr, kAnyKind},
    {"CharacterExit", When::Always, "godbye", nullptr, kAnyKind},
    {"CharacterSitDown", When::Always, "sitDown", nullptr, kAnyKind},
    {"CharacterSitDownFX", When::Always, nullptr, "sitDownFX", kAnyKind},
    {"CharacterLeaving", When::Leaving, "leaving", "leavingFX", kAnyKind},
    {"PlateEnter", When::Always, "plateEnter", "plateEnterFX", kAnyKind},
    {"PlateEmpty", When::Plate, "plateEnterEmpty", "plateEnterEmptyFX", Plate(CharacterPlateReaction::Empty)},
    {"PlateHappy", When::Plate, "plateEnterHappy", "plateEnterHappyFX", Plate(CharacterPlateReaction::Happy)},
    {"PlateUnsure", When::Plate, "plateEnterUnsure", "plateEnterUnsureFX", Plate(CharacterPlateReaction::Unsure)},
    {"PlateIndiffrent", When::Plate, "plateEnterIndifirent", "plateEnterIndifirenFX",
     Plate(CharacterPlateReaction::Indiffrent)},
    {"FoodLove", When::BiteReaction, "loveReaction", "loveReactionFX", Bite(CharacterFoodNormalReaction::Love)},
    {"FoodLike", When::BiteReaction, "likeReaction", "likeReactionFX", Bite(CharacterFoodNormalReaction::Like)},
    {"FoodLikeSecondary", When::BiteSecondary, "likeReactionSecondary", "likeReactionSecondaryFX",
     Bite(CharacterFoodNormalReaction::Like)},
    {"FoodDislike", When::BiteReaction, "dislikeReaction", "dislikeReactionFX",
     Bite(CharacterFoodNormalReaction::Dislike)},
    {"FoodDislikeSecondary", When::BiteSecondary, "dislikeReactionSecondary", "dislikeReactionSecondaryFX",
     Bite(CharacterFoodNormalReaction::Dislike)},
    {"FoodHate", When::BiteReaction, "hateReaction", "hateReactionFX", Bite(CharacterFoodNormalReaction::Hate)},
    {"FoodSpicy", When::Spicy, "spicyReaction", "spicyReactionFX", kAnyKind},
    {"PickUpFoodStarted", When::OncePerBite, "pickUpFood", "pickUpFoodFX", kAnyKind},
    {"PutChopsticksDown", When::Always, "putChopstickDown", "putChopstickDownFX", kAnyKind},
    {"Swollow", When::OncePerBite, "swallow", nullptr, kAnyKind},
    {"HandOnTable", When::Always, "handOnTable", nullptr, kAnyKind},
    {"FingerOnTable", When::Always, "fingerOnTable", nullptr, kAnyKind},
    {"MuffledHandClap", When::Always, "handClapMuffled", nullptr, kAnyKind},
    {"HandClapSmall", When::Always, "handClapSmall", nullptr, kAnyKind},
    {"CameraSound", When::Phone, nullptr, nullptr, kAnyKind},
};

const SoundEventRow* FindSoundEvent(std::string_view event) {
    for (const auto& row : kSoundEvents)
        if (event == row.event) return &row;
    return nullptr;
}

const bool kSoundEventHandlers = [] {
    for (const auto& row : kSoundEvents)
        engine::AnimationEventHandlers::Register<CharacterAudioAnimationEvents>(
            row.event, &CharacterAudioAnimationEvents::OnSoundEvent);
    return true;
}();
} // namespace

// [SECTION] The pack ----------------------------------------------------------------------------

std::string CharacterAudio::PackMember(const std::string& sound) {
    // The behaviour's calls by the pack member that voices them.
    static const std::map<std::string, std::string, std::less<>> kCalls = {
        {"goodbye", "godbye"},
        {"pokeWhileEating", "pokeEating"},
        {"plateHappy", "plateEnterHappy"},
        {"plateIndiffrent", "plateEnterIndifirent"},
        {"plateUnsure", "plateEnterUnsure"},
        {"plateEmpty", "plateEnterEmpty"},
        {"biteLove", "loveReaction"},
        {"biteLike", "likeReaction"},
        {"biteDislike", "dislikeReaction"},
        {"biteHate", "hateReaction"},
        {"spicy", "spicyReactionFX"},
    };
    auto it = kCalls.find(sound);
    return it == kCalls.end() ? sound : it->second;
}

void CharacterAudio::Activte() {
    if (!audioPack) return;
    audioPack->LoadMember("walkingLoop");
    audioPack->Load(PackGroup::Entrance);
}

void CharacterAudio::MovingToServing() {
    if (!audioPack) return;
    for (PackGroup g : {PackGroup::PlateServing, PackGroup::Tasting, PackGroup::Idle, PackGroup::HandImpacts})
        audioPack->Load(g);
}

void CharacterAudio::SitDownCompleted() {
    if (audioPack) audioPack->UnLoad(PackGroup::Entrance);
}

void CharacterAudio::StandUp() {
    if (audioPack) audioPack->UnLoad(PackGroup::Tasting);
}

void CharacterAudio::StandUpCompleted() {
    if (!audioPack) return;
    audioPack->Load(PackGroup::Exiting);
    audioPack->UnLoad(PackGroup::PlateServing);
    audioPack->UnLoad(PackGroup::HandImpacts);
}

void CharacterAudio::ExetingComplete() {
    if (audioPack) audioPack->UnLoad(PackGroup::Exiting);
}

void CharacterAudio::OnCharacterDeactivate() {
    if (audioPack) audioPack->UnloadMember("walkingLoop");
}

// [SECTION] The phone ---------------------------------------------------------------------------

void CharacterAudio::PlayPhoneFX() {
    if (_currentAudioVolume <= kPhoneLevel) return;
    phoneSounds.push_back("phoneFX");
    (void)Sound("phoneFX", false); // neither channel keeps it
}

void CharacterAudio::PlayPhonePhotoFX() {
    if (_currentAudioVolume <= kPhoneLevel) return;
    phoneSounds.push_back("phonePhotoFX");
    (void)Sound("phonePhotoFX", false);
}

// [SECTION] The sound events --------------------------------------------------------------------

const std::vector<std::string>& CharacterAudio::SoundEventNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& row : kSoundEvents) all.emplace_back(row.event);
        return all;
    }();
    return names;
}

bool CharacterAudio::SoundEvent(std::string_view event) {
    (void)kSoundEventHandlers;
    const SoundEventRow* row = FindSoundEvent(event);
    if (!row) return false;
    const CharacterAnimator* anim = character ? character->characterAnimator.get() : nullptr;
    const CharacterBehavior* behaviour = character ? character->characterBehavior.get() : nullptr;
    // A once-only event sounds for a bite or bite reaction it has not voiced yet.
    const auto once = [&](int number) {
        auto [it, fresh] = _voiced.try_emplace(row->event, number);
        if (!fresh && it->second == number) return false;
        it->second = number;
        return true;
    };
    switch (row->when) {
    case When::WalkStart:
        // A walk clip still blending out as the customer stops (at the fridge, at its seat) sends
        // its step again: only a customer on its way has steps to sound.
        if (character && character->characterLocoMotion && !character->characterLocoMotion->IsWalkning()) return true;
        walkLoop = true;
        return true;
    case When::WalkStop: walkLoop = false; return true;
    case When::Phone: PlayPhonePhotoFX(); return true;
    case When::Always: break;
    case When::Plate:
        if (anim && static_cast<int>(anim->PlateReaction()) != row->kind) return true;
        break;
    case When::BiteReaction:
    case When::BiteSecondary:
        if (anim && (static_cast<int>(anim->FoodNormalReaction()) != row->kind || !once(anim->FoodReactionNumber())))
            return true;
        break;
    case When::Spicy:
        if (anim && (anim->FoodPhysicalReaction() != CharacterFoodPhysicallReaction::Spicy ||
                     !once(anim->FoodReactionNumber())))
            return true;
        break;
    case When::Leaving: // only as it gets up to go, not on every walk
        if (behaviour && (behaviour->State() != CharacterSate::Exiting || behaviour->HasStoodUp())) return true;
        break;
    case When::OncePerBite:
        if (behaviour && !once(behaviour->BitesTaken())) return true;
        break;
    }
    if (row->voice) PlayVoice(row->voice);
    if (row->effect) PlayEffect(row->effect);
    return true;
}

void CharacterAudioAnimationEvents::OnSoundEvent(const engine::AnimationEvent& e) {
    auto c = character.Lock();
    if (c && c->characterAudio) c->characterAudio->SoundEvent(e.functionName);
}

} // namespace Maroki
