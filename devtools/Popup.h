// Popup: the drop-down chooser of the developer screens. A button shows the selected entry;
// while open, a one-column list of the entries sits below it. Choosing an entry selects it,
// tells the owner (old index, new index) and closes the list.
//
// The model (selection, entries, open state and the rectangle last drawn) is kept apart from
// the drawing, so owners and tests can drive it without a GUI frame. Drawing is on Dear ImGui,
// whose lists are never clipped by the page around them.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Math.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VumoDebug {

class DEVTOOLS_API Popup {
public:
    using SelectionChange = std::function<void(int oldIndex, int newIndex)>;

    Popup(engine::Rect rect, std::vector<std::string> listContent);
    int SelectedIndex() const { return m_SelectedIndex; }
    // Writing another index stores it and notifies; writing the same index does nothing.
    void SetSelectedIndex(int index);
    const std::vector<std::string>& ListContent() const { return m_ListContent; }
    // Replaces the entries and keeps the selection inside them (notifying when it moves).
    void SetListContent(std::vector<std::string> entries);
    const std::string& ButtonContent() const { return m_ButtonContent; }

    // Multicast: every listener hears each change, in the order added.
    void AddSelectionListener(SelectionChange listener) { m_Listeners.push_back(std::move(listener)); }

    engine::Rect DrawRect;
    bool IsOpen = false;
    // Where the button was drawn last; while open, extended downwards over the list.
    engine::Rect LastRect;

    // The model's part of a draw on `rect` with entries `entryHeight` high: opens on a press,
    // records LastRect, takes a choice and closes. Returns the selected index.
    int Layout(engine::Rect rect, float entryHeight, bool pressed, int chosen = -1);
    // Draws the chooser with ImGui at the cursor, `width` wide (a combo box of the entries).
    int Draw(const char* id, float width);
    // Whether a point (GUI units) lies on the button or, while open, on its list.
    bool HitTest(engine::Vector2 point) const { return IsOpen && LastRect.Contains(point); }

private:
    void OnSelectedDidChange(int oldIndex, int newIndex);

    std::vector<std::string> m_ListContent;
    std::string m_ButtonContent;
    int m_SelectedIndex = 0;
    std::vector<SelectionChange> m_Listeners;
};

} // namespace VumoDebug
