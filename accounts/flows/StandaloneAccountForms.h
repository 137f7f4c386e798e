// StandaloneAccountForms: opens the two account forms that no flow of the app opens, wired to the
// account service as their buttons say, for the developer page (and its pictures) to try them.
// The combined sign-in form checks the typed address (overlays for a missing or invalid one, as
// the sign-in flow shows them), then signs in by password through the password flow (its
// missing-password overlay, its retries and its password form after a rejection); its forgot link
// asks for a reset mail for the typed address, its create-account offer runs the creation flow
// and its two links open the explanation screens, each coming back to the form. The reset form
// checks its address the same way and then runs the forgot-password flow. `done` ends either:
// back, close, a finished sign-in or creation, or the reset notice's button.
#pragma once

#include "accounts/Export.h"

#include "engine/core/Delegate.h"

namespace VumoStore::Accounts {

class ACCOUNTS_API StandaloneAccountForms {
public:
    static void OpenSignInForm(engine::Action done);
    static void OpenForgotPasswordForm(engine::Action done);
};

} // namespace VumoStore::Accounts
