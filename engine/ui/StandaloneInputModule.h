// StandaloneInputModule: the input module for the mouse, touches and keys of Input.
// Each finger is its own pointer (its finger id); the mouse buttons are the pointers -1, -2, -3
// and share the mouse position. Per pointer: enter and exit as it moves; down on the object
// pressed; a drag handler under it is told a drag may start, and once it moves past the drag
// threshold it begins, follows and ends a drag; at release up goes to the pressed object, and a
// click when it is released over the object it pressed and no drag began. The wheel scrolls.
// Return and Escape submit and cancel the selected object, unless it used the frame's keys.
// Pointer input is ignored while the developer GUI has the pointer.
#pragma once

#include "engine/ui/Export.h"

#include "engine/input/Touch.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/PointerEventData.h"

#include <map>
#include <memory>

namespace engine {

class ENGINE_UI_API StandaloneInputModule : public BaseInputModule {
public:
    StandaloneInputModule() = default;
    // A copy starts without pointers.
    StandaloneInputModule(const StandaloneInputModule& other) : BaseInputModule(other) {}

    void Process() override;
    bool IsPointerOverGameObject(int pointerId) const override;
    // The pointer's state, or null while it is not down (fingers) or seen (mouse).
    const PointerEventData* GetPointerEventData(int pointerId) const;

    void OnDisable() override;

    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

private:
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(int id);
    void ClearSelection();

    bool SendUpdateEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    bool ProcessTouchEvents();
    void ProcessMouseEvent();
    void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
    void ProcessPress(PointerEventData& pointerEvent, const Ref<GameObject>& currentOverGo, bool isTouch);
    void ProcessRelease(PointerEventData& pointerEvent, const Ref<GameObject>& currentOverGo, bool isTouch);
    void ProcessMove(PointerEventData& pointerEvent);
    void ProcessDrag(PointerEventData& pointerEvent);
    void DeselectIfSelectionChanged(const Ref<GameObject>& currentOverGo, PointerEventData& pointerEvent);

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;
};

} // namespace engine
