// The developer overlay's processor time per frame while hidden, on the thread's processor
// clock: the capture inside three log calls, its frame hook (frame-rate sampling, the memory
// window's unload check) and its GUI pass (hand-over, toast expiry). Needs devtools.
// Prints devtools_hidden_ms_per_frame=<mean>.
#include "engine/testing/LinkedLibraries.h"

#include "devtools/DevUI.h"
#include "devtools/FrameRateStatsWindow.h"
#include "devtools/MemoryStatsWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace {
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}
} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    std::filesystem::path home = std::filesystem::temp_directory_path() / "pipkin-bench-devtools";
    std::filesystem::create_directories(home);
    setenv("PIPKIN_HOME", home.c_str(), 1);
    engine::Debug::SetPrintEnabled(false);
    // The ImGui frame the developer GUI opens around the overlay's pass (its own cost is not
    // the overlay's and stays outside the timing).
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(1280, 720);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    VumoDebug::DevUI& ui = VumoDebug::DevUI::Create();
    ui.SetState(VumoDebug::DevUI::State::Hidden);
    ui.SetClientEnabled("Frame Rate Stats", true);
    ui.frameRateWindow().StartSampling(1.0f / 60.0f);

    const int frames = 20000;
    double overlay = 0, capture = 0;
    for (int i = 0; i < frames; ++i) {
        // What the app logs in a busy frame; the capture runs inside each call.
        std::string line = "[Bench] a line of the app's log " + std::to_string(i);
        double a = ThreadCpuSeconds();
        for (int l = 0; l < 3; ++l) engine::Debug::Log(line);
        capture += ThreadCpuSeconds() - a;
        engine::Engine::Frame(1.0 / 60.0);
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        double b = ThreadCpuSeconds();
        ui.DrawGui();
        overlay += ThreadCpuSeconds() - b;
        ImGui::EndFrame();
    }
    // The frame hook is timed alone: an engine frame without scenes is little more than it.
    double hook = 0;
    for (int i = 0; i < frames; ++i) {
        double a = ThreadCpuSeconds();
        ui.frameRateWindow().OnFrame(1.0f / 60.0f, true);
        ui.memoryWindow().OnFrame();
        hook += ThreadCpuSeconds() - a;
    }
    VumoDebug::DevUI::Destroy();
    ImGui::DestroyContext();
    std::filesystem::remove_all(home);
    std::printf("capture_of_3_lines_ms=%.5f gui_pass_ms=%.5f frame_hook_ms=%.5f\n", capture / frames * 1000.0,
                overlay / frames * 1000.0, hook / frames * 1000.0);
    std::printf("devtools_hidden_ms_per_frame=%.5f\n", (capture + overlay + hook) / frames * 1000.0);
    return 0;
}
