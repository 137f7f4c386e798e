// The frame the camera tool shows: four corner pieces around a middle mark, a square of half size
// 0.65 of the interface camera's view (narrowed with the aspect ratio in portrait), and the place
// the photo preview flies to. It moves the interface's elements by their transforms; the photo
// preview is told its target through a hook, as it lives above the world.
#pragma once

#include "games/nature/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Feldra {

class GAMES_NATURE_API CameraToolIndicator : public GamesKit::Zuduze::SingleBehaviour<CameraToolIndicator> {
public:
    // The share of the interface camera's orthographic size the frame's half size takes.
    static constexpr float kFrameShare = 0.65f;

    engine::Ref<engine::Transform> TopLeftFrame, TopRightFrame, BottomLeftFrame, BottomRightFrame, MiddleIndicator;
    // The interface camera (the camera controller's guiCamera).
    engine::Ref<engine::Camera> guiCamera;
    // PhotoPreview.photoIndicator = the middle mark's transform.
    std::function<void(const engine::Ref<engine::Transform>&)> SetPhotoIndicator;

    // The frame's half size for an orthographic size and a screen of width x height pixels.
    static float HalfSize(float orthographicSize, float width, float height);
    // The middle mark's height on screen as the interface camera sees it (0 bottom, 1 top).
    float GetYOffset() const;

    void Start() override;
};

} // namespace Feldra
