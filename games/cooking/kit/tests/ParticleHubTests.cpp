// The kitchen's particle hub: a field's first fire puts a set-up copy under the hub in place of its
// template and later fires reuse it; each fire form places at once and plays or emits after two
// frame ends (the immediate burst at once), with its start colours and truncated counts; a tool
// going stops the stop list's effects only, leaving the pot's ripple playing and never-fired
// templates alone.
#include "games/cooking/kit/ParticleHub.h"

#include "games/cooking/kit/FoodLimits.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Brasko {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MinMaxGradient;
using engine::Ref;
using engine::Vector3;

// Shared ground for the hub tests. SetUp makes one hub, Template builds small two-system effects,
// and a test puts such a template in a field and fires it. keep holds a reference to each template
// object for the length of the test, so a template can still be compared with its copy after the
// field has been overwritten.
class CookingParticleHub : public engine::testing::EngineFixture {
protected:
    Ref<ParticleHub> hub;
    std::vector<Ref<GameObject>> keep;

    // The base fixture is set up first because the hub is itself a game object with a component.
    void SetUp() override {
        EngineFixture::SetUp();
        hub = GameObject::Create("ParticleHub")->AddComponent<ParticleHub>();
    }

    // A template: one still system on its object, one on its first child; long-lived particles.
    Ref<ParticleEffect> Template(const std::string& name, bool loop = false) {
        // The scope lasts until the function returns, so both objects, their systems and the
        // ParticleEffect added in the return statement are created inside it.
        engine::TemplateScope scope;
        auto go = GameObject::Create(name);
        auto child = GameObject::Create(name + "Sub");
        child->transform()->SetParent(go->transform(), false);
        for (const auto& o : {go, child}) {
            auto ps = o->AddComponent<engine::ParticleSystem>();
            // With play on awake off, a system seen playing in a test was started by a fire and
            // not by its own creation.
            ps->main().playOnAwake = false;
            ps->main().loop = loop;
            // Fifty seconds outlasts the few frames a test runs, so particle counts do not drop
            // through old age.
            ps->main().startLifetime = engine::MinMaxCurve(50.0f);
            // The two ends differ so that a test can tell which one a tint replaced and which one
            // was kept.
            ps->main().startColor = MinMaxGradient(Color{0.1f, 0.1f, 0.1f, 1.0f}, Color{0.9f, 0.9f, 0.9f, 1.0f});
            // A looping template emits 200 a second, so a few frames are enough to see particles.
            // The other kind has rate 0, so playing it adds nothing and a count is exactly what
            // the fire emitted.
            ps->emission().rateOverTime = engine::MinMaxCurve(loop ? 200.0f : 0.0f);
        }
        keep.push_back(go);
        return go->AddComponent<ParticleEffect>();
    }
};

