// The white plane's fades and the sprite fade plane, on planes built in code, frames stepped at 60 a
// second.
#include "games/character_maker/show/FadeIn.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// The fixture holds the plane's renderer and material apart from the fade, so a test can read both
// after the fade has switched the renderer off. The material is set as the shared one, and Alpha()
// reads that same object.
class FadeTest : public engine::testing::EngineFixture {
protected:
    Ref<FadeIn> fade;
    Ref<engine::MeshRenderer> renderer;
    Ref<engine::Material> material;

    void Build() {
        auto plane = GameObject::Create("WhitePlane");
        material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
        renderer = plane->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        fade = plane->AddComponent<FadeIn>();
    }
    float Alpha() const { return material->GetColor("_Color").a; }
};

TEST_F(FadeTest, TheSceneOpensWhiteAndClearsInASecondThenThePlaneIsOff) {
    Build();
    Frames(1); // the start fades out from white
    EXPECT_TRUE(renderer->enabled());
    const double dt = 1.0 / 60.0;
    // The start frame counts as the first: by the time of the first check the alpha is already one
    // step down, 1 - 1/60, about 0.983.
    int frames = 1;
    float lowest = 1.0f;
    // The cap of 200 frames ends the loop if the plane is never switched off; the time check below
    // then fails instead of the test hanging.
    while (renderer->enabled() && frames < 200) {
        // The plane's alpha falls by each frame's time, evenly.
        EXPECT_NEAR(Alpha(), 1.0f - frames * dt, 1e-4) << "frame " << frames;
        lowest = std::min(lowest, Alpha());
        Frames(1);
        ++frames;
    }
    // In frames this is 62 give or take 1.5, so 61, 62 or 63 pass. The slack covers rounding in
    // the summed frame times, which can move the end by a frame.
    EXPECT_NEAR(frames * dt, 1.0 + 2 * dt, 1.5 * dt) << "a second, then one frame to switch off";
    EXPECT_GE(lowest, static_cast<float>(-dt)) << "below 0 by at most one frame's time";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "snapped to clear";
    EXPECT_FALSE(fade->shouldFadeOut);
}

TEST_F(FadeTest, FadingToWhiteTakesASecondAndStaysWhite) {
    Build();
    // 90 frames are 1.5 s, well past the opening fade, so the fade to white begins from a clear
    // plane whose renderer is off.
    Frames(90);
    fade->FadeToWhite();
    EXPECT_TRUE(renderer->enabled());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Frames(30);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f) << "half way at half a second";
    // 30 + 32 = 62 frames, two more than the second needs, so rounding cannot leave the alpha just
    // short of 1.
    Frames(32);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Frames(120);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "white from then on";
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(FadeTest, TheSpriteFadeClearsInAFifthOfASecondAndCanCoverTheViewAgain) {
    auto plane = GameObject::Create("FadePlane");
    auto sprite = plane->AddComponent<GamesKit::UISprite>();
    sprite->SetColor(engine::Color(1, 1, 1, 1));
    auto holder = GameObject::Create("CameraFade");
    // The holder stays inactive until fadePlane is set, so the fade does not begin without its
    // plane.
    holder->SetActive(false);
    auto fade = holder->AddComponent<CameraFade>();
    fade->fadePlane = sprite;
    holder->SetActive(true);
    // Seven frames are 0.117 s of the 0.2 s fade, which leaves about 0.42; the tolerance of 0.1
    // allows for a first frame that does not count.
    Frames(7);
    EXPECT_GT(sprite->alpha(), 0.0f) << "still fading after 0.1 s";
    EXPECT_NEAR(sprite->alpha(), 0.5f, 0.1f);
    Frames(8);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    EXPECT_TRUE(fade->done);
    EXPECT_FALSE(plane->activeSelf()) << "put away once clear";
    // The second argument decides what becomes of the plane at the end: with false it stays active
    // and opaque. The call also has to wake the plane, which the first fade put away.
    fade->FadeOut("", false);
    EXPECT_FALSE(fade->done);
    EXPECT_TRUE(plane->activeSelf());
    Frames(15);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    EXPECT_TRUE(fade->done);
    EXPECT_TRUE(plane->activeSelf()) << "kept when asked to";
}

} // namespace
} // namespace Dolbo
