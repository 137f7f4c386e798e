// The light components: the animation players on a figure's main animator and its layers, the
// area and touch watchers, renderer switching and the colour fade.
#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/MeshAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <deque>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;

// Supplies hand-made clips and figures, so the players can be tested without loading assets. The
// helpers hand out plain pointers: the clips belong to the fixture, the animators to the figure
// they were taken from.
class GhostLightComponents : public engine::testing::EngineFixture {
protected:
    // The active room is a plain pointer to a component in the scene, so it is cleared before the
    // scene goes.
    void TearDown() override {
        RoomsHandler::activeRoom = nullptr;
        EngineFixture::TearDown();
    }
    // The meshes are empty; only their number matters, since the tests check frame indices, speeds
    // and durations. The returned pointer stays valid for the whole test.
    const MeshAnimationAsset* Clip(const std::string& name, int frames, float duration) {
        auto& a = clips.emplace_back();
        a.name = name;
        a.duration = duration;
        for (int i = 0; i < frames; ++i) a.meshes.push_back(engine::MakeRef<engine::Mesh>());
        return &a;
    }
    // A figure with the main animator below "Animator" and a light layer.
    Ref<GameObject> Figure() {
        auto root = GameObject::Create("Figure");
        for (const char* child : {"Animator", "MatchingAnimatorLight"}) {
            auto go = GameObject::Create(child);
            go->transform()->SetParent(root->transform(), false);
            go->AddComponent<engine::MeshFilter>();
            go->AddComponent<engine::MeshRenderer>();
            go->AddComponent<MeshAnimator>();
            // Only the layer gets the matching component. Its OnEnable is called by hand, so that
            // work is done before a test plays anything on the figure.
            if (std::string(child) != "Animator") go->AddComponent<MatchingMeshAnimator>()->OnEnable();
        }
        return root;
    }
    // Looks the child up by name without a null check, so it is meant for objects built by Figure.
    MeshAnimator* Main(const Ref<GameObject>& f) {
        return f->transform()->Find("Animator")->gameObject()->GetComponent<MeshAnimator>().get();
    }
    MeshAnimator* Light(const Ref<GameObject>& f) {
        return f->transform()->Find("MatchingAnimatorLight")->gameObject()->GetComponent<MeshAnimator>().get();
    }
    // The object's name is what tells the rooms apart in these tests. A further call replaces the
    // active room but does not destroy the previous object.
    void EnterRoom(const std::string& name) {
        room = GameObject::Create(name);
        RoomsHandler::activeRoom = room->AddComponent<CRoom>().get();
    }
    // A deque, because adding at its end leaves existing elements where they are. A vector could
    // move them as it grows and invalidate the pointers Clip has already returned.
    std::deque<MeshAnimationAsset> clips;
    Ref<GameObject> room;
};

TEST_F(GhostLightComponents, QueuedTeethAnimationsPlayOnlyInTheToilet) {
    auto figure = Figure();
    const MeshAnimationAsset* teeth = Clip("Victim_BrushTeeth", 4, 1.0f);
    // Kitchen has to come first: both passes share one figure, and after the Toilet pass its
    // animator is already playing, which would blur the check that nothing was started.
    for (const std::string roomName : {"Kitchen", "Toilet"}) {
        EnterRoom(roomName);
        AnimateQueued player(std::vector<const MeshAnimationAsset*>{teeth}, figure->transform().get());
        player.Animate(0);
        EXPECT_EQ(player.HasAnimationToPlay(), roomName == "Toilet") << roomName;
        EXPECT_EQ(Main(figure)->IsPlaying(), roomName == "Toilet") << roomName;
        engine::Object::DestroyImmediate(room);
    }
    // Beside another animation, outside the toilet only the other one is ever picked.
    EnterRoom("BedRoom");
    const MeshAnimationAsset* wave = Clip("Victim_Wave", 4, 1.0f);
    AnimateQueued mixed(std::vector<const MeshAnimationAsset*>{teeth, wave}, figure->transform().get());
    // The pick may be random, so one draw proves little. If both clips were equally likely, twenty
    // draws in a row would miss the teeth only about once in a million runs.
    for (int i = 0; i < 20; ++i) {
        mixed.Animate(0);
        ASSERT_EQ(mixed.AnimationToPlayName(), "Victim_Wave");
    }
}

