// Changing the account's e-mail address or password happens on the account service's own page:
// after a grown-up gate that is always shown (the page leaves the app), the flow asks the service
// for the page of the signed-in account and opens it through the platform's URL opener. Without a
// connection, or when the service cannot give the page, an error screen offers to try again.
#pragma once

#include "accounts/Export.h"

#include "screens/core/Coordinator.h"

#include "engine/core/Delegate.h"

#include <memory>

namespace VumoStore::Accounts {

class ACCOUNTS_API AccountChangePageCoordinator : public Coordinator,
                                                  public std::enable_shared_from_this<AccountChangePageCoordinator> {
public:
    enum class Page { Email, Password };
    Page Kind = Page::Password;
    // Run after the page was opened, and when the grown-up gives up (gate cancelled or error closed).
    engine::Action CompleteAction;
    engine::Action CloseAction;

protected:
    engine::Routine RunImpl() override;

private:
    engine::Routine Open(std::shared_ptr<AccountChangePageCoordinator> self);
    void RunOpen();
    void Close();
};

} // namespace VumoStore::Accounts
