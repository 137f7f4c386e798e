// The settings of the parents area: the Wi-Fi-only and promotions toggles over their preferences
// (read where they take effect: the downloader and the title), the version footer, the language
// choice, the photo-library permission toggle, the erase-progress buttons of the two lab games
// with their confirmations, and the account entries. Every setting and every erase request is
// saved the moment it is made, so a kill right after the tap loses nothing.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/DataProviders.h"

#include "screens/core/Coordinator.h"
#include "screens/views/ActionView.h"

#include "framework/core/Localization/Language.h"

#include <memory>
#include <string>
#include <vector>

namespace VumoParentsArea {

class IProjectContentModel;

// A toggle over one of the project model's integer preferences (default 1; on exactly at 1).
class PARENTS_AREA_API ProjectPrefToggleDataProvider : public engine::Component, public IToggleDataProvider {
public:
    bool GetToggleState();
    engine::Action ClickAction() override;
    void SetToggleStateAction(engine::ActionT<bool> action) override { m_SetToggleStateAction = std::move(action); }
    void UpdateToggleState() override;

protected:
    virtual std::string Key(const IProjectContentModel& model) const = 0;

private:
    std::shared_ptr<IProjectContentModel> Model();
    engine::ActionT<bool> m_SetToggleStateAction;
};

class PARENTS_AREA_API DownloadOverWifiOnlyToggleDataProvider : public ProjectPrefToggleDataProvider {
protected:
    std::string Key(const IProjectContentModel& model) const override;
};

class ShowBundlePromosToggleDataProvider : public ProjectPrefToggleDataProvider {
protected:
    std::string Key(const IProjectContentModel& model) const override;
};

// The app's version in its localized line: "{0}" becomes "major.minor (build)".
class SettingsFooterTextDataProvider : public AbstractTextDataProvider, public IPrimaryTextDataProvider {
public:
    std::string LocalizeText() override;
    std::string PrimaryText() override { return LocalizeText(); }
};

// [SECTION] Language ---------------------------------------------------------------------------------

class PARENTS_AREA_API ActiveLanguageHelper {
public:
    // The app's languages, in the order of the choice.
    static std::vector<VumoLocalization::Language> GetLanguages();
    // The stored choice when it is a valid identifier; else the first device language that
    // matches a supported one (same language, same script, and the supported one's country if
    // it names one); else English.
    static VumoLocalization::Language GetActiveLanguage();
    // The same rule over given records (the stored one first, the device's second).
    static VumoLocalization::Language ActiveLanguageOf(const std::vector<std::string>& storedPreferred,
                                                       const std::vector<std::string>& devicePreferred);
    // Stores the language as the single preferred one of the app's locale record (keeping its
    // locale identifier), saves, and makes it current at once.
    static void SetActiveLanguage(const VumoLocalization::Language& language);
};

class IActiveLanguageDataProvider : public virtual IDataProvider {
public:
    virtual VumoLocalization::Language ActiveLanguage() = 0;
    virtual std::vector<VumoLocalization::Language> SupportedLanguages() = 0;
};

class ActiveLanguageDataProvider : public engine::Component, public IActiveLanguageDataProvider {
public:
    VumoLocalization::Language ActiveLanguage() override { return ActiveLanguageHelper::GetActiveLanguage(); }
    std::vector<VumoLocalization::Language> SupportedLanguages() override {
        return ActiveLanguageHelper::GetLanguages();
    }
};

class PARENTS_AREA_API LanguageDropdownDataProvider : public engine::Component,
                                                      public IStringDropdownDataProvider,
                                                      public VumoStore::ITemplateFields {
public:
    std::vector<StringDropdownOptionData> m_DropdownOptionList;
    std::vector<StringDropdownOptionData> DropdownOptionList() override { return m_DropdownOptionList; }
    StringDropdownOptionData SelectedDropdownOption() override { return GetSelectedDropdownOption(); }
    engine::ActionT<const StringDropdownOptionData&> DropdownOptionClickAction() override;
    // The option of the active language, else the first; an empty option (and a warning) for an
    // empty list.
    StringDropdownOptionData GetSelectedDropdownOption();
    // Makes the option's language active ("en" for one the app does not support).
    void OnClick(const StringDropdownOptionData& option);
    // The active language of the node's language provider, "en" without one.
    VumoLocalization::Language GetActiveLanguage();
    // Stores the language as the only preferred one and applies it at once.
    void SetActiveLanguage(const VumoLocalization::Language& language);
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// [SECTION] Permissions ------------------------------------------------------------------------------

class IPermissionToggleDataProvider {
public:
    virtual ~IPermissionToggleDataProvider() = default;
    virtual void Init() = 0;
    virtual void Deinit() = 0;
};

// A toggle over one runtime permission of the device: on only when the app asked for it before
// and holds it. A tap asks the first time and opens the device's settings afterwards; the toggle
// follows when the app comes back. The platform is the only truth: nothing is kept here.
class PermissionToggleDataProviderBase : public engine::Component,
                                         public IToggleDataProvider,
                                         public IPermissionToggleDataProvider {
public:
    void Init() override {}
    void Deinit() override {}
    engine::Action ClickAction() override;
    void SetToggleStateAction(engine::ActionT<bool> action) override { m_SetToggleStateAction = std::move(action); }
    void UpdateToggleState() override;
    void OnClick();
    // Each answers the callback at once; a null callback is not called.
    void HasAskedForPermission(const std::function<void(bool)>& callback) const;
    // The platform answers later whether it was granted.
    void AskForPermission(std::function<void(bool)> callback) const;
    bool IsPermissionGranted() const;
    bool IsItPossibleToAskPermission() const { return true; }

protected:
    // The platform's name of this row's permission, and the kind's own name for the log.
    virtual std::string NativePermissionName() const = 0;
    virtual std::string PermissionKindName() const = 0;

private:
    void OnHasAskedForPermissionCallback(bool asked);
    engine::ActionT<bool> m_SetToggleStateAction;
};

// The toggle for one kind of an enumeration of permissions; T maps to the platform's names.
template <class T>
class AbstractPermissionToggleDataProvider : public PermissionToggleDataProviderBase,
                                             public VumoStore::ITemplateFields {
public:
    T m_PermissionType{};
    virtual std::string GetNativePermissionName(T type) const = 0;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_PermissionType = static_cast<T>(fields.value("m_PermissionType", 0));
    }

protected:
    std::string NativePermissionName() const override { return GetNativePermissionName(m_PermissionType); }
};

enum class PermissionType { PhotoLibrary = 0 };

class PermissionToggleDataProvider : public AbstractPermissionToggleDataProvider<PermissionType> {
public:
    using PermissionType = VumoParentsArea::PermissionType;
    // "android.permission.WRITE_EXTERNAL_STORAGE" for the photo library; empty for any other kind.
    std::string GetNativePermissionName(PermissionType type) const override;

protected:
    std::string PermissionKindName() const override;
};

// [SECTION] Erasing a lab game's progress ------------------------------------------------------------

class ZintraEraseSavedProgressView : public VumoStore::ActionView {};
class PARENTS_AREA_API GruvioEraseSavedProgressView : public VumoStore::ActionView {};

// Asks for a confirmation over the parents area; confirming sets the game's erase request, which
// the game carries out at its next start.
class PARENTS_AREA_API EraseSavedProgressButtonDataProvider : public engine::Component, public IButtonDataProvider {
public:
    engine::Action ClickAction() override;
    void OnPrimaryAction();
    virtual const char* PreferenceKey() const = 0;

protected:
    virtual void OpenConfirmation(VumoStore::IStoreFactory& factory, VumoStore::ICoordinatorRunner& runner) = 0;
    template <class View>
    void Open(VumoStore::IStoreFactory& factory, VumoStore::ICoordinatorRunner& runner);
};

class ZintraEraseSavedProgressButtonDataProvider : public EraseSavedProgressButtonDataProvider {
public:
    static constexpr const char* Key = "zintra_delete_progress";
    const char* PreferenceKey() const override { return Key; }

protected:
    void OpenConfirmation(VumoStore::IStoreFactory& factory, VumoStore::ICoordinatorRunner& runner) override;
};

class GruvioEraseSavedProgressButtonDataProvider : public EraseSavedProgressButtonDataProvider {
public:
    static constexpr const char* Key = "gruvio_delete_plants_progress";
    const char* PreferenceKey() const override { return Key; }

protected:
    void OpenConfirmation(VumoStore::IStoreFactory& factory, VumoStore::ICoordinatorRunner& runner) override;
};

// [SECTION] Account entries --------------------------------------------------------------------------

// The signed-in account's e-mail address (empty when signed out).
class SettingsAccountEmailAddressDataProvider : public engine::Component, public ISecondaryTextDataProvider {
public:
    std::string SecondaryText() override;
};

// A fixed mask; no password is ever read.
class SettingsAccountPasswordDataProvider : public engine::Component, public ISecondaryTextDataProvider {
public:
    std::string m_PasswordReplacement = "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";
    std::string SecondaryText() override { return m_PasswordReplacement; }
};

// Opens the account service's one-time page to change the e-mail address or the password in the
// browser (after a reachability check), then reopens the parents area on the return tab.
class SettingsAccountUpdateButtonDataProvider : public engine::Component,
                                                public IButtonDataProvider,
                                                public VumoStore::ITemplateFields {
public:
    enum class Kind { Email, Password };
    Kind m_Kind = Kind::Email;
    std::string m_ParentsAreaReturnTab;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};
class SettingsAccountUpdateEmailButtonDataProvider : public SettingsAccountUpdateButtonDataProvider {};
class SettingsAccountUpdatePasswordButtonDataProvider : public SettingsAccountUpdateButtonDataProvider {
public:
    SettingsAccountUpdatePasswordButtonDataProvider() { m_Kind = Kind::Password; }
};

// The change flow the entries run: connecting, the reachability check, the one-time page, the
// browser; then back to the parents area. No internet offers a retry; a service error says so.
class SettingsAccountUpdateCoordinator : public VumoStore::Coordinator,
                                         public std::enable_shared_from_this<SettingsAccountUpdateCoordinator> {
public:
    SettingsAccountUpdateButtonDataProvider::Kind m_Kind = SettingsAccountUpdateButtonDataProvider::Kind::Email;
    engine::Action CloseAction;

protected:
    engine::Routine RunImpl() override;
    virtual void OnClose();

private:
    bool IsEmail() const { return m_Kind == SettingsAccountUpdateButtonDataProvider::Kind::Email; }
    const char* EventName() const;
    // Starts the update on the runner; also the retry.
    void RunUpdate();
    static engine::Routine Update(std::shared_ptr<SettingsAccountUpdateCoordinator> self);
};
class SettingsAccountUpdateEmailCoordinator : public SettingsAccountUpdateCoordinator {};
class SettingsAccountUpdatePasswordCoordinator : public SettingsAccountUpdateCoordinator {
public:
    SettingsAccountUpdatePasswordCoordinator() { m_Kind = SettingsAccountUpdateButtonDataProvider::Kind::Password; }
};

} // namespace VumoParentsArea
