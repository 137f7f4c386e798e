/*
 * Fills screen texts from localized strings and sizes them by language. The text component finds
 * its target on first use or at Start, whichever comes first, and fills it then; in Auto mode the
 * view's repaints fill it again. Both localized and code-set strings go through ApplyText, which
 * resolves the markup before writing. The font-size component works separately: it applies its
 * size at Start and again on each locale change while it is enabled.
 */
#include "screens/text/LocalizedTextComponent.h"

#include "screens/text/TextUtil.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/Debug.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"

#include <map>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterLocalizedTextComponent() {
    ViewTemplate::RegisterComponent<LocalizedTextComponent>();
    ViewTemplate::RegisterComponent<LocalizedFontSize>();
}

// [LocalizedTextComponent]

LocalizedTextComponent::LocalizedTextComponent(const LocalizedTextComponent& other)
    : engine::Component(other), m_ExecutionMode(other.m_ExecutionMode),
      m_LocalizedStringDefinition(other.m_LocalizedStringDefinition), m_TextMeshText(other.m_TextMeshText),
      m_UIText(other.m_UIText), m_UseHighlightColor(other.m_UseHighlightColor),
      m_HighlightColor(other.m_HighlightColor), m_InsertProductLineAppName(other.m_InsertProductLineAppName),
      m_ViewListener(other.m_ViewListener) {}

// The copied references still name the source's objects, so they are remapped to the clone's own;
// otherwise the clone would write into the source's text. The copy constructor leaves
// m_IsInitialized false, so the clone does its own first fill.
void LocalizedTextComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_TextMeshText);
    map.Remap(m_UIText);
    map.Remap(m_ViewListener);
}

// Makes a new definition instead of changing the present one, because clones share that object
// through the copied reference. The text on screen changes only at the next Repaint.
void LocalizedTextComponent::SetDefinition(const std::string& key, const std::string& defaultValue) {
    m_LocalizedStringDefinition = engine::MakeRef<VumoLocalization::LocalizedStringDefinition>();
    m_LocalizedStringDefinition->SetValues(key, defaultValue);
}

void LocalizedTextComponent::SetHighlight(bool useHighlightColor, engine::Color color) {
    m_UseHighlightColor = useHighlightColor;
    m_HighlightColor = color;
}

// The mode must be set before Awake for the view's repaints to reach this component: one that is
// Manual at this point gets no hook.
void LocalizedTextComponent::Awake() {
    if (m_ExecutionMode != ExecutionMode::Auto) return;
    if (!m_ViewListener) m_ViewListener = gameObject()->AddComponent<ViewListener>();
    m_ViewListener->ViewRepaintImpl = [this](const engine::Ref<View>&) { Repaint(); };
}

void LocalizedTextComponent::Start() { Initialize(); }

// Runs once, from Start or from the first accessor that needs the text. When code calls SetText
// before Start, the localized fill happens here first and the new value then replaces it; Start
// later finds the flag set and leaves the value alone.
void LocalizedTextComponent::Initialize() {
    if (m_IsInitialized) return;
    // Set before Repaint, because ApplyText is virtual and an override that called Text() would
    // otherwise come back in here without end.
    m_IsInitialized = true;
    if (!m_TextMeshText) m_TextMeshText = GetComponent<engine::TextMesh>();
    if (!m_UIText) m_UIText = GetComponent<engine::Text>();
    Repaint();
}

// Gives the text as shown, with its markup already resolved, or nullopt when the object has
// neither kind of text.
std::optional<std::string> LocalizedTextComponent::Text() {
    Initialize();
    return GetText();
}

void LocalizedTextComponent::SetText(const std::string& value) {
    Initialize();
    if (m_ExecutionMode != ExecutionMode::Manual)
        engine::Debug::LogWarning(
            "[LocalizedTextComponent] Setting text on a LocalizedTextComponent not set to manual, "
            "the text will likely be overriden. (" +
            gameObject()->name() + ")");
    // In Auto mode this value lasts only until the next Repaint writes the localized string again.
    ApplyText(value);
}

// The TextMesh wins when both kinds of text are present, as in GetText, whereas SetColor and
// ApplyText write to both. With neither, the result is opaque black.
engine::Color LocalizedTextComponent::Color() {
    Initialize();
    if (m_TextMeshText) return m_TextMeshText->color();
    if (m_UIText) return m_UIText->color();
    engine::Debug::LogWarning("[LocalizedTextComponent] Could not get text color. Could not find text.");
    return {0, 0, 0, 1};
}

void LocalizedTextComponent::SetColor(const engine::Color& color) {
    Initialize();
    if (m_TextMeshText) m_TextMeshText->SetColor(color);
    if (m_UIText) m_UIText->SetColor(color);
}

engine::Ref<engine::TextMesh> LocalizedTextComponent::TextMeshText() {
    Initialize();
    return m_TextMeshText;
}

engine::Ref<engine::Text> LocalizedTextComponent::UIText() {
    Initialize();
    return m_UIText;
}

// Doesn't look for the text itself: a view repaint that comes before Initialize may find no target
// and write nothing, and the first fill makes up for it.
void LocalizedTextComponent::Repaint() {
    if (m_ExecutionMode != ExecutionMode::Auto) return;
    if (!m_LocalizedStringDefinition) {
        engine::Debug::LogWarning("[LocalizedTextComponent] No LocalizedStringDefinition has been set, text could not "
                                  "be updated after repaint " +
                                  gameObject()->name());
        return;
    }
    ApplyText(VumoLocalization::LocalizationUtil::GetString(m_LocalizedStringDefinition->Key(),
                                                            m_LocalizedStringDefinition->DefaultValue()));
}

