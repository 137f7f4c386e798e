// One habitat sphere: measuring the ground and the crowns under it, the habitat test, the homes it
// offers, the undergrowth and wild food it grows, and its spawn attempts.
//
// [SECTION] Life
// [SECTION] Measuring
// [SECTION] Habitat test
// [SECTION] Evaluation
// [SECTION] Undergrowth and food
// [SECTION] Animals
#include "games/nature/ecosystem/BioSphere.h"

#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/AnimalPopulationInstance.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"
#include "games/nature/world/SubFoilageInstance.h"
#include "games/nature/world/SubFoilageObject.h"
#include "games/nature/world/Terrain.h"
#include "games/nature/world/TreeBrush.h"
#include "games/nature/world/TreeObjectInstance.h"
#include "games/nature/world/effects/Effects.h"

#include "games/kit/behaviour/ZuduzeVec.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Nature {

namespace {

constexpr float kSpherePi = 3.1415927f;

// A handle on a single-instance component found by its plain pointer.
template <class T>
engine::Ref<T> RefOf(T* component) {
    // shared_from_this needs a component that is already owned by a shared pointer, so a component
    // on the stack can't be passed here. Null gives an empty handle, which the sphere's methods
    // test before use.
    if (!component) return nullptr;
    return engine::Ref<T>(std::static_pointer_cast<T>(component->shared_from_this()));
}

// Copies at most the register's length of keys.
int CopyKeys(const std::vector<CollisionKey>& keys, std::array<CollisionKey, BioSphere::kRegisterSize>& out) {
    // Keys past the 128th are dropped. Entries after the returned count keep their old values, so
    // readers must stop at treeCount or animalCount.
    const int n = std::min(static_cast<int>(keys.size()), BioSphere::kRegisterSize);
    std::copy_n(keys.begin(), n, out.begin());
    return n;
}

// The tree of a register entry that counts for the shares: a tree of the Tree category planted
// with a brush of one of the five kinds; null otherwise.
const TreeObjectInstance* CountedTree(CollisionKey key) {
    // A key that no longer leads to a tree gives null in the cast and is skipped. The range test
    // on the kind also protects MeasureTrees, which uses it as an index into an array of five.
    const auto* tree = dynamic_cast<const TreeObjectInstance*>(CollisionRefObject::GetByPtr(key));
    if (!tree || !tree->MasterObject || tree->MasterObject->Category != NatureObjectCategory::Tree) return nullptr;
    if (!tree->OriginTreeBrush) return nullptr;
    const int kind = static_cast<int>(tree->OriginTreeBrush->BrushId);
    return kind >= 0 && kind <= 4 ? tree : nullptr;
}

} // namespace

// [SECTION] Life -----------------------------------------------------------------------------------

BioSphere::BioSphere(engine::Vector2 position, float radius, int maxFood, bool animalSphere)
    : Position(position), Radius(radius), AnimalSphere(animalSphere), MaxFood(maxFood) {
    // With -1 the first evaluation measures the ground even when the world's version is still 0.
    // lastObjectVersion starts at 0 instead, so tree shares keep their initial values, with emptyP
    // at 1, until the tree version moves.
    lastGroundVersion = -1;
    // A sphere of no area has shares of nothing rather than infinite ones.
    totalArea_div = radius > 0 ? 1.0f / (kSpherePi * radius * radius) : 0.0f;
}

void BioSphere::Start() {
    Start(NatureController::Instance(), AnimalController::Instance().get(), SubFoilageController::Instance());
}

void BioSphere::Start(NatureController* world, AnimalController* animals, SubFoilageController* undergrowth) {
    nc = RefOf(world);
    ac = RefOf(animals);
    sfc = RefOf(undergrowth);
}

// The rim itself is outside, and a sphere of radius 0 contains nothing, not even its own centre.
bool BioSphere::HitTest(engine::Vector2 p) const {
    const engine::Vector2 d = p - Position;
    return std::sqrt(d.x * d.x + d.y * d.y) < Radius;
}

// The length is drawn evenly, not the area, so points gather towards the centre: with no padding,
// half of them fall within half the radius, a quarter of the circle. Padding larger than the
// radius yields the centre.
engine::Vector2 BioSphere::GetRandomPosition(float padding) const {
    const float angle = engine::Random::Range(0.0f, 2.0f * kSpherePi);
    const float length = engine::Random::Range(0.0f, std::max(0.0f, Radius - padding));
    return Position + engine::Vector2(std::sin(angle), std::cos(angle)) * length;
}

