// The box's patterns on a small scene built in code: "box" with its inside material, the dish
// "cylinder", the pattern button with its click message, the box's outside colour taker, and
// patterns made in memory for each path asked for. Frames are stepped at 60 a second.
#include "games/character_maker/editor/MenuIcons.h"
#include "games/character_maker/show/AnimateBox.h"
#include "games/character_maker/show/BoxShaders.h"
#include "games/character_maker/show/ChangeBackgroundPattern.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;
using CBP = ChangeBackgroundPattern;

// Fixture for the choice of patterns and the scroll between them. Build puts in-memory loading and
// releasing in place of the real ones, so a test can compare the exact texture objects on the
// materials with those made and let go.
class ChangeBackgroundPatternTest : public engine::testing::EngineFixture {
protected:
    Ref<CBP> patterns;
    Ref<AnimateBox> outside;
    Ref<engine::Material> inside, dish;
    Ref<TFButtonMessage> button;
    // The latest texture made for each path. Loading a path again replaces its entry, so a test
    // that needs an earlier texture keeps its own reference.
    std::map<std::string, Ref<engine::Texture>> made;
    // Textures handed back through releasePattern, in order. Holding them here keeps them alive
    // for comparison.
    std::vector<Ref<engine::Texture>> released;

    void SetUp() override {
        EngineFixture::SetUp();
        RegisterBoxShaders();
    }

    void Build(bool withInside = true, bool withDish = true) {
        auto box = GameObject::Create("box");
        // Without the inside, "box" has no renderer at all, so the white material is missing as
        // well.
        if (withInside) {
            inside = engine::MakeRef<engine::Material>(engine::Shader::Find(kBoxShader));
            inside->SetName("boxInside");
            auto white = engine::MakeRef<engine::Material>(engine::Shader::Find(kBoxOutsideShader));
            white->SetName("boxOutsideWhite");
            // The inside comes second, so code that simply took the first material would get the
            // white one; it has to be found by name.
            box->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({white, inside});
        }
        auto cylinder = GameObject::Create("cylinder");
        if (withDish) {
            dish = engine::MakeRef<engine::Material>(engine::Shader::Find(kDishShader));
            cylinder->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(dish);
        }
        button = GameObject::Create("Button_Pattern")->AddComponent<TFButtonMessage>();
        // The box's outside colour taker, never started here.
        auto root = GameObject::Create("root_box");
        root->SetActive(false);
        outside = root->AddComponent<AnimateBox>();
        auto ui = GameObject::Create("UI");
        // Inactive until the colour taker and the two texture hooks are set, because the opening
        // pattern is loaded through them as soon as the component starts.
        ui->SetActive(false);
        patterns = ui->AddComponent<CBP>();
        patterns->animateBox = outside;
        patterns->loadPattern = [this](const std::string& path) -> Ref<engine::Texture> {
            auto texture = engine::MakeRef<engine::Texture2D>(4, 4);
            texture->SetName(path);
            made[path] = texture;
            return texture;
        };
        patterns->releasePattern = [this](const Ref<engine::Texture>& t) { released.push_back(t); };
        ui->SetActive(true);
        // One frame lets the component start and draw its opening pattern, so a test begins with
        // one entry already out of the bag.
        Frames(1);
    }

    // Turns the table's 8-bit entry into the 0 to 1 range of the dish material's colour, with
    // alpha fixed at 1. Outside does the same from the outside colour table.
    static engine::Color Light(int pattern) {
        const engine::Color32 c = CBP::colorForTexture[static_cast<size_t>(pattern)];
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    }
    static engine::Color Outside(int pattern) {
        const engine::Color32 c = CBP::outsideColorForTexture[static_cast<size_t>(pattern)];
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    }
    // The default tolerance is half of one 8-bit step, so colours that differ by a whole step
    // fail. Alpha is not compared.
    static void ExpectColour(engine::Color got, engine::Color want, float tolerance = 0.5f / 255.0f) {
        EXPECT_NEAR(got.r, want.r, tolerance);
        EXPECT_NEAR(got.g, want.g, tolerance);
        EXPECT_NEAR(got.b, want.b, tolerance);
    }
};

