/*
 * Feeds the settings rows of the parents area with their state and carries out what a tap on them
 * asks for. Providers look up models and services through components on their own game object and
 * hand the row a click action; toggles report back through m_SetToggleStateAction. Preferences are
 * saved as soon as they change, while permissions go through the Android utility or the system
 * settings. Changing an account's email or password takes longer, so the button starts a
 * coordinator that checks the connection, requests a page, opens it and comes back through its
 * close action.
 */
#include "parents_area/settings/SettingsProviders.h"

#include "parents_area/content/ContentModels.h"

#include "accounts/model/AccountModel.h"
#include "accounts/web/AccountEndpoints.h"

#include "screens/apps/AppInfoUtil.h"
#include "screens/core/Coordinator.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreAnalytics.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "platform/UrlOpener.h"

namespace VumoParentsArea {

using VumoLocalization::Language;

// [SECTION] Toggles ----------------------------------------------------------------------------------

std::shared_ptr<IProjectContentModel> ProjectPrefToggleDataProvider::Model() {
    // The model comes from a component on the same game object; without that component the result
    // is null, which callers have to test.
    auto provider = gameObject()->GetComponent<IProjectContentModelDataProvider>();
    return provider ? provider->ProjectContentModel() : nullptr;
}

// The default of 1 makes a setting that was never stored count as on. Without a model the toggle
// reads as off.
bool ProjectPrefToggleDataProvider::GetToggleState() {
    auto model = Model();
    return model && engine::PlayerPrefs::GetInt(Key(*model), 1) == 1;
}

engine::Action ProjectPrefToggleDataProvider::ClickAction() {
    return [this] {
        // The state is read before the write, so the value stored and the value shown agree: a
        // toggle that is on stores 0 and then tells the row false.
        const bool state = GetToggleState();
        if (auto model = Model()) {
            engine::PlayerPrefs::SetInt(Key(*model), state ? 0 : 1);
            engine::PlayerPrefs::Save();
        }
        if (m_SetToggleStateAction) m_SetToggleStateAction(!state);
    };
}

// Pushes the stored state to the row without changing it, and does nothing while no row has set
// its action.
void ProjectPrefToggleDataProvider::UpdateToggleState() {
    if (m_SetToggleStateAction) m_SetToggleStateAction(GetToggleState());
}

// The subclasses supply just the key; reading, flipping and saving stay in the base class, so both
// toggles share the default of on.
std::string DownloadOverWifiOnlyToggleDataProvider::Key(const IProjectContentModel& model) const {
    return model.DownloadOverWifiOnlyKey();
}

std::string ShowBundlePromosToggleDataProvider::Key(const IProjectContentModel& model) const {
    return model.ShowBundlePromosKey();
}

// The version goes into the localized format as one argument: major 3, minor 2 and build 145 give
// "3.2 (145)". A definition that isn't set gives an empty text.
std::string SettingsFooterTextDataProvider::LocalizeText() {
    if (!m_LocalizedStringDefinition.IsSet()) return {};
    const auto v = VumoStore::AppInfoUtil::Version();
    const std::string version =
        std::to_string(v.Major) + "." + std::to_string(v.Minor) + " (" + std::to_string(v.Build) + ")";
    return VumoLocalization::LocalizationUtil::GetStringFormat(m_LocalizedStringDefinition.m_Key,
                                                               m_LocalizedStringDefinition.m_DefaultValue, {version});
}

// [SECTION] Language ---------------------------------------------------------------------------------

std::vector<Language> ActiveLanguageHelper::GetLanguages() {
    // ActiveLanguageOf returns the first fitting entry, so the order of this list decides between
    // entries that would both fit.
    std::vector<Language> out;
    for (const char* id : {"en", "de", "fr", "ja", "ru", "zh-Hant", "zh-Hans", "es", "pt-BR", "ar"})
        out.emplace_back(id);
    return out;
}

Language ActiveLanguageHelper::GetActiveLanguage() {
    using VumoLocalization::LocaleProvider;
    return ActiveLanguageOf(LocaleProvider::ReadFromPlayerPrefs().preferredLanguageIdentifiers,
                            LocaleProvider::ReadFromNativePrefs().preferredLanguageIdentifiers);
}

Language ActiveLanguageHelper::ActiveLanguageOf(const std::vector<std::string>& stored,
                                                const std::vector<std::string>& device) {
    // A stored choice wins over the device and isn't compared with the supported list. Just the
    // first stored entry counts; if it is invalid, the device's languages decide.
    if (!stored.empty() && Language::IsValid(stored.front())) return Language(stored.front());
    const auto supported = GetLanguages();
    // The device list is the outer loop, so the user's order of preference outranks the order of
    // the supported list. For a device with "pt-PT" then "fr-CA", "pt-BR" fails on the country,
    // and the second round returns "fr".
    for (const auto& id : device) {
        if (!Language::IsValid(id)) continue;
        const Language preferred(id);
        for (const auto& s : supported) {
            if (s.LanguageCode() != preferred.LanguageCode()) continue;
            // A supported language without a country accepts any country, so "de" serves "de-AT",
            // while "pt-BR" needs Brazil itself.
            if (!s.CountryCode().empty() && s.CountryCode() != preferred.CountryCode()) continue;
            // Scripts must be equal, which keeps "zh-Hant" and "zh-Hans" apart; two empty scripts
            // count as equal.
            if (s.ScriptCode() != preferred.ScriptCode()) continue;
            return s;
        }
    }
    return Language("en");
}

void ActiveLanguageHelper::SetActiveLanguage(const Language& language) {
    using VumoLocalization::LocaleProvider;
    // The record is read first so that its other fields survive the write. The language list is
    // replaced, not extended, which leaves the choice at the front where ActiveLanguageOf looks
    // for it.
    auto record = LocaleProvider::ReadFromPlayerPrefs();
    record.preferredLanguageIdentifiers = {language.Identifier()};
    LocaleProvider::WriteToPlayerPrefs(record);
    // The choice must outlive a kill right after the tap.
    engine::PlayerPrefs::Save();
    VumoLocalization::Locale::SetCurrent(LocaleProvider::GetLocale());
}

// Falls back to English when no language provider sits on this game object.
Language LanguageDropdownDataProvider::GetActiveLanguage() {
    auto provider = gameObject()->GetComponent<IActiveLanguageDataProvider>();
    return provider ? provider->ActiveLanguage() : Language("en");
}

void LanguageDropdownDataProvider::SetActiveLanguage(const Language& language) {
    ActiveLanguageHelper::SetActiveLanguage(language);
}

// Looks for the option whose identifier is exactly the active language's. If none matches, the
// first option is shown, though the active language stays as it is: with options "en" and "de" and
// active "fr", the row shows "en". An empty list logs a warning and gives a default option.
StringDropdownOptionData LanguageDropdownDataProvider::GetSelectedDropdownOption() {
    if (m_DropdownOptionList.empty()) {
        engine::Debug::LogWarning("[Parents Area] m_OptionList needs to contain 1 or more items");
        return {};
    }
    const Language active = GetActiveLanguage();
    for (const auto& option : m_DropdownOptionList)
        if (option.m_Identifier && !option.m_Identifier->empty() && *option.m_Identifier == active.Identifier())
            return option;
    return m_DropdownOptionList.front();
}

engine::ActionT<const StringDropdownOptionData&> LanguageDropdownDataProvider::DropdownOptionClickAction() {
    return [this](const StringDropdownOptionData& option) { OnClick(option); };
}

void LanguageDropdownDataProvider::OnClick(const StringDropdownOptionData& option) {
    auto provider = gameObject()->GetComponent<IActiveLanguageDataProvider>();
    const auto supported = provider ? provider->SupportedLanguages() : std::vector<Language>();
    // English is the result when the option has no identifier, when it isn't among the supported
    // languages, or when there is no provider. The loop compares whole identifiers, so "pt" would
    // not select "pt-BR".
    Language chosen("en");
    for (const auto& language : supported)
        if (option.m_Identifier && language.Identifier() == *option.m_Identifier) {
            chosen = language;
            break;
        }
    SetActiveLanguage(chosen);
}

void LanguageDropdownDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                       const VumoStore::TemplateReferences&) {
    m_DropdownOptionList = ReadOptionList(fields);
}

