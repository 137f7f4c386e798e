// A station scene's evolution cut-scene (see the header).
#include "games/plant_lab/scenes/EvolutionManager.h"

#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/ChartOpener.h"
#include "games/plant_lab/scenes/WorkStation.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace Gruvio {

using engine::Ref;
using engine::Vector3;
using State = EvolutionFlow::FlowState;

namespace {

// The one manager the static hooks talk to. Setup overwrites it and Destroy clears it, so it is
// null outside that span and each caller tests it before use.
Ref<EvolutionManager> s_current;

// Smoothstep with its input clamped, so a timer that overruns its duration holds at 1. Both ends
// have zero slope: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

Ref<EvolutionManager> EvolutionManager::Current() { return s_current; }

// The lambdas capture nothing and look up Current() on each call, so they stay valid when one
// manager replaces another. With no manager, the queries answer false and a seed request is
// dropped.
void EvolutionManager::InstallHooks() {
    EvolutionHooks::canEvolve = [] {
        auto m = Current();
        return m && m->flow.CanEvolve();
    };
    EvolutionHooks::hasSpawnedSeed = [] {
        auto m = Current();
        return m && m->flow.HasSpawnedSeed();
    };
    EvolutionHooks::evolve = [](const Ref<CharacterPlant>& plant, const EvolutionInfo& evolution) {
        auto m = Current();
        return m && m->Evolve(plant, evolution);
    };
    EvolutionHooks::seedShouldSpawn = [](const Ref<CharacterPlant>& plant, const Vector3& at, int type) {
        if (auto m = Current()) m->OnSeedShouldSpawn(plant, at, type);
    };
    EvolutionHooks::canSpawnSeed = [] { return CanSpawnSeed(); };
}

bool EvolutionManager::CanSpawnSeed() {
    auto m = Current();
    return m && m->_canSpawnSeed;
}

// Wires the flow's callbacks to this object. Most of them capture this, which is why Destroy has
// to null them again.
void EvolutionManager::Setup() {
    s_current = SelfRef<engine::Component>().As<EvolutionManager>();
    flow.playSound = [this](const char* name) { PlaySound(name); };
    // Only arms the timer. The SeedFlyingDown case in Tick runs the opening and reports back with
    // flow.SeedWasOpened() once kSeedOpenTime has passed.
    flow.openSeed = [this](const char*) {
        _opening = true;
        _openTimer = 0.0f;
    };
    // Answers with the value Evolve stored at the start, because dropChart unlocks the type later
    // and a live query could then give a different answer.
    flow.evolvedIsUnlocked = [this] { return _evolvedWasUnlocked; };
    flow.dropChart = [this] {
        auto manager = GameManager::Instance();
        if (manager && manager->applicationDataManager)
            manager->applicationDataManager->UnlockPlant(_evolution.evolvesTo, true);
        if (controller) controller->Save();
        // A scene that hangs the chart drops it to open the chart on the new plant; a station hangs
        // none and goes to the chart straight away.
        if (auto opener = engine::Object::FindObjectOfType<ChartOpener>()) {
            opener->AnimateDownChart(true);
            return;
        }
        ChartBetweenScenesData::openWithEvolvedPlant = true;
        if (controller) controller->TransitionTo(SceneController::kChartSceneName);
    };
    flow.random = [] { return engine::Random::value(); };
    if (seed) seed->SetActive(false);
}

// Returns false without touching the stored run data if there is no camera, no target type, or the
// flow refuses. The flow is asked last, so it never starts on a call rejected for the first two
// reasons.
bool EvolutionManager::Evolve(const Ref<CharacterPlant>& plant, const EvolutionInfo& evolution) {
    if (!camera || evolution.evolvesTo == PlantTypeID::None) return false;
    if (!flow.Evolve(static_cast<EvolutionFlow::SeedType>(evolution.seed))) return false;
    _evolution = evolution;
    _plant = plant;
    // A null plant is allowed: the seed then comes down at landingSpot, MoveCamera does nothing,
    // and the final scale is taken from the new plant.
    _hasParent = plant != nullptr;
    _plantSpot = plant ? plant->transform()->position() : landingSpot;
    _plantScale = plant ? plant->transform()->localScale().x : 1.0f;
    // The zoom starts here and also returns here, unless SetOriginalCameraPositionOnZoomOut
    // supplies another place. That call must come after Evolve, since the next line drops any
    // earlier one.
    _returnPosition = camera->transform()->position();
    _returnPositionSet = false;
    auto manager = GameManager::Instance();
    _evolvedWasUnlocked =
        manager && manager->plantManager && manager->plantManager->IsPlantTypeUnlocked(evolution.evolvesTo);
    _askedForSeed = false;
    _jinglePlayed = false;
    return true;
}

// Both the manager's own switch and the flow must accept the seed. It starts at scale 0.01 and the
// SeedFlyingIn case grows it; a null plant keeps the one given to Evolve.
void EvolutionManager::OnSeedShouldSpawn(const Ref<CharacterPlant>& plant, const Vector3& at, int spawnType) {
    if (!_canSpawnSeed) return;
    if (!flow.OnSeedShouldSpawn(spawnType)) return;
    if (plant) _plant = plant;
    _spawnPosition = at;
    if (seed) {
        seed->transform()->SetPosition(at);
        seed->transform()->SetLocalScale(Vector3(0.01f));
        seed->SetActive(true);
    }
}

void EvolutionManager::SeedWasClicked() {
    if (flow.state() != State::SeedIdle) return;
    flow.SeedWasClicked();
    // The fly-down starts from wherever the bobbing seed is at the tap, so it doesn't jump back to
    // the hover point.
    _spawnPosition = seedPosition();
}

Vector3 EvolutionManager::seedPosition() const { return seed ? seed->transform()->position() : Vector3(0.0f); }

Ref<CharacterPlant> EvolutionManager::ChangeCurrentPlantDueToEvolution(int plantID) {
    return controller ? controller->ChangeCurrentPlantDueToEvolution(plantID) : nullptr;
}

void EvolutionManager::SetOriginalCameraPositionOnZoomOut(const Vector3& position) {
    _returnPositionOnZoomOut = position;
    _returnPositionSet = true;
}

// The name is logged before the hub is checked, so soundsPlayed also records requests that make no
// sound. An unknown name plays nothing.
void EvolutionManager::PlaySound(const char* name) {
    soundsPlayed.emplace_back(name);
    if (!AudioHub::general) return;
    AudioHub::general->VisitSounds([&](const char* n, const auto& sound) {
        // The visitor is instantiated for each sound type in the hub, so this must be decided at
        // compile time: PlayEffect would otherwise be compiled for types that aren't effects.
        if constexpr (std::is_convertible_v<decltype(sound), Ref<SAEffect>>) {
            if (std::strcmp(n, name) == 0 && sound) AudioManager::PlayEffect(sound, 0.0f, -1.0f, -1.0f);
        }
    });
}

void EvolutionManager::MoveCamera(float t, const Vector3& target) {
    // Without a plant to centre on the camera is the station's.
    if (!_hasParent || !camera || (controller && controller->IsPreparingSceneLoad())) return;
    // The new return place is taken over only when the camera is fully at the target, where the
    // mix ignores _returnPosition. SeedIdle then zooms out towards it.
    if (t >= 1.0f && _returnPositionSet) {
        _returnPosition = _returnPositionOnZoomOut;
        _returnPositionSet = false;
    }
    camera->transform()->SetPosition(glm::mix(_returnPosition, target, std::clamp(t, 0.0f, 1.0f)));
}

void EvolutionManager::Tick() {
    const float dt = engine::Time::deltaTime();
    // States from before and after the step are compared to catch changes, such as entering
    // SeedIdle or leaving FadeOut. Because None returns early, the None case below runs only on
    // the frame a run ends.
    const State before = flow.state();
    if (before == State::None) return;
    flow.Step(dt);
    const State now = flow.state();
    const float timer = flow.stateTimer();
    const Vector3 zoomTarget{_plantSpot.x, _returnPosition.y + zoomInOffset.y, _returnPosition.z + zoomInOffset.z};
    const Vector3 hover = _plantSpot + seedHoverOffset;

    // The fallback spit after the wait came from the flow itself.
    if (flow.HasSpawnedSeed() && seed && !seed->activeSelf() && now == State::SeedFlyingIn) {
        // An inactive seed here means OnSeedShouldSpawn never placed one, so it starts one unit
        // above the plant's spot.
        _spawnPosition = _plantSpot + Vector3(0.0f, 1.0f, 0.0f);
        seed->transform()->SetPosition(_spawnPosition);
        seed->SetActive(true);
    }
    switch (now) {
    case State::ZoomIn: MoveCamera(Smooth(timer / std::max(flow.zoomInTime, 1e-3f)), zoomTarget); break;
    case State::SeedSpawning:
        MoveCamera(1.0f, zoomTarget);
        // The flag limits the request to once per run; Evolve clears it.
        if (!_askedForSeed && _plant && _plant->characterAnimator) {
            _askedForSeed = true;
            _plant->characterAnimator->AnimateSeedSpawn(false);
        }
        break;
    case State::SeedFlyingIn: {
        const float t = Smooth(timer / std::max(flow.spitSplineTime, 1e-3f));
        if (seed) {
            Vector3 at = glm::mix(_spawnPosition, hover, t);
            // Adds an arc that is 0 at both ends and 0.6 high halfway, so the path still meets the
            // spawn and hover points.
            at.y += std::sin(t * 3.14159f) * 0.6f;
            seed->transform()->SetPosition(at);
            seed->transform()->SetLocalScale(Vector3(std::max(0.05f, t)));
        }
        break;
    }
    case State::SeedIdle:
        // The first pulse comes 0.25 s after entry. Later ones are counted from the previous due
        // time, not from the current timer, so frame length doesn't make the beat drift.
        if (before != State::SeedIdle) _nextBeat = 0.25f;
        // Runs the zoom backwards over 5 s: at 2.5 s the argument is 0.5 and the camera is halfway
        // back.
        MoveCamera(1.0f - Smooth(timer * 0.2f), zoomTarget);
        if (seed) {
            seed->transform()->SetPosition(
                hover + Vector3(0.15f * std::sin(timer * 1.3f), 0.12f * std::sin(timer * 2.1f), 0.0f));
            // One swell per second between 0.94 and 1.06, starting at 1, the size the fly-in ends
            // with.
            seed->transform()->SetLocalScale(Vector3(1.0f + 0.06f * std::sin(timer * 6.2832f)));
        }
        if (timer >= _nextBeat) {
            _nextBeat += kSeedHeartbeatRate;
            PlaySound("evoSeedPulse");
        }
        break;
    case State::SeedFlyingDown: {
        const float t = Smooth(timer / std::max(flow.flyDownSplineTime, 1e-3f));
        if (seed) seed->transform()->SetPosition(glm::mix(_spawnPosition, _plantSpot + Vector3(0.0f, 0.2f, 0.0f), t));
        // The old plant shrinks into the ground as the seed comes down.
        if (_plant) _plant->transform()->SetLocalScale(Vector3(std::max(0.01f, _plantScale * (1.0f - t))));
        if (_opening) {
            _openTimer += dt;
            if (seed)
                seed->transform()->SetLocalScale(Vector3(1.0f + 0.8f * std::min(1.0f, _openTimer / kSeedOpenTime)));
            if (_openTimer >= kSeedOpenTime) {
                _opening = false;
                // The flow decides what follows, so its state is read again before the plants are
                // swapped.
                flow.SeedWasOpened();
                if (flow.state() == State::PlantScaling) {
                    if (seed) seed->SetActive(false);
                    NurtureEffects::Reset();
                    auto manager = GameManager::Instance();
                    int id = -1;
                    if (manager && manager->applicationDataManager)
                        id = manager->applicationDataManager->GetOrCreatePlantIDForType(_evolution.evolvesTo);
                    // From here _plant is the new plant, or null if no id was available; the later
                    // cases skip a null plant. It is shrunk at once so that PlantScaling can grow
                    // it from 0.01.
                    _plant = id >= 0 ? ChangeCurrentPlantDueToEvolution(id) : nullptr;
                    // Without a parent the new plant grows to the size its station gave it.
                    if (_plant && !_hasParent) _plantScale = _plant->transform()->localScale().x;
                    if (_plant) _plant->transform()->SetLocalScale(Vector3(0.01f));
                }
            }
        }
        break;
    }
    case State::PlantScaling: {
        const float t = std::max(0.0f, timer - EvolutionFlow::PAUSE_BEFORE_SCALING_UP_TIME) / flow.plantScaleUpTime;
        if (_plant) _plant->transform()->SetLocalScale(Vector3(std::max(0.01f, _plantScale * Smooth(t))));
        // At t = 0.4 the plant has about 35% of its size, as Smooth(0.4) = 0.352. The jingle plays
        // once, and only for a type already unlocked when the run began.
        if (t > 0.4f && !_jinglePlayed && _evolvedWasUnlocked) {
            _jinglePlayed = true;
            PlaySound("evoEvolveJingle");
        }
        break;
    }
    case State::FadeOut:
        // Sets the exact final size, whatever fraction the last scaling frame reached.
        if (_plant) _plant->transform()->SetLocalScale(Vector3(_plantScale));
        break;
    case State::None:
        // Clearing comes before the listeners run, so a listener that starts a new run doesn't
        // have its plant wiped. They are told only when the run ended through FadeOut.
        Reset();
        if (before == State::FadeOut) {
            // (a copy: a listener may subscribe again)
            const auto listeners = fadeInComplete;
            for (const auto& listener : listeners)
                if (listener) listener();
        }
        break;
    case State::Complete: break;
    }
    if (seed && seed->activeSelf() && now != State::SeedFlyingDown)
        seed->transform()->Rotate(Vector3(0.0f, 1.0f, 0.0f) * (90.0f * dt));
}

void EvolutionManager::Reset() {
    if (seed) seed->SetActive(false);
    _plant = nullptr;
    _opening = false;
}

bool EvolutionManager::TouchIsOnSeed(const STTouchRef& touch) const {
    if (!touch || !camera || !seedShown()) return false;
    const Vector3 p = camera->WorldToScreenPoint(seedPosition());
    // A point behind the camera can still project onto the screen, so it is ruled out before the
    // distance test.
    if (p.z <= 0.0f) return false;
    // The radius is a share of the screen height, so the tap area keeps its proportion at any
    // resolution.
    const float radius = kSeedTapRadius * static_cast<float>(std::max(1, camera->pixelHeight()));
    const engine::Vector2 d = touch->Position - engine::Vector2(p.x, p.y);
    return d.x * d.x + d.y * d.y <= radius * radius;
}

// While the seed waits, only touches on it are claimed and others pass through. In the other
// active states the flow's input lock decides.
bool EvolutionManager::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || flow.state() == State::None) return false;
    if (flow.state() == State::SeedIdle) return TouchIsOnSeed(touch);
    return flow.inputLocked();
}

// Touches claimed because of the input lock also arrive here and are swallowed, so the state and
// position are tested again.
void EvolutionManager::ReceiveTouch(const STTouchRef& touch) {
    if (flow.state() == State::SeedIdle && TouchIsOnSeed(touch)) SeedWasClicked();
}

void EvolutionManager::Destroy() {
    // Another manager may already have registered itself in Setup, and its entry must survive this
    // one's end.
    if (s_current.get() == this) s_current = nullptr;
    flow.playSound = nullptr;
    flow.openSeed = nullptr;
    flow.evolvedIsUnlocked = nullptr;
    flow.dropChart = nullptr;
    flow.random = nullptr;
    _plant = nullptr;
    fadeInComplete.clear();
    controller = nullptr;
    camera = nullptr;
    seed = nullptr;
}

} // namespace Gruvio
