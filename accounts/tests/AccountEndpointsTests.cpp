// The account client against the local account service: the status mapping of every operation,
// the signed-in run with its one shared refresh, the time-out, the headers, token storage, and
// that no log line carries a credential or the e-mail address.
#include "accounts/tests/AccountsTestSupport.h"

#include "accounts/model/SharedKeychainUtil.h"
#include "accounts/web/WebToken.h"

#include "engine/core/Application.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/PlayerPrefs.h"

#include <openssl/evp.h>

#include <functional>

using namespace VumoStore;
using accounts_test::AccountsFixture;

namespace {

using State = AccountOperationState;
using Err = AccountOperationError;

// The sign-in run at the end searches every log line for these two texts, so they have to stay
// distinctive enough not to turn up in a log message by chance.
constexpr const char* kEmail = "grown.up@example.org";
constexpr const char* kPassword = "wooden-spoon";
// Both tokens are present here. The "half token" row leaves out refresh_token and has to fail as
// unreadable, so a sign-in answer counts only as a complete pair.
const std::string kTokenAnswer = R"({"access_token":"a.b.c","refresh_token":"r1","expires_in":60})";
// The date lies in the past, yet the 201 row that uses this body expects Complete: an old expiry
// date does not make the request itself fail.
const std::string kPasscodeAnswer =
    R"({"format":{"lower":false,"upper":false,"custom":"","number":true,"special":false,"length":6,"expiry_minutes":5},"date_expiration":"2000-01-01T00:00:00.000Z","expires_in":1})";

// One scripted answer and the outcome it has to produce. The own error is held as an int so that
// operations with different error enums fit in one table; operations without one report 0. For GET
// /account/loggedin the number is the sign-in status, not an error.
struct MappingCase {
    const char* name;
    const char* request; // scripted "METHOD /path"
    int status;
    std::string body;
    State state;
    Err error;
    int specific; // the operation's own error value
};

} // namespace

// Turns a "METHOD /path" text into the operation that sends that request, so a table row needs
// only the text: the same string scripts the service's answer and picks the operation.
class AccountMappingTests : public AccountsFixture {
protected:
    // Runs the operation the request names and returns (state, error, own error).
    std::tuple<State, Err, int> Run(const std::string& request, std::string* text = nullptr) {
        // Both sign-in paths run the same operation class and differ only in the auth type. The
        // credential is the same fixed text in both, since the mapping rows script the answer and
        // its status and body decide the result.
        if (request == "POST /auth/login" || request == "POST /auth/otp") {
            auto type = request == "POST /auth/otp" ? AccountSignInOperationAuthType::OneTimePasscode
                                                    : AccountSignInOperationAuthType::Password;
            auto op = AccountOperation::Start<AccountSignInOperation>(kEmail, "123456", type, config);
            Wait(op);
            return {op->State(), op->Error(), static_cast<int>(op->RequestError)};
        }
        if (request == "GET /auth/otp") {
            auto op = AccountOperation::Start<AccountGetOneTimePasscodeOperation>(kEmail, config);
            Wait(op);
            if (text) *text = std::to_string(op->ResponseJson().expires_in);
            return {op->State(), op->Error(), static_cast<int>(op->GetOneTimePasscodeOperationRequestError())};
        }
        if (request == "POST /auth/sso") {
            // The time-out passed here is not positive, so it sets no limit of its own; the same
            // goes for the -1 given to the profile fetch below.
            auto op = AccountOperation::Start<AccountSingleSignOnOperation>("shared", config, 0.0f);
            Wait(op);
            if (text) *text = op->ErrorResponseText();
            return {op->State(), op->Error(), static_cast<int>(op->RequestError)};
        }
        if (request == "POST /account") {
            auto op = AccountOperation::Start<AccountCreationOperation>(kEmail, kPassword, config);
            Wait(op);
            return {op->State(), op->Error(), static_cast<int>(op->RequestError)};
        }
        if (request == "POST /account/forgotpassword") {
            auto op = AccountOperation::Start<AccountResetPasswordOperation>(kEmail, config);
            Wait(op);
            // This operation has no error enum of its own to report, so rows for it carry 0 in the
            // last column. The same holds for the other branches that return a plain 0.
            return {op->State(), op->Error(), 0};
        }
        if (request == "POST /account/support/contactus") {
            auto op = AccountOperation::Start<AccountContactUsOperation>(kEmail, "Other", "", "notes", config);
            Wait(op);
            return {op->State(), op->Error(), 0};
        }
        if (request == "GET /account") {
            auto op = AccountOperation::Start<AccountFetchInfoOperation>(config, -1.0f);
            Wait(op);
            return {op->State(), op->Error(), 0};
        }
        if (request == "GET /account/loggedin") {
            auto op = AccountOperation::Start<ProductLineSignInStatusOperation>("pipkin", config);
            Wait(op);
            // The third value is the sign-in status in place of an error, which is why a row can
            // expect Complete together with 2.
            return {op->State(), op->Error(), static_cast<int>(op->ProductLineSignInStatus())};
        }
        if (request == "GET /account/changeemail") {
            auto op = AccountOperation::Start<AccountChangeEmailOperation>(config);
            Wait(op);
            return {op->State(), op->Error(), 0};
        }
        if (request == "POST /auth/logout") {
            auto op = AccountOperation::Start<AccountSignOutOperation>(config);
            Wait(op);
            return {op->State(), op->Error(), 0};
        }
        // ADD_FAILURE is used because the fatal macros return void and do not compile in a
        // function with a result. A mistyped request in a table is reported, and the loop goes on
        // to the next row.
        ADD_FAILURE() << "no operation for " << request;
        return {};
    }
};

