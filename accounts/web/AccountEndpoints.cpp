/*
 * Builds the account service's HTTP requests and turns the replies into an operation's state,
 * error and result. Control goes from Begin through an inherited runner into a coroutine that
 * sends, leaves early when cancelled, and then judges m_RequestSucceeded, m_ResponseCode and
 * m_RequestResult. Parsing sits in AccountAnswers and OneTimePasscodeResponseJson, which know
 * nothing of the operations. Sign-in and creation write the received tokens into the shared
 * configuration, sign-out empties them there, and single sign-on keeps its pair in its own
 * members. The signed-in reads answer a 401 by setting an error without calling Finish, which
 * leaves the repeat to the authorized run.
 */
#include "accounts/web/AccountEndpoints.h"

#include "screens/core/StoreContext.h"

#include "framework/core/Serialization/JsonFields.h"
#include "framework/core/Utils/Dates/DateTimeUtil.h"

#include "engine/core/Application.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace VumoStore {

using json = nlohmann::json;
using Auth = AccountWebServerConfig::AuthorizationType;

namespace {

// A JSON object, or a discarded value.
json ParseObject(const std::string& text) {
    // With the last argument false, the parser returns a discarded value for malformed text
    // instead of throwing, so the readers need no try block for the parse itself.
    json value = json::parse(text, nullptr, false);
    // Valid JSON that is not an object, such as "[1]", is folded into the same discarded value as
    // broken text like "{", so callers have a single failure to test for.
    if (!value.is_object()) return json(json::value_t::discarded);
    return value;
}

// The member `name` when it is a text.
const json* TextMember(const json& object, const char* name) {
    auto it = object.find(name);
    // The pointer leads into the object that was passed in, so it may be used only while that
    // object lives unchanged; the readers keep the parsed answer in a local for this reason. A
    // member holding null or a number gives nullptr, the same as an absent one.
    return it != object.end() && it->is_string() ? &*it : nullptr;
}

// Takes the body by value, so a caller's object is not changed and a temporary can be passed
// straight in. The body must be an object, because indexing a JSON array by a text key throws.
// Members already present under these four names are overwritten.
json DeviceMembers(json body) {
    body["locale"] = AccountWebServerConfig::DeviceLocale();
    body["device_name"] = AccountWebServerConfig::DeviceName();
    body["device_platform"] = AccountWebServerConfig::Platform();
    body["device_push_token"] = "";
    return body;
}

// An HTML form's query encoding: space as "+", everything but unreserved characters escaped.
std::string FormEncode(const std::string& text) {
    std::string out;
    // Works byte by byte, so a character of several UTF-8 bytes becomes several escapes. A plus
    // sign in the text has to be escaped, since a form decoder reads a bare "+" as a space: "a
    // b+c" becomes "a+b%2Bc".
    for (char c : text) {
        if (c == ' ') out += '+';
        else out += engine::WebRequest::EscapeURL(std::string_view(&c, 1));
    }
    return out;
}

std::string Trim(const std::string& s) {
    const char* space = " \t\r\n";
    auto b = s.find_first_not_of(space);
    // Text made up of nothing but white space ends here; going on would call substr with npos,
    // which throws.
    if (b == std::string::npos) return {};
    // For " ab " the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2 and
    // the result is "ab".
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}

// Counts from the moment of the call, so it belongs at the point where the lifetime starts.
// Fractions of a second survive: 2.5 becomes 2500 milliseconds.
VumoUtils::DateTime AfterSeconds(double seconds) {
    return VumoUtils::DateTime::UtcNow().AddMilliseconds(seconds * 1000.0);
}

} // namespace

// [SECTION] Answers

bool AccountAnswers::ReadTokens(const std::string& text, std::string& access, std::string& refresh) {
    json answer = ParseObject(text);
    if (answer.is_discarded()) return false;
    const json* a = TextMember(answer, "access_token");
    const json* r = TextMember(answer, "refresh_token");
    // Both tokens are checked before either output is written, so a false result leaves the
    // caller's two strings as they were and a pair is never half replaced.
    if (!a || !r || a->get_ref<const std::string&>().empty() || r->get_ref<const std::string&>().empty()) return false;
    access = a->get<std::string>();
    refresh = r->get<std::string>();
    return true;
}

bool AccountAnswers::ReadProfile(const std::string& text, std::string& accountId, std::string& email) {
    json answer = ParseObject(text);
    if (answer.is_discarded()) return false;
    auto id = answer.find("id");
    auto address = answer.find("email");
    // Absent and wrongly typed are told apart here: "{}" succeeds with two empty texts, while
    // {"id": 7} or {"id": null} fails the whole profile and leaves the outputs untouched.
    if ((id != answer.end() && !id->is_string()) || (address != answer.end() && !address->is_string())) return false;
    accountId = id != answer.end() ? id->get<std::string>() : std::string();
    email = address != answer.end() ? address->get<std::string>() : std::string();
    return true;
}

