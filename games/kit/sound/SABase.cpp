// SABase bodies and the reader of authored sound sets: every field checked, a bad one kept at its
// default and logged, unknown clips left out, a set without clips refused.
#include "games/kit/sound/SABase.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <string>

namespace GamesKit::Zuduze {

// Draws clips for a play and builds sound sets from JSON. ReadSoundSetText parses text and hands
// the result to ReadSoundSet, which picks the class by "kind", gathers the clips, and then lets a
// SoundSetReader overwrite the defaults field by field. Bad fields are survivable, while a bad
// kind or an empty clip list ends the read with null. Drawing is either independent each time or
// from a bag kept in the set itself, so everyone who plays the same set shares one shuffle round.
engine::Ref<engine::AudioClip> SABase::GetRandomClip() const {
    if (Clips.empty()) return nullptr;
    return Clips[size_t(engine::Random::Range(0, int(Clips.size())))];
}

engine::Ref<engine::AudioClip> SABase::GetShuffledClip() const {
    if (Clips.empty()) return nullptr;
    if (Clips.size() == 1) return Clips.front();
    // The refill copies the list, so a change to Clips reaches the bag at the next round. With
    // clips A, B and C, a round might go B, C, A; the next may start with A again, so a repeat
    // across two rounds is possible.
    if (UnusedClips.empty()) UnusedClips = Clips;
    const size_t i = size_t(engine::Random::Range(0, int(UnusedClips.size())));
    auto clip = UnusedClips[i];
    UnusedClips.erase(UnusedClips.begin() + std::ptrdiff_t(i));
    return clip;
}

namespace {

using nlohmann::json;

// Checks one field at a time and writes to the caller's variable as its last step, so an early
// return leaves the default standing. A missing key returns silently; a bad value is logged first.
// It holds a reference to the JSON and a view of the name, and both must outlive it.
class SoundSetReader {
public:
    SoundSetReader(const json& j, std::string_view what) : m_Json(j), m_What(what) {}

