/*
 * Cuts a text at the end of a frame by measuring ever shorter prefixes with the dots added. Start
 * and each repaint go through RunImpl, which keeps at most one coroutine pending. Run then picks
 * width or height as the limit from the text's overflow mode and writes the result back into the
 * text.
 */
#include "screens/text/TruncateTextWithEllipsis.h"

#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterTruncateTextWithEllipsis() { ViewTemplate::RegisterComponent<TruncateTextWithEllipsis>(); }

void TruncateTextWithEllipsis::Awake() {
    m_Text = GetComponent<engine::Text>();
    m_RectTransform = transform().As<engine::RectTransform>();
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>&) { RunImpl(); };
}

void TruncateTextWithEllipsis::Start() { RunImpl(); }

void TruncateTextWithEllipsis::RunImpl() {
    // A request made while a run is pending can be dropped, because that run reads the text only
    // after its wait.
    if (m_ImplCoroutine.IsRunning()) return;
    m_ImplCoroutine = StartCoroutine(Run(this));
}

void TruncateTextWithEllipsis::OnDisable() {
    if (m_ImplCoroutine) StopCoroutine(m_ImplCoroutine);
    // Cleared so that a stopped run can't block RunImpl after the object is enabled again.
    m_ImplCoroutine = {};
}

engine::Routine TruncateTextWithEllipsis::Run(TruncateTextWithEllipsis* self) {
    co_await engine::WaitForEndOfFrame();
    auto text = self->m_Text;
    auto rect = self->m_RectTransform;
    if (!text || !rect) co_return;
    const engine::Vector2 box = rect->rect().size();
    const auto settings = text->GetGenerationSettings(box);
    // The generator measures in pixels and the box is in canvas units: 300 pixels at 2 pixels per
    // unit compare as 150.
    const float ppu = text->pixelsPerUnit();
    auto& layout = text->cachedTextGeneratorForLayout();
    auto preferredWidth = [&](const std::string& s) { return layout.GetPreferredWidth(s, settings) / ppu; };
    auto preferredHeight = [&](const std::string& s) {
        // Zero height in the settings keeps the box's own height out of the measurement; only its
        // width wraps the text.
        auto wrapped = text->GetGenerationSettings({box.x, 0});
        return layout.GetPreferredHeight(s, wrapped) / ppu;
    };
    const std::string& full = text->text();
    const bool overflows = text->horizontalOverflow() == engine::HorizontalWrapMode::Overflow;
    bool byWidth = preferredWidth(full) > box.x && overflows;
    bool byHeight = !byWidth && !overflows && preferredHeight(full) > box.y;
    if (!byWidth && !byHeight) co_return;
    // Whole characters only: the prefixes end on UTF-8 boundaries.
    std::u32string chars = engine::DecodeUtf8(full);
    std::string prefix;
    // Counts down from the full length, so the first prefix that fits is the longest. Stopping at
    // 1 keeps one character even if it doesn't fit.
    for (size_t n = chars.size(); n >= 1; --n) {
        prefix = engine::EncodeUtf8(chars.substr(0, n));
        float fits = byWidth ? preferredWidth(prefix + "...") - box.x : preferredHeight(prefix + "...") - box.y;
        if (fits <= 0 || n == 1) break;
    }
    // The full string is not kept here, so a later run measures the shortened one until the text
    // is set again.
    text->SetText(prefix + "...");
    self->m_ImplCoroutine = {};
}

} // namespace VumoStore
