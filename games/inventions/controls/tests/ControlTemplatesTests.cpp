// The eleven control templates as the content build makes them: each loads through the game's
// scoped asset map with the control class the tool sets expect, its model, touch box, clips and
// moving parts; a tool set built from them; and a control that leaves with its real exit clip.
#include "games/inventions/controls/HUDBall.h"
#include "games/inventions/controls/HUDBlockSwitch.h"
#include "games/inventions/controls/HUDButton.h"
#include "games/inventions/controls/HUDScrollWheel.h"
#include "games/inventions/controls/HUDWheel.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/tests/ControlsTestScene.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MessageTable.h"
#include "engine/physics/BoxCollider.h"

#include <functional>

namespace Tinkra::Scripts::ControlsTesting {
namespace {

using namespace Tinkra::Scripts::HUDModules;
using Tinkra::Scripts::TouchControl::ToolController;

// Adds the game's asset scope and bundle to the shared scene, so that the tests get their
// templates through ToolController::LoadTemplate, with no builder parameters of their own.
class ControlTemplates : public ControlsScene {
protected:
    void SetUp() override {
        ControlsScene::SetUp();
        // What the shell does as it opens the game: the game's scope and its bundle.
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        // The load is asynchronous and needs frames to finish. Being done does not mean it
        // succeeded, so the bundle itself is checked separately.
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped at a fatal assertion, so the request may still be
        // null. It is released before the scene is taken down.
        if (bundle) bundle->Dispose();
        ControlsScene::TearDown();
    }
    // Returns a fresh instance, so a test can run and change it without touching the loaded
    // template. A template that does not load gives null, which the caller has to check.
    engine::Ref<engine::GameObject> Copy(const std::string& name) {
        auto original = ToolController::LoadTemplate("HUD/Controls/" + name);
        if (!original) return {};
        return engine::Object::Instantiate(original);
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

// Compares the exact runtime class: a control of a class derived from T does not pass, as it would
// with a dynamic cast. A null module gives false instead of being dereferenced.
template <class T>
bool Is(const engine::Ref<HUDModuleBase>& module) {
    if (!module) return false;
    const HUDModuleBase& control = *module;
    return typeid(control) == typeid(T);
}

TEST_F(ControlTemplates, EachTemplateCarriesItsControlModelClipsAndParts) {
    const struct {
        const char* name;
        std::function<bool(const engine::Ref<HUDModuleBase>&)> isClass;
        bool pressClips;
    } cases[] = {
        {"ToggleButton", Is<HUDBlockSwitch>, true},
        {"BlockWalkButton", Is<HUDBlockWalkButton>, true},
        {"Lever", Is<HUDWheel>, false}, // the steering wheel
        {"PaintButton", Is<HUDButton>, true},
        {"Ball", Is<HUDBall>, false},
        {"CraneButton", Is<HUDButton>, true},
        {"CubeButton", Is<HUDButton>, true},
        {"StretchWheel", Is<HUDScrollWheel>, false}, // the height wheel
        {"PaintBallToggleButton", Is<HUDBlockSwitch>, true},
        {"WalkButton", Is<HUDSecondButton>, true},
        {"JumpButton", Is<HUDButton>, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto control = Copy(c.name);
        ASSERT_TRUE(control);
        // The enter clip is expected to be playing further down, so the copy gets one frame to
        // start up first.
        Frames(1);
        auto module = control->GetComponent<HUDModuleBase>();
        EXPECT_TRUE(c.isClass(module));
        ASSERT_TRUE(module);
        EXPECT_TRUE(control->GetComponent<engine::BoxCollider>());
        ASSERT_TRUE(module->animationNode) << "the model";
        // The model reference must point into this copy. If it still pointed at the template's
        // model, each copy would animate a shared object.
        EXPECT_TRUE(module->animationNode->transform()->IsChildOf(control->transform().get())) << "the copy's own";
        auto clips = module->animationNode->GetComponent<engine::Animation>();
        ASSERT_TRUE(clips);
        EXPECT_TRUE(clips->HasClip(module->enterAnimationName)) << module->enterAnimationName;
        EXPECT_TRUE(clips->HasClip(module->exitAnimationName)) << module->exitAnimationName;
        // Both press clips must be there when pressClips is true; when it is false, as for Lever,
        // the check passes as long as at least one of them is missing.
        EXPECT_EQ(clips->HasClip("LeftButtonDown") && clips->HasClip("LeftButtonUp"), c.pressClips);
        EXPECT_TRUE(clips->IsPlaying(module->enterAnimationName)) << "it comes on screen with its enter clip";
    }
    // The parts that belong to one class are checked outside the table, on new copies. The fatal
    // assertions in the loop have already shown that these templates load with a module.
    auto toggle = Copy("ToggleButton")->GetComponent<HUDBlockSwitch>();
    ASSERT_TRUE(toggle->switchRotate);
    EXPECT_EQ(toggle->switchRotate->name(), "Lever");
    auto ball = Copy("Ball")->GetComponent<HUDBall>();
    ASSERT_TRUE(ball->ball);
    EXPECT_EQ(ball->ball->name(), "Ball");
    auto rolling = ball->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(rolling) << "the rolling sound";
    EXPECT_TRUE(rolling->clip());
    EXPECT_TRUE(rolling->loop());
    EXPECT_EQ(Copy("StretchWheel")->GetComponent<HUDScrollWheel>()->wheelModel->name(), "Wheel");
    EXPECT_FLOAT_EQ(Copy("Lever")->GetComponent<HUDWheel>()->maxAngle, 15.0f);
}

TEST_F(ControlTemplates, TheBallsToolSetIsBuiltFromTheRealTemplatesAndLeavesWithItsExitClip) {
    auto holder = engine::GameObject::Create("ToolController");
    auto tools = holder->AddComponent<ToolController>();
    tools->activeCamera = camera;
    auto ball = MakeCharacter("Ball", {0, 0, 0}, 5);
    tools->SetActiveCharacter(ball);
    // No frame runs between the selection and this check, so SetActiveCharacter has to build the
    // set before it returns. Tool set 5 gives the ball first and the switch second, and the
    // indices below rely on that order.
    ASSERT_EQ(tools->tools.size(), 2u);
    EXPECT_TRUE(Is<HUDBall>(tools->tools[0]));
    EXPECT_TRUE(Is<HUDBlockSwitch>(tools->tools[1]));
    Frames(30); // the enter clips play out

    // Both references are taken before the switch, because selecting another character replaces
    // the contents of toolHolders and tools.
    auto leaving = tools->toolHolders[0];
    auto clips = tools->tools[0]->animationNode->GetComponent<engine::Animation>();
    tools->SetActiveCharacter(MakeCharacter("Idle", {0, 0, 0}, 3));
    // A reference tests false once its object is destroyed, so it shows both states: still true
    // right after the switch, while the exit clip runs, and false when the control has removed
    // itself.
    EXPECT_TRUE(leaving) << "still there while the exit clip plays";
    EXPECT_TRUE(clips->IsPlaying("Exit"));
    EXPECT_TRUE(FramesUntil([&] { return !leaving; }, 5.0)) << "gone once the clip has played";
}

} // namespace
} // namespace Tinkra::Scripts::ControlsTesting
