// The lab's 3-D models as the game loads them from its bundle (Models/<name>.mesh, made by
// art/models/<name>.py): each plant with the bones the character's parts search by name and
// pattern, both clips keying every animated bone and none that moves by code (the idle a seamless loop, the greeting
// from rest to rest with the right leaf raised between), its four colour regions and its face; each prop standing on
// the floor at its size in warm vertex colours; one headless picture of each and of the lab put
// together, drawn with the lab's shaders (written to PIPKIN_SHOTS_DIR when it is set, to look at);
// the shared materials on the lab's shaders; and the back button's picture.
#include "games/plant_lab/base/tests/GameBundleFixture.h"
#include "games/plant_lab/kit/PlantShaders.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::Color;
using engine::Ref;
using engine::Vector3;

// Each name serves as the file stem under Models/, as the name the instantiated root must carry
// and as the key into kPictureColors, whose at() throws for a plant with no entry. A plant added
// here needs four colours there, and exactly the bones of kPlantBones.
const char* const kPlants[] = {"FlowerLily", "AlgaeWaterMelonSnow"};
// Compared as a whole set, so an extra bone fails a plant as surely as a missing one. The names
// ending in "_anim" also set how many bones the clip test expects to find keyed.
const std::set<std::string> kPlantBones = {"body_jnt",       "root_jnt_anim",       "spine_jnt_anim",
                                           "head_jnt_anim",  "flower_jnt_anim",     "leaf_l_jnt_anim",
                                           "leaf_l_tip_jnt", "leaf_r_jnt_anim",     "leaf_r_tip_jnt",
                                           "leg_l_jnt_phys", "leg_l_knee_jnt_phys", "leg_l_foot_jnt_phys",
                                           "leg_r_jnt_phys", "leg_r_knee_jnt_phys", "leg_r_foot_jnt_phys"};

// The colour sets the pictures are drawn in (the plants' own, as their blueprints choose them).
const std::map<std::string, std::array<Color, 4>> kPictureColors = {
    {"FlowerLily",
     {Color(0.965f, 0.835f, 0.541f), Color(0.361f, 0.722f, 0.361f), Color(0.957f, 0.604f, 0.69f),
      Color(0.561f, 0.812f, 0.353f)}},
    {"AlgaeWaterMelonSnow",
     {Color(0.969f, 0.639f, 0.71f), Color(0.486f, 0.769f, 0.369f), Color(1.0f, 0.945f, 0.957f),
      Color(0.878f, 0.478f, 0.576f)}}};

class LabModelsTest : public GameBundleFixture {
protected:
    // The tests look shaders up by name and expect loaded materials to carry them, yet none of
    // them registers a shader itself; that rests on this hook.
    void BeforeBundle() override { RegisterPlantShaders(); }

    // Goes from key to reference, from reference to request, and from request to the asset as T. A
    // failure at either of the first two steps gives null instead of a crash, so callers assert on
    // the result before they use it.
    template <class T>
    static Ref<T> Load(const std::string& key) {
        auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(key);
        if (!reference) return nullptr;
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<T>(reference);
        return request ? request->template assetAs<T>() : nullptr;
    }
};

// A bone's rotation in a clip at a time (its rest rotation where the clip does not key it).
engine::Quaternion RotationAt(const engine::AnimationClip& clip, const std::string& path, float t,
                              const engine::Quaternion& rest) {
    // Starts from the rest rotation in w, x, y, z order, the order of parts below. A component
    // without a curve keeps its rest value, so a bone that the clip leaves alone comes back at
    // rest.
    float q[4] = {rest.w, rest.x, rest.y, rest.z};
    const char* parts[] = {"localRotation.w", "localRotation.x", "localRotation.y", "localRotation.z"};
    for (const auto& binding : clip.curves())
        for (int k = 0; k < 4; ++k)
            if (binding.path == path && binding.property == parts[k]) q[k] = binding.curve.Evaluate(t);
    // The four components are interpolated separately, which does not keep the quaternion at unit
    // length. Halfway between (1, 0, 0, 0) and (0.707, 0.707, 0, 0) the length is about 0.92, and
    // AngleDegrees would read that shortfall as extra turn.
    return glm::normalize(engine::Quaternion(q[0], q[1], q[2], q[3]));
}

