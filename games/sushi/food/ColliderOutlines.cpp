// Collider outlines (see the header): bounds rectangles, baked roll outlines, areas, and the
// silhouette tracer with its hidden camera.
#include "games/sushi/food/ColliderOutlines.h"

#include "games/sushi/base/Finite.h"
#include "games/sushi/kit/Utils.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;

namespace {
// Where the hidden camera stands, and how far before it the copy is drawn.
constexpr float kCameraHeight = 42.0f;
constexpr float kCopyDistance = 10.0f;
constexpr float kCameraStepX = 10.0f;
// The copy fills a third of the picture's larger side.
constexpr float kViewOverMesh = 3.0f;
// The traced picture's units: a hundred pixels to one unit, around its centre.
constexpr float kPixelsPerUnit = 100.0f;

} // namespace

ColliderOutlines::ColliderOutlines() = default;

ColliderOutlines::~ColliderOutlines() {
    // The scene may already have destroyed these objects, so each is checked before being
    // destroyed here.
    for (const auto& object : {m_FoodCopy, m_CameraObject})
        if (object && !object->IsDestroyed()) engine::Object::Destroy(object);
}

OutlinePaths ColliderOutlines::BoundsOutline(const engine::Bounds& bounds, const Vector3& meshScale,
                                             const engine::Quaternion& meshRotation) {
    const engine::Quaternion rotation = Utils::IsValid(meshRotation) ? meshRotation : engine::Quaternion(1, 0, 0, 0);
    // Scales first and then rotates, so the scale acts along the mesh's own axes.
    const engine::Matrix4x4 m = glm::mat4_cast(rotation) * glm::scale(engine::Matrix4x4(1.0f), meshScale);
    // The zero fourth component treats the size as a direction, while the centre below is
    // transformed as a point.
    const Vector3 size = Vector3(m * engine::Vector4(bounds.size(), 0.0f));
    const Vector3 c = Vector3(m * engine::Vector4(bounds.center, 1.0f));
    // A turned size can have negative parts. A size of (4, 2) turned a quarter about z gives w =
    // -2 and h = 4: still a rectangle two wide and four high, with its corners listed in the other
    // direction.
    const float w = size.x, h = size.y;
    return {{{c.x + w / 2, c.y - h / 2},
             {c.x + w / 2, c.y + h / 2},
             {c.x - w / 2, c.y + h / 2},
             {c.x - w / 2, c.y - h / 2}}};
}

// Sums the shoelace formula over each path. A square of side 2 with a corner at the origin gives
// twice = 8 and so an area of 4. Doubles limit the rounding loss when large products nearly
// cancel.
float ColliderOutlines::PolygonArea(const OutlinePaths& paths) {
    double total = 0.0;
    for (const auto& path : paths) {
        if (path.size() < 3) continue;
        double twice = 0.0;
        for (size_t i = 0; i < path.size(); ++i) {
            const Vector2& a = path[i];
            // The modulo joins the last point to the first, so paths are given open, without
            // repeating their start.
            const Vector2& b = path[(i + 1) % path.size()];
            twice += double(a.x) * double(b.y) - double(b.x) * double(a.y);
        }
        // The absolute value is taken per path, so winding does not matter. It also means that a
        // path lying inside another adds to the area and does not cut a hole.
        total += std::abs(twice) * 0.5;
    }
    return std::isfinite(total) ? static_cast<float>(total) : 0.0f;
}

// Uses the first baked entry for the shape, and just its first path. No entry at all gives
// nullopt, while an entry without paths gives one empty path, so the caller can tell the two
// apart.
std::optional<OutlinePaths> ColliderOutlines::GetColliderHullPath(RollShape rollShape, bool flip) const {
    for (const auto& baked : bakedHullDatas) {
        if (baked.rollShape != rollShape) continue;
        if (baked.paths.empty()) return OutlinePaths{OutlinePath{}};
        OutlinePath path = baked.paths.front();
        // Mirrors across the x axis, on a copy, so the baked data stays as it is. Mirroring also
        // reverses the direction in which the points run.
        if (flip)
            for (auto& p : path) p.y = -p.y;
        return OutlinePaths{std::move(path)};
    }
    return std::nullopt;
}

bool ColliderOutlines::HasTexture() const { return static_cast<bool>(m_Texture); }

