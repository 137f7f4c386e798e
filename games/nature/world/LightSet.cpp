// The light sets' table: a strict reader (a table is used whole or not at all) and the built-in
// day it falls back to.
#include "games/nature/world/LightSet.h"

#include "games/nature/world/internal/ScopedContent.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace Feldra {
namespace {

using Json = nlohmann::json;

// A field's reader: false with a reason when the value is there but unusable; a missing field
// keeps its default.
struct LightSetFieldReader {
    const Json& object;
    std::string& error;

    // Returns a pointer into `object`, so it is valid only while the parsed document lives. Null
    // means the field is absent, which the readers below treat as success with the default kept.
    const Json* Find(const char* name) const {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &*it;
    }
    // Writes the reason and returns false in every case, so that a reader can report and refuse in
    // one `return Fail(...)`.
    bool Fail(const char* name, const char* why) const {
        error = std::string(name) + " " + why;
        return false;
    }
    // Leaves `out` untouched unless the value passes. The range test runs on the double, before
    // the narrowing: 2000000 is refused, while 1000000 is still taken.
    static bool Number(const Json& v, float& out) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e6) return false;
        out = static_cast<float>(d);
        return true;
    }
    bool Float(const char* name, float& out) const {
        const Json* v = Find(name);
        if (!v) return true;
        // Fail runs only when Number refused the value, so a good value never sets the error.
        return Number(*v, out) || Fail(name, "is not a number");
    }
    // Up to `count` numbers of an array of `min` to `count` numbers.
    bool Numbers(const Json& v, size_t min, size_t count, float* out, size_t& got) const {
        // The size is checked before anything is written, because `out` is a caller's fixed array
        // with room for `count` floats. A bad element further on can leave `out` half filled,
        // which is why the callers read into a local array and copy it over only on success.
        if (!v.is_array() || v.size() < min || v.size() > count) return false;
        got = v.size();
        for (size_t i = 0; i < got; ++i)
            if (!Number(v[i], out[i])) return false;
        return true;
    }
    bool Vector(const char* name, engine::Vector3& out) const {
        const Json* v = Find(name);
        if (!v) return true;
        float f[3];
        size_t n = 0;
        if (!Numbers(*v, 3, 3, f, n)) return Fail(name, "is not three numbers");
        out = {f[0], f[1], f[2]};
        return true;
    }
    bool Colour(const char* name, engine::Color& out) const {
        const Json* v = Find(name);
        if (!v) return true;
        // The preset alpha of 1 stays when the list has three numbers: [0.5, 0.5, 0.5] becomes an
        // opaque grey.
        float f[4] = {0, 0, 0, 1};
        size_t n = 0;
        if (!Numbers(*v, 3, 4, f, n)) return Fail(name, "is not three or four numbers");
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    bool Rotation(const char* name, engine::Quaternion& out) const {
        const Json* v = Find(name);
        if (!v) return true;
        float f[4] = {0, 0, 0, 1};
        size_t n = 0;
        if (!Numbers(*v, 3, 4, f, n)) return Fail(name, "is not three angles or a rotation of four numbers");
        // The count alone decides the meaning: three numbers are Euler angles in degrees, four are
        // a quaternion in x, y, z, w order.
        if (n == 3) {
            out = engine::Quat::Euler(f[0], f[1], f[2]);
            return true;
        }
        // The four numbers are scaled to unit length, so a table may give them unnormalised. All
        // zeros have no direction to scale and are refused before the division.
        const float length = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2] + f[3] * f[3]);
        if (!(length > 1e-6f)) return Fail(name, "is no rotation");
        // The constructor takes w first while the table lists it last: [0, 0, 0, 2] has length 2
        // and gives (1, 0, 0, 0), the identity.
        out = engine::Quaternion(f[3] / length, f[0] / length, f[1] / length, f[2] / length);
        return true;
    }
};

