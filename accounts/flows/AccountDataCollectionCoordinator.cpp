/*
 * Shows the consent screen, keeps its two tick boxes working and turns the Continue press into a
 * stored answer. The flow opens the view and hands it callbacks, and from then on the view drives
 * it: Repaint wires the buttons, Continue reports whether both boxes are ticked, and the submit
 * step stores that answer before it goes on or shows the error view. The ticks live in the view's
 * two steps, so a repaint keeps them. Callbacks hold a shared reference to the flow, which must
 * therefore be owned by a shared pointer before it runs.
 */
#include "accounts/flows/AccountDataCollectionCoordinator.h"

#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/text/LocalizedTextComponent.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountDataCollectionCoordinator() {
    ReferenceableViewAttribute::Mark<AccountDataCollectionView>();
    ReferenceableViewAttribute::Mark<ErrorAccountDataCollectionView>();
}

std::optional<std::string> ErrorAccountDataCollectionView::GetBodyText() {
    return VumoLocalization::LocalizationUtil::GetString(
        "ErrorAccountDataCollectionView.Body.Text", "Please agree to our <b>data collection</b> terms to continue.");
}

// Points the references of a cloned view at the clone's own nodes. A new reference field needs a
// line here, or the clone would go on using the template's object.
void AccountDataCollectionView::OnAfterInstantiate(const engine::CloneMap& map) {
    AnimatedView::OnAfterInstantiate(map);
    map.Remap(BackButton);
    map.Remap(ContinueButton);
    for (auto* step : {&ImproveAppToggleStep, &TransferDataToggleStep}) {
        map.Remap(step->Tick);
        map.Remap(step->TextNode);
        map.Remap(step->LocalizedText);
        map.Remap(step->ToggleButton);
    }
}

void AccountDataCollectionView::ApplyTemplateFields(const nlohmann::json& fields,
                                                    const TemplateReferences& references) {
    AnimatedView::ApplyTemplateFields(fields, references);
    BackButton = references.Component<engine::Button>(fields, "m_BackButton");
    ContinueButton = references.Component<engine::Button>(fields, "m_ContinueButton");
    // Reads one step from its nested object. A key that is missing or is not an object gives a
    // default step, with no button and its box unticked.
    auto step = [&](const char* key) {
        ToggleStep s;
        auto it = fields.find(key);
        if (it == fields.end() || !it->is_object()) return s;
        if (auto tick = it->find("m_Tick"); tick != it->end() && tick->is_string()) s.Tick = references.Node(*tick);
        if (auto text = it->find("m_LocalizedTextComponent"); text != it->end() && text->is_string())
            s.TextNode = references.Node(*text);
        s.ToggleButton = references.Component<engine::Button>(*it, "m_ToggleButton");
        if (auto height = it->find("m_DefaultTextHeight"); height != it->end() && height->is_number())
            s.DefaultTextHeight = height->get<float>();
        return s;
    };
    ImproveAppToggleStep = step("m_ImproveAppToggleStep");
    TransferDataToggleStep = step("m_TransferDataToggleStep");
}

// A step without a toggle button counts as not agreed even if IsOn is set, so an incomplete
// template can give a refusal but not consent.
bool AccountDataCollectionView::HasCompletedDataCollection() const {
    return ImproveAppToggleStep.ToggleButton && TransferDataToggleStep.ToggleButton && ImproveAppToggleStep.IsOn &&
           TransferDataToggleStep.IsOn;
}

