// The multi-touch half of the dispatcher: observers by priority that get all touches of a phase
// that no swallowing single-touch observer took, each as its own copy of the list. Changes made
// from inside a callback wait until the dispatch ends; an observer that throws is logged and the
// others still hear the phase.
#pragma once

#include "framework/presentation/Touch/TouchObservers.h"
#include "framework/presentation/Touch/internal/ObserverHandle.h"

#include <memory>
#include <vector>

namespace VumoTouch {

class MultiTouchBinding {
public:
    MultiTouchBinding(IMultiTouchObserver* observer, int priority);

    static inline int UniqueIdentifier = 0;

    int Identifier;
    IMultiTouchObserver* Observer;
    int Priority = 0;

    static int Compare(const MultiTouchBinding& binding, const MultiTouchBinding& other);
    const internal::ObserverHandle<IMultiTouchObserver>& Handle() const { return m_Handle; }

private:
    internal::ObserverHandle<IMultiTouchObserver> m_Handle;
};

class MultiTouchHandler {
public:
    using BindingPtr = std::shared_ptr<MultiTouchBinding>;

    // Nothing happens for an observer already known (neither its priority nor a pending removal
    // changes).
    void Add(IMultiTouchObserver* observer, int priority);
    void Remove(IMultiTouchObserver* observer);
    // Throws an invalid-operation error "Handler is locked." during a dispatch.
    void Clear();
    // Returns `touches` itself; an empty list calls nobody.
    const std::vector<TouchPtr>& Dispatch(TouchPhase phase, const std::vector<TouchPtr>& touches);

    const std::vector<BindingPtr>& Bindings() const { return m_Bindings; }
    // True while a dispatch runs (counted, so that a dispatch inside another keeps it raised).
    bool Locked() const { return m_LockDepth > 0; }

private:
    BindingPtr Find(IMultiTouchObserver* observer) const;
    void AddStep(const BindingPtr& binding);
    void RemoveStep(const BindingPtr& binding);

    std::vector<BindingPtr> m_Bindings;
    std::vector<BindingPtr> m_BindingsToAdd;
    std::vector<BindingPtr> m_BindingsToRemove;
    bool m_Dirty = false;
    int m_LockDepth = 0;
};

} // namespace VumoTouch
