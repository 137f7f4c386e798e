// DedozaZazad: a game's touch dispatcher. Once per frame its proxy reads the device's touches (or,
// on a desktop, the mouse buttons) into reusable STTouch records and the dispatcher hands the
// frame's list to every registered handler, highest priority first. It never decides who owns a
// touch: a handler claims one by setting Used and keeping the record; the others skip used records.
//
// After the handlers, OnTouch is raised with the same list, for listeners that take no part in the
// order. Dispatch walks a snapshot of the handlers: one added during a dispatch is called from the next
// frame, one removed during a dispatch is not called again, not even later in that dispatch. A
// handler that switches the dispatcher off (Deactivate) ends the frame's dispatch: the handlers
// after it are not called with the frame's list.
// A frame in which the UI event system holds a selected object releases every finger instead of
// dispatching, when the game's policy asks for it (releaseWhileUiSelected).
#pragma once

#include "games/kit/touch/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/touch/STTouch.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/Touch.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
}

namespace GamesKit::Zuduze {

class DedozaZazad;

// The source of touches the dispatcher polls.
class GAMES_KIT_TOUCH_API TouchProxy {
public:
    virtual ~TouchProxy() = default;
    // Reads the platform, updates the records, submits this frame's records; true when it
    // reported anything (a release included).
    virtual bool Update(DedozaZazad& st) = 0;
    virtual void ReleaseAllTouches() = 0;
};

class GAMES_KIT_TOUCH_API DedozaZazad : public SingleBehaviour<DedozaZazad> {
public:
    // A handler. Two bindings of the same method on the same object are the same handler.
    using OnTouchDelegate = engine::Delegate<void(const STTouchList&)>;
    struct TouchDelegate {
        OnTouchDelegate Delegate;
        int Priority = 0;
        std::shared_ptr<bool> registered; // cleared on removal, so a running dispatch skips it
    };
    using TouchCondition = std::function<bool(const STTouch&)>;

    // Which proxy Start makes: by the platform (a desktop: touch records while fingers are down,
    // the mouse fingers otherwise), or one of them forced.
    enum class ProxyKind { ByPlatform, Touch, Mouse, None };

    DedozaZazad() = default;
    // A copy (Instantiate) takes the settings, not the proxy, records or handlers.
    DedozaZazad(const DedozaZazad& o)
        : SingleBehaviour<DedozaZazad>(o), policy(o.policy), proxyKind(o.proxyKind), recordFactory(o.recordFactory),
          MainCamera(o.MainCamera), debugWhoTakesTouch(o.debugWhoTakesTouch) {}

    // Set before the component starts.
    ZuduzePolicy policy;
    ProxyKind proxyKind = ProxyKind::ByPlatform;
    // Makes the touch proxy's records: a game's own record type (plain records when empty).
    using RecordFactory = std::function<STTouchRef()>;
    RecordFactory recordFactory;
    // The camera of the touch conversions and the default camera of collider buttons.
    engine::Ref<engine::Camera> MainCamera;

    // Logs each handler that claimed a pressed touch during a dispatch (its place in the order and
    // its priority): who takes a touch, when a finger seems to vanish.
    bool debugWhoTakesTouch = false;

    // Raised after every dispatch, the handlers' list in hand.
    engine::Event<const STTouchList&> OnTouch;

    // Registers dg once at `priority` (a second add keeps the first priority).
    void AddTouchDelegate(OnTouchDelegate dg, int priority);
    bool RemoveTouchDelegate(const OnTouchDelegate& dg);
    int GetIndexOfTouchDelegate(const OnTouchDelegate& dg) const;
    // Proxies only: appends a record to this frame's list.
    void SubmitTouch(const STTouchRef& touch) { activeTouch.push_back(touch); }

    // The first record of the list in `state` that is not used (used ones too with useUsedTouches).
    static STTouchRef FilterTouch(const STTouchList& touches, STTouchState state, bool useUsedTouches);
    static STTouchRef FilterTouch(const STTouchList& touches, STTouchState state, const TouchCondition& condition,
                                  bool useUsedTouches);
    // The first record passing the condition, whatever its state.
    static STTouchRef FilterTouch(const STTouchList& touches, const TouchCondition& condition, bool useUsedTouches);
    // The same lookups on this frame's records of the dispatcher in use (none without one).
    static STTouchRef FilterTouch(STTouchState state, bool useUsedTouches);
    static STTouchRef FilterTouch(STTouchState state, const TouchCondition& condition, bool useUsedTouches);

    // This frame's records in Press that no handler has claimed.
    int CountUnusedTouches() const;
    static int CountUnusedTouches(const STTouchList& touches);
    // Where the MainCamera's ray through the screen point meets the plane z = `z` (facing along the
    // world's forward axis); the ray's origin when it runs along the plane, the zero vector without
    // a dispatcher or camera.
    static engine::Vector3 ScreenPositionAtZPerspective(const engine::Vector3& screenPos, float z);

