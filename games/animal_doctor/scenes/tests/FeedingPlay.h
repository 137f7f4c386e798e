// The feeding's meal played as a child plays it, for the tests that go through the feeding: each food
// in turn picked up with a scripted finger where it lies, carried to the animal's mouth (it hangs
// above the finger, what is left of it at the mouth) and held there until the animal has eaten it,
// then the next.
#pragma once

#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/treatments/Feed_Animal.h"
#include "games/animal_doctor/treatments/Food.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <functional>

namespace Pawlo::testing {

// A finger (5: apart from the treatments' fingers) at a world point of the scene's main camera.
inline void FeedingFinger(engine::TouchPhase phase, engine::Vector3 world) {
    auto camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    engine::Input::InjectTouch(5, phase, {s.x, s.y});
}

// One food carried from where it lies to the mouth in `steps` frames and held there until it
// has gone (at most `mostFrames`); true when it went. `frames(n)` steps n frames.
inline bool CarryFoodToTheMouth(const std::function<void(int)>& frames, const engine::Ref<Food>& food,
                                const engine::Ref<Feed_Animal>& animal, int steps = 20, int mostFrames = 900) {
    if (!food || !animal || !animal->FeedTransform) return false;
    const engine::Vector3 from = food->transform()->position();
    const engine::Vector3 to = animal->FeedTransform->position();
    FeedingFinger(engine::TouchPhase::Began, from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        FeedingFinger(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
        frames(1);
    }
    int held = 0;
    while (food && held++ < mostFrames) {
        FeedingFinger(engine::TouchPhase::Stationary, to);
        frames(1);
    }
    FeedingFinger(engine::TouchPhase::Ended, to);
    frames(1);
    return !food;
}

// The whole meal: every food of the animal of the scene in turn; true when all went.
inline bool PlayTheMeal(const std::function<void(int)>& frames) {
    // (the set is made as the scene starts, the animal finds its foods as it starts itself, and
    // touch comes back as the switch that brought the scene up ends)
    engine::Ref<Feed_Animal> animal;
    const auto ready = [&] { return animal && animal->ready && !VirtualTouch::inputBusy; };
    for (int i = 0; i < 300 && !ready(); ++i) {
        animal = engine::Object::FindObjectOfType<Feed_Animal>();
        if (!ready()) frames(1);
    }
    if (!animal || !animal->ready) return false;
    const auto foods = animal->MyFoods;
    for (const auto& food : foods)
        if (food && !food->busy && !CarryFoodToTheMouth(frames, food, animal)) return false;
    for (const auto& food : foods)
        if (food) return false;
    return true;
}

} // namespace Pawlo::testing
