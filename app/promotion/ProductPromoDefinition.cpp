/*
 * Builds promotions from JSON, decides whether each may be shown, and keeps the variant drawn for
 * an A/B promotion. ProductPromoSettings::Instance() loads the list, Deserialize() turns its
 * entries into plain or A/B definitions, and their string tables are added right after that load.
 * A rule check, immediate or awaited, writes m_IsAllowed, so one has to run before IsAllowed()
 * says anything but false. An A/B definition forwards its getters to the chosen variant, whose
 * context ProductPromoABPrefs keeps in PlayerPrefs. The settings pointer, its testing flag and the
 * loaded choices are shared by the whole process and reset together.
 */
#include "app/promotion/ProductPromoDefinition.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Scenes/SceneMap.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <set>

namespace VumoProductPromo {

namespace {
// Null before the first load and also after a failed one, so a failed load is tried again at the
// next Instance().
engine::Ref<ProductPromoSettings> s_Settings;
// Tells a null set on purpose by SetInstanceForTesting() from settings that are just not loaded
// yet.
bool s_SettingsForTesting = false;

} // namespace

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterProductPromoDefinition() { engine::TypeRegistry::Register<ProductPromoSettings>(); }

namespace {

// The pointer and the flag have to be cleared together: a flag left true beside a null pointer
// would make Instance() return null without ever loading.
const bool kSettingsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "app: promotion settings", [] {
        s_Settings = nullptr;
        s_SettingsForTesting = false;
        ProductPromoABPrefs::ABTests().reset();
    });

// A missing or non-array "m_Rules" gives an empty list, which the checks treat as allowed. Results
// are stored as they come, so the loops over rules test for null.
std::vector<std::shared_ptr<IProductPromoRule>> RulesOf(const nlohmann::json& json) {
    std::vector<std::shared_ptr<IProductPromoRule>> rules;
    if (auto it = json.find("m_Rules"); it != json.end() && it->is_array())
        for (const auto& entry : *it) rules.push_back(MakeProductPromoRule(entry));
    return rules;
}

VumoCore::Scenes::SceneReference PromoSceneOf(const nlohmann::json& json) {
    const std::string scene = json.value("m_Scene", std::string());
    // Text of exactly 32 characters without a slash is taken as the reference itself. Anything
    // else, such as "Assets/Promo/A.unity" or an empty string, goes through the scene map.
    if (scene.size() == 32 && scene.find('/') == std::string::npos) return VumoCore::Scenes::SceneReference(scene);
    try {
        return VumoCore::Scenes::SceneMap::GetSceneReference(scene);
    } catch (const std::exception& e) {
        // A failed lookup costs only the scene: the promotion is still built, with a default
        // reference.
        engine::Debug::LogWarning(std::string("[Product Promo] ") + e.what());
        return {};
    }
}

engine::Ref<VumoLocalization::LocalizedStringReference> PromoStringsOf(const nlohmann::json& json) {
    const auto it = json.find("m_LocalizedStringReference");
    if (it == json.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    auto table = engine::Resources::Load<VumoLocalization::LocalizedStringReference>(it->get<std::string>());
    if (!table)
        engine::Debug::LogWarning("[Product Promo] The string table " + it->get<std::string>() +
                                  " is not in the built-in resources; the promotion has no texts of its own.");
    return table;
}

void AddPromoStrings(const engine::Ref<VumoLocalization::LocalizedStringReference>& table) {
    if (table)
        VumoLocalization::LocalizationUtil::AddLocalizedStringReference(
            table, VumoLocalization::LocalizationUtil::LocalizedStringReferencePriority::Default);
}

// Every rule, in order, until one does not allow.
bool CheckNow(const std::vector<std::shared_ptr<IProductPromoRule>>& rules) {
    // Rules after the first refusal are not evaluated. With no rules, or only null entries, the
    // loop runs through and the answer is true.
    for (const auto& rule : rules) {
        if (!rule) continue;
        rule->EvaluateNow();
        if (!rule->IsAllowed()) return false;
    }
    return true;
}

// Count must be at least 1, since 0 - 1 would wrap to the largest size_t. The bounds are
// inclusive: a count of 3 gives 0, 1 or 2.
std::size_t RandomIndex(std::size_t count) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
}
} // namespace

// ---- one promotion ----

bool ProductPromoDefinition::CheckRules() { return m_IsAllowed = CheckNow(m_Rules); }

