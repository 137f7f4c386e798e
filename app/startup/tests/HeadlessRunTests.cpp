// The executable's headless mode: it runs the given frames on the offscreen driver and writes
// what the screen shows; two seconds in, the picture is the brand intro (after the bootstrap),
// not a blank frame. From an empty data folder a start reaches the grown-ups' get-started screen
// and, once that is done, the next start in the same folder reaches the title, without the
// returning users' flow; a start left on get-started leaves the next one a new user's too. Without a display
// and without being asked to run headless it says so and fails instead of running unseen.
#include "app/startup/tests/OnboardingTaps.h"

#include "engine/render/Texture2D.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using PipkinApp::testing::OnboardingTaps;

TEST(HeadlessRun, WritesAScreenshotOfTheBrandIntro) {
    engine::testing::TempDir home("pipkin-headless");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    auto shot = home / "shot.png";
    std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                      "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                      "' --headless --frames 120 --screenshot '" + shot.string() + "' > '" +
                      (home / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(home / "log.txt");
    std::string png = engine::testing::ReadFile(shot);
    ASSERT_FALSE(png.empty());
    auto texture = engine::MakeRef<engine::Texture2D>(2, 2);
    ASSERT_TRUE(texture->LoadImage(std::vector<uint8_t>(png.begin(), png.end())));
    EXPECT_EQ(texture->width(), 1280);
    EXPECT_EQ(texture->height(), 720);
    std::set<uint32_t> colours;
    for (const auto& c : texture->GetPixels32()) colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    // The intro: flat brand art on a plain backdrop, a dozen colours or more.
    EXPECT_GT(colours.size(), 10u) << "a blank or one-colour frame";
    const auto centre = texture->GetPixel(640, 360);
    EXPECT_GT(centre.r, centre.b + 0.3f) << "the orange badge in the middle";
}

// A first start shows the grown-ups' get-started screen; a grown-up taps "Get started", passes the
// gate with a year of birth and closes the welcome screen; on the home menu a child plays the ghost
// house and leaves it by its home button. The next start then reaches the title.
TEST(HeadlessRun, AFirstStartGetsStartedAndTheSecondReachesTheTitle) {
    engine::testing::TempDir home("pipkin-two-starts");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    // On the home menu: play the chosen game (the ghost house), then its home button back.
    const std::string taps = OnboardingTaps() + ";760:1003,418;1700:50,84";
    for (int start = 1; start <= 2; ++start) {
        const auto log = home / ("log" + std::to_string(start) + ".txt");
        std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                          "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                          "' --headless " + (start == 1 ? "--frames 2100 --taps '" + taps + "'" : "--frames 480") +
                          " > '" + log.string() + "' 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(log);
        const std::string text = engine::testing::ReadFile(log);
        if (start == 1) {
            EXPECT_NE(text.find("[AccountGetStartedCoordinator] Get started is showing."), std::string::npos) << text;
            EXPECT_NE(text.find("[OnboardingCoordinator] Onboarding is complete."), std::string::npos) << text;
            EXPECT_NE(text.find("Navigate to Wispen"), std::string::npos) << text;
            EXPECT_NE(text.find("[MenuSceneController] Navigating to Project from Wispen"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("[TitleSceneController] The title is showing."), std::string::npos) << text;
        }
        EXPECT_EQ(text.find("A returning user"), std::string::npos) << start;
        EXPECT_EQ(text.find("[PipkinBundleServices] RestrictDataCollectionBasedOnRegion"),
                  text.rfind("[PipkinBundleServices] RestrictDataCollectionBasedOnRegion"))
            << "the services start once";
    }
}

// A first start left on the get-started screen: the next start is still a new user's, with the
// accounts' get-started again and not the returning users' flow.
TEST(HeadlessRun, AStartLeftMidOnboardingKeepsTheNextANewUsers) {
    engine::testing::TempDir home("pipkin-left-onboarding");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    for (int start = 1; start <= 2; ++start) {
        const auto log = home / ("log" + std::to_string(start) + ".txt");
        std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                          "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                          "' --headless --frames 420 > '" + log.string() + "' 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(log);
        const std::string text = engine::testing::ReadFile(log);
        EXPECT_NE(text.find("[AccountGetStartedCoordinator] Get started is showing."), std::string::npos) << start;
        EXPECT_EQ(text.find("A returning user"), std::string::npos) << start;
    }
}

// A data folder that cannot be made, and a preference store that is not a database: the app
// still reaches its first screen, says what went wrong, and keeps the unreadable store as it was.
TEST(HeadlessRun, ABadDataFolderOrStoreStillReachesTheFirstScreen) {
    engine::testing::TempDir home("pipkin-bad-data");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    const std::string garbage(4096, '\x5a');
    std::filesystem::create_directories(home / "corrupt" / "data");
    {
        std::ofstream(home / "corrupt" / "data" / "prefs.sqlite", std::ios::binary) << garbage;
        std::ofstream(home / "file") << "not a folder";
    }
    const std::pair<std::string, std::string> cases[] = {
        {"file", "Could not create folder"},
        {"corrupt", "Could not read"},
    };
    for (const auto& [folder, problem] : cases) {
        const auto log = home / (folder + ".log");
        std::string cmd = "PIPKIN_HOME='" + (home / folder).string() +
                          "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                          "' --headless --frames 480 > '" + log.string() + "' 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << folder << engine::testing::ReadFile(log);
        const std::string text = engine::testing::ReadFile(log);
        // Nothing can be kept, so every start is a first one: it reaches the get-started screen.
        EXPECT_NE(text.find("[AccountGetStartedCoordinator] Get started is showing."), std::string::npos) << folder;
        EXPECT_NE(text.find(problem), std::string::npos) << folder;
    }
    EXPECT_EQ(engine::testing::ReadFile(home / "file"), "not a folder");
    EXPECT_EQ(engine::testing::ReadFile(home / "corrupt" / "data" / "prefs.sqlite.corrupt"), garbage);
}

TEST(HeadlessRun, WithoutADisplayAndUnaskedItSaysSoAndFails) {
    engine::testing::TempDir home("pipkin-nodisplay");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    // --frames ends the run even if a window were opened unseen, so the test cannot hang.
    std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER PIPKIN_HOME='" +
                      home.path().string() + "' SDL_AUDIODRIVER=dummy '" + exe.string() + "' --frames 3 > '" +
                      (home / "log.txt").string() + "' 2>&1";
    int status = std::system(cmd.c_str());
    std::string log = engine::testing::ReadFile(home / "log.txt");
    EXPECT_NE(status, 0) << log;
    EXPECT_NE(log.find("no display"), std::string::npos) << log;
    EXPECT_NE(log.find("--headless"), std::string::npos) << log;
}

// A child's first game, played with the mouse from a fresh data folder: from the home menu into the
// ghost house's dark attic, its first room, where the home button has faded in at the top left; a
// tap on the lamp lights it; the ghost is dragged into the boxes, the victim walks in to them, the
// boo button scares it (the room darkens round the boo) and it runs out; the view pans on to the
// attic's far side, and the ghost is dragged from wherever it is then through the door onto the
// eastern stairs. The chances (which victim comes) are fixed by the seed; a few boos are pressed,
// as a child would, since only one that comes once the victim is close enough counts.
TEST(HeadlessRun, TheGhostHousesFirstGameIsPlayedWithTheMouseFromTheMenu) {
    engine::testing::TempDir home("pipkin-ghost-game");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    const auto shots = home / "shots";
    std::filesystem::create_directories(shots);
    // The tile's play button, pressed again as a child would while the menu settles on a busy
    // machine (a press that comes once the game is on its way lands on its loading screen).
    std::string taps = OnboardingTaps() + ";760:1003,418;820:1003,418;880:1003,418";
    taps += ";1400:666,112";                // the attic's lamp
    taps += ";1500:640,400>420,470/40";     // the ghost into the boxes
    for (int f = 2500; f <= 3100; f += 200) // the boo button
        taps += ";" + std::to_string(f) + ":1190,630";
    taps += ";4000:@Player>553,420/60"; // from where the ghost is to the door, panned into view
    const auto log = home / "log.txt";
    std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                      "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                      "' --headless --frames 4500 --seed 1 --screenshot-every 100 '" + shots.string() + "' --taps '" +
                      taps + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(log);
    const std::string text = engine::testing::ReadFile(log);
    EXPECT_NE(text.find("Navigate to Wispen"), std::string::npos) << text;
    EXPECT_NE(text.find("victim start: "), std::string::npos) << text;
    EXPECT_EQ(text.find("\nE "), std::string::npos) << text;
    // Window pixel (x, y from the top) of frame f.
    auto pixel = [&](int f, int x, int y) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%05d.png", f);
        const std::string png = engine::testing::ReadFile(shots / name);
        auto texture = engine::MakeRef<engine::Texture2D>(2, 2);
        EXPECT_TRUE(texture->LoadImage(std::vector<uint8_t>(png.begin(), png.end()))) << name;
        return texture->width() == 1280 ? texture->GetPixels32()[(719 - y) * 1280 + x] : engine::Color32{};
    };
    EXPECT_LT(pixel(1300, 640, 650).r, 140) << "the attic's floor in the dark";
    EXPECT_GT(pixel(2400, 640, 650).r, 200) << "and lit by the lamp";
    const auto button = pixel(2400, 38, 84); // the cream face of the home button, left of its house
    EXPECT_GT(button.r, 220) << "the home button has faded in";
    EXPECT_GT(button.g, 210) << "the home button has faded in";
    bool darkened = false;
    for (int f = 2500; f <= 3300; f += 100) darkened |= pixel(f, 640, 650).r < 100;
    EXPECT_TRUE(darkened) << "the scare darkens the room";
    // The hole in the floor on the attic's far side (left of its ladder, where the climbing victim
    // does not cover it): floor boards in the first view, dark once the view has panned there after
    // the victim ran off.
    EXPECT_GT(pixel(2400, 910, 590).r, 150) << "the floor before the pan";
    EXPECT_LT(pixel(3900, 910, 590).r, 60) << "the hole in the floor after it";
    EXPECT_NE(text.find("pipkin: drag at frame 4000 from"), std::string::npos) << "the ghost was found";
    // The eastern stairs' door back up to the attic: teal, however dim the stairs' light (the walls
    // about it are blue-violet, with less green than red).
    const auto door = pixel(4400, 1113, 450);
    EXPECT_GT(door.g, door.r + 25);
    EXPECT_GT(door.b, door.r + 15);
}

// The audio trace of a run on the dummy driver, as the speakers would have it: the brand's sound
// through the intro, and on the home menu the chosen tile's music, an icon's tap and the music of
// the tile it brings, faded in, and stopped as the run ends; one line each, under the file's header.
TEST(HeadlessRun, TheAudioTraceHasWhatTheSpeakersGetWithTheDummyDriver) {
    engine::testing::TempDir home("pipkin-audio-trace");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    const auto trace = home / "audio.txt";
    const auto log = home / "log.txt";
    const std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                            "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                            "' --headless --frames 800 --audio-trace '" + trace.string() + "' --taps '" +
                            OnboardingTaps() + ";700:1084,630' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(log);
    std::ifstream in(trace);
    std::vector<std::vector<std::string>> lines;
    int comments = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0) {
            EXPECT_TRUE(lines.empty()) << "the header comes first";
            ++comments;
            continue;
        }
        std::vector<std::string> columns;
        for (std::size_t at = 0;;) {
            const std::size_t tab = line.find('\t', at);
            columns.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        ASSERT_EQ(columns.size(), 10u) << line;
        lines.push_back(columns);
    }
    EXPECT_GT(comments, 3);
    // The first line of `event` for `clip`, or none.
    auto find = [&](const std::string& event, const std::string& clip) -> const std::vector<std::string>* {
        for (const auto& l : lines)
            if (l[2] == event && l[3] == clip) return &l;
        return nullptr;
    };
    const auto* brand = find("start", "BrandSound");
    ASSERT_TRUE(brand) << engine::testing::ReadFile(trace);
    EXPECT_EQ((*brand)[4], "2-D");
    EXPECT_EQ((*brand)[5], "Intro/BrandAudio/AudioPlayer");
    EXPECT_EQ((*brand)[6], "1.000");
    EXPECT_EQ((*brand)[9], "once");
    EXPECT_TRUE(find("end", "BrandSound")) << "it ends by itself";
    ASSERT_TRUE(find("start", "IconTap"));
    EXPECT_GE(std::stoi((*find("start", "IconTap"))[0]), 700) << "at the tap";
    const auto* music = find("faded", "Feldra");
    ASSERT_TRUE(music) << "the tile's music faded in\n" << engine::testing::ReadFile(trace);
    EXPECT_EQ((*music)[6], "1.000");
    EXPECT_EQ((*music)[9], "loop");
    EXPECT_TRUE(find("stop", "Feldra")) << "stopped as the run ends";
}

