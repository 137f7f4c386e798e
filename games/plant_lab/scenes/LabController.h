// The lab scene's controller and the pieces a child plays with in the first lab:
//   LabController     the lab's scene controller: shows the saved current plant on its spot (the
//                     chart's choice, when the child comes back from it), walking with the lab's locomotion, takes the
//                     back button's finger (interface priority) and leaves home on its release over the button (or on
//                     the back key), and plays an ambience snippet, one at random every 7 to 13 s, while the music
//                     preference is on (the camera: LabCamera.h, following the plant; the lab's first visit plays the
//                     tour first, and the interface waits for it)
//   TutorialManager   the first visit's tour, once per save file (marked seen as it starts): the
//                     plant hides below the lab while the camera visits a spot above it, the five
//                     station places (each presents itself with a bounce and its sound) and the
//                     can, then back; the plant drops in with a poof, grows in and says hello.
//                     Every touch is the tour's while it plays; the camera does not pan for
//                     lockCameraPanDuration seconds from its start
//   LabWorkStation    a station place: a world button held by a finger (it squeezes and presses its
//                     shelf, with a press sound, and a sound as the finger slides off and back on)
//                     that opens its station's scene when the finger lets go over it (shut while
//                     the build holds no such scene: it squeezes once and the lab plays on)
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/AppContentSelector.h"
#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/catalogue/AxisCurveSets.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabShelf.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Gruvio {

class ChartOpener;
class GroundDeformer;
class LabWorkStation;
class PlantsTouchProxy;
class TutorialManager;

class GAMES_PLANT_LAB_API LabController : public SceneController, public ITouchReceiver {
public:
    // Where the current plant stands, and its size there.
    engine::Ref<engine::Transform> plantSpot;
    float plantScale = 1.5f;
    engine::Ref<UiAnimationCurveButton> backButton;
    // The lab camera's state machine (on the main camera, with its rig).
    engine::Ref<LabCameraController> labCameraController;
    // The five station places, in the tour's order, and the can the tour ends on.
    std::vector<engine::Ref<LabWorkStation>> workStations;
    engine::Ref<engine::Transform> wateringCan;
    engine::Ref<TutorialManager> tutorialManager;
    // The edition's ambience snippets (an AmbienceSnippetsContent).
    engine::Ref<AppContentSelector> musicSnippets;
    // The floor's mound under a dragging finger (GroundDeformer.h).
    engine::Ref<GroundDeformer> groundDeformer;
    // The one touch receiver of the lab's plants (PlantsTouchProxy.h), made with the current plant.
    std::shared_ptr<PlantsTouchProxy> plantsTouchProxy;
    // The chart hanging from the top edge (ChartOpener.h).
    engine::Ref<ChartOpener> chartOpener;

    // The running lab's controller, or null.
    static engine::Ref<LabController> Current();

    // Makes the saved current plant on the spot (the first unlocked plant when the saved one is
    // gone), idling, in place of the one shown.
    void ShowCurrentPlant();
    static constexpr float MIN_TIME_BETWEEN_MUSIC_SNIPPETS = 7.0f;
    static constexpr float MAX_TIME_BETWEEN_MUSIC_SNIPPETS = 13.0f;
    // The game clock's moment of the next ambience snippet, the snippets played and the last one.
    float nextMusicQueue() const { return _nextMusicQueue; }
    int snippetsPlayed() const { return _snippetsPlayed; }
    int lastSnippet() const { return _lastSnippet; }
    // The first station place whose scene is this one, or null.
    engine::Ref<LabWorkStation> WorkStationForScene(const std::string& scene) const;
    // The camera close on the plant (10 units nearer in the original's units: kNearerOnPlant here).
    void ZoomInOnCharacter();
    static constexpr float kNearerOnPlant = 2.0f;
    // The chart coming down takes the interface away (the back button shrinks out).
    void HideInterfaceForChart();
    // While the tour plays the places take no taps.
    bool HoldsInterfaceBackForPlaces() const { return HoldsInterfaceBack(); }

    void Setup() override;
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Gui); }

    LabSceneKind SceneKind() const override { return LabSceneKind::Lab; }
    void OnFloorDrag(const engine::Vector3& worldPoint) override;
    // The lab's toy manager answers both (none without one).
    engine::Ref<engine::GameObject> ClosestToy(const engine::Vector3& position, float minDist) const override;
    void ToyFromWetness(const engine::Vector3& position) override;
    engine::Ref<ILabCamera> LabCamera() const override;

