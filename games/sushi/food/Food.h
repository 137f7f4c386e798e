// The kitchen's food model: the kinds of food and their tastes, the authored blueprint of a kind,
// the food instance a child plays with (one per piece, wherever it lies), and its two faces: the
// table food, a 2-D body on the current station's table, and the tray food, its picture on the
// tray while it waits there. An instance has at most one of the two at a time.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/FoodAttachments.h"
#include "games/sushi/food/FoodData.h"
#include "games/sushi/kit/AnimationCurves.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Mesh;
class Rigidbody2D;
class CircleCollider2D;
class PolygonCollider2D;
class AnimationCurve;
class MeshRenderer;
class Material;
class MaterialPropertyBlock;
class Renderer;
class Camera;
class Transform;
} // namespace engine

namespace Maroki {

enum class FoodType {
    None = 0,
    TRASH = 1,
    TUNA = 2,
    TUNA_FILET = 3,
    NORI_SHEET = 4,
    BREAD_SHEET = 5,
    LEAF_SHEET = 6,
    TOFU_SHEETS = 7,
    RED_CHILI = 8,
    YELLOW_CHILI = 9,
    OCTOPUS = 10,
    CUCUMBER = 11,
    WATERMELON = 12,
    SPRING_ONION = 13,
    PLUM = 14,
    RICE = 15,
    STRAWBERRY = 16,
    POTATO = 17,
    SWEET_POTATO = 18,
    TOMATO = 19,
    SALMON = 20,
    AVOCADO = 21,
    TOFU = 22,
    SALAMI = 23,
    SHRIMP = 24,
    MUSHROOM = 25,
    LETTUCE = 26,
    BEEF = 27,
    CARROT = 28,
    URCHIN = 29,
    ASPARAGUS = 30,
    RADDISH = 31,
    CANDY_CANE = 32,
    GINGER = 33,
    URCHIN_SHELL = 34,
    SQUID = 35,
};
GAMES_SUSHI_API const char* ToString(FoodType type);

enum class FoodEffect { None = 0, Spicy = 1, Sour = 2, Salt = 3, Warm = 4, Burnt = 5 };
inline constexpr int kFoodEffectCount = 6;

struct FoodAffectance {
    static constexpr float FOOD_AFFECTANCE_MAX = 20.0f;
    FoodEffect foodEffect = FoodEffect::None;
    float amount = 0.0f;
};

// One kind of food as authored (read from the game's built food data, never changed while the
// game runs): which food it is, its look, its collider outline, how it feels when dropped, the
// inedible trash pieces that come attached to it, its tastes and how its cut faces are textured.
struct GAMES_SUSHI_API FoodBlueprint {
    using TextureType = FoodTextureType;

