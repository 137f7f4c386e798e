// The ambient loops' choice and cross-fade, the effect timers, and the water check around the
// zoom camera.
#include "games/nature/world/Ambience.h"

#include "games/nature/world/AudioHub.h"
#include "games/nature/world/LightController.h"
#include "games/nature/world/TreeController.h"
#include "games/nature/world/VegetationWorld.h"

#include "games/kit/sound/VovadiDudov.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Feldra {

using Runtime::Nature::TreeController;

namespace {

// Goes through the tree controller, so it gives null while there is none; callers keep null as "no
// island yet".
const Runtime::Nature::VegetationWorld* AmbienceIsland() {
    TreeController* trees = TreeController::Instance();
    return trees ? trees->World() : nullptr;
}

} // namespace

bool Ambience::MusicPreferenceOn() {
    return !engine::PlayerPrefs::HasKey(kMusicPreference) || engine::PlayerPrefs::GetInt(kMusicPreference, 1) != 0;
}

void Ambience::LoadContent() {
    dayOverview = Runtime::Nature::AudioHub::LoadClip(kDayOverview);
    nightOverview = Runtime::Nature::AudioHub::LoadClip(kNightOverview);
    dayZoomview = Runtime::Nature::AudioHub::LoadClip(kDayZoomview);
    nightZoomview = Runtime::Nature::AudioHub::LoadClip(kNightZoomview);
    overviewEffects = Runtime::Nature::AudioHub::LoadSet(kOverviewEffects).As<GamesKit::Zuduze::SAEffect>();
    zoomviewForestDayEffects = Runtime::Nature::AudioHub::LoadSet(kForestDayEffects).As<GamesKit::Zuduze::SAEffect>();
    zoomviewForestNightEffects =
        Runtime::Nature::AudioHub::LoadSet(kForestNightEffects).As<GamesKit::Zuduze::SAEffect>();
    zoomviewWaterEffects = Runtime::Nature::AudioHub::LoadSet(kWaterEffects).As<GamesKit::Zuduze::SAEffect>();
}

void Ambience::Start() {
    started = true;
    playMusic = MusicPreferenceOn();
    // The loop runs over pointers to the two members because it assigns them; a list of the
    // references themselves would hold copies and leave the members empty.
    for (auto* source : {&currentSource, &otherSource}) {
        *source = gameObject()->AddComponent<engine::AudioSource>();
        (*source)->SetLoop(true);
        (*source)->SetPlayOnAwake(false);
        // The first loop fades in from silence as every later one does.
        (*source)->SetVolume(0.0f);
    }
    // The map takes the references as they are now, so a loop loaded after this point is not
    // picked up by UpdateAmbience.
    clips[AmbienceType::DAY_OVERVIEW] = dayOverview;
    clips[AmbienceType::NIGHT_OVERVIEW] = nightOverview;
    clips[AmbienceType::DAY_ZOOMVIEW] = dayZoomview;
    clips[AmbienceType::NIGHT_ZOOMVIEW] = nightZoomview;
    fadeSpeed = zoomFadeSpeed;
    m_Light = LightController::Instance();
    if (m_Light) m_Light->OnLightChanged.Add(this, &Ambience::OnLightChanged);
    // Applies the present time of day, since the event only tells of later ones. Both sources and
    // the clip map must be ready by now, because with music on this call already starts the first
    // loop.
    OnLightChanged(m_Light ? m_Light->DayTime() : DayTime::Day);
    natureController = AmbienceIsland();
}

void Ambience::OnDestroy() {
    // A later visit's light controller must never call into this one.
    if (m_Light) m_Light->OnLightChanged.Remove(this, &Ambience::OnLightChanged);
    m_Light = nullptr;
}

void Ambience::OnLightChanged(DayTime dayTime) {
    // With music off even isNight is left stale; OnApplicationPause asks the light again when
    // music comes back.
    if (!playMusic) return;
    isNight = dayTime == DayTime::Night;
    fadeSpeed = timeFadeSpeed;
    UpdateAmbience();
}

void Ambience::ViewChanged(bool toOverview) {
    // Noted even with music off, so that music turned on later starts with the loop of the right
    // view.
    isZoomview = !toOverview;
    fadeSpeed = zoomFadeSpeed;
    if (isZoomview) {
        TreeController* trees = TreeController::Instance();
        // Counted once on entering the zoom view: with 3 trees there are no forest sounds, with 4
        // there are, and trees planted while zoomed in count from the next entry.
        playForestSounds = trees && trees->GetNumberOfTrees() > kForestTrees;
    }
    if (playMusic) UpdateAmbience();
}

