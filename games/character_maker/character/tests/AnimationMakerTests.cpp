// The row author's aid: hand-edited keys play on every face part of the scene, and the row is
// appended as a catalogue table entry to the developer folder only.
#include "games/character_maker/character/AnimationMaker.h"

#include "games/character_maker/character/AnimControl.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Dolbo;
using engine::GameObject;

namespace {

// The scene holds no character: a rig with one two-second clip, a single sprite tagged Eye, and
// the maker on an object of its own.
class AnimationMakerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto rig = GameObject::Create("friends_rig");
        auto clips = rig->AddComponent<engine::Animation>();
        clips->SetPlayAutomatically(false);
        auto clip = engine::MakeRef<engine::AnimationClip>();
        clip->SetLength(2.0f);
        clips->AddClip(clip, "PoseHeadReaction");
        // Any eye in the scene, not only the character's.
        auto eye = GameObject::Create("Eye_3");
        eye->SetTag("Eye");
        sprite = eye->AddComponent<engine::SpriteAnimator>();
        for (const char* n : {"Eye_3_Happy_1", "Eye_3_HappyReverse_1"})
            sprite->AddClip({n, {engine::MakeRef<engine::Sprite>()}});
        maker = GameObject::Create("Maker")->AddComponent<AnimationMaker>();
        // The maker gets one frame before its row is written, so whatever it does on its first
        // frame comes before these values and can't replace them.
        Frames(1);
        maker->anim3D = "PoseHeadReaction";
        // The two lists run in parallel: HAPPY belongs to 0.1 s and NEUTRAL to 0.5 s, as the saved
        // entry below pairs them. Keep them the same length.
        maker->faceExprEyes = {Expressions::HAPPY, Expressions::NEUTRAL};
        maker->anim2dTimeEyes = {0.1f, 0.5f};
    }
    void TearDown() override {
        // The folder is a static and would outlive the test. The saving test needs it empty when
        // it starts.
        AnimationMaker::saveFolder.clear();
        EngineFixture::TearDown();
    }
    engine::Ref<engine::SpriteAnimator> sprite;
    engine::Ref<AnimationMaker> maker;
};

TEST_F(AnimationMakerTest, EditedKeysPlayOnTheScenesFacePartsWhileTheClipPlays) {
    maker->PlayAnim();
    // Twelve steps of 1/16 s make 0.75 s, past both keys and well inside the two-second clip. The
    // neutral key shows as the reverse of the happy face before it.
    Frames(12, 1.0 / 16);
    EXPECT_EQ(sprite->currentClipName(), "Eye_3_HappyReverse_1");
    // Forty more steps bring the total to 3.25 s, beyond the clip's 2 s, so the maker must have
    // switched play off by itself.
    Frames(40, 1.0 / 16);
    EXPECT_FALSE(maker->play) << "ends with its clip";
}

TEST_F(AnimationMakerTest, SavingAppendsATableEntryToTheDeveloperFolderOnly) {
    EXPECT_FALSE(maker->Save());
    EXPECT_FALSE(std::filesystem::exists("AnimSave.txt")) << "nothing in the working folder";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "no developer folder"), 1);

    engine::testing::TempDir dev("anim-save");
    AnimationMaker::saveFolder = dev.path();
    ASSERT_TRUE(maker->Save());
    // Saved twice because the second save must add to the file and not replace it; the text read
    // back is the same block two times.
    ASSERT_TRUE(maker->Save());
    std::ifstream in(dev.path() / "AnimSave.txt");
    std::stringstream text;
    text << in.rdbuf();
    // The test never sets 0.2f, 0.0f or true, so they come from the maker itself. An empty mouth
    // list is written as {}, an empty sound as nullptr with its name in a comment.
    const std::string block = "        // PoseHeadReaction: 2 eye keys, 0 mouth keys\n"
                              "        {\"PoseHeadReaction\", 0.2f,\n"
                              "         {{HAPPY, 0.1f},\n"
                              "          {NEUTRAL, 0.5f}},\n"
                              "         {},\n"
                              "         nullptr /* sound \"\" */, 0.0f, true},\n\n";
    EXPECT_EQ(text.str(), block + block);
}

} // namespace
