// ProcessState: resets run stage by stage, and within a stage the one registered last runs first,
// so a library's state is put back before that of the libraries it stands on.
#include "engine/io/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::ProcessState;

namespace {

std::vector<std::string>& Ran() {
    static std::vector<std::string> ran;
    return ran;
}

// As two libraries would register: the lower one first, each from its own file.
const bool kLower = ProcessState::Register(ProcessState::Stage::Storage, "test: lower storage",
                                           [] { Ran().push_back("lower storage"); }) &&
                    ProcessState::Register(ProcessState::Stage::Services, "test: lower service",
                                           [] { Ran().push_back("lower service"); });
const bool kUpper = ProcessState::Register(ProcessState::Stage::Services, "test: upper service",
                                           [] { Ran().push_back("upper service"); }) &&
                    ProcessState::Register(ProcessState::Stage::Objects, "test: upper objects",
                                           [] { Ran().push_back("upper objects"); });

TEST(ProcessState, ResetsRunByStageAndTheLaterRegisteredFirst) {
    ASSERT_TRUE(kLower && kUpper);
    Ran().clear();
    ProcessState::ResetAll();
    // (the scoped resets below run too; the next case looks at them)
    std::erase_if(Ran(), [](const std::string& s) { return s.rfind("game ", 0) == 0; });
    EXPECT_EQ(Ran(), (std::vector<std::string>{"upper objects", "upper service", "lower service", "lower storage"}));

    std::vector<std::string> ours;
    for (const auto& name : ProcessState::Names())
        if (name.rfind("test: ", 0) == 0 && name.rfind("test: game ", 0) != 0) ours.push_back(name.substr(6));
    EXPECT_EQ(ours, Ran()) << "Names lists them in running order";
    const auto names = ProcessState::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "engine: player preferences"), names.end())
        << "the library's own state registers itself";
}

// A game's statics: put back when the game is left, and with everything else by ResetAll.
const bool kGame = ProcessState::Register("test game", ProcessState::Stage::Services, "test: game service",
                                          [] { Ran().push_back("game service"); }) &&
                   ProcessState::Register("test game", ProcessState::Stage::Objects, "test: game objects",
                                          [] { Ran().push_back("game objects"); });

TEST(ProcessState, AScopeResetsOnlyItsOwnStateAndResetAllIncludesIt) {
    ASSERT_TRUE(kGame);
    Ran().clear();
    ProcessState::ResetScope("test game");
    EXPECT_EQ(Ran(), (std::vector<std::string>{"game objects", "game service"}));
    EXPECT_EQ(ProcessState::Names("test game"), (std::vector<std::string>{"test: game objects", "test: game service"}));

    Ran().clear();
    ProcessState::ResetScope("another game");
    EXPECT_TRUE(Ran().empty());

    ProcessState::ResetAll();
    EXPECT_EQ(Ran(), (std::vector<std::string>{"game objects", "upper objects", "game service", "upper service",
                                               "lower service", "lower storage"}));
}

} // namespace