protected:
    void Destroy() override;
    bool HoldsInterfaceBack() const override;

private:
    void TickBackButton();
    void TickMusicSnippets();
    void TickHiddenHandle();
    static constexpr float kHandleBackAfterTour = 0.5f;
    bool _handleHiddenForTour = false;
    float _tourOverTime = -1.0f;
    bool _zoomInOnPlant = false;
    float _nextMusicQueue = 0.0f;
    int _snippetsPlayed = 0;
    int _lastSnippet = -1;
    bool _backButtonShown = false;
};

class GAMES_PLANT_LAB_API TutorialManager : public UpdateManagedBehaviour, public ITickable, public ITouchReceiver {
public:
    struct ScaleUpAnimation {
        float duration = 0.7f;
        engine::Ref<engine::Transform> transform;
        float startTime = 0.0f;
        bool isActive = false;
        engine::Vector3 scale{1.0f};
    };
    ScaleUpAnimation scaleUpAnimation;
    float lockCameraPanDuration = 30.0f;
    // How far nearer the camera comes at a station place (the tour's depth on this lab's scale).
    float stationDepthScale = -0.18f;

    void Init(const engine::Ref<LabController>& controller);
    bool ShouldShowTutorial() const;
    void ShowTutorial();
    bool IsLockingCameraPan() const;
    bool IsPlayingTutorial() const { return _playingTutorial; }
    // How many visits were queued and how many places presented themselves (tests read them).
    int placesPresented() const { return _placesPresented; }
    bool ended() const { return _ended; }

    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override { return _playingTutorial && touch; }
    void ReceiveTouch(const STTouchRef&) override {}
    int GetTouchPriority() const override { return 2147483647; }

    // The lab's hosted tests that are not about the tour start as a child's second visit.
    static inline bool skipForTesting = false;

protected:
    void Destroy() override;

private:
    void CompletedLastCameraMove();
    float Now() const;
    engine::WeakRef<LabController> _controller;
    engine::Ref<engine::Transform> _plantStartingPivot;
    float _startTime = -1000.0f;
    bool _playingTutorial = false;
    bool _ended = false;
    int _placesPresented = 0;
};

class GAMES_PLANT_LAB_API LabWorkStation : public UpdateManagedBehaviour,
                                           public ISetuppable,
                                           public ILateSetuppable,
                                           public ITickable,
                                           public ITouchReceiver {
public:
    // A held finger presses the shelf's button after this long (the press sound).
    static constexpr float kPressSoundDelay = 0.2f;
    // The squeeze's speeds (of its 0 to 1 value per second): in, and back out.
    static constexpr float kSqueezeInSpeed = 5.0f;
    static constexpr float kSqueezeOutSpeed = 7.5f;

    // The station's scene, opened when a finger that pressed the place lets go over it.
    std::string toolScene;
    // The place's collider; its bounds are kept at late set-up and the collider is switched off
    // (touches are tested against the kept bounds).
    engine::Ref<engine::Collider> collider;
    // The shelf the place stands on, pressed while a finger holds the place (none: nothing tilts).
    engine::Ref<LabShelf> shelf;
    int priortyLevel = 1;
    // The place's squeeze by its 0 to 1 value: each axis's scale factor.
    TranslationXYZAnimationCurves onPressScaleCurve;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void LateSetup() override;
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::WorkStation); }
    // Opens the station's scene through the lab's controller, the camera going to the place during
    // the fade; false (and a squeeze: the place stays shut) when the build holds no such scene.
    bool LoadScene();
    // One squeeze in and out (the tour's presentation, and a shut place's answer).
    void Bounce();
    int bounces() const { return _bounces; }
    bool touchIn() const { return _touchIn; }
    bool holdsTouch() const { return static_cast<bool>(_panState); }
    float pressScaleLerp() const { return _pressScaleLerp; }
    const engine::Bounds& buttonBounds() const { return _buttonBounds; }

protected:
    void Destroy() override;

private:
    bool RayMeetsButton(const STTouch& touch) const;
    void SetShelfPressed(bool pressed);
    void TickSqueeze();

    std::shared_ptr<PanState> _panState;
    engine::Plane _interactionPlane;
    engine::Ref<engine::Transform> _scalingPivot;
    engine::Vector3 _originalScale{1.0f};
    float _pressScaleLerp = 0.0f;
    engine::Bounds _buttonBounds;
    bool _shouldBounce = false;
    bool _touchIn = false;
    bool _playedStartingPress = false;
    int _bounces = 0;
};

} // namespace Gruvio
