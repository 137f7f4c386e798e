// Emigrating: the animal runs to its new home and idles once inside emigrationRadius of its centre;
// one that has not arrived after 20 seconds dies. emigrationPoint is zero while none is under way.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/BehaviourBase.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API AnimalEmigrateBehaviour : public BehaviourBase {
public:
    using BehaviourBase::BehaviourBase;
    void AwakenStart() override;
    void AwakenUpdate() override;

    // emigrationPoint = (x, 0, y) of the position.
    void Init(engine::Vector2 emigrationPosition, float emigrationRadius);
    bool Pending() const;
    void StopEmigrating() { emigrationPoint = {0, 0, 0}; }

    engine::Vector3 emigrationPoint{0, 0, 0};
    float emigrationRadius = 0;
};

} // namespace Feldra::Runtime::Nature
