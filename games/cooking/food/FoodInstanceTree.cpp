// A piece of food in its tree with a scene object: joining trees, re-rooting their transforms,
// breaking links, the fixtures and box colliders every non-root piece adds to its root's body and
// object, and the lookups that reach the root's object.
#include "games/cooking/food/FoodInstance.h"

#include "games/cooking/food/FoodBodies.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodToolContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using NativeBox2D::B2D;

namespace {

engine::Matrix4x4 Inverse(const engine::Matrix4x4& m) { return glm::inverse(m); }

// A missing object counts as the identity, here and in WorldToObject, so the joining maths still
// runs without one.
engine::Matrix4x4 ObjectToWorld(const FoodGameObject* o) {
    return o ? o->transform()->localToWorldMatrix() : engine::Matrix4x4(1.0f);
}

engine::Matrix4x4 WorldToObject(const FoodGameObject* o) {
    return o ? o->transform()->worldToLocalMatrix() : engine::Matrix4x4(1.0f);
}

} // namespace

// --- Joining ---

FoodAttachmentPoint* FoodInstance::AddAttachmentPoint(const engine::Vector3& worldPosition,
                                                      const engine::Vector3& worldNormal) {
    // World space goes to the root object's space, then to this piece's own. rootFoodInstance must
    // be set. The returned pointer is borrowed: AttachmentPoints owns the point, and it stays put
    // when the vector grows.
    const engine::Matrix4x4 m = Inverse(objectTransform) * WorldToObject(rootFoodInstance->Object);
    auto point = std::make_unique<FoodAttachmentPoint>(engine::MultiplyPoint3x4(m, worldPosition),
                                                       engine::MultiplyVector(m, worldNormal), this);
    AttachmentPoints.push_back(std::move(point));
    return AttachmentPoints.back().get();
}

void FoodInstance::AttachFood(FoodInstance* other, const engine::Vector3& worldPosition, float angle) {
    // A piece of this very tree would close a ring that every walk would go round for ever.
    if (!other || other == this || CanReachFoodInstance(other, nullptr)) return;
    FoodGameObject* ownObject = rootFoodInstance->Object;
    FoodGameObject* otherObject = other->rootFoodInstance->Object;
    // Both trees need an object, because the world position can only be turned into each piece's
    // space through them. The check comes before any point is added, so a refusal leaves both
    // lists as they were.
    if (!ownObject || !otherObject) return;
    // The angle is measured from straight up: 0 gives (0, 1, 0) and a quarter turn gives (1, 0,
    // 0). The other piece gets the opposite normal at the same spot.
    const engine::Vector3 n(std::sin(angle), std::cos(angle), 0.0f);
    FoodAttachmentPoint* s = AddAttachmentPoint(worldPosition, n);
    FoodAttachmentPoint* x = other->AddAttachmentPoint(worldPosition, -n);
    AttachFoodToAttachment(s, x);
    FoodInstance* root = rootFoodInstance;
    if (root->Object && root->Object->NativeBody()) B2D::SetAwake(root->Object->NativeBody(), true);
    root->RootComputeAABB();
    if (auto fc = FoodController::Instance()) fc->SelectFood(root);
    if (root->Object)
        if (const auto& react = FoodToolContext::ReactToCombineFood()) react(*root->Object);
}