void ColliderOutlines::ReleaseMemory() {
    // The reference is dropped even if the texture was already destroyed. EnsureRenderer makes a
    // new one for the next trace that needs it.
    if (m_Texture && !m_Texture->IsDestroyed()) engine::Object::Destroy(m_Texture);
    m_Texture = nullptr;
}

// --- the tracer -----------------------------------------------------------------------------------

OutlinePath ColliderOutlines::TraceAlphaOutline(const std::vector<std::uint8_t>& alpha, int width, int height,
                                                std::uint8_t threshold) {
    OutlinePath path;
    // A buffer shorter than the stated size gives an empty path instead of being read past its
    // end. A longer one is accepted and the excess is ignored.
    if (width <= 0 || height <= 0 || alpha.size() < size_t(width) * size_t(height)) return path;
    const size_t count = size_t(width) * size_t(height);
    // Label the 4-connected patches and keep the largest (the first found on a tie).
    std::vector<int> label(count, -1);
    std::vector<int> stack;
    int best = -1, bestSize = 0, labels = 0;
    for (size_t start = 0; start < count; ++start) {
        // A pixel whose alpha equals the threshold counts as outside; it has to be above it.
        if (alpha[start] <= threshold || label[start] >= 0) continue;
        const int id = labels++;
        int size = 0;
        // An explicit stack takes the place of recursion, so a large patch can't exhaust the call
        // stack.
        stack.assign(1, static_cast<int>(start));
        label[start] = id;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++size;
            const int x = at % width, y = at / width;
            const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& nb : next) {
                // Tested on x and y separately, before they are joined into an index. Otherwise
                // the right neighbour of a row's last pixel would become the first pixel of the
                // next row.
                if (nb[0] < 0 || nb[1] < 0 || nb[0] >= width || nb[1] >= height) continue;
                const size_t ni = size_t(nb[1]) * size_t(width) + size_t(nb[0]);
                if (alpha[ni] <= threshold || label[ni] >= 0) continue;
                // Labelled when pushed, not when popped, so a pixel reached from two sides is
                // stacked and counted once.
                label[ni] = id;
                stack.push_back(static_cast<int>(ni));
            }
        }
        if (size > bestSize) {
            best = id;
            bestSize = size;
        }
    }
    if (best < 0) return path;
    // Positions beyond the picture count as outside, so a patch that touches the border is closed
    // along it. Smaller patches count as outside too, since their label differs.
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && label[size_t(y) * size_t(width) + size_t(x)] == best;
    };
    // The lowest row's leftmost pixel: its lower-left corner starts the walk, heading east with the
    // patch on the left.
    int sx = 0, sy = 0;
    // The scan goes row by row from index 0, so the first hit is the leftmost pixel of the lowest
    // row. The walk relies on this: no patch pixel lies to the left of or below the starting
    // corner.
    for (size_t i = 0; i < count; ++i)
        if (label[i] == best) {
            sx = static_cast<int>(i % size_t(width));
            sy = static_cast<int>(i / size_t(width));
            break;
        }
    // Listed counterclockwise, so adding one to the heading turns left and adding three, modulo
    // four, turns right. The two tables below must keep this order.
    static constexpr int kDir[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}; // east, north, west, south
    // For each heading, the pixels ahead on the left and on the right of a corner (x, y).
    static constexpr int kAheadLeft[4][2] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
    static constexpr int kAheadRight[4][2] = {{0, -1}, {0, 0}, {-1, 0}, {-1, -1}};
    int x = sx, y = sy, dir = 0;
    path.push_back({static_cast<float>(x), static_cast<float>(y)});
    // Each pixel edge is walked at most once: a bound that also ends a walk gone wrong.
    const size_t maxSteps = 4 * count + 4;
    for (size_t step = 0; step < maxSteps; ++step) {
        x += kDir[dir][0];
        y += kDir[dir][1];
        // The outline passes through the starting corner just once, so coming back to it means the
        // loop is closed. The start is not added a second time.
        if (x == sx && y == sy) break;
        const bool right = inside(x + kAheadRight[dir][0], y + kAheadRight[dir][1]);
        const bool left = inside(x + kAheadLeft[dir][0], y + kAheadLeft[dir][1]);
        // The right side is tested first, so where two pixels of the patch meet at a corner alone,
        // the walk crosses over to the other pixel. With neither side filled, it turns left around
        // the corner.
        const int turned = right ? (dir + 3) % 4 : left ? dir : (dir + 1) % 4;
        // Corners are stored only where the heading changes, so a straight edge costs two points
        // however long it is. A lone pixel at (0, 0) gives (0, 0), (1, 0), (1, 1), (0, 1).
        if (turned != dir) path.push_back({static_cast<float>(x), static_cast<float>(y)});
        dir = turned;
    }
    return path;
}

