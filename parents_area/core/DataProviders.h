// Data providers: the components on configuration nodes that give view elements what to show and
// what to do. An element reads only the providers on its own node. The service providers (the
// coordinator runner and factory, the store model, the open view's hooks) resolve themselves
// through the tree: a node's own copy asks the nearest provider of its kind above it and keeps
// the answer until the flow clears it at the next opening.
#pragma once

#include "parents_area/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
} // namespace engine

namespace VumoStore {
class ICoordinatorRunner;
class IStoreFactory;
class IStoreModel;
} // namespace VumoStore

namespace VumoParentsArea {

class IViewElement;

class PARENTS_AREA_API IDataProvider {
public:
    virtual ~IDataProvider() = default;
};

// A localized string named by key, with the text used when no table has the key.
struct PARENTS_AREA_API LocalizedText {
    std::string m_Key;
    std::string m_DefaultValue;
    bool IsSet() const { return !m_Key.empty() || !m_DefaultValue.empty(); }
    std::string Localize() const;
    // The localized string with one number as its argument {0} ("{0} MB").
    std::function<std::string(int)> NumberFormatFunc() const;
    // A size in bytes in words (LocalizedByteSize), this text wording the megabytes.
    std::function<std::string(std::int64_t)> ByteSizeFormatFunc() const;
    // Reads "m_Key" and "m_DefaultValue" from the fields (or from fields[name] when given).
    static LocalizedText Read(const nlohmann::json& fields, const char* name = nullptr);
};

// A size in bytes as a parent reads it, in the current language: bytes below a kilobyte, whole
// kilobytes below a megabyte, megabytes with one decimal below ten and whole ones from there
// (1024-based, to the nearest, with the language's decimal mark). `megabytes` words the megabytes
// ({0} the number); a size not known (0 or less) reads as 0 of them.
PARENTS_AREA_API std::string LocalizedByteSize(std::int64_t bytes, const LocalizedText& megabytes);
// A localized text to go inside another as its argument: the tables hand right-to-left text over
// in display order, which the outer text would reorder a second time, so it goes in in reading
// order.
PARENTS_AREA_API std::string AsFormatArgument(const std::string& shown);
// The text of the megabytes where a node gives none.
PARENTS_AREA_API const LocalizedText& MegabytesText();

class PARENTS_AREA_API IPrimaryTextDataProvider : public virtual IDataProvider {
public:
    virtual std::string PrimaryText() = 0;
};
class PARENTS_AREA_API ISecondaryTextDataProvider : public virtual IDataProvider {
public:
    virtual std::string SecondaryText() = 0;
};
class PARENTS_AREA_API IButtonDataProvider : public virtual IDataProvider {
public:
    virtual engine::Action ClickAction() = 0;
};
class IDeepLinkDataProvider : public virtual IDataProvider {
public:
    virtual std::optional<std::string> Identifier() = 0;
};
class IToggleDataProvider : public virtual IDataProvider {
public:
    virtual engine::Action ClickAction() = 0;
    virtual void SetToggleStateAction(engine::ActionT<bool> action) = 0;
    virtual void UpdateToggleState() = 0;
};

// One option of a dropdown: the text it shows and the value it stands for (none for an empty
// option).
template <class T>
struct DropdownOptionData {
    LocalizedText m_LocalizedStringDefinition;
    std::optional<T> m_Identifier;
    const LocalizedText& LocalizedStringDefinition() const { return m_LocalizedStringDefinition; }
    const std::optional<T>& Identifier() const { return m_Identifier; }
};

// A dropdown's options, the one chosen now and what a choice does.
template <class T>
class IDropdownDataProvider : public virtual IDataProvider {
public:
    using Option = DropdownOptionData<T>;
    virtual std::vector<Option> DropdownOptionList() = 0;
    virtual Option SelectedDropdownOption() = 0;
    virtual engine::ActionT<const Option&> DropdownOptionClickAction() = 0;
};

// A dropdown over texts, the kind the string dropdown row shows.
using StringDropdownOptionData = DropdownOptionData<std::string>;
class IStringDropdownDataProvider : public IDropdownDataProvider<std::string> {};

// Forgets what a provider took from its ancestors.
class PARENTS_AREA_API ICachedDataProvider {
public:
    virtual ~ICachedDataProvider() = default;
    virtual engine::Action ClearCachedDataAction() = 0;
};

class IStoreServicesDataProvider : public ICachedDataProvider {
public:
    virtual engine::Ref<VumoStore::ICoordinatorRunner> CoordinatorRunner() = 0;
    virtual engine::Ref<VumoStore::IStoreFactory> StoreFactory() = 0;
    virtual engine::Action StoreCloseAction() = 0;
    virtual engine::Action StoreSignOutAction() = 0;
    virtual engine::ActionT<const std::any&> StoreNavigateToContentAction() = 0;
    virtual engine::ActionT<const std::string&> StoreRunParentsAreaAction() = 0;
    virtual engine::ActionT<const std::string&> StoreCloseAndContinueAction() = 0;
};

class IStoreModelDataProvider : public ICachedDataProvider {
public:
    virtual engine::Ref<VumoStore::IStoreModel> StoreModel() = 0;
};

class IParentsAreaViewServicesDataProvider : public ICachedDataProvider {
public:
    virtual engine::ActionT<const std::string&> SwitchTabAction() = 0;
    virtual engine::ActionT<const engine::Ref<IViewElement>&> EnableDropdownBlockerAction() = 0;
    virtual engine::Action DisableDropdownBlockerAction() = 0;
    virtual std::function<engine::Vector3()> BottomMarkerPositionFunc() = 0;
};

// The scroll view of the tab a node sits in, for elements that follow the tab's scrolling.
class ITabServicesDataProvider : public ICachedDataProvider {
public:
    virtual engine::Ref<engine::ScrollRect> ScrollRect() = 0;
    virtual void SetScrollRect(const engine::Ref<engine::ScrollRect>& scrollRect) = 0;
};

// [SECTION] Service providers ----------------------------------------------------------------------

class PARENTS_AREA_API StoreServicesDataProvider : public engine::Component, public IStoreServicesDataProvider {
public:
    engine::Ref<VumoStore::ICoordinatorRunner> CoordinatorRunner() override;
    engine::Ref<VumoStore::IStoreFactory> StoreFactory() override;
    engine::Action StoreCloseAction() override;
    engine::Action StoreSignOutAction() override;
    engine::ActionT<const std::any&> StoreNavigateToContentAction() override;
    engine::ActionT<const std::string&> StoreRunParentsAreaAction() override;
    engine::ActionT<const std::string&> StoreCloseAndContinueAction() override;
    engine::Action ClearCachedDataAction() override;

