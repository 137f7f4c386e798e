// Fuzz target: stored animation curves (AnimationClip::ParseCurve, as a stored clip's "curves"
// read them: keys with or without slopes, an interpolation, wrap modes before and after), then
// evaluated before, between, on and after their keys. A curve the reader takes must give a finite
// value at every finite time when its keys are of everyday size.
#include "FuzzSupport.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = nlohmann::json::parse(pipkin::fuzz::Bytes(data, size), nullptr, false);
    if (json.is_discarded()) return 0;
    engine::AnimationCurve curve;
    try {
        curve = engine::AnimationClip::ParseCurve(json);
    } catch (const std::exception&) {
        return 0; // refused with a reason
    }
    std::vector<float> times = {0.0f,
                                -1.0f,
                                1.0f,
                                0.5f,
                                1e6f,
                                -1e6f,
                                1e30f,
                                -1e30f,
                                std::numeric_limits<float>::max(),
                                std::numeric_limits<float>::lowest(),
                                std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::quiet_NaN()};
    // Keys whose numbers stay within a million (and a millionth apart) leave no room for overflow.
    bool everyday = true;
    const auto small = [](float x) { return std::abs(x) <= 1e6f; };
    const std::vector<engine::Keyframe>& keys = curve.keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const engine::Keyframe& k = keys[i];
        everyday = everyday && small(k.time) && small(k.value) && small(k.inTangent) && small(k.outTangent) &&
                   (i == 0 || k.time == keys[i - 1].time || std::abs(k.time - keys[i - 1].time) >= 1e-6f);
        for (float d : {0.0f, -0.001f, 0.001f, 0.5f, 7.25f}) times.push_back(k.time + d);
    }
    for (float t : times) {
        const float v = curve.Evaluate(t);
        if (everyday && std::isfinite(t) && !std::isfinite(v))
            pipkin::fuzz::Fail("a curve of everyday keys gave a non-finite value at a finite time");
    }
    curve.length();
    return 0;
}
