// A customer's sound pack: its members, reading and loading (see the header).
#include "games/sushi/customers/CharacterAudioPack.h"

#include "engine/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Maroki {

namespace {
using G = CharacterAudioPack::Group;
} // namespace

// The position of a row here is the member's index everywhere: IndexOf returns it, sounds is sized
// from this table, and ReadCharacterAudioPack stores by it. With this table, indices 0, 1 to 5 and
// 6 to 8 are locomotion, idle and entrance. The names are also the keys of the content files, so a
// renamed row makes files that use the old key unreadable, and each name must be unique because
// IndexOf searches across all groups.
const std::vector<CharacterAudioPack::Member>& CharacterAudioPack::Members() {
    // Built on the first call, so a pack can size its sounds from the table even when it is
    // constructed during static initialisation.
    static const std::vector<Member> members = {
        {G::Locomotion, "walkingLoop", true},
        {G::Idle, "idleLoop", true},
        {G::Idle, "idleBreakEffect", false},
        {G::Idle, "idleBreakSecondaryEffect", false},
        {G::Idle, "phoneFX", false},
        {G::Idle, "phonePhotoFX", false},
        {G::Entrance, "greeting", false},
        {G::Entrance, "sitDown", false},
        {G::Entrance, "sitDownFX", false},
        {G::PlateServing, "plateEnter", false},
        {G::PlateServing, "plateEnterFX", false},
        {G::PlateServing, "plateEnterEmpty", false},
        {G::PlateServing, "plateEnterEmptyFX", false},
        {G::PlateServing, "plateEnterHappy", false},
        {G::PlateServing, "plateEnterHappyFX", false},
        {G::PlateServing, "plateEnterUnsure", false},
        {G::PlateServing, "plateEnterUnsureFX", false},
        {G::PlateServing, "plateEnterIndifirent", false},
        {G::PlateServing, "plateEnterIndifirenFX", false},
        {G::PlateServing, "leaving", false},
        {G::PlateServing, "leavingFX", false},
        {G::PlateServing, "pickUpFood", false},
        {G::PlateServing, "pickUpFoodFX", false},
        {G::PlateServing, "putChopstickDown", false},
        {G::PlateServing, "putChopstickDownFX", false},
        {G::PlateServing, "poke", false},
        {G::PlateServing, "pokeEating", false},
        {G::Tasting, "loveReaction", false},
        {G::Tasting, "loveReactionFX", false},
        {G::Tasting, "likeReaction", false},
        {G::Tasting, "likeReactionFX", false},
        {G::Tasting, "likeReactionSecondary", false},
        {G::Tasting, "likeReactionSecondaryFX", false},
        {G::Tasting, "dislikeReaction", false},
        {G::Tasting, "dislikeReactionFX", false},
        {G::Tasting, "dislikeReactionSecondary", false},
        {G::Tasting, "dislikeReactionSecondaryFX", false},
        {G::Tasting, "hateReaction", false},
        {G::Tasting, "hateReactionFX", false},
        {G::Tasting, "spicyReaction", false},
        {G::Tasting, "spicyReactionFX", false},
        {G::Tasting, "chewingLoop", true},
        {G::Tasting, "swallow", false},
        {G::Exiting, "godbye", false},
        {G::HandImpacts, "handOnTable", false},
        {G::HandImpacts, "fingerOnTable", false},
        {G::HandImpacts, "handClapMuffled", false},
        {G::HandImpacts, "handClapSmall", false},
    };
    return members;
}

// The names stand in the order of Group, because the enum value is the array index.
// ReadCharacterAudioPack compares JSON keys with them, so they are part of the file format.
const char* CharacterAudioPack::GroupName(Group g) {
    static const char* names[kGroupCount] = {"locomotion", "idle",    "entrance",   "plateServing",
                                             "tasting",    "exiting", "handImpacts"};
    const int i = static_cast<int>(g);
    // A value cast from outside the enum gives an empty name instead of reading past the array.
    return i >= 0 && i < kGroupCount ? names[i] : "";
}

// A linear, case-sensitive search that returns the first match. Callers must test for -1 before
// they turn the result into an unsigned index.
int CharacterAudioPack::IndexOf(std::string_view member) {
    const auto& all = Members();
    for (size_t i = 0; i < all.size(); ++i)
        if (member == all[i].name) return static_cast<int>(i);
    return -1;
}

// Null covers three cases alike: an unknown name, an empty member, and a member that holds a loop.
// Effect("walkingLoop") is therefore null even in a full pack.
engine::Ref<SAEffect> CharacterAudioPack::Effect(std::string_view member) const {
    const int i = IndexOf(member);
    if (i < 0 || !sounds[static_cast<size_t>(i)]) return nullptr;
    auto e = std::dynamic_pointer_cast<SAEffect>(sounds[static_cast<size_t>(i)].shared());
    return e ? engine::Ref<SAEffect>(e) : nullptr;
}

engine::Ref<SALoop> CharacterAudioPack::Loop(std::string_view member) const {
    const int i = IndexOf(member);
    if (i < 0 || !sounds[static_cast<size_t>(i)]) return nullptr;
    // The cast checks the real type of the sound, not the loop flag in the table, because sounds
    // is public and can be filled without going through the reader.
    auto l = std::dynamic_pointer_cast<SALoop>(sounds[static_cast<size_t>(i)].shared());
    return l ? engine::Ref<SALoop>(l) : nullptr;
}