float AngleDegrees(const engine::Quaternion& a, const engine::Quaternion& b) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the doubling: 0.7071 gives 45 degrees, so a turn of 90. The absolute value makes q and -q,
    // which are the same rotation, count as equal. The cap at 1 keeps rounding from handing acos a
    // value it answers with NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

// 1 red, 2 green, 3 blue, 4 black, as the colour-swap shader reads a vertex's colour.
int RegionOf(const engine::Color32& c) {
    // A region needs one channel above 200 and the others below 50, so a blend of two regions
    // matches none: (255, 0, 0) is region 1, while (128, 128, 0) falls through to 0.
    if (c.r > 200 && c.g < 50 && c.b < 50) return 1;
    if (c.g > 200 && c.r < 50 && c.b < 50) return 2;
    if (c.b > 200 && c.r < 50 && c.g < 50) return 3;
    if (c.r < 50 && c.g < 50 && c.b < 50) return 4;
    // Zero marks a vertex between regions; the region test demands that no plant vertex gets it.
    return 0;
}

TEST_F(LabModelsTest, EachPlantCarriesTheBonesItsPartsSearchAndBothClipsKeyEveryAnimatedBone) {
    // Tells knee from hip by name: "leg_l_knee_jnt_phys" matches, "leg_l_jnt_phys" does not. Both
    // are checked below, since a pattern that also took the hip would pick the wrong joint.
    const std::regex knee(".*knee.*phys");
    for (const char* name : kPlants) {
        SCOPED_TRACE(name);
        auto model = Load<engine::SkinnedModel>(std::string("Models/") + name + ".mesh");
        ASSERT_TRUE(model) << "the plant's model";
        std::set<std::string> bones;
        for (const auto& bone : model->skeleton()) bones.insert(bone.name);
        EXPECT_EQ(bones, kPlantBones);
        // Taken from the skeleton itself and not from the set above, because a set folds repeated
        // names into one and could hide bones beyond the limit.
        EXPECT_LE(model->skeleton().size(), size_t(engine::Shader::kMaxGpuBones)) << "skinned on the GPU";
        auto root = model->Instantiate(nullptr);
        EXPECT_EQ(root->name(), name);
        // Finds the bone's index by name, then walks the instance along that bone's path, so it
        // proves both that the skeleton lists the bone and that the instance has it in the same
        // place. A name the skeleton lacks gives null.
        auto find = [&](const std::string& bone) -> Ref<engine::Transform> {
            for (size_t i = 0; i < model->skeleton().size(); ++i)
                if (model->skeleton()[i].name == bone) return root->transform()->Find(model->BonePath(int(i)));
            return nullptr;
        };
        // The body bone holds the animated root (whose children the body scales), and the legs.
        auto body = find("body_jnt"), animRoot = find("root_jnt_anim");
        ASSERT_TRUE(body && animRoot);
        EXPECT_EQ(animRoot->parent(), body);
        for (const char* side : {"l", "r"}) {
            SCOPED_TRACE(side);
            auto hip = find(std::string("leg_") + side + "_jnt_phys");
            ASSERT_TRUE(hip);
            EXPECT_EQ(hip->parent(), body);
            // With exactly one child, GetChild(0) can only be the knee; a second child would make
            // the choice depend on child order.
            ASSERT_EQ(hip->childCount(), 1);
            auto kneeBone = hip->GetChild(0);
            EXPECT_TRUE(std::regex_search(kneeBone->gameObject()->name(), knee)) << kneeBone->gameObject()->name();
            EXPECT_FALSE(std::regex_search(hip->gameObject()->name(), knee));
            auto foot = find(std::string("leg_") + side + "_foot_jnt_phys");
            ASSERT_TRUE(foot);
            EXPECT_EQ(foot->parent(), kneeBone);
            // Heights are read in the pose Instantiate leaves, before any clip plays, and must
            // fall strictly from hip to knee to foot.
            EXPECT_GT(hip->position().y, kneeBone->position().y);
            EXPECT_GT(kneeBone->position().y, foot->position().y);
            EXPECT_NEAR(foot->position().y, 0.0f, 0.02f) << "the foot on the ground, under the plant's origin";
        }
        // The left leg stands on the model's left: +x in the engine, where a model looks along -z.
        EXPECT_GT(find("leg_l_jnt_phys")->position().x, 0.0f);
        // Six animated bones: the root, spine, head, flower and both leaves. The leaf tips are spring
        // bones, which a clip's keys would hold still, so they carry no "_anim".
        int animated = 0;
        for (const auto& bone : bones) animated += bone.find("_anim") != std::string::npos;
        EXPECT_EQ(animated, 6);
        for (const char* tip : {"leaf_l_tip_jnt", "leaf_r_tip_jnt"}) EXPECT_TRUE(find(tip)) << tip;

        std::set<std::string> clips;
        for (const auto& clip : model->clips()) clips.insert(clip->name());
        // An exact match for both plants: a clip added to a model, renamed or left out fails here
        // until this list agrees.
        EXPECT_EQ(clips, (std::set<std::string>{"Idle",
                                                "Hello",
                                                "IdleLookAround",
                                                "IdleStretch",
                                                "IdleDance",
                                                "Jump",
                                                "JumpB",
                                                "JumpC",
                                                "JumpBuildup",
                                                "ReactionSurprised",
                                                "Tap",
                                                "ReactionLookLeft",
                                                "ReactionLookRight",
                                                "ReactionYummy",
                                                "ReactionHate",
                                                "ReactionPuke",
                                                "EatLoop",
                                                "TasteLoop",
                                                "StationLikeStart",
                                                "StationLikeLoop",
                                                "StationLikeEnd",
                                                "StationDislikeStart",
                                                "StationDislikeLoop",
                                                "StationDislikeEnd",
                                                "EvolutionBuildupStart",
                                                "EvolutionSpit",
                                                "EvolutionFart"}));
        // The loops end as they begin; the one-shots the animator plays between its idle loops
        // start and end at rest.
        const struct {
            const char* clip;
            // In seconds. A value such as 14.0f / 24 is about 0.583.
            float length;
            // Chooses the check on the end poses: a loop's last pose must equal its first,
            // whatever that is, while a one-shot must have the rest pose at both ends.
            bool loops;
        } expected[] = {{"Idle", 3.0f, true},
                        {"Hello", 1.5f, false},
                        {"IdleLookAround", 2.5f, false},
                        {"IdleStretch", 2.5f, false},
                        {"IdleDance", 2.0f, false},
                        {"Jump", 14.0f / 24, false},
                        {"JumpB", 14.0f / 24, false},
                        {"ReactionSurprised", 1.0f, false},
                        {"ReactionYummy", 28.0f / 24, false},
                        {"EvolutionSpit", 28.0f / 24, false},
                        {"EatLoop", 1.0f, true},
                        {"StationLikeLoop", 1.5f, true},
                        {"StationDislikeLoop", 2.0f, true}};
        for (const auto& e : expected) {
            SCOPED_TRACE(e.clip);
            auto clip = model->GetClip(e.clip);
            ASSERT_TRUE(clip);
            // The margin is half of a 24th of a second, about 0.021, so Jump passes between
            // roughly 0.5625 and 0.604.
            EXPECT_NEAR(clip->length(), e.length, 0.5f / 24);
            std::set<std::string> keyed;
            size_t byCode = 0;
            // One component stands for each whole channel: localRotation.w for the turn and
            // localPosition.x for the place. A fully keyed bone thus adds two entries to the set,
            // however many curves it has.
            for (const auto& binding : clip->curves())
                if (binding.property == "localRotation.w" || binding.property == "localPosition.x") {
                    keyed.insert(binding.path + " " + binding.property);
                    // The bone's name is the last part of its path. Without a slash rfind gives
                    // npos, and npos + 1 wraps to 0, so the whole path is taken as the name.
                    const std::string bone = binding.path.substr(binding.path.rfind('/') + 1);
                    // The length is tested first because size() - 5 would wrap round for a shorter
                    // name and make compare throw.
                    if (bone.size() < 5 || bone.compare(bone.size() - 5, 5, "_anim") != 0) ++byCode;
                }
            // Counts six bones, so the next check expects 12 entries. This count alone could be
            // met by a wrong bone standing in for a missing one; the check on byCode rules that
            // out.
            const size_t animated = static_cast<size_t>(std::count_if(
                kPlantBones.begin(), kPlantBones.end(), [](const std::string& b) { return b.ends_with("_anim"); }));
            EXPECT_EQ(keyed.size(), 2 * animated) << "every animated bone's turn and place keyed";
            EXPECT_EQ(byCode, 0u) << "the body, leg and leaf-tip bones move by code, never by a clip";
            float moved = 0;
            for (size_t i = 0; i < model->skeleton().size(); ++i) {
                // All bones go through the same checks, also those without keys: RotationAt
                // returns their rest rotation at any time, so they pass trivially and add nothing
                // to moved.
                const std::string& path = model->BonePath(int(i));
                const engine::Quaternion rest = model->skeleton()[i].localRotation;
                const auto first = RotationAt(*clip, path, 0, rest),
                           last = RotationAt(*clip, path, clip->length(), rest);
                if (e.loops) {
                    EXPECT_LT(AngleDegrees(first, last), 0.1f) << path << " loops without a jump";
                } else {
                    EXPECT_LT(AngleDegrees(first, rest), 0.1f) << path << " starts at rest";
                    EXPECT_LT(AngleDegrees(last, rest), 0.1f) << path << " ends at rest";
                }
                // Keeps the largest turn of any bone between the start and 40 percent of the clip,
                // 1.2 s into Idle's 3 s. Matching end poses alone would also be met by a clip in
                // which nothing moves.
                moved = std::max(moved, AngleDegrees(RotationAt(*clip, path, clip->length() * 0.4f, rest), first));
            }
            EXPECT_GT(moved, 3.0f) << "something moves in the middle";
        }
        // Halfway through the greeting the right leaf is raised high.
        auto hello = model->GetClip("Hello");
        // The bone is searched by name because its index may differ between the two models. The
        // time 0.75 is half of the greeting's 1.5 s.
        for (size_t i = 0; i < model->skeleton().size(); ++i) {
            if (model->skeleton()[i].name != "leaf_r_jnt_anim") continue;
            const engine::Quaternion rest = model->skeleton()[i].localRotation;
            EXPECT_GT(AngleDegrees(RotationAt(*hello, model->BonePath(int(i)), 0.75f, rest), rest), 80.0f);
        }
    }
}

