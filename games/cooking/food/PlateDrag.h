// PlateDrag: the drag of a plate body, simpler than a food's: no pinch and no sticking. A pressed
// finger not claimed above whose ray meets the plate's collider takes the plate on a mouse joint at
// the finger's point (force, frequency and damping 100, 100 and 50 times the plate's mass, gravity
// off); each physics step the joint's target follows the finger and the plate rights itself
// (angular velocity -10 times its angle); the finger's release lets it go with gravity back. The
// plate is dropped at once when it is disabled or destroyed, or when its finger goes (a scene
// change mid-drag): the joint never outlives the plate or its world.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/physics/Physics.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace Brasko {

class GAMES_COOKING_API PlateDrag : public engine::Component {
public:
    using STTouchRef = GamesKit::Zuduze::STTouchRef;

    engine::Ref<B2DBody> body;
    engine::Ref<engine::Collider> col;
    STTouchRef touch;
    B2Handle jointPtr = nullptr;
    bool watingTouch = false;
    float lastSound = 0.0f;

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A finger given from code: the joint is made (centre grip) once the plate has started.
    void TakeTouch(const STTouchRef& touch);
    void CreateJoint(bool connectToCenter);
    // Drops the finger and switches the drag off.
    void Disable();
    bool Dragging() const { return touch != nullptr; }
    // The touch manager's report (priority FOOD).
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    // Whether the touch's ray meets the plate's collider within 1000.
    bool TouchFilter(const GamesKit::Zuduze::STTouch& touch) const;

private:
    void Release();
    void DestroyJoint();
    engine::Vector3 FingerPoint() const;
    bool started_ = false, registered_ = false;
    B2Handle mouseBody_ = nullptr, world_ = nullptr;
};

} // namespace Brasko