bool AccountAnswers::ReadPageCode(const std::string& text, std::string& code) {
    json answer = ParseObject(text);
    const json* c = answer.is_discarded() ? nullptr : TextMember(answer, "code");
    // An empty code is refused as well, because the caller appends it to a page address that would
    // lead nowhere particular without it. The output stays unchanged on failure.
    if (!c || c->get_ref<const std::string&>().empty()) return false;
    code = c->get<std::string>();
    return true;
}

ProductLineSignInStatus AccountAnswers::ReadSignInStatus(const std::string& text) {
    json answer = ParseObject(text);
    // Using end() for the discarded case lets unreadable text and an object without the member
    // share the one test below.
    auto member = answer.is_discarded() ? answer.end() : answer.find("has_logged_in");
    // The type is checked strictly, so 1 or "true" gives Unknown and is not taken for a yes.
    if (member == answer.end() || !member->is_boolean()) return ProductLineSignInStatus::Unknown;
    return member->get<bool>() ? ProductLineSignInStatus::HasSignedIn : ProductLineSignInStatus::HasNeverSignedIn;
}

// True means only that the text was an object: "{}" succeeds with both outputs empty. Callers use
// false to report an unreadable answer, and must expect an empty message or code on true.
bool AccountAnswers::ReadRefusal(const std::string& text, std::string& message, std::string& code) {
    json answer = ParseObject(text);
    if (answer.is_discarded()) return false;
    const json* m = TextMember(answer, "message");
    const json* e = TextMember(answer, "error");
    message = m ? m->get<std::string>() : std::string();
    code = e ? e->get<std::string>() : std::string();
    return true;
}

