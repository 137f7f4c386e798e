// The lab's small scene components on real objects: the display and move cycles (their windows
// and their middles), the rocking turn and the sway (mid-curve values), the texture-offset frames,
// the follow, the particle scaling and the welded shadow hull.
#include "games/elements_lab/lab/BopAnimation.h"
#include "games/elements_lab/lab/DisplayIntervalAnimator.h"
#include "games/elements_lab/lab/Follow.h"
#include "games/elements_lab/lab/MoveIntervalAnimator.h"
#include "games/elements_lab/lab/ScaleParticles.h"
#include "games/elements_lab/lab/ShadowVolume.h"
#include "games/elements_lab/lab/UVFrameAnimator.h"
#include "games/elements_lab/lab/WaveAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Zintra {
namespace {

using engine::GameObject;
using engine::Vector3;
using SmallComponents = engine::testing::EngineFixture;

// Step is called directly with chosen times, so the cycle is tested without the frame loop. Hidden
// means turned half round about the y axis; the object itself stays active.
TEST_F(SmallComponents, TheDisplayCycleShowsItsWindowAndTurnsAwayTheRest) {
    auto d = GameObject::Create("Sign")->AddComponent<DisplayIntervalAnimator>();
    d->timeBefore = 1.0f;
    d->displayDuration = 2.0f;
    d->timeAfter = 1.0f;
    // (seconds since the start, whether shown): 1 s to 3 s of every 4 s cycle.
    const struct {
        float at;
        bool shown;
    } cases[] = {{0.5f, false}, {1.25f, true}, {2.0f, true}, {2.9f, true},  {3.5f, false},
                 {4.5f, false}, {5.5f, true},  {6.0f, true}, {7.25f, false}};
    float now = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        // The table holds times since the start while Step takes the time passed, so the
        // difference is handed over and the rows must be in ascending order. The rows from 4.5 on
        // lie in the second cycle: 5.5 is 1.5 s into it and shown, 7.25 is 3.25 s into it and
        // hidden.
        d->Step(c.at - now);
        now = c.at;
        const Vector3 e = d->transform()->localEulerAngles();
        // The remainder brings the angle into -180 to 180 and the absolute value drops its sign,
        // so 359.99 counts as almost 0, and -180 is the same as 180.
        EXPECT_NEAR(std::fabs(std::remainder(e.y, 360.0f)), c.shown ? 0.0f : 180.0f, 0.01f);
    }
}

TEST_F(SmallComponents, TheMoveCycleReachesItsOffsetExactlyInTheMiddleOfItsWindow) {
    auto go = GameObject::Create("Gear");
    go->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
    auto m = go->AddComponent<MoveIntervalAnimator>();
    m->timeBeforeMove = 1.0f;
    m->moveDuration = 2.0f;
    m->timeAfterMove = 1.0f;
    m->moveOffset = {0.0f, 4.0f, 0.0f};
    // The first frame lets the component take the object's place as its base. The timer is then
    // put back to 0, so that the time of that frame does not shift the cases.
    Frames(1);
    m->timer = 0.0f;
    const struct {
        // The share of the offset rises and falls in straight lines over the window from 1 s to 3
        // s. At 1.5 s a quarter of the window has passed and the share is one half, so y is 2 + 4
        // x 0.5 = 4; 6 s is the middle of the second cycle's window.
        float at, share;
    } cases[] = {{0.5f, 0.0f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.5f, 0.5f}, {3.5f, 0.0f}, {6.0f, 1.0f}};
    float now = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        m->Step(c.at - now);
        now = c.at;
        const Vector3 p = go->transform()->localPosition();
        EXPECT_NEAR(p.y, 2.0f + 4.0f * c.share, 1e-4f);
        // The offset has no x part, so x must keep its starting value of 1 and not fall back to 0.
        EXPECT_FLOAT_EQ(p.x, 1.0f);
    }
}

TEST_F(SmallComponents, TheRockAndTheSwayFollowTheirSines) {
    auto rock = GameObject::Create("Bottle")->AddComponent<BopAnimation>();
    Frames(1);
    // (started somewhere in the first half turn, then one frame's step on, however long the frame)
    EXPECT_GE(rock->timer, 0.0f);
    // The starting value differs from run to run, so only its range is checked: up to pi, plus the
    // one step the first frame has already added.
    EXPECT_LE(rock->timer, 3.1416f + rock->speed * engine::Time::deltaTime());
    rock->timer = 0.0f;
    rock->Step(3.14159265f / 10.0f); // timer pi/2 at speed 5
    EXPECT_NEAR(rock->transform()->localEulerAngles().z, 10.0f, 1e-3f);
    // The step adds 5 x pi/30 = pi/6 to the pi/2 reached before. The sine of 2pi/3 is 0.866, so
    // the turn is back to about 8.66 degrees.
    rock->Step(3.14159265f / 30.0f); // timer 2pi/3
    EXPECT_NEAR(rock->transform()->localEulerAngles().z, 10.0f * std::sin(2.0f * 3.14159265f / 3.0f), 1e-3f);

    auto go = GameObject::Create("Balloon");
    go->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto wave = go->AddComponent<WaveAnimator>();
    wave->waveAmount = {0.0f, 0.5f, 0.0f};
    wave->speed = 2.0f;
    // The sway is added to the local position found at the start, so the position has to be set
    // before this frame.
    Frames(1);
    wave->timer = 0.0f;
    wave->Step(0.25f);
    EXPECT_NEAR(go->transform()->localPosition().y, 1.0f + 0.5f * std::sin(0.5f), 1e-5f);
    // The two steps together make pi/4 seconds. At speed 2 that is a quarter turn, where the sine
    // is 1 and the height 1 + 0.5 = 1.5.
    wave->Step(3.14159265f / 4.0f - 0.25f);
    EXPECT_NEAR(go->transform()->localPosition().y, 1.5f, 1e-5f);
}

