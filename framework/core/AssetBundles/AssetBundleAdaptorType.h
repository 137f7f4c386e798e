// AssetBundleAdaptorType: the delivery channels through which a bundle can be obtained, and sets
// of them. Files store the member names. A set iterates in enumeration order, so its first
// member is its lowest-numbered one.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace VumoCore::AssetBundles {

enum class AssetBundleAdaptorType : std::int32_t {
    Unknown = 0,
    StreamingAssets = 1,      // a file among the app's packaged streaming assets
    OnDemandResources = 2,    // on-demand resource tags of another platform
    HostedAssetBundle = 3,    // the maker's asset host, found through a host lookup
    CloudContentDelivery = 4, // the engine vendor's cloud content-delivery service
    PlayAssetDelivery = 5,    // the app store's asset packs
};

using AdaptorTypeSet = std::set<AssetBundleAdaptorType>;

// The member name; the number as text for a value outside the enumeration.
FRAMEWORK_CORE_API std::string ToString(AssetBundleAdaptorType type);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(AssetBundleAdaptorType type, std::ostream* os) { *os << ToString(type); }
// Exact, case-sensitive member names only.
bool TryParseAdaptorType(std::string_view name, AssetBundleAdaptorType& type);
// Every member in enumeration order.
const std::vector<AssetBundleAdaptorType>& AllAdaptorTypes();
// A stored number: the member, or Unknown for a value outside the enumeration.
FRAMEWORK_CORE_API AssetBundleAdaptorType AdaptorTypeFromInt(int value);

struct AssetBundleAdaptorTypeExtensions {
    static bool IsLocal(AssetBundleAdaptorType type) { return type == AssetBundleAdaptorType::StreamingAssets; }
    // The web and on-demand channels; the store's asset packs are not counted as remote here.
    static bool IsRemote(AssetBundleAdaptorType type) {
        return type == AssetBundleAdaptorType::OnDemandResources || type == AssetBundleAdaptorType::HostedAssetBundle ||
               type == AssetBundleAdaptorType::CloudContentDelivery;
    }
};

} // namespace VumoCore::AssetBundles
