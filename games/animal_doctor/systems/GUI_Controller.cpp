// The interface controller: scene switches through "_Loader", the music around them, day and night
// in the waiting room and the reset.
#include "games/animal_doctor/systems/GUI_Controller.h"

#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/kit/GUI_Button_Abstract.h"
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/systems/Game_Controller.h"
#include "games/animal_doctor/systems/InterfaceButtons.h"
#include "games/animal_doctor/systems/PauseHandler.h"
#include "games/animal_doctor/systems/SpawningPlace.h"

#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Audio/AudioPlayer.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>

namespace Pawlo {

using engine::Ref;

namespace {

constexpr const char* kMusicPreference = "pawlo_music_enabled";
// StartCoroutine and StopCoroutine find a fade by these names, so a start and its stop must use
// the same constant. A fade started without a name is not addressed by them.
constexpr const char* kFadeInMusic = "FadeInMusic";
constexpr const char* kFadeOutMusic = "FadeOutMusic";
constexpr const char* kFadeTheScreen = "FadeTheScreen";
const engine::Vector3 kCurtainPlace{0.0f, -5.1f, 2.0f};

// The flag exists for its initialiser, which registers the reset when the program loads. Hooks are
// emptied along with the pointers, so nothing handed in for one run is called in the next.
const bool kGuiControllerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "interface controller", [] {
        GUI_Controller::GUIController = nullptr;
        GUI_Controller::GUICamera = nullptr;
        GUI_Controller::colorTintIndex = GUI_Controller::shadowTintIndex = GUI_Controller::skyTintIndex = 0;
        GUI_Controller::clearLoadedAtlases = nullptr;
        GUI_Controller::advanceLoader = nullptr;
        GUI_Controller::panWaitingRoom = nullptr;
    });

// Progress of a fade over `duration` after one more frame; a duration of nothing is over at once.
float Step(float t, float duration) {
    // Written as a negated test so that a NaN duration ends the fade too, as zero and negative
    // ones do. The result may pass 1, so callers clamp it: with t = 0.98, a 0.02 s frame and a
    // duration of 0.5 s it gives 1.02.
    if (!(duration > 0.0f)) return 1.0f;
    return t + engine::Time::deltaTime() / duration;
}

// Without a navigator this answers false, so the waits in DoSceneSwitch end at once instead of
// hanging.
bool NavigatorBusy() {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    return navigator && navigator->IsBusy();
}

Ref<engine::AudioSource> SourceOf(const Ref<VumoAudio::AudioPlayer>& player) {
    return player ? player->Source() : nullptr;
}

} // namespace

const char* ToString(GUI_Controller::TransitionType type) {
    switch (type) {
    case GUI_Controller::TransitionType::Fade: return "Fade";
    case GUI_Controller::TransitionType::Curtain: return "Curtain";
    case GUI_Controller::TransitionType::Stars: return "Stars";
    case GUI_Controller::TransitionType::Clouds: return "Clouds";
    }
    return "?";
}

CurrentLevelType GUI_Controller::GetCurrentLevelType(const std::string& name) {
    // The namespace qualifier matters: without it the name would find this method again and
    // recurse without end.
    return Pawlo::GetCurrentLevelType(name);
}

void GUI_Controller::SwitchScene(const std::string& NewScene, TransitionType newTransition, bool forceMusicFade,
                                 bool useLoader) {
    auto* gui = GUIController;
    if (!gui) {
        engine::Debug::LogError("No interface controller to switch to the scene " + NewScene);
        return;
    }
    // One switch at a time: a second one would start its curtain and its load over the first's.
    if (gui->m_Switching) {
        engine::Debug::LogWarning("Animal doctor: the switch to " + NewScene + " refused: the switch to " +
                                  gui->newScene + " is under way");
        return;
    }
    // All the settings of the switch are stored before the routine starts, because SwitchSceneIE
    // and DoSceneSwitch read them from the fields and not from parameters.
    gui->UseTransitionType = newTransition;
    gui->newScene = NewScene;
    gui->levelType = GetCurrentLevelType(NewScene);
    gui->forceMusicFade = forceMusicFade;
    gui->useLoader = useLoader;
    // Set here and not left to the routine, so a second call is refused from this moment on.
    gui->m_Switching = true;
    gui->StartCoroutine(gui->SwitchSceneIE());
}

