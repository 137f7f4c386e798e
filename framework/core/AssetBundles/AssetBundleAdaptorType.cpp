// AssetBundleAdaptorType: member names as text, both ways.
#include "framework/core/AssetBundles/AssetBundleAdaptorType.h"

#include <array>
#include <utility>

namespace VumoCore::AssetBundles {

namespace {
// The one table all four functions read. Its row order is what AllAdaptorTypes returns, so a new
// member's row goes in numerical place and the size 6 grows with it. A member without a row would
// print as its number and be read back as Unknown.
constexpr std::array<std::pair<AssetBundleAdaptorType, std::string_view>, 6> kAdaptorTypeNames = {{
    {AssetBundleAdaptorType::Unknown, "Unknown"},
    {AssetBundleAdaptorType::StreamingAssets, "StreamingAssets"},
    {AssetBundleAdaptorType::OnDemandResources, "OnDemandResources"},
    {AssetBundleAdaptorType::HostedAssetBundle, "HostedAssetBundle"},
    {AssetBundleAdaptorType::CloudContentDelivery, "CloudContentDelivery"},
    {AssetBundleAdaptorType::PlayAssetDelivery, "PlayAssetDelivery"},
}};
} // namespace

std::string ToString(AssetBundleAdaptorType type) {
    for (auto& [value, name] : kAdaptorTypeNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<std::int32_t>(type));
}

// On failure the caller's type keeps the value it had, so only the result tells whether it was
// set.
bool TryParseAdaptorType(std::string_view name, AssetBundleAdaptorType& type) {
    for (auto& [value, text] : kAdaptorTypeNames) {
        if (text == name) {
            type = value;
            return true;
        }
    }
    return false;
}

const std::vector<AssetBundleAdaptorType>& AllAdaptorTypes() {
    // Built from the table on the first call and kept, so the returned reference stays usable
    // between calls.
    static const std::vector<AssetBundleAdaptorType> all = [] {
        std::vector<AssetBundleAdaptorType> v;
        for (auto& [value, name] : kAdaptorTypeNames) v.push_back(value);
        return v;
    }();
    return all;
}

AssetBundleAdaptorType AdaptorTypeFromInt(int value) {
    for (auto& [member, name] : kAdaptorTypeNames)
        if (static_cast<int>(member) == value) return member;
    // For example 3 gives HostedAssetBundle, while 9 matches no row and ends here.
    return AssetBundleAdaptorType::Unknown;
}

} // namespace VumoCore::AssetBundles
