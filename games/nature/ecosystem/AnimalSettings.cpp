// Reading the sections of an animal template: one checked reader per kind of value.
#include "games/nature/ecosystem/AnimalSettings.h"

#include "games/nature/base/NatureEnums.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Feldra::Runtime::Nature::AnimalSettings {

using nlohmann::json;

namespace {

// The member, or null when the section lacks it (a section that is not an object has none).
const json* Member(const json& section, const char* key) {
    if (!section.is_object()) return nullptr;
    auto it = section.find(key);
    // The pointer leads into section and is good only while that JSON lives unchanged. A member
    // holding JSON null still counts as present, so the readers report it as a wrong kind instead
    // of passing over it.
    return it == section.end() ? nullptr : &*it;
}

// Accepts whole and fractional JSON numbers, but not numbers written as text.
bool Number(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Checked as a double, before narrowing, because a value beyond float's range must not be
    // cast: 1e39 is a finite double but no float can hold it.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
    out = static_cast<float>(d);
    return std::isfinite(out);
}

// Only words the problem. The promise that the default is kept rests on the readers, which must
// return before writing to out.
void Bad(std::vector<std::string>& problems, const char* key, const std::string& what) {
    problems.push_back(std::string(key) + ": " + what + "; the default is kept");
}

// Looks up each name by comparing it with the text of kinds 0 to Count - 1 and sets that kind's
// bit, so the enum must run from 0 without gaps and Count must fit the bits of an int. Names of
// kinds 0 and 2 give 1 | 4 = 5. A repeated name changes nothing, and an empty list is valid and
// gives 0.
template <class Enum, int Count>
bool ReadMask(const json& section, const char* key, int& out, std::vector<std::string>& problems) {
    std::vector<std::string> names;
    // ReadStrings has already reported an unusable list, so nothing is added here.
    if (!ReadStrings(section, key, names, problems)) return false;
    int mask = 0;
    for (const std::string& name : names) {
        bool found = false;
        for (int i = 0; i < Count; ++i)
            if (name == ToString(static_cast<Enum>(i))) {
                mask |= 1 << i;
                found = true;
            }
        if (!found) {
            Bad(problems, key, "\"" + name + "\" names no kind");
            // One unknown name rejects the whole list; a partly filled mask never reaches out.
            return false;
        }
    }
    out = mask;
    return true;
}

} // namespace

