// The animals' art from the game's real bundle: each kind's close-up and overview model carries every
// bone of its rig and every clip of its kind, with the footstep, stroke and breath events the
// animals' sounds and sleep listen for and nothing else; no clip scales a bone, and the loops end
// where they start; the overview model shares the close-up's rig and clips on fewer triangles;
// every bone rests upright with its z to the animal's right (the axis the slope fix turns legs,
// head and tail about), so the top of the head rests as the head turn's look straight ahead; the
// normal palette gives back each vertex's colour; and each kind's template asset names only clips,
// bones, models, pictures and sounds the bundle has, kinds, foods and day times that exist, and
// runs faster than 1.2 walks.
#include "games/nature/base/NatureEnums.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include "games/kit/scene/ScopedAsset.h"
#include "games/kit/sound/AnimalAudioHub.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature::Testing {
namespace {

using nlohmann::json;

const std::vector<std::string> kQuadBones = {"Body",        "Neck",  "Head",  "TopHead", "Mouth", "Nose",
                                             "ThinkBubble", "EarL",  "EarR",  "Tail",    "LegFL", "LegFR",
                                             "LegBL",       "LegBR", "PawFL", "PawFR",   "PawBL", "PawBR"};
const std::vector<std::string> kBirdBones = {"Body", "Head",  "TopHead", "Mouth", "Nose", "ThinkBubble",
                                             "Tail", "WingL", "WingR",   "LegL",  "LegR"};
const std::vector<std::string> kQuadClips = {"idle",   "walk", "run",      "lookAround", "goToSleep",    "sleep",
                                             "wakeUp", "swim", "idleSwim", "eatHappy",   "eatVeryHappy", "eatSad"};
const std::vector<std::string> kBirdClips = {"fly",  "glide",      "peck1",     "peck2", "peck3",
                                             "idle", "lookAround", "goToSleep", "sleep", "wakeUp"};
// The clips the blend plays on and on.
const char* const kLoops[] = {"idle", "walk", "run", "sleep", "swim", "idleSwim", "fly"};
const std::set<std::string> kEventNames = {"HeavyFootStep", "LightFootStep", "WaterFootStep", "BreathIn", "BreathOut"};

struct ArtKind {
    const char* name;  // the template's kind ("Hare")
    const char* model; // its models' name ("hare")
    bool bird;
    bool dives;
};
const ArtKind kKinds[] = {{"Bird", "bird", true, false},  {"Hare", "hare", false, false},
                          {"Bear", "bear", false, false}, {"Fox", "fox", false, false},
                          {"Deer", "deer", false, false}, {"Beaver", "beaver", false, true},
                          {"Wolf", "wolf", false, false}};

// The events each clip must fire, by name and count; every other clip fires none.
std::map<std::string, std::map<std::string, int>> ExpectedEvents(const ArtKind& kind) {
    const std::string k = kind.model;
    std::map<std::string, std::map<std::string, int>> events = {{k + "_sleep", {{"BreathIn", 1}, {"BreathOut", 1}}}};
    if (!kind.bird) {
        events[k + "_walk"] = {{"LightFootStep", 4}}; // one per paw
        events[k + "_run"] = {{"HeavyFootStep", 4}};
        events[k + "_swim"] = {{"WaterFootStep", 4}}; // one per stroke, as the strokes' paw order lists them
        events[k + "_idleSwim"] = {{"WaterFootStep", 4}};
    }
    return events;
}

std::vector<std::string> ClipNames(const ArtKind& kind) {
    std::vector<std::string> names;
    for (const auto& c : kind.bird ? kBirdClips : kQuadClips) names.push_back(std::string(kind.model) + "_" + c);
    if (kind.dives) names.push_back(std::string(kind.model) + "_dive");
    return names;
}

bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.z - b.z) < 1e-3f;
}

class AnimalArtTest : public testing::FeldraBundleFixture {
protected:
    static engine::Ref<engine::SkinnedModel> Model(const std::string& name) {
        return GamesKit::LoadScopedAsset<engine::SkinnedModel>("Models/" + name + ".mesh");
    }
    static json Asset(const std::string& path) {
        auto text = GamesKit::LoadScopedAsset<engine::TextAsset>(path);
        return text ? json::parse(text->bytesString(), nullptr, false) : json();
    }
    static std::set<std::string> BoneNames(const engine::SkinnedModel& model) {
        std::set<std::string> names;
        for (const auto& bone : model.skeleton()) names.insert(bone.name);
        return names;
    }
};

