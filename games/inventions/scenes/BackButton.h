// BackButton: the main scene's back button ("QuitButton") and the device's back key. Back fades
// the screen out, saves the level as a new file pair (replacing its last one) and returns to the
// menu scene; the app going to the background saves the same way without leaving, at most once
// every 10 seconds, and makes the new pair the level being played.
//
// Back and the pause save wait for an active character: until the opening pan has made one,
// there is nothing to return to a level with. A save that fails leaves the last pair and the level
// being played as they were (LevelFiles logs why). What the button needs of its scene (the fade,
// the inputs, the menu's photo flag, the tool controller, the thumbnail camera, the navigator)
// comes through Hooks, which the scene's assembly fills; an empty hook has a harmless default.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <filesystem>
#include <functional>

namespace Tinkra::Scripts::MainScene {

class GAMES_INVENTIONS_API BackButton : public engine::Component {
public:
    static constexpr float kForcedSaveInterval = 10.0f;
    static constexpr float kDisableSeconds = 2.5f;
    static constexpr float kReturnDelay = 0.1f;

    struct Hooks {
        // The screen fade: done (default: done) and starting the fade-out with no scene to load.
        std::function<bool()> fadeDone;
        std::function<void()> fadeOut;
        // Turns off the interface camera's input and the touch controller.
        std::function<void()> disableInput;
        // The menu's canTakePhoto (default: set) and clearing it.
        std::function<bool()> canTakePhoto;
        std::function<void()> clearCanTakePhoto;
        // Whether the tool controller has an active character (default: none).
        std::function<bool()> hasActiveCharacter;
        // Writes the thumbnail at the path (the screenshot camera); default: a plain picture.
        std::function<bool(const std::filesystem::path& thumbnail)> writeThumbnail;
        // After a back save of a new level failed: the screen faded in again, the inputs back on and
        // photos allowed again, so the child plays on with the level still in the scene.
        std::function<void()> resume;
        // Navigates to the menu scene; and whether the navigator is still busy.
        std::function<void()> returnToMenu;
        std::function<bool()> navigatorBusy;
    };
    Hooks hooks;

    bool didClickBack = false;
    float disableTime = 0.0f;
    float lastForcedSaveTime = 0.0f;

    void OnClick();
    // Writes the level's new pair and removes its last one; with reportAndExit it then returns to
    // the menu (also when the save failed and the last pair is still there; a new level that
    // failed to save has none, so the scene stays and the child plays on), without it the new
    // pair becomes the level being played. False when nothing was saved.
    bool Save(bool reportAndExit);
    // The pause save (see the top of the file).
    void TryForceSave();
    // Blocks the button for 2.5 s (a block exploded); nothing once back was pressed.
    void DisableTemporarily();
    // Returns to the menu without saving.
    void ReportSavedWorldsAndExit();
    static void TryDeleteFile(const std::filesystem::path& path);
    void OnFlightCloseButtonClicked() {}

    // Moves the button right by 0.6 of the screen's left notch (the positioner among its root's
    // children), logging "Offset: " and the amount.
    void Start() override;
    void Update() override;
    // Until the main scene's menus pass it on, the app going to the background saves from here.
    void OnApplicationPause(bool paused) override;

private:
    bool HasActiveCharacter() const { return hooks.hasActiveCharacter && hooks.hasActiveCharacter(); }
    bool FadeDone() const { return !hooks.fadeDone || hooks.fadeDone(); }
    engine::Routine SaveAfterFade();
    engine::Routine ReturnToMenu();
    engine::Routine ReEnable();
};

} // namespace Tinkra::Scripts::MainScene
