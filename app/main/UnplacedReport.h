// --report-unplaced GAME: the component types of a game that no loaded scene held in the run, each
// with the reason the game's front door gives for it (engine/core/PlacedComponents.h).
#pragma once

#include "app/main/CommandLine.h"

#include <cstdio>

namespace PipkinMain {

// Starts the record when the command line asks for the report; before the engine starts.
void StartUnplacedRecord(const Options& options);
// Once the frames have ended: one line a type ("unplaced TYPE: REASON", "unexplained" where the
// game gives none), then a line of counts.
void PrintUnplacedReport(const Options& options, std::FILE* out);

} // namespace PipkinMain
