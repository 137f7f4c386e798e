// The character's model as the game loads it from its bundle (Models/friends_rig.mesh, made by
// art/models/friends_rig.py) against the tables written beside it (Models/friends_rig.json, from
// the same script): the rig and its head joint where the scenes find them, the six parts each a
// sub-mesh of its name with both UV sets laid out as painting and stickers read them, a touch
// collider that covers its part, the start paint readable at its size, every clip the catalogue
// and the animation director play, cross-fade safe; and one picture of the creature, headless.
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Dolbo::Testing {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

Vector3 RigVector(const json& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}; }

template <class T>
Ref<T> LoadRigAsset(const std::string& scopedPath) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath);
    if (!reference) return nullptr;
    return VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference)->template assetAs<T>();
}

class FriendsRigTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The game's scope and bundle, as the shell opens them when the game is entered.
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Dolbo");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("dolbo");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        model = LoadRigAsset<engine::SkinnedModel>("Models/friends_rig.mesh");
        ASSERT_TRUE(model) << "the character's model";
        auto text = LoadRigAsset<engine::TextAsset>("Models/friends_rig.json");
        ASSERT_TRUE(text) << "the model's tables";
        table = json::parse(text->text());
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        EngineFixture::TearDown();
    }

    // The vertices the sub-mesh of a part draws.
    std::set<uint32_t> PartVertices(const std::string& part) const {
        const int sub = model->FindSubMesh(part);
        if (sub < 0) return {};
        const auto& indices = model->mesh()->GetIndices(sub);
        return {indices.begin(), indices.end()};
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    Ref<engine::SkinnedModel> model;
    json table;
};

TEST_F(FriendsRigTest, TheRigStandsOnItsBonesWithTheHeadJointWhereTheScenesFindIt) {
    EXPECT_EQ(table.at("rig"), "friends_rig");
    auto root = model->Instantiate(nullptr);
    EXPECT_EQ(root->name(), "friends_rig") << "the clip player's object, found by name";
    const auto& bones = table.at("bones");
    ASSERT_EQ(model->skeleton().size(), bones.size());
    for (const auto& bone : bones) {
        const std::string name = bone.at("name");
        SCOPED_TRACE(name);
        int index = -1;
        for (size_t i = 0; i < model->skeleton().size(); ++i)
            if (model->skeleton()[i].name == name) index = static_cast<int>(i);
        ASSERT_GE(index, 0);
        auto found = root->transform()->Find(model->BonePath(index));
        ASSERT_TRUE(found);
        const auto parent = found->parent();
        ASSERT_TRUE(parent);
        const std::string parentName =
            bone.at("parent").is_null() ? std::string("friends_rig") : bone.at("parent").get<std::string>();
        EXPECT_EQ(parent->gameObject()->name(), parentName);
        // Where the table says, in the engine's axes: the model's mirror into them is the table's.
        EXPECT_LT(glm::length(found->position() - RigVector(bone.at("head"))), 1e-4f);
    }
    auto head = root->transform()->Find("RIG/BIND/spine1_JNT/spine2_JNT/spine3_JNT/head_JNT");
    ASSERT_TRUE(head) << "face parts are children of the head joint, found on this path";
    EXPECT_EQ(table.at("headJoint"), "RIG/BIND/spine1_JNT/spine2_JNT/spine3_JNT/head_JNT");
    // At rest the head joint's axes are the model's: a face part's local position is in them.
    EXPECT_GT(std::abs(glm::dot(head->rotation(), engine::Quaternion(1, 0, 0, 0))), 0.9999f);
    // The creature stands on y = 0 and looks towards -z, at a camera in front of it.
    const engine::Bounds bounds = model->mesh()->bounds();
    EXPECT_NEAR(bounds.center.y - bounds.extents.y, 0.0f, 1e-3f);
    EXPECT_EQ(RigVector(table.at("front")), Vector3(0, 0, -1));
}

