// The nurture effects' tuning (NurtureEffectsConfiguration.h).
#include "games/plant_lab/catalogue/NurtureEffectsConfiguration.h"

#include "games/plant_lab/kit/ScopedAssets.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace Gruvio {

namespace {

// Loads the nurture tuning and checks each value as it is read. The helpers share one rule: an
// absent field is passed over silently, a bad one is logged through NurtureRefuse, and in both
// cases the member keeps what it had. Deserialize runs them field by field, so one bad value does
// not stop the others.
void NurtureRefuse(const std::string& field, const std::string& why) {
    engine::Debug::LogWarning("[NurtureEffectsConfiguration] " + field + " " + why + "; it keeps its default");
}

void NurtureReadNumber(const nlohmann::json& j, const char* field, float& out, float lo, float hi) {
    auto it = j.find(field);
    if (it == j.end()) return;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return NurtureRefuse(field, "is not a number");
    // A finite number outside the range is clamped without a warning: for 0 to 1, 1.4 becomes 1
    // and -0.2 becomes 0.
    out = std::min(hi, std::max(lo, it->get<float>()));
}

bool NurtureColour(const nlohmann::json& c, engine::Color& out) {
    if (!c.is_array() || (c.size() != 3 && c.size() != 4)) return false;
    // Alpha starts at 1 so that three channels make an opaque colour: [1.5, 0.5, 0] gives (1, 0.5,
    // 0, 1). The output is written after the loop, so a bad channel leaves it untouched.
    float v[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (!c[i].is_number() || !std::isfinite(c[i].get<double>())) return false;
        v[i] = std::min(1.0f, std::max(0.0f, c[i].get<float>()));
    }
    out = engine::Color(v[0], v[1], v[2], v[3]);
    return true;
}

void NurtureReadCurve(const nlohmann::json& j, const char* field, engine::AnimationCurve& out) {
    auto it = j.find(field);
    if (it == j.end()) return;
    try {
        // Parsed into a local and copied out once all keys prove finite, so a curve that throws or
        // has a bad key cannot leave the member half changed.
        engine::AnimationCurve curve = engine::AnimationClip::ParseCurve(*it);
        for (const auto& key : curve.keys())
            if (!std::isfinite(key.time) || !std::isfinite(key.value))
                return NurtureRefuse(field, "has a key out of range");
        out = curve;
    } catch (const std::exception& e) {
        NurtureRefuse(field, std::string("does not read (") + e.what() + ")");
    }
}

} // namespace

// Callers must handle null, which stands for running without these effects.
engine::Ref<NurtureEffectsConfiguration> NurtureEffectsConfiguration::Get() {
    const std::string path = std::string(RESOURCE_PATH) + ".asset";
    auto configuration = ScopedAssets::Load<NurtureEffectsConfiguration>(path);
    if (!configuration)
        engine::Debug::LogWarning("[NurtureEffects] No " + path +
                                  " in the game's content: no tint, swelling or nurture effects");
    return configuration;
}

void NurtureEffectsConfiguration::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    NurtureReadNumber(j, "maxWarmTintAmount", maxWarmTintAmount, 0.0f, 1.0f);
    NurtureReadNumber(j, "greenTintAmountMultiplier", greenTintAmountMultiplier, 0.0f, kMaxGreenTintAmountMultiplier);
    // The colour is parsed only if the key exists, so the warning means present but unreadable.
    if (auto it = j.find("warmTintColor"); it != j.end() && !NurtureColour(*it, warmTintColor))
        NurtureRefuse("warmTintColor", "is not a colour");
    NurtureReadCurve(j, "wetFactor", wetFactor);
    NurtureReadCurve(j, "wetnessToScaleCurve", wetnessToScaleCurve);
    NurtureReadCurve(j, "wetnessScaleAnimationChangeCurve", wetnessScaleAnimationChangeCurve);
    NurtureReadCurve(j, "wetnessScaleAnimationLoopCurve", wetnessScaleAnimationLoopCurve);
    if (auto it = j.find("wetTintColorGradient"); it != j.end()) {
        std::vector<engine::GradientColorKey> keys;
        if (it->is_array())
            for (const auto& k : *it) {
                engine::Color c;
                // A bad key is skipped without a warning and the rest still count. Times are
                // clamped, so keys at 0, "x" and 1.5 with good colours give two keys, at 0 and 1.
                if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !std::isfinite(k[0].get<double>()) ||
                    !NurtureColour(k[1], c))
                    continue;
                keys.push_back({c, std::min(1.0f, std::max(0.0f, k[0].get<float>()))});
                // Stops at the first eight good keys in list order; skipped ones do not use up a
                // place.
                if (keys.size() >= 8) break;
            }
        // The gradient is replaced as a whole or not at all: an empty list, a value that is not a
        // list and a list of bad keys all leave it as it was.
        if (keys.empty()) NurtureRefuse("wetTintColorGradient", "has no colour key");
        else wetTintColorGradient.SetKeys(keys, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    }
}

} // namespace Gruvio
