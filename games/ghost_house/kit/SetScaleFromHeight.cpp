// SetScaleFromHeight: the floor's edges and the scale between them.
#include "games/ghost_house/kit/SetScaleFromHeight.h"

#include "games/ghost_house/base/Events.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Wispen {

SetScaleFromHeight::SetScaleFromHeight(engine::Transform* transform, engine::Vector2 scales)
    : LightComponentBase(transform), scales(scales) {
    // Taken once, before any SetScale, because SetScale multiplies this value; reading the current
    // scale each time would compound it.
    if (myTransform) startScale = myTransform->localScale();
    FindFloorEdge();
    m_SwitchedRoom = Messenger::AddListener<>(Events::SwitchedRoom, [this] { FindFloorEdge(); });
}

void SetScaleFromHeight::FindFloorEdge() {
    auto camera = engine::Camera::main();
    // Without a camera the edges keep their previous values, zero at first.
    if (!camera) {
        engine::Debug::LogError(
            "No main camera, unable to setup Scale thingy! Make sure main camera exists before calling this");
        return;
    }
    bottomEdge = camera->ViewportToWorldPoint({0, 0, 0}).y;
    if (auto edge = engine::GameObject::FindWithTag("FloorEdge")) topEdge = edge->transform()->position().y;
    else topEdge = camera->ViewportToWorldPoint({1, 1, 0}).y;
}

void SetScaleFromHeight::SetScale() {
    if (!myTransform) return;
    const float span = topEdge - bottomEdge;
    // (a floor of no height has no way down it: the far edge's scale)
    const float t = span != 0.0f ? std::clamp((topEdge - myTransform->position().y) / span, 0.0f, 1.0f) : 0.0f;
    // t is 0 at the far edge and 1 at the bottom. With edges 2 and -4 and the object at -1, t is
    // 0.5, so scales of 0.5 and 1 give 0.75 of the starting scale. Outside the edges the nearer
    // end's scale holds.
    myTransform->SetLocalScale(startScale * (scales.x + (scales.y - scales.x) * t));
}

} // namespace Wispen
