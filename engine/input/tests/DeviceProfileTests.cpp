// Device profiles: the reader takes well-formed profiles and refuses every malformed field with
// a reason, names and paths load (or fall back to the default with an error), and an applied
// profile is what Screen, SystemInfo and QualitySettings report, turned with a tall screen.
#include "engine/core/QualitySettings.h"
#include "engine/input/DeviceProfile.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class DeviceProfileTest : public engine::testing::EngineFixture {};

// The smallest profile the reader takes, with `extra` fields added.
std::string Minimal(const std::string& extra = "") {
    // The raw text stops before the closing brace, which is appended last. Pass the extra fields
    // without a leading comma: an extra of "qualityLevel": 1 ends the object with "dpi": 200,
    // "qualityLevel": 1}.
    return R"({"name": "test", "width": 800, "height": 600, "dpi": 200)" + (extra.empty() ? "" : ", " + extra) + "}";
}

// Width and height are the same in all rows, so the loop checks them against constants and the
// rows list just what varies.
TEST_F(DeviceProfileTest, WellFormedProfilesReadWithTheirDefaults) {
    // An empty optional here means the reader must leave the field unset, which is different from
    // reading a 0.
    struct Case {
        const char* what;
        std::string json;
        std::optional<Rect> safeArea;
        std::optional<int> systemMB;
        MemoryClass memoryClass;
        std::optional<int> level;
    };
    // The two rows around 700 MB pin the edge of the low class: 512 + 187 = 699 is low, 512 + 188
    // = 700 is normal. A stated class overrides the one derived from 8192 MB, and the level name
    // matches without regard to case, giving the zero-based index 4.
    const Case cases[] = {
        {"only the required fields", Minimal(), std::nullopt, std::nullopt, MemoryClass::Normal, std::nullopt},
        {"a safe area", Minimal(R"("safeArea": {"x": 10, "y": 5, "width": 780, "height": 595})"), Rect(10, 5, 780, 595),
         std::nullopt, MemoryClass::Normal, std::nullopt},
        {"little memory makes the class low", Minimal(R"("systemMemoryMB": 512, "graphicsMemoryMB": 187)"),
         std::nullopt, 512, MemoryClass::Low, std::nullopt},
        {"700 MB together is not low", Minimal(R"("systemMemoryMB": 512, "graphicsMemoryMB": 188)"), std::nullopt, 512,
         MemoryClass::Normal, std::nullopt},
        {"much memory makes the class high", Minimal(R"("systemMemoryMB": 8192)"), std::nullopt, 8192,
         MemoryClass::High, std::nullopt},
        {"a stated class wins", Minimal(R"("systemMemoryMB": 8192, "memoryClass": "low")"), std::nullopt, 8192,
         MemoryClass::Low, std::nullopt},
        {"a level by name", Minimal(R"("qualityLevel": "very high")"), std::nullopt, std::nullopt, MemoryClass::Normal,
         4},
        {"a level by number", Minimal(R"("qualityLevel": 1)"), std::nullopt, std::nullopt, MemoryClass::Normal, 1},
        {"no density reported", R"({"name": "n", "width": 800, "height": 600, "dpi": 0})", std::nullopt, std::nullopt,
         MemoryClass::Normal, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto p = DeviceProfile::Parse(c.json, error);
        // The assertion ends the test here on a refusal, before the lines below dereference an
        // empty result.
        ASSERT_TRUE(p) << error;
        EXPECT_EQ(p->width, 800);
        EXPECT_EQ(p->height, 600);
        EXPECT_EQ(p->safeArea, c.safeArea);
        EXPECT_EQ(p->systemMemoryMB, c.systemMB);
        EXPECT_EQ(p->memoryClass, c.memoryClass);
        EXPECT_EQ(p->qualityLevel, c.level);
    }
}

// The expected reasons are fragments of the messages, so wording around them may change while the
// named field and its rule must stay.
TEST_F(DeviceProfileTest, MalformedProfilesAreRefusedWithTheReason) {
    struct Case {
        std::string json;
        const char* reason;
    };
    const Case cases[] = {
        {"{\"name\": ", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"width": 800, "height": 600, "dpi": 200})", "\"name\" is missing"},
        {R"({"name": "a", "height": 600, "dpi": 200})", "\"width\" is missing"},
        {R"({"name": "a", "width": 800, "dpi": 200})", "\"height\" is missing"},
        {R"({"name": "a", "width": 800, "height": 600})", "\"dpi\" is missing"},
        {Minimal(R"("dpl": 3)"), "unknown field \"dpl\""},
        {R"({"name": "", "width": 800, "height": 600, "dpi": 200})", "\"name\" must be"},
        {R"({"name": "../etc", "width": 800, "height": 600, "dpi": 200})", "\"name\" must be"},
        {R"({"name": 7, "width": 800, "height": 600, "dpi": 200})", "\"name\" must be"},
        {R"({"name": "a", "width": 0, "height": 600, "dpi": 200})", "\"width\" must be from 1 to 16384"},
        {R"({"name": "a", "width": 99999, "height": 600, "dpi": 200})", "\"width\" must be from 1 to 16384"},
        {R"({"name": "a", "width": 800.5, "height": 600, "dpi": 200})", "\"width\" must be a whole number"},
        {R"({"name": "a", "width": "wide", "height": 600, "dpi": 200})", "\"width\" must be a whole number"},
        {R"({"name": "a", "width": 800, "height": 18446744073709551615, "dpi": 200})", "\"height\" must be from"},
        {R"({"name": "a", "width": 800, "height": 600, "dpi": -1})", "\"dpi\" must be from 0 to 2000"},
        {R"({"name": "a", "width": 800, "height": 600, "dpi": 1e300})", "\"dpi\" must be from 0 to 2000"},
        {R"({"name": "a", "width": 800, "height": 600, "dpi": null})", "\"dpi\" must be a number"},
        {Minimal(R"("safeArea": [0, 0, 800, 600])"), "\"safeArea\" must be an object"},
        {Minimal(R"("safeArea": {"x": 0, "width": 800, "height": 600})"), "\"safeArea\" lacks \"y\""},
        {Minimal(R"("safeArea": {"x": 0, "y": 0, "width": 800, "height": 600, "z": 1})"), "unknown field"},
        {Minimal(R"("safeArea": {"x": 100, "y": 0, "width": 800, "height": 600})"), "non-empty part of the screen"},
        {Minimal(R"("safeArea": {"x": 0, "y": 0, "width": 0, "height": 600})"), "non-empty part of the screen"},
        {Minimal(R"("safeArea": {"x": -5, "y": 0, "width": 10, "height": 600})"), "in \"safeArea\", \"x\" must be"},
        {Minimal(R"("systemMemoryMB": -5)"), "\"systemMemoryMB\" must be from"},
        {Minimal(R"("graphicsMemoryMB": "lots")"), "\"graphicsMemoryMB\" must be a whole number"},
        {Minimal(R"("memoryClass": "huge")"), "\"memoryClass\" must be"},
        {Minimal(R"("memoryClass": 1)"), "\"memoryClass\" must be"},
        {Minimal(R"("qualityLevel": "Fantastic")"), "\"qualityLevel\" must name a level"},
        {Minimal(R"("qualityLevel": 6)"), "\"qualityLevel\" must be from 0 to 5"},
        {Minimal(R"("qualityLevel": true)"), "\"qualityLevel\" must be a whole number"},
        {Minimal(R"("graphicsDevice": "")"), "\"graphicsDevice\" must be 1 to 128 printable"},
        {Minimal(R"("graphicsDevice": 330)"), "\"graphicsDevice\" must be 1 to 128 printable"},
        {Minimal(R"("graphicsDevice": "Adreno\u0000330")"), "\"graphicsDevice\" must be 1 to 128 printable"},
        {Minimal("\"graphicsDevice\": \"" + std::string(129, 'x') + "\""), "\"graphicsDevice\" must be 1 to 128"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        // An expectation, not an assertion, so the reason is still compared and printed when a
        // malformed profile is accepted.
        EXPECT_FALSE(DeviceProfile::Parse(c.json, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(DeviceProfileTest, ShippedNamesAndFilesLoadAndAnythingElseFallsBackToTheDefault) {
    // The exact list and its order are fixed here and again in the log text checked at the end of
    // this test; a newly shipped profile changes both.
    EXPECT_EQ(DeviceProfile::ShippedNames(), (std::vector<std::string>{"low-memory", "phone", "tablet"}));
    for (const auto& name : DeviceProfile::ShippedNames()) {
        std::string error;
        EXPECT_EQ(DeviceProfile::Load(name, &error).name, name) << error;
    }
    const auto good = home() / "mine.json", bad = home() / "bad.json";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(good) << Minimal();
    std::ofstream(bad) << Minimal(R"("qualityLevel": "Fantastic")");
    EXPECT_EQ(DeviceProfile::Load(good.string()).name, "test");
    // No error may have been logged by the good loads; the counts at the end therefore belong to
    // the failing cases alone.
    EXPECT_EQ(CountLogs(LogType::Error, "[DeviceProfile]"), 0);

    struct Case {
        std::string nameOrPath;
        const char* reason;
    };
    // The file bad.json exists, so its reason comes from the reader and not from the lookup. A
    // folder exists too but counts as no file.
    const Case cases[] = {
        {"watch", "no shipped device profile has that name and no file is at that path"},
        {(home() / "missing.json").string(), "no file is at that path"},
        {bad.string(), "\"qualityLevel\" must name a level"},
        {home().string(), "no file is at that path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nameOrPath);
        std::string error;
        // The whole profile is compared, so a fallback that kept some field of the broken file
        // would fail.
        EXPECT_EQ(DeviceProfile::Load(c.nameOrPath, &error), DeviceProfile::Default());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // One error is expected for each failing load; taking the count from the table keeps it right
    // when rows are added.
    EXPECT_EQ(CountLogs(LogType::Error, "using the default profile"), static_cast<int>(std::size(cases)));
    EXPECT_EQ(CountLogs(LogType::Error, "shipped profiles: low-memory, phone, tablet"),
              static_cast<int>(std::size(cases)));
}

TEST_F(DeviceProfileTest, AnAppliedProfileIsWhatTheScreenTheSystemAndTheQualityReport) {
    // The last fields are not all stated sizes: anti-aliasing and the mesh setting are what
    // QualitySettings reports once the profile's level is in force.
    struct Case {
        const char* name;
        int width, height;
        float dpi;
        Rect safeArea;
        int systemMB, graphicsMB;
        const char* level;
        int antiAliasing;
        bool lowMemoryMeshes;
        const char* chip;
    };
    // These numbers repeat the shipped JSON files and the quality levels, so a change there has to
    // be made here too. The phone's safe area starts 44 pixels in and ends at 44 + 1246 = 1290 of
    // 1334, leaving 44 on the right, and its 21 + 729 = 750 touches the top edge.
    const Case cases[] = {
        {"phone", 1334, 750, 326, Rect(44, 21, 1246, 729), 2048, 512, "High", 2, false, "Adreno (TM) 618"},
        {"tablet", 1024, 768, 132, Rect(0, 0, 1024, 768), 4096, 1024, "Very High", 4, false, "Mali-G72 MP3"},
        {"low-memory", 960, 540, 240, Rect(0, 0, 960, 540), 512, 128, "Very Low", 0, true, "Adreno (TM) 306"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, a value left by the row before could pass for one this profile was
        // meant to set.
        ProcessState::ResetAll();
        DeviceProfile::Apply(DeviceProfile::Load(c.name));
        EXPECT_EQ(DeviceProfile::current().name, c.name);
        EXPECT_EQ(Screen::width(), c.width);
        EXPECT_EQ(Screen::height(), c.height);
        EXPECT_FLOAT_EQ(Screen::dpi(), c.dpi);
        EXPECT_EQ(Screen::safeArea(), c.safeArea);
        EXPECT_EQ(SystemInfo::systemMemorySize(), c.systemMB);
        EXPECT_EQ(SystemInfo::graphicsMemorySize(), c.graphicsMB);
        // The level is an index into the names, so comparing the name checks the level without
        // fixing its number.
        EXPECT_EQ(QualitySettings::names()[QualitySettings::GetQualityLevel()], c.level);
        EXPECT_EQ(QualitySettings::antiAliasing(), c.antiAliasing);
        EXPECT_EQ(QualitySettings::lowMemoryMeshes(), c.lowMemoryMeshes);
        EXPECT_EQ(SystemInfo::graphicsDeviceName(), c.chip);
    }
}

// On the wide phone the insets are 44 left, 44 right, 21 bottom and 0 top. Turned to 750 by 1334
// they become 21 left, 0 right, 44 bottom and 44 top, which is the rectangle (21, 44, 729, 1246).
TEST_F(DeviceProfileTest, ATallScreenStaysTallAndItsSafeAreaTurnsAndFollowsSizeChanges) {
    // From the default screen, whatever device the binary runs as.
    Screen::ResetForTesting();
    DeviceProfile::Apply(DeviceProfile::Default());
    std::vector<std::tuple<int, int, bool>> requests;
    Screen::SetWindowRequestHandler([&](int w, int h, bool fs) { requests.emplace_back(w, h, fs); });
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // Requests made by the turn to portrait are dropped, so the list compared next holds just what
    // applying the phone asks for.
    requests.clear();
    DeviceProfile::Apply(DeviceProfile::Load("phone"));
    EXPECT_EQ(requests, (std::vector<std::tuple<int, int, bool>>{{750, 1334, false}}));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    // The wide shape's left inset (the notch) is at the top, its bottom inset at the left.
    EXPECT_EQ(Screen::safeArea(), Rect(21, 44, 729, 1246));
    // Turning back must restore the wide rectangle exactly, with nothing lost on the way.
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), Rect(44, 21, 1246, 729));
    // Back to the default device: nothing of the phone's is reported again.
    DeviceProfile::Apply(DeviceProfile::Default());
    // A size unlike the phone's makes a leftover safe area visible, since the default device is
    // expected to report the full 1000 by 500.
    Screen::SetSize(1000, 500);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1000, 500));
}

// The run may already name a device in the environment; the test then keeps that choice and
// otherwise supplies one itself.
TEST_F(DeviceProfileTest, TheTestDeviceIsAppliedAfterEveryReset) {
    const char* asked = std::getenv("PIPKIN_TEST_DEVICE");
    std::optional<engine::testing::ScopedEnv> env;
    // An empty variable counts as unset. The override sits in an optional outside the condition so
    // that it lasts to the end of the test.
    if (!asked || !*asked) env.emplace("PIPKIN_TEST_DEVICE", "tablet");
    // The variable is read afresh because the line above may just have set it.
    const DeviceProfile expected = DeviceProfile::Load(std::getenv("PIPKIN_TEST_DEVICE"));
    ProcessState::ResetAll();
    EXPECT_EQ(DeviceProfile::current(), expected);
    // The dereferences rely on the profile stating its width and density, which the reader demands
    // of every profile it accepts.
    EXPECT_EQ(Screen::width(), *expected.width);
    EXPECT_FLOAT_EQ(Screen::dpi(), *expected.dpi);
    // A profile that states no memory is compared with the system's own answer, so the check then
    // passes by itself. For the quality level the expected fallback is 2.
    EXPECT_EQ(SystemInfo::systemMemorySize(), expected.systemMemoryMB.value_or(SystemInfo::systemMemorySize()));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), expected.qualityLevel.value_or(2));
}

} // namespace
