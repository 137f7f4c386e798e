// The root every tool scene carries, with the tool's settings for food, shadows, spawning and
// physics, and the markers that bound a tool's play area.
//
// ToolRootController (one per tool scene; Instance() is the tool now shown) hands its food settings
// to the food code through FoodToolContext while it is enabled and takes them back when it goes, so
// the food code never reads a tool that has left. Joining food pieces is off in every tool: waking
// clears AttachingFoodEnabled whatever the scene set.
//
// GroundMarker, LeftWallMarker and RightWallMarker are read by the spawn solver and by falling food;
// a missing marker reads as the floor 0 and walls at -1000 and 1000.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/ToolType.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace Brasko {

enum class SpawnerSolver { Linear = 0, Circular = 1 };

class GAMES_COOKING_API ToolRootController : public GamesKit::Zuduze::SingleBehaviour<ToolRootController> {
public:
    using OnToolDestroyDL = engine::Event<>;
    OnToolDestroyDL OnToolDestroyed;

    ToolType toolType = ToolType::CharacterView;
    bool AbsorbExtraFoodPieces = true;
    bool ToolAllowShadows = true;
    engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 ShadowDirection{0.0f, -1.0f, 0.0f};
    float ShadowDistance = 20.0f;
    bool AllowFoodInnerCollision = false;
    bool AllowFoodDrag = true;
    float FrictionMultiplier = 1.0f;
    bool UseAirFriction = false;
    float airFriction = 2.0f;
    float airRotationFriction = 1.0f;
    float airFrictionThreshold = 0.2f;
    float airRotationFrictionThreshold = 0.1f;
    bool AttachingFoodEnabled = true;
    bool FoodGetsRandomStartPush = false;
    float TrayItemDepthOffset = 0.0f;
    float TrayItemAngleOffset = 0.0f; // a held condiment's tilt about x over the kitchen
    float TrayItemDownScale = 1.0f;   // a held condiment's scale over the kitchen
    float TrayCameraOffset = -4.0f;
    SpawnerSolver spawnerSolver = SpawnerSolver::Linear;
    float SpawnRadius = 2.5f;
    engine::Vector3 SpawnLine{25.0f, 12.0f, 0.0f};
    bool AllowFoodSmoke = false;
    bool RenderFoodBacks = true;
    int ShadowLayer = 8192;
    bool AllowLiftOffset = true;
    float GroundDepth = 0.0f;

    void Awake() override;
    // Reads the markers again: they may come up after the root.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The device limits for this tool: its origin limit minus one, and its count-per-separate flag.
    int MaxFoodOriginsOnTool() const;
    bool CountFoodOriginsPerSeparate() const;
    // Raises OnToolDestroyed; the loader then removes the scene.
    void DestroyTool();
    // The settings the food code reads, filled from the fields above and the markers.
    const FoodToolSettings& Settings();

private:
    FoodToolSettings settings_;
};

class GAMES_COOKING_API GroundMarker : public GamesKit::Zuduze::SingleBehaviour<GroundMarker> {
public:
    float Y = 0.0f;
    void Start() override;
};

class GAMES_COOKING_API LeftWallMarker : public GamesKit::Zuduze::SingleBehaviour<LeftWallMarker> {
public:
    float offset = 0.0f;
    float X() const;
};

class GAMES_COOKING_API RightWallMarker : public GamesKit::Zuduze::SingleBehaviour<RightWallMarker> {
public:
    float offset = 0.0f;
    float X() const;
};

} // namespace Brasko
