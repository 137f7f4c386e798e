/*
 * Shows the family's other apps in a panel, lets each entry pick its look and its button's action
 * from what is installed, and sends both ways out of the app through the grown-up gate. A tap
 * travels from the entry through the action the controller gave it to the view's action, and from
 * there to the coordinator, which runs the gate. The coordinator must set the view's actions
 * before the view appears, since that is when the controller passes them on to the entries. The
 * banner is the way in: it turns touch off before opening the panel and relies on the close
 * callback to turn it on again.
 */
#include "app/startup/CrossAppNavigation.h"

#include "screens/apps/StoreBundlesAppUtil.h"
#include "screens/core/AccountFlows.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"

#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/Button.h"
#include "platform/UrlOpener.h"

#include <nlohmann/json.hpp>

namespace PipkinBundle::Store::CrossAppNavigation {

using VumoStore::StoreBundlesAppName;
using VumoStore::StoreBundlesAppUtil;

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterCrossAppNavigation() {
    VumoStore::ReferenceableViewAttribute::Mark<CrossAppNavigationView>();
    engine::TypeRegistry::Register<CrossAppNavigationProduct>();
    engine::TypeRegistry::Register<CrossAppNavigationController>();
    engine::TypeRegistry::Register<CrossAppNavigationBannerController>();
}

namespace {

void SetTouchEnabled(bool enabled) {
    // Uses a dispatcher only if one already exists; without one the call has no effect.
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance()) dispatcher->SetEnabled(enabled);
}
} // namespace

std::string CrossAppNavigationAnalytics::GetContextValue() {
    return StoreBundlesAppUtil::AreAllAvailableAppsInstalled() ? "All Apps Downloaded" : "Not All Apps Downloaded";
}

CrossAppNavigationState CrossAppNavigationStateResolver::ResolveState() {
    // Checked first because an installed app would otherwise stop at Play. With three available
    // apps and two installed, those two resolve to Play and the third to Download; once the third
    // is installed, all three resolve to PlayWhenAllAppsDownloaded.
    if (StoreBundlesAppUtil::AreAllAvailableAppsInstalled()) return CrossAppNavigationState::PlayWhenAllAppsDownloaded;
    return ProductStoreResolver.IsProductInstalled() ? CrossAppNavigationState::Play
                                                     : CrossAppNavigationState::Download;
}

// ---- one entry ----

const VumoStore::ProductStoreResolver* CrossAppNavigationProduct::ProductStoreResolver() {
    return &ProductStateResolver()->ProductStoreResolver;
}

VumoStore::AbstractProductStateResolver<CrossAppNavigationState>* CrossAppNavigationProduct::ProductStateResolver() {
    // Built once, at first use, from the m_AppName of that moment. The name must therefore be set
    // before anything asks for the resolver; changing it later does not rebuild it.
    if (!m_Resolver) {
        m_Resolver.emplace();
        m_Resolver->ProductStoreResolver = VumoStore::ProductStoreResolver(m_AppName);
        // The resolver is a member of this component, so a strong reference in its actions would
        // make the component keep itself alive. With the weak one, an action that runs after the
        // component is gone does nothing.
        engine::WeakRef<CrossAppNavigationProduct> weak(SelfRef<CrossAppNavigationProduct>());
        m_Resolver->PreStateActivationAction = [weak] {
            if (auto self = weak.Lock()) self->OnPreStateActivation();
        };
        m_Resolver->PostStateActivationAction = [weak](CrossAppNavigationState state) {
            if (auto self = weak.Lock()) self->OnPostStateActivation(state);
        };
    }
    return &*m_Resolver;
}

void CrossAppNavigationProduct::OnPreStateActivation() {
    const auto index = static_cast<std::size_t>(ProductStateResolver()->CurrentState);
    // Hides the look of the state the resolver holds at this point, before the look of the new
    // state is shown. The bounds and null checks allow for entries authored with fewer looks than
    // there are states.
    if (index < m_StateObjects.size() && m_StateObjects[index]) m_StateObjects[index]->SetActive(false);
}

