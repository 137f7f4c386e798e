// The island's ambient sound: one looping clip for day or night in the overview or the zoom view,
// cross-faded when the view changes or a new time of day is announced (ahead of the light), and a
// sprinkle of effect sets over it: birds over the day overview, forest sounds in the zoom view
// when the island has more than 3 trees, water sounds when the zoom camera stands over water.
//
// The preference "feldra_music" (missing or non-zero: on) silences the loops when 0; it is only
// read, when the ambience starts and when the app resumes. The view changes reach it through
// ViewChanged, from the zoom tool (into the zoom view) and the back button (out of it).
#pragma once

#include "games/nature/Export.h"
#include "games/nature/world/DayTime.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/sound/SABase.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

namespace Feldra {

namespace Runtime::Nature {
class VegetationWorld;
}
class LightController;

class GAMES_NATURE_API Ambience : public GamesKit::Zuduze::SingleBehaviour<Ambience> {
public:
    enum class AmbienceType { NONE = 0, DAY_OVERVIEW = 1, NIGHT_OVERVIEW = 2, DAY_ZOOMVIEW = 3, NIGHT_ZOOMVIEW = 4 };
    static constexpr const char* kMusicPreference = "feldra_music";
    // The zoom view's forest sounds play on an island of more than this many trees.
    static constexpr int kForestTrees = 3;
    // Water sounds play when at least this many of kWaterSamples points around the camera are water.
    static constexpr int kWaterSamples = 10;
    static constexpr int kWaterSamplesNeeded = 5;

    // What the ambience asks of the scene: the position of the camera of the current view (the
    // camera controller's MainCamera). Without it the camera is never over water.
    struct Hooks {
        std::function<engine::Vector3()> MainCameraPosition;
    };

    float zoomFadeSpeed = 1.0f;
    float timeFadeSpeed = 1.0f;
    // Volume per second of the cross-fade in use.
    float fadeSpeed = 1.0f;
    engine::Ref<engine::AudioSource> currentSource, otherSource;
    engine::Ref<engine::AudioClip> dayOverview, nightOverview, dayZoomview, nightZoomview;
    bool isNight = false, isZoomview = false, playForestSounds = false, playWaterSounds = false;
    std::map<AmbienceType, engine::Ref<engine::AudioClip>> clips;
    AmbienceType currentAmbience = AmbienceType::NONE;
    engine::Ref<GamesKit::Zuduze::SAEffect> overviewEffects, zoomviewForestDayEffects, zoomviewForestNightEffects,
        zoomviewWaterEffects;
    float generalEffectTimer = 0.0f;
    bool playMusic = false;
    bool started = false;
    float checkWaterTimer = 0.0f, waterEffectTimer = 0.0f;
    // The island (the one the tree controller stands its trees on), for its ground and water.
    const Runtime::Nature::VegetationWorld* natureController = nullptr;
    Hooks hooks;

    // The bundle's loops ("Audio/Ambience/<name>.tune") and effect sets ("Audio/Sets/<name>.json").
    static constexpr const char* kDayOverview = "Audio/Ambience/DayOverview.tune";
    static constexpr const char* kNightOverview = "Audio/Ambience/NightOverview.tune";
    static constexpr const char* kDayZoomview = "Audio/Ambience/DayZoomview.tune";
    static constexpr const char* kNightZoomview = "Audio/Ambience/NightZoomview.tune";
    static constexpr const char* kOverviewEffects = "AmbienceOverviewBirds";
    static constexpr const char* kForestDayEffects = "AmbienceForestDay";
    static constexpr const char* kForestNightEffects = "AmbienceForestNight";
    static constexpr const char* kWaterEffects = "AmbienceWater";

    // Missing or non-zero "feldra_music".
    static bool MusicPreferenceOn();
    // Fills the four loops and four effect sets from the game's bundle (before Start); what is
    // missing stays empty (logged) and is silent.
    void LoadContent();

    // The camera controller's view switch: into the zoom view (false) or back to the overview (true).
    void ViewChanged(bool toOverview);
    // In the zoom view: whether at least 5 of 10 random points within 5 units of the camera are
    // below the water level.
    bool IsWaterAroundCam();
    // The announcement of a new time of day (the light cycle's OnLightChanged).
    void OnLightChanged(DayTime dayTime);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void UpdateAmbience();
    static void PlaySet(const engine::Ref<GamesKit::Zuduze::SAEffect>& set);
    engine::Ref<LightController> m_Light;
};

} // namespace Feldra
