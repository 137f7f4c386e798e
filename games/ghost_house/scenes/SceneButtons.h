// The game's music and its scene-level controls.
//   MenuMusicContainer     the title's music: fades in on "Music Start" and out on "Music Stop"
//   RegularMusicContainer  the game's music: plays from the start whenever music is on
//   StartButtonContainer   the title's start button: fades out and loads "Base"
//   ResetButtonContainer   clears the game's state and loads a scene again
//   RestartHolderContainer shows the restart control when the ghost falls asleep at the end
// Both music components follow the preference "wispen_music_enabled" (1 on, anything else off)
// and read it again whenever the app comes back from the background.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/ButtonContainer.h"

#include <cstdint>
#include <string>

namespace engine {
class AudioSource;
}

namespace Wispen {

inline constexpr const char* kMusicPreference = "wispen_music_enabled";

class GAMES_GHOST_HOUSE_API MenuMusicContainer : public Container {
public:
    bool shouldMusic = true;

    void Start() override { UpdateShouldMusic(); }
    void OnEnable() override;
    void OnDisable() override;
    void UpdateShouldMusic();
    void StartMusic(float fadeTime);
    void StopMusic(float fadeTime);

private:
    engine::Routine FadeMusic(float fadeTime, float fadeToValue);
    engine::AudioSource* Source() const;
    uint64_t m_PauseCallback = 0;
};

class GAMES_GHOST_HOUSE_API RegularMusicContainer : public Container {
public:
    bool shouldMusic = true;

    void Start() override { UpdateShouldMusic(); }
    void OnEnable() override;
    void OnDisable() override;
    void UpdateShouldMusic();

private:
    uint64_t m_PauseCallback = 0;
};

class GAMES_GHOST_HOUSE_API StartButtonContainer : public ButtonContainer {
public:
    std::string LevelToLoad = "Base";
    int loadsStarted = 0;

    void Awake() override;
    bool PostAnimation() override;
    void LoadLevel();
    bool test();

private:
    engine::Routine Load(float waitTime);
};

class ResetButtonContainer : public ButtonContainer {
public:
    std::string levelToLoad;
    std::string startRoom;
    bool resetButton = false;

    bool PostAnimation() override;
    void LoadLevel();

private:
    engine::Routine Load(float waitTime);
};

class RestartHolderContainer : public Container {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Animate();
};

} // namespace Wispen
