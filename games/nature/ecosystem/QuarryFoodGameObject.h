// A food whose removal is handed to a listener: DestroyMe tells OnDestroy and leaves the object as
// it is (nothing happens without a listener).
#pragma once

#include "games/nature/Export.h"

#include "games/nature/ecosystem/FoodGameObject.h"

#include <functional>

namespace Feldra::Runtime::Nature {

class GAMES_NATURE_API QuarryFoodGameObject : public FoodGameObject {
public:
    using OnDestroyedDelegate = std::function<void()>;

    OnDestroyedDelegate OnDestroy;

    void DestroyMe() override;
};

} // namespace Feldra::Runtime::Nature
