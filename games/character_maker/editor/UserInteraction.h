// UserInteraction: the editor controller, on the scene object "UI" of the editor scene. It owns
// the editor's views (the full body and five zoomed parts, Game::gameState) and the menu of a
// zoomed view (Game::menuState): it moves the camera between the views, slides the panels in and
// out with their sounds, shows the panels of each state, has the zoomed part saved when its view
// is left (and when the app quits or pauses while zoomed), answers the back key and leaves the
// game. It also keeps the editor's device-dependent resources and shared editing values: the
// interface atlases, the face-part limits, the stamp backups, the palette colours and the two
// stamps that take turns, and the release of the body-part layers on the way out.
//
// What lies above this floor, or comes with a later issue (the animation director, the colour
// choosers, the box, the photo), is reached through Hooks, which the scenes fill; an unset hook
// does nothing. Buttons call the operations by name (RegisterUserInteraction).
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/editor/EditorLimits.h"
#include "games/character_maker/editor/TFEvents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class GraphicRaycaster;
class Collider;
} // namespace engine

namespace GamesKit {
class UIAtlas;
}

namespace Dolbo {

class InputManager;

class GAMES_CHARACTER_MAKER_API UserInteraction : public engine::Component {
public:
    // What the controller asks of parts above it or not built yet. Filled by the scenes.
    struct Hooks {
        // The exit: sets the intro's exit flag and loads "Dolbo_IntroScene".
        std::function<void()> navigateToProject;
        // Saves a part ("Head" with its face parts, "Body", "ArmL", "ArmR", "Legs"); unset: the
        // message "Save" to the object "Character".
        std::function<void(const std::string&)> savePart;
        // Whether the save component is enabled (unset: yes).
        std::function<bool()> saveEnabled;
        // The animation director's flag while the camera flies, and its zoom hooks.
        std::function<bool()> isZooming;
        std::function<void(bool)> setZooming;
        std::function<void()> clearTutorial;
        std::function<void()> resetRotation;
        std::function<void()> playCharacterPose;
        std::function<void(GameState)> stopCharacterPose;
        std::function<void(const std::string&)> playReaction; // to Game::editedBodyPart
        std::function<void()> resumeAnimation;                // the last finger lifted while zoomed
        std::function<void()> resetFaceAnimation;             // the eyes and mouth of "Character"
        // The character's drag rotation (RotationManager3D::Drag).
        std::function<void(const TFDragEvent&)> rotateCharacter;
        // The name of the body-part collider a sticker on the character was last baked onto (the
        // gesture router takes a sticker only on the zoomed part); unset: any part.
        std::function<std::string(const engine::GameObject&)> stampPreviousColliderName;
        // The paint and sticker components: the brush colour of a body collider's line painter,
        // a sticker's tint, whether a sticker lies on a part (its collider and object exist), and
        // putting a sticker away.
        std::function<void(engine::GameObject&, engine::Color32)> setLinePaintColor;
        std::function<void(engine::GameObject&, engine::Color)> setStampColor;
        std::function<bool(engine::GameObject&)> stampLiesOnPart;
        std::function<void(engine::GameObject&)> disableStamp;
        // A sticker or face part taken out of its strip: the stamp starts its drag with the
        // sticker's name at the finger ("Stamp<n>", screen pixels); a face part is made from its
        // template under its name and starts its drag (returns the part, none when it cannot).
        std::function<void(engine::GameObject& stamp, const std::string& name, engine::Vector2 at)> startStampDrag;
        std::function<engine::Ref<engine::GameObject>(const std::string& name, engine::Vector2 at)> startFacePartDrag;
        // The body-part layers of "Character", made when the scene starts.
        std::function<void()> createRenderTextures;
        // The colour choosers.
        std::function<void()> centreColorPicker;
        std::function<void()> openColorWheel;
        std::function<void()> closeColorWheel;
        std::function<bool()> colorWheelOpen;
        // The photo button, the photo frame's return, the clear, the box and the background.
        std::function<void()> photoClicked;
        std::function<void()> photoDone;
        std::function<void()> clearCharacter;
        std::function<void()> switchBackgroundPattern;
        std::function<float()> slideBoxOut; // starts the box outro, returns its length in seconds
        std::function<void()> fadeFromWhite;
        std::function<void()> fadeToWhite;
    };
    Hooks hooks;

