// The single-touch half of the dispatcher: bindings of observers with a priority and a swallow
// flag, asked in priority order for each touch of a phase. Observers may be added and removed
// from inside their callbacks; such changes wait until the running dispatch ends.
//
// An observer that throws is logged and treated as having declined (a new touch) or as having
// heard the call (a touch it holds); the dispatch goes on and the lock is always released. A
// dispatch started from inside another (the dispatcher switched off by an observer) works on its
// own list of touches.
#pragma once

#include "framework/presentation/Touch/TouchObservers.h"
#include "framework/presentation/Touch/internal/ObserverHandle.h"

#include <memory>
#include <vector>

namespace VumoTouch {

// One registration.
class SingleTouchBinding {
public:
    SingleTouchBinding(ISingleTouchObserver* observer, int priority, bool swallowsTouches);

    // The next creation number to hand out.
    static inline int UniqueIdentifier = 0;

    int Identifier;
    ISingleTouchObserver* Observer;
    int Priority = 0;
    bool SwallowsTouches = true;
    // The touches this binding holds, in the order taken.
    std::vector<TouchPtr> Touches;

    // Higher priority first; among equals the one made earlier.
    static int Compare(const SingleTouchBinding& binding, const SingleTouchBinding& other);

    bool Holds(const TouchPtr& touch) const;
    void Take(const TouchPtr& touch);
    void Release(const TouchPtr& touch);
    const internal::ObserverHandle<ISingleTouchObserver>& Handle() const { return m_Handle; }
    // The observer's unbound interface, or null; found once when the binding is made, so the
    // unbound pass neither casts per touch nor reaches into an observer whose memory is gone.
    IUnboundSingleTouchObserver* UnboundObserver() const { return m_UnboundObserver; }

private:
    internal::ObserverHandle<ISingleTouchObserver> m_Handle;
    IUnboundSingleTouchObserver* m_UnboundObserver = nullptr;
};

class SingleTouchHandler {
public:
    using BindingPtr = std::shared_ptr<SingleTouchBinding>;

    // A new observer, or new settings for a known one (its place in line among equals is kept).
    void Add(ISingleTouchObserver* observer, int priority, bool swallowsTouches);
    // The touches the observer held stay bound and are not offered to others again.
    void Remove(ISingleTouchObserver* observer);
    // Throws an invalid-operation error "Dispatcher is locked." during a dispatch.
    void Clear();
    // Hands each touch to the bindings; returns the touches no swallowing binding took.
    std::vector<TouchPtr> Dispatch(TouchPhase phase, const std::vector<TouchPtr>& touches);

    const std::vector<BindingPtr>& Bindings() const { return m_Bindings; }
    bool IsLocked() const { return m_DispatchLockCount > 0; }

private:
    BindingPtr Find(ISingleTouchObserver* observer) const;
    void AddStep(const BindingPtr& binding);
    void RemoveStep(const BindingPtr& binding);
    void IncreaseDispatchLock() { ++m_DispatchLockCount; }
    void DecreaseDispatchLock() { --m_DispatchLockCount; }
    void ApplyPending();
    // One touch through the bound pass and, when it was never bound, the unbound pass; a touch
    // a swallowing binding took leaves `unswallowed`.
    void DispatchTouch(TouchPhase phase, const TouchPtr& touch, std::vector<TouchPtr>& unswallowed);
    bool IsPendingRemoval(const BindingPtr& binding) const;

    int m_DispatchLockCount = 0;
    std::vector<TouchPtr> m_UnswallowedTouches;
    std::vector<BindingPtr> m_Bindings;
    std::vector<BindingPtr> m_BindingsToAdd;
    std::vector<BindingPtr> m_BindingsToRemove;
    bool m_Dirty = false;
};

} // namespace VumoTouch
