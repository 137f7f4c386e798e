// DedozaZazad bodies: start-up two frames late, the per-frame dispatch over a snapshot of the
// handlers, ReleaseAll, and the two proxies (touch screen, mouse). On a desktop (no touch screen
// reported) the dispatcher polls the touch records first and the mouse fingers only while no
// finger is down, so touch screens and scripted fingers work beside the mouse.
#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <string>
#include <utility>

namespace GamesKit::Zuduze {

namespace {

// The desktop's proxy: touch records while fingers are down, else the mouse fingers (none when the
// mouse is already one of the touch records' fingers).
class DesktopTouchProxy : public TouchProxy {
public:
    DesktopTouchProxy(const ZuduzePolicy& policy, DedozaZazad::RecordFactory factory)
        : m_Touch(policy, std::move(factory)), m_Mouse(policy), m_MouseIsAFinger(policy.mouseAsFinger) {}
    // Returns whether there is something to dispatch. A touch list that is not empty keeps the
    // mouse out even when the touch side reports nothing new, so one contact can't arrive as both
    // a finger and a mouse press.
    bool Update(DedozaZazad& st) override {
        if (m_Touch.Update(st)) return true;
        if (m_MouseIsAFinger || !m_Touch.TouchList().empty()) return false;
        return m_Mouse.Update(st);
    }
    // Both sides are released, since either may hold records from an earlier frame.
    void ReleaseAllTouches() override {
        m_Touch.ReleaseAllTouches();
        m_Mouse.ReleaseAllTouches();
    }

private:
    STTouchProxy m_Touch;
    STMouseProxy m_Mouse;
    bool m_MouseIsAFinger = false;
};

} // namespace

// ---- the dispatcher

void DedozaZazad::AddTouchDelegate(OnTouchDelegate dg, int priority) {
    // An empty handler is refused, and so is one already in the list: adding it again with another
    // priority leaves the old priority in place. To change it, remove the handler first.
    if (!dg || GetIndexOfTouchDelegate(dg) >= 0) return;
    // The flag is shared by all copies of this entry, which is how a Dispatch walking its own copy
    // learns of a removal.
    touchDelegates.push_back({std::move(dg), priority, std::make_shared<bool>(true)});
    // Higher priorities come first, and the stable sort keeps equal ones in the order they were
    // added: priorities 0, 10, 0 become 10, then the first 0, then the second.
    std::stable_sort(touchDelegates.begin(), touchDelegates.end(),
                     [](const TouchDelegate& a, const TouchDelegate& b) { return a.Priority > b.Priority; });
}

bool DedozaZazad::RemoveTouchDelegate(const OnTouchDelegate& dg) {
    const int i = GetIndexOfTouchDelegate(dg);
    if (i < 0) return false;
    *touchDelegates[size_t(i)].registered = false;
    touchDelegates.erase(touchDelegates.begin() + i);
    return true;
}

int DedozaZazad::GetIndexOfTouchDelegate(const OnTouchDelegate& dg) const {
    for (size_t i = 0; i < touchDelegates.size(); ++i) {
        if (touchDelegates[i].Delegate == dg) return static_cast<int>(i);
    }
    return -1;
}

// Gives the first match in list order, or null. Touches a handler has marked Used are passed over
// unless useUsedTouches is set.
STTouchRef DedozaZazad::FilterTouch(const STTouchList& touches, STTouchState state, bool useUsedTouches) {
    for (const auto& t : touches) {
        if (t && t->State == state && (useUsedTouches || !t->Used)) return t;
    }
    return nullptr;
}

// An empty condition accepts every touch, so it need not be checked by the caller.
STTouchRef DedozaZazad::FilterTouch(const STTouchList& touches, STTouchState state, const TouchCondition& condition,
                                    bool useUsedTouches) {
    for (const auto& t : touches) {
        if (t && t->State == state && (useUsedTouches || !t->Used) && (!condition || condition(*t))) return t;
    }
    return nullptr;
}

STTouchRef DedozaZazad::FilterTouch(const STTouchList& touches, const TouchCondition& condition, bool useUsedTouches) {
    for (const auto& t : touches) {
        if (t && (useUsedTouches || !t->Used) && (!condition || condition(*t))) return t;
    }
    return nullptr;
}

// Searches the current frame's list of the one dispatcher, and gives null when there is none.
STTouchRef DedozaZazad::FilterTouch(STTouchState state, bool useUsedTouches) {
    auto st = Instance();
    return st ? FilterTouch(st->activeTouch, state, useUsedTouches) : nullptr;
}

STTouchRef DedozaZazad::FilterTouch(STTouchState state, const TouchCondition& condition, bool useUsedTouches) {
    auto st = Instance();
    return st ? FilterTouch(st->activeTouch, state, condition, useUsedTouches) : nullptr;
}

// running goes off first, so a Dispatch under way stops before its next handler. The release is
// still delivered, because ReleaseAll dispatches without looking at running.
void DedozaZazad::Deactivate() {
    running = false;
    ReleaseAll();
}

// Dispatching stops at once, but the records and activeTouch stay as they are until the end of the
// frame for code that still reads them.
void DedozaZazad::DelayedDeactivate() {
    running = false;
    StartCoroutine(ReleaseAfterFrame());
}

engine::Routine DedozaZazad::ReleaseAfterFrame() {
    co_await engine::WaitForEndOfFrame();
    // Set again, since running may have been turned on between the call and the end of the frame.
    running = false;
    ReleaseAll();
}

void DedozaZazad::ReleaseAll() {
    // A handler releasing everything from inside the release's own dispatch would recurse.
    if (isReleasingTouches) return;
    isReleasingTouches = true;
    // The proxy changes the records before the handlers are called. They then get an empty list,
    // so a handler that kept a record learns of its end from the record's State.
    if (proxy) proxy->ReleaseAllTouches();
    activeTouch = {};
    Dispatch(activeTouch, false);
    isReleasingTouches = false;
}

void DedozaZazad::Dispatch(const STTouchList& touches, bool whileRunning) {
    // Handlers may add or remove handlers (themselves included) and may replace this frame's list:
    // both are walked as copies, and a handler removed on the way is skipped.
    const std::vector<TouchDelegate> handlers = touchDelegates;
    // Only the list is copied; the records are shared, so a touch marked Used by one handler is
    // seen as used by those after it.
    const STTouchList list = touches;
    int unused = debugWhoTakesTouch ? CountUnusedTouches(list) : 0;
    for (size_t i = 0; i < handlers.size(); ++i) {
        const auto& h = handlers[i];
        // Checked before each handler, because the previous one may have called Deactivate.
        // Leaving here skips OnTouch too.
        if (whileRunning && !running) return;
        if (!*h.registered) continue;
        h.Delegate(list);
        if (!debugWhoTakesTouch) continue;
        // A drop in the number of unused presses shows which handler took one. The number logged
        // is the handler's place in this dispatch's copy, from 0 in priority order.
        const int now = CountUnusedTouches(list);
        if (now != unused) {
            engine::Debug::Log("touch handler #" + std::to_string(i) + " " + std::to_string(h.Priority) +
                               " took a touch!");
            unused = now;
        }
    }
    // Listeners of the event come after all handlers, so they see the final Used marks.
    OnTouch.Invoke(list);
}

// Counts new presses only: a touch already in Hold doesn't add to it, used or not.
int DedozaZazad::CountUnusedTouches(const STTouchList& touches) {
    int count = 0;
    for (const auto& t : touches)
        if (t && t->State == STTouchState::Press && !t->Used) ++count;
    return count;
}

int DedozaZazad::CountUnusedTouches() const { return CountUnusedTouches(activeTouch); }

// Follows the ray through the screen point to the plane facing along z at the given height;
// screenPos.z is not used. Without a dispatcher or its camera the result is the zero vector.
engine::Vector3 DedozaZazad::ScreenPositionAtZPerspective(const engine::Vector3& screenPos, float z) {
    auto st = Instance();
    if (!st || !st->MainCamera) return engine::Vector3(0.0f);
    const engine::Ray ray = STTouch::ScreenPosToRay({screenPos.x, screenPos.y}, st->MainCamera.get());
    return STTouch::RayOnPlane(ray, engine::Plane({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, z}));
}

void DedozaZazad::Start() { StartCoroutine(StartLater()); }

// Until the second wait is over started is unset and Update does nothing, which leaves other
// objects time to add handlers or hand in a proxy.
engine::Routine DedozaZazad::StartLater() {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    started = true;
    running = true;
    if (proxy) co_return; // handed in
    switch (proxyKind) {
    case ProxyKind::Touch: proxy = std::make_unique<STTouchProxy>(policy, recordFactory); break;
    case ProxyKind::Mouse: proxy = std::make_unique<STMouseProxy>(policy); break;
    // Leaves proxy null; Update then returns before dispatching anything.
    case ProxyKind::None: break;
    case ProxyKind::ByPlatform:
        // The app runs as a desktop program (touch screens and scripted fingers beside the mouse).
        proxy = std::make_unique<DesktopTouchProxy>(policy, recordFactory);
        break;
    }
}

void DedozaZazad::Update() {
    if (!started || !running) return;
    // Emptied before the proxy runs, so touches of the last frame can't be dispatched again. When
    // the proxy reports nothing, the handlers are not called at all.
    activeTouch = {};
    if (!proxy || !proxy->Update(*this)) return;
    // Tested after the proxy has read its input, so a press of this same frame is among the
    // touches released.
    if (policy.releaseWhileUiSelected && ButtonTookTheTouch()) {
        ReleaseAll();
        return;
    }
    Dispatch(activeTouch, true);
}

// Any selected object counts, whatever its kind; with no event system there is no selection and
// the touches go on to the handlers.
bool DedozaZazad::ButtonTookTheTouch() {
    const engine::EventSystem* es = engine::EventSystem::currentOrNull();
    return es && es->currentSelectedGameObject();
}

// The argument is ignored, so touches are let go on pausing and on resuming alike.
void DedozaZazad::OnApplicationPause(bool) { ReleaseAll(); }

// ---- the touch screen's proxy

STTouchProxy::STTouchProxy(int records)
    : STTouchProxy([records] {
          ZuduzePolicy p;
          p.touchRecords = records;
          return p;
      }()) {}

STTouchProxy::STTouchProxy(const ZuduzePolicy& p, DedozaZazad::RecordFactory f) : policy(p), factory(std::move(f)) {
    // A negative count is treated as 0. Under FixedPool that means no finger is ever tracked;
    // otherwise records are made when needed.
    const int n = std::max(policy.touchRecords, 0);
    touchPool.reserve(size_t(n));
    for (int i = 0; i < n; ++i) touchPool.push_back(NewRecord());
    made = size_t(n);
}

STTouchRef STTouchProxy::GetTouchById(int id) const {
    for (const auto& t : touchList) {
        if (t->Index == id) return t;
    }
    return nullptr;
}

// Null is possible only with FixedPool, when all records are in use. The caller then has to ignore
// the finger.
STTouchRef STTouchProxy::TakeRecord() {
    if (policy.touchRecycling == ZuduzePolicy::TouchRecycling::FixedPool) {
        if (touchPool.empty()) return nullptr;
        STTouchRef rec = touchPool.back();
        touchPool.pop_back();
        return rec;
    }
    // The newest record no one else holds any more; a new one when every record is held.
    for (auto it = touchPool.rbegin(); it != touchPool.rend(); ++it) {
        // A count of 1 means that the pool is the only owner. A record a handler still keeps is
        // passed over, so its contents don't turn into another finger's.
        if (it->use_count() == 1) {
            STTouchRef rec = std::move(*it);
            // A reverse iterator's base points one element further on, so next(it).base() is the
            // forward iterator to the very element just moved from.
            touchPool.erase(std::next(it).base());
            return rec;
        }
    }
    ++made;
    return NewRecord();
}

// Gives the engine's own list, or the member copy with the mouse added at the end. The copy is
// rewritten by the next call, so the reference is good for one Update.
const std::vector<engine::Touch>& STTouchProxy::Fingers() {
    if (!policy.mouseAsFinger) return engine::Input::touches();
    fingers = engine::Input::touches();
    const engine::Vector3 m = engine::Input::mousePosition();
    const engine::Vector2 pos{m.x, m.y};
    engine::Touch mouse;
    mouse.SetFingerId(kMouseFingerId);
    mouse.SetPosition(pos);
    mouse.SetDeltaTime(engine::Time::unscaledDeltaTime());
    // Each press gives one Began and later one Ended. If the button goes down and up within a
    // frame, Began is reported now and Ended in the next frame, because mouseDown remembers the
    // press.
    if (engine::Input::GetMouseButtonDown(0)) {
        mouse.SetPhase(engine::TouchPhase::Began);
        mouse.SetRawPosition(pos);
        mouse.SetDeltaTime(0.0f);
        mouseDown = true;
    } else if (mouseDown && engine::Input::GetMouseButton(0)) {
        mouse.SetPhase(pos == mousePrev ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved);
        mouse.SetDeltaPosition(pos - mousePrev);
    } else if (mouseDown) {
        mouse.SetPhase(engine::TouchPhase::Ended);
        mouse.SetDeltaPosition(pos - mousePrev);
        mouseDown = false;
    } else {
        // Without a press seen here the mouse is no finger, even if its button is held: after
        // ReleaseAllTouches has cleared mouseDown, only a new press brings it back.
        return fingers;
    }
    mousePrev = pos;
    fingers.push_back(mouse);
    return fingers;
}

bool STTouchProxy::IsIgnored(int id) const {
    return std::find(ignoredFingers.begin(), ignoredFingers.end(), id) != ignoredFingers.end();
}

void STTouchProxy::StopIgnoring(int id) { std::erase(ignoredFingers, id); }

// The warning is for a finger whose beginning should have been seen yet has no record. Putting the
// id in the ignored list keeps the warning to one per finger.
void STTouchProxy::IgnoreUntracked(int id, bool startSeen) {
    if (IsIgnored(id)) return;
    if (startSeen) engine::Debug::LogWarning(kMissingFingerLog);
    ignoredFingers.push_back(id);
}

bool STTouchProxy::Update(DedozaZazad& st) {
    const auto& touches = Fingers();
    // Read in the frame before too: every finger that came down since was reported as it began.
    const int frame = engine::Time::frameCount();
    // Last read in frame 41 and now in 42: nothing was missed. Now in 50 instead: a finger may
    // have come down unseen in between, and finding it without a record is no cause for a warning.
    const bool startSeen = everRead && frame - lastReadFrame <= 1;
    everRead = true;
    lastReadFrame = frame;
    // A finger no longer reported has lifted, seen or not; its id may come back as a new finger.
    std::erase_if(ignoredFingers, [&](int id) {
        return std::none_of(touches.begin(), touches.end(),
                            [id](const engine::Touch& t) { return t.fingerId() == id; });
    });
    // With releaseVanished an empty report still matters while records are tracked, as those
    // fingers must be released below.
    if (touches.empty() && !(policy.releaseVanished && !touchList.empty())) return false;
    bool any = false;
    // Released records wait here until the loops are done; a finger that comes down in the same
    // frame therefore can't be given one of them.
    std::vector<STTouchRef> returned;
    for (const auto& finger : touches) {
        STTouchRef rec;
        switch (finger.phase()) {
        case engine::TouchPhase::Began: {
            // A finger id still held (a platform that lost the finger's end) lets its old record go.
            if (auto stale = GetTouchById(finger.fingerId())) {
                stale->State = STTouchState::Release;
                touchList.erase(std::find(touchList.begin(), touchList.end(), stale));
                returned.push_back(stale);
            }
            // The id now belongs to a new contact, so an earlier decision to ignore it no longer
            // holds.
            StopIgnoring(finger.fingerId());
            rec = TakeRecord();
            if (!rec) {
                ignoredFingers.push_back(finger.fingerId()); // no record: ignored until it lifts
                continue;
            }
            touchList.push_back(rec);
            // Records are reused, so whatever the last finger and its handlers left in them is
            // cleared before the new press is submitted.
            rec->UserData = nullptr;
            rec->Index = finger.fingerId();
            rec->State = STTouchState::Press;
            rec->FramesDown = policy.mouseFirstFrameCounts && finger.fingerId() == kMouseFingerId ? 1 : 0;
            rec->Used = false;
            rec->HolderLayer = STTouch::kNoHolder;
            rec->StartPosition = finger.position();
            rec->PrevPosition = finger.position();
            rec->DeltaPosition = engine::Vector2(0.0f);
            rec->StartTime = engine::Time::time();
            rec->DeltaTime = finger.deltaTime();
            // Position is filled in only after the switch. Handlers still see the new one, as
            // Dispatch runs after this Update has returned.
            st.SubmitTouch(rec);
            break;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            rec = GetTouchById(finger.fingerId());
            if (!rec) {
                IgnoreUntracked(finger.fingerId(), startSeen);
                continue;
            }
            rec->State = STTouchState::Hold;
            rec->FramesDown += 1;
            rec->DeltaTime = finger.deltaTime();
            rec->DeltaPosition = finger.deltaPosition();
            // Has to come before Position is overwritten below the switch, or the previous and
            // current places would be the same.
            rec->PrevPosition = rec->Position;
            st.SubmitTouch(rec);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            rec = GetTouchById(finger.fingerId());
            if (!rec) {
                IgnoreUntracked(finger.fingerId(), startSeen);
                StopIgnoring(finger.fingerId()); // lifted: the id is free again
                continue;
            }
            rec->State = STTouchState::Release;
            rec->DeltaTime = finger.deltaTime();
            // Without submitReleases the record is missing from the handlers' list, but the frame
            // still counts as having news, so Dispatch runs and a kept record shows Release.
            if (policy.submitReleases) st.SubmitTouch(rec);
            touchList.erase(std::find(touchList.begin(), touchList.end(), rec));
            returned.push_back(rec);
            break;
        default: continue;
        }
        rec->Position = finger.position();
        any = true;
    }
    // A tracked finger the platform no longer lists has gone without its end: released now.
    if (policy.releaseVanished) {
        // Walked from the back, so an erase doesn't shift the entries still to be visited. rec is
        // a copy of the reference, which keeps the record alive once it has left the list.
        for (size_t i = touchList.size(); i-- > 0;) {
            const STTouchRef rec = touchList[i];
            const bool listed = std::any_of(touches.begin(), touches.end(),
                                            [&](const engine::Touch& t) { return t.fingerId() == rec->Index; });
            if (listed) continue;
            rec->State = STTouchState::Release;
            if (policy.submitReleases) st.SubmitTouch(rec);
            touchList.erase(touchList.begin() + static_cast<std::ptrdiff_t>(i));
            returned.push_back(rec);
            any = true;
        }
    }
    // Back to the pool only now, so a record released in this frame stays in Release all frame.
    for (auto& r : returned) touchPool.push_back(std::move(r));
    return any;
}

void STTouchProxy::ReleaseAllTouches() {
    const STTouchState as =
        policy.releaseAllAs == STTouchStateOnRelease::Cancel ? STTouchState::Cancel : STTouchState::Release;
    for (auto& t : touchList) {
        // Unlike in Update, the record goes to the pool at once, so the next Update may hand it
        // out again.
        t->State = as;
        touchPool.push_back(t);
        // Still down: ignored until it lifts (the mouse's finger is no finger until pressed again).
        if (t->Index != kMouseFingerId && !IsIgnored(t->Index)) ignoredFingers.push_back(t->Index);
    }
    touchList.clear();
    // A mouse button still down is a finger no more until it is pressed again.
    mouseDown = false;
}

// ---- the mouse's proxy

STMouseProxy::STMouseProxy(const ZuduzePolicy& policy)
    : fingers(std::clamp(policy.mouseFingers, 2, 3)), mouseTouch1(std::make_shared<STTouch>()),
      mouseTouch2(std::make_shared<STTouch>()), mouseTouch3(fingers > 2 ? std::make_shared<STTouch>() : nullptr) {}

// Each record is updated every time: |= doesn't short-circuit, so an active left button can't
// leave the others stale. Left button with left Alt drives the first and the third record
// together.
bool STMouseProxy::Update(DedozaZazad& st) {
    const bool left = engine::Input::GetMouseButton(0);
    bool any = processTouch(st, *mouseTouch1, mouseTouch1, left);
    any |= processTouch(st, *mouseTouch2, mouseTouch2, engine::Input::GetMouseButton(1));
    if (mouseTouch3)
        any |= processTouch(st, *mouseTouch3, mouseTouch3, left && engine::Input::GetKey(engine::KeyCode::LeftAlt));
    return any;
}

// ref must point to the same record as touch. It runs Press, Hold, Release: a button down for
// three frames gives Press, Hold, Hold, then Release when it is up.
bool STMouseProxy::processTouch(DedozaZazad& st, STTouch& touch, const STTouchRef& ref, bool isDown) {
    const STTouchState oldState = touch.State;
    const engine::Vector2 oldPos = touch.Position;
    const engine::Vector3 mouse = engine::Input::mousePosition();
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
    // order.
    const engine::Vector2 clamped{std::clamp(mouse.x, 0.0f, float(std::max(engine::Screen::width(), 0))),
                                  std::clamp(mouse.y, 0.0f, float(std::max(engine::Screen::height(), 0)))};
    if (oldState == STTouchState::Release) touch.State = isDown ? STTouchState::Press : STTouchState::Release;
    else touch.State = isDown ? STTouchState::Hold : STTouchState::Release;
    if (oldState == STTouchState::Release && touch.State == STTouchState::Press) {
        touch.Used = false;
        touch.UserData = nullptr;
        touch.HolderLayer = STTouch::kNoHolder;
        touch.StartPosition = clamped;
    }
    // The position follows the mouse only while the button is down, so a released record keeps the
    // last place it was held at.
    if (isDown) {
        touch.Position = clamped;
        touch.FramesDown += 1;
    } else {
        touch.FramesDown = 0;
    }
    const engine::Vector2 moved = touch.Position - oldPos;
    // Reports changes only. A mouse held still is submitted as Press in the first frame and as
    // Hold in the second, then not again until it moves more than about 0.00001 or is let go.
    if (touch.State == oldState && glm::dot(moved, moved) < 1e-10f) return false;
    st.SubmitTouch(ref);
    return true;
}

// No ids are ignored here: a button still down counts as a new Press in the next Update, since the
// old state is then Release.
void STMouseProxy::ReleaseAllTouches() {
    mouseTouch1->State = STTouchState::Release;
    mouseTouch2->State = STTouchState::Release;
    if (mouseTouch3) mouseTouch3->State = STTouchState::Release;
}

} // namespace GamesKit::Zuduze