// [SECTION] Creation and clean-up -------------------------------------------------------------------

void GUI_Controller::Awake() {
    // The first controller wins. A later one destroys itself before touching the statics, and
    // OnDestroy recognises it by GUIController not being itself.
    if (GUIController) {
        Destroy(gameObject());
        return;
    }
    auto camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Debug::LogError(gameObject()->name() + " GUI camera has no camera component");
        return;
    }
    // The ids must be looked up before SetDayShaderValues, which writes through them.
    colorTintIndex = engine::Shader::PropertyToID("_GlobalColorTint");
    shadowTintIndex = engine::Shader::PropertyToID("_GlobalShadowAlpha");
    skyTintIndex = engine::Shader::PropertyToID("_GlobalSkyAlpha");
    SetDayShaderValues();
    GUIController = this;
    GUICamera = camera;
    transform()->SetParent(static_cast<engine::Transform*>(nullptr), true);
    DontDestroyOnLoad(gameObject());
    NextMusic = (levelType == CurrentLevelType::Feeding || levelType == CurrentLevelType::Heal) ? MinigameMusic
                                                                                                : WaitingRoomMusic;
    // A missing preference counts as on; a stored value other than 1 counts as off.
    music_enabled = engine::PlayerPrefs::GetInt(kMusicPreference, 1) == 1;
    if (music_enabled) StartCoroutine(FadeInMusic(2.5f));
    RestartFadeTheScreen(true);
    // At start-up no DoSceneSwitch has run to fill the waiting room, so the animals are spawned
    // from here.
    if (levelType == CurrentLevelType::CharacterSelect) StartSpitOutSomeCharactersMate();
    // The curtains hang under the interface camera's transform, so they stay in front of it and
    // stay with this persistent object while scenes change beneath.
    for (const auto& curtain : {curtainStars, curtainClouds, curtainClean}) {
        if (!curtain) continue;
        curtain->transform()->SetParent(transform(), false);
        curtain->transform()->SetLocalPosition(kCurtainPlace);
    }
}

void GUI_Controller::OnEnable() {
    // A duplicate or a controller without a camera never became GUIController, so it does not
    // listen to the setting.
    if (GUIController == this) PauseHandler::MusicSettingChangeCallback.Add(this, &GUI_Controller::ChangeMusicSetting);
}

void GUI_Controller::OnDisable() {
    PauseHandler::MusicSettingChangeCallback.Remove(this, &GUI_Controller::ChangeMusicSetting);
}

void GUI_Controller::OnDestroy() {
    PauseHandler::MusicSettingChangeCallback.Remove(this, &GUI_Controller::ChangeMusicSetting);
    // A duplicate destroyed by Awake also arrives here and must not clear the live controller's
    // statics.
    if (GUIController != this) return;
    GUIController = nullptr;
    GUICamera = nullptr;
    // A switch cut short by the clean-up leaves nothing held.
    if (m_Switching) {
        VirtualTouch::inputBusy = false;
        Game_Controller::isLoading = false;
    }
}

// Works on all players under the audio manager, not just those started here. The hard form
// destroys their objects for CleanUp; the soft form silences them and leaves them usable for
// ResetAllTheThings.
void GUI_Controller::CleanAudioPlayers(bool hardReset) {
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager) return;
    for (const auto& player : manager->GetComponentsInChildren<VumoAudio::AudioPlayer>(true)) {
        if (!player) continue;
        if (hardReset) Destroy(player->gameObject());
        else player->Stop();
    }
}

// Meant for the moment before the object is destroyed: with the ids at 0 the day and night writes
// no longer have their targets. The next Awake looks the ids up again.
void GUI_Controller::CleanUp() {
    GUICamera = nullptr;
    CleanAudioPlayers(true);
    colorTintIndex = shadowTintIndex = skyTintIndex = 0;
}

