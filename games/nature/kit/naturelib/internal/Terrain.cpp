// The height field and its meshes and queries (Terrain.h). The initial terrain is an island: a
// mask high in the middle and low toward the border, plus fractal value noise, then the
// neighbour limit. Everything here is plain arithmetic over one vector of corner heights.
#include "games/nature/kit/naturelib/internal/Terrain.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace naturelib {

namespace {

constexpr float kPi = 3.14159265358979f;

bool Finite(float f) { return std::isfinite(f); }

// A grid index in [0, hi] from a float that may be huge (no cast of an out-of-range value).
int GridIndex(float f, int hi) {
    if (!(f >= 0)) return 0;
    if (f >= static_cast<float>(hi)) return hi;
    return static_cast<int>(f);
}

// The first and last grid lines within [lo, hi] (lines at multiples of cell, 0 to cells); false
// when none is.
bool GridSpan(float lo, float hi, float cell, int cells, int& first, int& last) {
    const float a = std::ceil(lo / cell), b = std::floor(hi / cell);
    if (!(a <= b) || b < 0 || a > static_cast<float>(cells)) return false;
    first = GridIndex(a, cells);
    last = GridIndex(b, cells);
    return first <= last;
}

uint32_t HashLattice(int32_t ix, int32_t iz, uint32_t seed) {
    uint32_t h = seed ^ 0x9E3779B9u;
    h ^= static_cast<uint32_t>(ix) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(iz) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A value in [-1, 1] at a lattice point.
float LatticeValue(int32_t ix, int32_t iz, uint32_t seed) {
    return static_cast<float>(HashLattice(ix, iz, seed) >> 8) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

float Fade(float t) { return t * t * (3.0f - 2.0f * t); }

// The lattice repeats every 65536 cells, so that any finite coordinate has a whole cell number;
// a coordinate that is not finite (an overflowing scale) gives the flat 0.
float ValueNoise(float x, float z, uint32_t seed) {
    if (!Finite(x) || !Finite(z)) return 0;
    x = std::fmod(x, 65536.0f), z = std::fmod(z, 65536.0f);
    const float fx = std::floor(x), fz = std::floor(z);
    const auto ix = static_cast<int32_t>(fx), iz = static_cast<int32_t>(fz);
    const float u = Fade(x - fx), v = Fade(z - fz);
    const float a = LatticeValue(ix, iz, seed), b = LatticeValue(ix + 1, iz, seed);
    const float c = LatticeValue(ix, iz + 1, seed), d = LatticeValue(ix + 1, iz + 1, seed);
    return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

// Barycentric weights of p in the triangle a, b, c (2D).
void Barycentric(float px, float py, float ax, float ay, float bx, float by, float cx, float cy, float w[3]) {
    const float det = (by - cy) * (ax - cx) + (cx - bx) * (ay - cy);
    w[0] = ((by - cy) * (px - cx) + (cx - bx) * (py - cy)) / det;
    w[1] = ((cy - ay) * (px - cx) + (ax - cx) * (py - cy)) / det;
    w[2] = 1.0f - w[0] - w[1];
}

Vec3f Normalized(Vec3f v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(l > 0) || !Finite(l)) return {0, 1, 0};
    return {v.x / l, v.y / l, v.z / l};
}

NatureLibVector3 ToAbi(Vec3f v) { return {v.x, v.y, v.z}; }

// The outward normals of the border sides.
constexpr Vec3f kSideNormal[4] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}};

} // namespace

bool Terrain::Accepts(const NatureLibMapConfig& c) {
    if (c.segments < 1 || c.segments > 256 || c.subSegments < 1 || c.subSegments > 64) return false;
    if (c.segments * c.subSegments > 1024) return false;
    if (c.waterLayers < 1 || c.waterLayers > 16) return false;
    const float values[] = {c.size,
                            c.maxY,
                            c.minY,
                            c.edgeMinY,
                            c.edgeTextureScale,
                            c.waterLevel,
                            c.mountainLevel,
                            c.waterDepth,
                            c.randScale,
                            c.randOctaves,
                            c.randPersistence,
                            c.randResolution,
                            c.randStartFactor,
                            c.randMaxFactor,
                            c.maxDiff};
    for (float f : values) {
        if (!Finite(f)) return false;
    }
    // Sizes and heights within a range where the grid's arithmetic cannot overflow.
    if (!(c.size >= 0.01f) || c.size > 1e6f) return false;
    if (c.maxY < c.minY || std::fabs(c.maxY) > 1e7f || std::fabs(c.minY) > 1e7f) return false;
    if (!(c.maxDiff > 0) || c.waterDepth < 0) return false;
    return true;
}

