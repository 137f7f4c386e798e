// ComponentExtensions: component search below an object, depth first (the engine's order) or
// breadth first (level by level, children in their order), with or without inactive objects.
#pragma once

#include "engine/core/GameObject.h"

#include <deque>

namespace VumoUtils {

class ComponentExtensions {
public:
    template <class T>
    static engine::Ref<T> GetComponentInChildren(const engine::Component& component, bool includeInactive) {
        return component.GetComponentInChildren<T>(includeInactive);
    }

    template <class T>
    static engine::Ref<T> GetComponentInChildren(const engine::Component& component, bool includeInactive,
                                                 bool breadthFirst) {
        if (!breadthFirst) return GetComponentInChildren<T>(component, includeInactive);
        engine::GameObject* go = component.gameObjectPtr();
        if (!go || (!includeInactive && !go->activeInHierarchy())) return nullptr;
        if (auto own = go->GetComponent<T>()) return own;
        std::deque<engine::GameObject*> queue;
        EnqueueChildren(queue, *go, includeInactive);
        while (!queue.empty()) {
            engine::GameObject* next = queue.front();
            queue.pop_front();
            if (auto found = next->GetComponent<T>()) return found;
            EnqueueChildren(queue, *next, includeInactive);
        }
        return nullptr;
    }

    // Appends the children of an object in order (active ones only unless asked).
    static void EnqueueChildren(std::deque<engine::GameObject*>& queue, const engine::GameObject& parent,
                                bool includeInactive) {
        for (const auto& child : parent.transformPtr()->childObjects())
            if (includeInactive || child->activeInHierarchy()) queue.push_back(child.get());
    }
};

} // namespace VumoUtils
