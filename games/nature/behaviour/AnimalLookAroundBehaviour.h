// The default look-around state: the animal stops and plays its look-around clip; once the clip is
// over (or maxTimeInState has passed) it moves on.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/BehaviourBase.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API AnimalLookAroundBehaviour : public BehaviourBase {
public:
    using BehaviourBase::BehaviourBase;
    void Start() override;
    void Update() override;
};

} // namespace Feldra::Runtime::Nature
