/*
 * Drives the family-app lists of the promotion scenes: each entry works out whether its app can be
 * played, downloaded or neither, then shows the matching object and hooks up the matching button.
 * The state passes through the entry's resolver, which calls back into the entry around each
 * state: the first hook clears what the second one sets up. Taps are reported before anything
 * opens, and store pages are reached through the facade's parental lock. The list controller adds
 * its own start-up, moving the running app's entry to the front and hiding the download-all
 * button.
 */
#include "app/promotion/FamilyAppLists.h"

#include "app/promotion/ProductPromoController.h"

#include "screens/apps/StoreBundlesAppUtil.h"
#include "screens/core/IStoreFacade.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/Button.h"
#include "platform/UrlOpener.h"

namespace VumoProductPromo {

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterFamilyAppLists() {
    engine::TypeRegistry::Register<HampraApp>();
    engine::TypeRegistry::Register<HampraAppsController>();
    engine::TypeRegistry::Register<DownloadedAppsAppsController>();
    engine::TypeRegistry::Register<DownloadedBundleSubsAppsController>();
}

namespace {

void TrackResult(const std::string& context, const std::string& action) {
    VumoStore::StoreAnalytics::TrackEvent(ProductPromoAnalytics::Event_ProductPromoResults,
                                          {{"Context", context}, {"Action", action}});
}

std::string ShortName(VumoStore::StoreBundlesAppName app) {
    return VumoStore::StoreBundlesAppNameHelper::GetAbbreviatedAnalyticAppName(app);
}

// Null when no facade is registered; the callers then open nothing.
engine::Ref<VumoStore::IStoreFacade> Facade() {
    if (!VumoStore::StoreServices::Has<VumoStore::IStoreFacade>()) return nullptr;
    return VumoStore::StoreServices::Get<VumoStore::IStoreFacade>();
}

} // namespace

// ---- the subscription brand's entries ----

HampraState HampraStateResolver::ResolveState() {
    // This app is playable whatever the platform or installation checks would say. For another
    // app, installation counts only on a supported platform.
    if (ProductStoreResolver.IsCurrentProduct()) return HampraState::PlayNow;
    if (ProductStoreResolver.IsCurrentPlatformSupported())
        return ProductStoreResolver.IsProductInstalled() ? HampraState::PlayNow : HampraState::Download;
    return HampraState::PlatformNotSupported;
}

const VumoStore::ProductStoreResolver* HampraApp::ProductStoreResolver() {
    return &ProductStateResolver()->ProductStoreResolver;
}

VumoStore::AbstractProductStateResolver<HampraState>* HampraApp::ProductStateResolver() {
    // Built on first use with the m_AppName of that moment, so the name has to be set before
    // Start; a later change does not reach the resolver.
    if (!m_Resolver) {
        m_Resolver.emplace();
        m_Resolver->ProductStoreResolver = VumoStore::ProductStoreResolver(m_AppName);
        // The entry owns the resolver that stores these actions, so strong references would let
        // the entry keep itself alive.
        engine::WeakRef<HampraApp> weak(SelfRef<HampraApp>());
        m_Resolver->PreStateActivationAction = [weak] {
            if (auto self = weak.Lock()) self->OnPreStateActivation();
        };
        m_Resolver->PostStateActivationAction = [weak](HampraState state) {
            if (auto self = weak.Lock()) self->OnPostStateActivation(state);
        };
    }
    return &*m_Resolver;
}

void HampraApp::OnPreStateActivation() {
    for (const auto& object : {m_PlayNowObject, m_DownloadObject, m_PlatformNotSupportedObject})
        if (object) object->SetActive(false);
    // The state can be refreshed many times; without this each pass would add a listener, and one
    // tap would report and open more than once.
    for (const auto& button : {m_PlayNowButton, m_DownloadButton})
        if (button) button->onClick().RemoveAllListeners();
}

void HampraApp::OnPostStateActivation(HampraState state) {
    engine::WeakRef<HampraApp> weak(SelfRef<HampraApp>());
    switch (state) {
    case HampraState::PlayNow:
        if (m_PlayNowObject) m_PlayNowObject->SetActive(true);
        if (m_PlayNowButton)
            m_PlayNowButton->onClick().AddListener([weak] {
                if (auto self = weak.Lock()) self->PlayNow();
            });
        break;
    case HampraState::Download:
        if (m_DownloadObject) m_DownloadObject->SetActive(true);
        if (m_DownloadButton)
            m_DownloadButton->onClick().AddListener([weak] {
                if (auto self = weak.Lock()) self->Install();
            });
        break;
    case HampraState::PlatformNotSupported:
        if (m_PlatformNotSupportedObject) m_PlatformNotSupportedObject->SetActive(true);
        break;
    }
}

// Swaps places with the entry at the head of the first row. If this entry is at index 2 of another
// row, the head entry goes to index 2 there and this one to index 0 of the first row. A head
// object that is no HampraApp stays in the row, behind this entry.
void HampraApp::MoveToFront() {
    if (!m_FirstGameRow) return;
    auto self = transform();
    if (m_FirstGameRow->childCount() > 0) {
        auto first = m_FirstGameRow->GetChild(0);
        if (first && first != self && first->GetComponent<HampraApp>()) {
            // Read before anything is reparented, since moving the other entry can shift this
            // index.
            const int index = self->GetSiblingIndex();
            first->SetParent(self->parent(), false);
            first->SetSiblingIndex(index);
        }
    }
    self->SetParent(m_FirstGameRow, false);
    self->SetSiblingIndex(0);
}

void HampraApp::Start() {
    if (ProductStoreResolver()->IsCurrentProduct()) MoveToFront();
    ProductStateResolver()->RefreshState();
}

void HampraApp::Track(const std::string& action) { TrackResult(m_Context, action + " " + ShortName(m_AppName)); }

void HampraApp::PlayNow() {
    Track("Play Now");
    // This app is not launched by URL: it goes to its title if the facade allows that, and
    // otherwise the tap ends here, already reported.
    if (ProductStoreResolver()->IsCurrentProduct()) {
        auto facade = Facade();
        if (facade && facade->CanNavigateToAppTitle()) facade->NavigateToAppTitle();
        return;
    }
    auto prefs = VumoStore::StorePrefs::Instance();
    const std::string id = prefs ? prefs->BundlesAppsPrefs().GetBundleIdOrUrlScheme(m_AppName) : std::string();
    if (!id.empty()) platform::UrlOpener::OpenURL(id + "://");
}

void HampraApp::Install() {
    // Reported before the parental lock, so this counts taps, not visits to the store.
    Track("Download");
    auto facade = Facade();
    if (!facade) return;
    // Copied so that the callback does not need the entry, which may be gone once the lock is
    // passed.
    const auto app = m_AppName;
    facade->OpenAndGotoParentalLock(
        "Product Promo", [app] { VumoStore::StoreBundlesAppUtil::OpenStorePageByAppName(app); }, nullptr, nullptr);
}

void HampraApp::OnAfterInstantiate(const engine::CloneMap& map) {
    // A clone's references can still point into the original hierarchy; the map swaps them for the
    // copies. A new Ref field needs its own line here.
    map.Remap(m_FirstGameRow);
    map.Remap(m_PlayNowObject);
    map.Remap(m_DownloadObject);
    map.Remap(m_PlatformNotSupportedObject);
    map.Remap(m_PlayNowButton);
    map.Remap(m_DownloadButton);
}

// ---- the family list with its download-all button ----

void DownloadedBundleSubsAppsController::Start() {
    FamilyAppsController<DownloadedBundleSubsState>::Start();
    if (m_DownloadAllButtonReference) {
        engine::WeakRef<DownloadedBundleSubsAppsController> weak(SelfRef<DownloadedBundleSubsAppsController>());
        m_DownloadAllButtonReference->onClick().AddListener([weak] {
            if (auto self = weak.Lock()) self->DownloadAll();
        });
    }
    OrderApps();
    DeactivateDownloadAll();
    if (m_BottomOverlayGP) m_BottomOverlayGP->SetActive(true);
}

void DownloadedBundleSubsAppsController::OrderApps() {
    // Changes only the order under the parent, not m_StoreProductApps. The first match ends the
    // search, and unset entries are skipped.
    for (auto& app : m_StoreProductApps) {
        if (!app || !app->ProductStoreResolver() || !app->ProductStoreResolver()->IsCurrentProduct()) continue;
        app->transform()->SetSiblingIndex(0);
        return;
    }
}

// Opens one store page behind the parental lock; the entries of the list are not involved.
void DownloadedBundleSubsAppsController::DownloadAll() {
    TrackResult(m_Context, "DownloadAll");
    auto facade = Facade();
    if (!facade) return;
    facade->OpenAndGotoParentalLock(
        "Product Promo", [] { VumoStore::StoreBundlesAppUtil::OpenAppleStoreHampraProductPage(); }, nullptr, nullptr);
}

void DownloadedBundleSubsAppsController::DeactivateDownloadAll() {
    if (m_DownloadAllButtonReference) m_DownloadAllButtonReference->gameObject()->SetActive(false);
}

void DownloadedBundleSubsAppsController::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_BottomOverlayiOS);
    map.Remap(m_BottomOverlayGP);
    map.Remap(m_DownloadAllButtonReference);
    for (auto& app : m_StoreProductApps) map.Remap(app);
}

} // namespace VumoProductPromo
