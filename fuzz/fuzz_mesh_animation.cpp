// Fuzz target: mesh-animation files, the configuration objects of both mesh-animation families
// (layered animations, marker tracks, collections, frame assets, animations of frame assets and
// their sound bindings), read as the asset kind "object" reads them (ScriptableObject::FromJson),
// then asked what a player asks: durations, frames by index, meshes by frame and layer.
#include "FuzzSupport.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAnimationAsset.h"
#include "framework/presentation/MeshAnimation/Engine/MeshAsset.h"
#include "framework/presentation/MeshAnimation/Engine/MeshAudioAsset.h"
#include "framework/presentation/MeshAnimation/Mesh/MarkerAnimation.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimation.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationCollection.h"

namespace {

void Play(const engine::Ref<VumoMesh::MeshAnimation>& a) {
    a->Duration();
    a->MetersPerPixel();
    for (int f = -1; f <= a->FrameCount() && f < 8; ++f) {
        a->GetFrame(f);
        for (int l = -1; l <= a->LayerCount() && l < 4; ++l) VumoMesh::MeshAnimation::GetMesh(a, f, l);
    }
    a->GetLayer(a->LayerCount());
}

void Play(const engine::Ref<VumoMesh::MarkerAnimation>& a) {
    a->Duration();
    a->MetersPerPixel();
    for (int f = -1; f <= static_cast<int>(a->Frames().size()) && f < 64; ++f) a->FrameAt(f);
}

void Play(const engine::Ref<VumoEngine::MeshAnimationAsset>& a) {
    a->Interval();
    for (int f = -1; f <= a->MeshCount() && f < 8; ++f)
        if (auto frame = a->MeshAt(f)) frame->Mesh();
    a->Audio();
    a->RecalculateBounds();
    a->RecalculateCrop();
}

void Play(const engine::Ref<VumoEngine::MeshAudioAsset>& a) {
    for (int32_t frame : a->GetFrames()) a->GetAudioClips(frame);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto object = pipkin::fuzz::StoredObject(pipkin::fuzz::Bytes(data, size), "object");
    if (!object) return 0;
    if (auto a = object.As<VumoMesh::MeshAnimation>()) Play(a);
    if (auto a = object.As<VumoMesh::MarkerAnimation>()) Play(a);
    if (auto c = object.As<VumoMesh::MeshAnimationCollection>())
        for (const auto& a : c->Animations()) Play(a);
    if (auto a = object.As<VumoEngine::MeshAnimationAsset>()) Play(a);
    if (auto a = object.As<VumoEngine::MeshAudioAsset>()) Play(a);
    if (auto m = object.As<VumoEngine::MeshAsset>()) m->Mesh();
    return 0;
}
