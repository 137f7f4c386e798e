/*
 * Lets best fit choose a size for each text, then fixes them all at the smallest choice plus their
 * offsets. Start and each repaint lead to Resize, a coroutine that works in stages, since each
 * stage needs the layout produced by the one before. The order is: auto sizing on, width limit,
 * common size, strikeout lines. TextElement and TextElementData carry each stage down to the
 * single texts.
 */
#include "screens/text/ViewEqualTextResizerComponent.h"

#include "screens/text/TextUnderline.h"

#include "engine/input/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <climits>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterViewEqualTextResizerComponent() { ViewTemplate::RegisterComponent<ViewEqualTextResizerComponent>(); }

// [TextElementData]

int TextElementData::FontSize() const { return m_Text ? m_Text->fontSize() : 0; }

void TextElementData::SetFontSize(int size) {
    if (!m_Text) return;
    // Best fit has to be off, or it would go on choosing the drawn size instead of the one set
    // here.
    m_Text->SetResizeTextForBestFit(false);
    m_Text->SetFontSize(size);
}

float TextElementData::CanvasScaleFactor() {
    // A negative value means not worked out yet. The factor is computed once and kept, so a later
    // change of screen height does not alter it. A screen height of 1440 with a reference height
    // of 720 gives 2.
    if (m_CanvasScaleFactor < 0) {
        if (!m_CanvasScaler && m_Text) m_CanvasScaler = m_Text->GetComponentInParent<engine::CanvasScaler>(true);
        m_CanvasScaleFactor =
            m_CanvasScaler && m_CanvasScaler->referenceResolution().y > 0
                ? static_cast<float>(engine::Screen::height()) / m_CanvasScaler->referenceResolution().y
                : 1.0f;
    }
    return m_CanvasScaleFactor;
}

int TextElementData::BestFitFontSize() {
    if (!m_Text || !m_Text->gameObject()->activeInHierarchy()) return FontSize();
    // The cast drops the fraction: a picked size of 37 at factor 2 gives 18.
    return static_cast<int>(static_cast<float>(m_Text->cachedTextGenerator().fontSizeUsedForBestFit()) /
                            CanvasScaleFactor());
}

void TextElementData::EnableFontAutoSizing(int minSize, int maxSize) {
    if (!m_Text) return;
    m_Text->SetResizeTextForBestFit(true);
    m_Text->SetResizeTextMinSize(minSize);
    m_Text->SetResizeTextMaxSize(maxSize);
    // BestFitFontSize falls back to this size for an inactive text, so such a text reports the
    // maximum and doesn't pull the common size down.
    m_Text->SetFontSize(maxSize);
}

void TextElementData::DisableFontAutoSizing() {
    if (m_Text) m_Text->SetResizeTextForBestFit(false);
}

// [TextElement]

int TextElement::BestFitFontSize() {
    // A group without texts returns INT_MAX, which leaves the minimum over the other groups
    // unchanged.
    int smallest = INT_MAX;
    for (auto& d : m_TextElementData) smallest = std::min(smallest, d.BestFitFontSize());
    return smallest;
}

// Sets the size as given, without the per-text offsets that Resize adds.
void TextElement::SetAllTextFieldSize(int size) {
    for (auto& d : m_TextElementData) d.SetFontSize(size);
}

void TextElement::AdjustStrikeoutLines() {
    for (auto& d : m_TextElementData) {
        if (!d.m_StrikeoutLine) continue;
        auto rect = d.m_StrikeoutLine->transform().As<engine::RectTransform>();
        // TextUnderline places its line at -(height + padding), so height 40 with padding -20 puts
        // it at -20, the middle. The line moves when its own Update notices the new padding. The
        // size delta equals the height only while the vertical anchors coincide.
        if (rect) d.m_StrikeoutLine->SetPadding(-rect->sizeDelta().y / 2);
    }
}

// [ViewEqualTextResizerComponent]

void ViewEqualTextResizerComponent::Awake() {
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>& view) { OnRepaint(view); };
}

// Runs a first pass without waiting for a repaint; the view argument is not used.
void ViewEqualTextResizerComponent::Start() { OnRepaint(nullptr); }

