// The moon on its circle, placed by a real light cycle's time of day: highest at midnight on the
// holder's +z side, hidden once cos(angle) falls below -2/3, its cut-off height following the
// holder, and the stand-in sky handing it its holder each frame.
#include "engine/render/Mesh.h"
#include "games/nature/world/LightController.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/PlainSky.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Feldra {
namespace {

using engine::Ref;

class FeldraMoon : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The shader has to be registered before the material below looks it up by name.
        Moon::RegisterShader();
        lc = engine::GameObject::Create("LightController")->AddComponent<LightController>();
        LightSet day, night;
        day.Duration = 3.0f;
        night.DayTime = DayTime::Night;
        night.Duration = 1.0f;
        // The night begins 3 s into a day of 4 s, which puts midnight at 0.75 of the day.
        lc->LightCycle = {day, night};
        holder = engine::GameObject::Create("MoonHolder")->transform();
        auto go = engine::GameObject::Create("Moon");
        // The moon is a child of the holder, so its local position is its place on the circle
        // wherever the holder stands.
        go->transform()->SetParent(holder, false);
        go->AddComponent<engine::MeshFilter>();
        renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find(Moon::kShaderName)));
        moon = go->AddComponent<Moon>();
        moon->Holder = holder;
        // This frame has to run before a test asks for an angle, since the start works out the
        // midnight that AtAngle adds to. Zero length keeps the day from moving.
        Frames(1, 0.0); // both started by the engine
    }
    // Places the day `angle` radians after midnight.
    void AtAngle(float angle) {
        // The result may pass 1: noon is 0.75 + 0.5 = 1.25. It is not wrapped, because the sine
        // and cosine of the angle repeat with every full day.
        lc->NormalizedDayTime = lc->MidNightTimeNormalized + angle / (2.0f * std::numbers::pi_v<float>);
    }
    Ref<LightController> lc;
    Ref<engine::Transform> holder;
    Ref<engine::MeshRenderer> renderer;
    Ref<Moon> moon;
};

TEST_F(FeldraMoon, TheMoonCirclesTheHolderByTheTimeOfDay) {
    const float pi = std::numbers::pi_v<float>;
    // This is about 2.3 radians, or 132 degrees past midnight, where the moon's local height is
    // -95 + 30 * (-2/3) = -115.
    const float edge = std::acos(-2.0f / 3.0f);
    // The circle has a radius of 225 in x and z, and the height swings by 30 around -95: -65 at
    // midnight, -125 at noon. The last two cases lie 0.01 radians either side of the edge, to pin
    // down where the moon is switched off.
    const struct {
        const char* name;
        float angle;
        engine::Vector3 local;
        bool visible;
    } cases[] = {
        {"midnight", 0.0f, {0, -65, 225}, true},
        {"a quarter day on", pi / 2, {225, -95, 0}, true},
        {"noon", pi, {0, -125, -225}, false},
        {"three quarters on", 3 * pi / 2, {-225, -95, 0}, true},
        {"just above the horizon line",
         edge - 0.01f,
         {225 * std::sin(edge - 0.01f), -95 + 30 * std::cos(edge - 0.01f), 225 * std::cos(edge - 0.01f)},
         true},
        {"just below it",
         edge + 0.01f,
         {225 * std::sin(edge + 0.01f), -95 + 30 * std::cos(edge + 0.01f), 225 * std::cos(edge + 0.01f)},
         false},
    };
    ASSERT_FLOAT_EQ(lc->MidNightTimeNormalized, 0.75f);
    const engine::Vector3 p{10, 40, -20};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AtAngle(c.angle);
        // No frame runs between setting the angle and this call, so the controller cannot replace
        // the time of day with its own.
        moon->UpdateHolder(p);
        EXPECT_TRUE(engine::ApproximatelyEqual(holder->position(), p));
        const engine::Vector3 got = moon->transform()->localPosition();
        EXPECT_NEAR(got.x, c.local.x, 1e-2f);
        EXPECT_NEAR(got.y, c.local.y, 1e-2f);
        EXPECT_NEAR(got.z, c.local.z, 1e-2f);
        EXPECT_EQ(renderer->enabled(), c.visible);
        if (c.visible) {
            // The cut-off is the holder's height less 115, the moon's drop at the edge, plus a
            // margin of 10: for a holder at 40 it is -65. It is compared only while the moon is
            // shown.
            EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_YLimit"), p.y - 115.0f + 10.0f);
        }
    }
}

TEST_F(FeldraMoon, EachHandOverTurnsTheMoonByItsSpeed) {
    moon->RotSpeed = 2.0f;
    // Five calls at speed 2 turn the moon 10 degrees although no frame passes: the turn is counted
    // per call, not per second.
    for (int i = 0; i < 5; ++i) moon->UpdateHolder({});
    EXPECT_NEAR(engine::Quat::Angle(moon->transform()->localRotation(), engine::Quat::Euler(0, 10, 0)), 0.0f, 0.05f);
}

TEST_F(FeldraMoon, TheStandInSkyHandsTheMoonItsPositionRaisedByItsOffsetEachFrame) {
    auto skyObject = engine::GameObject::Create("Sky");
    skyObject->transform()->SetPosition({50, 5, 50});
    auto sky = skyObject->AddComponent<PlainSky>();
    sky->YOffset = 120.0f;
    AtAngle(0.0f);
    Frames(1);
    // The offset raises the height only: 5 + 120 = 125, with x and z taken over from the sky
    // object.
    EXPECT_TRUE(engine::ApproximatelyEqual(holder->position(), engine::Vector3(50, 125, 50)));
    // The sky copies the texture and the progress from the controller into its own material, so
    // both must agree after the same frame.
    EXPECT_EQ(sky->material()->GetTexture("_MainTex"), lc->CurrentSkyTexture);
    EXPECT_FLOAT_EQ(sky->material()->GetFloat("_Progress"), lc->Progress);
}

class FeldraMoonModel : public testing::FeldraBundleFixture {};

TEST_F(FeldraMoonModel, TheBundlesMoonIsARoundCreamBallOfRadiusTwelve) {
    auto mesh = Moon::LoadModel();
    ASSERT_TRUE(mesh);
    const auto& vertices = mesh->vertices();
    // An empty mesh would pass the loops below without checking anything, so a real number of
    // vertices is required first.
    ASSERT_GT(vertices.size(), 100u);
    // Each distance is measured from the mesh's origin, so the ball must be centred there as well
    // as round.
    for (const auto& v : vertices) EXPECT_NEAR(glm::length(v), 12.0f, 0.05f);
    const auto colours = mesh->colors();
    ASSERT_EQ(colours.size(), vertices.size());
    int cream = 0;
    // Each vertex adds 1 if it is bright and its blue stays below its red, which is what makes the
    // tint warm.
    for (const auto& c : colours) cream += c.r > 0.85f && c.g > 0.8f && c.b > 0.6f && c.b < c.r;
    EXPECT_GT(cream, static_cast<int>(colours.size()) / 2) << "mostly warm cream, with a few hollows";
}

} // namespace
} // namespace Feldra