Terrain::Terrain(const NatureLibMapConfig& config, uint32_t seed) : m_Config(config) {
    m_Cells = config.segments * config.subSegments;
    m_Cell = config.size / static_cast<float>(m_Cells);
    m_Floor = config.minY;
    if (config.edgeMinY > m_Floor && config.edgeMinY <= config.maxY) m_Floor = config.edgeMinY;
    m_Ceiling = config.maxY;
    m_Heights.assign(static_cast<size_t>(m_Cells + 1) * (m_Cells + 1), 0.0f);
    m_Mark.assign(m_Heights.size(), 0);
    Generate(seed);
}

// Heights: randMaxFactor x mask + randStartFactor x (randResolution x noise - 1), where the mask
// is 1 inside 0.35 of the half side from the centre and falls smoothly to 0 at 0.95, and the noise
// is randOctaves octaves of value noise (persistence randPersistence) at randScale x
// randResolution x 2 lattice cells per unit. With the world's defaults the middle stands at 1 to 5
// and the border at -4 to 0.
void Terrain::Generate(uint32_t seed) {
    const NatureLibMapConfig& c = m_Config;
    const int octaves = std::clamp(static_cast<int>(std::lround(c.randOctaves)), 1, 8);
    const float frequency = c.randScale * c.randResolution * 2.0f;
    const float half = c.size * 0.5f;
    for (int j = 0; j <= m_Cells; ++j) {
        for (int i = 0; i <= m_Cells; ++i) {
            const float x = static_cast<float>(i) * m_Cell, z = static_cast<float>(j) * m_Cell;
            float noise = 0, amplitude = 1, total = 0, f = frequency;
            for (int o = 0; o < octaves; ++o) {
                noise += amplitude * ValueNoise(x * f, z * f, seed + static_cast<uint32_t>(o) * 7919u);
                total += amplitude;
                amplitude *= c.randPersistence;
                f *= 2.0f;
            }
            if (total != 0 && Finite(total)) noise /= total;
            const float dx = (x - half) / half, dz = (z - half) / half;
            const float d = std::sqrt(dx * dx + dz * dz);
            const float t = std::clamp((d - 0.35f) / 0.6f, 0.0f, 1.0f);
            const float mask = 1.0f - Fade(t);
            float h = c.randMaxFactor * mask + c.randStartFactor * (c.randResolution * noise - 1.0f);
            if (!Finite(h)) h = 0;
            H(i, j) = std::clamp(h, m_Floor, m_Ceiling);
        }
    }
    std::vector<int> all(m_Heights.size());
    for (size_t k = 0; k < all.size(); ++k) all[k] = static_cast<int>(k);
    LimitSlopes(all, false);
    std::fill(m_Mark.begin(), m_Mark.end(), 0);
    UpdateBounds();
}

// Neighbours may differ by at most maxDiff: from every touched corner, neighbours below (when
// raising) are lifted, or above (when lowering) are lowered, and the change spreads on.
void Terrain::LimitSlopes(std::vector<int>& touched, bool raising) {
    const float limit = m_Config.maxDiff;
    const int side = m_Cells + 1;
    std::deque<int> queue(touched.begin(), touched.end());
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        const int pi = p % side, pj = p / side;
        const float hp = m_Heights[static_cast<size_t>(p)];
        const int ni[4] = {pi - 1, pi + 1, pi, pi};
        const int nj[4] = {pj, pj, pj - 1, pj + 1};
        for (int k = 0; k < 4; ++k) {
            if (ni[k] < 0 || nj[k] < 0 || ni[k] > m_Cells || nj[k] > m_Cells) continue;
            const int n = nj[k] * side + ni[k];
            float& hn = m_Heights[static_cast<size_t>(n)];
            if (raising ? hn < hp - limit : hn > hp + limit) {
                hn = raising ? hp - limit : hp + limit;
                if (!m_Mark[static_cast<size_t>(n)]) {
                    m_Mark[static_cast<size_t>(n)] = 1;
                    touched.push_back(n);
                }
                queue.push_back(n);
            }
        }
    }
}

