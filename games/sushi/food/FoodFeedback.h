// What a child sees and hears of a food besides the food itself.
//
// ShadowManager: soft blob shadows. Each shadow is a flat mesh following its owner and lying on a
// locked plane (the work surface), smaller the higher its owner is above that plane (full size up
// to 1 unit above it, 55 % at 2, 10 % from 3 on) and faded by a rule over the plane; it grows in
// (sliding out from under the tray food when its owner comes out of the tray; whole at once for a
// food made in the scene) and flies off shrinking when the owner leaves. Shadows are
// made from one template object (`shadowPrefab`) under the manager and come from a pool: after
// each frame every active shadow is ticked, the last first, and one without owner goes back to the
// pool. Nothing is made or allocated per frame once the pool is warm. With stencil shadows the
// shadow's own renderer stays off and its mesh is queued each frame with the stencil materials.
// A table food's shadow finds its plane itself: the surface below the food (a 2-D ray downwards).
//
// FoodAudioController: the food's sounds. A hit plays its collision sound when it is hard enough
// and at least `minCollisionInterval` ms (on a monotonic clock, shared by all foods) after the
// last; a cut, a grab, a throw into the tray and a food put back in the fridge each have theirs,
// louder and lower for bigger foods, panned by the food's place on screen. No sound plays above
// full volume, and a very big food keeps an audible pitch. The sounds themselves are the game's
// sound sets, reached through `play`. It is one of the game's audio controllers: the root calls its
// Setup and UnSetup while the restaurant runs.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/kit/AudioController.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

enum class ShadowShapeEnum { None = 0, Default = 1, Cube = 2, Cylinder = 3, Cone = 4 };

// One entry of the manager's meshes per shape.
struct ShadowShapeInfo {
    ShadowShapeEnum shadowShape = ShadowShapeEnum::None;
    engine::Ref<engine::Mesh> mesh;
};

class ShadowManager;

// One shadow: a plain object driving one scene object (mesh renderer and mesh filter).
class GAMES_SUSHI_API ShadowOfFood {
public:
    // A curve over 0..1 shaping the appear movement or growth; none is linear.
    using Curve = std::function<float(float)>;

    engine::WeakRef<engine::GameObject> target;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::Transform> transform;
    // A table food whose shadow finds its plane below it each frame (none for other owners).
    engine::WeakRef<Food> food;

    engine::Vector3 _shadowOffset{0.0f};
    int _shadowDirection = 1;
    float _shadowScaleFactor = 1.0f;
    bool _isFreeing = false;
    engine::Vector3 _destroyTarget{0.0f};
    bool keepScale = false;
    bool setShadowScale = false;
    bool useMainShadowRendering = true;
    float yRotationFactor = 0.3f;
    // Counts the owners the shadow has had: one who keeps a shadow after letting it go sees by
    // this whether it is still the one it let go.
    int uses = 0;

    // Made under `manager`'s transform from its template, inactive.
    explicit ShadowOfFood(ShadowManager& manager);
    ShadowOfFood(const ShadowOfFood&) = delete;
    ShadowOfFood& operator=(const ShadowOfFood&) = delete;

    // Resets the shadow for a new owner with this base scale.
    void Setup(const engine::Ref<engine::GameObject>& owner, engine::Vector3 scale);
    // One update; false when the shadow is to go back to the pool.
    bool Tick();
    bool Tick(float) { return Tick(); }

