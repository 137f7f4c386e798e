// UIEvent<Args...>: the listener list of a control's event (a button's click, a toggle's value).
// Listeners are delegates with identity, so a bound member function added twice and removed once
// leaves one, and "remove then add" never doubles a listener. Invocation works on a snapshot, so a
// listener may add or remove listeners, itself included.
#pragma once

#include "engine/core/Delegate.h"

namespace engine {

template <class... A>
class UIEvent {
public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener l) { m_Event.Add(std::move(l)); }
    template <class C, class M>
    void AddListener(C* target, M C::*method) {
        m_Event.Add(target, method);
    }
    void RemoveListener(const Listener& l) { m_Event.Remove(l); }
    template <class C, class M>
    void RemoveListener(C* target, M C::*method) {
        m_Event.Remove(target, method);
    }
    void RemoveAllListeners() { m_Event.Clear(); }
    int GetListenerCount() const { return static_cast<int>(m_Event.Count()); }
    void Invoke(A... args) const { m_Event.Invoke(args...); }

private:
    Event<A...> m_Event;
};

} // namespace engine