// Hangs the tree of x's owner below this piece without moving it in the world. s must be one of
// this piece's points, and the two trees must still be separate. The order is: new local
// transforms, old object away, link, then the walk that gives each piece its new root.
void FoodInstance::AttachFoodToAttachment(FoodAttachmentPoint* s, FoodAttachmentPoint* x) {
    if (!s || !x || !x->ownerInstance) return;
    const bool own =
        std::any_of(AttachmentPoints.begin(), AttachmentPoints.end(), [s](const auto& p) { return p.get() == s; });
    if (!own) return;
    FoodInstance* X = x->ownerInstance;
    if (X == this || CanReachFoodInstance(X, nullptr)) return;
    FoodInstance* r2 = X->rootFoodInstance;
    FoodGameObject* oldObject = r2->Object;
    FoodGameObject* newObject = rootFoodInstance->Object;
    const engine::Matrix4x4 w2 = ObjectToWorld(oldObject);
    const engine::Matrix4x4 v1 = WorldToObject(newObject);
    // Gives X's place relative to this piece. Along one axis: new object at 10, this piece at 1 in
    // it, old object at 14, X at 2 in it. X stands at 16 in the world, and n = -1 - 10 + 14 + 2 =
    // 5, which leads back to 10 + 1 + 5 = 16.
    const engine::Matrix4x4 n = Inverse(objectTransform) * v1 * w2 * X->objectTransform;
    // Must run before the old object goes, since it reads that object's transform, and before
    // Link, or the walk would cross into this tree.
    X->RootSwitchLocalTransform(objectTransform, n, v1);
    if (oldObject) {
        // The old tree is still needed below, so the object has to go without it. With no
        // controller only the tree's physics is cleared.
        if (auto fc = FoodController::Instance()) fc->DestroyFoodGameObject(oldObject, /*keepTree=*/true);
        else r2->RootDestroyInB2D();
    }
    FoodAttachmentPoint::Link(s, x);
    // Starting at x keeps the walk on the joined side; the piece across x is this one, whose
    // objectTransform is the base for X's.
    X->SwitchRootInstance(rootFoodInstance, x);
}

// Hands out new local transforms when another piece becomes the top. A neighbour that leads to the
// old root had been above this piece and is flipped; one that does not stays below and has its
// local transform worked out afresh.
void FoodInstance::ChildrenSwitch(const engine::Matrix4x4& objectNow, const engine::Matrix4x4& v,
                                  const engine::Matrix4x4& oldRootLocalToWorld, const FoodInstance* oldRoot,
                                  const FoodAttachmentPoint* comingFrom) {
    for (const auto& p : AttachmentPoints) {
        if (p.get() == comingFrom) continue;
        FoodInstance* y = p->farInstance();
        if (!y) continue;
        if (y->CanReachFoodInstance(oldRoot, p->connectedPoint)) {
            y->FlipStep(objectNow, v, oldRootLocalToWorld, oldRoot, p->connectedPoint);
        } else {
            // y->objectTransform must still hold its value from the old tree. That is why KeepStep
            // and FlipStep leave objectTransform alone and SwitchRootInstance rewrites it later.
            const engine::Matrix4x4 local = Inverse(objectNow) * v * oldRootLocalToWorld * y->objectTransform;
            y->KeepStep(objectNow, local, v, oldRootLocalToWorld, oldRoot, p->connectedPoint);
        }
    }
}

void FoodInstance::RootSwitchLocalTransform(const engine::Matrix4x4& parentObject, const engine::Matrix4x4& newLocal,
                                            const engine::Matrix4x4& v) {
    const engine::Matrix4x4 objectNow = parentObject * newLocal;
    const FoodInstance* oldRoot = rootFoodInstance;
    ChildrenSwitch(objectNow, v, ObjectToWorld(oldRoot->Object), oldRoot, nullptr);
    // Written only after the walk, because FlipStep in a neighbour inverts this piece's old
    // localTransform.
    localTransform = newLocal;
    objectTransform = objectNow;
}

void FoodInstance::KeepStep(const engine::Matrix4x4& parentObject, const engine::Matrix4x4& newLocal,
                            const engine::Matrix4x4& v, const engine::Matrix4x4& oldRootLocalToWorld,
                            const FoodInstance* oldRoot, const FoodAttachmentPoint* comingFrom) {
    const engine::Matrix4x4 objectNow = parentObject * newLocal;
    ChildrenSwitch(objectNow, v, oldRootLocalToWorld, oldRoot, comingFrom);
    localTransform = newLocal;
}