    std::optional<engine::Ref<VumoStore::ICoordinatorRunner>> m_CoordinatorRunner;
    std::optional<engine::Ref<VumoStore::IStoreFactory>> m_StoreFactory;
    std::optional<engine::Action> m_StoreCloseAction;
    std::optional<engine::Action> m_StoreSignOutAction;
    std::optional<engine::ActionT<const std::any&>> m_StoreNavigateToContentAction;
    std::optional<engine::ActionT<const std::string&>> m_StoreRunParentsAreaAction;
    std::optional<engine::ActionT<const std::string&>> m_StoreCloseAndContinueAction;

private:
    engine::Ref<StoreServicesDataProvider> Parent() const;
};

class PARENTS_AREA_API StoreModelDataProvider : public engine::Component, public IStoreModelDataProvider {
public:
    // The own model, else the parent provider's (not kept).
    engine::Ref<VumoStore::IStoreModel> StoreModel() override;
    engine::Action ClearCachedDataAction() override;
    engine::Ref<VumoStore::IStoreModel> m_StoreModel;
};

class PARENTS_AREA_API ParentsAreaViewServicesDataProvider : public engine::Component,
                                                             public IParentsAreaViewServicesDataProvider {
public:
    engine::ActionT<const std::string&> SwitchTabAction() override;
    engine::ActionT<const engine::Ref<IViewElement>&> EnableDropdownBlockerAction() override;
    engine::Action DisableDropdownBlockerAction() override;
    std::function<engine::Vector3()> BottomMarkerPositionFunc() override;
    engine::Action ClearCachedDataAction() override;

    std::optional<engine::ActionT<const std::string&>> m_SwitchTabAction;
    std::optional<engine::ActionT<const engine::Ref<IViewElement>&>> m_EnableDropdownBlockerAction;
    std::optional<engine::Action> m_DisableDropdownBlockerAction;
    std::optional<std::function<engine::Vector3()>> m_BottomMarkerPositionFunc;

private:
    engine::Ref<ParentsAreaViewServicesDataProvider> Parent() const;
};

// The tab element hands its scroll view to the provider on the tab's own node; providers on nodes
// inside the tab take it from the nearest one above and keep it until the next opening clears
// them. Only a weak hold: the configuration outlives every view, the scroll view does not.
class PARENTS_AREA_API TabServicesDataProvider : public engine::Component, public ITabServicesDataProvider {
public:
    engine::Ref<engine::ScrollRect> ScrollRect() override;
    void SetScrollRect(const engine::Ref<engine::ScrollRect>& scrollRect) override { m_ScrollRect = scrollRect; }
    engine::Action ClearCachedDataAction() override;

    std::optional<engine::WeakRef<engine::ScrollRect>> m_ScrollRect;

private:
    engine::Ref<TabServicesDataProvider> Parent() const;
};

// [SECTION] Texts, identifiers, buttons --------------------------------------------------------------

class PARENTS_AREA_API AbstractTextDataProvider : public engine::Component, public VumoStore::ITemplateFields {
public:
    LocalizedText m_LocalizedStringDefinition;
    virtual std::string LocalizeText() { return m_LocalizedStringDefinition.Localize(); }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_LocalizedStringDefinition = LocalizedText::Read(fields);
    }
};

