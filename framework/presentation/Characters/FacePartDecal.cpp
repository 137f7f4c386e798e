// The face-part mesh: its grid, its projection onto the part under it, the loose quad under the
// finger, and the coordinates into the sprite's rectangle of the atlas.
//
// [SECTION] names and grid size
// [SECTION] set-up
// [SECTION] the mesh: on a part, loose
// [SECTION] coordinates: hole filling, arc lengths, the refresh
#include "framework/presentation/Characters/FacePartDecal.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace VumoCharacters {

// [SECTION] names and grid size

const engine::Vector3 FacePartDecal::kInvalidVertex{-1000.0f, -1000.0f, -1000.0f};

std::string FacePartDecal::KindOfName(const std::string& name) {
    // "Eyebrow" contains "Eye", so it has to be tested first, or an eyebrow would be tagged as an
    // eye.
    if (name.find("Eyebrow") != std::string::npos) return "Eyebrow";
    if (name.find("Eye") != std::string::npos) return "Eye";
    if (name.find("Nose") != std::string::npos) return "Nose";
    if (name.find("Mouth") != std::string::npos) return "Mouth";
    return "Untagged";
}

// The quad count grows linearly with the texel area, is held between minQuads and maxQuads, and is
// then split by the aspect. With limits 380 and 200, an area of 6600 wants 190 quads and gets 200,
// which at aspect 1 gives 14 by 14. An area of 13200 at aspect 0.5 gets 380, which gives 27 by 13
// and, once made even, 28 by 14. The product can therefore end slightly above maxQuads.
FacePartDecal::GridSize FacePartDecal::GridFor(float areaTexels, float aspect, int maxQuads, int minQuads) {
    const float wanted = static_cast<float>(maxQuads) * (areaTexels > 0.0f ? areaTexels : 0.0f) / 13200.0f;
    // The upper limit is tested while the value is still a float, so a huge area is never
    // converted to an int it does not fit.
    const int quads = std::max(wanted >= static_cast<float>(maxQuads) ? maxQuads : static_cast<int>(wanted), minQuads);
    // Written as a negated comparison so that NaN is caught along with zero and negative values.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) aspect = 1.0f;
    GridSize size;
    size.quadsWide = std::max(1, static_cast<int>(std::sqrt(static_cast<float>(quads) / aspect)));
    size.quadsHigh = std::max(1, static_cast<int>(aspect * static_cast<float>(size.quadsWide)));
    // An even count keeps a vertex at the centre of the grid.
    if (size.quadsWide % 2 == 1) ++size.quadsWide;
    if (size.quadsHigh % 2 == 1) ++size.quadsHigh;
    // Bound the mesh whatever the sprite claims.
    size.quadsHigh = std::min(size.quadsHigh, 2 * maxQuads);
    // Twice maxQuads is even, so this limit cannot undo the rounding to even counts above.
    size.quadsWide = std::min(size.quadsWide, 2 * maxQuads);
    return size;
}

engine::Ref<engine::Transform> FacePartDecal::RootBoneOf(const engine::Ref<engine::Collider>& part) {
    if (!part) return nullptr;
    auto skinned = part->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    return skinned ? skinned->rootBone() : nullptr;
}

bool FacePartDecal::IsInvalid(const engine::Vector3& v) {
    const engine::Vector3 d = v - kInvalidVertex;
    // Floats near 1000 lie about 0.00006 apart, wider than the 0.00001 tolerated here, so in
    // effect only the marker itself matches and a real vertex is not mistaken for it.
    return glm::dot(d, d) < 1e-10f;
}

// [SECTION] set-up

void FacePartDecal::Awake() { myTrans = transform(); }

