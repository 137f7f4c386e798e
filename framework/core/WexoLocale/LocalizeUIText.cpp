// LocalizeUIText: the text it builds and its hand-off to the text component.
#include "framework/core/WexoLocale/LocalizeUIText.h"

#include "engine/io/ProcessState.h"
#include "framework/core/WexoLocale/CaseModifierExtensions.h"
#include "framework/core/WexoLocale/Locale.h"

namespace Wexo::Locale {

// Turns a localization key into finished text and passes it on. The setter is one function-local
// static shared by the whole process, so a single installation serves each component. Start stores
// the built text first and calls the setter only when both a text component and a setter exist.
// The registration at the end empties the setter in the Services stage.
LocalizeUIText::TextSetter& LocalizeUIText::SetTextFunc() {
    static TextSetter setter;
    return setter;
}

std::string LocalizeUIText::BuildText(const std::string& key, CaseModifier modifier,
                                      const std::vector<std::string>& words) {
    if (key.empty()) return "Could not find localization key";
    // Case is applied before the words go in, which is why they keep their own.
    std::string text = CaseModifierExtensions::Apply(modifier, Locale::GetLocalizedString(key));
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        const std::string token = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted word, so a word that contains its own token, such
        // as "{0}" for index 0, cannot loop forever.
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + words[i].size()))
            text.replace(at, token.size(), words[i]);
    }
    return text;
}

void LocalizeUIText::Start() {
    m_Text = BuildText(localizationKey, caseModifier, unlocalizedWords);
    if (textView && SetTextFunc()) SetTextFunc()(*textView, m_Text);
}

} // namespace Wexo::Locale

namespace {
const bool kLocalizeUITextReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: text setter",
                                   [] { Wexo::Locale::LocalizeUIText::SetTextFunc() = nullptr; });
} // namespace
