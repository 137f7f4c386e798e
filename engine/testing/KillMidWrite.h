// KillWriterMidWrite: the one round of the save tests that kill a writer in the middle of its
// work. The writer runs in a forked child: it writes a byte to `readyFd` once its first save is
// whole, then saves on until it is killed (it never returns; one that returns counts as failed).
// The parent waits for that byte, lets the writer go on for a random part of `maxDelayMicros`,
// kills it with SIGKILL and reaps it. What the files hold afterwards is the caller's to check.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace engine::testing {

inline ::testing::AssertionResult KillWriterMidWrite(const std::function<void(int readyFd)>& writeForever,
                                                     std::mt19937& rng, unsigned maxDelayMicros) {
    int ready[2];
    if (::pipe(ready) != 0) return ::testing::AssertionFailure() << "no pipe for the writer";
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return ::testing::AssertionFailure() << "the writer could not be started";
    }
    if (pid == 0) {
        ::close(ready[0]);
        writeForever(ready[1]);
        ::_exit(5);
    }
    ::close(ready[1]);
    char c;
    const bool saved = ::read(ready[0], &c, 1) == 1;
    if (saved && maxDelayMicros > 0) ::usleep(rng() % maxDelayMicros);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(ready[0]);
    if (!saved) return ::testing::AssertionFailure() << "the writer never finished a first save";
    if (!WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "the writer failed with status " << WEXITSTATUS(status);
    return ::testing::AssertionSuccess();
}

} // namespace engine::testing
