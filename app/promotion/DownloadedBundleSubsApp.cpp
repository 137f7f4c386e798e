/*
 * Shows a promoted product in one of several states and acts on taps according to that state.
 * Start refreshes the resolver, which picks the state; its hooks then hide the old state's object,
 * show the new one and attach its button. A state's numeric value is also its index in the toggle
 * data, so the order of the enum and of that data must agree. Taps lead to the store page behind
 * the parental gate, to an info popup, or into the product itself.
 */
#include "app/promotion/DownloadedBundleSubsApp.h"

#include "app/promotion/InfoPopupView.h"
#include "app/promotion/ProductPromoController.h"

#include "screens/apps/StoreBundlesAppUtil.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/Button.h"
#include "platform/UrlOpener.h"

namespace VumoProductPromo {

using State = DownloadedBundleSubsState;

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterDownloadedBundleSubsApp() { engine::TypeRegistry::Register<DownloadedBundleSubsApp>(); }

// The order matters: an unsupported platform gives Info even if the product is installed. The
// running product counts as installed. An installed product on a supported platform gives Play
// under V2 and Installed otherwise; what remains is Download.
State DownloadedBundleSubsProductStateResolver::ResolveState() {
    if (!ProductStoreResolver.IsCurrentPlatformSupported()) return State::Info;
    if (ProductStoreResolver.IsCurrentProduct() || ProductStoreResolver.IsProductInstalled())
        return Version == ProductPromoVersion::V2 ? State::Play : State::Installed;
    return State::Download;
}

const VumoStore::ProductStoreResolver* DownloadedBundleSubsApp::ProductStoreResolver() {
    return &ProductStateResolver()->ProductStoreResolver;
}

// Built on first use from the app name and promo version of that moment; later changes to either
// do not reach it. The returned pointer leads into this component and must not outlive it.
VumoStore::AbstractProductStateResolver<State>* DownloadedBundleSubsApp::ProductStateResolver() {
    if (!m_Resolver) {
        m_Resolver.emplace();
        m_Resolver->ProductStoreResolver = VumoStore::ProductStoreResolver(m_AppName);
        m_Resolver->Version = m_ProductPromoVersion;
        // The resolver is a member of this component, so a strong reference in its hooks would
        // form a cycle and keep the component alive forever.
        engine::WeakRef<DownloadedBundleSubsApp> weak(SelfRef<DownloadedBundleSubsApp>());
        m_Resolver->PreStateActivationAction = [weak] {
            if (auto self = weak.Lock()) self->OnPreStateActivation();
        };
        m_Resolver->PostStateActivationAction = [weak](State state) {
            if (auto self = weak.Lock()) self->OnPostStateActivation(state);
        };
    }
    return &*m_Resolver;
}

void DownloadedBundleSubsApp::OnPreStateActivation() {
    // Has to run while CurrentState still names the state being left, as that is the object hidden
    // here.
    const auto index = static_cast<std::size_t>(ProductStateResolver()->CurrentState);
    if (index < m_ProductPromoHampraToggleData.size() && m_ProductPromoHampraToggleData[index].m_ToggleObject)
        m_ProductPromoHampraToggleData[index].m_ToggleObject->SetActive(false);
}

void DownloadedBundleSubsApp::OnPostStateActivation(State state) {
    const auto index = static_cast<std::size_t>(state);
    // Toggle data shorter than the list of states, or an entry without an object, is allowed; that
    // state then shows nothing.
    if (index >= m_ProductPromoHampraToggleData.size() || !m_ProductPromoHampraToggleData[index].m_ToggleObject) return;
    auto& toggle = m_ProductPromoHampraToggleData[index];
    toggle.m_ToggleObject->SetActive(true);
    if (!toggle.m_ToggleObjectButton) return;
    // A state can be activated more than once; without this, a tap after two activations would run
    // its action twice.
    toggle.m_ToggleObjectButton->onClick().RemoveAllListeners();
    engine::WeakRef<DownloadedBundleSubsApp> weak(SelfRef<DownloadedBundleSubsApp>());
    // The state is captured by value, so the tap acts for the state this button was set up for.
    // Installed has no branch: its button does nothing.
    toggle.m_ToggleObjectButton->onClick().AddListener([weak, state] {
        auto self = weak.Lock();
        if (!self) return;
        if (state == State::Download) self->Download();
        else if (state == State::Info) self->Info();
        else if (state == State::Play) self->Play();
    });
}

void DownloadedBundleSubsApp::Start() { ProductStateResolver()->RefreshState(); }

void DownloadedBundleSubsApp::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_BackButtonReference);
    for (auto& toggle : m_ProductPromoHampraToggleData) {
        map.Remap(toggle.m_ToggleObject);
        map.Remap(toggle.m_ToggleObjectButton);
    }
}