void CrossAppNavigationProduct::OnPostStateActivation(CrossAppNavigationState state) {
    const auto index = static_cast<std::size_t>(state);
    // The state's number is its place in the list: PlayWhenAllAppsDownloaded is 2 and so needs a
    // third element. Without a look for the state, the button's listeners also stay as they are.
    if (index >= m_StateObjects.size() || !m_StateObjects[index]) return;
    m_StateObjects[index]->SetActive(true);
    if (!m_ContainerButton) return;
    // Each activation replaces the listener. If they piled up, an entry that went from Download to
    // Play would do both on one tap.
    m_ContainerButton->onClick().RemoveAllListeners();
    engine::WeakRef<CrossAppNavigationProduct> weak(SelfRef<CrossAppNavigationProduct>());
    m_ContainerButton->onClick().AddListener([weak, state] {
        auto self = weak.Lock();
        if (!self) return;
        if (state == CrossAppNavigationState::Download) self->Download();
        else self->Play();
    });
}

void CrossAppNavigationProduct::Start() {
    // All looks go off first, because the pre-activation hook hides only the one of the current
    // state, and a template may leave several active. The refresh then shows the one that applies.
    for (const auto& look : m_StateObjects)
        if (look) look->SetActive(false);
    ProductStateResolver()->RefreshState();
}

void CrossAppNavigationProduct::OnAfterInstantiate(const engine::CloneMap& map) {
    // A cloned entry may still refer to the button and looks of its source; the map translates
    // them to the clone's own objects.
    map.Remap(m_ContainerButton);
    for (auto& look : m_StateObjects) map.Remap(look);
}

namespace {
std::string BundleIdOrUrlScheme(StoreBundlesAppName appName) {
    auto prefs = VumoStore::StorePrefs::Instance();
    // Missing preferences give the same empty text as an app without an id, so CanOpenApp and
    // OpenApp treat both as an app that cannot be opened.
    return prefs ? prefs->BundlesAppsPrefs().GetBundleIdOrUrlScheme(appName) : std::string();
}
} // namespace

bool CrossAppNavigationProduct::CanOpenApp(StoreBundlesAppName appName) {
    return !BundleIdOrUrlScheme(appName).empty();
}

bool CrossAppNavigationProduct::OpenApp(StoreBundlesAppName appName) {
    const std::string id = BundleIdOrUrlScheme(appName);
    if (id.empty()) return false;
    platform::UrlOpener::OpenURL(id + "://");
    return true;
}

void CrossAppNavigationProduct::Play() {
    // Reported before the check below, so a tap counts even when there is no id or no PlayAction
    // and nothing opens.
    VumoStore::StoreAnalytics::TrackEvent(
        CrossAppNavigationAnalytics::Event_CrossAppNavResult,
        {{"Link", "Play " + VumoStore::StoreBundlesAppNameHelper::GetAbbreviatedAnalyticAppName(m_AppName)}});
    // Another app is a way out of this one: it opens only past the grown-up gate of the panel.
    if (CanOpenApp(m_AppName) && PlayAction) PlayAction(m_AppName);
}

void CrossAppNavigationProduct::Download() {
    VumoStore::StoreAnalytics::TrackEvent(
        CrossAppNavigationAnalytics::Event_CrossAppNavResult,
        {{"Link", "Download " + VumoStore::StoreBundlesAppNameHelper::GetAbbreviatedAnalyticAppName(m_AppName)}});
    if (DownloadAction) DownloadAction(m_AppName);
}

// ---- the list ----

void CrossAppNavigationController::Initialize(engine::ActionT<StoreBundlesAppName> productDownloadAction,
                                              engine::ActionT<StoreBundlesAppName> productPlayAction) {
    for (const auto& entry : m_StoreProductApps) {
        // The list holds entries by their base type. Null entries and those of another type are
        // passed over.
        auto product = entry.As<CrossAppNavigationProduct>();
        if (!product) continue;
        if (product->ProductStoreResolver()->IsCurrentPlatformSupported()) {
            // Button listeners read these actions at the moment of the tap, so they can be
            // assigned again without wiring the button anew.
            product->DownloadAction = productDownloadAction;
            product->PlayAction = productPlayAction;
        } else {
            product->gameObject()->SetActive(false);
        }
    }
}

