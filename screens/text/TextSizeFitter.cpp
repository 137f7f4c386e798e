/*
 * Keeps a group of texts at one shared font size. A change to a member's vertices calls
 * Invalidate, which starts a coroutine that runs Apply on the next frame; Apply can also be called
 * directly for an immediate fit. Two flags keep the fit from scheduling or stopping itself.
 */
#include "screens/text/TextSizeFitter.h"

#include "screens/core/ViewTemplate.h"

#include "engine/text/TextGenerator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <climits>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterTextSizeFitter() { ViewTemplate::RegisterComponent<TextSizeFitter>(); }

// One action serves every text, so that unregistering passes the same action that was registered.
engine::Action TextSizeFitter::Callback() {
    if (!m_Callback) m_Callback = engine::Action([this] { Invalidate(); });
    return m_Callback;
}

void TextSizeFitter::Add(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    text->RegisterDirtyVerticesCallback(Callback());
    m_Values.push_back(text);
    Invalidate();
}

void TextSizeFitter::Add(const std::vector<engine::Ref<engine::Text>>* texts) {
    if (!texts) return;
    for (const auto& t : *texts) Add(t);
}

void TextSizeFitter::Remove(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    text->UnregisterDirtyVerticesCallback(Callback());
    std::erase(m_Values, text);
    Invalidate();
}

void TextSizeFitter::Clear() {
    m_Values.clear();
    Invalidate();
}

void TextSizeFitter::Invalidate() {
    // A waiting fit reads the texts only when it runs, so it also covers changes made after it was
    // scheduled.
    if (m_Applying || m_Coroutine.IsRunning()) return;
    m_Coroutine = StartCoroutine(FitNextFrame(this));
}

engine::Routine TextSizeFitter::FitNextFrame(TextSizeFitter* self) {
    co_await engine::NextFrame();
    // Tells Apply that this coroutine is its caller and must not be stopped from inside.
    self->m_InFit = true;
    self->Apply();
    self->m_InFit = false;
}

void TextSizeFitter::Apply() {
    m_Applying = true;
    int maxSize = 0, minSize = INT_MAX;
    for (const auto& t : m_Values) {
        if (!t) continue;
        maxSize = std::max(maxSize, t->resizeTextMaxSize());
        minSize = std::min(minSize, t->resizeTextMinSize());
    }
    int common = INT_MAX;
    for (const auto& t : m_Values) {
        if (!t) continue;
        auto rect = t->transform().As<engine::RectTransform>();
        auto settings = t->GetGenerationSettings(rect ? rect->rect().size() : engine::Vector2(0));
        settings.resizeTextForBestFit = true;
        settings.resizeTextMinSize = minSize;
        settings.resizeTextMaxSize = maxSize;
        engine::TextGenerator generator;
        generator.Populate(t->text(), settings);
        // Best fit reports the pixel size it drew at; the texts are sized in their own units.
        int picked = static_cast<int>(generator.fontSizeUsedForBestFit() / t->pixelsPerUnit());
        // A best fit of 48 pixels at 2 pixels per unit gives 24. With a range of 10 to 40, picks
        // of 24 and 18 give 18, while a pick of 8 is raised to 10.
        common = std::min(common, picked);
        if (common < minSize) common = minSize;
        else if (common > maxSize) common = maxSize;
    }
    for (const auto& t : m_Values) {
        if (!t) continue;
        // With best fit left on, each text would go back to choosing its own size.
        t->SetResizeTextForBestFit(false);
        t->SetFontSize(common);
    }
    // Geometry changes raised by the sizes set here are the fit's own, and are ignored.
    m_Applying = false;
    // A direct call has just done the waiting fit's work, so that fit is cancelled.
    if (m_Coroutine && !m_InFit) StopCoroutine(m_Coroutine);
    m_Coroutine = {};
}

void TextSizeFitter::OnDestroy() {
    for (const auto& t : m_Values)
        if (t) t->UnregisterDirtyVerticesCallback(Callback());
}

} // namespace VumoStore
