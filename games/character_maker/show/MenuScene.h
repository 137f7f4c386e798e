// MenuScene: the start menu's controller ("Dolbo_MenuScene"), on the main camera beside the
// camera's idle clip player ("cameraStartIdle") and the start characters' table. It
//   - points the menu's reference atlas at "Textures/GUI/GUI_StartMenu" when it is created;
//   - plays the camera idle, the interface's intro (guiAnim) and a second later the play button's
//     idle (playButtonAnim), again each time the camera idle ends (once without anti-aliasing);
//   - on the play button: its click, a shrinking spin of the button, a pan of the camera, the
//     white fade, then the loader; the background keeps its offset from the camera meanwhile;
//   - leaves for the loader panOutTime after it starts whether or not play is pressed (the play
//     button schedules a second exit; the first one due leaves, once: a later one finds the way
//     already taken and does nothing);
//   - quits the application on the back key, in every state;
//   - applies the music preference "dolbo_music_enabled" as it starts and when the application
//     resumes (after the two resume callbacks).
// The music button ("AndroidSettingsButton") turns the music preference over; the grown-ups'
// button ("ForParentsButton") asks the shell for the parents' corner, which passes its grown-up
// gate first. Both go as play is pressed.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/MenuSceneState.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {
class Animation;
class AudioClip;
class Transform;
} // namespace engine

namespace GamesKit {
class UIAtlas;
}

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API MenuScene : public engine::Component, public MenuSceneState {
public:
    static constexpr const char* kCameraIdleClip = "cameraStartIdle";
    static constexpr const char* kAtlasPath = "Textures/GUI/GUI_StartMenu";
    static constexpr const char* kMusicEnabledKey = "dolbo_music_enabled";
    static constexpr float kButtonShrinkSeconds = 0.7f;
    static constexpr float kButtonSpinStepSeconds = 0.2f;
    static constexpr float kPanToX = -1.8f;
    static constexpr float kFadeLeadSeconds = 1.1f;
    // The music button's two pictures.
    static constexpr const char* kMusicOnSprite = "MusicOn";
    static constexpr const char* kMusicOffSprite = "MusicOff";

    engine::Ref<engine::AudioClip> buttonClip;
    engine::Ref<GamesKit::UIAtlas> guiPanelAtlas;
    engine::Ref<engine::Transform> bgTrans;
    engine::Ref<engine::Transform> camTrans;
    engine::Vector3 bgOrgPos{0, 0, 0}, cameraOrgPos{0, 0, 0};
    engine::Ref<engine::Animation> guiAnim;
    engine::Ref<engine::Animation> playButtonAnim;
    bool playPressed = false;
    float panOutTime = 0.1f;
    bool shouldPlayCameraIdleAnim = true;

    // What the shell does for the menu; unset: quitting quits the engine's application, and the
    // grown-ups' button only logs.
    struct Hooks {
        std::function<void()> quit;
        std::function<void()> openForParents;
    };
    Hooks hooks;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    void StartPlayButtonAnim();
    void ButtonPlay(engine::Ref<engine::GameObject> button);
    void ButtonMusic(engine::Ref<engine::GameObject> button);
    void ButtonForParents(engine::Ref<engine::GameObject> button);
    engine::Routine LoadScene();
    engine::Routine FadeToWhite();
    // Through the framework's scene navigator once it is free; the menu's own flow does not use it.
    engine::Routine LoadScene(std::string sceneToLoad);
    void MusicSettingChanged();
    static void CleanStaticVariables() { MenuSceneState::CleanStaticVariables(); }

    // The exits started (tests read them) and whether one has left.
    int exitsScheduled() const { return m_ExitsScheduled; }
    bool hasLeft() const { return m_Left; }
    const engine::Ref<GamesKit::UIAtlas>& loadedAtlas() const { return m_LoadedAtlas; }

private:
    void StartExit();
    void ShowMusicSetting();

    engine::Ref<GamesKit::UIAtlas> m_LoadedAtlas;
    int m_ExitsScheduled = 0;
    bool m_Left = false;
};

GAMES_CHARACTER_MAKER_API void RegisterMenuScene();

} // namespace Dolbo