    std::string name; // the asset's name ("Tuna_blueprint")
    // The name of the food material's main texture; the vertex-coloured foods share one.
    std::string Texture;
    std::string FryedTexture;
    engine::Ref<engine::Mesh> DisplayMesh;
    std::shared_ptr<const Maroki::HullData> HullData;
    FoodFeel foodFeel = FoodFeel::Normal;
    float feelFactor = 1.0f;
    float upSideSign = 1.0f;
    bool fillSliceHoles = true;
    bool offsetSliceHoles = false;
    bool isConcaveMesh = false;
    // The small bits it scatters as it is eaten (none: small copies of itself), and their colours.
    std::vector<engine::Ref<engine::Mesh>> particleBits;
    std::vector<engine::Color> particleColors;
    bool TrashObject = false;
    bool InnerTrash = false;
    bool ColliderTrash = true;
    engine::Vector3 TrashOriginOffset{0.0f};
    engine::Quaternion TrashOriginRotation{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::shared_ptr<const FoodBlueprint>> TrashBlueprints;
    bool ExtrudedShapeHasSkin = false;
    bool FullShapeHasSkin = false;
    bool HasSkin = false;
    bool isVerticalSliceLayoutHorizontalInTexture = false;
    engine::Vector2 VerticalInsideOffset{0.0f};
    engine::Vector2 VerticalInsideOffsetSize{0.0f};
    bool isHorizontalSliceLayoutHorizontalInTexture = false;
    engine::Vector2 HorizontalInsideOffset{0.0f};
    engine::Vector2 HorizontalInsideOffsetSize{0.0f};
    engine::Vector2 SidewaysInsideOffset{0.0f};
    engine::Vector2 SidewaysInsideOffsetSize{0.0f};
    TextureType FrontSliceTextureType = TextureType::VerticalCut;
    engine::Vector2 FrontOffset{0.0f};
    engine::Vector2 FrontOffsetSize{0.0f};
    TextureType PeeledSliceTextureType = TextureType::None;
    engine::Vector2 PeeledOffset{0.0f};
    engine::Vector2 PeeledOffsetSize{0.0f};
    FoodType Type = FoodType::None;
    std::vector<FoodAffectance> foodAffectanceWhole;
    std::vector<FoodAffectance> foodAffectancePiece;
    std::shared_ptr<const FoodBehaviourSettings> foodBehaviourSettings;
    bool isLayered = false;
    // The fridge boxes' other looks of this food.
    std::vector<std::shared_ptr<const FoodVariationBlueprint>> variations;

    // The table food's round body and the built model that shows it.
    std::string modelName;           // "Models/<name>.mesh"
    engine::Color color{1, 1, 1, 1}; // the stand-in's colour while the model is not there
    float radius = 0.3f;
    float mass = 0.2f;
    float soundVolume = 1.0f; // its behaviour settings' volume and pitch offset for its sounds
    float soundPitch = 0.0f;

    // The name without any "_blueprint".
    std::string GetDisplayName() const;
    // The display mesh's local bounds; all zero without one.
    engine::Bounds GetDisplayMeshBounds() const;
};

class Food;
class TrayFood;
class PlatingFood;
class TrayPlate;

// A condiment shaken over the foods (salt, sauces, seeds...).
class GAMES_SUSHI_API Condiment {
public:
    enum class CondimentType {
        None = 0,
        Salt = 1,
        Pepper = 2,
        SoySauce = 3,
        Wasabi = 4,
        Ketchup = 5,
        Sprinkles = 6,
        Mayo = 7,
        SesamSeeds = 8,
        Lemon = 9,
        Roe = 10,
        ChoclateSause = 11,
        HotSauce = 12,
        DressingSauce = 13,
    };
    CondimentType type = CondimentType::None;
    // What it adds to a food it hits, and whether its drops tint the food (in their colour).
    std::vector<FoodAffectance> foodAffectances;
    bool splatFood = false;
    engine::Color32 splatColor{255, 255, 255, 255};
};

// The kinds of material a food is drawn with: plain, on the presentation plate (drawn a little
// nearer), inside the shape machine's window and the pan's (stencil-masked), and the back side of
// a roll's sheet (front faces culled).
enum class FoodMaterialType { Normal = 0, PresentationView = 1, ShapeMachine = 2, RollBackSide = 3, FryingPanView = 4 };
inline constexpr int kFoodMaterialTypeCount = 5;

// The roll a roll mat made of a food, if any.
enum class FoodRollShape { None = 0, Cylinder = 1, Cone = 2 };

// A piece of food, wherever it lies: a whole food, a cut piece, a roll, a shaped piece or a trash
// piece riding on another. Plain data; the manager owns the instances and alone makes and ends
// them. Pieces join into trees through attachment points; the root is the one piece a scene
// object shows, and it draws, measures, cooks and seasons the others.
//
// [SECTION] identity and life, geometry, matrices and bounds, the attachment tree, remembered
// foods, rolls and extrusions; then drawing and property blocks, cooking, tastes.
class GAMES_SUSHI_API FoodInstance {
public:
    // An instance of no blueprint (a stand-in, in tests): whole, fresh, its own root.
    FoodInstance();
    // With `createMeshAndCollisions`, the piece draws its own copy of the blueprint's mesh (a rice
    // copy with its vertex colours cleared) and copies the blueprint's outlines.
    FoodInstance(std::shared_ptr<const FoodBlueprint> blueprint, bool createMeshAndCollisions);
    FoodInstance(const FoodInstance&) = delete;
    FoodInstance& operator=(const FoodInstance&) = delete;
    ~FoodInstance();

    // Identity and life.
    std::shared_ptr<const FoodBlueprint> blueprint;
    int instanceID = 0;
    int cutPiecesGroupID = 0;
    int cutsBeforeDisappear = 0;
    float scaleFactor = 1.0f;
    bool isFreshFromBox = true;
    bool fillSliceHoles = true;
    bool offsetSliceHoles = false;
    FoodInstance* rootFoodInstance = nullptr; // itself for a root; none once released
    int rootFoodInstanceID = 0;
    FoodAttachments foodAttachments;
    std::vector<FoodType> rememberedFoodTypes;
    engine::Ref<engine::Mesh> displayMesh;
    bool isWhole = true;
    FoodRollShape rollShape = FoodRollShape::None;
    bool destroyOnCut = false;
    float lastInteractionTime = 0.0f;
    float lastSteamTime = 0.0f;
    float lastOilBubbleTime = 0.0f;
    float linearDragBase = 0.0f;
    float angularDragBase = 0.05f;
    std::vector<std::vector<engine::Vector2>> hullPaths;

    // Extrusions and cut faces.
    bool isExtrusion = false;
    FoodExtrusionFoodShapeType shapeType = FoodExtrusionFoodShapeType::None;
    bool hasSkin = false;
    engine::Bounds shapeBounds;
    int _insideFoodInstanceCount = 0;