// True means out was written. False covers both a missing member and a bad one, and only the bad
// one adds to problems; the other readers follow the same contract.
bool ReadFloat(const json& section, const char* key, float& out, std::vector<std::string>& problems, float min,
               float max) {
    const json* v = Member(section, key);
    if (!v) return false;
    float f = 0;
    if (!Number(*v, f)) {
        Bad(problems, key, "not a finite number");
        return false;
    }
    if (f < min || f > max) {
        Bad(problems, key, "out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
        return false;
    }
    out = f;
    return true;
}

// Goes through Number, so 3.0 is taken as 3 while 2.5 is refused. A float holds every whole number
// exactly only up to 16777216; the default limits lie well within that, and wider ones passed by a
// caller should too.
bool ReadInt(const json& section, const char* key, int& out, std::vector<std::string>& problems, int min, int max) {
    const json* v = Member(section, key);
    if (!v) return false;
    float f = 0;
    // Number comes first because f means nothing if it fails, and the range test comes before the
    // cast below.
    if (!Number(*v, f) || f != std::floor(f) || f < static_cast<float>(min) || f > static_cast<float>(max)) {
        Bad(problems, key, "not a whole number in range");
        return false;
    }
    out = static_cast<int>(f);
    return true;
}

bool ReadBool(const json& section, const char* key, bool& out, std::vector<std::string>& problems) {
    const json* v = Member(section, key);
    if (!v) return false;
    // Strict on purpose of kind: 1, 0 and "true" are all refused.
    if (!v->is_boolean()) {
        Bad(problems, key, "not true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool ReadString(const json& section, const char* key, std::string& out, std::vector<std::string>& problems) {
    const json* v = Member(section, key);
    if (!v) return false;
    if (!v->is_string()) {
        Bad(problems, key, "not a text");
        return false;
    }
    out = v->get<std::string>();
    return true;
}

bool ReadRange(const json& section, const char* key, engine::Vector2& out, std::vector<std::string>& problems,
               float min, float max) {
    const json* v = Member(section, key);
    if (!v) return false;
    float a = 0, b = 0;
    // The size test must come before the indexing, since reading past the end of a const array is
    // undefined.
    if (!v->is_array() || v->size() != 2 || !Number((*v)[0], a) || !Number((*v)[1], b)) {
        Bad(problems, key, "not a [min, max] pair of numbers");
        return false;
    }
    if (a < min || a > max || b < min || b > max) {
        Bad(problems, key, "out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
        return false;
    }
    // The order is kept as written, not sorted: [5, 2] gives x = 5 and y = 2, so users of the
    // range must cope with either direction.
    out = {a, b};
    return true;
}

bool ReadStrings(const json& section, const char* key, std::vector<std::string>& out,
                 std::vector<std::string>& problems) {
    const json* v = Member(section, key);
    if (!v) return false;
    if (!v->is_array()) {
        Bad(problems, key, "not a list of texts");
        return false;
    }
    // Collected aside, so a wrong entry after some good ones leaves out untouched. On success the
    // old contents are replaced, not added to, and an empty array empties the list.
    std::vector<std::string> names;
    for (const json& e : *v) {
        if (!e.is_string()) {
            Bad(problems, key, "not a list of texts");
            return false;
        }
        names.push_back(e.get<std::string>());
    }
    out = std::move(names);
    return true;
}

bool ReadAnimalMask(const json& section, const char* key, int& out, std::vector<std::string>& problems) {
    return ReadMask<AnimalCategory, kAnimalCategoryCount>(section, key, out, problems);
}

bool ReadFoodMask(const json& section, const char* key, int& out, std::vector<std::string>& problems) {
    return ReadMask<FoodCategory, kFoodCategoryCount>(section, key, out, problems);
}

bool ReadDayTimeMask(const json& section, const char* key, int& out, std::vector<std::string>& problems) {
    // The 4 covers day-times 0 to 3, so the mask runs from 0 to 15. A day-time added to the enum
    // would be refused as unknown until this count grows with it.
    return ReadMask<DayTime, 4>(section, key, out, problems);
}

bool ReadGradient(const json& section, const char* key, engine::Gradient& out, std::vector<std::string>& problems) {
    const json* v = Member(section, key);
    if (!v) return false;
    const json* keys = v->is_object() ? Member(*v, "keys") : nullptr;
    if (!keys || !keys->is_array() || keys->empty() || keys->size() > 8) {
        Bad(problems, key, "not a gradient of 1 to 8 keys");
        return false;
    }
    std::vector<engine::GradientColorKey> colours;
    std::vector<engine::GradientAlphaKey> alphas;
    for (const json& k : *keys) {
        // Slots are t, r, g, b, a. The last starts at 1, so a key of four numbers is opaque.
        float c[5] = {0, 0, 0, 0, 1};
        const size_t n = k.is_array() ? k.size() : 0;
        bool ok = n == 4 || n == 5;
        // Stops at the first bad number; n is 4 or 5 whenever the loop runs, so c is not overrun.
        for (size_t i = 0; ok && i < n; ++i) ok = Number(k[i], c[i]) && c[i] >= 0 && c[i] <= 1;
        if (!ok) {
            Bad(problems, key, "a key is not [t, r, g, b] (or with a) in [0, 1]");
            return false;
        }
        // Each key is split into a colour and an opacity at the same time: [0.5, 1, 0, 0] gives
        // red at 0.5 and alpha 1 at 0.5. The colour's own alpha is fixed at 1 because opacity
        // travels in the second list.
        colours.push_back({engine::Color(c[1], c[2], c[3], 1), c[0]});
        alphas.push_back({c[4], c[0]});
    }
    // Reached only when every key passed, so a gradient is replaced whole or not at all.
    out.SetKeys(std::move(colours), std::move(alphas));
    return true;
}

bool ReadCurve(const json& section, const char* key, engine::AnimationCurve& out, std::vector<std::string>& problems) {
    const json* v = Member(section, key);
    if (!v) return false;
    const json* keys = v->is_object() ? Member(*v, "keys") : nullptr;
    if (!keys || !keys->is_array() || keys->empty() || keys->size() > 64) {
        Bad(problems, key, "not a curve of 1 to 64 keys");
        return false;
    }
    std::vector<engine::Keyframe> frames;
    for (const json& k : *keys) {
        float t = 0, value = 0;
        // The array and size tests guard the two reads after them. Times and values may be
        // negative, down to a million either way.
        if (!k.is_array() || k.size() != 2 || !Number(k[0], t) || !Number(k[1], value) || std::fabs(t) > 1e6f ||
            std::fabs(value) > 1e6f) {
            Bad(problems, key, "a key is not [t, v]");
            return false;
        }
        // Only time and value come from the asset; the frame's other members keep their defaults.
        engine::Keyframe frame;
        frame.time = t;
        frame.value = value;
        frames.push_back(frame);
    }
    out = engine::AnimationCurve(std::move(frames), engine::CurveInterpolation::Smooth);
    return true;
}

} // namespace Feldra::Runtime::Nature::AnimalSettings
