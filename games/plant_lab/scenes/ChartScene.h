// The chart scene ("ChartScene") and the lab's hanging chart that opens it.
//
// ChartSceneController: the wall chart of every plant kind. Found kinds show as pictures in their
// colours, the others as dark silhouettes (the cross-breed picture only once a cross-breed was
// made, showing the newest one's still pose when the lab has captured it). The chart fades in from
// the silhouette colour as it opens, the cross-breed picture growing in. The current plant walks
// briskly to its spot in front and keeps to it; a finger on it is felt, not carried. A tap on a
// found picture (a resting finger hovers it, however long; a pan lets it go) selects it: it bobs
// and sways, the information box slides in with its names and care icons, lines draw themselves to
// the kinds it can become (their silhouettes fade in), the camera centres on it and the plant in
// front turns into that kind (saved as the current plant, so the lab shows it; the old one's voice
// fades). A finger pans the chart through the lab camera, two pinch-zoom it (past the zoom's
// limits it stretches on a rubber band and, the fingers gone, eases back). Opening zooms in a
// little; opening after an evolution zooms in on the new plant's silhouette (chosen, its box in,
// no lines), poofs and reveals it. Back takes the floor from under the plant, which jumps and
// falls out of view, slides the box out, zooms out and tints the chart over loadSceneDelay, then
// loads "Lab", where the chart rises back into place.
//
// Built in code:
//   ChartScene > FrameServices, SceneManagers, AudioHubs (general, chart), Main Camera (rig, cover),
//     Sun, ChartPaper, ChartPlant_<kind> per kind with a blueprint and ChartPlant_CrossBreed,
//     Lines (the line pool), BigPoof, SmallPoof, Floor (CollisionManager), CharacterAttach, GuiCamera > BackButton,
//     InfoBox (two names, four care icons), ChartController.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Gruvio {

class ChartOpener;
class LabCamera;
class ChartSceneController;

// A finger on the plant in front (it wins over the chart's pan): the plant feels it start, go on
// and end, and stays where it walks to.
class GAMES_PLANT_LAB_API ChartPlantTouchReceiver : public ITouchReceiver {
public:
    explicit ChartPlantTouchReceiver(ChartSceneController* controller) : _controller(controller) {}
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::GameOverlay); }
    void Tick();
    void Destroy();
    bool holdsTouch() const { return static_cast<bool>(_panState); }

private:
    std::shared_ptr<PanState> _panState;
    ChartSceneController* _controller;
};

class GAMES_PLANT_LAB_API ChartSceneController : public SceneController, public ILateSetuppable, public ITouchReceiver {
public:
    enum class State { Normal, ZoomingIn, ZoomingInForEvolve, DelayParticles, EvolutionParticles, LineAfterEvolution };
    enum class CameraState { Normal, Centering };

    std::vector<engine::Ref<ChartPlant>> plants;
    engine::Ref<ChartPlant> crossBreedPlant;
    engine::Ref<ChartInfoBox> infoBox;
    engine::Ref<Gruvio::LabCamera> chartCamera;
    engine::Ref<engine::Transform> characterAttachPoint, cameraFollowObject, floorTransform;
    engine::Ref<UiAnimationCurveButton> backButton;
    // The line template the pool copies.
    engine::Ref<engine::GameObject> lineTemplate;
    engine::AnimationCurve transitionInTintCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.6f, 0.0f);
    engine::AnimationCurve normalTintCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, 1.0f);
    engine::AnimationCurve silhouetteScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.15f, 0.5f, 1.0f);
    // The cross-breed picture grows in while the chart's opening tint runs (over its 0.4 s).
    engine::AnimationCurve xBreedScaleInCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, 1.0f);
    engine::AnimationCurve selectedUpDownCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve selectedRotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve inCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve outCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve switchCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float switchDuration = 0.35f;
    float zoomInDuration = 1.0f, zoomInEndZoom = 1.15f, evolveZoom = 1.8f;
    float delayParticlesDuration = 0.6f, particleDuration = 0.8f;
    // The poof that reveals a new plant: the big one for a picture taller than kBigPoofHeight.
    engine::Ref<engine::ParticleSystem> bigPoofParticles, smallPoofParticles;
    static constexpr float kBigPoofHeight = 3.0f;
    // The selected picture's sway turns between these two (20 degrees each way about leaning axes).
    static engine::Quaternion SelectedRotA();
    static engine::Quaternion SelectedRotB();
    // Where a new plant in front walks to across the floor (x), and the speed it walks there with
    // at the least.
    static constexpr float kCharacterSpotX = 2.5f, kCharacterWalkSpeed = 15.0f;

    static engine::Ref<ChartSceneController> Current();

    void Setup() override;
    void LateSetup() override;
    void Tick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Camera); }
    LabSceneKind SceneKind() const override { return LabSceneKind::Chart; }

    // Selects the picture (lines, box, camera) and turns the plant in front into its kind.
    void SelectPlant(const engine::Ref<ChartPlant>& plant, bool drawLines);
    void SetCurrentPlant(const engine::Ref<ChartPlant>& plant);
    void Back();
    // The picture under a point of the chart's plane (only active pictures), or null.
    engine::Ref<ChartPlant> PlantAt(engine::Vector3 worldPoint) const;
    engine::Ref<ChartPlant> PictureOf(PlantTypeID type) const;
    bool IsUnlocked(PlantTypeID type) const;

    State state() const { return _state; }
    CameraState cameraState() const { return _cameraState; }
    // The chart camera's zoom (1 without one).
    float zoom() const;
    const engine::Ref<ChartPlant>& selected() const { return _selected; }
    float selectionTime() const { return _selectionTime; }
    size_t activeLineCount() const { return _activeLines.size(); }
    // The pool the lines come from (made at set-up), or null before it.
    const ReusePool<ChartLine>* linePool() const { return _linePool.get(); }
    // Lines made up front, and the most the pool reports it keeps.
    static constexpr int kLinesUpFront = 5, kMostLines = 100;
    const engine::Ref<ChartPlant>& hovered() const { return _hovered; }
    const TintAnimationInfo& sceneTint() const { return _sceneTint; }
    // The newest cross-breed's pose shown on the cross-breed picture, or null.
    const engine::Ref<engine::GameObject>& crossBreedPose() const { return _crossBreedPose; }
    int charactersMade() const { return _charactersMade; }
    // Where the plant in front walks to and stays.
    engine::Vector3 CharacterSpot() const;
    const std::shared_ptr<ChartPlantTouchReceiver>& plantTouchReceiver() const { return _chartPlantTouchReceiver; }

