/*
 * Turns a view between left-to-right and right-to-left by walking its transform tree and mirroring
 * the objects whose recorded direction differs from the wanted one. Mirroring is its own inverse,
 * so the same step serves both ways, and the mark on an object tells whether the step is due.
 */
#include "parents_area/view/LayoutDirection.h"

#include "framework/core/Localization/Locale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VumoParentsArea {

namespace {

engine::TextAnchor Mirrored(engine::TextAnchor a) {
    using engine::TextAnchor;
    switch (a) {
    case TextAnchor::UpperLeft: return TextAnchor::UpperRight;
    case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
    case TextAnchor::MiddleLeft: return TextAnchor::MiddleRight;
    case TextAnchor::MiddleRight: return TextAnchor::MiddleLeft;
    case TextAnchor::LowerLeft: return TextAnchor::LowerRight;
    case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
    default: return a;
    }
}

void Mirror(engine::GameObject& go) {
    if (auto rect = go.GetComponent<engine::RectTransform>()) {
        const auto min = rect->anchorMin();
        const auto max = rect->anchorMax();
        const auto pivot = rect->pivot();
        const auto position = rect->anchoredPosition();
        // Left and right edges trade places, which is why the values are read before the first one
        // is set. Anchors from 0.1 to 0.4 become 0.6 to 0.9, and a pivot of 0 becomes 1.
        rect->SetAnchorMin({1 - max.x, min.y});
        rect->SetAnchorMax({1 - min.x, max.y});
        rect->SetPivot({1 - pivot.x, pivot.y});
        rect->SetAnchoredPosition({-position.x, position.y});
    }
    for (auto& text : go.GetComponents<engine::Text>()) text->SetAlignment(Mirrored(text->alignment()));
    for (auto& group : go.GetComponents<engine::LayoutGroup>()) {
        group->SetChildAlignment(Mirrored(group->childAlignment()));
        auto padding = group->padding();
        std::swap(padding.left, padding.right);
        group->SetPadding(padding);
    }
    for (auto& row : go.GetComponents<engine::HorizontalLayoutGroup>())
        row->SetReverseArrangement(!row->reverseArrangement());
}

void Apply(const engine::Ref<engine::Transform>& node, bool rightToLeft) {
    auto go = node->gameObject();
    auto mark = go->GetComponent<LayoutDirectionMark>();
    // An object without a mark counts as left-to-right, so a first left-to-right pass changes
    // nothing and adds no marks.
    const bool current = mark ? mark->m_RightToLeft : false;
    if (current != rightToLeft) {
        Mirror(*go);
        if (!mark) mark = go->AddComponent<LayoutDirectionMark>();
        mark->m_RightToLeft = rightToLeft;
    }
    // The walk goes on below an object that already has the direction, since rows added later may
    // still be unmarked under it.
    for (int i = 0; i < node->childCount(); ++i) Apply(node->GetChild(i), rightToLeft);
}

} // namespace

bool IsRightToLeftLanguage(const std::string& identifier) {
    // For a plain code such as "ar" find_first_of gives npos and substr takes the whole string;
    // "ar-EG" is cut to "ar". The comparison is case-sensitive.
    const std::string code = identifier.substr(0, identifier.find_first_of("-_"));
    return code == "ar" || code == "he" || code == "fa" || code == "ur";
}

bool IsRightToLeftLocale() {
    const auto& languages = VumoLocalization::Locale::Current().PreferredLanguages();
    return !languages.empty() && IsRightToLeftLanguage(languages.front().Identifier());
}

void ApplyLayoutDirection(const engine::Ref<engine::Transform>& root, bool rightToLeft) {
    if (root) Apply(root, rightToLeft);
}

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterLayoutDirection() { engine::TypeRegistry::Register<LayoutDirectionMark>(); }

} // namespace VumoParentsArea
