// The screen fade: the cover's 0.2 s curve (checked in the middle), what becomes of the cover at
// each end, the sprites fading the other way, and the music that follows the cover only once the
// scene has run for a second.
#include "games/inventions/kit/CameraAndMusicFade.h"
#include "games/inventions/kit/CameraFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Tinkra::Scripts::Effects {
namespace {

// Fades at a fixed rate, so expected values follow from frame counts: each 1/60 s frame moves the
// cover's alpha by 5/60, and a whole fade takes 12 frames.
class ScreenFade : public engine::testing::EngineFixture {
protected:
    // A fade of type T with its cover (and one opposite sprite), started by one frame.
    template <class T>
    engine::Ref<T> Make() {
        auto go = engine::GameObject::Create("CameraFade");
        auto cover = engine::GameObject::Create("FadePlane");
        cover->transform()->SetParent(go->transform());
        auto fade = go->AddComponent<T>();
        fade->fadePlane = cover->AddComponent<GamesKit::UISprite>();
        auto inverse = engine::GameObject::Create("Logo");
        // The null entry stands for an unfilled slot: each test that fades also shows that the
        // fade passes over it.
        fade->inverseFadeObjects = {inverse->AddComponent<engine::SpriteRenderer>(), nullptr};
        return fade;
    }
    static float Cover(const CameraFade& fade) { return fade.fadePlane->alpha(); }
    static bool CoverShown(const CameraFade& fade) { return fade.fadePlane->gameObject()->activeSelf(); }
};

TEST_F(ScreenFade, AStartingSceneFadesInFromBlackInAFifthOfASecond) {
    auto fade = Make<CameraFade>();
    Frames(1);
    EXPECT_TRUE(CoverShown(*fade));
    // The fade in starts by itself, and the first frame already takes its step: 1 - 5/60, about
    // 0.917.
    EXPECT_NEAR(Cover(*fade), 1.0f - 5.0f / 60.0f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(Cover(*fade), 0.5f, 1e-4f) << "half way after 0.1 s";
    // The opposite sprites get one minus the cover's alpha, which also reads 0.5 at the midpoint;
    // the two ends tell them apart.
    EXPECT_NEAR(fade->inverseFadeObjects[0]->color().a, 0.5f, 1e-4f);
    EXPECT_FALSE(fade->done);
    // Fourteen frames in all, two more than the fade needs, so rounding in the summed time can't
    // leave it unfinished.
    Frames(8);
    EXPECT_FLOAT_EQ(Cover(*fade), 0.0f);
    EXPECT_TRUE(fade->done);
    EXPECT_FALSE(CoverShown(*fade)) << "the cover hides once clear";
    EXPECT_FLOAT_EQ(fade->inverseFadeObjects[0]->color().a, 1.0f);
}

TEST_F(ScreenFade, AFadeOutEndsCoveredOrHidesTheCoverAsAsked) {
    const struct {
        bool inactivateWhenDone;
        bool coverShownAtEnd;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inactivateWhenDone);
        auto fade = Make<CameraFade>();
        // Lets the opening fade run out first, so the cover is hidden and its return below is the
        // work of FadeOut.
        Frames(20);
        ASSERT_FALSE(CoverShown(*fade));
        fade->FadeOut(std::nullopt, c.inactivateWhenDone);
        // No frame has run since FadeOut: the call itself clears done and shows the cover again.
        EXPECT_FALSE(fade->done);
        EXPECT_TRUE(CoverShown(*fade));
        Frames(6);
        EXPECT_NEAR(Cover(*fade), 0.5f, 1e-4f);
        EXPECT_NEAR(fade->inverseFadeObjects[0]->color().a, 0.5f, 1e-4f);
        Frames(8);
        EXPECT_TRUE(fade->done);
        EXPECT_FLOAT_EQ(Cover(*fade), 1.0f);
        EXPECT_FLOAT_EQ(fade->inverseFadeObjects[0]->color().a, 0.0f);
        EXPECT_EQ(CoverShown(*fade), c.coverShownAtEnd);
        // Destroyed at once, so this case's fade doesn't keep running beside the next one.
        engine::Object::DestroyImmediate(fade->gameObject());
    }
}

TEST_F(ScreenFade, AFadeToASceneTheGameDoesNotHoldEndsCoveredAndSaysWhy) {
    auto fade = Make<CameraFade>();
    Frames(20);
    // Naming a scene makes the fade ask for it once covered. When that is refused the fade still
    // counts as done and the screen stays covered.
    fade->FadeOut(std::string("NoSuchScene"), false);
    Frames(14);
    EXPECT_TRUE(fade->done);
    EXPECT_FLOAT_EQ(Cover(*fade), 1.0f);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "NavigateToScene"), 1) << "the navigator refuses it, logged";
}

TEST_F(ScreenFade, TheCoverIsBlackUnderAWhiteTint) {
    auto fade = Make<CameraFade>();
    Frames(3);
    // Three frames in, part way through the fade, so a fade that worked through the tint instead
    // of the alpha would show here.
    const engine::Color tint = fade->fadePlane->color();
    EXPECT_EQ(engine::Vector3(tint.r, tint.g, tint.b), engine::Vector3(1, 1, 1));
}

TEST_F(ScreenFade, TheMusicFollowsTheCoverOnlyAfterTheScenesFirstSecond) {
    auto fade = Make<Tinkra::CameraAndMusicFade>();
    fade->audioToFade = engine::GameObject::Create("Music")->AddComponent<engine::AudioSource>();
    fade->audioToFade->SetVolume(0.8f);
    // About 0.33 s into the scene. The fade in is over, yet the volume is still the 0.8 set above.
    Frames(20);
    EXPECT_FLOAT_EQ(fade->audioToFade->volume(), 0.8f) << "the opening fade in leaves the music alone";

    fade->FadeOut(std::nullopt, false);
    Frames(6);
    EXPECT_FLOAT_EQ(fade->audioToFade->volume(), 0.8f) << "still within the first second";
    // Takes the count to 86 frames, about 1.43 s, so the next fade begins past the first second.
    Frames(60);
    fade->FadeIn();
    Frames(6);
    EXPECT_NEAR(fade->audioToFade->volume(), 0.5f, 1e-4f) << "half way in, half loud";
    Frames(10);
    // The volume is one minus the cover's alpha, not a share of the earlier level, so it ends at
    // 1.0 and not at 0.8.
    EXPECT_FLOAT_EQ(fade->audioToFade->volume(), 1.0f);
    fade->FadeOut(std::nullopt, false);
    Frames(3);
    // Three frames of the fade out bring the cover to 0.25, leaving 0.75.
    EXPECT_NEAR(fade->audioToFade->volume(), 0.75f, 1e-4f);
    Frames(12);
    EXPECT_FLOAT_EQ(fade->audioToFade->volume(), 0.0f) << "silent as the screen goes black";
}

} // namespace
} // namespace Tinkra::Scripts::Effects