// Example along one axis: A is the root, B sits at +3 from A and X at +2 from B. When X becomes
// the top, B gets -2 from X's old value and A gets -3 from B's old value.
void FoodInstance::FlipStep(const engine::Matrix4x4& parentObject, const engine::Matrix4x4& v,
                            const engine::Matrix4x4& oldRootLocalToWorld, const FoodInstance* oldRoot,
                            const FoodAttachmentPoint* comingFrom) {
    // The piece across the arrival used to hang below this one; its old local transform, turned
    // round, is this piece's new one.
    const FoodInstance* c =
        comingFrom && comingFrom->connectedPoint ? comingFrom->connectedPoint->ownerInstance : nullptr;
    const engine::Matrix4x4 flipped = c ? Inverse(c->localTransform) : engine::Matrix4x4(1.0f);
    const engine::Matrix4x4 objectNow = parentObject * flipped;
    ChildrenSwitch(objectNow, v, oldRootLocalToWorld, oldRoot, comingFrom);
    // Stored after the neighbours are done, for the next piece towards the old root still needs
    // the old value.
    localTransform = flipped;
}

// Moves this piece and all beyond it to newRoot. The collider and fixtures come off while
// rootFoodInstance still names the old root, as that is how the old object is found.
void FoodInstance::SwitchRootInstance(FoodInstance* newRoot, const FoodAttachmentPoint* comingFrom) {
    if (FoodGameObject* old = rootFoodInstance->Object) old->RemoveBoxCollider(*this);
    const FoodInstance* across =
        comingFrom && comingFrom->connectedPoint ? comingFrom->connectedPoint->ownerInstance : nullptr;
    // The piece across was handled first, so its objectTransform is already the new one.
    // CreateB2DShape below reads the result, so this has to come before it.
    if (this == newRoot || !across) objectTransform = localTransform;
    else objectTransform = across->objectTransform * localTransform;
    RemoveFixtures();
    CreateB2DShape(newRoot);
    // The root piece gets no extra collider, because its object has a colBox of its own.
    if (newRoot->Object && this != newRoot) attachmentCollider = newRoot->Object->AddBoxCollider(*this);
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom)
            if (FoodInstance* far = p->farInstance()) far->SwitchRootInstance(newRoot, p->connectedPoint);
    rootFoodInstance = newRoot;
}

// Puts this piece at the origin of its object and sends the neighbours to newRoot. Its own
// rootFoodInstance and fixtures are left as they are.
void FoodInstance::RootSwitchRootInstance(FoodInstance* newRoot) {
    localTransform = objectTransform = engine::Matrix4x4(1.0f);
    for (const auto& p : AttachmentPoints)
        if (FoodInstance* far = p->farInstance()) far->SwitchRootInstance(newRoot, p->connectedPoint);
}

// --- Breaking links ---

FoodInstance* FoodInstance::DettachAttachment(FoodAttachmentPoint* d, const GamesKit::Zuduze::STTouchRef& t1,
                                              const GamesKit::Zuduze::STTouchRef& t2) {
    if (!d || d->IsFree() || !rootFoodInstance || !rootFoodInstance->Object) return nullptr;
    FoodAttachmentPoint* dFar = d->connectedPoint;
    FoodInstance* u = dFar->ownerInstance;
    if (!u || !u->rootFoodInstance || !u->rootFoodInstance->Object) return nullptr;
    FoodInstance* root = rootFoodInstance;
    // The side holding the root keeps the object. In a chain R, A, B with R as root, a call on B
    // for its link to A finds no other way to R, so B is the side that leaves.
    bool ownSideKeepsRoot = this == root;
    if (!ownSideKeepsRoot) {
        for (const auto& p : AttachmentPoints)
            if (p.get() != d && !p->IsFree() && p->SendCanReachFoodInstance(root)) ownSideKeepsRoot = true;
    }
    // Hold both pieces while their link goes.
    auto holdOwn = shared_from_this();
    auto holdFar = u->shared_from_this();
    // Done before Unlink and Separate: the leaving side can still reach the old object to take its
    // fixtures and colliders off, and the given point keeps the walk from crossing the link.
    if (ownSideKeepsRoot) u->DestroyInB2D(dFar);
    else DestroyInB2D(d);
    d->Unlink();
    auto dropPoint = [](FoodInstance* owner, FoodAttachmentPoint* point) {
        auto& list = owner->AttachmentPoints;
        list.erase(std::remove_if(list.begin(), list.end(), [point](const auto& p) { return p.get() == point; }),
                   list.end());
    };
    dropPoint(this, d);
    dropPoint(u, dFar);
    FoodInstance* z = ownSideKeepsRoot ? u : this;
    // t1 belongs to this piece and t2 to the far one, so the new object is handed the touch of the
    // side that left.
    z->Separate(ownSideKeepsRoot ? t2 : t1);
    // The objects are looked up again because Separate changed one side's root. Both sides are
    // resolved before either is checked.
    for (FoodInstance* side : {this, u}) {
        FoodGameObject* o = side->rootFoodInstance ? side->rootFoodInstance->Object : nullptr;
        if (o) o->OnPinchResolved();
    }
    for (FoodInstance* side : {this, u}) {
        FoodGameObject* o = side->rootFoodInstance ? side->rootFoodInstance->Object : nullptr;
        if (o) o->CheckValidObject();
    }
    return z;
}