TEST_F(LabModelsTest, EachPlantCarriesItsFourColourRegionsAndAFaceInItsOwnSubMesh) {
    for (const char* name : kPlants) {
        SCOPED_TRACE(name);
        auto model = Load<engine::SkinnedModel>(std::string("Models/") + name + ".mesh");
        ASSERT_TRUE(model);
        const engine::Mesh& mesh = *model->mesh();
        // Asserted, not just expected, because the loops below index colours and uv by vertex
        // number and would read past the end of a shorter array.
        ASSERT_EQ(mesh.colors32().size(), mesh.vertices().size()) << "a colour on every vertex";
        ASSERT_EQ(mesh.uv().size(), mesh.vertices().size()) << "lighten and darken on every vertex";
        const int plant = model->FindSubMesh("Plant"), face = model->FindSubMesh("Face");
        ASSERT_GE(plant, 0);
        ASSERT_GE(face, 0);
        EXPECT_EQ(mesh.subMeshCount(), 2);
        // An index list names a vertex once for each triangle corner that uses it. The set reduces
        // this to one entry per vertex, so the counts and the averages below are not weighted by
        // shared corners.
        const std::set<uint32_t> plantVertices(mesh.GetIndices(plant).begin(), mesh.GetIndices(plant).end());
        const std::set<uint32_t> faceVertices(mesh.GetIndices(face).begin(), mesh.GetIndices(face).end());
        std::map<int, int> count;
        std::map<int, float> highest, lowest;
        for (uint32_t v : plantVertices) {
            const int region = RegionOf(mesh.colors32()[v]);
            ++count[region];
            const float y = mesh.vertices()[v].y;
            // The count is raised before this line, so 1 means the region's first vertex, which
            // seeds both extremes. Without the seed the map's default of 0 would stay as the
            // lowest height of any region that lies wholly above the floor.
            highest[region] = count[region] == 1 ? y : std::max(highest[region], y);
            lowest[region] = count[region] == 1 ? y : std::min(lowest[region], y);
            const auto uv = mesh.uv()[v];
            EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
        }
        EXPECT_EQ(count[0], 0) << "every vertex in one region";
        for (int r = 1; r <= 4; ++r) EXPECT_GT(count[r], 100) << "region " << r;
        EXPECT_LT(highest[4], 0.25f) << "the legs' colour only on the legs";
        // Asks only that the topmost green vertex stands more than 0.3 above the lowest black one;
        // leaves may still hang low elsewhere.
        EXPECT_GT(highest[2], lowest[4] + 0.3f) << "leaves above the legs";
        const engine::Bounds bounds = mesh.bounds();
        // Extents are half sizes: centre minus extent is the underside, and twice the extent is
        // the full height, held between 0.6 and 1.3 below.
        EXPECT_NEAR(bounds.center.y - bounds.extents.y, 0.0f, 0.01f) << "stands on y = 0";
        EXPECT_GT(bounds.extents.y * 2, 0.6f);
        EXPECT_LT(bounds.extents.y * 2, 1.3f);
        // The character fits its capsule upright: the model is at least as tall as it is wide or deep.
        EXPECT_LE(bounds.extents.x, bounds.extents.y);
        EXPECT_GE(bounds.extents.y, bounds.extents.z);
        // The face is on the front, towards a camera at negative z: dark eyes, a light shine.
        int dark = 0, light = 0;
        float faceZ = 0;
        for (uint32_t v : faceVertices) {
            // A comparison adds 1 or 0, so this counts vertices whose second uv value, the
            // darkening, is nearly full; the next line does the same for the first value, the
            // lightening.
            dark += mesh.uv()[v].y > 0.99f;
            light += mesh.uv()[v].x > 0.99f;
            // Each vertex adds its share of the mean, so after the loop faceZ is the average depth
            // of the face.
            faceZ += mesh.vertices()[v].z / static_cast<float>(faceVertices.size());
        }
        EXPECT_GT(dark, 50);
        EXPECT_GT(light, 20);
        // The average must lie in the front quarter of the model's depth. With a centre of 0 and
        // an extent of 0.3, the depth runs from -0.3 to 0.3 and the face must average below -0.15.
        EXPECT_LT(faceZ, bounds.center.z - bounds.extents.z * 0.5f);
    }
}

