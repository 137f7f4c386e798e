// ITouchState: a pooled state that follows one finger for its receiver (a PanState). The touch
// system steps it once per frame for as long as someone retains it; its pool takes it back at a
// later acquisition once no one does.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ReusePool.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API ITouchState : public Reusable {
public:
    virtual void Update() = 0;
};

} // namespace Gruvio