// Awaiting counterpart of CheckRules(): it returns no answer itself, the caller reads IsAllowed()
// once it has finished. Until then m_IsAllowed still holds the result of the previous check.
engine::Routine ProductPromoDefinition::RunCheckRules() {
    for (const auto& rule : m_Rules) {
        if (!rule) continue;
        // The loop keeps its place in m_Rules while suspended here, so the definition must stay
        // alive and its rules unchanged until the routine ends.
        co_await rule->Evaluate();
        if (!rule->IsAllowed()) {
            m_IsAllowed = false;
            co_return;
        }
    }
    m_IsAllowed = true;
}

void ProductPromoDefinition::InitializeLocalization() { AddPromoStrings(m_LocalizedStringReference); }

// Null for anything but a JSON object; both callers drop such an entry. Absent keys fall back to
// empty values, and to true for the safe area.
std::shared_ptr<ProductPromoDefinition> ProductPromoDefinition::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return nullptr;
    auto definition = std::make_shared<ProductPromoDefinition>();
    definition->m_AnalyticsContext = json.value("m_AnalyticsContext", std::string());
    definition->m_Scene = PromoSceneOf(json);
    definition->m_ButtonPrefab = json.value("m_ButtonPrefab", std::string());
    definition->m_UseCanvasSafeArea = json.value("m_UseCanvasSafeArea", true);
    definition->m_LocalizedStringReference = PromoStringsOf(json);
    definition->m_Rules = RulesOf(json);
    return definition;
}

// ---- an A/B promotion ----

std::shared_ptr<ProductPromoDefinition> ProductPromoABDefinition::ChosenProductPromoDefinition() {
    // Once set, the variant stays for the life of this object, even if the stored record is
    // removed later. A null result is not remembered, so the selection runs again at the next
    // call.
    if (!m_Chosen) m_Chosen = GetProductPromoDefinition();
    return m_Chosen;
}

std::shared_ptr<ProductPromoDefinition> ProductPromoABDefinition::GetProductPromoDefinition() {
    engine::Debug::Log("[Product Promo][AB] Selecting Product Promo");
    if (m_ProductPromoDefinitions.empty()) return nullptr;
    auto record = ProductPromoABPrefs::GetABTestData(m_ABKey);
    // The first match wins, so contexts have to differ within one promotion: with A, A, B, drawing
    // the second A still returns the first.
    auto named = [&](const std::string& context) -> std::shared_ptr<VumoProductPromo::ProductPromoDefinition> {
        for (const auto& variant : m_ProductPromoDefinitions)
            if (variant && variant->m_AnalyticsContext == context) return variant;
        return nullptr;
    };
    // Draws when nothing is stored or when the stored name has gone. If "blue" is stored and the
    // list now holds "red" and "green", one of those two is drawn and replaces it.
    if (record.m_ChosenABTestAnalyticContext.empty() || !named(record.m_ChosenABTestAnalyticContext)) {
        const auto& drawn = m_ProductPromoDefinitions[RandomIndex(m_ProductPromoDefinitions.size())];
        record.m_ChosenABTestAnalyticContext = drawn ? drawn->m_AnalyticsContext : std::string();
        // The record already carries m_ABKey, filled in by GetABTestData() even when none was
        // stored, so it can be saved as it is.
        ProductPromoABPrefs::UpdateABTestData(record);
    }
    engine::Debug::Log("[Product Promo][AB] Searching for (" + record.m_ChosenABTestAnalyticContext + ")");
    return named(record.m_ChosenABTestAnalyticContext);
}

// Asking may make the choice and write it to PlayerPrefs; the same goes for the three getters
// below.
std::string ProductPromoABDefinition::AnalyticsContext() {
    auto chosen = ChosenProductPromoDefinition();
    return chosen ? chosen->m_AnalyticsContext : std::string();
}
VumoCore::Scenes::SceneReference ProductPromoABDefinition::NavigateToScene() {
    auto chosen = ChosenProductPromoDefinition();
    return chosen ? chosen->m_Scene : VumoCore::Scenes::SceneReference();
}
std::string ProductPromoABDefinition::ButtonPrefab() {
    auto chosen = ChosenProductPromoDefinition();
    return chosen ? chosen->m_ButtonPrefab : std::string();
}
bool ProductPromoABDefinition::UseCanvasSafeArea() {
    auto chosen = ChosenProductPromoDefinition();
    return chosen ? chosen->m_UseCanvasSafeArea : true;
}

// The list is tested first, so without variants no rule is evaluated. The variants' own m_Rules
// are not consulted.
bool ProductPromoABDefinition::CheckRules() {
    return m_IsAllowed = !m_ProductPromoDefinitions.empty() && CheckNow(m_Rules);
}

