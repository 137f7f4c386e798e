// FormInputNavigation: one per form. Other components of a screen (the collapsing header, the
// contact-us screen) follow the form's focus through its two multicast actions: focus gained is
// raised after a field of the form gained focus, focus lost after the form lost focus
// altogether. The form's items report their focus through FieldFocusGained and FormFocusLost.
#pragma once

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoStore {

class FormInputNavigation : public engine::Component {
public:
    engine::Event<> FormFocusGainedAction;
    engine::Event<> FormFocusLostAction;

    // A field of the form gained focus.
    void FieldFocusGained() { FormFocusGainedAction.Invoke(); }
    // No field of the form has focus any more.
    void FormFocusLost() { FormFocusLostAction.Invoke(); }
};

} // namespace VumoStore
