// The plant template builder over a real model (the engine's sample rig): the plant's named root,
// the model's tree under it at the template's scale with its renderer and clips, and the bare root
// when there is no model.
#include "games/plant_lab/kit/PlantTemplate.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

using PlantTemplates = engine::testing::EngineFixture;

// The macro must expand to a string literal, since it is joined to the file name by literal
// concatenation.
const std::filesystem::path kRig = PIPKIN_ENGINE_ART_DIR "/sample_rig.mesh";

// Stands in for the importer: one dependency path resolves to the rig on disk and every other
// gives null, which is what the "Ghost" case below relies on.
engine::AssetImportContext RigContext() {
    engine::AssetImportContext context;
    context.path = "Plants/Test_prefab.prefab";
    context.kind = "template";
    // Captures nothing and reads only the namespace-level kRig, so the callback stays valid once
    // the context is returned.
    context.loadDependency = [](std::string_view path, const engine::Type&) -> engine::Ref<engine::Object> {
        if (path != "Models/rig.mesh") return nullptr;
        std::string error;
        return engine::SkinnedModel::Load(kRig, error);
    };
    return context;
}

TEST_F(PlantTemplates, ATemplateHoldsItsModelsTreeAtItsScaleUnderTheNamedRoot) {
    auto context = RigContext();
    auto root = BuildPlantTemplate(nlohmann::json{{"name", "FlowerLily"}, {"model", "Models/rig.mesh"}, {"scale", 0.5}},
                                   &context);
    // An ASSERT, because the lines below dereference the root; a null one has to end the test
    // here.
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "FlowerLily");
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(1.0f)) << "the root stays unscaled for its parent";
    auto model = root->transform()->Find(kPlantModelChild);
    ASSERT_TRUE(model);
    // The 0.5 sits on the model child alone, so a parent that sets the root's scale to 2 gets a
    // model at 2 * 0.5 = 1 instead of overwriting the template's scale.
    EXPECT_EQ(model->localScale(), engine::Vector3(0.5f));
    EXPECT_TRUE(model->gameObject()->GetComponent<engine::SkinnedMeshRenderer>());
    auto clips = model->gameObject()->GetComponent<engine::Animation>();
    ASSERT_TRUE(clips);
    EXPECT_GT(model->childCount(), 0) << "the bones";

    const struct {
        const char* what;
        nlohmann::json params;
        // Text of the one error expected; null leaves the error log unchecked for that case.
        const char* log;
    } bare[] = {{"no model named", {{"name", "AlgaeWaterMelonSnow"}}, nullptr},
                {"a model that does not load", {{"name", "Ghost"}, {"model", "Models/none.mesh"}}, "does not load"}};
    for (const auto& c : bare) {
        // A missing or failed model must still give a root, only without children.
        auto plant = BuildPlantTemplate(c.params, &context);
        ASSERT_TRUE(plant) << c.what;
        EXPECT_EQ(plant->transform()->childCount(), 0) << c.what;
        if (c.log) {
            EXPECT_EQ(CountLogs(engine::LogType::Error, c.log), 1) << c.what;
        }
    }
}

} // namespace
} // namespace Gruvio
