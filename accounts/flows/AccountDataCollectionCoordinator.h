// Data-collection consent, asked before account creation in the regions that need it: two
// statements, each with its own tick box. Continuing with both ticked stores consent in the store
// model and runs the caller's next step; otherwise it stores a refusal and shows an overlay.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/core/ViewTemplate.h"
#include "screens/views/ActionView.h"
#include "screens/views/AnimatedView.h"

#include <functional>

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountDataCollectionView : public AnimatedView {
public:
    struct ToggleStep {
        engine::Ref<engine::GameObject> Tick;
        engine::Ref<engine::Button> ToggleButton;
        bool IsOn = false;
    };
    std::function<void(bool)> ContinueAction;
    engine::Ref<engine::Button> BackButton, ContinueButton;
    ToggleStep ImproveAppToggleStep, TransferDataToggleStep;

    bool HasCompletedDataCollection() const;
    void Repaint() override;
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
