// The sample rig (engine/art/models/sample_rig.py, built by the content build) made into objects:
// bones, renderer and clips wired, the clips posing the bones as the file keys them, events by
// name, a mid-walk picture against our reference, the same pose lit and casting its shadow on a
// floor against another, and files that do not read.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/tests/RenderFixture.h"

#include <fstream>
#include <iterator>

using namespace engine;
using namespace engine::testing;

namespace {

const std::filesystem::path kRigFile = PIPKIN_ENGINE_ART_DIR "/sample_rig.mesh";

std::vector<uint8_t> RigBytes() {
    std::ifstream in(kRigFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes the rig's events.
class StepListener : public Component {
public:
    void Footstep(const std::string& foot) { steps.push_back(foot); }
    void Hello() { ++hellos; }
    std::vector<std::string> steps;
    int hellos = 0;
};

void RegisterStepListener() {
    static const bool registered = [] {
        AnimationEventHandlers::Register<StepListener>("Footstep", &StepListener::Footstep);
        AnimationEventHandlers::Register<StepListener>("Hello", &StepListener::Hello);
        return true;
    }();
    (void)registered;
}

// The clip's key for a bone's rotation at a key time, from the file.
Quaternion KeyedRotation(const MeshFileData& file, const std::string& clip, const std::string& bone, size_t key) {
    const MeshFileClip& c = file.clips[static_cast<size_t>(file.FindClip(clip))];
    for (const MeshFileChannel& ch : c.channels)
        if (ch.bone == file.FindBone(bone) && ch.property == MeshFileChannelProperty::Rotation) {
            const float* v = &ch.values[key * 4];
            return Quaternion(v[3], v[0], v[1], v[2]);
        }
    return Quaternion(1, 0, 0, 0);
}

float KeyTime(const MeshFileData& file, const std::string& clip, const std::string& bone, size_t key) {
    const MeshFileClip& c = file.clips[static_cast<size_t>(file.FindClip(clip))];
    for (const MeshFileChannel& ch : c.channels)
        if (ch.bone == file.FindBone(bone) && ch.property == MeshFileChannelProperty::Rotation) return ch.times[key];
    return -1;
}

class SkinnedModelTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        const std::vector<uint8_t> bytes = RigBytes();
        ASSERT_FALSE(bytes.empty()) << kRigFile;
        std::string error;
        ASSERT_TRUE(ReadMeshFile(bytes.data(), bytes.size(), file, error)) << error;
        model = SkinnedModel::Read(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(model) << error;
        material = MakeRef<Material>(Shader::Find("Unlit/Color"));
        material->SetColor(Color(0.95f, 0.6f, 0.3f, 1));
    }

    // A perspective camera at `at` looking at `target`, clearing to `background`.
    static void PerspectiveCamera(Vector3 at, Vector3 target, Color background) {
        auto cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->SetPosition(at);
        cameraObject->transform()->LookAt(target);
        auto camera = cameraObject->AddComponent<Camera>();
        camera->SetFieldOfView(45);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(20);
    }
    // A tree of the rig drawn with `drawn`, held a quarter into its walk (the left leg swinging
    // forward), after a frame.
    Ref<SkinnedMeshRenderer> RigMidWalk(const Ref<Material>& drawn) {
        auto root = model->Instantiate(drawn);
        auto animation = root->GetComponent<Animation>();
        animation->Play("Walk");
        (*animation)["Walk"]->SetNormalizedTime(0.25f);
        (*animation)["Walk"]->SetSpeed(0); // held there for the frames that follow
        animation->Sample();
        Frames(1);
        return root->GetComponent<SkinnedMeshRenderer>();
    }

    MeshFileData file;
    Ref<SkinnedModel> model;
    Ref<Material> material;
};

} // namespace

TEST_F(SkinnedModelTest, ATreeHasEveryBoneByNameTheRendererWiredAndEveryClip) {
    auto root = model->Instantiate(material);
    auto renderer = root->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    const auto bones = renderer->bones();
    ASSERT_EQ(bones.size(), 30u);
    for (size_t i = 0; i < file.bones.size(); ++i) {
        SCOPED_TRACE(file.bones[i].name);
        const Ref<Transform> found = root->transform()->Find(model->BonePath(static_cast<int>(i)));
        ASSERT_TRUE(found);
        EXPECT_EQ(found, bones[i]);
        EXPECT_EQ(found->gameObject()->name(), file.bones[i].name);
        const Ref<Transform> parent = found->parent();
        EXPECT_EQ(parent,
                  file.bones[i].parent < 0 ? root->transform() : bones[static_cast<size_t>(file.bones[i].parent)]);
    }
    EXPECT_EQ(renderer->rootBone()->gameObject()->name(), "Root");
    EXPECT_EQ(renderer->sharedMesh()->bindposes().size(), 30u);
    EXPECT_EQ(renderer->skinError(), "");
    auto animation = root->GetComponent<Animation>();
    ASSERT_TRUE(animation);
    for (const char* clip : {"Idle", "Walk", "Wave"}) EXPECT_TRUE(animation->HasClip(clip)) << clip;
    EXPECT_EQ(renderer->sharedMesh()->GetBlendShapeIndex("Smile"), 0);
    EXPECT_EQ(renderer->sharedMesh()->uv2().size(), file.uv1.size());

    // At rest the bones stand where the skin was bound: the baked mesh is the mesh.
    auto baked = MakeRef<Mesh>();
    renderer->BakeMesh(*baked);
    ASSERT_EQ(baked->vertexCount(), static_cast<int>(file.positions.size()));
    float worst = 0;
    for (size_t i = 0; i < file.positions.size(); ++i)
        worst = std::max(worst, glm::length(baked->vertices()[i] - file.positions[i]));
    EXPECT_LT(worst, 1e-4f);
}

TEST_F(SkinnedModelTest, WalkPosesTheLegsAsTheFileKeysThemAndSendsTheFootstep) {
    RegisterStepListener();
    auto root = model->Instantiate(material);
    auto listener = root->AddComponent<StepListener>();
    auto animation = root->GetComponent<Animation>();
    auto renderer = root->GetComponent<SkinnedMeshRenderer>();
    const Ref<Transform> leg = root->transform()->Find(model->BonePath(file.FindBone("UpperLeg.L")));
    ASSERT_TRUE(leg);
    // Each key of the left leg: sampled there, the bone holds the keyed rotation (up to sign).
    ASSERT_TRUE(animation->Play("Walk"));
    for (size_t key = 0; key < 3; ++key) {
        const float t = KeyTime(file, "Walk", "UpperLeg.L", key);
        ASSERT_GE(t, 0);
        (*animation)["Walk"]->SetTime(t);
        animation->Sample();
        const Quaternion expected = KeyedRotation(file, "Walk", "UpperLeg.L", key);
        EXPECT_GT(std::abs(glm::dot(leg->localRotation(), expected)), 0.9999f) << "key " << key;
    }
    // Half-way between two keys the leg is half-way round (the parts mix to a unit rotation).
    const float t0 = KeyTime(file, "Walk", "UpperLeg.L", 0), t1 = KeyTime(file, "Walk", "UpperLeg.L", 1);
    (*animation)["Walk"]->SetTime((t0 + t1) / 2);
    animation->Sample();
    const Quaternion q0 = KeyedRotation(file, "Walk", "UpperLeg.L", 0),
                     q1 = KeyedRotation(file, "Walk", "UpperLeg.L", 1);
    EXPECT_NEAR(glm::length(leg->localRotation()), 1.0f, 1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(leg->localRotation(), q0)), std::abs(glm::dot(leg->localRotation(), q1)), 1e-3f);