// --- the hidden renderer --------------------------------------------------------------------------

bool ColliderOutlines::EnsureRenderer() {
    // Without a window nothing can be drawn; the caller then falls back to the bounds rectangle.
    if (!engine::Window::main()) return false;
    if (!m_FoodCopy || m_FoodCopy->IsDestroyed()) {
        m_FoodCopy = engine::GameObject::Create("ColliderOutlineFood");
        m_FoodCopy->SetLayer(kOutlineLayer);
        m_MeshFilterCopy = m_FoodCopy->AddComponent<engine::MeshFilter>();
        m_MeshRenderer = m_FoodCopy->AddComponent<engine::MeshRenderer>();
    }
    if (!doubleSidedMaterial) {
        // The plain colour shader draws both faces.
        doubleSidedMaterial = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        doubleSidedMaterial->SetColor({1, 1, 1, 1});
    }
    // Assigned on each call, because the renderer may have just been created anew while the
    // material was kept.
    m_MeshRenderer->SetSharedMaterial(doubleSidedMaterial);
    if (!m_CameraObject || m_CameraObject->IsDestroyed()) {
        m_CameraObject = engine::GameObject::Create("ColliderOutlineCamera");
        m_Camera = m_CameraObject->AddComponent<engine::Camera>();
        m_Camera->SetOrthographic(true);
        m_Camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Cleared to zero alpha, while the material's colour has full alpha. The tracer reads just
        // the alpha channel, so this difference is what separates the shape from the background.
        m_Camera->SetBackgroundColor({0, 0, 0, 0});
        // The camera sees the outline layer alone, which keeps the rest of the scene out of the
        // traced picture.
        m_Camera->SetCullingMask(static_cast<int>(1u << kOutlineLayer));
        m_Camera->SetAllowMSAA(false);
        // Drawn only when asked.
        m_Camera->SetEnabled(false);
    }
    if (!m_Texture || m_Texture->IsDestroyed())
        m_Texture =
            engine::MakeRef<engine::Texture2D>(kTextureSize, kTextureSize, engine::TextureFormat::ARGB32, false);
    m_TracedPath.reserve(50);
    return true;
}

// The helpers are switched on for a trace and off again after it, so they take no part in the
// scene in between.
void ColliderOutlines::SetRendererActive(bool active) {
    if (m_FoodCopy) m_FoodCopy->SetActive(active);
    if (m_CameraObject) m_CameraObject->SetActive(active);
}

