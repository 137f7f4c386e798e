// AspectRatioMover: fits an object to the screen's shape. The screen's aspect is placed between
// two reference aspects, clamped, and the object's local position, local scale or both take that
// blend between the reference values and the values at the maximum reference (values, not
// offsets).
//
// The games read the screen two ways (Policy):
//  - Upright: width / height against the references read as height / width (upright shapes,
//    1242 x 2688 the maximum, 640 x 960 the minimum); set up on the first frame and again after
//    debug was set; the values are the object's own local ones.
//  - ByModeFollowingTheScreen: the mode reads screen and references alike (LANDSCAPE width /
//    height, PORTRAIT height / width); set up again whenever the screen's size changes; the values
//    are taken relative to the current scene root, and a scaled object keeps a depth scale of 1.
#pragma once

#include "games/kit/screen/Export.h"

#include "games/kit/screen/AspectRatio.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace GamesKit {

class GAMES_KIT_SCREEN_API AspectRatioMover : public engine::Component, public AspectReferences {
public:
    using Mode = AspectMode;
    enum class Fix { SCALE = 0, POSITION = 1, BOTH = 2 };
    struct Policy {
        bool readByMode = false;
        bool followScreenSize = false;
        bool relativeToSceneRoot = false;
        static constexpr Policy Upright() { return {false, false, false}; }
        static constexpr Policy ByModeFollowingTheScreen() { return {true, true, true}; }
    };

    Policy policy = Policy::Upright();
    Mode mode = Mode::LANDSCAPE;
    Fix fix = Fix::SCALE;
    engine::Vector3 referencePosition{0.0f};
    engine::Vector3 maxOffsetPosition{0.0f};
    engine::Vector3 referenceScale{0.0f};
    engine::Vector3 maxOffsetScale{0.0f};
    engine::Vector3 startPosition{0.0f}; // kept for the scenes that set it; not read
    bool debug = false;
    int _currentScreenWidth = 0;
    int _currentScreenHeight = 0;

    void Update() override;
    void Setup();
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return AspectRemap(value, from1, to1, from2, to2);
    }

private:
    void ApplyThroughSceneRoot(float t);
};

} // namespace GamesKit