void Terrain::UpdateBounds() {
    const auto [lo, hi] = std::minmax_element(m_Heights.begin(), m_Heights.end());
    m_GridMinY = *lo;
    m_GridMaxY = *hi;
}

int Terrain::SegmentAt(float x, float z) const {
    const int s = m_Config.segments;
    const float segSize = m_Config.size / static_cast<float>(s);
    const int col = GridIndex(std::floor(x / segSize), s - 1);
    const int row = GridIndex(std::floor(z / segSize), s - 1);
    return col + s * row;
}

bool Terrain::OnBorder(int segmentId, int side) const {
    const int s = m_Config.segments;
    const int col = segmentId % s, row = segmentId / s;
    switch (side) {
    case 0: return row == 0;
    case 1: return col == 0;
    case 2: return row == s - 1;
    case 3: return col == s - 1;
    default: return false;
    }
}

Vec3f Terrain::CornerNormal(int i, int j) const {
    const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, m_Cells);
    const int j0 = std::max(j - 1, 0), j1 = std::min(j + 1, m_Cells);
    const float dx = (H(i1, j) - H(i0, j)) / (static_cast<float>(i1 - i0) * m_Cell);
    const float dz = (H(i, j1) - H(i, j0)) / (static_cast<float>(j1 - j0) * m_Cell);
    return Normalized({-dx, 1.0f, -dz});
}

void Terrain::InitGround(int segmentId, NatureLibVector3* vertices, NatureLibVector2* uv, NatureLibVector3* normals,
                         int32_t* indices, int textureSegments, float& minY, float& maxY) const {
    const int s = m_Config.subSegments;
    const int col = segmentId % m_Config.segments, row = segmentId / m_Config.segments;
    const float segSize = m_Config.size / static_cast<float>(m_Config.segments);
    const float x0 = static_cast<float>(col) * segSize, z0 = static_cast<float>(row) * segSize;
    UpdateGround(segmentId, vertices, normals, minY, maxY);
    const float repeat = static_cast<float>(textureSegments) / segSize;
    for (int k = 0; k < 5 * s * s; ++k) {
        uv[k] = {(vertices[k].x - x0) * repeat, (vertices[k].z - z0) * repeat};
    }
    for (int cell = 0; cell < s * s; ++cell) {
        const int b = 5 * cell;
        const int32_t tri[12] = {b, b + 1, b + 4, b + 1, b + 2, b + 4, b + 2, b + 3, b + 4, b + 3, b, b + 4};
        std::copy(tri, tri + 12, indices + 12 * cell);
    }
}

// Five vertices a cell: its corners at (x0, z0), (x0, z1), (x1, z1), (x1, z0), then its centre; the
// four triangles around the centre are wound clockwise seen from above.
void Terrain::UpdateGround(int segmentId, NatureLibVector3* vertices, NatureLibVector3* normals, float& minY,
                           float& maxY) const {
    const int s = m_Config.subSegments;
    const int col = segmentId % m_Config.segments, row = segmentId / m_Config.segments;
    minY = std::numeric_limits<float>::infinity();
    maxY = -std::numeric_limits<float>::infinity();
    for (int b = 0; b < s; ++b) {
        for (int a = 0; a < s; ++a) {
            const int ci = col * s + a, cj = row * s + b;
            const int ci2[4] = {ci, ci, ci + 1, ci + 1};
            const int cj2[4] = {cj, cj + 1, cj + 1, cj};
            NatureLibVector3* v = vertices + 5 * (b * s + a);
            NatureLibVector3* n = normals + 5 * (b * s + a);
            Vec3f centreNormal{};
            float centre = 0;
            for (int k = 0; k < 4; ++k) {
                const float h = H(ci2[k], cj2[k]);
                v[k] = {static_cast<float>(ci2[k]) * m_Cell, h, static_cast<float>(cj2[k]) * m_Cell};
                const Vec3f cn = CornerNormal(ci2[k], cj2[k]);
                n[k] = ToAbi(cn);
                centreNormal = {centreNormal.x + cn.x, centreNormal.y + cn.y, centreNormal.z + cn.z};
                centre += h * 0.25f;
            }
            v[4] = {(static_cast<float>(ci) + 0.5f) * m_Cell, centre, (static_cast<float>(cj) + 0.5f) * m_Cell};
            n[4] = ToAbi(Normalized(centreNormal));
            for (int k = 0; k < 5; ++k) {
                minY = std::min(minY, v[k].y);
                maxY = std::max(maxY, v[k].y);
            }
        }
    }
}