TEST_F(ChangeBackgroundPatternTest, TheEditorOpensOnADrawnPatternNeverTheLastWithItsLightAndOutsideColours) {
    Build();
    const int first = patterns->currentBoxPattern;
    EXPECT_NE(first, 20);
    EXPECT_EQ(patterns->animateToBoxPattern, first);
    EXPECT_EQ(inside->mainTexture(), made.at(CBP::PatternPath(first)));
    ExpectColour(dish->GetColor("_LightColor"), Light(first));
    ExpectColour(outside->outsideBoxColor, Outside(first));
    // There are 21 patterns, numbered 0 to 20, so one draw leaves 20.
    EXPECT_EQ(patterns->randomBoxTextures.size(), 20u) << "the drawn one is out of the bag";

    // Whatever the random stream, the first draw of a full bag is never the last pattern.
    std::set<int> firsts;
    // Each round refills the bag before drawing, so it is a first draw every time. With 20
    // possible results, 400 seeds are plenty for each of them to turn up.
    for (uint32_t seed = 0; seed < 400; ++seed) {
        engine::Random::InitState(seed);
        patterns->ResetPatternList();
        patterns->SwitchToRandomBoxTexture();
        firsts.insert(patterns->currentBoxPattern);
    }
    EXPECT_EQ(firsts.count(20), 0u);
    EXPECT_EQ(firsts.size(), 20u) << "every other pattern can come first";
}

// A draw leaves out the bag's last position while more than one entry remains. Pattern 20 sits
// there in a full bag and so stays until the 21st draw, which empties the bag and refills it.
TEST_F(ChangeBackgroundPatternTest, TheBagGivesEveryPatternOnceTheLastOneOnlyWhenAloneThenRefills) {
    Build();
    engine::Random::InitState(7);
    patterns->ResetPatternList();
    std::vector<int> drawn;
    for (int i = 0; i < 21; ++i) {
        patterns->SwitchToRandomBoxTexture();
        drawn.push_back(patterns->currentBoxPattern);
    }
    EXPECT_EQ(drawn.back(), 20) << "the bag's last entry is drawn once it is alone";
    std::vector<int> sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 21; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    EXPECT_EQ(patterns->randomBoxTextures.size(), 21u) << "refilled when emptied";
    struct Case {
        int bagSize, lowest, highest;
    };
    // DrawPosition picks from 0 to bagSize - 2, so 21 entries give 0 to 19 and two entries give
    // only 0. A bag of one has to give 0 too, or its entry could never be drawn.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 0, 0}, Case{21, 0, 19}}) {
        std::set<int> positions;
        // Many seeds are needed because the checks want both the lowest and the highest position
        // to have come up.
        for (uint32_t seed = 0; seed < 300; ++seed) {
            engine::Random::InitState(seed);
            positions.insert(CBP::DrawPosition(c.bagSize));
        }
        EXPECT_EQ(*positions.begin(), c.lowest) << c.bagSize;
        EXPECT_EQ(*positions.rbegin(), c.highest) << c.bagSize;
    }
}

TEST_F(ChangeBackgroundPatternTest, ThePatternButtonScrollsToTheNextPatternInSevenTenthsWithTheLightThereInHalf) {
    Build();
    // With false the pattern is set at once, without a scroll, which gives the test a known start.
    patterns->SwitchToBoxTexture(5, false);
    // Drops what the opening pattern and the jump to 5 let go, so the single release expected at
    // the end belongs to the scroll.
    released.clear();
    const auto five = made.at(CBP::PatternPath(5));
    patterns->SwitchToNextBoxTexture();
    EXPECT_FALSE(button->enabled()) << "taps are ignored during the scroll";
    EXPECT_EQ(inside->shader(), engine::Shader::Find(kBoxScrollShader));
    const auto six = made.at(CBP::PatternPath(6));
    EXPECT_EQ(inside->GetTexture("_SwitchTex"), six);
    EXPECT_EQ(inside->mainTexture(), five) << "the old one under it";
    EXPECT_FLOAT_EQ(inside->GetFloat("_Scroll"), -0.3f);
    ExpectColour(outside->outsideBoxColor, Outside(6)); // the outside takes the new colour at once

    // Every frame of the 0.7 s: the scroll climbs evenly, the light arrives at half time.
    const engine::Color from = Light(5), to = Light(6);
    // 0.7 s is 42 frames; the 43rd leaves room for rounding in the summed frame times. For the
    // same reason the scroll is not checked at frame 42, where it may or may not have ended.
    for (int frame = 1; frame <= 43; ++frame) {
        Frames(1);
        const float t = frame / 60.0f;
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (frame < 42) {
            // The scroll runs from -0.3 to 0.2 over the 0.7 s; at frame 21, half way, it stands at
            // -0.05.
            EXPECT_NEAR(inside->GetFloat("_Scroll"), -0.3f + 0.5f * t / 0.7f, 1e-4f);
            EXPECT_EQ(patterns->currentBoxPattern, 5);
            EXPECT_FALSE(button->enabled());
        }
        // The light takes 0.35 s, or 21 frames: at frame 10 the share is about 0.48, and from
        // frame 21 it stays at 1.
        const float share = std::min(1.0f, t / 0.35f);
        const engine::Color want = from * (1.0f - share) + to * share;
        // The light moves in whole 8-bit steps (truncated), so within one step of the line.
        ExpectColour(dish->GetColor("_LightColor"), want, 1.5f / 255.0f);
        if (frame == 10) {
            // The call goes straight to the component, past the disabled button, so the component
            // itself has to refuse it. Otherwise the target would move on to 7.
            patterns->SwitchToNextBoxTexture(); // a tap that gets through anyway
            EXPECT_EQ(patterns->animateToBoxPattern, 6) << "changes nothing mid-scroll";
        }
    }
    EXPECT_EQ(patterns->currentBoxPattern, 6);
    EXPECT_EQ(inside->shader(), engine::Shader::Find(kBoxShader));
    EXPECT_EQ(inside->mainTexture(), six);
    // The second texture and the scroll position go back to their resting values, so the next
    // scroll starts from -0.3 again.
    EXPECT_FALSE(inside->GetTexture("_SwitchTex"));
    EXPECT_FLOAT_EQ(inside->GetFloat("_Scroll"), -0.3f);
    EXPECT_TRUE(button->enabled());
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], five) << "the pattern left is let go";
    ExpectColour(dish->GetColor("_LightColor"), to);
}

