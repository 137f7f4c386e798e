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

#include <algorithm>
#include <limits>

namespace Gruvio {

using engine::Vector3;

// Lays the lab's toys and takes them away again as the plant walks over them. Setup rebuilds the
// floor from the two static lists and fills the gaps; Tick lays a toy asked for by a wet step and
// hooks each newly seen plant, whose footsteps then reach OnCharacterFootstep. mushroomInfos runs
// parallel to _instantiatedMushrooms and flowerPositions to _availableFlowers: entries are matched
// by index alone, so an insertion or removal in one list must be made at the same place in the
// other.
std::vector<ToyManager::MushroomInfo> ToyManager::mushroomInfos;
std::vector<engine::Vector3> ToyManager::flowerPositions;

namespace {

// The lists are static and outlive any single manager, so they are emptied by this registered step
// and not by Setup, which needs to find them filled.
const bool kToysReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                       "toys: the mushrooms kept for the visit", [] {
                                                           ToyManager::mushroomInfos.clear();
                                                           ToyManager::flowerPositions.clear();
                                                       });

// Places closer than this (squared) to a kept toy are taken.
constexpr float kSqrFreeDistance = 4.0f;

} // namespace

void ToyManager::Setup() {
    (void)kToysReset;
    // Taken before any toy is laid: Appeared measures from here, which keeps the toys laid during
    // Setup silent.
    _setupTime = engine::Time::time();
    for (int i = 0; i < kFlowerPoolStart && makeFlower; ++i)
        if (auto go = makeFlower())
            if (auto flower = go->GetComponent<AttachingFlower>()) {
                // TakeFlower hands out inactive flowers only, so a pooled one has to be switched
                // off first.
                go->SetActive(false);
                _flowerPool.push_back(flower);
            }
    // The mushrooms kept from an earlier lab scene of this visit come back where they were.
    const auto kept = mushroomInfos;
    // False, because these places are in mushroomInfos already; true would list each mushroom
    // twice and break the match by index.
    for (const auto& info : kept) AddMushroomAtPosition(info.position, info.size, false);
    for (auto size :
         {ExplodingMushroom::Size::Small, ExplodingMushroom::Size::Medium, ExplodingMushroom::Size::Large}) {
        // Each size is checked by itself: with a small and a large mushroom kept, only a medium
        // one is added. A size whose mushrooms were all used up is therefore laid anew.
        bool found = false;
        for (const auto& info : mushroomInfos) found = found || info.size == size;
        if (!found) AddMushroomAtPosition(GetRandomPositionOnTable(), size, true);
    }
    // The free flowers of this visit where they lay, then new ones up to two.
    const auto keptFlowers = flowerPositions;
    for (const auto& at : keptFlowers) AddFlowerAtPosition(at, false);
    // The guard limits the tries to kStartFlowers, so a makeFlower that yields nothing cannot keep
    // the loop going. With one flower kept, one new flower is enough to end it.
    for (int guard = 0; static_cast<int>(_instantiatedFlowers.size()) < kStartFlowers && guard < kStartFlowers;
         ++guard) {
        Vector3 at = GetRandomPositionOnTable(0, true);
        at.z = std::min(at.z, flowerMaxDepth);
        AddFlowerAtPosition(at, true);
    }
    // The one ball, towards the back of the floor.
    if (makeBall) {
        const float far = std::min(minMaxToySpawnY.y, ballMaxDepth);
        // GetRandomPositionOnTable draws x from the member range, so that range is narrowed for
        // the ball and put back after the draws. Toys over -6 to 6 and a ball over -2 to 9 give -2
        // to 6; ranges that do not overlap leave the toys' range in force.
        const engine::Vector2 toysX = minMaxToySpawnX;
        const float fromX = std::max(toysX.x, ballRangeX.x), toX = std::min(toysX.y, ballRangeX.y);
        if (fromX <= toX) minMaxToySpawnX = {fromX, toX};
        Vector3 at{0.0f};
        for (int attempt = 0; attempt < kBallPlaceTries; ++attempt) {
            at = GetRandomPositionOnTable();
            // The inner min keeps the lower bound from passing the upper one, which std::clamp
            // requires. With depths 6 and 9 a drawn z of 2 becomes 6; with far at 5 both bounds
            // are 5.
            at.z = std::clamp(at.z, std::min(ballMinDepth, far), far);
            if (!hidesBall || !hidesBall(at)) break;
        }
        minMaxToySpawnX = toysX;
        _ball = makeBall(at);
    }
}