// The k-th corner along a border side, ordered left to right as seen from outside the map, so
// that the skirt's triangles face outward; `along` is its distance from the side's start.
Vec3f Terrain::EdgePoint(int segmentId, int side, int k, float& along) const {
    const int s = m_Config.subSegments;
    const int col = segmentId % m_Config.segments, row = segmentId / m_Config.segments;
    int i = 0, j = 0;
    switch (side) {
    case 0: i = col * s + k, j = 0; break;
    case 1: i = 0, j = row * s + (s - k); break;
    case 2: i = col * s + (s - k), j = m_Cells; break;
    default: i = m_Cells, j = row * s + k; break;
    }
    const float x = static_cast<float>(i) * m_Cell, z = static_cast<float>(j) * m_Cell;
    along = side == 0 ? x : side == 1 ? m_Config.size - z : side == 2 ? m_Config.size - x : z;
    return {x, H(i, j), z};
}

void Terrain::InitEdge(int segmentId, int side, bool water, NatureLibVector3* vertices, NatureLibVector2* uv,
                       NatureLibVector3* normals, int32_t* indices) const {
    const int s = m_Config.subSegments;
    UpdateEdge(segmentId, side, water, vertices, uv);
    for (int k = 0; k < 2 * (s + 1); ++k) normals[k] = ToAbi(kSideNormal[side]);
    for (int k = 0; k < s; ++k) {
        const int32_t t = 2 * k;
        const int32_t tri[6] = {t, t + 2, t + 3, t, t + 3, t + 1};
        std::copy(tri, tri + 6, indices + 6 * k);
    }
}

// Two vertices per corner along the side: the top (ground line, or the water surface) and the
// bottom (edgeMinY, or the ground where it lies below the water).
void Terrain::UpdateEdge(int segmentId, int side, bool water, NatureLibVector3* vertices, NatureLibVector2* uv) const {
    const int s = m_Config.subSegments;
    const float scale = m_Config.edgeTextureScale;
    for (int k = 0; k <= s; ++k) {
        float along = 0;
        const Vec3f p = EdgePoint(segmentId, side, k, along);
        const float top = water ? m_Config.waterLevel : p.y;
        const float bottom = water ? std::min(p.y, m_Config.waterLevel) : m_Config.edgeMinY;
        vertices[2 * k] = {p.x, top, p.z};
        vertices[2 * k + 1] = {p.x, bottom, p.z};
        if (uv) {
            uv[2 * k] = {along * scale, (top - m_Config.edgeMinY) * scale};
            uv[2 * k + 1] = {along * scale, (bottom - m_Config.edgeMinY) * scale};
        }
    }
}

// waterLayers grids of (s + 1)^2 points, the deepest first (drawn first under blending), from the
// water level down by waterDepth / waterLayers a layer.
void Terrain::InitWater(int segmentId, NatureLibVector3* vertices, NatureLibVector3* normals, int32_t* indices) const {
    const int s = m_Config.subSegments, w = m_Config.waterLayers;
    const int col = segmentId % m_Config.segments, row = segmentId / m_Config.segments;
    const int perLayer = (s + 1) * (s + 1);
    int32_t* idx = indices;
    for (int layer = 0; layer < w; ++layer) {
        const float y =
            m_Config.waterLevel - m_Config.waterDepth * static_cast<float>(w - 1 - layer) / static_cast<float>(w);
        const int base = layer * perLayer;
        for (int b = 0; b <= s; ++b) {
            for (int a = 0; a <= s; ++a) {
                vertices[base + b * (s + 1) + a] = {static_cast<float>(col * s + a) * m_Cell, y,
                                                    static_cast<float>(row * s + b) * m_Cell};
                normals[base + b * (s + 1) + a] = {0, 1, 0};
            }
        }
        for (int b = 0; b < s; ++b) {
            for (int a = 0; a < s; ++a) {
                const int32_t p00 = base + b * (s + 1) + a, p10 = p00 + 1, p01 = p00 + (s + 1), p11 = p01 + 1;
                const int32_t tri[6] = {p00, p01, p11, p00, p11, p10};
                idx = std::copy(tri, tri + 6, idx);
            }
        }
    }
}

