// Fuzz target: the workshop's developer save file ("testSave.xml", Tinkra::Scripts::Testing::
// TestSaveObjectContainer), as the save harness's Load reads it. Properties checked: reading never
// fails hard and says why it refused; what it accepted, written and read again, reads back the
// same records.
#include "FuzzSupport.h"

#include "games/inventions/kit/TestSaveObjects.h"

#include <string>

namespace {
using Tinkra::Scripts::Testing::TestSaveObjectContainer;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto read = TestSaveObjectContainer::FromXml(pipkin::fuzz::Bytes(data, size), &why);
    if (!read) {
        if (why.empty()) pipkin::fuzz::Fail("a refusal without a reason");
        return 0;
    }
    const auto again = TestSaveObjectContainer::FromXml(read->ToXml(), &why);
    if (!again) pipkin::fuzz::Fail("a written file does not read back: " + why);
    if (again->testObjects != read->testObjects) pipkin::fuzz::Fail("the records change on the way round");
    return 0;
}