// Reuses a pooled flower that is both inactive and gone from the live list, and makes a new one
// only when there is none. Null means that no flower could be made.
engine::Ref<AttachingFlower> ToyManager::TakeFlower() {
    for (const auto& flower : _flowerPool)
        if (flower && flower->gameObject() && !flower->gameObject()->activeSelf() &&
            std::find(_instantiatedFlowers.begin(), _instantiatedFlowers.end(), flower) == _instantiatedFlowers.end())
            return flower;
    if (!makeFlower) return nullptr;
    auto go = makeFlower();
    auto flower = go ? go->GetComponent<AttachingFlower>() : nullptr;
    // A flower made on demand joins the pool too, so it can be handed out again once it is freed
    // and inactive.
    if (flower) _flowerPool.push_back(flower);
    return flower;
}

bool ToyManager::Appeared(Vector3 at) {
    // An empty inView counts as in view. The result does not depend on playSound, so a caller may
    // still show its puff without a sound hook.
    if (!(engine::Time::time() - _setupTime > 0.5f && (!inView || inView(at)))) return false;
    if (playSound) playSound("labToyAppears", at);
    return true;
}

engine::Ref<AttachingFlower> ToyManager::AddFlowerAtPosition(Vector3 position, bool addToInfoList) {
    // Flowers already picked up count towards the limit as well, until FreeAttachingFlower takes
    // them off the live list.
    if (static_cast<int>(_instantiatedFlowers.size()) >= kMaxFlowers) return nullptr;
    auto flower = TakeFlower();
    if (!flower) return nullptr;
    // Placed before it is activated, so the flower is never active at its previous spot.
    flower->transform()->SetPosition(position);
    flower->gameObject()->SetActive(true);
    _instantiatedFlowers.push_back(flower);
    _availableFlowers.push_back(flower);
    flower->Setup();
    Appeared(position);
    if (addToInfoList) flowerPositions.push_back(position);
    return flower;
}

// Takes the flower off the live list only. It stays in _flowerPool for reuse, and its entries in
// the available list and flowerPositions went when it was picked up. A flower not in the list
// changes nothing.
void ToyManager::FreeAttachingFlower(const engine::Ref<AttachingFlower>& flower) {
    _instantiatedFlowers.erase(std::remove(_instantiatedFlowers.begin(), _instantiatedFlowers.end(), flower),
                               _instantiatedFlowers.end());
}

void ToyManager::AddToyFromWetness(Vector3 position) {
    if (_nextToySpawnDelay > 0.0f) return;
    _nextToySpawnPosition = position;
    _nextToySpawnDelay = 1.0f;
}

void ToyManager::Tick() {
    if (_nextToySpawnDelay > 0.0f) {
        _nextToySpawnDelay -= engine::Time::deltaTime();
        // The place is tested when the delay runs out and not when the toy was asked for, since
        // another toy may have been laid there meanwhile. A taken place drops the request.
        if (_nextToySpawnDelay < 0.0f && CanSpawnAt(_nextToySpawnPosition)) {
            if (engine::Random::value() < 0.8f)
                AddMushroomAtPosition(_nextToySpawnPosition, ExplodingMushroom::Size::Small, true);
            else AddFlowerAtPosition(_nextToySpawnPosition, true);
        }
    }
    // A plant new in the lab is listened to from its next footstep on.
    auto plant = currentPlant ? currentPlant() : nullptr;
    if (!plant || _listenedPlant.Lock() == plant) return;
    _listenedPlant = plant;
    // The callbacks are stored in the plant, so they hold weak references: a strong one to the
    // plant would keep it alive through itself, and a manager that is gone is simply skipped.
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
    // The hook may return a bare object; the component is added then, so the settings below have
    // something to go on.
    if (!mushroom) mushroom = go->AddComponent<ExplodingMushroom>();
    mushroom->size = size;
    mushroom->playSound = playSound;
    // The hook is copied into the callback, which then needs no pointer to the manager. A
    // playParticles set later does not reach mushrooms already made.
    if (playParticles)
        mushroom->playExplosion = [play = playParticles](Vector3 at, float strength) {
            play("mushroom explosion", at, strength);
        };
    go->transform()->SetPosition(position);
    go->SetActive(true);
    _instantiatedMushrooms.push_back(mushroom);
    // (a flower pops up by itself; a mushroom has the manager's poof)
    if (Appeared(position) && playParticles) playParticles("toy_appear", position, 1.0f);
    if (addToInfoList) mushroomInfos.push_back({position, size});
    return mushroom;
}

