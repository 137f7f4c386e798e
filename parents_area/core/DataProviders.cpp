/*
 * Supplies the values and actions that elements read from their configuration nodes: localized
 * texts and sizes, services inherited from ancestor nodes, tab switching, and toggles and
 * dropdowns stored in player preferences. A service request climbs from provider to provider until
 * one has an answer, and the providers on the way keep it. A service set higher up after that is
 * not seen below until ClearCachedProviders has run. Clearing also drops values that were set
 * directly, so they have to be set again afterwards.
 */
#include "parents_area/core/DataProviders.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/ParentsAreaCoordinator.h"

#include "screens/core/IAccountModel.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/IStoreModel.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/BidiReorderer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace VumoParentsArea {

std::string LocalizedText::Localize() const {
    // A fixed text (a language's own name) is written in logical order; the area's labels show
    // text in visual order, as the string tables hand it over.
    if (m_Key.empty()) return engine::BidiReorderer::LogicalToVisual(m_DefaultValue);
    return VumoLocalization::LocalizationUtil::GetString(m_Key, m_DefaultValue);
}

std::function<std::string(int)> LocalizedText::NumberFormatFunc() const {
    // The function holds its own copy of the text, so it can outlive the object it was made from.
    const LocalizedText text = *this;
    return [text](int number) {
        return VumoLocalization::LocalizationUtil::GetStringFormat(text.m_Key, text.m_DefaultValue,
                                                                   {std::to_string(number)});
    };
}

// This text only serves sizes shown in megabytes, zero included; LocalizedByteSize takes the bytes
// and kilobytes wordings from fixed keys.
std::function<std::string(std::int64_t)> LocalizedText::ByteSizeFormatFunc() const {
    const LocalizedText text = *this;
    return [text](std::int64_t bytes) { return LocalizedByteSize(bytes, text); };
}

// Takes text that is already in visual order back to logical order before it goes into a format.
// Text without right-to-left characters is returned unchanged.
std::string AsFormatArgument(const std::string& shown) {
    if (!engine::BidiReorderer::HasRightToLeft(shown)) return shown;
    return engine::EncodeUtf8(engine::BidiReorderer::VisualToLogical(engine::DecodeUtf8(shown)));
}

const LocalizedText& MegabytesText() {
    static const LocalizedText text{"ParentsArea.Download.Size", "{0} MB"};
    return text;
}

// Picks the unit by size and rounds to nearest: 999 stays in bytes, 1536 becomes 2 KB, 1572864
// becomes 1.5 MB. The units count in steps of 1024, but the switch to the next unit comes at 1000,
// so no more than three digits are shown for bytes or kilobytes. Zero and negative sizes are shown
// as 0 in megabytes.
std::string LocalizedByteSize(std::int64_t bytes, const LocalizedText& megabytes) {
    using VumoLocalization::LocalizationUtil;
    const auto inMegabytes = [&](const std::string& number) {
        return LocalizationUtil::GetStringFormat(megabytes.m_Key, megabytes.m_DefaultValue, {number});
    };
    if (bytes <= 0) return inMegabytes("0");
    // The count is between 1 and 999 here, so the cast to int loses nothing; the plural lookup
    // needs the number itself as well as its text.
    if (bytes < 1000)
        return LocalizationUtil::GetPluralStringFormat("ParentsArea.Size.Bytes", "{0} bytes", static_cast<int>(bytes),
                                                       {std::to_string(bytes)});
    constexpr std::int64_t kKilobyte = 1024, kMegabyte = 1024 * 1024;
    const std::int64_t kilobytes = std::max<std::int64_t>(1, (bytes + kKilobyte / 2) / kKilobyte);
    // The test is on the rounded value: 1023487 bytes is still 999 KB, while 1023488 rounds to
    // 1000 and goes on to be shown as 1 MB.
    if (kilobytes < 1000)
        return LocalizationUtil::GetStringFormat("ParentsArea.Size.KB", "{0} KB", {std::to_string(kilobytes)});
    const std::int64_t tenths = (bytes * 10 + kMegabyte / 2) / kMegabyte;
    // One decimal is shown only below 10 MB and only when it is not zero. At 2.04 MB tenths is 20
    // and the result is 2; at 9.96 MB tenths is 100 and the result is 10; 12.7 MB becomes 13.
    if (tenths >= 100 || tenths % 10 == 0) return inMegabytes(std::to_string((bytes + kMegabyte / 2) / kMegabyte));
    // The mark comes from the string table so that a language can use a comma; for 15 tenths the
    // parts are 1, the mark and 5.
    const std::string mark = LocalizationUtil::GetString("ParentsArea.Size.DecimalMark", ".");
    return inMegabytes(std::to_string(tenths / 10) + mark + std::to_string(tenths % 10));
}