    // Matrices: mesh to world, its inverse, and mesh to the root's local space (identity for a root).
    engine::Matrix4x4 localToWorldMatrix{1.0f};
    engine::Matrix4x4 worldToLocalMatrix{1.0f};
    engine::Matrix4x4 objectToRootLocalMatrix{1.0f};

    // Its table food (none while it lies on the tray), its tray food (none while it is out), its
    // plating food (none off the plate) and the transform of the one made last.
    engine::WeakRef<Food> sceneFood;
    engine::WeakRef<TrayFood> trayFood;
    engine::WeakRef<PlatingFood> platingFood;
    engine::WeakRef<engine::Transform> transform;

    // Rendering and taste state.
    float friedFactor = 0.0f; // 0.95 or more counts as burned
    std::array<FoodAffectance, kFoodEffectCount> condimentsAffectances;

    FoodType type() const { return blueprint ? blueprint->Type : FoodType::None; }
    bool IsBurned() const { return friedFactor >= 0.95f; }
    bool IsFreshFromBox() const { return isFreshFromBox; }
    bool isRoll() const { return rollShape != FoodRollShape::None; }
    bool IsRoot() const { return rootFoodInstance == this; }
    // Released by the manager: no root, mesh or points any more.
    bool IsReleased() const { return rootFoodInstance == nullptr; }

    // [SECTION] geometry
    void ConstructPathsFromHullData(const HullData& hullData);
    void UpdateDisplayMesh(const engine::Ref<engine::Mesh>& mesh);
    // Keeps a copy of the outlines, so a later change to the caller's list cannot reach them.
    void UpdateHullPaths(const std::vector<std::vector<engine::Vector2>>& paths);
    void SetExtrusionInfo(const engine::Bounds& extrusionBounds);
    engine::Bounds GetOriginalMeshBounds() const;
    bool IsConcaveMesh() const;
    void GetUVInfo(bool isHorizontalCut, engine::Vector2& offset, engine::Vector2& size, bool& flipOrientation) const;

    // [SECTION] matrices and bounds
    void UpdateTRS(const engine::Transform& transform);
    void FetchTRS();
    engine::Bounds GetCombinedBounds(bool normalizeRotation) const;
    engine::Bounds GetCombinedLocalBounds() const;
    void RootSwitchLocalTransform(const engine::Matrix4x4& parentsObjectTransform,
                                  const engine::Matrix4x4& newLocalTransform);

    // [SECTION] the attachment tree
    std::shared_ptr<FoodAttachmentPoint> AddAttachmentPoint(engine::Vector3 worldPos, engine::Vector3 worldNormal);
    std::shared_ptr<FoodAttachmentPoint> GetAttachmentPoint(const FoodInstance* other) const;
    void RemoveAttachmentPoint(const std::shared_ptr<FoodAttachmentPoint>& point);
    // Joins the other piece at the world position with a joint turned by `rotation` radians,
    // replacing any pair already between the two.
    void AttachFood(FoodInstance& other, engine::Vector3 worldPos, float rotation);
    // Joins two points; the other piece keeps its place in the world and joins this tree.
    void AttachFoodToAttachment(const std::shared_ptr<FoodAttachmentPoint>& thisPoint,
                                const std::shared_ptr<FoodAttachmentPoint>& otherPoint);
    void SwitchRootInstance(FoodInstance* newRoot, const FoodAttachmentPoint* comingFrom);
    // Re-bases the piece's matrices on a new root (the caller sets rootFoodInstance).
    void SwitchRootInstance(const FoodInstance& newRoot);
    void DettachFood(const FoodInstance& other);
    // The pieces at the other ends of the points, in point order, without itself and without
    // pieces already released; none (not an empty list) for a piece without points.
    std::unique_ptr<std::vector<FoodInstance*>> GetAttachedFoodInstances() const;
    // A piece that is not a root asks to go; a root does nothing.
    void DestroyFoodInstance();
    void SendDestroyFoodInstance();
    void SendCut() {}
    void ReleaseFoodInstanceReferences(bool destroyImmediately);
    // Who ends a piece that is not a root (the food manager, which owns the instances).
    static inline std::function<void(FoodInstance&)> destroyAttachedPiece;

    // [SECTION] remembered foods
    void RememberFood(const FoodInstance& other);
    void CopyRememberedFood(const FoodInstance& source);

    // [SECTION] rolls and extrusions
    bool IsRollInsideExtrudedFood() const { return !IsRoot() && isExtrusion; }
    int GetRollInsideExtrudedFoodCount() const;
    FoodExtrusionFoodShapeType GetRollInsideShape() const;
    bool IsRollInsideFillingLayerFood() const { return fillSliceHoles && offsetSliceHoles; }
    bool IsRollLayerFood() const { return !fillSliceHoles; }
    FoodInstance* GetInsideFillingFoodInstance();
    engine::Ref<engine::Mesh> GetCollisionMesh();
    FoodInstance* GetConsecutiveInsideFoodInstance();

