// Button: a control that runs its onClick listeners when clicked (pressed and released over it
// without a drag) or submitted with Return while selected.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Routine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ENGINE_UI_API Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    using ButtonClickedEvent = UIEvent<>;

    ButtonClickedEvent& onClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
    Routine FinishSubmit();

    ButtonClickedEvent m_OnClick;
};

} // namespace engine