TEST_F(GhostLightComponents, QueuedPlayerSpeedEmptyListAndReversedStart) {
    auto figure = Figure();
    AnimateQueued empty(std::vector<const MeshAnimationAsset*>{}, figure->transform().get());
    EXPECT_FALSE(empty.HasAnimations());
    EXPECT_EQ(empty.AnimationsCount(), 0);
    empty.Animate(0);
    // With nothing picked the duration is -1, which cannot be mistaken for a real length.
    EXPECT_EQ(empty.AnimationToPlayDuration(), -1.0f);

    const MeshAnimationAsset* walk = Clip("Walk", 10, 2.0f);
    const MeshAnimationAsset* walkLight = Clip("Walk_Light", 10, 2.0f);
    AnimateQueued fast(std::vector<const MeshAnimationAsset*>{walk}, figure->transform().get(), false, 2.0f);
    fast.Animate(0);
    EXPECT_EQ(Main(figure)->SpeedMultiplier(), 2.0f);
    // The duration is the playing time at the chosen speed: a 2 s clip at speed 2 lasts 1 s.
    EXPECT_FLOAT_EQ(fast.AnimationToPlayDuration(), 1.0f);

    auto list = std::make_shared<AnimList>(AnimList{walk});
    auto light = std::make_shared<AnimList>(AnimList{walkLight});
    // The main list and the light list run in parallel, so picking Walk on the body brings
    // Walk_Light on the layer.
    AnimateQueued layered(list, light, nullptr, figure->transform().get(), false);
    layered.SetSpeedMultiplier(2.0f);
    layered.Animate(0);
    EXPECT_EQ(Light(figure)->Animation(), walkLight);
    EXPECT_EQ(Light(figure)->SpeedMultiplier(), 1.0f); // layers always at normal speed
    EXPECT_TRUE(Light(figure)->IsPlaying());

    // For a ten-frame clip the last index is 9, yet a reversed start at -1 shows frame 8, one
    // before the last.
    layered.AnimateReversed(-1);
    EXPECT_EQ(Main(figure)->CurrentFrame(), 8);
    EXPECT_TRUE(Main(figure)->Reversed());
    // With the body hidden the layers are not started.
    Light(figure)->Stop();
    // The layer was still playing from the earlier calls, so it is stopped first; otherwise the
    // check below could not tell a fresh start from an old one.
    layered.Hide();
    layered.AnimateReversed(-1);
    EXPECT_FALSE(Light(figure)->IsPlaying());
}

TEST_F(GhostLightComponents, DirectionPlayerKeepsTheWalkForAnEmptySlotButTakesTheSpeed) {
    auto figure = Figure();
    const MeshAnimationAsset* up = Clip("Up", 4, 1.0f);
    // Only the first slot, up, is filled. Null slots are allowed and are left out of
    // AnimationsCount.
    AnimateDependingOnDirection walker(figure->transform().get(), {up, nullptr, nullptr, nullptr}, std::nullopt,
                                       std::nullopt);
    EXPECT_EQ(walker.AnimationsCount(), 1);
    EXPECT_TRUE(walker.AnimateUp(1.0f));
    // The result tells whether the slot had a clip, not whether anything changed: the call returns
    // false, the Up clip goes on playing, and its speed still becomes 3.
    EXPECT_FALSE(walker.AnimateLeft(3.0f));
    EXPECT_EQ(Main(figure)->Animation(), up);
    EXPECT_TRUE(Main(figure)->IsPlaying());
    EXPECT_EQ(Main(figure)->SpeedMultiplier(), 3.0f);
    EXPECT_EQ(walker.AnimationToPlayDuration(), -1.0f);
}

TEST_F(GhostLightComponents, FlightFrameFollowsTheHorizontalSpeed) {
    auto figure = Figure();
    const MeshAnimationAsset* right = Clip("Fly_Right", 8, 1.0f);
    const MeshAnimationAsset* left = Clip("Fly_Left", 8, 1.0f);
    int idles = 0, jumped = -1;
    // The last two numbers bound the horizontal speed: below 0.01 the figure counts as idle, and
    // from 0.1 on it shows the final frame of the flight clip.
    AnimateMoveSmooth fly(
        figure->transform().get(), [] { return false; }, [&] { ++idles; }, right, left, 0.01f, 0.1f);
    fly.JumpToFrameDelegate = [&](int f) { jumped = f; };
    struct Case {
        float dx;
        const MeshAnimationAsset* shows;
        int frame;
        // The rows run in order on one animator. A dx of -0.2 is past the upper bound and shows
        // frame 7, the last of eight; 0.055 is midway between the bounds and lands on frame 3. At
        // 0.005 the figure is idle, so the clip and frame of the row before stay, and the idle
        // callback fires once.
        bool moving;
    } cases[] = {{-0.2f, right, 7, true}, {0.055f, left, 3, true}, {0.005f, left, 3, false}};
    for (const Case& c : cases) {
        fly.AnimateSmooth({c.dx, 0, 0});
        EXPECT_EQ(fly.isMoving(), c.moving) << c.dx;
        EXPECT_EQ(Main(figure)->Animation(), c.shows) << c.dx;
        EXPECT_EQ(Main(figure)->CurrentFrame(), c.frame) << c.dx;
    }
    EXPECT_EQ(idles, 1);
    EXPECT_EQ(jumped, 3);
    // Busy with another animation: the flight does not touch the animator.
    AnimateMoveSmooth busy(
        figure->transform().get(), [] { return true; }, [&] { ++idles; }, right, left);
    // The same movement switched the clip to the right one in the first case above. Here the left
    // clip stays and the idle count does not grow, so a busy figure gets neither flight nor idle.
    busy.AnimateSmooth({-0.2f, 0, 0});
    EXPECT_EQ(Main(figure)->Animation(), left);
    EXPECT_EQ(idles, 1);
}

