// GameButtons: the row, and each button's way into its game.
#include "app/startup/GameButtons.h"

#include "hosting/downloader/Downloader.h"
#include "hosting/downloader/PipkinDownloaderSetup.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <map>

namespace PipkinApp {

using namespace engine;
using VumoContentDownloader::DownloadError;
using VumoContentDownloader::DownloadState;

namespace {

const Color kInk = Color32(0x3B, 0x2F, 0x4A);

struct Look {
    const char* title;
    Color32 colour;
};
// The name a child sees on each game's button, and its colour.
const std::map<std::string, Look>& Looks() {
    // Keyed by the game's submodule name. Built on the first call and kept for the rest of the
    // run, so the returned reference and the title pointers stay valid.
    static const std::map<std::string, Look> looks = {
        {"Wispen", {"Ghosts", {0x8E, 0x7C, 0xD8}}}, {"Tinkra", {"Build", {0xF5, 0x9E, 0x42}}},
        {"Feldra", {"Nature", {0xB5, 0xE3, 0x8A}}}, {"Dolbo", {"Faces", {0xF6, 0xA6, 0xB2}}},
        {"Gruvio", {"Plants", {0x3E, 0x9B, 0x63}}}, {"Zintra", {"Atoms", {0x4F, 0xA8, 0xE0}}},
        {"Pawlo", {"Doctor", {0xD9, 0x6F, 0x32}}},  {"Brasko", {"Cook", {0xFF, 0xD4, 0x5A}}},
        {"Maroki", {"Sushi", {0xE8, 0x6A, 0x7A}}},
    };
    return looks;
}

// Turns an error into a text short enough for the button. The default also takes in None, so a
// request that fails without naming an error reads "Try again".
const char* Reason(DownloadError error) {
    switch (error) {
    case DownloadError::NoWifi:
    case DownloadError::LostWifi: return "No Wi-Fi";
    case DownloadError::NoInternet:
    case DownloadError::LostInternet: return "Offline";
    case DownloadError::InsufficientDiskSpace:
    case DownloadError::RunOutOfDiskSpace: return "No space";
    default: return "Try again";
    }
}

Ref<RectTransform> MakeRect(const std::string& name, const Ref<Transform>& parent) {
    auto go = GameObject::Create(name);
    auto rect = go->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    return rect;
}

} // namespace

// Null when there is no downloader or no content; OnClick and Update both take null to mean there
// is nothing to wait for and enter the game at once.
std::shared_ptr<VumoContentDownloader::IDownloadItem> GameButton::Item() const {
    auto downloader = VumoContentDownloader::Downloader::ExistingInstance();
    if (!downloader || !Content) return nullptr;
    return PipkinBundle::App::ContentDownloader::IDownloaderExtensions::GetDownloadItem(*downloader, *Content);
}

// Goes back to Idle first, so that Update stops polling, and puts the title back in place of a
// percentage or an error. Without a navigator nothing more happens.
void GameButton::Enter() {
    m_Phase = Phase::Idle;
    Show(Title);
    if (auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance())
        navigator->TryNavigateToContent(Content, false);
}

// Update calls this again and again while a download runs; comparing with the last text shown
// means the label is set again just when the text changes.
void GameButton::Show(const std::string& text) {
    if (!Label || text == m_Shown) return;
    m_Shown = text;
    Label->SetText(text);
}

void GameButton::OnClick() {
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    // A tap counts only in Idle, so tapping again during a refresh or download doesn't start a
    // second one.
    if (!navigator || !navigator->CanNavigateToContent(Content, false) || m_Phase != Phase::Idle) return;
    auto item = Item();
    if (!item || item->State() == DownloadState::Complete) {
        Enter();
        return;
    }
    // An error left from an earlier try has to go first: Update would otherwise find it in the
    // Unknown state and drop straight back to Idle.
    item->ClearError();
    if (item->State() == DownloadState::Unknown) {
        m_Phase = Phase::Refreshing;
        item->RequestRefresh();
    } else {
        m_Phase = Phase::Downloading; // already on its way (a refresh or a download asked by another part)
    }
}

// Carries on what OnClick began by polling the item: Refreshing leads to Downloading and then to
// Enter, while an error leads back to Idle with its reason on the button.
void GameButton::Update() {
    if (m_Phase == Phase::Idle) return;
    auto item = Item();
    if (!item) {
        Enter();
        return;
    }
    switch (item->State()) {
    case DownloadState::Complete: Enter(); return;
    case DownloadState::Unknown:
        if (item->Error() != DownloadError::None) {
            m_Phase = Phase::Idle;
            Show(Reason(item->Error()));
        } else if (m_Phase == Phase::Refreshing) {
            m_Phase = Phase::Downloading; // not on the device: fetch it
            item->RequestDownload("");
            // The state is read again right after the request: if it is still Unknown, the
            // download did not start, and returning to Idle lets the next tap try again.
            if (item->State() == DownloadState::Unknown) {
                m_Phase = Phase::Idle;
                Show(Reason(item->Error()));
            }
        }
        return;
    case DownloadState::Downloading:
        // The cast cuts off the fraction, so a progress of 0.426 shows as "42%".
        Show(std::to_string(static_cast<int>(item->DownloadProgress() * 100.0f)) + "%");
        return;
    default: Show("..."); return;
    }
}

void AddGameButtons(const Ref<Transform>& sceneRoot) {
    auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions();
    if (!options) return;
    auto games = options->AllContentInfo();
    auto canvasObject = GameObject::Create("GameButtons");
    auto canvasRect = canvasObject->AddComponent<RectTransform>();
    canvasRect->SetParent(sceneRoot, false);
    canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1136, 640});
    // Matching on height alone keeps the canvas 640 units tall on any screen; its width in units
    // then varies with the screen's shape.
    scaler->SetMatchWidthOrHeight(1.0f);
    canvasObject->AddComponent<GraphicRaycaster>();

    const float width = 112, gap = 10;
    // Centre of the first button, chosen so that the row is centred on x = 0. Nine games take 9 *
    // 122 - 10 = 1088 units, so the first centre is at -544 + 56 = -488 and the last at -488 + 8 *
    // 122 = 488.
    const float start = -(static_cast<float>(games.size()) * (width + gap) - gap) * 0.5f + width * 0.5f;
    for (size_t i = 0; i < games.size(); ++i) {
        // A null entry gets no button but keeps its place in the row, because positions are worked
        // out from i.
        if (!games[i]) continue;
        const std::string name = games[i]->SubmoduleName();
        auto it = Looks().find(name);
        // A game missing from the table still gets a working button, grey and marked "?".
        Look look = it == Looks().end() ? Look{"?", {0xCC, 0xCC, 0xCC}} : it->second;
        auto rect = MakeRect("Game " + name, canvasRect);
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect->SetSizeDelta({width, 64});
        rect->SetAnchoredPosition({start + static_cast<float>(i) * (width + gap), 44});
        rect->gameObject()->AddComponent<Image>()->SetColor(Color(look.colour));
        auto button = rect->gameObject()->AddComponent<Button>();
        auto game = rect->gameObject()->AddComponent<GameButton>();
        game->Content = games[i];
        game->Title = look.title;
        auto labelRect = MakeRect("Label", rect);
        // Anchors at the parent's corners with a zero size delta make the label fill the button.
        labelRect->SetAnchors({0, 0}, {1, 1});
        labelRect->SetSizeDelta({0, 0});
        auto label = labelRect->gameObject()->AddComponent<Text>();
        label->SetFont(Text::GetDefaultFont());
        label->SetFontSize(24);
        label->SetFontStyle(FontStyle::Bold);
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetColor(kInk);
        label->SetText(look.title);
        game->Label = label;
        // Captured by value, because `game` is a local that is gone by the time a click arrives.
        Ref<GameButton> target = game;
        button->onClick().AddListener([target] {
            if (target) target->OnClick();
        });
    }
}

} // namespace PipkinApp
