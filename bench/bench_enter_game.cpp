// Entering a game the way a tile tap does: from the project navigator's request to the game's
// main scene ready (state Content, navigator ready), with the game's resource bundle carrying a
// 20 MB payload and its scene bundle packaged with the app, and the project's transitions set to
// none so that only the loading road itself is measured. Each round leaves the game again.
// Needs hosting, content_build and the test support (a temporary home). Prints
// enter_game_ms=<median of the rounds> on its last line.
#include "engine/testing/LinkedLibraries.h"

#include "HostingBench.h"

#include "hosting/project/ProjectOptions.h"

#include "engine/core/AssetBundle.h"

#include <algorithm>
#include <vector>

using namespace hosting_bench;
using engine::Ref;
using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;

int main() {
    PipkinRegisterLinkedLibraries();
    RunFolder root("pipkin-bench-enter");
    const fs::path package = BuildPackageWithPayload(root.path, 20u << 20);
    if (package.empty()) return 1;
    UsePackage(root.path, package);
    auto info = PipkinApp::Project::ProjectInfo::Instance();
    if (!info) {
        std::fprintf(stderr, "the package has no project information\n");
        return 1;
    }
    for (std::string* transition : {&info->m_NavigateToContentTransition, &info->m_NavigateToProjectTransition,
                                    &info->m_NavigateToErrorTransition})
        transition->clear();
    if (!StartShell()) {
        std::fprintf(stderr, "the shell did not start\n");
        return 1;
    }
    auto navigator = ProjectNavigator::ExistingInstance();
    Ref<PipkinApp::Content::ContentInfo> wispen;
    if (auto options = PipkinApp::Project::ProjectOptions::CurrentProjectOptions())
        for (const auto& game : options->AllContentInfo())
            if (game && game->SubmoduleName() == "Wispen") wispen = game;
    if (!wispen) {
        std::fprintf(stderr, "no Wispen game in the package\n");
        return 1;
    }
    auto in = [&](State state) { return navigator->State() == state && navigator->IsReady(); };

    constexpr int kRounds = 9;
    std::vector<double> enter;
    for (int round = 0; round <= kRounds; ++round) {
        const auto start = Clock::now();
        if (!navigator->TryNavigateToContent(wispen, false) || !FramesUntil([&] { return in(State::Content); })) {
            std::fprintf(stderr, "round %d: the game was not entered (state %d)\n", round,
                         static_cast<int>(navigator->State()));
            return 1;
        }
        if (round > 0) enter.push_back(Seconds(Clock::now() - start)); // the first warms the page cache
        if (!navigator->TryNavigateToProject() || !FramesUntil([&] { return in(State::Project); })) {
            std::fprintf(stderr, "round %d: the game was not left\n", round);
            return 1;
        }
        for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
            if (bundle && bundle->isLoaded() && bundle->name() == "wispen") {
                std::fprintf(stderr, "round %d: the resource bundle stayed loaded after leaving\n", round);
                return 1;
            }
    }
    std::sort(enter.begin(), enter.end());
    std::printf("resource_bundle_mb=%.1f\n",
                static_cast<double>(fs::file_size(package / "StreamingAssets" / "wispen")) / (1 << 20));
    std::printf("rounds=%d\n", kRounds);
    std::printf("enter_game_min_ms=%.1f\n", enter.front() * 1000.0);
    std::printf("enter_game_max_ms=%.1f\n", enter.back() * 1000.0);
    std::printf("enter_game_ms=%.1f\n", enter[enter.size() / 2] * 1000.0);
    return 0;
}
