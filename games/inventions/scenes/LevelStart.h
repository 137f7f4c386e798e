// LevelStart: stages the main scene's opening. When it wakes it decides the one-time tutorial and
// counts a new level; when it starts it hides the menus, and once the level is in (levelLoaded) it
// pans the camera from high above the island down to the selected character, makes that character
// active and shows the menus and tools, or runs the scripted tutorial and reveals them step by step.
//
// It knows the characters, the touch and tool controllers and the orbit camera only through the
// Stage hooks the main scene fills in; a hook left empty does nothing (the camera hooks fall back
// to the camera's own transform).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API LevelStart : public engine::Component {
public:
    // What the opening reaches through the scene (filled by the main scene's builder).
    struct Stage {
        // The character's follow object, the point the camera aims at (default: the character).
        std::function<engine::Transform*(engine::GameObject* character)> followObject;
        // The character is told it becomes active (it switches the music to its track).
        std::function<void(engine::GameObject* character)> willBecomeActive;
        // The touch controller selects the character (and with `activateControllers` makes it the
        // tool controller's active character).
        std::function<void(engine::GameObject* character, bool activateControllers)> selectCharacter;
        // The touch controller selects characters by touches in the world (or stops doing so).
        std::function<void(bool)> selectCharactersInWorld;
        // The tool controller's active character becomes `character` (its controls come in).
        std::function<void(engine::GameObject* character)> activateTools;
        // The tool controller's tools are switched off for the tutorial.
        std::function<void()> deactivateTools;
        // The character panel is told to show (when the character menu comes in).
        std::function<void()> showCharacterPanel;
        // The orbit camera: switched off during the pan, its resting distance, the point it aims
        // at for a target, and its limits (yaw clamped, pitch range).
        std::function<void(bool)> setCameraControllerEnabled;
        std::function<void(float)> setInitialDistance;
        std::function<engine::Vector3(engine::Vector3)> heightOffsettedPosition;
        std::function<void(bool clampYaw, float minPitch, float maxPitch)> setCameraLimits;
        // The scene's jump man; without one the tutorial is never decided on.
        std::function<engine::GameObject*()> jumpMan;
        // The jump man's own controls, which the tutorial drives: walk, jump, a quarter turn
        // (true: to the right).
        std::function<void(bool pressed)> walk;
        std::function<void(bool pressed)> jump;
        std::function<void(bool right)> turn;
        // The stretch man's height, put to 2 at once as the tutorial starts.
        std::function<void(int)> forceStretchHeight;
        // The time each on-screen control has been used (the tool-usage watch).
        std::function<std::vector<float>()> controlUsageTimes;
        // Subscribes to the tool controller's change of active character; answers the unsubscribe.
        std::function<std::function<void()>(std::function<void(engine::GameObject*)>)> onToolChangedActiveCharacter;
    };

    // Editor-set values (the main scene's builder sets them).
    bool runLevelStart = true;
    bool skipTutorialInEditor = true;
    engine::Vector3 cameraOffsetInTutorial{0, 5, 8};
    engine::Vector3 cameraOffsetFromCharacter{0, 7, 7};
    float cameraPanTime = 2.5f;
    engine::GameObject* characterMenuHolder = nullptr;
    engine::GameObject* mainMenuHolder = nullptr;
    engine::GameObject* colorMenuHolder = nullptr;
    engine::GameObject* photoButton = nullptr; // inside the main menu
    engine::GameObject* selectedCharacter = nullptr;
    // Saving needs an active character: the back button comes in only once the opening has made one.
    engine::GameObject* backButton = nullptr;
    engine::Camera* mainCamera = nullptr; // default: the camera tagged "MainCamera"
    Stage stage;

    // Set by the code.
    bool levelLoaded = false;
    bool CameraPanDone = false;
    int newLevelsStarted = 0;
    bool playTutorial = false;
    bool isPlayingTutorial = false;
    int numberOfTimesChangedCharacter = 0;

    // The one of the current scene (found by its object "LevelStart"); null without one.
    static LevelStart* Find();

    bool GetWillPlayTutorial() const { return playTutorial; }
    // Both ignored while the tutorial plays (the tutorial has its own camera and character).
    void SetCameraOffset(engine::Vector3 offset);
    void SetSelectedCharacter(engine::GameObject* character);
    void DeactivateTutorialOnSpecificDevices();

    void ActivateCharacterMenu();
    void ActivateMainMenu();
    void ActivateColorMenu();
    void ActivateTools();
    void EndedTutorial();
    void HandleToolchangedActiveCharacter(engine::GameObject* character);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CameraPan();
    engine::Routine NoOpening();
    engine::Routine Tutorial();
    engine::Routine ToolUsageWatch();
    engine::Routine LateMenus();
    engine::Transform* CameraTransform() const;
    void AfterPan();

    std::function<void()> m_UnsubscribeToolChange;
};

} // namespace Tinkra::Scripts