// With a null name the text is read from the given object itself, as ReadOptionList does for its
// entries. That value must be a JSON object, because value() throws on any other type. A named
// field that is missing or no object gives an unset text.
LocalizedText LocalizedText::Read(const nlohmann::json& fields, const char* name) {
    const nlohmann::json* f = &fields;
    if (name) {
        auto it = fields.find(name);
        if (it == fields.end() || !it->is_object()) return {};
        f = &*it;
    }
    return {f->value("m_Key", std::string()), f->value("m_DefaultValue", std::string())};
}

// Keeps the authored order, which matters because the first option is the fallback choice in
// PlayerPrefDropdownDataProvider. Entries that are no objects are skipped, and an option without a
// string identifier stays in the list with its identifier unset.
std::vector<StringDropdownOptionData> ReadOptionList(const nlohmann::json& fields) {
    std::vector<StringDropdownOptionData> out;
    auto it = fields.find("m_DropdownOptionList");
    if (it == fields.end() || !it->is_array()) return out;
    for (const auto& o : *it) {
        if (!o.is_object()) continue;
        StringDropdownOptionData d;
        d.m_LocalizedStringDefinition = LocalizedText::Read(o);
        if (auto id = o.find("m_Identifier"); id != o.end() && id->is_string()) d.m_Identifier = id->get<std::string>();
        out.push_back(std::move(d));
    }
    return out;
}

void ClearCachedProviders(const engine::Ref<engine::GameObject>& root) {
    if (!root) return;
    // Inactive objects are included, since the configuration tree itself is kept inactive. A
    // provider may return no action, hence the check before the call.
    for (auto& provider : root->GetComponentsInChildren<ICachedDataProvider>(true))
        if (auto clear = provider->ClearCachedDataAction()) clear();
}

// [SECTION] Service providers ----------------------------------------------------------------------

namespace {
// The field when set, else the parent provider's answer, which is kept (also when it is empty).
template <class T, class P, class Get>
T Resolve(std::optional<T>& field, const engine::Ref<P>& parent, Get get) {
    // A field that holds an empty answer counts as set, so a service nobody offers is not searched
    // for again until the cache is cleared. With providers on a root, a tab and a row, the row's
    // first request makes the tab ask the root, and both tab and row keep the answer.
    if (!field) field = parent ? get(*parent) : T();
    return *field;
}
} // namespace

