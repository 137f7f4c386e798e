// TouchInputParser: one per touchable object of the ghost-house game. It takes part in the
// virtual touch's two passes: in the test pass it checks its touch area and records its depth,
// height or centre distance in the touch; in the claim pass only the winner of that competition
// claims a new touch. A new touch is tested where the finger came down. Held touches are turned
// into the object's gestures: Press parsing (taps: pick, move, hold, release) or Move parsing
// (drags: pick, move after a time or distance, swipes left and right, hold, release), plus a
// forced release.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/kit/touch/TouchCompetitions.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace Wispen {

class CBArea;

class GAMES_GHOST_HOUSE_API TouchInputParser : public engine::Component {
public:
    enum class DepthTestType { None = 0, TransformDepth = 1, TransformHeight = 2 };
    enum class ParseType { Press = 0, Move = 1 };
    using VTouchPtr = VirtualTouch::VTouchPtr;
    using TouchDelegate = std::function<void(const VTouchPtr&)>;
    using TouchDelegatePublic = std::function<void(const VTouchPtr&, bool insideTouchArea)>;

    std::string areaTestName = "TouchArea";
    bool writeToDepth = true;
    DepthTestType DepthTest = DepthTestType::TransformDepth;
    ParseType TouchParseType = ParseType::Press;
    bool pressDisableIfMove = false;
    bool pressDisableIfTimer = false;
    float touchTimeDelay = 0.2f;
    float touchMoveThreshold = 0.2f;
    bool touchBusy = false;
    engine::Transform* externalTouchAreaHolder = nullptr;
    bool overrideOtherTouches = false;
    bool overrideable = false;
    int AllowedTouches = 1;

    TouchDelegatePublic OnPick, OnMove, OnSwipeLeft, OnSwipeRight, OnHold, OnRelease, OnForceRelease;

    void SetTouchArea(CBArea* area) { areaTest = area; }
    CBArea* GetTouchArea();
    void InitializeAreaTest();
    engine::Transform* GetMyTransform();
    void ForceRelease();
    void MyTouchFunctionNextFrame(const VTouchPtr& touch);
    bool PassTouchTest(const VTouchPtr& touch);
    bool IsTouching() const { return isPicked; }
    static bool ApproxEqual(float a, float b, float threshold) { return GamesKit::ApproxEqual(a, b, threshold); }
    const std::vector<int>& touchIndexes() const { return MyTouchIndexes; }

    // The competitions (see the file comment); each records its winner's value in the touch.
    virtual bool TransformDepthTest(const VTouchPtr& touch);
    virtual bool BoxTest(const VTouchPtr& touch);
    virtual bool ProxyTest(const VTouchPtr& touch);
    virtual bool HeightTest(const VTouchPtr& touch);
    // The test pass and the claim-and-dispatch pass.
    virtual void MyTouchTest(const VTouchPtr& touch);
    virtual void MyTouchFunction(const VTouchPtr& touch);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool AreaTest(const VTouchPtr& touch);
    bool RunDepthTest(const VTouchPtr& touch);
    bool WorldPoint(const VTouchPtr& touch, engine::Vector2& out) const;
    engine::Routine HandOver(VTouchPtr touch);
    void MakeSlots();

    void PPBegin(const VTouchPtr& t);
    void PPMove(const VTouchPtr& t);
    void PPHold(const VTouchPtr& t);
    void PPFinish(const VTouchPtr& t);
    void MPBegin(const VTouchPtr& t);
    void MPMove(const VTouchPtr& t);
    void MPHold(const VTouchPtr& t);
    void MPFinish(const VTouchPtr& t);

    std::vector<int> MyTouchIndexes;
    bool slotsMade = false;
    engine::Transform* myTransform = nullptr;
    CBArea* areaTest = nullptr;
    TouchDelegate OnTouchBegin, OnTouchMove, OnTouchHold, OnTouchFinish;
    uint64_t delegatesId = 0;
    float movedAmount = 0.0f;
    float touchTime = 0.0f;
    bool isPicked = false;
    engine::Vector2 prevWorldPos{0.0f};
};

} // namespace Wispen
