// PlatingFoodDragger: holds one plating food under the child's finger on the plating table. The
// finger's ray (offset by where on the food it came down) meets the station's upright plane through
// the food where it was taken up, and that plane is laid flat over the plate: sideways the food
// follows the finger, and up the screen carries it back over the plate (to the rows behind) as far
// as the finger rose, down the screen brings it forward. The food floats over that place, its bottom
// 0.15 above whatever lies below it (the food under it, else the plate), held between the table's
// lowest and highest heights above the plate and within one unit of the plate's centre sideways,
// and it glides there a tenth of the way at a time.
// While a second finger turns it, the holding finger's drift is absorbed so the food stays put.
//
// The plating tool owns it and decides where a food let go lands.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API PlatingFoodDragger {
public:
    static constexpr float kGroundClearance = 0.15f;
    static constexpr float kMaxHorizontalReach = 1.0f;

    // Where the held food is kept: the plate's grid transform, and the heights above it.
    struct Frame {
        const engine::Transform* grid = nullptr;
        const engine::Camera* camera = nullptr;
        float minHeight = 0.5f, maxHeight = 1.0f;
        // The normal of the station's upright plane, the one laid flat over the plate.
        engine::Vector3 planeNormal{0.0f, 0.0f, 1.0f};
    };

    // A food brought off the tray (`toFinger`) comes under the finger; one lifted off the plate
    // keeps where on it the finger came down.
    void Grab(PlatingFood& food, const STTouch& touch, const Frame& frame, bool toFinger = false);
    // One step: `groundHeight` is the world height of the top of what lies below the food (the
    // plate's own height over nothing); `rotating` while a second finger turns it.
    void Step(const STTouch& touch, float groundHeight, bool rotating, float dt);
    // Forgets the food (it stays where it is).
    void Release();

    PlatingFood* food() const { return _food.get(); }
    const STTouch* touch() const { return _touch; }
    // The place the food glides to.
    const engine::Vector3& target() const { return _target; }
    // The finger's place on the plane laid flat (with the grab's offset): where the food is held over.
    bool TouchToPos(const STTouch& touch, engine::Vector3& out) const;
    // The place clamped to the plate: within reach of its centre sideways, between the heights.
    engine::Vector3 ClampPos(engine::Vector3 position) const;

private:
    engine::Ref<PlatingFood> _food;
    const STTouch* _touch = nullptr;
    Frame _frame;
    engine::Vector2 _initTouchToFoodDelta{0.0f};
    engine::Vector3 _foodTouchPos{0.0f}, _target{0.0f}, _planePoint{0.0f};
};

} // namespace Maroki
