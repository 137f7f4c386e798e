// AnimationClip: the stored form; a malformed clip throws, which the asset loader reports.
#include "engine/anim/AnimationClip.h"

#include "engine/anim/internal/StoredNumbers.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

using anim_internal::StoredFloat;
using anim_internal::StoredInt;

// Loads a clip from JSON and keeps its curves and events in the shape playback reads. Deserialize
// drives the rest: each stored curve goes through ParseCurve into SetCurve, and each event through
// AddEvent, so loaded data follows the same uniqueness and ordering rules as data added from code.
// A negative m_Length means the length is worked out on every call from the longest curve or
// latest event: a curve of length 0.3 and an event at 0.5 give 0.5.
float AnimationClip::length() const {
    if (m_Length >= 0) return m_Length;
    float l = 0;
    for (const auto& c : m_Curves) l = std::max(l, c.curve.length());
    for (const auto& e : m_Events) l = std::max(l, e.time);
    return l;
}

// Path and property together are the key: a second curve for the same pair replaces the first in
// its slot, so indices of the others stay put. The version moves in both cases, since bindings
// made to the old curve are stale either way.
void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    ++m_CurvesVersion;
    for (auto& c : m_Curves) {
        if (c.path == path && c.property == property) {
            c.curve = std::move(curve);
            return;
        }
    }
    m_Curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

// Keeps m_Events sorted by time. upper_bound places an event after those with an equal time, so
// simultaneous events stay in the order they were added.
void AnimationClip::AddEvent(AnimationEvent e) {
    auto it = std::upper_bound(m_Events.begin(), m_Events.end(), e.time,
                               [](float t, const AnimationEvent& o) { return t < o.time; });
    m_Events.insert(it, std::move(e));
}

// Unknown text also returns Once, so only `ok` tells it from a real "Once".
WrapMode AnimationClip::ParseWrapMode(const std::string& text, bool* ok) {
    if (ok) *ok = true;
    if (text == "Once" || text == "Default") return WrapMode::Once;
    if (text == "Loop") return WrapMode::Loop;
    if (text == "PingPong") return WrapMode::PingPong;
    if (text == "ClampForever") return WrapMode::ClampForever;
    if (ok) *ok = false;
    return WrapMode::Once;
}

AnimationCurve AnimationClip::ParseCurve(const nlohmann::json& c) {
    std::vector<Keyframe> keys;
    bool slopes = false;
    for (const auto& k : c.at("keys")) {
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            throw std::runtime_error("a key is [time, value] or [time, value, inTangent, outTangent]");
        Keyframe key{StoredFloat(k[0], "a key's time"), StoredFloat(k[1], "a key's value")};
        if (k.size() == 4) {
            key.inTangent = StoredFloat(k[2], "a key's slope");
            key.outTangent = StoredFloat(k[3], "a key's slope");
            slopes = true;
        }
        keys.push_back(key);
    }
    // One key with slopes is enough to change the default for the whole curve; an explicit
    // "interpolation" still overrides it.
    CurveInterpolation interp = slopes ? CurveInterpolation::Free : CurveInterpolation::Linear;
    if (auto it = c.find("interpolation"); it != c.end()) {
        const std::string mode = it->get<std::string>();
        if (mode == "linear") interp = CurveInterpolation::Linear;
        else if (mode == "smooth") interp = CurveInterpolation::Smooth;
        else if (mode == "constant") interp = CurveInterpolation::Constant;
        else if (mode == "free") interp = CurveInterpolation::Free;
        else throw std::runtime_error("unknown interpolation \"" + mode + "\"");
    }
    AnimationCurve curve(std::move(keys), interp);
    for (const char* field : {"preWrapMode", "postWrapMode"}) {
        auto it = c.find(field);
        if (it == c.end()) continue;
        bool ok = false;
        const WrapMode mode = ParseWrapMode(it->get<std::string>(), &ok);
        if (!ok) throw std::runtime_error(std::string("unknown ") + field + " " + it->dump());
        // The second letter tells the two field names apart: 'r' in "preWrapMode", 'o' in
        // "postWrapMode".
        if (field[1] == 'r') curve.SetPreWrapMode(mode);
        else curve.SetPostWrapMode(mode);
    }
    return curve;
}

// Name, length and wrapMode keep their current values when absent, while curves and events are
// always replaced. A throw partway leaves the fields read so far in place.
void AnimationClip::Deserialize(const nlohmann::json& json) {
    if (auto it = json.find("name"); it != json.end() && it->is_string()) SetName(it->get<std::string>());
    if (auto it = json.find("length"); it != json.end()) m_Length = StoredFloat(*it, "length");
    if (auto it = json.find("wrapMode"); it != json.end()) {
        bool ok = false;
        m_WrapMode = ParseWrapMode(it->get<std::string>(), &ok);
        if (!ok) throw std::runtime_error("unknown wrapMode " + it->dump());
    }
    m_Curves.clear();
    // Needed besides the step in SetCurve: a clip reloaded with no curves never gets there, yet
    // its old bindings must go.
    ++m_CurvesVersion;
    if (auto it = json.find("curves"); it != json.end()) {
        for (const auto& c : *it)
            SetCurve(c.value("path", std::string()), c.at("property").get<std::string>(), ParseCurve(c));
    }
    m_Events.clear();
    if (auto it = json.find("events"); it != json.end()) {
        for (const auto& e : *it) {
            AnimationEvent ev;
            ev.time = StoredFloat(e.at("time"), "an event's time");
            ev.functionName = e.at("functionName").get<std::string>();
            ev.floatParameter = StoredFloat(e, "floatParameter", 0.0f);
            ev.intParameter = StoredInt(e, "intParameter", 0);
            ev.stringParameter = e.value("stringParameter", std::string());
            AddEvent(std::move(ev));
        }
    }
}

// Called by RegisterEngineAnim() (engine/anim/RegisterEngineAnim.cpp).
void RegisterAnimationClip() { TypeRegistry::Register<AnimationClip>(); }

} // namespace engine
