// An object kept over a renderer that another camera draws (see the header).
#include "games/sushi/kit/FollowCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Maroki {

namespace {

// Component-wise a / b; a part over nothing counts as nothing (not infinite or not a number).
engine::Vector2 RatioOrNothing(engine::Vector2 a, engine::Vector2 b) {
    // Each axis is tested by itself, so a box flat on one axis loses only that axis: (6, 4) over
    // (3, 0) gives (2, 0).
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

} // namespace

engine::Vector2 FollowCamera::ScreenSize(const engine::Renderer& renderer, const engine::Camera& camera) {
    const engine::Bounds b = renderer.bounds();
    // Only two opposite corners of the world box are projected, so the size is the span between
    // those two points; the absolute value keeps it positive when the camera sees them the other
    // way round.
    const engine::Vector3 lo = camera.WorldToScreenPoint(b.min()), hi = camera.WorldToScreenPoint(b.max());
    return {std::abs(lo.x - hi.x), std::abs(lo.y - hi.y)};
}

bool FollowCamera::Ready() const { return baseCamera && targetCamera && baseRenderer && targetRenderer; }

void FollowCamera::Awake() {
    if (!Ready()) {
        engine::Debug::LogWarning("[FollowCamera] " + gameObject()->name() +
                                  " needs both cameras and both renderers; it stays where it is");
        return;
    }
    _offset = baseCamera->WorldToScreenPoint(transform()->position()) -
              targetCamera->WorldToScreenPoint(targetRenderer->transform()->position());
    _baseScale = targetRenderer->transform()->localScale();
    _originalPosition = transform()->position();
    _originalScale = transform()->localScale();
    const engine::Vector2 ratio =
        RatioOrNothing(ScreenSize(*baseRenderer, *baseCamera), ScreenSize(*targetRenderer, *targetCamera));
    // Base over target here, target over base in Update, so unchanged sizes multiply to 1. Sizes
    // of 200 and 100 pixels store 2; a target grown to 150 then gives 150 / 200 * 2 = 1.5 times
    // the first scale.
    _scaleRatio = {ratio.x, ratio.y, 0.0f};
    // Set only once everything is measured: references filled in after a failed wake do not start
    // the following.
    _awake = true;
}

void FollowCamera::Update() {
    if (!_awake || !Ready()) return;
    const engine::Vector2 targetSize = ScreenSize(*targetRenderer, *targetCamera);
    // The base renderer is measured at the first scale. When it sits on this object, last frame's
    // result would otherwise feed into the next ratio, and a scale of 0 could not grow back.
    baseRenderer->transform()->SetLocalScale(_originalScale);
    const engine::Vector2 baseSize = ScreenSize(*baseRenderer, *baseCamera);

    const engine::Vector3 screen = targetCamera->WorldToScreenPoint(targetRenderer->transform()->position()) + _offset;
    const engine::Ray ray = baseCamera->ScreenPointToRay(screen);
    const engine::Vector3 normal{0.0f, 0.0f, 1.0f};
    const float d = glm::dot(ray.direction, normal);
    // Distance along the ray to the plane: from z = -10 to a plane at z = 0 with d = 0.5 it is 10
    // / 0.5 = 20. A ray along the plane stays at its origin.
    const float along = std::abs(d) < 1e-6f ? 0.0f : glm::dot(_originalPosition - ray.origin, normal) / d;
    const engine::Vector3 p = ray.origin + ray.direction * along;
    transform()->SetPosition({p.x, p.y, _originalPosition.z});

    const bool shown = targetRenderer->gameObject()->activeInHierarchy() && targetSize != engine::Vector2(0.0f);
    const engine::Vector2 ratio = shown ? RatioOrNothing(targetSize, baseSize) : engine::Vector2(0.0f);
    transform()->SetLocalScale(
        {ratio.x * _scaleRatio.x * _originalScale.x, ratio.y * _scaleRatio.y * _originalScale.y, 0.0f});
}

} // namespace Maroki