// [SECTION] Measuring ------------------------------------------------------------------------------

void BioSphere::MeasureGround() {
    // Leaving here keeps lastGroundVersion unchanged, so the measurement is tried again at the
    // next evaluation. Otherwise 30 water, 50 flat and 20 mountain cells give shares of 0.3, 0.5
    // and 0.2.
    if (!nc || !nc->HasMap()) return;
    int water = 0, mid = 0, mountain = 0;
    nc->terrain().GetGroundStatistics(Position, Radius, water, mid, mountain);
    const int sum = water + mid + mountain;
    // No cell under the circle: shares of nothing, never a division by zero.
    if (sum > 0) {
        waterP = static_cast<float>(water) / static_cast<float>(sum);
        midP = static_cast<float>(mid) / static_cast<float>(sum);
        mountainP = static_cast<float>(mountain) / static_cast<float>(sum);
    } else {
        waterP = midP = mountainP = 0;
    }
    lastGroundVersion = nc->GroundVersion;
}

// The count is cleared first, so without a map the register reads as empty and no handles of an
// earlier query are used. gotTrees is left to the caller.
void BioSphere::QueryTrees(float radius) {
    treeCount = 0;
    if (!nc || !nc->HasMap()) return;
    treeCount =
        CopyKeys(nc->vegetationWorld()->AllCollisionsMasked(Position, radius, VegetationMask::Tree), treeRegister);
}

// Each counted tree adds its whole crown circle. Times totalArea_div this is (r / Radius) squared:
// in a sphere of radius 10, a pine with crown radius 2 adds 0.04, and five of them make pineP 0.2.
void BioSphere::MeasureTrees() {
    if (!nc) return;
    QueryTrees(Radius);
    float sums[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < treeCount; ++i) {
        const TreeObjectInstance* tree = CountedTree(treeRegister[static_cast<size_t>(i)]);
        if (!tree) continue;
        const float r = tree->MasterObject->Radius;
        sums[static_cast<int>(tree->OriginTreeBrush->BrushId)] += kSpherePi * r * r;
    }
    pineP = sums[static_cast<int>(TreeCategory::Pine)] * totalArea_div;
    birchP = sums[static_cast<int>(TreeCategory::Birch)] * totalArea_div;
    spruceP = sums[static_cast<int>(TreeCategory::Spruce)] * totalArea_div;
    alderP = sums[static_cast<int>(TreeCategory::Alder)] * totalArea_div;
    oakP = sums[static_cast<int>(TreeCategory::Oak)] * totalArea_div;
    // Alder and oak crowns stand outside the tree and empty shares.
    treeP = (sums[static_cast<int>(TreeCategory::Birch)] + sums[static_cast<int>(TreeCategory::Pine)] +
             sums[static_cast<int>(TreeCategory::Spruce)]) *
            totalArea_div;
    // Crowns are neither clipped to the circle nor merged where they overlap, so treeP can pass 1
    // and emptyP can drop below 0. Code that reads the shares can't assume a range of 0 to 1.
    emptyP = 1 - treeP;
    // Stored after the shares are written, so Evaluate skips the sums until the world's tree
    // version moves again.
    lastObjectVersion = nc->TreeVersion;
}

// [SECTION] Habitat test ---------------------------------------------------------------------------

bool BioSphere::CheckTreeDencity(engine::Vector2 minMax) {
    // During an evaluation the register is already filled; any other call runs its own query. A
    // single tree in the range is enough, and trees that CountedTree leaves out of the shares
    // count here too.
    if (!gotTrees) QueryTrees(Radius);
    if (treeCount == 0) return false;
    for (int i = 0; i < treeCount; ++i) {
        const auto* tree =
            dynamic_cast<const TreeObjectInstance*>(CollisionRefObject::GetByPtr(treeRegister[static_cast<size_t>(i)]));
        if (!tree) continue;
        const float density = static_cast<float>(tree->Density);
        if (density >= minMax.x && density <= minMax.y) return true;
    }
    return false;
}

