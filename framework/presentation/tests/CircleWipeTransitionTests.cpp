// The circle wipe, copied from the real built-in resources: its parts and sounds, the ring's
// geometry on a 4:3 view, the delay before it moves and sounds, the pitch that fits the sound to
// the wipe, and what the screen shows while it closes.
#include "framework/presentation/Navigation/CircleWipeTransition.h"

#include "RenderTestSupport.h"
#include "engine/render/Material.h"

#include <cmath>

using namespace engine;
using namespace VumoNavigation;

namespace {

// Measures the wipe mostly through its mesh, a square with a round hole: four corner vertices,
// then 90 on the rim. The mesh is static and rewritten as the hole changes, so the radius helpers
// report whatever was laid out last. Run is stepped as a coroutine on the fixture's host, and
// Frames moves it on. The last test looks at rendered pixels instead of vertices.
class CircleWipeTransitionTest : public pipkin_test::RenderTest {
protected:
    static float HoleRadius() {
        // Vertices 0 and 2 are opposite corners, so their midpoint is the centre. Vertex 4, the
        // first on the rim, lies to the right of it.
        const auto& v = CircleWipeTransition::SharedMesh()->vertices();
        Vector3 centre = (v[0] + v[2]) * 0.5f;
        return v[4].x - centre.x;
    }
    static float OuterRadius() {
        const auto& v = CircleWipeTransition::SharedMesh()->vertices();
        return (v[0].x - v[2].x) * 0.5f;
    }
    static int Players(const Ref<CircleWipeTransition>& wipe) {
        return static_cast<int>(wipe->GetComponentsInChildren<VumoAudio::AudioPlayer>(true).size());
    }
    static Ref<AudioClip> Clip(float seconds) {
        return AudioClip::Create("tone", 1, kAudioMixerRate,
                                 std::vector<float>(static_cast<size_t>(seconds * kAudioMixerRate), 0.1f));
    }
};

TEST_F(CircleWipeTransitionTest, CreateCopiesTheAuthoredTemplateWithItsParts) {
    auto wipe = MakeTransition<CircleWipeTransition>(SceneTransition::Directions::Out, 0.6f);
    ASSERT_TRUE(wipe);
    EXPECT_EQ(wipe->Layer, 1);
    auto camera = wipe->transform()->Find("Camera");
    auto fill = wipe->transform()->Find("Fill");
    ASSERT_TRUE(camera && fill);
    // Clearing only depth keeps the picture already drawn, so the scene shows through the hole.
    EXPECT_EQ(camera->GetComponent<Camera>()->clearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(fill->GetComponent<MeshRenderer>()->sharedMaterial()->shader()->name(),
              CircleWipeTransition::kFillShader);

    auto run = host->StartCoroutine(wipe->Run());
    EXPECT_EQ(fill->GetComponent<MeshFilter>()->sharedMesh(), CircleWipeTransition::SharedMesh());
    EXPECT_EQ(CircleWipeTransition::SharedMesh()->vertexCount(), 94);
    // 282 indices are 94 triangles: 4 that join a side of the square to a rim point, and 90 that
    // join a rim segment to a corner.
    EXPECT_EQ(CircleWipeTransition::SharedMesh()->triangles().size(), 282u);
    EXPECT_TRUE(ApproximatelyEqual(wipe->transform()->localPosition(), Vector3{0, 10, 0}));

    const auto& t = CircleWipeTransition::Triangles();
    EXPECT_EQ((std::vector<int>(t.begin(), t.begin() + 12)),
              (std::vector<int>{92, 0, 3, 26, 1, 0, 48, 2, 1, 70, 3, 2}));
    // Skips the 12 indices of the four side triangles. Segment i runs from rim vertex 4 + i to 5 +
    // i, except that segment 89 closes the ring by returning to vertex 4.
    auto ring = [&](int i) { return std::vector<int>{t[12 + 3 * i], t[13 + 3 * i], t[14 + 3 * i]}; };
    EXPECT_EQ(ring(0), (std::vector<int>{4, 5, 0}));
    EXPECT_EQ(ring(22), (std::vector<int>{26, 27, 1}));
    EXPECT_EQ(ring(87), (std::vector<int>{91, 92, 3}));
    EXPECT_EQ(ring(88), (std::vector<int>{92, 93, 0}));
    EXPECT_EQ(ring(89), (std::vector<int>{93, 4, 0}));
}

TEST_F(CircleWipeTransitionTest, TheFullHoleContainsTheWholeView) {
    auto go = GameObject::Create("Cam");
    auto camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    auto space = GameObject::Create("Space")->transform();
    CircleWipeTransition::UpdateMesh(1, 0, 0, space, camera, {0.5f, 0.5f});
    float halfWidth = 4.0f / 3.0f;
    // From its centre the view reaches 1 up and 4/3 across, so its corners are 5/3 = 1.67 away; r
    // = 1.89 reaches past them.
    EXPECT_NEAR(OuterRadius(), std::sqrt(2.0f) * halfWidth, 1e-4f);
    EXPECT_NEAR(HoleRadius(), OuterRadius(), 1e-4f) << "h = r leaves the view uncovered";
    // Going from 1 to 0, a progress of 0.75 leaves 0.25 of r.
    CircleWipeTransition::UpdateMesh(1, 0, 0.75f, space, camera, {0.5f, 0.5f});
    EXPECT_NEAR(HoleRadius(), 0.25f * OuterRadius(), 1e-4f);
    // Off centre, r reaches the farthest corner.
    CircleWipeTransition::UpdateMesh(0, 1, 1, space, camera, {0.0f, 0.0f});
    EXPECT_NEAR(OuterRadius(), std::sqrt(2.0f) * 2.0f * halfWidth, 1e-4f);
}

TEST_F(CircleWipeTransitionTest, ADelayHoldsTheHoleAndTheSoundUntilItHasPassed) {
    auto wipe = MakeTransition<CircleWipeTransition>(SceneTransition::Directions::Out, 1.0f);
    ASSERT_TRUE(wipe);
    wipe->SetDelay(0.2f);
    // A closing wipe (Out) plays AudioClipIn. The 2 s clip outlasts the 0.2 s delay plus the 1 s
    // wipe, so its player is still there at the second count.
    wipe->SetAudioClipIn(Clip(2.0f));
    wipe->SetScalePitchWithDuration(false);
    auto run = host->StartCoroutine(wipe->Run());
    float full = OuterRadius();
    // Step k starts with (k - 1) / 60 s elapsed; the first at or after 0.2 s is step 13.
    for (int k = 1; k <= 12; ++k) {
        Frames(1);
        EXPECT_NEAR(HoleRadius(), full, 1e-4f) << k;
        EXPECT_EQ(Players(wipe), 0) << k;
    }
    Frames(1);
    EXPECT_EQ(Players(wipe), 1);
    Frames(30);
    EXPECT_LT(HoleRadius(), full);
    EXPECT_EQ(Players(wipe), 1) << "one sound per wipe";
    // Brings the total to 83 frames; the delay and the wipe together need about 72.
    Frames(40);
    EXPECT_TRUE(run.IsDone());
    EXPECT_NEAR(HoleRadius(), 0.0f, 1e-4f) << "closed";
}

TEST_F(CircleWipeTransitionTest, ThePitchFitsTheSoundToTheWipe) {
    auto wipe = MakeTransition<CircleWipeTransition>(SceneTransition::Directions::In, 0.5f);
    ASSERT_TRUE(wipe);
    wipe->SetAudioClipOut(Clip(1.0f));
    wipe->SetScalePitchWithDuration(true);
    host->StartCoroutine(wipe->Run());
    Frames(1);
    auto players = wipe->GetComponentsInChildren<VumoAudio::AudioPlayer>(true);
    ASSERT_EQ(players.size(), 1u) << "the opening wipe plays AudioClipOut";
    EXPECT_FLOAT_EQ(players[0]->Source()->pitch(), 2.0f) << "a 1 s sound over a 0.5 s wipe";
}

TEST_F(CircleWipeTransitionTest, WhileClosingTheFillCoversTheOutsideOfTheHole) {
    auto go = GameObject::Create("Scene Camera");
    go->transform()->SetPosition({0, 0, -10});
    auto camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color32(0x4F, 0xA8, 0xE0));
    // Hides layer 1, the wipe's layer, from the scene camera, which leaves the fill to the wipe's
    // own camera.
    camera->SetCullingMask(~(1 << 1));
    auto wipe = MakeTransition<CircleWipeTransition>(SceneTransition::Directions::Out, 1.0f);
    ASSERT_TRUE(wipe);
    auto run = host->StartCoroutine(wipe->Run());
    Frames(12); // the cubic ease-out has closed the hole to about half its size
    // After about 0.2 s the hole is 0.8 cubed = 0.51 of r, or 0.72 of the view's half width. A
    // corner is 1.25 half widths from the centre, so (2, 2) lies well outside.
    EXPECT_TRUE(Near(PixelAt(80, 60), Color32(0x4F, 0xA8, 0xE0))) << "the scene inside the hole";
    EXPECT_TRUE(Near(PixelAt(2, 2), Color32(0xFE, 0xFE, 0xFE))) << "the fill outside it";
    Frames(60);
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(Near(PixelAt(80, 60), Color32(0xFE, 0xFE, 0xFE))) << "closed over everything";
}

} // namespace
