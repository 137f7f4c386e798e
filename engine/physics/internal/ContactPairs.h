// Contact bookkeeping shared by the 3D and the 2D world: the pairs of colliders touching now,
// keyed by their registration serials (lower first) so that a pair is found again step after
// step; the pairs that start touching this step; the enter, stay and exit messages a step ends
// with; and the delivery of each message to the game objects that hear it. The worlds keep what
// differs: how contacts are read from Bullet or Box2D and which component callbacks are called.
// Only the physics worlds include this.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace engine::physics_internal {

template <class T>
Ref<T> RefOf(T* p) {
    if (!p) return {};
    return Ref<T>(std::static_pointer_cast<T>(p->shared_from_this()));
}

// Calls fn on every live component of an active game object; one component's exception is
// logged and does not keep the message from the others.
inline void Send(GameObject* go, const std::function<void(Component&)>& fn) {
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
    auto components = go->components();
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        try {
            fn(*c);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// ColliderT is Collider or Collider2D, ContactT the matching contact point; a collider's state()
// gives its serial and the body it belongs to.
template <class ColliderT, class ContactT>
class ContactPairs {
public:
    using Key = std::pair<uint64_t, uint64_t>;

    struct Pair {
        std::weak_ptr<ColliderT> a, b;
        bool trigger = false;
        bool seen = false;
        std::vector<ContactT> contacts; // from a's side
    };

    struct Message {
        enum Kind { Enter, Stay, Exit } kind;
        bool trigger;
        std::shared_ptr<ColliderT> a, b;
        std::vector<ContactT> contacts;
    };

    // Two touching colliders put in key order: a has the lower serial; swapped says whether c0
    // and c1 were turned round, so that the caller can turn normals round with them.
    struct Ordered {
        ColliderT* a;
        ColliderT* b;
        bool swapped;
        Key key;
    };
    static Ordered Order(ColliderT* c0, ColliderT* c1) {
        const bool swap = c0->state().serial > c1->state().serial;
        ColliderT* a = swap ? c1 : c0;
        ColliderT* b = swap ? c0 : c1;
        return {a, b, swap, std::make_pair(a->state().serial, b->state().serial)};
    }

    // Before contacts are read: no pair has been seen yet this step.
    void BeginStep() {
        for (auto& [key, pair] : m_Pairs) {
            pair.seen = false;
            pair.contacts.clear();
        }
    }

    // The pair if it was touching before this step, marked as seen; null for a pair not yet
    // touching (one that starts this step included).
    Pair* Touch(const Key& key) {
        auto it = m_Pairs.find(key);
        if (it == m_Pairs.end()) return nullptr;
        it->second.seen = true;
        return &it->second;
    }

    // A pair that starts touching this step; the same one for every contact it has.
    Pair& Start(const Ordered& o) {
        Pair& pair = m_Fresh[o.key];
        pair.a = std::static_pointer_cast<ColliderT>(o.a->shared_from_this());
        pair.b = std::static_pointer_cast<ColliderT>(o.b->shared_from_this());
        pair.trigger = o.a->isTrigger() || o.b->isTrigger();
        pair.seen = true;
        return pair;
    }

    // After contacts are read: a stay message for each pair still touching and an exit message
    // for each pair that was not seen (and is dropped), in key order, then an enter message for
    // each pair that started, which now counts as touching. A pair has one message a step, so
    // the order across pairs says nothing.
    std::vector<Message> EndStep() {
        std::vector<Message> messages;
        for (auto it = m_Pairs.begin(); it != m_Pairs.end();) {
            auto& p = it->second;
            if (!p.seen) {
                messages.push_back({Message::Exit, p.trigger, p.a.lock(), p.b.lock(), {}});
                it = m_Pairs.erase(it);
            } else {
                messages.push_back({Message::Stay, p.trigger, p.a.lock(), p.b.lock(), p.contacts});
                ++it;
            }
        }
        for (auto& [key, p] : m_Fresh) {
            messages.push_back({Message::Enter, p.trigger, p.a.lock(), p.b.lock(), p.contacts});
            m_Pairs.emplace(key, std::move(p));
        }
        m_Fresh.clear();
        return messages;
    }

    // Hands each message to its two colliders in turn: fn(msg, side, self, other, targets), with
    // self a on side 0 and b on side 1. The targets are self's game object and, when self's body
    // sits on another game object, the body's. A collider destroyed meanwhile hears nothing.
    template <class Fn>
    static void Deliver(const std::vector<Message>& messages, Fn&& fn) {
        for (const auto& msg : messages) {
            for (int side = 0; side < 2; ++side) {
                const std::shared_ptr<ColliderT>& self = side == 0 ? msg.a : msg.b;
                const std::shared_ptr<ColliderT>& other = side == 0 ? msg.b : msg.a;
                if (!self || self->IsDestroyed()) continue;
                std::vector<GameObject*> targets{self->gameObjectPtr()};
                auto* body = self->state().body;
                if (body && body->gameObjectPtr() != self->gameObjectPtr()) targets.push_back(body->gameObjectPtr());
                fn(msg, side, self, other, targets);
            }
        }
    }

    const std::map<Key, Pair>& pairs() const { return m_Pairs; }
    bool Contains(const Key& key) const { return m_Pairs.count(key) > 0; }
    // Drops the pairs of one collider without an exit message.
    void Forget(uint64_t serial) {
        std::erase_if(m_Pairs, [&](const auto& kv) { return kv.first.first == serial || kv.first.second == serial; });
    }
    void Clear() {
        m_Pairs.clear();
        m_Fresh.clear();
    }

private:
    std::map<Key, Pair> m_Pairs; // touching as of the last step
    std::map<Key, Pair> m_Fresh; // starting this step
};

} // namespace engine::physics_internal
