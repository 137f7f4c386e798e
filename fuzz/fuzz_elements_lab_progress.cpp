// Fuzz target: the elements lab's progress file as its reader takes it (PersistentData::FromXml,
// the reader behind "PersistentData.xml"). Properties checked: reading never fails hard; a refused
// document leaves the record exactly as it was; an accepted one holds a LastUsedElement that is
// not empty, only atomic numbers of the table, each once; and what it writes back reads again to
// the same record.
#include "FuzzSupport.h"

#include "games/elements_lab/progress/PersistentData.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool SameProgress(const Zintra::PersistentData& a, const Zintra::PersistentData& b) {
    return a.LastUsedElement == b.LastUsedElement && a.HasStartedBefore == b.HasStartedBefore &&
           a.EvolvedElements == b.EvolvedElements && a.ResetCount == b.ResetCount;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Zintra::PersistentData;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    PersistentData before;
    before.LastUsedElement = "Cu";
    before.HasStartedBefore = true;
    before.EvolvedElements = {29, 1};
    before.ResetCount = 5;
    PersistentData record = before;
    if (record.FromXml(xml) != PersistentData::LoadResult::Loaded) {
        if (!SameProgress(record, before)) pipkin::fuzz::Fail("a refused document changed the record");
        return 0;
    }
    if (record.LastUsedElement.empty()) pipkin::fuzz::Fail("an empty LastUsedElement was kept");
    std::vector<int> seen;
    for (int number : record.EvolvedElements) {
        if (!PersistentData::IsElementNumber(number)) pipkin::fuzz::Fail("a number outside the table was kept");
        if (std::find(seen.begin(), seen.end(), number) != seen.end()) pipkin::fuzz::Fail("a repeat was kept");
        seen.push_back(number);
    }
    PersistentData again;
    if (again.FromXml(record.ToXml()) != PersistentData::LoadResult::Loaded)
        pipkin::fuzz::Fail("the written record does not read back");
    if (!SameProgress(again, record)) pipkin::fuzz::Fail("the written record reads back different");
    return 0;
}
