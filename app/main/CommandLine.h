// The command line: the switches `pipkin --help` lists, read into Options.
#pragma once

#include "app/startup/TapScript.h"

#include <cstdio>
#include <string>
#include <vector>

namespace PipkinMain {

struct Options {
    bool headless = false;
    bool portrait = false;
    bool developer = false;
    bool phoneSafeArea = false;
    int frames = -1;
    bool lockstep = true;
    float timeScale = 1.0f;
    int timeScaleFrom = 0;
    long seed = -1;
    int lowMemoryAt = -1; // the frame at which the system's low-memory notice comes
    std::string screenshot;
    int shotEvery = 0;
    std::string shotDir;
    std::string audioTrace; // the file the audio trace is written to
    std::string frameTimes; // --frame-times: the file the frames' times are appended to
    int frameTimesFrom = 0;
    int frameTimesCount = 0; // 0: every frame from frameTimesFrom on
    std::string assetHost;
    std::string showView;
    std::string device;    // a shipped device profile's name or a profile file's path
    std::string viewModel; // with --developer: a model of the content for the 3-D viewer, NAME[:CLIP]
    std::string url;
    std::vector<PipkinApp::ScriptedTouch> taps;
    std::string reportUnplaced; // a game's folder name: its component types no scene held, at the end
    long randomPlaySeed = -1;   // random hands (a developer aid) when set, from frame randomPlayFrom
    int randomPlayFrom = 0;
    bool help = false;
};

// Reads the arguments; false (after saying why on stderr) when they cannot be run. --help only
// sets help.
bool ParseCommandLine(int argc, char** argv, Options& options);

// Every switch and the environment variables worth knowing, one line each.
void PrintHelp(std::FILE* out);

} // namespace PipkinMain
