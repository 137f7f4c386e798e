// One button of the shelf per tool. A child chooses a tool by tapping its button, by dragging a
// food from the shelf onto it, or by pressing it and letting go over the kitchen (over a food: that
// food goes along). The tool's sound plays (kept through the swap), the interface fades to black
// in 0.6 s with the music's switch, the kitchen camera zooms toward the button (never above
// y = maxCameraY, below minCameraY or right of maxCameraX) and the shelf locks; at black the
// selected food leaves the table and the tool loader swaps to ToolScene. Without a tool loader
// the button logs it and loads nothing (it never makes a loader of its own).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class Animation;
class Collider;
} // namespace engine

namespace Brasko {

class ShelfController;

class GAMES_COOKING_API ToolButton : public engine::Component {
public:
    // Scene data.
    std::string ToolScene;
    engine::Ref<SAEffect> ToolSelectedSound;
    engine::Ref<engine::Animation> IconAnimation; // optional: "Activate", "ActiveIdle", "Deactivate"
    float XLerpOffset = 0.0f, YLerpOffset = 0.0f;
    float ZoomZ = -30.0f;
    float maxCameraX = 21.0f, maxCameraY = 17.0f, minCameraY = 5.0f;

    // State.
    STTouchRef touch;
    engine::Vector3 originalScale{1.0f};
    float time = 0.0f;
    bool animationActive = false;
    float currentLerpValue = 2.0f;
    float d = 0.6f;
    float startTime = 0.0f;
    engine::Vector3 newPos{0.0f}, originalPosition{0.0f};
    bool toolStarted = false; // StartLoadTool ran (tests and the session read it)
    static inline int missingLoaderLogs = 0;

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void Step(float dt);

    void OnTouch(const STTouchList& touches);
    bool TouchFilter(const STTouch& t) const;
    void HandleOnShelfClose();
    void StartLoadTool();
    void LoadTool();
    // Where the zoom ends for a button centred at (cx, cy), seen from a camera at `from`.
    engine::Vector3 ZoomTarget(float cx, float cy, const engine::Vector3& from) const;
    // The camera's place t (0..1) into the zoom: x and y linear, the depth with t squared.
    engine::Vector3 ZoomPosition(float t) const;

private:
    void Activate();
    void Deactivate();
    bool DragsFood(const STTouch& t) const;
    bool OverShelf(const STTouch& t) const;
    engine::Routine ZoomSetUpCO();
    engine::Ref<engine::Collider> col_;
    engine::WeakRef<ShelfController> shelf_;
    bool registered_ = false;
};

} // namespace Brasko
