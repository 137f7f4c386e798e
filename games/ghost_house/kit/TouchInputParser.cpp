// TouchInputParser: area and depth competitions, slot claims and the two gesture parsers.
#include "games/ghost_house/kit/TouchInputParser.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/DrawingCamera.h"
#include "games/kit/touch/TouchCompetitions.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Wispen {

using engine::TouchPhase;

// Turns the touches claimed by one object into its gesture callbacks. Enabling joins the two touch
// passes and binds either the Press or the Move handlers; nothing is claimed until MakeSlots has
// filled MyTouchIndexes, where -1 marks a free slot and another value is the index of the held
// touch. The claim pass fills a slot, then sends that touch's phases to the bound handlers. These
// share isPicked, movedAmount, touchTime and prevWorldPos, and call the public callbacks. The end
// of the touch or ForceRelease frees the slot.
engine::Transform* TouchInputParser::GetMyTransform() {
    if (!myTransform) myTransform = transform().get();
    return myTransform;
}

// A lookup that finds nothing is not remembered, so the next call tries again; callers must still
// handle null.
CBArea* TouchInputParser::GetTouchArea() {
    if (!areaTest) InitializeAreaTest();
    return areaTest;
}

void TouchInputParser::InitializeAreaTest() {
    areaTest = Container::GetCBAreaForTransform(areaTestName,
                                                externalTouchAreaHolder ? externalTouchAreaHolder : GetMyTransform());
}

void TouchInputParser::OnEnable() {
    delegatesId = VirtualTouch::AddDelegates([this](const VTouchPtr& t) { MyTouchTest(t); },
                                             [this](const VTouchPtr& t) { MyTouchFunction(t); });
    // The parse type is read only here, so a change made while enabled takes effect at the next
    // enabling.
    if (TouchParseType == ParseType::Press) {
        OnTouchBegin = [this](const VTouchPtr& t) { PPBegin(t); };
        OnTouchMove = [this](const VTouchPtr& t) { PPMove(t); };
        OnTouchHold = [this](const VTouchPtr& t) { PPHold(t); };
        OnTouchFinish = [this](const VTouchPtr& t) { PPFinish(t); };
    } else {
        OnTouchBegin = [this](const VTouchPtr& t) { MPBegin(t); };
        OnTouchMove = [this](const VTouchPtr& t) { MPMove(t); };
        OnTouchHold = [this](const VTouchPtr& t) { MPHold(t); };
        OnTouchFinish = [this](const VTouchPtr& t) { MPFinish(t); };
    }
}

void TouchInputParser::OnDisable() {
    VirtualTouch::RemoveDelegates(delegatesId);
    delegatesId = 0;
    OnTouchBegin = OnTouchMove = OnTouchHold = OnTouchFinish = nullptr;
}

void TouchInputParser::Start() { MakeSlots(); }

void TouchInputParser::MakeSlots() {
    // Start and HandOver both come here, in either order. Without this check the second call would
    // wipe a slot that is already claimed.
    if (slotsMade) return;
    GetMyTransform();
    InitializeAreaTest();
    if (AllowedTouches >= 1) {
        MyTouchIndexes.assign(AllowedTouches, -1);
        slotsMade = true;
    }
}

// Drops the world z. On false, `out` is left unwritten, so callers must check the result before
// using it.
bool TouchInputParser::WorldPoint(const VTouchPtr& touch, engine::Vector2& out) const {
    // (the main camera; a screen control's own when the main camera does not draw it)
    engine::Camera* camera = DrawingCamera(gameObject().get());
    if (!camera || !touch) return false;
    // A new touch is where the finger came down: one that slid on in its first frame (a quick
    // drag) still takes what it landed on, and its movement counts from there.
    const engine::Vector3 w =
        camera->ScreenToWorldPoint(touch->phase == TouchPhase::Began ? touch->rawPosition : touch->position);
    out = {w.x, w.y};
    return true;
}

bool TouchInputParser::TransformDepthTest(const VTouchPtr& touch) {
    return GamesKit::DepthCompetition(*touch, GetMyTransform()->position().z, writeToDepth);
}

bool TouchInputParser::HeightTest(const VTouchPtr& touch) {
    return GamesKit::HeightCompetition(*touch, GetMyTransform()->position().y);
}

bool TouchInputParser::BoxTest(const VTouchPtr& touch) {
    engine::Vector2 p;
    CBArea* area = GetTouchArea();
    return area && WorldPoint(touch, p) && area->Contains(p.x, p.y);
}

