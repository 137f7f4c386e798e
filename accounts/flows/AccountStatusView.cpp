#include "accounts/flows/AccountStatusView.h"

#include "screens/core/ReferenceableViewAttribute.h"

#include "framework/core/Localization/LocalizationUtil.h"

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterAccountStatusView() { ReferenceableViewAttribute::Mark<AccountStatusView>(); }

std::optional<std::string> AccountStatusView::GetBodyText() {
    using VumoLocalization::LocalizationUtil;
    return IsSignedIn ? LocalizationUtil::GetString("AccountStatusView.SignedIn.Body.Text",
                                                    "A grown-up is <b>signed in</b> on this device.")
                      : LocalizationUtil::GetString("AccountStatusView.SignedOut.Body.Text",
                                                    "Nobody is <b>signed in</b> on this device yet.");
}

} // namespace VumoStore::Accounts
