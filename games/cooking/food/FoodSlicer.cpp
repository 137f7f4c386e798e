// Cutting a food piece in two: the line into the piece's coordinates, the hull and mesh cutters,
// the two halves' meshes, hulls, links and objects, and the tree's cut entry.
#include "games/cooking/food/FoodSlicer.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <cmath>

namespace Brasko {

using NativeBox2D::B2D;

namespace {

B2Vec3 ToB2(const engine::Vector3& v) { return {v.x, v.y, v.z}; }

// The arrays of a mesh for the cutter.
B2D::MeshArrays MeshToArrays(const engine::Mesh& mesh) {
    // Streams the mesh lacks stay empty here, and triangles are taken from submesh 0 alone.
    B2D::MeshArrays m;
    m.vertices.reserve(mesh.vertices().size());
    for (const auto& v : mesh.vertices()) m.vertices.push_back({v.x, v.y, v.z});
    for (const auto& uv : mesh.uv()) m.uvs.push_back({uv.x, uv.y});
    for (const auto& n : mesh.normals()) m.normals.push_back({n.x, n.y, n.z});
    for (const auto& c : mesh.colors32()) m.colours.push_back({c.r, c.g, c.b, c.a});
    if (mesh.subMeshCount() > 0)
        for (uint32_t i : mesh.GetIndices(0)) m.indices.push_back(static_cast<int32_t>(i));
    return m;
}

// Reads up to the cutter's count or the array's end, whichever comes first: a count of 10 over 8
// entries reads 8, and a negative count reads none. A stream that ends up shorter than the
// vertices is left off by BuildMesh.
engine::Ref<engine::Mesh> ArraysToMesh(const B2D::MeshArrays& a, int vertexCount, int indexCount) {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> colours;
    std::vector<int> indices;
    const auto nv = static_cast<size_t>(std::max(vertexCount, 0));
    const auto ni = static_cast<size_t>(std::max(indexCount, 0));
    for (size_t i = 0; i < nv && i < a.vertices.size(); ++i)
        vertices.emplace_back(a.vertices[i].x, a.vertices[i].y, a.vertices[i].z);
    for (size_t i = 0; i < nv && i < a.uvs.size(); ++i) uvs.emplace_back(a.uvs[i].x, a.uvs[i].y);
    for (size_t i = 0; i < nv && i < a.normals.size(); ++i)
        normals.emplace_back(a.normals[i].x, a.normals[i].y, a.normals[i].z);
    for (size_t i = 0; i < nv && i < a.colours.size(); ++i)
        colours.push_back({a.colours[i].r, a.colours[i].g, a.colours[i].b, a.colours[i].a});
    for (size_t i = 0; i < ni && i < a.indices.size(); ++i) indices.push_back(a.indices[i]);
    return FoodSlicer::BuildMesh(std::move(vertices), std::move(uvs), indices, std::move(normals), std::move(colours));
}

// A link moves to a new owner: a fresh point of that owner takes the old point's far end.
std::unique_ptr<FoodAttachmentPoint> Reown(std::unique_ptr<FoodAttachmentPoint> old, FoodInstance* owner) {
    // Links of the kept half already have the right owner and pass through untouched; the rest of
    // the function serves the new half.
    if (old->ownerInstance == owner) return old;
    auto moved = std::make_unique<FoodAttachmentPoint>(old->localPosition, old->localNormal, owner);
    moved->CombineRender = old->CombineRender;
    moved->foodLocalRenderTransform = old->foodLocalRenderTransform;
    moved->_localAngleOffset = old->_localAngleOffset;
    moved->jointPtr = old->jointPtr;
    if (FoodAttachmentPoint* far = old->connectedPoint) {
        // Hold the far piece while its link changes hands.
        std::shared_ptr<FoodInstance> hold = far->ownerInstance->shared_from_this();
        // The far point is still joined to the old one, so that link is undone before the new one
        // is made.
        old->Unlink();
        FoodAttachmentPoint::Link(moved.get(), far);
    }
    return moved;
}

} // namespace

// --- The tree's cut entry ---

FoodSlicerOutput FoodInstance::StartCut(const engine::Collider* hit, const engine::Vector2& start,
                                        const engine::Vector2& end) {
    // Starts at the piece whose collider was hit, or at this piece if the tree has no object or
    // the collider matches none. No link is excluded, so the search may spread in every direction
    // from there.
    FoodSlicerOutput output;
    FoodInstance* piece = nullptr;
    if (FoodGameObject* o = TreeObject()) piece = o->FindFoodInstanceForColliderIncludeTrash(hit);
    if (!piece) piece = this;
    piece->Cut(start, end, nullptr, output);
    return output;
}

// Tries this piece first, then walks the links depth first until a piece is divided. The point it
// came from is left out, so the walk does not turn back.
void FoodInstance::Cut(const engine::Vector2& start, const engine::Vector2& end, const FoodAttachmentPoint* comingFrom,
                       FoodSlicerOutput& output) {
    // Held while the cut changes the tree.
    std::shared_ptr<FoodInstance> self = shared_from_this();
    // Overwritten at each piece visited, so the caller gets the result of the last one tried.
    output = FoodSlicer::SliceFood(*this, start, end);
    if (output.CutCount() >= 2) return;
    // Gathered before recursing, so the walk does not iterate the live list. A successful cut
    // rearranges links, but then the loop returns without touching these pointers again.
    std::vector<FoodAttachmentPoint*> points;
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom && !p->IsFree()) points.push_back(p.get());
    for (FoodAttachmentPoint* p : points) {
        FoodInstance* far = p->farInstance();
        if (!far) continue;
        far->Cut(start, end, p->connectedPoint, output);
        if (output.CutCount() >= 2) return;
    }
}