FacePartSpriteFrame FacePartDecal::FrameOf(const engine::Sprite& sprite, engine::Vector2 largestTrimmedTexels) {
    FacePartSpriteFrame f;
    const auto corners = sprite.atlasCorners();
    f.bottomLeft = corners.bottomLeft;
    f.bottomRight = corners.bottomRight;
    f.topLeft = corners.topLeft;
    f.topRight = corners.topRight;
    f.boundsCenter = engine::Vector2(sprite.bounds().center);
    f.boundsExtents = engine::Vector2(sprite.bounds().extents);
    f.trimmedSize = engine::Vector2(sprite.rect().width, sprite.rect().height);
    f.untrimmedSize = engine::Vector2(sprite.untrimmedRect().width, sprite.untrimmedRect().height);
    // The current frame takes part in the maximum, so a caller that knows no other frames can pass
    // zero and still get a usable size.
    f.largestTrimmedSize = glm::max(largestTrimmedTexels, f.trimmedSize);
    const auto atlas = sprite.atlasSize();
    f.atlasWidth = std::max(atlas.x, 1);
    f.atlasHeight = std::max(atlas.y, 1);
    // The scale formulas divide by the untrimmed size, so a frame without one is marked as not
    // valid and LateUpdate skips its refresh.
    f.valid = f.untrimmedSize.x > 0 && f.untrimmedSize.y > 0;
    return f;
}

bool FacePartDecal::AttachToSprite() {
    auto spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer || !spriteRenderer->sprite()) return false;
    // The largest trimmed size over every frame the part can show.
    engine::Vector2 largest(0);
    // Without an animator or its atlas, largest stays zero and FrameOf falls back to the size of
    // the frame shown.
    if (auto animator = gameObject()->GetComponent<engine::SpriteAnimator>(); animator && animator->atlas())
        for (const auto& name : animator->atlas()->spriteNames())
            if (auto frame = animator->atlas()->GetSprite(name))
                largest = glm::max(largest, engine::Vector2(frame->rect().width, frame->rect().height));
    engine::Ref<engine::SpriteRenderer> source = spriteRenderer;
    // The closure holds the renderer, not a sprite, so each call reads the sprite that is current
    // at that moment. Once the sprite is gone it returns a default frame whose valid flag is
    // false.
    hooks.spriteFrame = [source, largest]() {
        return source && source->sprite() ? FrameOf(*source->sprite(), largest) : FacePartSpriteFrame{};
    };
    if (!gameObject()->GetComponent<engine::MeshFilter>()) gameObject()->AddComponent<engine::MeshFilter>();
    auto renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<engine::MeshRenderer>();
    auto shader = shader2 ? shader2 : engine::Shader::Find("Unlit/Transparent");
    auto material = engine::MakeRef<engine::Material>(shader);
    // The texture is set here once and later frame changes only move the coordinates, so the
    // frames have to lie in this same texture.
    material->SetMainTexture(spriteRenderer->sprite()->texture());
    renderer->SetSharedMaterial(material);
    spriteRenderer->SetEnabled(false);
    return true;
}

// The hook takes precedence over the stored frame and runs on each call. Callers keep the result
// in a local so that one calculation works on a single frame.
FacePartSpriteFrame FacePartDecal::spriteFrame() const { return hooks.spriteFrame ? hooks.spriteFrame() : m_Frame; }