float GUI_Controller::CurtainLength(const Ref<engine::GameObject>& curtain) {
    auto animation = curtain ? curtain->GetComponent<engine::Animation>() : nullptr;
    return animation && animation->clip() ? animation->clip()->length() : 0.0f;
}

// Full day, and the starting point of ToneDown, which moves the same three values towards night.
// Calling this therefore undoes a nightfall in one step.
void GUI_Controller::SetDayShaderValues() {
    engine::ShaderGlobals::SetColor(colorTintIndex, EnviroDayColor);
    engine::ShaderGlobals::SetFloat(shadowTintIndex, ShadowDayAlpha);
    engine::ShaderGlobals::SetFloat(skyTintIndex, 1.0f);
}

// The settings source does not play the clip. It lends its pitch and volume to whatever player the
// manager hands out, so its own clip is left alone.
void GUI_Controller::PlayThrough(const Ref<engine::AudioClip>& clip, const Ref<engine::AudioSource>& settings) {
    if (!clip || !settings) return;
    auto manager = VumoAudio::AudioManager::Instance();
    if (auto source = SourceOf(manager ? manager->Play(clip) : nullptr)) {
        source->SetPitch(settings->pitch());
        source->SetVolume(settings->volume());
    }
}

// [SECTION] The switch ------------------------------------------------------------------------------

