// What the account flows share: the e-mail address rule of every account form, the account model
// as the flows know it, and the failure description the flows' result events carry (the request
// address without its query, so no address or code a query holds reaches analytics, and the
// answer masked, or blank when it could not be read).
#pragma once

#include "accounts/Export.h"

#include "accounts/model/AccountModel.h"

#include "framework/core/Analytics/EventInfo.h"

#include "engine/core/Ref.h"

#include <string>

namespace VumoStore {
class IStoreModel;
}

namespace VumoStore::Accounts {

// Not empty, and the whole text (letter case ignored) is a local part of dot-joined groups, an
// at sign and a domain of dot-separated labels (letters and digits, inner hyphens).
ACCOUNTS_API bool IsValidEmailAddress(const std::string& emailAddress);

// The store model's account model; null while the store has none.
engine::Ref<AccountModel> FlowAccountModel(const engine::Ref<IStoreModel>& store);

const char* SignInRequestErrorName(AccountSignInOperationError error);
const char* PasscodeRequestErrorName(AccountSignInGetOneTimePasscodeOperationRequestError error);

// Adds "Error", "Request Error Url", "Request Error Code" (64-bit) and "Request Result".
void AddRequestFailure(VumoCore::Analytics::EventInfo& info, const AccountOperation& operation);

} // namespace VumoStore::Accounts
