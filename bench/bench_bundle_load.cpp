// Loading a packaged asset bundle the way the app does: a 20 MB bundle in a temporary package's
// StreamingAssets folder, listed in the built-in catalogue, opened through the bundle handles and
// the packaged channel (checked on a worker thread while frames run), then one asset loaded from
// it. Compared, as throughput, with a plain read of the same file into memory.
// Needs engine (core, io), framework_core (asset bundles). Prints
// bundle_load_vs_plain_read=<plain read time / bundle load time> on its last line.
#include "engine/testing/LinkedLibraries.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/AssetBundles/AssetBundleMap.h"
#include "framework/core/AssetBundles/AssetBundleReference.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TextAsset.h"
#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Crc32.h"
#include "engine/io/Hash128.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kBundleBytes = 20u << 20;

std::string Payload(std::size_t size) {
    std::string bytes(size, '\0');
    std::mt19937_64 rng(42);
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t v = rng();
        std::memcpy(&bytes[i], &v, 8);
    }
    return bytes;
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A plain read of the whole file into memory.
double PlainRead(const fs::path& file, std::size_t& bytesRead) {
    auto start = Clock::now();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes(fs::file_size(file), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytesRead = done;
    return Seconds(Clock::now() - start);
}

// One frame of an app that is otherwise idle: frames wait a moment between them (as for the
// display) rather than spinning, which would only compete with the worker thread that checks the
// file.
void IdleFrame() {
    engine::Engine::Frame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

// The app's road: a loader request for the bundle, frames until it is loaded, one asset, release.
double BundleLoad(bool& ok) {
    using namespace VumoCore::AssetBundles;
    auto start = Clock::now();
    auto request = AssetBundleLoader::LoadAsync("bench");
    while (request->keepWaiting()) IdleFrame();
    auto bundle = request->assetBundle();
    auto asset =
        bundle ? bundle->LoadAsset<engine::TextAsset>("Assets/Bench/Readme.txt") : engine::Ref<engine::TextAsset>();
    double seconds = Seconds(Clock::now() - start);
    ok = asset && asset->text() == "one asset";
    request->Dispose();
    // Let the handle's automatic releases run so the next round opens the file anew.
    for (int i = 0; i < 3 && !AssetBundleReference::References().empty(); ++i) IdleFrame();
    return seconds;
}

// The engine's own open and integrity check of the file, without the framework around it.
double EngineOpen(const fs::path& file) {
    auto start = Clock::now();
    std::unique_ptr<engine::BundleFile> opened;
    (void)engine::BundleFile::Open(file, opened);
    return Seconds(Clock::now() - start);
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const fs::path root = fs::temp_directory_path() / ("pipkin-bench-bundle-" + std::to_string(::getpid()));
    const fs::path package = root / "package";
    fs::create_directories(package / "StreamingAssets");
    ::setenv("PIPKIN_HOME", (root / "home").c_str(), 1);
    ::setenv("PIPKIN_PACKAGE_DIR", package.c_str(), 1);
    engine::Debug::SetPrintEnabled(false);

    // The bundle: a 20 MB payload and one small asset.
    engine::BundleWriter bundle;
    if (!bundle.Add("Assets/Bench/Payload.bytes", "text", Payload(kBundleBytes)) ||
        !bundle.Add("Assets/Bench/Readme.txt", "text", "one asset") ||
        !bundle.WriteTo(package / "StreamingAssets" / "bench")) {
        std::fprintf(stderr, "could not write the bundle\n");
        return 1;
    }
    const fs::path file = package / "StreamingAssets" / "bench";
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The built-in catalogue listing it as a packaged bundle.
    nlohmann::json catalogue = {{"remoteAdaptorTypes", nlohmann::json::array()},
                                {"assetBundles",
                                 {{{"name", "bench"},
                                   {"hash", engine::Hash128::Compute(bytes).ToString()},
                                   {"crc", engine::Crc32::Compute(bytes)},
                                   {"path", ""},
                                   {"size", bytes.size()},
                                   {"adaptorTypes", {"StreamingAssets"}},
                                   {"installTimeDelivery", false}}}}};
    engine::BundleWriter resources;
    if (!resources.Add("Assets/Resources/AssetBundleMap.json", "text", catalogue.dump()) ||
        !resources.AddResource("AssetBundleMap", "Assets/Resources/AssetBundleMap.json", "text") ||
        !resources.WriteTo(package / "Resources.bundle")) {
        std::fprintf(stderr, "could not write the built-in resources\n");
        return 1;
    }
    bytes.clear();
    bytes.shrink_to_fit();

    engine::SceneManager::CreateScene("Bench");
    std::size_t fileBytes = 0;
    PlainRead(file, fileBytes); // warm the page cache for both
    bool ok = false;
    BundleLoad(ok);
    if (!ok) {
        std::fprintf(stderr, "the bundle did not load\n");
        return 1;
    }

    constexpr int kRounds = 15;
    std::vector<double> plain, loaded, opened;
    for (int i = 0; i < kRounds; ++i) {
        plain.push_back(PlainRead(file, fileBytes));
        opened.push_back(EngineOpen(file));
        loaded.push_back(BundleLoad(ok));
        if (!ok) {
            std::fprintf(stderr, "the bundle did not load in round %d\n", i);
            return 1;
        }
    }
    std::sort(plain.begin(), plain.end());
    std::sort(loaded.begin(), loaded.end());
    std::sort(opened.begin(), opened.end());
    const double plainSeconds = plain[kRounds / 2], loadSeconds = loaded[kRounds / 2];
    const double mb = static_cast<double>(fileBytes) / (1 << 20);
    std::printf("file_mb=%.1f\n", mb);
    std::printf("plain_read_mb_per_s=%.0f\n", mb / plainSeconds);
    std::printf("bundle_load_mb_per_s=%.0f\n", mb / loadSeconds);
    std::printf("bundle_load_ms=%.2f\n", loadSeconds * 1000.0);
    std::printf("engine_open_and_check_ms=%.2f\n", opened[kRounds / 2] * 1000.0);
    std::printf("plain_read_ms=%.2f\n", plainSeconds * 1000.0);
    std::printf("bundle_load_vs_plain_read=%.2f\n", plainSeconds / loadSeconds);

    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
