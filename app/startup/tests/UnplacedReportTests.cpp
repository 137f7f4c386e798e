// `pipkin --report-unplaced GAME`: a headless run that enters the ghost house from its tile ends by
// listing the house's component types that no loaded scene held, each with the reason the game
// gives or "unexplained", and a line that counts them; what the house's scenes hold stays off the
// list. A run that never enters the game says so, and a name that is no game is refused, naming
// the games.
#include "app/startup/tests/OnboardingTaps.h"

#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using PipkinApp::testing::OnboardingTaps;

struct ReportedRun {
    int code = -1;
    std::string output;
};

ReportedRun RunReporting(const engine::testing::TempDir& home, const std::string& arguments) {
    const auto log = home / "log.txt";
    const std::string cmd = "PIPKIN_HOME='" + home.path().string() +
                            "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                            std::string(PIPKIN_EXECUTABLE) + "' " + arguments + " > '" + log.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::testing::ReadFile(log)};
}

// The report's lines "unplaced TYPE: REASON", by type.
std::map<std::string, std::string> Unplaced(const std::string& output) {
    std::map<std::string, std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("unplaced ", 0) != 0) continue;
        const auto colon = line.find(": ");
        if (colon != std::string::npos) out[line.substr(9, colon - 9)] = line.substr(colon + 2);
    }
    return out;
}

TEST(UnplacedReport, AVisitToTheGhostHouseListsWhatItsScenesNeverHeldWithTheirReasons) {
    engine::testing::TempDir home("pipkin-unplaced");
    // On the home menu the ghost house's tile, then some time in its first room.
    const ReportedRun run = RunReporting(home, "--headless --frames 1900 --report-unplaced ghost_house --taps '" +
                                                   OnboardingTaps() + ";760:1003,418'");
    ASSERT_EQ(run.code, 0) << run.output;
    ASSERT_NE(run.output.find("Navigate to Wispen"), std::string::npos) << run.output;
    const auto unplaced = Unplaced(run.output);
    // The rooms' handler, the ghost and its mover are held as soon as the house is entered.
    for (const char* held : {"Wispen.RoomsHandler", "Wispen.GhostContainer", "Wispen.MeshAnimator"})
        EXPECT_EQ(unplaced.count(held), 0u) << held << "\n" << run.output;
    // The developer page comes only with developer mode; the background mesh loader never.
    EXPECT_EQ(unplaced.count("Wispen.WispenDevUI") ? unplaced.at("Wispen.WispenDevUI") : "",
              "placed by code at run time");
    EXPECT_EQ(unplaced.count("Wispen.MeshLoader") ? unplaced.at("Wispen.MeshLoader").substr(0, 10) : "", "optional: ");
    // Every line has its reason or says it has none, and the counts add up.
    size_t unexplained = 0;
    for (const auto& [type, reason] : unplaced) {
        EXPECT_TRUE(reason == "unexplained" || reason == "placed by code at run time" ||
                    reason.rfind("later: ", 0) == 0 || reason.rfind("optional: ", 0) == 0)
            << type << ": " << reason;
        unexplained += reason == "unexplained";
    }
    std::smatch counts;
    ASSERT_TRUE(std::regex_search(run.output, counts,
                                  std::regex("pipkin: ([0-9]+) of ghost_house's ([0-9]+) component types no loaded "
                                             "scene held: ([0-9]+) explained, ([0-9]+) unexplained")))
        << run.output;
    EXPECT_EQ(std::stoul(counts[1]), unplaced.size());
    EXPECT_GT(std::stoul(counts[2]), unplaced.size() + 20);
    EXPECT_EQ(std::stoul(counts[3]), unplaced.size() - unexplained);
    EXPECT_EQ(std::stoul(counts[4]), unexplained);
    EXPECT_EQ(run.output.find("did the run enter it?"), std::string::npos);
}

TEST(UnplacedReport, ARunThatNeverEntersSaysSoAndANameThatIsNoGameIsRefused) {
    engine::testing::TempDir home("pipkin-unplaced-none");
    const ReportedRun stayed = RunReporting(home, "--headless --frames 30 --report-unplaced plant_lab");
    ASSERT_EQ(stayed.code, 0) << stayed.output;
    EXPECT_NE(stayed.output.find("pipkin: no loaded scene held any of plant_lab's component types: did the run "
                                 "enter it?"),
              std::string::npos)
        << stayed.output;
    EXPECT_EQ(Unplaced(stayed.output).count("Gruvio.LabController"), 1u) << stayed.output;

    const ReportedRun refused = RunReporting(home, "--headless --frames 30 --report-unplaced Wispen");
    EXPECT_EQ(refused.code, 2) << refused.output;
    EXPECT_NE(refused.output.find("--report-unplaced wants a game's folder name (animal_doctor, character_maker, "
                                  "cooking, elements_lab, ghost_house, inventions, nature, plant_lab, sushi), got "
                                  "'Wispen'"),
              std::string::npos)
        << refused.output;
}

} // namespace