engine::Routine ProductPromoABDefinition::RunCheckRules() {
    // Without a variant there is nothing to show.
    if (m_ProductPromoDefinitions.empty()) {
        m_IsAllowed = false;
        co_return;
    }
    for (const auto& rule : m_Rules) {
        if (!rule) continue;
        co_await rule->Evaluate();
        if (!rule->IsAllowed()) {
            m_IsAllowed = false;
            co_return;
        }
    }
    m_IsAllowed = true;
}

void ProductPromoABDefinition::InitializeLocalization() {
    // Variants of one promotion usually share their table: it is added once, not refused again.
    std::vector<const VumoLocalization::LocalizedStringReference*> added;
    for (const auto& variant : m_ProductPromoDefinitions) {
        if (!variant) continue;
        // Tables are compared by address. Null counts as one too: the first variant without a
        // table is recorded and its call adds nothing.
        const auto* table = variant->m_LocalizedStringReference.get();
        if (std::find(added.begin(), added.end(), table) != added.end()) continue;
        added.push_back(table);
        variant->InitializeLocalization();
    }
}

std::shared_ptr<ProductPromoABDefinition> ProductPromoABDefinition::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) return nullptr;
    auto definition = std::make_shared<ProductPromoABDefinition>();
    // The default is shared, so two A/B entries that both omit the key collide and Deserialize()
    // keeps only the first.
    definition->m_ABKey = json.value("m_ABKey", std::string("ABKey"));
    if (auto it = json.find("m_ProductPromoDefinitions"); it != json.end() && it->is_array())
        for (const auto& variant : *it) {
            auto made = ProductPromoDefinition::FromJson(variant);
            if (!made) continue;
            // The stored choice names its variant by context: one without could not be kept, and
            // the draw would come again at every start.
            if (made->m_AnalyticsContext.empty()) {
                engine::Debug::LogWarning("[Product Promo][AB] A variant of " + definition->m_ABKey +
                                          " without an analytics context is left out.");
                continue;
            }
            definition->m_ProductPromoDefinitions.push_back(made);
        }
    definition->m_Rules = RulesOf(json);
    return definition;
}

// ---- the stored A/B choices ----

std::optional<ProductPromoABPrefs::SavedABTests>& ProductPromoABPrefs::ABTests() {
    // Allocated once and never deleted, so the reference stays valid even during static
    // destruction. An empty optional means not loaded, which differs from loaded with no records.
    static auto* tests = new std::optional<SavedABTests>();
    return *tests;
}

ProductPromoABPrefs::SavedABTestData ProductPromoABPrefs::GetABTestData(const std::string& uniqueKey) {
    if (!ABTests()) Load();
    // Load() leaves the optional empty when nothing is stored; filling it here keeps later calls
    // from going back to PlayerPrefs.
    if (!ABTests()) ABTests() = SavedABTests{};
    for (const auto& record : ABTests()->m_ABTestData)
        if (record.m_UniqueKey == uniqueKey) return record;
    return SavedABTestData{uniqueKey, std::string()};
}

void ProductPromoABPrefs::UpdateABTestData(const SavedABTestData& data) {
    // Save() rewrites the whole value, so the stored records have to be in memory first or the
    // other keys would be lost.
    if (!ABTests()) Load();
    if (!ABTests()) ABTests() = SavedABTests{};
    auto& list = ABTests()->m_ABTestData;
    // Erasing before appending keeps one record per key: a=x, b=y updated with a=z becomes b=y,
    // a=z.
    std::erase_if(list, [&](const SavedABTestData& r) { return r.m_UniqueKey == data.m_UniqueKey; });
    list.push_back(data);
    Save();
}

void ProductPromoABPrefs::RemoveABTest(const std::string& uniqueKey) {
    if (!ABTests()) return;
    auto& list = ABTests()->m_ABTestData;
    if (std::erase_if(list, [&](const SavedABTestData& r) { return r.m_UniqueKey == uniqueKey; }) > 0) Save();
}

void ProductPromoABPrefs::Save() {
    // Starting from an explicit array makes an empty list come out as [] and not as null, which
    // Load() would reject as unreadable.
    nlohmann::json records = nlohmann::json::array();
    if (ABTests())
        for (const auto& r : ABTests()->m_ABTestData)
            records.push_back(
                {{"m_UniqueKey", r.m_UniqueKey}, {"m_ChosenABTestAnalyticContext", r.m_ChosenABTestAnalyticContext}});
    engine::PlayerPrefs::SetString(ABTestingKey, nlohmann::json{{"m_ABTestData", records}}.dump());
    engine::PlayerPrefs::Save();
}