void ViewEqualTextResizerComponent::OnRepaint(const engine::Ref<View>&) {
    // The authored widths are saved once, before Resize can overwrite them. Saved later, they
    // could already be the maximum width, and the original could not be restored.
    if (!HasInitialized) {
        HasInitialized = true;
        if (auto element = GetComponent<engine::LayoutElement>()) {
            StartPreferredWidth = element->preferredWidth();
            StartFlexibleWidth = element->flexibleWidth();
        }
    }
    // A repaint during a running pass starts no second one, so two passes never change the same
    // texts at once.
    if (gameObject()->activeInHierarchy() && !m_ResizeTextFieldsCoroutine.IsRunning())
        m_ResizeTextFieldsCoroutine = StartCoroutine(Resize(this));
}

engine::Routine ViewEqualTextResizerComponent::Resize(ViewEqualTextResizerComponent* self) {
    // Needed on every pass, because the previous one ended with best fit switched off.
    for (auto& element : self->m_TextElements)
        for (auto& d : element.Data()) d.EnableFontAutoSizing(self->m_MinimumFontSize, self->m_MaximumFontSize);
    co_await engine::NextFrame();
    if (self->m_HasMaxWidth) {
        auto rect = self->transform().As<engine::RectTransform>();
        auto element = self->GetComponent<engine::LayoutElement>();
        if (rect && element) {
            // With a maximum of 300, a width of 400 is held at 300, and zero flexible width keeps
            // the layout from stretching it. At 300 or less the saved widths come back.
            if (rect->sizeDelta().x > self->m_MaxWidth) {
                element->SetPreferredWidth(self->m_MaxWidth);
                element->SetFlexibleWidth(0);
            } else {
                element->SetPreferredWidth(self->StartPreferredWidth);
                element->SetFlexibleWidth(self->StartFlexibleWidth);
            }
        }
    }
    // Best fit has to run at the width just set before its sizes are read.
    co_await engine::WaitForEndOfFrame();
    int common = self->m_MaximumFontSize;
    if (!self->m_TextElements.empty()) {
        common = INT_MAX;
        for (auto& element : self->m_TextElements) common = std::min(common, element.BestFitFontSize());
    }
    for (auto& element : self->m_TextElements)
        for (auto& d : element.Data()) d.SetFontSize(common + d.FontSizeOffset());
    // The strikeout lines depend on the rectangles' heights, which can change with the new font
    // sizes.
    co_await engine::WaitForEndOfFrame();
    for (auto& element : self->m_TextElements) element.AdjustStrikeoutLines();
    self->m_ResizeTextFieldsCoroutine = {};
}

void ViewEqualTextResizerComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_ViewListener);
    // The references sit inside nested plain objects, so each one has to be remapped here by hand.
    for (auto& element : m_TextElements)
        for (auto& d : element.Data()) {
            map.Remap(d.m_Text);
            map.Remap(d.m_StrikeoutLine);
        }
}

void ViewEqualTextResizerComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                        const TemplateReferences& references) {
    m_MinimumFontSize = fields.value("m_MinimumFontSize", m_MinimumFontSize);
    m_MaximumFontSize = fields.value("m_MaximumFontSize", m_MaximumFontSize);
    m_HasMaxWidth = fields.value("m_HasMaxWidth", m_HasMaxWidth);
    m_MaxWidth = fields.value("m_MaxWidth", m_MaxWidth);
    // The list is replaced, not extended: without a valid array in the fields no groups remain,
    // while the values above keep their defaults.
    m_TextElements.clear();
    if (auto list = fields.find("m_TextElements"); list != fields.end() && list->is_array()) {
        for (const auto& e : *list) {
            TextElement element;
            // A group without "texts" is still added, as an empty one.
            for (const auto& t : e.value("texts", nlohmann::json::array())) {
                TextElementData d;
                d.m_Text = references.Component<engine::Text>(t, "text");
                d.m_FontSizeOffset = t.value("offset", 0);
                d.m_StrikeoutLine = references.Component<TextUnderline>(t, "strikeout");
                element.m_TextElementData.push_back(d);
            }
            m_TextElements.push_back(std::move(element));
        }
    }
}

} // namespace VumoStore