// The run's clock and chances are asked for in so many words: a scale out of range, a frame that is
// not a number, a seed that is not one, or a scale or random hands without --frames are refused,
// saying why, before the window and GL start: the refusal is all the run says (a GL driver's start
// has its own lines).
TEST(HeadlessRun, ABadTimeScaleOrSeedIsRefusedSayingWhy) {
    engine::testing::TempDir home("pipkin-bad-options");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    const std::pair<const char*, const char*> cases[] = {
        {"--headless --frames 1 --time-scale 20", "--time-scale wants"},
        {"--headless --frames 1 --time-scale 2@x", "--time-scale wants"},
        {"--headless --frames 1 --seed -3", "--seed wants"},
        {"--time-scale 2", "--time-scale needs --frames"},
        {"--headless --frames 1 --low-memory-at soon", "--low-memory-at wants"},
        {"--low-memory-at 5", "--low-memory-at needs --frames"},
        {"--audio-trace trace.txt", "--audio-trace needs --frames"},
        {"--headless --frames 1 --audio-trace /no/such/folder/trace.txt",
         "--audio-trace: cannot write /no/such/folder/trace.txt"},
        {"--headless --frames 1 --random-play 7@x", "--random-play wants"},
        {"--random-play 7", "--random-play needs --frames"},
    };
    for (const auto& [args, says] : cases) {
        const auto log = home / "log.txt";
        const std::string cmd = "PIPKIN_HOME='" + home.path().string() + "' SDL_VIDEODRIVER=offscreen '" +
                                exe.string() + "' " + args + " > '" + log.string() + "' 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 2) << args;
        const std::string said = engine::testing::ReadFile(log);
        EXPECT_NE(said.find(says), std::string::npos) << args;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << args << ": " << said;
    }
}

