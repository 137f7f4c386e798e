// What the behaviours fire of the island's effects: only while the animal shows effects (in the
// zoom view and in sight), and with the effects' own random stream, so that the animals move the
// same whether their effects are seen or not.
#pragma once

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/world/effects/Effects.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Nature::Fx {

inline bool Shows(const AnimalBehaviour& b) { return b.animalGameObject && b.animalGameObject->AnimateFx; }

inline float Radius(const AnimalBehaviour& b) { return b.animalGameObject ? b.animalGameObject->Radius : 1.0f; }

inline const engine::Ref<AnimalBones>& ActiveBones(const AnimalBehaviour& b) {
    static const engine::Ref<AnimalBones> none;
    return b.animalGameObject ? b.animalGameObject->ActiveBones : none;
}

// The wake behind a swimming animal, one radius behind it.
inline void WakeTrail(const AnimalBehaviour& b) {
    if (!Shows(b) || !b.trans) return;
    if (auto trail = WaterBackTrail::Instance()) trail->Fire(b.trans->position() - b.trans->forward() * Radius(b));
}

// One of the bones water drips from, drawn from the effects' stream; none without any.
inline engine::Ref<engine::Transform> DripBone(const AnimalBones& bones) {
    const auto& list = bones.drippleBonesList;
    if (list.empty()) return nullptr;
    const int n = static_cast<int>(list.size());
    const int i = std::clamp(static_cast<int>(effects::Range(0.0f, static_cast<float>(n))), 0, n - 1);
    return list[static_cast<size_t>(i)];
}

} // namespace Feldra::Runtime::Nature::Fx