TEST_F(LabModelsTest, EachPropStandsOnTheFloorAtItsSizeInWarmColours) {
    const struct {
        const char* name;
        // Full width, height and depth, to be compared with twice the bounds' extents.
        Vector3 size;
        // The y of the underside. The room's lies below 0, while the shelf and the pot rest on it.
        float bottom;
    } props[] = {{"LabRoom", {13.4f, 6.12f, 6.1f}, -0.12f},
                 {"LabShelf", {3.4f, 1.21f, 0.75f}, 0.0f},
                 {"LabPot", {0.64f, 0.472f, 0.64f}, 0.0f}};
    for (const auto& p : props) {
        SCOPED_TRACE(p.name);
        auto mesh = Load<engine::Mesh>(std::string("Models/") + p.name + ".mesh");
        ASSERT_TRUE(mesh);
        ASSERT_EQ(mesh->colors32().size(), mesh->vertices().size());
        const engine::Bounds b = mesh->bounds();
        EXPECT_NEAR(b.center.y - b.extents.y, p.bottom, 0.01f);
        // The tolerance is 6 percent of each side, so it scales with the prop: about 0.8 on the
        // room's width of 13.4, but only 0.028 on the pot's height of 0.472.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(b.extents[k] * 2, p.size[k], p.size[k] * 0.06f) << "axis " << k;
        EXPECT_NEAR(b.center.x, 0.0f, 0.01f) << "centred across";
        double r = 0, blue = 0;
        for (const auto& c : mesh->colors32()) {
            r += c.r;
            blue += c.b;
        }
        // Red summed over all vertices must exceed blue by 30 percent, so single cool vertices are
        // allowed. The room is left out of this rule.
        if (std::string(p.name) != "LabRoom") {
            EXPECT_GT(r, blue * 1.3) << "warm";
        }
        EXPECT_LT(mesh->vertexCount(), 60000);
    }
}