// [SECTION] Permissions ------------------------------------------------------------------------------

std::string PermissionToggleDataProvider::GetNativePermissionName(PermissionType type) const {
    // Only the photo library maps to a platform permission here; other kinds give an empty name.
    return type == PermissionType::PhotoLibrary ? "android.permission.WRITE_EXTERNAL_STORAGE" : "";
}

// Used in log text, where a kind without a name of its own appears as its enum number.
std::string PermissionToggleDataProvider::PermissionKindName() const {
    return m_PermissionType == PermissionType::PhotoLibrary ? "PhotoLibrary"
                                                            : std::to_string(static_cast<int>(m_PermissionType));
}

// The callback runs before this call returns, which is why UpdateToggleState and OnClick can
// capture a plain `this` in theirs.
void PermissionToggleDataProviderBase::HasAskedForPermission(const std::function<void(bool)>& callback) const {
    if (callback) callback(VumoUtils::AndroidPermissionUtil::HasAskedForPermission(NativePermissionName()));
}

void PermissionToggleDataProviderBase::AskForPermission(std::function<void(bool)> callback) const {
    // Without a callback the request isn't made at all.
    if (callback) VumoUtils::AndroidPermissionUtil::AskForPermission(NativePermissionName(), std::move(callback));
}

bool PermissionToggleDataProviderBase::IsPermissionGranted() const {
    return VumoUtils::AndroidPermissionUtil::IsPermissionGranted(NativePermissionName());
}

