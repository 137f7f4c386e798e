// The quarry food's removal, handed to its listener.
#include "games/nature/ecosystem/QuarryFoodGameObject.h"

namespace Feldra::Runtime::Nature {

void QuarryFoodGameObject::DestroyMe() {
    if (OnDestroy) OnDestroy();
}

} // namespace Feldra::Runtime::Nature