// A picture of one model: the colours drawn where the model is, the backdrop's share.
struct Picture {
    // Colours without alpha. The list stays empty and both sizes stay 0 when no screenshot could
    // be taken, so callers test the width before they read a pixel.
    std::vector<std::array<float, 3>> pixels;
    int width = 0, height = 0;
    int Count(const std::function<bool(const std::array<float, 3>&)>& test) const {
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), test));
    }
};

// True when a pixel has the hue of a colour (both brought to their brightest channel).
bool SameHue(const std::array<float, 3>& p, const Color& c) {
    // Dividing by the brightest channel cancels light and shade: (0.4, 0.2, 0.1) and (0.8, 0.4,
    // 0.2) both become (1, 0.5, 0.25). The floor of 0.01 avoids dividing by zero on a black pixel,
    // which then stays (0, 0, 0) and matches no colour with a bright channel.
    const float pm = std::max({p[0], p[1], p[2], 0.01f}), cm = std::max({c.r, c.g, c.b, 0.01f});
    return std::abs(p[0] / pm - c.r / cm) < 0.05f && std::abs(p[1] / pm - c.g / cm) < 0.05f &&
           std::abs(p[2] / pm - c.b / cm) < 0.05f;
}

TEST_F(LabModelsTest, EachModelDrawsWithTheLabsShadersInAHeadlessPicture) {
    engine::WindowSettings settings;
    settings.headless = true;
    auto* window = engine::Window::Create(settings);
    ASSERT_NE(window, nullptr) << "no headless GL context";
    engine::RenderTexture::SetActive(nullptr);
    auto sun = engine::GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quaternion(glm::radians(Vector3(35, 25, 0))));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(Color(1.0f, 0.95f, 0.86f, 1));
    light->SetIntensity(0.75f);
    engine::RenderSettings::SetAmbientLight(Color(0.5f, 0.48f, 0.47f, 1));
    // Used both to clear the picture and to recognise empty pixels, so a model colour close to it
    // would be counted as not drawn.
    const Color backdrop(0.62f, 0.86f, 0.8f, 1);
    auto cameraObject = engine::GameObject::Create("Camera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(backdrop);
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(60);
    // One material serves all the props, since their colours come from the mesh's vertices.
    auto vertexColors = engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexColorShader));

    // Takes the picture of whatever stands in the scene, so callers must pose the model and set
    // the camera first and remove the model afterwards.
    auto shoot = [&](const std::string& name, int w, int h) {
        window->SetSize(w, h);
        // The frames run after the resize and before the capture, so that the picture shows the
        // new size and the scene as it now stands.
        Frames(2);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot(
                (std::filesystem::path(dir) / ("gruvio_" + name + ".png")).string());
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        Picture p;
        if (!shot) return p;
        p.width = shot->width();
        p.height = shot->height();
        for (const auto& c : shot->GetPixels()) p.pixels.push_back({c.r, c.g, c.b});
        return p;
    };
    auto isBackdrop = [&](const std::array<float, 3>& c) {
        // The margin of 0.02 is about five steps of an 8-bit channel, enough to absorb rounding in
        // the captured picture.
        return std::abs(c[0] - backdrop.r) < 0.02f && std::abs(c[1] - backdrop.g) < 0.02f &&
               std::abs(c[2] - backdrop.b) < 0.02f;
    };
    auto place = [&](Vector3 eye, Vector3 at, float fov) {
        // The position has to be set before LookAt, which works out the direction from where the
        // camera stands.
        cameraObject->transform()->SetPosition(eye);
        cameraObject->transform()->LookAt(at);
        camera->SetFieldOfView(fov);
    };

    for (const char* name : kPlants) {
        SCOPED_TRACE(name);
        auto model = Load<engine::SkinnedModel>(std::string("Models/") + name + ".mesh");
        ASSERT_TRUE(model);
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader));
        const auto& colors = kPictureColors.at(name);
        // Colour i goes to property i and is looked for again below as region i + 1, so both
        // arrays must keep the same order.
        for (int i = 0; i < 4; ++i) material->SetColor(kColorSetProperties[i], colors[i]);
        auto plant = model->Instantiate(material);
        auto animation = plant->GetComponent<engine::Animation>();
        ASSERT_TRUE(animation);
        // Play makes the clip the active one, then its time is set to 0.6 s and its speed to 0.
        // The frames that shoot runs would otherwise carry the pose onward, and the picture would
        // depend on their length.
        animation->Play("Hello");
        (*animation)["Hello"]->SetTime(0.6f);
        (*animation)["Hello"]->SetSpeed(0);
        // Applies the chosen time to the bones at once.
        animation->Sample();
        place({0, 0.62f, -2.7f}, {0, 0.5f, 0}, 30);
        const Picture p = shoot(name, 360, 480);
        ASSERT_GT(p.width, 0);
        const int drawn = p.Count([&](const auto& c) { return !isBackdrop(c); });
        // At 360 by 480 this asks for more than 28,800 pixels.
        EXPECT_GT(drawn, p.width * p.height / 6) << "the plant fills much of the picture";
        for (int i = 0; i < 4; ++i) {
            EXPECT_GT(p.Count([&](const auto& c) { return SameHue(c, colors[i]); }), 30) << "region " << i + 1;
        }
        EXPECT_TRUE(isBackdrop(p.pixels.front())) << "the backdrop in the corner";
        // Removed at once, so that the next picture does not show this plant too.
        engine::Object::DestroyImmediate(plant);
    }

    const struct {
        const char* name;
        Vector3 eye, at;
        float fov;
        int w, h;
        bool fills;
    } props[] = {{"LabRoom", {0, 2.3f, -5.5f}, {0, 2.4f, 3}, 36, 640, 360, true},
                 {"LabShelf", {0, 1.6f, -5.0f}, {0, 0.6f, 0}, 40, 480, 320, false},
                 {"LabPot", {0, 0.9f, -1.6f}, {0, 0.24f, 0}, 35, 320, 320, false}};
    for (const auto& p : props) {
        SCOPED_TRACE(p.name);
        auto mesh = Load<engine::Mesh>(std::string("Models/") + p.name + ".mesh");
        ASSERT_TRUE(mesh);
        auto prop = engine::GameObject::Create(p.name);
        prop->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        prop->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(vertexColors);
        place(p.eye, p.at, p.fov);
        const Picture pic = shoot(p.name, p.w, p.h);
        ASSERT_GT(pic.width, 0);
        const int drawn = pic.Count([&](const auto& c) { return !isBackdrop(c); });
        // The room has to cover every pixel, which catches a gap in its walls. The other props
        // must leave the corner free and still cover a twelfth, 12,800 pixels for the shelf's 480
        // by 320.
        if (p.fills) {
            EXPECT_EQ(drawn, pic.width * pic.height) << "the room fills the view";
        } else {
            EXPECT_GT(drawn, pic.width * pic.height / 12);
            EXPECT_TRUE(isBackdrop(pic.pixels.front()));
        }
        engine::Object::DestroyImmediate(prop);
    }

    // The lab as the scene will put it together: the room, the shelf across the plant's plane with three pots,
    // the lily in front.
    std::vector<Ref<engine::GameObject>> lab;
    auto add = [&](const char* name, Vector3 at) {
        auto mesh = Load<engine::Mesh>(std::string("Models/") + name + ".mesh");
        // Just leaves the lambda when a mesh is missing; the count of five objects checked after
        // the calls turns that into a failure of the test.
        if (!mesh) return;
        auto go = engine::GameObject::Create(name);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(vertexColors);
        go->transform()->SetPosition(at);
        lab.push_back(go);
    };
    add("LabRoom", {0, 0, 0});
    add("LabShelf", {-2.2f, 0, 0.2f});
    // The pots stand 1.1 apart about the shelf's middle at -2.2. A shelf 3.4 wide reaches from
    // -3.9 to -0.5, and pots 0.64 wide take -3.62 to -0.78, so all three fit.
    for (float x : {-3.3f, -2.2f, -1.1f}) add("LabPot", {x, 1.0f, 0.2f});
    ASSERT_EQ(lab.size(), 5u);
    auto lilyModel = Load<engine::SkinnedModel>("Models/FlowerLily.mesh");
    ASSERT_TRUE(lilyModel);
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader));
    auto lily = lilyModel->Instantiate(material);
    lily->transform()->SetPosition({0.4f, 0, 0});
    lily->transform()->SetLocalScale(Vector3(1.5f));
    auto idle = lily->GetComponent<engine::Animation>();
    // Frozen and sampled as in the single pictures, here 0.4 s into the idle.
    idle->Play("Idle");
    (*idle)["Idle"]->SetTime(0.4f);
    (*idle)["Idle"]->SetSpeed(0);
    idle->Sample();
    place({0, 1.7f, -5.2f}, {0, 1.25f, 2}, 40);
    const Picture pic = shoot("Lab", 640, 360);
    EXPECT_EQ(pic.Count([&](const auto& c) { return !isBackdrop(c); }), pic.width * pic.height) << "the room all round";
}

