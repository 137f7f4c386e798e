// ExecuteEvents: delivery of one event to the handlers on an object, and the search for the
// object that handles an event, walking up from where the pointer hit.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(go, data,
//       [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
//
// A handler counts only on an active and enabled component.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <vector>

namespace engine {

class ExecuteEvents {
public:
    // Handlers of kind H on the object itself (active and enabled components), in component order.
    template <class H>
    static std::vector<std::shared_ptr<Component>> GetHandlers(GameObject* go) {
        std::vector<std::shared_ptr<Component>> out;
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return out;
        for (auto& c : go->components()) {
            if (!c || c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
            if (dynamic_cast<H*>(c.get())) out.push_back(c);
        }
        return out;
    }

    template <class H>
    static bool CanHandleEvent(GameObject* go) {
        return !GetHandlers<H>(go).empty();
    }

    // Calls fn on every handler of kind H on the object; true when there was one.
    template <class H, class D, class F>
    static bool Execute(GameObject* go, D& data, F&& fn) {
        auto handlers = GetHandlers<H>(go);
        for (auto& c : handlers) {
            if (c->IsDestroyed()) continue;
            fn(*dynamic_cast<H*>(c.get()), data);
        }
        return !handlers.empty();
    }
    template <class H, class D, class F>
    static bool Execute(const Ref<GameObject>& go, D& data, F&& fn) {
        return go ? Execute<H>(go.get(), data, std::forward<F>(fn)) : false;
    }

    // The object itself or the nearest parent with a handler of kind H; null when none.
    template <class H>
    static Ref<GameObject> GetEventHandler(GameObject* root) {
        if (!root) return {};
        for (Transform* t = root->transformPtr(); t; t = t->parentPtr()) {
            GameObject* go = t->gameObjectPtr();
            if (CanHandleEvent<H>(go)) return go->self();
        }
        return {};
    }
    template <class H>
    static Ref<GameObject> GetEventHandler(const Ref<GameObject>& root) {
        return root ? GetEventHandler<H>(root.get()) : Ref<GameObject>();
    }

    // Executes on the first object, walking up from root, that handles H; returns that object.
    template <class H, class D, class F>
    static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& root, D& data, F&& fn) {
        if (!root) return {};
        for (Transform* t = root->transformPtr(); t; t = t->parentPtr()) {
            GameObject* go = t->gameObjectPtr();
            if (Execute<H>(go, data, fn)) return go->self();
        }
        return {};
    }
};

} // namespace engine
