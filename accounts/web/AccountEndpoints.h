// The account service's operations, one class per endpoint: sign-in by password or passcode, the
// passcode request, single sign-on with a sibling app's token, account creation, the profile, the
// e-mail and password change pages, the password reset, the contact form, sign-out and the
// product-line query. Each is made with AccountOperation::Start<T>(...), sends its request at once
// and maps the answer's status to its state and errors; request bodies are JSON written with
// every text escaped, and their log forms show "****" for passwords, passcodes and tokens.
//
// [SECTION] Answers           [SECTION] Sign-in and passcode   [SECTION] Single sign-on
// [SECTION] Creation          [SECTION] Signed-in reads        [SECTION] Reset, contact, sign-out
#pragma once

#include "accounts/Export.h"

#include "accounts/web/AccountOperation.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace VumoStore {

enum class AccountSignInOperationAuthType : int { Password = 0, OneTimePasscode = 1 };
enum class AccountSignInOperationError : int {
    None = 0,
    WrongInformation = 1,
    InputValidationError = 2,
    TooManyAttempts = 3
};
enum class AccountSignInGetOneTimePasscodeOperationRequestError : int {
    None = 0,
    UnknownEmailError = 1,
    InputValidationError = 2
};
enum class AccountSingleSignOnOperationError : int {
    None = 0,
    BadToken = 1,
    WrongInformation = 2,
    InputValidationError = 3
};
enum class AccountCreationOperationError : int {
    None = 0,
    Unauthorized = 1,
    EmailAlreadyExists = 2,
    InvalidEmail = 3,
    InvalidPassword = 4
};
enum class ProductLineSignInStatus : int { Unknown = 0, HasSignedIn = 1, HasNeverSignedIn = 2 };

// [SECTION] Answers

// The readers of the service's answers, apart from the requests that fetch them, so each can be
// tried on its own (fuzz/fuzz_account_answer.cpp). Each takes the answer's text as it arrived and
// gives false (or Unknown) for anything it cannot use; none throws, and none logs what it read.
struct ACCOUNTS_API AccountAnswers {
    // {"access_token", "refresh_token"}: true when both are non-empty texts.
    static bool ReadTokens(const std::string& text, std::string& access, std::string& refresh);
    // The profile {"id", "email"}: each absent (empty) or a text.
    static bool ReadProfile(const std::string& text, std::string& accountId, std::string& email);
    // A change page's {"code"}: a non-empty text.
    static bool ReadPageCode(const std::string& text, std::string& code);
    // {"has_logged_in": true | false}; Unknown for anything else.
    static ProductLineSignInStatus ReadSignInStatus(const std::string& text);
    // A refusal's {"message", "error"} texts (empty when absent or not texts); false when the text
    // is not a JSON object.
    static bool ReadRefusal(const std::string& text, std::string& message, std::string& code);
};

struct ACCOUNTS_API OneTimePasscodeResponseJson {
    struct FormatJson {
        bool lower = false;
        bool upper = false;
        std::string custom;
        bool number = false;
        bool special = false;
        int length = 0;
        int expiry_minutes = 0;
    };
    FormatJson format;
    std::string date_expiration;
    long long expires_in = 0;
    bool IsPreviousPasscodeStillValid = false;
    // When the answer arrived (UTC); the zero date for a record that was never received.
    VumoUtils::DateTime ReceivedAt;

    // False when the text is not a JSON object or a member has the wrong type.
    static bool TryParse(const std::string& text, OneTimePasscodeResponseJson& out);
    // The answer to a passcode request with its status as the operation keeps it: on 403 (no such
    // address) the expiry follows from the format's minutes, otherwise a 200 says the previous
    // code is still valid. Out is left as it was when the answer does not read.
    static bool FromAnswer(long long status, const std::string& text, const VumoUtils::DateTime& receivedAt,
                           OneTimePasscodeResponseJson& out);