// Fills `set` field by field and stops at the first unusable one, with its reason in `error`. On
// false, `set` may already hold some of the new values and must be thrown away, as Parse does.
bool ReadLightSet(const Json& object, LightSet& set, std::string& error) {
    if (!object.is_object()) {
        error = "is not an object";
        return false;
    }
    LightSetFieldReader r{object, error};
    const Json* time = r.Find("DayTime");
    // The one field without a fallback: a missing, unknown or wrongly typed time of day leaves
    // this empty and refuses the set.
    std::optional<Feldra::DayTime> dayTime;
    if (time && time->is_string()) dayTime = DayTimeFromName(time->get<std::string>());
    // A whole number is looked up by its decimal text, so 2 is passed on as "2". A fraction such
    // as 2.0 is not an integer to the parser and is refused.
    if (time && time->is_number_integer()) dayTime = DayTimeFromName(std::to_string(time->get<long long>()));
    if (!dayTime) return r.Fail("DayTime", "is not Day, Dusk, Dawn or Night");
    set.DayTime = *dayTime;
    if (const Json* sky = r.Find("SkyTexture")) {
        // The value is tested as a long long, so a huge index is refused here instead of being cut
        // down by the cast to int. Whether a texture exists at the index is not checked here.
        if (!sky->is_number_integer() || sky->get<long long>() < 0 || sky->get<long long>() > 1000)
            return r.Fail("SkyTexture", "is not a texture index");
        set.SkyTexture = static_cast<int>(sky->get<long long>());
    }
    if (!r.Float("Duration", set.Duration)) return false;
    // A missing Duration passes with the default of 1 second; 0 and negative values stop here, so
    // each set that gets through adds time to the day.
    if (!(set.Duration > 0.0f)) return r.Fail("Duration", "is not above 0");
    // The chain stops at the first false, so `error` names the first bad field in this order.
    return r.Vector("AmbientPosition", set.AmbientPosition) && r.Colour("AmbientColor", set.AmbientColor) &&
           r.Float("AmbientIntencity", set.AmbientIntencity) && r.Float("AmbientMinFill", set.AmbientMinFill) &&
           r.Rotation("KeyDirection", set.KeyDirection) && r.Colour("KeyColor", set.KeyColor) &&
           r.Float("KeyIntencity", set.KeyIntencity) && r.Rotation("FillDirection", set.FillDirection) &&
           r.Colour("FillColor", set.FillColor) && r.Float("FillIntencity", set.FillIntencity) &&
           r.Float("ShadowStrength", set.ShadowStrength) && r.Float("ShadowBias", set.ShadowBias) &&
           r.Float("BloomThreshhold", set.BloomThreshhold) && r.Float("BloomIntensity", set.BloomIntensity);
}

// The longest day the cycle keeps counting in single-precision seconds without losing frames.
constexpr float kLongestDay = 100000.0f;

} // namespace

// Collects the sets in a local list and hands them over only at the end, so each early return
// leaves `read.sets` empty and `read.error` filled. ReadOrDefault relies on this: it looks at the
// error alone.
LightSetTableRead LightSetTable::Parse(std::string_view text) {
    LightSetTableRead read;
    // The last argument turns exceptions off; malformed text comes back as a discarded value,
    // tested next.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        read.error = "not JSON";
        return read;
    }
    const Json* cycle = nullptr;
    // A root that is an array or a plain value has no keys to search; it leaves `cycle` null and
    // gets the same reason as a missing list.
    if (root.is_object()) {
        auto it = root.find("LightCycle");
        if (it != root.end()) cycle = &*it;
    }
    if (!cycle || !cycle->is_array()) {
        read.error = "no \"LightCycle\" list";
        return read;
    }
    if (cycle->empty()) {
        read.error = "no light sets";
        return read;
    }
    double day = 0;
    std::vector<LightSet> sets;
    for (size_t i = 0; i < cycle->size(); ++i) {
        LightSet set;
        std::string why;
        if (!ReadLightSet((*cycle)[i], set, why)) {
            // The index counts from 0, so "light set 2" is the third entry of the list.
            read.error = "light set " + std::to_string(i) + ": " + why;
            return read;
        }
        day += set.Duration;
        sets.push_back(set);
    }
    // The limit holds for the sum, not for a single set: two sets of 60000 seconds are refused
    // together, though each would pass alone. A day of exactly 100000 seconds is accepted.
    if (day > kLongestDay) {
        read.error = "a day longer than " + std::to_string(static_cast<int>(kLongestDay)) + " seconds";
        return read;
    }
    read.sets = std::move(sets);
    return read;
}

