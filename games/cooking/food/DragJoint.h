// DragJoint: the stiff mouse joint that carries a body after a finger (a food, a plate, the pan's
// butter). The joint hangs from a static anchor body of its own; destroying the anchor takes the
// joint along.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/physics/Physics.h"

namespace Brasko {

// Puts a static anchor at `target` in `world` and joins `body` to it with a mouse joint aimed at
// `target` (its force, frequency and damping grow with the body's mass), then wakes the body and
// takes gravity off it. The anchor goes to `anchor`; the joint is returned.
GAMES_COOKING_API B2Handle CreateDragJoint(B2Handle world, B2Handle body, B2Vec2 target, B2Handle& anchor);

// Destroys `anchor` (and with it its joint) unless `world` has already gone, and clears both.
GAMES_COOKING_API void DestroyDragJoint(B2Handle world, B2Handle& anchor, B2Handle& joint);

} // namespace Brasko
