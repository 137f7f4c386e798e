// The invitation of families who used the former single app to turn their details into a family
// account. The remote flow configuration decides the variant and the account model keeps the last
// one it said (a failed fetch shows that one again): the forced pitch can only be continued, the
// optional one can also be closed. Continuing passes the grown-up gate into the account update
// flow, whose back returns to the same pitch.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"

#include "engine/core/Delegate.h"

#include <memory>
#include <string>

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountMigrationCoordinator : public Coordinator,
                                                 public std::enable_shared_from_this<AccountMigrationCoordinator> {
public:
    engine::Action SkipAction;
    engine::Action CloseAction;
    engine::Action CompleteAction;
    bool ShowActivityIndicator = false;

    void RunMigration();

protected:
    engine::Routine RunImpl() override;

private:
    engine::Routine Migration(std::shared_ptr<AccountMigrationCoordinator> self);
    void RunForceAccountCreation();
    void RunPitchAccountCreation();
    void RunParentalLock(const std::string& context, engine::Action passAction, engine::Action cancelAction);
    void RunAccountCreation(const std::string& context, engine::Action backAction, engine::Action skipAction,
                            engine::Action completeAction);
    void TrackResult(const std::string& action);
};

} // namespace VumoStore::Accounts
