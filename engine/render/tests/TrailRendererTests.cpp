// TrailRenderer: points laid by distance and aged away by time, width and colour by age, emitting
// and Clear, rest once the trail is gone, and a picture of a trail among transparent queues.
#include "RenderFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

class TrailRendererTest : public RenderFixture {
protected:
    Ref<TrailRenderer> MakeTrail(float time, float minDistance) {
        auto go = GameObject::Create("Trail");
        auto trail = go->AddComponent<TrailRenderer>();
        trail->SetTime(time);
        trail->SetMinVertexDistance(minDistance);
        return trail;
    }
    static std::vector<float> Xs(const TrailRenderer& t) {
        std::vector<float> xs;
        for (int i = 0; i < t.positionCount(); ++i) xs.push_back(t.GetPosition(i).x);
        return xs;
    }
};

} // namespace

TEST_F(TrailRendererTest, PointsAreLaidByDistanceAndAgeAwayAfterTheirTime) {
    MakeCamera("Camera", 2.0f);
    auto trail = MakeTrail(1.0f, 0.5f);
    // Frames of a quarter second: a point lives four frames and is gone on the fifth.
    struct Step {
        float x;
        std::vector<float> points;
    } steps[] = {
        {0.0f, {0}},       {0.2f, {0}},          {0.4f, {0}},          {0.6f, {0, 0.6f}},
        {0.7f, {0, 0.6f}}, {1.2f, {0.6f, 1.2f}}, {1.2f, {0.6f, 1.2f}}, {1.2f, {0.6f, 1.2f}},
        {1.2f, {1.2f}},    {1.2f, {1.2f}},       {1.2f, {}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        trail->transform()->SetPosition({steps[i].x, 0, 0});
        Frames(1, 0.25);
        EXPECT_EQ(Xs(*trail), steps[i].points) << "frame " << i;
    }
    // Gone and standing still: nothing changes, nothing is drawn again.
    const uint64_t drawn = RenderStats::Get().framesDrawn;
    Frames(3, 0.25);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn);
    EXPECT_EQ(trail->positionCount(), 0) << "no new point where the last one was laid";
}

TEST_F(TrailRendererTest, AgeingIsDrawnWhileTheStripHasALength) {
    MakeCamera("Camera", 2.0f);
    auto trail = MakeTrail(10.0f, 0.1f);
    trail->SetStartWidth(1.0f);
    trail->SetEndWidth(0.0f);
    trail->transform()->SetPosition({-1, 0, 0});
    Frames(1);
    trail->transform()->SetPosition({1, 0, 0});
    Frames(1);
    const uint64_t drawn = RenderStats::Get().framesDrawn;
    Frames(3);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn + 3) << "the tail narrows as it ages";
}

TEST_F(TrailRendererTest, WidthAndColourGoByAge) {
    auto trail = MakeTrail(2.0f, 0.1f);
    trail->SetStartWidth(1.0f);
    trail->SetEndWidth(0.2f);
    trail->SetWidthMultiplier(2.0f);
    struct Case {
        std::vector<Vector2> curve;
        float age, width;
    } cases[] = {
        {{}, 0.0f, 2.0f},
        {{}, 0.5f, 1.2f},
        {{}, 1.0f, 0.4f},
        {{{1, 0}, {0, 1}, {0.25f, 2}}, 0.125f, 3.0f},
        {{{1, 0}, {0, 1}, {0.25f, 2}}, 0.625f, 2.0f},
        {{{1, 0}, {0, 1}, {0.25f, 2}}, 1.5f, 0.0f},
    };
    for (const Case& c : cases) {
        trail->SetWidthCurve(c.curve);
        EXPECT_FLOAT_EQ(trail->WidthAt(c.age), c.width) << c.age;
    }

    // Drawn: a strip from the object at the right, red and wide, to a point at the left aged
    // three quarters of its time, mostly blue and narrow.
    MakeCamera("Camera", 2.0f); // 16 pixels per unit
    trail->SetWidthCurve({});
    trail->SetStartColor(Color::red());
    trail->SetEndColor(Color::blue());
    trail->transform()->SetPosition({-2, 0, 0});
    Frames(1);
    Frames(6, 0.25); // standing still: the point at -2 ages by 1.5 s
    trail->transform()->SetPosition({2, 0, 0});
    Frames(1, 0.001);
    Image img = ScreenImage();
    auto litRows = [&](int x) {
        int n = 0;
        for (int y = 0; y < img.height; ++y) n += PixelAt(img, x, y).r + PixelAt(img, x, y).b > 100 ? 1 : 0;
        return n;
    };
    const Color32 head = PixelAt(img, 48 + 30, 32), tail = PixelAt(img, 48 - 30, 32);
    EXPECT_GT(head.r, 200) << "at the object";
    EXPECT_LT(head.b, 60);
    EXPECT_GT(tail.b, head.b);
    EXPECT_LT(tail.r, head.r);
    EXPECT_NEAR(litRows(48 + 30), 31, 2) << "2 wide near the object";
    EXPECT_NEAR(litRows(48 - 30), 14, 2) << "0.8 wide near the tail";
}

