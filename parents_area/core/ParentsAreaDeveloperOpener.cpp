// Developer aids for the parents area (developer mode only): the screens page and --show-view
// open it by "VumoParentsArea.ParentsAreaView" through the grown-up gate as the menu does, or by
// "VumoParentsArea.ParentsAreaView/Tab.Settings" (any tab deep link) with the gate answered for
// the developer, so each tab can be pictured.
#include "parents_area/core/ParentsAreaCoordinator.h"

#include "accounts/flows/ParentalLockView.h"

#include "app/startup/AppStartup.h"
#include "app/startup/ScreensDeveloperPage.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/StoreServices.h"
#include "screens/core/VumoStoreBindings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace VumoParentsArea {

namespace {

// Answers the gate once it waits, then removes itself.
class DeveloperGateAnswer : public engine::Component {
public:
    void Update() override {
        auto runner = std::dynamic_pointer_cast<VumoStore::CoordinatorRunner>(
            VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>().shared());
        if (!runner || runner->IsBusy() || runner->ViewLoaders().empty()) return;
        auto view = runner->ViewLoaders().back()->ViewBase();
        auto gate = view ? view.As<VumoStore::Accounts::ParentalLockView>() : nullptr;
        if (!gate || !gate->PassAction) return;
        gate->PassAction();
        engine::Object::Destroy(gameObject());
    }
};

void Open(const std::string& deepLink, bool answerGate) {
    PipkinApp::ScreensDeveloperPage::BootedRunner();
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    if (!facade) return;
    if (!VumoStore::VumoStoreBindings::CreateParentsAreaCoordinatorFunc()) ParentsAreaStoreSetup::Init();
    if (answerGate) {
        auto helper = engine::GameObject::Create("VumoParentsArea - DeveloperGateAnswer");
        engine::Object::DontDestroyOnLoad(helper);
        helper->AddComponent<DeveloperGateAnswer>();
    }
    facade->OpenAndGoToParentsArea("Developer", nullptr, nullptr, nullptr, nullptr, deepLink);
}

} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterParentsAreaDeveloperOpener() {
    engine::TypeRegistry::Register<DeveloperGateAnswer>();
    engine::RuntimeInitialize::Register(
        engine::RuntimeInitializeLoadType::BeforeSceneLoad,
        [] {
            if (!PipkinApp::AppStartup::options().developerMode) return;
            PipkinApp::ScreensDeveloperPage::AddOpener("VumoParentsArea.ParentsAreaView", [] { Open("", false); });
            for (const char* tab : {"Tab.Home", "Tab.Games", "Tab.Settings", "Tab.Apps", "Tab.Account"})
                PipkinApp::ScreensDeveloperPage::AddOpener(std::string("VumoParentsArea.ParentsAreaView/") + tab,
                                                           [tab] { Open(tab, true); });
        },
        "VumoParentsArea.ParentsAreaDeveloperOpener");
}

} // namespace VumoParentsArea
