// The progress file and its tracker: the document a reset writes, what reading takes from a file
// and what it refuses (a truncated file is reset and rewritten), the resets' start elements, the
// checks on every value read, a save that fails keeping the file and the record, and a writer
// killed mid-save leaving a whole file.
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/PersistentData.h"

#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace Zintra {
namespace {

namespace fs = std::filesystem;

// Tests for the progress record by two routes: through the static EvolutionTracker, which keeps
// one record and one file at its default path, and through separate PersistentData objects that
// parse, write, load and save by themselves. The helpers put raw text at the tracker's path and
// read it back, so a test can compare what the tracker holds in memory with what reached the disk.
// A test that wants the tracker to see a file must write it before the first tracker call, since
// the file is read once a run.
class ProgressFile : public engine::testing::EngineFixture {
protected:
    static fs::path File() { return EvolutionTracker::DefaultPath(); }
    // A failed ASSERT here returns from this helper only; the calling test is marked failed but
    // runs on.
    static void Write(const std::string& xml) { ASSERT_TRUE(engine::AtomicFile::Write(File(), xml).ok()); }
    // The read's result is dropped, so a failed read shows only through the checks made on the
    // returned text.
    static std::string Read() {
        std::string bytes;
        (void)engine::AtomicFile::Read(File(), bytes);
        return bytes;
    }
    // Both arguments go in as raw text without escaping, so callers can build broken documents on
    // purpose. Empty attributes leave a space before the closing bracket, which is still valid
    // XML.
    static std::string Doc(const std::string& rootAttributes, const std::string& inside = "") {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PersistentData " + rootAttributes + ">" + inside +
               "</PersistentData>\n";
    }
};

TEST_F(ProgressFile, OneResetWithHydrogenMadeWritesTheDocumentByItsNames) {
    EvolutionTracker::LoadData();
    EvolutionTracker::Reset();
    EvolutionTracker::EvolveElement(1);
    // EvolveElement changes only the record in memory, so element 1 reaches the file through this
    // call.
    ASSERT_TRUE(EvolutionTracker::Save());

    pugi::xml_document doc;
    const std::string text = Read();
    ASSERT_TRUE(doc.load_string(text.c_str())) << text;
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check; even a byte-order mark before the declaration would fail it.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u) << "an XML declaration first";
    const auto root = doc.document_element();
    EXPECT_STREQ(root.name(), "PersistentData");
    EXPECT_STREQ(root.attribute("LastUsedElement").value(), "H");
    // FirstStart holds whether the game HAS started before: a reset clears it.
    EXPECT_STREQ(root.attribute("FirstStart").value(), "false");
    EXPECT_STREQ(root.attribute("ResetCount").value(), "1");
    std::vector<std::string> order;
    for (const auto& a : root.attributes()) order.push_back(a.name());
    // Comparing the whole vector fixes the order and also fails on an extra or a missing
    // attribute.
    EXPECT_EQ(order,
              (std::vector<std::string>{"xmlns:xsi", "xmlns:xsd", "LastUsedElement", "FirstStart", "ResetCount"}));
    std::vector<std::string> numbers;
    // If the list element were missing, pugixml would give a null node without children, the loop
    // would not run, and the comparison below would fail on an empty vector.
    for (const auto& n : root.child("EvolvedElements").children()) {
        EXPECT_STREQ(n.name(), "AtomicNumber");
        numbers.push_back(n.child_value());
    }
    EXPECT_EQ(numbers, std::vector<std::string>{"1"});

    // The introduction shown: FirstStart now says the game has started before.
    EvolutionTracker::SaveFirstStart();
    // Loading again discards the old tree, so the root handle from above must not be used after
    // this; the element is fetched anew.
    ASSERT_TRUE(doc.load_string(Read().c_str()));
    EXPECT_STREQ(doc.document_element().attribute("FirstStart").value(), "true");
}