    // No dispatch until Reactivate, and ReleaseAll.
    void Deactivate();
    // No dispatch from now on; after this frame has been drawn, ReleaseAll (unless the dispatcher
    // is gone by then).
    void DelayedDeactivate();
    void Reactivate() { running = true; }
    bool IsRunning() const { return running; }
    bool IsStarted() const { return started; }
    // Every held record to Release (Cancel under policy.releaseAllAs), and every handler called at
    // once with an empty list, running or not. A ReleaseAll from inside that does nothing.
    void ReleaseAll();

    const STTouchList& ActiveTouches() const { return activeTouch; }
    const std::vector<TouchDelegate>& TouchDelegates() const { return touchDelegates; }
    TouchProxy* Proxy() const { return proxy.get(); }
    // Tests and tools: a proxy of their own (the dispatcher owns it).
    void SetProxy(std::unique_ptr<TouchProxy> p) { proxy = std::move(p); }

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Whether the UI event system has a selected object (the UI took the touch).
    static bool ButtonTookTheTouch();

private:
    engine::Routine StartLater();
    engine::Routine ReleaseAfterFrame();
    // whileRunning: stop calling handlers once the dispatcher is switched off (a frame's dispatch).
    void Dispatch(const STTouchList& touches, bool whileRunning);

    std::unique_ptr<TouchProxy> proxy;
    STTouchList activeTouch;
    std::vector<TouchDelegate> touchDelegates;
    bool started = false;
    bool running = false;
    bool isReleasingTouches = false;
};

// A handheld device's proxy: pooled records, one per finger down (policy.touchRecords of them to
// begin with; see ZuduzePolicy::touchRecycling for when they are reused and whether more are
// made), and, with policy.mouseAsFinger, the left mouse button as one more finger.
//
// A finger the proxy let go of or never took up is ignored, without a word, until it lifts: one
// still down when every touch was released (a game lets go of every finger as its view changes),
// one refused for want of a record, and one first seen after it came down (it came down while the
// dispatcher was switched off or not yet started, or under another scene's dispatcher).
class GAMES_KIT_TOUCH_API STTouchProxy : public TouchProxy {
public:
    // Logged once for a finger that shows up after its start although the proxy read the frame
    // before: the platform never reported the start.
    static constexpr const char* kMissingFingerLog =
        "Could not find a active touch for this finger, this is NOT suppose to happen!";
    // The finger id of the mouse's finger (the platform's ids are never negative).
    static constexpr int kMouseFingerId = -1;

    explicit STTouchProxy(int records);
    explicit STTouchProxy(const ZuduzePolicy& policy, DedozaZazad::RecordFactory factory = {});
    bool Update(DedozaZazad& st) override;
    void ReleaseAllTouches() override;

    // Records in the pool (some may still be held by claimants under UnheldGrowing).
    size_t FreeRecords() const { return touchPool.size(); }
    // Every record the proxy has made.
    size_t MadeRecords() const { return made; }
    const STTouchList& TouchList() const { return touchList; }
    // The fingers still down that are ignored until they lift (see the class comment).
    const std::vector<int>& IgnoredFingers() const { return ignoredFingers; }

private:
    STTouchRef GetTouchById(int id) const;
    bool IsIgnored(int id) const;
    void StopIgnoring(int id);
    // A finger in mid-life without a record: ignored from now on (logged when its start cannot
    // have been missed).
    void IgnoreUntracked(int id, bool startSeen);
    STTouchRef TakeRecord();
    // This frame's fingers: the platform's, then the mouse's.
    const std::vector<engine::Touch>& Fingers();

    STTouchRef NewRecord() const { return factory ? factory() : std::make_shared<STTouch>(); }

    ZuduzePolicy policy;
    DedozaZazad::RecordFactory factory;
    std::vector<STTouchRef> touchPool; // a stack: the last pushed is reused first
    STTouchList touchList;
    size_t made = 0;
    std::vector<engine::Touch> fingers;
    std::vector<int> ignoredFingers;
    // The engine frame of the last read, for whether a finger's start can have gone unseen.
    int lastReadFrame = 0;
    bool everRead = false;
    bool mouseDown = false;
    engine::Vector2 mousePrev{0.0f};
};

// A desktop's proxy: the left button, the right button, and (policy.mouseFingers 3) the left
// button with left Alt, as fingers of index 0. A press clears the record's Used and UserData.
class GAMES_KIT_TOUCH_API STMouseProxy : public TouchProxy {
public:
    explicit STMouseProxy(const ZuduzePolicy& policy = {});
    bool Update(DedozaZazad& st) override;
    void ReleaseAllTouches() override;

    // The record of mouse finger i; null past the policy's fingers.
    const STTouchRef& Touch(int i) const { return i == 0 ? mouseTouch1 : i == 1 ? mouseTouch2 : mouseTouch3; }
    int Fingers() const { return fingers; }

private:
    bool processTouch(DedozaZazad& st, STTouch& touch, const STTouchRef& ref, bool isDown);

    int fingers = 3;
    STTouchRef mouseTouch1, mouseTouch2, mouseTouch3;
};

} // namespace GamesKit::Zuduze
