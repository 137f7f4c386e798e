// GameButtons: the first scene's row of nine game buttons, one per game of the project options
// (an interim way into the games until the home menu is built). A tap enters the game through the
// project navigator; a game whose content is not on the device yet (hosted content) is first
// downloaded through the content downloader's queue, the button showing the progress, and then
// entered. A failed download shows its reason on the button until the next tap.
#pragma once

#include "hosting/downloader/IDownloadItem.h"
#include "hosting/project/ContentInfo.h"

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace PipkinApp {

class GameButton : public engine::Component {
public:
    enum class Phase { Idle, Refreshing, Downloading };

    engine::Ref<PipkinApp::Content::ContentInfo> Content;
    std::string Title;
    engine::Ref<engine::Text> Label;

    GameButton() = default;
    GameButton(const GameButton& other) = default;

    Phase CurrentPhase() const { return m_Phase; }
    void OnClick();
    void Update() override;

private:
    void Enter();
    void Show(const std::string& text);
    std::shared_ptr<VumoContentDownloader::IDownloadItem> Item() const;

    Phase m_Phase = Phase::Idle;
    std::string m_Shown;
};

// Adds the row of buttons on an overlay canvas under `sceneRoot`.
void AddGameButtons(const engine::Ref<engine::Transform>& sceneRoot);

} // namespace PipkinApp
