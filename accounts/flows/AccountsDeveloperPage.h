// The developer overlay's "Accounts" page: which account service the app talks to and where the
// tokens are kept, whether a grown-up is signed in, and buttons that create a test account, sign
// in and out and read the profile against it (a local account service during development), and
// that open the parents area's account tab behind the grown-up gate. Developer mode only.
#pragma once

namespace VumoStore::Accounts {

class AccountsDeveloperPage {
public:
    static void Install();
    // Runs the grown-up gate; once passed, the parents area opens on its account tab.
    static void OpenGrownUpsPage();
};

} // namespace VumoStore::Accounts
