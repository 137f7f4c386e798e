// Downloading a game from an asset host the way the home menu asks for it: the content
// downloader's queue fetches the Wispen game's two bundles (its resource bundle carries a 50 MB
// payload) from a real HTTP server on 127.0.0.1 into the download cache, checked against the
// catalogue; each round removes the download again. In the same run `curl` fetches the same two
// files from the same server into a file. Needs hosting, content_build and the test support
// (the HTTP server). Prints download_vs_curl=<curl's median time / the downloader's> last.
#include "engine/testing/LinkedLibraries.h"

#include "HostingBench.h"

#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/downloader/Downloader.h"
#include "hosting/project/DownloadSettings.h"

#include "engine/io/BundleCache.h"
#include "engine/testing/HttpTestServer.h"
#include "platform/Connectivity.h"

#include <algorithm>
#include <vector>

using namespace hosting_bench;
using VumoContentDownloader::DownloadState;

int main() {
    PipkinRegisterLinkedLibraries();
    RunFolder root("pipkin-bench-download");
    const fs::path package = BuildPackageWithPayload(root.path, 50u << 20);
    if (package.empty()) return 1;
    UsePackage(root.path, package);
    const fs::path hosted = package / "Hosted" / "games";
    const std::vector<std::string> bundles{"wispen", "wispen_scenes"};
    engine::testing::HttpTestServer server;
    for (const auto& name : bundles) server.RouteFile("/games/" + name, hosted / name);
    const double megabytes = static_cast<double>(fs::file_size(hosted / "wispen")) / (1 << 20);

    platform::Connectivity::Install();
    PipkinApp::Content::DownloadSettings::SetDownloadViaWifiOnly(false);
    PipkinBundle::App::ContentDownloader::AssetHostSettings::SetAssetHostUrlForThisRun(server.url());
    if (!StartShell()) {
        std::fprintf(stderr, "the shell did not start\n");
        return 1;
    }
    auto item = VumoContentDownloader::Downloader::Instance()->GetDownloadItem("Wispen");
    if (!item) {
        std::fprintf(stderr, "Wispen is not registered with the downloader\n");
        return 1;
    }
    item->RequestRefresh();
    if (!FramesUntil([&] { return item->State() == DownloadState::Unknown; })) return 1;

    auto downloader = [&]() -> double {
        const auto start = Clock::now();
        item->RequestDownload("");
        if (!FramesUntil([&] {
                return item->State() == DownloadState::Complete ||
                       item->Error() != VumoContentDownloader::DownloadError::None;
            }))
            return -1;
        const double seconds = Seconds(Clock::now() - start);
        if (item->State() != DownloadState::Complete) return -1;
        item->RemoveDownload(0);
        if (!FramesUntil([&] { return item->State() == DownloadState::Unknown; })) return -1;
        return seconds;
    };
    auto curl = [&]() -> double {
        std::string command = "curl -sf";
        for (const auto& name : bundles)
            command +=
                " -o '" + (root.path / ("curl-" + name)).string() + "' '" + server.url() + "/games/" + name + "'";
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0) return -1;
        return Seconds(Clock::now() - start);
    };

    constexpr int kRounds = 7;
    std::vector<double> ours, theirs;
    for (int round = 0; round <= kRounds; ++round) {
        const double a = downloader(), b = curl();
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "round %d failed (downloader %.3f s, curl %.3f s, item error %d)\n", round, a, b,
                         static_cast<int>(item->Error()));
            return 1;
        }
        if (round == 0) continue; // warms the page cache and the server
        ours.push_back(a);
        theirs.push_back(b);
    }
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    const double a = ours[ours.size() / 2], b = theirs[theirs.size() / 2];
    std::printf("bundle_mb=%.1f\n", megabytes);
    std::printf("downloader_ms=%.1f\n", a * 1000.0);
    std::printf("curl_ms=%.1f\n", b * 1000.0);
    std::printf("download_vs_curl=%.2f\n", b / a);
    return 0;
}
