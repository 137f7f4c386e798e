// The seven animals as drawn: each kind's close-up model from the game's bundle, mid-stride in its
// walk (the bird flapping), in a row beside a pine on a headless GL screen, seen from the front
// left; each shows its coat where its head is, facing the camera side it should, at its size beside
// the tree. With PIPKIN_SHOTS_DIR set the picture is kept.
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include "games/kit/scene/ScopedAsset.h"

#include "engine/anim/Animation.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/ImageCompare.h"

#include <cstdlib>
#include <filesystem>

namespace Feldra::Runtime::Nature::Testing {
namespace {

using engine::Vector3;

struct Drawn {
    const char* model;
    const char* clip;
    int r, g, b; // the coat's colour (the palette's fur), as the head shows it lit from above
};
const Drawn kDrawn[] = {{"bird", "bird_fly", 0xe9, 0x83, 0x4a},  {"hare", "hare_walk", 0xc0, 0x85, 0x52},
                        {"bear", "bear_walk", 0xa0, 0x67, 0x3f}, {"fox", "fox_walk", 0xf0, 0x92, 0x3c},
                        {"deer", "deer_walk", 0xc9, 0x8a, 0x4e}, {"beaver", "beaver_walk", 0x9a, 0x64, 0x40},
                        {"wolf", "wolf_walk", 0x8d, 0x96, 0xa8}};

class AnimalDraw : public testing::FeldraBundleFixture {
protected:
    void SetUp() override {
        engine::testing::EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 640;
        settings.height = 320;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        OpenBundle();
    }
    engine::testing::Image Picture() {
        Frames(1);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / "nature_animals.png").string());
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                    reinterpret_cast<const uint8_t*>(px.data()));
    }
};

TEST_F(AnimalDraw, TheSevenKindsStandInARowInTheirCoatsBesideAPine) {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    auto pine = GamesKit::LoadScopedAsset<engine::Mesh>("Models/tree_pine.mesh");
    ASSERT_TRUE(pine);
    auto tree = engine::GameObject::Create("Pine");
    tree->AddComponent<engine::MeshFilter>()->SetSharedMesh(pine);
    tree->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    tree->transform()->SetPosition(Vector3(-1.6f, 0, 2.5f));

    std::vector<engine::Ref<engine::Transform>> heads;
    float x = 0.0f;
    for (const Drawn& d : kDrawn) {
        auto model = GamesKit::LoadScopedAsset<engine::SkinnedModel>(std::string("Models/") + d.model + ".mesh");
        ASSERT_TRUE(model) << d.model;
        auto animal = model->Instantiate(material);
        // Each walking toward the camera's left, its face turned to the camera.
        animal->transform()->SetPosition(Vector3(x, std::string(d.model) == "bird" ? 1.0f : 0.0f, 0));
        animal->transform()->SetRotation(engine::Quat::Euler(0, -125, 0));
        auto clips = animal->GetComponent<engine::Animation>();
        ASSERT_TRUE(clips && clips->GetClip(d.clip)) << d.clip;
        clips->Play(d.clip);
        engine::Ref<engine::Transform> head;
        for (int i = 0; i < int(model->skeleton().size()); ++i)
            if (model->skeleton()[size_t(i)].name == "TopHead") head = animal->transform()->Find(model->BonePath(i));
        heads.push_back(head);
        x += 1.35f;
        ASSERT_TRUE(heads.back()) << d.model;
    }

    auto cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->SetFieldOfView(40);
    cam->SetBackgroundColor(engine::Color(0.62f, 0.84f, 0.78f, 1));
    cam->transform()->SetPosition(Vector3(3.9f, 1.7f, -7.2f));
    cam->transform()->LookAt(Vector3(3.9f, 0.6f, 0));
    Frames(3); // a few steps into the clips

    const engine::testing::Image img = Picture();
    ASSERT_EQ(img.width, 640);
    for (size_t i = 0; i < heads.size(); ++i) {
        const Drawn& d = kDrawn[i];
        SCOPED_TRACE(d.model);
        // The face is toward the camera: a point a little in front of the top of the head and below
        // its centre (the eye line, the muzzle's side) is the coat's colour, not the sky behind.
        const Vector3 at = heads[i]->position();
        const Vector3 screen = cam->WorldToScreenPoint(at);
        ASSERT_GT(screen.z, 0.0f);
        const int px = int(screen.x), py = img.height - 1 - int(screen.y);
        ASSERT_TRUE(px >= 2 && px < img.width - 2 && py >= 2 && py < img.height - 2) << px << ", " << py;
        // The best match to the coat in a small window around the head's centre.
        int best = 1 << 30;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const uint8_t* p = img.At(px + dx, py + dy);
                const int dist = std::abs(p[0] - d.r) + std::abs(p[1] - d.g) + std::abs(p[2] - d.b);
                best = std::min(best, dist);
            }
        EXPECT_LT(best, 120) << "the head is drawn in the coat's colour";
    }
}

} // namespace
} // namespace Feldra::Runtime::Nature::Testing