    // Authored clips.
    engine::Ref<engine::AudioClip> palettebOpenClip, palettebCloseClip, toolsBGInClip, toolsBGOutClip,
        toolsButtonsInClip, toolsButtonsOutClip, toolsPapersInClip, toolsPapersOutClip, charTapClip, stickerJump,
        menuButtonClip, colorPickerButtonClip, facepartTakeClip, facepartTake2Clip, facepartAwayClip, stampTakeClip,
        cameraClip, buttonUpClip;
    // The overlay's home and back buttons: their alpha and their hit testers.
    engine::Ref<engine::CanvasGroup> newHomeButton, newBackButton;
    engine::Ref<engine::GraphicRaycaster> NewHomeButtonRaycaster, newBackButtonRaycaster;

    int MENUPANEL_Y_POSITION_IN = -790;
    int MENUPANEL_Y_POSITION_OUT = -1650;
    int BUTTONPANEL_Y_POSITION_IN = -790;
    int BUTTONPANEL_Y_POSITION_OUT = -1020;
    int BACKDROP_Y_POSITION_IN = -1034;
    int BACKDROP_Y_POSITION_OUT = -1830;
    static constexpr float NOTCH_COMPENSATION_FACTOR = 0.7f;

    // Found when the controller is created.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<InputManager> inputManager;
    engine::Ref<engine::GameObject> character, photoObj, buttonColorWheel, buttonPhoto, buttonPattern;
    engine::Ref<engine::GameObject> panelEditCharacter, panelZoomedInHead, panelZoomedInArm, panelZoomedInLegs,
        panelZoomedInChest, panelColorWheel, panelStamps, panelColorPicker, panelFaceStamps, panelBackDrop,
        panelEditCharBottom;
    std::vector<engine::Ref<engine::GameObject>> bodyColliders, bodyPoseColliders;
    engine::Ref<engine::AudioSource> musicSource;
    std::map<GameState, std::string> zoomPanelsDictionary;
    std::map<MenuState, std::string> menuPanelsDictionary;
    std::map<GameState, engine::Vector3> cameraZoomPosDictionary, cameraZoomRotDictionary;
    std::map<GameState, std::string> stateBodyPartsDictionary;
    std::map<MenuState, std::vector<engine::Ref<engine::GameObject>>> checkboxesDictionary;

    // State.
    engine::Ref<engine::GameObject> selectedBodyPart;
    GameState previousState = GameState::EditCharacter;
    MenuState previousMenu = MenuState::None;
    std::vector<engine::Ref<engine::GameObject>> itemsToDeactivate;
    int stampMenuVisitCount = 0;
    float colorWheelHomeX = 0.0f;

    // Resources and shared editing values.
    engine::Ref<GamesKit::UIAtlas> guiPanelAtlas, guiPanelNoAlphaAtlas, stampsAtlas1, stampsAtlas2, facePartsAtlas;
    engine::Ref<GamesKit::UIAtlas> emptyAtlas;
    EditorLimits::AtlasNames atlasNames;
    engine::Ref<engine::Material> facePartsMenuMaterial;
    engine::Color colorModifier{-0.03f, -0.03f, -0.03f, 0.0f};
    engine::Color currentPaletteBColor{0.33f, 0.6f, 0.99f, 1.0f};
    engine::Ref<engine::GameObject> stamp1, stamp2, currentStamp;
    engine::Ref<engine::RenderTexture> previousStampTexture, previousStampTextureSmall;
    std::map<GameState, std::map<std::string, float>> previousScaleForGameStateAndStamp,
        previousRotationForGameStateAndStamp;
    bool facepartCheckReturnValue = false;
    // Until the box intro shows them, the start routine shows the edit buttons and enables input
    // itself once it has hidden them.
    bool showButtonsAtStart = true;

    // Lifecycle: set-up, the start routine, the back key, the save on quit and pause.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    // Lets go of the gesture router, which holds this controller in turn.
    void OnDestroy() override { inputManager = nullptr; }