protected:
    void Destroy() override;

private:
    void ChangeState(State state);
    void TickState(float now);
    void TickInput(float now, float dt);
    void TickLeaving(float now);
    void UpdateHover(float dt);
    void UpdatePlantVisibility();
    void HighlightEvolvables(const engine::Ref<ChartPlant>& plant);
    void SetAsEvolvable(PlantTypeID type);
    void UndrawLines();
    void DrawLinesForPlant(const engine::Ref<ChartPlant>& plant);
    void FadePlant(const engine::Ref<ChartPlant>& plant, bool fadeIn);
    void UpdateTintAmount(float amount, bool shouldUpdateFaders);
    void StartZoomIn(float endZoom);
    float UpdateZoomIn(float now);
    void SetZoom(float zoom);
    void PerformCharacterSwitch(int plantId);
    void PlaceCrossBreedPose();
    engine::Ref<ChartLine> TakeLine();
    std::shared_ptr<ChartLine> MakeLine();
    engine::Vector3 TouchWorld(const STTouch& touch) const;
    void StartPinch();
    void TickBackButton();

    State _state = State::Normal;
    CameraState _cameraState = CameraState::Normal;
    engine::Ref<ChartPlant> _selected, _hovered;
    std::vector<engine::Ref<ChartPlant>> _evolvableFromCurrent, _fading, _releasedPlants;
    std::vector<engine::Ref<ChartLine>> _activeLines;
    std::unique_ptr<ReusePool<ChartLine>> _linePool;
    TintAnimationInfo _sceneTint;
    engine::Ref<engine::GameObject> _crossBreedPose;
    float _sceneTintStart = 0.0f;
    float _stateStart = 0.0f, _selectionTime = 0.0f;
    float _zoomStart = 1.0f, _zoomEnd = 1.0f, _zoomStartTime = 0.0f, _zoomDuration = 1.0f;
    engine::Vector3 _leaveStartPosition{0.0f}, _leaveEndPosition{0.0f};
    bool _interfaceShown = false, _leaving = false, _boxOut = false;
    // The character switch.
    bool _switching = false;
    int _switchId = -1;
    float _switchStart = 0.0f;
    engine::Vector3 _switchFrom{0.0f};
    int _charactersMade = 0;
    // The chart's fingers (newest last) and the pinch.
    std::vector<std::shared_ptr<PanState>> _touches;
    float _pinchStartZoom = 1.0f, _pinchStartDistance = 1.0f;
    engine::Vector3 _pinchStartPosition{0.0f};
    STTouchRef _backTouch;
    std::shared_ptr<ChartPlantTouchReceiver> _chartPlantTouchReceiver;
};

// Builds "ChartScene" into the scene being loaded.
GAMES_PLANT_LAB_API void BuildChartScene();
// The lab's hanging chart under the interface camera, at the screen's top right.
GAMES_PLANT_LAB_API engine::Ref<ChartOpener> PlaceChartOpener(const engine::Ref<engine::GameObject>& root,
                                                              const engine::Ref<engine::Camera>& guiCamera,
                                                              int uiLayer);
// Registers the chart's types and the scene "ChartScene".
GAMES_PLANT_LAB_API void RegisterChartScene();

} // namespace Gruvio