TEST_F(GhostLightComponents, WatchersReportTheFirstEntryAndTheLastExitOnce) {
    auto zone = GameObject::Create("Zone");
    auto area = zone->AddComponent<CBArea>();
    area->SetBox(-1, -1, 2, 2);
    area->Awake();
    auto a = GameObject::Create("A"), b = GameObject::Create("B");
    for (auto& go : {a, b}) {
        go->SetTag("Victim");
        // Both objects start outside the box, so the first step is a real entry.
        go->transform()->SetPosition({5, 0, 0});
    }
    ContainsObjectWithTagContinuous watch(zone->transform().get(), area.get(), "Victim");
    int entered = 0, exited = 0;
    watch.ObjectEnteredCallback = [&](engine::Transform*) { ++entered; };
    watch.ObjectExitedCallback = [&](engine::Transform*) { ++exited; };
    struct Step {
        float ax, bx;
        // The counts are running totals. A enters and gives the first entry; B joining adds none,
        // and A leaving while B is still inside gives no exit. Only when both are out does the
        // exit count rise, and A coming back is a second entry.
        int entered, exited;
    } steps[] = {{0, 5, 1, 0}, {0, 0, 1, 0}, {5, 0, 1, 0}, {5, 5, 1, 1}, {0.5f, 5, 2, 1}};
    for (const Step& s : steps) {
        a->transform()->SetPosition({s.ax, 0, 0});
        b->transform()->SetPosition({s.bx, 0, 0});
        watch.Test();
        EXPECT_EQ(entered, s.entered) << s.ax << "," << s.bx;
        EXPECT_EQ(exited, s.exited) << s.ax << "," << s.bx;
    }

    // A drag over the area: lifted by the ghost's offset, reported on crossing only.
    ContainsTouch touch(zone->transform().get(), area.get(), [] { return 1.5f; });
    int in = 0, out = 0;
    touch.TouchEnteredCallback = [&] { ++in; };
    touch.TouchExitedCallback = [&] { ++out; };
    // With the offset of 1.5 the points are tested at -0.5, -0.5, 0.5, 1, 3.5 and 3.5. The very
    // first one is inside and reports the entry, the fifth reports the exit, and the repeats
    // report nothing.
    for (float y : {-2.0f, -2.0f, -1.0f, -0.5f, 2.0f, 2.0f}) touch.CheckPointInside({0, y, 0});
    EXPECT_EQ(in, 1);
    EXPECT_EQ(out, 1);
}

TEST_F(GhostLightComponents, RenderersAndColourFade) {
    auto go = GameObject::Create("Lamp");
    go->AddComponent<engine::MeshFilter>();
    auto r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color")));
    std::vector<Ref<engine::Renderer>> renderers{r};
    // Show returns whether it switched anything on: false here, as the renderer is already
    // enabled, and true after the Hide below.
    EXPECT_FALSE(EnableRenderers().Show(renderers));
    DisableRenderers(go->transform().get(), "Spared").Hide(renderers);
    EXPECT_FALSE(r->enabled());
    EXPECT_TRUE(EnableRenderers().Show(renderers));
    // The same Hide call now leaves the renderer on, because its object carries the tag to spare.
    go->SetTag("Spared");
    DisableRenderers(go->transform().get(), "Spared").Hide(renderers);
    EXPECT_TRUE(r->enabled());

    // An empty component that serves only as the owner of the coroutine.
    struct Fader : engine::Component {};
    auto owner = go->AddComponent<Fader>();
    LerpMaterialColor lerp(go->transform().get(), false, engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(lerp.GetCurrentColor().a, 0.0f);
    // Runs before the coroutine starts so that the frame time is already 0.25 s: the first step
    // happens inside StartCoroutine and takes a quarter of the 1 s fade.
    Frames(1, 0.25);
    auto running = owner->StartCoroutine(lerp.DoTheFading(1.0f, false));
    // The first frame already takes one step; the step that reaches the end sets it exactly.
    EXPECT_EQ(lerp.GetCurrentColor().a, 0.25f);
    // Alpha goes through 0.5 and 0.75 to 1. The coroutine still waits once after setting the final
    // colour, so it counts as done only a frame later.
    Frames(3, 0.25);
    EXPECT_EQ(lerp.GetCurrentColor().a, 1.0f);
    EXPECT_FALSE(running.IsDone());
    Frames(1, 0.25);
    EXPECT_TRUE(running.IsDone());
}

} // namespace
} // namespace Wispen
