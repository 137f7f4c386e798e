// Shared by the hosting benchmarks: the app's content copied with a payload of a given size added
// to one game's resource bundle and built into a package of its own, and the shell started on it
// (the hosting layer's entry points, a plain home scene, the engine on real time).
#pragma once

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "tools/content_build/ContentBuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/TempDir.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>

namespace hosting_bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A folder of its own under the system's temporary folder, removed when the run ends.
struct RunFolder {
    explicit RunFolder(const std::string& name)
        : path(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        fs::create_directories(path);
    }
    ~RunFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Copies the app's content under `root`, adds `payloadBytes` of incompressible text to the Wispen
// game's resource bundle and builds the package; the package folder, or empty on failure.
inline fs::path BuildPackageWithPayload(const fs::path& root, std::size_t payloadBytes) {
    const fs::path content = root / "content", package = root / "package";
    fs::copy(engine::testing::SourceDir() / "content", content, fs::copy_options::recursive);
    {
        std::ofstream out(content / "Assets/Games/Wispen/Content/_Resources_/Wispen/Payload.bytes", std::ios::binary);
        std::mt19937_64 rng(7);
        static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";
        std::string chunk(1 << 16, ' ');
        for (std::size_t written = 0; written < payloadBytes; written += chunk.size()) {
            for (char& c : chunk) c = digits[rng() & 63];
            out.write(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), payloadBytes - written)));
        }
    }
    pipkin::content::BuildReport report = pipkin::content::BuildContent({content, package, 4});
    if (!report.ok()) {
        for (const auto& e : report.errors) std::fprintf(stderr, "%s: %s\n", e.file.c_str(), e.message.c_str());
        return {};
    }
    return package;
}

// Runs the app from the package with a home of its own under `root`, quietly.
inline void UsePackage(const fs::path& root, const fs::path& package) {
    ::setenv("PIPKIN_HOME", (root / "home").c_str(), 1);
    ::setenv("PIPKIN_PACKAGE_DIR", package.c_str(), 1);
    engine::Debug::SetPrintEnabled(false);
}

class BenchHomeController : public VumoNavigation::SceneController {};

// One frame of an otherwise idle app: frames wait a moment between them rather than spinning.
inline void IdleFrame() {
    engine::Engine::Frame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

template <class Pred>
bool FramesUntil(Pred pred, double seconds = 120.0) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
        if (Clock::now() > end) return false;
        IdleFrame();
    }
    return true;
}

// The shell on the package: false when the package has no project information.
inline bool StartShell() {
    auto info = PipkinApp::Project::ProjectInfo::Instance();
    if (!info) return false;
    engine::SceneManager::RegisterScene(info->MainScene().AssetPath(), [](engine::Scene) {
        engine::GameObject::Create("Home")->AddComponent<BenchHomeController>();
    });
    PipkinApp::Hosting::RegisterEntryPoints();
    engine::Engine::Startup(info->MainScene().AssetPath());
    for (int i = 0; i < 2; ++i) IdleFrame();
    auto navigator = PipkinApp::Project::ProjectNavigator::ExistingInstance();
    return navigator && navigator->State() == PipkinApp::Project::ProjectNavigatorState::Project;
}

} // namespace hosting_bench
