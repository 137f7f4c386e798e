// The character maker's tile in the home menu as the app shows it: a tap on its icon brings the
// tile in, its loader spawns the preview in the window, and the preview's stage stands three
// dressed characters (6, 8 and 16 once each) that idle and blink while its camera sways.
#include "menu/character_preview/Directors.h"
#include "menu/character_preview/PreviewParts.h"
#include "menu/character_preview/PreviewTile.h"
#include "menu/character_preview/StartCharacters.h"
#include "menu/controls/AsyncLoader.h"
#include "menu/scene/MenuScene.h"
#include "menu/scene/tests/MenuInAppDriving.h"
#include "menu/view/MenuView.h"
#include "menu/view/MenuViewHighlight.h"

#include "app/startup/AppStartup.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

namespace Preview = PipkinBundle::Menu::MenuHighlights::Dolbo;
using engine::GameObject;
using engine::Ref;

class PreviewTileInAppTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1280, 720);
        engine::Input::Install();
        PipkinApp::AppStartup::Register({});
        engine::Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
        Frames(3);
    }
    // Taps the character maker's icon and waits for its preview's stage.
    Ref<Preview::PreviewTile> OpenTile() {
        if (!menu_test::ShowingMenuView()) return nullptr;
        mouse.ClickAt(menu_test::IconPixel("Dolbo"));
        Ref<Preview::PreviewTile> tile;
        FramesUntil([&] {
            tile = engine::Object::FindObjectOfType<Preview::PreviewTile>();
            return tile && tile->stage;
        });
        // The loader deals when it starts, a frame after the stage stands.
        Frames(3);
        return tile;
    }
    // The characters' ids by the face parts on their heads (each row's first eye is its own).
    static int IdOfFace(const Ref<engine::Transform>& rig) {
        auto head = rig->Find(Preview::kHeadJointPath);
        const std::map<std::string, int> eyes = {{"Eye_10", 6}, {"Eye_1", 8}, {"Eye_2", 16}};
        for (int i = 0; head && i < head->childCount(); ++i)
            if (auto it = eyes.find(head->GetChild(i)->gameObject()->name()); it != eyes.end()) return it->second;
        return 0;
    }
    menu_test::MenuMouse mouse{[this](int n) { Frames(n); }};
};

TEST_F(PreviewTileInAppTest, TheTileStandsThreeDressedCharactersOnceEach) {
    auto tile = OpenTile();
    ASSERT_TRUE(tile) << "the tile's loader spawned the preview";
    auto highlight = tile->GetComponentInParent<PipkinBundle::Menu::View::MenuViewHighlight>();
    ASSERT_TRUE(highlight);
    EXPECT_EQ(tile->gameObject()->layer(), highlight->gameObject()->layer()) << "drawn by the tile's camera";
    ASSERT_TRUE(tile->picture);
    EXPECT_EQ(tile->GetComponent<engine::RawImage>()->texture(), tile->picture);
    EXPECT_EQ(tile->camera->targetTexture(), tile->picture);
    EXPECT_EQ(tile->camera->cullingMask(), 1 << Preview::kStageLayer);
    EXPECT_EQ(engine::Camera::main()->cullingMask() & (1 << Preview::kStageLayer), 1 << Preview::kStageLayer)
        << "the menu's camera could see the stage's layer: the stage stands far out of its view";

    std::multiset<int> ids;
    for (int n = 1; n <= 3; ++n) {
        auto rig = GameObject::Find(Preview::kRigPrefix + std::to_string(n));
        ASSERT_TRUE(rig) << n;
        SCOPED_TRACE(rig->name());
        const int id = IdOfFace(rig->transform());
        // The low rig carries what the tile plays: the 13 idles and the three pointing intros.
        auto clips = rig->GetComponent<engine::Animation>();
        ASSERT_TRUE(clips);
        EXPECT_EQ(clips->GetClipCount(), 16);
        for (const auto& row : Preview::LoadCharacter_StartMenu::IdleSet()) EXPECT_TRUE(clips->HasClip(row->anim3D));
        for (const auto& row : Preview::CharacterAnimation::TutorialIdles()) EXPECT_TRUE(clips->HasClip(row->anim3D));
        ids.insert(id);
        for (const char* part : Preview::kBodyParts) {
            auto child = rig->transform()->Find(Preview::BodyPartPath(part));
            ASSERT_TRUE(child) << part;
            auto material = child->gameObject()->GetComponent<engine::Renderer>()->material();
            auto paint = material->GetTexture("_MainTex"), stamps = material->GetTexture("_Current");
            ASSERT_TRUE(paint && stamps) << part << ": both layers from the built-in pictures";
        }
        // Four face parts lie on the head: under its joint, each a grid cast onto the head.
        auto head = rig->transform()->Find(Preview::kHeadJointPath);
        int parts = 0;
        for (int i = 0; i < head->childCount(); ++i) {
            auto decal = head->GetChild(i)->gameObject()->GetComponent<Preview::FaceStampPaint>();
            if (!decal) continue;
            ++parts;
            EXPECT_GE(decal->quadsWide, 6);
            EXPECT_LE(decal->quadsWide * decal->quadsHigh, 2 * 90);
            EXPECT_EQ(decal->mesh->vertexCount(), (decal->quadsWide + 1) * (decal->quadsHigh + 1))
                << decal->gameObject()->name() << " lies on the head, not loose";
            EXPECT_EQ(decal->flipX, id == 6 && i == 1 && decal->gameObject()->name() == "Eye_10");
        }
        EXPECT_EQ(parts, 4);
    }
    EXPECT_EQ(ids, (std::multiset<int>{6, 8, 16}));
    EXPECT_TRUE(Preview::StartCharacters::characters.empty()) << "every row dealt";
}

