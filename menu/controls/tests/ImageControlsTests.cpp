// The menu's picture controls: a picture that covers its rectangle (wider and taller pictures), a
// widget fadeable clamping colours but not its "_Alpha", an image fadeable, and an object switched
// off once its rectangle leaves the screen even by half.
#include "menu/controls/ImageControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using namespace PipkinBundle::Menu::View::Controls;

namespace {
// Adds nothing to the engine fixture; it only gives the tests their own suite name.
class ImageControlsTest : public engine::testing::EngineFixture {};
} // namespace

// The rectangle is 100x100 each time. A 200x100 picture stretched into it is squeezed to half its
// width, so an x scale of 2 restores its shape and still covers the height. The 100x200 picture
// needs the same in y, and a square one needs no scaling.
TEST_F(ImageControlsTest, APictureCoversItsRectangleWithoutDistortion) {
    struct Case {
        int w, h;
        float sx, sy;
    };
    const Case cases[] = {{200, 100, 2, 1}, {100, 200, 1, 2}, {100, 100, 1, 1}};
    for (const auto& c : cases) {
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>()->UpdateRootRect();
        auto go = GameObject::Create("Picture");
        auto rect = go->AddComponent<RectTransform>();
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta(Vector2(100, 100));
        auto image = go->AddComponent<Image>();
        auto texture = MakeRef<Texture2D>(c.w, c.h, TextureFormat::RGBA32, false);
        image->SetSprite(
            Sprite::Create(texture, Rect(0, 0, static_cast<float>(c.w), static_cast<float>(c.h)), Vector2(0.5f, 0.5f)));
        // Switched on beforehand so that the check below proves the scaler turns it off; the scale
        // factors assume a picture stretched to the full rectangle.
        image->SetPreserveAspect(true);
        auto scaler = go->AddComponent<ImageScaler>();
        Frames(1);
        EXPECT_FALSE(image->preserveAspect());
        EXPECT_FLOAT_EQ(go->transform()->localScale().x, c.sx) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(go->transform()->localScale().y, c.sy) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(go->transform()->localScale().z, 1);
    }
}

// Uses values outside 0 to 1 to tell a clamped alpha from one passed through unchanged.
TEST_F(ImageControlsTest, FadeablesClampTheirColoursButPassTheAlphaOn) {
    ShaderDesc desc;
    desc.name = "Test/Menu/Alpha";
    desc.vertexSource = "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }";
    // Colour and "_Alpha" are separate properties, so the test can read back what was written to
    // each.
    desc.fragmentSource = "uniform vec4 _Color;\nuniform float _Alpha;\nvoid main() { o_Color = _Color * _Alpha; }";
    desc.properties = {{"_Color", ShaderPropertyType::Color, Vector4(1)}, {"_Alpha", ShaderPropertyType::Float}};
    auto shader = Shader::Register(desc);
    auto go = GameObject::Create("Widget");
    auto background = go->AddComponent<MeshRenderer>();
    background->SetSharedMaterial(MakeRef<Material>(shader));
    auto fadeable = go->AddComponent<MenuModuleWidgetFadeable>();
    fadeable->m_Background = background;
    // From 1.5 the colour's alpha must stop at 1 while "_Alpha" receives the full 1.5.
    fadeable->SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(background->sharedMaterial()->color().a, 1);
    EXPECT_FLOAT_EQ(background->sharedMaterial()->GetFloat("_Alpha"), 1.5f);
    fadeable->SetAlpha(-1);
    EXPECT_FLOAT_EQ(background->sharedMaterial()->color().a, 0);

    auto imageObject = GameObject::Create("Image");
    imageObject->AddComponent<RectTransform>();
    auto image = imageObject->AddComponent<Image>();
    // Three different channel values reveal a fade that touches more than the alpha.
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    auto imageFadeable = imageObject->AddComponent<ImageFadeable>();
    imageFadeable->SetAlpha(0.25f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 0.25f));
    imageFadeable->SetAlpha(3);
    EXPECT_FLOAT_EQ(image->color().a, 1);
}

// The view is 5 high and 5 * 16 / 9 = 8.89 wide on each side of the centre. At x = 8.3 the
// rectangle ends at 8.8 and is wholly visible; at 8.9 it spans 8.4 to 9.4, with its centre just
// past the edge, and must go off although part of it can still be seen.
TEST_F(ImageControlsTest, AnObjectHalfOffScreenIsSwitchedOff) {
    auto camObject = GameObject::Create("Camera");
    camObject->transform()->SetPosition({0, 0, -10});
    auto camera = camObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetAspect(16.0f / 9.0f);
    struct Case {
        float x;
        bool on;
    };
    const Case cases[] = {{0, true}, {8.3f, true}, {8.9f, false}, {-20, false}}; // half width 8.89, rectangle 1 wide
    for (const auto& c : cases) {
        auto holder = GameObject::Create("Holder");
        auto target = GameObject::Create("Target");
        target->transform()->SetPosition({c.x, 0, 0});
        // The check sits on a separate holder, so switching the target off does not deactivate the
        // object that does the checking.
        auto check = holder->AddComponent<EnableOnScreen>();
        check->m_Camera = camera;
        check->m_Target = target->transform();
        // With this set the check runs during the update, so one frame is enough to see the
        // result.
        check->m_CheckOnUpdate = true;
        Frames(1);
        EXPECT_EQ(target->activeSelf(), c.on) << c.x;
    }
}
