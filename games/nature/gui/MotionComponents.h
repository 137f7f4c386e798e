// Two small motion components of the interface. Rotate turns its object steadily about an axis of
// its own frame. RotationButton is a tab that waits just off a screen edge (its own width beyond
// its aligned place), peeks in by 0.12 of its width when shown, and follows a drag between 0.35 and
// 0.75 of its width in from the hidden place, eased with a sine; let go, it settles at its peek.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/GuiAlignment.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API Rotate : public engine::Component {
public:
    // Degrees per second.
    float Velocity = 0.0f;
    engine::Vector3 Axis{0, 0, 1};
    engine::Ref<engine::Transform> trans;

    void Start() override;
    void LateUpdate() override;
    void Step(float deltaTime);
};

class GAMES_NATURE_API RotationButton : public GuiAlignment {
public:
    static constexpr float kEase = 10.0f;
    static constexpr float kPeek = 0.12f;
    static constexpr float kDragStart = 0.35f;
    static constexpr float kDragSpan = 0.4f;

    engine::Vector3 targetPos{0};
    // Set in the scene: the tab comes in from the left edge (else from the right).
    bool FlipX = false;
    float flipX = -1.0f;
    engine::Vector3 hiddenPos{0};
    engine::Vector3 showPos{0};
    bool dragging = false;
    float dragP = 0.0f;
    float dragMin = 0.0f;
    float dragMax = 0.0f;
    float dragC = 0.0f;
    bool started = false;

    void LateStart() override;
    void Update() override;
    void Step(float deltaTime);

    void Show();
    void Hide();
    void StartDrag(float p);
    void UpdateDrag(float p);
    void EndDrag();
};

} // namespace Feldra::Runtime::Gui