TEST_F(LabModelsTest, TheBackButtonIsARoundPictureWithItsSpriteCentred) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Gui/BackButton.svg");
    ASSERT_TRUE(reference) << "the back button's picture in the game's map";
    // Loaded as a plain Object and then cast, so a picture that arrives as something other than a
    // sprite fails at the cast with its own message.
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Object>(reference);
    ASSERT_TRUE(request);
    auto sprite = request->asset().As<engine::Sprite>();
    ASSERT_TRUE(sprite) << "a sprite for the button's image";
    ASSERT_TRUE(sprite->texture());
    EXPECT_EQ(sprite->texture()->width(), 240);
    EXPECT_EQ(sprite->texture()->height(), 240);
    // The pivot is measured in pixels within the sprite's rectangle, so the centre is half its
    // width and height.
    EXPECT_NEAR(sprite->pivot().x, sprite->rect().width / 2, 1.0f);
    EXPECT_NEAR(sprite->pivot().y, sprite->rect().height / 2, 1.0f);
    // Pixels are read only where the texture allows it. The point (2, 2) lies about 167 pixels
    // from the centre, well outside a disc of radius 120, and (120, 120) is the centre itself.
    if (sprite->texture()->isReadable()) {
        EXPECT_LT(sprite->texture()->GetPixel(2, 2).a, 0.05f) << "clear outside the disc";
        EXPECT_GT(sprite->texture()->GetPixel(120, 120).a, 0.95f);
    }
}