// --- Slicing ---

FoodSlicerOutput FoodSlicer::SliceFood(FoodInstance& foodInstance, const engine::Vector2& start,
                                       const engine::Vector2& end) {
    // Without an object the line is taken to be in the tree's own coordinates already.
    FoodGameObject* o = foodInstance.TreeObject();
    const engine::Matrix4x4 worldToLocal = o ? o->transform()->worldToLocalMatrix() : engine::Matrix4x4(1.0f);
    // Read right to left: world to tree object, then tree object to piece.
    const engine::Matrix4x4 m = glm::inverse(foodInstance.objectTransform) * worldToLocal;
    const engine::Vector3 a = engine::MultiplyPoint3x4(m, engine::Vector3(start, 0.0f));
    // The end is pushed out to a hundred times the stroke's length so that a short stroke still
    // crosses the piece: from (0, 0) to (0.5, 0) it becomes (50, 0). The start stays where it was.
    const engine::Vector3 b = engine::MultiplyPoint3x4(m, engine::Vector3(start + 100.0f * (end - start), 0.0f));
    return SliceAndCreateFgo(foodInstance, engine::Vector2(a), engine::Vector2(b));
}

FoodSlicerOutput FoodSlicer::SliceAndCreateFgo(FoodInstance& food, const engine::Vector2& start,
                                               const engine::Vector2& end) {
    FoodSlicerOutput output;
    // Filled in before any early return, so the caller can tell which piece was tried even when
    // nothing was cut.
    output.oldFoodInstance = food.shared_from_this();
    auto fc = FoodController::Instance();
    // Fewer than three points make no triangle, so there is nothing to divide.
    if (food.HullTriangles.size() < 3) {
        if (fc) fc->LastInteractedFoodInstance = &food;
        return output;
    }
    std::vector<B2Vec2> hull;
    hull.reserve(food.HullTriangles.size());
    for (const auto& p : food.HullTriangles) hull.push_back({p.x, p.y});
    const B2BodySlicerOutput result = B2D::B2D_SliceBody({start.x, start.y}, {end.x, end.y}, hull);
    if (result.result >= 2) {
        // Trash is not divided: the same piece is handed back as the new one, marked to be
        // detached.
        if (food.OriginBlueprint && food.OriginBlueprint->TrashObject) {
            output.newFoodInstance = output.oldFoodInstance;
            output.Detach = true;
            return output;
        }
        const engine::Vector2 d = end - start;
        // The line's direction turned a quarter to the right, so side A, where the plane distance
        // is positive, lies to the right of the stroke. For a line along +x starting at (0, 2) the
        // normal is (0, -1) and the distance 2: point (0, 1) gives 1 and is on A, point (0, 3)
        // gives -1 and is on B.
        engine::Vector3 n(d.y, -d.x, 0.0f);
        // A line of no length gets a zero normal instead of a division by zero.
        n = glm::length(n) > 0.00001f ? glm::normalize(n) : engine::Vector3(0.0f);
        engine::Plane plane;
        plane.normal = n;
        plane.distance = -(n.x * start.x + n.y * start.y);
        output.localSlicePlane = plane;
        SliceMesh(output, result, engine::Vector3(start, 0.0f), engine::Vector3(d, 0.0f), plane);
    }
    if (fc) {
        fc->LastInteractedFoodInstance = &food;
        // Asked after the halves are complete, and of the new half.
        if (output.CutCount() == 2) fc->CheckMaxSlices(output.newFoodInstance.get());
    }
    return output;
}

