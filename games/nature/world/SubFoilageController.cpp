// Spawning undergrowth where it fits, its tweens and its records.
#include "games/nature/world/SubFoilageController.h"

#include "games/nature/world/internal/InstanceSlot.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Feldra::Runtime::Nature {

namespace {

using UndergrowthSlot = internal::InstanceSlot<SubFoilageController>;

} // namespace

SubFoilageController::SubFoilageController() = default;

// Takes over the settings and the world only. Pieces, tweens and the food registry start empty in
// the copy, because each piece has exactly one owning controller.
SubFoilageController::SubFoilageController(const SubFoilageController& other)
    : engine::Component(other), FoodPrefabs(other.FoodPrefabs), MaxFeedableFood(other.MaxFeedableFood),
      EateCurve(other.EateCurve), nc(other.nc) {}

SubFoilageController::~SubFoilageController() { UndergrowthSlot::Withdraw(this); }

SubFoilageController* SubFoilageController::Instance() { return UndergrowthSlot::Get(); }

void SubFoilageController::OnEnable() { UndergrowthSlot::Publish(this); }

void SubFoilageController::OnDisable() { UndergrowthSlot::Withdraw(this); }

// The tweens go first, since they hold raw pointers to the pieces freed below. Pieces are told to
// forget rather than destroyed through Remove, so OnRemoved is not raised here.
void SubFoilageController::OnDestroy() {
    tweens.clear();
    // As the trees do: the segments and the world root may be gone already.
    for (auto& [piece, record] : owned) piece->Forget();
    owned.clear();
    graveyard.clear();
    // The food items go with the scene; the registry only forgets them.
    foodGameObjects.clear();
}

// All checks come before the first change to the world, so a null result leaves no collision entry
// behind. The returned piece stays owned by this controller and is valid until it is removed.
// Writing !(scale > 0) also turns away NaN.
SubFoilageInstance* SubFoilageController::SpawnSubFoilage(const SubFoilageHabitat* habitat,
                                                          std::shared_ptr<SubFoilageObject> obj, engine::Vector2 pos,
                                                          float scale, bool useCollsion) {
    if (!nc || !obj || !(scale > 0)) return nullptr;
    VegetationWorld& world = *nc;
    const float r = obj->Radius * scale;
    // Solid kinds need extra room for an animal. This wider radius serves the border and overlap
    // tests, while the collision entry below is placed with the plain r.
    const float b = r + (obj->Solid ? ANIMAL_SPAWN_RADIUS + 0.1f : 0.0f);
    const float S = world.Size();
    if (pos.x < b || pos.x > S - b || pos.y < b || pos.y > S - b) return nullptr;
    const int blocking = VegetationMask::TreeStem | VegetationMask::Nest | VegetationMask::SubFoilage |
                         VegetationMask::SolidSubFoilage | VegetationMask::Food;
    if (world.TestCollisionMasked(pos, b, blocking)) return nullptr;
    const float h = world.GetDepth(pos.x, pos.y);
    const float w = world.WaterLevel();
    // WaterDepth holds the least and the greatest depth: at water level 5 and depths 1 and 3 the
    // ground must lie between 2 and 4. Land kinds may stand exactly at the water level.
    const bool fits = obj->WaterFoilage ? (h <= w - obj->WaterDepth.x && h >= w - obj->WaterDepth.y) : h >= w;
    if (!fits) return nullptr;
    CollisionKey key = 0;
    int segmentId = 0;
    if (useCollsion) {
        const int mask =
            obj->Solid ? (VegetationMask::SubFoilage | VegetationMask::SolidSubFoilage) : VegetationMask::SubFoilage;
        // The call also fills in segmentId, which the other branch must look up itself; there the
        // key stays 0.
        key = world.PlaceCollision(pos, r, mask, segmentId);
    } else {
        segmentId = world.SegmentIdAt(pos);
    }
    const engine::Quaternion rotation = engine::Quat::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
    // obj is moved away here, so everything needed from it has to be read above.
    auto record = std::make_unique<SubFoilageInstance>(
        this, nc, std::move(obj), habitat, engine::Vector3(pos.x, 0, pos.y), engine::Vector3(scale), r, rotation, key);
    SubFoilageInstance* piece = record.get();
    owned.emplace(piece, std::move(record));
    // A piece that is already dying after construction joins no segment, yet it is still owned,
    // spawned and returned.
    if (!piece->IsDying()) world.AddSubFoilageToSegment(segmentId, piece);
    piece->Spawn();
    return piece;
}

// A piece that is no longer owned is ignored. Listeners are told before Destroy, while the piece
// is still intact. Its tweens are only marked, because Update may be walking the list at this
// moment.
void SubFoilageController::Remove(SubFoilageInstance* inst) {
    auto it = owned.find(inst);
    if (it == owned.end()) return;
    OnRemoved.Invoke(inst);
    inst->Destroy();
    for (Tween& tween : tweens)
        if (tween.owner == inst) tween.done = true;
    // Freed on the next frame: a tween step of it may be running.
    graveyard.push_back(std::move(it->second));
    owned.erase(it);
}

// The step gets the progress from 0 to 1 and returns whether time may move on. With a duration of
// 0 it is called once, with 1.
void SubFoilageController::StartTween(SubFoilageInstance* owner, std::function<bool(float)> step, float duration) {
    tweens.push_back({owner, std::move(step), duration, 0, false});
}

void SubFoilageController::Update() {
    // No step is running yet at this point, so pieces removed since the last clearing can be
    // freed.
    graveyard.clear();
    const float dt = engine::Time::deltaTime();
    // Steps may start new tweens (appended) and end pieces (marking their tweens done).
    for (size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i].done) continue;
        // Guarantees a closing call with exactly 1, whose result is ignored. With duration 1 and
        // frames of 0.25 the step sees 0, 0.25, 0.5, 0.75 and then 1. It also keeps a zero
        // duration away from the division below.
        if (tweens[i].t >= tweens[i].duration) {
            tweens[i].done = true;
            auto step = std::move(tweens[i].step);
            step(1.0f);
            continue;
        }
        // A copy: the step may start a tween, which moves the list.
        const auto step = tweens[i].step;
        const float progress = tweens[i].t / tweens[i].duration;
        const bool advance = step(progress);
        // The entry is indexed anew because the step may have moved the list. After false the time
        // stands still and the next frame repeats the same progress.
        if (advance) tweens[i].t += dt;
    }
    // Erasing waits until the loop is over, so that indices stay valid while steps run.
    std::erase_if(tweens, [](const Tween& t) { return t.done; });
}

} // namespace Feldra::Runtime::Nature
