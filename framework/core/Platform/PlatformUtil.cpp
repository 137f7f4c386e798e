// PlatformUtil: the supported-platform callback and the version suffix.
#include "framework/core/Platform/PlatformUtil.h"

#include "engine/io/ProcessState.h"
#include "framework/core/Platform/ProductInfo.h"

namespace VumoPlatform {

// Answers which platforms are supported, from a callback slot that the shell can fill, and appends
// the build number from the active settings' ProductInfo to a text. After the Services-stage reset
// empties the slot, AllPlatforms lists every platform again.
std::function<std::vector<VumoPlatform::Platform>()>& PlatformUtil::DefineSupportedPlatforms() {
    static auto* callback = new std::function<std::vector<VumoPlatform::Platform>()>();
    return *callback;
}

std::vector<VumoPlatform::Platform> PlatformUtil::AllPlatforms() {
    // An installed callback has the last word: an empty list from it is returned as it is.
    if (auto& define = DefineSupportedPlatforms()) return define();
    return AllPlatformValues();
}

std::string PlatformUtil::AppendVersion(const std::string& value) {
    auto info = GetSettings<ProductInfo>();
    if (!info) return value;
    // With build 345, "1.2" becomes "1.2-345".
    return value + "-" + std::to_string(info->Build());
}

} // namespace VumoPlatform

namespace {
const bool kPlatformUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: supported platforms",
                                   [] { VumoPlatform::PlatformUtil::DefineSupportedPlatforms() = nullptr; });
} // namespace
