// The bar's coordinators and the screen scalers.
#include "games/inventions/interface/MainSceneMenu2.h"

#include "games/inventions/interface/CharacterPanel.h"
#include "games/inventions/interface/ColorWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace Tinkra::Scripts::GUI::MainScene {

namespace {

// Unassigned references are skipped, so a scene may leave out a node without the coordinators
// below testing for it.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

} // namespace

// [SECTION] Coordinator ---------------------------------------------------------------------------

void MainSceneMenu2::ShowHud(bool show) {
    // The nodes stay active and answer the message themselves; MainSceneMenu::ShowHud, by
    // contrast, switches its nodes off outright.
    for (const auto& node : HUDNodes)
        if (node)
            engine::BroadcastMessage(*node, show ? "ShowHUD" : "HideHUD", {},
                                     engine::SendMessageOptions::DontRequireReceiver);
}

void MainSceneMenu2::ShowCharacterMenu() {
    if (isTakingPhoto) return;
    // Closing the wheel also shows the toggle and the HUD, so the lines hiding them have to come
    // after it; in the other order both would stand over the open row.
    DidSelectColor();
    if (characterPanel) characterPanel->Show();
    if (charactersToggleButton) charactersToggleButton->Hide();
    ShowHud(false);
}

// ShowColorWheel also uses this to put the row away. The toggle and the HUD are shown
// unconditionally, so a caller that wants them hidden must hide them afterwards.
void MainSceneMenu2::DidSelectCharacter() {
    if (characterPanel) characterPanel->Hide();
    if (charactersToggleButton) charactersToggleButton->Show();
    ShowHud(true);
}

void MainSceneMenu2::ShowColorWheel() {
    if (isTakingPhoto) return;
    // PhotoButton::OnClick tests this flag, so no capture starts until DidSelectColor sets it
    // again.
    canTakePhoto = false;
    SetShown(colorWheelCloseButton, true);
    SetShown(colorWheelButton, false);
    SetShown(backButton, false);
    SetShown(colorWheelAnchor, true);
    if (colorWheel) colorWheel->MakeActive(true);
    // Closes the row but brings back the toggle and the HUD, which is why both are hidden below
    // this call and not above it.
    DidSelectCharacter();
    if (charactersToggleButton) charactersToggleButton->Hide();
    SetShown(photoButton, false);
    ShowHud(false);
}

// Reached by message from the close button and by call from ShowCharacterMenu. Each step sets a
// fixed state, so running it with the wheel already closed is allowed.
void MainSceneMenu2::DidSelectColor() {
    canTakePhoto = true;
    SetShown(colorWheelCloseButton, false);
    SetShown(colorWheelButton, true);
    SetShown(backButton, true);
    SetShown(colorWheelAnchor, false);
    if (colorWheel) colorWheel->MakeActive(false);
    if (charactersToggleButton) charactersToggleButton->Show();
    SetShown(photoButton, true);
    ShowHud(true);
}

// Set on the tap itself, before the capture routine hides anything, so the row and the wheel are
// locked out from the start.
void MainSceneMenu2::WillTakeScreenshot() { isTakingPhoto = true; }

void MainSceneMenu2::DidTakeScreenShot() {
    SetShown(colorWheelAnchor, false);
    ShowHud(false);
    if (characterPanel) characterPanel->Hide();
    if (charactersToggleButton) charactersToggleButton->Hide();
    SetShown(backButton, false);
    SetShown(colorWheelButton, false);
    SetShown(photoButton, false);
}

// Ends a photo once its frame has slid out, and also takes back a bare WillTakeScreenshot when
// TakePhoto finds no frame. The flag falls last, after the controls are back.
void MainSceneMenu2::DidCloseScreenShot() {
    ShowHud(true);
    if (charactersToggleButton) charactersToggleButton->Show();
    SetShown(backButton, true);
    SetShown(colorWheelButton, true);
    SetShown(photoButton, true);
    isTakingPhoto = false;
}

void MainSceneMenu2::OnApplicationPause(bool paused) {
    if (paused && tryForceSave) tryForceSave();
}

// [SECTION] Older coordinator ------------------------------------------------------------------------

void MainSceneMenu::ShowHud(bool show) {
    for (const auto& node : HUDNodes) SetShown(node, show);
}

void MainSceneMenu::ShowMenuButtons(bool show) {
    for (const auto& button : menuButtons) SetShown(button, show);
}

void MainSceneMenu::ShowColorWheel() {
    if (isShowingCharacters) {
        ShowHud(true);
        isShowingCharacters = false;
    }
    if (characterPanel) characterPanel->Hide();
    if (showCharactersButton) showCharactersButton->Hide();
    ShowHud(false);
    SetShown(colorWheelAnchor, true);
    if (colorWheel) colorWheel->MakeActive(true);
    ShowMenuButtons(false);
    isShowingColorWheel = true;
}

void MainSceneMenu::HideColorWheel() {
    if (showCharactersButton) showCharactersButton->Show();
    ShowHud(true);
    if (colorWheel) colorWheel->MakeActive(false);
    SetShown(colorWheelAnchor, false);
    ShowMenuButtons(true);
    isShowingColorWheel = false;
}

void MainSceneMenu::ShowCharacterMenu() {
    // HideColorWheel brings back the button and the HUD, so it has to run before they are hidden
    // below.
    if (isShowingColorWheel) HideColorWheel();
    if (characterPanel) characterPanel->Show();
    if (showCharactersButton) showCharactersButton->Hide();
    isShowingCharacters = true;
    ShowHud(false);
}

void MainSceneMenu::HideCharacterMenu() {
    ShowHud(true);
    isShowingCharacters = false;
}

// [SECTION] Screen scalers -------------------------------------------------------------------------

void AutoScaleMainMenu::Start() {
    // A screen 2100 pixels wide gives 2100 / 1050 = 2; the height plays no part.
    const float s = static_cast<float>(engine::Screen::width()) / kDesignWidth;
    transform()->SetLocalScale({s, s, 1});
}

// Both bounds are exclusive: 1801 gives 2, 1800 and 500 give 1, 499 gives 0.5.
float AutoScalePanelIgnoreSD::ScaleFor(int screenWidth) {
    if (screenWidth > 1800) return 2.0f;
    if (screenWidth < 500) return 0.5f;
    return 1.0f;
}

void AutoScalePanelIgnoreSD::Start() {
    const float s = ScaleFor(engine::Screen::width());
    transform()->SetLocalScale({s, s, 1});
}

} // namespace Tinkra::Scripts::GUI::MainScene