// Reads the permission afresh on each call instead of remembering it, so it can be called whenever
// the platform's answer may have changed.
void PermissionToggleDataProviderBase::UpdateToggleState() {
    HasAskedForPermission([this](bool asked) {
        if (!m_SetToggleStateAction) {
            engine::Debug::Log("[Parents Area] [Permission Toggle] SetToggleStateAction not set for (" +
                               PermissionKindName() + ") permission");
            return;
        }
        // A permission never asked for shows off without asking the platform whether it is granted.
        m_SetToggleStateAction(asked && IsPermissionGranted());
    });
}

engine::Action PermissionToggleDataProviderBase::ClickAction() {
    return [this] { OnClick(); };
}

void PermissionToggleDataProviderBase::OnClick() {
    HasAskedForPermission([this](bool asked) { OnHasAskedForPermissionCallback(asked); });
}

// The first tap asks through the system dialog. Once the permission has been asked for, or if it
// can't be asked for, a tap opens the system settings instead, whether the permission is granted
// or not.
void PermissionToggleDataProviderBase::OnHasAskedForPermissionCallback(bool asked) {
    if (asked || !IsItPossibleToAskPermission()) {
        // The toggle follows when the app regains focus.
        VumoStore::NativeSettingsApp::Open();
        return;
    }
    // The user may answer after the row has been destroyed, so the callback holds a weak reference
    // and does nothing if the component is gone.
    engine::WeakRef<PermissionToggleDataProviderBase> weak(
        gameObject()->GetComponent<PermissionToggleDataProviderBase>());
    // The answer passed in is ignored; UpdateToggleState reads the platform's state again, so the
    // row shows what is really granted.
    AskForPermission([weak](bool) {
        if (auto self = weak.Lock()) self->UpdateToggleState();
    });
}

// [SECTION] Erasing a lab game's progress ------------------------------------------------------------