std::optional<std::string> LocalizedTextComponent::GetText() {
    if (m_TextMeshText) return m_TextMeshText->text();
    if (m_UIText) return m_UIText->text();
    return std::nullopt;
}

void LocalizedTextComponent::ApplyText(const std::string& text) {
    // The bold markup is resolved before the app names go in, so an inserted name is never
    // searched for bold tags.
    std::string marked = m_UseHighlightColor ? TextUtil::ReplaceBoldInString(text, m_HighlightColor, true)
                                             : TextUtil::RemoveBoldInString(text, true);
    if (m_InsertProductLineAppName) marked = TextUtil::InsertProductLineAppNameInString(marked);
    if (m_TextMeshText) m_TextMeshText->SetText(marked);
    if (m_UIText) m_UIText->SetText(marked);
}

void LocalizedTextComponent::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences&) {
    // Any string other than "Manual" counts as Auto, including a misspelt one.
    m_ExecutionMode =
        fields.value("m_ExecutionMode", std::string("Auto")) == "Manual" ? ExecutionMode::Manual : ExecutionMode::Auto;
    // Without a key the present definition stays, and a default value given alone is ignored.
    if (fields.contains("m_Key"))
        SetDefinition(fields.value("m_Key", std::string()), fields.value("m_DefaultValue", std::string()));
    m_UseHighlightColor = fields.value("m_UseHighlightColor", false);
    m_HighlightColor = TemplateReferences::Color(fields, "m_HighlightColor", m_HighlightColor);
    m_InsertProductLineAppName = fields.value("m_InsertProductLineAppName", false);
}

// [LocalizedFontSize]

int LocalizedFontSize::SizeForCurrentLanguage() const {
    const auto key = VumoLocalization::Locale::Current().LanguageKey();
    for (const auto& o : m_LanguageOverrides)
        if (o.m_LanguageKey == key) return o.m_FontSize;
    return m_DefaultSize;
}

void LocalizedFontSize::ApplySizes() {
    int size = SizeForCurrentLanguage();
    for (auto& text : m_TextFields)
        if (text) text->SetFontSize(size);
}

void LocalizedFontSize::OnEnable() {
    // Best fit would choose its own size and override the one set by ApplySizes.
    for (auto& text : m_TextFields)
        if (text) text->SetResizeTextForBestFit(false);
    // Removing first keeps a repeated OnEnable from subscribing twice.
    if (m_Subscribed) VumoLocalization::Locale::OnLocaleDidChange.Remove(this, &LocalizedFontSize::OnLocaleChanged);
    VumoLocalization::Locale::OnLocaleDidChange.Add(this, &LocalizedFontSize::OnLocaleChanged);
    m_Subscribed = true;
}

void LocalizedFontSize::Start() { ApplySizes(); }

void LocalizedFontSize::OnDisable() {
    // The event is static and outlives this component, so the handler has to be taken off here.
    VumoLocalization::Locale::OnLocaleDidChange.Remove(this, &LocalizedFontSize::OnLocaleChanged);
    m_Subscribed = false;
}

void LocalizedFontSize::OnLocaleChanged(const VumoLocalization::Locale&, const VumoLocalization::Locale&) {
    ApplySizes();
}

void LocalizedFontSize::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto& text : m_TextFields) map.Remap(text);
}

void LocalizedFontSize::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    // Built once and matched by exact spelling, capitals included.
    static const std::map<std::string, VumoLocalization::LanguageKey> keys{
        {"English", VumoLocalization::LanguageKey::English},
        {"German", VumoLocalization::LanguageKey::German},
        {"French", VumoLocalization::LanguageKey::French},
        {"Japanese", VumoLocalization::LanguageKey::Japanese},
        {"Russian", VumoLocalization::LanguageKey::Russian},
        {"ChineseSimplified", VumoLocalization::LanguageKey::ChineseSimplified},
        {"ChineseTraditional", VumoLocalization::LanguageKey::ChineseTraditional},
        {"Spanish", VumoLocalization::LanguageKey::Spanish},
        {"BrazilianPortuguese", VumoLocalization::LanguageKey::BrazilianPortuguese}};
    // Read before the overrides, which fall back to it: with a default of 28, a Japanese entry
    // without its own size gets 28.
    m_DefaultSize = fields.value("m_DefaultSize", m_DefaultSize);
    m_TextFields = references.Components<engine::Text>(fields, "m_TextFields");
    // Cleared so that applying the fields again replaces the overrides instead of adding to them.
    m_LanguageOverrides.clear();
    if (auto list = fields.find("m_LanguageOverrides"); list != fields.end() && list->is_array()) {
        for (const auto& o : *list) {
            auto key = keys.find(o.value("m_LanguageKey", std::string()));
            // An entry with an unknown language name is dropped, and the rest of the list still
            // counts.
            if (key == keys.end()) continue;
            m_LanguageOverrides.push_back({key->second, o.value("m_FontSize", m_DefaultSize)});
        }
    }
}

} // namespace VumoStore
