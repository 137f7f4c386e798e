/*
 * Works out whether a sibling app can be played, fetched or neither, and paints that answer on its
 * list entry and the list's headings. An entry's Repaint reads the state from the provider found
 * for it and turns on the matching label node, while a tap runs the provider's click action.
 * Repaint also hands the provider a refresh action that sends DownloadedAppStateChangedEvent. A
 * download tap stores that action as the store-closed callback, and an entry whose receiver gets
 * the event reads its state again. The provider keeps the last state it computed, and a tap acts
 * on that one.
 */
#include "parents_area/view/FamilyApps.h"

#include "parents_area/core/ButtonProviders.h"
#include "parents_area/core/FeatureFlags.h"
#include "parents_area/view/GraphicMultiplexer.h"

#include "app/bindings/Config/ServicesConfig.h"
#include "app/bindings/DeviceInfo/DeviceUtil.h"
#include "app/bindings/InternalStore/VumoInternalStoreUtil.h"

#include "screens/apps/StoreBundlesAppUtil.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/core/StoreBundlesAppsPrefs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/UrlOpener.h"

namespace VumoParentsArea {

namespace {
// The app's store page on this platform, when it has one that can be opened.
bool HasStorePage(const VumoStore::StoreBundlesAppPrefs* prefs) {
    // A null prefs stops the test before it is dereferenced, so an app without prefs simply has no
    // page. Platform data alone is not enough: the address must also pass as a web address.
    return prefs && prefs->GetActiveAppPlatformData() &&
           PipkinApp::Bindings::ServicesConfig::IsWebAddress(prefs->UniversalStoreUrl());
}
} // namespace

// Starts from Unknown and not installed on each call, so an app removed since the last look loses
// its PlayNow. The result is stored as well as returned, because ClickAction later acts on the
// stored value. For example, an app that is not installed but has a store page gives DownloadApp,
// and once installed the next call gives PlayNow.
BundleAppDownloadState BundleAppDataProvider::DownloadState() {
    m_CurrentDownloadState = BundleAppDownloadState::Unknown;
    m_IsAppInstalled = false;
    const auto* prefs = VumoStore::StoreBundlesAppUtil::GetStoreBundlesAppPrefsByName(m_StoreBundlesAppName);
    if (prefs) {
        VumoDeviceInfo::DeviceUtil::App app;
        // The same value is the one ClickAction turns into an address to open the app, so the
        // check and the launch go by one identifier.
        app.BundleId = prefs->GetBundleIdOrUrlScheme();
        app.Name = VumoStore::ToString(m_StoreBundlesAppName);
        // One app is asked about, so a single positive answer settles it; an empty answer list
        // leaves the app counted as not installed.
        for (const auto& answer : VumoDeviceInfo::DeviceUtil::CheckAppsAvailability({app}))
            if (answer.Installed) m_IsAppInstalled = true;
    }
    // The flag for this app wins even without prefs or a positive check, so IsAppInstalled() can
    // be false while the state is PlayNow.
    if (m_IsAppInstalled || m_ThisAppGame) m_CurrentDownloadState = BundleAppDownloadState::PlayNow;
    // "Get it" only where there is a store page to go to.
    else if (HasStorePage(prefs)) m_CurrentDownloadState = BundleAppDownloadState::DownloadApp;
    return m_CurrentDownloadState;
}

// The action captures this component by plain pointer, so it must not be run after the component
// is gone. The view elements here fetch it at the tap and run it at once.
engine::Action BundleAppDataProvider::ClickAction() {
    return [this] {
        // A state already known is not computed again, so the tap does what the entry last showed.
        // If it is still Unknown after this look, neither branch below matches and the tap does
        // nothing.
        if (m_CurrentDownloadState == BundleAppDownloadState::Unknown) DownloadState();
        const std::string name = VumoStore::ToString(m_StoreBundlesAppName);
        using VumoStore::StoreAnalytics;
        if (m_CurrentDownloadState == BundleAppDownloadState::PlayNow) {
            StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaLink,
                                       {{"Link", "Play now"}, {"Tab", "Hampra"}, {"AppName", name}});
            // This app is already running, so playing it means closing the store. That stays
            // inside the app, hence the return before the gate; without a services provider or a
            // close action nothing happens.
            if (m_ThisAppGame) {
                auto services = gameObject()->GetComponent<IStoreServicesDataProvider>();
                if (auto close = services ? services->StoreCloseAction() : nullptr) close();
                return;
            }
            // Another app is a way out as much as its store page is: by choice it too asks the gate
            // each time, as every link out of the parents area does.
            const auto* prefs = VumoStore::StoreBundlesAppUtil::GetStoreBundlesAppPrefsByName(m_StoreBundlesAppName);
            const std::string target = prefs ? prefs->GetBundleIdOrUrlScheme() : std::string();
            if (!target.empty())
                LeaveThroughTheGate(
                    *gameObject(), [target] { platform::UrlOpener::OpenURL(target + "://"); }, m_ParentsAreaReturnTab);
        } else if (m_CurrentDownloadState == BundleAppDownloadState::DownloadApp) {
            StoreAnalytics::TrackEvent(StoreAnalytics::Event_ParentsAreaLink,
                                       {{"Link", "Download App"}, {"Tab", "Hampra"}, {"AppName", name}});
            // The name and the refresh action are copied so that the closure behind the gate does
            // not reach back into this component.
            const auto app = m_StoreBundlesAppName;
            auto refresh = RefreshDownloadStateAction;
            LeaveThroughTheGate(
                *gameObject(),
                [app, refresh] {
                    // The callback is put in place before the page opens, so it is there whenever
                    // the store closes. Assigning replaces the callback of an earlier tap.
                    VumoInternalStore::VumoInternalStoreUtil::VumoInternalStoreClosed() = refresh;
                    VumoStore::StoreBundlesAppUtil::OpenStorePageByAppName(app);
                },
                m_ParentsAreaReturnTab);
        }
    };
}

