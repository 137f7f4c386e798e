// GUI_Controller: the animal doctor's one persistent interface controller, on the interface camera
// that the game controller makes. It owns every move between the game's scenes after the intro:
// a curtain closes (or the screen fades to white), the empty scene "_Loader" loads, then the target,
// and the curtain opens (or the screen clears). Around the moves it runs the music (the waiting
// room's radio, the treatment music after its opening part, the jingles, the snoring at night),
// the waiting room's day and night through the three global shader values, the nightfall once
// every animal is healed and the reset that makes them all sick again. Touch input is busy for
// the whole of a switch.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/systems/CurrentLevelType.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>
#include <ostream>
#include <string>

namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class Camera;
class Renderer;
} // namespace engine

namespace VumoAudio {
class AudioPlayer;
}

namespace Pawlo {

class GUI_Button_Abstract;

class GAMES_ANIMAL_DOCTOR_API GUI_Controller : public engine::Component {
public:
    enum class TransitionType : int32_t { Fade = 0, Curtain = 1, Stars = 2, Clouds = 3 };

    static constexpr const char* kLoaderScene = "_Loader";
    static constexpr const char* kSceneExtension = ".scene";

    static inline GUI_Controller* GUIController = nullptr;
    static inline engine::Ref<engine::Camera> GUICamera;
    static inline int colorTintIndex = 0, shadowTintIndex = 0, skyTintIndex = 0;

    // Hooks the floors above hand in (unset: nothing happens). The sprite kit empties its loaded
    // atlases and advances a loader animation by one frame; the waiting room pans its camera for
    // the night (true) or after the reset (false), starting after `delay` seconds.
    static inline std::function<void()> clearLoadedAtlases;
    static inline std::function<void(engine::GameObject& loader)> advanceLoader;
    static inline std::function<void(bool night, float delay)> panWaitingRoom;

    // Curtains: copies made by the camera's builder, each with the clips "Close" and "Open"; the
    // default clip's length is the curtain time L.
    engine::Ref<engine::GameObject> curtainStars, curtainClean, curtainClouds;
    float waitFadeTime = 0.74f;
    engine::Ref<engine::GameObject> WhitePlane;
    engine::Ref<engine::Renderer> FadePlane;
    engine::Ref<engine::GameObject> LoaderNoColor, LoaderColor;
    engine::Ref<engine::AudioClip> GardinOpenSound, GardinCloseSound;
    engine::Ref<engine::AudioSource> GUI_SoundSource, Music_SoundSource, Music_Intro_SoundSource, Music_JingleSource;
    engine::Ref<engine::AudioClip> WaitingRoomMusic, MinigameMusic, MinigameMusicIntro, Jingle, WakerKlocken, Snore;
    float musicMinVolume = 0.5f;
    float musicMaxVolume = 0.8f;
    engine::Color EnviroNightColor{0.0f, 0.0f, 0.0f, 1.0f}, EnviroDayColor{1.0f, 1.0f, 1.0f, 1.0f};
    float ShadowNightAlpha = 0.0f, ShadowDayAlpha = 0.5f;
    float fadeSpeed = 5.0f;
    float FinalCamPanTime = 10.0f;
    float WaitBeforeFade = 2.0f;
    engine::Ref<engine::Animation> ResetFlerp;
    engine::Ref<GUI_Button_Abstract> FlerpHomeButton, FlerpRestartButton;
    bool forceFinishGame = false;
    engine::Ref<VumoAudio::AudioPlayer> musicAudioPlayer;
    CurrentLevelType levelType = CurrentLevelType::CharacterSelect;
    TransitionType UseTransitionType = TransitionType::Curtain;
    bool forceMusicFade = false;
    bool useLoader = false;
    std::string newScene = "_CharacterSelect";
    engine::Ref<engine::AudioClip> NextMusic;
    bool introMusic = false;
    engine::Ref<engine::GameObject> disabledHomeButton;
    bool music_enabled = true;
    bool isRadioOn = false;
    engine::Ref<VumoAudio::AudioPlayer> radioAudioPlayer;
    engine::Ref<engine::GameObject> UseThisLoader;

    // The only way between the game's scenes after the intro (names without extension). Without a
    // live controller, or while a switch is under way, it logs and does nothing.
    static void SwitchScene(const std::string& NewScene, TransitionType newTransition, bool forceMusicFade,
                            bool useLoader);
    static CurrentLevelType GetCurrentLevelType(const std::string& name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Routine SwitchSceneIE();
    engine::Routine DoSceneSwitch();
    engine::Routine SpitOutSomeCharactersMate();
    void StartSpitOutSomeCharactersMate();
    engine::Routine FadeTheScreen(bool fadeIn);
    void SetMusicFade(bool fadeIn, float fadeTime);
    engine::Routine FadeInMusic(float fadeTime);
    engine::Routine FadeOutMusic(float fadeTime);
    engine::Routine ToneDown(float waitTime);
    engine::Routine ResetFlerpShow(float waitTime);
    engine::Routine ResetAllTheThings();
    void ChangeMusicSetting();
    void CleanAudioPlayers(bool hardReset);
    void CleanUp();

    // The curtain time L of a curtain: its default clip's length (0 without one).
    static float CurtainLength(const engine::Ref<engine::GameObject>& curtain);
    // Whether a switch is under way (tests and the developer overlay read it).
    bool switching() const { return m_Switching; }

private:
    void RestartFadeTheScreen(bool fadeIn);
    void SetDayShaderValues();
    void PlayThrough(const engine::Ref<engine::AudioClip>& clip, const engine::Ref<engine::AudioSource>& settings);
    static bool NavigateTo(const std::string& sceneName);

    bool m_Switching = false;
};

GAMES_ANIMAL_DOCTOR_API const char* ToString(GUI_Controller::TransitionType type);
inline void PrintTo(GUI_Controller::TransitionType type, std::ostream* os) { *os << ToString(type); }

} // namespace Pawlo