// Action and abbreviated app name form one value, separated by a space: "Play" for an app
// abbreviated "AB" is sent as "Play AB".
void DownloadedBundleSubsApp::Track(const std::string& action) {
    VumoStore::StoreAnalytics::TrackEvent(
        ProductPromoAnalytics::Event_ProductPromoResults,
        {{"Context", m_Context},
         {"Action", action + " " + VumoStore::StoreBundlesAppNameHelper::GetAbbreviatedAnalyticAppName(m_AppName)}});
}

void DownloadedBundleSubsApp::Download() {
    // Tracked before the services are looked up, so the tap is counted even when there is no
    // facade to open the gate.
    Track("Download");
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    if (!facade) return;
    // The callback takes a copy of the name, so it does not depend on this component still
    // existing when the gate is passed.
    const auto app = m_AppName;
    facade->OpenAndGotoParentalLock(
        "Product Promo", [app] { VumoStore::StoreBundlesAppUtil::OpenStorePageByAppName(app); }, nullptr, nullptr);
}

void DownloadedBundleSubsApp::Info() {
    Track("Info");
    auto factory = VumoStore::StoreServices::Get<VumoStore::IStoreFactory>();
    auto runner = VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>();
    if (!factory || !runner) return;
    auto popup = factory->CreateCoordinator<InfoPopupCoordinator>("");
    popup->CloseAction = [runner] { runner->CloseIfNotBusy(); };
    runner->RunNext(popup);
}

void DownloadedBundleSubsApp::Play() {
    Track("Play");
    // Under V2 the product being promoted may be the app already running. Play then presses the
    // back button to leave the promo instead of opening a link to itself, and returns even when no
    // back button is set.
    if (ProductStoreResolver()->IsCurrentProduct() && m_ProductPromoVersion == ProductPromoVersion::V2) {
        if (m_BackButtonReference) m_BackButtonReference->onClick().Invoke();
        return;
    }
    auto prefs = VumoStore::StorePrefs::Instance();
    const std::string id = prefs ? prefs->BundlesAppsPrefs().GetBundleIdOrUrlScheme(m_AppName) : std::string();
    // Without an id there is nothing to open (not the bare "://").
    if (!id.empty()) platform::UrlOpener::OpenURL(id + "://");
}

// Waits on the view's coroutine, so this coordinator's routine stays active while the popup is
// being run.
engine::Routine InfoPopupCoordinator::RunImpl() {
    auto self = shared_from_this();
    auto loader = StoreFactory()->CreateViewLoader<PipkinBundle::Store::InfoPopupView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<PipkinBundle::Store::InfoPopupView>& view) {
        view->CloseAction = [self] {
            // CloseAction is looked up at the tap, and a popup without one ignores the button.
            if (self->CloseAction) self->CloseAction();
        };
        // The back key closes it as its close button does.
        view->BackAction = view->CloseAction;
    };
    co_await CoordinatorRunner()->OpenViewAsCoroutine(loader, true, false);
}

} // namespace VumoProductPromo
