// The food model (see the header).
#include "games/sushi/food/Food.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FoodMaterials.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// The table is read by the enum's numeric value, so each name must sit at the index of its
// enumerator and a new food type needs its name in the same place. A value outside the table,
// negative ones included, gives "?" instead of reading past the end.
const char* ToString(FoodType type) {
    static const char* const kNames[] = {
        "None",         "TRASH",        "TUNA",       "TUNA_FILET",   "NORI_SHEET",   "BREAD_SHEET",
        "LEAF_SHEET",   "TOFU_SHEETS",  "RED_CHILI",  "YELLOW_CHILI", "OCTOPUS",      "CUCUMBER",
        "WATERMELON",   "SPRING_ONION", "PLUM",       "RICE",         "STRAWBERRY",   "POTATO",
        "SWEET_POTATO", "TOMATO",       "SALMON",     "AVOCADO",      "TOFU",         "SALAMI",
        "SHRIMP",       "MUSHROOM",     "LETTUCE",    "BEEF",         "CARROT",       "URCHIN",
        "ASPARAGUS",    "RADDISH",      "CANDY_CANE", "GINGER",       "URCHIN_SHELL", "SQUID"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}

// [SECTION] Blueprints -------------------------------------------------------------------------------

std::string FoodBlueprint::GetDisplayName() const {
    static constexpr std::string_view kSuffix = "_blueprint";
    std::string out = name;
    // The search starts again from the front after each cut, so text that joins up into the suffix
    // is removed as well: "a_blue_blueprintprint" becomes "a_blueprint" and then "a".
    for (auto at = out.find(kSuffix); at != std::string::npos; at = out.find(kSuffix)) out.erase(at, kSuffix.size());
    return out;
}

engine::Bounds FoodBlueprint::GetDisplayMeshBounds() const {
    return DisplayMesh ? DisplayMesh->bounds() : engine::Bounds();
}

// [SECTION] Food instance: identity and geometry ---------------------------------------------------------

namespace {

using engine::Bounds;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

constexpr float kAffectanceMax = FoodAffectance::FOOD_AFFECTANCE_MAX;

// One NaN or infinite cell is enough to refuse the matrix. RenderObject relies on this to skip a
// draw rather than submit a broken pose.
bool FiniteMatrix(const Matrix4x4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

// A matrix made of a translation, a rotation and a scale: finite, affine and not flat.
bool ValidTRS(const Matrix4x4& m) {
    if (!FiniteMatrix(m)) return false;
    // The first index is the column, so these four cells are the bottom row, which must read 0, 0,
    // 0, 1 for the matrix to be affine.
    if (m[0][3] != 0.0f || m[1][3] != 0.0f || m[2][3] != 0.0f || m[3][3] != 1.0f) return false;
    // The determinant of the 3x3 part is the volume scale. A uniform scale of 0.001 gives 1e-9 and
    // passes, one of 0.00001 gives 1e-15 and counts as flat, since such a matrix can't be inverted
    // reliably.
    return std::abs(glm::determinant(glm::mat3(m))) > 1.0e-12f;
}

// The box carried through the matrix, axis-aligned again.
Bounds Carried(const Bounds& b, const Matrix4x4& m) {
    Bounds out;
    out.center = engine::MultiplyPoint3x4(m, b.center);
    // Each half axis is carried as a direction, without the translation, and the absolute parts
    // are added up. Half sizes (2, 1, 0) turned a quarter about z give (0, 2, 0) and (-1, 0, 0),
    // so the new half sizes are (1, 2, 0).
    const Vector3 x = engine::MultiplyVector(m, {b.extents.x, 0.0f, 0.0f});
    const Vector3 y = engine::MultiplyVector(m, {0.0f, b.extents.y, 0.0f});
    const Vector3 z = engine::MultiplyVector(m, {0.0f, 0.0f, b.extents.z});
    out.extents = glm::abs(x) + glm::abs(y) + glm::abs(z);
    return out;
}

// Both boxes are axis-aligned, so taking in the two opposite corners takes in the whole box.
void Grow(Bounds& into, const Bounds& b) {
    into.Encapsulate(b.min());
    into.Encapsulate(b.max());
}

} // namespace

// A new piece is its own root; it stays so until an attachment moves it under another one.
FoodInstance::FoodInstance() : rootFoodInstance(this) { CreateCondimentAmounts(); }

// Without the flag, or without a blueprint, the piece starts with no mesh and no hull paths and
// isWhole is not set, so the caller has to supply the shape through UpdateDisplayMesh and
// UpdateHullPaths.
FoodInstance::FoodInstance(std::shared_ptr<const FoodBlueprint> source, bool createMeshAndCollisions)
    : blueprint(std::move(source)), rootFoodInstance(this) {
    if (createMeshAndCollisions && blueprint) {
        isWhole = true;
        if (blueprint->DisplayMesh) {
            // The mesh is copied because sprays paint into its vertex colours. Sharing the
            // blueprint's mesh would stain every food made from that blueprint.
            displayMesh = engine::MakeRef<engine::Mesh>(*blueprint->DisplayMesh);
            // Rice shows no colour of its own: its grains are white through the material.
            if (blueprint->Type == FoodType::RICE)
                displayMesh->SetColors32(
                    std::vector<engine::Color32>(displayMesh->vertices().size(), engine::Color32(0, 0, 0, 0)));
        }
        if (blueprint->HullData) ConstructPathsFromHullData(*blueprint->HullData);
    }
    CreateCondimentAmounts();
}

FoodInstance::~FoodInstance() = default;

void FoodInstance::CreateCondimentAmounts() {
    // Each slot is given the effect whose number is its index. AddFoodEffect checks this pairing
    // before it writes, and the getters index straight into the array.
    for (int e = 0; e < kFoodEffectCount; ++e) condimentsAffectances[e] = {static_cast<FoodEffect>(e), 0.0f};
}

void FoodInstance::ConstructPathsFromHullData(const HullData& hullData) {
    hullPaths.clear();
    hullPaths.reserve(hullData.paths.size());
    for (const auto& p : hullData.paths) hullPaths.push_back(p.path);
}

// A new look means the food was changed, so isWhole is cleared and GetFoodAffectances reads the
// blueprint's piece tastes from then on. The mesh filter on the table is given the same mesh
// object that is kept here, so both must be swapped together.
void FoodInstance::UpdateDisplayMesh(const engine::Ref<engine::Mesh>& mesh) {
    displayMesh = mesh;
    isWhole = false;
    isFreshFromBox = false;
    if (auto food = sceneFood.Lock()) {
        if (auto filter = food->renderer ? food->renderer->GetComponent<engine::MeshFilter>() : nullptr)
            filter->SetSharedMesh(mesh);
        // Its shadow takes the new look's footprint.
        if (auto* shadows = ShadowManager::Instance()) shadows->SetShadowMesh(*food);
    }
}

void FoodInstance::UpdateHullPaths(const std::vector<std::vector<engine::Vector2>>& paths) { hullPaths = paths; }

// Once set, these bounds stand in for the blueprint's in GetOriginalMeshBounds, the cut texture
// comes from the peeled and front regions in GetUVInfo, and the food no longer counts as concave.
void FoodInstance::SetExtrusionInfo(const Bounds& extrusionBounds) {
    isExtrusion = true;
    shapeBounds = extrusionBounds;
}

Bounds FoodInstance::GetOriginalMeshBounds() const {
    if (isExtrusion) return shapeBounds;
    return blueprint ? blueprint->GetDisplayMeshBounds() : Bounds();
}

// The blueprint's flag describes the food in its first shape only. A roll, a shaped food or an
// extrusion has another outline, so the flag is ignored for them.
bool FoodInstance::IsConcaveMesh() const {
    return blueprint && blueprint->isConcaveMesh && rollShape == FoodRollShape::None &&
           shapeType == FoodExtrusionFoodShapeType::None && !isExtrusion;
}

void FoodInstance::GetUVInfo(bool isHorizontalCut, engine::Vector2& offset, engine::Vector2& size,
                             bool& flipOrientation) const {
    // The outputs are cleared first, so a food without a blueprint hands back an empty region with
    // no flip instead of whatever the caller had in its variables.
    offset = size = engine::Vector2(0.0f);
    flipOrientation = false;
    if (!blueprint) return;
    const FoodBlueprint& b = *blueprint;
    // An extrusion returns before the flip is looked up, so its regions are used unflipped.
    if (isExtrusion) {
        offset = isHorizontalCut ? b.PeeledOffset : b.FrontOffset;
        size = isHorizontalCut ? b.PeeledOffsetSize : b.FrontOffsetSize;
        return;
    }
    offset = isHorizontalCut ? b.HorizontalInsideOffset : b.VerticalInsideOffset;
    size = isHorizontalCut ? b.HorizontalInsideOffsetSize : b.VerticalInsideOffsetSize;
    flipOrientation =
        isHorizontalCut ? b.isHorizontalSliceLayoutHorizontalInTexture : b.isVerticalSliceLayoutHorizontalInTexture;
}

// [SECTION] Food instance: matrices and bounds ---------------------------------------------------------

void FoodInstance::UpdateTRS(const engine::Transform& t) {
    localToWorldMatrix = t.localToWorldMatrix();
    worldToLocalMatrix = t.worldToLocalMatrix();
    // With the identity here the piece's own space and the root's local space are the same, which
    // is right for a piece that carries the transform itself.
    objectToRootLocalMatrix = Matrix4x4(1.0f);
}

// Refreshes the stored matrices from the live transforms. A food on the table takes its own
// transform; a piece without a table food is placed by its root's transform and its stored pose
// under that root. If no transform is there, the old world matrix stays and only its inverse is
// renewed.
void FoodInstance::FetchTRS() {
    if (!sceneFood.Lock()) {
        auto rootTransform = rootFoodInstance ? rootFoodInstance->transform.Lock() : nullptr;
        if (rootTransform) localToWorldMatrix = rootTransform->localToWorldMatrix() * objectToRootLocalMatrix;
    } else if (auto own = transform.Lock()) {
        localToWorldMatrix = own->localToWorldMatrix();
    }
    worldToLocalMatrix = glm::inverse(localToWorldMatrix);
}

// Measures the piece in world space, with the pieces attached to it when it has a transform of its
// own. A released piece or one without a mesh gives empty bounds, and one whose root has no
// transform gives the bare mesh bounds, unmoved.
Bounds FoodInstance::GetCombinedBounds(bool normalizeRotation) const {
    if (!displayMesh || !rootFoodInstance) return Bounds();
    const Bounds b = displayMesh->bounds();
    auto rootTransform = rootFoodInstance->transform.Lock();
    if (!rootTransform) return b;
    // With normalizeRotation the root's turn is left out and only its position and local scale are
    // used, so the size does not swell as a long food is turned on the table.
    Matrix4x4 m = normalizeRotation
                      ? engine::TRS(rootTransform->position(), engine::Quat::identity, rootTransform->localScale())
                      : rootTransform->localToWorldMatrix();
    auto own = transform.Lock();
    // A piece with its own transform is already placed by it; only one carried by the root needs
    // its pose under the root added.
    if (!own) m = m * objectToRootLocalMatrix;
    Bounds out = Carried(b, m);
    // Links run both ways, so an attached piece has a point leading back to this one. Attached
    // pieces are expected to have no transform of their own: that makes them skip this loop and
    // ends the walk.
    if (own)
        for (const auto& point : foodAttachments) {
            auto other = point ? point->connectedPoint.lock() : nullptr;
            if (other && other->ownerInstance && !other->ownerInstance->IsReleased())
                Grow(out, other->ownerInstance->GetCombinedBounds(false));
        }
    return out;
}

Bounds FoodInstance::GetCombinedLocalBounds() const {
    return displayMesh && rootFoodInstance ? displayMesh->bounds() : Bounds();
}

void FoodInstance::RootSwitchLocalTransform(const Matrix4x4& parentsObjectTransform, const Matrix4x4& newLocal) {
    localToWorldMatrix = newLocal;
    objectToRootLocalMatrix = parentsObjectTransform * newLocal;
}

// [SECTION] Food instance: the attachment tree ---------------------------------------------------------

std::shared_ptr<FoodAttachmentPoint> FoodInstance::AddAttachmentPoint(Vector3 worldPos, Vector3 worldNormal) {
    const Matrix4x4 rootWorldToLocal = rootFoodInstance ? rootFoodInstance->worldToLocalMatrix : worldToLocalMatrix;
    // Read from right to left: world to the root's local space, then out of the pose under the
    // root into this piece's own space. The point therefore stays right however the root moves
    // later.
    const Matrix4x4 m = glm::inverse(objectToRootLocalMatrix) * rootWorldToLocal;
    auto point = std::make_shared<FoodAttachmentPoint>(this, engine::MultiplyPoint3x4(m, worldPos),
                                                       engine::MultiplyVector(m, worldNormal));
    foodAttachments.push_back(point);
    return point;
}

// Returns this piece's own point, not the partner's: the first one whose partner belongs to the
// other piece. Partners are held weakly, so a point whose partner is gone is passed over.
std::shared_ptr<FoodAttachmentPoint> FoodInstance::GetAttachmentPoint(const FoodInstance* other) const {
    for (const auto& point : foodAttachments) {
        auto connected = point ? point->connectedPoint.lock() : nullptr;
        if (connected && connected->ownerInstance == other) return point;
    }
    return nullptr;
}

void FoodInstance::RemoveAttachmentPoint(const std::shared_ptr<FoodAttachmentPoint>& point) {
    if (!point) return;
    auto it = std::find(foodAttachments.begin(), foodAttachments.end(), point);
    if (it != foodAttachments.end()) foodAttachments.erase(it);
}

void FoodInstance::AttachFood(FoodInstance& other, Vector3 worldPos, float rotation) {
    if (&other == this) return;
    // The old points are looked up before the new ones are added. Looked up afterwards, a first
    // attachment would find its own fresh points and remove them at the end.
    auto oldThis = GetAttachmentPoint(&other);
    auto oldOther = other.GetAttachmentPoint(this);
    // The angle runs from straight up towards +x: 0 gives (0, 1, 0) and a quarter turn gives (1,
    // 0, 0). The other food gets the opposite normal, as the two sides face each other.
    const Vector3 n{std::sin(rotation), std::cos(rotation), 0.0f};
    auto pointHere = AddAttachmentPoint(worldPos, n);
    auto pointThere = other.AddAttachmentPoint(worldPos, -n);
    AttachFoodToAttachment(pointHere, pointThere);
    RemoveAttachmentPoint(oldThis);
    other.RemoveAttachmentPoint(oldOther);
}

void FoodInstance::AttachFoodToAttachment(const std::shared_ptr<FoodAttachmentPoint>& thisPoint,
                                          const std::shared_ptr<FoodAttachmentPoint>& otherPoint) {
    if (!thisPoint || !otherPoint) return;
    if (thisPoint->ownerInstance == otherPoint->ownerInstance) {
        engine::Debug::Log("Trying to attach food to itself. This shouldn't be allowed!");
        return;
    }
    // The point must already be in this piece's list, because the later walks over the pieces
    // start from that list; a point that was made elsewhere or removed is refused.
    if (std::find(foodAttachments.begin(), foodAttachments.end(), thisPoint) == foodAttachments.end()) return;
    FoodInstance* other = otherPoint->ownerInstance;
    if (!other || !other->rootFoodInstance || !rootFoodInstance) return;
    // Finds where the other piece lies as seen from this one. With a root at x = 10, this piece 2
    // further on and the other at x = 15, g is 15, x takes away 12 and y comes out as 3.
    const Matrix4x4 g = other->rootFoodInstance->localToWorldMatrix * other->objectToRootLocalMatrix;
    const Matrix4x4 x = glm::inverse(objectToRootLocalMatrix) * rootFoodInstance->worldToLocalMatrix;
    const Matrix4x4 y = x * g;
    // From here on, the other piece's localToWorldMatrix holds its pose relative to this piece,
    // not to the world. The root switch below reads it that way, and the next FetchTRS or Render
    // writes the world pose again.
    other->localToWorldMatrix = y;
    // Continuing the example, this piece sits 2 from the root and the other 3 from this piece, so
    // its pose under the shared root is 5, which leaves it where it was in the world.
    other->objectToRootLocalMatrix = objectToRootLocalMatrix * y;
    // Both ends are linked before the root is switched, because SwitchRootInstance follows
    // connectedPoint back to the piece it came from to work out the pose.
    thisPoint->connectedPoint = otherPoint;
    otherPoint->connectedPoint = thisPoint;
    thisPoint->SendSwitchRootInstance(rootFoodInstance);
}

void FoodInstance::SwitchRootInstance(FoodInstance* newRoot, const FoodAttachmentPoint* comingFrom) {
    // A piece already under the new root stops here, which keeps the two-way links from sending
    // the switch round in circles.
    if (newRoot == rootFoodInstance) return;
    auto from = comingFrom ? comingFrom->connectedPoint.lock() : nullptr;
    if (newRoot == this) objectToRootLocalMatrix = localToWorldMatrix;
    else if (from && from->ownerInstance)
        objectToRootLocalMatrix = from->ownerInstance->objectToRootLocalMatrix * localToWorldMatrix;
    // Every point of the list is this piece's own, so the walk goes no further than this piece.
    const FoodInstance* fromOwner = comingFrom ? comingFrom->ownerInstance : nullptr;
    // The list is copied because the calls below run the switch on other pieces, and a change to
    // the list would break a loop over it.
    const auto points = foodAttachments;
    for (const auto& point : points)
        if (point && point.get() != comingFrom && point->ownerInstance != fromOwner)
            point->SendSwitchRootInstance(newRoot);
    rootFoodInstance = newRoot;
}

// Moves the stored pose under another root while the piece keeps its place in the world. Only
// matrices change: rootFoodInstance still names the old root afterwards, so setting it is left to
// the caller.
void FoodInstance::SwitchRootInstance(const FoodInstance& newRoot) {
    // A flat or non-finite pose can't be inverted a few lines below, so it is replaced by no
    // offset from the root.
    if (!ValidTRS(objectToRootLocalMatrix)) objectToRootLocalMatrix = Matrix4x4(1.0f);
    if (rootFoodInstance) localToWorldMatrix = rootFoodInstance->localToWorldMatrix * objectToRootLocalMatrix;
    worldToLocalMatrix = glm::inverse(localToWorldMatrix);
    // The world pose had to be worked out from the old root first; here it is expressed in the new
    // one. A piece at world x = 5 under a new root at x = 3 gets a pose of 2.
    objectToRootLocalMatrix = newRoot.worldToLocalMatrix * localToWorldMatrix;
}

void FoodInstance::DettachFood(const FoodInstance& other) {
    if (&other == this) return;
    for (auto it = foodAttachments.rbegin(); it != foodAttachments.rend(); ++it) {
        auto connected = *it ? (*it)->connectedPoint.lock() : nullptr;
        if (connected && connected->ownerInstance == this) {
            // A reverse iterator's base() lies one past its element, so the next one's base() is
            // the element itself. Erasing spoils the iterators, hence the return right after it.
            foodAttachments.erase(std::next(it).base());
            return;
        }
    }
}

// Gives null when there are no points at all, but an empty list when points exist and lead to no
// live piece, so callers must test the pointer first. The pieces are not owned by the list, and
// one joined by two points is listed twice.
std::unique_ptr<std::vector<FoodInstance*>> FoodInstance::GetAttachedFoodInstances() const {
    if (foodAttachments.empty()) return nullptr;
    auto out = std::make_unique<std::vector<FoodInstance*>>();
    for (const auto& point : foodAttachments) {
        auto connected = point ? point->connectedPoint.lock() : nullptr;
        FoodInstance* other = connected ? connected->ownerInstance : nullptr;
        if (other && other != this && !other->IsReleased()) out->push_back(other);
    }
    return out;
}

// Ends an attached piece through the destroyAttachedPiece callback. A root is left alone here, as
// is a piece already released, and without a callback nothing happens.
void FoodInstance::DestroyFoodInstance() {
    if (IsReleased() || IsRoot()) return;
    if (destroyAttachedPiece) destroyAttachedPiece(*this);
}

void FoodInstance::SendDestroyFoodInstance() {
    const auto points = foodAttachments; // ending a piece may change the lists
    for (const auto& point : points)
        if (point) point->SendDestroyFoodInstance();
}

void FoodInstance::ReleaseFoodInstanceReferences(bool destroyImmediately) {
    // Only the piece's own mesh is destroyed. The blueprint's mesh is shared with other foods and
    // must outlive this one.
    if (destroyImmediately && displayMesh && (!blueprint || displayMesh != blueprint->DisplayMesh))
        engine::Object::DestroyImmediate(displayMesh);
    displayMesh = nullptr;
    // _propBlock points into _propBlockInstance, so it is cleared together with its owner and
    // can't be left dangling.
    _propBlock = nullptr;
    _propBlockInstance.reset();
    sceneFood = {};
    trayFood = {};
    transform = {};
    // Without a root the drawing, bounds and attaching methods return early, so a stray call on a
    // released piece does no harm to the others.
    rootFoodInstance = nullptr;
    foodAttachments.clear();
}

// [SECTION] Food instance: remembered foods and rolls ----------------------------------------------------

void FoodInstance::RememberFood(const FoodInstance& other) {
    // A type is remembered once, but the tastes are added at every call: two tunas leave one TUNA
    // entry and twice the tuna's amounts, up to the limit. The amounts added include the other
    // food's blueprint tastes.
    const FoodType t = other.type();
    if (std::find(rememberedFoodTypes.begin(), rememberedFoodTypes.end(), t) == rememberedFoodTypes.end())
        rememberedFoodTypes.push_back(t);
    for (const auto& a : other.GetFoodAffectances())
        AddFoodEffect(a.foodEffect, a.amount, -kAffectanceMax, kAffectanceMax);
}

// Only the types are merged, without doubles. The taste amounts travel separately, through
// CopyCondimentsAffectance.
void FoodInstance::CopyRememberedFood(const FoodInstance& source) {
    for (FoodType t : source.rememberedFoodTypes)
        if (std::find(rememberedFoodTypes.begin(), rememberedFoodTypes.end(), t) == rememberedFoodTypes.end())
            rememberedFoodTypes.push_back(t);
}

namespace {
// The inside pieces of a root, in point order.
std::vector<FoodInstance*> InsidePieces(const FoodInstance& root) {
    std::vector<FoodInstance*> out;
    if (auto attached = root.GetAttachedFoodInstances())
        for (FoodInstance* piece : *attached)
            if (piece->IsRollInsideExtrudedFood()) out.push_back(piece);
    return out;
}
} // namespace

int FoodInstance::GetRollInsideExtrudedFoodCount() const {
    return IsRoot() ? static_cast<int>(InsidePieces(*this).size()) : 0;
}

// With several inside pieces, the one attached last decides the shape.
FoodExtrusionFoodShapeType FoodInstance::GetRollInsideShape() const {
    if (!IsRoot()) return FoodExtrusionFoodShapeType::None;
    const auto inside = InsidePieces(*this);
    return inside.empty() ? FoodExtrusionFoodShapeType::None : inside.back()->shapeType;
}

// Attached pieces are searched before the root itself, so a filling inside a roll wins over a root
// that is a filling layer too. A piece that isn't a root gives null.
FoodInstance* FoodInstance::GetInsideFillingFoodInstance() {
    if (!IsRoot()) return nullptr;
    if (auto attached = GetAttachedFoodInstances())
        for (FoodInstance* piece : *attached)
            if (piece->IsRollInsideFillingLayerFood()) return piece;
    return IsRollInsideFillingLayerFood() ? this : nullptr;
}

// A roll collides by its filling layer's mesh when it has one; otherwise, and for a piece that
// isn't a root, the piece's own mesh is used.
engine::Ref<engine::Mesh> FoodInstance::GetCollisionMesh() {
    FoodInstance* filling = GetInsideFillingFoodInstance();
    return filling ? filling->displayMesh : displayMesh;
}

FoodInstance* FoodInstance::GetConsecutiveInsideFoodInstance() {
    if (!IsRoot()) return nullptr;
    const auto inside = InsidePieces(*this);
    if (inside.empty()) return nullptr;
    const int n = static_cast<int>(inside.size());
    // Steps round the inside pieces from one call to the next: with three pieces, 2 is followed by
    // 0. The remainder is taken with the current count, so a stored index of 5 still gives a valid
    // one after only two pieces are left, and the second remainder keeps a negative start in
    // range.
    _insideFoodInstanceCount = ((_insideFoodInstanceCount + 1) % n + n) % n;
    return inside[_insideFoodInstanceCount];
}

// [SECTION] Food instance: drawing and property blocks -----------------------------------------------------

namespace {
void EachAttached(const FoodInstance& root, const std::function<void(FoodInstance&)>& f) {
    if (auto attached = root.GetAttachedFoodInstances())
        for (FoodInstance* piece : *attached) f(*piece);
}
} // namespace

// On the table the physics goes on and off with the look, so a hidden food is not pushed about
// unseen. A plated food has only its renderer switched, and disableMakingKinematic matters just
// when a table food is hidden.
void FoodInstance::EnableRendering(bool enabled, bool disableMakingKinematic) {
    if (auto table = sceneFood.Lock()) {
        table->SetRendererEnabled(enabled);
        if (enabled) table->EnablePhysics();
        else table->DisablePhysics(disableMakingKinematic);
    } else if (auto plated = platingFood.Lock()) {
        plated->SetRendererEnabled(enabled);
    }
}

void FoodInstance::RenderAttachments(const engine::Transform& renderTransform, FoodMaterialType materialType) {
    if (!rootFoodInstance) return;
    rootFoodInstanceID = rootFoodInstance->instanceID;
    EachAttached(*this, [&](FoodInstance& piece) { piece.Render(renderTransform, materialType); });
    // What follows draws the root's own mesh a second time with the back side material. Foods with
    // filled or offset slice holes, and draws for the shape machine, do without it.
    if (fillSliceHoles || offsetSliceHoles || materialType == FoodMaterialType::ShapeMachine) return;
    localToWorldMatrix = renderTransform.localToWorldMatrix() * objectToRootLocalMatrix;
    if (blueprint)
        RenderObject(FoodMaterials::Get(*blueprint, FoodMaterialType::RollBackSide),
                     renderTransform.gameObject()->layer());
}

void FoodInstance::Render(const engine::Transform& renderTransform, FoodMaterialType materialType) {
    if (!rootFoodInstance) return;
    rootFoodInstanceID = rootFoodInstance->instanceID;
    // A root is drawn by its MeshRenderer, so drawing it here too would show it twice. Only
    // attached pieces, which have no renderer to show them, are drawn by hand each frame.
    if (IsRoot() || !blueprint) return;
    localToWorldMatrix = renderTransform.localToWorldMatrix() * objectToRootLocalMatrix;
    RenderObject(FoodMaterials::Get(*blueprint, materialType), renderTransform.gameObject()->layer());
}

void FoodInstance::RenderObject(const engine::Ref<engine::Material>& material, int layer) {
    if (!displayMesh || !material || !FiniteMatrix(localToWorldMatrix)) return;
    engine::Ref<engine::Camera> camera;
    // A piece with a property block asks for the camera of its layer, if the lookup was supplied;
    // without a block the camera stays null.
    if (_propBlock && cameraForLayer) camera = cameraForLayer(layer);
    engine::Graphics::DrawMesh(displayMesh, localToWorldMatrix, material, layer, camera, 0, _propBlock);
}

engine::Ref<engine::Material> FoodInstance::GetMaterial() const {
    return blueprint ? FoodMaterials::Get(*blueprint, FoodMaterialType::Normal) : nullptr;
}

void FoodInstance::SetPropertyBlock() {
    if (!_propBlock) {
        // The block is made once and kept. UnsetPropertyBlock only drops the pointer to it, so
        // values written earlier are still in it when it is put to use again.
        if (!_propBlockInstance) _propBlockInstance = std::make_unique<engine::MaterialPropertyBlock>();
        _propBlock = _propBlockInstance.get();
    }
    if (IsRoot()) EachAttached(*this, [](FoodInstance& piece) { piece.SetPropertyBlock(); });
}

void FoodInstance::SetPropertyBlockFloat(int id, float value) {
    // Without an active block the value is dropped, for the attached pieces as well.
    // SetPropertyBlock therefore has to come first.
    if (!_propBlock) return;
    _propBlock->SetFloat(id, value);
    if (IsRoot())
        EachAttached(*this, [id, value](FoodInstance& piece) {
            if (piece._propBlock) piece._propBlock->SetFloat(id, value);
        });
}

void FoodInstance::SetMaterialPropertyBlock(engine::Renderer& renderer) const {
    // A renderer keeps a copy of the block it was given: a piece that dropped its block clears
    // the renderer's, or the last highlight would stay on it.
    if (_propBlock) renderer.SetPropertyBlock(*_propBlock);
    else if (renderer.HasPropertyBlock()) renderer.SetPropertyBlock(engine::MaterialPropertyBlock());
}

void FoodInstance::SetPlatingPropertyBlock(float highlightAmount, float removalAmount, float zOffset) {
    const FoodShaderIDs& ids = FoodShaderIDs::Get();
    SetPropertyBlock();
    SetPropertyBlockFloat(ids.stackHighlightAmountID, highlightAmount);
    SetPropertyBlockFloat(ids.stackRemovalHighlightAmountID, removalAmount);
    SetPropertyBlockFloat(ids.presentationViewRenderOffsetID, zOffset);
}

// The values are set back to zero before the block is let go. A fried food keeps its block, and a
// block put to use again still holds its old values, so the plating highlight would otherwise stay
// on.
void FoodInstance::EndPlatingPropertyBlock() {
    if (!_propBlock) return;
    const FoodShaderIDs& ids = FoodShaderIDs::Get();
    SetPropertyBlockFloat(ids.stackHighlightAmountID, 0.0f);
    SetPropertyBlockFloat(ids.stackRemovalHighlightAmountID, 0.0f);
    SetPropertyBlockFloat(ids.presentationViewRenderOffsetID, 0.0f);
    UnsetPropertyBlock();
}

void FoodInstance::RenderShadowAxis(int axis) {
    const int id = FoodShaderIDs::Get().shadowDirectionID;
    if (axis == 2) {
        SetPropertyBlock();
        SetPropertyBlockFloat(id, 2.0f);
        return;
    }
    SetPropertyBlockFloat(id, static_cast<float>(axis));
    UnsetPropertyBlock();
}

void FoodInstance::SetShadowStrength(float lerp) {
    SetPropertyBlock();
    // Turns 0 to 1 into 1.12 down to -1.0, so a larger lerp gives a smaller value: 0.5 gives 0.06.
    SetPropertyBlockFloat(FoodShaderIDs::Get().shadowStrengthID, lerp * -2.12f + 1.12f);
}

void FoodInstance::UnsetPropertyBlock() {
    // The fried look lives in the block, so a food with any frying on it must keep the block, or
    // it would look raw again.
    if (friedFactor == 0.0f) _propBlock = nullptr;
}

// [SECTION] Food instance: cooking and tastes -----------------------------------------------------------

void FoodInstance::UpdateCookingState(FoodCookingState state, float delta) {
    isFreshFromBox = false;
    // A delta of 0 is let through even for a fully fried food, so a caller can put the fried look
    // back on without cooking further. A NaN or infinite delta is ignored.
    if (state == FoodCookingState::Fried && std::isfinite(delta) && (delta == 0.0f || friedFactor < 1.0f)) {
        friedFactor = std::clamp(friedFactor + delta, 0.0f, 1.0f);
        if (friedFactor > 0.0f) {
            // The order matters: the block must exist to take the value, and the value must be in
            // it before ApplyFried hands the block to the renderer.
            SetPropertyBlock();
            SetPropertyBlockFloat(FoodShaderIDs::Get().fryID, friedFactor);
            if (IsRoot())
                if (auto food = sceneFood.Lock()) food->ApplyFried();
        }
    }
    // The pieces get the same delta even when the root is already done, as each keeps its own
    // factor and may be behind.
    if (IsRoot()) EachAttached(*this, [state, delta](FoodInstance& piece) { piece.UpdateCookingState(state, delta); });
}

void FoodInstance::AddFoodEffect(FoodEffect foodEffect, float ammount, float minValue, float maxValue) {
    const int index = static_cast<int>(foodEffect);
    if (index < 0 || index >= kFoodEffectCount || condimentsAffectances[index].foodEffect != foodEffect) {
        engine::Debug::Log("strangeThings are happening in the condiments!");
        return;
    }
    // A NaN let in here would stay in the amount for good, since every later sum with it is NaN as
    // well.
    if (!std::isfinite(ammount)) return;
    FoodAffectance& e = condimentsAffectances[index];
    // The limits may come in either order. With limits of -1 and 1 and an amount of 1.5, adding
    // 0.2 gives c = 1 and the amount stays 1.5, while taking away 0.2 gives 1.3, limited to 1,
    // which is stored.
    const float c = std::clamp(e.amount + ammount, std::min(minValue, maxValue), std::max(minValue, maxValue));
    // Adding never lowers an amount, even one above the limit; only taking away does.
    e.amount = ammount < 0.0f ? c : std::max(e.amount, c);
}

void FoodInstance::AddFoodEffect(const FoodAffectance& a, float minValue, float maxValue) {
    AddFoodEffect(a.foodEffect, a.amount, minValue, maxValue);
}

float FoodInstance::GetFoodAffectance(FoodEffect foodEffect) const {
    const int index = static_cast<int>(foodEffect);
    return index >= 0 && index < kFoodEffectCount ? condimentsAffectances[index].amount : 0.0f;
}

// Returns the stored amounts plus the blueprint's own tastes, from its whole or its piece list as
// isWhole says. The sums are not limited, so they can go past the maximum that AddFoodEffect is
// given.
std::vector<FoodAffectance> FoodInstance::GetFoodAffectances() const {
    std::vector<FoodAffectance> out(kFoodEffectCount);
    for (int e = 0; e < kFoodEffectCount; ++e) out[e] = {static_cast<FoodEffect>(e), condimentsAffectances[e].amount};
    if (blueprint) {
        for (const auto& a : isWhole ? blueprint->foodAffectanceWhole : blueprint->foodAffectancePiece) {
            const int e = static_cast<int>(a.foodEffect);
            if (e >= 0 && e < kFoodEffectCount) out[e].amount += a.amount;
        }
    }
    return out;
}

// Copies only what was added to the source, such as sprays and remembered foods. The blueprint's
// tastes are added again on reading, so copying those totals would count them twice.
void FoodInstance::CopyCondimentsAffectance(const FoodInstance& source) {
    for (int e = 0; e < kFoodEffectCount; ++e) condimentsAffectances[e].amount = source.condimentsAffectances[e].amount;
}

void FoodInstance::OnCondimentParticleCollision(const Condiment& condiment, Vector3 intersection) {
    // The tastes are added before the splat test, so a condiment that leaves no stain still
    // flavours the food.
    for (const auto& a : condiment.foodAffectances) AddFoodEffect(a, -kAffectanceMax, kAffectanceMax);
    isFreshFromBox = false;
    if (!condiment.splatFood) return;
    if (displayMesh && rootFoodInstance) {
        const engine::Color32 c = condiment.splatColor;
        auto rootTransform = rootFoodInstance->transform.Lock();
        const Vector3 h = rootTransform ? rootTransform->InverseTransformPoint(intersection)
                                        : engine::MultiplyPoint3x4(rootFoodInstance->worldToLocalMatrix, intersection);
        const Vector3 e = rootFoodInstance->GetCombinedLocalBounds().extents;
        // Compared below with squared distances, so the reach grows with the root of the food's
        // size. Half sizes of 1 and 1 give r = 0.1: colour reaches vertices within about 0.39
        // (squared 0.15), and cover grows within about 0.32.
        const float r = (e.x + e.y) * 0.05f;
        const auto& vertices = displayMesh->vertices();
        std::vector<engine::Color32> colours = displayMesh->colors32();
        // A mesh that came without colours, or with too few, is filled up with fully transparent
        // ones, so it starts out unstained and the loop can index every vertex.
        colours.resize(vertices.size(), engine::Color32(0, 0, 0, 0));
        auto toward = [](uint8_t k, uint8_t to) {
            // Each hit goes a tenth of the way and the result is cut down to a whole number: 0
            // towards 200 gives 20, then 38. Rising values stop a little short, as 195 gives 195.5
            // and is cut back to 195.
            return static_cast<uint8_t>(static_cast<int>(k + (static_cast<float>(to) - k) * 0.1f));
        };
        for (size_t i = 0; i < vertices.size(); ++i) {
            engine::Color32& k = colours[i];
            const Vector3 d = h - vertices[i];
            const float s = glm::dot(d, d);
            if (s >= 1.5f * r) continue;
            k = {toward(k.r, c.r), toward(k.g, c.g), toward(k.b, c.b), k.a};
            // The sum is made as an int, so it can't wrap round at 255. Towards a full alpha of
            // 255 the cover climbs in steps of 20 and ends at 240, since 260 fails the test.
            if (s < r && k.a + 20 < c.a) k.a = static_cast<uint8_t>(k.a + 20);
        }
        displayMesh->SetColors32(std::move(colours));
    }
    if (IsRoot())
        EachAttached(*this, [&](FoodInstance& piece) { piece.OnCondimentParticleCollision(condiment, intersection); });
}

// [SECTION] Table and tray foods ---------------------------------------------------------------------

void Food::OnDestroy() {
    SceneFood::OnDestroy();
    // The manager may already be gone when the scene is torn down. The sweep takes out empty
    // entries along with this food.
    if (auto* manager = FoodManager::Instance())
        manager->sceneFoods.erase(std::remove_if(manager->sceneFoods.begin(), manager->sceneFoods.end(),
                                                 [this](const engine::Ref<Food>& f) { return !f || f.get() == this; }),
                                  manager->sceneFoods.end());
    // The food may have been given another table object by now; the link is cleared only if it
    // still leads to this one.
    if (foodInstance && foodInstance->sceneFood.Lock().get() == this) foodInstance->sceneFood = {};
    foodInstance.reset();
    dragger = nullptr;
    shadow = nullptr;
    body = nullptr;
    circle = nullptr;
    polygonCollider = nullptr;
    renderer = nullptr;
}

void Food::ApplyFried() {
    if (renderer && foodInstance) foodInstance->SetMaterialPropertyBlock(*renderer);
}

void Food::LateUpdate() {
    if (!foodInstance || foodInstance->IsReleased()) return;
    if (renderer) foodInstance->SetMaterialPropertyBlock(*renderer);
    // In the pan: the look is shown on the pan where the body lies in its flat area.
    StepRemap(FrameTimes::Current().deltaTime);
    // A hidden food hides its pieces too, unless a draw is asked for or it was made this frame.
    if (IsPendingToRender() || IsRendererEnabled() || creationTime == FrameTimes::Current().time) RenderAttachments();
}

void TrayFood::OnDestroy() {
    // Gone mid-flight: its table food is not left hidden.
    if (IsLerpingIntoScene()) {
        auto target = _lerpingIntoSceneFood.Lock();
        _lerpFromTrayTime = -1.0f;
        // The table food is shown only if the food still belongs to it; one that has since moved
        // elsewhere must not be brought back.
        if (target && foodInstance && foodInstance->sceneFood.Lock() == target)
            foodInstance->EnableRendering(true, false);
    }
    if (foodInstance && foodInstance->trayFood.Lock().get() == this) foodInstance->trayFood = {};
    foodInstance.reset();
    renderer = nullptr;
}

void TrayFood::SetTrayPlate(TrayPlate* plate, int level) {
    trayPlate = plate;
    // The last real plate is kept when the food is taken off its plate, so it is still known where
    // the food came from.
    if (plate) lastTrayPlate = plate;
    plateLevel = level;
    // The rotation depends on the plate's type, so it is worked out anew here. For a long food on
    // a normal plate this also draws a new random twist.
    FetchRotation();
}

void TrayFood::UpdateDragScale(bool overTray, float dt, const Vector2AnimationCurve* toScene,
                               const Vector2AnimationCurve* toTray) {
    const Vector2AnimationCurve* curve = overTray ? toTray : toScene;
    if (overTray != isOverTray) {
        isOverTray = overTray;
        // Over the tray the offset goes back to zero and the food to its original scale. Over the
        // scene it goes 0.75 of the way to the start scale, a roll half as far: were kStartScale
        // 2, an original scale of 1 would end at 1.75, or 1.375 for a roll.
        const float factor = overTray ? 0.0f : (foodInstance && foodInstance->isRoll() ? 0.375f : 0.75f);
        scaleTime = 0.0f;
        // The change starts from the present offset, not from an end value, so crossing the tray's
        // edge back and forth in mid-change makes no jump.
        scaleStart = scaleOffset;
        scaleEnd = (originalScale * kStartScale - originalScale) * factor;
    }
    if (scaleTime >= 0.0f) {
        scaleTime += std::max(dt, 0.0f);
        const float duration = curve ? curve->Duration() : 0.25f;
        Vector3 k;
        if (curve && duration > 0.0f) {
            k = curve->EvaluateXYX(std::min(scaleTime, duration));
        } else {
            // A smooth step, slow at both ends: a quarter of the time gives 0.156 of the way. A
            // duration of zero counts as finished, so the change is made in a single call.
            const float u = duration > 0.0f ? std::clamp(scaleTime / duration, 0.0f, 1.0f) : 1.0f;
            k = Vector3(u * u * (3.0f - 2.0f * u));
        }
        scaleOffset = scaleStart + (scaleEnd - scaleStart) * k;
        if (scaleTime >= duration) {
            // The end value is set outright, as a curve need not finish at exactly 1, and a
            // negative time marks that no change is running.
            scaleOffset = scaleEnd;
            scaleTime = -1.0f;
        }
    }
    const Vector3 s = originalScale + scaleOffset;
    if (std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z)) transform()->SetLocalScale(s);
}

engine::Quaternion TrayFood::GetOriginalTrayRotation() {
    // The result is kept, because a long food's rotation has a random part; working it out at each
    // call would make the food jitter on its plate.
    if (!_hasFetchedRotation) FetchRotation();
    return _originalTrayRotation;
}

void TrayFood::FetchRotation() {
    _hasFetchedRotation = true;
    // The food's shape as it lies unturned: its own bounds, else its look's.
    Bounds bounds = foodInstance ? foodInstance->GetCombinedLocalBounds() : Bounds();
    if (bounds.size().x <= 0.0f || bounds.size().y <= 0.0f) {
        auto filter = renderer ? renderer->GetComponent<engine::MeshFilter>() : nullptr;
        if (filter && filter->sharedMesh()) bounds = filter->sharedMesh()->bounds();
    }
    const float w = bounds.size().x, h = bounds.size().y;
    float aspect = (w > 0.0f && h > 0.0f) ? w / h : 1.0f;
    // Made into long side over short side, so it is at least 1 and one threshold serves both wide
    // and tall foods: 0.5 becomes 2.
    if (aspect < 1.0f) aspect = 1.0f / aspect;
    _elongated = aspect > kElongatedAspect;
    const float upSide =
        foodInstance && foodInstance->blueprint && foodInstance->blueprint->upSideSign < 0.0f ? -1.0f : 1.0f;
    const Vector3 longest = w >= h ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
    Quaternion r(1.0f, 0.0f, 0.0f, 0.0f);
    float e = 1.0f;
    // Off a plate the food lies unturned, though whether it is elongated has been settled by then.
    if (!trayPlate) {
        _originalTrayRotation = r;
        return;
    }
    if (trayPlate->plateType == TrayPlateType::Normal) {
        if (!_elongated) {
            r = engine::Quat::Euler(25.0f, 0.0f, 0.0f);
        } else {
            // Lying across: a food taller than wide is turned a quarter first.
            if (h > w) r = engine::Quat::Euler(0.0f, 0.0f, 90.0f);
            // Read from right to left: a random twist of up to 45 degrees either way in the food's
            // own plane, then the quarter turn if there was one, then the tilt towards the view.
            r = engine::Quat::Euler(-30.0f, 15.0f, 0.0f) * r *
                engine::Quat::Euler(0.0f, 0.0f, engine::Random::Range(-45.0f, 45.0f));
            // Tells whether the food's top end points up after the turn: the height of its long
            // axis, with the sign reversed for a blueprint whose upper end is the negative one.
            e = (r * longest).y * upSide;
        }
    } else if (_elongated) {
        // On the other plate types a long food stands on end, so its long axis is turned to point
        // straight up.
        r = engine::Quat::FromToRotation(longest, Vector3(0.0f, 1.0f, 0.0f));
        e = upSide * (r * longest).y;
    }
    // A half turn about x reverses y, so a long food that came out upside down gets its top end
    // up. With a negative upSideSign a standing food has e = -1 and is turned over.
    if (_elongated && e < 0.0f) r = engine::Quat::Euler(180.0f, 0.0f, 0.0f) * r;
    _originalTrayRotation = r;
}

void TrayFood::AnimateShadowDisappear(ShadowOfFood& shadow) {
    _shadow = &shadow;
    // Shadows are pooled and handed out again. The use count noted here lets LateUpdate tell this
    // food's shadow from the same object lent to another.
    _shadowUses = shadow.uses;
    _shadowDisappearTargetPosition = shadow.GetDestroyTarget();
}

engine::Vector3 TrayFood::GetShadowTarget() const {
    auto* manager = FoodManager::Instance();
    engine::Vector3 hit;
    auto go = gameObject();
    if (!manager || !go || !manager->TrayPointOnStationPlane(transform()->position(), go->layer(), hit))
        return _shadowDisappearTargetPosition;
    // Only x follows the flying food; y and z stay at the target noted when the shadow began to
    // vanish. If no point on the station's plane can be found, that whole target is used.
    return {hit.x, _shadowDisappearTargetPosition.y, _shadowDisappearTargetPosition.z};
}

namespace {
// The tray the pictures fly over, with both views and its plates' group.
TrayManager* FlightTray() {
    auto* manager = FoodManager::Instance();
    TrayManager* tray = manager ? manager->tray : nullptr;
    return tray && tray->mainCamera && tray->trayCamera && tray->trayPlatesGroup ? tray : nullptr;
}
} // namespace

float TrayFood::GetToSceneRescaleFactor() const {
    const float current = transform()->localScale().x;
    TrayManager* tray = FlightTray();
    if (!tray || !foodInstance || !renderer) return current;
    const engine::Bounds scene = foodInstance->GetCombinedBounds(false);
    const float across = std::abs(tray->ScenePosToTrayPos(scene.center + scene.extents).x -
                                  tray->ScenePosToTrayPos(scene.center - scene.extents).x);
    // The picture's own width at a local size of 1, in the plates' group's units.
    const float groupScale = tray->trayPlatesGroup->lossyScale().x;
    const float ownScale = transform()->lossyScale().x;
    const float width = renderer->bounds().size().x;
    // Written as "not greater than", so NaN is caught along with zero. The present scale is then
    // returned and the picture simply keeps its size over the flight.
    if (!(std::abs(groupScale) > 1e-6f) || !(std::abs(ownScale) > 1e-6f) || !(width > 1e-6f)) return current;
    const float unitWidth = width / std::abs(ownScale) * std::abs(current) / std::abs(groupScale);
    const float factor = across / unitWidth;
    return std::isfinite(factor) && factor > 1e-4f ? factor : current;
}

void TrayFood::LerpIntoScene(const engine::Ref<Food>& target, float duration, bool disableMakingKinematic) {
    TrayManager* tray = FlightTray();
    auto* manager = FoodManager::Instance();
    // With nothing to fly to or over, the flight is ended at once: the table food is shown if it
    // is still this food's, and the tray picture is destroyed.
    if (!target || !foodInstance || !tray || !manager) {
        EndLerpIntoScene();
        return;
    }
    // It flies in the plates' group, seen by the tray's view, whatever held it before.
    if (transform()->parentPtr() != tray->trayPlatesGroup.get()) transform()->SetParent(tray->trayPlatesGroup, true);
    _lerpingIntoSceneFood = engine::WeakRef<Food>(target);
    // Read after the move under the plates' group, since the position and scale are local ones and
    // would otherwise belong to the old parent.
    _lerpFromTrayStartPosition = transform()->localPosition();
    _lerpFromTrayStartRotation = transform()->rotation();
    _lerpFromTrayStartScale = transform()->localScale();
    _lerpFromTrayTime = 0.0f;
    _lerpFromTrayDuration = std::max(0.0f, duration);
    _lerpFromTrayEndScale = Vector3(GetToSceneRescaleFactor());
    foodInstance->DisableRendering(disableMakingKinematic);
    const Vector3 end = tray->ScenePosToTrayPos(target->transform()->position());
    // A flight shorter than 2 units gives the table food its physics at once and uses the direct
    // scale curve. This must come after the hiding above, as hiding a table food through
    // EnableRendering turns its physics off.
    const bool near = glm::length(end - _lerpFromTrayStartPosition) < 2.0f;
    if (near) target->EnablePhysics();
    _lerpFromTrayScaleCurve = {};
    if (manager->curves)
        _lerpFromTrayScaleCurve = near ? manager->curves->tray.foodJumpToSceneDirectlyScaleCurve
                                       : manager->curves->tray.foodJumpToSceneScaleCurve;
    if (_lerpFromTrayDuration <= 0.0f) EndLerpIntoScene();
}

void TrayFood::EndLerpIntoScene() {
    // The table food shows again, unless it is gone or the food is elsewhere by now.
    auto target = _lerpingIntoSceneFood.Lock();
    if (target && foodInstance && foodInstance->sceneFood.Lock() == target) foodInstance->EnableRendering(true, false);
    _lerpingIntoSceneFood = {};
    // Clearing the time and the food before the destroy leaves OnDestroy nothing to finish, so the
    // table food isn't switched on a second time.
    _lerpFromTrayTime = -1.0f;
    foodInstance.reset();
    engine::Object::Destroy(gameObject());
}

// Returns false once the flight is over. The object is on its way to being destroyed by then and
// its food is gone, so the caller must stop using it.
bool TrayFood::UpdateLerpIntoScene(float dt) {
    auto target = _lerpingIntoSceneFood.Lock();
    TrayManager* tray = FlightTray();
    auto* manager = FoodManager::Instance();
    // The food may be taken off its table object during the flight; the picture then has no place
    // to land and the flight ends early.
    if (!target || !foodInstance || foodInstance->sceneFood.Lock() != target || !tray || !manager) {
        EndLerpIntoScene();
        return false;
    }
    _lerpFromTrayTime += std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
    // The curves are played whole over the flight, however long it is; without them (or with
    // curves of no length) a smooth ease.
    const float u = _lerpFromTrayDuration > 0.0f ? std::min(_lerpFromTrayTime / _lerpFromTrayDuration, 1.0f) : 1.0f;
    const float ease = u * u * (3.0f - 2.0f * u);
    const curve_groups::Tray* curves = manager->curves ? &manager->curves->tray : nullptr;
    // The longer of the two position curves sets the length, and the flight is stretched over it:
    // 0.25 s into a 0.5 s flight is u = 0.5, which reads a curve of length 0.8 at t = 0.4.
    const float base =
        curves ? std::max(curves->foodJumpToSceneCurve.x.length(), curves->foodJumpToSceneCurve.y.length()) : 0.0f;
    const bool curved = base > 0.0f;
    const float t = u * base;
    // Worked out anew each frame, so the picture still lands on the table food if that moves
    // during the flight.
    const Vector3 end = tray->ScenePosToTrayPos(target->transform()->position());
    // Takes the table food's rotation relative to the main camera and gives it to the tray camera,
    // so the food looks the same in both views when the picture gives way to it.
    const engine::Quaternion endRotation = tray->trayCamera->transform()->rotation() *
                                           glm::inverse(tray->mainCamera->transform()->rotation()) *
                                           target->transform()->rotation();
    const engine::Vector2 along = curved ? curves->foodJumpToSceneCurve.Evaluate(t) : engine::Vector2(ease);
    const float turn =
        curved && !curves->foodJumpToSceneRotationCurve.keys().empty() ? curves->foodJumpToSceneRotationCurve(t) : ease;
    const float grow = curved && !_lerpFromTrayScaleCurve.keys().empty() ? _lerpFromTrayScaleCurve(t) : ease;
    Vector3 position = _lerpFromTrayStartPosition;
    // x and y run on their own curves, which lets the path bend; z keeps its starting value.
    position.x += (end.x - position.x) * along.x;
    position.y += (end.y - position.y) * along.y;
    const engine::Quaternion rotation = glm::slerp(_lerpFromTrayStartRotation, endRotation, turn);
    const Vector3 scale = _lerpFromTrayStartScale + (_lerpFromTrayEndScale - _lerpFromTrayStartScale) * grow;
    if (std::isfinite(position.x) && std::isfinite(position.y)) transform()->SetLocalPosition(position);
    if (std::isfinite(rotation.w) && glm::length(rotation) > 1e-6f) transform()->SetRotation(glm::normalize(rotation));
    if (std::isfinite(scale.x) && std::isfinite(scale.y) && std::isfinite(scale.z)) transform()->SetLocalScale(scale);
    if (_lerpFromTrayTime >= _lerpFromTrayDuration) {
        EndLerpIntoScene();
        return false;
    }
    return true;
}

void TrayFood::LateUpdate() {
    // When the flight has just ended, the food has been reset and this object is being destroyed,
    // so nothing below may run.
    if (IsLerpingIntoScene() && !UpdateLerpIntoScene(FrameTimes::Current().deltaTime)) return;
    // The shadow its table food left: steered while it flies, then let go (a shadow back in the
    // pool, or already given to another food, is not this one's any more).
    if (_shadow) {
        auto* shadows = ShadowManager::Instance();
        if (shadows && shadows->IsActive(_shadow) && _shadow->uses == _shadowUses && _shadow->IsFreeing()) {
            _shadow->SetDestroyTarget(GetShadowTarget());
            _shadow->UpdateRotation(*transform());
        } else {
            _shadow = nullptr;
        }
    }
    // Too small to see (shrunk away): its renderer goes off, back on as it grows.
    if (renderer) {
        const bool visible = renderer->transform()->lossyScale().x > 0.01f;
        if (visible != _isVisible) {
            _isVisible = visible;
            renderer->SetEnabled(visible);
        }
    }
    // A food that has a table object is drawn from there. Its pieces are drawn here only while it
    // flies, when the table one is hidden, so they don't show twice.
    if (!foodInstance || foodInstance->IsReleased() || (foodInstance->sceneFood.Lock() && !IsLerpingIntoScene()))
        return;
    if (renderer) foodInstance->SetMaterialPropertyBlock(*renderer);
    const auto look = renderer ? renderer->transform() : transform();
    foodInstance->RenderAttachments(*look, FoodMaterialType::Normal);
}

// [SECTION] The look -----------------------------------------------------------------------------------

engine::Ref<engine::Mesh> FoodModelMesh(const std::string& name) {
    if (name.empty()) return nullptr;
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/" + name + ".mesh");
    if (!reference) return nullptr;
    auto loaded = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference);
    return loaded ? loaded->template assetAs<engine::Mesh>() : nullptr;
}