class PARENTS_AREA_API PrimaryTextDataProvider : public AbstractTextDataProvider, public IPrimaryTextDataProvider {
public:
    std::string PrimaryText() override { return LocalizeText(); }
};

class PARENTS_AREA_API SecondaryTextDataProvider : public AbstractTextDataProvider, public ISecondaryTextDataProvider {
public:
    std::string SecondaryText() override { return LocalizeText(); }
};

// One game as a row names it: its content identifier and the name shown for it.
struct ContentDefinition {
    std::string m_Identifier;
    std::string m_DisplayName;
};
class IContentDefinitionDataProvider {
public:
    virtual ~IContentDefinitionDataProvider() = default;
    virtual std::optional<ContentDefinition> Definition() = 0;
};
// "m_ContentDefinition": {"m_Identifier", "m_DisplayName"}; none when left out.
class PARENTS_AREA_API ContentDefinitionDataProvider : public engine::Component,
                                                       public IContentDefinitionDataProvider,
                                                       public VumoStore::ITemplateFields {
public:
    std::optional<ContentDefinition> m_ContentDefinition;
    std::optional<ContentDefinition> Definition() override { return m_ContentDefinition; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// The localized string with the node's game name as its one argument ("Play {0}").
class PARENTS_AREA_API ContentLocalizedNamePrimaryTextDataProvider : public AbstractTextDataProvider,
                                                                     public IPrimaryTextDataProvider {
public:
    std::string LocalizeText() override;
    std::string PrimaryText() override { return LocalizeText(); }
};

// "Is User Signed In? True" or "False", from the node's store model; empty without an account.
class PARENTS_AREA_API IsUserSignedInDataProvider : public engine::Component, public IPrimaryTextDataProvider {
public:
    std::string PrimaryText() override;
};

// How far a container is moved along its axis.
class IContainerOffsetDataProvider : public virtual IDataProvider {
public:
    virtual float OffsetAmount() = 0;
};
class VerticalContainerOffsetDataProvider : public engine::Component,
                                            public IContainerOffsetDataProvider,
                                            public VumoStore::ITemplateFields {
public:
    float m_Offset = 0;
    float OffsetAmount() override { return m_Offset; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_Offset = fields.value("m_Offset", 0.0f);
    }
};

class PARENTS_AREA_API DeepLinkDataProvider : public engine::Component,
                                              public IDeepLinkDataProvider,
                                              public VumoStore::ITemplateFields {
public:
    std::optional<std::string> m_DeepLinkIdentifier;
    // Logs an error and gives none when the node names no identifier.
    std::optional<std::string> Identifier() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

class PrefabNameDataProvider : public engine::Component, public IDataProvider, public VumoStore::ITemplateFields {
public:
    std::string m_PrefabDisplayName;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_PrefabDisplayName = fields.value("m_PrefabDisplayName", std::string());
    }
};

// Switches the open view to a tab.
class TabButtonDataProvider : public engine::Component, public IButtonDataProvider, public VumoStore::ITemplateFields {
public:
    std::string m_ParentsAreaTab;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_ParentsAreaTab = fields.value("m_ParentsAreaTab", std::string());
    }
};

// A toggle over an integer preference (1 on, 0 off). Every change is saved at once, so a kill
// right after the tap keeps it.
class PARENTS_AREA_API BooleanPlayerPrefToggleDataProvider : public engine::Component,
                                                             public IToggleDataProvider,
                                                             public VumoStore::ITemplateFields {
public:
    std::string m_PlayerPrefsKey;
    bool m_DefaultValue = true;
    bool State() const;
    engine::Action ClickAction() override;
    void SetToggleStateAction(engine::ActionT<bool> action) override { m_SetToggleStateAction = std::move(action); }
    void UpdateToggleState() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;

private:
    engine::ActionT<bool> m_SetToggleStateAction;
};

// A dropdown over a text preference; the chosen option's identifier is stored (and saved).
class PARENTS_AREA_API PlayerPrefDropdownDataProvider : public engine::Component,
                                                        public IStringDropdownDataProvider,
                                                        public VumoStore::ITemplateFields {
public:
    std::string m_PlayerPrefsKey;
    std::vector<StringDropdownOptionData> m_DropdownOptionList;
    std::vector<StringDropdownOptionData> DropdownOptionList() override { return m_DropdownOptionList; }
    StringDropdownOptionData SelectedDropdownOption() override;
    engine::ActionT<const StringDropdownOptionData&> DropdownOptionClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// Reads an option list ("m_DropdownOptionList": [{ "m_Key", "m_DefaultValue", "m_Identifier" }]).
std::vector<StringDropdownOptionData> ReadOptionList(const nlohmann::json& fields);

// Runs every cached provider's clear action on the object and below it, inactive ones included.
PARENTS_AREA_API void ClearCachedProviders(const engine::Ref<engine::GameObject>& root);

} // namespace VumoParentsArea
