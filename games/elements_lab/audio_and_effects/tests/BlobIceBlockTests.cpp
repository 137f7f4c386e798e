// The ice block's crack stages from its hit points (a half goes to the even neighbour), its pooled
// crack effects and the break that thaws the creature once.
#include "games/elements_lab/audio_and_effects/BlobIceBlock.h"

#include "games/elements_lab/audio_and_effects/EffectTemplates.h"
#include "games/elements_lab/audio_and_effects/tests/EffectTestCreature.h"
#include "games/elements_lab/creature/B2DIceBlob.h"

#include "engine/core/AssetImporters.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"

#include "engine/render/Renderer.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using IceBlock = engine::testing::EngineFixture;

// The rows fit the share of health lost times the last index, rounded with halves going to even.
// With 10 points and 5 meshes, 8 gives 0.2 * 4 = 0.8, so 1; 6.25 gives 1.5, so 2; 3.75 gives 2.5,
// also 2; 1.25 gives 3.5, so 4, while 1.26 gives 3.496 and stays at 3.
TEST_F(IceBlock, HitPointsPickTheCrackStage) {
    const struct {
        float hp;
        int mesh;
    } cases[] = {{10, 0}, {9, 0}, {8, 1}, {6.25f, 2}, {5, 2}, {3.75f, 2}, {1.25f, 4}, {1.26f, 3}, {0, 4}};
    for (const auto& c : cases) EXPECT_EQ(BlobIceBlock::MeshIndexFor(c.hp, 10.0f, 5), c.mesh) << "hp " << c.hp;
    // With a maximum of 0 there is no share to work out, so the whole mesh is shown.
    EXPECT_EQ(BlobIceBlock::MeshIndexFor(3.0f, 0.0f, 5), 0) << "no health to lose";
    // -1 stands for no mesh, so a caller must check it before it indexes the list.
    EXPECT_EQ(BlobIceBlock::MeshIndexFor(3.0f, 10.0f, 0), -1) << "no meshes";
}

// The steps build on each other: the hit points and the count of crack effects run on from one hit
// to the next, so a hit added or moved changes the numbers expected further down.
TEST_F(IceBlock, DragsAndKnocksCrackItAndTheBreakThawsTheCreatureOnce) {
    testing::EffectTestCreature creature;
    creature.Install();
    auto block = engine::Object::Instantiate(BuildEffectTemplateForPath("Blob/BlobIceBlock"));
    auto ice = block->GetComponent<BlobIceBlock>();
    ASSERT_TRUE(ice);
    EXPECT_EQ(BlobIceBlock::Instance(), ice);
    EXPECT_EQ(ice->transform()->parent(), creature.object->transform()) << "it rides with the creature";
    EXPECT_EQ(ice->ShownMesh(), 0);

    // The ice body on the block reports its chips to it.
    block->GetComponent<B2DIceBlob>()->OnIceHit({0.5f, 0.5f}, 1.0f, false);
    EXPECT_FLOAT_EQ(ice->Hp(), 9.0f);
    // Back to 10 points, so the table starts from a whole block. The count of crack effects is not
    // set back: the chip above still counts in the total of 12 below.
    ice->Reset();

    // One drag start (1), then contacts of 0.5 each.
    const struct {
        float dmg;
        float hp;
        int mesh;
    } steps[] = {{1.0f, 9.0f, 0}, {0.5f, 8.5f, 1}, {0.5f, 8.0f, 1}, {1.75f, 6.25f, 2}, {2.5f, 3.75f, 2}};
    for (const auto& s : steps) {
        ice->Hit({0.5f, 0.5f}, s.dmg, false);
        EXPECT_FLOAT_EQ(ice->Hp(), s.hp);
        EXPECT_EQ(ice->ShownMesh(), s.mesh) << "hp " << s.hp;
    }
    // One chip, five steps and these six hits make 12 effects, two more than the pool holds. They
    // take 0.6 off 3.75, so the block still stands at about 3.15.
    for (int i = 0; i < 6; ++i) ice->Hit({0.5f, 0.5f}, 0.1f, true);
    // NextHitEffect is a running count and not a place in the pool, which is why it can pass ten.
    EXPECT_EQ(ice->NextHitEffect(), 12) << "the ten pooled cracks came round again";
    EXPECT_EQ(creature.Count("iceBreak"), 0);
    // Far more damage than is left: the points must stop at 0 and not go below, and the last crack
    // stage must show.
    ice->Hit({0.5f, 0.5f}, 100.0f, false);
    EXPECT_EQ(ice->Hp(), 0.0f);
    EXPECT_EQ(ice->ShownMesh(), 4);
    EXPECT_EQ(creature.Count("iceBreak"), 1);
    // The sound plays within the hit, but the thaw does not, so code that calls Hit cannot count
    // on a thawed creature when it returns.
    EXPECT_EQ(creature.unfreezes, 0) << "the break waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(creature.unfreezes, 1);
    // Only the drawing is switched off; the block and its component stay, which is what lets Reset
    // bring it back below.
    EXPECT_FALSE(block->GetComponent<engine::Renderer>()->enabled());
    ice->Hit({0.5f, 0.5f}, 1.0f, false);
    Frames(1);
    EXPECT_EQ(creature.unfreezes, 1) << "a broken block breaks once";

    // Reset has to undo the break as well as the damage: points, mesh and renderer all return.
    ice->Reset();
    EXPECT_EQ(ice->Hp(), 10.0f);
    EXPECT_EQ(ice->ShownMesh(), 0);
    EXPECT_TRUE(block->GetComponent<engine::Renderer>()->enabled());
}

