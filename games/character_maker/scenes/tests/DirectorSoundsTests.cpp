// The director's and the drag rotation's sounds against the game's real bundle: its own list fills
// the three voice lists and the creaks with nothing left out; a list naming sounds the content
// lacks, or entries of the wrong shape, leaves those out (logged) and fills the rest; a damaged
// list fills nothing.
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/RotationManager3D.h"
#include "games/character_maker/scenes/GameScenes.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// Loads the game's bundle, then hands lists as JSON text to LoadDirectorSounds together with two
// bare objects, one carrying the director and one the drag rotation. The call returns how many
// clips it placed and how many entries it missed, and the tests compare both counts with the sizes
// of the components' own lists. SetUp has to finish loading before a test reads the list or fills
// from it.
class DirectorSoundsLoading : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("dolbo");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        // Being done only means the request has ended, so the bundle itself is checked separately.
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Dolbo");
        character = GameObject::Create("Character");
        character->SetActive(false); // placed, not started
        director = character->AddComponent<CharacterAnimation>();
        camera = GameObject::Create("Main Camera");
        // Made inactive before its component is added, as with the character.
        camera->SetActive(false);
        rotation = camera->AddComponent<RotationManager3D>();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when SetUp stopped at a fatal assertion, hence the null
        // check. The bundle is released before the base fixture takes down what its own SetUp
        // prepared.
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }
    std::string OwnList() const {
        auto text = bundle->assetBundle()->LoadAsset<engine::TextAsset>(
            "Assets/Games/Dolbo/Content/_Resources_/Manifests/DirectorSounds.json");
        // A list that can't be loaded comes back as empty text, which the first test asserts
        // against before filling.
        return text ? text->text() : std::string();
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    Ref<GameObject> character, camera;
    Ref<CharacterAnimation> director;
    Ref<RotationManager3D> rotation;
};

TEST_F(DirectorSoundsLoading, TheGamesOwnListFillsEveryVoiceAndCreak) {
    const std::string own = OwnList();
    ASSERT_FALSE(own.empty()) << "the list is built into the bundle";
    const auto filled = LoadDirectorSounds(character, camera, own);
    EXPECT_EQ(filled.missing, 0);
    // Three voice lists of 3 clips and 4 creaks: 3 * 3 + 4 = 13.
    EXPECT_EQ(filled.clips, 13);
    for (const auto* list : {&director->happyClips, &director->surprisedClips, &director->pleasedClips})
        EXPECT_EQ(list->size(), 3u);
    EXPECT_EQ(rotation->rotateClips.size(), 4u);
}

TEST_F(DirectorSoundsLoading, WhatTheListGetsWrongIsLeftOutAndTheRestFilled) {
    const std::string happy = R"("Audio/CharacterAnimation/happyClips/happyClips_1.ogg")";
    const std::string creak = R"("Audio/RotationManager3D/rotateClips/rotateClips_2.ogg")";
    struct Case {
        const char* what;
        std::string text;
        int clips, missing;
        size_t happyClips, rotateClips;
    };
    // An empty array misses nothing, while each bad entry, and each list that is absent or not an
    // array, counts as one. In the second case 3, "" and the {} make 3 missing, and the creak is
    // the one clip; text that can't be parsed counts as 1 in total.
    const std::vector<Case> cases = {
        {"a sound the content lacks",
         R"({"happyClips": [)" + happy + R"(, "Audio/nothing.ogg"], "surprisedClips": [],
          "pleasedClips": [], "rotateClips": [)" +
             creak + "]}",
         2, 1, 1, 1},
        {"entries of the wrong shape", R"({"happyClips": [3, ""], "surprisedClips": {}, "pleasedClips": [],
          "rotateClips": [)" + creak + "]}",
         1, 3, 0, 1},
        {"lists left out", R"({"happyClips": [)" + happy + "]}", 1, 3, 1, 0},
        {"a damaged list", "{\"happyClips\": [", 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The components are shared by all the cases, so a clip left from the case before would
        // spoil the sizes: the damaged list expects 0 happy clips right after a case that placed
        // one.
        director->happyClips.clear();
        rotation->rotateClips.clear();
        const auto filled = LoadDirectorSounds(character, camera, c.text);
        EXPECT_EQ(filled.clips, c.clips);
        EXPECT_EQ(filled.missing, c.missing);
        EXPECT_EQ(director->happyClips.size(), c.happyClips);
        EXPECT_EQ(rotation->rotateClips.size(), c.rotateClips);
    }
    // Without the drag rotation only the voices fill.
    const auto filled = LoadDirectorSounds(character, nullptr, OwnList());
    // The 3 * 3 voices; with no camera object the list's 4 creaks count neither as filled nor as
    // missing.
    EXPECT_EQ(filled.clips, 9);
    EXPECT_EQ(filled.missing, 0);
}

} // namespace
} // namespace Dolbo