void ProductPromoABPrefs::Load() {
    if (!engine::PlayerPrefs::HasKey(ABTestingKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(ABTestingKey);
    if (text.empty()) {
        Clear();
        return;
    }
    engine::Debug::Log("[Product Promo][AB] Loading AB testing data from key");
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception; that value is not an object, so the check below catches it.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    SavedABTests tests;
    const auto list = json.is_object() ? json.find("m_ABTestData") : json.end();
    if (!json.is_object() || (list != json.end() && !list->is_array())) {
        engine::Debug::LogWarning("[Product Promo][AB] The stored choices are unreadable; they count as none.");
        // Marks the choices as loaded, so the same text is not parsed and warned about at each
        // lookup.
        ABTests() = tests;
        return;
    }
    if (list != json.end())
        for (const auto& r : *list) {
            // Records without a key of text are dropped; the next save leaves them out.
            const auto key = r.is_object() ? r.find("m_UniqueKey") : r.end();
            if (!r.is_object() || key == r.end() || !key->is_string()) continue;
            const auto chosen = r.find("m_ChosenABTestAnalyticContext");
            // A record whose choice is missing or not text is kept with an empty one, which leads
            // to a new draw.
            tests.m_ABTestData.push_back({key->get<std::string>(), chosen != r.end() && chosen->is_string()
                                                                       ? chosen->get<std::string>()
                                                                       : std::string()});
        }
    ABTests() = std::move(tests);
}

void ProductPromoABPrefs::Clear() {
    ABTests().reset();
    engine::PlayerPrefs::DeleteKey(ABTestingKey);
}

// ---- the list of promotions ----

engine::Ref<ProductPromoSettings> ProductPromoSettings::Instance() {
    // Under the testing flag even null is returned as it is, without loading.
    if (s_Settings || s_SettingsForTesting) return s_Settings;
    s_Settings = engine::Resources::Load<ProductPromoSettings>(ResourcePath);
    if (s_Settings) s_Settings->InitializeLocalization();
    return s_Settings;
}

void ProductPromoSettings::InitializeLocalization() {
    engine::Debug::Log("[Product Promo] Initializing localized string references.");
    for (const auto& definition : m_Definitions)
        if (definition) definition->InitializeLocalization();
}

engine::Ref<ProductPromoSettings> ProductPromoSettings::Reload() {
    // Settings put in for testing survive a reload; otherwise the cleared pointer makes Instance()
    // load again.
    if (!s_SettingsForTesting) s_Settings = nullptr;
    return Instance();
}

void ProductPromoSettings::SetInstanceForTesting(engine::Ref<ProductPromoSettings> settings) {
    s_Settings = std::move(settings);
    s_SettingsForTesting = true;
}

std::vector<VumoCore::Scenes::SceneReference> ProductPromoSettings::CollectBuildInfo() const {
    std::vector<VumoCore::Scenes::SceneReference> scenes;
    for (const auto& definition : m_Definitions) {
        if (auto ab = std::dynamic_pointer_cast<ProductPromoABDefinition>(definition)) {
            for (const auto& variant : ab->m_ProductPromoDefinitions) scenes.push_back(variant->m_Scene);
        } else if (auto one = std::dynamic_pointer_cast<ProductPromoDefinition>(definition)) {
            scenes.push_back(one->m_Scene);
        }
    }
    return scenes;
}

void ProductPromoSettings::Deserialize(const nlohmann::json& json) {
    m_Definitions.clear();
    auto it = json.find("m_ProductPromoDefinitions");
    // Lets callers tell a list that is present but empty from one that is absent or not an array.
    m_HasDefinitionsList = it != json.end() && it->is_array();
    if (!m_HasDefinitionsList) return;
    std::set<std::string> abKeys;
    for (const auto& entry : *it) {
        std::shared_ptr<IProductPromoDefinition> definition;
        // The object test comes first because value() throws on other JSON types. It also means
        // that the A/B FromJson() below cannot return null.
        if (entry.is_object() && entry.value("$ab", false)) {
            auto ab = ProductPromoABDefinition::FromJson(entry);
            // Two A/B promotions under one key would overwrite each other's stored choice.
            if (!abKeys.insert(ab->m_ABKey).second) {
                engine::Debug::LogWarning("[Product Promo][AB] A second A/B promotion under the key " + ab->m_ABKey +
                                          " is left out.");
                continue;
            }
            definition = ab;
        } else {
            definition = ProductPromoDefinition::FromJson(entry);
        }
        if (definition) m_Definitions.push_back(definition);
    }
}

} // namespace VumoProductPromo
