// RightToLeftMirror: mirrors a screen's chrome for right-to-left languages (Arabic, Hebrew,
// Persian, Urdu), decided by the first preferred language at each repaint of the view: the
// listed rectangles swap sides (anchors, pivot and position mirrored about the parent's centre,
// so a back button in the top-left corner moves to the top-right one), the listed graphics are
// flipped (an arrow then points the other way) and the listed layouts take their children in
// reverse order (the primary button leads). Mirroring is its own inverse: a repaint after the
// language changed back puts everything where it was authored.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewListener.h"
#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace VumoStore {

class SCREENS_API RightToLeftMirror : public engine::Component, public ITemplateFields {
public:
    std::vector<engine::Ref<engine::RectTransform>> m_MirroredRects;
    std::vector<engine::Ref<engine::Transform>> m_FlippedGraphics;
    std::vector<engine::Ref<engine::Transform>> m_ReversedLayouts;

    // Whether a language code reads right to left.
    static bool IsRightToLeft(std::string_view languageCode);
    // Whether the current locale's first preferred language reads right to left.
    static bool IsCurrentLanguageRightToLeft();

    bool IsMirrored() const { return m_IsMirrored; }
    // Mirrors or restores to match the current language.
    void Apply();

    void Awake() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_MirroredRects, m_FlippedGraphics, m_ReversedLayouts (node paths).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    void Mirror();
    engine::Ref<ViewListener> m_ViewListener;
    bool m_IsMirrored = false;
};

} // namespace VumoStore
