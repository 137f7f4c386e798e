/*
 * Small stateless helpers for the account flows: they check an address, fetch the account model,
 * and turn request errors and failed operations into the names and values that analytics events
 * carry.
 */
#include "accounts/flows/AccountFlowSupport.h"

#include "screens/core/IStoreModel.h"

#include <regex>

namespace VumoStore::Accounts {

bool IsValidEmailAddress(const std::string& emailAddress) {
    if (emailAddress.empty()) return false;
    // Built once, on the first call that gets this far. Each dot in the local part must be
    // followed by a character, so "a..b" fails there. The domain needs at least one dot: "mail"
    // fails, "mail.example" passes, and "-mail.example" fails because a label cannot start with a
    // hyphen.
    static const std::regex pattern(R"(^[a-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@)"
                                    R"(([a-z0-9]([a-z0-9-]*[a-z0-9])?\.)+[a-z0-9]([a-z0-9-]*[a-z0-9])?$)",
                                    std::regex::icase | std::regex::ECMAScript);
    return std::regex_match(emailAddress, pattern);
}

engine::Ref<AccountModel> FlowAccountModel(const engine::Ref<IStoreModel>& store) {
    return store ? store->Account().As<AccountModel>() : nullptr;
}

const char* SignInRequestErrorName(AccountSignInOperationError error) {
    switch (error) {
    case AccountSignInOperationError::None: return "None";
    case AccountSignInOperationError::WrongInformation: return "WrongInformation";
    case AccountSignInOperationError::InputValidationError: return "InputValidationError";
    case AccountSignInOperationError::TooManyAttempts: return "TooManyAttempts";
    }
    // Reached by a value without a case, so a new enumerator would be reported as "None" until it
    // gets its own line above.
    return "None";
}

const char* PasscodeRequestErrorName(AccountSignInGetOneTimePasscodeOperationRequestError error) {
    switch (error) {
    case AccountSignInGetOneTimePasscodeOperationRequestError::None: return "None";
    case AccountSignInGetOneTimePasscodeOperationRequestError::UnknownEmailError: return "UnknownEmailError";
    case AccountSignInGetOneTimePasscodeOperationRequestError::InputValidationError: return "InputValidationError";
    }
    return "None";
}

// Describes the operation as it stands at the call, so call it once the request has failed.
void AddRequestFailure(VumoCore::Analytics::EventInfo& info, const AccountOperation& operation) {
    info["Error"] = ToString(operation.Error());
    info["Request Error Url"] = AccountLogText::WithoutQuery(operation.RequestUrl());
    info["Request Error Code"] = static_cast<int64_t>(operation.RequestResponseCode());
    info["Request Result"] = operation.RequestResultForAnalytics();
}

} // namespace VumoStore::Accounts