// The fallbacks of value() apply when a key is absent; a key present with the wrong type throws
// instead. The return tab falls back to its current value, so a template that does not name one
// keeps the member's default.
void BundleAppDataProvider::ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) {
    VumoStore::StoreBundlesAppName name = VumoStore::StoreBundlesAppName::Unknown;
    VumoStore::TryParseStoreBundlesAppName(fields.value("m_StoreBundlesAppName", std::string()), name);
    m_StoreBundlesAppName = name;
    m_ThisAppGame = fields.value("m_ThisAppGame", false);
    m_ParentsAreaReturnTab = fields.value("m_ParentsAreaReturnTab", m_ParentsAreaReturnTab);
}

// May run again on the same entry. A part whose provider or target is missing is skipped and keeps
// what it had, and complete still runs at the end.
void BundleAppListViewElement::Repaint(engine::Action complete) {
    if (m_Button) {
        // Without clearing first, a second Repaint would add a second listener and one tap would
        // act twice.
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener(this, &BundleAppListViewElement::OnClick);
    }
    // The receiver's callback holds the entry weakly, so it neither keeps the entry alive nor
    // touches it once it is gone.
    engine::WeakRef<BundleAppListViewElement> weak(gameObject()->GetComponent<BundleAppListViewElement>());
    if (auto receiver = Provider<DownloadedAppStateChangedReceiver>())
        receiver->ReceiveEventAction = [weak](const DownloadedAppStateChangedEvent&) {
            auto self = weak.Lock();
            // A lost entry yields a null state, so the one test on state below also guards the use
            // of self.
            auto state = self ? self->Provider<IBundleAppDownloadStateDataProvider>() : nullptr;
            if (state) self->SetBundlesAppDownloadState(state->DownloadState());
        };
    if (auto icon = Provider<ISpriteGraphicDataProvider>(); icon && m_AppIcon) {
        m_AppIcon->SetSprite(icon->Graphic());
        m_AppIcon->SetPreserveAspect(true);
    }
    if (auto text = Provider<IPrimaryTextDataProvider>(); text && m_AppNameText)
        m_AppNameText->SetText(text->PrimaryText());
    if (auto text = Provider<ISecondaryTextDataProvider>(); text && m_AppDescriptionText)
        m_AppDescriptionText->SetText(text->SecondaryText());
    if (auto state = Provider<IBundleAppDownloadStateDataProvider>()) {
        auto proxy = Provider<EventSenderProxy>();
        engine::WeakRef<EventSenderProxy> weakProxy(proxy);
        // The provider stores this action and a download tap may hand it on to the store, so it
        // too holds its target weakly and does nothing once the proxy is gone.
        state->SetRefreshDownloadStateAction([weakProxy] {
            if (auto p = weakProxy.Lock()) p->SendEvent(DownloadedAppStateChangedEvent{});
        });
        SetBundlesAppDownloadState(state->DownloadState());
    }
    if (complete) complete();
}

// At most one label node is on afterwards: DownloadApp turns on m_DownloadApp and turns the other
// two off, while Unknown turns off all three. The state is recorded even where a node is missing.
void BundleAppListViewElement::SetBundlesAppDownloadState(BundleAppDownloadState state) {
    m_Shown = state;
    if (m_DownloadApp) m_DownloadApp->SetActive(state == BundleAppDownloadState::DownloadApp);
    if (m_PlayNow) m_PlayNow->SetActive(state == BundleAppDownloadState::PlayNow);
    if (m_IOSOnly) m_IOSOnly->SetActive(state == BundleAppDownloadState::IOSOnly);
}