TEST_F(CookingParticleHub, TheFirstFireCopiesTheTemplateUnderTheHubAndLaterFiresReuseTheCopy) {
    auto original = Template("Slice");
    hub->Slice = original;
    // FireEffect takes the field itself, not just the effect in it, because the first fire
    // replaces what the field holds. That is why original was kept aside above.
    hub->FireEffect(hub->Slice, Vector3(1.0f, 2.0f, 0.0f));
    ASSERT_TRUE(hub->Slice);
    EXPECT_NE(hub->Slice.get(), original.get()) << "the hub's field now holds the copy";
    EXPECT_TRUE(hub->Slice->started);
    EXPECT_FALSE(original->started) << "a template is never set up";
    EXPECT_EQ(hub->Slice->transform()->parent(), hub->transform());
    EXPECT_EQ(hub->Slice->transform()->position(), Vector3(1.0f, 2.0f, 0.0f)) << "placed at once";
    // parts holds the system on the effect's own object and subParts the one on its child, one of
    // each in this template.
    EXPECT_EQ(hub->Slice->parts.size(), 1u);
    EXPECT_EQ(hub->Slice->subParts.size(), 1u);
    // The copy has to list its own systems. Had it kept the template's, firing the copy would play
    // the template.
    EXPECT_NE(hub->Slice->parts[0].get(), original->gameObject()->GetComponent<engine::ParticleSystem>().get());

    const ParticleEffect* copy = hub->Slice.get();
    hub->FireEffect(hub->Slice, Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(hub->Slice.get(), copy) << "fired again: the same copy";
    EXPECT_EQ(hub->transform()->childCount(), 1);

    // A field holding nothing fires nothing, and stopping it or a template is harmless.
    hub->FireEffect(hub->CharacterBurp, Vector3(0.0f), 3);
    hub->StopEffect(hub->CharacterBurp);
    // Stopped straight from Template, with no fire before it, so Stop has to cope with an effect
    // whose set-up has not run.
    auto never = Template("Burp");
    never->Stop();
    EXPECT_FALSE(hub->CharacterBurp);
    EXPECT_EQ(hub->transform()->childCount(), 1);
}

// Each row of the table fires a fresh template through one FireEffect overload and states what
// must be true afterwards. A new overload needs a row here, with the flags describing its effect
// on playing, rotation and colours.
TEST_F(CookingParticleHub, EachFireFormPlaysOrEmitsAfterTwoFrameEndsWithItsColoursAndCounts) {
    const Color tint{1.0f, 0.4f, 0.2f, 1.0f}, lo{0.1f, 0.1f, 0.1f, 1.0f}, hi{0.9f, 0.9f, 0.9f, 1.0f};
    const auto q = engine::Quat::Euler(0.0f, 0.0f, 90.0f);
    const Vector3 at{2.0f, 1.0f, 0.0f};
    using Fire = std::function<void(ParticleHub&, ParticleHub::EffectRef&)>;
    // A row either plays or emits. Rows that play expect 0 particles because the template's own
    // emission rate is 0.
    const struct {
        const char* name;
        Fire fire;
        bool immediate;
        bool plays;        // played (else emitted)
        int emitted;       // particles per system of parts after the waits
        bool rotated;      // the rotation is kept
        bool colours;      // start colours were set
        bool partsFromMin; // parts run minimum → tint (else tint → maximum)
        bool subsToo;      // sub-parts were tinted too
    } forms[] = {
        {"position", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at); }, false, true, 0, false, false, true, false},
        {"normal, 2.9 particles", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, Vector3(1, 0, 0), 2.9f); }, false,
         false, 2, false, false, true, false},
        {"rotation, 3.7 particles", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, q, 3.7f); }, false, false, 3,
         true, false, true, false},
        {"rotation and colour", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, q, tint); }, false, true, 0, true,
         true, true, true},
        {"4 particles at once", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, 4); }, true, false, 4, false, false,
         true, false},
        {"colour", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, tint); }, false, true, 0, false, true, true,
         false},
        {"rotation", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, q); }, false, true, 0, true, false, true,
         false},
        {"colour and rotation", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, tint, q); }, false, true, 0, true,
         true, false, true},
        {"colour, 5 particles, rotation", [&](ParticleHub& h, auto& f) { h.FireEffect(f, at, tint, 5, q); }, false,
         false, 5, true, true, true, true},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // The field is a local variable, not one of the hub's members, since a fire works on
        // whichever EffectRef it is given. A new template for each row keeps the tint of one row
        // out of the next.
        ParticleHub::EffectRef field = Template(form.name);
        form.fire(*hub, field);
        ASSERT_TRUE(field && field->started);
        auto& part = *field->parts[0];
        auto& sub = *field->subParts[0];
        EXPECT_EQ(field->transform()->position(), at);
        // The waiting forms are checked twice, before and after the two frames. The immediate one
        // skips the wait, so its particles must be there with no frame run since the fire.
        if (!form.immediate) {
            EXPECT_FALSE(part.isPlaying());
            EXPECT_EQ(part.particleCount(), 0) << "nothing before the frame ends";
            Frames(2);
        }
        EXPECT_EQ(part.isPlaying(), form.plays);
        // Fractions are cut, not rounded: 2.9 gives 2 and 3.7 gives 3, where rounding would give 3
        // and 4.
        EXPECT_EQ(part.particleCount(), form.emitted);
        if (!form.plays) {
            EXPECT_EQ(sub.particleCount(), 0) << "an emit leaves the child's system alone";
        }
        const float angle = engine::Quat::ToEuler(field->transform()->rotation()).z;
        EXPECT_NEAR(angle, form.rotated ? 90.0f : 0.0f, 1e-3f) << "a normal turns the effect only for its emit";
        const MinMaxGradient& pc = part.main().startColor;
        const MinMaxGradient& sc = sub.main().startColor;
        // Without a tint the template's range of 0.1 to 0.9 must survive. The remaining checks are
        // about tints, so these rows stop here and their partsFromMin and subsToo values are not
        // read.
        if (!form.colours) {
            EXPECT_EQ(pc.colorMin, lo);
            EXPECT_EQ(pc.colorMax, hi);
            continue;
        }
        EXPECT_EQ(pc.mode, engine::ParticleSystemGradientMode::TwoColors);
        // Argument order matters. Position, rotation, tint gives 0.1 to tint, while position,
        // tint, rotation gives tint to 0.9.
        EXPECT_EQ(pc.colorMin, form.partsFromMin ? lo : tint);
        EXPECT_EQ(pc.colorMax, form.partsFromMin ? tint : hi);
        // In the child's system the minimum stays 0.1 in each tinted form. Only the maximum may
        // change, and the form with a colour alone leaves that at 0.9 too.
        EXPECT_EQ(sc.colorMin, lo);
        EXPECT_EQ(sc.colorMax, form.subsToo ? tint : hi);
    }
}