bool BioSphere::Evaluate(const HabitatSO& h) {
    // Shares are minimums, and each must be met. The negated form also turns down a share that is
    // not a number.
    if (!(waterP >= h.WaterPercent && midP >= h.MidPercent && mountainP >= h.MountainPercent)) return false;
    // The two arrays must list the kinds in the same order, since they are compared by index. This
    // order is their own and has nothing to do with the values of TreeCategory.
    const float shares[5] = {birchP, pineP, spruceP, alderP, oakP};
    const float minimums[5] = {h.BirchPercent, h.PinePercent, h.SprucePercent, h.AlderPercent, h.OakPercent};
    for (int i = 0; i < 5; ++i) {
        if (!(shares[i] >= minimums[i])) return false;
        // Density matters only when the habitat asks for trees. With PinePercent 0.1 and pineP 0.2
        // the share passes, but some tree must still have a density in the range, and it need not
        // be a pine. A minimum of 0 skips this test.
        if (minimums[i] != 0 && !CheckTreeDencity(h.GeneralTreeDensity)) return false;
    }
    if (!(treeP >= h.TreePercent)) return false;
    if (h.TreePercent != 0 && !CheckTreeDencity(h.GeneralTreeDensity)) return false;
    return emptyP >= h.EmptyPercent;
}

// [SECTION] Evaluation -----------------------------------------------------------------------------

void BioSphere::Evaluate(const std::vector<std::shared_ptr<AnimalPopulationInstance>>& animalPopulations,
                         const std::vector<std::shared_ptr<SubFoilageHabitat>>& subFoilageHabitats) {
    // Measures first, then updates the homes, then food and undergrowth, because each later step
    // reads the shares and the tree register. Without a map nothing changes, and homes offered
    // earlier stay listed.
    if (!nc || !nc->HasMap()) return;
    if (lastGroundVersion != nc->GroundVersion) MeasureGround();
    // Set before the habitat tests so that CheckTreeDencity and GetFoilagePos share one query. The
    // register is refilled even when the shares are still valid, since a GetFoilagePos call
    // between evaluations may have filled it with a different radius.
    gotTrees = true;
    if (lastObjectVersion != nc->TreeVersion) MeasureTrees();
    else QueryTrees(Radius);

    if (AnimalSphere) {
        for (const auto& population : animalPopulations) {
            if (!population || !population->MasterPopulation) continue;
            // The population's list changes only when support begins or ends, so a sphere isn't
            // added twice. SpawnAnimals later checks this list, which makes it the link between
            // evaluation and spawning.
            const bool supported = Evaluate(*population->MasterPopulation);
            const bool listed = population->HasBioSphere(this);
            if (supported && !listed) population->AddBioSphere(this);
            else if (!supported && listed) population->RemoveBioSphere(this);
        }
    }

    // Food that is gone (eaten, removed, or its scene unloading) no longer counts.
    std::erase_if(foodObjects, [](const engine::Ref<FoodGameObject>& f) { return !f; });
    // The active list holds plain pointers, so a habitat must outlive its entry there. LoseHabitat
    // shortens that list but not the one walked here, so the loop stays valid.
    for (const auto& habitat : subFoilageHabitats) {
        if (!habitat) continue;
        const bool listed = std::find(activeSubFoilageHabitats.begin(), activeSubFoilageHabitats.end(),
                                      habitat.get()) != activeSubFoilageHabitats.end();
        if (Evaluate(*habitat)) {
            if (!listed) activeSubFoilageHabitats.push_back(habitat.get());
            // Growing is repeated at every evaluation while support lasts, with at most one food
            // item and one undergrowth draw per habitat. Losing runs once, at the evaluation where
            // support ends.
            GrowFood(*habitat);
            GrowUndergrowth(*habitat);
        } else if (listed) {
            LoseHabitat(*habitat);
        }
    }

    // Rings on deep water now and then.
    const float now = engine::Time::time();
    // lastWaterRing starts at 0, so no ring appears in the first 5 seconds of game time.
    if (waterP > 0.2f && now - lastWaterRing > 5.0f) {
        const float a = effects::Range(0.0f, 2.0f * kSpherePi);
        const float d = effects::Range(0.0f, std::max(0.0f, Radius));
        // The upper bound is kept at 2 or more because clamp needs it not to be below the lower
        // one, which a map smaller than 4 would cause.
        const float hi = std::max(2.0f, nc->Size - 2.0f);
        const float x = std::clamp(Position.x + std::sin(a) * d, 2.0f, hi);
        const float z = std::clamp(Position.y + std::cos(a) * d, 2.0f, hi);
        // The spot must lie more than 1.5 below the water level. If it doesn't, the time isn't
        // stored, and the next evaluation tries another random spot without waiting 5 seconds.
        if (nc->vegetationWorld() && nc->vegetationWorld()->GetDepth(x, z) < nc->WaterLevel - 1.5f) {
            if (auto rings = WaterRingEffect::Instance()) rings->MarkAtPos({x, nc->WaterLevel, z});
            lastWaterRing = now;
        }
    }
    // The landscape's own particles near the close-up camera: snow on mountains, motes in the
    // forest and leaves under broad-leaved trees.
    const bool forest = treeP > 0.18f || oakP > 0.1f;
    // Snow wins over forest: with mountainP 0.5 and treeP 0.3 only snow is fired.
    const bool snow = mountainP > 0.4f;
    auto camera = engine::Camera::main();
    if (AnimalSphere && nc->ViewMode == NatureViewMode::ZoomView && (forest || snow) && camera &&
        nc->vegetationWorld()) {
        const engine::Vector3 eye = camera->transform()->position();
        // The distance is taken on the map plane from the sphere's centre, so the camera's height
        // plays no part.
        if (glm::length(engine::Vector2(eye.x, eye.z) - Position) < 40.0f) {
            const engine::Vector3 p(Position.x, nc->vegetationWorld()->GetDepth(Position.x, Position.y) + 2.0f,
                                    Position.y);
            if (snow) {
                if (auto fx = SnowEffect::Instance()) fx->Fire(p + engine::Vector3(0, fx->OffsetY, 0));
            } else {
                if (auto fx = ForestParticles::Instance()) fx->Fire(p);
                // Reached only in a forest. Oak 0.05, birch 0.1 and alder 0.05 add up to 0.2, yet
                // no leaves fall, because treeP is then 0.1 and neither forest limit is passed.
                if (oakP + alderP + birchP > 0.18f)
                    if (auto fx = FallingLeafs::Instance()) fx->Fire(p + engine::Vector3(0, fx->OffsetY, 0));
            }
        }
    }

    // Cleared so that calls between evaluations, such as SpawnAnimals after a work event, query
    // again and don't trust handles of trees or animals that may have gone since.
    gotAnimals = false;
    gotTrees = false;
}

