// Dying: the animal runs to the nearest point of the map border and removes itself there, or after
// 20 seconds wherever it is. diePoint is zero while no death is under way.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/BehaviourBase.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API AnimalDieBehaviour : public BehaviourBase {
public:
    using BehaviourBase::BehaviourBase;
    void Start() override;
    void AwakenStart() override;
    void AwakenUpdate() override;

    bool Pending() const;
    void StopDying() { diePoint = {0, 0, 0}; }

    engine::Vector3 diePoint{0, 0, 0};
};

} // namespace Feldra::Runtime::Nature