// Picks one of four loops from isZoomview and isNight and makes it the incoming source; Update
// then does the fading.
void Ambience::UpdateAmbience() {
    if (!currentSource || !otherSource) return;
    const AmbienceType target = isZoomview ? (isNight ? AmbienceType::NIGHT_ZOOMVIEW : AmbienceType::DAY_ZOOMVIEW)
                                           : (isNight ? AmbienceType::NIGHT_OVERVIEW : AmbienceType::DAY_OVERVIEW);
    // Without this return a repeated announcement would swap the sources and fade the wanted loop
    // out.
    if (target == currentAmbience) return;
    // currentSource is always the one fading in. If a fade is turned back halfway, say at volume
    // 0.3, the old loop returns as current at 0.7, still playing, and rises from there.
    std::swap(currentSource, otherSource);
    const engine::Ref<engine::AudioClip>& clip = clips[target];
    if (currentSource->clip() != clip) currentSource->SetClip(clip);
    if (!currentSource->enabled() || !currentSource->isPlaying()) {
        currentSource->SetEnabled(true);
        const auto& otherClip = otherSource->clip();
        // The new loop takes up the old one's position, wrapped to its own length: 70 s into the
        // old loop starts a 60 s clip at 10 s. The length test keeps fmod from dividing by zero.
        if (clip && clip->length() > 0.0f && otherClip)
            currentSource->SetTime(std::fmod(otherSource->time(), clip->length()));
        currentSource->Play();
    }
    currentAmbience = target;
}

void Ambience::PlaySet(const engine::Ref<GamesKit::Zuduze::SAEffect>& set) {
    if (auto player = GamesKit::Zuduze::VovadiDudov::Instance()) player->PlayEffect(set);
}

void Ambience::Update() {
    if (!started) return;
    const float dt = engine::Time::deltaTime();
    // An enabled otherSource marks a running fade. The two volumes add up to 1, and at full volume
    // the outgoing source is stopped and disabled, which ends this branch until the next swap.
    if (otherSource && otherSource->enabled() && currentSource) {
        const float volume = std::clamp(currentSource->volume() + dt * fadeSpeed, 0.0f, 1.0f);
        currentSource->SetVolume(volume);
        otherSource->SetVolume(1.0f - volume);
        if (volume >= 1.0f) {
            otherSource->Stop();
            otherSource->SetEnabled(false);
        }
    }

    checkWaterTimer -= dt;
    if (checkWaterTimer < 0.0f) playWaterSounds = IsWaterAroundCam();

    // One timer serves both views and also runs down in the night overview, where nothing resets
    // it, so an effect may be due at once on zooming in.
    generalEffectTimer -= dt;
    if (currentAmbience == AmbienceType::DAY_OVERVIEW) {
        if (generalEffectTimer < 0.0f) {
            generalEffectTimer = engine::Random::Range(5.0f, 9.0f);
            PlaySet(overviewEffects);
        }
        return;
    }
    if (!isZoomview) return;
    if (generalEffectTimer < 0.0f &&
        (currentAmbience == AmbienceType::NIGHT_ZOOMVIEW || currentAmbience == AmbienceType::DAY_ZOOMVIEW)) {
        const bool night = currentAmbience == AmbienceType::NIGHT_ZOOMVIEW;
        // Reset even when the island has too few trees for forest sounds, so the pace is the same
        // either way.
        generalEffectTimer = night ? engine::Random::Range(5.0f, 15.0f) : engine::Random::Range(5.0f, 25.0f);
        if (playForestSounds) PlaySet(night ? zoomviewForestNightEffects : zoomviewForestDayEffects);
    }
    // Runs only in the zoom view and is reset only when a sound plays, so after a dry stretch the
    // first water found is heard at once.
    waterEffectTimer -= dt;
    if (waterEffectTimer < 0.0f && playWaterSounds) {
        PlaySet(zoomviewWaterEffects);
        waterEffectTimer = engine::Random::Range(2.0f, 5.0f);
    }
}

bool Ambience::IsWaterAroundCam() {
    if (!isZoomview || !hooks.MainCameraPosition) return false;
    // Looked up again here because the tree controller may not have existed at Start.
    if (!natureController) natureController = AmbienceIsland();
    if (!natureController) return false;
    const engine::Vector3 camera = hooks.MainCameraPosition();
    int water = 0;
    for (int i = 0; i < kWaterSamples; ++i) {
        const float x = camera.x + engine::Random::Range(-5.0f, 5.0f);
        const float z = camera.z + engine::Random::Range(-5.0f, 5.0f);
        // GetDepth is the ground's height, so water is where it lies below the water level. The
        // count goes up only for such points, and the fifth one ends the search early.
        if (natureController->GetDepth(x, z) < natureController->WaterLevel() && ++water >= kWaterSamplesNeeded)
            return true;
    }
    return false;
}

void Ambience::OnApplicationPause(bool paused) {
    // Only a resume after Start matters; before it there are no sources, and Start reads the
    // preference itself.
    if (paused || !started) return;
    const bool on = MusicPreferenceOn();
    if (!on && playMusic) {
        for (const auto& source : {currentSource, otherSource}) {
            if (!source) continue;
            source->Stop();
            source->SetClip(nullptr);
        }
        // NONE differs from every target, so UpdateAmbience will not return early when music is
        // turned on again.
        currentAmbience = AmbienceType::NONE;
        playMusic = false;
    } else if (on && !playMusic) {
        playMusic = true;
        OnLightChanged(m_Light ? m_Light->DayTime() : DayTime::Day);
    }
}

} // namespace Feldra
