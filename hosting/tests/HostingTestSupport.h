// Test support of the hosting layer: the framework fixture (a clean engine, a temporary home, the
// framework's state reset, content built into temporary packages) plus a clean hosting layer and
// clean physics settings before and after each test.
#pragma once

#include "framework/core/tests/support/FrameworkTestSupport.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/ProjectNavigator.h"

#include "engine/audio/AudioClip.h"
#include "platform/Connectivity.h"

#include <functional>
#include <string>
#include <vector>

namespace hosting_test {

// An in-memory one-layer mesh animation of `frames` frames at `fps` frames per second.
engine::Ref<VumoMesh::MeshAnimation> MakeMeshAnimation(int frames, int fps);
// A short quiet mono clip of the given name.
engine::Ref<engine::AudioClip> MakeClip(const std::string& name, int samples = 480);

class HostingFixture : public pipkin::testing::FrameworkFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The mixer renders only when the test asks (no sound device, no real time).
    void UseManualAudio();
};

// The shell started on the built package (the nine games, the project scenes and information):
// the hosting layer's entry points, a plain home scene at the project's main scene path, the
// platform's network stand-in switchable by the test, and the engine started on the home scene.
class ShellFixture : public HostingFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Registers and starts; a test may change settings (asset host, preferences) before.
    void StartShell();

    engine::Ref<PipkinApp::Content::ContentInfo> Game(const std::string& submoduleName);
    engine::Ref<PipkinApp::Project::ProjectNavigator> Navigator();
    // Frames until the navigator is in the state and ready (real seconds at most).
    bool WaitFor(PipkinApp::Project::ProjectNavigatorState state, double seconds = 30.0);
    // The root object of the scene navigator's current scene; null when none.
    engine::Ref<engine::GameObject> CurrentScene();
    // Clicks the first button under the current scene whose object has this name.
    bool Click(const std::string& buttonName);
    std::vector<std::string> LoadedScenePaths();

    std::shared_ptr<platform::FixedConnectivity> network;
};

} // namespace hosting_test