TEST_F(ChangeBackgroundPatternTest, AfterTheLastPatternTheButtonGoesToTheFirst) {
    Build();
    // Pattern 20 is the highest number, so the next one has to wrap round to 0 instead of reading
    // past the colour tables.
    patterns->SwitchToBoxTexture(20, false);
    patterns->SwitchToNextBoxTexture();
    EXPECT_EQ(patterns->animateToBoxPattern, 0);
    Frames(43);
    EXPECT_EQ(patterns->currentBoxPattern, 0);
    // The opening draw had left 20 entries, so a count of 21 shows that the bag was filled again.
    EXPECT_EQ(patterns->randomBoxTextures.size(), 21u) << "the button refills the bag";
}

TEST_F(ChangeBackgroundPatternTest, ANewCharactersPatternDrawnMidScrollEndsTheScrollAndGivesTheButtonBack) {
    Build();
    patterns->SwitchToBoxTexture(3, false);
    patterns->SwitchToNextBoxTexture();
    // Ten of the scroll's 42 frames, so the draw below comes while the button is off and the
    // scroll shader is in use.
    Frames(10);
    patterns->SwitchToRandomBoxTexture();
    EXPECT_FALSE(patterns->Transitioning());
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(inside->shader(), engine::Shader::Find(kBoxShader));
    EXPECT_FALSE(inside->GetTexture("_SwitchTex"));
    EXPECT_EQ(inside->mainTexture(), made.at(CBP::PatternPath(patterns->currentBoxPattern)));
}

// The end of the scroll is what enables the button again, so it must come even when there is no
// material to animate; otherwise the button would stay off.
TEST_F(ChangeBackgroundPatternTest, AMissingBoxOrDishMaterialIsLoggedAndTheScrollStillEnds) {
    struct Case {
        bool inside, dish;
        const char* log;
    };
    for (const Case& c : {Case{false, true, "ERROR!! Couldn't find boxInside material on box"},
                          Case{true, false, "ERROR!! Couldn't find dish material"}}) {
        SCOPED_TRACE(c.log);
        Build(c.inside, c.dish);
        EXPECT_EQ(CountLogs(engine::LogType::Log, c.log), 1);
        patterns->SwitchToNextBoxTexture();
        EXPECT_FALSE(button->enabled());
        Frames(43);
        EXPECT_FALSE(patterns->Transitioning());
        EXPECT_TRUE(button->enabled()) << "the button comes back";
        // The references into this scene are dropped before the engine is torn down, and the next
        // case then builds on a new one. The texture records are emptied too, so nothing carries
        // over.
        patterns = nullptr;
        outside = nullptr;
        inside = dish = nullptr;
        button = nullptr;
        made.clear();
        released.clear();
        EngineFixture::TearDown();
        SetUp();
    }
}

} // namespace
} // namespace Dolbo
