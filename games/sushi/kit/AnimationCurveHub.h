// AnimationCurveHub: every tuning curve of the game's motions, fades, pulses and timings in one
// authored asset, in named groups (AnimationCurveHubLayout.h fixes each group's members). The game
// root holds it; each part that animates with a curve reads its member by name.
//
// Authored as JSON, read by ReadAnimationCurveHub: an object of groups, each an object of members
// by their names; a plain curve is a stored curve (the engine's clip curve form), a two- or
// three-axis curve an object of "x", "y", "z" curves with "alternateSignX".. flags, a normalised
// one an object of "timeCurve", "x", "y"(, "z"); "onBeatCurves" is a list of curves and
// "foodFeelCurves" a list of { "foodFeel": 0..2 or "Normal" | "Bouncy" | "Hard",
// "impactReactionScaleCurve": {...} }. Everything is optional: a member not authored reads 0. An
// unknown group or member, or one that cannot be read, is logged and left empty; text that is not
// a JSON object is refused (logged, none).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace Maroki {

class GAMES_SUSHI_API AnimationCurveHub : public engine::ScriptableObject {
public:
#define MAROKI_CURVE_HUB_FIELD(type, field) curve_groups::type field;
    MAROKI_CURVE_HUB_GROUPS(MAROKI_CURVE_HUB_FIELD)
#undef MAROKI_CURVE_HUB_FIELD

    static constexpr int kGroupCount = 21;

    // The first feel curves of that feel, else the first of the list. An empty list has nothing to
    // give: none, with an error in the log (the caller then plays no impact reaction).
    const FoodFeelCurves* GetFeelCurves(FoodFeel feel) const;
    // Made by the game's bundle from its JSON: read as ReadAnimationCurveHub reads it.
    void Deserialize(const nlohmann::json& json) override;

    // Calls v(groupName, group) for every group in order.
    template <class V>
    void VisitGroups(V&& v) {
#define MAROKI_CURVE_HUB_VISIT(type, field) v(#field, field);
        MAROKI_CURVE_HUB_GROUPS(MAROKI_CURVE_HUB_VISIT)
#undef MAROKI_CURVE_HUB_VISIT
    }
};

GAMES_SUSHI_API engine::Ref<AnimationCurveHub> ReadAnimationCurveHub(const nlohmann::json& json, std::string_view what);
GAMES_SUSHI_API engine::Ref<AnimationCurveHub> ReadAnimationCurveHubText(std::string_view text, std::string_view what);

} // namespace Maroki
