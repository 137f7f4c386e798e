// The named bones of an animal model: found by name under the model's root, and the dripping list.
#include "games/nature/ecosystem/AnimalBones.h"

#include "games/nature/ecosystem/AnimalSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Feldra::Runtime::Nature {

namespace {

// Turns the bone names of a model's settings into transforms, gathers the bones that drip and
// points a cloned model's references at its own bones. ReadBoneNames has to run before Start,
// because FillDrippleBones copies the bones as they stand at that moment. The names here follow
// the values of PawBones, which the two conversions below use as an index.
constexpr std::array<const char*, 4> kPawNames{"FrontLeft", "FrontRight", "BackLeft", "BackRight"};

// Depth first, the node itself before its children, so of several bones with one name the first in
// child order wins, however deep it lies.
engine::Ref<engine::Transform> FindBelow(const engine::Ref<engine::Transform>& at, const std::string& name) {
    if (!at) return nullptr;
    if (auto go = at->gameObject(); go && go->name() == name) return at;
    for (int i = 0; i < at->childCount(); ++i)
        if (auto found = FindBelow(at->GetChild(i), name)) return found;
    return nullptr;
}

} // namespace

const char* ToString(PawBones v) {
    const int i = static_cast<int>(v);
    return i >= 0 && i < static_cast<int>(kPawNames.size()) ? kPawNames[static_cast<size_t>(i)] : "?";
}

// Matches the exact spelling and leaves `out` untouched when nothing matches.
bool PawBonesFromName(const std::string& name, PawBones& out) {
    for (size_t i = 0; i < kPawNames.size(); ++i)
        if (name == kPawNames[i]) {
            out = static_cast<PawBones>(i);
            return true;
        }
    return false;
}

engine::Ref<engine::Transform> AnimalBones::GetRandomDrippleTransform() const {
    if (drippleBonesList.empty()) return nullptr;
    // The size is the upper bound, so this relies on Range leaving that bound out.
    return drippleBonesList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(drippleBonesList.size())))];
}

engine::Ref<engine::Transform> AnimalBones::FindBone(const std::string& name,
                                                     std::vector<std::string>& problems) const {
    // An empty name means no bone is wanted, so it is not reported as a problem.
    if (name.empty()) return nullptr;
    auto found = FindBelow(transform(), name);
    if (!found) problems.push_back("bones: the model has no bone \"" + name + "\"");
    return found;
}

void AnimalBones::ReadBoneNames(const nlohmann::json& section, std::vector<std::string>& problems) {
    if (!section.is_object()) return;
    const std::pair<const char*, engine::Ref<engine::Transform>*> named[] = {
        {"HeadBone", &HeadBone},   {"TopHeadBone", &TopHeadBone}, {"TailBone", &TailBone},
        {"MouthBone", &MouthBone}, {"NoseBone", &NoseBone},       {"ThinkBubbleBone", &ThinkBubbleBone}};
    for (const auto& [key, bone] : named) {
        std::string name;
        // A key that yields no name leaves the bone as it was, while a name the model lacks sets
        // it to null.
        if (AnimalSettings::ReadString(section, key, name, problems)) *bone = FindBone(name, problems);
    }
    const std::pair<const char*, std::vector<engine::Ref<engine::Transform>>*> lists[] = {
        {"Paws", &Paws}, {"extremities", &extremities}};
    for (const auto& [key, list] : lists) {
        std::vector<std::string> names;
        if (!AnimalSettings::ReadStrings(section, key, names, problems)) continue;
        // Cleared only once names were read, so a section without the key keeps the earlier list.
        list->clear();
        // A missing bone keeps its place (null), so that the paws stay indexed by PawBones.
        for (const std::string& name : names) list->push_back(FindBone(name, problems));
    }
}

// Starts from an empty list so that a second call adds no duplicates, and skips missing bones so
// that the random choice does not land on a null entry. Head, tail, four legs and mouth give seven
// entries.
void AnimalBones::FillDrippleBones() {
    drippleBonesList.clear();
    if (HeadBone) drippleBonesList.push_back(HeadBone);
    if (TailBone) drippleBonesList.push_back(TailBone);
    for (const auto& leg : extremities)
        if (leg) drippleBonesList.push_back(leg);
    if (MouthBone) drippleBonesList.push_back(MouthBone);
}

void AnimalBones::Start() { FillDrippleBones(); }

void AnimalBones::OnAfterInstantiate(const engine::CloneMap& map) {
    for (auto* bone : {&HeadBone, &TopHeadBone, &TailBone, &MouthBone, &NoseBone, &ThinkBubbleBone}) map.Remap(*bone);
    // The dripping list is remapped too, since a copy made after Start already carries a filled
    // one.
    for (auto* list : {&Paws, &extremities, &drippleBonesList})
        for (auto& bone : *list) map.Remap(bone);
}

} // namespace Feldra::Runtime::Nature