// The edit reaches at least the corners of the cell under the finger (radius no less than 0.75 of
// a cell). Each corner within the radius moves by strength x (1 - (d / r)^2)^2, less where the
// ground is already steep (by resistance), then eases toward its neighbours' mean (by
// smoothStrength); heights stay within the bounds and the neighbour limit spreads the change.
void Terrain::Raise(float x, float z, float radius, float strength, float smoothStrength, float resistance,
                    std::vector<int32_t>& changed) {
    changed.clear();
    const float r = std::max(radius, m_Cell * 0.75f);
    const float resist = std::clamp(resistance, 0.0f, 1.0f);
    const float smooth = std::clamp(smoothStrength, 0.0f, 1.0f);
    int i0 = 0, i1 = -1, j0 = 0, j1 = -1;
    if (!GridSpan(x - r, x + r, m_Cell, m_Cells, i0, i1) || !GridSpan(z - r, z + r, m_Cell, m_Cells, j0, j1)) {
        i0 = 0, i1 = -1;
    }
    const int side = m_Cells + 1;
    struct Step {
        int index;
        float weight;
        float height;
    };
    std::vector<Step> steps;
    if (i0 <= i1 && j0 <= j1) steps.reserve(static_cast<size_t>((i1 - i0 + 1) * (j1 - j0 + 1)));
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const float dx = (static_cast<float>(i) * m_Cell - x) / r, dz = (static_cast<float>(j) * m_Cell - z) / r;
            const float d2 = dx * dx + dz * dz;
            if (!(d2 < 1.0f)) continue;
            const float weight = (1.0f - d2) * (1.0f - d2);
            const float h = H(i, j);
            float steep = 0, mean = 0;
            int n = 0;
            const int ni[4] = {i - 1, i + 1, i, i};
            const int nj[4] = {j, j, j - 1, j + 1};
            for (int k = 0; k < 4; ++k) {
                if (ni[k] < 0 || nj[k] < 0 || ni[k] > m_Cells || nj[k] > m_Cells) continue;
                const float hn = H(ni[k], nj[k]);
                steep = std::max(steep, std::fabs(h - hn));
                mean += hn;
                ++n;
            }
            steep = std::min(steep / m_Config.maxDiff, 1.0f);
            float next = h + strength * weight * (1.0f - resist * steep);
            if (std::isnan(next)) next = h; // an infinite strength times a zero factor
            if (n > 0 && Finite(next)) next += (mean / static_cast<float>(n) - next) * smooth * weight * 0.5f;
            steps.push_back({j * side + i, weight, std::clamp(next, m_Floor, m_Ceiling)});
        }
    }
    std::vector<int> touched;
    touched.reserve(steps.size());
    for (const Step& step : steps) {
        float& h = m_Heights[static_cast<size_t>(step.index)];
        if (h == step.height) continue;
        h = step.height;
        m_Mark[static_cast<size_t>(step.index)] = 1;
        touched.push_back(step.index);
    }
    LimitSlopes(touched, strength > 0);
    // A corner belongs to the cells around it, and they to their segments.
    const int s = m_Config.subSegments, segs = m_Config.segments;
    std::vector<uint8_t> hit(static_cast<size_t>(segs * segs), 0);
    for (int p : touched) {
        m_Mark[static_cast<size_t>(p)] = 0;
        const int pi = p % side, pj = p / side;
        for (int cj = std::max(pj - 1, 0); cj <= std::min(pj, m_Cells - 1); ++cj) {
            for (int ci = std::max(pi - 1, 0); ci <= std::min(pi, m_Cells - 1); ++ci) {
                hit[static_cast<size_t>(ci / s + segs * (cj / s))] = 1;
            }
        }
    }
    for (int id = 0; id < segs * segs; ++id) {
        if (hit[static_cast<size_t>(id)]) changed.push_back(id);
    }
    if (!touched.empty()) UpdateBounds();
}

