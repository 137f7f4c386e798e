// SceneConfiguration: a component of the restaurant scene that holds how far from a finger a food
// can be grabbed (grabbingRadius, 0.5) and how far above the finger a held food rises
// (grabbingVerticalOffset, 2). When it first runs it copies them into the food manager's statics:
// the radius into grabbingRadius and defaultGrabbingRadius, the offset into grabbingVerticalOffset.
//
// The values are built data, "SceneConfiguration.asset" ("$type" "Maroki.SceneConfigurationData",
// "grabbingRadius", "grabbingVerticalOffset"), which the scene's assembly hands to the component.
// Reading never fails: text that is not a JSON object, a member that is not a number, a radius
// that is negative or a value beyond a float is logged and the default kept.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Maroki {

class GAMES_SUSHI_API SceneConfigurationData : public engine::ScriptableObject {
public:
    float grabbingRadius = 0.5f;
    float grabbingVerticalOffset = 2.0f;
    void Deserialize(const nlohmann::json& json) override;
};

GAMES_SUSHI_API engine::Ref<SceneConfigurationData> ReadSceneConfigurationText(std::string_view text,
                                                                               std::string_view what);

class GAMES_SUSHI_API SceneConfiguration : public engine::Component {
public:
    SceneConfiguration() = default;
    SceneConfiguration(const SceneConfiguration& o)
        : engine::Component(o), grabbingRadius(o.grabbingRadius), grabbingVerticalOffset(o.grabbingVerticalOffset) {}

    float grabbingRadius = 0.5f;
    float grabbingVerticalOffset = 2.0f;

    // The built values (none keeps the component's own).
    void Apply(const SceneConfigurationData* data);
    void Start() override;
};

} // namespace Maroki
