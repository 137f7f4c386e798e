// The work stations' shared pieces:
//   WorkStationCameraController  moves the station camera's depth only: from a little further back
//                                in to its start as the scene fades in, and back out as it fades out,
//                                along the curve manager's CameraZoomCurve
//   WorkStationController        the base of the station scenes' controllers: it shows the saved
//                                current plant at the scene's attach point, zooms the camera with
//                                the fades, and takes the back button's finger (and the back key)
//                                back to the lab
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API WorkStationCameraController : public UpdateManagedBehaviour,
                                                        public ISetuppable,
                                                        public ITickable {
public:
    engine::Ref<LabCamera> labCamera;
    // How far behind its start the camera is as the scene fades in, and goes as it fades out.
    float zoomInOffset = 10.0f;
    float zoomOutOffset = 8.0f;
    float zoomDuration = 2.0f;
    // The scene's clock (the game clock; tests may move it).
    std::function<float()> clock;

    void Setup() override;
    int GetPriortyLevel() override { return 1; }
    void Tick() override;

    void ZoomIn();
    void ZoomOut();
    bool isZooming() const { return _isZooming; }
    float startZ() const { return _startZ; }
    float targetZ() const { return _targetZ; }
    // The camera's depth at rest (its start).
    float RestZ() const;

protected:
    void Destroy() override;

private:
    float Now() const;
    void StartZoom(float from, float to);
    float _startZ = 0.0f;
    float _targetZ = 0.0f;
    float _zoomStartTime = 0.0f;
    bool _isZooming = false;
};

class GAMES_PLANT_LAB_API WorkStationController : public SceneController, public ITouchReceiver {
public:
    engine::Ref<WorkStationCameraController> cameraController;
    // Where the station's plant stands, and its size there.
    engine::Ref<engine::Transform> currentCharacterAttachPoint;
    float plantScale = 1.5f;
    engine::Ref<UiAnimationCurveButton> backButton;

    // The running station's controller, or null.
    static engine::Ref<WorkStationController> Current();

    void Setup() override;
    void Tick() override;
    // Makes that plant of the save at the attach point in place of the one shown (nothing for an
    // id the save does not hold).
    virtual void SetCurrentPlant(int plantId);
    // The evolution flow's hand-over of the evolved plant: by default it becomes the saved current
    // plant, stands at the attach point in place of the one shown and the save is written. Answers
    // the plant the flow grows (null when none could be made).
    virtual engine::Ref<CharacterPlant> ChangeCurrentPlantDueToEvolution(int plantID);
    bool backButtonShown() const { return _backButtonShown; }

    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Gui); }

protected:
    void Destroy() override;
    void OnFadeInStart() override;
    void OnFadeOutStart() override;

private:
    void TickBackButton();
    bool _backButtonShown = false;
};

} // namespace Gruvio