// Derives everything that depends on the sprite, in order: grid size, margins, scale, buffers and
// triangles. CreateMesh comes last because it reads all of these. Changing quadsWide or quadsHigh
// afterwards without rebuilding the triangles would leave indices that do not fit the vertices.
void FacePartDecal::Setup() {
    if (!selectedCamera) selectedCamera = engine::Camera::main();
    myTrans = transform();
    // Zero stands for "no collider", and CreateMesh then skips the range check.
    faceStampColliderHeight = 0.0f;
    if (auto collider = gameObject()->GetComponent<engine::Collider>())
        faceStampColliderHeight = collider->bounds().extents.y * 2.0f;
    // With the finger cleared, the CreateMesh call at the end looks for a surface behind the
    // part's own position.
    fingerPosition = engine::Vector2(kNoFinger, kNoFinger);

    const FacePartSpriteFrame frame = spriteFrame();
    const float atlasW = static_cast<float>(std::max(frame.atlasWidth, 1));
    const float atlasH = static_cast<float>(std::max(frame.atlasHeight, 1));
    const float spriteW = frame.topRight.x - frame.bottomLeft.x; // texture units
    const float spriteH = frame.topRight.y - frame.bottomLeft.y;
    // Texture units times the atlas size give texels: a rectangle 0.125 wide in a 1024 atlas
    // counts as 128 texels.
    const float area = (atlasW * spriteW) * (atlasH * spriteH);
    const float aspect = frame.largestTrimmedSize.x > 0 ? frame.largestTrimmedSize.y / frame.largestTrimmedSize.x : 1;
    const GridSize grid = GridFor(area, aspect, maxMaxQuads, minMaxQuads);
    quadsWide = grid.quadsWide;
    quadsHigh = grid.quadsHigh;
    // A margin of ten texels in texture units, about 0.0098 for a 1024 atlas. Coordinates may run
    // this far past the sprite's rectangle before they are clamped.
    spriteOffsetX = 10.0f / atlasW;
    spriteOffsetY = 10.0f / atlasH;

    decalScale = DecalScaleOf(frame);

    float lift = 0.0f;
    // Measures half the shown height in screen pixels, as the distance between two projected
    // points in the plane z = 0. Without a camera the lift stays zero.
    if (selectedCamera) {
        const float halfVisible = ShownHeight() / 2.0f;
        lift = selectedCamera->WorldToScreenPoint(engine::Vector3(0, halfVisible, 0)).y -
               selectedCamera->WorldToScreenPoint(engine::Vector3(0, 0, 0)).y;
    }
    dragOffset = lift + (engine::Screen::dpi() >= 260.0f ? 44.0f : 22.0f);

    // A row of n quads needs n + 1 vertices, so a 20 by 20 grid has 441.
    const int count = (quadsWide + 1) * (quadsHigh + 1);
    vertices.assign(count, engine::Vector3(0));
    normals.assign(count, engine::Vector3(0, 0, -1));
    uv.assign(count, engine::Vector2(0));
    actualUV.assign(count, engine::Vector2(kNoFinger, kNoFinger));
    BuildTriangles();
    trimmedBounds = frame.largestTrimmedSize;
    CreateMesh();
}

// Finds the width the untrimmed sprite would take in atlas texels and scales it to world units.
// For example, 128 texels in the atlas for a frame trimmed from 300 to 150 stand for 256 untrimmed
// texels, and 256 / 6000 is about 0.043.
float FacePartDecal::DecalScaleOf(const FacePartSpriteFrame& frame) {
    const float atlasW = static_cast<float>(std::max(frame.atlasWidth, 1));
    const float spriteW = frame.topRight.x - frame.bottomLeft.x; // texture units
    const float trimmedW = std::max(frame.trimmedSize.x, 1e-6f);
    return atlasW * spriteW * (frame.untrimmedSize.x / trimmedW) / 6000.0f;
}

// Uses the same formula as the grid height in CreateMesh, but works from the frame directly, so it
// does not rely on decalScale having been set.
float FacePartDecal::ShownHeight() const {
    const FacePartSpriteFrame frame = spriteFrame();
    return DecalScaleOf(frame) * frame.largestTrimmedSize.y / std::max(frame.untrimmedSize.y, 1e-6f);
}

void FacePartDecal::BuildTriangles() {
    triangles.clear();
    triangles.reserve(static_cast<std::size_t>(quadsWide) * quadsHigh * 6);
    const int n = quadsWide;
    for (int r = 0; r < quadsHigh; ++r)
        for (int c = 0; c < quadsWide; ++c) {
            const int k = c + r * (n + 1);
            // Both triangles run the same way round and share the diagonal from top right to
            // bottom left. With n = 2, the quad at column 1, row 1 has k = 4 and yields 4, 5, 7
            // and 5, 8, 7.
            triangles.insert(triangles.end(), {k, k + 1, k + n + 1, k + 1, k + n + 2, k + n + 1});
        }
}