TEST_F(LabModelsTest, TheSharedMaterialsDrawWithTheLabsShaders) {
    // Each row pairs a material file with the shader it must name and one colour it must hold. The
    // property "_Color1" goes with DefaultPlantColor(0), as properties count from 1 and the
    // colours from 0.
    const struct {
        const char* path;
        const char* shader;
        const char* property;
        Color value;
    } materials[] = {{"Materials/ColorSwapMaterial.mat", kColorSwapShader, "_Color1", DefaultPlantColor(0)},
                     {"Materials/LabPropsMaterial.mat", kVertexColorShader, "_Color", Color(1, 1, 1, 1)},
                     {"Materials/ColorOnlyMaterial.mat", kColorOnlyShader, "_Color", Color(1, 0, 1, 1)}};
    for (const auto& m : materials) {
        SCOPED_TRACE(m.path);
        auto material = Load<engine::Material>(m.path);
        ASSERT_TRUE(material);
        ASSERT_TRUE(material->shader());
        // Compares the shader's own name, so a material that fell back to another shader fails
        // even if it has a colour under the same property.
        EXPECT_EQ(material->shader()->desc().name, m.shader);
        const Color c = material->GetColor(m.property);
        EXPECT_NEAR(c.r, m.value.r, 0.01f);
        EXPECT_NEAR(c.g, m.value.g, 0.01f);
        EXPECT_NEAR(c.b, m.value.b, 0.01f);
    }
}

} // namespace
} // namespace Gruvio
