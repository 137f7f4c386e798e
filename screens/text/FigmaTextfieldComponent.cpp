/*
 * Fits a text box's height to its text. While enabled, the component listens for the text's layout
 * changes, and each one restarts a coroutine that picks a table entry, waits a frame, then writes
 * the line spacing and the height.
 */
#include "screens/text/FigmaTextfieldComponent.h"

#include "screens/core/ViewTemplate.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <cstdlib>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterFigmaTextfieldComponent() { ViewTemplate::RegisterComponent<FigmaTextfieldComponent>(); }

// The strict comparison keeps the earlier entry on a tie: size 44 is 2 away from both 46 and 42
// and takes 46. Null comes back only for an empty table.
const FigmaTextfieldComponent::FontSizeToPadding* FigmaTextfieldComponent::EntryFor(int fontSize) const {
    const FontSizeToPadding* best = nullptr;
    for (const auto& entry : m_FontSizeToPaddingList)
        if (!best || std::abs(entry.fontSize - fontSize) < std::abs(best->fontSize - fontSize)) best = &entry;
    return best;
}

void FigmaTextfieldComponent::OnEnable() {
    if (!m_Text) m_Text = GetComponent<engine::Text>();
    if (!m_LayoutElement) m_LayoutElement = GetComponent<engine::LayoutElement>();
    // The action is made once and kept, so that OnDisable unregisters the same one that was
    // registered.
    if (!m_Handler) m_Handler = engine::Action([this] { OnLayoutChanged(); });
    if (m_Text) m_Text->RegisterDirtyLayoutCallback(m_Handler);
    if (m_LayoutElement) m_LayoutElement->SetEnabled(true);
    OnLayoutChanged();
}

void FigmaTextfieldComponent::OnDisable() {
    if (m_Text) m_Text->UnregisterDirtyLayoutCallback(m_Handler);
}

void FigmaTextfieldComponent::OnLayoutChanged() {
    // Restarting drops the waiting pass, so a burst of changes ends in one layout.
    if (TextLayoutCoroutine) StopCoroutine(TextLayoutCoroutine);
    TextLayoutCoroutine = StartCoroutine(Layout(this));
}

engine::Routine FigmaTextfieldComponent::Layout(FigmaTextfieldComponent* self) {
    if (!self->m_Text || !self->m_LayoutElement) co_return;
    const FontSizeToPadding* entry = self->EntryFor(self->m_Text->fontSize());
    if (!entry) co_return;
    // Copied because the table is public and may change during the wait, which would leave the
    // pointer dangling.
    const FontSizeToPadding chosen = *entry;
    co_await engine::NextFrame();
    // The spacing goes first because the preferred height depends on it. At size 36 the padding of
    // 6 adds 12.
    self->m_Text->SetLineSpacing(chosen.lineSpacing);
    self->m_LayoutElement->SetPreferredHeight(self->m_Text->preferredHeight() + 2.0f * chosen.textboxPadding);
}

} // namespace VumoStore