TEST_F(FriendsRigTest, EachPartIsASubMeshOfItsNameWithBothUvSetsLaidOutForPaintAndStickers) {
    const auto& mesh = *model->mesh();
    ASSERT_FALSE(mesh.uv().empty());
    ASSERT_EQ(mesh.uv2().size(), mesh.uv().size()) << "a second UV set on every vertex";
    const struct {
        const char* part;
        int layer;
        int touchLayer;
    } parts[] = {{"Head", 11, 25}, {"Body", 10, 26}, {"ArmL", 8, 27},
                 {"ArmR", 9, 28},  {"LegL", 12, 29}, {"LegR", 13, 29}};
    ASSERT_EQ(table.at("parts").size(), std::size(parts));
    size_t triangles = 0;
    for (size_t k = 0; k < std::size(parts); ++k) {
        const auto& c = parts[k];
        SCOPED_TRACE(c.part);
        const json& part = table.at("parts").at(k);
        EXPECT_EQ(part.at("name"), c.part);
        EXPECT_EQ(part.at("layer"), c.layer);
        EXPECT_EQ(part.at("tag"), "BodyPart");
        const int sub = model->FindSubMesh(c.part);
        ASSERT_GE(sub, 0) << "the part's sub-mesh, by its material's name";
        triangles += mesh.GetIndices(sub).size() / 3;
        const std::set<uint32_t> vertices = PartVertices(c.part);
        ASSERT_GT(vertices.size(), 50u);
        const Vector3 a = RigVector(part.at("axis").at(0)), b = RigVector(part.at("axis").at(1));
        const Vector3 axis = b - a;
        const Vector3 middle = (a + b) * 0.5f;
        // UV1: v is the height along the part from its lowest end, so a band of rows is a band
        // around it; u goes round. UV0: v rises along it too, u goes round with the seam at the
        // back (+z), where both u 0 and u 1 stand at the same points.
        std::vector<std::pair<float, Vector2>> along;
        float worst = 0;
        std::map<std::array<long, 3>, std::set<int>> seam;
        for (uint32_t v : vertices) {
            const Vector3 p = mesh.vertices()[v];
            const float h = glm::dot(p - a, axis) / glm::dot(axis, axis);
            const Vector2 uv0 = mesh.uv()[v], uv1 = mesh.uv2()[v];
            worst = std::max(worst, std::abs(uv1.y - h));
            EXPECT_TRUE(uv0.x >= 0 && uv0.x <= 1 && uv1.x >= 0 && uv1.x <= 1 && uv0.y >= 0 && uv0.y <= 1);
            EXPECT_FLOAT_EQ(uv0.x, uv1.x) << "both sets go round alike";
            along.push_back({h, uv0});
            if (uv0.x == 0.0f || uv0.x == 1.0f) {
                seam[{std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}].insert(int(uv0.x));
                if (uv0.y > 0.01f && uv0.y < 0.99f) {
                    EXPECT_GT(p.z, middle.z) << "the seam is at the back";
                }
            }
        }
        EXPECT_LT(worst, 2e-3f) << "UV1 v against the height along the part";
        std::sort(along.begin(), along.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (size_t i = 1; i < along.size(); ++i)
            EXPECT_LE(along[i - 1].second.y, along[i].second.y + 1e-3f) << "UV0 v rises along the part";
        size_t joined = 0;
        for (const auto& [point, us] : seam) joined += us.size() == 2;
        EXPECT_GE(joined, 5u) << "points of the seam carry u 0 on one side and u 1 on the other";

        // The touch collider: the part's name and "Collider", on its touch layer, covering the part.
        const json& touch = part.at("touchCollider");
        const std::string name = touch.at("name");
        EXPECT_EQ(name, std::string(c.part) + "Collider");
        EXPECT_EQ(name.substr(0, name.rfind('C')), c.part) << "the part's name, less 8 from the last C";
        EXPECT_EQ(touch.at("tag"), "BodyColliders");
        EXPECT_EQ(touch.at("layer"), c.touchLayer);
        EXPECT_EQ(touch.at("shape"), "capsule");
        const Vector3 centre = RigVector(touch.at("center")), dir = RigVector(touch.at("direction"));
        const float radius = touch.at("radius").get<float>();
        const float half = touch.at("height").get<float>() / 2 - radius;
        EXPECT_NEAR(glm::length(dir), 1.0f, 1e-4f);
        for (uint32_t v : vertices) {
            const Vector3 p = mesh.vertices()[v] - centre;
            const float s = std::clamp(glm::dot(p, dir), -half, half);
            ASSERT_LE(glm::length(p - dir * s), radius + 1e-4f) << "a vertex outside the touch collider";
        }
        bool boneFound = false;
        for (const auto& bone : model->skeleton()) boneFound |= bone.name == touch.at("bone").get<std::string>();
        EXPECT_TRUE(boneFound) << "the touch collider follows a bone of the rig";

        // The start paint: readable, square, at its size, the base colour at the back.
        const std::string paint = part.at("paint");
        EXPECT_EQ(paint, "Textures/Character/" + std::string(c.part) + "_paint.png");
        auto texture = LoadRigAsset<engine::Texture2D>(paint);
        ASSERT_TRUE(texture) << paint;
        EXPECT_TRUE(texture->isReadable()) << "painting writes rows into it";
        EXPECT_EQ(texture->width(), part.at("paintSize").get<int>());
        EXPECT_EQ(texture->height(), texture->width());
        const engine::Color back = texture->GetPixelBilinear(0.02f, 0.6f);
        EXPECT_NEAR(back.r, 0.96f, 0.01f);
        EXPECT_NEAR(back.g, 0.62f, 0.01f);
        EXPECT_NEAR(back.b, 0.32f, 0.01f);
    }
    EXPECT_EQ(size_t(mesh.subMeshCount()), std::size(parts)) << "nothing but the six parts";
    EXPECT_GT(triangles, 2000u);
    EXPECT_LT(triangles, 6000u) << "a few thousand triangles in all";
}

TEST_F(FriendsRigTest, EveryClipTheCatalogueAndTheDirectorPlayIsOnTheRigAtItsLength) {
    const auto& catalogue = table.at("catalogue");
    ASSERT_EQ(catalogue.size(), 83u) << "the catalogue's entries";
    std::set<std::string> names;
    for (const auto& entry : catalogue) {
        const std::string e = entry.at("entry"), clip = entry.at("clip");
        EXPECT_EQ(clip, e == "PoseArmsReaction" ? "PoseArmsReaction1" : e) << "an entry plays its own name";
        EXPECT_TRUE(model->GetClip(clip)) << clip;
        names.insert(clip);
    }
    std::vector<std::string> director;
    for (const char* word : {"Head", "Chest", "LeftArm", "RightArm", "Legs"})
        director.push_back(std::string("Pose") + word + "Freeze");
    for (const char* n : {"1", "2", "3"})
        for (const char* stage : {"Start", "Loop"}) director.push_back(std::string("Rotate") + n + stage);
    EXPECT_EQ(table.at("directorClips").get<std::vector<std::string>>(), director);
    for (const auto& clip : director) {
        EXPECT_TRUE(model->GetClip(clip)) << clip;
        names.insert(clip);
    }
    EXPECT_EQ(names.size(), 94u);
    ASSERT_EQ(table.at("clips").size(), 94u);
    EXPECT_EQ(model->clips().size(), 94u) << "no clip but those";

    // Each clip at its length, keying every bone (a cross-fade leaves no bone where the last clip
    // put it), and joined to what is played before and after it: a loop ends where it began; a
    // pose's or a spin's start leads from rest into its loop, a pose's stop from its loop to rest;
    // the two falling intros drop in from above; every other clip starts and ends at rest.
    std::map<std::string, engine::Quaternion> rest;
    for (size_t i = 0; i < model->skeleton().size(); ++i)
        rest[model->BonePath(int(i))] = model->skeleton()[i].localRotation;
    auto rotationAt = [&](const engine::AnimationClip& clip, const std::string& path, float t) {
        float q[4] = {0, 0, 0, 0};
        const char* parts[] = {"localRotation.w", "localRotation.x", "localRotation.y", "localRotation.z"};
        for (const auto& binding : clip.curves())
            for (int k = 0; k < 4; ++k)
                if (binding.path == path && binding.property == parts[k]) q[k] = binding.curve.Evaluate(t);
        return glm::normalize(engine::Quaternion(q[0], q[1], q[2], q[3]));
    };
    auto ends = [](const std::string& name, const std::string& suffix) {
        return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    for (const auto& entry : table.at("clips")) {
        const std::string name = entry.at("name");
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.count(name));
        auto clip = model->GetClip(name);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), entry.at("length").get<float>(), 0.5f / 24) << "the clip's length";
        std::set<std::string> keyed;
        for (const auto& binding : clip->curves())
            if (binding.property == "localRotation.w") keyed.insert(binding.path);
        EXPECT_EQ(keyed.size(), rest.size()) << "every bone keyed";
        const bool loops = entry.at("loop");
        Ref<engine::AnimationClip> from, into;
        if (ends(name, "Start")) into = model->GetClip(name.substr(0, name.size() - 5) + "Loop");
        if (ends(name, "Stop")) from = model->GetClip(name.substr(0, name.size() - 4) + "Loop");
        const bool dropsIn = name == "Intro4_Falling" || name == "Intro5_Falling";
        EXPECT_EQ(ends(name, "Start") || ends(name, "Stop"), bool(into || from)) << "a start or stop has its loop";
        for (const auto& [path, restRotation] : rest) {
            const engine::Quaternion first = rotationAt(*clip, path, 0), last = rotationAt(*clip, path, clip->length());
            if (loops) {
                EXPECT_GT(std::abs(glm::dot(first, last)), 0.9995f) << path << " loops without a jump";
                continue;
            }
            const engine::Quaternion begin = from ? rotationAt(*from, path, 0) : restRotation;
            const engine::Quaternion end = into ? rotationAt(*into, path, 0) : restRotation;
            if (!dropsIn) {
                EXPECT_GT(std::abs(glm::dot(first, begin)), 0.9995f) << path << " starts in place";
            }
            EXPECT_GT(std::abs(glm::dot(last, end)), 0.9995f) << path << " ends in place";
        }
    }
}

