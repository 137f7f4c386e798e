// The grow light's rules that need no scene: the lamp's pull target, a disliking plant's escape, the
// lever's angle folding, the ray's look between two levels, a cable without links, and the reading of
// the station's lever levels and cable links.
#include "games/plant_lab/stations/GrowLight.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

TEST(GrowLamp, ThePullTargetStaysThreeAboveThePlantAndADragAbove12AndAHalfCountsAs12AndAHalf) {
    const engine::Vector3 head{0.0f, 5.0f, 1.0f};
    struct Case {
        engine::Vector3 drag;
        float plantTop;
        engine::Vector3 want;
    } cases[] = {
        // t = min(1, clamp01((y - top) / 3) + 0.2): a drag 3 or more above the plant pulls all the way.
        {{2.0f, 8.0f, 0.0f}, 2.0f, {2.0f, 8.0f, 1.0f}},
        // above 12.5: counted at 12.5 (and the head keeps its depth)
        {{1.0f, 30.0f, 7.0f}, 2.0f, {1.0f, 12.5f, 1.0f}},
        // low: only 20 % of the way, and never below the plant's top + 3
        {{4.0f, 1.0f, 0.0f}, 2.0f, {0.8f, 5.0f, 1.0f}},
        {{0.0f, 0.0f, 0.0f}, 4.0f, {0.0f, 7.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        const auto got = GrowLightLamp::PullTarget(head, c.drag, c.plantTop);
        EXPECT_NEAR(got.x, c.want.x, 1e-4f) << c.drag.y;
        EXPECT_NEAR(got.y, c.want.y, 1e-4f) << c.drag.y;
        EXPECT_NEAR(got.z, c.want.z, 1e-4f) << c.drag.y;
    }
}

TEST(GrowLightPlant, ADislikingPlantEscapesAwayFromTheWallsElseByItsWalkOrItsSide) {
    struct Case {
        float hitX, vx, speed, velocityX, want;
    } cases[] = {
        {-1.0f, 0.5f, 0.0f, 0.0f, 1.3f},  // the left target -3.3 is past the wall: right
        {0.8f, -0.5f, 0.0f, 0.0f, -1.5f}, // the right target 3.1 is past the wall: left
        {0.0f, -0.2f, 0.0f, 0.0f, -2.3f}, // slow: the side it stands on
        {0.0f, 0.2f, 0.0f, 0.0f, 2.3f},   //
        {0.0f, 0.2f, 1.0f, -0.7f, -2.3f}, // walking: the way it walks
        {-0.7f, 0.1f, 0.0f, 0.0f, 1.6f},  // the left target exactly at the wall (-3): right
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CharacterGrowLightController::AvoidTargetX(c.hitX, c.vx, c.speed, c.velocityX), c.want, 1e-4f)
            << c.hitX << " " << c.vx;
    }
}

TEST(LampPowerLever, AnglesFoldIntoAHalfTurnEachSide) {
    const float cases[][2] = {{0.0f, 0.0f},      {-60.0f, -60.0f}, {300.0f, -60.0f}, {180.0f, 180.0f},
                              {-180.0f, 180.0f}, {540.0f, 180.0f}, {-420.0f, -60.0f}};
    for (const auto& c : cases) EXPECT_NEAR(LampPowerLever::ClosestToZeroAngle(c[0]), c[1], 1e-3f) << c[0];
    EXPECT_EQ(LampPowerLever::ClosestToZeroAngle(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(LightWiggle, TheLookFadesColourBytesFrequencyAndStrengthButTakesTheNewSpeedAtOnce) {
    const LightWiggleSettings a{{0, 100, 200, 255}, 1.0f, 0.0f, 1.0f}, b{{200, 100, 0, 255}, 4.0f, 0.2f, 3.0f};
    const auto half = LerpLightWiggleSettings(a, b, 0.5f);
    EXPECT_EQ(half.color.r, 100);
    EXPECT_EQ(half.color.g, 100);
    EXPECT_EQ(half.color.b, 100);
    EXPECT_FLOAT_EQ(half.frequence, 2.0f);
    EXPECT_FLOAT_EQ(half.strength, 0.1f);
    EXPECT_FLOAT_EQ(half.speed, 4.0f);
    EXPECT_EQ(LerpLightWiggleSettings(a, b, 7.0f).color.r, 200) << "progress past the end is the end";
}

TEST(LampCable, ACableWithoutLinksSaysSoAndDoesNothing) {
    std::vector<std::string> lines;
    const int hook = engine::Debug::AddHook(
        [&](engine::LogType, const std::string& line, const std::string&) { lines.push_back(line); });
    auto go = engine::GameObject::Create("Cable");
    auto cable = go->AddComponent<LampCable>();
    cable->Setup();
    cable->Follow(0.1f);
    cable->SetRootPosition({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(cable->GetRootPosition(), engine::Vector3(0.0f));
    engine::Debug::RemoveHook(hook);
    int said = 0;
    for (const auto& line : lines)
        said += line.find("Cable data collection is empty, that won't work") != std::string::npos;
    EXPECT_EQ(said, 1);
    engine::Object::DestroyImmediate(go);
}

// A part of the settings that is missing or has anything wrong is the built-in part as a whole, with
// one line saying which; the other part is still read. An empty cable is a cable without links.
TEST(GrowLightSettings, ABadPartIsTheBuiltInOneWithALineAndTheOtherPartIsStillRead) {
    const std::string goodLevels =
        R"("levels": [{"color": [1, 2, 3, 4], "speed": 2.5, "strength": 0.5, "frequence": 3}])";
    const std::string goodCable = R"("cable": [{"speed": 7}, {"speed": 0.5}])";
    struct Case {
        std::string text;
        bool levelsRead, cableRead;
        int lines;
    };
    const Case cases[] = {
        {"{" + goodLevels + "," + goodCable + "}", true, true, 0},
        {"not json", false, false, 1},
        {"[1, 2]", false, false, 1},
        {"{" + goodCable + "}", false, true, 1},
        {"{" + goodLevels + "}", true, false, 1},
        {"{" + goodLevels + R"(, "cable": [{"speed": 0}]})", true, false, 1},
        {"{" + goodLevels + R"(, "cable": [{"speed": 51}]})", true, false, 1},
        {"{" + goodLevels + R"(, "cable": [{"speed": "fast"}]})", true, false, 1},
        {"{" + goodLevels + R"(, "cable": [{}, {}, {}, {}, {}, {}, {}, {}, {}]})", true, false, 1},
        {"{" + goodLevels + R"(, "cable": {"speed": 3}})", true, false, 1},
        {R"({"levels": [], )" + goodCable + "}", false, true, 1},
        {R"({"levels": [{"color": [1, 2, 3, 4], "speed": 1, "strength": 0, "frequence": 1},
                        {"color": [1, 2, 3, 4], "speed": 1, "strength": 0, "frequence": 1},
                        {"color": [1, 2, 3, 4], "speed": 1, "strength": 0, "frequence": 1},
                        {"color": [1, 2, 3, 4], "speed": 1, "strength": 0, "frequence": 1}], )" +
             goodCable + "}",
         false, true, 1},
        {R"({"levels": [{"color": [1, 2, 300, 4], "speed": 1, "strength": 0, "frequence": 1}], )" + goodCable + "}",
         false, true, 1},
        {R"({"levels": [{"color": [1, 2, 3], "speed": 1, "strength": 0, "frequence": 1}], )" + goodCable + "}", false,
         true, 1},
        {R"({"levels": [{"color": [1, 2, 3, 4.5], "speed": 1, "strength": 0, "frequence": 1}], )" + goodCable + "}",
         false, true, 1},
        {R"({"levels": [{"color": [1, 2, 3, 4], "speed": -1, "strength": 0, "frequence": 1}], )" + goodCable + "}",
         false, true, 1},
        {R"({"levels": [{"color": [1, 2, 3, 4], "speed": 1, "strength": 1.5, "frequence": 1}], )" + goodCable + "}",
         false, true, 1},
        {R"({"levels": [{"color": [1, 2, 3, 4], "speed": 1, "strength": 0, "frequence": 1e39}], )" + goodCable + "}",
         false, true, 1},
        {R"({"levels": [{"color": [1, 2, 3, 4], "speed": 1, "strength": 0}], )" + goodCable + "}", false, true, 1},
    };
    const auto builtIn = DefaultGrowLightSettings();
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        const auto settings = ReadGrowLightSettings(c.text, &problems);
        EXPECT_EQ(static_cast<int>(problems.size()), c.lines) << c.text;
        if (c.levelsRead) {
            ASSERT_EQ(settings.levels.size(), 1u) << c.text;
            const auto& w = settings.levels[0].lightWiggleSettings;
            EXPECT_EQ(w.color.r, 1);
            EXPECT_EQ(w.color.a, 4);
            EXPECT_FLOAT_EQ(w.speed, 2.5f);
            EXPECT_FLOAT_EQ(w.strength, 0.5f);
            EXPECT_FLOAT_EQ(w.frequence, 3.0f);
        } else {
            ASSERT_EQ(settings.levels.size(), builtIn.levels.size()) << c.text;
            for (std::size_t i = 0; i < builtIn.levels.size(); ++i) {
                EXPECT_EQ(settings.levels[i].lightWiggleSettings.color.g,
                          builtIn.levels[i].lightWiggleSettings.color.g);
                EXPECT_FLOAT_EQ(settings.levels[i].lightWiggleSettings.speed,
                                builtIn.levels[i].lightWiggleSettings.speed);
            }
        }
        const std::vector<float> cable = c.cableRead ? std::vector<float>{7.0f, 0.5f} : builtIn.cableSpeeds;
        EXPECT_EQ(settings.cableSpeeds, cable) << c.text;
    }
    ASSERT_EQ(builtIn.levels.size(), 3u);
    EXPECT_EQ(builtIn.cableSpeeds, (std::vector<float>{5.0f, 4.0f, 3.0f}));

    std::vector<std::string> problems;
    const auto noLinks = ReadGrowLightSettings("{" + goodLevels + R"(, "cable": []})", &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(noLinks.cableSpeeds.empty()) << "an empty cable is kept as it is";
}

} // namespace
} // namespace Gruvio
