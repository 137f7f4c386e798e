// A customer's own sounds: 48 of them in seven groups (walking; idling and the phone; the entrance;
// the plate at the counter; tasting; the goodbye; the hands on the counter), authored as one content
// file per customer:
//
//     { "locomotion": { "walkingLoop": { "kind": "loop", "clips": ["Audio/Customers/A_walk.wav"] } },
//       "idle": { "idleLoop": ..., "idleBreakEffect": { "kind": "effect", "clips": [...] }, ... }, ... }
//
// A member is a sound set of the shared core (GamesKit::Zuduze::ReadSoundSet); a missing or null member
// is an empty sound, skipped by loading and playing. A pack that is not JSON, is not an object, has a
// group that is not an object, an unknown group or member, or a member that is damaged or of the wrong
// kind (an effect where a loop belongs) is refused with the reason: the customer then stays silent.
//
// Clips are loaded group by group for the stretch of the visit in which they can be heard.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"

#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Maroki {

class GAMES_SUSHI_API CharacterAudioPack {
public:
    enum class Group { Locomotion = 0, Idle, Entrance, PlateServing, Tasting, Exiting, HandImpacts };
    static constexpr int kGroupCount = 7;
    struct Member {
        Group group;
        const char* name;
        bool loop;
    };
    // Every member in group and field order (48); the group names as authored.
    static const std::vector<Member>& Members();
    static const char* GroupName(Group g);
    // The member's index (-1 when there is none of that name).
    static int IndexOf(std::string_view member);

    // The sounds by member index; null where a member is empty.
    std::vector<engine::Ref<SABase>> sounds = std::vector<engine::Ref<SABase>>(Members().size());

    engine::Ref<SAEffect> Effect(std::string_view member) const;
    engine::Ref<SALoop> Loop(std::string_view member) const;

    // Loading: each sound's clips' audio data, in field order. An empty sound counts as loaded.
    static void LoadSound(const engine::Ref<SABase>& sound);
    static void UnloadSound(const engine::Ref<SABase>& sound);
    static bool IsSoundLoaded(const engine::Ref<SABase>& sound);
    void Load(Group g) const;
    void UnLoad(Group g) const;
    bool IsLoaded(Group g) const;
    void LoadMember(std::string_view member) const;
    void UnloadMember(std::string_view member) const;
    // The whole pack: the walking loop, idle, entrance, plate serving, tasting, the goodbye, the hands.
    void Load() const;
    void UnLoad() const;
    bool IsLoaded() const;
};

// Reads a pack (see above): refused (null, `error` saying why) when damaged.
GAMES_SUSHI_API std::shared_ptr<CharacterAudioPack> ReadCharacterAudioPack(std::string_view text,
                                                                           const GamesKit::Zuduze::ClipLookup& clips,
                                                                           std::string& error);

} // namespace Maroki
