// The engine log: every line reaches every hook and every log-message listener, and a misbehaving
// hook or listener cannot take the app down.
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

TEST(Debug, LogMessageListenersGetEachLineWithItsTypeAndEmptyStackTextUntilRemoved) {
    Debug::SetPrintEnabled(false);
    std::vector<std::string> seen;
    const size_t before = Debug::logMessageReceivedCount();
    Debug::LogCallback recorder = [&](const std::string& message, const std::string& stack, LogType type) {
        seen.push_back(std::to_string(static_cast<int>(type)) + ":" + message + "|" + stack);
    };
    // A listener that logs in turn (its line is printed, not handed back) and one that throws.
    Debug::LogCallback echo = [](const std::string& message, const std::string&, LogType) {
        Debug::Log("echo " + message);
    };
    Debug::LogCallback thrower = [](const std::string&, const std::string&, LogType) {
        throw std::runtime_error("listener");
    };
    Debug::AddLogMessageReceived(recorder);
    Debug::AddLogMessageReceived(echo);
    Debug::AddLogMessageReceived(thrower);
    EXPECT_EQ(Debug::logMessageReceivedCount(), before + 3);

    const struct {
        LogType type;
        const char* text;
    } lines[] = {{LogType::Log, "info"},
                 {LogType::Warning, "careful"},
                 {LogType::Error, "broken"},
                 {LogType::Exception, "thrown"},
                 {LogType::Assert, "asserted"}};
    for (const auto& line : lines) Debug::Write(line.type, line.text);
    Debug::RemoveLogMessageReceived(thrower);
    Debug::RemoveLogMessageReceived(echo);
    Debug::RemoveLogMessageReceived(recorder);
    EXPECT_EQ(Debug::logMessageReceivedCount(), before);
    Debug::Log("after");
    Debug::SetPrintEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"3:info|", "2:careful|", "0:broken|", "4:thrown|", "1:asserted|"}));
}

} // namespace
