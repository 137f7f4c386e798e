/*
 * Starts a program with posix_spawn, blocks until it ends and sorts the outcome into a
 * ToolRunResult. The child writes its standard error straight into the log file, which is read
 * back only after a failed run; for the other results the text stays empty.
 */
#include "tools/content_build/ToolRun.h"

#include "engine/io/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pipkin::content {

ToolRunResult RunTool(const std::vector<std::string>& args, bool searchPath, const std::filesystem::path& stderrLog,
                      std::string& stderrText) {
    stderrText.clear();
    if (args.empty()) return ToolRunResult::NotStarted;
    // argv needs writable char pointers, so they point into this copy, which must stay alive and
    // unresized until the spawn returns.
    std::vector<std::string> owned = args;
    std::vector<char*> argv;
    for (auto& a : owned) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, stderrLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = searchPath ? ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                              : ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return ToolRunResult::NotStarted;
    int status = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR waits again.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return ToolRunResult::Lost;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ToolRunResult::Succeeded;
    (void)engine::AtomicFile::Read(stderrLog, stderrText);
    // Trailing line ends are cut because callers append this text to their own message.
    while (!stderrText.empty() && (stderrText.back() == '\n' || stderrText.back() == '\r' || stderrText.back() == ' '))
        stderrText.pop_back();
    return ToolRunResult::Failed;
}

} // namespace pipkin::content