// [SECTION] Undergrowth and food -------------------------------------------------------------------

engine::Vector2 BioSphere::GetFoilagePos(float r, float radius, bool TreeHugger, float scale,
                                         const SubFoilageHabitat& hab) {
    // Without tree hugging the place is at most r from the centre. Callers pass the radius less
    // the piece's own size, which keeps the piece inside the circle; a piece larger than the
    // sphere lands on the centre.
    if (!TreeHugger) return Position + GamesKit::Zuduze::Vec2::RandomRangeDonut(std::max(0.0f, r), 0);
    if (!gotTrees) QueryTrees(radius);
    // The zero vector means no place, so callers must test for it before they spawn. Here it says
    // that there is no tree to stand by.
    if (treeCount == 0) return {0, 0};
    const CollisionKey key = treeRegister[static_cast<size_t>(engine::Random::Range(0, treeCount))];
    const auto* tree = dynamic_cast<const TreeObjectInstance*>(CollisionRefObject::GetByPtr(key));
    if (!tree || !tree->MasterObject) return Position + GamesKit::Zuduze::Vec2::RandomRangeDonut(std::max(0.0f, r), 0);
    // The ring starts where the scaled piece touches the stem. Radius 0.5 at scale 1.2 with a stem
    // of 0.3 gives 0.9, and a TreeHugeDistance of 1 allows 0.9 to 1.9 from the tree. It is centred
    // on the tree, so the place may lie outside the sphere.
    const float inner = radius * scale + tree->MasterObject->StemRadius;
    return tree->CollisionPosition + GamesKit::Zuduze::Vec2::RandomRangeDonut(inner + hab.TreeHugeDistance, inner);
}

SubFoilageInstance* BioSphere::SpawnPiece(const SubFoilageHabitat& habitat,
                                          const std::shared_ptr<SubFoilageObject>& kind, engine::Vector2 pos,
                                          float scale, bool useCollsion) {
    // Uses sfc unchecked, so the caller must have tested it, as GrowUndergrowth does. A null
    // result means nothing was placed and nothing is recorded.
    SubFoilageInstance* piece = sfc->SpawnSubFoilage(&habitat, kind, pos, scale, useCollsion);
    if (piece) subFoilageInstances.push_back(piece);
    return piece;
}