TEST_F(TrailRendererTest, WithoutEmittingNoPointsAreLaidAndClearDropsThemAll) {
    auto trail = MakeTrail(5.0f, 0.1f);
    trail->transform()->SetPosition({0, 0, 0});
    Frames(1);
    trail->transform()->SetPosition({1, 0, 0});
    Frames(1);
    EXPECT_EQ(Xs(*trail), (std::vector<float>{0, 1}));
    trail->SetEmitting(false);
    trail->transform()->SetPosition({2, 0, 0});
    Frames(1);
    EXPECT_EQ(Xs(*trail), (std::vector<float>{0, 1})) << "not following";
    EXPECT_EQ(trail->bounds().max().x, 1.5f) << "the strip ends at the newest point, half a width on";
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEmitting(true);
    trail->transform()->SetPosition({3, 0, 0});
    Frames(1);
    EXPECT_EQ(Xs(*trail), (std::vector<float>{3})) << "starts afresh where the object is";
}

TEST_F(TrailRendererTest, ATrailAndQueuedTransparentMeshesDrawInQueueOrder) {
    MakeCamera("Camera", 2.0f, Color(0.1f, 0.1f, 0.15f, 1));
    auto material = [](int queue, const Color& c) {
        auto m = MakeRef<Material>(Shader::Find("Sprites/Default"));
        m->SetColor(c);
        m->SetRenderQueue(queue);
        return m;
    };
    const Ref<Mesh> quad = Primitives::GetMesh(PrimitiveType::Quad);
    // A renderer in the middle queue, a queued mesh under it and one over it, overlapping.
    auto go = GameObject::Create("Middle");
    go->transform()->SetLocalScale({1.6f, 1.6f, 1});
    go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material(3000, {1, 0.2f, 0.2f, 0.7f}));
    const Ref<Material> under = material(2900, {0.2f, 0.4f, 1, 0.7f});
    const Ref<Material> over = material(3100, {0.2f, 1, 0.3f, 0.7f});
    // The trail, drawn over everything, sweeps along a wave and narrows behind.
    auto trail = MakeTrail(0.5f, 0.05f);
    trail->SetMaterial(material(3200, Color::white()));
    trail->SetWidthCurve({{0, 0.5f}, {1, 0.05f}});
    trail->SetStartColor({1, 0.9f, 0.2f, 1});
    trail->SetEndColor({1, 0.3f, 0.8f, 0.2f});
    for (int i = 0; i <= 24; ++i) {
        const float x = -2.6f + 5.2f * static_cast<float>(i) / 24.0f;
        trail->transform()->SetPosition({x, 1.1f * std::sin(x * 1.4f), 0});
        Graphics::DrawMesh(quad, TRS({-0.5f, -0.4f, 0}, Quat::identity, {1.6f, 1.6f, 1}), under, 0);
        Graphics::DrawMesh(quad, TRS({0.5f, 0.4f, 0}, Quat::identity, {1.6f, 1.6f, 1}), over, 0);
        Frames(1, 1.0 / 60.0);
    }
    EXPECT_TRUE(MatchesReference(ScreenImage(), Reference("trail_and_queues.png")));
}
