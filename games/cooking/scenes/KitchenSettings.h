// What "Game" sets on the kitchen's food and which device settings it carries.
//
// The food controller gets its eating curves (the food flies to the mouth over the first half of
// the eating time and shrinks away, gone at 0.65 of it), the select pop (a quick squash and back in
// 0.24 s), the eating time, the food shadow (a soft warm ellipse drawn under each food on the
// table) and the small-screen filter (Filters/SmallScreen.json).
//
// The device settings, each read from the authored filters: the food limiter with the filters of
// Filters/Limiter.json (in order, and its default), the anti-aliasing switch
// (Filters/Antialiasing.json), the 60 fps cap, the texture controller with the foods' pictures in
// three resolutions (Filters/TextureHigh.json, Filters/TextureMedium.json), and the developer's
// frame-rate, build and food readouts (drawn on the developer overlay only). A filter that is
// missing or unreadable fails (logged), so the kitchen always comes up with the built-in limits.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
}

namespace Brasko {

class FoodController;

class ParticleHub;

GAMES_COOKING_API void FillFoodSettings(FoodController& controller);
// The hub's FoodSmoke: a soft grey puff rising from a hot food (one particle each time).
GAMES_COOKING_API void AddFoodSmoke(ParticleHub& hub);
// What the food's shadows fall on in a tool: a collider on the shadow layer under `parent` whose
// top is the table top at `top`, `halfWidth` to each side.
GAMES_COOKING_API void AddShadowTable(const engine::Ref<engine::GameObject>& parent, float top, float halfWidth);
// The layer food shadows are cast on (the tool root's ShadowLayer is its mask).
constexpr int kShadowLayer = 13;
GAMES_COOKING_API void AddDeviceSettings(const engine::Ref<engine::GameObject>& systems);
// An authored device filter by its content key; a failing one (logged) when missing or unreadable.
GAMES_COOKING_API engine::Ref<GamesKit::Zuduze::DeviceLockFilter> KitchenFilter(const std::string& key);

} // namespace Brasko