void BioSphere::GrowUndergrowth(const SubFoilageHabitat& habitat) {
    if (!sfc) return;
    // Pieces of every habitat count towards this habitat's limit: with a limit of 10, eight pieces
    // of another habitat leave room for two. The test runs once per call, so a plate and the
    // pieces on it may go past the limit.
    if (!(static_cast<int>(subFoilageInstances.size()) < habitat.MaxSubFoilagePerBioSphere)) return;
    auto scaleOf = [](const SubFoilageObject& kind) {
        return engine::Random::Range(kind.ScaleRange.x, kind.ScaleRange.y);
    };
    auto single = [&](const std::shared_ptr<SubFoilageObject>& kind) {
        if (!kind) return;
        // The scale is drawn before the place because the room left inside the circle depends on
        // it.
        const float s = scaleOf(*kind);
        const engine::Vector2 place =
            GetFoilagePos(Radius - s * kind->Radius, kind->Radius, kind->TreeHugger, s, habitat);
        if (place == engine::Vector2(0, 0)) return;
        SpawnPiece(habitat, kind, place, s, true);
    };
    // One call makes one choice: a rare object, else a plate, else a common object. With chances
    // 0.1 and 0.3 and both lists filled, a plate comes up in 0.9 * 0.3 = 27% of calls and a common
    // object in 63%. A rare object that finds no place isn't replaced by another.
    if (!habitat.RereObjects.empty() && engine::Random::value() < habitat.RareObjectChance) {
        single(habitat.GetRandomRareObject());
        return;
    }
    if (!habitat.Plates.empty() && engine::Random::value() < habitat.PlateChance) {
        auto plate = habitat.GetRandomPlate();
        if (!plate) return;
        const float p = scaleOf(*plate);
        const engine::Vector2 P =
            GetFoilagePos(Radius - p * plate->Radius, plate->Radius, plate->TreeHugger, p, habitat);
        if (P == engine::Vector2(0, 0)) return;
        // The plate is spawned without collision and the pieces on it with collision, as they
        // share the same ground.
        SpawnPiece(habitat, plate, P, p, false);
        // Two to five attempts: a new bound is drawn before each one.
        for (int attempts = 0; attempts < engine::Random::Range(2, 6); ++attempts) {
            // A kind that is missing or not allowed on plates still uses up its attempt, so fewer
            // than two pieces may appear.
            auto kind = habitat.GetRandomObject();
            if (!kind || kind->DontAllowPlates) continue;
            const float q = scaleOf(*kind);
            // Keeps the whole piece on the plate: a plate of radius 3 at scale 1 and a piece of
            // radius 0.5 at scale 1.2 leave a reach of 2.4. A piece wider than the plate goes to
            // its centre. Tree hugging isn't considered here.
            const float reach = std::max(0.0f, p * plate->Radius - q * kind->Radius);
            SpawnPiece(habitat, kind, P + GamesKit::Zuduze::Vec2::RandomRangeDonut(reach, 0), q, true);
        }
        return;
    }
    single(habitat.GetRandomObject());
}

void BioSphere::LoseHabitat(const SubFoilageHabitat& habitat) {
    std::erase(activeSubFoilageHabitats, &habitat);
    // A copy: a piece that dies may leave the list through the controller's removal.
    const std::vector<SubFoilageInstance*> pieces = subFoilageInstances;
    for (SubFoilageInstance* piece : pieces) {
        // Other habitats may have grown pieces in the same sphere, and those stay. The piece
        // leaves the list before it dies, so a second removal by the grid's listener finds nothing
        // to do.
        if (piece->OriginHabitat != &habitat) continue;
        std::erase(subFoilageInstances, piece);
        piece->Die(false);
    }
    LoseFood(habitat);
}

void BioSphere::RemoveFood(const FoodGameObject* food) {
    std::erase_if(foodObjects, [food](const engine::Ref<FoodGameObject>& f) { return f.get() == food; });
}

void BioSphere::GrowFood(const SubFoilageHabitat& habitat) {
    if (!sfc || habitat.FoodTemplates.empty()) return;
    // MaxFood covers the whole sphere, not each habitat. Evaluate has just dropped the handles of
    // destroyed food, so only living items take up room.
    if (!(static_cast<int>(foodObjects.size()) < MaxFood)) return;
    // Strictly later: a second habitat of the same evaluation waits for the next one.
    const float now = engine::Time::time();
    if (!(now - lastFoodSpawn > habitat.FoodMinSpawnDelay)) return;
    const engine::Ref<FoodGameObject> food = habitat.GetRandomFood();
    if (!food) return;
    // Food has no drawn scale; 1.5 widens the gap to a stem instead. A radius of 0.4 by a stem of
    // 0.3 starts its ring at 0.9.
    const engine::Vector2 place = GetFoilagePos(Radius - food->Radius, food->Radius, food->TreeHugger, 1.5f, habitat);
    if (place == engine::Vector2(0, 0)) return;
    // The time is stored only after a real spawn, so a failed try is repeated at the next
    // evaluation and not after the full delay.
    if (engine::Ref<FoodGameObject> item = sfc->SpawnFood(food, place, this, &habitat)) {
        foodObjects.push_back(item);
        lastFoodSpawn = now;
    }
}