bool OneTimePasscodeResponseJson::TryParse(const std::string& text, OneTimePasscodeResponseJson& out) {
    json answer = ParseObject(text);
    if (answer.is_discarded()) return false;
    using VumoCore::internal::IntField;
    // The library's value() gives the default for an absent member but throws when the member is
    // there with a type that does not convert, such as "lower": "yes". The catch below turns this
    // into a plain false.
    try {
        // Numbers are read within their fields' ranges: a length or lifetime beyond them makes the
        // answer unreadable instead of some other number.
        OneTimePasscodeResponseJson r;
        // An absent format, or one that is not an object, does not fail the answer; the record
        // keeps its defaults, with nothing allowed and a length of 0.
        if (auto f = answer.find("format"); f != answer.end() && f->is_object()) {
            r.format.lower = f->value("lower", false);
            r.format.upper = f->value("upper", false);
            r.format.custom = f->value("custom", std::string());
            r.format.number = f->value("number", false);
            r.format.special = f->value("special", false);
            r.format.length = static_cast<int>(IntField(*f, "length", 0, 0, 64));
            r.format.expiry_minutes = VumoCore::internal::Int32Field(*f, "expiry_minutes");
        }
        r.date_expiration = answer.value("date_expiration", std::string());
        r.expires_in = IntField(answer, "expires_in");
        // Assigned once all members have been read, so an exception halfway leaves the caller's
        // record whole. The assignment also resets ReceivedAt and IsPreviousPasscodeStillValid,
        // which the text does not supply and FromAnswer fills in afterwards.
        out = r;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Prefers the date in the answer and falls back on the receipt time plus expires_in: received at
// 12:00:00 with expires_in 600, the code expires at 12:10:00. The fallback needs ReceivedAt, so it
// works for records made by FromAnswer and not for those from TryParse alone.
VumoUtils::DateTime OneTimePasscodeResponseJson::ExpirationDateTime() const {
    VumoUtils::DateTime date;
    if (!VumoUtils::DateTimeUtil::TryParse(date_expiration, date)) {
        // An unreadable date must not lock the grown-up out: every submit would ask for a new code.
        if (expires_in > 0 && ReceivedAt.Ticks() > 0) return ReceivedAt.AddMilliseconds(expires_in * 1000.0);
        return VumoUtils::DateTime();
    }
    // Dates of another kind are converted so that the result can be compared directly with UtcNow.
    return date.Kind() == VumoUtils::DateTimeKind::Utc ? date : date.ToUniversalTime();
}

bool OneTimePasscodeResponseJson::FromAnswer(long long status, const std::string& text,
                                             const VumoUtils::DateTime& receivedAt, OneTimePasscodeResponseJson& out) {
    // Parsing goes into a local first, and the caller's record is replaced at the end, when status
    // and receipt time have been worked in.
    OneTimePasscodeResponseJson answer;
    if (!TryParse(text, answer)) return false;
    answer.ReceivedAt = receivedAt;
    // For this status the expiry is computed from the format's minutes and replaces whatever
    // expires_in and date_expiration the text held, so the two agree with each other.
    if (status == 403) {
        // Widened before multiplying, because the product can exceed an int: 40,000,000 minutes
        // would be 2,400,000,000 seconds. An ordinary 15 minutes gives 900.
        answer.expires_in = static_cast<long long>(answer.format.expiry_minutes) * 60;
        // Stored as text because ExpirationDateTime parses it back from there. With 15 minutes the
        // date lies 900,000 milliseconds after receipt, and it is marked as UTC before it is
        // written out.
        answer.date_expiration =
            VumoUtils::DateTimeUtil::ToIso8601String(receivedAt.AddMilliseconds(answer.format.expiry_minutes * 60'000.0)
                                                         .SpecifyKind(VumoUtils::DateTimeKind::Utc));
    } else {
        // Exactly 200 sets the flag; another successful status such as 201 leaves it false. On the
        // 403 branch it keeps the false that TryParse left.
        answer.IsPreviousPasscodeStillValid = status == 200;
    }
    out = answer;
    return true;
}

// [SECTION] Sign-in and passcode

AccountSignInOperation::AccountSignInOperation(std::string emailAddress, std::string passwordOrPasscode,
                                               AccountSignInOperationAuthType authType,
                                               std::shared_ptr<IAccountWebServerConfig> config)
    : AccountOperation(std::move(config)), AuthType(authType), m_EmailAddress(std::move(emailAddress)),
      m_Secret(std::move(passwordOrPasscode)) {}

engine::Routine AccountSignInOperation::Request() {
    auto config = Config();
    // Decides two things below: which login path is used, and how a 401 is reported.
    const bool passcode = AuthType == AccountSignInOperationAuthType::OneTimePasscode;
    std::string url =
        config->AccountApiServerUrl() + "/" + (passcode ? _ONETIME_PASSCODE_LOGIN_URL : _ACCOUNT_PASSWORD_LOGIN_URL);
    // The secret travels under "password" for both kinds of sign-in; the path alone tells the
    // service which one it is.
    json body = DeviceMembers({{"email", m_EmailAddress}, {"password", m_Secret}});
    m_RequestUrl = url;
    // The logged text is built separately from the body, with a mask in place of the secret. A
    // secret member added to the body must be masked here too.
    LogRequestData(DeviceMembers({{"email", m_EmailAddress}, {"passwordOrPasscode", "****"}}).dump());
    co_await Send(AccountWebServerConfig::CreateRequest(url, "POST", Auth::Basic, config->BasicAuthorizationToken(),
                                                        body.dump()));
    // A cancelled request neither stores tokens nor calls Finish, so the state set by the
    // cancellation is not overwritten by a late answer.
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) {
        std::string access, refresh;
        if (AccountAnswers::ReadTokens(m_RequestResult, access, refresh)) {
            // Both tokens are in the configuration before Finish reports Complete, so code that
            // reacts to the state can use them at once.
            config->SetAccessToken(access);
            config->SetRefreshToken(refresh);
            Finish(AccountOperationState::Complete, AccountOperationError::None);
        } else {
            Finish(AccountOperationState::Error, AccountOperationError::ResponseParsingFailed);
        }
    } else {
        AccountOperationError error = AccountOperationError::Unknown;
        // Cleared first, so that a status the switch does not name, such as 500, ends as Unknown
        // with no request error attached.
        RequestError = AccountSignInOperationError::None;
        switch (m_ResponseCode) {
        case 401:
            // A wrong password ends as AuthorizationFailed and a wrong passcode as RequestError,
            // though both carry WrongInformation. Callers that look at the general error alone
            // have to handle both values.
            error = passcode ? AccountOperationError::RequestError : AccountOperationError::AuthorizationFailed;
            RequestError = AccountSignInOperationError::WrongInformation;
            break;
        case 403:
            error = AccountOperationError::RequestError;
            RequestError = AccountSignInOperationError::WrongInformation;
            break;
        case 422:
            error = AccountOperationError::RequestError;
            RequestError = AccountSignInOperationError::InputValidationError;
            break;
        case 429:
            error = AccountOperationError::RequestError;
            RequestError = AccountSignInOperationError::TooManyAttempts;
            break;
        default: break;
        }
        Finish(AccountOperationState::Error, error);
    }
    LogState();
}

AccountGetOneTimePasscodeOperation::AccountGetOneTimePasscodeOperation(std::string emailAddress,
                                                                       std::shared_ptr<IAccountWebServerConfig> config)
    : AccountOperation(std::move(config)), m_EmailAddress(std::move(emailAddress)) {}

engine::Routine AccountGetOneTimePasscodeOperation::Request() {
    m_RequestError = AccountSignInGetOneTimePasscodeOperationRequestError::None;
    m_Error = AccountOperationError::None;
    auto config = Config();
    // The address needs form encoding since it goes into the query: a plus sign in it would
    // otherwise reach the service as a space.
    std::string url = config->AccountApiServerUrl() + "/auth/otp?email=" + FormEncode(m_EmailAddress);
    co_await Send(AccountWebServerConfig::CreateRequest(url, "GET", Auth::Basic, config->BasicAuthorizationToken()));
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) {
        // The clock is read after the answer has arrived, so a fallback expiry counts from receipt
        // and not from the moment of sending.
        if (OneTimePasscodeResponseJson::FromAnswer(m_ResponseCode, m_RequestResult, VumoUtils::DateTime::UtcNow(),
                                                    m_ResponseJson)) {
            Finish(AccountOperationState::Complete, AccountOperationError::None);
            // Set after Finish so that the data lifetime stands even if Finish assigns an expiry
            // of its own. The profile, change page and product-line reads keep the same order.
            m_ExpiresAt = AfterSeconds(DataLifetimeSeconds);
        } else {
            Finish(AccountOperationState::Error, AccountOperationError::ResponseParsingFailed);
        }
    } else if (m_ResponseCode == 403) {
        // A 403 still carries a readable passcode format, so the record is filled although the
        // operation ends in Error. Callers can show the same passcode form, with its expiry, for
        // an unknown address.
        if (OneTimePasscodeResponseJson::FromAnswer(m_ResponseCode, m_RequestResult, VumoUtils::DateTime::UtcNow(),
                                                    m_ResponseJson)) {
            // The detailed error is written before Finish changes the state, so that a reader of
            // the Error state finds the reason in place.
            m_RequestError = AccountSignInGetOneTimePasscodeOperationRequestError::UnknownEmailError;
            Finish(AccountOperationState::Error, AccountOperationError::RequestError);
        } else {
            Finish(AccountOperationState::Error, AccountOperationError::ResponseParsingFailed);
        }
    } else if (m_ResponseCode == 401) {
        Finish(AccountOperationState::Error, AccountOperationError::AuthorizationFailed);
    } else if (m_ResponseCode == 422) {
        m_RequestError = AccountSignInGetOneTimePasscodeOperationRequestError::InputValidationError;
        Finish(AccountOperationState::Error, AccountOperationError::RequestError);
    } else {
        Finish(AccountOperationState::Error, AccountOperationError::Unknown);
    }
    LogState();
}

// [SECTION] Single sign-on

AccountSingleSignOnOperation::AccountSingleSignOnOperation(std::string sharedToken,
                                                           std::shared_ptr<IAccountWebServerConfig> config,
                                                           float timeoutInSeconds)
    : AccountOperation(std::move(config)), m_SharedToken(std::move(sharedToken)), m_TimeoutInSeconds(timeoutInSeconds) {
}

VumoUtils::DateTime AccountSingleSignOnOperation::GetExpiresAt(AccountOperationState state) const {
    // The timeout replaces the base deadline while the operation runs. A timeout of zero or less
    // means no special limit, and the base class decides, as it does for the other states.
    if (state == AccountOperationState::Running && m_TimeoutInSeconds > 0) return AfterSeconds(m_TimeoutInSeconds);
    return AccountOperation::GetExpiresAt(state);
}

std::string AccountSingleSignOnOperation::AccessToken() const {
    // The members can be filled just before the state changes, so the state is the gate: readers
    // get an empty text until the operation is Complete.
    return m_State == AccountOperationState::Complete ? m_AccessToken : std::string();
}
std::string AccountSingleSignOnOperation::RefreshToken() const {
    return m_State == AccountOperationState::Complete ? m_RefreshToken : std::string();
}

engine::Routine AccountSingleSignOnOperation::Request() {
    auto config = Config();
    std::string basic = config->BasicAuthorizationToken();
    {
        // Base64 turns four characters into at most three bytes, so a buffer as long as the input
        // is large enough: 8 characters need 6 bytes.
        std::string decoded(basic.size(), '\0');
        int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                                reinterpret_cast<const unsigned char*>(basic.data()), static_cast<int>(basic.size()));
        // Basic credentials decode to two parts joined by a colon, and this looks for it. The
        // negative result for undecodable text must be tested first, because cast to size_t it
        // would become a huge length. A failed check is logged, and the request is sent all the
        // same.
        if (n < 0 || decoded.substr(0, static_cast<size_t>(n)).find(':') == std::string::npos)
            StoreContext::LogError("BasicAuthorizationToken appears malformed!");
    }
    std::string url = config->AccountApiServerUrl() + "/auth/sso";
    m_RequestUrl = url;
    LogRequestData(DeviceMembers({{"refresh_token", "****"}}).dump());
    json body = DeviceMembers({{"refresh_token", m_SharedToken}});
    co_await Send(AccountWebServerConfig::CreateRequest(url, "POST", Auth::Basic, basic, body.dump()));
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) {
        // The tokens go straight into this operation's members and not into the configuration; the
        // caller decides whether to adopt them.
        if (AccountAnswers::ReadTokens(m_RequestResult, m_AccessToken, m_RefreshToken)) {
            Finish(AccountOperationState::Complete, AccountOperationError::None);
        } else {
            // A failed read leaves its outputs as they were, so they are emptied here to keep an
            // earlier pair from lingering.
            m_AccessToken.clear();
            m_RefreshToken.clear();
            Finish(AccountOperationState::Error, AccountOperationError::ResponseParsingFailed);
        }
    } else {
        StoreContext::LogWarning("AccountSingleSignOnOperation = error code " + std::to_string(m_ResponseCode));
        AccountOperationError error = AccountOperationError::Unknown;
        if (m_ResponseCode == 401) {
            error = AccountOperationError::RequestError;
            RequestError = AccountSingleSignOnOperationError::BadToken;
        } else if (m_ResponseCode == 403) {
            error = AccountOperationError::RequestError;
            RequestError = AccountSingleSignOnOperationError::WrongInformation;
        } else if (m_ResponseCode == 422) {
            std::string code;
            // An answer that is not a JSON object counts as a parsing failure and leaves
            // RequestError as it was. Otherwise the service's message is kept for
            // ErrorResponseText, and the code is read but not used.
            if (!AccountAnswers::ReadRefusal(m_RequestResult, m_ErrorResponseText, code)) {
                error = AccountOperationError::ResponseParsingFailed;
            } else {
                error = AccountOperationError::RequestError;
                RequestError = AccountSingleSignOnOperationError::InputValidationError;
            }
        }
        Finish(AccountOperationState::Error, error);
    }
    LogState();
}

