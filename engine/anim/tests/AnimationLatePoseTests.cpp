// A clip's pose and what the frame draws, on a real headless GL screen: the pose of a frame is on
// the bones before the components' LateUpdate, so a bone written there (an animal's legs leaned
// against a slope) is what is drawn, not the clip's value; and a skinned renderer's material may
// change its shader mid-life (an animal fading in and out) and draws skinned with the new one.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/tests/RenderFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// Moves the bone's x from -1 to 1 over one second and holds it there.
const char* kSlide = R"({"$type": "engine.AnimationClip", "name": "Slide", "wrapMode": "ClampForever",
  "curves": [{"path": "Bone", "property": "localPosition.x", "keys": [[0, -1], [1, 1]]}]})";

// A small square skinned to one bone at the bone's origin.
struct SkinnedSquare {
    Ref<GameObject> root;
    Ref<Transform> bone;
    Ref<SkinnedMeshRenderer> renderer;

    explicit SkinnedSquare(const Ref<Material>& material) {
        root = GameObject::Create("Strip");
        bone = GameObject::Create("Bone")->transform();
        bone->SetParent(root->transform(), false);
        auto mesh = MakeRef<Mesh>();
        const float h = 0.25f;
        mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
        mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        mesh->SetBoneWeights({{.weight0 = 1}, {.weight0 = 1}, {.weight0 = 1}, {.weight0 = 1}});
        mesh->SetBindposes({Matrix4x4(1.0f)});
        renderer = root->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({bone});
        renderer->SetRootBone(bone);
        renderer->SetUpdateWhenOffscreen(true);
        renderer->SetSharedMaterial(material);
    }
};

// Notes the bone's x as LateUpdate finds it, then moves the bone one unit further along x.
class LateNudge : public Component {
public:
    Ref<Transform> bone;
    float seen = 0;
    void LateUpdate() override {
        Vector3 p = bone->localPosition();
        seen = p.x;
        bone->SetLocalPosition({p.x + 1, p.y, p.z});
    }
};

class AnimationLatePose : public RenderFixture {
protected:
    // The mean column of the pixels brighter than the background in red or green; -1 for none.
    static float PaintedColumn(const Image& img) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint8_t* p = img.At(x, y);
                if (p[0] > 128 || p[1] > 128) {
                    sum += x;
                    ++n;
                }
            }
        return n ? static_cast<float>(sum / n) : -1.0f;
    }
    // The column of world x on the orthographic camera of half height 2 (96 by 64 pixels).
    static float ColumnOf(float worldX) { return kWidth / 2.0f + worldX * (kHeight / 4.0f) - 0.5f; }
};

TEST_F(AnimationLatePose, TheClipsPoseIsOnTheBonesBeforeLateUpdateAndItsWritesAreDrawn) {
    MakeCamera("Camera", 2.0f, Color::black());
    auto material = MakeRef<Material>(Shader::Find("Unlit/Color"));
    material->SetColor(Color(1, 1, 1, 1));
    SkinnedSquare square(material);
    std::string error;
    auto clip = ScriptableObject::FromJson(kSlide, error).As<AnimationClip>();
    ASSERT_TRUE(clip) << error;
    auto anim = square.root->AddComponent<Animation>();
    anim->SetPlayAutomatically(false);
    anim->AddClip(clip, "Slide");
    auto nudge = square.root->AddComponent<LateNudge>();
    nudge->bone = square.bone;
    ASSERT_TRUE(anim->Play("Slide"));

    struct Step {
        int frames;
        float clipX; // the clip's value at the frame's time
    };
    // 60 frames a second: a quarter second, half a second, past the end (held at 1).
    for (const Step& s : {Step{15, -0.5f}, Step{15, 0.0f}, Step{60, 1.0f}}) {
        Frames(s.frames);
        SCOPED_TRACE(s.clipX);
        // LateUpdate saw the clip's pose of this frame, not the bone it had moved the frame before.
        EXPECT_NEAR(nudge->seen, s.clipX, 2.0f / 60.0f + 1e-4f);
        // The square is drawn where LateUpdate put it, one unit past the clip's pose.
        EXPECT_NEAR(PaintedColumn(ScreenImage()), ColumnOf(nudge->seen + 1), 1.0f);
        EXPECT_TRUE(square.renderer->skinnedOnGpu());
    }
}

TEST_F(AnimationLatePose, ASkinnedRenderersShaderSwappedMidLifeDrawsWithTheNewOne) {
    MakeCamera("Camera", 2.0f, Color::black());
    ShaderDesc green;
    green.name = "Test/Flat Green";
    green.vertexSource = "void main() { gl_Position = u_MatrixVP * u_ObjectToWorld * vec4(a_Position, 1.0); }";
    green.fragmentSource = "void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0); }";
    const auto greenShader = Shader::Register(green);
    const auto redShader = Shader::Find("Unlit/Color");
    auto material = MakeRef<Material>(redShader);
    material->SetColor(Color(1, 0, 0, 1));
    SkinnedSquare square(material);
    // Turned and moved by its bone, so that only a skinned draw puts it there.
    square.bone->SetLocalPosition({-1, 0.5f, 0});
    square.bone->SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 45.0f))));
    const int column = static_cast<int>(ColumnOf(-1)), row = kHeight / 2 + kHeight / 8;

    struct Swap {
        Ref<Shader> shader;
        Color32 expected;
    };
    const Swap swaps[] = {
        {redShader, {255, 0, 0, 255}}, {greenShader, {0, 255, 0, 255}}, {redShader, {255, 0, 0, 255}}};
    for (const Swap& s : swaps) {
        SCOPED_TRACE(s.shader->name());
        square.renderer->sharedMaterial()->SetShader(s.shader);
        Frames(1);
        EXPECT_TRUE(square.renderer->skinnedOnGpu());
        const Color32 c = PixelAt(ScreenImage(), column, row);
        EXPECT_EQ(c.r, s.expected.r);
        EXPECT_EQ(c.g, s.expected.g);
        EXPECT_EQ(c.b, s.expected.b);
    }
}

} // namespace