OutlinePaths ColliderOutlines::GenerateColliderHullPaths(const engine::Ref<engine::Mesh>& bakedMesh,
                                                         const Vector3& meshScale,
                                                         const engine::Quaternion& meshRotation, float tolerance,
                                                         bool onlyBoundsCollider) {
    if (!bakedMesh) return {OutlinePath{}};
    bakedMesh->RecalculateBounds();
    const Vector3 scale = IsFinite(meshScale) ? meshScale : Vector3(1.0f);
    const engine::Quaternion rotation = Utils::IsValid(meshRotation) ? meshRotation : engine::Quaternion(1, 0, 0, 0);
    // Worked out before anything is drawn, since it is the answer for each later step that can't
    // produce a usable outline.
    const OutlinePaths bounds = BoundsOutline(bakedMesh->bounds(), scale, rotation);
    if (onlyBoundsCollider || !EnsureRenderer()) return bounds;

    SetRendererActive(true);
    m_MeshFilterCopy->SetSharedMesh(bakedMesh);
    const Vector3 cameraAt(kCameraStepX * static_cast<float>(m_GeneratedShapes), kCameraHeight, 0.0f);
    m_CameraObject->transform()->SetPositionAndRotation(cameraAt, engine::Quaternion(1, 0, 0, 0));
    const auto copy = m_FoodCopy->transform();
    copy->SetPosition(cameraAt + m_CameraObject->transform()->forward() * kCopyDistance);
    copy->SetRotation(rotation);
    copy->SetLocalScale(scale);
    m_CameraObject->transform()->LookAt(copy->position());

    // Centre the drawn bounds on the camera's axis (a move in the world, so a turned copy lands
    // there too), and size the view from the mesh alone: the copy fills a third of the picture
    // whatever the previous trace zoomed to.
    const engine::Bounds rb = m_MeshRenderer->bounds();
    const Vector3 p = copy->position();
    // Moves the drawn centre to where the pivot was. If the centre lies 0.2 to the right of the
    // pivot, shift.x is -0.2; the amount is taken off again when the traced points are converted.
    const Vector3 shift(p.x - rb.center.x, p.y - rb.center.y, 0.0f);
    copy->SetPosition(p + shift);
    const float meshSide = std::max(rb.size().x, rb.size().y);
    OutlinePaths result = bounds;
    // A mesh with no visible extent or a broken size would give the camera an unusable view, so it
    // keeps the bounds rectangle.
    if (meshSide > 1e-6f && std::isfinite(meshSide)) {
        // The orthographic size is half the view's height. A mesh side of 2 gives 3, so the view
        // is 6 high and the mesh fills a third of it.
        const float orthographicSize = meshSide * kViewOverMesh * 0.5f;
        m_Camera->SetOrthographicSize(orthographicSize);
        auto target =
            engine::RenderTexture::GetTemporary(kTextureSize, kTextureSize, 0, engine::RenderTextureFormat::ARGB32);
        m_Camera->SetTargetTexture(target);
        m_Camera->SetAspect(1.0f);
        m_Camera->Render();
        // The camera must let go of the target before it returns to the temporary pool, where it
        // can be handed out for another use.
        m_Camera->SetTargetTexture(nullptr);
        const auto previous = engine::RenderTexture::active();
        // ReadPixels copies from the active render texture, so the target is made active for the
        // read and the previous one is put back afterwards.
        engine::RenderTexture::SetActive(target);
        m_Texture->ReadPixels(engine::Rect(0, 0, kTextureSize, kTextureSize), 0, 0, false);
        engine::RenderTexture::SetActive(previous);
        engine::RenderTexture::ReleaseTemporary(target);

        std::vector<std::uint8_t> alpha(size_t(kTextureSize) * size_t(kTextureSize));
        const auto pixels = m_Texture->GetPixels32();
        for (size_t i = 0; i < alpha.size() && i < pixels.size(); ++i) alpha[i] = pixels[i].a;
        const OutlinePath traced = TraceAlphaOutline(alpha, kTextureSize, kTextureSize);
        if (traced.size() >= 3) {
            // In the picture's units around its centre, closed for the reduction, then opened again.
            m_TracedPath.clear();
            const float half = static_cast<float>(kTextureSize) * 0.5f;
            for (const auto& q : traced) m_TracedPath.push_back((q - Vector2(half)) / kPixelsPerUnit);
            // The reduction works on an open line. Repeating the first point lets it treat the
            // edge from the last corner back to the start like the others; the repeated point is
            // removed from the result.
            m_TracedPath.push_back(m_TracedPath.front());
            ShapeOptimizationHelper::Bounds sb;
            // The tolerance is in picture units, where 0.01 is one pixel. Zero, a negative number
            // or NaN selects the default.
            OutlinePath kept = ShapeOptimizationHelper::DouglasPeuckerReduction(
                m_TracedPath, tolerance > 0.0f ? tolerance : kDefaultTolerance, &sb);
            if (kept.size() > 1 && kept.back() == kept.front()) kept.pop_back();
            // A picture unit is a hundredth of a pixel's side; a pixel is 2 * size / 64 world units.
            const float worldPerUnit = 2.0f * orthographicSize / static_cast<float>(kTextureSize) * kPixelsPerUnit;
            // A reduction that leaves fewer than three points, or an outline without width or
            // height, is rejected and the bounds rectangle stays.
            if (kept.size() >= 3 && sb.max.x > sb.min.x && sb.max.y > sb.min.y) {
                // Scales to world units first and then takes the centring move off, so the points
                // are relative to the mesh's pivot, as in the bounds rectangle. With size 3 and a
                // 64-pixel side, a picture unit is 9.375 world units, so the picture's edge at
                // 0.32 lands at 3.
                for (auto& q : kept) q = q * worldPerUnit - Vector2(shift.x, shift.y);
                result = {std::move(kept)};
            }
        }
    }
    SetRendererActive(false);
    return result;
}

} // namespace Maroki
