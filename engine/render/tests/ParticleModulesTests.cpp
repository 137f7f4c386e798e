// Particle systems' modules: emission over time, distance and in bursts, the budget, start values
// in every curve mode, the over-lifetime changes at worked ages, local against world space when
// the emitter moves, sub-emitters, plane collisions with their events and handlers, prewarm,
// seeded runs, and a picture of billboards, a texture sheet and stretched particles.
#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

// The step behind the worked numbers below, 20 frames to a second. Changing it moves the frame in
// which particles die or hit a plane, and with it the expected ages and heights.
constexpr float kFrame = 0.05f;

// Each test builds a quiet system with Still(), switches on just the module it is about, and then
// emits by hand or calls Play() and runs fixed frames. Expected values are worked out from the
// 0.05 second step, and random draws come from set seeds, so runs repeat. Tables of cases destroy
// their objects at the end of each round so that none carries over into the next.
class ParticleModulesTest : public RenderFixture {
protected:
    void TearDown() override {
        // The factor is static and so shared by every system. Resetting it here keeps a changed
        // budget from reaching later tests, even when a test ends early.
        ParticleSystem::SetMaxParticlesFactor(1.0f);
        RenderFixture::TearDown();
    }
    // Rounds to whole frames, because a quotient such as 0.3 / 0.05 may land just under 6 and a
    // plain cast would then drop a frame. Times should be multiples of kFrame.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame)), kFrame); }
    // A still system: born at its centre, no speed, no emission of its own, played by hand.
    Ref<ParticleSystem> Still(const std::string& name = "Effect", Vector3 pos = {0, 0, 0}) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto ps = go->AddComponent<ParticleSystem>();
        // A fixed seed makes the random draws the same on every run. Tests that need another seed
        // set it again before Play().
        ps->SetRandomSeed(7);
        ps->main().playOnAwake = false;
        ps->main().startSpeed = 0.0f;
        // Longer than the runs in these tests, so particle counts do not fall through deaths
        // unless a test shortens it.
        ps->main().startLifetime = 10.0f;
        ps->emission().rateOverTime = 0.0f;
        ps->shape().shapeType = ParticleSystemShapeType::Point;
        return ps;
    }
};

// k runs from 0 to 3 for red, green, blue and alpha. Any other value reads alpha as well.
float Channel(const Color& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a; }
// Compares component by component: each difference must be below 1e-4, and a NaN fails.
bool NearlyEqual(const Vector4& a, const Vector4& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vector4(1e-4f)));
}
bool NearlyEqual(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vector3(1e-4f)));
}

// Hears particle hits on its object: the names of the other objects, in order.
class HitLog : public Component, public ParticleCollisionReceiver {
public:
    std::vector<std::string> heard;
    // One entry for each call, repeats included, so comparing with a list of one name also proves
    // that the hit was heard only once.
    void OnParticleCollision(GameObject& other) override { heard.push_back(other.name()); }
};

} // namespace

