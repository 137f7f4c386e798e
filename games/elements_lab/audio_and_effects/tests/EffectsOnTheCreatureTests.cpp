// The effects on the real creature in a real physics world: a frozen creature is frozen again at
// scene start into the ice block, whose break thaws it; an exploded one bursts into minis, is put
// away, and comes back where the last mini merged; its heavy landings shake the jars.
#include "games/elements_lab/audio_and_effects/BlobEffectLoader.h"

#include "games/elements_lab/audio_and_effects/BlobIceBlock.h"
#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/MiniBlob.h"
#include "games/elements_lab/audio_and_effects/MiniBlobController.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/B2DGasBlob.h"
#include "games/elements_lab/creature/B2DIceBlob.h"
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobStatusData.h"

#include "games/kit/physics2d/B2DWorld.h"

#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Zintra {
namespace {

// Sets up the world, the templates and the description before a creature exists; the tests then
// make theirs with MakeCreature, which needs all three.
class EffectsOnTheCreature : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Set after the base SetUp so that it is not overwritten there. It matches a physics step
        // to a frame at 60 a second.
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        RegisterEffectTemplates();
        BlobEffectLoader::SetTemplateSource(BuildEffectTemplateForPath);
        std::string error;
        element =
            BlobDescription::FromJsonText(R"({"$type":"Zintra.BlobDescription","name":"Fx","AtomicNumber":7})", error);
        // A failed assertion in SetUp keeps the test body from running, so no test goes on with a
        // null description.
        ASSERT_TRUE(element) << error;
        // Gives the one element for whatever name is asked. The lambda reads the member through
        // this, so it must not be called once the fixture is gone.
        BlobController::SetDescriptionLookup([this](const std::string&) { return element; });
        engine::GameObject::Create("World")->AddComponent<GamesKit::B2DWorld>()->CollisionManager = true;
    }

    // The creature as the lab puts it together, with the effect loader beside it; started.
    engine::Ref<BlobController> MakeCreature(const BlobStatusData& status) {
        BlobController::savedMainDescription() = element;
        // A copy of the status: the controller works on its own data, and a test's local status
        // does not change with it.
        BlobController::savedStatusData() = std::make_shared<BlobStatusData>(status);
        auto go = engine::GameObject::Create("Creature");
        // Kept inactive while it is put together, so that no component starts before the others
        // and MainDescription are there.
        go->SetActive(false);
        go->AddComponent<engine::MeshFilter>();
        go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<B2DBlob>();
        go->AddComponent<B2DMeshBlob>();
        go->AddComponent<B2DGasBlob>();
        go->AddComponent<BlobDrag>();
        auto bc = go->AddComponent<BlobController>();
        bc->MainDescription = element;
        // Made before the creature is switched on, so both go through their first frame together,
        // as at the start of a scene.
        engine::GameObject::Create("Effects")->AddComponent<BlobEffectLoader>();
        go->SetActive(true);
        Frames(1);
        return bc;
    }

    engine::Ref<BlobDescription> element;
};

TEST_F(EffectsOnTheCreature, AFrozenCreatureIsFrozenAgainIntoTheIceWhoseBreakThawsIt) {
    BlobStatusData status;
    status.Frozzen = true;
    auto bc = MakeCreature(status);
    Frames(3);
    ASSERT_TRUE(BlobIceBlock::Instance()) << "the freeze made the ice block";
    EXPECT_TRUE(bc->Frozen());
    // The frozen flag alone would not show that the bodies were swapped; the current body has to
    // be the ice one.
    EXPECT_EQ(bc->CurrentBody(), bc->IceBody());
    auto ice = BlobIceBlock::Instance();
    EXPECT_EQ(ice->Hp(), ice->MaxHp);
    // One hit of the full points breaks the block at once. The thaw waits for the end of the
    // frame, hence the frames that follow.
    ice->Hit({0.5f, 0.5f}, ice->MaxHp, false);
    Frames(2);
    EXPECT_FALSE(bc->Frozen()) << "the break thawed it";
    EXPECT_NEAR(bc->StatusData->Coldness, 70.0f, 0.5f) << "thawed cold";
}

TEST_F(EffectsOnTheCreature, AnExplodedCreatureBurstsIntoMinisAndComesBackWhereTheLastOneIs) {
    BlobStatusData status;
    status.Exploded = true;
    auto bc = MakeCreature(status);
    auto controllers = engine::Object::FindObjectsOfType<MiniBlobController>();
    ASSERT_EQ(controllers.size(), 1u);
    // auto makes a copy of the list, so these four references stay in place while the controller's
    // own list shrinks with each merge.
    auto minis = controllers[0]->MiniBlobs();
    ASSERT_EQ(minis.size(), 4u);
    Frames(1);
    EXPECT_FALSE(bc->gameObject()->activeSelf()) << "put away";
    // The first mini is marked as held, which makes it the one the others merge into.
    minis[0]->IsDraged = true;
    // The bodies set the minis' places at each physics step; the touch is checked right after.
    for (size_t i = 1; i < minis.size(); ++i) {
        minis[i]->transform()->SetPosition(minis[0]->transform()->position());
        // Called by hand, before a physics step can move the mini back to its body. Each round
        // merges one mini, so three rounds take the list from 4 to 1.
        controllers[0]->Update();
    }
    ASSERT_EQ(controllers[0]->MiniBlobs().size(), 1u);
    // Copied now, because the last mini moves on or goes away in the frames below.
    const auto last = minis[0]->transform()->position();
    Frames(80);
    EXPECT_TRUE(bc->gameObject()->activeSelf()) << "back";
    EXPECT_FALSE(bc->Exploded());
    // One unit of room, as the creature's body can move after it comes back.
    EXPECT_NEAR(bc->transform()->position().x, last.x, 1.0f);
}

TEST_F(EffectsOnTheCreature, HeavyLandingsOfTheCreatureShakeTheJars) {
    auto bc = MakeCreature(BlobStatusData{});
    auto jarObject = engine::GameObject::Create("Jar");
    jarObject->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    auto jar = jarObject->AddComponent<BlobShake>();
    // Raised by hand, so the test needs no real fall. The landing is at the jar's own place with
    // strength 1, where the lift is 0.75 r: with r from 0.8 to 1.2 the start height is between 1.6
    // and 1.9.
    bc->OnBlobHeavyCollision.Invoke(1.0f, {0.0f, 1.0f}, {3.0f, 1.0f, 0.0f});
    EXPECT_TRUE(jar->IsShaking());
    EXPECT_GT(jar->StartHeight(), 1.0f);
    engine::Object::Destroy(jarObject);
    // Lets the destroyed jar drop its subscription, so the second landing does not call into an
    // object that is gone.
    Frames(1);
    bc->OnBlobHeavyCollision.Invoke(1.0f, {0.0f, 1.0f}, {3.0f, 1.0f, 0.0f}); // nobody left to shake
}

} // namespace
} // namespace Zintra
