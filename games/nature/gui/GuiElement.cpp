// The slide of an element between its hidden and shown positions (see the header).
#include "games/nature/gui/GuiElement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Gui {

void GuiElement::LateStart() { UpdatePosition(); }

void GuiElement::UpdatePosition() {
    showWorldPosition = LocalToGlobalPosition(ShowPosition);
    hideWorldPosition = LocalToGlobalPosition(HidePosition);
}

void GuiElement::OnInsetChange(const engine::Vector3& offset) {
    // Both ends of the slide move, because Step writes the position from them and would overwrite
    // a shift of the transform alone.
    showWorldPosition += offset;
    hideWorldPosition += offset;
    GuiAlignment::OnInsetChange(offset);
}

void GuiElement::Show() {
    // Until the first Show or Hide the direction is 0, so the element rests at its hidden end.
    animationSpeed = 1.0f;
    direction = showingDirection;
}

void GuiElement::Hide() {
    animationSpeed = 1.5f;
    direction = hidingDirection;
}

void GuiElement::Update() {
    GuiAlignment::Update();
    Step(engine::Time::deltaTime());
}

void GuiElement::Step(float deltaTime) {
    animationTime =
        std::clamp(animationTime + deltaTime * static_cast<float>(direction) * animationSpeed, 0.0f, AnimationDuration);
    const float linear = AnimationDuration > 0.0f ? animationTime / AnimationDuration : 1.0f;
    // Squaring gives the ease-in: at 0.25 s of 0.5 s the linear part is 0.5 and the element has
    // covered a quarter of the way.
    const float p = std::clamp(linear * linear, 0.0f, 1.0f);
    if (auto t = transform()) t->SetPosition(hideWorldPosition + (showWorldPosition - hideWorldPosition) * p);
}

} // namespace Feldra::Runtime::Gui