    // Views and menus.
    void Tap(const TFTapEvent& e);
    void ZoomHead();
    void ZoomChest();
    void ZoomLeftArm();
    void ZoomRightArm();
    void ZoomLegs();
    void ZoomFullBody();
    void BackToEditCharacter();
    void SwitchState(GameState gState, MenuState mState);
    void TweenToEditCharacterState();
    void TappedOnPaintMenu(engine::Ref<engine::GameObject> button);
    void TappedOnStampMenu(engine::Ref<engine::GameObject> button);
    void TappedOnFaceStampMenu(engine::Ref<engine::GameObject> button);
    void TappedOnColorSelectWheel();
    void ShowColorWheel();
    void HideColorWheel();
    void HideAllButtons(bool hide, float delay);
    void TweenEditCharacterButtons(float delay, float target);
    void DisableEditCharacterButtonColliders(bool hide);
    void DisableInput();
    void EnableInput();
    void ButtonPhoto();
    void ButtonPhotoDone();
    void ButtonSaveScreenshot();
    void ClearCharacter();
    void ClearCharacterButton();
    void SwitchBackgroundPattern();
    // The exits: home, and back to the start menu (which also returns home).
    void NavigateToProject();
    void BackToStartMenu();
    void LoadStartMenu();
    void ActuallyLoadStartMenu();
    // Saves the zoomed part now, as leaving its view does (nothing in the full body).
    void SaveZoomedPart();
    // A one-finger drag nothing else took: to the drag rotation's hook.
    void RotateCharacter(const TFDragEvent& e);
    // Plays a clip through the audio manager, at once or after a delay.
    void PlayClip(const engine::Ref<engine::AudioClip>& clip, float delay = 0.0f);

    // Resources and limits.
    void PrepareToLoadGUIAtlases();
    void LoadAtlasAlwaysUnload(bool load, const engine::Ref<GamesKit::UIAtlas>& atlas, const std::string& atlasName);
    void LoadAtlas(bool load, const engine::Ref<GamesKit::UIAtlas>& atlas, const std::string& atlasName);
    void LoadDelayedAtlases();
    void UnloadAtlases();
    void ResetAtlases();
    bool CheckMaxFaceparts(const std::string& partName);
    void CheckMaxFaceparts();
    static int GetDeviceSpecificMaxEyes();
    static int GetDeviceSpecificMaxMouths();
    void CreateStampBackups();
    void SavePreviousStampTexture(const std::string& bodyPart);
    void RestorePreviousStampTexture(const std::string& bodyPart);
    void ClearPreviousStampTextures();
    void SetStartColor(engine::Color c);
    void SetColorFromPaletteA(engine::Color c);
    void SetColorFromPaletteB(engine::Color c);
    void SwitchCurrentStamp();
    void DisablePreviousStamp();
    void UnloadRenderTextures();
    void LayOutStrips();

    // Whether a timed exit (LoadStartMenu, ActuallyLoadStartMenu) is pending.
    bool ExitPending() const { return IsInvoking("LoadStartMenu") || IsInvoking("ActuallyLoadStartMenu"); }
    bool zooming() const;

private:
    void FindSceneObjects();
    void BuildMaps();
    engine::Routine StartRoutine();
    void ZoomInto(GameState view, std::string_view poseWord);
    void DisableMenusForState(GameState nextGameState, MenuState nextMenuState);
    void SwitchToMenuState(MenuState state);
    void SwitchToGameState(GameState state);
    void ZoomStart();
    void ZoomComplete();
    void TweenFromEditCharacterState();
    void TweenButtonsInOut(const std::string& panel);
    void TweenPaperInOut(const std::string& panel);
    void SlidePanel(const engine::Ref<engine::GameObject>& panel, float y, float delay, float duration, int ease);
    void FadeButton(const engine::Ref<engine::CanvasGroup>& button, const engine::Ref<engine::GraphicRaycaster>& hit,
                    float alpha, float delay);
    engine::Ref<engine::GameObject> PanelNamed(const std::string& name) const;
    void SetPoseColliders(std::string_view word);
    void InvokeNamed(const char* name, float delay, std::function<void()> fn);

    bool m_Zooming = false; // the director's flag when no hook keeps it
    bool m_Leaving = false; // an exit has started: never twice
};

// Registers the controller's type and the operations buttons call by name.
GAMES_CHARACTER_MAKER_API void RegisterUserInteraction();

} // namespace Dolbo
