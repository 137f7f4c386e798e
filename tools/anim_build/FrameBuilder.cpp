// FrameBuilder: pose blending, the part hierarchy and joining parts into a frame mesh.
#include "tools/anim_build/FrameBuilder.h"

#include "engine/render/Mesh.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace pipkin::anim {

namespace {

// Turns the progress u between two keys (0 to 1) into the weight of the later key's pose. Step
// holds the earlier pose until u reaches 1, so the change falls exactly on the key's time. Smooth
// starts and ends with zero slope: u = 0.25 gives 0.0625 * 2.5 = 0.156.
float Blend(Ease ease, float u) {
    switch (ease) {
    case Ease::Linear: return u;
    case Ease::Step: return u < 1.0f ? 0.0f : 1.0f;
    case Ease::Smooth: return u * u * (3.0f - 2.0f * u);
    }
    return u;
}

// A part the pose does not mention gets a default PartPose, so poses need to list just the parts
// they move.
PartPose Get(const Pose& pose, const std::string& part) {
    auto it = pose.parts.find(part);
    return it == pose.parts.end() ? PartPose{} : it->second;
}

PartPose Mix(const PartPose& a, const PartPose& b, float w) {
    auto m = [w](float x, float y) { return x + (y - x) * w; };
    return {m(a.x, b.x), m(a.y, b.y), m(a.r, b.r), m(a.sx, b.sx), m(a.sy, b.sy), m(a.a, b.a)};
}

glm::mat3 Translate(glm::vec2 t) {
    glm::mat3 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

// Pixels around the origin, y up (mirrored left to right on request).
glm::vec2 ToFrame(const Rig& rig, glm::vec2 svg, bool mirror) {
    const float x = svg.x - rig.origin.x;
    return {mirror ? -x : x, rig.origin.y - svg.y};
}

} // namespace

// Times at or outside the first and last keys return the stored pose unblended, so keys need not
// reach 0 or 1. The keys must be non-empty and in time order, which ReadAnimation checks, and at()
// relies on its check that every key names a known pose.
Pose SamplePose(const Rig& rig, const AnimationDef& a, float t) {
    const auto& keys = a.keys;
    const Pose& first = rig.poses.at(keys.front().second);
    if (keys.size() == 1 || t <= keys.front().first) return first;
    if (t >= keys.back().first) return rig.poses.at(keys.back().second);
    // Finds the first key at or after t, so the pair around t is i - 1 and i. With two keys at the
    // same time, t on that time yields the first one's pose and any later t blends from the
    // second, which makes a hard cut.
    size_t i = 1;
    while (i < keys.size() && keys[i].first < t) ++i;
    const auto& [t0, p0] = keys[i - 1];
    const auto& [t1, p1] = keys[i];
    const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
    const float w = Blend(a.ease, u);
    const Pose& from = rig.poses.at(p0);
    const Pose& to = rig.poses.at(p1);
    Pose out;
    // Goes through the rig's parts rather than the poses' entries, so a part named in just one of
    // the two poses still blends to or from its default.
    for (const PartDef& part : rig.parts) out.parts[part.name] = Mix(Get(from, part.name), Get(to, part.name), w);
    return out;
}

std::map<std::string, PartPlacement> PlaceParts(const Rig& rig, const Pose& pose) {
    std::map<std::string, PartPlacement> out;
    for (const PartDef& part : rig.parts) { // parents come first
        const PartPose p = Get(pose, part.name);
        const float rad = p.r * 3.14159265358979f / 180.0f;
        // In y-down pixels a positive angle with this matrix turns clockwise on the picture.
        glm::mat3 rotate(1.0f);
        rotate[0] = glm::vec3(std::cos(rad), std::sin(rad), 0);
        rotate[1] = glm::vec3(-std::sin(rad), std::cos(rad), 0);
        glm::mat3 scale(1.0f);
        scale[0][0] = p.sx;
        scale[1][1] = p.sy;
        // Read right to left: the pivot moves to the origin, the part is scaled, then rotated,
        // then put back with the pose's offset added. With pivot (10, 20), r = 90 and no offset,
        // the point (15, 20) becomes (5, 0), turns to (0, 5) and lands on (10, 25).
        const glm::mat3 local = Translate(part.pivot + glm::vec2(p.x, p.y)) * rotate * scale * Translate(-part.pivot);
        PartPlacement placed{local, p.a};
        if (!part.parent.empty()) {
            // The parent's matrix already holds its own ancestors' movement, so one product is
            // enough. That needs the parent to be placed first; ReadRig orders rig.parts so, and
            // at() would throw otherwise. Alphas multiply too: 0.5 under a parent of 0.5 gives
            // 0.25.
            const PartPlacement& parent = out.at(part.parent);
            placed.matrix = parent.matrix * local;
            placed.alpha *= parent.alpha;
        }
        out[part.name] = placed;
    }
    return out;
}

Frame BuildFrame(const Rig& rig, const std::map<std::string, PartMesh>& parts, const std::string& layer,
                 const std::map<std::string, PartPlacement>& placement, bool mirror) {
    Frame f;
    for (const auto& [name, list] : rig.layers) {
        if (name != layer) continue;
        for (const std::string& partName : list) {
            const PartPlacement& place = placement.at(partName);
            // Parts this close to transparent add no vertices, so hiding a part in a pose also
            // keeps it out of the mesh.
            if (place.alpha <= 0.002f) continue;
            const PartMesh& mesh = parts.at(partName);
            // Triangle indices count from the part's own first vertex; base shifts them past the
            // parts already joined. After a part of 4 vertices, index 0 of the next becomes 4.
            const std::uint32_t base = static_cast<std::uint32_t>(f.positions.size());
            for (size_t i = 0; i < mesh.positions.size(); ++i) {
                f.positions.push_back(ToFrame(rig, Apply(place.matrix, mesh.positions[i]), mirror));
                std::uint32_t c = mesh.rgba[i];
                // Alpha is the top byte, scaled by the part's alpha and put back above the
                // untouched colour bytes: 255 at 0.5 gives 127.5, rounded to 128. The cap at 1
                // keeps a larger pose alpha from overflowing the byte.
                const float a = static_cast<float>(c >> 24) * std::min(1.0f, place.alpha);
                c = (c & 0x00FFFFFFu) | static_cast<std::uint32_t>(std::lround(a)) << 24;
                f.rgba.push_back(c);
            }
            for (std::uint32_t t : mesh.triangles) f.triangles.push_back(base + t);
        }
    }
    return f;
}

std::vector<glm::ivec2> Outline(const Rig& rig, const PartMesh& part, const PartPlacement& placement, bool mirror) {
    std::vector<glm::vec2> pts;
    for (const glm::vec2& p : part.positions) pts.push_back(ToFrame(rig, Apply(placement.matrix, p), mirror));
    // The chain below needs its points sorted by x, then y.
    std::sort(pts.begin(), pts.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(pts.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) { // Andrew's monotone chain, counter-clockwise
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // The upper side runs back from the second-last point to the first. The bound lower = k + 1
    // keeps it from popping points of the finished lower side.
    for (size_t i = pts.size(), lower = k + 1; i-- > 1;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
        hull[k++] = pts[i - 1];
    }
    // The walk ends on the point it began with, so the last entry is dropped; a single point
    // stays.
    hull.resize(k > 1 ? k - 1 : k);
    std::vector<glm::ivec2> out;
    for (const glm::vec2& p : hull) {
        const glm::ivec2 q(static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y)));
        // Neighbouring corners that round to the same pixel become one: (2.9, 5) and (3.2, 5) both
        // give (3, 5).
        if (out.empty() || out.back() != q) out.push_back(q);
    }
    return out;
}

std::string MeshBytes(const Frame& frame, const std::string& name) {
    engine::Mesh mesh;
    mesh.SetName(name);
    std::vector<engine::Vector3> v;
    v.reserve(frame.positions.size());
    for (const glm::vec2& p : frame.positions) v.emplace_back(p.x, p.y, 0.0f);
    std::vector<engine::Color32> c;
    c.reserve(frame.rgba.size());
    for (std::uint32_t x : frame.rgba)
        c.emplace_back(static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x >> 16),
                       static_cast<uint8_t>(x >> 24));
    // A 16-bit index cannot address every vertex of a larger frame.
    if (v.size() > 65535) mesh.SetIndexFormat(engine::IndexFormat::UInt32);
    mesh.SetVertices(std::move(v));
    mesh.SetColors32(std::move(c));
    mesh.SetIndices(std::vector<uint32_t>(frame.triangles.begin(), frame.triangles.end()), 0, true);
    const std::vector<uint8_t> bytes = mesh.Serialize();
    return std::string(bytes.begin(), bytes.end());
}

} // namespace pipkin::anim
