// LocalizedTextComponent: the text of a screen object, filled from a localized string
// definition whenever the enclosing view repaints (Auto), or set by code (Manual), and always
// passed through the screen-text markup: bold passages coloured (or their tags dropped for the
// languages without bold), the family-app names put in when asked. Texts a view's code sets
// before its first frame are not overwritten by the first fill.
//
// LocalizedFontSize: one font size for a list of texts, chosen by the current language and
// applied again whenever the language changes.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewListener.h"
#include "screens/core/ViewTemplate.h"

#include "framework/core/Localization/LanguageKey.h"
#include "framework/core/Localization/LocalizedStringDefinition.h"

#include "engine/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
class TextMesh;
} // namespace engine
namespace VumoLocalization {
class Locale;
}

namespace VumoStore {

class SCREENS_API LocalizedTextComponent : public engine::Component, public ITemplateFields {
public:
    enum class ExecutionMode : int { Auto = 0, Manual = 1 };

    LocalizedTextComponent() = default;
    LocalizedTextComponent(const LocalizedTextComponent& other);

    const engine::Ref<VumoLocalization::LocalizedStringDefinition>& LocalizedStringDefinition() const {
        return m_LocalizedStringDefinition;
    }
    void SetDefinition(const std::string& key, const std::string& defaultValue);
    ExecutionMode Mode() const { return m_ExecutionMode; }
    void SetMode(ExecutionMode mode) { m_ExecutionMode = mode; }
    void SetHighlight(bool useHighlightColor, engine::Color color);
    void SetInsertProductLineAppName(bool insert) { m_InsertProductLineAppName = insert; }

    std::optional<std::string> Text();
    // A warning unless the mode is Manual; the text is set in every mode.
    void SetText(const std::string& value);
    engine::Color Color();
    void SetColor(const engine::Color& color);
    engine::Ref<engine::TextMesh> TextMeshText();
    engine::Ref<engine::Text> UIText();

    void Repaint();

    void Awake() override;
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_ExecutionMode ("Auto", "Manual"), m_Key and m_DefaultValue, m_UseHighlightColor,
    // m_HighlightColor, m_InsertProductLineAppName.
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

protected:
    virtual std::optional<std::string> GetText();
    virtual void ApplyText(const std::string& text);

private:
    void Initialize();

    ExecutionMode m_ExecutionMode = ExecutionMode::Auto;
    engine::Ref<VumoLocalization::LocalizedStringDefinition> m_LocalizedStringDefinition;
    engine::Ref<engine::TextMesh> m_TextMeshText;
    engine::Ref<engine::Text> m_UIText;
    bool m_UseHighlightColor = false;
    engine::Color m_HighlightColor{0, 0, 0, 1};
    bool m_InsertProductLineAppName = false;
    engine::Ref<ViewListener> m_ViewListener;
    bool m_IsInitialized = false;
};

class SCREENS_API LocalizedFontSize : public engine::Component, public ITemplateFields {
public:
    struct LanguageOverride {
        VumoLocalization::LanguageKey m_LanguageKey = VumoLocalization::LanguageKey::English;
        int m_FontSize = 30;
    };

    int m_DefaultSize = 30;
    std::vector<engine::Ref<engine::Text>> m_TextFields;
    std::vector<LanguageOverride> m_LanguageOverrides;

    // The size for the current language: the first override of its language key, else the default.
    int SizeForCurrentLanguage() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_DefaultSize, m_TextFields (node paths), m_LanguageOverrides
    // ([{"m_LanguageKey": "Japanese", "m_FontSize": 24}, ...]).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

private:
    void ApplySizes();
    void OnLocaleChanged(const VumoLocalization::Locale& previous, const VumoLocalization::Locale& current);
    bool m_Subscribed = false;
};

} // namespace VumoStore
