// ToolRun: runs an outside program of the content build (rsvg-convert, the film and tune scripts)
// to its end, with nothing on its input, its output dropped and its standard error kept in a
// file, so that a failure can say in the tool's own words why.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pipkin::content {

enum class ToolRunResult {
    Succeeded,
    NotStarted, // the program could not be started (missing or not executable)
    Lost,       // waiting for it failed
    Failed,     // it ended with an error or a signal; `stderrText` holds what it said
};

// `args[0]` is the program: a path, or a name looked up on PATH when `searchPath` is set.
ToolRunResult RunTool(const std::vector<std::string>& args, bool searchPath, const std::filesystem::path& stderrLog,
                      std::string& stderrText);

} // namespace pipkin::content
