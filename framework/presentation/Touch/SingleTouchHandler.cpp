// Single-touch dispatch: the bound pass, the unbound pass, swallowing and deferred changes.
#include "framework/presentation/Touch/SingleTouchHandler.h"

#include "engine/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/presentation/Touch/internal/PtrList.h"

#include <algorithm>
#include <exception>

namespace VumoTouch {

namespace {

// Runs one observer callback; a failure is logged and answers `onFailure`.
template <class Fn>
bool Guarded(Fn&& fn, bool onFailure) {
    // The caller picks the answer for a failure: false where the result means taking a touch, so a
    // throwing observer never gets one; true for touches already held, where the result is
    // ignored.
    try {
        return fn();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("[TouchDispatcher] A touch observer failed.");
    }
    return onFailure;
}

} // namespace

// SingleTouchBinding -------------------------------------------------------------------------------

SingleTouchBinding::SingleTouchBinding(ISingleTouchObserver* observer, int priority, bool swallowsTouches)
    : Identifier(UniqueIdentifier++), Observer(observer), Priority(priority), SwallowsTouches(swallowsTouches),
      m_Handle(observer), m_UnboundObserver(dynamic_cast<IUnboundSingleTouchObserver*>(observer)) {}

// Negative means the first argument is asked earlier. Priorities 0, 10, 10 with identifiers 3, 4,
// 5 give the order 4, 5, 3.
int SingleTouchBinding::Compare(const SingleTouchBinding& binding, const SingleTouchBinding& other) {
    if (binding.Priority != other.Priority) return binding.Priority > other.Priority ? -1 : 1;
    if (binding.Identifier != other.Identifier) return binding.Identifier < other.Identifier ? -1 : 1;
    return 0;
}

bool SingleTouchBinding::Holds(const TouchPtr& touch) const { return internal::Contains(Touches, touch); }

// Setting the ever-bound flag also shuts the touch out of the unbound pass from now on, even after
// it is released.
void SingleTouchBinding::Take(const TouchPtr& touch) {
    Touches.push_back(touch);
    touch->SetHasEverBeenBound(true);
    touch->SetIsBound(true);
}

// Leaves the ever-bound flag raised, so a released touch is not offered as an unbound one.
void SingleTouchBinding::Release(const TouchPtr& touch) {
    internal::Erase(Touches, touch);
    touch->SetIsBound(false);
}

// SingleTouchHandler -------------------------------------------------------------------------------

SingleTouchHandler::BindingPtr SingleTouchHandler::Find(ISingleTouchObserver* observer) const {
    for (const auto* list : {&m_Bindings, &m_BindingsToAdd, &m_BindingsToRemove}) {
        for (auto& b : *list)
            if (b->Observer == observer) return b;
    }
    return nullptr;
}

// A known observer keeps its binding, and with it the identifier and the touches it holds. During
// a dispatch a new swallow flag counts at once, while a new priority waits for the next sort.
void SingleTouchHandler::Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches) {
    if (!observer) return;
    if (BindingPtr b = Find(observer)) {
        if (b->Priority == priority && b->SwallowsTouches == swallowsTouches) return;
        b->Priority = priority;
        b->SwallowsTouches = swallowsTouches;
        m_Dirty = true;
        return;
    }
    AddStep(std::make_shared<SingleTouchBinding>(observer, priority, swallowsTouches));
}

void SingleTouchHandler::Remove(ISingleTouchObserver* observer) {
    if (BindingPtr b = Find(observer)) RemoveStep(b);
}

// During a dispatch the binding goes to a waiting list, so the indexes used by DispatchTouch stay
// valid. It is dropped from the removal list so that the two lists never both hold it.
void SingleTouchHandler::AddStep(const BindingPtr& binding) {
    if (IsLocked()) {
        internal::Erase(m_BindingsToRemove, binding);
        if (!internal::Contains(m_BindingsToAdd, binding)) m_BindingsToAdd.push_back(binding);
    } else {
        if (!internal::Contains(m_Bindings, binding)) m_Bindings.push_back(binding);
        m_Dirty = true;
    }
}