// Points off the map (or not numbers) answer for the nearest point of the map.
void Terrain::Locate(float x, float z, int& ci, int& cj, float& u, float& v) const {
    const float size = m_Config.size;
    const float fx = (x >= 0 ? std::min(x, size) : 0.0f) / m_Cell;
    const float fz = (z >= 0 ? std::min(z, size) : 0.0f) / m_Cell;
    ci = GridIndex(fx, m_Cells - 1);
    cj = GridIndex(fz, m_Cells - 1);
    u = std::clamp(fx - static_cast<float>(ci), 0.0f, 1.0f);
    v = std::clamp(fz - static_cast<float>(cj), 0.0f, 1.0f);
}

namespace {
// The triangle of a cell holding (u, v): two corners (as offsets 0/1 in x and z) and the centre,
// in the order the ground mesh winds them.
void CellTriangle(float u, float v, int corner[2][2]) {
    if (u <= v && u <= 1 - v) {
        corner[0][0] = 0, corner[0][1] = 0, corner[1][0] = 0, corner[1][1] = 1;
    } else if (v >= u && v >= 1 - u) {
        corner[0][0] = 0, corner[0][1] = 1, corner[1][0] = 1, corner[1][1] = 1;
    } else if (u >= v && u >= 1 - v) {
        corner[0][0] = 1, corner[0][1] = 1, corner[1][0] = 1, corner[1][1] = 0;
    } else {
        corner[0][0] = 1, corner[0][1] = 0, corner[1][0] = 0, corner[1][1] = 0;
    }
}
} // namespace

float Terrain::Depth(float x, float z) const {
    int ci = 0, cj = 0;
    float u = 0, v = 0;
    Locate(x, z, ci, cj, u, v);
    int c[2][2];
    CellTriangle(u, v, c);
    const float centre = (H(ci, cj) + H(ci + 1, cj) + H(ci, cj + 1) + H(ci + 1, cj + 1)) * 0.25f;
    float w[3];
    Barycentric(u, v, static_cast<float>(c[0][0]), static_cast<float>(c[0][1]), static_cast<float>(c[1][0]),
                static_cast<float>(c[1][1]), 0.5f, 0.5f, w);
    return w[0] * H(ci + c[0][0], cj + c[0][1]) + w[1] * H(ci + c[1][0], cj + c[1][1]) + w[2] * centre;
}

Vec3f Terrain::Normal(float x, float z) const {
    int ci = 0, cj = 0;
    float u = 0, v = 0;
    Locate(x, z, ci, cj, u, v);
    int c[2][2];
    CellTriangle(u, v, c);
    Vec3f centre{};
    for (int k = 0; k < 4; ++k) {
        const Vec3f n = CornerNormal(ci + (k & 1), cj + (k >> 1));
        centre = {centre.x + n.x, centre.y + n.y, centre.z + n.z};
    }
    centre = Normalized(centre);
    float w[3];
    Barycentric(u, v, static_cast<float>(c[0][0]), static_cast<float>(c[0][1]), static_cast<float>(c[1][0]),
                static_cast<float>(c[1][1]), 0.5f, 0.5f, w);
    const Vec3f a = CornerNormal(ci + c[0][0], cj + c[0][1]), b = CornerNormal(ci + c[1][0], cj + c[1][1]);
    return Normalized({w[0] * a.x + w[1] * b.x + w[2] * centre.x, w[0] * a.y + w[1] * b.y + w[2] * centre.y,
                       w[0] * a.z + w[1] * b.z + w[2] * centre.z});
}

// The pitch in degrees along the heading (from +z toward +x) over `length` centred on (x, z);
// positive pitches the front down, as a turn about x does, so uphill is negative.
float Terrain::Pitch(float x, float z, float length, float headingDegrees) const {
    if (!(length > 0)) return 0;
    const float a = headingDegrees * kPi / 180.0f;
    const float dx = std::sin(a) * length * 0.5f, dz = std::cos(a) * length * 0.5f;
    const float rise = Depth(x + dx, z + dz) - Depth(x - dx, z - dz);
    return -std::atan2(rise, length) * 180.0f / kPi;
}

