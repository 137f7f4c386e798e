// PrintContentsOfMessenger: a developer's look at the messenger: when it wakes, it logs every
// event name with its number of listeners (Messenger::PrintEventTable).
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"

namespace Wispen {

class GAMES_GHOST_HOUSE_API PrintContentsOfMessenger : public engine::Component {
public:
    void Awake() override;
};

} // namespace Wispen