engine::Routine GUI_Controller::SwitchSceneIE() {
    m_Switching = true;
    VirtualTouch::inputBusy = true;
    // From here on curLevelType names the level being entered, so the fade-out test in
    // SetMusicFade judges the target and not the scene being left.
    Game_Controller::curLevelType = levelType;
    // Treatment levels start with the opening part, which FadeInMusic follows with the looping
    // music. The waiting room skips it and uses the radio.
    NextMusic = MinigameMusic;
    introMusic = true;
    if (levelType == CurrentLevelType::CharacterSelect) {
        NextMusic = WaitingRoomMusic;
        introMusic = false;
    }
    const TransitionType type = UseTransitionType;
    Ref<engine::GameObject> curtain;
    if (type == TransitionType::Stars) curtain = curtainStars;
    else if (type == TransitionType::Clouds) curtain = curtainClouds;
    else if (type == TransitionType::Curtain) curtain = curtainClean;
    auto animation = curtain ? curtain->GetComponent<engine::Animation>() : nullptr;
    float R = 0.0f;

    if (type != TransitionType::Fade && animation) {
        const float L = CurtainLength(curtain);
        animation->Play("Close");
        if (GUI_SoundSource) PlayThrough(GardinCloseSound, GUI_SoundSource);
        // The stars keep the music audible under a jingle, while the other curtains fade it out.
        // With L = 3 s, R is 0.999 s: the dip runs that long, then the jingle starts and the
        // remaining 2.001 s are waited out.
        if (type == TransitionType::Stars) {
            R = L * 0.333f;
            if (music_enabled) {
                // The music dips to 0.15 while the first third of the closing runs.
                const float musicStart = Music_SoundSource ? Music_SoundSource->volume() : 0.0f;
                const float introStart = Music_Intro_SoundSource ? Music_Intro_SoundSource->volume() : 0.0f;
                float t = 0.0f;
                // Both sources share t but start from their own volumes. Half way, music that
                // began at 0.5 stands at 0.5 - 0.35 * 0.5 = 0.325.
                while (Music_SoundSource && Music_SoundSource->volume() > 0.15f) {
                    t = std::min(Step(t, R), 1.0f);
                    Music_SoundSource->SetVolume(musicStart + (0.15f - musicStart) * t);
                    if (Music_Intro_SoundSource)
                        Music_Intro_SoundSource->SetVolume(introStart + (0.15f - introStart) * t);
                    co_await engine::NextFrame();
                }
            } else {
                co_await engine::WaitForSeconds(R);
            }
            if (Music_JingleSource) PlayThrough(Jingle, Music_JingleSource);
            co_await engine::WaitForSeconds(L - R);
        } else {
            SetMusicFade(false, L);
            co_await engine::WaitForSeconds(L);
        }
        // Touches collected in the old scene are dropped before the new one loads.
        VirtualTouch::VTouches.clear();
        // The fade-out is stopped and the volumes set to 0 by hand, so silence does not depend on
        // its last frame having run, nor on SetMusicFade having started it at all.
        if (type != TransitionType::Stars) {
            StopCoroutine(kFadeOutMusic);
            if (Music_SoundSource) Music_SoundSource->SetVolume(0.0f);
            if (Music_Intro_SoundSource) Music_Intro_SoundSource->SetVolume(0.0f);
        }
        co_await StartCoroutine(DoSceneSwitch());
        co_await engine::WaitForSeconds(0.25f);
        if (animation) animation->Play("Open");
        // For a treatment introMusic is set, so this call plays the opening part; for the waiting
        // room it goes to the radio.
        if (levelType == CurrentLevelType::CharacterSelect || levelType == CurrentLevelType::Heal)
            StartCoroutine(FadeInMusic(1.0f));
        if (GUI_SoundSource) PlayThrough(GardinOpenSound, GUI_SoundSource);
        if (type == TransitionType::Clouds) {
            // Done is assumed and one unhealed entry disproves it: healed true, true, false gives
            // false. An empty map gives true, and forceFinishGame skips the look altogether.
            Game_Controller::gameIsDone = true;
            if (!forceFinishGame) {
                for (const auto& [name, healed] : Game_Controller::HealedAnimal) {
                    if (healed) continue;
                    Game_Controller::gameIsDone = false;
                    break;
                }
            }
            if (Game_Controller::gameIsDone) {
                // Night: only the night panel's home button stays.
                for (const auto& home : engine::Object::FindObjectsOfType<GUI_Button_Home>()) {
                    // The night panel's own button is spared by comparing addresses. The one
                    // switched off is remembered, so that ResetAllTheThings can bring it back.
                    if (!home || home.get() == static_cast<GUI_Button_Abstract*>(FlerpHomeButton.get())) continue;
                    home->gameObject()->SetActive(false);
                    disabledHomeButton = home->gameObject();
                }
                // Must come before the SetMusicFade below, which lets the snoring through even
                // when the music is switched off.
                NextMusic = Snore;
                StartCoroutine(ToneDown(L));
            }
        }
        // Half the curtain time passes before input returns. R is still 0 for these curtains, so
        // the fade gets the full L / 2.
        if (type != TransitionType::Stars) {
            SetMusicFade(true, L * 0.5f - R);
            co_await engine::WaitForSeconds(L * 0.5f - R);
        } else if (music_enabled) {
            // The loop itself now fills half the curtain time, so R is raised to L / 2 and the
            // wait after it comes to 0.
            R = L * 0.5f;
            const float musicStart = Music_SoundSource ? Music_SoundSource->volume() : 0.0f;
            const float introStart = Music_Intro_SoundSource ? Music_Intro_SoundSource->volume() : 0.0f;
            float t = 0.0f;
            while (Music_SoundSource && Music_SoundSource->volume() < musicMinVolume) {
                t = std::min(Step(t, R), 1.0f);
                Music_SoundSource->SetVolume(musicStart + (musicMinVolume - musicStart) * t);
                if (Music_Intro_SoundSource)
                    Music_Intro_SoundSource->SetVolume(introStart + (musicMinVolume - introStart) * t);
                co_await engine::NextFrame();
            }
            co_await engine::WaitForSeconds(L * 0.5f - R);
        } else {
            // With the music off R is still the third from the closing: for L = 3 s this waits 1.5
            // - 0.999 = 0.501 s.
            co_await engine::WaitForSeconds(L * 0.5f - R);
        }
    } else if (type != TransitionType::Fade) {
        co_await StartCoroutine(DoSceneSwitch());
    } else {
        RestartFadeTheScreen(false);
        if (forceMusicFade) SetMusicFade(false, waitFadeTime);
        co_await engine::WaitForSeconds(waitFadeTime);
        // FadeTheScreen switches its plane off once it is opaque, so this cover has to hold the
        // white while the scenes load.
        if (WhitePlane) WhitePlane->SetActive(true);
        co_await StartCoroutine(DoSceneSwitch());
        co_await engine::WaitForSeconds(0.25f);
        if (WhitePlane) WhitePlane->SetActive(false);
        RestartFadeTheScreen(true);
        if (forceMusicFade) SetMusicFade(true, waitFadeTime);
        // Input comes back half way through the clearing: after 0.37 s of the default 0.74 s.
        co_await engine::WaitForSeconds(waitFadeTime * 0.5f);
    }
    Game_Controller::characterWasSelected = false;
    VirtualTouch::inputBusy = false;
    m_Switching = false;
}