TEST_F(SmallComponents, TheTextureFramesStepOnceASecondTimesTheSpeedAndWrap) {
    auto go = GameObject::Create("Screen");
    go->AddComponent<engine::MeshFilter>();
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    auto shared = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    renderer->SetSharedMaterial(shared);
    auto uv = go->AddComponent<UVFrameAnimator>();
    uv->speed = 2.0f;
    uv->frameOffsets = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 0.75f}};
    Frames(1);
    ASSERT_TRUE(uv->material());
    // Shifting the shared material would move the texture on every object that uses it, so the
    // animator must work on a material of its own.
    EXPECT_NE(uv->material(), shared) << "its own copy";
    EXPECT_EQ(shared->GetFloat("_Offset_Y"), 0.0f);
    uv->timer = 0.0f;
    // At speed 2 a texture frame lasts half a second. 0.4 s is 0.8 of a frame and changes nothing;
    // the 0.2 s that follow bring it to 1.2 and the index to 1.
    uv->Step(0.4f);
    EXPECT_EQ(uv->currentOffset, 0);
    uv->Step(0.2f);
    EXPECT_EQ(uv->currentOffset, 1);
    EXPECT_FLOAT_EQ(uv->material()->GetFloat("_Offset_X"), 0.25f);
    EXPECT_FLOAT_EQ(uv->material()->GetFloat("_Offset_Y"), 0.5f);
    // Each half second is worth one texture frame: from 1 to 2, the last of the three, and then
    // round to 0.
    uv->Step(0.5f);
    uv->Step(0.5f);
    EXPECT_EQ(uv->currentOffset, 0) << "after the last, the first";

    // A frame index outside the list is brought back, and an empty list moves nothing.
    auto bad = GameObject::Create("Bad")->AddComponent<UVFrameAnimator>();
    // The index is set before the component's first frame, and this object is given no offsets and
    // no renderer of its own.
    bad->currentOffset = 7;
    Frames(1);
    bad->Step(1.5f);
    EXPECT_EQ(bad->currentOffset, 0);
}

TEST_F(SmallComponents, AFollowerKeepsItsPlaceAgainstItsTarget) {
    auto target = GameObject::Create("Target");
    target->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    auto go = GameObject::Create("Shadow");
    go->transform()->SetPosition({1.0f, -1.0f, 2.0f});
    auto follow = go->AddComponent<Follow>();
    follow->Target = target->transform();
    // The distance to the target is taken in this frame, while the target is still at its first
    // place: (1, -1, 2) less (1, 1, 0) is (0, -2, 2). Added to the new place (4, 3, 0) it gives
    // (4, 1, 2).
    Frames(1);
    target->transform()->SetPosition({4.0f, 3.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(go->transform()->position(), Vector3(4.0f, 1.0f, 2.0f));
}

TEST_F(SmallComponents, ScaledParticlesGrowAndEmitWithTheirObject) {
    auto go = GameObject::Create("Steam");
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().startSize.SetConstant(0.5f);
    go->AddComponent<ScaleParticles>();
    // This frame runs at scale 1, so the size of 0.5 is the base for what follows. The scale of 3
    // set afterwards makes it 1.5, although only x was changed.
    Frames(1);
    go->transform()->SetLocalScale({3.0f, 1.0f, 1.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(ps->main().startSize.constant(), 1.5f);
    EXPECT_FLOAT_EQ(ps->emission().rateOverTime.constant(), 3.0f);
}

TEST_F(SmallComponents, TheShadowHullOfACubeOfTwentyFourVerticesKeepsEight) {
    // A unit cube with four vertices of its own on each face.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // The two edge directions must be at right angles to the face, so the y axis serves for
        // the faces along x and the x axis for the others. For the normal (0, 0, 1) this gives u =
        // (1, 0, 0) and v = (0, 1, 0), and the first corner is (-0.5, -0.5, 0.5).
        const Vector3 u = std::fabs(n.x) > 0 ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 v = glm::cross(n, u);
        // Taken before the face's own vertices are added, so it is the index of the first of them.
        const int base = static_cast<int>(vertices.size());
        for (const auto& [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            vertices.push_back((n + u * float(a) + v * float(b)) * 0.5f);
        for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }
    auto cube = engine::MakeRef<engine::Mesh>();
    cube->SetVertices(vertices);
    cube->SetTriangles(triangles);
    // Each corner of the cube is stored three times, once for each face that meets there; this is
    // what the hull has to weld.
    ASSERT_EQ(cube->vertexCount(), 24);

    auto go = GameObject::Create("Box");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(cube);
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<ShadowVolume>();
    Frames(1);
    auto hull = go->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(hull);
    EXPECT_EQ(hull->name(), "ShadowVolume");
    EXPECT_EQ(hull->vertexCount(), 8);
    // This must stop the test on failure, because the loop below reads the hull's indices by
    // positions in the original list of 36.
    ASSERT_EQ(hull->GetIndices(0).size(), 36u);
    for (size_t i = 0; i < triangles.size(); ++i) {
        // Welding renumbers the vertices, so the corners are compared by the place their index
        // leads to and not by the index. The same order of corners also keeps the way each
        // triangle faces.
        const Vector3 d = hull->vertices()[hull->GetIndices(0)[i]] - vertices[static_cast<size_t>(triangles[i])];
        EXPECT_LT(glm::dot(d, d), 1e-10f) << "triangle corner " << i << " kept its place";
    }
    // The hull has one normal for each welded vertex and no texture coordinates.
    EXPECT_EQ(hull->normals().size(), 8u);
    EXPECT_TRUE(hull->uv().empty());
}

} // namespace
} // namespace Zintra
