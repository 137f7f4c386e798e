// The animator's state records and their authored form.
#include "games/plant_lab/catalogue/AnimatorMetadata.h"

#include "games/plant_lab/catalogue/internal/JsonFields.h"

#include "engine/anim/Animator.h"

namespace Gruvio {

const AnimatorStateMetadata* AnimatorMetadata::GetAnimatorStateMetadata(int nameHash) const {
    // The pointer handed out points into stateMetadata, so it holds only until that vector is
    // changed, for instance by another Deserialize.
    for (const auto& state : stateMetadata)
        if (state.nameHash == nameHash) return &state;
    return nullptr;
}

const AnimatorStateMetadata* AnimatorMetadata::GetAnimatorStateMetadata(const std::string& name) const {
    // This is the same hash function Deserialize applies to an authored name, which is what makes
    // the two match.
    return GetAnimatorStateMetadata(engine::Animator::StringToHash(name));
}

void AnimatorMetadata::Deserialize(const nlohmann::json& j) {
    if (!j.is_object()) return;
    CatalogueJson::Read(j, "animatorName", animatorName);
    // Anything but an object has already returned and left the old states in place; an object
    // without a list of states ends with none.
    stateMetadata.clear();
    auto it = j.find("stateMetadata");
    if (it == j.end() || !it->is_array()) return;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        // A new record for each entry, so a field left out starts from its default and not from
        // the entry before.
        AnimatorStateMetadata state;
        CatalogueJson::Read(entry, "animGroupID", state.animGroupID);
        // A name given as a string wins; nameHash is looked at only when the name is absent or is
        // not a string.
        if (auto name = entry.find("name"); name != entry.end() && name->is_string())
            state.nameHash = engine::Animator::StringToHash(name->get<std::string>());
        else CatalogueJson::Read(entry, "nameHash", state.nameHash);
        CatalogueJson::Read(entry, "hasAutoTransition", state.hasAutoTransition);
        CatalogueJson::Read(entry, "hasInterruptTransition", state.hasInterruptTransition);
        stateMetadata.push_back(state);
    }
}

} // namespace Gruvio
