// EventSystem: routes pointer and keyboard input to canvas objects. It keeps the selected object
// (the control that has keyboard focus), asks every raycaster what lies under a pointer and
// orders the hits, and lets its input module turn Input's mouse, touches and keys into events.
//
// One event system serves the app: EventSystem::current() makes one on demand (an object named
// "EventSystem" with a StandaloneInputModule, kept across scene loads), and
// InstallBeforeFirstScene makes sure it exists before the first scene wakes.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

class ENGINE_UI_API EventSystem : public UIBehaviour {
public:
    // The event system in use, made when there is none.
    static EventSystem* current();
    // The event system in use, or null; never makes one.
    static EventSystem* currentOrNull();
    // Registers the start-up step that makes the event system before the first scene loads.
    static void InstallBeforeFirstScene();

    // Movement in pixels before a press becomes a drag, at a medium density (160 dpi); see
    // scaledDragThreshold.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels < 0 ? 0 : pixels; }
    // The threshold in this screen's pixels: larger on dense screens, never below the set value.
    float scaledDragThreshold() const;
    bool sendNavigationEvents() const { return m_SendNavigationEvents; }
    void SetSendNavigationEvents(bool v) { m_SendNavigationEvents = v; }

    Ref<GameObject> currentSelectedGameObject() const { return m_Selected; }
    Ref<GameObject> firstSelectedGameObject() const { return m_FirstSelected; }
    void SetFirstSelectedGameObject(const Ref<GameObject>& go) { m_FirstSelected = go; }
    // Deselects the old object (its deselect handlers run), then selects the new one.
    void SetSelectedGameObject(const Ref<GameObject>& selected, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return m_Selecting; }

    // Every hit under the pointer, best first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    // Whether the pointer (a mouse button id or a finger id) is over a canvas object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    BaseInputModule* currentInputModule() const { return m_CurrentInputModule; }
    // Finds the input modules on this object again (after adding or removing one).
    void UpdateModules();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int m_DragThreshold = 10;
    bool m_SendNavigationEvents = true;
    Ref<GameObject> m_Selected;
    Ref<GameObject> m_FirstSelected;
    bool m_Selecting = false;
    BaseInputModule* m_CurrentInputModule = nullptr;
    std::vector<BaseInputModule*> m_Modules;
};

} // namespace engine