    // [SECTION] drawing
    // Shows or hides the food where it lies: a table food's look goes on or off with its body
    // (moving again, or stopped as `DisablePhysics(disableMakingKinematic)` stops it); a food on
    // the plate only shows or hides. A piece in no scene has nothing to switch.
    void EnableRendering(bool enabled, bool disableMakingKinematic);
    void DisableRendering(bool disableMakingKinematic) { EnableRendering(false, disableMakingKinematic); }
    // Called each frame on a root by what shows it: draws each attached piece through the
    // render transform and, for a roll's sheet, its back side.
    void RenderAttachments(const engine::Transform& renderTransform, FoodMaterialType materialType);
    void Render(const engine::Transform& renderTransform, FoodMaterialType materialType);
    void RenderObject(const engine::Ref<engine::Material>& material, int layer);
    engine::Ref<engine::Material> GetMaterial() const;
    // The camera that draws a layer (none: every camera), filled by the restaurant.
    static inline std::function<engine::Ref<engine::Camera>(int)> cameraForLayer;

    // [SECTION] property blocks
    void SetPropertyBlock();
    void SetPropertyBlockFloat(int id, float value);
    // Gives the block in use to a renderer (and clears the renderer's when none is in use).
    void SetMaterialPropertyBlock(engine::Renderer& renderer) const;
    const engine::MaterialPropertyBlock* GetPropertyBlock() const { return _propBlock; }
    void StartPlatingPropertyBlock() { SetPropertyBlock(); }
    void SetPlatingPropertyBlock(float highlightAmount, float removalAmount, float zOffset);
    void EndPlatingPropertyBlock();
    void RenderShadowAxis(int axis);
    void SetShadowStrength(float lerp);
    void EndShadowStrength() { UnsetPropertyBlock(); }
    void UnsetPropertyBlock();

    // [SECTION] cooking
    void UpdateCookingState(FoodCookingState state, float delta);

    // [SECTION] tastes
    void AddFoodEffect(FoodEffect foodEffect, float ammount, float minValue, float maxValue);
    void AddFoodEffect(const FoodAffectance& foodAffectance, float minValue, float maxValue);
    float GetFoodAffectance(FoodEffect foodEffect) const;
    // One entry per effect, at the effect's position: its own amounts plus the blueprint's (whole
    // or cut). Nothing stored changes, so calls repeat.
    std::vector<FoodAffectance> GetFoodAffectances() const;
    void CopyCondimentsAffectance(const FoodInstance& source);
    // A condiment's particle hit the piece's scene object at `intersection` (world space).
    void OnCondimentParticleCollision(const Condiment& condiment, engine::Vector3 intersection);

private:
    void CreateCondimentAmounts();
    std::unique_ptr<engine::MaterialPropertyBlock> _propBlockInstance;
    engine::MaterialPropertyBlock* _propBlock = nullptr;
};

class SceneFoodDragger;
class ShadowOfFood;

// A food in a scene: the table food and, later, the plating food. Its look (the renderer's
// transform, the graphics pivot) may fly apart from the object itself: the graphics lerp carries
// it from a start pose (where the food left the tray) to its rest pose on the food, which keeps
// moving with the physics meanwhile. It draws its attached pieces at most once a frame, and its
// destruction from outside tells the food manager, unless the manager itself destroys it.
class GAMES_SUSHI_API SceneFood : public engine::Component {
public:
    SceneFood() = default;
    SceneFood(const SceneFood& o)
        : engine::Component(o), callDestroyEvent(o.callDestroyEvent), defaultMaterialType(o.defaultMaterialType) {}

    std::shared_ptr<FoodInstance> foodInstance;
    SceneFoodDragger* dragger = nullptr;
    ShadowOfFood* shadow = nullptr;
    // Whether the object's own destruction tells the food manager (cleared by the manager when it
    // destroys the object itself).
    bool callDestroyEvent = true;
    FoodMaterialType defaultMaterialType = FoodMaterialType::Normal;
    FoodMaterialType materialType = FoodMaterialType::Normal;
    // Told once per graphics lerp, as it passes 85 % of its time (the station takes the food then).
    std::function<void(SceneFood&)> onFinishFoodLerp;

