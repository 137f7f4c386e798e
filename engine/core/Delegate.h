// Delegates and multicast events with identity.
// Handlers are compared the way the app expects of delegates: a bound member function is equal to
// another binding of the same function on the same object, so the common pattern
// "remove the handler, then add it again" never adds it twice. A handler made from a lambda keeps
// its identity across copies, so removing the same Delegate value removes it.
#pragma once

#include "engine/core/Export.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// One counter for the whole process, whatever library makes the delegate, so that identities
// never repeat between signatures or libraries.
ENGINE_CORE_API uint64_t NextDelegateId();
} // namespace detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // From any callable; identity is fresh for this value and kept by its copies.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, A...>) Delegate(F&& f)
        : m_Fn(std::forward<F>(f)), m_Target(nullptr), m_Id(NextId()) {}

    // A member function bound to an object; equal to every other binding of the same pair.
    template <class C, class M>
    Delegate(C* target, M C::*method) : m_Target(target) {
        static_assert(sizeof(M C::*) <= sizeof(m_Method));
        std::memcpy(m_Method, &method, sizeof(method));
        m_Fn = [target, method](A... args) -> R { return (target->*method)(std::forward<A>(args)...); };
    }

    explicit operator bool() const { return static_cast<bool>(m_Fn); }
    R operator()(A... args) const { return m_Fn(std::forward<A>(args)...); }

    bool operator==(const Delegate& o) const {
        if (!m_Fn || !o.m_Fn) return !m_Fn && !o.m_Fn;
        if (m_Target || o.m_Target)
            return m_Target == o.m_Target && std::memcmp(m_Method, o.m_Method, sizeof(m_Method)) == 0;
        return m_Id == o.m_Id;
    }

private:
    static uint64_t NextId() { return detail::NextDelegateId(); }
    std::function<R(A...)> m_Fn;
    const void* m_Target = nullptr;
    alignas(8) unsigned char m_Method[16] = {};
    uint64_t m_Id = 0;
};

// Multicast event. Invocation works on a snapshot, so handlers may add or remove handlers
// (including themselves) while the event runs.
template <class... A>
class Event {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler h) {
        if (h) m_Handlers.push_back(std::move(h));
    }
    template <class C, class M>
    void Add(C* target, M C::*method) {
        Add(Handler(target, method));
    }

    // Removes the last added handler equal to h; nothing when none is.
    void Remove(const Handler& h) {
        for (auto it = m_Handlers.rbegin(); it != m_Handlers.rend(); ++it) {
            if (*it == h) {
                m_Handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    template <class C, class M>
    void Remove(C* target, M C::*method) {
        Remove(Handler(target, method));
    }

    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

    void Invoke(A... args) const {
        if (m_Handlers.empty()) return;
        auto snapshot = m_Handlers;
        for (auto& h : snapshot) h(args...);
    }
    void operator()(A... args) const { Invoke(std::forward<A>(args)...); }

    bool Empty() const { return m_Handlers.empty(); }
    size_t Count() const { return m_Handlers.size(); }
    void Clear() { m_Handlers.clear(); }

private:
    std::vector<Handler> m_Handlers;
};

using Action = Delegate<void()>;
template <class... A>
using ActionT = Delegate<void(A...)>;
template <class R, class... A>
using Func = Delegate<R(A...)>;

} // namespace engine
