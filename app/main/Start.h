// Starting the app: the run's clocks, a link handed to a running app, the engine with the first
// scene, and the developer overlay.
#pragma once

#include "app/main/CommandLine.h"

namespace PipkinMain {

// Before anything reads the clock: a scripted run in lockstep.
void PrepareRun(const Options& options);
// A link for an app that already runs is handed to it: true when this launch is done. Otherwise
// the link is kept for the start and links from later launches are listened for.
bool HandOverLink(const Options& options);
// Opens the audio trace's file when one is asked for; false (after saying why) when it cannot be
// made. Called before the window opens, as every refusal of the command line comes before the
// window and GL start.
bool StartAudioTrace(const Options& options);
// Registers the app's start-up for this run and starts the engine with the first scene; false
// (after saying why) when the command line names a scene there is not.
bool StartApp(const Options& options);
// Takes down what StartApp and HandOverLink set up, once the frames have ended.
void StopApp();

} // namespace PipkinMain