    // Binds the look: `pivot` is the graphics pivot, whose local pose now is its rest pose.
    void BindGraphics(engine::Transform* pivot);
    // The look flies from the world pose (the scale is local) to its rest pose along the curve;
    // without one it takes the default (the first frame ends a curve of no length).
    void LerpGraphicsIntoScene(engine::Vector3 startPos, engine::Quaternion startRot, engine::Vector3 startScale,
                               const NormalizedVector3AnimationCurve* curve);
    // Right after a start: rotation along x, the scale per axis along (y, z, y).
    void AnimateGraphicsScaleLerpWith2Axises() { _isUsingYZForGraphicsScaleLerp = true; }
    bool IsLerpingGraphics() const { return _lerpGraphicsAnimationTime >= 0.0f; }
    float LerpGraphicsDuration() const { return _lerpGraphicsAnimationDuration; }
    float GetNormalizedLerpGraphicsAnimationTime() const {
        return _lerpGraphicsAnimationDuration > 0.0f ? _lerpGraphicsAnimationTime / _lerpGraphicsAnimationDuration
                                                     : _lerpGraphicsAnimationTime;
    }
    // The running lerp no longer changes the look's scale.
    void UpdateLerpGraphicsScale() { _lerpGraphicsStartScale = _lerpGraphicsEndScale; }
    // One frame of the graphics lerp (nothing while none runs).
    void StepGraphicsLerp(float dt);
    // Draws the attached pieces under the look, once per rendered frame; clears a pending render.
    void RenderAttachments();
    // The next late step draws them even when the look is not visible (after a cut).
    void ForceRender() { _isPendingToRender = true; }
    bool IsPendingToRender() const { return _isPendingToRender; }
    virtual FoodMaterialType GetMaterialType() const { return materialType; }
    // Stores the kind and gives the look the foods' shared material of that kind (a food with no
    // food material keeps the one it has).
    void SetMaterialType(FoodMaterialType type);
    void ResetMaterialType() { SetMaterialType(defaultMaterialType); }
    // Shapes the shadow for the current station and tells the look which way its shadow falls. A
    // station seen from above (no pull in y) lays the shadow on its table plane along z; one seen
    // from the front lays it along y, where a table food's shadow then finds the surface below it.
    // A roll's shadow follows the roll's own length and girth; any other food's is a little larger
    // than its look.
    void SetStationShadowConfig();
    // The view moved on to another station: what the food shows by its station follows.
    virtual void OnStationChange() { SetStationShadowConfig(); }
    // Switches the look's renderer; switched on, the attached pieces are drawn on the next late
    // step even before a camera has seen the look again.
    virtual void SetRendererEnabled(bool enabled);
    bool IsRendererEnabled() const;
    engine::Transform* GetRenderTransform() const { return _graphicsPivot; }
    engine::Quaternion GetEndRotation() const { return _lerpGraphicsEndRot; }
    engine::Vector3 GetEndScale() const { return _lerpGraphicsEndScale; }
    engine::Vector3 GetEndPosition() const { return _lerpGraphicsEndPos; }
    virtual float GetPhysicsPlaneOffset() const { return 0.0f; }
    void OnDestroy() override;

protected:
    virtual void OnLerpGraphics() {}

private:
    engine::Transform* _graphicsPivot = nullptr;
    float _lerpGraphicsAnimationTime = -1.0f;
    float _lerpGraphicsAnimationDuration = -1.0f;
    engine::Quaternion _lerpGraphicsStartRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _lerpGraphicsEndRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _lerpGraphicsStartPos{0.0f};
    engine::Vector3 _lerpGraphicsEndPos{0.0f};
    engine::Vector3 _lerpGraphicsStartScale{1.0f};
    engine::Vector3 _lerpGraphicsEndScale{1.0f};
    std::shared_ptr<NormalizedVector3AnimationCurve> _lerpGraphicsAnimationCurve;
    bool _isUsingYZForGraphicsScaleLerp = false;
    int _lastRenderFrame = -1;
    bool _isPendingToRender = false;
};

// The table food: a 2-D body lying on the station's table, its collider the food's own outlines
// (its hull paths, then one path per attached trash piece that collides), its mass its area. It
// squashes and knocks as it hits, notes when a finger last held it, counts taps for double taps,
// and on stations that fake depth it is kept on the station's plane and settles back onto it
// along the fall curve after a drag.
class GAMES_SUSHI_API Food : public SceneFood {
public:
    Food() = default;
    Food(const Food& o) : SceneFood(o) {}

    // Never touched: the last interaction time of a food no finger has held.
    static constexpr float kNever = -3.4028235e38f;

    // The frying pan's checks of whether the food lies outside it: when it last looked, and how
    // many checks in a row found it out.
    float outOfBoundsLastCheckTime = -1000.0f;
    int outOfBoundsCount = 0;
    engine::Ref<engine::Rigidbody2D> body;
    // A round collider, only for a food that has no outline at all.
    engine::Ref<engine::CircleCollider2D> circle;
    engine::Ref<engine::PolygonCollider2D> polygonCollider;
    engine::Ref<engine::MeshRenderer> renderer;
    // The body's mass as the collider was last rebuilt: the food's area.
    float polygonArea = 0.0f;
    float creationTime = 0.0f;