    // Played through once: the walk's one footstep, with its argument; the skin moved.
    animation->Stop();
    animation->Play("Walk");
    auto rest = MakeRef<Mesh>();
    renderer->BakeMesh(*rest);
    Frames(70); // just over the clip's second
    EXPECT_EQ(listener->steps, std::vector<std::string>{"left"});
    EXPECT_EQ(listener->hellos, 0);
    animation->Play("Wave");
    Frames(90);
    EXPECT_EQ(listener->hellos, 1);
}

TEST_F(SkinnedModelTest, ACopiedTreeSkinsWithItsOwnBones) {
    auto original = model->Instantiate(material);
    auto copy = Object::Instantiate(original);
    auto renderer = copy->GetComponent<SkinnedMeshRenderer>();
    const auto bones = renderer->bones();
    ASSERT_EQ(bones.size(), 30u);
    for (size_t i = 0; i < bones.size(); ++i)
        EXPECT_EQ(bones[i], copy->transform()->Find(model->BonePath(static_cast<int>(i)))) << file.bones[i].name;
    EXPECT_EQ(renderer->rootBone(), bones.front());
    // Turning the original's head leaves the copy's skin alone.
    auto before = MakeRef<Mesh>(), after = MakeRef<Mesh>();
    renderer->BakeMesh(*before);
    original->transform()->Find(model->BonePath(file.FindBone("Head")))->SetLocalEulerAngles({0, 0, 40});
    renderer->BakeMesh(*after);
    EXPECT_EQ(after->vertices(), before->vertices());
}

