// LayoutElement: authored layout answers for an object, overriding those its graphics give
// (it has a higher priority). A negative value means "no opinion" for that size.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Answers the layout pass from stored fields that other code sets, so it measures nothing itself.
// The setters, enabling, disabling and a change of parent mark the layout for a rebuild, and the
// getters are read when that rebuild runs.
class ENGINE_UI_API LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool v);

    // Both passes are empty because the answers below are plain fields, valid at any time.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_MinWidth; }
    void SetMinWidth(float v);
    float minHeight() const override { return m_MinHeight; }
    void SetMinHeight(float v);
    float preferredWidth() const override { return m_PreferredWidth; }
    void SetPreferredWidth(float v);
    float preferredHeight() const override { return m_PreferredHeight; }
    void SetPreferredHeight(float v);
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void SetFlexibleWidth(float v);
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void SetFlexibleHeight(float v);
    int layoutPriority() const override { return m_LayoutPriority; }
    void SetLayoutPriority(int v);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

protected:
    void SetDirty();

private:
    bool m_IgnoreLayout = false;
    // Starts as "no opinion"; setting one size leaves the other five that way.
    float m_MinWidth = -1, m_MinHeight = -1;
    float m_PreferredWidth = -1, m_PreferredHeight = -1;
    float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
    // LayoutGroup answers 0, so by default this ranks above a group on the same object.
    int m_LayoutPriority = 1;
};

} // namespace engine
