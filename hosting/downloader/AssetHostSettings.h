// AssetHostSettings: where the games' bundles are downloaded from when they are not packaged. By
// default every bundle ships with the app and loads offline. With an asset host (the app switch
// --asset-host, or the preference "PipkinBundle.App.ContentDownloader.AssetHostSettings.AssetHostUrl")
// the games' catalogue rows use the hosted channel: their bundles are fetched over HTTP from
// <host>/<path>/<name> into the download cache, checked against the catalogue's CRC. Any static
// file server over the build's bundle folder serves; a deployment points the same setting at a
// CDN or an object store.
#pragma once

#include "hosting/Export.h"

#include <string>
#include <vector>

namespace PipkinBundle::App::ContentDownloader {

class HOSTING_API AssetHostSettings {
public:
    static constexpr const char* AssetHostUrlKey = "PipkinBundle.App.ContentDownloader.AssetHostSettings.AssetHostUrl";

    // The host of this run (the switch), else the stored one; empty: packaged.
    static std::string AssetHostUrl();
    static void SetAssetHostUrl(const std::string& url);
    // For this run only (the app switch); empty gives the stored setting back.
    static void SetAssetHostUrlForThisRun(const std::string& url);

    // Moves the named bundles' catalogue rows to the hosted channel of the asset host and makes it
    // the hosted channel's host. False, and nothing changed, without an asset host.
    static bool Apply(const std::vector<std::string>& assetBundleNames);

    static void ResetForTesting();
};

} // namespace PipkinBundle::App::ContentDownloader
