// The named bones of one animal model, as the floors below the behaviours see them: where the head,
// the top of the head, the tail, the mouth, the nose and the thought anchor are, and the paws and
// legs. The behaviour floor's Bones derives from it and adds the per-frame bone adjustments; the
// food, the camera tool and the behaviours read the bones through it. Any bone may be missing.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

// The paws by their place, indexing AnimalBones::Paws.
enum class PawBones { FrontLeft = 0, FrontRight = 1, BackLeft = 2, BackRight = 3 };

GAMES_NATURE_API const char* ToString(PawBones v);
inline void PrintTo(PawBones v, std::ostream* os) { *os << ToString(v); }
// The paw of that name ("FrontLeft"); false when there is none.
GAMES_NATURE_API bool PawBonesFromName(const std::string& name, PawBones& out);

class GAMES_NATURE_API AnimalBones : public engine::Component {
public:
    engine::Ref<engine::Transform> HeadBone, TopHeadBone, TailBone, MouthBone, NoseBone;
    // Anchor of the thought and surprise bubbles.
    engine::Ref<engine::Transform> ThinkBubbleBone;
    // Indexed by PawBones; a quadruped has four, a bird none.
    std::vector<engine::Ref<engine::Transform>> Paws;
    // The leg bones that lean on slopes.
    std::vector<engine::Ref<engine::Transform>> extremities;
    // Bones water drips from: head, tail, the extremities, mouth (filled when the component starts).
    std::vector<engine::Ref<engine::Transform>> drippleBonesList;

    // A uniformly chosen dripping bone; none when there are none.
    engine::Ref<engine::Transform> GetRandomDrippleTransform() const;
    // The bone of that name at or below this model's root; none (and a problem) when missing.
    engine::Ref<engine::Transform> FindBone(const std::string& name, std::vector<std::string>& problems) const;
    // The bone names of the "bones" section ("HeadBone": "Head", "Paws": ["PawFL", ...]); a name
    // the model does not have leaves that bone missing and is reported.
    void ReadBoneNames(const nlohmann::json& section, std::vector<std::string>& problems);

    // Fills drippleBonesList (the behaviour floor's Bones does more).
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    void FillDrippleBones();
};

} // namespace Feldra::Runtime::Nature
