// Data-collection consent, asked before account creation in the regions that need it: two
// statements, each with its own tick box. Continuing with both ticked stores consent in the store
// model and runs the caller's next step; otherwise it stores a refusal and shows an overlay.
// Each statement that wraps onto more lines is set from its top left in a box as tall as its
// text; one that fits one line sits in the middle of a box of the step's default height.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/core/ViewTemplate.h"
#include "screens/views/ActionView.h"
#include "screens/views/AnimatedView.h"

#include <functional>

namespace VumoStore {
class LocalizedTextComponent;
}

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountDataCollectionView : public AnimatedView {
public:
    struct ToggleStep {
        engine::Ref<engine::GameObject> Tick;
        // The statement's node, and its localized text there (looked up at the first repaint:
        // the template adds it after the view).
        engine::Ref<engine::GameObject> TextNode;
        engine::Ref<LocalizedTextComponent> LocalizedText;
        engine::Ref<engine::Button> ToggleButton;
        // The height of the statement's box when it fits one line.
        float DefaultTextHeight = 0;
        bool IsOn = false;
    };
    std::function<void(bool)> ContinueAction;
    engine::Ref<engine::Button> BackButton, ContinueButton;
    ToggleStep ImproveAppToggleStep, TransferDataToggleStep;

    bool HasCompletedDataCollection() const;
    void Repaint() override;
    // The statements' alignment and box height by their line count (part of every repaint).
    void ApplyTextRules();
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class ACCOUNTS_API ErrorAccountDataCollectionView : public ActionView {
public:
    std::optional<std::string> GetBodyText() override;
};

class AccountDataCollectionCoordinator : public Coordinator,
                                         public std::enable_shared_from_this<AccountDataCollectionCoordinator> {
public:
    engine::Action BackAction;
    engine::Action CompleteAction;
    void RunAccountDataCollectionSubmit(bool allowDataCollection);

protected:
    engine::Routine RunImpl() override;
};

} // namespace VumoStore::Accounts
