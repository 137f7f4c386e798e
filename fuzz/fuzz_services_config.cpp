// Fuzz target: the services file (ServicesConfig::Parse). Property checked: every key the
// configuration holds, long enough to be told from ordinary words, is among the secrets scrubbed
// from texts that leave the app.
#include "FuzzSupport.h"

#include "app/bindings/Config/ServicesConfig.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using PipkinApp::Bindings::ServicesConfig;
    const ServicesConfig config = ServicesConfig::Parse(std::string(pipkin::fuzz::Bytes(data, size)));
    const std::vector<std::string> secrets = config.Secrets();
    const std::string keys[] = {config.analytics.developmentToken, config.analytics.productionToken,
                                config.attribution.developerKey, config.firebase.appId};
    for (const std::string& key : keys) {
        if (key.size() >= 4 && std::find(secrets.begin(), secrets.end(), key) == secrets.end())
            pipkin::fuzz::Fail("a key of the services file is not among the scrubbed secrets");
    }
    return 0;
}