// Makes this piece the root of its side and has the controller build an object where the piece now
// stands. The link must already be gone, and the piece must be held by a shared_ptr, as
// shared_from_this needs one.
void FoodInstance::Separate(const GamesKit::Zuduze::STTouchRef& touch) {
    FoodInstance* oldRoot = rootFoodInstance;
    // Taken before rootFoodInstance changes, while the old object still gives the world placement.
    const engine::Matrix4x4 m = ObjectToWorld(oldRoot->Object) * objectTransform;
    const engine::Vector3 position(m[3]);
    const engine::Vector3 forward(m[2]), up(m[1]);
    // Columns 2 and 1 serve as forward and up. A zero forward cannot be normalised, so it falls
    // back to no rotation.
    const engine::Quaternion rotation = glm::length(forward) > 0.0f
                                            ? engine::Quat::LookRotation(glm::normalize(forward), glm::normalize(up))
                                            : engine::Quat::identity;
    // The link is already broken, so the old root's box is measured without this side.
    oldRoot->RootComputeAABB();
    // The separated side hangs from this piece now.
    rootFoodInstance = this;
    for (const auto& p : AttachmentPoints)
        if (FoodInstance* far = p->farInstance()) far->rootFoodInstance = this;
    if (auto fc = FoodController::Instance())
        fc->CreateFood(shared_from_this(), touch, position, rotation, false, true, fc->FoodLayer);
    rootFoodInstance->RootComputeAABB();
    FoodToolContext::Play("FoodDettached");
}

// Removes one point at most. A piece without an object breaks the link that leads to its root; one
// with an object takes its first point, free or not.
void FoodInstance::DetachAny() {
    FoodAttachmentPoint* link = nullptr;
    if (!Object) {
        for (const auto& p : AttachmentPoints)
            if (!p->IsFree() && p->SendCanReachFoodInstance(rootFoodInstance)) {
                link = p.get();
                break;
            }
    } else if (!AttachmentPoints.empty()) {
        link = AttachmentPoints.front().get();
    }
    if (!link) return;
    if (link->IsFree()) {
        // A free point has nothing to break; it goes so that DetachAll ends.
        AttachmentPoints.erase(AttachmentPoints.begin());
        return;
    }
    // Called on the far piece, so there the far piece is the own side and this one the far side.
    // No touches are passed, as no finger pulls the food apart.
    link->farInstance()->DettachAttachment(link->connectedPoint, nullptr, nullptr);
}

void FoodInstance::DetachAll() {
    // Every round removes one point; a round that cannot (a missing object) ends the loop.
    while (!AttachmentPoints.empty()) {
        // A piece without an object whose points are all free also stops here, since DetachAny
        // finds no link to its root and the points stay.
        const size_t before = AttachmentPoints.size();
        DetachAny();
        if (AttachmentPoints.size() >= before) break;
    }
}

// --- The tree's physics ---

void FoodInstance::RootInitInB2D(const engine::Matrix4x4& initial, FoodGameObject& object) {
    rootFoodInstance = this;
    localTransform = objectTransform = initial;
    (void)object;
    for (const auto& p : AttachmentPoints)
        if (FoodInstance* far = p->farInstance()) far->InitInB2DBody(this, p->connectedPoint);
}