// Divides mesh, links and hull, decides which half goes on being the old piece, and lets
// CompleteSide build both. Nothing of the piece is changed before the mesh cutter has succeeded,
// so both false returns leave it whole.
bool FoodSlicer::SliceMesh(FoodSlicerOutput& output, const B2BodySlicerOutput& bodyResult,
                           const engine::Vector3& localStart, const engine::Vector3& localDirection,
                           const engine::Plane& plane) {
    const std::shared_ptr<FoodInstance> f = output.oldFoodInstance;
    if (!f || !f->DisplayMesh) return false;
    const float oldArea = f->HullArea;
    FoodGameObject* rootObject = f->TreeObject();
    // L and R are copies of the placement before the cut. Completing the kept half moves the
    // object or changes objectTransform, and the new half must still be placed from the old
    // values.
    const engine::Matrix4x4 L = rootObject ? rootObject->transform()->localToWorldMatrix() : engine::Matrix4x4(1.0f);
    const engine::Matrix4x4 R = f->objectTransform;
    engine::Bounds B = f->DisplayMesh->bounds();
    // The whole food's box is preferred to the piece's own, so the cutter gets the same frame of
    // reference however small the piece has become.
    if (f->OriginBlueprint)
        if (auto whole = f->OriginBlueprint->GetDisplayMesh()) B = whole->bounds();
    const bool horizontal = ComputeMostSignificantProjection(localStart, localDirection, B);
    // Stay zero for a piece without a blueprint.
    engine::Vector2 offset(0.0f), size(0.0f);
    if (f->OriginBlueprint) {
        offset = horizontal ? f->OriginBlueprint->HorizontalInsideOffset : f->OriginBlueprint->VerticalInsideOffset;
        size =
            horizontal ? f->OriginBlueprint->HorizontalInsideOffsetSize : f->OriginBlueprint->VerticalInsideOffsetSize;
    }
    const B2D::MeshArrays arrays = MeshToArrays(*f->DisplayMesh);
    B2MeshSlicerOutput sizes{};
    const engine::Vector3 sliceEnd = localStart + localDirection;
    // A mesh the cutter refuses leaves the piece whole: a divided hull with nothing to draw would
    // leave an invisible half on the table.
    if (!B2D::B2D_SliceMesh(arrays, ToB2(localStart), ToB2(sliceEnd), horizontal, ToB2(B.min()), ToB2(B.max()),
                            {offset.x, offset.y}, {size.x, size.y}, sizes)) {
        engine::Debug::LogWarning("A food's mesh could not be cut along the line its hull was cut by; it stays whole");
        return false;
    }
    B2D::MeshArrays a, b;
    B2D::B2D_RetrieveSlicerOutput(sizes, a, b);

    // The links by side; the kept side is the one still reaching the root (A for a root with any).
    FoodAttachments listA, listB;
    bool keptA = true;
    // For a piece inside a tree, the half to keep is the one whose link still leads to the root;
    // the other half comes loose. This needs the links intact, so it runs before they are moved
    // out below.
    for (const auto& p : f->AttachmentPoints) {
        const bool onA = plane.GetDistanceToPoint(p->localPosition) > 0.0f;
        if (p->connectedPoint &&
            p->connectedPoint->ownerInstance->CanReachFoodInstance(f->rootFoodInstance, p->connectedPoint))
            keptA = onA;
    }
    // A point exactly on the line has distance 0 and goes to B, the same test as above.
    for (auto& p : f->AttachmentPoints) {
        const bool onA = plane.GetDistanceToPoint(p->localPosition) > 0.0f;
        (onA ? listA : listB).push_back(std::move(p));
    }
    // Drops the emptied pointers; CompleteSide fills the list again for the kept half.
    f->AttachmentPoints.clear();
    // The piece that holds the object is the root itself, so no link can point the way. A is kept
    // if it has any link, otherwise B; a single food without links therefore keeps B, and A
    // becomes the new food.
    if (f->Object) keptA = !listA.empty();

    engine::Ref<engine::Mesh> meshA = ArraysToMesh(a, sizes.verticesACount, sizes.indicesACount);
    engine::Ref<engine::Mesh> meshB = ArraysToMesh(b, sizes.verticesBCount, sizes.indicesBCount);
    std::vector<B2Vec2> hullA, hullB;
    B2D::B2D_RetrieveSliceBodyVertices(hullA, bodyResult.vertexCountA, hullB, bodyResult.vertexCountB);
    auto toHull = [](const std::vector<B2Vec2>& v, int count) {
        std::vector<engine::Vector2> h;
        for (size_t i = 0; i < v.size() && i < static_cast<size_t>(std::max(count, 0)); ++i)
            h.emplace_back(v[i].x, v[i].y);
        return h;
    };
    // One side's root is set and the other's stays null, and that null is how CompleteSide
    // recognises the half that needs an object of its own.
    std::shared_ptr<FoodInstance> root =
        f->rootFoodInstance ? f->rootFoodInstance->shared_from_this() : std::shared_ptr<FoodInstance>(f);
    (keptA ? output.rootFoodA : output.rootFoodB) = root;
    // The collider belongs to the undivided outline, so it goes, and the pointer to it is cleared,
    // before the halves get their shapes.
    if (rootObject) rootObject->RemoveBoxCollider(*f);
    f->attachmentCollider = nullptr;

    // Halves that cover less than half of the old area mean the hull cut went wrong. An old area
    // of 10 with halves of 2 and 2 fails, since 10 > 8, and both areas become 0; with 3 and 3 it
    // passes, since 10 < 12.
    const bool inconsistent = oldArea > 2.0f * (bodyResult.areaA + bodyResult.areaB);
    const float areaA = meshA->vertexCount() == 0 || inconsistent ? 0.0f : bodyResult.areaA;
    const float areaB = meshB->vertexCount() == 0 || inconsistent ? 0.0f : bodyResult.areaB;
    // The old piece is passed as kept to one side, and null to the other makes that side create a
    // new piece.
    CompleteSide(true, output, L, R, keptA ? f : nullptr, std::move(listA), meshA,
                 toHull(hullA, bodyResult.vertexCountA), areaA);
    CompleteSide(false, output, L, R, keptA ? nullptr : f, std::move(listB), meshB,
                 toHull(hullB, bodyResult.vertexCountB), areaB);
    return true;
}