engine::Action EraseSavedProgressButtonDataProvider::ClickAction() {
    // Only opens the confirmation; nothing is stored until its primary action is tapped. A missing
    // services component, factory or runner makes the tap do nothing.
    return [this] {
        auto services = gameObject()->GetComponent<IStoreServicesDataProvider>();
        if (!services) return;
        auto factory = services->StoreFactory();
        auto runner = services->CoordinatorRunner();
        if (!factory || !runner) return;
        OpenConfirmation(*factory, *runner);
    };
}

// Records a request by storing 1 under the game's key; no progress is erased at this point.
void EraseSavedProgressButtonDataProvider::OnPrimaryAction() {
    engine::PlayerPrefs::SetInt(PreferenceKey(), 1);
    // Saved at once: a kill right after confirming must not lose the request.
    engine::PlayerPrefs::Save();
}

// Shared by both games, which differ in the view type they pass. The view's actions are set when
// it has loaded, since the view doesn't exist before then.
template <class View>
void EraseSavedProgressButtonDataProvider::Open(VumoStore::IStoreFactory& factory,
                                                VumoStore::ICoordinatorRunner& runner) {
    auto loader = factory.CreateViewLoader<View>();
    auto services = gameObject()->GetComponent<IStoreServicesDataProvider>();
    engine::WeakRef<EraseSavedProgressButtonDataProvider> weak(
        gameObject()->GetComponent<EraseSavedProgressButtonDataProvider>());
    // The view's closures run long after this call has returned, so they capture this handle by
    // value rather than the `runner` reference parameter.
    auto runnerRef = services->CoordinatorRunner();
    loader->OnViewDidLoadAction = [weak, runnerRef](const engine::Ref<View>& view) {
        view->CloseAction = [runnerRef] { runnerRef->CloseIfNotBusy(); };
        view->BackAction = view->CloseAction;
        view->PrimaryAction = [weak, runnerRef] {
            // The key is copied out before the close begins, so the write in the callback needs
            // nothing from the button's component. If the component is already gone, the key stays
            // empty and nothing is stored.
            const std::string key = weak.Lock() ? weak.Lock()->PreferenceKey() : "";
            runnerRef->CloseIfNotBusy(
                [key] {
                    if (key.empty()) return;
                    engine::PlayerPrefs::SetInt(key, 1);
                    engine::PlayerPrefs::Save();
                },
                false);
        };
    };
    runner.OpenView(loader, true, true);
}

// Picks the confirmation view for this game; the template supplies the rest of the flow.
void ZintraEraseSavedProgressButtonDataProvider::OpenConfirmation(VumoStore::IStoreFactory& factory,
                                                                  VumoStore::ICoordinatorRunner& runner) {
    Open<ZintraEraseSavedProgressView>(factory, runner);
}

void GruvioEraseSavedProgressButtonDataProvider::OpenConfirmation(VumoStore::IStoreFactory& factory,
                                                                  VumoStore::ICoordinatorRunner& runner) {
    Open<GruvioEraseSavedProgressView>(factory, runner);
}

// [SECTION] Account entries --------------------------------------------------------------------------

namespace {
// Walks from the game object to the account model and gives null as soon as a link is missing, so
// callers have one check to make.
engine::Ref<VumoStore::Accounts::AccountModel> AccountOf(engine::GameObject& go) {
    auto provider = go.GetComponent<IStoreModelDataProvider>();
    auto model = provider ? provider->StoreModel() : nullptr;
    auto account = model ? model->Account() : nullptr;
    return account ? account.As<VumoStore::Accounts::AccountModel>() : nullptr;
}
} // namespace

// Shows the address just for a signed-in user; a signed-out user, a missing account or an account
// without an address gives an empty text.
std::string SettingsAccountEmailAddressDataProvider::SecondaryText() {
    auto account = AccountOf(*gameObject());
    return account && account->IsUserSignedIn() ? account->UserEmailAddress().value_or("") : std::string();
}

// Queues the real work and ends at once. RunUpdate is separate so that the retry button can start
// the same work again.
engine::Routine SettingsAccountUpdateCoordinator::RunImpl() {
    RunUpdate();
    co_return;
}