// The loop walks foodObjects itself, so RemoveFood must not run for this sphere from within
// KillMe.
void BioSphere::LoseFood(const SubFoilageHabitat& habitat) {
    // Told to die; each leaves the list when it is destroyed.
    for (const auto& food : foodObjects)
        if (food && food->OriginHabitat == &habitat) food->KillMe();
}

// [SECTION] Animals --------------------------------------------------------------------------------

void BioSphere::QueryAnimals() {
    animalCount = 0;
    if (!nc || !nc->HasMap()) return;
    animalCount =
        CopyKeys(nc->vegetationWorld()->AllCollisionsMasked(Position, Radius, VegetationMask::Animal), animalRegister);
}

// Both limits are plain head counts inside the circle, whatever their names suggest. With limits
// of 5 in total and 2 of its own, four animals leave room if one belongs to the population, but
// not if two do.
bool BioSphere::EvaluatePopulation(AnimalPopulationInstance& popInst) {
    if (!popInst.MasterPopulation) return false;
    if (!gotAnimals) QueryAnimals();
    const AnimalPopulation& population = *popInst.MasterPopulation;
    if (animalCount >= population.MaxPopulationDensity) return false;
    // An empty sphere needs no membership test, but a population whose own limit is 0 is still
    // refused.
    if (animalCount == 0) return population.MaxSelfPopulationDensity > 0;
    int own = 0;
    for (int i = 0; i < animalCount; ++i) own += ac && ac->BelongsTo(animalRegister[static_cast<size_t>(i)], popInst);
    return own < population.MaxSelfPopulationDensity;
}

void BioSphere::SpawnAnimals(AnimalPopulationInstance& popInst, engine::Vector3 emitPos) {
    // Support was settled at the last evaluation; the head count is taken now. CanSpawn is asked
    // last, when the sphere itself has room.
    if (!AnimalSphere || !popInst.HasBioSphere(this)) return;
    if (!EvaluatePopulation(popInst) || !popInst.CanSpawn()) return;
    if (!ac || !nc || !popInst.MasterPopulation) return;
    const AnimalPopulation& population = *popInst.MasterPopulation;
    engine::Ref<engine::GameObject> animal = population.GetRandomAnimal();
    const float angle = engine::Random::Range(0.0f, 2.0f * kSpherePi);
    // Stays one unit inside the rim; a sphere of radius 1 or less puts the animal at its centre.
    const float distance = engine::Random::Range(0.0f, std::max(0.0f, Radius - 1));
    const engine::Vector2 at = Position + engine::Vector2(std::sin(angle), std::cos(angle)) * distance;
    AnimalObjectInstance* spawned = ac->SpawnAnimal(at, animal, &popInst, this, emitPos);
    if (!spawned) return;
    // Polar goes before variant, and an animal becomes at most one of them. One that can be polar
    // but stands below MountainLevel still gets its variant draw.
    if (population.CanBePolar && nc->vegetationWorld()->GetDepth(at.x, at.y) >= nc->MountainLevel)
        ac->MakePolar(spawned);
    else if (population.UsesVariant && engine::Random::value() < population.VariantChance) ac->MakeVariant(spawned);
    // A burst at the new animal a second later, and three trails flying there from the work.
    const engine::Vector3 arrived = spawned->trans ? spawned->trans->position() : engine::Vector3(at.x, 0, at.y);
    // The burst and the trails are given the same 1.0, so both must change together if the trails
    // are to arrive with the burst. The target is read from the spawned animal, with height 0 as a
    // fallback when it has no transform.
    if (auto boom = BoomEffect::Instance()) boom->Fire(arrived, 1.0f);
    AnimalTrail::MakeTrails(ac->TrailPrefab, emitPos, arrived, 1.0f);
}

} // namespace Feldra::Runtime::Nature