bool GUI_Controller::NavigateTo(const std::string& sceneName) {
    auto navigator = VumoNavigation::SceneNavigator::ExistingInstance();
    if (!navigator) return false;
    // Scene names travel without extension and get it here: "_Loader" is looked up as
    // "_Loader.scene".
    const auto scene = VumoScopedAssetMaps::ScopedAssetMap::GetSceneReference(sceneName + kSceneExtension);
    if (scene.IsEmpty()) {
        engine::Debug::LogWarning("The animal doctor has no scene " + sceneName);
        return false;
    }
    return navigator->TryNavigateToScene(scene, nullptr, nullptr, nullptr, true, true);
}

// Goes through the empty loader scene so that the old scene is left before the target loads.
// isLoading stays true until the target is ready, which for the waiting room includes its animals.
engine::Routine GUI_Controller::DoSceneSwitch() {
    Game_Controller::isLoading = true;
    NavigateTo(kLoaderScene);
    co_await engine::WaitWhile(&NavigatorBusy);
    // Called after the wait, when the loader scene has taken over from the scene that used the
    // atlases.
    if (clearLoadedAtlases) clearLoadedAtlases();
    const bool waitingRoom = levelType == CurrentLevelType::CharacterSelect;
    auto loader = UseTransitionType != TransitionType::Fade ? LoaderNoColor : LoaderColor;
    // Only the waiting room shows a loader, because only it has the spawning stage that moves the
    // loader on. UseThisLoader hands the choice to SpitOutSomeCharactersMate.
    if (waitingRoom) {
        if (loader) loader->SetActive(true);
        UseThisLoader = loader;
    }
    co_await engine::WaitForSeconds(0.1f);
    // Done between the two loads, so the target opens by day even when the old scene had gone
    // dark.
    SetDayShaderValues();
    NavigateTo(newScene);
    co_await engine::WaitWhile(&NavigatorBusy);
    if (!waitingRoom) {
        Game_Controller::isLoading = false;
        co_return;
    }
    co_await StartCoroutine(SpitOutSomeCharactersMate());
    if (loader) loader->SetActive(false);
    Game_Controller::isLoading = false;
}

// Spawns one place at a time and advances the loader once before each, so the work spreads over
// frames and the loader keeps moving. Ten places take at least 0.1 s.
engine::Routine GUI_Controller::SpitOutSomeCharactersMate() {
    co_await engine::NextFrame();
    for (const auto& place : engine::Object::FindObjectsOfType<SpawningPlace>()) {
        if (UseThisLoader && advanceLoader) advanceLoader(*UseThisLoader);
        co_await engine::WaitForSeconds(0.01f);
        // Tested after the wait, since the place may have been destroyed meanwhile.
        if (place) place->SpawnAnimal();
    }
}

void GUI_Controller::StartSpitOutSomeCharactersMate() { StartCoroutine(SpitOutSomeCharactersMate()); }

void GUI_Controller::RestartFadeTheScreen(bool fadeIn) {
    // Stopping the running fade first keeps two of them from writing opposite alphas to the same
    // material.
    StopCoroutine(kFadeTheScreen);
    StartCoroutine(kFadeTheScreen, FadeTheScreen(fadeIn));
}

