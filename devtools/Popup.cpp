/*
 * Keeps a list of entries, the selected index and the button text in step, and draws them as an
 * ImGui combo box. A change of selection goes through SetSelectedIndex, which stores the index
 * before OnSelectedDidChange refreshes the button text and calls the listeners, so a listener that
 * reads the popup finds the new state. Layout updates the model without an ImGui call; Draw runs
 * the combo box and then uses those same two methods.
 */
#include "devtools/Popup.h"

#include <imgui.h>

namespace VumoDebug {

Popup::Popup(engine::Rect rect, std::vector<std::string> listContent) : DrawRect(rect) {
    SetListContent(std::move(listContent));
}

void Popup::SetSelectedIndex(int index) {
    if (index == m_SelectedIndex) return;
    int old = m_SelectedIndex;
    m_SelectedIndex = index;
    OnSelectedDidChange(old, index);
}

void Popup::SetListContent(std::vector<std::string> entries) {
    m_ListContent = std::move(entries);
    if (m_ListContent.empty()) {
        // With no entries the selection rests at 0, though no entry has that index; the list is
        // already empty when listeners hear of the move.
        SetSelectedIndex(0);
        m_ButtonContent.clear();
        return;
    }
    if (m_SelectedIndex < 0) SetSelectedIndex(0);
    else if (m_SelectedIndex >= static_cast<int>(m_ListContent.size()))
        SetSelectedIndex(static_cast<int>(m_ListContent.size()) - 1);
    // Needed even when the index stays put, since the entry at that index may now read
    // differently.
    m_ButtonContent = m_ListContent[m_SelectedIndex];
}

void Popup::OnSelectedDidChange(int oldIndex, int newIndex) {
    if (newIndex >= 0 && newIndex < static_cast<int>(m_ListContent.size())) m_ButtonContent = m_ListContent[newIndex];
    std::vector<SelectionChange> listeners = m_Listeners; // a listener may add another
    for (const SelectionChange& listener : listeners)
        if (listener) listener(oldIndex, newIndex);
}

int Popup::Layout(engine::Rect rect, float entryHeight, bool pressed, int chosen) {
    if (pressed) IsOpen = true;
    LastRect = rect;
    if (IsOpen) {
        float n = static_cast<float>(m_ListContent.size());
        LastRect = engine::Rect(rect.x, rect.y, rect.width, rect.height + entryHeight * n);
        if (chosen >= 0 && chosen < static_cast<int>(m_ListContent.size())) {
            SetSelectedIndex(chosen);
            IsOpen = false;
        }
    }
    return m_SelectedIndex;
}

int Popup::Draw(const char* id, float width) {
    ImGui::PushID(id);
    ImGui::SetNextItemWidth(width);
    ImVec2 at = ImGui::GetCursorScreenPos();
    int chosen = -1;
    bool open = ImGui::BeginCombo("##popup", m_ButtonContent.c_str());
    if (open) {
        for (int i = 0; i < static_cast<int>(m_ListContent.size()); ++i)
            if (ImGui::Selectable(m_ListContent[i].c_str(), i == m_SelectedIndex)) chosen = i;
        ImGui::EndCombo();
    }
    IsOpen = open && chosen < 0;
    float h = ImGui::GetFrameHeight();
    Layout(engine::Rect(at.x, at.y, width, h), h, false, -1);
    // Done after EndCombo, when the loop over the entries is over, because a listener may replace
    // the list.
    if (chosen >= 0) SetSelectedIndex(chosen);
    ImGui::PopID();
    return m_SelectedIndex;
}

} // namespace VumoDebug
