// Test support: the reset of the hosting layer and the engine state it touches.
#include "HostingTestSupport.h"

#include "hosting/project/DynamicsManager.h"
#include "hosting/project/Physics2DSettings.h"
#include "hosting/project/PortraitAppHelper.h"
#include "hosting/project/TagManager.h"
#include "hosting/project/TimeManager.h"

#include "hosting/utils/DebugContext.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationFrame.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationLayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Mesh.h"
#include "platform/Connectivity.h"

namespace hosting_test {

void ResetHostingState() {
    using namespace PipkinApp::Content;
    DynamicsManager::ResetForTesting();
    Physics2DSettings::ResetForTesting();
    TimeManager::ResetForTesting();
    TagManager::ResetForTesting();
    PortraitAppHelper::ResetForTesting();
    engine::Physics::ResetForTesting();
    engine::Physics2D::ResetForTesting();
    engine::LayerMask::ResetForTesting();
    engine::Screen::ResetForTesting();
    platform::Connectivity::SetImplementation(nullptr);
    PipkinBundle::Utils::DebugContext::ResetForTesting();
    VumoAudio::AudioManager::ResetForTesting();
}

engine::Ref<VumoMesh::MeshAnimation> MakeMeshAnimation(int frames, int fps) {
    using namespace VumoMesh;
    auto animation = engine::ScriptableObject::CreateInstance<MeshAnimation>();
    std::vector<MeshAnimationFrame> fs(static_cast<size_t>(frames));
    std::vector<engine::Ref<engine::Mesh>> meshes;
    for (int f = 0; f < frames; ++f) {
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetName("frame" + std::to_string(f));
        fs[static_cast<size_t>(f)].SetMeshes({mesh});
        meshes.push_back(mesh);
    }
    std::vector<MeshAnimationLayer> layers(1);
    layers[0].SetMeshes(meshes);
    animation->SetFrames(std::move(fs));
    animation->SetLayers(std::move(layers));
    animation->SetFramesPerSecond(fps);
    animation->ResetVersion();
    return animation;
}

engine::Ref<engine::AudioClip> MakeClip(const std::string& name, int samples) {
    return engine::AudioClip::Create(name, 1, engine::kAudioMixerRate,
                                     std::vector<float>(static_cast<size_t>(samples), 0.1f));
}

void HostingFixture::UseManualAudio() {
    engine::AudioEngine::SetManualRender(true);
    engine::AudioEngine::ResetForTesting();
    VumoAudio::AudioManager::ResetForTesting();
}

void HostingFixture::SetUp() {
    FrameworkFixture::SetUp();
    ResetHostingState();
}

void HostingFixture::TearDown() {
    ResetHostingState();
    FrameworkFixture::TearDown();
    engine::AudioEngine::ResetForTesting();
}

} // namespace hosting_test
