// The dispatcher's frame update: following fingers and the mouse, and phase-ordered dispatch.
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace VumoTouch {

using engine::Ref;

// Turns polled fingers and the mouse into lasting touch records and hands them to the two
// handlers. Each Update refreshes m_Touches, sorts it into the per-phase lists and dispatches
// those lists in a fixed order. Awake must have accepted this instance first, otherwise Update and
// OnDisable do nothing. OnDisable shares m_Touches and the undelivered-phase bits with Update,
// which lets it work out which ends are still owed even when it runs inside a dispatch.
Ref<TouchDispatcher> TouchDispatcher::Instance() {
    if (s_State == TouchDispatcherState::Quit) return s_Instance;
    if (!s_Instance) {
        s_Instance = engine::Object::FindObjectOfType<TouchDispatcher>();
        if (!s_Instance) {
            auto go = engine::GameObject::Create("TouchDispatcher");
            auto d = go->AddComponent<TouchDispatcher>();
            s_Instance = d;
            engine::Object::DontDestroyOnLoad(go);
        }
    }
    return s_Instance;
}

void TouchDispatcher::ResetForTesting() {
    s_State = TouchDispatcherState::Unknown;
    s_Instance = nullptr;
}

void TouchDispatcher::Awake() {
    // Only the first dispatcher serves; one placed in a later scene removes itself.
    if (s_Instance && s_Instance.get() != this) {
        // The whole object goes, not just this component. Returning before m_Woken is set keeps
        // the rejected dispatcher from polling or cancelling anything.
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Instance = SelfRef<TouchDispatcher>();
    m_Woken = true;
    for (auto& list : m_Phases) list.clear();
    m_Touches.clear();
}

void TouchDispatcher::Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches) {
    m_SingleTouchHandler.Add(observer, priority, swallowsTouches);
}
void TouchDispatcher::Remove(ISingleTouchObserver* observer) { m_SingleTouchHandler.Remove(observer); }
void TouchDispatcher::Add(IMultiTouchObserver* observer, int priority) { m_MultiTouchHandler.Add(observer, priority); }
void TouchDispatcher::Remove(IMultiTouchObserver* observer) { m_MultiTouchHandler.Remove(observer); }

void TouchDispatcher::Clear() {
    m_MultiTouchHandler.Clear();
    for (auto& list : m_Phases) list.clear();
    m_SingleTouchHandler.Clear();
    m_Touches.clear();
}

void TouchDispatcher::Dispatch(TouchPhase phase, const std::vector<TouchPtr>& touches) {
    // Single-touch observers go first because the multi-touch handler may only see what they did
    // not swallow.
    std::vector<TouchPtr> unswallowed = m_SingleTouchHandler.Dispatch(phase, touches);
    m_MultiTouchHandler.Dispatch(phase, unswallowed);
}

void TouchDispatcher::UpdateTouches() {
    const auto& platform = engine::Input::touches();
    float dt = engine::Time::deltaTime();
    auto setVelocity = [dt](Touch& t) {
        // Must run after SetPosition, as it reads the current and previous positions. A move of 10
        // pixels in 0.02 seconds gives 500 per second; a zero frame time gives zero velocity
        // instead of a division by zero.
        t.SetVelocity(dt > 0.0f ? (t.Position() - t.PreviousPosition()) / dt : engine::Vector2{0.0f});
    };

    std::vector<TouchPtr> kept;
    kept.reserve(m_Touches.size());
    for (auto& touch : m_Touches) {
        // Negative identifiers belong to the mouse record, created below with -1.
        if (touch->Identifier() < 0) {
            engine::Vector3 mouse = engine::Input::mousePosition();
            // A held button reports Moved even when the mouse stands still. The frame of release
            // gives Ended, and the next frame with the button up drops the record.
            if (engine::Input::GetMouseButton(0)) {
                touch->SetPhase(TouchPhase::Moved);
            } else if (touch->IsCancelledOrEnded()) {
                continue;
            } else {
                touch->SetPhase(TouchPhase::Ended);
            }
            touch->SetPosition({mouse.x, mouse.y});
            setVelocity(*touch);
        } else {
            auto it = std::find_if(platform.begin(), platform.end(),
                                   [&](const engine::Touch& p) { return p.fingerId() == touch->Identifier(); });
            if (it != platform.end()) {
                // The phase is converted by its number, so both enums must keep the same
                // numbering.
                touch->SetPhase(static_cast<TouchPhase>(static_cast<int>(it->phase())));
                touch->SetPosition(it->position());
                setVelocity(*touch);
            } else if (touch->IsCancelledOrEnded()) {
                continue;
            } else {
                // A finger that vanished without its end still passes through one cancel.
                touch->SetPhase(TouchPhase::Cancelled);
            }
        }
        kept.push_back(touch);
    }
    m_Touches = std::move(kept);

    for (const engine::Touch& p : platform) {
        bool known = std::any_of(m_Touches.begin(), m_Touches.end(),
                                 [&](const TouchPtr& t) { return t->Identifier() == p.fingerId(); });
        if (known) continue;
        auto touch = std::make_shared<Touch>();
        touch->SetIdentifier(p.fingerId());
        // A finger without a record starts as Began whatever phase the platform reports, so
        // observers get the chance to take it.
        touch->SetPhase(TouchPhase::Began);
        touch->SetPosition(p.position());
        m_Touches.push_back(touch);
    }

    bool hasMouseTouch =
        std::any_of(m_Touches.begin(), m_Touches.end(), [](const TouchPtr& t) { return t->Identifier() == -1; });
    // Only the press itself starts a mouse touch, so a button already held when the last finger
    // lifts does not create one.
    if (engine::Input::GetMouseButtonDown(0) && platform.empty() && !hasMouseTouch) {
        engine::Vector3 mouse = engine::Input::mousePosition();
        auto touch = std::make_shared<Touch>();
        touch->SetIdentifier(-1);
        touch->SetPhase(TouchPhase::Began);
        touch->SetPosition({mouse.x, mouse.y});
        m_Touches.push_back(touch);
    }
}

void TouchDispatcher::Update() {
    if (!m_Woken) return;
    UpdateTouches();
    for (auto& list : m_Phases) list.clear();
    for (auto& touch : m_Touches) m_Phases[static_cast<size_t>(touch->Phase())].push_back(touch);
    // Five set bits, one for each phase list.
    m_UndeliveredPhases = 0x1Fu;
    for (TouchPhase phase :
         {TouchPhase::Cancelled, TouchPhase::Ended, TouchPhase::Stationary, TouchPhase::Moved, TouchPhase::Began}) {
        // An observer may switch the dispatcher off (cancelling every touch); the phases left
        // would hand out touches that are gone.
        if (!enabled()) break;
        // Cleared before the dispatch, so a phase being handed out counts as delivered. If an
        // observer of Ended switches the dispatcher off, the ended finger is skipped by OnDisable
        // and a finger waiting in Moved is cancelled.
        m_UndeliveredPhases &= ~(1u << static_cast<unsigned>(phase));
        Dispatch(phase, m_Phases[static_cast<size_t>(phase)]);
    }
    m_UndeliveredPhases = 0;
}

void TouchDispatcher::OnDisable() {
    if (!m_Woken) return;
    // Touches that already had their end (this frame or the last) are not cancelled again, so
    // every touch passes through exactly one end, also when an observer switches the dispatcher
    // off from inside a dispatch. An end this frame's update has not handed out yet is replaced
    // by the cancel.
    std::vector<TouchPtr> cancelled;
    for (auto& touch : m_Touches) {
        bool endDelivered = (m_UndeliveredPhases & (1u << static_cast<unsigned>(touch->Phase()))) == 0;
        if (touch->IsCancelledOrEnded() && endDelivered) continue;
        touch->SetPhase(TouchPhase::Cancelled);
        cancelled.push_back(touch);
    }
    Dispatch(TouchPhase::Cancelled, cancelled);
    // With the records gone, a finger still down when the dispatcher is enabled again gets a new
    // record and a new Began.
    m_Touches.clear();
}

void TouchDispatcher::OnApplicationQuit() { s_State = TouchDispatcherState::Quit; }

} // namespace VumoTouch

namespace {
const bool kTouchDispatcherReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "presentation: touch dispatcher",
                                   [] { VumoTouch::TouchDispatcher::ResetForTesting(); });
} // namespace
