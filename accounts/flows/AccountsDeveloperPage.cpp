#include "accounts/flows/AccountsDeveloperPage.h"

#include "accounts/model/AccountModel.h"

#include "app/startup/AppStartup.h"
#include "app/startup/ScreensDeveloperPage.h"

#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreServices.h"

#include "engine/core/Engine.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "platform/SecureStorage.h"

#include <imgui.h>

#include <memory>

namespace VumoStore::Accounts {

namespace {

char g_Email[128] = "grown.up@example.org";
char g_Password[128] = "wooden-spoon";
std::shared_ptr<AccountOperation> g_Operation;
std::string g_Last;

engine::Ref<AccountModel> Model() {
    PipkinApp::ScreensDeveloperPage::BootedRunner();
    auto store = StoreServices::Get<IStoreModel>();
    return store ? store->Account().As<AccountModel>() : nullptr;
}

void Submit() {
    {
        const std::string server = AccountWebServerConfig::ConfiguredServerUrl();
        ImGui::TextWrapped("Service: %s", server.empty() ? "none (nothing leaves the device)" : server.c_str());
        ImGui::Text("Tokens kept in: %s", platform::SecureStorage::Kind().c_str());
        auto model = Model();
        if (!model) {
            ImGui::Text("The account model is not running.");
            return;
        }
        ImGui::Text("Signed in: %s", model->IsUserSignedIn() ? "yes" : "no");
        ImGui::InputText("E-mail", g_Email, sizeof g_Email);
        ImGui::InputText("Password", g_Password, sizeof g_Password, ImGuiInputTextFlags_Password);
        const bool busy = g_Operation && g_Operation->keepWaiting();
        if (!busy) {
            if (ImGui::Button("Create")) g_Operation = model->AccountCreation(g_Email, g_Password);
            ImGui::SameLine();
            if (ImGui::Button("Sign in"))
                g_Operation = model->AccountSignIn(g_Email, g_Password, AccountSignInOperationAuthType::Password);
            ImGui::SameLine();
            if (ImGui::Button("Sign out")) g_Operation = model->AccountSignOut();
            ImGui::SameLine();
            if (ImGui::Button("Profile")) g_Operation = model->AccountFetchInfo(nullptr, -1);
        }
        if (g_Operation) g_Last = std::string(ToString(g_Operation->State())) + " / " + ToString(g_Operation->Error());
        ImGui::Text("Last request: %s", g_Last.empty() ? "none" : g_Last.c_str());
        if (ImGui::Button("Grown-ups' page (behind the gate)", ImVec2(-1, 0)))
            AccountsDeveloperPage::OpenGrownUpsPage();
    }
}

} // namespace

void AccountsDeveloperPage::Install() {
    PipkinApp::ScreensDeveloperPage::AddOpener("VumoStore.Accounts.AgeVerificationParentalLockView",
                                               &AccountsDeveloperPage::OpenGrownUpsPage);
    engine::RuntimeInitialize::Register(
        engine::RuntimeInitializeLoadType::AfterSceneLoad,
        [] {
            // A screen opened at start for a picture is shown without the overlay's pages.
            if (engine::DeveloperGui::enabled() && PipkinApp::AppStartup::options().showView.empty())
                engine::DeveloperPages::Add("Accounts", &Submit);
        },
        "VumoStore.Accounts.AccountsDeveloperPage");
}

void AccountsDeveloperPage::OpenGrownUpsPage() {
    PipkinApp::ScreensDeveloperPage::BootedRunner();
    auto facade = StoreServices::Get<IStoreFacade>();
    if (!facade) return;
    // The parents area itself, behind the gate as the title and the menu open it.
    facade->OpenAndGoToParentsArea("Developer Accounts Page", nullptr, nullptr, nullptr, nullptr, "Tab.Account");
}

} // namespace VumoStore::Accounts
