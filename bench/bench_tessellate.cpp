// How long scene tessellation takes per path: 1,000 generated paths, each a filled curvy blob
// with a stroke (a third dashed, a third with round joins), tessellated one scene per path
// and realised into triangles. Needs: vector.
// Prints the per-path distribution, then tessellate_us_per_path=<mean> on the last line.
#include "engine/testing/LinkedLibraries.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "vector/BezierMath.h"
#include "vector/Geometry.h"
#include "vector/SceneTessellator.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;

namespace {

// A small deterministic generator, so every run tessellates the same scene.
struct Lcg {
    // The sequence depends only on this fixed start and on how many draws came before, so adding
    // or removing one draw changes every later path.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL;
    float Next() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves the top 24 of 64 bits, as the low bits of such a generator repeat
        // soonest. A float holds 24 bits exactly, so the result reaches at most 16777215/16777216
        // and never 1.
        return static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// A closed blob of n cubics around a centre, with smooth handles and a wobbling radius.
BezierContour Blob(Lcg& rng, glm::vec2 centre, float radius, int n) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831855f * static_cast<float>(i) / static_cast<float>(n);
        float r = radius * rng.Range(0.7f, 1.2f);
        points.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    BezierContour c;
    for (int i = 0; i < n; ++i) {
        glm::vec2 p0 = points[i], p1 = points[(i + 1) % n];
        // Adding n before the modulo keeps the index from going negative: with n = 4, point 0 has
        // prev 3 and point 3 has next 1.
        glm::vec2 prev = points[(i + n - 1) % n], next = points[(i + 2) % n];
        // Each handle is a sixth of the line between the neighbours of its point. The handle
        // arriving at p1 and the next segment's handle leaving it use the same line, so the
        // outline has no kink there. A segment stores no end point: it ends where the next one
        // starts.
        c.Segments.push_back({p0, p0 + (p1 - prev) / 6.0f, p1 - (next - p0) / 6.0f});
    }
    c.Closed = true;
    return c;
}

std::shared_ptr<Scene> MakePath(Lcg& rng, int index) {
    auto shape = std::make_shared<Shape>();
    glm::vec2 centre{rng.Range(50, 1230), rng.Range(50, 670)};
    // Gives 4 to 8 cubics; index 7, for example, gets 6.
    shape->Contours().push_back(Blob(rng, centre, rng.Range(10, 60), 4 + index % 5));
    auto fill = std::make_shared<SolidFill>(Color(rng.Next(), rng.Next(), rng.Next(), 1));
    shape->SetFill(fill);
    auto stroke = std::make_shared<Stroke>();
    stroke->SetColor(Color(rng.Next(), rng.Next(), rng.Next(), 1));
    stroke->SetHalfThickness(rng.Range(1, 4));
    stroke->SetTippedCornerLimit(4);
    // The remainder by 3 picks the variant: 0 is dashed with tipped joins, 1 is solid with round
    // joins, 2 is solid with tipped joins.
    if (index % 3 == 0) stroke->SetPattern({8, 4});
    shape->PathProps().Stroke = stroke;
    shape->PathProps().Corners = index % 3 == 1 ? PathCorner::Round : PathCorner::Tipped;
    shape->PathProps().Head = shape->PathProps().Tail = PathEnding::Round;
    auto node = std::make_shared<SceneNode>();
    node->Shapes().push_back(shape);
    auto scene = std::make_shared<Scene>();
    scene->SetRoot(node);
    return scene;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    constexpr int kPaths = 1000;
    TessellationOptions options;
    options.SetStepDistance(100);
    options.SetMaxCordDeviation(0.5f);
    options.SetMaxTanAngleDeviation(0.1f);
    options.SetSamplingStepSize(0.01f);

    Lcg rng;
    std::vector<std::shared_ptr<Scene>> scenes;
    // All scenes are built before any timing, so generating them is not part of the figures.
    for (int i = 0; i < kPaths; ++i) scenes.push_back(MakePath(rng, i));

    auto tessellate = [&](const Scene& scene, size_t& triangles) {
        GeometryList geoms = TessellateScene(scene, options, nullptr);
        for (const auto& g : geoms) triangles += g->Indices().size() / 3; // realise the triangles
    };
    // The warm-up scenes are tessellated again in the timed loop; their triangles go to a separate
    // count to keep the printed total right.
    size_t warm = 0;
    for (int i = 0; i < 50; ++i) tessellate(*scenes[i], warm);

    std::vector<double> us;
    us.reserve(kPaths);
    size_t triangles = 0;
    for (const auto& scene : scenes) {
        auto t0 = std::chrono::steady_clock::now();
        tessellate(*scene, triangles);
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    double sum = 0;
    for (double v : us) sum += v;
    // Sorts a copy, because the first10 line below needs the times in path order.
    std::vector<double> sorted = us;
    std::sort(sorted.begin(), sorted.end());
    // Truncates to a lower rank without interpolating: of 1000 times, p50 is index 499 and p99 is
    // index 989.
    auto pct = [&](double p) { return sorted[static_cast<size_t>(p * (sorted.size() - 1))]; };
    std::printf("paths=%d triangles=%zu (%.1f per path)\n", kPaths, triangles, double(triangles) / kPaths);
    std::printf("per_path_us min=%.1f p50=%.1f p90=%.1f p99=%.1f max=%.1f\n", sorted.front(), pct(0.5), pct(0.9),
                pct(0.99), sorted.back());
    std::printf("per_path_us first10=");
    for (int i = 0; i < 10; ++i) std::printf("%s%.1f", i ? "," : "", us[i]);
    std::printf("\ntessellate_us_per_path=%.1f\n", sum / kPaths);
    return 0;
}