TEST_F(FriendsRigTest, TheCreatureShowsItsPaintAndWavesInAHeadlessPicture) {
    engine::WindowSettings settings;
    settings.width = 270;
    settings.height = 480;
    settings.headless = true;
    auto window = engine::Window::Create(settings);
    ASSERT_NE(window, nullptr) << "no headless GL context";
    window->SetSize(settings.width, settings.height);
    engine::RenderTexture::SetActive(nullptr);
    // Lit, its colour from the part's paint; UV1's v rebuilt from UV0's (the rings' angle), so
    // that the picture needs nothing but the plain vertex layout.
    engine::ShaderDesc d;
    d.name = "Dolbo/Testing/Friends Rig Paint";
    d.vertexSource = R"(
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Paint;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_Paint = vec2(a_UV.x, 0.5 - 0.5 * cos(3.14159265 * a_UV.y));
}
)";
    d.fragmentSource = R"(
uniform sampler2D _MainTex;
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Paint;
void main() {
    vec4 albedo = texture(_MainTex, v_Paint);
    o_Color = vec4(albedo.rgb * PipkinLighting(v_World, normalize(v_Normal)), 1.0);
}
)";
    d.properties = {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(1), "white"}};
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.zWrite = true;
    d.lit = true;
    auto shader = engine::Shader::Register(std::move(d));
    auto root = model->Instantiate(nullptr);
    std::vector<Ref<engine::Material>> materials;
    for (const auto& name : model->subMeshMaterials()) {
        auto m = engine::MakeRef<engine::Material>(shader);
        m->SetMainTexture(LoadRigAsset<engine::Texture2D>("Textures/Character/" + name + "_paint.png"));
        materials.push_back(m);
    }
    root->GetComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterials(materials);
    auto animation = root->GetComponent<engine::Animation>();
    animation->Play("CharacterIdle6WaveRHand");
    (*animation)["CharacterIdle6WaveRHand"]->SetTime(1.2f);
    (*animation)["CharacterIdle6WaveRHand"]->SetSpeed(0);
    animation->Sample();

    auto cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0.3f, -0.9f});
    cameraObject->transform()->LookAt({0, 0.27f, 0});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(45);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.62f, 0.86f, 0.8f, 1));
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(10);
    auto light = engine::GameObject::Create("Light");
    light->transform()->SetRotation(engine::Quaternion(glm::radians(Vector3(40, -30, 0))));
    light->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);
    engine::RenderSettings::SetAmbientLight(engine::Color(0.45f, 0.45f, 0.5f, 1));
    Frames(2);
    if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
        engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / "dolbo_friends_rig.png").string());
    auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    auto pixels = shot->GetPixels32();
    const auto image = engine::testing::Image::FromBottomUp(shot->width(), shot->height(),
                                                            reinterpret_cast<const uint8_t*>(pixels.data()));
    // The warm apricot body fills the middle of the picture; the cream belly shows in front.
    auto warmth = [&](int x, int y) {
        const uint8_t* p = image.At(x, y);
        return int(p[0]) - int(p[2]);
    };
    int warm = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) warm += warmth(x, y) > 60;
    EXPECT_GT(warm, image.width * image.height / 8) << "the creature's colour covers much of the picture";
    EXPECT_LT(warmth(2, 2), 0) << "the backdrop in the corner";
}

} // namespace
} // namespace Dolbo::Testing
