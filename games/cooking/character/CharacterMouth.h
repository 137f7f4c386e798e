// CharacterMouth: the eater's mouth. It notices a finger that carries a food into its inner
// collider, tells the eater which food waits at the mouth (the first such finger's, while it stays
// inside the outer collider), and feeds the food when that finger lets go.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/TouchManager.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Brasko {

class CharacterController;
class FoodGameObject;

class GAMES_COOKING_API CharacterMouth : public GamesKit::Zuduze::SingleBehaviour<CharacterMouth> {
public:
    // Scene data: the inner collider catches food; the outer is where it may move without leaving.
    engine::Ref<engine::Collider> InnerCollider, OuterCollider;
    engine::Ref<engine::Transform> trans;
    engine::Ref<CharacterController> cc;
    std::vector<STTouchRef> foodTouches;

    void Start() override;
    void OnDestroy() override;

    // The food carried by the first finger at the mouth, or null.
    FoodGameObject* GotFood() const;
    bool TouchFilter(const STTouchRef& touch) const;
    void OnTouch(const STTouchList& touches);

    // The food a finger carries, or null.
    static FoodGameObject* FoodOf(const STTouch& touch);

private:
    bool registered_ = false;
};

} // namespace Brasko