// [SECTION] Creation

AccountCreationOperation::AccountCreationOperation(std::string emailAddress, std::string password,
                                                   std::shared_ptr<IAccountWebServerConfig> config)
    : AccountOperation(std::move(config)), m_EmailAddress(std::move(emailAddress)), m_Password(std::move(password)) {}

// Sets a flag that Begin looks at, so it has an effect only when called before the operation
// begins.
void AccountCreationOperation::FailWithoutRequest() { m_FailWithoutRequest = true; }

void AccountCreationOperation::Begin() {
    // Ends the operation here, with state and error set directly: no coroutine is started, and
    // neither Finish nor LogState runs.
    if (m_FailWithoutRequest || m_EmailAddress.empty() || m_Password.empty()) {
        m_Error = AccountOperationError::Unknown;
        m_State = AccountOperationState::Error;
        return;
    }
    RunOperation();
}

engine::Routine AccountCreationOperation::Request() {
    RequestError = AccountCreationOperationError::None;
    auto config = Config();
    std::string url = config->AccountApiServerUrl() + "/account";
    m_RequestUrl = url;
    LogRequestData(DeviceMembers({{"email", m_EmailAddress}, {"password", "****"}}).dump());
    json body = DeviceMembers({{"email", m_EmailAddress}, {"password", m_Password}});
    co_await Send(AccountWebServerConfig::CreateRequest(url, "POST", Auth::Basic, config->BasicAuthorizationToken(),
                                                        body.dump()));
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) {
        std::string access, refresh;
        if (AccountAnswers::ReadTokens(m_RequestResult, access, refresh)) {
            config->SetAccessToken(access);
            config->SetRefreshToken(refresh);
            Finish(AccountOperationState::Complete, AccountOperationError::None);
        } else {
            Finish(AccountOperationState::Error, AccountOperationError::ResponseParsingFailed);
        }
    } else {
        AccountOperationError error = AccountOperationError::Unknown;
        // Unlike a password sign-in, a 401 here is a RequestError with Unauthorized as its detail,
        // and not AuthorizationFailed.
        if (m_ResponseCode == 401) {
            error = AccountOperationError::RequestError;
            RequestError = AccountCreationOperationError::Unauthorized;
        } else if (m_ResponseCode == 409) {
            error = AccountOperationError::RequestError;
            RequestError = AccountCreationOperationError::EmailAlreadyExists;
        } else if (m_ResponseCode == 422) {
            std::string code;
            if (!AccountAnswers::ReadRefusal(m_RequestResult, m_ErrorResponseText, code)) {
                error = AccountOperationError::ResponseParsingFailed;
            } else {
                error = AccountOperationError::RequestError;
                // The code is compared as a whole text. A 422 with another code still ends as
                // RequestError but leaves the detail at None, so the message in ErrorResponseText
                // is then the one hint to the cause.
                if (code == _InvalidPasswordError) RequestError = AccountCreationOperationError::InvalidPassword;
                else if (code == _InvalidEmailError) RequestError = AccountCreationOperationError::InvalidEmail;
            }
        }
        Finish(AccountOperationState::Error, error);
    }
    LogState();
}

