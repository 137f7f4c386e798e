// NavigateToErrorSceneController: the message, the highlight markup and the two buttons.
#include "hosting/project/NavigateToErrorSceneController.h"

#include "hosting/project/ProjectNavigator.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/core/TypeOf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace PipkinApp::Project {

using PipkinApp::Content::ContentLoaderError;

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterNavigateToErrorSceneController() { engine::TypeRegistry::Register<NavigateToErrorSceneController>(); }

namespace {

// Changes single bytes and never the length, so a position found in the lowered copy is also valid
// in the original; RemoveTag() and ReplaceBoldInString() rely on this. The cast to unsigned char
// is needed because tolower() is undefined for negative values, which UTF-8 bytes can be.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The tag must be given in lower case, because it is looked up in the lowered copy, and must not
// be empty, or the search would never advance. "a<B>x" without "<b>" becomes "ax".
std::string RemoveTag(const std::string& text, const std::string& tag) {
    std::string out, lower = Lower(text);
    size_t pos = 0;
    for (;;) {
        size_t found = lower.find(tag, pos);
        if (found == std::string::npos) break;
        out.append(text, pos, found - pos);
        pos = found + tag.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

// Only the first preferred language counts; with no languages at all bold is kept. The comparison
// is case-sensitive: "ja-JP" matches by its start, "zh-Hans" by what it contains and "ru" by its
// end.
bool BoldUnsupported() {
    const auto& languages = VumoLocalization::Locale::Current().PreferredLanguages();
    if (languages.empty()) return false;
    const std::string& code = languages.front().LanguageCode();
    auto ends = [&](const std::string& s) {
        return code.size() >= s.size() && code.compare(code.size() - s.size(), s.size(), s) == 0;
    };
    return code.rfind("ja", 0) == 0 || code.find("zh") != std::string::npos || ends("ru");
}
} // namespace

// None, LoadingCancelled and UnknownError share the default key. A kind given its own key here
// needs its own text in ErrorTextDefault() too, since Start() uses the two as a pair.
const char* NavigateToErrorSceneController::ErrorTextKey(ContentLoaderError error) {
    switch (error) {
    case ContentLoaderError::NoWifi: return "NavigateToErrorSceneController.Error.Text.OdrErrorNoWiFi";
    case ContentLoaderError::NoInternet: return "NavigateToErrorSceneController.Error.Text.OdrErrorNoInternet";
    case ContentLoaderError::RunOutOfDiskSpace: return "NavigateToErrorSceneController.Error.Text.LowDiskSpace";
    default: return "NavigateToErrorSceneController.Error.Text.Default";
    }
}

const char* NavigateToErrorSceneController::ErrorTextDefault(ContentLoaderError error) {
    switch (error) {
    case ContentLoaderError::NoWifi: return "Please turn on WiFi to continue downloading!";
    case ContentLoaderError::NoInternet: return "Oops. No internet connection!";
    case ContentLoaderError::RunOutOfDiskSpace: return "No space left. Try clearing some unused apps!";
    default: return "Something went wrong. Please try again!";
    }
}

std::string NavigateToErrorSceneController::ToHtmlStringRGBA(const engine::Color& color) {
    auto byte = [](float v) {
        // The clamp keeps each channel within two hex digits, which the nine-byte buffer depends
        // on: eight digits and the terminator. The default highlight {1, 0.45, 0.25, 1} gives
        // "FF7340FF".
        return static_cast<unsigned>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); // half to even
    };
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b),
                  byte(color.a));
    return buffer;
}

std::string NavigateToErrorSceneController::ReplaceBoldInString(const std::string& text, const engine::Color& color,
                                                                bool disableForUnsupportedLanguages) {
    if (text.empty()) return text;
    const std::string open = "<b>", close = "</b>";
    const std::string colorTag = "<color=#" + ToHtmlStringRGBA(color) + ">";
    // Tags are searched for in this copy, while the output is taken from text, so the message
    // keeps its own case.
    const std::string lower = Lower(text);
    std::string out;
    size_t pos = 0;
    for (;;) {
        size_t start = lower.find(open, pos);
        if (start == std::string::npos) break;
        // Moves past the tag, so that the opening "<b>" is copied along with the text before it
        // and the colour starts inside it.
        start += open.size();
        size_t end = lower.find(close, start);
        // An opening tag without a closing one ends the search; the rest is copied unchanged after
        // the loop.
        if (end == std::string::npos) break;
        size_t inner = lower.find(open, start);
        if (inner != std::string::npos && inner < end) {
            // A "<b>" before the "</b>": the stretch starts at the last one.
            out.append(text, pos, inner - pos);
            // The next round finds this inner tag first, so "<b>a<b>x</b>" colours only "x". The
            // position always moves forward here, which lets the loop end.
            pos = inner;
            continue;
        }
        out.append(text, pos, start - pos);
        out += colorTag;
        out.append(text, start, end - start);
        out += "</color>";
        // Stops in front of "</b>", not behind it, so the closing tag is copied with the next
        // piece.
        pos = end;
    }
    out.append(text, pos, std::string::npos);
    // The bold tags mark what to colour, so they can only go once the colour is in; the highlight
    // then remains without them.
    if (disableForUnsupportedLanguages && BoldUnsupported()) out = RemoveTag(RemoveTag(out, open), close);
    return out;
}

void NavigateToErrorSceneController::Start() {
    auto navigator = ProjectNavigator::ExistingInstance();
    if (!navigator) return;
    // The buttons are connected before the text is checked, so they work in a scene that has no
    // error text.
    if (m_CloseButton) m_CloseButton->onClick().AddListener(this, &NavigateToErrorSceneController::Close);
    if (m_RetryButton) m_RetryButton->onClick().AddListener(this, &NavigateToErrorSceneController::Retry);
    if (!m_ErrorText) return;
    ContentLoaderError error = navigator->GetContentLoaderError();
    std::string key = ErrorTextKey(error), fallback = ErrorTextDefault(error);
    // The English text goes along as the fallback, whether the scene's own string reference or the
    // general lookup is used.
    std::string text = m_LocalizedStringReference ? m_LocalizedStringReference->GetString(key, fallback)
                                                  : VumoLocalization::LocalizationUtil::GetString(key, fallback);
    m_ErrorText->SetText(ReplaceBoldInString(text, m_TextHighlightColor, true));
}

void NavigateToErrorSceneController::Retry() {
    auto navigator = ProjectNavigator::ExistingInstance();
    // The check comes before the handlers are removed: when the navigator refuses, the button
    // stays usable for another tap.
    if (!navigator || !navigator->CanNavigateToContent(navigator->GetContentInfo(), false)) return;
    if (m_RetryButton) m_RetryButton->onClick().RemoveAllListeners();
    navigator->NavigateToContent(navigator->GetContentInfo(), false);
}

void NavigateToErrorSceneController::Close() {
    auto navigator = ProjectNavigator::ExistingInstance();
    if (!navigator || !navigator->CanNavigateToProject()) return;
    if (m_CloseButton) m_CloseButton->onClick().RemoveAllListeners();
    navigator->NavigateToProject();
}

// The three scene components are redirected to the copy's own; m_LocalizedStringReference stays as
// copied.
void NavigateToErrorSceneController::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_CloseButton);
    map.Remap(m_RetryButton);
    map.Remap(m_ErrorText);
}

} // namespace PipkinApp::Project
