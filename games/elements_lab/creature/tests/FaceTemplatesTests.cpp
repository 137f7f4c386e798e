// The face and voice template builders: a face over a real model (the engine's sample rig until
// the faces' own models come) with its clips' wrap modes, material and eyelid marker, a bare face
// when the model does not load, and a voice whose groups become full names once its copy wakes.
#include "games/elements_lab/creature/FaceTemplates.h"

#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/creature/BlobVoice.h"
#include "games/elements_lab/kit/tests/SoundFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetImporters.h"
#include "engine/core/AwakeBatch.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Zintra {
namespace {

using engine::Ref;

// The art directory is a string literal the build defines, joined to the file name at compile
// time, so the rig is found wherever the tests run from.
const std::filesystem::path kRig = PIPKIN_ENGINE_ART_DIR "/sample_rig.mesh";

class FaceTemplates : public testing::SoundFixture {
protected:
    // An import context that answers only two paths: the material path gives the fixture's own
    // instance, and the model path loads the sample rig from disk whatever type is asked for. Any
    // other path gives null, which is how a missing model is staged. The lambda captures the
    // fixture, so a context must not outlive its test.
    engine::AssetImportContext RigContext() {
        engine::AssetImportContext context;
        context.path = "Blob/Faces/Test.prefab";
        context.kind = "template";
        context.loadDependency = [this](std::string_view path, const engine::Type&) -> Ref<engine::Object> {
            if (path == "Materials/FaceMat.mat") return material;
            if (path != "Models/rig.mesh") return nullptr;
            std::string error;
            return engine::SkinnedModel::Load(kRig, error);
        };
        return context;
    }
    // One instance for the whole test, so the renderer's material can be compared by identity.
    Ref<engine::Material> material = engine::MakeRef<engine::Material>(nullptr);
};

TEST_F(FaceTemplates, AFaceIsItsModelsTreeWithItsLoopsMaterialAndMarker) {
    auto context = RigContext();
    // Idle asks for a loop, Wave declines one and Walk is left out, which gives the three outcomes
    // checked below: Loop, Once and Default.
    const auto params = nlohmann::json::parse(R"({"model": "Models/rig.mesh", "material": "Materials/FaceMat.mat",
        "BlobFaceMetaData": {"EyeLidControl": true},
        "clips": {"Idle": {"seconds": 1.0, "loop": true}, "Wave": {"loop": false}, "Absent": {"loop": true}}})");
    Ref<engine::GameObject> face;
    {
        // The braces close the template scope before anything is instantiated, so the copy made
        // further down is an ordinary object and not another template.
        engine::TemplateScope scope;
        face = BuildFaceTemplate(params, &context);
    }
    ASSERT_TRUE(face);
    auto anim = face->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim);
    EXPECT_FALSE(anim->playAutomatically());
    EXPECT_EQ(anim->GetState("Idle")->wrapMode(), engine::WrapMode::Loop);
    EXPECT_EQ(anim->GetState("Wave")->wrapMode(), engine::WrapMode::Once);
    EXPECT_EQ(anim->GetState("Walk")->wrapMode(), engine::WrapMode::Default) << "a clip the file does not name";
    auto renderer = face->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sharedMaterial(), material);
    auto meta = face->GetComponent<BlobFaceMetaData>();
    ASSERT_TRUE(meta);
    EXPECT_TRUE(meta->EyeLidControl);
    EXPECT_GT(face->transform()->childCount(), 0) << "the bones";

    // A copy keeps the loops.
    auto copy = engine::Object::Instantiate(face);
    EXPECT_EQ(copy->GetComponent<engine::Animation>()->GetState("Idle")->wrapMode(), engine::WrapMode::Loop);

    // Both ways to end up without a model: no name at all, and a name the context answers with
    // null. Either must still give an object, with no bones and no marker.
    const struct {
        const char* what;
        nlohmann::json params;
    } bare[] = {{"no model named", nlohmann::json::object()},
                {"a model that does not load", {{"model", "Models/none.mesh"}}}};
    for (const auto& c : bare) {
        SCOPED_TRACE(c.what);
        auto none = BuildFaceTemplate(c.params, &context);
        ASSERT_TRUE(none);
        EXPECT_EQ(none->transform()->childCount(), 0);
        EXPECT_FALSE(none->GetComponent<BlobFaceMetaData>()) << "no marker without one in the file";
    }
    // A total taken after the loop, so it belongs with the table above: a new failing row can
    // change it.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "does not load"), 2);
}

TEST_F(FaceTemplates, AVoiceCopyWakesWithFullNamesOnce) {
    // The clip sits under the path that the folder and the short name make together. It is the
    // only name in the hit group, so Hit has just one clip it can pick.
    AddClip("Audio/voices/name/hit1.wav");
    // Two groups are malformed on purpose: anticipation is a bare string and tickle is a list
    // holding a number. They account for the two warnings expected below, and the bad string must
    // not end up as a name.
    const auto params = nlohmann::json::parse(
        R"({"folder": "voices/name/", "happy": ["happy1", "happy2"], "hit": ["hit1"], "pickedUp": ["pickedUp1"],
            "anticipation": "wait", "tickle": [3]})");
    Ref<engine::GameObject> voiceTemplate;
    {
        engine::TemplateScope scope;
        voiceTemplate = BuildVoiceTemplate(params);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "is not a list of names"), 2);
    auto authored = voiceTemplate->GetComponent<BlobVoice>();
    EXPECT_EQ(authored->hit, std::vector<std::string>{"hit1"}) << "a template never wakes";
    auto live = engine::Object::Instantiate(voiceTemplate);
    auto voice = live->GetComponent<BlobVoice>();
    // The folder goes straight in front of each name, so its own trailing slash is the separator:
    // "voices/name/" and "happy1" give "voices/name/happy1".
    EXPECT_EQ(voice->happy, (std::vector<std::string>{"voices/name/happy1", "voices/name/happy2"}));
    EXPECT_TRUE(voice->anticipation.empty());
    EXPECT_EQ(BlobVoice::Instance().get(), voice.get());
    voice->Hit();
    ASSERT_TRUE(voice->lastSource);
    EXPECT_EQ(voice->lastSource->clip(), clips["Audio/voices/name/hit1.wav"]);
    // Copied from the woken voice, whose names are already full. Adding the folder a second time
    // would give "voices/name/voices/name/hit1".
    auto again = engine::Object::Instantiate(live)->GetComponent<BlobVoice>();
    EXPECT_EQ(again->hit, std::vector<std::string>{"voices/name/hit1"}) << "a copy of a woken voice keeps its names";
}

} // namespace
} // namespace Zintra