// Finishes one half: geometry around its own middle, then its placement, links, root and lastly
// its physics shape. Later steps read what earlier ones store, so the order matters.
void FoodSlicer::CompleteSide(bool side, FoodSlicerOutput& output, const engine::Matrix4x4& L,
                              const engine::Matrix4x4& R, const std::shared_ptr<FoodInstance>& kept,
                              FoodAttachments attachments, engine::Ref<engine::Mesh> mesh,
                              std::vector<engine::Vector2> hull, float hullArea) {
    const std::shared_ptr<FoodInstance>& old = output.oldFoodInstance;
    // Set for the half that stays with the old root, null for the half that comes loose.
    std::shared_ptr<FoodInstance> r = side ? output.rootFoodA : output.rootFoodB;
    std::shared_ptr<FoodInstance> piece = kept;
    if (!piece) {
        // The new half is another piece of the same blueprint and origin, carrying on with the
        // cooking state of the old one.
        piece = FoodInstance::Create(old->OriginBlueprint, old->OriginInstanceID, false);
        piece->CopyCookingState(*old);
        piece->SetSplatOffset(old->GetSplatOffset());
    }
    // Re-centre the half on its own middle.
    const engine::Vector3 c = mesh->vertexCount() > 0 ? mesh->bounds().center : engine::Vector3(0.0f);
    if (mesh->vertexCount() > 0) {
        std::vector<engine::Vector3> v = mesh->vertices();
        // Shifted in x and y; depth stays as it was. The hull and the link points below take the
        // same shift, or they would no longer line up with the mesh.
        for (auto& p : v) p -= engine::Vector3(c.x, c.y, 0.0f);
        mesh->SetVertices(std::move(v));
        mesh->RecalculateBounds();
    }
    for (auto& p : hull) p -= engine::Vector2(c.x, c.y);
    // Slivers the cutter leaves along the line can never be fixtures: they are left out here, so
    // the fixtures and the hull stay one triangle each.
    std::vector<engine::Vector2> solid;
    solid.reserve(hull.size());
    // Steps by whole triangles, so one or two leftover points are ignored.
    for (size_t i = 0; i + 2 < hull.size(); i += 3) {
        const engine::Vector2 e1 = hull[i + 1] - hull[i], e2 = hull[i + 2] - hull[i];
        // Half the cross product of two edges is the triangle's area; the absolute value makes the
        // winding irrelevant.
        if (0.5f * std::fabs(e1.x * e2.y - e1.y * e2.x) < B2_MIN_TRIANGLE_AREA) continue;
        solid.insert(solid.end(), {hull[i], hull[i + 1], hull[i + 2]});
    }
    piece->HullTriangles = std::move(solid);
    // The area handed in by SliceMesh, not a new sum over the triangles left above.
    piece->HullArea = hullArea;
    piece->DisplayMesh = mesh;
    piece->SetSplatOffset(piece->GetSplatOffset() + engine::Vector2(c.x, c.y));

    auto fc = FoodController::Instance();
    if (r) {
        if (FoodGameObject* o = piece->Object) {
            // The kept root half stays where it was on screen.
            const engine::Vector3 w = o->transform()->TransformDirection(engine::Vector3(c.x, c.y, 0.0f));
            // The physics body, the transform and the stored b2dPosition each hold the position,
            // so all three move by the same amount; the angle is kept.
            if (B2Handle body = o->NativeBody()) {
                B2Vec2 at{};
                B2D::GetPosition(body, &at);
                B2D::SetTransform(body, {at.x + w.x, at.y + w.y}, B2D::GetAngle(body));
            }
            o->transform()->SetPosition(o->transform()->position() + w);
            if (o->body) o->body->b2dPosition += engine::Vector3(w.x, w.y, 0.0f);
        } else {
            // A kept piece inside a tree: its placement takes the re-centring.
            const engine::Matrix4x4 shift = glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(c.x, c.y, 0.0f));
            // Multiplied on the right, so the shift acts in the piece's own coordinates, before
            // its rotation and placement in the tree.
            piece->localTransform = piece->localTransform * shift;
            piece->objectTransform = piece->objectTransform * shift;
        }
    } else {
        // From piece to world as it was before the cut, so the loose half appears where it was cut
        // off.
        const engine::Matrix4x4 T = L * R;
        const engine::Vector3 t(T[3]);
        engine::Vector3 position = t + engine::MultiplyVector(T, engine::Vector3(c.x, c.y, 0.0f));
        // A tilted piece would turn part of the shift into depth; the old depth is put back.
        position.z = t.z;
        // The third and second columns are the piece's z and y axes in the world. LookRotation
        // gets them normalised, and a zero axis falls back to no rotation because it has no
        // direction.
        const engine::Vector3 forward(T[2]), up(T[1]);
        const engine::Quaternion rotation =
            glm::length(forward) > 0.0f && glm::length(up) > 0.0f
                ? engine::Quat::LookRotation(glm::normalize(forward), glm::normalize(up))
                : engine::Quat::identity;
        // The loose half is the root of its own tree, and is so before its object is created.
        piece->rootFoodInstance = piece.get();
        // Without a controller no object is made, but the half is still reported in the output.
        if (fc) fc->CreateFoodFromBody(piece, position, rotation, engine::Vector3(1.0f), true, fc->FoodLayer);
        output.newFoodInstance = piece;
        (side ? output.rootFoodA : output.rootFoodB) = piece;
        r = piece;
    }
    for (auto& p : attachments) {
        // Moved before Reown, which copies the local position into the new half's point.
        p->localPosition -= engine::Vector3(c.x, c.y, 0.0f);
        p->SendMove(-c.x, -c.y);
        piece->AttachmentPoints.push_back(Reown(std::move(p), piece.get()));
    }
    // Runs once the links have changed hands, so the tree seen from r is the one this half now
    // belongs to.
    r->RootSwitchRootInstance(r.get());
    if (piece->Object) {
        // The root's own fixtures go with its shape's rebuild.
        piece->FixtureList = 0;
        piece->FixtureCount = 0;
    } else {
        // This piece's fixtures sit on another piece's object, so they are taken off one piece at
        // a time before the new shape is made.
        piece->RemoveFixtures();
    }
    piece->rootFoodInstance = r.get();
    // Builds from the hull stored above, after the old fixtures are gone.
    piece->UpdateShape();
    piece->RecomputeBounds();
    // The tree's box follows the piece's new bounds, and the validity check comes last, when shape
    // and bounds are up to date.
    r->RootComputeAABB();
    if (r->Object) r->Object->CheckValidObject();
}