// The frame benchmark's figures: --frame-times appends a block for each run to the file, its
// header, one line for each frame of the window (its number, a time, the game shown, the window's
// size and the size the screen is drawn at) and the run's peak memory; the run ends after the window, so a tap due
// later never comes. From the home menu into the ghost house, the frames name the shell ("-") until the game is shown
// and settled, then the game.
TEST(HeadlessRun, FrameTimesNameEachFrameOfTheWindowAndItsGameAndTheRunEndsAfterIt) {
    engine::testing::TempDir home("pipkin-frame-times");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    const auto times = home / "times.txt";
    const std::pair<std::string, std::string> runs[] = {
        {"--frames 2000 --frame-times-window 700,500 --taps '" + OnboardingTaps() + ";760:1003,418;1300:50,84'",
         "first"},
        {"--frames 40 --frame-times-window 10,5", "second"},
    };
    for (const auto& [args, name] : runs) {
        const auto log = home / (name + ".txt");
        const std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                                "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() +
                                "' --headless --frame-times '" + times.string() + "' " + args + " > '" + log.string() +
                                "' 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << engine::testing::ReadFile(log);
    }
    EXPECT_NE(engine::testing::ReadFile(home / "first.txt").find("finger down at frame 760"), std::string::npos);
    EXPECT_EQ(engine::testing::ReadFile(home / "first.txt").find("finger down at frame 1300"), std::string::npos)
        << "the run went on after the window";

    std::ifstream in(times);
    std::vector<std::vector<int>> frames(2);
    std::vector<std::string> games;
    int headers = 0, peaks = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# frame times", 0) == 0) {
            ++headers;
            continue;
        }
        ASSERT_GE(headers, 1) << line;
        long kb = 0;
        if (std::sscanf(line.c_str(), "peak_kb %ld", &kb) == 1) {
            EXPECT_GT(kb, 10000) << line;
            ++peaks;
            continue;
        }
        int frame = 0;
        double ms = -1;
        char game[64] = {}, window[32] = {}, drawn[32] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %lf %63s %31s %31s", &frame, &ms, game, window, drawn), 5) << line;
        EXPECT_GT(ms, 0.0) << line;
        EXPECT_STREQ(window, "1280x720") << line;
        EXPECT_STREQ(drawn, "1280x720") << line;
        frames[static_cast<size_t>(headers - 1)].push_back(frame);
        if (headers == 1) games.push_back(game);
    }
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(peaks, 2);
    ASSERT_EQ(frames[0].size(), 500u);
    EXPECT_EQ(frames[0].front(), 700);
    EXPECT_EQ(frames[0].back(), 1199);
    EXPECT_EQ(frames[1], (std::vector<int>{10, 11, 12, 13, 14}));
    // The shell first; once the game shows it stays named to the end of the window.
    EXPECT_EQ(games.front(), "-");
    const auto shown = std::find(games.begin(), games.end(), "Wispen");
    ASSERT_NE(shown, games.end()) << "the ghost house was never shown";
    EXPECT_EQ(std::count(shown, games.end(), "Wispen"), games.end() - shown);
}

