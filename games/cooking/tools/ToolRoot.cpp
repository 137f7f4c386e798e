// The tool root and the play-area markers (see the header).
#include "games/cooking/tools/ToolRoot.h"

#include "games/cooking/kit/FoodLimits.h"

#include "engine/core/Transform.h"

namespace Brasko {

// Gathers a tool's public fields, the device limits and the markers into one settings_ member and
// lends its address to FoodToolContext from OnEnable until OnDisable or OnDestroy. The context
// holds a pointer to that member, so a later Settings() call, such as the one in Start, refreshes
// what the food code sees without setting the tool again. Awake clears the joining flag before
// OnEnable copies the fields.
void ToolRootController::Awake() { AttachingFoodEnabled = false; }

void ToolRootController::Start() { Settings(); }

void ToolRootController::OnEnable() {
    SingleBehaviour<ToolRootController>::OnEnable();
    FoodToolContext::SetTool(&Settings());
}

void ToolRootController::OnDisable() {
    // Another root may have put its own settings in the context by now; clearing only our own
    // pointer leaves that tool in place.
    if (FoodToolContext::Tool() == &settings_) FoodToolContext::SetTool(nullptr);
    SingleBehaviour<ToolRootController>::OnDisable();
}

void ToolRootController::OnDestroy() {
    // settings_ dies with this object, so the context must not keep its address.
    if (FoodToolContext::Tool() == &settings_) FoodToolContext::SetTool(nullptr);
}

int ToolRootController::MaxFoodOriginsOnTool() const { return CurrentFoodLimits()->MaxFoodOriginsFor(toolType) - 1; }

bool ToolRootController::CountFoodOriginsPerSeparate() const {
    return CurrentFoodLimits()->CountOriginsPerSeparateFor(toolType);
}

void ToolRootController::DestroyTool() { OnToolDestroyed.Invoke(); }

const FoodToolSettings& ToolRootController::Settings() {
    FoodToolSettings& s = settings_;
    s.AllowFoodInnerCollision = AllowFoodInnerCollision;
    s.AttachingFoodEnabled = AttachingFoodEnabled;
    s.AllowFoodDrag = AllowFoodDrag;
    s.AllowLiftOffset = AllowLiftOffset;
    s.GroundDepth = GroundDepth;
    s.AllowFoodSmoke = AllowFoodSmoke;
    s.ToolAllowShadows = ToolAllowShadows;
    s.RenderFoodBacks = RenderFoodBacks;
    s.AbsorbExtraFoodPieces = AbsorbExtraFoodPieces;
    s.CountFoodOriginsPerSeparate = CountFoodOriginsPerSeparate();
    s.MaxFoodOriginsOnTool = MaxFoodOriginsOnTool();
    s.FrictionMultiplier = FrictionMultiplier;
    s.UseAirFriction = UseAirFriction;
    s.airFriction = airFriction;
    s.airRotationFriction = airRotationFriction;
    s.airFrictionThreshold = airFrictionThreshold;
    s.airRotationFrictionThreshold = airRotationFrictionThreshold;
    s.IsCharacterView = toolType == ToolType::CharacterView;
    s.ShadowDirection = ShadowDirection;
    s.ShadowDistance = ShadowDistance;
    s.ShadowColor = ShadowColor;
    s.ShadowLayer = ShadowLayer;
    // settings_ is refilled in place, so a marker that has gone would otherwise leave its last
    // value behind.
    s.GroundY.reset();
    s.LeftWallX.reset();
    s.RightWallX.reset();
    // Takes the height from the transform, not from GroundMarker::Y, which holds 0 until the
    // marker's own Start has run.
    if (auto ground = GroundMarker::Instance()) s.GroundY = ground->transform()->position().y;
    if (auto left = LeftWallMarker::Instance()) s.LeftWallX = left->X();
    if (auto right = RightWallMarker::Instance()) s.RightWallX = right->X();
    return s;
}

void GroundMarker::Start() { Y = transform()->position().y; }

float LeftWallMarker::X() const { return transform()->position().x + offset; }

float RightWallMarker::X() const { return transform()->position().x + offset; }

} // namespace Brasko