namespace {

// A round, slightly domed stand-in facing the view (+z), shaded from the rim to a lighter middle.
engine::Ref<engine::Mesh> RoundStandIn(float radius, engine::Color colour) {
    constexpr int kSegments = 28;
    std::vector<engine::Vector3> vertices{{0.0f, 0.0f, radius * 0.35f}};
    std::vector<engine::Color> colours{
        {std::min(1.0f, colour.r * 1.15f), std::min(1.0f, colour.g * 1.15f), std::min(1.0f, colour.b * 1.15f), 1.0f}};
    std::vector<int> triangles;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        vertices.push_back({std::cos(a) * radius, std::sin(a) * radius, 0.0f});
        colours.push_back({colour.r * 0.85f, colour.g * 0.85f, colour.b * 0.85f, 1.0f});
        // Vertex 0 is the middle and 1 to 28 are the rim. The remainder closes the ring: for i =
        // 27 the next vertex is 1 again.
        const int next = 1 + (i + 1) % kSegments;
        triangles.insert(triangles.end(), {0, next, 1 + i});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

} // namespace

engine::Ref<engine::Mesh> FoodLookMesh(const FoodBlueprint& blueprint) {
    engine::Ref<engine::Mesh> mesh = blueprint.DisplayMesh;
    if (!mesh) mesh = FoodModelMesh(blueprint.modelName);
    if (!mesh) mesh = RoundStandIn(blueprint.radius, blueprint.color);
    return mesh;
}

engine::Ref<engine::MeshRenderer> AddFoodRenderer(const engine::Ref<engine::GameObject>& go, FoodInstance& instance) {
    // The instance's own mesh comes first, as it carries the cuts and the stains; the blueprint's
    // look is only for a food that has no mesh yet.
    engine::Ref<engine::Mesh> mesh = instance.displayMesh;
    if (!mesh && instance.blueprint) mesh = FoodLookMesh(*instance.blueprint);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    engine::Ref<engine::Material> material = instance.GetMaterial();
    // A food of no food material still shows, plainly in its vertex colours.
    if (!material) {
        material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
        material->SetColor({1, 1, 1, 1});
    }
    renderer->SetSharedMaterial(material);
    // The block is put on at once, so a food that is already fried or highlighted looks right
    // before its first LateUpdate.
    instance.SetMaterialPropertyBlock(*renderer);
    return renderer;
}

// Shows a blueprint without a food instance, so there is no property block and no food material,
// just the vertex colours. Each call makes a new material, so recolouring one such look leaves the
// others as they are.
engine::Ref<engine::MeshRenderer> AddFoodLook(const engine::Ref<engine::GameObject>& go,
                                              const FoodBlueprint& blueprint) {
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(FoodLookMesh(blueprint));
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    material->SetColor({1, 1, 1, 1});
    renderer->SetSharedMaterial(material);
    return renderer;
}

} // namespace Maroki
