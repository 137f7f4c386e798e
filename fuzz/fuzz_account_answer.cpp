// Fuzz target: the account service's answers (accounts/web/AccountEndpoints.h: AccountAnswers and
// the passcode answer) and the analytics form of an answer (AccountLogText::Masked). Every reader
// is given the whole input. Properties checked:
// - a token answer that reads gives two non-empty tokens; a passcode format's length is 0 to 64;
// - the passcode answer reads the same whatever its status, and its expiry is a date;
// - an answer's analytics form holds no value of a credential or personal member.
#include "FuzzSupport.h"

#include "accounts/web/AccountEndpoints.h"

#include <nlohmann/json.hpp>

namespace {

bool IsCredentialOrPersonal(const std::string& key) {
    for (const char* name : {"access_token", "refresh_token", "password", "passwordOrPasscode", "token", "email",
                             "senderEmail", "id", "code", "name"})
        if (key == name) return true;
    return false;
}

// Fails when a member that names a credential or a person still holds a scalar other than "****".
void CheckMasked(const nlohmann::json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (IsCredentialOrPersonal(it.key()) && !it.value().is_structured() && it.value() != "****")
                pipkin::fuzz::Fail("an answer's analytics form keeps a credential or personal value");
            CheckMasked(it.value());
        }
    } else if (value.is_array()) {
        for (const auto& item : value) CheckMasked(item);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VumoStore::AccountAnswers;
    using VumoStore::OneTimePasscodeResponseJson;
    const std::string text(pipkin::fuzz::Bytes(data, size));

    std::string access, refresh;
    if (AccountAnswers::ReadTokens(text, access, refresh) && (access.empty() || refresh.empty()))
        pipkin::fuzz::Fail("a token answer reads with an empty token");
    std::string id, email, code, message;
    AccountAnswers::ReadProfile(text, id, email);
    if (AccountAnswers::ReadPageCode(text, code) && code.empty())
        pipkin::fuzz::Fail("a page answer reads without a code");
    AccountAnswers::ReadSignInStatus(text);
    AccountAnswers::ReadRefusal(text, message, code);

    const VumoUtils::DateTime received(2025, 3, 1, 12, 0, 0, 0, VumoUtils::DateTimeKind::Utc);
    bool readsOnce = false;
    for (long long status : {200LL, 201LL, 403LL}) {
        OneTimePasscodeResponseJson answer;
        const bool reads = OneTimePasscodeResponseJson::FromAnswer(status, text, received, answer);
        if (status != 200 && reads != readsOnce) pipkin::fuzz::Fail("a passcode answer reads for one status only");
        readsOnce = reads;
        if (!reads) continue;
        if (answer.Length() < 0 || answer.Length() > 64) pipkin::fuzz::Fail("a passcode length outside 0 to 64");
        answer.ExpirationDateTime();
        answer.IsNumericOnly();
    }

    const std::string masked = VumoStore::AccountLogText::Masked(text);
    const nlohmann::json parsed = nlohmann::json::parse(masked, nullptr, false);
    if (!parsed.is_discarded()) CheckMasked(parsed);
    return 0;
}
