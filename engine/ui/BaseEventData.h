// BaseEventData: what every event carries: whether a handler used it, and the selected object.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/GameObject.h"

namespace engine {

class EventSystem;

class ENGINE_UI_API BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : m_EventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return m_Used; }
    // Marks the event as handled; the sender and other handlers may check it.
    void Use() { m_Used = true; }
    void Reset() { m_Used = false; }

    EventSystem* eventSystem() const { return m_EventSystem; }
    Ref<GameObject> selectedObject() const;
    void SetSelectedObject(const Ref<GameObject>& go);

private:
    EventSystem* m_EventSystem = nullptr;
    bool m_Used = false;
};

} // namespace engine
