// XvfbServer: Xvfb started with -displayfd, which writes the display number it found free to a
// pipe once it listens; the child asks to be ended when the starting thread goes.
#include "engine/testing/XvfbServer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace engine::testing {

bool XvfbServer::available() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((std::filesystem::path(dir) / "Xvfb").c_str(), X_OK) == 0) return true;
    return false;
}

XvfbServer::XvfbServer(int width, int height, int dpi) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        m_Error = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // Everything the child needs is made before the fork: it only calls what is safe there.
    std::vector<std::string> args = {
        "Xvfb",      "-displayfd", std::to_string(fds[1]),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp",        "-noreset"};
    if (dpi > 0) args.insert(args.end(), {"-dpi", std::to_string(dpi)});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The server runs without what a test run preloads into its own processes (a sanitizer run
    // preloads the GL driver).
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0) envp.push_back(*e);
    envp.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        m_Error = std::string("no fork: ") + std::strerror(errno);
        ::close(fds[0]);
        ::close(fds[1]);
        return;
    }
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        ::fcntl(fds[1], F_SETFD, 0); // the display number's pipe stays open across exec
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
        }
        ::execvpe("Xvfb", argv.data(), envp.data());
        ::_exit(127);
    }
    m_Pid = pid;
    ::close(fds[1]);
    std::string number;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        // A slow machine may take a while to start it; a server that never answers is an error.
        const int ready = ::poll(&p, 1, 30000);
        if (ready <= 0) {
            m_Error = "Xvfb did not say which display it took";
            break;
        }
        char c = 0;
        const ssize_t n = ::read(fds[0], &c, 1);
        if (n <= 0) {
            m_Error = "Xvfb ended before it took a display";
            break;
        }
        if (c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (m_Error.empty() && !number.empty()) m_Display = ":" + number;
    else if (m_Error.empty()) m_Error = "Xvfb gave no display number";
}

XvfbServer::~XvfbServer() {
    if (m_Pid <= 0) return;
    ::kill(m_Pid, SIGTERM);
    int status = 0;
    while (::waitpid(m_Pid, &status, 0) < 0 && errno == EINTR) {}
}

} // namespace engine::testing