TEST_F(PreviewTileInAppTest, TheCharactersIdleAndBlinkWhileTheCameraSways) {
    auto tile = OpenTile();
    ASSERT_TRUE(tile);
    const auto start = tile->camera->transform()->position();
    std::set<std::string> rows, faces;
    bool swayed = false;
    for (int f = 0; f < 900; ++f) {
        Frames(1);
        for (auto& control : engine::Object::FindObjectsOfType<Preview::AnimControl>()) {
            rows.insert(control->GetCurrent3DAnimation());
            for (auto& eye : control->eyes)
                if (eye) faces.insert(eye->currentClipName());
        }
        swayed = swayed || glm::distance(tile->camera->transform()->position(), start) > 0.01f;
    }
    rows.erase("none");
    EXPECT_GE(rows.size(), 3u) << "the characters draw idles from the bag";
    bool blinked = false;
    for (const auto& f : faces) blinked = blinked || f.find("Blink_1") != std::string::npos;
    EXPECT_TRUE(blinked) << "their eyes blink on the rows' times";
    EXPECT_TRUE(swayed);
    EXPECT_LE(glm::distance(tile->camera->transform()->position(), start), 0.101f);
}

// The hidden button deals again in showcase mode: the old faces go, the rigs are dressed again
// from a rebuilt table, the index kept inside it.
TEST_F(PreviewTileInAppTest, TheHiddenButtonDealsAgainWithoutLeavingOldFaces) {
    auto tile = OpenTile();
    ASSERT_TRUE(tile);
    auto loader = tile->stage->GetComponent<Preview::LoadCharacter_StartMenu>();
    ASSERT_TRUE(loader);
    std::set<const GameObject*> before;
    for (const char* tag : {"Eye", "Mouth", "Nose"})
        for (auto& go : GameObject::FindGameObjectsWithTag(tag)) before.insert(go.get());
    EXPECT_EQ(before.size(), 12u);
    // The window's lower left corner, as a finger finds it.
    auto hidden = tile->transform()->Find("HiddenButton");
    ASSERT_TRUE(hidden);
    auto corner = engine::Camera::main()->WorldToScreenPoint(hidden->position());
    mouse.ClickAt({corner.x + 20, corner.y + 20});
    Frames(2);
    int faces = 0;
    for (const char* tag : {"Eye", "Mouth", "Nose"})
        for (auto& go : GameObject::FindGameObjectsWithTag(tag)) {
            EXPECT_FALSE(before.count(go.get())) << go->name() << " of the old faces";
            ++faces;
        }
    EXPECT_EQ(faces, 12) << "three characters dressed again";
    EXPECT_FALSE(loader->secretButtonWasClicked);
}

} // namespace
