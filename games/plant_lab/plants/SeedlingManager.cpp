// The seedlings by the plant and their flight into a pot (see the header).
#include "games/plant_lab/plants/SeedlingManager.h"

#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gruvio {

namespace {
// Turns the remembered count into sprouts standing in the lab, then flies them into a pot and has
// it grow the current plant. Setup builds the objects, MoveSeedlingsToPot works out one Flight per
// seedling, and Tick advances the flights until the pot can be planted. _potting ties the stages
// together: raised at take-off, it lets Tick work and makes the manager claim touches. The
// remembered count is static and outlives a manager, while the seedlings and flights belong to the
// instance.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// A permutation of 0 to 4, so five seedlings in a row get five different sides; a sixth would
// share the first one's.
constexpr int kPottingOrder[] = {1, 3, 2, 0, 4};
constexpr float kSeedlingScale = 0.6f;
// The seedlings cloned are kept while the app runs, through the visits of the game; a fresh process
// (and so each test case) starts without any.
const bool kSeedlingCountReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "plants: the seedlings cloned",
                                   [] { SeedlingManager::numberOfSeedlings = 0; });
} // namespace

void SeedlingManager::SetNumberOfSeedlings(int n) { numberOfSeedlings = std::clamp(n, 0, MAX_NUMBER_OF_SEEDLINGS); }

// The double modulo keeps the index within 0..4 for a negative k too: k = -1 gives 4. k = 1 picks
// 3, which is 216 degrees.
float SeedlingManager::PottingAngle(int k) {
    const int i = ((k % 5) + 5) % 5;
    return kTwoPi / 5.0f * static_cast<float>(kPottingOrder[i]);
}

// The side also sets the height: 72 degrees times 4 is 288, so s = 0.8 and the factor is 1.06,
// while angle 0 gives 0.9.
engine::Vector3 SeedlingManager::ArcMiddle(engine::Vector3 c6, engine::Vector3 c3, float angle, float r) {
    const float d = std::hypot(c3.x - c6.x, c3.z - c6.z) * r;
    const float s = std::clamp(std::abs(std::fmod(4.0f * angle, kTwoPi)) / kTwoPi, 0.0f, 1.0f);
    return {c6.x + std::sin(angle) * d, c6.y + (0.9f + 0.2f * s) * (c3.y - c6.y), c6.z + std::cos(angle) * d};
}

void SeedlingManager::Setup() {
    if (!data)
        if (auto game = GameManager::Instance()) data = game->applicationDataManager;
    // The static is public and can be written without the setter, so the range is enforced again
    // before use.
    SetNumberOfSeedlings(numberOfSeedlings);
    const int count = std::min<int>(numberOfSeedlings, static_cast<int>(spawnPoints.size()));
    // With nothing to show, onSeedlingsShown is not run either.
    if (count < 1) return;
    if (seedlingModel.empty() && data) {
        auto current = data->GetDataForPlantId(data->GetCurrentPlantId());
        seedlingModel = "Potted" + std::string(ToString(current ? current->baseType : PlantTypeID::FlowerLily)) + "Top";
    }
    auto mesh = ScopedAssets::Load<engine::Mesh>("Models/" + seedlingModel + ".mesh");
    if (!mesh)
        engine::Debug::LogWarning("[Seedlings] No model Models/" + seedlingModel + ".mesh in the game's content");
    for (int i = 0; i < count; ++i) {
        auto go = engine::GameObject::Create("Seedling" + std::to_string(i));
        go->transform()->SetParent(transform(), false);
        go->transform()->SetPosition(spawnPoints[static_cast<std::size_t>(i)]);
        go->transform()->SetLocalScale(engine::Vector3(kSeedlingScale));
        // Without a mesh the object is still made and listed, so it flies and counts towards the
        // plant's level, only unseen.
        if (mesh) {
            go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                ScopedAssets::Load<engine::Material>("Materials/LabPropsMaterial.mat"));
        }
        _seedlings.push_back(go);
    }
    if (onSeedlingsShown) onSeedlingsShown();
}