void FoodInstance::InitInB2DBody(FoodInstance* root, const FoodAttachmentPoint* comingFrom) {
    rootFoodInstance = root;
    const FoodInstance* across =
        comingFrom && comingFrom->connectedPoint ? comingFrom->connectedPoint->ownerInstance : nullptr;
    // The walk goes outwards from the root, so the piece across is already placed. Offsets add up:
    // +2 and then +3 below a root at 0 end at 5.
    objectTransform = (across ? across->objectTransform : engine::Matrix4x4(1.0f)) * localTransform;
    CreateB2DShape(root);
    if (root->Object) attachmentCollider = root->Object->AddBoxCollider(*this);
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom)
            if (FoodInstance* far = p->farInstance()) far->InitInB2DBody(root, p->connectedPoint);
}

// Adds this piece's triangles to the root's body. The old list is forgotten without touching the
// body, so SwitchRootInstance calls RemoveFixtures first. With no body, or fewer than three hull
// entries, the piece ends up with no fixtures.
void FoodInstance::CreateB2DShape(FoodInstance* root) {
    FixtureList = 0;
    FixtureCount = 0;
    FoodGameObject* o = root ? root->Object : nullptr;
    if (!o || !o->NativeBody() || HullTriangles.size() < 3) return;
    const engine::Matrix4x4& m = objectTransform;
    // glm is column-major: m[column][row].
    const B2Vec3 row1{m[0][0], m[1][0], m[3][0]};
    const B2Vec3 row2{m[0][1], m[1][1], m[3][1]};
    std::vector<B2Vec2> points;
    AppendFixtureTriangles(points, HullTriangles, row1, row2);
    if (points.empty()) return;
    // Uses the root shape's definition so that added pieces behave like the root's own fixtures.
    const NativeBox2D::ShapeDef def = o->shape ? o->shape->ShapeDef : NativeBox2D::MakeShapeDef(1.0f);
    int32_t count = 0;
    B2Handle list = B2D::B2D_AddTriangleFixtures(def, o->NativeBody(), points, row1, row2, &count);
    FixtureList = reinterpret_cast<uintptr_t>(list);
    FixtureCount = list ? count : 0;
}

// Finds the body through TreeObject, so it must run while the root pointers still lead to the
// object that holds the fixtures. The fields are zeroed in any case, which makes a second call
// harmless.
void FoodInstance::RemoveFixtures() {
    FoodGameObject* o = TreeObject();
    if (FixtureList && FixtureCount > 0 && o && o->NativeBody())
        B2D::RemoveFixtureListFromBody(o->NativeBody(), reinterpret_cast<B2Handle>(FixtureList), FixtureCount);
    FixtureList = 0;
    FixtureCount = 0;
}

void FoodInstance::UpdateShape() {
    if (!Object) {
        CreateB2DShape(rootFoodInstance);
        return;
    }
    if (Object->shape) {
        Object->shape->shapeTriangles = HullTriangles;
        Object->shape->Recreate();
        // Recreate renews the shape's fixtures, so the handles are copied again. For a piece with
        // an object the list belongs to that shape.
        FixtureList = reinterpret_cast<uintptr_t>(Object->shape->fixtureList);
        FixtureCount = Object->shape->FixtureCount;
    }
}

// Forgets the root's own list, which its object's shape holds, and removes the other pieces'
// fixtures from the body. If the list is already zero the whole walk is skipped.
void FoodInstance::RootDestroyInB2D() {
    if (FixtureList == 0) return;
    FixtureList = 0;
    FixtureCount = 0;
    for (const auto& p : AttachmentPoints)
        if (FoodInstance* far = p->farInstance()) far->DestroyInB2D(p->connectedPoint);
}

void FoodInstance::DestroyInB2D(const FoodAttachmentPoint* comingFrom) {
    RemoveFixtures();
    FoodGameObject* o = rootFoodInstance ? rootFoodInstance->Object : nullptr;
    // The object's own piece has no attached collider to take away.
    if (o && o->Instance.get() != this) o->RemoveBoxCollider(*this);
    attachmentCollider = nullptr;
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom)
            if (FoodInstance* far = p->farInstance()) far->DestroyInB2D(p->connectedPoint);
}

