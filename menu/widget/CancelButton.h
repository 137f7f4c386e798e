// CancelButton: the overlay offered on a long press during a download. Its button cancels the
// download (OnPressed); a click anywhere else on the overlay dismisses it (OnResigned). While it
// is enabled the touch dispatcher is off, and when it is disabled the dispatcher gets back the
// setting it had before, not simply on.
#pragma once

#include "menu/Export.h"

#include "framework/core/Localization/LocalizedStringReference.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace PipkinBundle::Menu::View::Widget {

class MENU_API CancelButton : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* CancelTextKey = "DownloadButton.Text.Cancel";
    static constexpr const char* CancelTextDefault = "Cancel download";
    using CancelButtonEvent = engine::Event<CancelButton*>;

    CancelButtonEvent OnPressed;
    CancelButtonEvent OnResigned;
    engine::Ref<engine::Button> m_CancelButton;
    engine::Ref<VumoLocalization::LocalizedStringReference> m_LocalizedStringReference;
    engine::Ref<engine::Text> m_Text;

    // The button and label below it when none are given.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    void OnButtonClicked() { OnPressed.Invoke(this); }
    bool m_WasTouchDispatcherEnabled = true;
};

} // namespace PipkinBundle::Menu::View::Widget
