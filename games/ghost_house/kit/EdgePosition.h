// EdgePosition: places a control against a screen edge, at the centre or with an axis kept, with
// offsets in reference pixels of a 720-pixel screen, keeping the control's touch area on screen
// and a margin from a display cut-out. Placed once the main camera exists and at every room change.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include "engine/core/Math.h"

namespace Wispen {

class CBArea;
class CRoom;

class GAMES_GHOST_HOUSE_API EdgePosition : public Container {
public:
    enum class ScreenVerticalAlignment { TOP = 0, CENTER = 1, BOTTOM = 2, NONE = 3 };
    enum class ScreenHorizontalAlignment { LEFT = 0, MIDDLE = 1, RIGHT = 2, NONE = 3 };

    CBArea* positionArea = nullptr;
    bool setInitPosOnStart = true;
    engine::Vector3 Offset{0.0f};
    ScreenVerticalAlignment verticalAlignment = ScreenVerticalAlignment::TOP;
    ScreenHorizontalAlignment horizontalAlignment = ScreenHorizontalAlignment::LEFT;
    static inline float ScaleValues = 0.0f; // screen pixels per reference pixel, computed once
    float RefScreenSize = 720.0f;

    // The scale for a screen: the shorter side over the reference size.
    static float ScaleFor(int width, int height, float reference = 720.0f) {
        return static_cast<float>(width < height ? width : height) / reference;
    }
    void SetInitialPosition();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WaitForCamera();
};

} // namespace Wispen