const char* SettingsAccountUpdateCoordinator::EventName() const {
    return IsEmail() ? VumoStore::StoreAnalytics::Event_AccountChangeEmailResult
                     : VumoStore::StoreAnalytics::Event_AccountChangePasswordResult;
}

// shared_from_this requires the flow to be owned by a shared_ptr, so create it through the factory
// and not on the stack.
void SettingsAccountUpdateCoordinator::RunUpdate() {
    if (auto runner = CoordinatorRunner()) runner->RunNext(Update(shared_from_this()));
}

void SettingsAccountUpdateCoordinator::OnClose() {
    if (CloseAction) CloseAction();
}

// Takes the flow as a shared_ptr by value: the coroutine keeps its own copy, so the flow stays
// alive across each co_await. The steps run in order: connecting view, reachability check, page
// request, then either the browser or an error view.
engine::Routine SettingsAccountUpdateCoordinator::Update(std::shared_ptr<SettingsAccountUpdateCoordinator> self) {
    auto runner = self->CoordinatorRunner();
    auto factory = self->StoreFactory();
    auto storeModel = self->StoreModel();
    if (!runner || !factory || !storeModel) co_return;
    // Awaited before the checks begin, so the connecting view's opening is finished before a later
    // step can open an error view through the same runner.
    co_await runner->OpenViewAsCoroutine(factory->CreateViewLoader<VumoStore::ActivityIndicatorConnectingView>(), true,
                                         false);
    auto reachability = storeModel->CheckInternetReachability();
    if (reachability) co_await *reachability;
    // A missing reachability check is treated like no connection, and ends in the view that offers
    // a retry.
    if (!reachability || !reachability->IsReachable()) {
        VumoStore::StoreAnalytics::TrackEvent(self->EventName(), {{"Action", "ErrorScreen"}, {"Error", "No Internet"}});
        auto loader = factory->CreateViewLoader<VumoStore::ErrorNoInternetRetryView>();
        // The view's closures hold the flow by shared_ptr, since this routine ends right after
        // opening the view and the taps come later.
        loader->OnViewDidLoadAction = [self](const engine::Ref<VumoStore::ErrorNoInternetRetryView>& view) {
            view->CloseAction = [self] { self->OnClose(); };
            // A retry queues a fresh Update, which begins again with the connecting view and a new
            // reachability check.
            view->PrimaryAction = [self] { self->RunUpdate(); };
        };
        runner->OpenView(loader, true, false);
        co_return;
    }
    // Without an account model no operation is created, and the flow falls through to the generic
    // error with "Unknown" as its reason.
    auto account = storeModel->Account() ? storeModel->Account().As<VumoStore::Accounts::AccountModel>() : nullptr;
    std::shared_ptr<VumoStore::AccountChangePageOperation> op;
    if (account)
        op = self->IsEmail() ? std::shared_ptr<VumoStore::AccountChangePageOperation>(account->AccountChangeEmail())
                             : account->AccountChangePassword();
    if (op) co_await *op;
    // Awaiting the operation only says that it has finished; its state tells success from failure.
    if (op && op->State() == VumoStore::AccountOperationState::Complete) {
        VumoStore::StoreAnalytics::TrackEvent(self->EventName(), {{"Action", "Success"}});
        // The page is opened before OnClose, which hands control back to whoever started the flow.
        platform::UrlOpener::OpenURL(op->PageUrl());
        self->OnClose();
        co_return;
    }
    // The event carries the request's details only when there was an operation to take them from.
    VumoCore::Analytics::EventInfo info{{"Action", "ErrorScreen"}};
    if (op) {
        info["Error"] = VumoStore::ToString(op->Error());
        info["Request Error Url"] = op->RequestUrl();
        info["Request Error Code"] = op->RequestResponseCode();
        info["Request Result"] = op->RequestResult();
    } else {
        info["Error"] = "Unknown";
    }
    VumoStore::StoreAnalytics::TrackEvent(self->EventName(), info);
    auto loader = factory->CreateViewLoader<VumoStore::ErrorGenericView>();
    loader->OnViewDidLoadAction = [self](const engine::Ref<VumoStore::ErrorGenericView>& view) {
        // This view gets no retry action, unlike the one for a missing connection; closing it
        // leads back to the opener.
        view->CloseAction = [self] { self->OnClose(); };
    };
    runner->OpenView(loader, true, false);
}