    bool IsLowerCaseAllowed() const { return format.lower; }
    bool IsUpperCaseAllowed() const { return format.upper; }
    const std::string& CustomCharacters() const { return format.custom; }
    bool HasCustomCharacters() const { return !format.custom.empty(); }
    bool IsNumberAllowed() const { return format.number; }
    bool IsSpecialCharacterAllowed() const { return format.special; }
    int Length() const { return format.length; }
    bool IsNumericOnly() const {
        return format.number && !format.lower && !format.upper && format.custom.empty() && !format.special;
    }
    // In UTC. When the date cannot be read, the receipt time plus expires_in for a received answer
    // with a positive expires_in, else the zero date (expired).
    VumoUtils::DateTime ExpirationDateTime() const;
};

// [SECTION] Sign-in and passcode

class ACCOUNTS_API AccountSignInOperation : public AccountOperation {
public:
    static constexpr const char* _ACCOUNT_PASSWORD_LOGIN_URL = "auth/login";
    static constexpr const char* _ONETIME_PASSCODE_LOGIN_URL = "auth/otp";
    AccountSignInOperation(std::string emailAddress, std::string passwordOrPasscode,
                           AccountSignInOperationAuthType authType, std::shared_ptr<IAccountWebServerConfig> config);
    AccountSignInOperationAuthType AuthType = AccountSignInOperationAuthType::Password;
    AccountSignInOperationError RequestError = AccountSignInOperationError::None;
    // Stays empty: the sign-in answer's text is never kept apart.
    const std::string& ErrorResponseText() const { return m_ErrorResponseText; }

protected:
    void Begin() override { RunOperation(); }
    engine::Routine Request() override;

private:
    std::string m_EmailAddress, m_Secret, m_ErrorResponseText;
};

class ACCOUNTS_API AccountGetOneTimePasscodeOperation : public AccountOperation {
public:
    AccountGetOneTimePasscodeOperation(std::string emailAddress, std::shared_ptr<IAccountWebServerConfig> config);
    const std::string& EmailAddress() const { return m_EmailAddress; }
    const OneTimePasscodeResponseJson& ResponseJson() const { return m_ResponseJson; }
    AccountSignInGetOneTimePasscodeOperationRequestError GetOneTimePasscodeOperationRequestError() const {
        return m_RequestError;
    }

protected:
    void Begin() override { RunOperation(); }
    engine::Routine Request() override;

    // Written by the request (and by the developer tools' mock of it).
    std::string m_EmailAddress;
    AccountSignInGetOneTimePasscodeOperationRequestError m_RequestError{};
    OneTimePasscodeResponseJson m_ResponseJson;
};

// [SECTION] Single sign-on

class ACCOUNTS_API AccountSingleSignOnOperation : public AccountOperation {
public:
    AccountSingleSignOnOperation(std::string sharedToken, std::shared_ptr<IAccountWebServerConfig> config,
                                 float timeoutInSeconds);
    AccountSingleSignOnOperationError RequestError = AccountSingleSignOnOperationError::None;
    const std::string& ErrorResponseText() const { return m_ErrorResponseText; }
    // The received tokens while Complete, else empty; the configuration's tokens stay as they were.
    std::string AccessToken() const;
    std::string RefreshToken() const;

protected:
    void Begin() override { RunOperation(); }
    engine::Routine Request() override;
    VumoUtils::DateTime GetExpiresAt(AccountOperationState state) const override;

    std::string m_SharedToken, m_ErrorResponseText, m_AccessToken, m_RefreshToken;

private:
    float m_TimeoutInSeconds = 0;
};

// [SECTION] Creation

class ACCOUNTS_API AccountCreationOperation : public AccountOperation {
public:
    static constexpr const char* _InvalidEmailError = "error:account.invalidEmail";
    static constexpr const char* _InvalidPasswordError = "error:account.invalidPasswordFormat";
    AccountCreationOperation(std::string emailAddress, std::string password,
                             std::shared_ptr<IAccountWebServerConfig> config);
    AccountCreationOperationError RequestError = AccountCreationOperationError::None;
    const std::string& ErrorResponseText() const { return m_ErrorResponseText; }
    // Ends at once in Error / Unknown without a request (an empty address or password).
    void FailWithoutRequest();

protected:
    void Begin() override;
    engine::Routine Request() override;

private:
    std::string m_EmailAddress, m_Password, m_ErrorResponseText;
    bool m_FailWithoutRequest = false;
};