int FacePartDecal::renderQueue() const {
    auto renderer = gameObject() ? gameObject()->GetComponent<engine::Renderer>() : nullptr;
    auto material = renderer ? renderer->material() : nullptr;
    return material ? material->renderQueue() : 3000;
}

void FacePartDecal::SetRenderQueue(int queue) {
    auto renderer = gameObject() ? gameObject()->GetComponent<engine::Renderer>() : nullptr;
    // Unchanged, it is left alone: a still face is not redrawn.
    if (auto material = renderer ? renderer->material() : nullptr; material && material->renderQueue() != queue)
        material->SetRenderQueue(queue);
}

// [SECTION] the mesh: on a part, loose

namespace {
// The rotation whose +z looks along forward with +y toward up (the frame the grid is laid in).
engine::Quaternion FacingRotation(const engine::Vector3& forward, const engine::Vector3& up) {
    const engine::Vector3 f = glm::normalize(forward);
    engine::Vector3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes and cannot be normalised. World y
    // then replaces up, or world x if forward itself is nearly vertical.
    if (glm::length(r) < 1e-6f)
        r = glm::cross(std::fabs(f.y) < 0.99f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0), f);
    r = glm::normalize(r);
    // The three columns are perpendicular unit vectors forming a right-handed frame, which
    // quat_cast needs to return a pure rotation.
    return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}
} // namespace

