// The developer's save harness on real files: its ten records written and read back with the
// log lines, its buttons only in developer mode, damaged files and files of another type refused
// and logged, the XML's awkward names and numbers, and a save killed mid-write leaving the old
// file or the new one whole.
#include "games/inventions/items/SaveWorld.h"

#include "games/kit/scene/DeveloperButtons.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/KillMidWrite.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <random>
#include <string>

namespace {

using Tinkra::Scripts::Testing::SaveWorld;
using Tinkra::Scripts::Testing::TestSaveObject;
using Tinkra::Scripts::Testing::TestSaveObjectContainer;

// On a headless window: the developer GUI draws its pages there.
class SaveWorldTests : public pipkin_test::RenderTest {
protected:
    // Developer mode is process-wide state that the first test switches on, so it is reset here,
    // where it happens even when a failed ASSERT leaves the test body early.
    void TearDown() override {
        engine::DeveloperGui::ResetForTesting();
        RenderTest::TearDown();
    }
    // One frame runs after the component is added, so a harness is past its first frame before a
    // test reads its records or presses its buttons.
    engine::Ref<SaveWorld> Harness() {
        auto harness = engine::GameObject::Create("SaveWorld")->AddComponent<SaveWorld>();
        Frames(1);
        return harness;
    }
    // Searches the shared page list by name, so it tells whether a harness page is registered, not
    // which harness registered it.
    static bool HasPage() {
        for (const auto& page : engine::DeveloperPages::pages())
            if (page.name == SaveWorld::kPage) return true;
        return false;
    }
};

TEST_F(SaveWorldTests, TheButtonsSaveTheTenRecordsAndLoadThemBackOnlyInDeveloperMode) {
    {
        auto plain = Harness();
        EXPECT_EQ(plain->container.testObjects.size(), 10u);
        EXPECT_FALSE(plain->buttons()->shown()) << "a child never sees the harness";
        EXPECT_FALSE(HasPage());
        // The plain harness must be gone, with a frame run, before developer mode goes on; after
        // that, a page found below can only come from the second harness.
        engine::Object::Destroy(plain->gameObject());
        Frames(1);
    }
    engine::DeveloperGui::SetEnabled(true);
    auto harness = Harness();
    ASSERT_TRUE(harness->buttons()->shown());
    EXPECT_TRUE(HasPage());
    for (const auto& o : harness->container.testObjects) {
        EXPECT_EQ(o.name, "jkgdsahfhfasjkl");
        EXPECT_EQ(o.someValue, 12);
    }
    ASSERT_TRUE(harness->buttons()->Press("Save"));
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Save"), 1);
    ASSERT_TRUE(std::filesystem::exists(SaveWorld::FilePath()));
    ASSERT_TRUE(harness->buttons()->Press("Load"));
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Count: 10"), 1);
    // One line per record read back, so ten matches show that every record survived the trip
    // through the file with its name and value.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Object: jkgdsahfhfasjkl Value: 12"), 10);
    engine::Object::Destroy(harness->gameObject());
    Frames(1);
    EXPECT_FALSE(HasPage()) << "the page goes with the harness";
}

TEST_F(SaveWorldTests, DamagedFilesAndFilesOfAnotherTypeAreRefusedAndLogged) {
    auto harness = Harness();
    // Each case pairs a file's content with a fragment of the error that must be logged, so a
    // refusal for the wrong reason fails too.
    struct Case {
        const char* what;
        const char* text; // null: no file at all
        const char* why;
    };
    // 4294967296 is 2 to the 32nd, one more than 32 bits can hold: a reader that kept only the low
    // 32 bits would take it for 0 instead of refusing it.
    const Case cases[] = {
        {"no file", nullptr, "SaveWorld: no test records read"},
        {"cut short", "<TestSaveObjectContainer><testObjects><TestSave", "not XML"},
        {"another type", "<SaveData><testObjects/></SaveData>", "another type"},
        {"a number too big",
         "<TestSaveObjectContainer><testObjects><TestSaveObject><someValue>4294967296</someValue>"
         "</TestSaveObject></testObjects></TestSaveObjectContainer>",
         "32-bit"},
        {"a stranger in the list",
         "<TestSaveObjectContainer><testObjects><Other/></testObjects></TestSaveObjectContainer>", "no record"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case wrote; the case with null text depends on finding no file
        // at all.
        std::filesystem::remove(SaveWorld::FilePath());
        if (c.text) {
            ASSERT_TRUE(engine::AtomicFile::Write(SaveWorld::FilePath(), c.text).ok());
        }
        // Counted before the load because the log may already hold matching lines; the load must
        // add exactly one.
        const int before = CountLogs(engine::LogType::Error, c.why);
        EXPECT_FALSE(harness->Load()) << c.what;
        EXPECT_EQ(CountLogs(engine::LogType::Error, c.why), before + 1) << c.what;
    }
}

TEST_F(SaveWorldTests, AwkwardNamesAndNumbersComeBackAsTheyWent) {
    TestSaveObjectContainer container;
    // The names cover empty text, spaces alone, markup characters and both quotes, non-ASCII
    // letters, and a line break with a tab. The numbers include both ends of the 32-bit range; the
    // lowest is written as a subtraction because 2147483648 does not fit a 32-bit int.
    container.testObjects = {{"", 0, {}},
                             {"  ", -1, {}},
                             {"a < b & \"c\" > 'd'", 2147483647, {}},
                             {"ünïcödé ✓", -2147483647 - 1, {}},
                             {"line\nbreak\ttab", 5, {}}};
    const auto back = TestSaveObjectContainer::FromXml(container.ToXml());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->testObjects, container.testObjects);
    const auto empty = TestSaveObjectContainer::FromXml("<TestSaveObjectContainer/>");
    ASSERT_TRUE(empty) << "no list is an empty container";
    EXPECT_TRUE(empty->testObjects.empty());
}

TEST_F(SaveWorldTests, ASaveKilledMidWriteLeavesTheOldFileOrTheNewOneWhole) {
    const auto path = SaveWorld::FilePath();
    // Ties the record count to the value in every record: generation 1003 has 200 + 3 = 203
    // records, all valued 1003. A reader can thus work out the right count from any one record.
    auto generation = [](int n) {
        TestSaveObjectContainer c;
        c.testObjects.assign(static_cast<size_t>(200 + n % 50), TestSaveObject{"record " + std::to_string(n), n, {}});
        return c;
    };
    // Puts a whole file in place before the first round, so there is an old generation to fall
    // back on.
    ASSERT_TRUE(generation(0).Save(path));
    std::mt19937 rng(11);
    for (int round = 0; round < 4; ++round) {
        // Saves without end, so the writer stops only by being killed or by a failure, which has
        // its own exit code: 3 for a save, 4 for the ready byte. That byte is sent once, after the
        // round's first save has succeeded. _exit leaves at once, without running exit handlers.
        const auto writeForever = [&](int readyFd) {
            for (int n = 1;; ++n) {
                if (!generation(n + round * 1000).Save(path)) ::_exit(3);
                if (n == 1 && ::write(readyFd, "x", 1) != 1) ::_exit(4);
            }
        };
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(writeForever, rng, 20000));
        std::string why;
        const auto read = TestSaveObjectContainer::Load(path, &why);
        ASSERT_TRUE(read) << "round " << round << ": " << why;
        ASSERT_FALSE(read->testObjects.empty());
        // The kill can land in any generation, so the expected count comes from the file itself: a
        // first value of 2049 calls for 249 records.
        const int n = read->testObjects.front().someValue;
        EXPECT_EQ(read->testObjects.size(), static_cast<size_t>(200 + n % 50)) << "a whole generation";
    }
}

} // namespace
