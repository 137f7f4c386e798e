/*
 * Keeps a screen's layout in step with the reading direction. Awake hooks Apply to the view's
 * repaint, and Apply calls Mirror only when the language and m_IsMirrored disagree, so repeated
 * repaints change nothing.
 */
#include "screens/views/RightToLeftMirror.h"

#include "framework/core/Localization/Locale.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterRightToLeftMirror() { ViewTemplate::RegisterComponent<RightToLeftMirror>(); }

// Only the part before the first hyphen or underscore counts, in lower case: "ar-EG" gives "ar",
// and a code without a separator is compared whole.
bool RightToLeftMirror::IsRightToLeft(std::string_view code) {
    auto base = code.substr(0, code.find_first_of("-_"));
    return base == "ar" || base == "he" || base == "fa" || base == "ur";
}

// An empty language list counts as left to right.
bool RightToLeftMirror::IsCurrentLanguageRightToLeft() {
    const auto& languages = VumoLocalization::Locale::Current().PreferredLanguages();
    return !languages.empty() && IsRightToLeft(languages.front().LanguageCode());
}

void RightToLeftMirror::Awake() {
    m_ViewListener = GetComponent<ViewListener>();
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>&) { Apply(); };
}

void RightToLeftMirror::Apply() {
    if (IsCurrentLanguageRightToLeft() != m_IsMirrored) Mirror();
}

void RightToLeftMirror::Mirror() {
    m_IsMirrored = !m_IsMirrored;
    for (const auto& rect : m_MirroredRects) {
        if (!rect) continue;
        // All values are read before any is written, because each new anchor comes from the
        // opposite old one. Anchors 0.1 to 0.4 become 0.6 to 0.9, and a position of 20 becomes
        // -20.
        engine::Vector2 min = rect->anchorMin(), max = rect->anchorMax(), pivot = rect->pivot();
        engine::Vector2 position = rect->anchoredPosition();
        rect->SetAnchorMin({1 - max.x, min.y});
        rect->SetAnchorMax({1 - min.x, max.y});
        rect->SetPivot({1 - pivot.x, pivot.y});
        rect->SetAnchoredPosition({-position.x, position.y});
    }
    for (const auto& graphic : m_FlippedGraphics) {
        if (!graphic) continue;
        engine::Vector3 scale = graphic->localScale();
        graphic->SetLocalScale({-scale.x, scale.y, scale.z});
    }
    for (const auto& layout : m_ReversedLayouts) {
        if (!layout) continue;
        const int count = layout->childCount();
        // Moves the last child to each place in turn: A B C becomes C A B, then C B A. With fewer
        // than two children the loop does not run.
        for (int i = 0; i < count - 1; ++i) layout->GetChild(count - 1)->SetSiblingIndex(i);
    }
}

void RightToLeftMirror::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& rect : m_MirroredRects) map.Remap(rect);
    for (auto& graphic : m_FlippedGraphics) map.Remap(graphic);
    for (auto& layout : m_ReversedLayouts) map.Remap(layout);
    map.Remap(m_ViewListener);
}

void RightToLeftMirror::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    m_MirroredRects = references.Components<engine::RectTransform>(fields, "m_MirroredRects");
    m_FlippedGraphics = references.Components<engine::Transform>(fields, "m_FlippedGraphics");
    m_ReversedLayouts = references.Components<engine::Transform>(fields, "m_ReversedLayouts");
}

} // namespace VumoStore