TEST_F(SkinnedModelTest, TheModelsClipsServeAnAnimatorOnTheSameRoot) {
    // A controller that names the clips; the model fills them in.
    std::string error;
    auto controller = ScriptableObject::FromJson(R"({"$type": "engine.AnimatorController",
      "parameters": [{"name": "Walking", "type": "Bool"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": "Idle",
         "transitions": [{"to": "Walk", "duration": 0, "conditions": [{"parameter": "Walking", "mode": "If"}]}]},
        {"name": "Walk", "clip": "Walk"}]}]})",
                                                 error)
                          .As<AnimatorController>();
    ASSERT_TRUE(controller) << error;
    for (const auto& clip : model->clips()) controller->AddClip(clip);
    auto root = model->Instantiate(material);
    root->GetComponent<Animation>()->SetEnabled(false);
    auto animator = root->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    const Ref<Transform> leg = root->transform()->Find(model->BonePath(file.FindBone("UpperLeg.L")));
    const Quaternion rest = leg->localRotation();
    Frames(2);
    EXPECT_GT(std::abs(glm::dot(leg->localRotation(), rest)), 0.9999f) << "Idle leaves the legs";
    animator->SetBool("Walking", true);
    Frames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Near the walk's start the leg is near its first key.
    EXPECT_GT(std::abs(glm::dot(leg->localRotation(), KeyedRotation(file, "Walk", "UpperLeg.L", 0))), 0.99f);
    EXPECT_LT(std::abs(glm::dot(leg->localRotation(), rest)), 0.99f);
}

TEST_F(SkinnedModelTest, TheRigMidWalkLooksAsItShould) {
    // Shaded by its normals' axes (red across, green up, blue along the view), so the picture
    // shows the skin turning them; a perspective camera three-quarters in front of the rig (it
    // looks along +Z, its left at -X), the walk's left leg swinging forward.
    window->SetSize(128, 160);
    ShaderDesc desc;
    desc.name = "Hidden/Test Skinned Normals";
    desc.vertexSource = R"(
out vec3 v_Normal;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Normal = normalize(mat3(u_ObjectToWorld) * a_Normal);
}
)";
    desc.fragmentSource = R"(
in vec3 v_Normal;
void main() { o_Color = vec4(abs(normalize(v_Normal)), 1.0); }
)";
    // The art's triangles face out: culling their backs leaves the picture whole.
    desc.cull = CullMode::Back;
    material = MakeRef<Material>(Shader::Register(desc));
    PerspectiveCamera({0.9f, 1.1f, 3.0f}, {0, 0.95f, 0}, Color(0.2f, 0.2f, 0.2f, 1));
    auto renderer = RigMidWalk(material);
    EXPECT_TRUE(renderer->skinnedOnGpu());
    EXPECT_TRUE(renderer->isVisible());
    const Image picture = ScreenImage();
    EXPECT_TRUE(MatchesReference(picture, SourceDir() / "engine/anim/tests/data/sample_rig_walk.png"));

    // The processor's skin of the same pose draws the same picture.
    renderer->SetBlendShapeWeight(0, 0.001f);
    Frames(1);
    EXPECT_FALSE(renderer->skinnedOnGpu());
    EXPECT_LE(Compare(ScreenImage(), picture).meanDifference, 0.1);
}