TEST_F(ParticleModulesTest, EmitsOverTimeOverDistanceAndInBurstsWithinTheBudget) {
    struct Case {
        const char* what;
        MinMaxCurve rate, perUnit;
        std::vector<ParticleBurst> bursts;
        float moveX;  // per frame
        float budget; // the global factor
        int expected; // after one second
    };
    // Worked counts: the rising rate averages 10 a second, which gives 10. Twenty moves of 0.15
    // are 3 units, at two per unit 6 particles. The burst of 100 is cut to 10 * 0.5 = 5. The burst
    // that never happens has 0 as its last value, its probability.
    const Case cases[] = {
        {"a rate rising from 0 to 20 over the cycle",
         MinMaxCurve(20.0f, AnimationCurve::Linear(0, 0, 1, 1)),
         0.0f,
         {},
         0,
         1,
         10},
        {"two per unit over three units", 0.0f, 2.0f, {}, 0.15f, 1, 6},
        {"no distance, no particle", 0.0f, 2.0f, {}, 0, 1, 0},
        {"a burst that never happens", 0.0f, 0.0f, {{0, 5, 1, 1, 0, 0.0f}}, 0, 1, 0},
        {"half the budget of ten", 0.0f, 0.0f, {{0, 100}}, 0, 0.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem::SetMaxParticlesFactor(c.budget);
        auto ps = Still();
        ps->main().duration = 1.0f;
        ps->main().maxParticles = 10;
        ps->emission().rateOverTime = c.rate;
        ps->emission().rateOverDistance = c.perUnit;
        ps->emission().bursts = c.bursts;
        // In world space particles stay where they were born. In local space they would move along
        // with the emitter and the spread checked below would be lost.
        ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
        ps->Play();
        Frames(1, kFrame); // the way is measured from here
        for (int i = 0; i < 20; ++i) {
            // The emitter moves before the frame runs, so each step of the simulation sees a way
            // of moveX behind it.
            ps->transform()->SetPosition(ps->transform()->position() + Vector3(c.moveX, 0, 0));
            Frames(1, kFrame);
        }
        EXPECT_EQ(ps->particleCount(), c.expected);
        EXPECT_EQ(ps->particleLimit(), static_cast<int>(10 * c.budget));
        if (c.moveX > 0) {
            // Spread along the way, not heaped where the emitter ended.
            float lo = 1e9f, hi = -1e9f;
            for (auto& p : ps->particles()) lo = std::min(lo, p.position.x), hi = std::max(hi, p.position.x);
            // Two per unit puts the particles half a unit apart, so six of them cover about 2.5
            // units. Births only at the emitter's place in a single frame would give a spread near
            // 0.
            EXPECT_GT(hi - lo, 2.0f);
        }
        Object::DestroyImmediate(ps->gameObject());
    }
    // The last case left the shared factor at 0.5. The bursts below must be drawn under the full
    // budget.
    ParticleSystem::SetMaxParticlesFactor(1.0f);

    // A burst of three to six: every count in between, and never outside.
    std::vector<int> seen(8, 0);
    // With 60 draws over four possible counts, missing one would be very unlikely, and as the
    // seeds are fixed the outcome does not change from run to run.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        auto ps = Still();
        ps->SetRandomSeed(seed);
        ps->emission().bursts = {{0, 3, 1, 1, 6}};
        ps->Play();
        Frames(1, kFrame);
        // The clamp keeps the index inside the eight slots and gathers every count above 6 in slot
        // 7, which must stay empty like slots 0 to 2.
        ++seen[static_cast<size_t>(std::clamp(ps->particleCount(), 0, 7))];
        Object::DestroyImmediate(ps->gameObject());
    }
    EXPECT_EQ(seen[0] + seen[1] + seen[2] + seen[7], 0);
    for (int n = 3; n <= 6; ++n) EXPECT_GT(seen[static_cast<size_t>(n)], 0) << n;
}

TEST_F(ParticleModulesTest, StartValuesComeFromEachCurveAndColourModeAndEmitOverrides) {
    // Read halfway through a cycle of one second.
    struct SizeCase {
        const char* what;
        MinMaxCurve size;
        float lo, hi;
    };
    // At half the cycle the line from 0 to 1 reads 0.5, doubled to 1. The pair of curves reads 0.5
    // and 2, from 0..1 and 1..3, and sizes fall between those two.
    const SizeCase sizes[] = {
        {"a constant", 2.0f, 2, 2},
        {"between two constants", MinMaxCurve(1.0f, 3.0f), 1, 3},
        {"a curve at its middle, doubled", MinMaxCurve(2.0f, AnimationCurve::Linear(0, 0, 1, 1)), 1, 1},
        {"between two curves",
         MinMaxCurve(1.0f, AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Linear(0, 1, 1, 3)), 0.5f, 2},
    };
    struct ColorCase {
        const char* what;
        MinMaxGradient color;
        Color lo, hi;
    };
    // lo and hi are limits for each channel on its own. Between red and blue, green must stay 0
    // and alpha 1, while red and blue may be anything from 0 to 1.
    const ColorCase colors[] = {
        {"one colour", Color(0.2f, 0.4f, 0.6f, 1), Color(0.2f, 0.4f, 0.6f, 1), Color(0.2f, 0.4f, 0.6f, 1)},
        {"between two colours", MinMaxGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1)), Color(0, 0, 0, 1),
         Color(1, 0, 1, 1)},
        {"a gradient at its middle", MinMaxGradient(Gradient::Between(Color(0, 0, 0, 0), Color(1, 1, 1, 1))),
         Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f)},
    };
    // configure runs first, then Simulate moves the system's clock to the middle of its one-second
    // cycle, and only then does Emit draw start values. Emitting before Simulate would read the
    // curves at 0.
    auto sample = [&](auto configure) {
        auto ps = Still();
        ps->main().duration = 1.0f;
        configure(*ps);
        ps->Simulate(0.5f);
        ps->Emit(300);
        return ps;
    };
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(c.what);
        auto ps = sample([&](ParticleSystem& s) { s.main().startSize = c.size; });
        float lo = 1e9f, hi = -1e9f;
        for (auto& p : ps->particles()) lo = std::min(lo, p.size), hi = std::max(hi, p.size);
        // Two kinds of check: the extremes of 300 draws must come within about 0.05 of both ends,
        // so the range is really used, and no draw may lie outside it.
        EXPECT_NEAR(lo, c.lo, 0.05f + 1e-4f);
        EXPECT_NEAR(hi, c.hi, 0.05f + 1e-4f);
        EXPECT_GE(lo, c.lo - 1e-4f);
        EXPECT_LE(hi, c.hi + 1e-4f);
        Object::DestroyImmediate(ps->gameObject());
    }
    for (const ColorCase& c : colors) {
        SCOPED_TRACE(c.what);
        auto ps = sample([&](ParticleSystem& s) { s.main().startColor = c.color; });
        for (auto& p : ps->particles()) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_GE(Channel(p.color, k), Channel(c.lo, k) - 1e-4f);
                EXPECT_LE(Channel(p.color, k), Channel(c.hi, k) + 1e-4f);
            }
        }
        Object::DestroyImmediate(ps->gameObject());
    }

    // Emit's overrides win over the system's draws; the rest is still drawn.
    auto ps = Still();
    // params leaves the size unset, so each particle's size must still be drawn from this range,
    // while position, colour and lifetime come from params.
    ps->main().startSize = MinMaxCurve(1.0f, 3.0f);
    ParticleSystem::EmitParams params;
    params.position = Vector3(1, 2, 3);
    params.startColor = Color(1, 0, 0, 1);
    params.startLifetime = 0.5f;
    ps->Emit(params, 2);
    ASSERT_EQ(ps->particleCount(), 2);
    for (auto& p : ps->particles()) {
        EXPECT_TRUE(NearlyEqual(p.position, Vector3(1, 2, 3)));
        EXPECT_EQ(p.color, Color(1, 0, 0, 1));
        // No frame has run since Emit, so the age is 0 and the whole overridden lifetime is left.
        EXPECT_FLOAT_EQ(p.remainingLifetime(), 0.5f);
        EXPECT_GE(p.size, 1.0f);
    }
}