// During a dispatch the binding stays in m_Bindings but is listed for removal, and the bound pass
// skips it from that moment.
void SingleTouchHandler::RemoveStep(const BindingPtr& binding) {
    if (IsLocked()) {
        internal::Erase(m_BindingsToAdd, binding);
        if (!internal::Contains(m_BindingsToRemove, binding)) m_BindingsToRemove.push_back(binding);
    } else {
        internal::Erase(m_Bindings, binding);
        m_Dirty = true;
    }
}

void SingleTouchHandler::Clear() {
    if (IsLocked()) throw VumoCore::InvalidOperationException("Dispatcher is locked.");
    m_Bindings.clear();
    m_BindingsToAdd.clear();
    m_BindingsToRemove.clear();
    m_Dirty = false;
}

// Must run with the lock count at zero, otherwise AddStep and RemoveStep would only put the
// bindings back on the waiting lists. The lists are moved out first so that the loops run over
// locals.
void SingleTouchHandler::ApplyPending() {
    auto toAdd = std::move(m_BindingsToAdd);
    m_BindingsToAdd.clear();
    for (auto& b : toAdd) AddStep(b);
    auto toRemove = std::move(m_BindingsToRemove);
    m_BindingsToRemove.clear();
    for (auto& b : toRemove) RemoveStep(b);
}

bool SingleTouchHandler::IsPendingRemoval(const BindingPtr& binding) const {
    return internal::Contains(m_BindingsToRemove, binding);
}

std::vector<TouchPtr> SingleTouchHandler::Dispatch(TouchPhase phase, const std::vector<TouchPtr>& touches) {
    // The reused scratch list belongs to the outermost dispatch.
    std::vector<TouchPtr> nested;
    // Asked before this call takes its own lock, so a raised lock here means an outer dispatch is
    // running. Sharing the member list then would overwrite the touches the outer dispatch is
    // still sorting out.
    std::vector<TouchPtr>& unswallowed = IsLocked() ? nested : m_UnswallowedTouches;
    // Starts with every touch; swallowing bindings strike theirs out, and what remains is the
    // result.
    unswallowed.assign(touches.begin(), touches.end());
    // Add can mark the order dirty in the middle of a dispatch. Sorting in a nested call would
    // shift bindings under the outer loop's index, so some could be skipped or asked twice; the
    // flag stays up until the next outermost dispatch.
    if (m_Dirty && m_DispatchLockCount <= 0) {
        std::sort(m_Bindings.begin(), m_Bindings.end(),
                  [](const BindingPtr& a, const BindingPtr& b) { return SingleTouchBinding::Compare(*a, *b) < 0; });
        m_Dirty = false;
    }

    // The lock comes down however the dispatch ends, so that pending changes always apply.
    struct Lock {
        SingleTouchHandler& h;
        explicit Lock(SingleTouchHandler& handler) : h(handler) { h.IncreaseDispatchLock(); }
        ~Lock() {
            h.DecreaseDispatchLock();
            // Only the outermost dispatch brings the count to zero; a nested one leaves the
            // changes waiting.
            if (h.m_DispatchLockCount <= 0) h.ApplyPending();
        }
    };
    {
        Lock lock(*this);
        // A copy: the caller's list may change while observers run.
        const std::vector<TouchPtr> snapshot = touches;
        for (auto& touch : snapshot) {
            if (touch) DispatchTouch(phase, touch, unswallowed);
        }
    }
    return std::vector<TouchPtr>(unswallowed.begin(), unswallowed.end());
}