// Picks a ray, casts it at the current layer, and then either projects the whole grid around the
// hit or falls back to the loose quad. LateUpdate repeats this in each frame of a gesture, so the
// same part can switch between the two forms while it is held.
void FacePartDecal::CreateMesh() {
    if (!myTrans) myTrans = transform();
    const FacePartSpriteFrame frame = spriteFrame();
    const bool noFinger = fingerPosition.x == kNoFinger || fingerPosition.y == kNoFinger;
    engine::Ray ray;
    if (noFinger) {
        // A part at rest (or just loaded) finds the surface behind it.
        ray = engine::Ray(myTrans->position() - engine::Vector3(0, 0, 0.2f), engine::Vector3(0, 0, 1));
    } else if (selectedCamera) {
        ray = selectedCamera->ScreenPointToRay(engine::Vector3(fingerPosition, 0));
    } else {
        // A finger without a camera gives no ray, so the part becomes loose where it stands.
        CreateLooseMesh(frame);
        return;
    }

    engine::RaycastHit hit;
    bool onPart = false;
    // Layer 0 means that no body part is chosen, so no ray is cast and the part goes loose.
    if (currentLayer != 0 && engine::Physics::Raycast(ray, hit, 10.0f, 1 << currentLayer)) {
        isWithinRange = faceStampColliderHeight == 0.0f || !hooks.withinRange ||
                        hooks.withinRange(hit.point().y, faceStampColliderHeight);
        onPart = isWithinRange;
    }
    if (!onPart) {
        CreateLooseMesh(frame);
        if (!noFinger && selectedCamera) {
            // Where the finger ray meets the plane z = 0, when that lies in front of the camera.
            if (std::abs(ray.direction.z) > 1e-6f) {
                // Solves origin.z + t * direction.z = 0: from z = -5 with a direction z of 0.5, t
                // is 10. A t of zero or less would put the point at or behind the ray's origin,
                // and the part then keeps its position.
                const float t = -ray.origin.z / ray.direction.z;
                if (t > 0) myTrans->SetPosition(ray.origin + ray.direction * t);
            }
        }
        return;
    }

    gameObject()->SetLayer(onPartLayer);
    const engine::Vector3 point = hit.point();
    const engine::Vector3 normal =
        glm::length(hit.normal()) > 0 ? glm::normalize(hit.normal()) : engine::Vector3(0, 0, -1);
    lastHitPoint = point;
    lastHitNormal = normal;
    myTrans->SetPosition(point);
    if (auto bone = hooks.rootBoneOf ? hooks.rootBoneOf(currentCollider) : RootBoneOf(currentCollider))
        myTrans->SetParent(bone, true);
    // All grid rays start from this one point above the surface and fan out to their targets. The
    // surface lies about 10 units away, so the reach of 20 used below also covers places where it
    // curves back.
    raycastOrigin = point + normal * 10.0f;
    // Builds right and up along the surface from the world's y axis. For a normal of (0, 0, -1)
    // this gives right = (1, 0, 0) and up = (0, 1, 0).
    const engine::Vector3 side = glm::cross(normal, engine::Vector3(0, 1, 0));
    right = glm::length(side) > 1e-5f ? glm::normalize(side) : engine::Vector3(0);
    const engine::Vector3 upward = glm::cross(normal, right);
    up = glm::length(upward) > 1e-5f ? -glm::normalize(upward) : engine::Vector3(0, 1, 0);
    // Position, parent and rotation have to be settled before the loop below, because each vertex
    // is converted into this object's local space.
    myTrans->SetRotation(FacingRotation(normal, up));

    const float untrimmedW = std::max(frame.untrimmedSize.x, 1e-6f),
                untrimmedH = std::max(frame.untrimmedSize.y, 1e-6f);
    // Sized by the largest frame rather than the current one, so a wider frame, such as an opened
    // mouth, still fits when the animation moves on without a new projection.
    width = decalScale * frame.largestTrimmedSize.x / untrimmedW;
    height = decalScale * frame.largestTrimmedSize.y / untrimmedH;
    ul = point - right * (width / 2.0f) + up * (height / 2.0f);

    const int columns = quadsWide + 1, count = columns * (quadsHigh + 1);
    // Vertices whose ray misses keep this marker, which is how FillHoles and SurfaceCoordinates
    // recognise them.
    vertices.assign(count, kInvalidVertex);
    normals.assign(count, kInvalidVertex);
    std::vector<engine::Vector3> world(count, kInvalidVertex), worldNormals(count, kInvalidVertex);
    const int partMask = 1 << currentLayer;
    for (int j = 0; j <= quadsHigh; ++j)
        for (int i = 0; i <= quadsWide; ++i) {
            const engine::Vector3 target = ul + right * (width * static_cast<float>(i) / quadsWide) -
                                           up * (height * static_cast<float>(j) / quadsHigh);
            engine::RaycastHit h;
            // Only the nearest hit counts. If that belongs to another collider on the same layer,
            // the vertex stays a hole instead of sticking to the wrong body part.
            if (engine::Physics::Raycast(raycastOrigin, target - raycastOrigin, h, 20.0f, partMask) &&
                (!currentCollider || h.collider() == currentCollider)) {
                const int at = i + j * columns;
                world[at] = h.point();
                worldNormals[at] = h.normal();
                // Lifts the vertex slightly along the surface normal; lying exactly on the
                // surface, the mesh would compete with it for depth.
                vertices[at] = myTrans->InverseTransformPoint(h.point() + h.normal() * meshOffset);
                normals[at] = myTrans->InverseTransformDirection(h.normal());
            }
        }
    FillHoles(vertices, normals, quadsWide, quadsHigh);
    // A second pass reaches vertices with no valid one in their own row or column. If only the
    // centre of a 3 by 3 grid was hit, the first pass fills the four edge middles and this one the
    // corners.
    FillHoles(vertices, normals, quadsWide, quadsHigh);
    SurfaceCoordinates(vertices, quadsWide, quadsHigh, frame, width, height, spriteOffsetX, spriteOffsetY, flipX, uv,
                       actualUV);
    ApplyMesh(triangles);
    auto renderer = gameObject()->GetComponent<engine::Renderer>();
    if (auto material = renderer ? renderer->material() : nullptr; material && shader1) material->SetShader(shader1);
}

