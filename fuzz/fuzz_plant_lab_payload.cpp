// Fuzz target: the plant lab's save payload (what the save file decompresses to) as the payload
// reader takes it. Properties checked: reading never fails hard, a refused payload changes no
// record, and an accepted one writes back to a payload that reads again to itself.
#include "FuzzSupport.h"

#include "games/plant_lab/kit/BinaryReader.h"
#include "games/plant_lab/kit/BinaryWriter.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

namespace {

std::vector<std::uint8_t> Payload(const Gruvio::ApplicationDataManager& data) {
    Gruvio::BinaryWriter writer;
    data.SaveAllData(writer);
    return writer.bytes();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Gruvio;
    ApplicationDataManager records(nullptr, false);
    records.SetDefaults();
    const auto defaults = Payload(records);
    BinaryReader reader(data, size);
    if (!records.LoadAllData(reader)) {
        if (Payload(records) != defaults) pipkin::fuzz::Fail("a refused payload changed the records");
        return 0;
    }
    const auto written = Payload(records);
    ApplicationDataManager again(nullptr, false);
    BinaryReader back(written);
    if (!again.LoadAllData(back)) pipkin::fuzz::Fail("a written payload does not read");
    if (Payload(again) != written) pipkin::fuzz::Fail("a payload does not read back to itself");
    return 0;
}