TEST_F(ProgressFile, ReadingTakesTheFieldsByNameChecksEachAndRefusesWhatIsNotTheRecord) {
    using R = PersistentData::LoadResult;
    // Refused rows leave the remaining fields at their defaults because those are not compared.
    // Evolved numbers are expected in file order, unsorted, as in {26, 8}. The truncated row keeps
    // 90 characters, which ends inside the list's opening tag. 2147483648 is one more than a
    // 32-bit int holds, while -3 is accepted.
    const struct {
        const char* name;
        std::string xml;
        R result;
        std::string last = {};
        bool startedBefore = false;
        std::vector<int> evolved = {};
        int resets = 0;
    } cases[] = {
        {"the one-reset example",
         Doc("LastUsedElement=\"H\" FirstStart=\"false\" ResetCount=\"1\"",
             "<EvolvedElements><AtomicNumber>1</AtomicNumber></EvolvedElements>"),
         R::Loaded,
         "H",
         false,
         {1},
         1},
        {"an empty LastUsedElement reads P",
         Doc("LastUsedElement=\"\" FirstStart=\"true\" ResetCount=\"0\""),
         R::Loaded,
         "P",
         true,
         {},
         0},
        {"no attributes: a first start, P", Doc(""), R::Loaded, "P", false, {}, 0},
        {"any order, unknown names ignored, a byte-order mark",
         "\xEF\xBB\xBF<PersistentData Extra=\"1\" ResetCount=\" 3 \" FirstStart=\"1\" LastUsedElement=\"Fe\">"
         "<Other/><EvolvedElements><AtomicNumber>26</AtomicNumber><Note>x</Note>"
         "<AtomicNumber>8</AtomicNumber></EvolvedElements></PersistentData>",
         R::Loaded,
         "Fe",
         true,
         {26, 8},
         3},
        {"numbers outside 1..118 and repeats dropped",
         Doc("LastUsedElement=\"Li\"", "<EvolvedElements><AtomicNumber>0</AtomicNumber><AtomicNumber>3</AtomicNumber>"
                                       "<AtomicNumber>119</AtomicNumber><AtomicNumber>-3</AtomicNumber>"
                                       "<AtomicNumber>3</AtomicNumber><AtomicNumber>118</AtomicNumber>"
                                       "</EvolvedElements>"),
         R::Loaded,
         "Li",
         false,
         {3, 118},
         0},
        {"a negative reset count", Doc("ResetCount=\"-3\""), R::Loaded, "P", false, {}, -3},
        {"truncated in an element",
         Doc("LastUsedElement=\"H\"", "<EvolvedElements><AtomicNumber>1</AtomicNumber>").substr(0, 90), R::Malformed},
        {"an empty file", "", R::Malformed},
        {"another root", "<Progress LastUsedElement=\"H\"/>", R::Malformed},
        {"a namespace on the root", "<PersistentData xmlns=\"urn:other\"/>", R::Malformed},
        {"FirstStart not a boolean", Doc("FirstStart=\"yes\""), R::Malformed},
        {"ResetCount not a number", Doc("ResetCount=\"two\""), R::Malformed},
        {"ResetCount beyond an int", Doc("ResetCount=\"2147483648\""), R::Malformed},
        {"an AtomicNumber not a number", Doc("", "<EvolvedElements><AtomicNumber>1e2</AtomicNumber></EvolvedElements>"),
         R::Malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PersistentData data;
        // The record starts with values unlike the defaults, so a row without attributes also
        // proves that a load replaces old values: Cu, 29 and 7 must become P, an empty list and 0.
        data.LastUsedElement = "Cu";
        data.EvolvedElements = {29};
        data.ResetCount = 7;
        ASSERT_EQ(data.FromXml(c.xml), c.result);
        if (c.result != R::Loaded) {
            // Nothing of a refused document is taken.
            EXPECT_EQ(data.LastUsedElement, "Cu");
            EXPECT_EQ(data.EvolvedElements, std::vector<int>{29});
            EXPECT_EQ(data.ResetCount, 7);
            continue;
        }
        EXPECT_EQ(data.LastUsedElement, c.last);
        EXPECT_EQ(data.HasStartedBefore, c.startedBefore);
        EXPECT_EQ(data.EvolvedElements, c.evolved);
        EXPECT_EQ(data.ResetCount, c.resets);
        // What is read is written back the same.
        PersistentData again;
        // The round trip compares the values after checking, not the original text: an empty name
        // was already turned into P, and dropped numbers do not come back.
        ASSERT_EQ(again.FromXml(data.ToXml()), R::Loaded);
        EXPECT_EQ(again.LastUsedElement, data.LastUsedElement);
        EXPECT_EQ(again.EvolvedElements, data.EvolvedElements);
        EXPECT_EQ(again.ResetCount, data.ResetCount);
        EXPECT_EQ(again.HasStartedBefore, data.HasStartedBefore);
    }
}

TEST_F(ProgressFile, WithoutAFileTheRecordKeepsItsDefaultsAndNothingIsWritten) {
    // This first call triggers the read. With no file the name stays empty, unlike a document that
    // lacks the attribute, which reads P.
    EXPECT_EQ(EvolutionTracker::LastUsedElement(), "");
    EXPECT_TRUE(EvolutionTracker::IsFirstStart());
    ASSERT_TRUE(EvolutionTracker::Data());
    EXPECT_TRUE(EvolutionTracker::Data()->EvolvedElements.empty());
    // Four tracker calls came before this, yet the message is logged once, so a failed read is not
    // repeated.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Couldn't find file to load at path 'PersistentData.xml'"), 1);
    EXPECT_FALSE(fs::exists(File()));
    // Read once a run: a file that appears later is not read.
    Write(Doc("LastUsedElement=\"Fe\""));
    EXPECT_EQ(EvolutionTracker::LastUsedElement(), "");
}

TEST_F(ProgressFile, ATruncatedFileIsResetAndRewrittenWithTheMessage) {
    const std::string whole = Doc("LastUsedElement=\"Fe\" FirstStart=\"true\" ResetCount=\"4\"",
                                  "<EvolvedElements><AtomicNumber>26</AtomicNumber></EvolvedElements>");
    // Half of the 193 characters is 96, which cuts inside the ResetCount name. Fe and the true
    // flag are still complete in that half, so the checks below show that they are not salvaged.
    Write(whole.substr(0, whole.size() / 2));
    EvolutionTracker::LoadData();
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Malformed XML Document, resetting."), 1);
    // The reset starts from the defaults: count 0 gives H and becomes 1.
    EXPECT_EQ(EvolutionTracker::LastUsedElement(), "H");
    EXPECT_TRUE(EvolutionTracker::IsFirstStart());
    PersistentData onDisk;
    // A separate record parses the file, so a reset that changed only memory would be noticed.
    ASSERT_EQ(onDisk.FromXml(Read()), PersistentData::LoadResult::Loaded) << "the file was rewritten whole";
    EXPECT_EQ(onDisk.ResetCount, 1);
    EXPECT_EQ(onDisk.LastUsedElement, "H");
}

TEST_F(ProgressFile, ResetsStartWithHThenPThenHAndEmptyTheList) {
    Write(Doc("LastUsedElement=\"Fe\" FirstStart=\"true\"",
              "<EvolvedElements><AtomicNumber>26</AtomicNumber></EvolvedElements>"));
    EvolutionTracker::LoadData();
    for (const char* expected : {"H", "P", "H", "P"}) {
        // The count before the reset picks the element: the file has no ResetCount, so the rounds
        // start from 0, 1, 2 and 3 and give H, P, H, P.
        const int before = EvolutionTracker::Data()->ResetCount;
        // Puts an element in the list each round, so finding it empty afterwards means something.
        EvolutionTracker::EvolveElement(8);
        EvolutionTracker::Reset();
        SCOPED_TRACE(before);
        EXPECT_EQ(EvolutionTracker::LastUsedElement(), expected);
        EXPECT_TRUE(EvolutionTracker::Data()->EvolvedElements.empty());
        EXPECT_TRUE(EvolutionTracker::IsFirstStart());
        PersistentData onDisk;
        ASSERT_EQ(onDisk.FromXml(Read()), PersistentData::LoadResult::Loaded);
        EXPECT_EQ(onDisk.ResetCount, before + 1) << "the count in the file goes up by one a reset";
        EXPECT_EQ(onDisk.LastUsedElement, expected);
    }
    // A negative odd count counts as odd.
    EvolutionTracker::Data()->ResetCount = -3;
    // In C++ -3 % 2 is -1, so a parity test against 1 would take this count for even and give H.
    EvolutionTracker::Reset();
    EXPECT_EQ(EvolutionTracker::LastUsedElement(), "P");
}

TEST_F(ProgressFile, TheListTakesEachElementOfTheTableOnce) {
    EvolutionTracker::LoadData();
    const struct {
        int number;
        bool kept;
    } cases[] = {{1, true}, {1, false}, {118, true}, {0, false}, {119, false}, {-1, false}, {26, true}};
    std::vector<int> expected;
    for (const auto& c : cases) {
        EvolutionTracker::EvolveElement(c.number);
        if (c.kept) expected.push_back(c.number);
        // The whole list is compared after every row, so a refused number must also leave the
        // order and the earlier entries alone.
        EXPECT_EQ(EvolutionTracker::Data()->EvolvedElements, expected) << c.number;
    }
    EXPECT_TRUE(EvolutionTracker::ElementHasBeenEvolved(118));
    EXPECT_FALSE(EvolutionTracker::ElementHasBeenEvolved(2));
    EvolutionTracker::EvolveAll();
    ASSERT_EQ(EvolutionTracker::Data()->EvolvedElements.size(), 118u);
    // The list held 1, 118, 26 before, so strict order from 1 shows that it was rebuilt and not
    // just filled up.
    for (int i = 0; i < 118; ++i) EXPECT_EQ(EvolutionTracker::Data()->EvolvedElements[i], i + 1);
    EvolutionTracker::EvolveSome();
    EXPECT_EQ(EvolutionTracker::Data()->EvolvedElements, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_FALSE(fs::exists(File())) << "none of these saves";
}

TEST_F(ProgressFile, ASaveThatFailsIsLoggedAndKeepsTheFileAndTheRecord) {
    Write(Doc("LastUsedElement=\"Fe\" FirstStart=\"true\" ResetCount=\"2\""));
    const std::string before = Read();
    PersistentData data;
    ASSERT_EQ(data.Load(File()), PersistentData::LoadResult::Loaded);
    // Changed in memory only, so the record now differs from the file and the failed save could
    // damage either one.
    data.EvolvedElements = {26};
    // A folder where the file's folder should be: the write cannot land.
    const fs::path blocked = File().parent_path() / "blocked";
    ASSERT_TRUE(engine::AtomicFile::Write(blocked, "a file, not a folder").ok());
    EXPECT_FALSE(data.Save(blocked / "PersistentData.xml"));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "The progress could not be saved"), 1);
    EXPECT_EQ(data.EvolvedElements, std::vector<int>{26});
    EXPECT_EQ(data.LastUsedElement, "Fe");
    EXPECT_EQ(Read(), before) << "the file that was there stays";
    // The next save tries again.
    EXPECT_TRUE(data.Save(File()));
}

