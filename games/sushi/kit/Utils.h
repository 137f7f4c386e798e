// The game's shared helper layer: maths, random, mask, ray and plane helpers, polygon triangulation
// and outline reduction, and pixel blitting. The formulas are exact, also where they differ from
// the usual ones: RandomSign gives -1 one time in four, the integer Clamp limits to max - 1, Mod
// is never negative, and Sign of a value approximately 0 is 0.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <algorithm>

#include <cstdint>
#include <functional>
#include <vector>

namespace Maroki {

struct GAMES_SUSHI_API Utils {
    using OnSomethingDelegate = std::function<void()>;

    // |a - b| below a millionth of the larger magnitude (or 8 times the smallest float).
    static bool Approximately(float a, float b);

    // -1 when 2r - 1 > 0.5 for a draw r in [0, 1], else 1 (RandomSignOf gives the rule for a draw).
    static float RandomSign();
    static float RandomSignOf(float draw) { return 2.0f * draw - 1.0f > 0.5f ? -1.0f : 1.0f; }
    static engine::Vector3 RandomDirection();
    static engine::Vector3 RandomRange(const engine::Vector3& range);
    // Indices from .. to (to < 0: the last) shuffled in place by swaps with a later element.
    template <class T>
    static void ShuffleList(std::vector<T>& list, int fromIndex = 0, int toIndex = -1);
    static std::vector<int> PopulateIndexArray(int n);

    static bool IsValid(const engine::Quaternion& q);
    static bool IsNan(const engine::Vector3& v);
    static float Remap(float value, float originalMin, float originalMax, float targetMin, float targetMax);
    static float RemapClamped(float value, float originalMin, float originalMax, float targetMin, float targetMax);
    static float Clamp(float value, float a, float b);
    // min when a < min; a when a < max - 1; else max - 1.
    static int Clamp(int a, int min, int max);
    static float ClampMagnitute(float a, float magnitude);
    static bool IsWithinBounds(float a, const engine::Vector2& bounds);
    static float Lerp(const engine::Vector2& minMax, float lerp);
    static float SignedLerp(float a, float b, float time);
    static float Sign(float a);
    static float Mod(float f, float mod);
    static int Mod(int f, int mod);
    static float SoftClamp(float value, float target, const engine::Vector2& minMax, float dampeningDistance);
    static float SoftClampPositional(float target, float max, float dampeningDistance);
    static float SoftClampPositional(float target, const engine::Vector2& minMax, float dampeningDistance);
    static float SoftClampPositional(float target, const engine::Vector2& minMax, const engine::Vector2& dampening);
    static float ComputeNotePitch(float note);
    static bool IsLayerInMask(int layer, int mask);
    static bool IsInMask(int layerMask, int layer) { return IsLayerInMask(layer, layerMask); }
    static int EnumToMask(int a);
    static engine::Color ColorFromRGB(float r, float g, float b);
    static int GetLonguestAxis(const engine::Vector3& a);
    static int GetLonguestAxis(const engine::Vector2& a);
    static engine::Vector3 ClampScale(const engine::Vector3& scale);
    static float XZDistance(const engine::Vector3& a, const engine::Vector3& b);
    static float DistanceToRay(const engine::Vector3& point, const engine::Ray& ray);
    // Where the ray meets the plane through planePoint; the ray's origin when it runs along it.
    static engine::Vector3 ProjectOnPlane(const engine::Ray& ray, const engine::Vector3& planeNormal,
                                          const engine::Vector3& planePoint);
    // The plane of points p with n . p + distance = 0.
    static engine::Vector3 IntersectRay(const engine::Vector3& normal, float distance, const engine::Ray& ray);
};

template <class T>
void Utils::ShuffleList(std::vector<T>& list, int fromIndex, int toIndex) {
    const int count = static_cast<int>(list.size());
    if (count == 0) return;
    const int from = std::max(fromIndex, 0);
    const int to = toIndex < 0 ? count - 1 : std::min(toIndex, count - 1);
    for (int i = from; i <= to; ++i) {
        const int j = engine::Random::Range(i, to + 1);
        std::swap(list[i], list[j]);
    }
}

// Ear-clipping triangulation of a simple polygon (three indices per triangle, in clipping order);
// fewer than three points give none, an outline that is not simple the triangles found so far.
class GAMES_SUSHI_API Triangulator {
public:
    explicit Triangulator(std::vector<engine::Vector2> points) : m_points(std::move(points)) {}
    std::vector<int> Triangulate() const;

private:
    std::vector<engine::Vector2> m_points;
};

// Ramer-Douglas-Peucker reduction of a polyline with the tolerance as a distance. A closed outline
// whose last points repeat the first is searched up to its last distinct point and keeps its last.
struct GAMES_SUSHI_API ShapeOptimizationHelper {
    struct Bounds {
        engine::Vector2 min{0.0f}, max{0.0f};
    };
    static std::vector<engine::Vector2> DouglasPeuckerReduction(const std::vector<engine::Vector2>& points,
                                                                double tolerance, Bounds* bounds = nullptr);
};

// Nearest-neighbour resizing and block copies of RGBA pixels stored row by row from the bottom.
struct GAMES_SUSHI_API TextureBlitter {
    struct Pixels {
        int width = 0, height = 0;
        std::vector<std::uint32_t> rgba; // r in the lowest byte, alpha in the highest
    };
    static void PointResize(Pixels& destination, const Pixels& source);
    // Writes source at (x, y), clipped to the destination; with useAlpha each pixel is the source
    // over the destination (alpha 255 written). Nothing when the block falls wholly outside.
    static void Blit(Pixels& destination, const Pixels& source, int x, int y, bool useAlpha);
};

} // namespace Maroki
