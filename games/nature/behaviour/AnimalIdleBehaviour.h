// The default idle state: the animal stands; after maxIdleTime it either looks around (even odds)
// or moves to a point GetPositionInRange(5, 2, true) chooses.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/BehaviourBase.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API AnimalIdleBehaviour : public BehaviourBase {
public:
    using BehaviourBase::BehaviourBase;
    void Start() override;
    void Update() override;
};

} // namespace Feldra::Runtime::Nature