// Saves the record with a growing list, forever (the killed writer).
[[noreturn]] void SaveProgressForever(const fs::path& path, int readyFd) {
    PersistentData data;
    data.LastUsedElement = "Fe";
    for (int round = 1;; ++round) {
        data.ResetCount = round;
        data.EvolvedElements.clear();
        // The length follows from the count and stays within 1..118: round 1 gives 2 entries,
        // round 117 gives 118, round 118 gives 1. Every number is a valid element, so the reader
        // drops none and the length can be checked against the count.
        for (int n = 1; n <= 1 + round % 118; ++n) data.EvolvedElements.push_back(n);
        if (!data.Save(path)) ::_exit(3);
        // Readiness is signalled only after the first save has succeeded, so a whole file exists
        // before the kill can be timed from it.
        if (round == 1 && ::write(readyFd, "s", 1) != 1) ::_exit(4);
    }
}

TEST_F(ProgressFile, AWriterKilledMidSaveLeavesAWholeFile) {
    // The fixed seed repeats the same random sequence each run; the generator lives outside the
    // loop so that the rounds draw different values.
    std::mt19937 rng(20270102);
    const fs::path path = File();
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(
            engine::testing::KillWriterMidWrite([&](int ready) { SaveProgressForever(path, ready); }, rng, 30000));
        PersistentData data;
        ASSERT_EQ(data.Load(path), PersistentData::LoadResult::Loaded) << "a whole document";
        ASSERT_GE(data.ResetCount, 1);
        // A file mixing two saves would break this relation: a count of 120 needs exactly 3
        // entries, since 120 % 118 is 2.
        EXPECT_EQ(static_cast<int>(data.EvolvedElements.size()), 1 + data.ResetCount % 118)
            << "the list of the same save as the count";
    }
}

} // namespace
} // namespace Zintra
