// How a binding holds its observer: a plain pointer, plus a weak handle when the observer is an
// engine component, so that the dispatcher can tell an observer whose scene object is inactive
// (not offered new touches) from one whose memory is gone (never called again).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <memory>

namespace VumoTouch::internal {

template <class Observer>
class ObserverHandle {
public:
    ObserverHandle() = default;
    // The cast is made once here: the dispatcher asks IsActive per binding and touch every frame.
    explicit ObserverHandle(Observer* observer) : m_Observer(observer) {
        if (auto* c = dynamic_cast<engine::Component*>(observer)) {
            m_IsComponent = true;
            m_ComponentPtr = c;
            m_Component = c->weak_from_this();
        }
    }

    Observer* get() const { return m_Observer; }
    // False once a component observer's memory was released.
    bool Exists() const { return m_Observer && (!m_IsComponent || !m_Component.expired()); }
    // A component whose scene object is active in the hierarchy, or any observer that is no
    // component.
    bool IsActive() const {
        if (!Exists()) return false;
        if (!m_IsComponent) return true;
        engine::GameObject* go = m_ComponentPtr->gameObjectPtr();
        return go && !m_ComponentPtr->IsDestroyed() && go->activeInHierarchy();
    }

private:
    Observer* m_Observer = nullptr;
    bool m_IsComponent = false;
    engine::Component* m_ComponentPtr = nullptr; // valid while m_Component has not expired
    std::weak_ptr<const engine::Object> m_Component;
};

} // namespace VumoTouch::internal