// fadeIn refers to the scene, not the plane: true takes the white from alpha 1 to 0 and false from
// 0 to 1. With 0.74 s, both stand at 0.5 after 0.37 s.
engine::Routine GUI_Controller::FadeTheScreen(bool fadeIn) {
    if (!FadePlane) co_return;
    const float start = fadeIn ? 1.0f : 0.0f, end = fadeIn ? 0.0f : 1.0f;
    auto material = FadePlane->sharedMaterial();
    FadePlane->gameObject()->SetActive(true);
    if (material) material->SetColor(engine::Color(1.0f, 1.0f, 1.0f, start));
    float t = 0.0f;
    while (true) {
        t = std::min(Step(t, waitFadeTime), 1.0f);
        if (material) material->SetColor(engine::Color(1.0f, 1.0f, 1.0f, start + (end - start) * t));
        co_await engine::NextFrame();
        // Tested after the frame wait, so the final alpha is drawn before the plane is switched
        // off.
        if (t >= 1.0f) {
            // Also once opaque: the white cover takes over.
            if (FadePlane) FadePlane->gameObject()->SetActive(false);
            co_return;
        }
    }
}

// [SECTION] Music -----------------------------------------------------------------------------------

void GUI_Controller::SetMusicFade(bool fadeIn, float fadeTime) {
    if (fadeIn) {
        // The snoring passes even with the music off. Outside the waiting room a fade also needs
        // forceMusicFade, so this call may do nothing.
        if (NextMusic != Snore && !music_enabled) return;
        if (levelType != CurrentLevelType::CharacterSelect && !forceMusicFade) return;
        // The opposite fade is stopped first; otherwise the two would pull the same volumes up and
        // down.
        StopCoroutine(kFadeOutMusic);
        StartCoroutine(kFadeInMusic, FadeInMusic(fadeTime));
    } else {
        if (!music_enabled) return;
        if (Game_Controller::curLevelType != CurrentLevelType::CharacterSelect && !forceMusicFade) return;
        StopCoroutine(kFadeInMusic);
        StartCoroutine(kFadeOutMusic, FadeOutMusic(fadeTime));
    }
}

