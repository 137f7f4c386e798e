// The base of every account form screen. AccountFormViewBase, a companion component on the same
// object filled in by the template, names the form's layout parts: the decorative graphic at the
// bottom, the footer, the form's vertical layout, the up and down animations that shift the form
// for the on-screen keyboard, and the two top corner buttons. AbstractAccountFormView hides a
// corner button for good when asked, hides the corner buttons while the form is shifted up or
// another view covers it and shows them again after, and sizes the bottom graphic every frame to
// half of what the canvas is wider than the footer, and scales a card that is taller than the
// canvas down until it fits. Every missing part is skipped.
#pragma once

#include "accounts/Export.h"

#include "screens/core/ViewTemplate.h"
#include "screens/views/AnimatedView.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace VumoStore {
class AbstractViewAnimation;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountFormViewBase : public engine::Component, public ITemplateFields {
public:
    engine::Ref<engine::RectTransform> FormBottomMeshGraphic;
    engine::Ref<engine::RectTransform> FooterArea;
    engine::Ref<engine::RectTransform> PrimaryVerticalLayoutGroup;
    engine::Ref<AbstractViewAnimation> UpAbstractViewAnimation;
    engine::Ref<AbstractViewAnimation> DownAbstractViewAnimation;
    engine::Ref<engine::Button> TopLeftButton;
    engine::Ref<engine::Button> TopRightButton;

    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_FormBottomMeshGraphic, m_FooterArea, m_PrimaryVerticalLayoutGroup,
    // m_UpAbstractViewAnimation, m_DownAbstractViewAnimation, m_TopLeftButton, m_TopRightButton.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

class ACCOUNTS_API AbstractAccountFormView : public AnimatedView {
public:
    engine::Ref<engine::RectTransform> CanvasTransform;
    bool DisableTopLeftButton = false;
    bool DisableTopRightButton = false;

    // Looked up on every use; null without one.
    engine::Ref<VumoStore::Accounts::AccountFormViewBase> AccountFormViewBase();

    void Repaint() override;
    void SetCornerButtonsActiveState(bool isActive);
    // Covered by another view, the form's corner buttons go until it is the front view again.
    void SetCovered(bool covered) override;
    void PlaceBottomMeshGraphic();
    // A card taller than the canvas (less the icon above it) is scaled down to fit.
    void FitCardToCanvas();
    void Start() override;
    void Update() override;
};

} // namespace VumoStore::Accounts