// [SECTION] Signed-in reads

class ACCOUNTS_API AccountFetchInfoOperation : public AccountAuthOperation {
public:
    AccountFetchInfoOperation(std::shared_ptr<IAccountWebServerConfig> config, float timeoutInSeconds);
    const std::string& AccountId() const { return m_AccountId; }
    const std::string& EmailAddress() const { return m_EmailAddress; }

protected:
    void Begin() override { RunOperationWithAuth(); }
    engine::Routine RunOperationImpl() override;
    VumoUtils::DateTime GetExpiresAt(AccountOperationState state) const override;

    std::string m_AccountId, m_EmailAddress;

private:
    float m_TimeoutInSeconds = 0;
};

// The e-mail or password change page: "{base}/account/changeemail/{code}" and the like.
class ACCOUNTS_API AccountChangePageOperation : public AccountAuthOperation {
public:
    AccountChangePageOperation(std::string path, std::shared_ptr<IAccountWebServerConfig> config);
    const std::string& PageUrl() const { return m_PageUrl; }

protected:
    void Begin() override;
    engine::Routine RunOperationImpl() override;

    std::string m_Path, m_PageUrl;
};

class ACCOUNTS_API AccountChangeEmailOperation : public AccountChangePageOperation {
public:
    explicit AccountChangeEmailOperation(std::shared_ptr<IAccountWebServerConfig> config)
        : AccountChangePageOperation("account/changeemail", std::move(config)) {}
    const std::string& ChangeEmailUrl() const { return PageUrl(); }
};

class ACCOUNTS_API AccountChangePasswordOperation : public AccountChangePageOperation {
public:
    explicit AccountChangePasswordOperation(std::shared_ptr<IAccountWebServerConfig> config)
        : AccountChangePageOperation("account/changepassword", std::move(config)) {}
    const std::string& ChangePasswordUrl() const { return PageUrl(); }
};

class ACCOUNTS_API ProductLineSignInStatusOperation : public AccountAuthOperation {
public:
    ProductLineSignInStatusOperation(std::string productLine, std::shared_ptr<IAccountWebServerConfig> config);
    const std::string& ProductLine() const { return m_ProductLine; }
    VumoStore::ProductLineSignInStatus ProductLineSignInStatus() const { return m_Status; }

protected:
    void Begin() override { RunOperationWithAuth(); }
    engine::Routine RunOperationImpl() override;

    std::string m_ProductLine;
    VumoStore::ProductLineSignInStatus m_Status = VumoStore::ProductLineSignInStatus::Unknown;
};

// [SECTION] Reset, contact, sign-out

class ACCOUNTS_API AccountResetPasswordOperation : public AccountOperation {
public:
    AccountResetPasswordOperation(std::string emailAddress, std::shared_ptr<IAccountWebServerConfig> config);

protected:
    void Begin() override { RunOperation(); }
    engine::Routine Request() override;

private:
    std::string m_EmailAddress;
};

class ACCOUNTS_API AccountContactUsOperation : public AccountOperation {
public:
    // The device report the form carries as "devicelog.json"; the developer tools install theirs.
    static std::function<std::string()>& DeviceLogFunc();
    AccountContactUsOperation(std::string senderEmail, std::string issueType, std::string name, std::string notes,
                              std::shared_ptr<IAccountWebServerConfig> config);

protected:
    void Begin() override { RunOperation(); }
    engine::Routine Request() override;

private:
    std::string m_SenderEmail, m_IssueType, m_Name, m_Notes;
};

class ACCOUNTS_API AccountSignOutOperation : public AccountOperation {
public:
    explicit AccountSignOutOperation(std::shared_ptr<IAccountWebServerConfig> config);

protected:
    void Begin() override;
    engine::Routine Request() override;

private:
    void DeleteTokens();
};

} // namespace VumoStore
