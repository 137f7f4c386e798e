// The engine log: every line reaches every hook, and a misbehaving hook cannot take the app down.
#include "engine/core/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(Debug, HooksGetEveryLineAndSurviveHooksThatLogOrThrow) {
    Debug::SetPrintEnabled(false);
    std::vector<std::string> seen;
    int recorder = Debug::AddHook([&](LogType type, const std::string& message, const std::string&) {
        seen.push_back(std::to_string(static_cast<int>(type)) + ":" + message);
    });
    // A console that echoes what it receives, and a reporter that fails.
    int echo =
        Debug::AddHook([](LogType, const std::string& message, const std::string&) { Debug::Log("echo " + message); });
    int thrower =
        Debug::AddHook([](LogType, const std::string&, const std::string&) { throw std::runtime_error("hook"); });

    Debug::Log("info");
    Debug::LogWarning("careful");
    Debug::LogError("broken");

    Debug::RemoveHook(thrower);
    Debug::RemoveHook(echo);
    Debug::RemoveHook(recorder);
    Debug::SetPrintEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"3:info", "2:careful", "0:broken"}));
}

} // namespace