TEST_F(ParticleModulesTest, ShapesBirthParticlesWhereAndHeadingWhereTheySay) {
    struct Case {
        const char* what;
        ParticleSystemShapeType type;
        float thickness;
        // Holds for a particle born at `p` heading along `d` (unit length).
        bool (*holds)(const Vector3& p, const Vector3& d);
    };
    const Case cases[] = {
        {"a sphere's volume, heading out", ParticleSystemShapeType::Sphere, 1,
         [](const Vector3& p, const Vector3& d) {
             // A point at the very centre has no outward direction, so it is let through without
             // the test on d.
             return glm::length(p) <= 2.0f + 1e-4f && (glm::length(p) < 1e-4f || glm::dot(p, d) > 0);
         }},
        {"a sphere's surface", ParticleSystemShapeType::Sphere, 0,
         [](const Vector3& p, const Vector3&) { return std::abs(glm::length(p) - 2.0f) < 1e-3f; }},
        {"the upper half", ParticleSystemShapeType::Hemisphere, 1,
         [](const Vector3& p, const Vector3& d) { return p.y >= 0 && d.y >= 0 && glm::length(p) <= 2.0f + 1e-4f; }},
        {"a cone's base, leaning out by up to its angle", ParticleSystemShapeType::Cone, 1,
         [](const Vector3& p, const Vector3& d) {
             // Born on the base at y = 0 within the radius of 2. A lean of at most 30 degrees from
             // straight up means a height component of at least cos 30, about 0.866.
             return std::abs(p.y) < 1e-5f && glm::length(p) <= 2.0f + 1e-4f &&
                    d.y >= std::cos(30.0f * Mathf::Deg2Rad) - 1e-4f;
         }},
        {"a box", ParticleSystemShapeType::Box, 1,
         [](const Vector3& p, const Vector3&) {
             // Half of boxSize (1, 2, 3) on each side of the centre.
             return std::abs(p.x) <= 0.5f && std::abs(p.y) <= 1.0f && std::abs(p.z) <= 1.5f;
         }},
        {"an edge along x", ParticleSystemShapeType::Edge, 1,
         [](const Vector3& p, const Vector3&) { return p.y == 0 && p.z == 0 && std::abs(p.x) <= 2.0f; }},
        {"a circle across x and y", ParticleSystemShapeType::Circle, 1,
         [](const Vector3& p, const Vector3& d) { return p.z == 0 && d.z == 0 && glm::length(p) <= 2.0f + 1e-4f; }},
        {"a quad mesh's corners, along its normal", ParticleSystemShapeType::Mesh, 1,
         [](const Vector3& p, const Vector3& d) {
             // Corners lie at plus or minus 0.5 in x and y with z = 0, and the heading must run
             // along z. Either sign is accepted.
             return std::abs(std::abs(p.x) - 0.5f) < 1e-5f && std::abs(std::abs(p.y) - 0.5f) < 1e-5f && p.z == 0 &&
                    std::abs(std::abs(d.z) - 1.0f) < 1e-4f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ps = Still();
        // Particles need some speed here: normalizing a zero velocity below would give NaN instead
        // of a heading.
        ps->main().startSpeed = 1.0f;
        // The settings are filled in for every case, whichever shape is chosen, which keeps the
        // table down to type and thickness.
        auto& shape = ps->shape();
        shape.shapeType = c.type;
        shape.radius = 2.0f;
        shape.radiusThickness = c.thickness;
        shape.angle = 30.0f;
        shape.boxSize = Vector3(1, 2, 3);
        shape.mesh = Primitives::GetMesh(PrimitiveType::Quad);
        // Checked without running a frame, so the positions are still those of birth.
        ps->Emit(200);
        int bad = 0;
        // Counts the misses, so a broken shape gives one failure with a number instead of up to
        // 200.
        for (auto& p : ps->particles()) bad += c.holds(p.position, glm::normalize(p.velocity)) ? 0 : 1;
        EXPECT_EQ(bad, 0);
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleModulesTest, OverLifetimeValuesAtWorkedAges) {
    auto ps = Still();
    ps->main().startLifetime = 2.0f;
    ps->main().startSize = 0.5f;
    ps->colorOverLifetime().enabled = true;
    ps->colorOverLifetime().color = Gradient::Between(Color(1, 1, 1, 1), Color(1, 0, 0, 0));
    ps->sizeOverLifetime().enabled = true;
    ps->sizeOverLifetime().size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 3));
    ps->velocityOverLifetime().enabled = true;
    ps->velocityOverLifetime().y = 2.0f;
    ps->rotationOverLifetime().enabled = true;
    ps->rotationOverLifetime().z = Mathf::PI; // half a turn a second
    auto& sheet = ps->textureSheetAnimation();
    sheet.enabled = true;
    sheet.numTilesX = 2;
    sheet.numTilesY = 2;
    ps->Emit(1);
    struct Check {
        float age;
        Color color;
        float size, y, degrees;
        Vector4 frame; // u0 v0 u1 v1, rows from the top
    };
    // At 0.6 of 2 seconds, 0.3 of the life is over: green is 1 - 0.3 = 0.7, size 0.5 * (1 + 2 *
    // 0.3) = 0.8, height 2 * 0.6 = 1.2 and turn 180 * 0.6 = 108 degrees. The sheet shows frame 1,
    // from 0.3 * 4 = 1.2, at the top right. The other ages give frames 2 and 3, and all three keep
    // clear of the changes at 0.5, 1 and 1.5 seconds.
    const Check checks[] = {
        {0.6f, {1, 0.7f, 0.7f, 0.7f}, 0.8f, 1.2f, 108, {0.5f, 0.5f, 1, 1}},
        {1.1f, {1, 0.45f, 0.45f, 0.45f}, 1.05f, 2.2f, 198, {0, 0, 0.5f, 0.5f}},
        {1.6f, {1, 0.2f, 0.2f, 0.2f}, 1.3f, 3.2f, 288, {0.5f, 0, 1, 0.5f}},
    };
    float at = 0;
    for (const Check& c : checks) {
        SCOPED_TRACE(c.age);
        // Runs only the time since the last check, so one particle passes through all three ages:
        // 12 frames, then 10, then 10.
        Seconds(c.age - at);
        at = c.age;
        ASSERT_EQ(ps->particleCount(), 1);
        // Fetched again after each run, since a reference kept across frames might no longer point
        // at the particle.
        const auto& p = ps->particles()[0];
        EXPECT_NEAR(p.age, c.age, 1e-4f);
        const Color col = ps->GetCurrentColor(p);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(Channel(col, k), Channel(c.color, k), 1e-3f) << k;
        EXPECT_NEAR(ps->GetCurrentSize(p), c.size, 1e-3f);
        EXPECT_NEAR(p.position.y, c.y, 1e-3f);
        EXPECT_NEAR(p.rotation, c.degrees, 1e-2f);
        // Rects have v growing upwards while frames count from the top row, so frame 1 has v
        // 0.5..1 and frame 2 has v 0..0.5.
        EXPECT_TRUE(NearlyEqual(ps->SheetRect(p), c.frame));
    }
}

TEST_F(ParticleModulesTest, LocalParticlesFollowTheEmitterAndWorldOnesStay) {
    struct Case {
        ParticleSystemSimulationSpace space;
        Vector3 expected; // the particle's world place after the emitter moved
    };
    const Case cases[] = {
        {ParticleSystemSimulationSpace::Local, {5, 1, 0}},
        {ParticleSystemSimulationSpace::World, {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.space));
        auto ps = Still("Emitter", {2, 0, 0});
        ps->main().simulationSpace = c.space;
        ParticleSystem::EmitParams up; // one unit above the emitter, in its space
        // EmitParams positions are in the simulation space. Both values name the same world point,
        // (2, 1, 0), so the cases differ only in what happens after the move.
        up.position = c.space == ParticleSystemSimulationSpace::Local ? Vector3(0, 1, 0) : Vector3(2, 1, 0);
        ps->Emit(up, 1);
        ps->transform()->SetPosition({5, 0, 0});
        Frames(1, kFrame);
        ASSERT_EQ(ps->particleCount(), 1);
        const Vector3 p = ps->particles()[0].position;
        // The stored position is in simulation space too. A local one stays (0, 1, 0) and goes
        // through the moved transform to (5, 1, 0), while a world one is already in place.
        const Vector3 world = c.space == ParticleSystemSimulationSpace::Local ? ps->transform()->TransformPoint(p) : p;
        EXPECT_TRUE(NearlyEqual(world, c.expected)) << world.x << " " << world.y;
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleModulesTest, SubEmittersFireOnBirthDeathAndCollisionAtTheParticle) {
    struct Case {
        ParticleSystemSubEmitterType type;
        int expected; // sub-emitter particles after the run
        float y;      // where they were born
    };
    // Three parent particles with two sparks each make 6. Death comes at 0.25 because a life of
    // 0.24 is first used up at the end of the fifth step of 0.05, at speed 1.
    const Case cases[] = {
        {ParticleSystemSubEmitterType::Birth, 6, 0.0f},
        {ParticleSystemSubEmitterType::Death, 6, 0.25f},
        {ParticleSystemSubEmitterType::Collision, 6, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto parent = Still("Parent");
        parent->main().startSpeed = 1.0f;     // up
        parent->main().startLifetime = 0.24f; // dies in its fifth step, at 0.25
        parent->main().simulationSpace = ParticleSystemSimulationSpace::World;
        auto plane = GameObject::Create("Ceiling");
        plane->transform()->SetPosition({0, 0.4f, 0});
        plane->transform()->SetEulerAngles({180, 0, 0}); // facing down
        if (c.type == ParticleSystemSubEmitterType::Collision) {
            // Long enough not to die within the run, and at 4 units a second, 0.2 a frame, quick
            // enough to reach the ceiling at 0.4.
            parent->main().startLifetime = 2.0f;
            parent->main().startSpeed = 4.0f;
            parent->collision().enabled = true;
            parent->collision().SetPlane(0, plane->transform());
            // A radius of zero makes the hit happen when the centre reaches the plane, so the
            // sparks are born at exactly 0.4 and not lower by the particle's radius.
            parent->collision().radiusScale = 0.0f;
        }
        auto sub = Still("Sparks");
        sub->transform()->SetParent(parent->transform(), false);
        sub->main().simulationSpace = ParticleSystemSimulationSpace::World;
        sub->emission().bursts = {{0, 2}}; // two each time it fires
        parent->subEmitters().AddSubEmitter(sub, c.type);
        parent->emission().bursts = {{0, 3}};
        parent->Play();
        EXPECT_FALSE(sub->isPlaying()) << "a sub-emitter does not play by itself";
        // Six frames, enough to cover the death in the fifth step and the hit on the ceiling.
        Seconds(0.3f);
        ASSERT_EQ(sub->particleCount(), c.expected);
        // The sparks have no speed and live in world space, so they still lie where they were
        // born.
        for (auto& p : sub->particles()) EXPECT_NEAR(p.position.y, c.y, 1e-3f);
        // The sub-emitter is a child of the parent and goes with it. The plane stands alone and is
        // destroyed separately.
        Object::DestroyImmediate(parent->gameObject());
        Object::DestroyImmediate(plane);
    }
}

TEST_F(ParticleModulesTest, PlaneHitsBounceDampenAndKillAndReportEvents) {
    struct Case {
        const char* what;
        float bounce, dampen, lifetimeLoss, minKillSpeed;
        Vector3 after; // velocity after the hit; zero: the particle died
        float ageAfter;
    };
    // The shot comes in at (2, -10). Bounce scales the reflected y, dampen then scales the whole
    // velocity, as in (2, 10) to (1, 5). Losing half of a 2 second life adds 1 to the age of 0.15.
    // With no bounce a speed of 2 is left, below the minimum of 3, and the particle dies.
    const Case cases[] = {
        {"a full bounce", 1, 0, 0, 0, {2, 10, 0}, 0.15f},
        {"half a bounce", 0.5f, 0, 0, 0, {2, 5, 0}, 0.15f},
        {"a full bounce dampened by half", 1, 0.5f, 0, 0, {1, 5, 0}, 0.15f},
        {"half the life lost", 1, 0, 0.5f, 0, {2, 10, 0}, 1.15f},
        {"too slow to live", 0, 0, 0, 3, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto floor = GameObject::Create("Floor");
        // Both objects carry a log, since a hit is reported to the object with the plane and to
        // the one with the system, each getting the other.
        auto floorLog = floor->AddComponent<HitLog>();
        auto ps = Still("Drops", {0, 0.7f, 0});
        auto log = ps->gameObject()->AddComponent<HitLog>();
        ps->main().startLifetime = 2.0f;
        ps->main().startSize = 0.2f;
        ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
        auto& col = ps->collision();
        col.enabled = true;
        col.SetPlane(0, floor->transform());
        col.bounce = c.bounce;
        col.dampen = c.dampen;
        col.lifetimeLoss = c.lifetimeLoss;
        col.minKillSpeed = c.minKillSpeed;
        col.sendCollisionMessages = true;
        ParticleSystem::EmitParams shot;
        shot.position = Vector3(0, 0.7f, 0);
        shot.velocity = Vector3(2, -10, 0); // reaches the floor, less its radius, in the second frame
        ps->Emit(shot, 1);
        // The shot falls 0.5 a frame, from 0.7 to 0.2, and touches in the second frame at a centre
        // height of 0.1. The third frame is there to show that the hit is not reported again.
        Frames(3, kFrame);
        std::vector<ParticleCollisionEvent> events;
        // A zero velocity in the table marks the case where the particle dies, so there is none to
        // look at.
        if (c.after == Vector3(0)) {
            EXPECT_EQ(ps->particleCount(), 0);
        } else {
            ASSERT_EQ(ps->particleCount(), 1);
            const auto& p = ps->particles()[0];
            EXPECT_TRUE(NearlyEqual(p.velocity, c.after)) << p.velocity.x << " " << p.velocity.y;
            EXPECT_NEAR(p.age, c.ageAfter, 1e-4f);
            EXPECT_GT(p.position.y, 0.1f - 1e-4f) << "rests on the floor by its radius";
        }
        // The hit came in the second frame and was heard on both sides; the third frame had none.
        EXPECT_EQ(log->heard, std::vector<std::string>{"Floor"});
        EXPECT_EQ(floorLog->heard, std::vector<std::string>{"Drops"});
        // Events last for the frame of the hit only. After the third frame there are none left to
        // read.
        EXPECT_EQ(ps->GetCollisionEvents(floor.get(), events), 0);
        Object::DestroyImmediate(ps->gameObject());
        Object::DestroyImmediate(floor);
    }

    // The event itself: where, facing where, how fast, and what.
    auto floor = GameObject::Create("Floor");
    // Reads the events from inside the callback, while those of the current frame are still there.
    struct Catch : HitLog {
        ParticleSystem* system = nullptr;
        std::vector<ParticleCollisionEvent> events;
        void OnParticleCollision(GameObject& other) override { system->GetCollisionEvents(&other, events); }
    };
    auto ps = Still("Drops", {0, 0.7f, 0});
    auto catcher = ps->gameObject()->AddComponent<Catch>();
    // A raw pointer is enough: the catcher sits on the same object as the system it points to.
    catcher->system = ps.get();
    ps->main().startSize = 0.2f;
    ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
    ps->collision().enabled = true;
    ps->collision().SetPlane(0, floor->transform());
    ps->collision().sendCollisionMessages = true;
    ParticleSystem::EmitParams shot;
    shot.position = Vector3(0, 0.7f, 0);
    shot.velocity = Vector3(2, -10, 0);
    ps->Emit(shot, 1);
    // Stops right after the frame of the hit, so the list holds the events of that callback.
    Frames(2, kFrame);
    ASSERT_EQ(catcher->events.size(), 1u);
    const ParticleCollisionEvent& e = catcher->events[0];
    // The centre falls from 0.7 to 0.1 in 0.06 seconds and moves 2 * 0.06 = 0.12 sideways. The
    // reported point lies on the plane itself, at y = 0, not at the particle's centre.
    EXPECT_TRUE(NearlyEqual(e.intersection, Vector3(0.12f, 0, 0))) << e.intersection.x << " " << e.intersection.y;
    EXPECT_TRUE(NearlyEqual(e.normal, Vector3(0, 1, 0)));
    // The speed on arrival, before bounce and dampen change it.
    EXPECT_TRUE(NearlyEqual(e.velocity, Vector3(2, -10, 0)));
    // A plane is given as a transform, so the transform is what the event names as the thing hit.
    EXPECT_EQ(e.colliderComponent.get(), floor->transform().get());
}

TEST_F(ParticleModulesTest, PrewarmStartsAsIfACycleHadPlayed) {
    struct Case {
        const char* what;
        bool prewarm, loop;
        int expected;
    };
    const Case cases[] = {
        {"prewarmed", true, true, 20},
        {"not prewarmed", false, true, 0},
        {"a one-shot system is never prewarmed", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ps = Still();
        ps->main().duration = 2.0f;
        // Longer than the cycle, so none of the 10 * 2 = 20 particles of a prewarmed cycle has
        // died.
        ps->main().startLifetime = 5.0f;
        ps->main().prewarm = c.prewarm;
        ps->main().loop = c.loop;
        ps->emission().rateOverTime = 10.0f;
        ps->Play();
        // Counted straight after Play() with no frame run, so particles found here can only come
        // from prewarming.
        EXPECT_EQ(ps->particleCount(), c.expected);
        if (c.expected > 0) {
            float oldest = 0, youngest = 1e9f;
            for (auto& p : ps->particles()) oldest = std::max(oldest, p.age), youngest = std::min(youngest, p.age);
            // Births spread over the whole cycle: at ten a second the oldest is about 2 seconds
            // old and the youngest less than 0.1. A prewarm that emitted everything at once would
            // fail one of the two.
            EXPECT_NEAR(oldest, 2.0f, 0.1f);
            EXPECT_LT(youngest, 0.1f);
            EXPECT_NEAR(ps->time(), 0.0f, 1e-3f) << "a new cycle begins";
        }
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleModulesTest, TheStopActionWaitsForTheLastParticle) {
    struct Case {
        ParticleSystemStopAction action;
        bool active, destroyed; // at the end
    };
    const Case cases[] = {
        {ParticleSystemStopAction::None, true, false},
        {ParticleSystemStopAction::Disable, false, false},
        {ParticleSystemStopAction::Destroy, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        auto ps = Still();
        ps->main().loop = false;
        ps->main().duration = 0.1f;
        ps->main().startLifetime = 0.3f;
        ps->main().stopAction = c.action;
        ps->emission().bursts = {{0, 2}};
        // This reference keeps the object reachable, so IsDestroyed() can still be asked after the
        // stop action has destroyed it.
        Ref<GameObject> go = ps->gameObject();
        ps->Play();
        // At 0.2 the cycle of 0.1 is over but the particles live to 0.3. By 0.4 they are gone and
        // the action must have been carried out.
        Seconds(0.2f);
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_TRUE(go->activeSelf() && !go->IsDestroyed()) << "particles still live";
        Seconds(0.2f);
        EXPECT_EQ(go->IsDestroyed(), c.destroyed);
        // The active state is only asked of an object that still exists, so the table's value for
        // Destroy is not used.
        if (!c.destroyed) {
            EXPECT_EQ(go->activeSelf(), c.active);
        }
        if (!go->IsDestroyed()) Object::DestroyImmediate(go);
    }
}

TEST_F(ParticleModulesTest, ASeedRepeatsEveryDrawAndParticlesCopyAcross) {
    // Turns on a random draw in many places: direction, speed between curves, colour, start size
    // and size over lifetime. A draw taken out of turn in one of them would make two systems with
    // the same seed drift apart.
    auto make = [&](uint32_t seed) {
        auto ps = Still();
        ps->SetRandomSeed(seed);
        ps->shape().shapeType = ParticleSystemShapeType::Sphere;
        ps->main().startSpeed =
            MinMaxCurve(1.0f, AnimationCurve::Linear(0, 0, 1, 1), AnimationCurve::Linear(0, 1, 1, 2));
        ps->main().startColor = MinMaxGradient(Color(1, 0, 0, 1), Color(0, 1, 0, 1));
        ps->main().startSize = MinMaxCurve(0.1f, 0.4f);
        ps->sizeOverLifetime().enabled = true;
        ps->sizeOverLifetime().size =
            MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0), AnimationCurve::Linear(0, 2, 1, 1));
        ps->emission().rateOverTime = 40.0f;
        ps->Play();
        return ps;
    };
    // All three live side by side and share the same frames, so a and b agree only if each system
    // draws from numbers of its own.
    auto a = make(11), b = make(11), c = make(12);
    Seconds(0.5f);
    auto same = [&](const ParticleSystem& x, const ParticleSystem& y) {
        // Equal counts are needed before the loop, which reads y with the indices of x.
        if (x.particleCount() != y.particleCount()) return false;
        for (int i = 0; i < x.particleCount(); ++i) {
            const auto &p = x.particles()[static_cast<size_t>(i)], &q = y.particles()[static_cast<size_t>(i)];
            if (!ApproximatelyEqual(p.position, q.position) || !(p.color == q.color) ||
                std::abs(x.GetCurrentSize(p) - y.GetCurrentSize(q)) > 1e-6f)
                return false;
        }
        return true;
    };
    // 40 a second over half a second.
    ASSERT_EQ(a->particleCount(), 20);
    EXPECT_TRUE(same(*a, *b));
    EXPECT_FALSE(same(*a, *c));

    // The living particles carried over to another system go on alike.
    std::vector<ParticleSystem::Particle> live;
    EXPECT_EQ(a->GetParticles(live), 20);
    // Both stop emitting but keep their living particles. New births would otherwise mix with the
    // ones carried over.
    a->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    b->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    // The count limits how many are taken: 15 of the 20 offered. The next call, without a count,
    // replaces them with all of them.
    b->SetParticles(live, 15);
    EXPECT_EQ(b->particleCount(), 15);
    b->SetParticles(live);
    Seconds(0.25f);
    // The size over lifetime lies between two curves, so sizes agree after another 0.25 seconds
    // only if each particle brought its own random share with it.
    EXPECT_TRUE(same(*a, *b));
}

TEST_F(ParticleModulesTest, BillboardsSheetsAndStretchedParticlesLookAsTheyShould) {
    MakeCamera("Camera", 2.0f, Color(0.1f, 0.1f, 0.2f, 1));
    // A sheet of four frames: red, green (top row), blue, white (bottom row).
    auto sheetTex = MakeRef<Texture2D>(2, 2);
    // Point filtering keeps the four texels as hard squares. Blending would mix neighbouring
    // frames along the edges.
    sheetTex->SetFilterMode(FilterMode::Point);
    // Pixels run from the bottom row up, so blue and white come first in the list although they
    // are the sheet's last two frames.
    sheetTex->SetPixels32(
        {Color32(0, 0, 255, 255), Color32(255, 255, 255, 255), Color32(255, 0, 0, 255), Color32(0, 255, 0, 255)});
    sheetTex->Apply();
    auto sheetMat = MakeRef<Material>(Shader::Find("Sprites/Default"));
    sheetMat->SetMainTexture(sheetTex);

    // Left: four particles of a sheet, one per frame by age, in a column.
    auto sheet = Still("Sheet", {-2, 0, 0});
    sheet->SetSharedMaterial(sheetMat);
    sheet->SetRenderMode(ParticleSystemRenderMode::Billboard);
    sheet->main().startLifetime = 4.0f;
    sheet->main().startSize = 0.7f;
    sheet->textureSheetAnimation().enabled = true;
    sheet->textureSheetAnimation().numTilesX = 2;
    sheet->textureSheetAnimation().numTilesY = 2;
    for (int i = 0; i < 4; ++i) {
        ParticleSystem::EmitParams at;
        // Heights 1.2, 0.4, -0.4 and -1.2: with a size of 0.7 the squares leave a gap of 0.1
        // between them.
        at.position = Vector3(0, 1.2f - 0.8f * static_cast<float>(i), 0);
        sheet->Emit(at, 1);
    }
    std::vector<ParticleSystem::Particle> ps;
    sheet->GetParticles(ps);
    // Ages 0.5, 1.5, 2.5 and 3.5 of a life of 4 fall in the middle of frames 0 to 3, so the column
    // reads red, green, blue, white from the top. The vector is the test's own, so the ages take
    // effect only through SetParticles.
    for (int i = 0; i < 4; ++i) ps[static_cast<size_t>(i)].age = 0.5f + static_cast<float>(i);
    sheet->SetParticles(ps);

    // Middle: streaks flying out, long along their motion.
    auto streaks = Still("Streaks", {0, 0, 0});
    streaks->SetRenderMode(ParticleSystemRenderMode::Stretch);
    streaks->lengthScale = 1.0f;
    streaks->velocityScale = 0.4f;
    streaks->main().startSize = 0.15f;
    streaks->main().startColor = Color(1, 0.8f, 0.2f, 1);
    // Three headings, up and down to either side, so a streak that ignored its direction of motion
    // would show in the picture.
    for (Vector3 v : {Vector3(0, 2, 0), Vector3(2, -1, 0), Vector3(-2, -1, 0)}) {
        ParticleSystem::EmitParams shot;
        shot.velocity = v;
        streaks->Emit(shot, 1);
    }

    // Right: discs overlapping back to front, nearest (blue) drawn last.
    auto discs = Still("Discs", {2, 0, 0});
    discs->SetSortMode(ParticleSystemSortMode::Distance);
    discs->main().startSize = 1.0f;
    const Color tints[] = {Color(0, 0.3f, 1, 1), Color(1, 0.2f, 0.2f, 1)};
    // The nearer blue disc is emitted first. Drawn in order of birth it would end up under the red
    // one, so the picture is right only if sorting by distance works.
    const Vector3 places[] = {Vector3(0.2f, 0.2f, -1), Vector3(-0.2f, -0.2f, 1)};
    for (int i = 0; i < 2; ++i) {
        ParticleSystem::EmitParams p;
        p.position = places[i];
        p.startColor = tints[i];
        discs->Emit(p, 1);
    }
    // A step this small draws the picture while ages and places stay practically as set above. A
    // full frame would move the streaks by a visible amount.
    Frames(1, 1e-4);
    EXPECT_TRUE(MatchesReference(ScreenImage(), Reference("particles.png")));
}
