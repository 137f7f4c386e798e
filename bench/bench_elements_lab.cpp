// The elements lab in its own process with a fresh data folder, on a headless 1280x720 screen from
// the built package. Prints:
//   scene_switch_ms            "Lab" left (the objects kept across scenes let go, the statics put
//                              back) and loaded again, up to its first frame without the drawing,
//                              no fades; the game's assets already read; median of six
//   evolve_frame_ms            the processor time of the frame in which the creature evolves (its
//                              body, face and voice made anew), without the drawing; median of five
//                              evolutions, four into elements not shown before (their clips cold)
//   peak_memory_mb             the process's peak memory
//   creature_cpu_ms_per_frame  (last) the main thread's processor time of a frame up to its
//                              drawing, a 24-bone sticky creature dragged into the walls to and
//                              fro; median of 600
#include "engine/testing/LinkedLibraries.h"

#include "ElementsLabBench.h"

#include "games/elements_lab/creature/AB2DBlob.h"
#include "games/elements_lab/creature/B2BlobBone.h"
#include "games/elements_lab/creature/B2DBlob.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobStatusData.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabScene.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Camera.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Zintra;
using bench::elements_lab::Fail;
using bench::elements_lab::Frame;
using Ms = std::chrono::duration<double, std::milli>;

// "Lab" loaded and its first frame, without the drawing.
double EnterLab() {
    const auto t = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene(ScenePath(LabScenes::kLab), engine::LoadSceneMode::Single);
    const double loading = Ms(std::chrono::steady_clock::now() - t).count();
    return loading + Frame().undrawnMs;
}

// The lab left the way the way home leaves it, then entered again.
double SwitchScene() {
    const auto t = std::chrono::steady_clock::now();
    LabController::DestroyDDOLObjects();
    LabController::CleanStaticObjects();
    const double leaving = Ms(std::chrono::steady_clock::now() - t).count();
    return leaving + EnterLab();
}

// One evolution: from `from`, the status value the rule wants held high until the element changes;
// the processor time of the frame in which it did, or a negative number when it never did.
struct Evolution {
    const char* from;
    const char* to;
    std::function<void(BlobStatusData&)> hold;
};

double Evolve(const Evolution& e) {
    auto creature = BlobController::Instance();
    if (!creature) return -1.0;
    // (unlocked first: a locked creature keeps the rules it had)
    creature->EvoLock = false;
    if (!creature->ChangeBlobDescription(e.from, false)) return -1.0;
    for (int i = 0; i < 20; ++i) Frame();
    for (int i = 0; i < 1200; ++i) {
        creature = BlobController::Instance();
        if (!creature || !creature->StatusData) return -1.0;
        e.hold(*creature->StatusData);
        const double ms = Frame().cpuMs;
        if (creature->MainDescription && creature->MainDescription->Symbol() == e.to) return ms;
    }
    return -1.0;
}

// The creature of the last figure: sodium's sticky ring with the most bones a ring has.
constexpr const char* kStickySymbol = "Na";

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_elements_lab";
    // (kept to the end: the bundles stay loaded while their requests live)
    const auto bundles = bench::elements_lab::Start("bench_elements_lab", home, PIPKIN_BENCH_PACKAGE_DIR);
    if (!bundles) return 1;

    EnterLab();
    for (int i = 0; i < 30; ++i) Frame();
    if (!LabController::Current()) return Fail("no lab controller after the load");
    std::vector<double> switches;
    for (int round = 0; round < 6; ++round) {
        switches.push_back(SwitchScene());
        for (int i = 0; i < 10; ++i) Frame();
        if (!LabController::Current()) return Fail("no lab controller after entering again");
    }

    // Evolutions into four elements not shown before (their faces, voices and clips cold), and one
    // into an element shown before.
    const Evolution evolutions[] = {
        {"Li", "Na", [](BlobStatusData& s) { s.Motion = 100.0f; }},
        {"Na", "Mg", [](BlobStatusData& s) { s.Hotness = 100.0f; }},
        {"Li", "C", [](BlobStatusData& s) { s.Hotness = 100.0f; }},
        {"C", "N", [](BlobStatusData& s) { s.Hotness = 100.0f; }},
        {"O", "C", [](BlobStatusData& s) { s.Hotness = 100.0f; }},
    };
    std::vector<double> evolves;
    for (const auto& e : evolutions) {
        const double ms = Evolve(e);
        if (ms < 0.0) {
            std::fprintf(stderr, "bench_elements_lab: %s did not turn into %s\n", e.from, e.to);
            return 1;
        }
        evolves.push_back(ms);
    }

    // A 24-bone sticky creature, dragged into the left and the right wall by turns.
    BlobController::SetDescriptionLookup([](const std::string& symbol) -> engine::Ref<BlobDescription> {
        auto d = BlobDescription::Load(symbol);
        if (!d || symbol != kStickySymbol) return d;
        auto many = engine::MakeRef<BlobDescription>(*d);
        many->Edges = BlobDescription::kMaxBlobEdges;
        if (many->StickyStrength <= 0.0f) many->StickyStrength = 40.0f;
        return many;
    });
    auto creature = BlobController::Instance();
    if (!creature || !creature->ChangeBlobDescription(kStickySymbol, false)) return Fail("no sticky creature");
    if (!creature->RingBody() || creature->RingBody()->BlobBones().size() != 24) return Fail("not 24 bones");
    for (int i = 0; i < 60; ++i) Frame();
    auto camera = engine::Camera::main();
    const float w = static_cast<float>(engine::Screen::width());
    std::vector<double> frames;
    for (int stroke = 0; stroke < 5; ++stroke) {
        const auto c = creature->CurrentBody()->Center;
        const auto at = camera->WorldToScreenPoint({c.x, c.y, 0.0f});
        engine::Input::InjectTouch(3, engine::TouchPhase::Began, {at.x, at.y});
        Frame();
        if (!creature->IsDragged()) return Fail("the finger did not take the creature");
        for (int i = 0; i < 120; ++i) {
            const float s = static_cast<float>(i % 60) / 60.0f;
            const float x = (i < 60 ? at.x / w * (1.0f - s) : s) * w;
            engine::Input::InjectTouch(3, engine::TouchPhase::Moved, {x, at.y});
            frames.push_back(Frame().cpuMs);
        }
        engine::Input::InjectTouch(3, engine::TouchPhase::Ended, {w, at.y});
        for (int i = 0; i < 30; ++i) Frame();
    }
    BlobController::SetDescriptionLookup(nullptr);
    int stuck = 0;
    for (const auto& bone : creature->RingBody()->BlobBones()) stuck += bone->StickyJoint ? 1 : 0;
    std::printf("sticky_bones_at_the_end=%d\n", stuck);

    std::printf("scene_switch_ms=%.2f\n", bench::Median(switches));
    std::printf("evolve_frame_ms=%.2f\n", bench::Median(evolves));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("creature_cpu_ms_per_frame=%.4f\n", bench::Median(frames));
    std::filesystem::remove_all(home);
    return 0;
}