// Marches the ray over the part of it above the map in half-cell steps to the first crossing into
// the ground, then narrows the crossing until the ray point lies within precision of it. A ray
// that meets no ground gives its crossing of the water level (or its origin) moved into the map,
// at the ground's height there.
Vec3f Terrain::PointByRay(Vec3f o, Vec3f d, float precision, int maxIterations) const {
    d = Normalized({d.x, d.y, d.z});
    const float size = m_Config.size;
    auto fallback = [&]() -> Vec3f {
        float px = o.x, pz = o.z;
        if (d.y != 0) {
            const float t = (m_Config.waterLevel - o.y) / d.y;
            if (t > 0) px = o.x + d.x * t, pz = o.z + d.z * t;
        }
        px = std::clamp(px, 0.0f, size);
        pz = std::clamp(pz, 0.0f, size);
        return {px, Depth(px, pz), pz};
    };
    float t0 = 0, t1 = std::numeric_limits<float>::infinity();
    const float origin[2] = {o.x, o.z}, dir[2] = {d.x, d.z};
    for (int k = 0; k < 2; ++k) {
        if (std::fabs(dir[k]) < 1e-12f) {
            if (origin[k] < 0 || origin[k] > size) return fallback();
            continue;
        }
        float a = (0 - origin[k]) / dir[k], b = (size - origin[k]) / dir[k];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    if (std::fabs(d.y) > 1e-12f) {
        float a = (m_GridMaxY + 1 - o.y) / d.y, b = (m_GridMinY - 1 - o.y) / d.y;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    } else if (o.y > m_GridMaxY + 1 || o.y < m_GridMinY - 1) {
        return fallback();
    }
    if (!(t1 >= t0) || !Finite(t1)) return fallback();
    auto above = [&](float t) { return o.y + d.y * t - Depth(o.x + d.x * t, o.z + d.z * t); };
    auto at = [&](float t) -> Vec3f { return {o.x + d.x * t, o.y + d.y * t, o.z + d.z * t}; };
    if (above(t0) <= 0) return at(t0);
    const int steps = std::clamp(static_cast<int>(std::ceil((t1 - t0) / (m_Cell * 0.5f))), 1, 8192);
    float lo = t0, hi = t0;
    bool crossed = false;
    for (int k = 1; k <= steps; ++k) {
        const float t = t0 + (t1 - t0) * static_cast<float>(k) / static_cast<float>(steps);
        if (above(t) <= 0) {
            hi = t;
            crossed = true;
            break;
        }
        lo = t;
    }
    if (!crossed) return fallback();
    // False position between the last point above and the first below: exact in one step where
    // both lie over one triangle; halving instead when the guess would not shrink the bracket.
    const float eps = precision > 0 && Finite(precision) ? precision : 0.001f;
    const int iterations = std::clamp(maxIterations, 0, 64);
    float flo = above(lo), fhi = above(hi);
    float t = hi;
    for (int k = 0; k < iterations; ++k) {
        float guess = flo - fhi > 0 ? lo + (hi - lo) * flo / (flo - fhi) : (lo + hi) * 0.5f;
        if (!(guess > lo && guess < hi)) guess = (lo + hi) * 0.5f;
        const float f = above(guess);
        t = guess;
        if (std::fabs(f) < eps) break;
        if (f > 0) lo = guess, flo = f;
        else hi = guess, fhi = f;
    }
    return at(t);
}

// Samples are the grid's corners within the circle; a circle on the map holding none counts the
// ground under its centre.
void Terrain::GroundStatistics(float x, float z, float radius, int& water, int& mid, int& mountain) const {
    water = mid = mountain = 0;
    const float r = std::max(radius, 0.0f);
    auto count = [&](float h) {
        if (h < m_Config.waterLevel) ++water;
        else if (h > m_Config.mountainLevel) ++mountain;
        else ++mid;
    };
    int i0 = 0, i1 = -1, j0 = 0, j1 = -1;
    if (!GridSpan(x - r, x + r, m_Cell, m_Cells, i0, i1) || !GridSpan(z - r, z + r, m_Cell, m_Cells, j0, j1)) {
        i0 = 0, i1 = -1;
    }
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const float dx = static_cast<float>(i) * m_Cell - x, dz = static_cast<float>(j) * m_Cell - z;
            if (dx * dx + dz * dz <= r * r) count(H(i, j));
        }
    }
    if (water + mid + mountain > 0) return;
    const float cx = std::clamp(x, 0.0f, m_Config.size), cz = std::clamp(z, 0.0f, m_Config.size);
    if ((cx - x) * (cx - x) + (cz - z) * (cz - z) <= r * r) count(Depth(cx, cz));
}

} // namespace naturelib