void SeedlingManager::AddSeedling(const engine::Ref<engine::GameObject>& seedling) {
    // A duplicate entry would get two flights and add a level too many.
    if (!seedling || std::find(_seedlings.begin(), _seedlings.end(), seedling) != _seedlings.end()) return;
    _seedlings.push_back(seedling);
}

void SeedlingManager::MoveSeedlingsToPot(const engine::Ref<PottedPlant>& pot) {
    if (_potting || _seedlings.empty() || !pot || !pot->growingPivot) return;
    if (playSound) playSound("labPlantingJingle", _seedlings.front()->transform()->position());
    shouldUpdate = false;
    _potting = true;
    _pot = pot;
    // Counted now because Tick removes seedlings from the list as they land.
    _potted = static_cast<int>(_seedlings.size());
    float delay = 0.0f;
    const engine::Vector3 to = pot->growingPivot->position();
    for (std::size_t k = 0; k < _seedlings.size(); ++k) {
        // The delays add up, so seedlings leave in list order; the fifth starts 1.0 to 2.5 s after
        // the tap.
        delay += engine::Random::Range(0.2f, 0.5f);
        const float angle = PottingAngle(static_cast<int>(k));
        _angles.push_back(angle);
        Flight f;
        f.object = _seedlings[k];
        f.from = f.object->transform()->position();
        // The arc's top: above the pot, as far out as the seedling stands, from its own side.
        const engine::Vector3 top{to.x, std::max(f.from.y, to.y) + 2.0f, to.z - 1.0f};
        // The top is one unit from the pot horizontally, so the middle point lies 0.8 to 1.1 units
        // out on the seedling's side.
        f.middle = ArcMiddle(to, top, angle, engine::Random::Range(0.8f, 1.1f));
        f.to = to;
        f.delay = delay;
        _flights.push_back(f);
    }
    SetNumberOfSeedlings(0);
}

void SeedlingManager::Tick() {
    if (!_potting) return;
    const float dt = std::max(0.0f, engine::Time::deltaTime());
    // Stays true only if every flight had landed before this frame, so planting happens one Tick
    // after the last landing.
    bool allLanded = true;
    for (auto& f : _flights) {
        if (f.landed) continue;
        allLanded = false;
        if (f.delay > 0.0f) {
            f.delay -= dt;
            continue;
        }
        f.time += dt;
        const float t = pottingDuration > 0.0f ? std::clamp(f.time / pottingDuration, 0.0f, 1.0f) : 1.0f;
        // Blending a and b again by t gives a quadratic Bezier curve: at t = 0.5 it is a quarter
        // from, half middle and a quarter to.
        const engine::Vector3 a = f.from + (f.middle - f.from) * t, b = f.middle + (f.to - f.middle) * t;
        if (f.object) {
            f.object->transform()->SetPosition(a + (b - a) * t);
            f.object->transform()->SetLocalScale(engine::Vector3(kSeedlingScale * (1.0f - 0.6f * t)));
        }
        if (t >= 1.0f) {
            f.landed = true;
            if (playSound) playSound("labSeedlingPotted", f.to);
            if (f.object) engine::Object::Destroy(f.object);
            std::erase(_seedlings, f.object);
        }
    }
    if (!allLanded || !_pot) return;
    // The last one is in: the pot grows the current plant, a level per seedling.
    _potting = false;
    if (data) {
        _pot->PotPlantID(data->GetCurrentPlantId(), _potted, false);
        // The event needs the plant's record, the planting above does not. potID counts from 0 and
        // is sent from 1.
        if (auto record = data->GetDataForPlantId(data->GetCurrentPlantId()))
            Tracking::SendEvent("[In-App]-Potted Plant", {"Plant Name", std::string(ToString(record->baseType)),
                                                          "Pot Position", std::to_string(_pot->potID + 1)});
    }
    if (playSound && _pot->growingPivot) playSound("labPottedPlantAppears", _pot->growingPivot->position());
    _flights.clear();
    _pot = nullptr;
}

void SeedlingManager::Destroy() {
    _seedlings.clear();
    _flights.clear();
    _pot = nullptr;
    playSound = nullptr;
    onSeedlingsShown = nullptr;
}

} // namespace Gruvio
