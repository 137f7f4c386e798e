// AssetHostSettings: the setting and the catalogue rows it switches.
#include "hosting/downloader/AssetHostSettings.h"

#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/AssetBundles/HostedAssetBundlePrefs_Generated.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>

namespace PipkinBundle::App::ContentDownloader {

namespace {
// Resolves the asset host from two places, a string that lasts as long as the process and a stored
// preference; the first wins unless it is empty. Apply takes the resolved host, gives it to the
// hosted bundle prefs and then swaps in a catalogue whose named rows use the hosted channel. A
// host set later reaches neither until Apply runs again. The string is made on first use and never
// deleted.
std::string& ThisRun() {
    static auto* url = new std::string();
    return *url;
}
} // namespace

std::string AssetHostSettings::AssetHostUrl() {
    if (!ThisRun().empty()) return ThisRun();
    return engine::PlayerPrefs::GetString(AssetHostUrlKey, "");
}

void AssetHostSettings::SetAssetHostUrl(const std::string& url) {
    engine::PlayerPrefs::SetString(AssetHostUrlKey, url);
}

void AssetHostSettings::SetAssetHostUrlForThisRun(const std::string& url) { ThisRun() = url; }

bool AssetHostSettings::Apply(const std::vector<std::string>& assetBundleNames) {
    using namespace VumoCore::AssetBundles;
    const std::string host = AssetHostUrl();
    if (host.empty()) return false;
    // The prefs come before the catalogue, so an exception here returns false with every row still
    // as it was.
    try {
        auto prefs = HostedAssetBundlePrefs_Generated::Instance();
        prefs->SetDefaultHost(host);
        prefs->SetHostProviderUrl(""); // the host is given: no lookup
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("[AssetHostSettings] ") + e.what());
        return false;
    }
    const AssetBundleMap& current = AssetBundleMap::Instance();
    std::vector<AssetBundleMetadata> entries;
    int moved = 0;
    for (const auto& entry : current.Entries()) {
        // Exact name match; a name without a catalogue row is ignored, so `moved` can be smaller
        // than the list, even 0, and Apply still returns true.
        bool game = std::find(assetBundleNames.begin(), assetBundleNames.end(), entry.Name()) != assetBundleNames.end();
        if (!game) {
            entries.push_back(entry);
            continue;
        }
        entries.emplace_back(entry.Name(), entry.Hash(), entry.Crc(), entry.Path(), entry.Size(),
                             AdaptorTypeSet{AssetBundleAdaptorType::HostedAssetBundle}, false);
        ++moved;
    }
    AdaptorTypeSet remote = current.SupportedRemoteAdaptorTypes();
    remote.insert(AssetBundleAdaptorType::HostedAssetBundle);
    // Last, because `current` refers to the live map and its entries and adaptor types must be
    // read first.
    AssetBundleMap::Replace(std::make_unique<AssetBundleMap>(remote, std::move(entries)));
    engine::Debug::Log("[AssetHostSettings] " + std::to_string(moved) + " asset bundles download from " + host);
    return true;
}

void AssetHostSettings::ResetForTesting() { ThisRun().clear(); }

} // namespace PipkinBundle::App::ContentDownloader
