// FollowCamera: makes its object, seen by one camera, follow a renderer seen by another, in place
// and in size on the screen. When it wakes it takes the screen offset between itself (through the
// base camera) and the target renderer (through the target camera), and the ratio of the two
// renderers' screen sizes. Every frame it moves onto the target's screen point plus that offset,
// on the plane through its first place facing along the world's z axis (keeping its z), and scales
// by how much bigger the target shows than the base renderer, flat on z. A hidden target, or one
// of no size on screen, shrinks it to nothing.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Renderer;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API FollowCamera : public engine::Component {
public:
    FollowCamera() = default;
    FollowCamera(const FollowCamera& o)
        : engine::Component(o), baseCamera(o.baseCamera), targetCamera(o.targetCamera), baseRenderer(o.baseRenderer),
          targetRenderer(o.targetRenderer) {}

    engine::Ref<engine::Camera> baseCamera, targetCamera;
    engine::Ref<engine::Renderer> baseRenderer, targetRenderer;

    // The x and y reach on screen of the renderer's world box through the camera.
    static engine::Vector2 ScreenSize(const engine::Renderer& renderer, const engine::Camera& camera);

    void Awake() override;
    void Update() override;

    engine::Vector3 offset() const { return _offset; }
    engine::Vector3 scaleRatio() const { return _scaleRatio; }

private:
    bool Ready() const;

    engine::Vector3 _originalPosition{0.0f}, _originalScale{1.0f}, _baseScale{1.0f};
    engine::Vector3 _offset{0.0f}, _scaleRatio{0.0f};
    bool _awake = false;
};

} // namespace Maroki
