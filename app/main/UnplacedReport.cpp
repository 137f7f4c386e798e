// --report-unplaced GAME: the record is kept by the engine as components join the scenes' objects;
// this prints what it found for the one game asked about.
#include "app/main/UnplacedReport.h"

#include "engine/core/PlacedComponents.h"

namespace PipkinMain {

void StartUnplacedRecord(const Options& options) {
    if (!options.reportUnplaced.empty()) engine::PlacedComponents::StartRecording();
}

void PrintUnplacedReport(const Options& options, std::FILE* out) {
    if (options.reportUnplaced.empty()) return;
    const std::string& game = options.reportUnplaced;
    const auto unplaced = engine::PlacedComponents::UnplacedOf(game);
    const size_t declared = engine::PlacedComponents::CountOf(game);
    size_t unexplained = 0;
    for (const auto& u : unplaced) {
        std::fprintf(out, "unplaced %s: %s\n", u.type.c_str(), u.reason.empty() ? "unexplained" : u.reason.c_str());
        if (u.reason.empty()) ++unexplained;
    }
    std::fprintf(out, "pipkin: %zu of %s's %zu component types no loaded scene held: %zu explained, %zu unexplained\n",
                 unplaced.size(), game.c_str(), declared, unplaced.size() - unexplained, unexplained);
    // A run that never entered the game would list every type; say so rather than let it pass.
    if (unplaced.size() == declared)
        std::fprintf(out, "pipkin: no loaded scene held any of %s's component types: did the run enter it?\n",
                     game.c_str());
    std::fflush(out);
}

} // namespace PipkinMain