    // An attached piece whose outline is one path of the food's collider.
    struct SubFoodCollider {
        engine::Ref<engine::PolygonCollider2D> polygonCollider;
        int pathCount = 0; // the index of its path
        FoodInstance* foodInstance = nullptr;
        // Whether the ray, in the piece's own frame, crosses its outline.
        bool Raycast(const engine::Ray& ray) const;
    };

    // Told of each 2-D hit: a squash and the food's knock (the pan listens too).
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // A food that goes is forgotten by its instance.
    void OnDestroy() override;
    // Ready to follow the view into another station: it stops moving, and falls slowly meanwhile.
    void PrepareForStationTransition();
    // Arrived: it falls as it did.
    void MoveToNewStation();
    // Hands its instance's shader values (the fried look among them) to its renderer.
    void ApplyFried();
    // Impact squash, the flight into the scene, drag bookkeeping and the fake depth, each frame.
    void Update() override;
    // Its look for the current station: drawn as the plate's close view on the cutting board and
    // through the pan's mask on the hot plate (where the pan writes one), else plainly.
    void UpdateGraphics();
    // The look follows the station the food arrived at.
    void OnStationChange() override;

    // The whole food flies from its pose now (world position and rotation, local scale) to the
    // target along the curve's three parts (position, turn, scale); without a curve, the one of a
    // food taken out of a box. Its body rests meanwhile except on the stations that always keep
    // their physics; it moves again once the flight is over. A new flight starts from where the
    // food is then.
    void LerpIntoScene(engine::Vector3 targetPos, engine::Quaternion targetRotation, engine::Vector3 targetScale,
                       const NormalizedVector3AnimationCurve* animationCurve);
    bool IsLerping() const { return _lerpAnimationTime >= 0.0f; }
    void UpdateLerpTarget(engine::Vector3 target) { _lerpEndPos = target; }
    engine::Vector3 LerpTarget() const { return _lerpEndPos; }
    // With `disableMakingKinematic` the body stops being pushed (kinematic); without, it stops
    // being simulated, except where the station always keeps physics.
    void DisablePhysics(bool disableMakingKinematic);
    // Simulated and pushed about again.
    void EnablePhysics();
    // No station, or the cutting board, the hot plate or the shape machine's table: their foods
    // never stop being simulated.
    bool IsAllwaysOnPhysicsStation() const;
    bool HasPhysics() const;
    // Draws the pieces attached to its instance, once a frame.
    void LateUpdate() override;

    // Once its body, collider and look are made: its creation time, never held, its first fall
    // and its look's own scale and turn.
    void Bind();
    // Rebuilds the collider from the instance's outlines (nothing without any); the mass follows.
    void UpdatePhysics();
    void AddCollider(FoodInstance& attachedFood);
    void RemoveCollider(const FoodInstance& attachedFood);
    const SubFoodCollider* GetSubFoodCollider(const FoodInstance& attachedFood) const;
    const std::vector<SubFoodCollider>& subFoodColliders() const { return _subFoodColliders; }
    // How far the collider reaches from the food's pivot.
    float Radius() const;

    void UpdateDrag(float linearDrag, float angularDrag);
    // The station's plane (a unit normal and its distance: n.p + distance is 0 on it).
    void UpdatePhysicsPlane(engine::Vector3 normal, float distance, bool depthFakePhysicsEnabled);
    engine::Vector3 physicsPlaneNormal() const { return _planeNormal; }
    float physicsPlaneDistance() const { return _planeDistance; }
    bool depthFakePhysicsEnabled() const { return _depthFakePhysicsEnabled; }
    // Half the display mesh's depth on stations that fake depth, else 0.
    float GetPhysicsPlaneOffset() const override;