// The search starts above this object, so a provider never finds itself and the chain of requests
// ends at the topmost provider.
engine::Ref<StoreServicesDataProvider> StoreServicesDataProvider::Parent() const {
    return FindInAncestors<StoreServicesDataProvider>(*gameObject());
}
engine::Ref<VumoStore::ICoordinatorRunner> StoreServicesDataProvider::CoordinatorRunner() {
    return Resolve(m_CoordinatorRunner, Parent(), [](auto& p) { return p.CoordinatorRunner(); });
}
engine::Ref<VumoStore::IStoreFactory> StoreServicesDataProvider::StoreFactory() {
    return Resolve(m_StoreFactory, Parent(), [](auto& p) { return p.StoreFactory(); });
}
engine::Action StoreServicesDataProvider::StoreCloseAction() {
    return Resolve(m_StoreCloseAction, Parent(), [](auto& p) { return p.StoreCloseAction(); });
}
engine::Action StoreServicesDataProvider::StoreSignOutAction() {
    return Resolve(m_StoreSignOutAction, Parent(), [](auto& p) { return p.StoreSignOutAction(); });
}
engine::ActionT<const std::any&> StoreServicesDataProvider::StoreNavigateToContentAction() {
    return Resolve(m_StoreNavigateToContentAction, Parent(), [](auto& p) { return p.StoreNavigateToContentAction(); });
}
engine::ActionT<const std::string&> StoreServicesDataProvider::StoreRunParentsAreaAction() {
    return Resolve(m_StoreRunParentsAreaAction, Parent(), [](auto& p) { return p.StoreRunParentsAreaAction(); });
}
engine::ActionT<const std::string&> StoreServicesDataProvider::StoreCloseAndContinueAction() {
    return Resolve(m_StoreCloseAndContinueAction, Parent(), [](auto& p) { return p.StoreCloseAndContinueAction(); });
}
// The action works on this provider through its pointer, so it must run while the component
// exists. Every field has to be listed here: one left out would go on giving its old answer after
// a clear.
engine::Action StoreServicesDataProvider::ClearCachedDataAction() {
    return [this] {
        m_CoordinatorRunner.reset();
        m_StoreFactory.reset();
        m_StoreCloseAction.reset();
        m_StoreSignOutAction.reset();
        m_StoreNavigateToContentAction.reset();
        m_StoreRunParentsAreaAction.reset();
        m_StoreCloseAndContinueAction.reset();
    };
}

// Unlike the services above, a model found higher up is not kept here. A new model set on an
// ancestor is therefore seen at the next call, and clearing matters only to the provider that
// holds the model.
engine::Ref<VumoStore::IStoreModel> StoreModelDataProvider::StoreModel() {
    if (m_StoreModel) return m_StoreModel;
    auto parent = FindInAncestors<StoreModelDataProvider>(*gameObject());
    return parent ? parent->StoreModel() : nullptr;
}
engine::Action StoreModelDataProvider::ClearCachedDataAction() {
    return [this] { m_StoreModel = nullptr; };
}

engine::Ref<ParentsAreaViewServicesDataProvider> ParentsAreaViewServicesDataProvider::Parent() const {
    return FindInAncestors<ParentsAreaViewServicesDataProvider>(*gameObject());
}
engine::ActionT<const std::string&> ParentsAreaViewServicesDataProvider::SwitchTabAction() {
    return Resolve(m_SwitchTabAction, Parent(), [](auto& p) { return p.SwitchTabAction(); });
}
engine::ActionT<const engine::Ref<IViewElement>&> ParentsAreaViewServicesDataProvider::EnableDropdownBlockerAction() {
    return Resolve(m_EnableDropdownBlockerAction, Parent(), [](auto& p) { return p.EnableDropdownBlockerAction(); });
}
engine::Action ParentsAreaViewServicesDataProvider::DisableDropdownBlockerAction() {
    return Resolve(m_DisableDropdownBlockerAction, Parent(), [](auto& p) { return p.DisableDropdownBlockerAction(); });
}
std::function<engine::Vector3()> ParentsAreaViewServicesDataProvider::BottomMarkerPositionFunc() {
    return Resolve(m_BottomMarkerPositionFunc, Parent(), [](auto& p) { return p.BottomMarkerPositionFunc(); });
}
engine::Action ParentsAreaViewServicesDataProvider::ClearCachedDataAction() {
    return [this] {
        m_SwitchTabAction.reset();
        m_EnableDropdownBlockerAction.reset();
        m_DisableDropdownBlockerAction.reset();
        m_BottomMarkerPositionFunc.reset();
    };
}