void CrossAppNavigationController::RefreshStoreProductApps() {
    // One install can change more than its own entry: the last missing app moves all the others
    // from Play to PlayWhenAllAppsDownloaded. For that reason the whole list is resolved again.
    for (const auto& entry : m_StoreProductApps)
        if (entry)
            if (auto* resolver = entry->ProductStateResolver()) resolver->RefreshState();
}

void CrossAppNavigationController::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& entry : m_StoreProductApps) map.Remap(entry);
}

// ---- the view ----

void CrossAppNavigationView::OnAfterInstantiate(const engine::CloneMap& map) {
    ActionView::OnAfterInstantiate(map);
    map.Remap(m_CrossAppNavigationController);
}

void CrossAppNavigationView::OnWillAppear(bool animated) {
    ActionView::OnWillAppear(animated);
    // Copies the actions as they are now into the entries. One set on the view after this point
    // reaches them only at the next appearance.
    if (m_CrossAppNavigationController)
        m_CrossAppNavigationController->Initialize(ProductDownloadAction, ProductPlayAction);
}

void CrossAppNavigationView::ApplyTemplateFields(const nlohmann::json& fields,
                                                 const VumoStore::TemplateReferences& references) {
    ActionView::ApplyTemplateFields(fields, references);
    auto products = fields.find("m_Products");
    // Without a product list no controller is created here, which is why OnWillAppear checks for
    // one.
    if (products == fields.end() || !products->is_array()) return;
    m_CrossAppNavigationController = gameObject()->GetComponent<CrossAppNavigationController>();
    if (!m_CrossAppNavigationController)
        m_CrossAppNavigationController = gameObject()->AddComponent<CrossAppNavigationController>();
    for (const auto& entry : *products) {
        if (!entry.is_object()) continue;
        StoreBundlesAppName name = StoreBundlesAppName::Unknown;
        // An entry with an unknown app name, or below with a button that cannot be found, is left
        // out while the rest of the list still loads.
        if (!VumoStore::TryParseStoreBundlesAppName(entry.value("m_AppName", std::string()), name)) continue;
        auto button = references.Component<engine::Button>(entry, "m_Button");
        if (!button) continue;
        auto product = button->gameObject()->AddComponent<CrossAppNavigationProduct>();
        // Set straight after the component is added, before its resolver is first asked for, as
        // the resolver is built from this name.
        product->m_AppName = name;
        product->m_ContainerButton = button;
        // Positions stand for states, so a path that is not a string leaves a null in its place.
        // For ["a", 5, "c"] the looks are a, null, c: Play has none, and PlayWhenAllAppsDownloaded
        // still finds c at index 2.
        if (auto states = entry.find("m_States"); states != entry.end() && states->is_array())
            for (const auto& path : *states)
                product->m_StateObjects.push_back(path.is_string() ? references.Node(path.get<std::string>())
                                                                   : nullptr);
        m_CrossAppNavigationController->StoreProductApps().push_back(product);
    }
}

// ---- the flow ----

engine::Routine CrossAppNavigationCoordinator::RunImpl() {
    // The routine ends as soon as the panel has been requested; what follows is driven by the
    // view's actions.
    RunCrossAppNavigation();
    co_return;
}

void CrossAppNavigationCoordinator::RunCrossAppNavigation() {
    // Needs a coordinator owned by a shared_ptr, otherwise shared_from_this throws. The copies
    // held in the view's actions keep the coordinator alive after the routine has ended.
    auto self = shared_from_this();
    auto loader = StoreFactory()->CreateViewLoader<CrossAppNavigationView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<CrossAppNavigationView>& view) {
        view->ProductDownloadAction = [self](StoreBundlesAppName name) { self->OnProductRequestedDownload(name); };
        // (Play too passes the grown-up gate: see OnProductRequestedPlay)
        view->ProductPlayAction = [self](StoreBundlesAppName name) { self->OnProductRequestedPlay(name); };
        view->CloseAction = [self] { self->OnClose(); };
    };
    CoordinatorRunner()->OpenView(loader, true, false);
}

