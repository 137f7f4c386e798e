// Test support of the hosting layer: the framework fixture (a clean engine, a temporary home, the
// framework's state reset, content built into temporary packages) plus a clean hosting layer and
// clean physics settings before and after each test.
#pragma once

#include "framework/core/tests/support/FrameworkTestSupport.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"

#include "engine/audio/AudioClip.h"

#include <functional>
#include <string>
#include <vector>

namespace hosting_test {

// Forgets every singleton, default and hook of the hosting layer and the state of the engine
// modules it writes (physics settings, layer names, screen, audio, touch, navigation).
void ResetHostingState();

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

} // namespace hosting_test