    void SetMesh(const engine::Ref<engine::Mesh>& mesh);
    engine::Ref<engine::Mesh> mesh() const;
    void SetMaterial(const engine::Ref<engine::Material>& material);
    void SetShadowScale(engine::Vector3 scale);
    void SetShadowOffset(engine::Vector3 offset) { _shadowOffset = offset; }
    void SetShadowScaleFactor(float factor) { _shadowScaleFactor = factor; }
    // Only 0 (x), 1 (y) or 2 (z); any other axis is refused with an error and the old one kept.
    bool SetShadowDirection(int direction);
    void LockShadowPlane(float plane, bool forceLocking);
    void LockShadowConfiguration(float planeSign, float planeOffset, float planeDisappearLength);
    void SetDynamicShadowPlane(const engine::Ref<engine::Transform>& plane);
    // The size follows these renderers' combined bounds (all under the owner when empty).
    void FollowRendererBounds(const std::vector<engine::Ref<engine::Renderer>>* renderers);
    void SetRendererBoundsScaleCorrection(engine::Vector3 correction) { _targetRendererScaleCorrection = correction; }
    // Grows the shadow in over `appearDuration` from `shadowStartSizeFactor` of its size, moving it
    // from `appearStartPosition` too unless that is the zero vector.
    void AnimateShadowAppear(engine::Vector3 appearStartPosition, float appearDuration, float shadowStartSizeFactor,
                             Curve positionCurve = {}, Curve scaleCurve = {});
    void FollowRotation(bool followRotation, bool lookY) {
        _followRotation = followRotation;
        _lookY = lookY;
    }
    void UpdateRotation(const engine::Transform& owner);
    void EnableStencil(bool stencil);
    void DestroyWithAnimation(engine::Vector3 destroyTargetOffset, float destroyDisappearSpeed,
                              float destroyDisappearScaleSpeedFactor);
    engine::Vector3 GetDestroyTarget() const { return _destroyTarget; }
    void SetDestroyTarget(engine::Vector3 targetPoint) { _destroyTarget = targetPoint; }
    bool IsFreeing() const { return _isFreeing; }
    void FinishFreeing() {
        if (_isFreeing) Destroy();
    }
    // Inactive and without owner: the next late step returns it to the pool.
    void Destroy();
    void ResetScale();
    bool IsAppearing() const { return _shadowAppearAnimationTime >= 0.0f; }
    bool IsPlaneLocked() const { return _isLockingShadowPlane; }
    // The base scale the shadow grows toward (before its height and fade).
    engine::Vector3 shadowScale() const { return _shadowScale; }
    float shadowYPlane() const { return _shadowYPlane; }
    // The fade times the height shrink of the last update (what "_ShadowStrength" carries).
    float strength() const { return _strength; }
    // The object's path from its root, names joined by ">" (a debug aid).
    static std::string GetTransformFullPath(const engine::GameObject& go, std::string path = {});

private:
    // The plane of a table food: the surface below it, or false when there is none.
    bool FindSurfaceBelow(const Food& f, float& surface) const;
    void DrawStencil() const;

    ShadowManager* _shadowManager = nullptr;
    engine::Ref<engine::Mesh> _mesh;
    engine::Ref<engine::MeshRenderer> _shadowRenderer;
    engine::Ref<engine::MeshFilter> _shadowMeshFilter;
    std::vector<engine::Ref<engine::Renderer>> _targetRenderer;
    engine::Vector3 _targetRendererScaleCorrection{1.0f};
    engine::Ref<engine::Material> _defaultMaterial;
    engine::Vector3 _shadowScale{1.0f};
    engine::Vector3 _shadowAppearStartPosition{0.0f};
    bool _animateShadowAppearPosition = false;
    float _shadowAppearDuration = 0.3f;
    float _destroyDisappearSpeed = 20.0f;
    float _destroyDisappearScaleFactor = 1.0f;
    engine::Vector3 _lastActivePosition{0.0f};
    float _shadowYPlane = -1.0f;
    bool _isLockingShadowPlane = false;
    bool _followRotation = false;
    bool _lookY = true;
    float _shadowPlaneSign = 1.0f;
    float _shadowPlaneOffset = 0.0f;
    float _shadowPlaneLength = 0.1f;
    float _shadowAppearAnimationTime = -1.0f;
    float _shadowStartSizeFactor = 0.0f;
    bool _useCustomShadowPlane = false;
    engine::WeakRef<engine::Transform> _shadowPlane;
    Curve _appearOffsetCurve;
    Curve _appearScaleCurve;
    float _strength = 1.0f;
    engine::MaterialPropertyBlock _block;
};

class GAMES_SUSHI_API ShadowManager : public MasterBehaviour {
public:
    using Shadow = ShadowOfFood;
    ShadowManager() = default;
    ShadowManager(const ShadowManager& o)
        : MasterBehaviour(o), useStencilShadows(o.useStencilShadows), splitStencilPasses(o.splitStencilPasses),
          shadowShapes(o.shadowShapes), setStartingLockPosition(o.setStartingLockPosition),
          startingLockPositionY(o.startingLockPositionY), shadowPrefab(o.shadowPrefab),
          defaultShadowMaterial(o.defaultShadowMaterial), shadowColorOnlyMaterial(o.shadowColorOnlyMaterial),
          stencilShadowMaterial(o.stencilShadowMaterial),
          stencilShadowStartPassMaterial(o.stencilShadowStartPassMaterial),
          stencilShadowEndPassMaterial(o.stencilShadowEndPassMaterial) {}

