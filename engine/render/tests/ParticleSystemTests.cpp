// Particle systems: emission by rate and bursts, the play/stop/clear states, systems in an
// object tree, seeded runs, and drawing: visible discs, one batch for systems of one material,
// and no redraw once the last particle is gone.
#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Tests set a system up after System returns and before the first frame, relying on it to have
// emitted nothing by then. Seconds rounds to the nearest whole frame, so 1.1 s is 22 frames even
// if the float division lands just below 22.
class ParticleSystemTest : public RenderFixture {
protected:
    // Frames of 0.05 s; systems are stepped by the frame loop.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / 0.05f)), 0.05); }
    // The fixed seed keeps a system's random draws the same from run to run; a test that needs
    // another sequence sets its own seed afterwards.
    Ref<ParticleSystem> System(const std::string& name = "Sparkles", Vector3 pos = {0, 0, 0}) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto ps = go->AddComponent<ParticleSystem>();
        ps->SetRandomSeed(7);
        return ps;
    }
};

} // namespace

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsAndAgesParticlesOut) {
    struct Case {
        const char* what;
        float rate;
        std::vector<ParticleBurst> bursts;
        float lifetime;
        float after;
        int expected;
    };
    // Expected counts follow from rate x time + bursts: 4 x 0.5 + 6 = 8, and 3 x 5 = 15 with the
    // bursts at 0.1, 0.3 and 0.5 s. A lifetime of 5 s outlasts the run, so nothing dies in those
    // cases; in the last one only the newest 0.5 s survives, 10 x 0.5 = 5.
    const Case cases[] = {
        {"ten per second for one second", 10, {}, 5, 1.0f, 10},
        {"a burst at the start and the rate", 4, {{0, 6}}, 5, 0.5f, 8},
        {"a burst repeated three times", 0, {{0.1f, 5, 3, 0.2f}}, 5, 1.0f, 15},
        {"particles die after their lifetime", 10, {}, 0.5f, 2.0f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto ps = System();
        ps->main().startLifetime = c.lifetime;
        ps->emission().rateOverTime = c.rate;
        ps->emission().bursts = c.bursts;
        Seconds(c.after);
        EXPECT_EQ(ps->particleCount(), c.expected);
        // Destroyed at once, so no system of an earlier case is still stepped during the next one.
        Object::DestroyImmediate(ps->gameObject());
    }
}

TEST_F(ParticleSystemTest, PlayStopClearAndTheEndOfAOneShotSystem) {
    auto ps = System();
    ps->main().loop = false;
    ps->main().duration = 0.5f;
    ps->main().startLifetime = 1.0f;
    ps->emission().rateOverTime = 20;
    Seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 10) << "plays on wake";
    EXPECT_FALSE(ps->isEmitting()) << "one cycle only";
    EXPECT_TRUE(ps->isPlaying()) << "still playing while particles live";
    // The last particle is born by 0.5 s and lives 1 s, so all are gone by 1.5 s; this runs to 1.6
    // s.
    Seconds(1.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    // Looping again, or emission would end by itself at 0.5 s and Stop would have nothing to stop.
    ps->main().loop = true;
    ps->Play();
    Seconds(0.5f);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    const int alive = ps->particleCount();
    EXPECT_GT(alive, 0);
    // The oldest particle is about 0.7 s old after this, still under its 1 s lifetime, so the
    // count must not change at all.
    Seconds(0.2f);
    EXPECT_EQ(ps->particleCount(), alive) << "stopping emission lets the living ones finish";
    // Neither playing nor stopped: the state between Stop and the last particle's death. A
    // one-shot system that ends its cycle by itself, as above, counts as playing during that time.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    Seconds(0.2f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying()) << "clearing does not stop";
    Seconds(0.2f);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TreeControlAndSeededRunsRepeat) {
    auto parent = System("Burst");
    parent->main().playOnAwake = false;
    auto childGo = GameObject::Create("Drops");
    childGo->transform()->SetParent(parent->transform(), false);
    auto child = childGo->AddComponent<ParticleSystem>();
    child->main().playOnAwake = false;
    child->SetRandomSeed(3);
    Seconds(0.2f);
    // Counts are not negative, so a zero sum means that neither system emitted.
    EXPECT_EQ(parent->particleCount() + child->particleCount(), 0);
    parent->Play();
    EXPECT_TRUE(child->isPlaying()) << "playing a system plays its children";
    Seconds(0.5f);
    // Positions are copied out because the clearing stop below removes the particles they come
    // from.
    std::vector<Vector3> first;
    for (auto& p : child->particles()) first.push_back(p.position);
    // Stopping with a clear takes both systems back to their start, so the second run must repeat
    // the first from the same seed over the same ten frames.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
    parent->Play();
    Seconds(0.5f);
    // Fatal on a mismatch, since the loop below indexes the second run's particles by the first
    // run's size.
    ASSERT_EQ(child->particleCount(), static_cast<int>(first.size()));
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(ApproximatelyEqual(child->particles()[i].position, first[i]));
}

TEST_F(ParticleSystemTest, SystemsOfOneMaterialDrawInOneBatchAndIdleWhenEmpty) {
    MakeCamera("Camera", 2.0f, Color::black());
    auto a = System("A", {-1, 0, 0});
    auto b = System("B", {1, 0, 0});
    // One still particle per system, exactly on its object: no speed, a point shape and a single
    // burst. Without looping the burst fires once, so the systems can run empty and the idle check
    // below can hold.
    for (auto& ps : {a, b}) {
        ps->main().startSpeed = 0.0f;
        ps->main().startSize = 0.6f;
        ps->main().startLifetime = 0.4f;
        ps->main().startColor = Color(1, 0.8f, 0.2f, 1);
        ps->main().loop = false;
        ps->main().duration = 0.1f;
        ps->shape().shapeType = ParticleSystemShapeType::Point;
        ps->emission().rateOverTime = 0;
        ps->emission().bursts = {{0, 1}};
    }
    Frames(1, 0.05);
    Image img = ScreenImage();
    // 64 pixels over 4 world units is 16 per unit, so x = -1 and 1 fall on columns 32 and 64. A
    // disc 0.6 wide has a radius of about 5 pixels, which leaves column 48 black. The colour is
    // 0.8 x 255 = 204 and 0.2 x 255 = 51.
    EXPECT_EQ(PixelAt(img, 32, 32), Color32(255, 204, 51, 255)) << "a disc's centre shows its colour";
    EXPECT_EQ(PixelAt(img, 64, 32), Color32(255, 204, 51, 255));
    EXPECT_EQ(PixelAt(img, 48, 32), Color32(0, 0, 0, 255));
    EXPECT_EQ(RenderStats::Get().batches, 1);
    EXPECT_EQ(RenderStats::Get().batchedRenderers, 2);
    // Longer than the 0.4 s lifetime, so the frame that removes the discs is already counted in
    // drawn.
    Seconds(0.5f);
    const uint64_t drawn = RenderStats::Get().framesDrawn;
    Frames(5, 0.05);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn) << "nothing left to animate: nothing is redrawn";
    // Catches idling too early: if drawing stopped before a frame without particles was shown, the
    // disc would still be on the screen.
    EXPECT_EQ(PixelAt(ScreenImage(), 32, 32), Color32(0, 0, 0, 255));
}
