// TrayAudioController: the tray's sounds. The tray opening and closing (closing brings the music
// back to the restaurant's volume), switching between foods and condiments, a finger starting to
// scroll it and the scrolling loop (louder and a little higher the faster it runs, smoothed), the
// spot a food will land on, the trash can's lid (a new lid sound stops the last of its kind), its
// trash mode (the music ducks under it, and a loop plays while it lasts), the throw button, and a
// condiment lifted, put back or shaken (by its type; types without sounds are silent).
// Throws into the trash can are gathered over a window of `_throwFoodMinInterval` seconds and
// sound as one, sized by their sum, followed by the next note of the musical trash sequence.
// The sounds are the tray's sound set, reached through the hooks the scene's assembly fills.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/AudioController.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

namespace engine {
class Camera;
} // namespace engine

namespace Maroki {

// The tray set's names of a condiment's sounds; none for a type without sounds.
struct CondimentSoundNames {
    const char* lift = nullptr;
    const char* putBack = nullptr;
    const char* shake = nullptr;
};
GAMES_SUSHI_API CondimentSoundNames CondimentSounds(Condiment::CondimentType type);

class GAMES_SUSHI_API TrayAudioController : public AudioController {
public:
    TrayAudioController() = default;
    TrayAudioController(const TrayAudioController& o) : AudioController(o) {}

    static constexpr float kTrashPan = -0.3f;
    static constexpr float kMusicalityPan = -0.4f;
    static constexpr float kRestaurantMusicVolume = 0.3f;
    static constexpr float kTrashModeMusicVolume = 0.08f;

    // Plays the set's effect `name` (entry `index` of an array member) at `pan` with the effect's
    // volume and pitch; its play id, or -1 when nothing played.
    std::function<int(std::string_view name, int index, float pan)> playEffect;
    // Stops an effect by its play id.
    std::function<void(int playId)> stopEffect;
    // Keeps the set's loop `name` sounding this frame (volume factor and pitch; -1 its own).
    std::function<void(std::string_view name, float pan, float volume, float pitch)> keepLoop;
    // Moves the music's master volume toward `volume` with smoothing `speed`.
    std::function<void(float volume, float speed)> musicVolume;
    // How many notes the musical trash sequence has (none without it).
    std::function<int()> musicalityCount;
    // The camera that draws the tray (for a spot's pan).
    engine::Ref<engine::Camera> trayCamera;

    void OpenTray();
    void CloseTray();
    void SwitchBetweenFoodCondiments();
    // `screenX` in pixels of the finger.
    void TrayScrollStart(float screenX);
    void TrayScrollUpdate(float draggingSpeed, float deltaTime);
    void TrayIndication(engine::Vector3 worldPosition);
    void OpenTrashCan();
    void CloseTrashCan();
    void TrashCanModeOn();
    void TrashCanModeLoop();
    void TrashCanModeOff();
    // `size`: the food's size (its bounds' diagonal).
    void ThrowFoodIntoTrashCan(float size);
    void ThrowFoodIntoTrashCan(const FoodInstance& food);
    void MagicButtonAppear();
    void MagicButtonDisappear();
    void MagicButtonClick(float screenX);
    void LiftCondiment(Condiment::CondimentType type, float screenX);
    void PutBackCondiment(Condiment::CondimentType type, float screenX);
    void ShakeCondiment(Condiment::CondimentType type, float screenX);
    // The gathering window's step (each frame).
    void Step(float deltaTime);

    float scrollVolume() const { return _trayScrollSmoothVolume; }
    float scrollPitch() const { return _trayScrollSmoothPitch; }
    int musicalityIndex() const { return _trashMusicalityIndex; }

    void Update() override;
    void OnDestroy() override;

    // The stereo pan of a point at this screen x: -0.4 at the left edge to 0.4 at the right (0
    // for a value that is not a number).
    static float PanOfScreenX(float screenX);

private:
    int Play(std::string_view name, float pan, int index = 0) const;
    float _trayScrollSmoothVolume = 0.0f;
    float _trayScrollSmoothPitch = 0.0f;
    int _trashCanOpenID = -1;
    int _trashCanCloseID = -1;
    float _throwFoodMinInterval = 0.1f;
    float _currentIntervalT = 0.0f;
    int _thrownFoodWithinInterval = 0;
    float _thrownFoodCombinedMagnitudeWithinInterval = 0.0f;
    int _trashMusicalityIndex = -1;
};

} // namespace Maroki
