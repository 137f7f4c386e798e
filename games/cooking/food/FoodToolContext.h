// FoodToolContext: what the food code reads from the kitchen's parts that live on higher floors
// (the current tool root, the tray, the eater, the sound banks and the particle hub). Each of them
// puts itself here when it starts and takes itself away when it goes; the food code asks every
// time and runs its fallback when one is missing (no tool root: nothing drawn at rest, no smoke, no
// shadows; no tray: surplus food falls off the table; no eater: nobody reacts; no sound bank or
// particle hub: silence). Everything here is cleared with the game's statics.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <string>

namespace Brasko {

class FoodGameObject;
class FoodInstance;

// The current tool's food settings (the tool root fills them in).
struct FoodToolSettings {
    bool AllowFoodInnerCollision = false;
    bool AttachingFoodEnabled = false;
    bool AllowFoodDrag = true;
    // A dragged food is lifted a little above the finger.
    bool AllowLiftOffset = false;
    // The depth of the plane fingers are read on.
    float GroundDepth = 0.0f;
    bool AllowFoodSmoke = false;
    bool ToolAllowShadows = false;
    bool RenderFoodBacks = true;
    bool AbsorbExtraFoodPieces = false;
    bool CountFoodOriginsPerSeparate = false;
    // The device's origin limit for this tool minus 1.
    int MaxFoodOriginsOnTool = 29;
    float FrictionMultiplier = 1.0f;
    bool UseAirFriction = false;
    float airFriction = 0.0f;
    float airRotationFriction = 1.0f;
    float airFrictionThreshold = 0.0f;
    float airRotationFrictionThreshold = 0.1f;
    // The tool is the character view (food made in it belongs to the table).
    bool IsCharacterView = false;
    // Markers: the ground's height and the two walls' x, where the tool has them.
    std::optional<float> GroundY, LeftWallX, RightWallX;
    // Shadows.
    engine::Vector3 ShadowDirection{0.0f, -1.0f, 0.0f};
    float ShadowDistance = 10.0f;
    engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    int ShadowLayer = 0;
};

struct GAMES_COOKING_API FoodToolContext {
    // The current tool root's settings; null while no tool is loaded (during a swap).
    static const FoodToolSettings* Tool();
    static void SetTool(const FoodToolSettings* settings);

    // The tray: absorbs a food (destroying its object); absent when there is no tray.
    static std::function<void(FoodGameObject&)>& AbsorbIntoTray();
    // The tray's layer, used for falling food (0 without a tray).
    static int& TrayLayer();

    // The eater's reaction to two foods joined (absent without an eater).
    static std::function<void(FoodGameObject&)>& ReactToCombineFood();

    // Plays one of the game's sound effects by its bank name (volume; pitch -1 is the default).
    static std::function<void(const std::string& name, float volume)>& PlayEffect();
    static void Play(const std::string& name, float volume = 1.0f);

    // Fires the particle hub's food smoke at a world point.
    static std::function<void(const engine::Vector3& at)>& FireSmoke();
};

} // namespace Brasko
