// CameraTool: the photo tool of the zoom view. Selected, it shows its on-screen indicator; a
// release of the indicator takes one photo: the whole game takes no touches while the screen
// flashes covered, the shot is framed on the animal the zoom camera follows (else the nearest
// animal within about 38.7 degrees of the view, else the view itself), the cover fades over 0.5 s
// and, still in the zoom view, the preview shows. No next photo until the preview re-arms the tool
// (EnablePhotoCapture) or the tool is selected again.
//
// The indicator, the preview and the screenshot camera live above the tools (or come later); the
// scene reaches them through Hooks, and an empty hook is skipped.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/NatureTool.h"

#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Feldra::Runtime::Camera {
class CameraFade;
}

namespace Feldra::Runtime::Nature {

// An animal the photo's sweep met: where its collider is and what to frame.
struct PhotoCandidate {
    engine::Vector3 colliderPosition{0};
    engine::Ref<engine::Transform> target;
};

class GAMES_NATURE_API CameraTool : public NatureTool {
public:
    struct Hooks {
        // Shows or hides the indicator and switches its button on or off.
        std::function<void(bool shown)> ShowIndicator;
        // The indicator's button was released over it (its state is RELEASED).
        std::function<bool()> IndicatorReleased;
        // GuiController.EnablePhotoPreview and ShowPhotoPreview.
        std::function<void()> EnablePhotoPreview;
        std::function<void()> ShowPhotoPreview;
        // The screenshot camera's TakeScreenShot framed on a target (null: the view).
        std::function<void(const engine::Ref<engine::Transform>& target)> TakeScreenShot;
        // The animal the zoom camera follows, or null.
        std::function<engine::Ref<engine::Transform>()> FollowedTransform;
        // The zoom view camera's transform, and the animals a sphere of radius 4 swept 20 units
        // from a point along a direction meets.
        std::function<engine::Ref<engine::Transform>()> ZoomCamera;
        std::function<std::vector<PhotoCandidate>(engine::Vector3 origin, engine::Vector3 direction)> SweepAnimals;
        // The world is in the zoom view.
        std::function<bool()> InZoomView;
    };

    Hooks hooks;
    engine::Ref<Camera::CameraFade> cameraFade;
    // Set from the indicator's release until the capture is enabled again or the tool reselected.
    bool lockFlag = false;

    void Selected(bool selectedByUser) override;
    void Unselected() override;
    void Update() override;

    void TakePhoto();
    // The preview has closed: the next release takes a photo.
    void EnablePhotoCapture() { lockFlag = false; }
    // The capture routine is under way.
    bool Capturing() const { return m_Capturing; }

private:
    engine::Routine Capture();
    bool m_Capturing = false;
};

// The photo's target of the sweep's hits: of the animals within about 38.7 degrees of the view
// axis (the direction from the collider to the camera against the view at most -0.78), the one
// nearest the camera; null for none.
GAMES_NATURE_API engine::Ref<engine::Transform> ChoosePhotoTarget(const std::vector<PhotoCandidate>& hits,
                                                                  engine::Vector3 cameraPosition,
                                                                  engine::Vector3 cameraForward);

} // namespace Feldra::Runtime::Nature