// Compares the x distance between a and b, as a share of the box's width, with the y distance as a
// share of its height. For (0, 0) and (2, 1) in a box 4 wide and 1 high that is 0.5 against 1, so
// the answer is false; a tie is false too.
bool FoodSlicer::ComputeMostSignificantProjection(const engine::Vector3& a, const engine::Vector3& b,
                                                  const engine::Bounds& bounds) {
    engine::Plane horizontal, vertical;
    horizontal.normal = {0.0f, 1.0f, 0.0f};
    vertical.normal = {1.0f, 0.0f, 0.0f};
    const engine::Vector3 zero(0.0f);
    // Extents are half sizes. A flat box divides by 1 below instead of by 0.
    const float sx = 2.0f * bounds.extents.x, sy = 2.0f * bounds.extents.y;
    const float h = glm::length(ProjectPointToPlane(a, horizontal, zero) - ProjectPointToPlane(b, horizontal, zero)) /
                    (sx > 0.0f ? sx : 1.0f);
    const float v = glm::length(ProjectPointToPlane(a, vertical, zero) - ProjectPointToPlane(b, vertical, zero)) /
                    (sy > 0.0f ? sy : 1.0f);
    return h > v;
}

// Takes away the part of the offset along the normal, which must have length 1. On the plane with
// normal (0, 1, 0) through the origin, (3, 4, 0) becomes (3, 0, 0).
engine::Vector3 FoodSlicer::ProjectPointToPlane(const engine::Vector3& point, const engine::Plane& plane,
                                                const engine::Vector3& pointInPlane) {
    return point - plane.normal * glm::dot(plane.normal, point - pointInPlane);
}

engine::Ref<engine::Mesh> FoodSlicer::BuildMesh(std::vector<engine::Vector3> vertices, std::vector<engine::Vector2> uvs,
                                                const std::vector<int>& indices, std::vector<engine::Vector3> normals,
                                                std::vector<engine::Color32> colors) {
    auto mesh = engine::MakeRef<engine::Mesh>();
    // Indices that do not form whole triangles give an empty mesh, which SliceMesh then counts as
    // area 0 and CompleteSide does not re-centre.
    if (indices.size() % 3 == 0) {
        // Read before the vertices are moved away. A stream of any other length is left off, since
        // it could not be matched to the vertices.
        const size_t n = vertices.size();
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(indices);
        if (uvs.size() == n) mesh->SetUVs(std::move(uvs));
        if (normals.size() == n) mesh->SetNormals(std::move(normals));
        if (colors.size() == n) mesh->SetColors32(std::move(colors));
        mesh->RecalculateBounds();
    }
    mesh->MarkDynamic();
    return mesh;
}

} // namespace Brasko
