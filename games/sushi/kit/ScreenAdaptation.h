// Screen adaptation of the restaurant: the scene follows the camera's aspect ratio.
//
// AspectManager (on the game root's object) turns the camera's aspect ratio into the range value
// (0 at 4:3, 1 at 2.1:1 and wider; AspectRangeValue). It answers before its own Init too (the
// self-scaling buttons ask as they wake), from the main camera when none is set. useDebug answers
// debugRange instead, which follows each new aspect ratio. Its Tick re-places its positioners only
// when the aspect ratio (or, with useDebug, debugRange) changed.
//
// AspectRatioPositioner records its object's pose as the pose at value 0 and moves it toward
// maxTransform's pose (position, and optionally scale and rotation) by the range value.
// AspectRatioFilter keeps its object only on tablet-like (below 1.4666667) or only on phone-like
// screens; AspectType None is always switched off. AspectRatioFOV gives a camera the field of view
// its curve gives for the screen's aspect ratio, again on each change the screen-size handler
// reports. RenderingManager publishes the table material's "_ColorTweak" colour to all shaders.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/DeviceFilters.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/screen/ScreenSizeHandler.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Camera;
class Material;
class Transform;
} // namespace engine

namespace Maroki {

using GamesKit::ScreenSizeHandler;

class AspectRatioPositioner;

class GAMES_SUSHI_API AspectManager : public MasterBehaviour {
public:
    static constexpr float _minAspect = kMinAspect;
    static constexpr float _maxAspect = kMaxAspect;

    AspectManager() = default;
    AspectManager(const AspectManager& o)
        : MasterBehaviour(o), mainCamera(o.mainCamera), useDebug(o.useDebug), debugRange(o.debugRange) {}

    engine::Ref<engine::Camera> mainCamera;
    float _cameraAspect = 0.0f;
    bool useDebug = false;
    float debugRange = 0.0f;
    float _prevDebugRange = 0.0f;

    float GetAspectRangeValue();
    // Appends it (no duplicate check); the manager does not keep it alive.
    void AssignAspectPositioner(const engine::Ref<AspectRatioPositioner>& positioner);
    int PositionerCount() const { return static_cast<int>(_aspectPositioners.size()); }

    // The aspect manager on the live game root's object, else none.
    static engine::Ref<AspectManager> OfRoot();
    // Its range value; without one, the main camera's (0 without a camera).
    static float RootAspectRangeValue();

protected:
    void Init() override;
    void Tick() override;

private:
    engine::Camera* Camera();
    std::vector<engine::WeakRef<AspectRatioPositioner>> _aspectPositioners;
};

class GAMES_SUSHI_API AspectRatioPositioner : public MasterBehaviour {
public:
    struct AspectTransform {
        bool useAspectPosition = true;
        bool useAspectScale = false;
        bool useAspectRotation = false;
        // The pose at range value 1.
        engine::Ref<engine::Transform> maxTransform;
        engine::Vector3 _minPosition{0.0f};
        engine::Vector3 _minScale{1.0f};
        engine::Quaternion _minRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    AspectRatioPositioner() = default;
    AspectRatioPositioner(const AspectRatioPositioner& o)
        : MasterBehaviour(o), aspectTransform(o.aspectTransform), drawGizmo(o.drawGizmo) {}

    AspectTransform aspectTransform;
    bool drawGizmo = true;

    void DoTransformAdjustment();

protected:
    void Init() override;
    void Setup() override;

private:
    engine::WeakRef<AspectManager> _aspectManager;
};

class GAMES_SUSHI_API AspectRatioFilter : public engine::Component {
public:
    AspectType aspect = AspectType::None;
    void Awake() override;
};

class GAMES_SUSHI_API AspectRatioFOV : public engine::Component {
public:
    AspectRatioFOV() = default;
    AspectRatioFOV(const AspectRatioFOV& o) : engine::Component(o), cam(o.cam), aspectCurve(o.aspectCurve) {}

    // The main camera when none is set.
    engine::Ref<engine::Camera> cam;
    // Aspect ratio (width / height) to vertical field of view in degrees.
    engine::AnimationCurve aspectCurve;
    float aspect = 0.0f;

    void Start() override;
    void OnDestroy() override;
    void Apply();

private:
    engine::Action _onAspect;
    bool _subscribed = false;
};

// The restaurant's field-of-view curve for AspectRatioFOV: the given vertical field of view from
// 16:9 on (so a 16:9 screen keeps its framing exactly, and wider screens see more at the sides),
// and below 16:9 a wider one that keeps the width 16:9 shows, so a squarer screen cuts nothing off
// the sides of a station. Keys from 5:4 to 16:9, straight lines between them (never narrower than
// the exact width-keeping angle).
GAMES_SUSHI_API engine::AnimationCurve KeepWidthFieldOfViewCurve(float fieldOfViewAt16x9);

// Keeps what hangs under a camera along the view's bottom edge (the tray and its button) at the
// distance from that edge it has at a reference field of view: on an empty holder at the camera's
// origin, with those objects under it, it moves down by how much lower the bottom edge lies at `depth` than at the
// reference, so a squarer screen's wider view does not leave the tray floating (or its stepped-aside strip peeking in).
// At the reference field of view it stays exactly where it was placed. It applies when it first
// runs and on each change the screen-size handler reports, after the camera's AspectRatioFOV.
class GAMES_SUSHI_API AspectRatioViewBottom : public engine::Component {
public:
    AspectRatioViewBottom() = default;
    AspectRatioViewBottom(const AspectRatioViewBottom& o)
        : engine::Component(o), cam(o.cam), fov(o.fov), referenceFieldOfView(o.referenceFieldOfView), depth(o.depth) {}

    engine::Ref<engine::Camera> cam;
    // Brought up to date first, when set.
    engine::Ref<AspectRatioFOV> fov;
    float referenceFieldOfView = 45.0f;
    float depth = 4.0f;

    void Start() override;
    void OnDestroy() override;
    void Apply();

private:
    engine::Action _onAspect;
    bool _subscribed = false;
};

class GAMES_SUSHI_API RenderingManager : public engine::Component {
public:
    engine::Ref<engine::Material> tableMaterial;
    int _colorTweakID = 0;

    void Start() override { SetColorTweak(); }
    void SetColorTweak();
};

} // namespace Maroki