TEST_F(IceBlock, TheContentFileNamesItsCrackMeshesAndEffectsAndWhatDoesNotLoadIsLoggedAndStoodInFor) {
    RegisterEffectTemplates();
    engine::AssetImportContext context;
    context.path = "Blob/BlobIceBlock.prefab";
    context.kind = "template";
    // Stands in for the asset loader. It captures the context by reference because the nested
    // build passes the same context on, so the context must outlive the calls.
    context.loadDependency = [&](std::string_view path, const engine::Type&) -> engine::Ref<engine::Object> {
        // Tested first, so that a missing .prefab comes back as null and not as the mesh that
        // other paths get.
        if (path.find("Missing") != std::string_view::npos) return nullptr;
        // The content names this effect without an ending; the match works only because the
        // builder adds .prefab before it asks.
        if (path == "Blob/Effects/IceHit.prefab")
            return engine::TemplateRegistry::Build("Zintra.EffectGroup",
                                                   {{"particles", {{{"burst", 8}, {"loop", false}}}}}, context);
        auto mesh = engine::MakeRef<engine::Mesh>();
        // The mesh carries its path as its name, so the checks below can tell which file went to
        // which slot.
        mesh->SetName(std::string(path));
        return mesh;
    };
    nlohmann::json meshes = nlohmann::json::array();
    for (int k = 0; k < 5; ++k) meshes.push_back("Models/BlobIceBlock" + std::to_string(k) + ".mesh");
    // 12 differs from the 10 points of the block built by path, so the check on MaxHp shows that
    // the content was read.
    const nlohmann::json content = {{"MaxHp", 12.0},
                                    {"iceMeshes", meshes},
                                    {"HitEffectTemplate", "Blob/Effects/IceHit"},
                                    {"DieEffectTemplate", "Blob/Effects/MissingBreak"},
                                    {"B2DIceBlob", {{"CollisionMesh", "Models/BlobIceBlockCollision.mesh"}}}};
    auto templ = engine::TemplateRegistry::Build("Zintra.BlobIceBlock", content, context);
    ASSERT_TRUE(templ);
    auto ice = templ->GetComponent<BlobIceBlock>();
    EXPECT_EQ(ice->MaxHp, 12.0f);
    ASSERT_EQ(ice->iceMeshes.size(), 5u);
    EXPECT_EQ(ice->iceMeshes.front()->name(), "Models/BlobIceBlock0.mesh");
    EXPECT_EQ(ice->iceMeshes.back()->name(), "Models/BlobIceBlock4.mesh");
    EXPECT_EQ(templ->GetComponent<B2DIceBlob>()->CollisionMesh->name(), "Models/BlobIceBlockCollision.mesh");
    ASSERT_TRUE(ice->HitEffectTemplate);
    EXPECT_EQ(ice->HitEffectTemplate->GetComponent<engine::ParticleSystem>()->emission().bursts.size(), 1u);
    ASSERT_TRUE(ice->DieEffectTemplate) << "a stand-in break";
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Blob/Effects/MissingBreak.prefab does not load"), 1);

    auto bare =
        engine::TemplateRegistry::Build("Zintra.BlobIceBlock", {{"iceMeshes", {"Models/Missing.mesh"}}}, context);
    ASSERT_TRUE(bare);
    // One mesh is named and it does not load, yet the block still gets a full set of kIceStages
    // meshes, so its crack stages always have something to show.
    EXPECT_EQ(bare->GetComponent<BlobIceBlock>()->iceMeshes.size(), static_cast<size_t>(kIceStages));
    // An effect name the builder does not know gives a null template, so callers must test the
    // result.
    EXPECT_FALSE(engine::TemplateRegistry::Build(kEffectTemplateName, {{"effect", "BlobNothing"}}, context));
}

} // namespace
} // namespace Zintra