// Takes one of three ways: the opening part followed by the loop, a restart of the radio already
// on, or the radio's first start. Whichever source `fade` then names is raised to musicMinVolume.
engine::Routine GUI_Controller::FadeInMusic(float fadeTime) {
    auto fade = Music_SoundSource;
    if (!fade) co_return;
    fade->SetClip(NextMusic);
    auto manager = VumoAudio::AudioManager::Instance();
    if (introMusic) {
        // The radio is muted and isRadioOn stays set, so a return to the waiting room takes the
        // restart branch below.
        if (auto radio = SourceOf(radioAudioPlayer)) radio->SetVolume(0.0f);
        // This volume is what the opening part copies a few lines down, although the music source
        // itself is stopped.
        Music_SoundSource->SetVolume(musicMinVolume);
        Music_SoundSource->Stop();
        fade = Music_Intro_SoundSource;
        if (!fade) co_return;
        fade->SetClip(MinigameMusicIntro);
        fade->SetVolume(0.0f);
        if (manager && MinigameMusicIntro) manager->Play(fade, nullptr);
        fade->SetPitch(Music_SoundSource->pitch());
        fade->SetVolume(Music_SoundSource->volume());
        co_await engine::WaitForSeconds(MinigameMusicIntro ? MinigameMusicIntro->length() : 0.0f);
        // The level may have changed during the opening part. Without this test the treatment loop
        // would start over the waiting room.
        if (levelType == CurrentLevelType::Loading || levelType == CurrentLevelType::CharacterSelect) co_return;
        if (!Music_SoundSource) co_return;
        Music_SoundSource->SetClip(MinigameMusic);
        musicAudioPlayer = manager && MinigameMusic ? manager->Play(MinigameMusic) : nullptr;
        if (auto music = SourceOf(musicAudioPlayer)) {
            music->SetLoop(true);
            music->SetPitch(Music_SoundSource->pitch());
            music->SetVolume(1.0f);
            // The field now points at the looping player's source, so later fades and dips act on
            // what is really heard.
            Music_SoundSource = music;
        }
    } else if (isRadioOn) {
        if (auto radio = SourceOf(radioAudioPlayer)) {
            radio->Stop();
            radio->Play();
            // Without the first test a missing clip and a missing Snore would compare equal. At
            // night the radio keeps running at volume 0, so the snoring is heard alone.
            if (NextMusic && NextMusic == Snore) {
                radio->SetVolume(0.0f);
                if (auto snore = SourceOf(manager ? manager->Play(Snore) : nullptr)) {
                    snore->SetLoop(true);
                    snore->SetVolume(1.0f);
                }
            } else {
                radio->SetVolume(1.0f);
            }
        }
    } else if (Music_SoundSource->clip()) {
        radioAudioPlayer = manager ? manager->Play(Music_SoundSource->clip()) : nullptr;
        if (auto radio = SourceOf(radioAudioPlayer)) {
            radio->SetLoop(true);
            radio->SetPitch(Music_SoundSource->pitch());
            radio->SetVolume(Music_SoundSource->volume());
            // Set only once a source was obtained, so a failed start is tried again by the next
            // fade-in.
            isRadioOn = true;
        }
    }
    const float target = musicMinVolume;
    const float start = fade ? fade->volume() : target;
    float t = 0.0f;
    // A source already at the target is left alone. From 0 to 0.5 over 1 s, the volume is 0.2
    // after 0.4 s.
    while (fade && fade->volume() < target) {
        t = Step(t, fadeTime);
        fade->SetVolume(start + std::clamp(t, 0.0f, 1.0f) * (target - start));
        co_await engine::NextFrame();
    }
}

// Scales both sources by one factor, so their balance holds: 0.5 and 0.2 become 0.25 and 0.1 half
// way. The main source decides when the loop ends.
engine::Routine GUI_Controller::FadeOutMusic(float fadeTime) {
    const float musicStart = Music_SoundSource ? Music_SoundSource->volume() : 0.0f;
    const float introStart = Music_Intro_SoundSource ? Music_Intro_SoundSource->volume() : 0.0f;
    float t = 0.0f;
    while (Music_SoundSource && Music_SoundSource->volume() > 0.0f) {
        t = Step(t, fadeTime);
        const float k = 1.0f - std::clamp(t, 0.0f, 1.0f);
        Music_SoundSource->SetVolume(musicStart * k);
        if (Music_Intro_SoundSource) Music_Intro_SoundSource->SetVolume(introStart * k);
        co_await engine::NextFrame();
    }
}

void GUI_Controller::ChangeMusicSetting() {
    const bool on = engine::PlayerPrefs::GetInt(kMusicPreference, 1) == 1;
    // The callback may come without a change; going on would start the music a second time.
    if (on == music_enabled) return;
    music_enabled = on;
    if (!on) {
        if (Music_SoundSource) Music_SoundSource->Stop();
        if (Music_Intro_SoundSource) Music_Intro_SoundSource->Stop();
        StopCoroutine(kFadeInMusic);
        StopCoroutine(kFadeOutMusic);
        return;
    }
    NextMusic = (levelType == CurrentLevelType::Feeding || levelType == CurrentLevelType::Heal) ? MinigameMusic
                                                                                                : WaitingRoomMusic;
    StartCoroutine(FadeInMusic(1.0f));
}

// [SECTION] Night and the reset ---------------------------------------------------------------------

