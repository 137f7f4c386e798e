// The face builders: four vertices a face, in the order the corner counts are kept in.
#include "games/inventions/voxels/BlockHelper.h"

#include <algorithm>
#include <cmath>

namespace Tinkra::Scripts::Voxels {

namespace {

using engine::Vector3;

// Clamps before scaling so that the cast cannot wrap, then rounds to the nearest step: 0.5 gives
// 127.5, stored as 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The base is read before the pushes, so the indices point at this quad's own vertices: the second
// quad of a list gets 4, 5, 6, 6, 7, 4. The corners must go round the face so that (P2 - P1) x (P3
// - P1) points out of the block; swapping two of them turns the face inside out.
void AddQuad(MeshLists& m, const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4) {
    const int base = static_cast<int>(m.vertices.size());
    m.vertices.push_back(p1);
    m.vertices.push_back(p2);
    m.vertices.push_back(p3);
    m.vertices.push_back(p4);
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
}

constexpr uint8_t kBottomCounts[4] = {4, 4, 4, 4};

} // namespace

// Count 3 on a right face gives t = 3 * 0.1 + 0.15 = 0.45, so a full channel keeps 0.55 and is
// stored as 140. Alpha becomes 255 whatever the colour's own alpha is.
engine::Color32 BlockHelper::Shade(const engine::Color& color, int n, float darkness, float factor) {
    const float t = std::clamp(static_cast<float>(n) * factor + darkness, 0.0f, 1.0f);
    const float k = 1.0f - t;
    return engine::Color32(ToByte(color.r * k), ToByte(color.g * k), ToByte(color.b * k), 255);
}

// Needs four counts at n, in the order in which the face gave its corners to AddQuad.
void BlockHelper::addColors(MeshLists& m, const engine::Color& color, const uint8_t* n, float darkness, float factor) {
    for (int i = 0; i < 4; ++i) m.colors.push_back(Shade(color, n[i], darkness, factor));
}

// On the four side faces P1 to P2 runs upwards, so the texture's v axis stands upright there.
void BlockHelper::addUvs(MeshLists& m) { m.uvs.insert(m.uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}}); }

void BlockHelper::AddTopSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n) {
    const float X = float(x), Y = float(y), Z = float(z);
    AddQuad(m, {X, Y + 1, Z}, {X, Y + 1, Z + 1}, {X + 1, Y + 1, Z + 1}, {X + 1, Y + 1, Z});
    addUvs(m);
    addColors(m, color, n, 0, blockFactor);
}

// Runs along x first where the top face runs along z first, which turns this face downwards.
void BlockHelper::AddBottomSide(MeshLists& m, int x, int y, int z, const engine::Color& color) {
    const float X = float(x), Y = float(y), Z = float(z);
    AddQuad(m, {X, Y, Z}, {X + 1, Y, Z}, {X + 1, Y, Z + 1}, {X, Y, Z + 1});
    addUvs(m);
    addColors(m, color, kBottomCounts, 0, blockFactor);
}

void BlockHelper::AddRightSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n) {
    const float X = float(x), Y = float(y), Z = float(z);
    AddQuad(m, {X + 1, Y, Z}, {X + 1, Y + 1, Z}, {X + 1, Y + 1, Z + 1}, {X + 1, Y, Z + 1});
    addUvs(m);
    addColors(m, color, n, rightDarkness, blockFactor);
}

void BlockHelper::AddLeftSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n) {
    const float X = float(x), Y = float(y), Z = float(z);
    AddQuad(m, {X, Y, Z + 1}, {X, Y + 1, Z + 1}, {X, Y + 1, Z}, {X, Y, Z});
    addUvs(m);
    addColors(m, color, n, leftDarkness, blockFactor);
}

void BlockHelper::AddFrontSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n) {
    const float X = float(x), Y = float(y), Z = float(z);
    AddQuad(m, {X, Y, Z}, {X, Y + 1, Z}, {X + 1, Y + 1, Z}, {X + 1, Y, Z});
    addUvs(m);
    addColors(m, color, n, frontDarkness, blockFactor);
}

void BlockHelper::AddBackSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n) {
    const float X = float(x), Y = float(y), Z = float(z);
    AddQuad(m, {X + 1, Y, Z + 1}, {X + 1, Y + 1, Z + 1}, {X, Y + 1, Z + 1}, {X, Y, Z + 1});
    addUvs(m);
    addColors(m, color, n, backDarkness, blockFactor);
}

// The quad lies at y + 1, so a caller passing -1 gets a face at height 0. No texture coordinates
// are appended, so the caller has to supply four per cell in the order it adds the cells.
void BlockHelper::AddGroundSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n) {
    const float X = float(x), Y = float(y + 1), Z = float(z);
    AddQuad(m, {X, Y, Z}, {X, Y, Z + 1}, {X + 1, Y, Z + 1}, {X + 1, Y, Z});
    addColors(m, color, n, 0, groundFactor);
}

} // namespace Tinkra::Scripts::Voxels
