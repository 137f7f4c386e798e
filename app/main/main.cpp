// Pipkin's entry point: assembles the program from its libraries, reads the command line, opens the
// window that stands in for the phone, starts the engine with the first scene and runs the frame
// loop until the window closes. Minimising and restoring the window pause and resume the app,
// focus follows the window, closing quits. `pipkin --help` lists the switches.
//
// Headless mode (--headless) is only ever asked for: without a display and without it the app
// says so and exits with code 1. A scripted run (--frames) is in lockstep unless --no-lockstep:
// each frame waits for the work on other threads it would otherwise miss, and real time moves by
// 1/60 s a frame, so the same frame sees the same state under any load.
#include "app/main/CommandLine.h"
#include "app/main/FrameLoop.h"
#include "app/main/MainWindow.h"
#include "app/main/RegisterLibraries.h"
#include "app/main/Start.h"
#include "app/main/UnplacedReport.h"

#include "engine/core/Application.h"

#include <cstdio>
#include <malloc.h>

int main(int argc, char** argv) {
    // One malloc arena for every thread: the app's threads other than the main one allocate
    // little (the rasterizer and the decoders work in buffers of their own), while a thread with
    // an arena of its own keeps what it freed there; the start's loading worker alone added 3 MB
    // to the peak that way.
    mallopt(M_ARENA_MAX, 1);
    PipkinMain::RegisterLibraries();
    PipkinMain::Options options;
    if (!PipkinMain::ParseCommandLine(argc, argv, options)) return 2;
    if (options.help) {
        PipkinMain::PrintHelp(stdout);
        return 0;
    }
    PipkinMain::PrepareRun(options);
    PipkinMain::StartUnplacedRecord(options);
    if (!PipkinMain::StartAudioTrace(options)) return 2;
    if (PipkinMain::HandOverLink(options)) return 0;
    engine::Window* window = PipkinMain::OpenMainWindow(options);
    if (!window) return 1;
    if (!PipkinMain::StartApp(options)) return 2;
    const int code = PipkinMain::RunFrameLoop(*window, options);
    PipkinMain::PrintUnplacedReport(options, stdout);
    PipkinMain::StopApp();
    return code != 0 ? code : engine::Application::exitCode();
}
