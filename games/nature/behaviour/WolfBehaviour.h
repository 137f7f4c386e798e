// WolfBehaviour: the wolf's behaviour, a ground animal's with nothing of its own; a type of its
// own so that the wolf's asset and template name it.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/TerrestrialBehaviour.h"

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API WolfBehaviour : public TerrestrialBehaviour {
public:
    WolfBehaviour() = default;
    WolfBehaviour(const WolfBehaviour& other) = default;
};

} // namespace Feldra::Runtime::Nature