// The provider is looked up at the tap rather than kept from Repaint, so there is no reference to
// go stale.
void BundleAppListViewElement::OnClick() {
    auto button = Provider<IButtonDataProvider>();
    if (auto click = button ? button->ClickAction() : nullptr) click();
}

void BundleAppListViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                   const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_Button = references.Component<engine::Button>(fields, "m_Button");
    m_AppIcon = references.Component<engine::Image>(fields, "m_AppIcon");
    m_AppNameText = references.Component<engine::Text>(fields, "m_AppNameText");
    m_AppDescriptionText = references.Component<engine::Text>(fields, "m_AppDescriptionText");
    // A missing key or one that is not a string gives null, which SetBundlesAppDownloadState
    // skips, so a template may leave out labels it does not use.
    auto node = [&](const char* key) -> engine::Ref<engine::GameObject> {
        auto it = fields.find(key);
        return it != fields.end() && it->is_string() ? references.Node(*it) : nullptr;
    };
    m_DownloadApp = node("m_DownloadApp");
    m_PlayNow = node("m_PlayNow");
    m_IOSOnly = node("m_IOSOnly");
}

// Each reference read in ApplyTemplateFields has its line here, so that a copied entry points at
// its own nodes and not at those it was copied from. A new reference field needs a line in both
// places.
void BundleAppListViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_Button);
    map.Remap(m_AppIcon);
    map.Remap(m_AppNameText);
    map.Remap(m_AppDescriptionText);
    map.Remap(m_DownloadApp);
    map.Remap(m_PlayNow);
    map.Remap(m_IOSOnly);
}

// The button is wired whether or not there is a provider behind it; OnClick does the looking up,
// and a tap without one does nothing.
void BundleAppListHeaderViewElement::Repaint(engine::Action complete) {
    if (m_Button) {
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener(this, &BundleAppListHeaderViewElement::OnClick);
    }
    if (auto text = Provider<IPrimaryTextDataProvider>(); text && m_HeaderText)
        m_HeaderText->SetText(text->PrimaryText());
    if (complete) complete();
}

void BundleAppListHeaderViewElement::OnClick() {
    auto button = Provider<IButtonDataProvider>();
    if (auto click = button ? button->ClickAction() : nullptr) click();
}

void BundleAppListHeaderViewElement::ApplyTemplateFields(const nlohmann::json& fields,
                                                         const VumoStore::TemplateReferences& references) {
    AbstractViewElement::ApplyTemplateFields(fields, references);
    m_HeaderText = references.Component<engine::Text>(fields, "m_HeaderText");
    m_Button = references.Component<engine::Button>(fields, "m_Button");
}

void BundleAppListHeaderViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    AbstractViewElement::OnAfterInstantiate(map);
    map.Remap(m_HeaderText);
    map.Remap(m_Button);
}

// The label is set before the base runs because the base calls complete; the other way round the
// caller would be told it is done before the label is painted.
void BundleAppListHeaderWithButtonTextViewElement::Repaint(engine::Action complete) {
    if (auto text = Provider<ISecondaryTextDataProvider>(); text && m_ButtonText)
        m_ButtonText->SetText(text->SecondaryText());
    BundleAppListHeaderViewElement::Repaint(std::move(complete));
}

void BundleAppListHeaderWithButtonTextViewElement::ApplyTemplateFields(
    const nlohmann::json& fields, const VumoStore::TemplateReferences& references) {
    BundleAppListHeaderViewElement::ApplyTemplateFields(fields, references);
    m_ButtonText = references.Component<engine::Text>(fields, "m_ButtonText");
}

// The base remaps the heading and the button, so this adds just the field the variant brings.
void BundleAppListHeaderWithButtonTextViewElement::OnAfterInstantiate(const engine::CloneMap& map) {
    BundleAppListHeaderViewElement::OnAfterInstantiate(map);
    map.Remap(m_ButtonText);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterFamilyApps() {
    // The chain registers from left to right and stops at the first registration that returns
    // false, leaving those after it unregistered.
    ViewTemplate::RegisterComponent<BundleAppDataProvider>() &&
        ViewTemplate::RegisterComponent<BundleAppListViewElement>() &&
        ViewTemplate::RegisterComponent<DownloadedAppStateChangedReceiver>() &&
        ViewTemplate::RegisterComponent<BundleAppIOSOnlyDataProvider>() &&
        ViewTemplate::RegisterComponent<BundleAppListModule>() &&
        ViewTemplate::RegisterComponent<BundleAppListHeaderModule>() &&
        ViewTemplate::RegisterComponent<BundleFooterModule>() &&
        ViewTemplate::RegisterComponent<BundleAppListHeaderViewElement>() &&
        ViewTemplate::RegisterComponent<BundleAppListHeaderWithButtonTextViewElement>();
}

} // namespace VumoParentsArea