// Loading works on the clips, not on the sound set itself, and null entries in the clip list are
// skipped.
void CharacterAudioPack::LoadSound(const engine::Ref<SABase>& sound) {
    if (!sound) return;
    for (const auto& clip : sound->Clips)
        if (clip) clip->LoadAudioData();
}

void CharacterAudioPack::UnloadSound(const engine::Ref<SABase>& sound) {
    if (!sound) return;
    for (const auto& clip : sound->Clips)
        if (clip) clip->UnloadAudioData();
}

// True means there is nothing left to wait for, so a missing sound, a sound with no clips and null
// clips all pass. A clip in any state other than Loaded keeps the answer false.
bool CharacterAudioPack::IsSoundLoaded(const engine::Ref<SABase>& sound) {
    if (!sound) return true;
    return std::all_of(sound->Clips.begin(), sound->Clips.end(), [](const engine::Ref<engine::AudioClip>& c) {
        return !c || c->loadState() == engine::AudioDataLoadState::Loaded;
    });
}

// Const because only the clips change, not the pack. The loop runs over sounds but reads the group
// from Members() at the same index, so sounds must keep exactly the length of the table.
void CharacterAudioPack::Load(Group g) const {
    for (size_t i = 0; i < sounds.size(); ++i)
        if (Members()[i].group == g) LoadSound(sounds[i]);
}

void CharacterAudioPack::UnLoad(Group g) const {
    for (size_t i = 0; i < sounds.size(); ++i)
        if (Members()[i].group == g) UnloadSound(sounds[i]);
}

// Stops at the first sound of the group that is not loaded. A group whose members are all empty
// counts as loaded at once, so waiting on it cannot stall.
bool CharacterAudioPack::IsLoaded(Group g) const {
    for (size_t i = 0; i < sounds.size(); ++i)
        if (Members()[i].group == g && !IsSoundLoaded(sounds[i])) return false;
    return true;
}

// For loading one sound without the rest of its group. An unknown name is ignored silently, and an
// empty member ends in the null check of LoadSound.
void CharacterAudioPack::LoadMember(std::string_view member) const {
    if (const int i = IndexOf(member); i >= 0) LoadSound(sounds[static_cast<size_t>(i)]);
}

void CharacterAudioPack::UnloadMember(std::string_view member) const {
    if (const int i = IndexOf(member); i >= 0) UnloadSound(sounds[static_cast<size_t>(i)]);
}

// Goes through the groups in enum order. As the table is sorted by group, this is also index
// order, from 0 to 47.
void CharacterAudioPack::Load() const {
    for (int g = 0; g < kGroupCount; ++g) Load(static_cast<Group>(g));
}

void CharacterAudioPack::UnLoad() const {
    for (int g = 0; g < kGroupCount; ++g) UnLoad(static_cast<Group>(g));
}

bool CharacterAudioPack::IsLoaded() const {
    for (int g = 0; g < kGroupCount; ++g)
        if (!IsLoaded(static_cast<Group>(g))) return false;
    return true;
}

// Fills a new pack and returns it only when the whole text has passed, so a caller never receives
// a half-read one. An empty object is valid and gives a pack in which every member is empty.
std::shared_ptr<CharacterAudioPack> ReadCharacterAudioPack(std::string_view text,
                                                           const GamesKit::Zuduze::ClipLookup& clips,
                                                           std::string& error) {
    error.clear();
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the pack is not a JSON object";
        return nullptr;
    }
    auto pack = std::make_shared<CharacterAudioPack>();
    const auto& members = CharacterAudioPack::Members();
    for (const auto& [group, value] : json.items()) {
        int g = -1;
        for (int i = 0; i < CharacterAudioPack::kGroupCount; ++i)
            if (group == CharacterAudioPack::GroupName(static_cast<CharacterAudioPack::Group>(i))) g = i;
        if (g < 0) {
            error = "unknown group \"" + group + "\"";
            return nullptr;
        }
        // A null group is accepted and leaves its members empty, just like a group that is absent.
        if (value.is_null()) continue;
        if (!value.is_object()) {
            error = "group \"" + group + "\" is not an object";
            return nullptr;
        }
        for (const auto& [member, entry] : value.items()) {
            const int m = CharacterAudioPack::IndexOf(member);
            // IndexOf finds a member in whatever group it belongs to, so the group is compared as
            // well. "swallow" under "idle" has a valid index, 42, but its group is Tasting, and
            // the pack is refused.
            if (m < 0 || static_cast<int>(members[static_cast<size_t>(m)].group) != g) {
                error = "unknown member \"" + member + "\" in group \"" + group + "\"";
                return nullptr;
            }
            if (entry.is_null()) continue; // an empty sound
            // Without a clip lookup no sound can be resolved, so the first non-null member refuses
            // the pack. A pack with only null members still reads.
            auto set = clips ? GamesKit::Zuduze::ReadSoundSet(entry, clips, member) : nullptr;
            if (!set) {
                error = "the sound \"" + group + "." + member + "\" is damaged";
                return nullptr;
            }
            // Checked here because Effect and Loop would otherwise just return null for a sound of
            // the wrong kind, and the mistake in the content would show only as silence.
            if (set->IsLoop() != members[static_cast<size_t>(m)].loop) {
                error = "the sound \"" + group + "." + member + "\" is " + (set->IsLoop() ? "a loop" : "an effect") +
                        " where " + (members[static_cast<size_t>(m)].loop ? "a loop" : "an effect") + " belongs";
                return nullptr;
            }
            pack->sounds[static_cast<size_t>(m)] = set;
        }
    }
    return pack;
}

} // namespace Maroki