// Offers a new touch by priority and sends later phases to its holders. With bindings of priority
// 10 (not swallowing), 5 (swallowing) and 1, all willing, a new touch is taken by 10 and by 5,
// leaves the unswallowed list at 5, and never reaches 1.
void SingleTouchHandler::DispatchTouch(TouchPhase phase, const TouchPtr& touch, std::vector<TouchPtr>& unswallowed) {
    // Bound pass. Callbacks cannot change the list's shape while locked; they may only change a
    // binding's settings.
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        BindingPtr b = m_Bindings[i];
        // Only existence is required here, not activity: an observer disabled while holding a
        // touch must still hear how it ends. Activity is asked for new touches alone.
        if (IsPendingRemoval(b) || !b->Handle().Exists()) continue;
        ISingleTouchObserver* o = b->Observer;
        bool acted = false;
        switch (phase) {
        case TouchPhase::Began:
            if (b->Handle().IsActive() && Guarded([&] { return o->OnTouchBegan(touch); }, false)) {
                b->Take(touch);
                acted = true;
            }
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Moves go only to holders; a binding that declined the touch at its beginning is
            // passed over.
            if (b->Holds(touch)) {
                Guarded(
                    [&] {
                        o->OnTouchMoved(touch);
                        return true;
                    },
                    true);
                acted = true;
            }
            break;
        case TouchPhase::Ended:
            if (b->Holds(touch)) {
                Guarded(
                    [&] {
                        o->OnTouchEnded(touch);
                        return true;
                    },
                    true);
                // Released after the callback, so the touch still counts as bound while the
                // observer handles its end, and released even if the callback threw.
                b->Release(touch);
                acted = true;
            }
            break;
        case TouchPhase::Cancelled:
            if (b->Holds(touch)) {
                Guarded(
                    [&] {
                        o->OnTouchCancelled(touch);
                        return true;
                    },
                    true);
                b->Release(touch);
                acted = true;
            }
            break;
        }
        // A binding that did not act cannot swallow, so the touch goes on to the next one.
        if (!acted) continue;
        // Applies in every phase, so a swallowed touch stays out of the returned list for its
        // moves and its end too, not just its beginning. The flag is read after the callback, so a
        // change made inside it already counts.
        if (b->SwallowsTouches) {
            internal::Erase(unswallowed, touch);
            break;
        }
    }

    // Read after the bound pass, so a touch taken a moment ago stops here as well. Only touches
    // that no binding has ever taken go further.
    if (touch->HasEverBeenBound()) return;

    // Unbound pass: a touch nobody took may be claimed by an observer it reaches later.
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        BindingPtr b = m_Bindings[i];
        IUnboundSingleTouchObserver* u = b->UnboundObserver();
        // Skips observers without the unbound interface. Unlike held touches in the bound pass,
        // every phase here needs an active observer, as none of them holds this touch yet.
        if (!u || !b->Handle().IsActive()) continue;
        bool claimed = false;
        switch (phase) {
        case TouchPhase::Began:
            claimed = Guarded([&] { return u->OnUnboundTouchBegan(touch); }, false);
            if (claimed) b->Take(touch);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            claimed = Guarded([&] { return u->OnUnboundTouchMoved(touch); }, false);
            // From the next phase on the bound pass delivers this touch to the claimer. A finger
            // that began on empty space and slid onto an observer is picked up this way.
            if (claimed) b->Take(touch);
            break;
        case TouchPhase::Ended: claimed = Guarded([&] { return u->OnUnboundTouchEnded(touch); }, false); break;
        case TouchPhase::Cancelled: claimed = Guarded([&] { return u->OnUnboundTouchCancelled(touch); }, false); break;
        }
        if (!claimed) continue;
        // The finger is gone, so the touch is not added to the binding's list, where no later
        // phase would release it; only the flags are set.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            touch->SetHasEverBeenBound(true);
            touch->SetIsBound(false);
        }
        // Without swallowing, the loop goes on and further observers may claim the same touch in
        // this phase.
        if (b->SwallowsTouches) {
            internal::Erase(unswallowed, touch);
            break;
        }
    }
}

} // namespace VumoTouch