// Tracks the tap first, so it is counted even if a missing service then stops the flow from
// starting.
engine::Action SettingsAccountUpdateButtonDataProvider::ClickAction() {
    return [this] {
        VumoStore::StoreAnalytics::TrackEvent(
            VumoStore::StoreAnalytics::Event_ParentsAreaLink,
            {{"Link", m_Kind == Kind::Email ? "Update email" : "Update password"}, {"Tab", "Account"}});
        auto services = gameObject()->GetComponent<IStoreServicesDataProvider>();
        auto factory = services ? services->StoreFactory() : nullptr;
        auto runner = services ? services->CoordinatorRunner() : nullptr;
        if (!factory || !runner) return;
        std::shared_ptr<SettingsAccountUpdateCoordinator> flow;
        if (m_Kind == Kind::Email) flow = factory->CreateCoordinator<SettingsAccountUpdateEmailCoordinator>("");
        else flow = factory->CreateCoordinator<SettingsAccountUpdatePasswordCoordinator>("");
        // The action and the tab are copied out of the component, because the flow may end after
        // the button's view is gone; its close action must not reach back to `this`.
        auto runAgain = services->StoreRunParentsAreaAction();
        const std::string tab = m_ParentsAreaReturnTab;
        // Runs after success as well as when an error view is closed, so both ways lead back to
        // the same tab.
        flow->CloseAction = [runAgain, tab] {
            if (runAgain) runAgain(tab);
        };
        runner->RunNext(flow);
    };
}

void SettingsAccountUpdateButtonDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                                  const VumoStore::TemplateReferences&) {
    // The text "Password" selects the password flow and any other text the email flow. A missing
    // or non-text field leaves m_Kind as it was.
    if (auto kind = fields.find("m_Kind"); kind != fields.end() && kind->is_string())
        m_Kind = *kind == "Password" ? Kind::Password : Kind::Email;
    // A missing field gives an empty tab; a field of another type makes the JSON library throw.
    m_ParentsAreaReturnTab = fields.value("m_ParentsAreaReturnTab", std::string());
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterSettingsProviders() {
    // The && chain stops at the first registration that returns false, leaving the types after it
    // unregistered. The two views are registered before they are marked, and the comma with true
    // lets the chain go on whatever Mark returns. A new provider has to be added here before a
    // template can create it.
    ViewTemplate::RegisterComponent<DownloadOverWifiOnlyToggleDataProvider>() &&
        ViewTemplate::RegisterComponent<ShowBundlePromosToggleDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsFooterTextDataProvider>() &&
        ViewTemplate::RegisterComponent<ActiveLanguageDataProvider>() &&
        ViewTemplate::RegisterComponent<LanguageDropdownDataProvider>() &&
        ViewTemplate::RegisterComponent<PermissionToggleDataProvider>() &&
        ViewTemplate::RegisterComponent<ZintraEraseSavedProgressButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<GruvioEraseSavedProgressButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsAccountEmailAddressDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsAccountPasswordDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsAccountUpdateButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsAccountUpdateEmailButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<SettingsAccountUpdatePasswordButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<ZintraEraseSavedProgressView>() &&
        ViewTemplate::RegisterComponent<GruvioEraseSavedProgressView>() &&
        (VumoStore::ReferenceableViewAttribute::Mark<ZintraEraseSavedProgressView>(), true) &&
        (VumoStore::ReferenceableViewAttribute::Mark<GruvioEraseSavedProgressView>(), true);
}

} // namespace VumoParentsArea
