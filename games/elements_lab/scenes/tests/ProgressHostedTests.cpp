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
    // (on a first start the introduction keeps the creature hidden: it is found under the lab)
    auto creature = BlobController::Instance();
    if (!creature)
        if (auto lab = engine::GameObject::Find(SceneNames::kLab))
            if (auto blob = lab->transform()->Find("Blob")) creature = blob->GetComponent<BlobController>();
    return creature && creature->MainDescription ? creature->MainDescription->Symbol() : std::string();
}

TEST_F(ProgressHosted, AVisitIsSavedOnTheWayHomeAndTheNextBringsTheElementBack) {
    EXPECT_TRUE(ReadProgress().empty()) << "a fresh data folder";
    EnterLab();
    // (a first start may keep the creature out of sight while the introduction runs)
    ASSERT_TRUE(FramesUntil([] { return !CreatureElement().empty(); }, 60.0));
    EXPECT_EQ(CreatureElement(), "Li");
    ASSERT_TRUE(EvolutionTracker::Instance()) << "the lab's tracker";
    ASSERT_TRUE(LabController::Current()->LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(5);
    PersistentData saved;
    ASSERT_EQ(saved.FromXml(ReadProgress()), PersistentData::LoadResult::Loaded) << ReadProgress();
    EXPECT_EQ(saved.LastUsedElement, "Li");
    EXPECT_FALSE(EvolutionTracker::Data()) << "the record went with the statics";

    // A returning child's visit: what changed in memory is kept on the way home too.
    EnterLabAsReturningChild("Li");
    EvolutionTracker::EvolveElement(26);
    ASSERT_TRUE(LabController::Current()->LeaveGame());
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(5);
    ASSERT_EQ(saved.FromXml(ReadProgress()), PersistentData::LoadResult::Loaded);
    EXPECT_EQ(saved.EvolvedElements, (std::vector<int>{3, 26}));
    EXPECT_TRUE(saved.HasStartedBefore);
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
        ASSERT_TRUE(FramesUntil([] { return !CreatureElement().empty(); }, 30.0));
        EXPECT_EQ(CreatureElement(), c.creature);
        ASSERT_TRUE(LabController::Current()->LeaveGame());
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(5);
    }
}

TEST_F(ProgressHosted, AReturningChildsFileHasSeenTheIntroductionAndKeepsItsElement) {
    EnterLabAsReturningChild("Mg");
    EXPECT_FALSE(EvolutionTracker::IsFirstStart());
    EXPECT_EQ(CreatureElement(), "Mg");
    EXPECT_TRUE(EvolutionTracker::ElementHasBeenEvolved(3));
    EXPECT_TRUE(EvolutionTracker::ElementHasBeenEvolved(12)) << "the element it starts with counts as made";
}

} // namespace
} // namespace Zintra::testing