// [SECTION] Signed-in reads

AccountFetchInfoOperation::AccountFetchInfoOperation(std::shared_ptr<IAccountWebServerConfig> config,
                                                     float timeoutInSeconds)
    : AccountAuthOperation(std::move(config)), m_TimeoutInSeconds(timeoutInSeconds) {}

VumoUtils::DateTime AccountFetchInfoOperation::GetExpiresAt(AccountOperationState state) const {
    // Same rule as for single sign-on: a positive timeout sets the deadline while running, and the
    // base class supplies it otherwise.
    if (state == AccountOperationState::Running && m_TimeoutInSeconds > 0) return AfterSeconds(m_TimeoutInSeconds);
    return AccountOperation::GetExpiresAt(state);
}

engine::Routine AccountFetchInfoOperation::RunOperationImpl() {
    auto config = Config();
    co_await Send(AccountWebServerConfig::CreateRequest(config->AccountApiServerUrl() + "/account", "GET", Auth::Bearer,
                                                        AccessTokenOrEmpty()));
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) {
        // An object without an id or address passes as Complete with empty texts, so users of the
        // profile must be ready for an empty AccountId.
        if (!AccountAnswers::ReadProfile(m_RequestResult, m_AccountId, m_EmailAddress)) {
            Finish(AccountOperationState::Error, AccountOperationError::ResponseParsingFailed);
        } else {
            Finish(AccountOperationState::Complete, AccountOperationError::None);
            m_ExpiresAt = AfterSeconds(DataLifetimeSeconds);
        }
    } else if (m_ResponseCode == 401) {
        m_Error = AccountOperationError::AuthorizationFailed; // the authorized run refreshes and repeats
    } else {
        Finish(AccountOperationState::Error, AccountOperationError::Unknown);
    }
    LogState();
}

