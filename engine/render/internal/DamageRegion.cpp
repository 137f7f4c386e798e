// DamageRegion: joining changed rectangles and projecting world boxes onto the screen.
#include "engine/render/internal/DamageRegion.h"

#include <algorithm>
#include <cmath>

namespace engine::render_internal {

namespace {

// Keeps the area to redraw as a short list of rectangles, each clipped to the screen and not
// empty. Add pushes a rectangle, joins it with others while that is cheap, then enforces this
// limit and the switch to the whole screen, which stays on once made. ProjectBox stands apart from
// the list: it turns a world box into a pixel rectangle and, where the projection cannot be
// trusted, answers with the full viewport.
constexpr size_t kMaxRects = 8;

// Widened before multiplying, so the product does not overflow an int.
int64_t Area(const RectInt& r) { return static_cast<int64_t>(r.width) * r.height; }

RectInt Union(const RectInt& a, const RectInt& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Joining costs the pixels the union adds; each pass also costs about this many pixels of work
// that does not depend on its size (gathering and sorting the scene, state changes).
constexpr int64_t kPassCost = 64 * 64;

// Two 100x100 squares with a gap of 100 between them have a 300x100 union, which adds 10000 pixels
// and is over 4096, so they stay apart. With overlap the added area can be negative.
bool WorthJoining(const RectInt& a, const RectInt& b) { return Area(Union(a, b)) - Area(a) - Area(b) <= kPassCost; }

} // namespace

void DamageRegion::Add(int x0, int y0, int x1, int y1) {
    if (m_All) return;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, m_Width);
    y1 = std::min(y1, m_Height);
    if (x1 <= x0 || y1 <= y0) return;
    m_Rects.push_back({x0, y0, x1 - x0, y1 - y0});
    // The new rectangle may join others, and the joined one others again.
    for (size_t i = m_Rects.size() - 1;;) {
        // An index equal to the size means no partner was found.
        size_t partner = m_Rects.size();
        for (size_t j = 0; j < m_Rects.size(); ++j)
            if (j != i && WorthJoining(m_Rects[i], m_Rects[j])) {
                partner = j;
                break;
            }
        if (partner == m_Rects.size()) break;
        Merge(partner, i);
        // Merge leaves the union in the lower slot, so the search goes on from there. Each round
        // removes a rectangle, so the loop ends.
        i = std::min(partner, i);
    }
    // An Add brings in one rectangle at most, so there are nine here at worst and one merge is
    // enough.
    while (m_Rects.size() > kMaxRects) {
        size_t bestA = 0, bestB = 1;
        int64_t best = INT64_MAX;
        for (size_t a = 0; a < m_Rects.size(); ++a)
            for (size_t b = a + 1; b < m_Rects.size(); ++b) {
                const int64_t cost = Area(Union(m_Rects[a], m_Rects[b])) - Area(m_Rects[a]) - Area(m_Rects[b]);
                if (cost < best) best = cost, bestA = a, bestB = b;
            }
        Merge(bestA, bestB);
    }
    // On a 100x100 screen 7500 pixels still stay as rectangles and 7501 do not. Overlaps count
    // twice in the sum, which can only bring the switch sooner.
    if (area() * 4 > static_cast<int64_t>(m_Width) * m_Height * 3) AddAll();
}

void DamageRegion::Merge(size_t a, size_t b) {
    const size_t keep = std::min(a, b), drop = std::max(a, b);
    m_Rects[keep] = Union(m_Rects[keep], m_Rects[drop]);
    m_Rects.erase(m_Rects.begin() + static_cast<std::ptrdiff_t>(drop));
}

int64_t DamageRegion::area() const {
    if (m_All) return static_cast<int64_t>(m_Width) * m_Height;
    int64_t sum = 0;
    for (const RectInt& r : m_Rects) sum += Area(r);
    return sum;
}

bool ProjectBox(const Bounds& box, const Matrix4x4& vp, const RectInt& viewport, RectInt& out) {
    if (viewport.width <= 0 || viewport.height <= 0) return false;
    const Vector3 mn = box.min(), mx = box.max();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 8; ++i) {
        const Vector4 corner(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z, 1.0f);
        const Vector4 clip = vp * corner;
        // Dividing by a w that is zero or negative would mirror the corner or throw it far off.
        // Written as a negation, the test catches NaN too.
        if (!(clip.w > 1e-6f)) {
            out = viewport;
            return true;
        }
        const float x = clip.x / clip.w, y = clip.y / clip.w;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
        out = viewport;
        return true;
    }
    // Wholly beside the viewport (with a pixel to spare): nothing to draw.
    const float ex = 2.0f / static_cast<float>(viewport.width), ey = 2.0f / static_cast<float>(viewport.height);
    if (x1 < -1.0f - ex || x0 > 1.0f + ex || y1 < -1.0f - ey || y0 > 1.0f + ey) return false;
    // Normalized device coordinates to pixels, a pixel wider on each side, within the viewport.
    const float vx0 = static_cast<float>(viewport.x), vy0 = static_cast<float>(viewport.y);
    const float vx1 = vx0 + static_cast<float>(viewport.width), vy1 = vy0 + static_cast<float>(viewport.height);
    // Clamped while still a float, so the cast to int stays in range. In a viewport 800 wide from
    // 0, ndc 0 gives 400, which widens to 399 on the low side or 401 on the high side.
    const auto px = [&](float ndc) { return std::clamp(vx0 + (ndc + 1.0f) * 0.5f * viewport.width, vx0, vx1); };
    const auto py = [&](float ndc) { return std::clamp(vy0 + (ndc + 1.0f) * 0.5f * viewport.height, vy0, vy1); };
    const int px0 = std::max(static_cast<int>(std::floor(px(x0))) - 1, viewport.x);
    const int py0 = std::max(static_cast<int>(std::floor(py(y0))) - 1, viewport.y);
    const int px1 = std::min(static_cast<int>(std::ceil(px(x1))) + 1, viewport.x + viewport.width);
    const int py1 = std::min(static_cast<int>(std::ceil(py(y1))) + 1, viewport.y + viewport.height);
    if (px1 <= px0 || py1 <= py0) return false;
    out = {px0, py0, px1 - px0, py1 - py0};
    return true;
}

} // namespace engine::render_internal
