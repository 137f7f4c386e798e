// A GoogleTest fixture that gives each test a clean process: every registered piece of process-wide
// state put back (see engine/io/ProcessState.h), no scenes or objects, a manual clock, preferences
// and folders in a temporary home. Frames are stepped by hand with a fixed delta.
#pragma once

#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_Home = std::make_unique<TempDir>("pipkin-home");
        m_HomeEnv = std::make_unique<ScopedEnv>("PIPKIN_HOME", m_Home->path().string());
        ProcessState::ResetAll();
        Clock::SetManual(true);
        // Lines may come from worker threads at the same time.
        m_LogHook = Debug::AddHook([this](LogType type, const std::string& msg, const std::string&) {
            std::lock_guard<std::mutex> lock(m_LogsLock);
            logs.push_back({type, msg});
        });
    }
    void TearDown() override {
        Debug::RemoveHook(m_LogHook);
        ProcessState::ResetAll();
        Clock::SetManual(false);
        m_HomeEnv.reset();
        m_Home.reset();
    }

    // Steps n frames of dt seconds each, the real-time clock moving with them.
    void Frames(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            Clock::Advance(dt);
            Engine::Frame(dt);
        }
    }

    // Steps frames until pred holds or `realSeconds` of wall time have passed (for work that runs
    // on worker threads or against a local server). Returns whether pred held. At least as many
    // frames as `realSeconds` holds at 60 a second are always stepped, so a wait for something the
    // frames themselves bring (a fade, a scene load) never runs out on a slow or loaded machine.
    template <class Pred>
    bool FramesUntil(Pred pred, double realSeconds = 10.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        const long long minimumFrames = static_cast<long long>(realSeconds * 60.0);
        for (long long frames = 0; !pred(); ++frames) {
            if (frames >= minimumFrames && std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Number of log lines of the given type containing the text.
    int CountLogs(LogType type, const std::string& contains) const {
        int n = 0;
        for (auto& l : logs)
            if (l.type == type && l.message.find(contains) != std::string::npos) ++n;
        return n;
    }

    const std::filesystem::path& home() const { return m_Home->path(); }

    struct Line {
        LogType type;
        std::string message;
    };
    std::vector<Line> logs;

private:
    std::unique_ptr<TempDir> m_Home;
    std::unique_ptr<ScopedEnv> m_HomeEnv;
    int m_LogHook = 0;
    std::mutex m_LogsLock;
};

} // namespace engine::testing
