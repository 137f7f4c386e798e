// Messenger: the game's process-wide table of named events. Each name holds listeners of one
// signature (zero to three arguments), fixed by the first listener added; a broadcast calls them
// in the order they were added, synchronously, and a name without listeners does nothing.
//
// A listener is held by a Subscription: destroying the subscription (its owner going away)
// detaches the listener, so no callback ever outlives the object it calls into. A wrong
// signature on add, remove or broadcast is logged as an error and ignored; it never throws out
// of the game's frame. Clean-up empties the table except names marked permanent.
#pragma once

#include "games/ghost_house/Export.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Wispen {

class Subscription;

class GAMES_GHOST_HOUSE_API Messenger {
public:
    template <class... A>
    static Subscription AddListener(std::string_view name, std::type_identity_t<std::function<void(A...)>> fn);
    // Removes the subscription's listener; false (and an error logged) when the name has no
    // entry or the subscription is not one of its listeners.
    static bool RemoveListener(std::string_view name, Subscription& subscription);
    template <class... A>
    static void Broadcast(std::string_view name, A... args);

    static void Cleanup();
    static void MarkAsPermanent(std::string_view name);
    static void PrintEventTable();
    static int ListenerCount(std::string_view name);
    // Listeners over every name (a long session's subscriptions must not pile up).
    static int TotalListenerCount();
    static bool HasEntry(std::string_view name) { return ListenerCount(name) > 0; }

    struct Listener {
        uint64_t id;
        std::shared_ptr<void> fn; // a std::function<void(A...)> of the entry's signature
    };

private:
    friend class Subscription;
    static uint64_t Add(std::string_view name, std::type_index signature, std::shared_ptr<void> fn);
    static bool Remove(std::string_view name, uint64_t id, bool logMissing);
    // The entry's listeners when the signature matches; logs and gives null otherwise.
    static const std::vector<Listener>* Listeners(std::string_view name, std::type_index signature);
    static std::string SignatureName(std::type_index signature);
};

// Owns one listener of the messenger; detaches it when destroyed. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& o) noexcept : m_Name(std::move(o.m_Name)), m_Id(o.m_Id) { o.m_Id = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Name = std::move(o.m_Name);
            m_Id = o.m_Id;
            o.m_Id = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    bool active() const { return m_Id != 0; }
    const std::string& name() const { return m_Name; }
    // Detaches quietly (a clean-up may already have dropped the listener).
    void Reset() {
        if (m_Id) Messenger::Remove(m_Name, m_Id, false);
        m_Id = 0;
    }

private:
    friend class Messenger;
    Subscription(std::string name, uint64_t id) : m_Name(std::move(name)), m_Id(id) {}
    std::string m_Name;
    uint64_t m_Id = 0;
};

template <class... A>
Subscription Messenger::AddListener(std::string_view name, std::type_identity_t<std::function<void(A...)>> fn) {
    using Fn = std::function<void(A...)>;
    const uint64_t id = Add(name, typeid(Fn), std::make_shared<Fn>(std::move(fn)));
    return id ? Subscription(std::string(name), id) : Subscription();
}

template <class... A>
void Messenger::Broadcast(std::string_view name, A... args) {
    using Fn = std::function<void(std::decay_t<A>...)>;
    const std::vector<Listener>* listeners = Listeners(name, typeid(Fn));
    if (!listeners) return;
    // A listener may add or remove listeners while the broadcast runs: call a snapshot, keeping
    // each function alive for its call.
    std::vector<Listener> snapshot = *listeners;
    for (const Listener& l : snapshot) (*static_cast<Fn*>(l.fn.get()))(args...);
}

} // namespace Wispen
