// The lab's toy manager (see the header).
#include "games/plant_lab/chart_and_toys/ToyManager.h"

#include "games/plant_lab/base/Statics.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/chart_and_toys/WateringCan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <limits>

namespace Gruvio {

std::vector<ToyManager::MushroomInfo> ToyManager::mushroomInfos;

namespace {

const bool kToysReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "toys: the mushrooms kept for the visit", [] { ToyManager::mushroomInfos.clear(); });

// Places closer than this (squared) to a kept toy are taken.
constexpr float kSqrFreeDistance = 4.0f;

} // namespace

void ToyManager::Setup() {
    (void)kToysReset;
    // The mushrooms kept from an earlier lab scene of this visit come back where they were.
    const auto kept = mushroomInfos;
    for (const auto& info : kept) AddMushroomAtPosition(info.position, info.size, false);
    for (auto size :
         {ExplodingMushroom::Size::Small, ExplodingMushroom::Size::Medium, ExplodingMushroom::Size::Large}) {
        bool found = false;
        for (const auto& info : mushroomInfos) found = found || info.size == size;
        if (!found) AddMushroomAtPosition(GetRandomPositionOnTable(), size, true);
    }
}

void ToyManager::Tick() {
    // A plant new in the lab is listened to from its next footstep on.
    auto plant = currentPlant ? currentPlant() : nullptr;
    if (!plant || _listenedPlant.Lock() == plant) return;
    _listenedPlant = plant;
    engine::WeakRef<ToyManager> self = this->template SelfRef<ToyManager>();
    engine::WeakRef<CharacterPlant> walker = plant;
    plant->OnStep.push_back([self, walker](const engine::Vector3& position, float) {
        auto manager = self.Lock();
        if (manager) manager->OnCharacterFootstep(position, walker.Lock());
    });
    // Thrown into the ceiling, it sets the cistern dripping.
    plant->onCeilingSmashed = [self] {
        auto manager = self.Lock();
        if (manager && manager->cistern) manager->cistern->CeilingSmashed();
    };
}

engine::Ref<ExplodingMushroom> ToyManager::AddMushroomAtPosition(engine::Vector3 position, ExplodingMushroom::Size size,
                                                                 bool addToInfoList) {
    if (static_cast<int>(_instantiatedMushrooms.size()) >= kMaxMushrooms || !makeMushroom) return nullptr;
    auto go = makeMushroom(size);
    if (!go) return nullptr;
    auto mushroom = go->GetComponent<ExplodingMushroom>();
    if (!mushroom) mushroom = go->AddComponent<ExplodingMushroom>();
    mushroom->size = size;
    mushroom->playSound = playSound;
    go->transform()->SetPosition(position);
    go->SetActive(true);
    _instantiatedMushrooms.push_back(mushroom);
    if (addToInfoList) mushroomInfos.push_back({position, size});
    return mushroom;
}

engine::Vector3 ToyManager::GetRandomPositionOnTable(int attempt) {
    for (;; ++attempt) {
        // (the engine's stream: a replay with its seed lays the same toys)
        auto draw = [](float a, float b) { return a < b ? engine::Random::Range(a, b) : a; };
        const float x = draw(minMaxToySpawnX.x, minMaxToySpawnX.y);
        float z = draw(minMaxToySpawnY.x, minMaxToySpawnY.y);
        // The front middle stays clear for the plant.
        if (std::abs(x) < clearHalfWidth && z < clearDepth) z = draw(clearDepth, minMaxToySpawnY.y);
        engine::Vector3 hit{0.0f};
        if (!floorAt || !floorAt(x, z, hit)) return {10.0f, 0.0f, 5.0f};
        if (CanSpawnAt(hit) || attempt >= 20) return hit;
    }
}

bool ToyManager::CanSpawnAt(engine::Vector3 position) const {
    for (const auto& info : mushroomInfos) {
        const engine::Vector3 d = info.position - position;
        if (glm::dot(d, d) < kSqrFreeDistance) return false;
    }
    return true;
}

void ToyManager::OnCharacterFootstep(engine::Vector3 footstep, const engine::Ref<CharacterPlant>& plant) {
    if (inView && !inView(footstep)) return;
    for (std::size_t i = 0; i < _instantiatedMushrooms.size(); ++i) {
        auto mushroom = _instantiatedMushrooms[i];
        if (!mushroom || !mushroom->CheckForTrigger(footstep)) continue;
        mushroom->ExplosionBoost(plant);
        mushroom->gameObject()->SetActive(false);
        _instantiatedMushrooms.erase(_instantiatedMushrooms.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < mushroomInfos.size()) mushroomInfos.erase(mushroomInfos.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

engine::Ref<engine::GameObject> ToyManager::GetClosestToy(engine::Vector3 position, float minDist) const {
    engine::Ref<engine::GameObject> best;
    float bestDistance = minDist;
    for (const auto& mushroom : _instantiatedMushrooms) {
        if (!mushroom) continue;
        const float d = glm::length(mushroom->transform()->position() - position);
        if (d < bestDistance) {
            bestDistance = d;
            best = mushroom->gameObject();
        }
    }
    return best;
}

} // namespace Gruvio