AccountChangePageOperation::AccountChangePageOperation(std::string path,
                                                       std::shared_ptr<IAccountWebServerConfig> config)
    : AccountAuthOperation(std::move(config)), m_Path(std::move(path)) {}

void AccountChangePageOperation::Begin() {
    // Failure is assumed beforehand, so that if the authorized run returns without starting
    // anything the operation already stands as Error with Unknown.
    m_Error = AccountOperationError::Unknown;
    m_State = AccountOperationState::Error;
    RunOperationWithAuth();
    // The assumed error is withdrawn when the run did start. If it has already ended within the
    // call, the state is no longer Running and the error it left is kept.
    if (m_State == AccountOperationState::Running) m_Error = AccountOperationError::None;
}

engine::Routine AccountChangePageOperation::RunOperationImpl() {
    auto config = Config();
    // Kept in a local across the wait, so the page address is built on the same server the code
    // came from.
    const std::string base = config->AccountApiServerUrl();
    co_await Send(
        AccountWebServerConfig::CreateRequest(base + "/" + m_Path, "GET", Auth::Bearer, AccessTokenOrEmpty()));
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) {
        std::string code;
        if (!AccountAnswers::ReadPageCode(m_RequestResult, code)) {
            Finish(AccountOperationState::Error, AccountOperationError::ResponseParsingFailed);
        } else {
            // The code is escaped because it becomes one path segment: with the path
            // "account/changeemail" and the code "a/b", the address ends in
            // "/account/changeemail/a%2Fb".
            m_PageUrl = base + "/" + m_Path + "/" + engine::WebRequest::EscapeURL(code);
            Finish(AccountOperationState::Complete, AccountOperationError::None);
            m_ExpiresAt = AfterSeconds(DataLifetimeSeconds);
        }
    } else if (m_ResponseCode == 401) {
        // The state is left alone, as in the profile read, so that the authorized run can refresh
        // the token and call this again.
        m_Error = AccountOperationError::AuthorizationFailed;
    } else {
        Finish(AccountOperationState::Error, AccountOperationError::Unknown);
    }
    LogState();
}

