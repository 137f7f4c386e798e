// The editor's sound loading against the game's real bundle: its own list fills every sound list,
// interface clip and the music with nothing left out; a list naming sounds the content lacks, or
// entries of the wrong shape, leaves those out (each missing file logged once) and fills the rest;
// a damaged list fills nothing and breaks nothing; an editor left before its sounds have arrived
// loads none afterwards.
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

class EditorSoundsLoading : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("dolbo");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Dolbo");
        // What the editor scene holds: the character's catalogue, the controller on a "UI" not yet
        // awake, and the music's source.
        character = GameObject::Create("Character");
        catalogue = character->AddComponent<Animation3D>();
        ui = GameObject::Create("UI");
        ui->SetActive(false);
        controller = ui->AddComponent<UserInteraction>();
        music = GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }

    size_t ListSize(const char* name) const { return catalogue->SoundList(name)->size(); }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    Ref<GameObject> character, ui;
    Ref<Animation3D> catalogue;
    Ref<UserInteraction> controller;
    Ref<engine::AudioSource> music;
};

TEST_F(EditorSoundsLoading, TheContentsOwnListFillsEverySoundOverTheNextFramesWithNothingLeftOut) {
    auto everyListFilled = [&] {
        for (std::string_view name : Animation3D::SoundListNames())
            if (catalogue->SoundList(name)->empty()) return false;
        return true;
    };
    ASSERT_TRUE(LoadEditorSounds(ui, character));
    EXPECT_FALSE(music->clip() || controller->charTapClip || !catalogue->SoundList("idle5GiggleClip")->empty())
        << "nothing decoded while the scene is built";
    EXPECT_FALSE(music->playOnAwake()) << "only the controller starts the music";
    ASSERT_TRUE(FramesUntil([&] { return everyListFilled() && controller->buttonUpClip; }, 30.0));
    int takes = 0;
    for (std::string_view name : Animation3D::SoundListNames())
        for (const auto& clip : *catalogue->SoundList(name)) {
            EXPECT_TRUE(clip) << name;
            ++takes;
        }
    EXPECT_GT(takes, 55);
    EXPECT_TRUE(controller->charTapClip && controller->palettebOpenClip);
    ASSERT_TRUE(music->clip()) << "the editor's music";
    EXPECT_GT(music->clip()->length(), 5.0f);
    EXPECT_FALSE(music->isPlaying()) << "the controller has not woken";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "ound"), 0) << "nothing missing";
}

TEST_F(EditorSoundsLoading, AnEditorLeftBeforeItsSoundsArriveLoadsNothingAfterwards) {
    ASSERT_TRUE(LoadEditorSounds(ui, character));
    engine::Object::DestroyImmediate(character); // the catalogue the loads run on goes with the scene
    engine::Object::DestroyImmediate(ui);
    Frames(10);
    EXPECT_FALSE(music->clip());
}

TEST_F(EditorSoundsLoading, SoundsTheContentLacksAreLoggedOnceAndLeftOut) {
    const std::string giggle = "Audio/Animation3D/idle5GiggleClip/idle5GiggleClip_1.ogg";
    const std::string lost = "Audio/Animation3D/idle5GiggleClip/idle5GiggleClip_9.ogg";
    const std::string manifest = R"({
        "lists": {
            "idle5GiggleClip": [")" +
                                 giggle + R"(", ")" + lost + R"(", 7, ""],
            "idle7Laugh1Clip": [")" +
                                 lost + R"("],
            "idle9Sneeze1Clip": ")" +
                                 giggle + R"(",
            "noSuchList": [")" + giggle +
                                 R"("]
        },
        "userInteraction": {"charTapClip": "Audio/UserInteraction/charTapClip.ogg",
                            "cameraClip": "Audio/UserInteraction/NoSuchClip.ogg", "menuButtonClip": null},
        "music": "Audio/Music/EditorMusic.tune"
    })";
    catalogue->SoundList("idle9Sneeze1Clip")->push_back(nullptr); // what was there goes
    const EditorSoundsFilled filled = LoadEditorSounds(ui, character, manifest);

    EXPECT_EQ(filled.clips, 3) << "the one giggle that exists, the tap and the music";
    ASSERT_EQ(ListSize("idle5GiggleClip"), 1u);
    EXPECT_EQ(catalogue->SoundList("idle5GiggleClip")->front()->name(), "idle5GiggleClip_1");
    EXPECT_EQ(ListSize("idle7Laugh1Clip"), 0u) << "its rows stay silent";
    EXPECT_EQ(ListSize("idle9Sneeze1Clip"), 0u) << "a path where a list of takes belongs";
    EXPECT_EQ(ListSize("idle8Breathing2Clip"), 0u) << "a list the content does not name";
    EXPECT_TRUE(controller->charTapClip);
    EXPECT_FALSE(controller->cameraClip);
    EXPECT_FALSE(controller->menuButtonClip);
    EXPECT_TRUE(music->clip());

    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Sound missing: " + lost), 1) << "named twice, logged once";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "NoSuchClip.ogg"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Sound entry for idle5GiggleClip is not a path"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "No sound listed for idle8Breathing2Clip"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "No sound listed for buttonUpClip"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Sound list idle9Sneeze1Clip is not a list"), 1);
    // Three takes of the giggle and the laugh's one, the sneeze, the other 52 lists, 15 interface
    // clips unlisted and two that do not load.
    EXPECT_EQ(filled.missing, 3 + 1 + 1 + 52 + 15 + 2);
}

TEST_F(EditorSoundsLoading, ADamagedListFillsNothingAndBreaksNothing) {
    const std::vector<std::string> damaged = {
        "",
        "{\"lists\": {",
        "[1, 2]",
        "\"text\"",
        R"({"lists": 5, "userInteraction": [], "music": 3})",
        R"({"lists": {"idle5GiggleClip": [[1], {"a": 2}, true]}, "userInteraction": {"charTapClip": 4}})"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        const EditorSoundsFilled filled = LoadEditorSounds(ui, character, text);
        EXPECT_EQ(filled.clips, 0);
        EXPECT_GT(filled.missing, 0);
        EXPECT_EQ(ListSize("idle5GiggleClip"), 0u);
        EXPECT_FALSE(controller->charTapClip);
        EXPECT_FALSE(music->clip());
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "does not read"), 4);
    // Without the character and the controller only the music is there to fill.
    EXPECT_TRUE(LoadEditorSounds(nullptr, nullptr));
    EXPECT_TRUE(FramesUntil([&] { return bool(music->clip()); }));
}

} // namespace
} // namespace Dolbo