    static ShadowManager* Instance() { return s_instance; }
    // A table food this far above its surface or more casts no shadow.
    static constexpr float kMaxHeight = 3.0f;
    // How far above its surface a table food's shadow lies.
    static constexpr float kLift = 0.01f;
    // How long a table food's shadow grows in: quickly while a finger brings the food, else slower.
    static constexpr float kAppearDragged = 0.25f;
    static constexpr float kAppear = 0.5f;

    bool useStencilShadows = false;
    bool splitStencilPasses = false;
    // A mesh per shape; each shape the game names has one (see Init).
    std::vector<ShadowShapeInfo> shadowShapes;
    bool setStartingLockPosition = false;
    float startingLockPositionY = 0.0f;
    // The template: a scene object with a mesh renderer and a mesh filter (made in Init when not
    // given); its mesh and material are every shadow's defaults.
    engine::Ref<engine::GameObject> shadowPrefab;
    engine::Ref<engine::Material> defaultShadowMaterial, shadowColorOnlyMaterial, stencilShadowMaterial,
        stencilShadowStartPassMaterial, stencilShadowEndPassMaterial;
    // Shadows are updated; false freezes them (a debug switch).
    bool shadowRendering = true;

    // A shadow for `go` with base scale `bounds` along axis `shadowDirection` (0, 1 or 2), with the
    // shape's mesh unless `None`; none without a manager, without `go` or for another axis.
    static Shadow* DoShadowFor(const engine::Ref<engine::GameObject>& go, engine::Vector3 bounds, int shadowDirection,
                               ShadowShapeEnum shadowType);
    static engine::Ref<engine::Mesh> GetShadowMesh(ShadowShapeEnum shadowShape);
    // The soft footprint of a food's own mesh across the shadow's axis: for axis 1 (seen from the
    // front, lying on what is below) its convex outline on x and z; for axis 2 (a table seen from
    // above) its outline on x and y, facing the view. Dark inside and clear at the rim, made once
    // for each mesh and axis; none for none, or for a mesh with no spread on that plane.
    engine::Ref<engine::Mesh> FootprintOf(const engine::Ref<engine::Mesh>& mesh, int axis = 1);
    // The last shadow of the pool (taken from it), or a new one.
    std::unique_ptr<Shadow> GetShadow();
    // A shadow for a table food, lying on the surface below it. A food just come into the scene (a
    // cut piece, a food made on the table) already casts its whole shadow; one out of the tray has
    // its shadow grow in from under the tray food instead (AnimateShadowFromTray). `curves`: the
    // game's shadow curves, if any.
    Shadow* AddShadow(Food& food, const curve_groups::Shadow* curves = nullptr);
    // The food's shadow slides out from `trayPoint` (the point of the food's plane under the tray
    // food; never below the surface it lies on) to below the food and grows in from nothing, over
    // kAppearDragged seconds when a finger takes the food, else kAppear, along the game's curves
    // (position by x, size by y) when they are given.
    static void AnimateShadowFromTray(Food& food, engine::Vector3 trayPoint, bool byFinger,
                                      const curve_groups::Shadow* curves);
    // The food's shadow takes the footprint of the food's look again (its look has changed: a
    // cut); a roll's, or one whose look casts no footprint, keeps its mesh.
    void SetShadowMesh(Food& food);
    void ToggleShadowRendering();
    // Every shadow flying off ends at once (a station transition's fade has ended).
    void FinishFreeingAnimations();
    // The after-frame update (also run directly before a photo).
    void UpdateShadows();
    void SetForPhoto() { UpdateShadows(); }
    const std::vector<std::unique_ptr<Shadow>>& activeShadows() const { return _active; }
    // Whether the shadow is one of this manager's, out of the pool.
    bool IsActive(const Shadow* shadow) const;
    size_t pooled() const { return _pool.size(); }
    // Shadow objects made so far (the pool only grows).
    int made() const { return _made; }

    void Init() override;
    void LateTick() override;
    void Unsetup() override;
    void OnDestroy() override;

private:
    friend class ShadowOfFood;
    std::vector<std::unique_ptr<Shadow>> _active;
    std::vector<std::unique_ptr<Shadow>> _pool;
    int _made = 0;
    // The footprints made so far, by the mesh they were made of (forgotten once it is gone).
    struct Footprint {
        engine::WeakRef<engine::Mesh> source;
        int axis = 1;
        engine::Ref<engine::Mesh> footprint;
    };
    std::vector<Footprint> _footprints;
    static inline ShadowManager* s_instance = nullptr;
};