ProductLineSignInStatusOperation::ProductLineSignInStatusOperation(std::string productLine,
                                                                   std::shared_ptr<IAccountWebServerConfig> config)
    : AccountAuthOperation(std::move(config)), m_ProductLine(std::move(productLine)) {}

engine::Routine ProductLineSignInStatusOperation::RunOperationImpl() {
    auto config = Config();
    std::string url =
        config->AccountApiServerUrl() + "/account/loggedin?productLine=" + engine::WebRequest::EscapeURL(m_ProductLine);
    co_await Send(AccountWebServerConfig::CreateRequest(url, "GET", Auth::Bearer, AccessTokenOrEmpty()));
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) {
        // An unreadable answer does not fail the operation: it ends as Complete with the status
        // Unknown, so callers must check the status as well as the state.
        m_Status = AccountAnswers::ReadSignInStatus(m_RequestResult);
        Finish(AccountOperationState::Complete, AccountOperationError::None);
        m_ExpiresAt = AfterSeconds(DataLifetimeSeconds);
    } else if (m_ResponseCode == 401) {
        m_Error = AccountOperationError::AuthorizationFailed;
    } else {
        Finish(AccountOperationState::Error, AccountOperationError::Unknown);
    }
    LogState();
}

// [SECTION] Reset, contact, sign-out

AccountResetPasswordOperation::AccountResetPasswordOperation(std::string emailAddress,
                                                             std::shared_ptr<IAccountWebServerConfig> config)
    : AccountOperation(std::move(config)), m_EmailAddress(std::move(emailAddress)) {}

engine::Routine AccountResetPasswordOperation::Request() {
    auto config = Config();
    std::string url = config->AccountApiServerUrl() + "/account/forgotpassword";
    m_RequestUrl = url;
    json body;
    // Unlike the sign-in and creation bodies, this one holds the address alone, without the device
    // members.
    body["email"] = m_EmailAddress;
    LogRequestData(body.dump());
    auto request =
        AccountWebServerConfig::CreateRequest(url, "POST", Auth::Basic, config->BasicAuthorizationToken(), body.dump());
    co_await Send(request);
    if (IsCancelled()) co_return;
    // The answer's text is not read; a successful status is enough to complete.
    if (m_RequestSucceeded) Finish(AccountOperationState::Complete, AccountOperationError::None);
    else
        Finish(AccountOperationState::Error,
               m_ResponseCode == 401 ? AccountOperationError::AuthorizationFailed : AccountOperationError::Unknown);
    LogState();
}

std::function<std::string()>& AccountContactUsOperation::DeviceLogFunc() {
    // Created on first use, so it can be assigned even while other static objects are being set
    // up. All contact operations share it, and returning a reference makes installing a report an
    // ordinary assignment.
    static std::function<std::string()> func;
    return func;
}

AccountContactUsOperation::AccountContactUsOperation(std::string senderEmail, std::string issueType, std::string name,
                                                     std::string notes, std::shared_ptr<IAccountWebServerConfig> config)
    : AccountOperation(std::move(config)), m_SenderEmail(std::move(senderEmail)), m_IssueType(std::move(issueType)),
      m_Name(std::move(name)), m_Notes(std::move(notes)) {}

engine::Routine AccountContactUsOperation::Request() {
    auto config = Config();
    // Calling an empty std::function throws, so without an installed report an empty JSON object
    // is attached instead.
    std::string report = DeviceLogFunc() ? DeviceLogFunc()() : std::string("{}");
    unsigned char random[12];
    RAND_bytes(random, sizeof random);
    std::string boundary = "pipkin-form-";
    // The low four bits of a byte pick one hex digit, so 12 bytes give 12 digits: 0xAB & 15 is 11,
    // which is "b". The boundary must not occur inside a field's text, because the receiver splits
    // the form wherever it appears.
    for (unsigned char b : random) boundary += "0123456789abcdef"[b & 15];
    std::string body;
    // Appends one form field to the body. The empty line between header and value, and the line
    // break after the value, are required by the multipart format.
    auto part = [&](const std::string& name, const std::string& value) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
    };
    part("issueType", Trim(m_IssueType));
    // The name is the one optional field and is left out when empty; the other texts are sent even
    // if they are blank.
    if (!m_Name.empty()) part("name", Trim(m_Name));
    part("senderEmail", Trim(m_SenderEmail));
    part("notes", Trim(m_Notes));
    // Written out by hand since a file part needs a filename and a content type, which the helper
    // above does not write.
    body += "--" + boundary +
            "\r\nContent-Disposition: form-data; name=\"devicelog.json\"; filename=\"devicelog.json\"\r\n"
            "Content-Type: application/octet-stream\r\n\r\n" +
            report + "\r\n";
    part("productLine", AccountWebServerConfig::ConfigProductLine());
    // The two trailing dashes mark the end of the form, so no part may be added after this line.
    body += "--" + boundary + "--\r\n";

    m_RequestUrl = config->AccountApiServerUrl() + "/account/support/contactus";
    LogState();
    // The boundary in the header is the bare text, while the body puts two dashes before it. The
    // form is posted without CreateRequest, so the accept headers are added separately below, and
    // no token is attached here.
    auto request = engine::WebRequest::Post(m_RequestUrl, std::move(body), "multipart/form-data; boundary=" + boundary);
    request->SetRequestHeader("Accept", AccountWebServerConfig::AcceptHeader);
    request->SetRequestHeader("Accept-Language", AccountWebServerConfig::AcceptLanguageHeader());
    co_await Send(request);
    if (IsCancelled()) co_return;
    if (m_RequestSucceeded) Finish(AccountOperationState::Complete, AccountOperationError::None);
    else
        Finish(AccountOperationState::Error,
               m_ResponseCode == 401 ? AccountOperationError::AuthorizationFailed : AccountOperationError::Unknown);
    LogState();
}

