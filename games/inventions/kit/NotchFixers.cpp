// Interface placement clear of the notch: the positioner's lookup, the button nudge, the early set-up.
#include "games/inventions/kit/NotchFixers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Tinkra::Scripts::GUI {

engine::Ref<GuiNotchPositioner> FindNotchPositioner(const engine::Component& from) {
    auto self = from.transform();
    if (!self) return nullptr;
    return self->root()->gameObject()->GetComponentInChildren<GuiNotchPositioner>(true);
}

void ButtonNotchFixer::Start() {
    // This replaces a positioner set beforehand, whereas BalkNotchPositioner searches only while
    // it has none.
    notchPositioner = FindNotchPositioner(*this);
    if (!notchPositioner) return;
    // With an inset of 100 pixels and the default factor of 0.7, x grows by 70 for LEFT and drops
    // by 70 for RIGHT.
    const float move = notchPositioner->GetNotchOffsetInPixels() * offsetFactor;
    auto t = transform();
    engine::Vector3 p = t->localPosition();
    p.x += direction == Position::LEFT ? move : -move;
    t->SetLocalPosition(p);
}

void BalkNotchPositioner::SetUpPositioner() {
    // As this runs each frame, a positioner that appears after Start is still found.
    if (!notchPositioner) notchPositioner = FindNotchPositioner(*this);
    if (notchPositioner && !notchPositioner->debug && !notchPositioner->isInitialized) notchPositioner->Setup();
}

} // namespace Tinkra::Scripts::GUI