// Like DestroyInB2D, but it asks the object to drop the collider even for the object's own piece.
// Pieces beyond comingFrom are left alone.
void FoodInstance::RemoveBoxCollider(const FoodAttachmentPoint* comingFrom) {
    if (FoodGameObject* o = rootFoodInstance ? rootFoodInstance->Object : nullptr) o->RemoveBoxCollider(*this);
    RemoveFixtures();
    attachmentCollider = nullptr;
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom)
            if (FoodInstance* far = p->farInstance()) far->RemoveBoxCollider(p->connectedPoint);
}

// --- Lookups ---

FoodGameObject* FoodInstance::TreeObject() const {
    const FoodInstance* p = this;
    for (int hops = 0; p && hops < 64; ++hops) {
        if (p->Object) return p->Object;
        if (p->rootFoodInstance == p) return nullptr;
        p = p->rootFoodInstance;
    }
    return nullptr;
}

uintptr_t FoodInstance::GetB2DBody() const {
    FoodGameObject* o = TreeObject();
    return o ? reinterpret_cast<uintptr_t>(o->NativeBody()) : 0;
}

FoodShape* FoodInstance::GetShape() const {
    FoodGameObject* o = TreeObject();
    return o && o->shape ? o->shape.get() : nullptr;
}

// A joined piece has its attachmentCollider; a root falls back to its object's colBox. The result
// may be null.
engine::Ref<engine::BoxCollider> FoodInstance::GetCollider() const {
    if (attachmentCollider) return attachmentCollider;
    return Object ? Object->colBox : nullptr;
}

bool FoodInstance::HasValidCollider() const { return (Object && Object->colBox) || attachmentCollider; }

engine::Vector2 FoodInstance::GetColliderPos() const {
    auto c = GetCollider();
    // (0, 0) can also be a real position, so HasValidCollider is the way to tell the two apart.
    if (!c) return {0.0f, 0.0f};
    return engine::Vector2(c->bounds().center);
}

void FoodInstance::RecomputeBounds() {
    if (Object) {
        Object->RecomputeBounds();
        return;
    }
    FoodGameObject* o = rootFoodInstance ? rootFoodInstance->Object : nullptr;
    if (!o) return;
    // The old collider is removed before the new one is added, so the piece does not end up with
    // two.
    o->RemoveBoxCollider(*this);
    attachmentCollider = o->AddBoxCollider(*this);
}

engine::Vector2 FoodInstance::GetPos() const {
    if (Object) return engine::Vector2(Object->transform()->position());
    // Without an object the position comes from worldTransform, so it is as old as the last render
    // walk.
    return engine::Vector2(worldTransform[3]);
}

// Gives the body's position, so the pieces of one tree that have no object share their root's
// value.
engine::Vector2 FoodInstance::GetB2DPos() const {
    FoodGameObject* o = Object ? Object : (rootFoodInstance ? rootFoodInstance->Object : nullptr);
    return o && o->body ? engine::Vector2(o->body->b2dPosition) : engine::Vector2(0.0f);
}

// The result is in the root object's space, not in this piece's own.
engine::Vector3 FoodInstance::InverseTransformPoint(const engine::Vector3& world) const {
    return engine::MultiplyPoint3x4(WorldToObject(rootFoodInstance ? rootFoodInstance->Object : nullptr), world);
}

void FoodInstance::SaveObjectData() {
    if (!Object || !Object->body) return;
    ObjectPositions = Object->body->b2dPosition;
    ObjectRotation = engine::Quat::Euler(0.0f, 0.0f, Object->body->b2dAngle * Object->body->RotationFactor());
}

// Expects the position in the root object's space, the space objectTransform leads to. Linked
// points are passed over, depth is ignored and the earlier point wins a tie. Null means no free
// point lies within 9999.
FoodAttachmentPoint* FoodInstance::GetClosestAttachmentPoint(const engine::Vector2& at) {
    FoodAttachmentPoint* best = nullptr;
    float bestDistance = 9999.0f;
    for (const auto& p : AttachmentPoints) {
        if (!p->IsFree()) continue;
        const engine::Vector3 q = engine::MultiplyPoint3x4(objectTransform, p->localPosition);
        const float d = glm::length(engine::Vector2(q) - at);
        if (d < bestDistance) {
            bestDistance = d;
            best = p.get();
        }
    }
    return best;
}

} // namespace Brasko
