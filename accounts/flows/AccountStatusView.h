// AccountStatusView: the interim grown-ups' page behind the gate until the parents area exists;
// it says whether a grown-up is signed in on this device, from the account model.
#pragma once

#include "screens/views/ActionView.h"

namespace VumoStore::Accounts {

class AccountStatusView : public ActionView {
public:
    bool IsSignedIn = false;
    std::optional<std::string> GetBodyText() override;
};

} // namespace VumoStore::Accounts
