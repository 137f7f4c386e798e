// The two coloured strips behind a tool bar: they slide in from the sides (0.8 s) and out (0.5 s)
// along a back ease, swinging slightly past the hidden side first.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/NatureEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API BottomBar : public engine::Component {
public:
    engine::Ref<engine::Transform> LeftBar, RightBar;
    engine::Color LeftBarColor{1, 1, 1, 1}, RightBarColor{1, 1, 1, 1};
    float ShowDuration = 0.8f;
    float HideDuration = 0.5f;
    int direction = 0;
    float animationTimer = 0.0f;
    engine::Vector3 originalLeftPos{0}, originalRightPos{0};
    float length = 0.0f;
    float duration = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Show();
    void Hide();
    void Step(float deltaTime);
};

// An icon that hops when an animal of its kind is spawned: it listens to the animal registry's
// spawn event from its start until it goes.
class GAMES_NATURE_API AnimalIcon : public engine::Component {
public:
    int Animal = 0;
    float blend = 0.0f;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 originalPos{0};

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // What the animal controller's spawn event calls.
    void OnAnimalSpawned(int category);

private:
    void OnAnimalSpawnedKind(AnimalCategory kind) { OnAnimalSpawned(static_cast<int>(kind)); }
    bool subscribed = false;
};

} // namespace Feldra::Runtime::Gui