void FacePartDecal::CreateLooseMesh(const FacePartSpriteFrame& frame) {
    gameObject()->SetLayer(looseLayer);
    // The quad takes the current frame's trimmed size, because its texture corners span exactly
    // that frame and not the largest one.
    const float hw = decalScale * frame.trimmedSize.x / std::max(frame.untrimmedSize.x, 1e-6f) / 2.0f;
    const float hh = decalScale * frame.trimmedSize.y / std::max(frame.untrimmedSize.y, 1e-6f) / 2.0f;
    // Corner order is top left, top right, bottom left, bottom right. The coordinates and the six
    // indices below rely on it.
    vertices = {{-hw, hh, 0}, {hw, hh, 0}, {-hw, -hh, 0}, {hw, -hh, 0}};
    normals.assign(4, engine::Vector3(0, 0, -1));
    if (flipX) uv = {frame.topRight, frame.topLeft, frame.bottomRight, frame.bottomLeft};
    else uv = {frame.topLeft, frame.topRight, frame.bottomLeft, frame.bottomRight};
    // Four entries match the quad's four vertices, which the size check in UpdateUVCoordinates
    // requires.
    actualUV.assign(4, engine::Vector2(kNoFinger, kNoFinger));
    // Released from the bone, or the loose part would go on following the head.
    if (myTrans->parent()) myTrans->SetParent(engine::Ref<engine::Transform>(), true);
    myTrans->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    ApplyMesh({0, 1, 2, 1, 3, 2});
    auto renderer = gameObject()->GetComponent<engine::Renderer>();
    if (auto material = renderer ? renderer->material() : nullptr; material && shader2) material->SetShader(shader2);
}

void FacePartDecal::ApplyMesh(const std::vector<int>& meshTriangles) {
    // The mesh object is created once and then refilled, so the filter needs it only here.
    if (!mesh) {
        mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetName("FacePart");
        if (auto filter = gameObject()->GetComponent<engine::MeshFilter>()) filter->SetMesh(mesh);
    }
    // The grid and the loose quad differ in vertex count. The old contents go first and the
    // triangles come last, so indices never refer to vertices that are not there.
    mesh->Clear(false);
    mesh->SetVertices(vertices);
    mesh->SetUVs(uv);
    mesh->SetNormals(normals);
    mesh->SetTriangles(meshTriangles);
}

void FacePartDecal::ClearMesh() {
    // The coordinate arrays keep their size, so a later refresh would find a mismatch and remove
    // the part.
    if (mesh) mesh->Clear(false);
}

// [SECTION] coordinates: hole filling, arc lengths, the refresh

void FacePartDecal::FillHoles(std::vector<engine::Vector3>& grid, std::vector<engine::Vector3>& gridNormals,
                              int quadsWide, int quadsHigh) {
    const int columns = quadsWide + 1, rows = quadsHigh + 1;
    // Results go into copies while the search reads the originals. Otherwise a vertex filled
    // earlier in the scan would serve as a source for the next, and the outcome would depend on
    // scan order.
    std::vector<engine::Vector3> filled = grid, filledNormals = gridNormals;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const int at = i + j * columns;
            if (!IsInvalid(grid[at])) continue;
            int best = -1, bestSteps = 1 << 30;
            const auto search = [&](int di, int dj) {
                for (int step = 1, x = i + di, y = j + dj; x >= 0 && x < columns && y >= 0 && y < rows;
                     ++step, x += di, y += dj) {
                    if (IsInvalid(grid[x + y * columns])) continue;
                    // Strictly nearer, so a tie goes to the direction searched first: with valid
                    // vertices two steps to the right and two to the left, the right one wins.
                    if (step < bestSteps) {
                        bestSteps = step;
                        best = x + y * columns;
                    }
                    return;
                }
            };
            search(1, 0);  // right
            search(-1, 0); // left
            search(0, 1);  // down
            search(0, -1); // up
            if (best >= 0) {
                // The vertex takes its neighbour's position as it is, so the quads between them
                // collapse and add no arc length.
                filled[at] = grid[best];
                filledNormals[at] = gridNormals[best];
            }
        }
    grid = std::move(filled);
    gridNormals = std::move(filledNormals);
}