// The frame times' switches are asked for in so many words: without --frames, a window that is not
// a first frame and a count, or a window without the file, the run is refused saying why; a file
// that cannot be written ends the run with an error before its first frame.
TEST(HeadlessRun, ABadFrameTimesSwitchIsRefusedSayingWhy) {
    engine::testing::TempDir home("pipkin-bad-frame-times");
    auto exe = std::filesystem::path(PIPKIN_EXECUTABLE);
    const struct {
        const char* args;
        int code;
        const char* says;
    } cases[] = {
        {"--frame-times t.txt", 2, "--frame-times needs --frames"},
        {"--headless --frames 9 --frame-times t.txt --frame-times-window 5", 2, "--frame-times-window wants"},
        {"--headless --frames 9 --frame-times t.txt --frame-times-window 5,0", 2, "--frame-times-window wants"},
        {"--headless --frames 9 --frame-times t.txt --frame-times-window x,3", 2, "--frame-times-window wants"},
        {"--headless --frames 9 --frame-times-window 1,2", 2, "--frame-times-window needs --frame-times"},
        {"--headless --frames 9 --frame-times /nonexistent-folder/t.txt", 1, "--frame-times cannot write"},
    };
    for (const auto& c : cases) {
        const auto log = home / "log.txt";
        const std::string cmd = "cd '" + home.path().string() + "' && PIPKIN_HOME='" + home.path().string() +
                                "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + exe.string() + "' " + c.args +
                                " > '" + log.string() + "' 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), c.code) << c.args;
        EXPECT_NE(engine::testing::ReadFile(log).find(c.says), std::string::npos) << c.args;
    }
}

} // namespace