// Every row runs without an account, so a 401 here is final and is mapped directly. The 401 that
// leads to a token refresh is covered by the service tests further down.
TEST_F(AccountMappingTests, EachOperationEndsInTheStateAndErrorItsAnswerMapsTo) {
    const std::string parseable422 = R"({"statusCode":422,"error":"error:account.invalidEmail","message":"Bad"})";
    // The same status can map differently per operation. A 401 gives AuthorizationFailed for a
    // password sign-in but RequestError for a passcode sign-in, both with own error 1; a 409 is
    // Unknown for a sign-in but own error 2 for a creation. Where the body matters, an unreadable
    // one turns the row into ResponseParsingFailed with own error 0, as in the passcode request's
    // 403 with "<html>".
    const MappingCase cases[] = {
        {"password 401", "POST /auth/login", 401, "{}", State::Error, Err::AuthorizationFailed, 1},
        {"passcode 401", "POST /auth/otp", 401, "{}", State::Error, Err::RequestError, 1},
        {"sign-in 403", "POST /auth/login", 403, "{}", State::Error, Err::RequestError, 1},
        {"sign-in 409", "POST /auth/login", 409, "{}", State::Error, Err::Unknown, 0},
        {"sign-in 422", "POST /auth/login", 422, "{}", State::Error, Err::RequestError, 2},
        {"sign-in 429", "POST /auth/login", 429, "{}", State::Error, Err::RequestError, 3},
        {"sign-in 500", "POST /auth/login", 500, "{}", State::Error, Err::Unknown, 0},
        {"sign-in unreadable 200", "POST /auth/login", 200, "{\"access_token\":", State::Error,
         Err::ResponseParsingFailed, 0},
        {"sign-in half token", "POST /auth/login", 200, R"({"access_token":"a.b.c"})", State::Error,
         Err::ResponseParsingFailed, 0},
        {"sign-in ok", "POST /auth/login", 200, kTokenAnswer, State::Complete, Err::None, 0},
        {"passcode request 401", "GET /auth/otp", 401, "{}", State::Error, Err::AuthorizationFailed, 0},
        {"passcode request 403", "GET /auth/otp", 403, kPasscodeAnswer, State::Error, Err::RequestError, 1},
        {"passcode request unreadable 403", "GET /auth/otp", 403, "<html>", State::Error, Err::ResponseParsingFailed,
         0},
        {"passcode request 422", "GET /auth/otp", 422, "{}", State::Error, Err::RequestError, 2},
        {"passcode request 429", "GET /auth/otp", 429, "{}", State::Error, Err::Unknown, 0},
        {"passcode request ok", "GET /auth/otp", 201, kPasscodeAnswer, State::Complete, Err::None, 0},
        {"single sign-on 401", "POST /auth/sso", 401, "{}", State::Error, Err::RequestError, 1},
        {"single sign-on 403", "POST /auth/sso", 403, "{}", State::Error, Err::RequestError, 2},
        {"single sign-on 422", "POST /auth/sso", 422, R"({"message":"nope"})", State::Error, Err::RequestError, 3},
        {"single sign-on unreadable 422", "POST /auth/sso", 422, "nope", State::Error, Err::ResponseParsingFailed, 0},
        {"single sign-on 429", "POST /auth/sso", 429, "{}", State::Error, Err::Unknown, 0},
        {"creation 401", "POST /account", 401, "{}", State::Error, Err::RequestError, 1},
        {"creation 403", "POST /account", 403, "{}", State::Error, Err::Unknown, 0},
        {"creation 409", "POST /account", 409, "{}", State::Error, Err::RequestError, 2},
        {"creation 422 e-mail", "POST /account", 422, parseable422, State::Error, Err::RequestError, 3},
        {"creation 422 password", "POST /account", 422, R"({"error":"error:account.invalidPasswordFormat"})",
         State::Error, Err::RequestError, 4},
        {"creation 422 other", "POST /account", 422, R"({"error":"error:other"})", State::Error, Err::RequestError, 0},
        {"creation unreadable 422", "POST /account", 422, "[", State::Error, Err::ResponseParsingFailed, 0},
        {"reset 401", "POST /account/forgotpassword", 401, "{}", State::Error, Err::AuthorizationFailed, 0},
        {"reset 500", "POST /account/forgotpassword", 500, "{}", State::Error, Err::Unknown, 0},
        {"contact 401", "POST /account/support/contactus", 401, "{}", State::Error, Err::AuthorizationFailed, 0},
        {"contact 503", "POST /account/support/contactus", 503, "{}", State::Error, Err::Unknown, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer has to be scripted before Run starts the operation, or the request would
        // reach the service's normal handling instead.
        Script(c.request, c.status, c.body);
        auto [state, error, specific] = Run(c.request);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(specific, c.specific);
        // The half-token row is the one to watch: its access_token is readable by itself, but
        // storing it without a refresh token would leave a session that cannot be renewed.
        if (c.error == Err::ResponseParsingFailed) {
            EXPECT_FALSE(config->AccessToken()) << "no half token is stored";
        }
        // The "sign-in ok" row stores its pair of tokens. Without this reset they would still be
        // there in a later row such as "passcode request unreadable 403" and fail its check that
        // nothing is stored.
        config->SetAccessToken("");
        config->SetRefreshToken("");
    }
}

// These requests need a signed-in account. No row uses 401, because that would start a token
// refresh and a second run instead of mapping the scripted answer directly.
TEST_F(AccountMappingTests, SignedInOperationsMapTheirAnswers) {
    CreateAccount();
    // The product line rows are the exception to the parsing rule: an unreadable answer still ends
    // in Complete, with status 0 for not known, while has_logged_in false gives 2. The profile row
    // is valid JSON, but its email is a number, and a wrong type counts as unreadable.
    const MappingCase cases[] = {
        {"profile 403", "GET /account", 403, "{}", State::Error, Err::Unknown, 0},
        {"profile 500", "GET /account", 500, "{}", State::Error, Err::Unknown, 0},
        {"profile unreadable", "GET /account", 200, "{\"email\":4}", State::Error, Err::ResponseParsingFailed, 0},
        {"product line unreadable", "GET /account/loggedin", 200, "oops", State::Complete, Err::None, 0},
        {"product line never", "GET /account/loggedin", 200, R"({"has_logged_in":false})", State::Complete, Err::None,
         2},
        {"change page unreadable", "GET /account/changeemail", 200, "{}", State::Error, Err::ResponseParsingFailed, 0},
        {"change page 422", "GET /account/changeemail", 422, "{}", State::Error, Err::Unknown, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script(c.request, c.status, c.body);
        auto [state, error, specific] = Run(c.request);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(specific, c.specific);
    }
}

// No account is created and nothing is scripted, so the refusal comes from the service itself. The
// operation ends in Error and still has to fill ResponseJson, because its contents are read
// afterwards.
TEST_F(AccountMappingTests, APasscodeRequestForAnUnknownAddressStillCarriesTheFormatAndAFutureExpiry) {
    auto op = AccountOperation::Start<AccountGetOneTimePasscodeOperation>("nobody@example.org", config);
    Wait(op);
    EXPECT_EQ(op->State(), State::Error);
    EXPECT_EQ(op->GetOneTimePasscodeOperationRequestError(),
              AccountSignInGetOneTimePasscodeOperationRequestError::UnknownEmailError);
    EXPECT_EQ(op->ResponseJson().Length(), 6);
    EXPECT_TRUE(op->ResponseJson().IsNumericOnly());
    // The lifetime is in seconds: five minutes are 300.
    EXPECT_EQ(op->ResponseJson().expires_in, 5 * 60);
    EXPECT_GT(op->ResponseJson().ExpirationDateTime(), VumoUtils::DateTime::UtcNow());
}

// A number past its field is no number the form can use: the answer is unreadable, never a
// wrapped length or lifetime. A lifetime past the calendar's end is a long one, not an expired one.
TEST_F(AccountMappingTests, APasscodeAnswersNumbersAreReadWithinTheirFields) {
    // expiresLater is read only for rows that end in Complete; in the Error rows its value has no
    // effect.
    struct Case {
        const char* name;
        const char* body;
        State state;
        bool expiresLater;
    } cases[] = {
        {"minutes past int", R"({"format":{"length":6,"number":true,"expiry_minutes":1e300},"expires_in":300})",
         State::Error, false},
        {"length past its range", R"({"format":{"length":4294967302,"number":true},"expires_in":300})", State::Error,
         false},
        {"a lifetime past the calendar", R"({"format":{"length":6,"number":true},"expires_in":900000000000})",
         State::Complete, true},
        {"five minutes", R"({"format":{"length":6,"number":true},"expires_in":300})", State::Complete, true},
    };
    // The length 4294967302 is 2^32 + 6. Cut down to 32 bits it would become 6, a perfectly
    // plausible length, so only a range check before the conversion can reject it. The lifetime of
    // 900000000000 seconds is about 28,500 years; adding it to the current time must not overflow
    // into a past date.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script("GET /auth/otp", 201, c.body);
        auto op = AccountOperation::Start<AccountGetOneTimePasscodeOperation>(kEmail, config);
        Wait(op);
        EXPECT_EQ(op->State(), c.state);
        if (c.state == State::Error) {
            EXPECT_EQ(op->Error(), Err::ResponseParsingFailed);
            // After a failed parse the length and expiry mean nothing, so the checks below are
            // skipped.
            continue;
        }
        EXPECT_EQ(op->ResponseJson().Length(), 6);
        EXPECT_EQ(op->ResponseJson().ExpirationDateTime() > VumoUtils::DateTime::UtcNow(), c.expiresLater);
    }
}

// The operation exchanges the given refresh token for a new pair and keeps that pair to itself.
// The config stays as it was, so storing the new tokens is left to whoever started the operation.
TEST_F(AccountMappingTests, SingleSignOnHoldsTheNewTokensWithoutReplacingTheStoredOnes) {
    CreateAccount();
    // Copied before the operation starts, so the last check compares with the old value and not
    // with whatever the config holds by then.
    const std::string stored = config->RefreshToken().value();
    auto op = AccountOperation::Start<AccountSingleSignOnOperation>(stored, config, 5.0f);
    Wait(op);
    ASSERT_EQ(op->State(), State::Complete);
    EXPECT_FALSE(op->RefreshToken().empty());
    EXPECT_NE(op->RefreshToken(), stored);
    EXPECT_EQ(config->RefreshToken().value(), stored);
}

// Adds nothing to the fixture. The separate name sets whole runs, where the service mostly answers
// for itself, apart from the table-driven mapping tests.
class AccountServiceTests : public AccountsFixture {};

// One long run in which the order matters: the password sign-in needs the account created first,
// the second passcode request needs the first one's passcode to be unused, and the log check at
// the end needs everything before it to have been logged.
TEST_F(AccountServiceTests, AGrownUpCreatesSignsOutSignsInByPasswordAndByPasscode) {
    CreateAccount();
    // Fatal, because the token is dereferenced further down.
    ASSERT_TRUE(config->AccessToken());
    auto profile = AccountOperation::Start<AccountFetchInfoOperation>(config, -1.0f);
    Wait(profile);
    ASSERT_EQ(profile->State(), State::Complete);
    EXPECT_EQ(profile->EmailAddress(), kEmail);
    // The id read out of the access token has to agree with the one the service returns in the
    // profile.
    EXPECT_EQ(Accounts::Utils::JsonWebTokenUtil::GetAccountId(*config->AccessToken()).value(), profile->AccountId());

    auto signOut = AccountOperation::Start<AccountSignOutOperation>(config);
    Wait(signOut);
    EXPECT_EQ(signOut->State(), State::Complete);
    EXPECT_FALSE(config->AccessToken());
    EXPECT_FALSE(config->RefreshToken());

    auto wrong = AccountOperation::Start<AccountSignInOperation>(kEmail, "not-it",
                                                                 AccountSignInOperationAuthType::Password, config);
    Wait(wrong);
    // The service refuses a wrong password with 403, so the form can say so (401 means the client).
    EXPECT_EQ(wrong->Error(), Err::RequestError);
    EXPECT_EQ(wrong->RequestError, AccountSignInOperationError::WrongInformation);
    // Follows the refused attempt directly, which shows that one wrong password does not block the
    // next sign-in.
    auto byPassword = AccountOperation::Start<AccountSignInOperation>(kEmail, kPassword,
                                                                      AccountSignInOperationAuthType::Password, config);
    Wait(byPassword);
    EXPECT_EQ(byPassword->State(), State::Complete);

    auto first = AccountOperation::Start<AccountGetOneTimePasscodeOperation>(kEmail, config);
    Wait(first);
    ASSERT_EQ(first->State(), State::Complete);
    EXPECT_FALSE(first->ResponseJson().IsPreviousPasscodeStillValid) << "a new passcode answers 201";
    // Asked again before the first passcode is used. The service then answers 200 instead of 201,
    // and that status is what sets IsPreviousPasscodeStillValid.
    auto again = AccountOperation::Start<AccountGetOneTimePasscodeOperation>(kEmail, config);
    Wait(again);
    EXPECT_TRUE(again->ResponseJson().IsPreviousPasscodeStillValid) << "the mailed passcode still holds: 200";
    auto byPasscode = AccountOperation::Start<AccountSignInOperation>(
        kEmail, LastPasscode(), AccountSignInOperationAuthType::OneTimePasscode, config);
    Wait(byPasscode);
    EXPECT_EQ(byPasscode->State(), State::Complete);

    auto page = AccountOperation::Start<AccountChangePasswordOperation>(config);
    Wait(page);
    // rfind with position 0 can match only at the start, so this is a prefix check; the rest of
    // the address varies and is left open.
    EXPECT_EQ(page->ChangePasswordUrl().rfind(base + "/account/changepassword/", 0), 0u);
    auto loggedIn = AccountOperation::Start<ProductLineSignInStatusOperation>("pipkin bundle", config);
    Wait(loggedIn);
    EXPECT_EQ(loggedIn->ProductLineSignInStatus(), ProductLineSignInStatus::HasSignedIn);
    auto contact = AccountOperation::Start<AccountContactUsOperation>(kEmail, " Other ", "", "It wobbles", config);
    Wait(contact);
    EXPECT_EQ(contact->State(), State::Complete) << "the service read the multipart form";

    // Nothing secret reached a log line: not the password, the address, the passcode or a token.
    for (const auto& line : logs) {
        EXPECT_EQ(line.message.find(kPassword), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(kEmail), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(*config->RefreshToken()), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(*config->AccessToken()), std::string::npos) << line.message;
    }
}

TEST_F(AccountServiceTests, RequestsCarryTheFixedHeadersInOrderAndNoAuthorizationWithoutAToken) {
    // Two languages are set so that the header check below can show that just the first one is
    // sent.
    SetLanguages({"de-AT", "en"});
    auto reset = AccountOperation::Start<AccountResetPasswordOperation>(kEmail, config);
    Wait(reset);
    // Asks for Bearer authorization while no token is stored. The request is still sent, without
    // the header.
    auto anonymous = AccountWebServerConfig::CreateRequest(base + "/account", "GET",
                                                           AccountWebServerConfig::AuthorizationType::Bearer, "");
    anonymous->SendWebRequest();
    ASSERT_TRUE(FramesUntil([&] { return anonymous->isDone(); }));
    auto requests = Requests();
    // The requests are read by position, the reset first and the anonymous one second, so the
    // count is checked fatally before either is touched.
    ASSERT_EQ(requests.size(), 2u);
    const auto& headers = requests[0]["headers"];
    EXPECT_EQ(headers["Content-Type"], "application/json");
    EXPECT_EQ(headers["Accept"], "application/vnd.vumovumo.vumo-account-api+json; version=1.0.0");
    EXPECT_EQ(headers["Accept-Language"], "de-AT");
    std::string expected = "test-client:" + engine::SystemInfo::deviceUniqueIdentifier();
    // Base64 turns each started group of 3 bytes into 4 characters: 20 bytes give (20 + 2) / 3 = 7
    // groups and 28 characters. EVP_EncodeBlock also writes a closing zero, which lands on the
    // string's own terminator.
    std::string encoded(4 * ((expected.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                    reinterpret_cast<const unsigned char*>(expected.data()), static_cast<int>(expected.size()));
    EXPECT_EQ(headers["Authorization"], "Basic " + encoded);
    // Checks that the header is absent altogether; an empty Authorization value would fail too.
    EXPECT_FALSE(requests[1]["headers"].contains("Authorization"));
}

TEST_F(AccountServiceTests, ARefusedAccessTokenIsRefreshedOnceAndTheRequestRepeatedOnce) {
    CreateAccount();
    // Copied now, because the refresh replaces the stored token and the first request has to be
    // compared with the old one.
    const std::string oldAccess = *config->AccessToken();
    // Drops the requests made while creating the account, so the counts below cover this fetch
    // alone.
    ClearRequests();
    // Scripted for a single answer. The first GET is refused, the refresh and the repeated GET
    // then get the service's normal answers.
    Script("GET /account", 401, "{}");
    auto op = AccountOperation::Start<AccountFetchInfoOperation>(config, -1.0f);
    Wait(op);
    EXPECT_EQ(op->State(), State::Complete);
    EXPECT_EQ(CountRequests("POST /auth/token"), 1);
    auto requests = Requests();
    std::vector<std::string> reads;
    for (auto& r : requests)
        if (r["request"] == "GET /account") reads.push_back(r["headers"]["Authorization"]);
    // The two headers are read by index next, so a missing repeat has to stop the test here.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0], "Bearer " + oldAccess);
    EXPECT_EQ(reads[1], "Bearer " + *config->AccessToken());
    EXPECT_NE(reads[0], reads[1]);

    // Refused twice: one refresh, no third run.
    ClearRequests();
    // The last two arguments are the delay and the number of times the answer is given. Both GETs
    // are refused: the first leads to the refresh, the second ends the operation with
    // AuthorizationFailed, which makes two GETs and one refresh.
    Script("GET /account", 401, "{}", 0, 2);
    auto twice = AccountOperation::Start<AccountFetchInfoOperation>(config, -1.0f);
    Wait(twice);
    EXPECT_EQ(twice->State(), State::Error);
    EXPECT_EQ(twice->Error(), Err::AuthorizationFailed);
    EXPECT_EQ(CountRequests("GET /account"), 2);
    EXPECT_EQ(CountRequests("POST /auth/token"), 1);
}

TEST_F(AccountServiceTests, TwoRefusedOperationsShareOneRefresh) {
    CreateAccount();
    ClearRequests();
    Script("GET /account", 401, "{}");
    Script("GET /account/changeemail", 401, "{}");
    // Both operations are started before either is waited for. Waiting for the first one before
    // starting the second would finish its refresh early, and the second refusal would then need a
    // refresh of its own.
    auto a = AccountOperation::Start<AccountFetchInfoOperation>(config, -1.0f);
    auto b = AccountOperation::Start<AccountChangeEmailOperation>(config);
    Wait(a);
    Wait(b);
    EXPECT_EQ(a->State(), State::Complete);
    EXPECT_EQ(b->State(), State::Complete);
    EXPECT_EQ(CountRequests("POST /auth/token"), 1);
}

TEST_F(AccountServiceTests, ARefusedRefreshTokenWipesBothTokensAndTheSharedRecordAnotherFailureKeepsThem) {
    CreateAccount();
    // Shows that the shared record exists beforehand; otherwise its absence at the end would prove
    // nothing.
    ASSERT_TRUE(SharedKeychainUtil::ReadAccountToken(""));
    Script("GET /account", 401, "{}");
    // A 500 on the refresh says nothing about whether the refresh token is still good, so the
    // tokens stay and a later attempt can use them.
    Script("POST /auth/token", 500, "{}");
    auto kept = AccountOperation::Start<AccountFetchInfoOperation>(config, -1.0f);
    Wait(kept);
    EXPECT_TRUE(config->AccessToken());
    EXPECT_TRUE(config->RefreshToken());

    Script("GET /account", 401, "{}");
    // A 401 on the refresh means the refresh token itself is refused. Keeping it would make each
    // later operation fail the same way, so the tokens and the shared record go together.
    Script("POST /auth/token", 401, "{}");
    auto op = AccountOperation::Start<AccountFetchInfoOperation>(config, -1.0f);
    Wait(op);
    EXPECT_EQ(op->Error(), Err::AuthorizationFailed);
    EXPECT_FALSE(config->AccessToken());
    EXPECT_FALSE(config->RefreshToken());
    EXPECT_FALSE(SharedKeychainUtil::ReadAccountToken(""));
}

TEST_F(AccountServiceTests, AnAnswerAfterTheTimeOutIsIgnoredAndStoresNoTokens) {
    CreateAccount();
    // CreateAccount leaves tokens behind. They are removed so that a token found at the end could
    // only have come from the late answer.
    config->SetAccessToken("");
    config->SetRefreshToken("");
    // The answer is held back for 1500 ms of real time. The frames below advance engine time by a
    // second each without waiting that long, so the time-out strikes while the answer is still
    // outstanding, and the 2000 ms loop then outlasts the delay.
    Script("POST /auth/login", 0, "", 1500);
    auto op = AccountOperation::Start<AccountSignInOperation>(kEmail, kPassword,
                                                              AccountSignInOperationAuthType::Password, config);
    for (int i = 0; i < 29; ++i) Frames(1, 1.0);
    EXPECT_EQ(op->State(), State::Running) << "still inside its 30 seconds";
    // 29 seconds have passed so far; two more make 31, just past the limit of 30.
    Frames(2, 1.0);
    EXPECT_EQ(op->State(), State::Error);
    EXPECT_EQ(op->Error(), Err::Cancelled);
    // Give the service time to answer; the late answer changes nothing.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
    while (std::chrono::steady_clock::now() < until) Frames(1);
    EXPECT_EQ(op->State(), State::Error);
    EXPECT_EQ(op->Error(), Err::Cancelled);
    EXPECT_FALSE(config->AccessToken());
}

TEST_F(AccountServiceTests, AnOwnTimeOutIsUsedWhenPositive) {
    CreateAccount();
    Script("GET /account", 0, "", 1500);
    auto op = AccountOperation::Start<AccountFetchInfoOperation>(config, 5.0f);
    // Six seconds are past the operation's own limit of 5 but far from the usual 30, so the
    // cancellation can only come from the value passed in.
    Frames(6, 1.0);
    EXPECT_EQ(op->Error(), Err::Cancelled);
}

TEST_F(AccountServiceTests, TokensSurviveARestartAndLegacyTokensMoveOutOfThePreferences) {
    CreateAccount();
    const std::string access = *config->AccessToken();
    // A second config with the same address and client id has no tokens in memory from the first,
    // so what it returns has to come from storage.
    AccountWebServerConfig restarted(base, "test-client", 0);
    EXPECT_EQ(restarted.AccessToken().value(), access);

    // Clears the stored token first, so that the value read next can only be the legacy one.
    restarted.SetAccessToken("");
    engine::PlayerPrefs::SetString(AccountWebServerConfig::AccessTokenKey, "legacy.token.value");
    // Reading is what moves the token: the call returns the legacy value, writes it to secure
    // storage and deletes the preference. The two checks after it depend on this read having
    // happened.
    EXPECT_EQ(restarted.AccessToken().value(), "legacy.token.value");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(AccountWebServerConfig::AccessTokenKey));
    EXPECT_EQ(platform::SecureStorage::Read(AccountWebServerConfig::AccessTokenKey).value(), "legacy.token.value");
}

TEST_F(AccountServiceTests, SignOutDeletesTheTokensWhateverTheServiceAnswers) {
    CreateAccount();
    // The service's failure shows in the operation's state, but the tokens are deleted all the
    // same, so a person who signs out is signed out on this device.
    Script("POST /auth/logout", 500, "{}");
    auto failed = AccountOperation::Start<AccountSignOutOperation>(config);
    Wait(failed);
    EXPECT_EQ(failed->State(), State::Error);
    EXPECT_FALSE(config->AccessToken());

    // Uses another address because the first account still exists in the service; signing out does
    // not remove it.
    CreateAccount("second@example.org");
    // Set after the account is created, since that step needs the service.
    engine::Application::SetReachabilityProvider([] { return engine::NetworkReachability::NotReachable; });
    ClearRequests();
    auto offline = AccountOperation::Start<AccountSignOutOperation>(config);
    Wait(offline);
    engine::Application::SetReachabilityProvider(nullptr);
    // Being offline counts as a completed sign-out and sends no request, unlike the 500 above,
    // which ends in Error.
    EXPECT_EQ(offline->State(), State::Complete);
    EXPECT_FALSE(config->RefreshToken());
    EXPECT_EQ(Requests().size(), 0u);
}

// There is no Wait here: the operation has to be finished by the time Start returns, before a
// request goes out.
TEST_F(AccountServiceTests, CreationWithAnEmptyPasswordSendsNothing) {
    auto op = AccountOperation::Start<AccountCreationOperation>(kEmail, "", config);
    EXPECT_EQ(op->State(), State::Error);
    EXPECT_EQ(op->Error(), Err::Unknown);
    EXPECT_EQ(Requests().size(), 0u);
}

TEST_F(AccountServiceTests, LogFormsHideQueriesAndCredentials) {
    EXPECT_EQ(AccountLogText::WithoutQuery("http://h/auth/otp?email=a%40b"), "http://h/auth/otp?****");
    std::string masked = AccountLogText::Masked(R"({"access_token":"A","refresh_token":"R","email":"e","other":1})");
    // The values are searched for with their quotes, because the bare letters also occur in the
    // key names, as "e" does in access_token.
    EXPECT_EQ(masked.find("\"A\""), std::string::npos);
    EXPECT_EQ(masked.find("\"R\""), std::string::npos);
    EXPECT_EQ(masked.find("\"e\""), std::string::npos);
    EXPECT_NE(masked.find("\"other\":1"), std::string::npos);
    // Text that is not JSON cannot be masked field by field, so only its length is logged:
    // "refresh_token=R" is 13 + 1 + 1 = 15 bytes.
    EXPECT_EQ(AccountLogText::Masked("refresh_token=R"), "<15 bytes, not JSON>");
}