engine::Ref<TabServicesDataProvider> TabServicesDataProvider::Parent() const {
    return FindInAncestors<TabServicesDataProvider>(*gameObject());
}
// Does the work of Resolve by hand because the field holds a weak reference while the parent hands
// out a strong one. The scroll view is not kept alive from here, and once it is gone the result is
// null. A null answer is remembered as well, until the cache is cleared.
engine::Ref<engine::ScrollRect> TabServicesDataProvider::ScrollRect() {
    if (!m_ScrollRect) {
        auto parent = Parent();
        m_ScrollRect = engine::WeakRef<engine::ScrollRect>(parent ? parent->ScrollRect() : nullptr);
    }
    return m_ScrollRect->Lock();
}
engine::Action TabServicesDataProvider::ClearCachedDataAction() {
    return [this] { m_ScrollRect.reset(); };
}

// [SECTION] Texts, identifiers, buttons --------------------------------------------------------------

std::optional<std::string> DeepLinkDataProvider::Identifier() {
    // The error is only logged; the unset value is still returned, so callers have to check it.
    if (!m_DeepLinkIdentifier) engine::Debug::LogError("DeepLinkDefinition is null in " + gameObject()->name());
    return m_DeepLinkIdentifier;
}

void DeepLinkDataProvider::ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) {
    if (auto it = fields.find("m_DeepLinkIdentifier"); it != fields.end() && it->is_string())
        m_DeepLinkIdentifier = it->get<std::string>();
}

void ContentDefinitionDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                        const VumoStore::TemplateReferences&) {
    auto it = fields.find("m_ContentDefinition");
    // Without a proper object the definition stays unset, which readers can tell apart from one
    // with empty names.
    if (it == fields.end() || !it->is_object()) return;
    m_ContentDefinition =
        ContentDefinition{it->value("m_Identifier", std::string()), it->value("m_DisplayName", std::string())};
}

// Puts the display name of the content defined on the same node into the localized format: "Play
// {0}" with the name "Maze" gives "Play Maze". An unset format gives an empty text, while a
// missing definition still formats, with an empty name.
std::string ContentLocalizedNamePrimaryTextDataProvider::LocalizeText() {
    if (!m_LocalizedStringDefinition.IsSet()) return {};
    auto provider = gameObject()->GetComponent<IContentDefinitionDataProvider>();
    auto definition = provider ? provider->Definition() : std::nullopt;
    return VumoLocalization::LocalizationUtil::GetStringFormat(
        m_LocalizedStringDefinition.m_Key, m_LocalizedStringDefinition.m_DefaultValue,
        {definition ? definition->m_DisplayName : std::string()});
}

std::string IsUserSignedInDataProvider::PrimaryText() {
    auto provider = gameObject()->GetComponent<IStoreModelDataProvider>();
    auto model = provider ? provider->StoreModel() : nullptr;
    auto account = model ? model->Account() : nullptr;
    // An empty text means that there is no account to ask, as opposed to a user who is signed out.
    if (!account) return {};
    return std::string("Is User Signed In? ") + (account->IsUserSignedIn() ? "True" : "False");
}

engine::Action TabButtonDataProvider::ClickAction() {
    return [this] {
        // The services are looked up at the click rather than when the action is made, so an
        // action set in between is used. The provider has to sit on the button's own node; from
        // there the request climbs to the ancestors.
        auto services = gameObject()->GetComponent<IParentsAreaViewServicesDataProvider>();
        if (!services) return;
        if (auto switchTab = services->SwitchTabAction()) switchTab(m_ParentsAreaTab);
    };
}

bool BooleanPlayerPrefToggleDataProvider::State() const {
    if (m_PlayerPrefsKey.empty()) return m_DefaultValue;
    // The default is used only while nothing is stored. After that just the value 1 reads as on,
    // matching what ClickAction writes.
    return engine::PlayerPrefs::GetInt(m_PlayerPrefsKey, m_DefaultValue ? 1 : 0) == 1;
}