    bool IsDraggable() const { return _isDraggable; }
    bool HasDragger() const { return dragger != nullptr; }
    void DisableInteractions();
    void EnableInteractions();
    float GetLastInteractionTime() const { return _lastInteractionTime; }
    // Seconds since the food was made or last held.
    float GetActiveTime() const;
    // Counts a tap: true from the second on.
    bool CheckDoubleTap() { return ++_tapCount >= 2; }
    void ResetTapCount() { _tapCount = 0; }
    // Starts the squash of a hit (normalised 0..1); none while one runs or for no strength.
    void ReactToCollision(engine::Vector3 point, float normalizedImpact);
    // A toss of the pan the food lies in: its look spins about its way of travel (and about the
    // view's axis) along the pan's jump curve, harder for a heavier food, one further from `point`
    // (the pan's middle) and a faster one, at a pace a little different each toss. Its body is
    // thrown by the pan itself; a toss while one runs is ignored. The look also rises off the
    // table along the pan's jump height curve, as high as its weight and distance from `point`
    // give, and comes back down onto the food.
    void Jump(engine::Vector3 point, float strength);
    bool IsJumping() const { return _fakeJumpAnimationTime >= 0.0f; }
    float JumpRotationStrength() const { return _fakeJumpRotationStrength; }
    float JumpHeightStrength() const { return _fakeJumpHeightStrength; }
    // The rise the toss adds to the look now, in the look's parent's space (none at rest).
    engine::Vector3 JumpLift() const { return _fakeJumpLift; }
    bool IsReacting() const { return _impactAnimationTime >= 0.0f; }
    // In the hot plate's pan: the body moves in the flat area `world` (the pan at rest) while its
    // look is put, each frame, where the body's place in that area lies on `remap` (the pan as it
    // moves, tilts and is knocked), a little higher towards the pan's sides, gliding there. With
    // no pivots the look is back on the body.
    void RemapGraphicsFromTo(const engine::Ref<engine::Transform>& world, const engine::Ref<engine::Transform>& remap);
    bool HasRemapping() const { return _remapped; }

private:
    engine::Transform* Graphics() const;
    // Puts the look where the pan shows the body's place (nothing without a remap).
    void StepRemap(float dt);
    engine::WeakRef<engine::Transform> _worldPivot;
    engine::WeakRef<engine::Transform> _remapPivot;
    bool _remapped = false;
    engine::Vector3 _lerpedPos{0.0f};         // where the look glides to on the pan
    engine::Vector3 _remapRestLocalPos{0.0f}; // the look's own place on the body, kept while remapped
    bool _isDraggable = true;
    int _tapCount = 0;
    float _lastInteractionTime = kNever;
    bool _depthFakePhysicsEnabled = false;
    engine::Vector3 _planeNormal{0.0f, 0.0f, -1.0f};
    float _planeDistance = 0.0f;
    bool _hasDepthFakeStart = false;
    engine::Vector3 _depthFakeStartPos{0.0f};
    bool _hasGraphicsStartRotation = false;
    engine::Quaternion _graphicsStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _graphicsOrigRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasGraphicsOriginalScale = false;
    engine::Vector3 _graphicsOriginalScale{1.0f};
    float _originalGravityScale = 1.0f;
    NormalizedVector3AnimationCurve _lerpFoodTRSCurve;
    float _lerpAnimationTime = -1.0f;
    float _lerpAnimationDuration = -1.0f;
    engine::Vector3 _lerpStartPos{0.0f}, _lerpEndPos{0.0f};
    engine::Quaternion _lerpStartRot{1.0f, 0.0f, 0.0f, 0.0f}, _lerpEndRot{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _lerpStartScale{1.0f}, _lerpEndScale{1.0f};
    float _impactAnimationTime = -1.0f;
    float _impactAnimationDuration = 0.0f;
    float _impactAnimationSpeed = 1.0f;
    float _impactAnimationStrength = 0.0f;
    engine::Vector3 _impactPoint{0.0f};
    float _fakeJumpAnimationTime = -1.0f;
    float _fakeJumpAnimationDuration = 0.0f;
    float _fakeJumpRotationStrength = 0.0f;
    float _fakeJumpHeightStrength = 0.0f;
    engine::Vector3 _fakeJumpLift{0.0f}; // the lift now added to the look's local position
    float _fakeJumpRandom = 1.0f;
    engine::Vector3 _fakeJumpAxis{0.0f};
    NormalizedVector3AnimationCurve _fakeJumpCurve;
    std::vector<SubFoodCollider> _subFoodColliders;
};

// The tray food: the food's picture on a tray spot.
class GAMES_SUSHI_API TrayFood : public engine::Component {
public:
    TrayFood() = default;
    TrayFood(const TrayFood& o) : engine::Component(o) {}

