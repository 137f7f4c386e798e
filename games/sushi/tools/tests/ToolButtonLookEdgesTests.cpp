// A tool button's selected look on a real animation: after an "activate" clip that holds its last
// frame for ever, "idleUse" comes in when "activate" has run 99 % of its length, cross-faded over
// 0.2 s; after an "activate" that ends by itself the animation's own queue takes over.
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Maroki {
namespace {

class LookTestRoot : public RootBehaviour<LookTestRoot> {};

engine::Ref<engine::AnimationClip> LookClip(const std::string& name, const std::string& wrap) {
    const std::string text = R"({"$type": "engine.AnimationClip", "name": ")" + name + R"(", "wrapMode": ")" + wrap +
                             R"(", "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [1, 2]]}]})";
    std::string error;
    auto obj = engine::ScriptableObject::FromJson(text, error);
    EXPECT_TRUE(obj) << error;
    return obj.As<engine::AnimationClip>();
}

class ToolButtonLookTest : public engine::testing::EngineFixture {};

TEST_F(ToolButtonLookTest, IdleUseFollowsAHeldActivateAt99PercentWithAFifthOfASecondCrossFade) {
    auto rootGo = engine::GameObject::Create("root");
    rootGo->AddComponent<LookTestRoot>();
    struct Case {
        const char* what;
        const char* activateWrap;
        bool held; // the button itself brings "idleUse" in
    } cases[] = {{"an activate held for ever", "ClampForever", true}, {"an activate played once", "Once", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto go = engine::GameObject::Create("button");
        auto animation = go->AddComponent<engine::Animation>();
        animation->SetPlayAutomatically(false);
        animation->AddClip(LookClip("activate", c.activateWrap), "activate");
        animation->AddClip(LookClip("idleUse", "Loop"), "idleUse");
        auto button = go->AddComponent<ToolGUI>();
        button->newToolAnimation = animation;
        Frames(1);

        button->AnimateSelectGUI();
        EXPECT_TRUE(button->ShowsSelected());
        EXPECT_EQ(button->HasPendingQueuedAnimation(), c.held);
        auto* activate = animation->GetState("activate");
        ASSERT_TRUE(activate);
        // 0.97 s of the one-second clip: "idleUse" waits.
        Frames(58);
        EXPECT_LT(activate->time(), 0.99f);
        EXPECT_FALSE(animation->IsPlaying("idleUse"));
        if (!c.held) {
            // The animation's own queue starts it once "activate" has ended.
            ASSERT_TRUE(FramesUntil([&] { return animation->IsPlaying("idleUse"); }, 2.0));
            engine::Object::DestroyImmediate(go);
            continue;
        }
        // Past 99 %: the cross-fade begins, both clips sound together for 0.2 s.
        ASSERT_TRUE(FramesUntil([&] { return animation->IsPlaying("idleUse"); }, 1.0));
        EXPECT_GE(activate->time(), 0.99f);
        EXPECT_LT(activate->time(), 1.05f) << "at once, not after the clip's end";
        EXPECT_FALSE(button->HasPendingQueuedAnimation());
        auto* idle = animation->GetState("idleUse");
        EXPECT_LT(idle->weight(), 0.5f) << "fading in";
        Frames(6); // 0.1 s
        EXPECT_GT(idle->weight(), 0.3f);
        EXPECT_LT(idle->weight(), 0.7f) << "halfway through the fade";
        Frames(12); // past 0.2 s
        EXPECT_NEAR(idle->weight(), 1.0f, 1e-3f);
        EXPECT_FALSE(animation->IsPlaying("activate")) << "the held clip has faded out";
        engine::Object::DestroyImmediate(go);
    }
    engine::Object::DestroyImmediate(rootGo);
}

} // namespace
} // namespace Maroki
