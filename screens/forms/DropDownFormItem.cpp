/*
 * Ties the focus state of a form item to whether its drop-down list is open. Awake binds the
 * dropdown held in m_Item through SetDropdown, and from then on Update compares the open state
 * with the focus flag each frame and raises the event that brings them together. A changed value
 * or a forced activation raises its event directly instead of waiting for Update. Validate guards
 * access to the chosen option.
 */
#include "screens/forms/DropDownFormItem.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterDropDownFormItem() { ViewTemplate::RegisterComponent<DropDownFormItem>(); }

void DropDownFormItem::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Item);
    // The copied list still calls the template's item; the copy binds its own when it wakes.
    if (auto list = m_Item.As<engine::Dropdown>()) list->onValueChanged().RemoveAllListeners();
    // Awake binds only while this is empty, so clearing it makes the copy attach its own listener.
    m_Dropdown = nullptr;
}

void DropDownFormItem::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    // Bound by the live copy when it wakes.
    if (auto d = references.Component<engine::Dropdown>(fields, "m_Item")) m_Item = d;
}

void DropDownFormItem::Awake() {
    if (!m_Dropdown && m_Item) SetDropdown(m_Item.As<engine::Dropdown>());
}

void DropDownFormItem::SetDropdown(const engine::Ref<engine::Dropdown>& dropdown) {
    // The listener comes off before it is added again, so setting the same dropdown twice still
    // leaves one. A null dropdown just unbinds.
    if (m_Dropdown) m_Dropdown->onValueChanged().RemoveListener(this, &DropDownFormItem::OnDropdownValueChanged);
    m_Dropdown = dropdown;
    m_Item = dropdown;
    if (m_Dropdown) m_Dropdown->onValueChanged().AddListener(this, &DropDownFormItem::OnDropdownValueChanged);
}

void DropDownFormItem::Update() {
    if (!m_Dropdown) return;
    const bool open = m_Dropdown->IsExpanded();
    // Only a mismatch raises an event, so a list that stays open for many frames reports focus
    // once.
    if (IsItemFocused() && !open) DispatchOnFocusLost();
    else if (!IsItemFocused() && open) DispatchOnFocus();
}

void DropDownFormItem::SetOptionItems(std::vector<std::string> options) {
    m_DropdownOptions = std::move(options);
    // Without a dropdown the options are only stored.
    if (!m_Dropdown) return;
    m_Dropdown->ClearOptions();
    m_Dropdown->AddOptions(m_DropdownOptions);
}

bool DropDownFormItem::Validate() {
    if (!m_Dropdown) return false;
    const int count = static_cast<int>(m_Dropdown->options().size());
    const int index = m_Dropdown->value();
    // With 3 options, indexes 0 to 2 pass, while -1 or 3 fails; an empty list fails for any index.
    return count > 0 && index >= 0 && index < count;
}

std::string DropDownFormItem::SelectedItemString() {
    // Validate has checked both the dropdown and the index, which makes the lookup below stay in
    // range. An invalid choice gives an empty string.
    if (!Validate()) return {};
    return m_Dropdown->options()[static_cast<size_t>(m_Dropdown->value())].text;
}

void DropDownFormItem::ForceActivateItem() {
    DispatchOnFocus();
    if (m_Dropdown) m_Dropdown->Show();
}

void DropDownFormItem::ForceDeactivateItem() {
    DispatchOnFocusLost();
    if (m_Dropdown) m_Dropdown->Hide();
}

void DropDownFormItem::OnWillDestroy() {
    if (m_Dropdown) m_Dropdown->onValueChanged().RemoveListener(this, &DropDownFormItem::OnDropdownValueChanged);
}

} // namespace VumoStore
