// A population's homes, members and spawn bookkeeping.
#include "games/nature/ecosystem/AnimalPopulationInstance.h"

#include "games/nature/ecosystem/AnimalObjectInstance.h"
#include "games/nature/ecosystem/BioSphere.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

// Keeps one population's homes and members and decides when it may grow. A change of homes is
// written to the list first and then told to the members, who may search that same list for a
// replacement. CanSpawn weighs the work count, the clock and the member count, and OnSpawn must
// follow each spawn to restart the first two. Spheres and members are held as raw pointers and not
// owned, so each must be taken out before it is freed.
AnimalPopulationInstance::AnimalPopulationInstance(std::shared_ptr<AnimalPopulation> masterPopulation)
    : MasterPopulation(std::move(masterPopulation)) {}

bool AnimalPopulationInstance::HasBioSphere(const BioSphere* bioSphere) const {
    return std::find(AvailableBioSpheres.begin(), AvailableBioSpheres.end(), bioSphere) != AvailableBioSpheres.end();
}

void AnimalPopulationInstance::AddBioSphere(BioSphere* bioSphere) {
    AvailableBioSpheres.push_back(bioSphere);
    NotifyMembers(bioSphere, true);
}

void AnimalPopulationInstance::RemoveBioSphere(BioSphere* bioSphere) {
    std::erase(AvailableBioSpheres, bioSphere);
    NotifyMembers(bioSphere, false);
}

bool AnimalPopulationInstance::CanSpawn() const {
    if (!MasterPopulation) return false;
    const AnimalPopulation& p = *MasterPopulation;
    // Wide enough not to wrap for the largest counts a population asset may name.
    const long long m = static_cast<long long>(Animals.size());
    // The count must exceed this sum, not just reach it: with base 1, multiplier 1 and three
    // members, needed is 4 and the fifth event opens the way.
    const long long needed = static_cast<long long>(p.TreeDelayBase) + m * p.TreeDelayMultiplier;
    if (!(TreeCount > needed)) return false;
    // lastSpawnTime starts at 0, so the first spawn also waits until the clock has passed the
    // delay.
    if (!(engine::Time::time() - lastSpawnTime > p.MinimumSpawnDelay)) return false;
    return m < p.MaxPopulation;
}

void AnimalPopulationInstance::OnSpawn() {
    lastSpawnTime = engine::Time::time();
    TreeCount = 0;
}

BioSphere* AnimalPopulationInstance::FindClosestBioAvalibleBioSphere(engine::Vector2 pos) const {
    BioSphere* closest = nullptr;
    float best = 99999;
    for (BioSphere* sphere : AvailableBioSpheres) {
        const engine::Vector2 d = sphere->Position - pos;
        // Squared distances order the homes just as real ones do, without a root: an offset of (3,
        // 4) compares as 25.
        const float squared = d.x * d.x + d.y * d.y;
        if (squared < best) {
            best = squared;
            closest = sphere;
        }
    }
    return closest;
}

void AnimalPopulationInstance::AddAnimal(AnimalObjectInstance* animal) {
    // Adding the same record twice keeps one entry, so the member count that CanSpawn uses is not
    // inflated.
    if (animal && std::find(Animals.begin(), Animals.end(), animal) == Animals.end()) Animals.push_back(animal);
}

void AnimalPopulationInstance::RemoveAnimalRecord(AnimalObjectInstance* animal) { std::erase(Animals, animal); }

void AnimalPopulationInstance::NotifyMembers(BioSphere* bioSphere, bool added) {
    // The copy keeps the loop's iterators valid, while the live list decides who is still a
    // member. A pointer is looked up there before it is followed, as a removed record may already
    // be freed.
    const std::vector<AnimalObjectInstance*> members = Animals;
    for (AnimalObjectInstance* member : members) {
        // A member an earlier one's change removed is no longer in the list: skipped.
        if (std::find(Animals.begin(), Animals.end(), member) == Animals.end()) continue;
        if (added) member->OnBioSphereAdded(bioSphere);
        else member->OnBioSphereRemoved(bioSphere);
    }
}

} // namespace Feldra::Runtime::Nature