TEST_F(CookingParticleHub, AToolGoingStopsTheStopListOnlyAndLeavesNeverFiredTemplatesAlone) {
    // Fields and StopList return pointers to the hub's own fields, so writing through them below
    // fills the hub itself.
    const auto fields = hub->Fields();
    ASSERT_EQ(fields.size(), 30u);
    const auto stops = hub->StopList();
    // Three fewer than the fields. The fizz group, the overfill splash and the ripple, expected
    // below to play on, make up the difference.
    ASSERT_EQ(stops.size(), 27u);
    // Looping templates are needed here: they are still playing when the tool goes, so a stop can
    // be told from an effect that simply ended.
    for (ParticleHub::EffectRef* f : fields) *f = Template("Effect", true);
    // Taken before any fire, to show at the end that this field still holds the very same
    // template.
    ParticleHub::EffectRef neverFired = hub->CharacterSour;
    for (ParticleHub::EffectRef* f : fields)
        if (f != &hub->CharacterSour) hub->FireEffect(*f, Vector3(0.0f));
    // Two frames cover the wait before an effect plays, and the third gives the started systems
    // time to emit.
    Frames(3);
    EXPECT_GT(hub->BoilingRipple->parts[0]->particleCount(), 0);
    hub->OnToolWillBeDestroyed();
    const struct {
        const char* name;
        ParticleHub::EffectRef* field;
        bool playing;
    } after[] = {{"slice", &hub->Slice, false},
                 {"splash", &hub->SliceSplash, false},
                 {"burp (last of the eater's)", &hub->CharacterBurp, false},
                 {"deep fryer dripping (last)", &hub->DeepFryerDripping, false},
                 {"frying fizz group", &hub->FryingFizzGroup, true},
                 {"boiling overfill splash", &hub->BoilingOverfillSplash, true},
                 {"boiling ripple", &hub->BoilingRipple, true}};
    for (const auto& a : after) {
        SCOPED_TRACE(a.name);
        auto& ps = *(*a.field)->parts[0];
        EXPECT_EQ(ps.isPlaying(), a.playing);
        if (a.playing) {
            EXPECT_GT(ps.particleCount(), 0);
        } else {
            EXPECT_EQ(ps.particleCount(), 0) << "stopped and cleared";
        }
    }
    EXPECT_EQ(hub->CharacterSour.get(), neverFired.get());
    EXPECT_FALSE(hub->CharacterSour->started) << "a template never fired is left alone";
    // One copy for each of the 30 fields except CharacterSour, so stopping neither removed a copy
    // nor made one for the field that was not fired.
    EXPECT_EQ(hub->transform()->childCount(), 29);
}