TEST_F(AnimalArtTest, EveryModelCarriesItsRigsBonesAndItsKindsClipsWithTheirEvents) {
    for (const ArtKind& kind : kKinds)
        for (const std::string suffix : {"", "_lod"}) {
            const std::string name = kind.model + suffix;
            SCOPED_TRACE(name);
            auto model = Model(name);
            ASSERT_TRUE(model) << "the model is in the bundle";
            const auto bones = BoneNames(*model);
            for (const auto& bone : kind.bird ? kBirdBones : kQuadBones) EXPECT_TRUE(bones.count(bone)) << bone;

            const auto expected = ExpectedEvents(kind);
            for (const auto& clipName : ClipNames(kind)) {
                SCOPED_TRACE(clipName);
                auto clip = model->GetClip(clipName);
                ASSERT_TRUE(clip);
                EXPECT_GT(clip->length(), 0.2f);
                std::map<std::string, int> counted;
                for (const auto& e : clip->events()) {
                    EXPECT_TRUE(kEventNames.count(e.functionName)) << e.functionName;
                    EXPECT_GE(e.time, 0.0f);
                    EXPECT_LE(e.time, clip->length());
                    ++counted[e.functionName];
                }
                using Counts = std::map<std::string, int>;
                // The clips turn and move bones but never scale them: the body-part scales an
                // animal is given (its growth stage, its own proportions) stay under every clip.
                // A loop ends in the pose it starts with.
                const bool loops = std::any_of(std::begin(kLoops), std::end(kLoops), [&](const char* loop) {
                    return clipName == std::string(kind.model) + "_" + loop;
                });
                for (const auto& curve : clip->curves()) {
                    EXPECT_EQ(curve.property.rfind("localScale", 0), std::string::npos) << curve.path;
                    const auto& keys = curve.curve.keys();
                    ASSERT_GE(keys.size(), 2u) << curve.path << " " << curve.property;
                    if (loops) {
                        EXPECT_NEAR(keys.front().value, keys.back().value, 2e-3f)
                            << curve.path << " " << curve.property;
                    }
                }
                auto it = expected.find(clipName);
                const Counts none;
                EXPECT_EQ(counted, it == expected.end() ? none : it->second);
            }
        }
    // The loader plays these two of the hare's.
    auto hare = Model("hare");
    ASSERT_TRUE(hare);
    EXPECT_TRUE(hare->GetClip("hare_idle"));
    EXPECT_TRUE(hare->GetClip("hare_lookAround"));
}

TEST_F(AnimalArtTest, TheOverviewModelSharesTheCloseUpsRigAndClipsOnFewerTriangles) {
    for (const ArtKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto zoom = Model(kind.model);
        auto lod = Model(std::string(kind.model) + "_lod");
        ASSERT_TRUE(zoom && lod);
        ASSERT_EQ(zoom->skeleton().size(), lod->skeleton().size());
        for (size_t i = 0; i < zoom->skeleton().size(); ++i) {
            EXPECT_EQ(zoom->skeleton()[i].name, lod->skeleton()[i].name);
            EXPECT_EQ(zoom->BonePath(int(i)), lod->BonePath(int(i)));
        }
        ASSERT_EQ(zoom->clips().size(), lod->clips().size());
        for (const auto& clip : zoom->clips()) {
            auto other = lod->GetClip(clip->name());
            ASSERT_TRUE(other) << clip->name();
            EXPECT_FLOAT_EQ(clip->length(), other->length()) << clip->name();
            EXPECT_EQ(clip->events().size(), other->events().size()) << clip->name();
        }
        const auto triangles = [](const engine::SkinnedModel& m) { return m.mesh()->GetTriangles(0).size() / 3; };
        EXPECT_LT(triangles(*lod) * 2, triangles(*zoom)) << "at most half the triangles";
        EXPECT_GT(triangles(*lod), 100u);
    }
}