    std::shared_ptr<FoodInstance> foodInstance;
    engine::Ref<engine::MeshRenderer> renderer;
    int spot = -1;
    // The plate it lies on (none while it is on its way elsewhere), the last plate it lay on, and
    // its place in that plate's stack. The plate lays it out at its own size and facing; a dragged
    // food is left where its finger puts it.
    TrayPlate* trayPlate = nullptr;
    TrayPlate* lastTrayPlate = nullptr;
    int plateLevel = -1;
    engine::Vector3 originalScale{1.0f};
    engine::Quaternion baseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool dragged = false;
    // Held by a finger: whether it is over the tray, and the change of its size (on top of its
    // rest size) as it is held off the tray where no food may be put down: it shrinks toward
    // the size it first showed at (a roll half as far), and grows back over the tray. Times in
    // seconds (-1 when no change runs).
    static constexpr float kStartScale = 0.6f;
    bool isOverTray = true;
    engine::Vector3 scaleOffset{0.0f};
    engine::Vector3 scaleStart{0.0f}, scaleEnd{0.0f};
    float scaleTime = -1.0f;
    // A step of that change: over the tray or not now, along the curves given (a plain ease of a
    // quarter second without).
    void UpdateDragScale(bool overTray, float dt, const Vector2AnimationCurve* toScene = nullptr,
                         const Vector2AnimationCurve* toTray = nullptr);
    // A table food parked here on a station change: the station it came from (0 for none) and its
    // pose there, to go back to.
    int originalStation = 0;
    engine::Vector3 originalStationPosition{0.0f};
    engine::Quaternion originalStationRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 originalStationScale{1.0f};
    // Its resting orientation on its plate (the plate turns it by this on top of its facing), worked
    // out from the food's shape each time it is put on a plate: on a normal plate a round food
    // leans back 25 degrees towards the child; a long one (one side over 1.3 times the other) lies
    // across, tipped, with a random roll of up to 45 degrees; on other plates a long food stands
    // along the tray's up and a round one keeps its facing. A long food whose up side would face
    // down is turned over; a round food never is.
    static constexpr float kElongatedAspect = 1.3f;
    void FetchRotation();
    engine::Quaternion GetOriginalTrayRotation();
    bool IsElongated() const { return _elongated; }
    // Put on the plate at that stack level (called by the plate).
    void SetTrayPlate(TrayPlate* plate, int level);
    // Whether its renderer is on (off once its world size drops to 0.01 or below).
    bool IsVisible() const { return _isVisible; }
    void OnDestroy() override;
    // Keeps its picture's shader values and draws the pieces attached to its instance; steers the
    // shadow its table food left while that shadow still flies.
    void LateUpdate() override;
    // The shadow the food's table food left flying toward the tray: each frame it aims at the
    // point of the station's plane under this food across (its height and depth kept from where
    // it first aimed), turning with the food, until it is gone.
    void AnimateShadowDisappear(ShadowOfFood& shadow);
    engine::Vector3 GetShadowTarget() const;
    bool HasLeavingShadow() const { return _shadow != nullptr; }
    // Taken out of the tray onto the table: the picture, no longer on a plate, flies over the
    // scene to where the table food lies as the tray's view shows it, taking that food's turn and
    // size; the table food stays hidden (its body still, or kinematic with
    // `disableMakingKinematic`) until the picture lands, then shows again and the picture goes.
    // The game's curves give the path, turn and size, played over `duration` seconds. A table
    // food within 2 tray units of the picture wakes at once and the picture keeps closer to its
    // size. The flight ends early when the table food goes.
    void LerpIntoScene(const engine::Ref<Food>& target, float duration, bool disableMakingKinematic);
    bool IsLerpingIntoScene() const { return _lerpFromTrayTime >= 0.0f; }
    // The local size at which the picture covers as much of the tray's view as the food does in
    // the scene (its current size where that cannot be measured).
    float GetToSceneRescaleFactor() const;

private:
    // A step of that flight; false once it has ended (this picture is then being destroyed).
    bool UpdateLerpIntoScene(float dt);
    void EndLerpIntoScene();
    engine::WeakRef<Food> _lerpingIntoSceneFood;
    float _lerpFromTrayTime = -1.0f;
    float _lerpFromTrayDuration = 0.0f;
    engine::Vector3 _lerpFromTrayStartPosition{0.0f}, _lerpFromTrayStartScale{1.0f}, _lerpFromTrayEndScale{1.0f};
    engine::Quaternion _lerpFromTrayStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::AnimationCurve _lerpFromTrayScaleCurve;
    ShadowOfFood* _shadow = nullptr;
    int _shadowUses = 0;
    engine::Vector3 _shadowDisappearTargetPosition{0.0f};
    engine::Quaternion _originalTrayRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _hasFetchedRotation = false;
    bool _elongated = false;
    bool _isVisible = true;
};

// The instance as the child sees it, under `go`: its own mesh (else its blueprint's look) drawn
// with the foods' shared material and the instance's shader values. Returns the renderer.
GAMES_SUSHI_API engine::Ref<engine::MeshRenderer> AddFoodRenderer(const engine::Ref<engine::GameObject>& go,
                                                                  FoodInstance& instance);

// The food's look: its display mesh, else its built model, else a round stand-in of its colour.
GAMES_SUSHI_API engine::Ref<engine::Mesh> FoodLookMesh(const FoodBlueprint& blueprint);
// The built model of that name ("Models/<name>.mesh"), or none.
GAMES_SUSHI_API engine::Ref<engine::Mesh> FoodModelMesh(const std::string& name);
// A round look of the blueprint's radius and colour under `go`, with a material of its own (the
// interface's round buttons and the pan's flames use it too). Returns the renderer.
GAMES_SUSHI_API engine::Ref<engine::MeshRenderer> AddFoodLook(const engine::Ref<engine::GameObject>& go,
                                                              const FoodBlueprint& blueprint);

} // namespace Maroki