AccountSignOutOperation::AccountSignOutOperation(std::shared_ptr<IAccountWebServerConfig> config)
    : AccountOperation(std::move(config)) {}

void AccountSignOutOperation::DeleteTokens() {
    // Without a configuration there is nothing to clear, so this may be called whether or not one
    // was given.
    if (!m_WebServerConfig) return;
    m_WebServerConfig->SetAccessToken("");
    m_WebServerConfig->SetRefreshToken("");
}

void AccountSignOutOperation::Begin() {
    if (!m_WebServerConfig) {
        StoreContext::LogError("[AccountSignOutOperation][Error] WebServerConfig is null");
        m_Error = AccountOperationError::Unknown;
        m_State = AccountOperationState::Error;
        return;
    }
    auto runner = WebServiceCoroutineRunner::Instance();
    if (!runner) {
        StoreContext::LogError("[AccountSignOutOperation][Error] Could not start coroutine");
        m_Error = AccountOperationError::Unknown;
        m_State = AccountOperationState::Error;
        // Even when the request cannot be started the local tokens go, so the operation ends in
        // Error with the user signed out on this device.
        DeleteTokens();
        return;
    }
    RunOperation();
}

engine::Routine AccountSignOutOperation::Request() {
    auto config = Config();
    m_RequestUrl = config->AccountApiServerUrl() + "/auth/logout";
    // Offline, signing out is purely local: the tokens are emptied and the operation is Complete,
    // without the service being told.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        DeleteTokens();
        Finish(AccountOperationState::Complete, AccountOperationError::None);
        co_return;
    }
    // Works out m_Error from the latest answer and leaves the state alone, because a 401 on the
    // first try may still be followed by a second one.
    auto answer = [this] {
        m_Error = m_RequestSucceeded      ? AccountOperationError::None
                  : m_ResponseCode == 401 ? AccountOperationError::AuthorizationFailed
                                          : AccountOperationError::Unknown;
    };
    co_await Send(
        AccountWebServerConfig::CreateRequest(m_RequestUrl, "POST", Auth::Bearer, config->AccessToken().value_or("")));
    if (IsCancelled()) {
        // Cancelling stops the wait for the service but not the sign-out itself; the tokens are
        // removed on this path too.
        DeleteTokens();
        co_return;
    }
    answer();
    if (m_Error == AccountOperationError::AuthorizationFailed) {
        // This operation does not derive from AccountAuthOperation, so it refreshes the token
        // itself: it asks for a new one, then waits frame by frame until the fetch ends or the
        // operation is cancelled.
        config->FetchToken();
        while (config->IsFetchingToken() && !IsCancelled()) co_await engine::NextFrame();
        if (IsCancelled()) {
            DeleteTokens();
            co_return;
        }
        // With a new token the request is repeated once, and a second 401 is final. Without one,
        // the AuthorizationFailed from the first answer stands.
        if (config->AccessToken()) {
            m_Error = AccountOperationError::None;
            co_await Send(AccountWebServerConfig::CreateRequest(m_RequestUrl, "POST", Auth::Bearer,
                                                                config->AccessToken().value_or("")));
            if (!IsCancelled()) answer();
        }
    }
    // Comes after the repeat, which still needs the token, and before the final state is reported.
    // It runs whatever the service answered, so an operation that ends in Error has signed the
    // user out locally as well.
    DeleteTokens();
    if (IsCancelled()) co_return;
    Finish(m_Error == AccountOperationError::None ? AccountOperationState::Complete : AccountOperationState::Error,
           m_Error);
    LogState();
}

} // namespace VumoStore