TEST_F(AnimalArtTest, EveryBoneRestsUprightWithItsZToTheAnimalsRight) {
    for (const ArtKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto model = Model(kind.model);
        ASSERT_TRUE(model);
        auto tree = model->Instantiate(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
        ASSERT_TRUE(tree);
        // The model faces the engine's forward (+z), its right is +x.
        for (int i = 0; i < int(model->skeleton().size()); ++i) {
            SCOPED_TRACE(model->BonePath(i));
            auto bone = tree->transform()->Find(model->BonePath(i));
            ASSERT_TRUE(bone);
            EXPECT_TRUE(Near(bone->up(), {0, 1, 0}));
            EXPECT_TRUE(Near(bone->forward(), {1, 0, 0})) << "its z is the animal's right";
            EXPECT_TRUE(Near(bone->right(), {0, 0, -1})) << "its x points back, as a look ahead turned a quarter";
        }
        // Standing on the ground: the feet at the model's origin.
        EXPECT_NEAR(model->mesh()->bounds().min().y, 0.0f, 0.02f);
    }
}

TEST_F(AnimalArtTest, TheNormalPictureHoldsEachVertexsOwnColourWhereItsUvPoints) {
    // The looks' pictures are palettes the models' UV0 points into: the normal one must give back
    // the model's own vertex colours, or the polar and variant pictures paint the wrong parts.
    for (const ArtKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto model = Model(kind.model);
        auto picture =
            GamesKit::LoadScopedAsset<engine::Texture2D>(std::string("Textures/Animals/") + kind.name + "Normal.png");
        ASSERT_TRUE(model && picture);
        ASSERT_TRUE(picture->isReadable());
        const auto& colours = model->mesh()->colors32();
        const auto& uvs = model->mesh()->uv();
        ASSERT_EQ(colours.size(), uvs.size());
        ASSERT_FALSE(colours.empty());
        int off = 0;
        for (size_t i = 0; i < uvs.size(); i += 7) {
            const engine::Color texel =
                picture->GetPixel(int(uvs[i].x * picture->width()), int(uvs[i].y * picture->height()));
            const engine::Color32 c = colours[i];
            const float d =
                std::max({std::abs(texel.r * 255 - c.r), std::abs(texel.g * 255 - c.g), std::abs(texel.b * 255 - c.b)});
            if (d > 12 && ++off <= 3)
                ADD_FAILURE() << "vertex " << i << " (" << int(c.r) << ", " << int(c.g) << ", " << int(c.b)
                              << ") finds (" << texel.r * 255 << ", " << texel.g * 255 << ", " << texel.b * 255
                              << ") at (" << uvs[i].x << ", " << uvs[i].y << ")";
        }
        EXPECT_EQ(off, 0);
    }
}

TEST_F(AnimalArtTest, EachTemplateAssetNamesOnlyWhatTheBundleHas) {
    std::set<std::string> kinds, foods, dayTimes;
    for (int i = 0; i < kAnimalCategoryCount; ++i) kinds.insert(ToString(static_cast<AnimalCategory>(i)));
    for (int i = 0; i < kFoodCategoryCount; ++i) foods.insert(ToString(static_cast<FoodCategory>(i)));
    for (int i = 0; i < 4; ++i) dayTimes.insert(ToString(static_cast<DayTime>(i)));

    for (const ArtKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const json asset = Asset(std::string("Animals/") + kind.name + ".json");
        ASSERT_TRUE(asset.is_object()) << "the template asset is a JSON object";
        EXPECT_EQ(asset.value("AnimalCategory", ""), kind.name);
        auto zoom = Model(asset.value("model", "").substr(std::string("Models/").size()));
        auto lod = Model(asset.value("lodModel", "").substr(std::string("Models/").size()));
        ASSERT_TRUE(zoom && lod) << "both models are in the bundle";

        // Every clip a section names is a clip of both models.
        std::vector<std::string> clips;
        for (const char* section : {"animal", "terrestrial", "beaver", "flyer"}) {
            if (!asset.contains(section)) continue;
            for (const auto& [key, value] : asset[section].items()) {
                if (key.find("Animation") == std::string::npos) continue;
                if (value.is_string()) clips.push_back(value);
                for (const auto& v : value.is_array() ? value : json::array()) clips.push_back(v);
            }
        }
        EXPECT_GE(clips.size(), kind.bird ? 10u : 12u);
        for (const auto& clip : clips) {
            EXPECT_TRUE(zoom->GetClip(clip)) << clip;
            EXPECT_TRUE(lod->GetClip(clip)) << clip;
        }
        if (!kind.bird) {
            const json& t = asset["terrestrial"];
            for (const auto& [clip, window] : {std::pair{"EatHappyAnimation", "EatHappyChewRange"},
                                               std::pair{"EatVeryHappyAnimation", "EatVeryHappyChewRange"}}) {
                auto c = zoom->GetClip(t.value(clip, ""));
                ASSERT_TRUE(c && t[window].is_array() && t[window].size() == 2u) << window;
                EXPECT_LT(t[window][0].get<float>(), t[window][1].get<float>()) << window;
                EXPECT_LT(t[window][1].get<float>(), c->length()) << "the chewing ends inside " << clip;
            }
            auto sad = zoom->GetClip(t.value("EatSadAnimation", ""));
            ASSERT_TRUE(sad);
            EXPECT_LT(t.value("EatSadReactionTime", 99.0f), sad->length());
        }

        // The bones the components look for are bones of the rig.
        const auto bones = BoneNames(*zoom);
        const json& b = asset["bones"];
        for (const char* key : {"HeadBone", "TopHeadBone", "TailBone", "MouthBone", "NoseBone", "ThinkBubbleBone"})
            EXPECT_TRUE(bones.count(b.value(key, ""))) << key;
        for (const char* key : {"Paws", "extremities"})
            for (const auto& bone : b[key]) EXPECT_TRUE(bones.count(bone.get<std::string>())) << key << " " << bone;
        EXPECT_EQ(b["Paws"].size(), kind.bird ? 0u : 4u);

        // Kinds, foods and day times by their names.
        const json& a = asset["animal"];
        for (const char* key : {"FleeFromAnimalCategories", "ChaseAnimalCategories", "FlockAnimalCategories"})
            for (const auto& v : a[key]) EXPECT_TRUE(kinds.count(v.get<std::string>())) << key << " " << v;
        for (const char* key : {"LovedFood", "DislikedFood"})
            for (const auto& v : a[key]) EXPECT_TRUE(foods.count(v.get<std::string>())) << key << " " << v;
        for (const auto& v : a["SleepTimes"]) EXPECT_TRUE(dayTimes.count(v.get<std::string>())) << v;

        // A run faster than 1.2 walks, so the walk-to-run blend never divides by zero.
        const json& m = asset["movement"];
        EXPECT_GT(m["RunSpeedRange"][0].get<float>(), 1.2f * m["WalkSpeedRange"][1].get<float>());

        // The looks' pictures and the sound set.
        const json& look = asset["look"];
        for (const char* key : {"PolarTexture", "VariantTexture"})
            EXPECT_TRUE(GamesKit::LoadScopedAsset<engine::Texture2D>(look.value(key, "") + ".png")) << key;
        const std::string hubPath = look.value("AnimalAudioHub", "");
        const json hubJson = Asset(hubPath + ".json");
        ASSERT_TRUE(hubJson.is_object()) << hubPath;
        auto hub = GamesKit::Zuduze::ReadAnimalAudioHub(
            hubJson, [](std::string_view clip) { return AudioHub::LoadClip(clip); }, hubPath);
        ASSERT_TRUE(hub);
        EXPECT_TRUE(hub->Eat && hub->EatIntense && hub->EatSniff && hub->Appear && hub->AmbientSounds);
        EXPECT_EQ(bool(hub->FlyOff), kind.bird) << "only the bird flies off";
        for (const auto* effect : {&hub->Eat, &hub->Appear, &hub->AmbientSounds})
            if (*effect) {
                EXPECT_FALSE((*effect)->Clips.empty());
                for (const auto& clip : (*effect)->Clips) EXPECT_GT(clip->length(), 0.05f) << "a rendered sound";
            }
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature::Testing