void CrossAppNavigationCoordinator::OnClose() {
    if (CloseAction) CloseAction();
}

void CrossAppNavigationCoordinator::RunParentalLock(std::function<void()> leave) {
    auto self = shared_from_this();
    auto gate = StoreFactory()->CreateCoordinator<VumoStore::ParentalLockCoordinator>("Cross-App Navigation");
    // Only a passed gate gets an action here. The panel is requested before leave runs, so that
    // request is already made when the store or the other app takes over.
    gate->PassAction = [self, leave] {
        self->RunCrossAppNavigation();
        leave();
    };
    CoordinatorRunner()->RunNext(gate);
}

void CrossAppNavigationCoordinator::OnProductRequestedDownload(StoreBundlesAppName appName) {
    // The name is captured by value because the function runs only after the gate, when this call
    // has long returned.
    RunParentalLock([appName] { StoreBundlesAppUtil::OpenStorePageByAppName(appName); });
}

// Playing an installed app goes through the gate as a download does, by choice: opening another
// app leaves this one as surely as a store page, and a child alone at the panel should be able to
// do neither. Without an app to open, Play asks for no gate (CrossAppNavigationProduct::Play).
void CrossAppNavigationCoordinator::OnProductRequestedPlay(StoreBundlesAppName appName) {
    RunParentalLock([appName] { CrossAppNavigationProduct::OpenApp(appName); });
}

// ---- the banner ----

void CrossAppNavigationBannerController::Show() {
    // Wires the button on each showing, so a banner that is only ever shown through here needs no
    // separate call to Initialize.
    Initialize();
    if (m_ContentContainer) m_ContentContainer->SetActive(true);
}
void CrossAppNavigationBannerController::Hide() {
    if (m_ContentContainer) m_ContentContainer->SetActive(false);
}
void CrossAppNavigationBannerController::SetVisibleState(bool visible) { visible ? Show() : Hide(); }

void CrossAppNavigationBannerController::Initialize() {
    if (!m_CrossAppNavigationButton) return;
    // Show comes through here each time. Without the removal, a second Show would add a second
    // listener and one tap would run the opening twice.
    m_CrossAppNavigationButton->onClick().RemoveAllListeners();
    engine::WeakRef<CrossAppNavigationBannerController> weak(SelfRef<CrossAppNavigationBannerController>());
    m_CrossAppNavigationButton->onClick().AddListener([weak] {
        if (auto self = weak.Lock()) self->OpenCrossAppNavigationPanel();
    });
}

void CrossAppNavigationBannerController::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_ContentContainer);
    map.Remap(m_CrossAppNavigationButton);
}

void CrossAppNavigationBannerController::OpenCrossAppNavigationPanel() {
    VumoStore::StoreAnalytics::TrackEvent(CrossAppNavigationAnalytics::Event_CrossAppNavImpression,
                                          {{"Context", CrossAppNavigationAnalytics::GetContextValue()}});
    auto facade = VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
    auto runner = VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>();
    if (!facade || !runner || runner->IsBusyOrOpen()) return;
    // Touch off means the screen belongs to something else (a game being entered, the menu's
    // own overlays): the banner's button, outside the touch system, waits for it too.
    if (auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance(); dispatcher && !dispatcher->enabled()) return;
    // Comes after all the early returns: from here on the close callback is what restores touch,
    // and a return past this point without opening the panel would leave it off.
    SetTouchEnabled(false);
    engine::WeakRef<CrossAppNavigationBannerController> weak(SelfRef<CrossAppNavigationBannerController>());
    facade->OpenAndGotoCrossAppNavigation("Cross-App Navigation", [weak] {
        // If the banner is destroyed while the panel is open, touch is still turned on again,
        // without going through the banner.
        if (auto self = weak.Lock()) self->OnClose();
        else SetTouchEnabled(true);
    });
}

void CrossAppNavigationBannerController::OnClose() { SetTouchEnabled(true); }

} // namespace PipkinBundle::Store::CrossAppNavigation