void AccountDataCollectionView::Repaint() {
    AnimatedView::Repaint();
    // Repaint can run many times on the same buttons. Without this clearing, two repaints would
    // leave two listeners on a toggle, and one click would flip IsOn twice, back to where it
    // began.
    for (auto& b : {BackButton, ContinueButton, ImproveAppToggleStep.ToggleButton, TransferDataToggleStep.ToggleButton})
        if (b) b->onClick().RemoveAllListeners();
    if (BackButton) {
        // The button shows only when the flow was given a way back, so BackAction has to be set
        // before the repaint that should show it.
        BackButton->gameObject()->SetActive(BackAction != nullptr);
        BackButton->onClick().AddListener([this] { InvokeIfNotBusy(BackAction); });
    }
    if (ContinueButton)
        ContinueButton->onClick().AddListener([this] {
            InvokeIfNotBusy([this] {
                // The boxes are read at the moment of the press, not when the listener is added.
                if (ContinueAction) ContinueAction(HasCompletedDataCollection());
            });
        });
    for (auto* step : {&ImproveAppToggleStep, &TransferDataToggleStep}) {
        // The listener keeps a pointer to a step that is a member of this view, so it must not
        // outlive the view.
        if (step->ToggleButton)
            step->ToggleButton->onClick().AddListener([step] {
                step->IsOn = !step->IsOn;
                if (step->Tick) step->Tick->SetActive(step->IsOn);
            });
        if (step->Tick) step->Tick->SetActive(step->IsOn);
    }
    ApplyTextRules();
}

void AccountDataCollectionView::ApplyTextRules() {
    // The statements' widths come from the layout: it runs first.
    engine::Canvas::ForceUpdateCanvases();
    for (auto* step : {&ImproveAppToggleStep, &TransferDataToggleStep}) {
        // Looked up once and kept; while the component is still absent, the next repaint tries
        // again.
        if (!step->LocalizedText && step->TextNode)
            step->LocalizedText = step->TextNode->GetComponent<LocalizedTextComponent>();
        auto text = step->LocalizedText ? step->LocalizedText->UIText() : nullptr;
        auto box = text ? text->transform().As<engine::RectTransform>() : nullptr;
        if (!box) continue;
        auto& generator = text->cachedTextGeneratorForLayout();
        // Every line counts, also those the box does not show yet.
        generator.Populate(text->text(), text->GetGenerationSettings({box->rect().width, 10000.0f}));
        // With a default height of 40, a statement of one line gets a box 40 high and is centred
        // vertically, while one of two lines starts at the top of a box as high as its preferred
        // height.
        const bool wraps = generator.lineCount() > 1;
        text->SetAlignment(wraps ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft);
        box->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                       wraps ? text->preferredHeight() : step->DefaultTextHeight);
    }
}

// Ends as soon as the view is requested; the rest of the flow runs from the view's callbacks.
engine::Routine AccountDataCollectionCoordinator::RunImpl() {
    auto loader = StoreFactory()->CreateViewLoader<AccountDataCollectionView>();
    auto flow = shared_from_this(); // the view keeps its flow
    loader->OnViewDidLoadAction = [flow](const engine::Ref<AccountDataCollectionView>& view) {
        view->BackAction = flow->BackAction;
        view->ContinueAction = [flow](bool allow) { flow->RunAccountDataCollectionSubmit(allow); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
    co_return;
}

void AccountDataCollectionCoordinator::RunAccountDataCollectionSubmit(bool allowDataCollection) {
    // Stored before CompleteAction runs, so the next step already finds the answer in the store
    // model. A refusal is stored too and replaces an earlier consent.
    StoreModel()->SetIsDataCollectionAllowed(allowDataCollection);
    if (allowDataCollection) {
        if (CompleteAction) CompleteAction();
        return;
    }
    auto loader = StoreFactory()->CreateViewLoader<ErrorAccountDataCollectionView>();
    auto flow = shared_from_this();
    loader->OnViewDidLoadAction = [flow](const engine::Ref<ErrorAccountDataCollectionView>& view) {
        // All three ways out of the error view do the same: they close it without running
        // CompleteAction, so consent has to be submitted again to go on.
        auto close = [flow] { flow->CoordinatorRunner()->CloseIfNotBusy(); };
        view->CloseAction = close;
        view->BackAction = close;
        view->PrimaryAction = close;
    };
    CoordinatorRunner()->OpenView(loader, true, true);
}

} // namespace VumoStore::Accounts