// The sounds a food makes: its hit (the set's small one, or its own), picked up, put back in the
// fridge (by its size), thrown into the tray, cut (by its make-up), dropped into the pan.
enum class FoodSound {
    Collision,
    PickedUp,
    PutBack,
    PanDropLight,
    PanDropHeavy,
    OwnCollision,
    PutBackSmall,
    PutBackLarge,
    Thrown,
    CutSquishy,
    CutLayered,
    CutDry,
};

// What a food's sounds go by, from its behaviour settings.
struct FoodSoundSettings {
    float volume = 1.0f;
    float pitch = 0.0f;
    // Of a normal or hard make-up: a small one hits with the set's small sound.
    bool firm = true;
    // Squishy, super squishy or soft: it cuts with the squishy sound.
    bool squishy = false;
    // Made of layers: it cuts with the layered sound.
    bool layered = false;
};

class GAMES_SUSHI_API FoodAudioController : public AudioController {
public:
    using Clock = std::chrono::steady_clock;

    FoodAudioController() = default;
    FoodAudioController(const FoodAudioController& o)
        : AudioController(o), minCollisionInterval(o.minCollisionInterval),
          cuttingVolumeModifier(o.cuttingVolumeModifier) {}

    // Milliseconds that must pass between two collision sounds (of any foods).
    float minCollisionInterval = 500.0f;
    // Divides a cut's volume.
    float cuttingVolumeModifier = 1.3f;
    // When the last collision sound played, and the milliseconds from it at the last hit.
    Clock::time_point collisionTime = Clock::now();
    double timeSpan = 0.0;
    // The camera whose screen gives a sound its pan.
    engine::Ref<engine::Camera> camera;
    // Plays one sound (pan -0.4..0.4, volume, pitch, delay in seconds); set by the scene's assembly.
    std::function<void(FoodSound, float pan, float volume, float pitch, float delay)> play;
    // A food's settings; without it the blueprint's: its volume and pitch, its make-up from its
    // behaviour settings' consistency (firm without any) and whether it is made of layers.
    std::function<FoodSoundSettings(const FoodInstance&)> settingsOf;
    // The monotonic clock the throttle reads (tests give their own).
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    // A log line when a grab comes without a food (tests read the count).
    int nullGrabs = 0;

    // The root's calls: the pan follows `camera` from Setup until UnSetup.
    void Setup() override;
    void UnSetup() override;
    void Setup(const engine::Ref<engine::Camera>& panCamera);
    bool PlayCollisionEffect(const FoodInstance* instance, Clock::time_point currentTime, float relativeVelocity,
                             float delay);
    // At the clock's now.
    bool PlayCollisionEffect(const FoodInstance* instance, float relativeVelocity, float delay) {
        return PlayCollisionEffect(instance, now(), relativeVelocity, delay);
    }
    bool PlayCutEffects(const FoodInstance* instance);
    bool PlayFoodGrab(const FoodInstance* instance);
    bool PlayFoodGrab(const FoodInstance* instance, engine::Vector3 worldPosition);
    bool PlayFoodPutBackInFridge(const FoodInstance* instance, engine::Vector3 worldPosition);
    // Successive throws climb in pitch 1.0, 1.1, 1.2 and start over.
    bool PlayFoodThrown(const FoodInstance* instance);
    // The screen pan of the food's place (0 without a table food or camera).
    float GetPan(const FoodInstance* instance) const;
    float ScreenPan(engine::Vector3 world) const;

    // The length of the diagonal of the food's combined local bounds.
    static float Size(const FoodInstance& instance);
    FoodSoundSettings SettingsOf(const FoodInstance& instance) const;
    // Volume and pitch of a grab of a food of this size.
    static float GrabVolume(float size, float settingsVolume);
    static float GrabPitch(float size, float settingsPitch);
    // Which hit sound, at which volume and pitch (volume never above 1).
    static FoodSound CollisionSound(float size, const FoodSoundSettings& settings);
    static float CollisionVolume(float size, const FoodSoundSettings& settings, float relativeVelocity);
    static float CollisionPitch(float size, const FoodSoundSettings& settings);
    static FoodSound CutSound(const FoodSoundSettings& settings);
    static float CutVolume(float size, const FoodSoundSettings& settings, float modifier);
    static FoodSound PutBackSound(float size);
    int thrownIndex() const { return _thrownIndex; }

    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> _camera;
    int _thrownIndex = 0;
};

} // namespace Maroki