bool TouchInputParser::ProxyTest(const VTouchPtr& touch) {
    engine::Vector2 p;
    CBArea* area = GetTouchArea();
    if (!area || !WorldPoint(touch, p)) return false;
    const engine::Vector3 own = GetMyTransform()->position();
    const float cx = own.x + area->radiusTestCircle.center.x, cy = own.y + area->radiusTestCircle.center.y;
    // The distance stays squared: own position (2, 1) with circle centre (0, 0.5) gives (2, 1.5),
    // and a touch at (5, 5.5) competes with 9 + 16 = 25.
    const float d2 = (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy);
    return GamesKit::DistanceCompetition(*touch, d2, area->Contains(p.x, p.y));
}

bool TouchInputParser::AreaTest(const VTouchPtr& touch) {
    CBArea* area = GetTouchArea();
    if (!area) return false; // a parser without its area takes no touches
    switch (area->TestType) {
    case CBArea::AreaTestType::Box: return BoxTest(touch);
    case CBArea::AreaTestType::Radius: return ProxyTest(touch);
    case CBArea::AreaTestType::None: return true;
    }
    return false;
}

bool TouchInputParser::RunDepthTest(const VTouchPtr& touch) {
    switch (DepthTest) {
    case DepthTestType::TransformDepth: return TransformDepthTest(touch);
    case DepthTestType::TransformHeight: return HeightTest(touch);
    case DepthTestType::None: return true;
    }
    return true;
}

void TouchInputParser::MyTouchTest(const VTouchPtr& touch) {
    if (!slotsMade || AllowedTouches <= 0) return;
    for (int& slot : MyTouchIndexes) {
        if (slot == -1 && touch->phase == TouchPhase::Began) {
            if (!AreaTest(touch)) continue;
            // The mark is set in the test pass so that the claim pass finds it whatever order the
            // parsers are called in.
            if (overrideOtherTouches) touch->touchOverridden = true;
            else if (overrideable && touch->touchOverridden) continue;
            RunDepthTest(touch); // only for its record
        } else if (slot != -1 && !VirtualTouch::HasTouchIndex(slot)) {
            // The held touch is no longer among this frame's touches, so its ending never reached
            // this parser and the gesture is dropped without one.
            ForceRelease();
            return;
        }
    }
}

void TouchInputParser::MyTouchFunction(const VTouchPtr& touch) {
    if (!slotsMade || AllowedTouches <= 0) return;
    for (int& slot : MyTouchIndexes) {
        if (slot == -1 && touch->phase == TouchPhase::Began) {
            // The tests run again because the record is complete only now: a parser that led when
            // it was tested may have been beaten by a later one.
            if (AreaTest(touch) && ((overrideable && touch->touchOverridden) ? false : RunDepthTest(touch)))
                slot = touch->touchIndex;
            else continue;
        }
        // A slot claimed just above passes this check, so the claiming call also delivers Began.
        // With one slot, touch 3 turns -1 into 3, its later phases match here, and its end
        // restores -1.
        if (slot != touch->touchIndex) continue;
        switch (touch->phase) {
        case TouchPhase::Began:
            if (OnTouchBegin) OnTouchBegin(touch);
            break;
        case TouchPhase::Moved:
            if (OnTouchMove) OnTouchMove(touch);
            break;
        case TouchPhase::Stationary:
            if (OnTouchHold) OnTouchHold(touch);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (OnTouchFinish) OnTouchFinish(touch);
            // Freed after the handler, so a release callback still finds the touch in
            // touchIndexes().
            slot = -1;
            break;
        }
    }
}

// The null touch makes either finish handler clear isPicked without calling OnRelease; listeners
// hear OnForceRelease instead and must accept a null touch. The slots are emptied before that
// callback runs.
void TouchInputParser::ForceRelease() {
    if (OnTouchFinish) OnTouchFinish(nullptr);
    isPicked = false;
    for (int& slot : MyTouchIndexes) slot = -1;
    if (OnForceRelease) OnForceRelease(nullptr, false);
}

void TouchInputParser::MyTouchFunctionNextFrame(const VTouchPtr& touch) { StartCoroutine(HandOver(touch)); }

// The touch is taken by value because the coroutine resumes after the caller's reference may be
// gone. Only the claim pass is run, so a free slot is filled only if the phase is still Began.
engine::Routine TouchInputParser::HandOver(VTouchPtr touch) {
    co_await engine::WaitForEndOfFrame();
    // (a parser made this frame, as a bowl's food is, takes the touch before its first frame)
    MakeSlots();
    MyTouchFunction(touch);
}

