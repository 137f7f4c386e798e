// Test support for the family accounts: the screen layer's clean fixture, secure storage in a
// user-only file of the test's home, and the local account service on a free port with a
// temporary database and its test controls (scripted answers, the last passcode, the requests
// received with their headers).
#pragma once

#include "accounts/web/AccountEndpoints.h"

#include "screens/tests/ScreensTestSupport.h"

#include "platform/SecureStorage.h"

#include <AccountServer.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace accounts_test {

class AccountsFixture : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        platform::SecureStorage::SetImplementation(
            platform::MakeFileSecureStorage((home() / "secrets" / "secure-storage.json").string()));
        account_server::Options options;
        options.databasePath = (home() / "accounts.sqlite").string();
        options.testControls = true;
        options.scryptN = 1024;
        options.log = [](const std::string&) {};
        server = std::make_unique<account_server::AccountServer>(options);
        ASSERT_TRUE(server->StartInBackground());
        base = "http://127.0.0.1:" + std::to_string(server->Port());
        config = std::make_shared<VumoStore::AccountWebServerConfig>(base, "test-client", 0);
    }
    void TearDown() override {
        server->Stop();
        server.reset();
        platform::SecureStorage::SetImplementation(nullptr);
        ScreensFixture::TearDown();
    }

    // Steps frames until the operation has ended.
    template <class Op>
    void Wait(const std::shared_ptr<Op>& op) {
        ASSERT_TRUE(FramesUntil([&] { return !op->keepWaiting(); })) << "the operation never ended";
    }

    // The next `count` requests "METHOD /path" get this answer (status 0: only the delay).
    void Script(const std::string& request, int status, const std::string& body = "", int delayMs = 0, int count = 1) {
        nlohmann::json script = {
            {"request", request}, {"status", status}, {"body", body}, {"delay_ms", delayMs}, {"count", count}};
        httplib::Client(base).Post("/_test/script", script.dump(), "application/json");
    }
    nlohmann::json Requests() {
        auto res = httplib::Client(base).Get("/_test/requests");
        return res ? nlohmann::json::parse(res->body) : nlohmann::json::array();
    }
    int CountRequests(const std::string& request) {
        int n = 0;
        for (auto& r : Requests())
            if (r["request"] == request) ++n;
        return n;
    }
    void ClearRequests() { httplib::Client(base).Post("/_test/reset", "", "application/json"); }
    std::string LastPasscode() {
        auto res = httplib::Client(base).Get("/_test/passcode");
        return res ? nlohmann::json::parse(res->body).value("code", "") : "";
    }

    // Creates an account on the service; the configuration then holds its tokens.
    void CreateAccount(const std::string& email = "grown.up@example.org",
                       const std::string& password = "wooden-spoon") {
        auto op = VumoStore::AccountOperation::Start<VumoStore::AccountCreationOperation>(email, password, config);
        Wait(op);
        ASSERT_EQ(op->State(), VumoStore::AccountOperationState::Complete);
    }

    std::unique_ptr<account_server::AccountServer> server;
    std::string base;
    std::shared_ptr<VumoStore::AccountWebServerConfig> config;
};

} // namespace accounts_test
