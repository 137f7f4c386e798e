// NavigateToErrorSceneController: the error scene a failed game load ends on. It shows the
// message of the navigator's load error (localized, with its bold passages in the highlight
// colour) and offers Retry (enter the same game again) and Close (back to the home scene). Each
// button acts once per visit: its handlers are removed before the navigation it starts, and the
// busy navigator refuses a second tap anyway.
#pragma once

#include "hosting/Export.h"

#include "hosting/project/IContentLoader.h"

#include "framework/core/Localization/LocalizedStringReference.h"
#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace PipkinApp::Project {

class HOSTING_API NavigateToErrorSceneController : public VumoNavigation::SceneController {
public:
    engine::Color m_TextHighlightColor{1, 0.45f, 0.25f, 1};
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_RetryButton;
    engine::Ref<engine::Text> m_ErrorText;
    engine::Ref<VumoLocalization::LocalizedStringReference> m_LocalizedStringReference;

    NavigateToErrorSceneController() = default;
    NavigateToErrorSceneController(const NavigateToErrorSceneController& other) = default;

    // The localization key and English text of an error kind.
    static const char* ErrorTextKey(PipkinApp::Content::ContentLoaderError error);
    static const char* ErrorTextDefault(PipkinApp::Content::ContentLoaderError error);
    // Every stretch between "<b>" and the next "</b>" (none inside) gets the colour, inside the
    // kept bold tags; with disableForUnsupportedLanguages and a first preferred language whose
    // code matches "^ja|zh|ru$", the bold tags are then removed. Tags match in any case.
    static std::string ReplaceBoldInString(const std::string& text, const engine::Color& color,
                                           bool disableForUnsupportedLanguages);
    // "RRGGBBAA".
    static std::string ToHtmlStringRGBA(const engine::Color& color);

    void Retry();
    void Close();

    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace PipkinApp::Project
