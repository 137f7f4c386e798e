// The default move state: once the steering reports the target reached the animal stops and idles.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/BehaviourBase.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API AnimalMoveBehaviour : public BehaviourBase {
public:
    using BehaviourBase::BehaviourBase;
    void Start() override {}
    void Update() override;
};

} // namespace Feldra::Runtime::Nature
