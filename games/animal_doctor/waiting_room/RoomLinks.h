// RoomLinks: what the waiting room reads and calls of the game's persistent controllers, in one
// place. The state is the game controller's shared state as the room sees it (the selected animal,
// the healed table, the remembered scroll spot and the flags that guard navigation); the calls are
// the interface controller's scene switch, its music source and volumes and its day light. The
// controllers fill the calls in when they are made; with a call left empty the room does without
// it (no switch, no music loudness, the sprite kit's day).
//
// Each field carries the controller's name for it, so that the room can be moved onto the
// controllers' own statics field by field. Everything here lives one visit and is put back with the
// game's statics.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteTint.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <string>

namespace Pawlo {

// The interface controller's transitions, by their numbers.
enum class RoomTransition { Fade = 0, Curtain = 1, Stars = 2, Clouds = 3 };

struct GAMES_ANIMAL_DOCTOR_API RoomLinks {
    static constexpr const char* kDefaultCharacter = "Undulat";
    static constexpr float kDefaultSpot = 1.0f;

    // The game controller's state.
    static std::string& SelectedCharacter;
    static std::map<std::string, bool>& HealedAnimal;
    static float& WaitingRoomCameraSpot;
    static bool& gameIsDone;
    static bool& characterWasSelected;
    static bool& newGameStarted;
    static bool& isLoading;
    // Whether a scene switch brought the room up (the level type is no longer None).
    static bool ReachedBySwitch();

    // In place of the interface controller's calls (tests, tools).
    static inline std::function<void(const std::string& scene, RoomTransition transition)> switchScene;
    static inline std::function<engine::Ref<engine::AudioSource>()> musicSource;
    static inline float musicMinVolume = 0.5f;
    static inline float musicMaxVolume = 0.8f;

    // The switch, the music source and volumes and the day light: the stand-ins when set, else
    // the live interface controller's.
    static void SwitchScene(const std::string& scene, RoomTransition transition);
    static engine::Ref<engine::AudioSource> MusicSource();
    static float MusicMinVolume();
    static float MusicMaxVolume();
    static SpriteLight DayLight();
    // Hands the interface controller the room's pans (night and after the reset).
    static void Install();
    // The stand-ins back to none.
    static void Reset();
};

} // namespace Pawlo
