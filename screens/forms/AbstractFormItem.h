// AbstractFormItem: one item of an account form, wrapping one widget (a text field or a
// drop-down). It validates its value, raises OnFocus and OnFocusLost, and tells the form's
// navigation whether the content must move above the on-screen keyboard while it has focus.
#pragma once

#include "screens/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace VumoStore {

class SCREENS_API AbstractFormItem : public engine::Component {
public:
    engine::Event<AbstractFormItem*> OnFocus;
    engine::Event<AbstractFormItem*> OnFocusLost;
    engine::Ref<engine::Selectable> m_Item;

    bool IsItemFocused() const { return m_IsItemFocused; }
    // Set by an item whose height changed while focused; the navigation clears it and moves again.
    bool RequestKeyboardShiftReposition = false;

    virtual bool RequiresKeyboardViewShift() const = 0;
    virtual void ForceActivateItem() = 0;
    virtual void ForceDeactivateItem() = 0;
    virtual void Repaint() = 0;
    virtual void OnWillDestroy() = 0;
    virtual bool Validate() = 0;

    const engine::Ref<engine::Selectable>& Item() const { return m_Item; }
    bool IsItemValid() { return Validate(); }
    void DispatchOnFocus() {
        m_IsItemFocused = true;
        OnFocus.Invoke(this);
    }
    void DispatchOnFocusLost() {
        m_IsItemFocused = false;
        OnFocusLost.Invoke(this);
    }

    void OnDestroy() override {
        StopAllCoroutines();
        OnWillDestroy();
        OnFocus.Clear();
        OnFocusLost.Clear();
    }

protected:
    void SetItemFocused(bool focused) { m_IsItemFocused = focused; }

private:
    bool m_IsItemFocused = false;
};

} // namespace VumoStore
