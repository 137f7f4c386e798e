// The executable run as a device (--device): the shipped phone, tablet and low-memory phone give
// the headless screen their sizes (a portrait run turns it), each showing the brand intro; a
// profile file that cannot be used is reported and the run goes on as the default device.
#include "engine/render/Texture2D.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

namespace {

TEST(DeviceRun, EachDeviceGivesTheScreenItsSizeAndABadProfileTheDefault) {
    engine::testing::TempDir home("pipkin-device-run");
    const auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    const auto badProfile = home / "broken.json";
    std::ofstream(badProfile) << R"({"name": "broken", "width": 800, "height": 600, "dpi": "many"})";
    struct Case {
        std::string arguments;
        int width, height;
        const char* reported; // in the log when the profile cannot be used
    };
    const Case cases[] = {
        {"--device phone", 1334, 750, nullptr},
        {"--device tablet", 1024, 768, nullptr},
        {"--device low-memory", 960, 540, nullptr},
        {"--device phone --portrait", 750, 1334, nullptr},
        {"--device '" + badProfile.string() + "'", 1280, 720, "[DeviceProfile] The device profile 'broken.json'"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const auto shot = home / ("shot" + std::to_string(run) + ".png");
        const auto log = home / ("log" + std::to_string(run++) + ".txt");
        const std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                                "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                                "' --headless --frames 120 " + c.arguments + " --screenshot '" + shot.string() +
                                "' > '" + log.string() + "' 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(log);
        const std::string text = engine::testing::ReadFile(log);
        if (c.reported) {
            EXPECT_NE(text.find(c.reported), std::string::npos) << text;
            EXPECT_NE(text.find("using the default profile"), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("[DeviceProfile]"), std::string::npos) << text;
        }
        const std::string png = engine::testing::ReadFile(shot);
        auto texture = engine::MakeRef<engine::Texture2D>(2, 2);
        ASSERT_TRUE(texture->LoadImage(std::vector<uint8_t>(png.begin(), png.end())));
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        std::set<uint32_t> colours;
        for (const auto& p : texture->GetPixels32()) colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
        EXPECT_GT(colours.size(), 10u) << "a blank or one-colour frame";
    }
}

} // namespace