engine::Action BooleanPlayerPrefToggleDataProvider::ClickAction() {
    return [this] {
        // The new state is stored and saved before the listener hears of it, so with a key set, a
        // listener that calls State() gets the new value.
        const bool state = !State();
        if (!m_PlayerPrefsKey.empty()) {
            engine::PlayerPrefs::SetInt(m_PlayerPrefsKey, state ? 1 : 0);
            engine::PlayerPrefs::Save();
        }
        if (m_SetToggleStateAction) m_SetToggleStateAction(state);
    };
}

// Brings the listener in line with the stored state without changing it.
void BooleanPlayerPrefToggleDataProvider::UpdateToggleState() {
    if (m_SetToggleStateAction) m_SetToggleStateAction(State());
}

void BooleanPlayerPrefToggleDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                              const VumoStore::TemplateReferences&) {
    m_PlayerPrefsKey = fields.value("m_PlayerPrefsKey", std::string());
    // A toggle whose template leaves the default out starts switched on.
    m_DefaultValue = fields.value("m_DefaultValue", true);
}

// Falls back to the first option when nothing is stored or when the stored identifier is no longer
// in the list. With options "low" and "high", a stored "high" selects the second and a stored
// "medium" the first. Options without an identifier are never matched, and an empty list gives an
// empty option and a warning.
StringDropdownOptionData PlayerPrefDropdownDataProvider::SelectedDropdownOption() {
    if (m_DropdownOptionList.empty()) {
        engine::Debug::LogWarning("[Parents Area] m_OptionList needs to contain 1 or more items");
        return {};
    }
    const std::string stored = engine::PlayerPrefs::GetString(m_PlayerPrefsKey, "");
    if (!stored.empty())
        for (const auto& option : m_DropdownOptionList)
            if (option.m_Identifier && *option.m_Identifier == stored) return option;
    return m_DropdownOptionList.front();
}

engine::ActionT<const StringDropdownOptionData&> PlayerPrefDropdownDataProvider::DropdownOptionClickAction() {
    return [this](const StringDropdownOptionData& option) {
        // The identifier is stored rather than the shown text, so the choice does not depend on
        // the language.
        engine::PlayerPrefs::SetString(m_PlayerPrefsKey, option.m_Identifier.value_or(""));
        engine::PlayerPrefs::Save();
    };
}

void PlayerPrefDropdownDataProvider::ApplyTemplateFields(const nlohmann::json& fields,
                                                         const VumoStore::TemplateReferences&) {
    m_PlayerPrefsKey = fields.value("m_PlayerPrefsKey", std::string());
    m_DropdownOptionList = ReadOptionList(fields);
}

namespace {
using VumoStore::ViewTemplate;
} // namespace

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterDataProviders() {
    // The chain stops at the first registration that returns false, so those after it would not
    // run. A new provider type has to be added here before templates can name it.
    ViewTemplate::RegisterComponent<StoreServicesDataProvider>() &&
        ViewTemplate::RegisterComponent<StoreModelDataProvider>() &&
        ViewTemplate::RegisterComponent<ParentsAreaViewServicesDataProvider>() &&
        ViewTemplate::RegisterComponent<TabServicesDataProvider>() &&
        ViewTemplate::RegisterComponent<PrimaryTextDataProvider>() &&
        ViewTemplate::RegisterComponent<SecondaryTextDataProvider>() &&
        ViewTemplate::RegisterComponent<DeepLinkDataProvider>() &&
        ViewTemplate::RegisterComponent<PrefabNameDataProvider>() &&
        ViewTemplate::RegisterComponent<TabButtonDataProvider>() &&
        ViewTemplate::RegisterComponent<BooleanPlayerPrefToggleDataProvider>() &&
        ViewTemplate::RegisterComponent<PlayerPrefDropdownDataProvider>() &&
        ViewTemplate::RegisterComponent<ContentDefinitionDataProvider>() &&
        ViewTemplate::RegisterComponent<ContentLocalizedNamePrimaryTextDataProvider>() &&
        ViewTemplate::RegisterComponent<IsUserSignedInDataProvider>() &&
        ViewTemplate::RegisterComponent<VerticalContainerOffsetDataProvider>();
}

} // namespace VumoParentsArea
