// DropDownFormItem: a choice of a form on a drop-down list. It has focus while its list is open
// and loses it when the list closes or a choice is made; valid when it has options and the
// chosen index lies inside them. It never needs the content moved above the keyboard.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"
#include "screens/forms/AbstractFormItem.h"

#include "engine/ui/Dropdown.h"

#include <string>
#include <vector>

namespace VumoStore {

class SCREENS_API DropDownFormItem : public AbstractFormItem, public ITemplateFields {
public:
    void SetDropdown(const engine::Ref<engine::Dropdown>& dropdown);
    const engine::Ref<engine::Dropdown>& Dropdown() const { return m_Dropdown; }

    const std::vector<std::string>& OptionItems() const { return m_DropdownOptions; }
    void SetOptionItems(std::vector<std::string> options);
    std::string SelectedItemString();

    bool RequiresKeyboardViewShift() const override { return false; }
    void ForceActivateItem() override;
    void ForceDeactivateItem() override;
    void Repaint() override {}
    void OnWillDestroy() override;
    bool Validate() override;

    void Awake() override;
    void Update() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_Item (the Dropdown node).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    void OnDropdownValueChanged(int) { DispatchOnFocusLost(); }

    engine::Ref<engine::Dropdown> m_Dropdown;
    std::vector<std::string> m_DropdownOptions;
};

} // namespace VumoStore