void FacePartDecal::SurfaceCoordinates(const std::vector<engine::Vector3>& grid, int quadsWide, int quadsHigh,
                                       const FacePartSpriteFrame& frame, float w, float h, float offsetX, float offsetY,
                                       bool flip, std::vector<engine::Vector2>& uv,
                                       std::vector<engine::Vector2>& actual) {
    const int columns = quadsWide + 1, rows = quadsHigh + 1, count = columns * rows;
    uv.assign(count, engine::Vector2(0));
    actual.assign(count, engine::Vector2(kNoFinger, kNoFinger));
    // The outputs are already sized and marked as unset, so leaving here still gives arrays that
    // match the grid.
    if (static_cast<int>(grid.size()) != count || w <= 0 || h <= 0) return;
    const float L = frame.bottomLeft.x, B = frame.bottomLeft.y, R = frame.topRight.x, T = frame.topRight.y;
    const float rW = R - L, rH = T - B;
    const float ex = std::max(frame.boundsExtents.x, 1e-6f), ey = std::max(frame.boundsExtents.y, 1e-6f);
    // Places the sprite's pivot at the grid's centre vertex. Bounds centred on zero give w / 2,
    // the middle of the rectangle; a centre of 0.1 with extents of 0.5 gives 0.4 w.
    const float baseU = w / 2.0f - w * frame.boundsCenter.x / (2.0f * ex);
    const float baseV = h / 2.0f - h * frame.boundsCenter.y / (2.0f * ey);
    const int ci = quadsWide / 2, cj = quadsHigh / 2;
    const auto at = [&](int i, int j) { return i + j * columns; };
    const auto segment = [&](int a, int b) {
        // A remaining hole adds no length; measuring to the marker would add a huge distance.
        if (IsInvalid(grid[a]) || IsInvalid(grid[b])) return 0.0f;
        return glm::length(grid[b] - grid[a]);
    };
    // Signed arc length along row j from the centre column (plus to the right).
    std::vector<float> alongRow(count, 0.0f), alongColumn(count, 0.0f);
    // Sums the real edge lengths outward from the centre, which stays at zero. Measuring along the
    // surface instead of counting columns keeps the picture from stretching where the head curves
    // away.
    for (int j = 0; j < rows; ++j) {
        for (int i = ci + 1; i < columns; ++i)
            alongRow[at(i, j)] = alongRow[at(i - 1, j)] + segment(at(i - 1, j), at(i, j));
        for (int i = ci - 1; i >= 0; --i) alongRow[at(i, j)] = alongRow[at(i + 1, j)] - segment(at(i + 1, j), at(i, j));
    }
    // Signed arc length along column i from the centre row (plus going down the rows).
    for (int i = 0; i < columns; ++i) {
        for (int j = cj + 1; j < rows; ++j)
            alongColumn[at(i, j)] = alongColumn[at(i, j - 1)] + segment(at(i, j - 1), at(i, j));
        for (int j = cj - 1; j >= 0; --j)
            alongColumn[at(i, j)] = alongColumn[at(i, j + 1)] - segment(at(i, j + 1), at(i, j));
    }
    for (int k = 0; k < count; ++k) {
        if (IsInvalid(grid[k])) continue;
        // With L = 0.2, rW = 0.1, w = 0.04 and a centred sprite, a vertex 0.01 right of the centre
        // gets 0.2 + 0.1 * 0.03 / 0.04 = 0.275.
        float u = L + rW * (baseU + alongRow[k]) / w;
        // Rows are counted downward while v grows upward, hence the subtraction.
        const float v = B + rH * (baseV - alongColumn[k]) / h;
        float storedU = u;
        if (flip) {
            // Mirrors about the middle of the rectangle: between 0.2 and 0.3, 0.275 becomes 0.225.
            u = L + R - u;
            storedU = -u;
        }
        actual[k] = engine::Vector2(storedU, v);
        // Vertices past the sprite's edge are held at the margin, so they do not sample further
        // into the atlas.
        uv[k] = engine::Vector2(std::clamp(u, L - offsetX, R + offsetX), std::clamp(v, B - offsetY, T + offsetY));
    }
}

