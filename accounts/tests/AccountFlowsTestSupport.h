// Test support for the account flows: the real root view controller, runner, factory and store
// model with the account model over the local account service, analytics recorded, and helpers
// that find the top view, run a flow until the runner rests and read the service's database.
#pragma once

#include "AccountsTestSupport.h"

#include "accounts/model/AccountModel.h"

#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/RootViewController.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/tests/AnalyticsTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <sqlite3.h>

#include <vector>

namespace accounts_test {

struct RecordingTracker : screens_test::RecordingTracker {
    // Returns copies in the order the events were recorded, and an empty list if the name did not
    // occur.
    std::vector<VumoCore::Analytics::EventInfo> Named(const std::string& name) const {
        std::vector<VumoCore::Analytics::EventInfo> out;
        for (auto& [e, info] : events)
            if (e == name) out.push_back(info);
        return out;
    }
};

// Builds the real screen stack on top of the account service. SetUp changes process-wide state,
// namely the service registrations, the account model function, the tracker and the reachability
// provider, and TearDown undoes the last three.
class FlowsFixture : public AccountsFixture {
protected:
    void SetUp() override {
        AccountsFixture::SetUp();
        engine::EventSystem::current();
        tracker = std::make_shared<RecordingTracker>();
        // Registered before the view controller and the models exist, so events sent while they
        // are being set up are recorded too.
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
        root = VumoStore::RootViewController::CreateInstance();
        // Fatal, because the canvas root is read through this reference two lines on.
        ASSERT_TRUE(root);
        runner = VumoStore::CoordinatorRunner::Create(root);
        storeFactory = engine::MakeRef<VumoStore::StoreFactory>(root->CanvasRoot());
        for (auto& registration : VumoStore::IStoreFactory::DefaultRegistrations()) registration(*storeFactory);
        VumoStore::StoreServices::Register<VumoStore::IStoreFactory>(
            engine::Ref<VumoStore::IStoreFactory>(storeFactory));
        VumoStore::StoreServices::Register<VumoStore::ICoordinatorRunner>(
            engine::Ref<VumoStore::ICoordinatorRunner>(runner));
        // CreateAccountModelFunc returns a reference to a shared function. The old value is kept
        // so that TearDown can put it back for other tests.
        savedModelFunc = VumoStore::StoreModel::CreateAccountModelFunc();
        // A local copy lets the lambda hold the config itself instead of a pointer to the fixture.
        auto cfg = config;
        VumoStore::StoreModel::CreateAccountModelFunc() = [cfg] {
            return engine::Ref<VumoStore::IAccountModel>(engine::MakeRef<VumoStore::Accounts::AccountModel>(cfg));
        };
        // The store model gets its account model from the function replaced above, so it has to be
        // created after that.
        storeModel = engine::MakeRef<VumoStore::StoreModel>();
        storeModel->Init();
        VumoStore::StoreServices::Register<VumoStore::IStoreModel>(engine::Ref<VumoStore::IStoreModel>(storeModel));
        account = storeModel->Account().As<VumoStore::Accounts::AccountModel>();
        // The provider reads the member on every call, so a test goes offline just by assigning
        // reachability.
        engine::Application::SetReachabilityProvider([this] { return reachability; });
    }
    void TearDown() override {
        // The provider captured this fixture and must be gone before the fixture is destroyed.
        engine::Application::SetReachabilityProvider(nullptr);
        VumoStore::StoreModel::CreateAccountModelFunc() = savedModelFunc;
        VumoCore::Analytics::AnalyticsService::ResetForTesting();
        AccountsFixture::TearDown();
    }

    // Runs the flow and steps frames until the runner rests.
    void Run(std::shared_ptr<VumoStore::Coordinator> flow) {
        runner->RunNext(std::move(flow));
        Settle();
    }
    // ASSERT_TRUE leaves only this function. After a flow that never rests the calling test goes
    // on, with the failure recorded.
    void Settle() {
        ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 10.0)) << "the flow never rested";
    }

    // The open view of type T, if any.
    template <class T>
    engine::Ref<T> Shown() {
        // Gives a null reference when no such view is under the canvas root, so check it before
        // use.
        return root->CanvasRoot()->GetComponentInChildren<T>();
    }
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        // The click event is invoked directly, bypassing the input system, so a disabled button
        // has to be caught here.
        ASSERT_TRUE(button->interactable()) << "the button is inert";
        button->onClick().Invoke();
    }

    // Rows of the service's database: one vector of column texts per row.
    std::vector<std::vector<std::string>> Query(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3* db = nullptr;
        // Opened read-only, so a query cannot change the data the service works on.
        if (sqlite3_open_v2((home() / "accounts.sqlite").string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            // With faulty SQL the statement stays null and the loop is skipped. An empty result
            // can therefore mean a failed open, bad SQL or no matching rows.
            sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
            while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                    auto* text = sqlite3_column_text(stmt, i);
                    // A NULL column becomes an empty text, since a std::string cannot be built
                    // from a null pointer.
                    row.push_back(text ? reinterpret_cast<const char*>(text) : "");
                }
                rows.push_back(row);
            }
            // Finalized before the close, because SQLite refuses to close a connection with open
            // statements. The close also runs after a failed open, which can still leave a handle
            // to release.
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return rows;
    }

    std::shared_ptr<RecordingTracker> tracker;
    engine::Ref<VumoStore::RootViewController> root;
    std::shared_ptr<VumoStore::CoordinatorRunner> runner;
    engine::Ref<VumoStore::StoreFactory> storeFactory;
    engine::Ref<VumoStore::StoreModel> storeModel;
    engine::Ref<VumoStore::Accounts::AccountModel> account;
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<engine::Ref<VumoStore::IAccountModel>()> savedModelFunc;
};

} // namespace accounts_test
