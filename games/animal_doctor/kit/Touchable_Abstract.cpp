// Touchable_Abstract: start-up, registration, the five tests and the two passes.
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "games/kit/touch/TouchCompetitions.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Pawlo {

using engine::TouchPhase;

// Turns the virtual touch's two passes into calls on one object. Start makes the slots and takes
// the depth and screen point; OnEnable hooks MyTouchTest and MyTouchFunction into the passes, and
// OnDisable unhooks them. Both passes run the same RunTests: the first for what the tests record
// in the touch, the second for their answer. A slot goes from -1 to the finger's index when it
// claims a touch, and back to -1 when that touch ends. Until the slots exist, both loops go round
// zero times and the object is never told of a touch.
void Touchable_Abstract::Start() {
    if (AllowedTouches > 0) {
        MyTouchIndexes.assign(static_cast<size_t>(AllowedTouches), -1);
        m_LastPositions.assign(MyTouchIndexes.size(), engine::Vector3(0.0f));
    }
    const engine::Vector3 p = transform()->position();
    TestDepth = p.z;
    if (auto cam = engine::Camera::main()) {
        const engine::Vector3 s = cam->WorldToScreenPoint(p);
        TestPos = {s.x, s.y};
    }
    // (bound to this object, so that a subclass's overrides apply)
    TouchDepthTest = [this](const VTouchPtr& t) { return DepthTest(t); };
    TouchPosTest = [this](const VTouchPtr& t) { return ProxyTest(t); };
}

void Touchable_Abstract::OnEnable() {
    // A second enable would add a second pair of listeners and lose the id needed to remove the
    // first.
    if (m_DelegatesId != 0) return;
    m_DelegatesId = VirtualTouch::AddDelegates([this](const VTouchPtr& t) { MyTouchTest(t); },
                                               [this](const VTouchPtr& t) { MyTouchFunction(t); });
}

void Touchable_Abstract::OnDisable() {
    VirtualTouch::RemoveDelegates(m_DelegatesId);
    m_DelegatesId = 0;
}

bool Touchable_Abstract::ApproxEqual(float f1, float f2, float threshold) {
    return GamesKit::ApproxEqual(f1, f2, threshold);
}

float Touchable_Abstract::ScreenSizeOf(const engine::Camera* camera, float worldSize, float depth) {
    if (!camera) return 0.0f;
    // (a perspective camera cannot project what lies in its own plane)
    if (!camera->orthographic() && depth < camera->nearClipPlane()) return 0.0f;
    // The world point shown at screen x 0 is the start, so the x of the shifted point is already
    // the length in pixels. With a view 10 units high on 1280 pixels, 0.5 units give 64.
    const engine::Vector3 origin = camera->ScreenToWorldPoint({0.0f, 0.0f, depth});
    const float x = camera->WorldToScreenPoint(origin + engine::Vector3(worldSize, 0.0f, 0.0f)).x;
    return std::isfinite(x) ? x : 0.0f;
}

bool Touchable_Abstract::DepthTest(const VTouchPtr& touch) {
    return touch && GamesKit::DepthCompetition(*touch, TestDepth);
}

bool Touchable_Abstract::ProxyTest(const VTouchPtr& touch) {
    if (!touch) return false;
    const float dx = TestPos.x - touch->position.x, dy = TestPos.y - touch->position.y;
    const float d = dx * dx + dy * dy;
    // Squares are compared, so no root is needed: 30 pixels across and 40 up give 2500, inside a
    // 64 pixel radius (4096). The rim itself counts as a hit.
    return GamesKit::DistanceCompetition(*touch, d, d <= TestDistSqr);
}

bool Touchable_Abstract::BoxTest(const VTouchPtr& touch) {
    if (!touch) return false;
    return touch->position.x > TestPos.x - TestSize.x && touch->position.x < TestPos.x + TestSize.x &&
           touch->position.y > TestPos.y - TestSize.y && touch->position.y < TestPos.y + TestSize.y;
}

bool Touchable_Abstract::Collider2DTest(const VTouchPtr& touch) {
    if (!touch || !TestCollider) return false;
    auto cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vector3 w = cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f});
    return TestCollider->OverlapPoint({w.x, w.y});
}

bool Touchable_Abstract::HeightTest(const VTouchPtr& touch) {
    return touch && GamesKit::HeightCompetition(*touch, TestPos.y);
}

bool Touchable_Abstract::RunTests(const VTouchPtr& touch) {
    // A miss on position returns before the depth test, so an object the touch did not hit cannot
    // record its depth and shut out the one it did.
    if (TouchPosTest && !TouchPosTest(touch)) return false;
    return !TouchDepthTest || TouchDepthTest(touch);
}

void Touchable_Abstract::FinishUnseen(size_t slot) {
    auto cancel = std::make_shared<VTouch>();
    cancel->position = cancel->rawPosition = m_LastPositions[slot];
    cancel->phase = TouchPhase::Canceled;
    cancel->touchIndex = MyTouchIndexes[slot];
    // Freed before the handler runs, which may clear the slots; nothing here uses the slot
    // afterwards.
    MyTouchIndexes[slot] = -1;
    OnTouchFinish(cancel);
}

void Touchable_Abstract::MyTouchTest(const VTouchPtr& touch) {
    // (an object disabled by an earlier listener this frame no longer takes part)
    if (!touch || !registered()) return;
    if (touch->phase != TouchPhase::Began) return;
    m_LastPositions.resize(MyTouchIndexes.size());
    for (size_t i = 0; i < MyTouchIndexes.size(); ++i) {
        if (MyTouchIndexes[i] == touch->touchIndex) FinishUnseen(i);
        // The answer is dropped on purpose, as only the records matter in this pass. The size is
        // checked again because FinishUnseen may have run a handler that cleared the slots.
        if (i < MyTouchIndexes.size() && MyTouchIndexes[i] == -1) RunTests(touch);
    }
}

void Touchable_Abstract::MyTouchFunction(const VTouchPtr& touch) {
    if (!touch || !registered()) return;
    m_LastPositions.resize(MyTouchIndexes.size());
    for (size_t i = 0; i < MyTouchIndexes.size(); ++i) {
        // Only a beginning touch can claim, so a finger that slides onto the object later is not
        // picked up.
        if (MyTouchIndexes[i] == -1 && touch->phase == TouchPhase::Began && RunTests(touch))
            MyTouchIndexes[i] = touch->touchIndex;
        if (MyTouchIndexes[i] != touch->touchIndex) continue;
        // Kept for FinishUnseen, which has no record of its own to take a position from.
        m_LastPositions[i] = touch->position;
        switch (touch->phase) {
        case TouchPhase::Began: OnTouchBegin(touch); break;
        case TouchPhase::Moved: OnTouchMove(touch); break;
        case TouchPhase::Stationary: OnTouchHold(touch); break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // Here the slot still holds the finger while the handler runs, unlike in FinishUnseen.
            OnTouchFinish(touch);
            // (the handler may have disabled the object and cleared its slots)
            if (i < MyTouchIndexes.size()) MyTouchIndexes[i] = -1;
            break;
        }
    }
}

} // namespace Pawlo