// The filter is replaced before each new system gets its LimitParticles, so that component meets
// the settings of its own row. The 1000 is what a system has when nothing here sets its maximum;
// the limited row brings it down to 5.
TEST_F(CookingParticleHub, TheLimitsOfAWeakDeviceCapTheParticlesOfALimitedSystem) {
    auto limiterObject = GameObject::Create("Limiter");
    limiterObject->SetActive(false);
    auto limiter = limiterObject->AddComponent<SimplyLimiter>();
    limiterObject->SetActive(true);
    const struct {
        const char* name;
        bool limit;
        int expected;
    } devices[] = {{"a device that limits particles", true, 5}, {"one that does not", false, 1000}};
    for (const auto& d : devices) {
        SCOPED_TRACE(d.name);
        limiter->CurrentDeviceLockFilter = engine::MakeRef<FoodDeviceLockFilter>();
        limiter->CurrentDeviceLockFilter->LimitParticles = d.limit;
        auto go = GameObject::Create("Smoke");
        auto ps = go->AddComponent<engine::ParticleSystem>();
        go->AddComponent<LimitParticles>();
        Frames(1);
        EXPECT_EQ(ps->main().maxParticles, d.expected);
    }
}

TEST_F(CookingParticleHub, ADelegatePassesEachParticleHitOnToItsSubscribers) {
    auto floor = GameObject::Create("Floor");
    floor->transform()->SetPosition({0.0f, -1.0f, 0.0f});
    auto go = GameObject::Create("Shaker");
    auto ps = go->AddComponent<engine::ParticleSystem>();
    ps->main().playOnAwake = false;
    ps->main().startLifetime = engine::MinMaxCurve(5.0f);
    // With no emission of its own, the system holds only the three grains emitted by hand, which
    // makes the hit count exact.
    ps->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    ps->collision().enabled = true;
    // Collision alone would only bounce the grains. The messages are what lets the delegate hear
    // of each hit.
    ps->collision().sendCollisionMessages = true;
    ps->collision().SetPlane(0, floor->transform());
    auto delegate = go->AddComponent<ParticleDelegate>();
    struct Counter {
        int hits = 0;
        ParticleDelegate* from = nullptr;
        void OnHit(ParticleDelegate& d, const engine::ParticleCollisionEvent& e) {
            ++hits;
            from = &d;
            EXPECT_NEAR(e.intersection.y, -1.0f, 0.05f);
        }
    } counter;
    // The subscription is a bare pointer with a member function, so counter has to stay alive
    // while the frames below run.
    delegate->OnParticleHit.Add(&counter, &Counter::OnHit);
    engine::ParticleSystem::EmitParams down;
    down.position = Vector3(0.0f);
    // The floor is 1 below the start, so at a speed of 20 a grain lands after about 0.05 s, far
    // inside its 5 s lifetime.
    down.velocity = Vector3(0.0f, -20.0f, 0.0f);
    ps->Play();
    ps->Emit(down, 3);
    Frames(10);
    // The three grains share position and velocity and may land in the same frame, yet each must
    // be reported separately.
    EXPECT_EQ(counter.hits, 3) << "one call per grain that landed";
    EXPECT_EQ(counter.from, delegate.get());
}

} // namespace
} // namespace Brasko