engine::Routine GUI_Controller::ToneDown(float waitTime) {
    if (panWaitingRoom && engine::Camera::main()) panWaitingRoom(true, waitTime * 0.5f);
    StartCoroutine(ResetFlerpShow(FinalCamPanTime + 0.5f));
    co_await engine::WaitForSeconds(WaitBeforeFade);
    float t = 0.0f;
    while (true) {
        // fadeSpeed is a rate per second: at 5 the change takes 0.2 s. After 0.1 s t is 0.5, the
        // shadow alpha 0.25 and the sky 0.5.
        t = std::clamp(t + engine::Time::deltaTime() * fadeSpeed, 0.0f, 1.0f);
        engine::ShaderGlobals::SetColor(colorTintIndex,
                                        EnviroDayColor + (EnviroNightColor + EnviroDayColor * -1.0f) * t);
        engine::ShaderGlobals::SetFloat(shadowTintIndex, ShadowDayAlpha + t * (ShadowNightAlpha - ShadowDayAlpha));
        engine::ShaderGlobals::SetFloat(skyTintIndex, 1.0f - t);
        co_await engine::NextFrame();
        if (t >= 1.0f) co_return;
    }
}

engine::Routine GUI_Controller::ResetFlerpShow(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    if (!ResetFlerp) co_return;
    ResetFlerp->Play("ResetButtonEnter");
    co_await engine::WaitForSeconds(ResetFlerp && ResetFlerp->clip() ? ResetFlerp->clip()->length() : 0.0f);
    // The buttons travel with the panel, so their screen positions are taken after the entry
    // animation has had its time.
    if (FlerpHomeButton) FlerpHomeButton->UpdateScreenPosFromWorld();
    if (FlerpRestartButton) FlerpRestartButton->UpdateScreenPosFromWorld();
}

// Starts the game over within the waiting room, without a scene load: cover in white, swap the
// animals, uncover. The statics are cleared first, so the animals spawned later meet an empty
// HealedAnimal.
engine::Routine GUI_Controller::ResetAllTheThings() {
    Game_Controller::HealedAnimal.clear();
    Game_Controller::gameIsDone = false;
    // Held true across both SetMusicFade calls so that the level cannot make them decline, and
    // taken back after the second.
    forceMusicFade = true;
    NextMusic = WaitingRoomMusic;
    SetMusicFade(false, waitFadeTime);
    RestartFadeTheScreen(false);
    CleanAudioPlayers(false);
    co_await engine::WaitForSeconds(waitFadeTime);

    if (WhitePlane) WhitePlane->SetActive(true);
    SetDayShaderValues();
    Game_Controller::isLoading = true;
    // The list is gathered once and used again for the spawning, so the same places are emptied
    // and refilled.
    const auto places = engine::Object::FindObjectsOfType<SpawningPlace>();
    // Each place's own figure goes, whatever other children it has.
    for (const auto& place : places)
        if (place) place->DestroyAnimal();
    if (clearLoadedAtlases) clearLoadedAtlases();
    if (Music_JingleSource && WakerKlocken) {
        Music_JingleSource->SetClip(WakerKlocken);
        Music_JingleSource->Play();
    }
    co_await engine::WaitForSeconds(0.1f);

    if (LoaderColor) LoaderColor->SetActive(true);
    for (const auto& place : places) {
        if (LoaderColor && advanceLoader) advanceLoader(*LoaderColor);
        co_await engine::WaitForSeconds(0.01f);
        if (place) place->SpawnAnimal();
    }
    if (LoaderColor) LoaderColor->SetActive(false);
    if (disabledHomeButton) disabledHomeButton->SetActive(true);
    co_await engine::WaitForSeconds(0.75f);

    Game_Controller::isLoading = false;
    // The fade is started before the white cover goes, so its opaque plane can take over without
    // the scene flashing through.
    RestartFadeTheScreen(true);
    if (WhitePlane) WhitePlane->SetActive(false);
    SetMusicFade(true, waitFadeTime);
    forceMusicFade = false;
    if (panWaitingRoom && engine::Camera::main()) panWaitingRoom(false, 0.0f);
    co_await engine::WaitForSeconds(waitFadeTime * 0.5f);

    auto manager = VumoAudio::AudioManager::Instance();
    radioAudioPlayer = manager && WaitingRoomMusic ? manager->Play(WaitingRoomMusic) : nullptr;
    VirtualTouch::inputBusy = false;
}

} // namespace Pawlo