    void Warn(std::string_view key, std::string_view why) const {
        engine::Debug::LogWarning("Sound set " + std::string(m_What) + ": \"" + std::string(key) + "\" " +
                                  std::string(why) + "; its default is kept");
    }
    // A finite number at least `min` (and at most `max`).
    void Number(const char* key, float& out, float min, float max) const {
        auto it = m_Json.find(key);
        if (it == m_Json.end()) return;
        if (!it->is_number()) return Warn(key, "is not a number");
        // Read as a double so that the range is tested before narrowing: 1e300 is refused here
        // instead of overflowing a float.
        const double v = it->get<double>();
        // NaN compares false with both bounds and would pass them, hence the separate finite test.
        if (!std::isfinite(v) || v < min || v > max) return Warn(key, "is out of range");
        out = float(v);
    }
    void Integer(const char* key, int& out, int min, int max) const {
        auto it = m_Json.find(key);
        if (it == m_Json.end()) return;
        // A number written with a fraction part is refused even when it is whole: 128 is accepted,
        // 128.0 is not.
        if (!it->is_number_integer()) return Warn(key, "is not a whole number");
        const auto v = it->get<long long>();
        if (v < min || v > max) return Warn(key, "is out of range");
        out = int(v);
    }
    void Flag(const char* key, bool& out) const {
        auto it = m_Json.find(key);
        if (it == m_Json.end()) return;
        if (!it->is_boolean()) return Warn(key, "is not true or false");
        out = it->get<bool>();
    }
    // Two finite numbers [min, max] within the bounds.
    void Pair(const char* key, engine::Vector2& out, float min, float max) const {
        auto it = m_Json.find(key);
        if (it == m_Json.end()) return;
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return Warn(key, "is not a pair of numbers");
        const double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
        if (!std::isfinite(a) || !std::isfinite(b) || a < min || b < min || a > max || b > max)
            return Warn(key, "is out of range");
        out = {float(a), float(b)};
    }

private:
    const json& m_Json;
    std::string_view m_What;
};

constexpr float kSoundMaxValue = 1.0e6f;

// The list covers effects and loops together, so a "delay" on a loop draws no warning and is
// simply not read.
bool KnownSoundKey(const std::string& k) {
    static const char* const kKeys[] = {"kind",         "clips",
                                        "priority",     "pitchOffset",
                                        "randomPitch",  "pitchRange",
                                        "baseVolume",   "randomVolume",
                                        "volumeRange",  "pan",
                                        "dopplerLevel", "rolloffMode",
                                        "distance",     "panLevel",
                                        "spread",       "delay",
                                        "loopFallOff",  "loopFallIn",
                                        "is3dSound",    "spatialBlend",
                                        "dontOverride", "continueFromLastPosition"};
    for (const char* key : kKeys)
        if (k == key) return true;
    return false;
}

} // namespace

engine::Ref<SABase> ReadSoundSet(const nlohmann::json& j, const ClipLookup& clips, std::string_view what,
                                 const SoundSetLimits& limits) {
    const std::string name(what);
    if (!j.is_object()) {
        engine::Debug::LogWarning("Sound set " + name + " is not an object; it plays nothing");
        return nullptr;
    }
    std::string kind = "effect";
    if (auto it = j.find("kind"); it != j.end()) {
        // The type test must come first, because get<std::string>() throws on a value that is not
        // a string.
        if (!it->is_string() || (it->get<std::string>() != "effect" && it->get<std::string>() != "loop")) {
            engine::Debug::LogWarning("Sound set " + name +
                                      ": \"kind\" is neither \"effect\" nor \"loop\"; it plays nothing");
            return nullptr;
        }
        kind = it->get<std::string>();
    }
    engine::Ref<SABase> set;
    if (kind == "loop") set = engine::MakeRef<SALoop>();
    else set = engine::MakeRef<SAEffect>();

    for (const auto& [key, value] : j.items()) {
        if (!KnownSoundKey(key))
            engine::Debug::LogWarning("Sound set " + name + ": \"" + key + "\" is not a field; it is left out");
    }
    const SoundSetReader r(j, what);
    if (auto it = j.find("clips"); it != j.end() && it->is_array()) {
        for (const auto& c : *it) {
            if (!c.is_string()) {
                engine::Debug::LogWarning("Sound set " + name + ": a clip is not a path; it is left out");
                continue;
            }
            // Without a lookup no clip can be found, so the set ends up refused below.
            auto clip = clips ? clips(c.get<std::string>()) : nullptr;
            if (!clip) {
                engine::Debug::LogWarning("Sound set " + name + ": clip \"" + c.get<std::string>() +
                                          "\" is not found; it is left out");
                continue;
            }
            set->Clips.push_back(std::move(clip));
        }
    } else if (it != j.end()) {
        engine::Debug::LogWarning("Sound set " + name + ": \"clips\" is not a list");
    }
    // Leaving before the fields are read spares a refused set the warnings about their values.
    if (set->Clips.empty()) {
        engine::Debug::LogWarning("Sound set " + name + " has no clip; it plays nothing");
        return nullptr;
    }
    r.Integer("priority", set->Priority, limits.priorityMin, limits.priorityMax);
    r.Number("pitchOffset", set->PitchOffset, -limits.pitchOffsetMax, limits.pitchOffsetMax);
    r.Flag("randomPitch", set->RandomPitch);
    r.Pair("pitchRange", set->PitchRange, 0.0f, limits.pitchMax);
    r.Number("baseVolume", set->BaseVolume, 0.0f, 1.0f);
    r.Flag("randomVolume", set->RandomVolume);
    r.Pair("volumeRange", set->VolumeRange, 0.0f, limits.volumeFactorMax);
    r.Number("pan", set->Pan, -1.0f, 1.0f);
    r.Number("dopplerLevel", set->DopplerLevel, 0.0f, 5.0f);
    if (auto it = j.find("rolloffMode"); it != j.end()) {
        // A mode that is not a string becomes an empty one and ends in the same warning as an
        // unknown word.
        const std::string mode = it->is_string() ? it->get<std::string>() : std::string();
        if (mode == "logarithmic") set->VolumeRooloffMode = engine::AudioRolloffMode::Logarithmic;
        else if (mode == "linear") set->VolumeRooloffMode = engine::AudioRolloffMode::Linear;
        else r.Warn("rolloffMode", "is neither \"logarithmic\" nor \"linear\"");
    }
    // The pair goes through a copy because its order is checked after the read. [50, 10] is within
    // bounds yet leaves the set's own distance in place, and a pair that Pair refused leaves the
    // copy at the default, which passes.
    engine::Vector2 distance = set->Distance;
    r.Pair("distance", distance, 0.0f, kSoundMaxValue);
    if (distance.x <= distance.y) set->Distance = distance;
    else r.Warn("distance", "has its minimum above its maximum");
    r.Number("panLevel", set->PanLevel, 0.0f, 1.0f);
    r.Flag("is3dSound", set->Is3dSound);
    r.Number("spatialBlend", set->SpatialBlend, 0.0f, 1.0f);
    r.Number("spread", set->Spread, 0.0f, 360.0f);
    // The casts pick the fields that belong to the class built from "kind"; one of the two blocks
    // runs for a given set.
    if (auto* effect = dynamic_cast<SAEffect*>(set.get())) {
        r.Number("delay", effect->Delay, 0.0f, 60.0f);
        r.Flag("dontOverride", effect->DontOverride);
    }
    if (auto* loop = dynamic_cast<SALoop*>(set.get())) {
        r.Number("loopFallOff", loop->LoopFallOff, limits.fadeMin, limits.fadeMax);
        r.Number("loopFallIn", loop->LoopFallIn, limits.fadeMin, limits.fadeMax);
        r.Flag("continueFromLastPosition", loop->ContinueFromLastPosition);
    }
    return set;
}

engine::Ref<SABase> ReadSoundSetText(std::string_view text, const ClipLookup& clips, std::string_view what,
                                     const SoundSetLimits& limits) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value to test for.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        engine::Debug::LogWarning("Sound set " + std::string(what) + " is not JSON; it plays nothing");
        return nullptr;
    }
    return ReadSoundSet(j, clips, what, limits);
}

} // namespace GamesKit::Zuduze
