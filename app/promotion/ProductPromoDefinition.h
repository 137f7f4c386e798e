// What a promotion is: an analytics context, the promotion scene its title button leads to, the
// button's art, whether the button keeps clear of the notch, a string table and eligibility
// rules. An A/B promotion chooses one of its variants once per install, at random, and remembers
// the choice (ProductPromoABPrefs) until the stored context no longer names a variant; it is judged
// by its own rules, and without any variant it is never allowed. A variant without an analytics
// context is left out when read (its choice could not be kept), and so is a second A/B promotion
// under a key already used (the two would overwrite each other's choice). ProductPromoSettings
// lists the promotions in priority order; it is the built-in configuration
// "PipkinPromo/ProductPromoSettings". Its first fetch adds the string tables of every promotion
// (every variant of an A/B promotion, a table its variants share once) to the app's lookup, so
// the promotion scenes find their texts.
#pragma once

#include "app/Export.h"

#include "app/promotion/ProductPromoRules.h"

#include "framework/core/Localization/LocalizedStringReference.h"
#include "framework/core/Scenes/SceneReference.h"

#include "engine/core/ScriptableObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VumoProductPromo {

class IProductPromoDefinition {
public:
    virtual ~IProductPromoDefinition() = default;
    virtual bool IsAllowed() const = 0;
    virtual std::string AnalyticsContext() = 0;
    virtual VumoCore::Scenes::SceneReference NavigateToScene() = 0;
    // The resource path of the button's art (its mesh); empty for none.
    virtual std::string ButtonPrefab() = 0;
    virtual bool UseCanvasSafeArea() = 0;
    virtual engine::Routine RunCheckRules() = 0;
    virtual bool CheckRules() = 0;
    // Adds the promotion's string tables to the app's lookup (priority 0).
    virtual void InitializeLocalization() = 0;
};

class APP_API ProductPromoDefinition : public IProductPromoDefinition {
public:
    std::string m_AnalyticsContext;
    VumoCore::Scenes::SceneReference m_Scene;
    std::string m_ButtonPrefab;
    bool m_UseCanvasSafeArea = true;
    // The texts the promotion scene needs; none for a promotion without texts of its own.
    engine::Ref<VumoLocalization::LocalizedStringReference> m_LocalizedStringReference;
    std::vector<std::shared_ptr<IProductPromoRule>> m_Rules; // null entries are not rules

    bool IsAllowed() const override { return m_IsAllowed; }
    std::string AnalyticsContext() override { return m_AnalyticsContext; }
    VumoCore::Scenes::SceneReference NavigateToScene() override { return m_Scene; }
    std::string ButtonPrefab() override { return m_ButtonPrefab; }
    bool UseCanvasSafeArea() override { return m_UseCanvasSafeArea; }
    engine::Routine RunCheckRules() override;
    bool CheckRules() override;
    void InitializeLocalization() override;

    // "m_LocalizedStringReference" names the table's resource; one that does not load is left out
    // with a warning.
    static std::shared_ptr<ProductPromoDefinition> FromJson(const nlohmann::json& json);

private:
    bool m_IsAllowed = false;
};

class APP_API ProductPromoABDefinition : public IProductPromoDefinition {
public:
    std::string m_ABKey = "ABKey";
    std::vector<std::shared_ptr<ProductPromoDefinition>> m_ProductPromoDefinitions;
    std::vector<std::shared_ptr<IProductPromoRule>> m_Rules;

    // The chosen variant (chosen and stored on first use); null without variants.
    std::shared_ptr<VumoProductPromo::ProductPromoDefinition> ChosenProductPromoDefinition();

    bool IsAllowed() const override { return m_IsAllowed; }
    std::string AnalyticsContext() override;
    VumoCore::Scenes::SceneReference NavigateToScene() override;
    std::string ButtonPrefab() override;
    bool UseCanvasSafeArea() override;
    engine::Routine RunCheckRules() override;
    bool CheckRules() override;
    // Every variant's table, not only the chosen one's.
    void InitializeLocalization() override;

    static std::shared_ptr<ProductPromoABDefinition> FromJson(const nlohmann::json& json);

private:
    std::shared_ptr<VumoProductPromo::ProductPromoDefinition> GetProductPromoDefinition();
    std::shared_ptr<VumoProductPromo::ProductPromoDefinition> m_Chosen;
    bool m_IsAllowed = false;
};

// The A/B choices, kept as compact JSON under ABTestingKey:
// {"m_ABTestData":[{"m_UniqueKey":"...","m_ChosenABTestAnalyticContext":"..."}]}.
// A stored value that is not of that shape reads as no record (and is replaced at the next save).
class APP_API ProductPromoABPrefs {
public:
    static constexpr const char* ABTestingKey = "Vumo.ProductPromo.ProductPromoPrefs.ABTestingKey";
    struct SavedABTestData {
        std::string m_UniqueKey;
        std::string m_ChosenABTestAnalyticContext;
    };
    struct SavedABTests {
        std::vector<SavedABTestData> m_ABTestData;
    };

    static std::optional<SavedABTests>& ABTests();
    // The record of that key, or a new one (not added) with no choice.
    static SavedABTestData GetABTestData(const std::string& uniqueKey);
    // Replaces the key's record (it moves to the end) and saves at once.
    static void UpdateABTestData(const SavedABTestData& data);
    static void RemoveABTest(const std::string& uniqueKey);
    static void Save();
    static void Load();
    static void Clear();
};

class APP_API ProductPromoSettings : public engine::ScriptableObject {
public:
    static constexpr const char* ResourcePath = "PipkinPromo/ProductPromoSettings";

    // The built-in settings, read once (their string tables added then); null without them.
    static engine::Ref<ProductPromoSettings> Instance();
    static engine::Ref<ProductPromoSettings> Reload();
    static void SetInstanceForTesting(engine::Ref<ProductPromoSettings> settings);

    std::vector<std::shared_ptr<IProductPromoDefinition>>& ProductPromoDefinitions() { return m_Definitions; }
    bool HasDefinitionsList() const { return m_HasDefinitionsList; }
    // Every promotion's string tables, in list order.
    void InitializeLocalization();
    // Every scene the promotions lead to (all variants of an A/B promotion), in list order.
    std::vector<VumoCore::Scenes::SceneReference> CollectBuildInfo() const;

    // {"m_ProductPromoDefinitions": [definition | {"$ab": true, "m_ABKey", "m_ProductPromoDefinitions", "m_Rules"}]};
    // a definition: {"m_AnalyticsContext", "m_Scene" (asset path), "m_ButtonPrefab", "m_UseCanvasSafeArea",
    // "m_LocalizedStringReference" (resource path), "m_Rules"}.
    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<std::shared_ptr<IProductPromoDefinition>> m_Definitions;
    bool m_HasDefinitionsList = false;
};

} // namespace VumoProductPromo
