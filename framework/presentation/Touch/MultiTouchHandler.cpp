// Multi-touch dispatch and its deferred changes.
#include "framework/presentation/Touch/MultiTouchHandler.h"

#include "engine/core/Debug.h"
#include "framework/core/Exceptions.h"
#include "framework/presentation/Touch/internal/PtrList.h"

#include <algorithm>
#include <exception>

namespace VumoTouch {

// The identifier comes from a counter shared by all bindings, so a binding made later has a larger
// number; Compare uses it to break ties. The handle is built from the same observer pointer and is
// what Dispatch asks before it calls through the raw pointer.
MultiTouchBinding::MultiTouchBinding(IMultiTouchObserver* observer, int priority)
    : Identifier(UniqueIdentifier++), Observer(observer), Priority(priority), m_Handle(observer) {}

// Higher priority sorts first, then the lower identifier. Priorities 5, 10, 5 with identifiers 0,
// 1, 2 end up in the order 1, 0, 2.
int MultiTouchBinding::Compare(const MultiTouchBinding& binding, const MultiTouchBinding& other) {
    if (binding.Priority != other.Priority) return binding.Priority > other.Priority ? -1 : 1;
    if (binding.Identifier != other.Identifier) return binding.Identifier < other.Identifier ? -1 : 1;
    return 0;
}

// Looks through the waiting lists as well, so an observer added earlier in the same dispatch is
// found and not given a second binding.
MultiTouchHandler::BindingPtr MultiTouchHandler::Find(IMultiTouchObserver* observer) const {
    for (const auto* list : {&m_Bindings, &m_BindingsToAdd, &m_BindingsToRemove}) {
        for (auto& b : *list)
            if (b->Observer == observer) return b;
    }
    return nullptr;
}

void MultiTouchHandler::Add(IMultiTouchObserver* observer, int priority) {
    if (!observer || Find(observer)) return;
    AddStep(std::make_shared<MultiTouchBinding>(observer, priority));
}

void MultiTouchHandler::Remove(IMultiTouchObserver* observer) {
    if (BindingPtr b = Find(observer)) RemoveStep(b);
}

// While locked, the change is only noted and m_Bindings stays as it is, because Dispatch is
// walking it by index. Taking the binding out of the opposite list keeps it in at most one waiting
// list.
void MultiTouchHandler::AddStep(const BindingPtr& binding) {
    if (Locked()) {
        internal::Erase(m_BindingsToRemove, binding);
        if (!internal::Contains(m_BindingsToAdd, binding)) m_BindingsToAdd.push_back(binding);
    } else {
        if (!internal::Contains(m_Bindings, binding)) m_Bindings.push_back(binding);
        m_Dirty = true;
    }
}

// Mirror of AddStep: removing an observer whose add is still waiting cancels that add, and the
// removal noted beside it then finds nothing to erase.
void MultiTouchHandler::RemoveStep(const BindingPtr& binding) {
    if (Locked()) {
        internal::Erase(m_BindingsToAdd, binding);
        if (!internal::Contains(m_BindingsToRemove, binding)) m_BindingsToRemove.push_back(binding);
    } else {
        internal::Erase(m_Bindings, binding);
        m_Dirty = true;
    }
}

void MultiTouchHandler::Clear() {
    if (Locked()) throw VumoCore::InvalidOperationException("Handler is locked.");
    m_Bindings.clear();
    m_BindingsToAdd.clear();
    m_BindingsToRemove.clear();
    m_Dirty = false;
}

const std::vector<TouchPtr>& MultiTouchHandler::Dispatch(TouchPhase phase, const std::vector<TouchPtr>& touches) {
    if (touches.empty()) return touches;
    // Released however the dispatch ends, so that pending changes always apply.
    struct Lock {
        MultiTouchHandler& h;
        explicit Lock(MultiTouchHandler& handler) : h(handler) { ++h.m_LockDepth; }
        ~Lock() {
            // With a nested dispatch the depth goes 1, 2, 1, 0; only the last step, by the
            // outermost dispatch, applies the changes.
            if (--h.m_LockDepth > 0) return;
            // The depth is already zero here, so AddStep and RemoveStep take their unlocked branch
            // and edit m_Bindings directly. Moving each list to a local first keeps the loop apart
            // from the member those steps could write to.
            auto toAdd = std::move(h.m_BindingsToAdd);
            h.m_BindingsToAdd.clear();
            for (auto& b : toAdd) h.AddStep(b);
            auto toRemove = std::move(h.m_BindingsToRemove);
            h.m_BindingsToRemove.clear();
            for (auto& b : toRemove) h.RemoveStep(b);
        }
    };
    Lock lock(*this);
    // Sorting waits until a dispatch needs the order, so several adds in a row cost one sort.
    if (m_Dirty) {
        std::sort(m_Bindings.begin(), m_Bindings.end(),
                  [](const BindingPtr& a, const BindingPtr& b) { return MultiTouchBinding::Compare(*a, *b) < 0; });
        m_Dirty = false;
    }
    for (size_t i = 0; i < m_Bindings.size(); ++i) {
        BindingPtr b = m_Bindings[i];
        // Checked right before each call, since an earlier observer in this same loop may have
        // switched this one off.
        if (!b->Handle().IsActive()) continue;
        IMultiTouchObserver* o = b->Observer;
        try {
            switch (phase) {
            case TouchPhase::Began: o->OnTouchesBegan(touches); break;
            case TouchPhase::Moved:
            // A resting finger is reported as a move; observers can tell the two apart by the
            // touch's own phase.
            case TouchPhase::Stationary: o->OnTouchesMoved(touches); break;
            case TouchPhase::Ended: o->OnTouchesEnded(touches); break;
            case TouchPhase::Cancelled: o->OnTouchesCancelled(touches); break;
            }
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        } catch (...) {
            engine::Debug::LogError("[TouchDispatcher] A multi-touch observer failed.");
        }
    }
    return touches;
}

} // namespace VumoTouch
