// The progress across visits, hosted by the app: a first visit's creature and the element it starts
// with are saved on the way home (the save comes before the statics are put back), and the next
// visit brings that element back; a returning child's file names the creature's element, "P" for an
// empty name; a name that is no plain symbol keeps the lab's own element.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/PersistentData.h"
#include "games/elements_lab/scenes/LabController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zintra::testing {
namespace {

using ProgressHosted = ElementsHosted;

std::string CreatureElement() {
    auto creature = BlobController::Instance();
    return creature && creature->MainDescription ? creature->MainDescription->Symbol() : std::string();
}

TEST_F(ProgressHosted, AVisitIsSavedOnTheWayHomeAndTheNextBringsTheElementBack) {
    EXPECT_TRUE(ReadProgress().empty()) << "a fresh data folder";
    EnterLab();
    EXPECT_EQ(CreatureElement(), "Li");
    ASSERT_TRUE(EvolutionTracker::Instance()) << "the lab's tracker";
    ASSERT_TRUE(LabController::Current()->LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(5);
    PersistentData saved;
    ASSERT_EQ(saved.FromXml(ReadProgress()), PersistentData::LoadResult::Loaded) << ReadProgress();
    EXPECT_EQ(saved.LastUsedElement, "Li");
    EXPECT_EQ(saved.EvolvedElements, std::vector<int>{3}) << "the element the child starts with counts as made";
    EXPECT_FALSE(EvolutionTracker::Data()) << "the record went with the statics";

    // Changed in memory during the next visit, kept on the way home again.
    EnterLab();
    EvolutionTracker::EvolveElement(26);
    ASSERT_TRUE(LabController::Current()->LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(5);
    ASSERT_EQ(saved.FromXml(ReadProgress()), PersistentData::LoadResult::Loaded);
    EXPECT_EQ(saved.EvolvedElements, (std::vector<int>{3, 26}));
}

TEST_F(ProgressHosted, TheFileNamesTheCreaturesElementOnlyByAPlainSymbol) {
    const struct {
        const char* last;
        const char* creature;
    } cases[] = {{"Fe", "Fe"}, {"", "P"}, {"../Elements/Fe", "Li"}, {"Zz", "Li"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        WriteProgress(std::string("<PersistentData LastUsedElement=\"") + c.last +
                      "\" FirstStart=\"true\" ResetCount=\"1\"/>");
        EnterLab();
        EXPECT_EQ(CreatureElement(), c.creature);
        ASSERT_TRUE(LabController::Current()->LeaveGame());
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(5);
    }
}

} // namespace
} // namespace Zintra::testing
