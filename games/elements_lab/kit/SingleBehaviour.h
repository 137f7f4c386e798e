// SingleBehaviour<T>: the lab's single-instance base on the games' shared core: the last enabled
// component of type T is T::Instance(), and disabling any component of type T clears it (even when
// another one took the slot in between). Nothing is ever created on demand.
#pragma once

#include "games/kit/behaviour/SingleBehaviour.h"

namespace Zintra {

template <class T>
using SingleBehaviour = GamesKit::Zuduze::SingleBehaviour<T, GamesKit::Zuduze::SinglePolicy::LastEnabled>;

} // namespace Zintra
