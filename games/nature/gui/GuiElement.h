// An interface element that slides between a hidden and a shown position, both given in units
// of its own size around its aligned position. Showing takes AnimationDuration, hiding two
// thirds of it, along a quadratic ease-in; reversing mid-way continues from where it is.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/GuiAlignment.h"

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API GuiElement : public GuiAlignment {
public:
    engine::Vector3 ShowPosition{0};
    engine::Vector3 HidePosition{0};
    engine::Vector3 showWorldPosition{0};
    engine::Vector3 hideWorldPosition{0};
    float animationTime = 0.0f;
    int direction = 0;
    float AnimationDuration = 0.5f;
    bool started = false;
    float animationSpeed = 0.0f;
    int showingDirection = 1;
    int hidingDirection = -1;

    void LateStart() override;
    void OnInsetChange(const engine::Vector3& offset) override;
    void UpdatePosition() override;
    void Update() override;

    virtual void Show();
    virtual void Hide();
    virtual void LatestStart() {}
    // The slide, once a frame; a subclass may replace it.
    virtual void Step(float deltaTime);
};

} // namespace Feldra::Runtime::Gui
