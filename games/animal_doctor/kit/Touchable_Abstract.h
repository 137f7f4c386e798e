// Touchable_Abstract: the base of nearly every interactive object of the animal doctor. While
// enabled it takes part in the virtual touch's two passes, in the order objects were enabled: in the
// test pass a beginning touch that hits it records how near it is (the smallest screen distance and
// the smallest depth so far); in the dispatch pass it claims the touch in a free slot when it matches
// what was recorded (each within 0.01), and is then told of the touch's beginning, movement,
// holding and end until it lifts. The nearest in front therefore wins, whatever the order; an
// object nearer on screen but behind wins only when it was enabled first (the one in front then
// fails the distance and it fails the depth). A claim takes nothing from the others.
//
// A subclass sets its test data at start (TestDistSqr for the distance test, TestSize for the box
// test, TestCollider for the 2-D collider test), may swap TouchPosTest or TouchDepthTest after the
// base start-up, and overrides the touch operations it needs. Pick sizes are authored in world
// units and turned into screen pixels once at start (ScreenSizeOf).
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/VirtualTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Camera;
class Collider2D;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Touchable_Abstract : public engine::Component {
public:
    using VTouch = VirtualTouch::VTouch;
    using VTouchPtr = VirtualTouch::VTouchPtr;
    using TouchTest = std::function<bool(const VTouchPtr&)>;

    // How many touches the object may hold at once (0: it takes part in neither pass).
    int AllowedTouches = 1;
    // One finger identifier per slot, -1 for free; made when the object starts.
    std::vector<int> MyTouchIndexes;
    // The object's depth (its z at start; smaller is nearer) and where it is on screen, in pixels.
    float TestDepth = 0.0f;
    engine::Vector2 TestPos{0.0f};
    // The squared pick radius in pixels (distance test) and the half size in pixels (box test).
    float TestDistSqr = 0.0f;
    engine::Vector2 TestSize{0.0f};
    engine::Ref<engine::Collider2D> TestCollider;
    // The two tests in use; none passes.
    TouchTest TouchPosTest, TouchDepthTest;

    // Start-up: the slots, the depth and screen point, the default tests (distance, then depth).
    void Start() override;
    // Registers (enable) and unregisters (disable) the object's two listeners; a subclass that
    // overrides them calls these.
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnTouchBegin(const VTouchPtr&) {}
    virtual void OnTouchMove(const VTouchPtr&) {}
    virtual void OnTouchHold(const VTouchPtr&) {}
    // Also for a touch that ended unseen (see MyTouchFunction), with a Canceled record.
    virtual void OnTouchFinish(const VTouchPtr&) {}

    // The tests; each is false for no touch. Depth and distance record the object's value in the
    // touch when they pass; box and collider record nothing.
    virtual bool DepthTest(const VTouchPtr& touch);
    virtual bool BoxTest(const VTouchPtr& touch);
    virtual bool ProxyTest(const VTouchPtr& touch);
    virtual bool Collider2DTest(const VTouchPtr& touch);
    virtual bool HeightTest(const VTouchPtr& touch);
    // The test pass and the dispatch pass (an override may move TestPos first, then run these).
    // A beginning touch of a finger a slot still holds means that finger's last touch ended while
    // nothing was read (busy input): the holder is told it finished, cancelled where it was last
    // seen, and the slot is free for the new touch.
    virtual void MyTouchTest(const VTouchPtr& touch);
    virtual void MyTouchFunction(const VTouchPtr& touch);

    static bool ApproxEqual(float f1, float f2, float threshold);
    // The size in screen pixels of `worldSize` world units: the screen x of the world point that
    // lies that far right of the world point at the screen's origin (`depth` from the camera, which
    // a perspective camera needs, at least its near plane). 0 without a camera or where the
    // camera cannot say.
    static float ScreenSizeOf(const engine::Camera* camera, float worldSize, float depth = 0.0f);
    // Whether the object takes part in the passes now (enabled, and not yet disabled).
    bool registered() const { return m_DelegatesId != 0; }

private:
    bool RunTests(const VTouchPtr& touch);
    void FinishUnseen(size_t slot);

    uint64_t m_DelegatesId = 0;
    // Where each slot's touch was last delivered.
    std::vector<engine::Vector3> m_LastPositions;
};

} // namespace Pawlo
