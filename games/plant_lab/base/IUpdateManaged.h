// The plant lab's per-frame contract. Components and plain objects of the game do their per-frame
// work through the scene's update manager (UpdateManager.h), not through the engine's own calls:
// an object joins it, is set up once in levels (-1, 0, then 1) and late set up at the end of the
// frame it joined in, and ticks from the next frame on. An object implements whichever of these it
// needs; each extends the marker IUpdateManaged.
#pragma once

#include "games/plant_lab/Export.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API IUpdateManaged {
public:
    virtual ~IUpdateManaged() = default;
};

// Once per frame, in the update.
class GAMES_PLANT_LAB_API ITickable : public virtual IUpdateManaged {
public:
    virtual void Tick() = 0;
};

// Once per frame, after every update.
class GAMES_PLANT_LAB_API ILateTickable : public virtual IUpdateManaged {
public:
    virtual void LateTick() = 0;
};

// At each fixed physics step.
class GAMES_PLANT_LAB_API IFixedTickable : public virtual IUpdateManaged {
public:
    virtual void FixedTick() = 0;
};

// Once, before the first tick. The level (-1, 0 or 1) orders set-up: all of one level before any
// of the next; an object of any other level is never set up (it still late sets up and ticks).
// The level is asked anew in each level's sweep.
class GAMES_PLANT_LAB_API ISetuppable : public virtual IUpdateManaged {
public:
    virtual void Setup() = 0;
    virtual int GetPriortyLevel() = 0;
};

// Once, after every set-up of the same pass, just before the object starts ticking.
class GAMES_PLANT_LAB_API ILateSetuppable : public virtual IUpdateManaged {
public:
    virtual void LateSetup() = 0;
};

} // namespace Gruvio
