// The food item's state machine.
#include "games/nature/ecosystem/FoodGameObject.h"

#include "games/nature/ecosystem/FoodCollsionObject.h"

namespace Feldra::Runtime::Nature {

const char* ToString(FoodState v) {
    switch (v) {
    case FoodState::Grow: return "Grow";
    case FoodState::Droped: return "Droped";
    case FoodState::Droping: return "Droping";
    case FoodState::Draging: return "Draging";
    case FoodState::Absorbing: return "Absorbing";
    }
    return "?";
}

FoodGameObject::FoodGameObject() = default;

FoodGameObject::FoodGameObject(const FoodGameObject& other)
    : engine::Component(other), Radius(other.Radius), FoodCategory(other.FoodCategory), DropedMesh(other.DropedMesh),
      DropedOnSide(other.DropedOnSide), TreeHugger(other.TreeHugger), DropedFish(other.DropedFish),
      SmallScreenFilter(other.SmallScreenFilter), color(other.color), WaterFood(other.WaterFood),
      MinWaterDepth(other.MinWaterDepth), speed(other.speed) {}

FoodGameObject::~FoodGameObject() = default;

void FoodGameObject::Start() {}
void FoodGameObject::Update() {}
void FoodGameObject::OnDestroy() {}
void FoodGameObject::DestroyMe() {}

} // namespace Feldra::Runtime::Nature
