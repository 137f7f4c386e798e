// The lab scene's controller and the pieces a child plays with in the first lab:
//   LabController     the lab's scene controller: shows the saved current plant on its spot,
//                     walking with the lab's locomotion, swaps it for the child's next plant when the seed packet is
//                     tapped (the choice saved at once), takes the back button's finger (interface priority) and leaves
//                     home on its release over the button (or on the back key), and plays the ambience snippets while
//                     the music preference is on
//   LabCameraPan      on the main camera: a finger nobody else wants pans the room sideways,
//                     clamped so the view stays inside the room, gliding to rest on release; as
//                     the lab camera the plant sees, it shakes (with a rumble) and follows the plant
//   SeedPacketButton  the seed packet: a world button whose tap swaps the plant, with a bounce
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/AppContentSelector.h"
#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/BasicButton.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Transform;
} // namespace engine

namespace Gruvio {

class LabCameraPan;

class GAMES_PLANT_LAB_API LabController : public SceneController, public ITouchReceiver {
public:
    // Where the current plant stands, and its size there.
    engine::Ref<engine::Transform> plantSpot;
    float plantScale = 1.5f;
    engine::Ref<UiAnimationCurveButton> backButton;
    // The room's panning camera.
    engine::Ref<LabCameraPan> labCameraController;
    // The edition's ambience snippets (an AmbienceSnippetsContent).
    engine::Ref<AppContentSelector> musicSnippets;

    // The running lab's controller, or null.
    static engine::Ref<LabController> Current();

    // Makes the saved current plant on the spot (the first unlocked plant when the saved one is
    // gone), idling, in place of the one shown.
    void ShowCurrentPlant();
    // The seed packet's swap: the unlocked plant after the current one (in the hub's order, round
    // to the first), saved at once as the current plant and shown. False when there is no other.
    bool SwapPlant();
    // How many times the plant was swapped (tests read it).
    int swaps() const { return _swaps; }

    void Setup() override;
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Gui); }

    LabSceneKind SceneKind() const override { return LabSceneKind::Lab; }
    engine::Ref<ILabCamera> LabCamera() const override;

protected:
    void Destroy() override;

private:
    void TickBackButton();
    int _swaps = 0;
    bool _backButtonShown = false;
};

class GAMES_PLANT_LAB_API LabCameraPan : public UpdateManagedBehaviour,
                                         public ISetuppable,
                                         public ITickable,
                                         public ITouchReceiver,
                                         public ILabCamera {
public:
    // The room's walls (x) and its back wall (z): the view never shows past them.
    float roomHalfWidth = 6.7f;
    float backWallZ = 3.2f;
    // The plane the finger drags (the plant's): a finger's step there is the camera's step.
    float dragPlaneZ = 0.0f;
    // How quickly a glide after release dies away (per second).
    float glideDamping = 6.0f;
    engine::Ref<engine::Camera> labCamera;

    // How fast a shake dies away (amount per second) and how far it throws the camera per unit.
    float shakeDecay = 2.5f;
    float shakeReach = 0.08f;

    // The camera's x limits for the screen's shape now ([-m, m], m = 0 when the room fills it).
    float MaxOffset() const;
    // Where the camera started: the middle of its range.
    float restX() const { return _startX; }
    bool IsPanning() const override { return static_cast<bool>(_pan); }

    // The lab camera as the plant sees it: a shake that dies away, and a glide after the plant.
    bool IsShaking() const override { return _shake > MAX_SHAKE_DURATION * 0.5f; }
    void StartCameraShake(float amount, engine::Vector2 direction) override;
    void ForceFollow(float delay) override;
    bool IsTemporaryFollowing() const override { return false; }
    float shakeAmount() const { return _shake; }
    bool IsFollowing() const { return _followIn >= 0.0f; }

    void Setup() override;
    int GetPriortyLevel() override { return 0; }
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Camera); }

protected:
    void Destroy() override;

private:
    float WorldPerPixel() const;
    std::shared_ptr<PanState> _pan;
    float _velocity = 0.0f;
    float _startX = 0.0f;
    float _shake = 0.0f;
    engine::Vector2 _shakeDirection{1.0f, 1.0f};
    engine::Vector3 _shakeOffset{0.0f};
    // Seconds until the camera starts following the current plant (-1: not following).
    float _followIn = -1.0f;
};

class GAMES_PLANT_LAB_API SeedPacketButton : public BasicButton {
public:
    void Setup() override;
    void Tick() override;
    void OnTap() override;
    int taps() const { return _taps; }

private:
    engine::Vector3 _restScale{1.0f};
    float _bounceStart = -1.0f;
    int _taps = 0;
};

} // namespace Gruvio
