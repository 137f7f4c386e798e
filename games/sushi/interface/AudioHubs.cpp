// The sound sets' readers, the music list and the class-wide sets.
#include "games/sushi/interface/AudioHubs.h"

#include "games/sushi/base/Statics.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <type_traits>

namespace Maroki {

namespace {

// Turns JSON into sound hubs, walks the music list and holds the two hubs shared by the whole
// game. The text readers parse and hand over to the JSON readers, which visit each record of a hub
// and each member of a record, using the member names as keys. Bad input costs only the sound it
// describes: it is reported and left out, and a hub is returned all the same. The shared hubs are
// set and cleared together, and a process-state reset also clears them.
struct HubStatics {
    engine::Ref<AudioHubRestaurant> restaurant;
    engine::Ref<AudioHubFood> food;
};

// A function-local static is built on first use, so callers in other units do not depend on the
// order in which globals are initialised.
HubStatics& Hubs() {
    static HubStatics s;
    return s;
}

// The initialiser does the work: it registers the reset as the program loads. The reset drops both
// hubs.
const bool kHubsReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                       "restaurant: the class-wide sound sets", [] { Hubs() = {}; });

// Asks only for a clip that is still unloaded, so a preload followed by the move to the same item
// does not request it twice. An item without a clip is skipped.
void StartLoading(const MusicItem& item) {
    if (item.clip && item.clip->loadState() == engine::AudioDataLoadState::Unloaded) item.clip->LoadAudioData();
}

// Reads one set and checks that it is of the kind the member holds. A loop given where an effect
// belongs yields null with a warning, as does the reverse; an entry the reader itself turns down
// yields null with no further warning here.
template <class T>
engine::Ref<T> ReadOne(const nlohmann::json& j, const ClipLookup& clips, const std::string& name) {
    auto set = GamesKit::Zuduze::ReadSoundSet(j, clips, name);
    if (!set) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(set.shared());
    if (!typed) {
        engine::Debug::LogWarning("Sound set " + name + " is " + (set->IsLoop() ? "a loop" : "an effect") +
                                  " where the other kind belongs; it is left out");
        return nullptr;
    }
    return engine::Ref<T>(typed);
}

// Fills a record's members from its JSON object.
template <class Record>
void ReadRecord(const nlohmann::json& j, Record& record, const ClipLookup& clips, const std::string& name) {
    if (!j.is_object()) {
        engine::Debug::LogWarning("Sounds " + name + " are not an object; they are silent");
        return;
    }
    // Collects every member name the record has, present in the JSON or not, so the last loop can
    // point out keys that match none, such as a misspelt one.
    std::set<std::string> known;
    record.Visit([&](const char* member, auto& field) {
        known.insert(member);
        const std::string full = name + "." + member;
        auto it = j.find(member);
        // A missing member keeps whatever the field already held; a present but unreadable one is
        // set to null or to an empty list.
        if (it == j.end()) {
            engine::Debug::LogWarning("Sound " + full + " is missing; it plays nothing");
            return;
        }
        using Field = std::decay_t<decltype(field)>;
        // Chosen at compile time for each field: a single effect or loop is read directly, while
        // anything else is treated as a list of such references. A new kind of member needs its
        // own branch.
        if constexpr (std::is_same_v<Field, engine::Ref<SAEffect>> || std::is_same_v<Field, engine::Ref<SALoop>>) {
            field = ReadOne<typename Field::element_type>(*it, clips, full);
        } else {
            // Cleared before the type check, so a value that is not a list leaves the field empty.
            field.clear();
            if (!it->is_array()) {
                engine::Debug::LogWarning("Sounds " + full + " are not a list; they play nothing");
                return;
            }
            int k = 0;
            for (const auto& entry : *it) {
                // The number counts every entry, kept or dropped, so a warning names the place in
                // the JSON. If [1] of three fails, the list holds two sounds and the last is still
                // reported as [2].
                auto one = ReadOne<typename Field::value_type::element_type>(entry, clips,
                                                                             full + "[" + std::to_string(k++) + "]");
                if (one) field.push_back(one);
            }
        }
    });
    for (const auto& [key, value] : j.items())
        if (!known.count(key)) engine::Debug::LogWarning("Sounds " + name + ": \"" + key + "\" is not a member");
}

// An absent key, a value that is not a string and an empty string all come back as empty, so
// callers test one case.
std::string StringField(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void ReadMusicList(const nlohmann::json& j, MusicList& list, const ClipLookup& clips, const MarkerLookup& markers,
                   const std::string& name) {
    // Cleared first, so a bad list leaves no stations, and the list's methods then return null.
    list.music.clear();
    // Looking up a key in a value that is not an object gives end(), so this may come before the
    // is_object check.
    auto it = j.find("music");
    if (!j.is_object() || it == j.end() || !it->is_array()) {
        engine::Debug::LogWarning("Music list " + name + " has no list of music; the radio is silent");
        return;
    }
    int k = 0;
    for (const auto& entry : *it) {
        const std::string item = name + ".music[" + std::to_string(k++) + "]";
        if (!entry.is_object()) {
            engine::Debug::LogWarning("Music " + item + " is not an object; it is dropped");
            continue;
        }
        MusicItem music;
        const std::string clipKey = StringField(entry, "clip");
        // No clip key means a silent station, which is kept with a null clip. A named clip that
        // fails to load is dropped instead, or IsCurrentIndexSilent would take it for a silent
        // one.
        if (!clipKey.empty()) {
            music.clip = clips ? clips(clipKey) : nullptr;
            if (!music.clip) {
                engine::Debug::LogError("Music " + item + ": the clip \"" + clipKey +
                                        "\" does not load; the station is dropped");
                continue;
            }
        }
        const std::string markerKey = StringField(entry, "markerData");
        if (!markerKey.empty()) {
            // Lost markers cost only the beats, so the station stays. The lookup itself may be
            // empty, and calling an empty function would throw.
            music.markerData = markers ? markers(markerKey) : nullptr;
            if (!music.markerData)
                engine::Debug::LogWarning("Music " + item + ": the markers \"" + markerKey +
                                          "\" do not load; the station plays without beats");
        }
        list.music.push_back(std::move(music));
    }
}

// The set passed in as known names the top-level keys that are not records, such as "$type", so
// they raise no warning. It is taken by value because the record names are added to it.
template <class Hub>
void ReadRecords(const nlohmann::json& j, Hub& hub, const ClipLookup& clips, const std::string& name,
                 std::set<std::string> known) {
    if (!j.is_object()) {
        engine::Debug::LogWarning("Sound sets " + name + " are not an object; the game is silent");
        return;
    }
    hub.VisitRecords([&](const char* record, auto& fields) {
        known.insert(record);
        auto it = j.find(record);
        if (it == j.end()) {
            engine::Debug::LogWarning("Sounds " + name + "." + record + " are missing; they are silent");
            return;
        }
        // Names grow as the reading goes down, as in what.record.member[2], so a warning leads
        // straight to its entry.
        ReadRecord(*it, fields, clips, name + "." + record);
    });
    for (const auto& [key, value] : j.items())
        if (!known.count(key)) engine::Debug::LogWarning("Sound sets " + name + ": \"" + key + "\" is not a record");
}

} // namespace

// ---- the music list ----

const MusicItem* MusicList::MoveTo(int index) {
    // Only the empty list is checked here: the index must already lie between 0 and the count less
    // one, as GetNext ensures. The returned pointer refers into the list and is good only until
    // the list is refilled.
    if (music.empty()) return nullptr;
    _currentListIndex = index;
    const MusicItem& item = music[static_cast<size_t>(index)];
    StartLoading(item);
    return &item;
}

// Not a plain read: with no valid position yet, it moves to the next item and starts loading it.
const MusicItem* MusicList::GetCurrent() {
    if (music.empty()) return nullptr;
    if (_currentListIndex < 0 || _currentListIndex >= GetListCount()) return GetNext();
    return &music[static_cast<size_t>(_currentListIndex)];
}

const MusicItem* MusicList::GetNext() {
    if (music.empty()) return nullptr;
    // Wraps round: with four items, 3 is followed by 0, and a negative index starts at 0. The
    // empty check above also keeps the remainder from dividing by zero.
    const int next = _currentListIndex < 0 ? 0 : (_currentListIndex + 1) % GetListCount();
    return MoveTo(next);
}

// Works out the same next index as GetNext but leaves the position alone. The two must agree, or
// the wrong clip is loaded ahead.
void MusicList::PreloadNext() {
    if (music.empty()) return;
    const int next = _currentListIndex < 0 ? 0 : (_currentListIndex + 1) % GetListCount();
    StartLoading(music[static_cast<size_t>(next)]);
}

// Counts as silent when nothing has been picked or the list is empty, and unlike GetCurrent never
// moves the position.
bool MusicList::IsCurrentIndexSilent() const {
    if (_currentListIndex < 0 || _currentListIndex >= GetListCount()) return true;
    return !music[static_cast<size_t>(_currentListIndex)].clip;
}

// ---- the class-wide sets ----

engine::Ref<AudioHubRestaurant> AudioHub::restaurant() { return Hubs().restaurant; }
// Null until SetRefs has stored a food hub, and again after UnsetRefs or a reset, so callers must
// check.
engine::Ref<AudioHubFood> AudioHub::foodHub() { return Hubs().food; }

// Replaces both hubs at once; passing null for one clears it rather than keeping the old one.
void AudioHub::SetRefs(const engine::Ref<AudioHub>& restaurantHub, const engine::Ref<AudioHub>& foodAudioHub) {
    Hubs().restaurant = restaurantHub ? restaurantHub.As<AudioHubRestaurant>() : nullptr;
    Hubs().food = foodAudioHub ? foodAudioHub.As<AudioHubFood>() : nullptr;
}

// Drops only the shared references. Whoever took a hub earlier, as RestaurantAudioController does
// in Start, still holds it.
void AudioHub::UnsetRefs() { Hubs() = {}; }

// ---- the readers ----

engine::Ref<AudioHubRestaurant> ReadAudioHubRestaurant(const nlohmann::json& json, const ClipLookup& clips,
                                                       const MarkerLookup& markers, std::string_view what) {
    auto hub = engine::ScriptableObject::CreateInstance<AudioHubRestaurant>();
    const std::string name(what);
    ReadRecords(json, *hub, clips, name, {"$type", "musicList"});
    // ReadRecords has already warned about a value that is not an object, so the music list is not
    // reported as missing on top of that.
    if (json.is_object()) {
        auto it = json.find("musicList");
        if (it != json.end()) ReadMusicList(*it, hub->musicList, clips, markers, name + ".musicList");
        else engine::Debug::LogWarning("Sound sets " + name + " have no music list; the radio is silent");
    }
    return hub;
}

engine::Ref<AudioHubFood> ReadAudioHubFood(const nlohmann::json& json, const ClipLookup& clips, std::string_view what) {
    auto hub = engine::ScriptableObject::CreateInstance<AudioHubFood>();
    ReadRecords(json, *hub, clips, std::string(what), {"$type"});
    return hub;
}

engine::Ref<AudioHubStartScene> ReadAudioHubStartScene(const nlohmann::json& json, const ClipLookup& clips,
                                                       std::string_view what) {
    auto hub = engine::ScriptableObject::CreateInstance<AudioHubStartScene>();
    if (json.is_object()) {
        // ReadRecord takes no list of extra keys, so "$type" is removed from a copy to keep it
        // from being reported. The object check must come first, as erasing a key from any other
        // kind of value throws.
        auto body = json;
        body.erase("$type");
        // This hub has a single record whose members sit at the top level, with no record name
        // between.
        ReadRecord(body, hub->members, clips, std::string(what));
    } else {
        engine::Debug::LogWarning("Sound sets " + std::string(what) + " are not an object; the start screen is silent");
    }
    return hub;
}

namespace {
nlohmann::json ParseSets(std::string_view text, std::string_view what) {
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        engine::Debug::LogWarning("Sound sets " + std::string(what) + " are not JSON; the game is silent");
        // An empty object lets the readers run as usual; they then warn about each missing part
        // and return a silent hub. Valid JSON of another kind passes through and is reported by
        // the reader.
        json = nlohmann::json::object();
    }
    return json;
}
} // namespace

// Never returns null for bad text: the caller gets a hub with nothing in it to play.
engine::Ref<AudioHubRestaurant> ReadAudioHubRestaurantText(std::string_view text, const ClipLookup& clips,
                                                           const MarkerLookup& markers, std::string_view what) {
    return ReadAudioHubRestaurant(ParseSets(text, what), clips, markers, what);
}

engine::Ref<AudioHubFood> ReadAudioHubFoodText(std::string_view text, const ClipLookup& clips, std::string_view what) {
    return ReadAudioHubFood(ParseSets(text, what), clips, what);
}

engine::Ref<AudioHubStartScene> ReadAudioHubStartSceneText(std::string_view text, const ClipLookup& clips,
                                                           std::string_view what) {
    return ReadAudioHubStartScene(ParseSets(text, what), clips, what);
}

} // namespace Maroki