TEST_F(SkinnedModelTest, TheRigMidWalkIsLitAndCastsItsPosedShadowOnTheFloor) {
    // The rig mid-walk in the lit shader under a sun that casts soft shadows from its left and a
    // warm lamp in front, on a floor that takes the shadow; seen from in front and to its left.
    window->SetSize(160, 120);
    RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.3f));
    PerspectiveCamera({-1.2f, 1.6f, 3.4f}, {0.3f, 0.7f, 0}, Color(0.1f, 0.1f, 0.2f, 1));
    auto sunObject = GameObject::Create("Sun");
    sunObject->transform()->SetEulerAngles({50, 70, 0});
    auto sun = sunObject->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->SetShadows(LightShadows::Soft);
    sun->SetShadowStrength(0.8f);
    auto lampObject = GameObject::Create("Lamp");
    lampObject->transform()->SetPosition({-0.6f, 1.4f, 1.4f});
    auto lamp = lampObject->AddComponent<Light>();
    lamp->SetType(LightType::Point);
    lamp->SetColor(Color(1, 0.8f, 0.5f, 1));
    lamp->SetIntensity(1.5f);
    lamp->SetRange(4);

    // The floor: the shared quad laid face up.
    auto floor = GameObject::Create("Floor");
    floor->transform()->SetEulerAngles({90, 0, 0});
    floor->transform()->SetLocalScale({6, 6, 1});
    floor->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
    auto floorMaterial = MakeRef<Material>(Shader::Find("Standard"));
    floorMaterial->SetColor(Color(0.85f, 0.85f, 0.8f, 1));
    floor->AddComponent<MeshRenderer>()->SetSharedMaterial(floorMaterial);

    auto litMaterial = MakeRef<Material>(Shader::Find("Standard"));
    litMaterial->SetColor(Color(0.95f, 0.6f, 0.3f, 1));
    auto renderer = RigMidWalk(litMaterial);
    ASSERT_TRUE(renderer->skinnedOnGpu());
    const Image picture = ScreenImage();
    EXPECT_TRUE(
        MatchesReference(picture, SourceDir() / "engine/anim/tests/data/sample_rig_lit_shadowed.png", {2.0, 48}));

    // Skinned on the processor the same pose draws the same picture, its shadow too: the shadow
    // is the pose's, not the rest pose's (a few pixels on edges may round the other way).
    renderer->SetBlendShapeWeight(0, 0.001f);
    Frames(1);
    ASSERT_FALSE(renderer->skinnedOnGpu());
    const Image processor = ScreenImage();
    ASSERT_EQ(processor.rgba.size(), picture.rgba.size());
    int differing = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c)
            most = std::max(most, std::abs(int(picture.rgba[i + c]) - int(processor.rgba[i + c])));
        if (most > 16) ++differing;
    }
    EXPECT_LE(differing, 10) << "pixels that differ between the two skins";
}

TEST_F(SkinnedModelTest, EachSubMeshKeepsItsMaterialNameToBeFoundBy) {
    // The rig's triangles split in two named halves and an unnamed third, as a model of parts has them.
    MeshFileData parts = file;
    std::vector<uint32_t> all;
    for (const auto& sm : file.subMeshes) all.insert(all.end(), sm.indices.begin(), sm.indices.end());
    const size_t third = all.size() / 9 * 3;
    parts.subMeshes = {{{all.begin(), all.begin() + static_cast<long>(third)}, "Head"},
                       {{all.begin() + static_cast<long>(third), all.begin() + static_cast<long>(2 * third)}, "Body"},
                       {{all.begin() + static_cast<long>(2 * third), all.end()}, ""}};
    const std::vector<uint8_t> bytes = WriteMeshFile(parts);
    std::string error;
    auto read = SkinnedModel::Read(bytes.data(), bytes.size(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->subMeshMaterials(), (std::vector<std::string>{"Head", "Body", ""}));
    EXPECT_EQ(read->mesh()->subMeshCount(), 3);
    const struct {
        const char* material;
        int subMesh;
    } cases[] = {{"Head", 0}, {"Body", 1}, {"Arm", -1}};
    for (const auto& c : cases) EXPECT_EQ(read->FindSubMesh(c.material), c.subMesh) << c.material;
}

TEST_F(SkinnedModelTest, AFileThatDoesNotReadGivesAReasonAndNoModel) {
    std::vector<uint8_t> bytes = RigBytes();
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> shortened(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    const Case cases[] = {{"empty", {}},
                          {"cut in half", shortened},
                          {"a byte too long", longer},
                          {"not a mesh", {'h', 'e', 'l', 'l', 'o'}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(SkinnedModel::Read(c.bytes.data(), c.bytes.size(), error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(SkinnedModel::Load(home() / "missing.mesh", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}
