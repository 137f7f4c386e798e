// Fuzz target: the A/B test list from the flow configuration
// (ABTestListConfiguration::FromFlowConfiguration). Property checked: a list that reads writes
// back (as the cache keeps it) to a text that reads as the same list.
#include "FuzzSupport.h"

#include "app/startup/ABTests/ABTestList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using VumoABTests::ABTestListConfiguration;
    const auto config = ABTestListConfiguration::FromFlowConfiguration(std::string(pipkin::fuzz::Bytes(data, size)));
    if (!config) return 0;
    const std::string text = config->ToJson();
    const auto again = ABTestListConfiguration::FromFlowConfiguration(R"({"abTests": )" + text + "}");
    if (!again || again->ToJson() != text) pipkin::fuzz::Fail("an A/B test list does not read back as written");
    return 0;
}
