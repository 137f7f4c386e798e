// MockAccountModel: the account model developers run the screens against while mocking is on.
// Its flags live in memory only; its tokens are the mock tokens of MockAccountWebServerConfig,
// so a mock sign-in's token is seen by every later mock model; every operation it is asked for
// is built by the preset chosen for that operation's mock.
#pragma once

#include "devtools/Export.h"

#include "devtools/MockAccountOperations.h"

#include "screens/core/IAccountModel.h"

#include <memory>
#include <optional>
#include <string>

namespace VumoStore {

class DEVTOOLS_API MockAccountModel : public IAccountModel {
public:
    // The signed-in preset's address: a reserved test domain, never a real person's.
    static constexpr const char* kTestEmailAddress = "parent@example.invalid";

    MockAccountModel() : m_WebServerConfig(std::make_shared<MockAccountWebServerConfig>()) {}

    void Init() override {}
    void FetchData(engine::Action onComplete) override {
        if (onComplete) onComplete();
    }
    engine::Routine FetchDataAsync(engine::Action onComplete) override;
    // Signed in while the mock access token is there.
    bool IsUserSignedIn() const override { return m_WebServerConfig->AccessToken().has_value(); }
    bool ShouldDisplayGetStarted() const override { return m_ShouldDisplayGetStarted; }
    void SetShouldDisplayGetStarted(bool value) override { m_ShouldDisplayGetStarted = value; }

    bool IsAccountCreationInProgress = false;
    int AccountCreationSkippedCount = 0;
    std::optional<std::string> UserEmailAddress;
    bool IsKnownUser = false;

    bool HasSharedToken(const std::string&) const { return IsKnownUser; }
    std::optional<std::string> GetSharedToken(const std::string&) const {
        return IsKnownUser ? std::optional<std::string>(kMockToken) : std::nullopt;
    }
    void ReplaceTokens(const std::string&, const std::string&) {}
    const std::shared_ptr<MockAccountWebServerConfig>& WebServerConfig() const { return m_WebServerConfig; }

    // Each a new operation from the chosen preset of its mock; the arguments play no part.
    std::shared_ptr<MockAccountSignInOperation> AccountSignIn();
    std::shared_ptr<MockAccountSignOutOperation> AccountSignOut();
    std::shared_ptr<MockAccountCreationOperation> AccountCreation();
    std::shared_ptr<MockAccountChangeEmailOperation> AccountChangeEmail();

private:
    std::shared_ptr<MockAccountWebServerConfig> m_WebServerConfig;
    bool m_ShouldDisplayGetStarted = true;
};

} // namespace VumoStore