std::vector<LightSet> LightSetTable::ReadOrDefault(std::string_view text, std::string_view source) {
    LightSetTableRead read = Parse(text);
    // The explicit move is needed because `sets` is a member of a local; returning it plainly
    // would copy the list.
    if (read.error.empty()) return std::move(read.sets);
    engine::Debug::LogWarning("Light sets of " + std::string(source) + " refused (" + read.error +
                              "); the day runs on the built-in light sets");
    return DefaultCycle();
}

std::vector<LightSet> LightSetTable::Load() {
    std::string text;
    // A missing file is warned about here; a file that is there but unusable gets its warning,
    // with the reason, from ReadOrDefault. Both ways end in the same built-in cycle, so the result
    // is never empty.
    if (!Runtime::Nature::internal::LoadScopedText(kPath, text)) {
        engine::Debug::LogWarning(std::string("Light sets missing: ") + kPath +
                                  "; the day runs on the built-in light sets");
        return DefaultCycle();
    }
    return ReadOrDefault(text, kPath);
}

std::vector<LightSet> LightSetTable::DefaultCycle() {
    // The sun stands high and a little behind by day, low and warm at dusk and dawn; at night the
    // key light is the moon's, cool and soft.
    auto set = [](Feldra::DayTime time, int sky, float duration, engine::Color ambient, float ambientI,
                  engine::Vector3 keyEuler, engine::Color key, float keyI, engine::Color fill, float fillI,
                  float shadow) {
        // AmbientMinFill and the two bloom values are not set below and keep the defaults of
        // LightSet.
        LightSet s;
        s.DayTime = time;
        s.SkyTexture = sky;
        s.Duration = duration;
        s.AmbientPosition = {0.0f, 1.0f, 0.3f};
        s.AmbientColor = ambient;
        s.AmbientIntencity = ambientI;
        s.KeyDirection = engine::Quat::Euler(keyEuler);
        s.KeyColor = key;
        s.KeyIntencity = keyI;
        // The fill light is derived from the key light: half its pitch, and turned half a circle
        // about the vertical. The day's key of (55, 30, 0) gives a fill of (27.5, 210, 0).
        s.FillDirection = engine::Quat::Euler(keyEuler.x * 0.5f, keyEuler.y + 180.0f, 0.0f);
        s.FillColor = fill;
        s.FillIntencity = fillI;
        s.ShadowStrength = shadow;
        s.ShadowBias = 0.05f;
        return s;
    };
    // The order is the order of play, and the durations add up to a day of 90 + 30 + 60 + 30 = 210
    // seconds. The second argument is the sky texture's index, so the controller's textures have
    // to follow the same order.
    return {
        set(Feldra::DayTime::Day, 0, 90.0f, {0.78f, 0.84f, 0.92f, 1}, 0.55f, {55, 30, 0}, {1.0f, 0.96f, 0.86f, 1}, 1.0f,
            {0.62f, 0.74f, 0.9f, 1}, 0.35f, 0.6f),
        set(Feldra::DayTime::Dusk, 1, 30.0f, {0.86f, 0.66f, 0.66f, 1}, 0.45f, {18, 110, 0}, {1.0f, 0.66f, 0.42f, 1},
            0.8f, {0.56f, 0.5f, 0.78f, 1}, 0.3f, 0.45f),
        set(Feldra::DayTime::Night, 2, 60.0f, {0.36f, 0.44f, 0.68f, 1}, 0.4f, {50, 200, 0}, {0.62f, 0.72f, 1.0f, 1},
            0.45f, {0.3f, 0.34f, 0.6f, 1}, 0.25f, 0.3f),
        set(Feldra::DayTime::Dawn, 3, 30.0f, {0.9f, 0.76f, 0.7f, 1}, 0.45f, {18, 290, 0}, {1.0f, 0.78f, 0.54f, 1}, 0.8f,
            {0.66f, 0.62f, 0.84f, 1}, 0.3f, 0.45f),
    };
}

} // namespace Feldra
