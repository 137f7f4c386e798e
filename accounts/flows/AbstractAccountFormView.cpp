/*
 * Keeps the layout of an account form in step with its canvas, the on-screen keyboard and the
 * views above it. The template fills a companion component with references, and the view looks
 * that component up whenever it needs a part. Start() stores the canvas transform, which the two
 * per-frame steps need before they do anything: one sizes the bottom graphic, the other scales the
 * card. Repaint() hooks the up and down animations, and these, like SetCovered(), switch the
 * corner buttons through one shared method.
 */
#include "accounts/flows/AbstractAccountFormView.h"

#include "screens/views/ViewAnimations.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAbstractAccountFormView() { ViewTemplate::RegisterComponent<AccountFormViewBase>(); }

// The references pass through the clone map so that an instance works on its own parts. A
// reference added to the class needs a line here as well as one in ApplyTemplateFields().
void AccountFormViewBase::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(FormBottomMeshGraphic);
    map.Remap(FooterArea);
    map.Remap(PrimaryVerticalLayoutGroup);
    map.Remap(UpAbstractViewAnimation);
    map.Remap(DownAbstractViewAnimation);
    map.Remap(TopLeftButton);
    map.Remap(TopRightButton);
}

void AccountFormViewBase::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    FormBottomMeshGraphic = references.Component<engine::RectTransform>(fields, "m_FormBottomMeshGraphic");
    FooterArea = references.Component<engine::RectTransform>(fields, "m_FooterArea");
    PrimaryVerticalLayoutGroup = references.Component<engine::RectTransform>(fields, "m_PrimaryVerticalLayoutGroup");
    UpAbstractViewAnimation = references.Component<AbstractViewAnimation>(fields, "m_UpAbstractViewAnimation");
    DownAbstractViewAnimation = references.Component<AbstractViewAnimation>(fields, "m_DownAbstractViewAnimation");
    TopLeftButton = references.Component<engine::Button>(fields, "m_TopLeftButton");
    TopRightButton = references.Component<engine::Button>(fields, "m_TopRightButton");
}

// Inside this class the plain name means this method, which hides the type of the same name. That
// is why the template argument is written with its full namespace.
engine::Ref<AccountFormViewBase> AbstractAccountFormView::AccountFormViewBase() {
    return GetComponent<VumoStore::Accounts::AccountFormViewBase>();
}

void AbstractAccountFormView::Repaint() {
    AnimatedView::Repaint();
    auto base = AccountFormViewBase();
    if (!base) return;
    // A disabled button is switched off here, and SetCornerButtonsActiveState() passes over it, so
    // no later animation or uncovering brings it back.
    if (base->TopLeftButton && DisableTopLeftButton) base->TopLeftButton->gameObject()->SetActive(false);
    if (base->TopRightButton && DisableTopRightButton) base->TopRightButton->gameObject()->SetActive(false);
    // Form items repaint with their view: they are the view's listeners (View::Repaint).
    if (base->UpAbstractViewAnimation)
        base->UpAbstractViewAnimation->OnAnimationStartAction = [this] { SetCornerButtonsActiveState(false); };
    // The covered state is read when the animation starts, not when the view repaints. A form that
    // moves down behind another view therefore keeps its buttons hidden. Both actions are assigned
    // rather than added, so repeated repaints leave one handler on each animation.
    if (base->DownAbstractViewAnimation)
        base->DownAbstractViewAnimation->OnAnimationStartAction = [this] { SetCornerButtonsActiveState(!IsCovered()); };
}

void AbstractAccountFormView::SetCornerButtonsActiveState(bool isActive) {
    auto base = AccountFormViewBase();
    if (!base) return;
    if (base->TopLeftButton && !DisableTopLeftButton) base->TopLeftButton->gameObject()->SetActive(isActive);
    if (base->TopRightButton && !DisableTopRightButton) base->TopRightButton->gameObject()->SetActive(isActive);
}

void AbstractAccountFormView::SetCovered(bool covered) {
    // A repeated call with the same state changes nothing, so it cannot undo what an animation has
    // done to the buttons since.
    if (covered == IsCovered()) return;
    AnimatedView::SetCovered(covered);
    SetCornerButtonsActiveState(!covered);
}

void AbstractAccountFormView::Start() {
    AnimatedView::Start();
    if (auto canvas = Canvas()) CanvasTransform = canvas->transform().As<engine::RectTransform>();
    auto base = AccountFormViewBase();
    if (!base) return;
    // The layouts are rebuilt at once because PlaceBottomMeshGraphic() below reads the footer's
    // size, which must be settled for the first placement to be right.
    if (base->PrimaryVerticalLayoutGroup)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(base->PrimaryVerticalLayoutGroup);
    if (base->FooterArea) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(base->FooterArea);
    PlaceBottomMeshGraphic();
}

// Runs each frame, so a resized canvas or a card that grows or shrinks is followed without any
// event.
void AbstractAccountFormView::Update() {
    PlaceBottomMeshGraphic();
    FitCardToCanvas();
}

void AbstractAccountFormView::FitCardToCanvas() {
    if (!CanvasTransform) return;
    // The card is the "Panel" of the template (else the footer's parent); the icon above it and a
    // little air below count too.
    auto card = transform()->Find("Panel").As<engine::RectTransform>();
    // The fallback applies when no "Panel" is found; without a footer as well, there is no card
    // and nothing is scaled.
    if (auto base = AccountFormViewBase(); !card && base && base->FooterArea)
        card = base->FooterArea->parent().As<engine::RectTransform>();
    if (!card) return;
    constexpr float kOverhang = 110.0f;
    const float height = card->rect().height;
    const float room = CanvasTransform->rect().height - kOverhang;
    // With a canvas 910 high the room is 910 - 110 = 800, so a card of 1000 gets the scale 0.8 and
    // a card of 700 keeps 1. The checks for zero guard the division and a canvas that has no size
    // yet. A card that fits again goes back to 1.
    const float scale = height > 0 && room > 0 && height > room ? room / height : 1.0f;
    // The scale is written when it differs by more than 0.0001, which spares the transform a
    // change in each frame.
    if (std::abs(card->localScale().x - scale) > 1e-4f) card->SetLocalScale({scale, scale, 1});
}

void AbstractAccountFormView::PlaceBottomMeshGraphic() {
    auto base = AccountFormViewBase();
    if (!base || !base->FormBottomMeshGraphic || !CanvasTransform) return;
    const float footer = base->FooterArea ? base->FooterArea->sizeDelta().x : 0.0f;
    // With a canvas 1200 wide and a footer of 400 this gives 600 - 200 = 400, the space on one
    // side of a centred footer. Without a footer the graphic gets half the canvas.
    const float width = CanvasTransform->rect().width * 0.5f - footer * 0.5f;
    auto graphic = base->FormBottomMeshGraphic;
    graphic->SetSizeDelta({width, graphic->sizeDelta().y});
    if (auto mesh = graphic->GetComponent<VumoUI::MeshGraphic>()) {
        // The mesh is rebuilt after the new size is set, since its shape depends on it, and is
        // then marked so that the new vertices get drawn.
        mesh->RebuildMesh();
        mesh->SetVerticesDirty();
    }
}

} // namespace VumoStore::Accounts
