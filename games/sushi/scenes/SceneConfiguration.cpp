// The restaurant's grabbing settings and their reader.
#include "games/sushi/scenes/SceneConfiguration.h"

#include "games/sushi/food/FoodManager.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace Maroki {

namespace {

// Turns JSON into two grabbing values and publishes them as FoodManager statics. Deserialize and
// ReadSceneConfigurationText both go through ReadConfiguration, which overwrites a field only when
// its value passes the checks. Apply then copies the data into the component; it has to come
// before Start, which publishes whatever the component holds at that moment.
void ConfigurationWarning(std::string_view what, const std::string& message) {
    engine::Debug::LogWarning("[" + std::string(what) + "] " + message);
}

void ReadGrabbingValue(const nlohmann::json& o, const char* key, float& out, bool mayBeNegative,
                       std::string_view what) {
    auto it = o.find(key);
    if (it == o.end()) return;
    if (!it->is_number()) {
        ConfigurationWarning(what, std::string(key) + " is not a number; the default stands");
        return;
    }
    const double v = it->get<double>();
    // The comparison is negated so that NaN, which fails every comparison, is refused too. The
    // limit keeps the narrowing below defined: 1e39 fits a double but not a float. A radius of
    // -0.5 stops here, while an offset of -0.5 passes.
    if (!(std::abs(v) <= std::numeric_limits<float>::max()) || (!mayBeNegative && v < 0.0)) {
        ConfigurationWarning(what, std::string(key) + " is out of range; the default stands");
        return;
    }
    out = static_cast<float>(v);
}

void ReadConfiguration(SceneConfigurationData& data, const nlohmann::json& json, std::string_view what) {
    if (!json.is_object()) {
        ConfigurationWarning(what, "not a JSON object; the defaults stand");
        return;
    }
    ReadGrabbingValue(json, "grabbingRadius", data.grabbingRadius, false, what);
    ReadGrabbingValue(json, "grabbingVerticalOffset", data.grabbingVerticalOffset, true, what);
}

} // namespace

void SceneConfigurationData::Deserialize(const nlohmann::json& json) {
    ReadConfiguration(*this, json, "SceneConfiguration");
}

engine::Ref<SceneConfigurationData> ReadSceneConfigurationText(std::string_view text, std::string_view what) {
    auto data = engine::MakeRef<SceneConfigurationData>();
    // With exceptions turned off, malformed text parses to a discarded value; that is not an
    // object, so it ends in the warning with the defaults kept.
    ReadConfiguration(*data, nlohmann::json::parse(text, nullptr, false), what);
    return data;
}

void SceneConfiguration::Apply(const SceneConfigurationData* data) {
    if (!data) return;
    grabbingRadius = data->grabbingRadius;
    grabbingVerticalOffset = data->grabbingVerticalOffset;
}

void SceneConfiguration::Start() {
    FoodManager::grabbingRadius = grabbingRadius;
    FoodManager::defaultGrabbingRadius = grabbingRadius;
    FoodManager::grabbingVerticalOffset = grabbingVerticalOffset;
}

} // namespace Maroki