// Answers true whenever the question can't be decided: no touch, no area or no camera. Unlike
// AreaTest it enters no competition, so repeated calls during a gesture leave the touch's record
// alone.
bool TouchInputParser::PassTouchTest(const VTouchPtr& touch) {
    if (!touch) return true;
    CBArea* area = GetTouchArea();
    if (!area || area->TestType == CBArea::AreaTestType::None) return true;
    engine::Vector2 p;
    if (!WorldPoint(touch, p)) return true;
    return area->Contains(p.x, p.y);
}

// Press parsing ------------------------------------------------------------------------------------

void TouchInputParser::PPBegin(const VTouchPtr& t) {
    // Returning before isPicked is set makes the rest of this touch silent, although its slot
    // stays claimed.
    if (touchBusy) return;
    if (pressDisableIfMove && !WorldPoint(t, prevWorldPos)) return;
    movedAmount = 0;
    isPicked = true;
    touchTime = engine::Time::time() + touchTimeDelay;
    if (OnPick) OnPick(t, true);
}

void TouchInputParser::PPMove(const VTouchPtr& t) {
    if (!isPicked || !t || touchBusy) return;
    if (pressDisableIfMove) {
        engine::Vector2 p;
        if (WorldPoint(t, p)) {
            // Adds up the path, not the distance from the start: 0.15 right and 0.15 back counts
            // as 0.3, over a threshold of 0.2.
            movedAmount += glm::distance(p, prevWorldPos);
            prevWorldPos = p;
        }
    }
    if (OnMove) OnMove(t, PassTouchTest(t));
}

void TouchInputParser::PPHold(const VTouchPtr& t) {
    if (isPicked && t && !touchBusy && OnHold) OnHold(t, PassTouchTest(t));
}

void TouchInputParser::PPFinish(const VTouchPtr& t) {
    if (!isPicked) return;
    isPicked = false;
    if (!t || touchBusy || !OnRelease) return;
    // With a delay of 0.2, a press begun at 10.0 is refused from 10.2 on, that moment included; a
    // path exactly as long as the threshold still passes the next check.
    if (pressDisableIfTimer && engine::Time::time() >= touchTime) return;
    if (pressDisableIfMove && movedAmount > touchMoveThreshold) return;
    OnRelease(t, PassTouchTest(t));
}

// Move parsing -------------------------------------------------------------------------------------

void TouchInputParser::MPBegin(const VTouchPtr& t) {
    if (touchBusy || !WorldPoint(t, prevWorldPos)) return;
    movedAmount = 0;
    isPicked = true;
    touchTime = engine::Time::time() + touchTimeDelay;
    if (OnPick) OnPick(t, true);
}

void TouchInputParser::MPMove(const VTouchPtr& t) {
    if (!isPicked || !t || touchBusy || !(OnMove || OnSwipeLeft || OnSwipeRight)) return;
    engine::Vector2 p;
    if (!WorldPoint(t, p)) return;
    movedAmount += glm::distance(p, prevWorldPos);
    // Comes before the swipes because they reset movedAmount. Until touchTime, a swipe therefore
    // also holds back OnMove until the threshold is passed again.
    if ((engine::Time::time() >= touchTime || movedAmount > touchMoveThreshold) && OnMove) OnMove(t, true);
    // This step gives the direction, the path since the last swipe the length. With a threshold of
    // 0.2, two steps left of 0.15 reach 0.3 and swipe once; the next swipe needs a full threshold
    // again.
    if (p.x < prevWorldPos.x && movedAmount > touchMoveThreshold && OnSwipeLeft) {
        movedAmount = 0;
        OnSwipeLeft(t, true);
    } else if (p.x > prevWorldPos.x && movedAmount > touchMoveThreshold && OnSwipeRight) {
        movedAmount = 0;
        OnSwipeRight(t, true);
    }
    prevWorldPos = p;
}

void TouchInputParser::MPHold(const VTouchPtr& t) {
    if (isPicked && t && !touchBusy && OnHold && engine::Time::time() >= touchTime) OnHold(t, true);
}

// Neither time nor distance is checked, so a short tap is released here too.
void TouchInputParser::MPFinish(const VTouchPtr& t) {
    if (!isPicked) return;
    isPicked = false;
    if (t && !touchBusy && OnRelease) OnRelease(t, true);
}

} // namespace Wispen
