// The plant lab's single- and all-instance bases of scene components, on the shared kit's one core:
//   SingleBehaviour<T>  T::Instance() is the enabled component; enabling a second one destroys the
//                       earlier one while it is alive (the component, not its object), and only the
//                       published one's disable clears the slot.
//   MultiBehaviour<T>   T::Instances() lists the enabled components in the order they were enabled.
// SingleUpdateManagedBehaviour.h adds the single-instance base that also joins the update manager.
// Inside a derived class the bare name SingleBehaviour is the kit's template (the base's own
// name): a copy constructor names its base Gruvio::SingleBehaviour<T>.
#pragma once

#include "games/kit/behaviour/MultiBehaviour.h"
#include "games/kit/behaviour/SingleBehaviour.h"

namespace Gruvio {

template <class T>
using SingleBehaviour = GamesKit::Zuduze::SingleBehaviour<T, GamesKit::Zuduze::SinglePolicy::DestroyEarlier>;

template <class T>
using MultiBehaviour = GamesKit::Zuduze::MultiBehaviour<T>;

} // namespace Gruvio