bool FacePartDecal::UpdateUVCoordinates() {
    // The two sizes are equal after each mesh build, so a difference means the mesh was changed or
    // emptied elsewhere and the stored coordinates no longer describe it.
    if (!mesh || actualUV.size() != mesh->vertices().size()) {
        engine::Debug::LogError("ERROR in UpdateUVCoordinates");
        isDragging = isScaling = isRotating = false;
        hasLooseDecal = false;
        isAnimating = false;
        if (hooks.remove) hooks.remove(*this);
        else engine::Object::Destroy(gameObject());
        return false;
    }
    const FacePartSpriteFrame frame = spriteFrame();
    const float L = frame.bottomLeft.x, B = frame.bottomLeft.y, R = frame.topRight.x, T = frame.topRight.y;
    const float rW = R - L, rH = T - B;
    const float ex = std::max(frame.boundsExtents.x, 1e-6f), ey = std::max(frame.boundsExtents.y, 1e-6f);
    const int centre = quadsWide / 2 + (quadsHigh / 2) * (quadsWide + 1);
    if (centre >= static_cast<int>(actualUV.size())) return true; // the loose quad: nothing to follow
    const engine::Vector2 c = actualUV[centre];
    // The same pivot position as in SurfaceCoordinates, expressed directly in texture units for
    // the current frame.
    const float u0 = L + rW * 0.5f - frame.boundsCenter.x / (2 * ex) * rW;
    const float v0 = B + rH * 0.5f - frame.boundsCenter.y / (2 * ey) * rH;
    const std::vector<engine::Vector2> before = uv;
    for (std::size_t k = 0; k < actualUV.size(); ++k) {
        const engine::Vector2 a = actualUV[k];
        // Vertices that were never reached by the projection or the filling have no coordinate to
        // move and keep their old one.
        if (a.x == kNoFinger || a.y == kNoFinger) continue;
        // Keeps each vertex's distance from the centre vertex and moves the centre to the new
        // frame's pivot. A larger frame thus covers more of the grid instead of being squeezed
        // into the old area. The extra limits 0 and 1 matter for sprites at the atlas edge, where
        // the margin would leave the texture.
        uv[k] = engine::Vector2(
            std::clamp(u0 + (a.x - c.x), std::max(0.0f, L - spriteOffsetX), std::min(1.0f, R + spriteOffsetX)),
            std::clamp(v0 + (a.y - c.y), std::max(0.0f, B - spriteOffsetY), std::min(1.0f, T + spriteOffsetY)));
    }
    // The same frame as before changes nothing, so a still face is not redrawn.
    if (uv != before) mesh->SetUVs(uv);
    return true;
}

// A gesture rebuilds the mesh in each frame, while a resting part only has its coordinates
// refreshed. With no gesture running, a part stays only as long as hasLooseDecal or isAnimating is
// set.
void FacePartDecal::LateUpdate() {
    if (!isDragging && !isScaling && !isRotating) {
        if (!hasLooseDecal && !isAnimating) {
            if (hooks.remove) hooks.remove(*this);
            else engine::Object::Destroy(gameObject());
            return;
        }
        if (spriteFrame().valid && !isAnimating) UpdateUVCoordinates();
        return;
    }
    CreateMesh();
    // Face parts are not turned; the shader still reads the rotation of its coordinates.
    const float radians = decalRotation * 0.017453292f;
    // The vector holds a 2 by 2 rotation matrix row by row. An angle of zero gives (1, 0, 0, 1),
    // which leaves the coordinates unchanged.
    auto renderer = gameObject()->GetComponent<engine::Renderer>();
    if (auto material = renderer ? renderer->material() : nullptr)
        material->SetVector(
            "_Rotation", engine::Vector4(std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)));
}

} // namespace VumoCharacters