engine::Vector3 ToyManager::GetRandomPositionOnTable(int attempt, bool mustBeReachable) {
    for (;; ++attempt) {
        // (the engine's stream: a replay with its seed lays the same toys)
        auto draw = [](float a, float b) { return a < b ? engine::Random::Range(a, b) : a; };
        // A range whose start is not below its end yields its start, so a range of one point is
        // allowed.
        const float x = draw(minMaxToySpawnX.x, minMaxToySpawnX.y);
        float z = draw(minMaxToySpawnY.x, minMaxToySpawnY.y);
        // The front middle stays clear for the plant.
        if (std::abs(x) < clearHalfWidth && z < clearDepth) z = draw(clearDepth, minMaxToySpawnY.y);
        engine::Vector3 hit{0.0f};
        // Without floor under the drawn point the search ends at once with this fixed place; it is
        // not tried again.
        if (!floorAt || !floorAt(x, z, hit)) return {10.0f, 0.0f, 5.0f};
        const bool reached = !mustBeReachable || !reachable || reachable(hit);
        // Counting from attempt 0, the draw numbered 20 is the 21st and is returned even if taken
        // or out of reach. A higher starting attempt leaves fewer draws.
        if ((CanSpawnAt(hit) && reached) || attempt >= 20) return hit;
    }
}

// Compares squared distances, height included, so a toy exactly 2 away leaves the place free:
// offsets of 1.5 in x and z give 4.5 and pass. Only the two kept lists are looked at, not the
// ball.
bool ToyManager::CanSpawnAt(engine::Vector3 position) const {
    for (const auto& info : mushroomInfos) {
        const engine::Vector3 d = info.position - position;
        if (glm::dot(d, d) < kSqrFreeDistance) return false;
    }
    for (const auto& at : flowerPositions) {
        const engine::Vector3 d = at - position;
        if (glm::dot(d, d) < kSqrFreeDistance) return false;
    }
    return true;
}

void ToyManager::OnCharacterFootstep(engine::Vector3 footstep, const engine::Ref<CharacterPlant>& plant) {
    if (inView && !inView(footstep)) return;
    for (std::size_t i = 0; i < _instantiatedMushrooms.size(); ++i) {
        // A copy of the reference, which keeps the mushroom alive while its list entry is erased.
        auto mushroom = _instantiatedMushrooms[i];
        if (!mushroom || !mushroom->CheckForTrigger(footstep)) continue;
        mushroom->ExplosionBoost(plant);
        mushroom->gameObject()->SetActive(false);
        _instantiatedMushrooms.erase(_instantiatedMushrooms.begin() + static_cast<std::ptrdiff_t>(i));
        // The same index in both lists; the return right after it means that no shifted index is
        // used and that one step sets off one mushroom at most.
        if (i < mushroomInfos.size()) mushroomInfos.erase(mushroomInfos.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
    // A plant a finger is leading or carrying keeps to the finger: flowers fly onto it when it walks
    // or lands by itself.
    if (plant && plant->HasTouch()) return;
    for (std::size_t i = 0; i < _availableFlowers.size(); ++i) {
        auto flower = _availableFlowers[i];
        if (!flower || !flower->Available() || !flower->CheckForTrigger(footstep)) continue;
        flower->TryAttachToPlant(plant);
        // Only the available list loses the flower. It stays in _instantiatedFlowers and so still
        // counts against kMaxFlowers.
        _availableFlowers.erase(_availableFlowers.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < flowerPositions.size()) flowerPositions.erase(flowerPositions.begin() + static_cast<std::ptrdiff_t>(i));
        if (playParticles) playParticles("flower_pickup", footstep, 1.0f);
        return;
    }
}

engine::Ref<engine::GameObject> ToyManager::GetClosestToy(engine::Vector3 position, float minDist) const {
    engine::Ref<engine::GameObject> best;
    // Starting from minDist makes it the upper limit of the search: a toy exactly that far away is
    // not returned.
    float bestDistance = minDist;
    auto consider = [&](const engine::Ref<engine::GameObject>& go) {
        if (!go) return;
        const float d = glm::length(go->transform()->position() - position);
        if (d < bestDistance) {
            bestDistance = d;
            best = go;
        }
    };
    for (const auto& mushroom : _instantiatedMushrooms)
        if (mushroom) consider(mushroom->gameObject());
    for (const auto& flower : _availableFlowers)
        if (flower && flower->Available()) consider(flower->gameObject());
    consider(_ball);
    return best;
}

} // namespace Gruvio
