// MeshAudioAsset: the frame index and the list kept in step with it.
#include "framework/presentation/MeshAnimation/Engine/MeshAudioAsset.h"

#include "engine/core/TypeOf.h"

#include <algorithm>

namespace VumoEngine {

// Keeps sounds by frame number in two forms: the stored list and a run-time index built from it on
// first use. Queries and edits call BuildIndex first and then work on the index; a successful edit
// copies the index back over the list. Replacing the list drops the index, so the next call builds
// it from the new data.
void MeshAudioAsset::SetBindingList(std::vector<MeshAudioAssetBinding> list) {
    m_BindingList = std::move(list);
    m_BindingDictionary.reset();
}

// The pointer refers into the index vector, so adding or erasing bindings can invalidate it.
// Without an index nothing is found, hence callers build it first.
MeshAudioAssetBinding* MeshAudioAsset::FindBinding(int32_t frame) {
    if (!m_BindingDictionary) return nullptr;
    for (auto& b : *m_BindingDictionary)
        if (b.m_Frame == frame) return &b;
    return nullptr;
}

void MeshAudioAsset::BuildIndex() {
    if (m_BindingDictionary) return;
    // Created even when there is no list, so callers can dereference the index after this call.
    m_BindingDictionary.emplace();
    if (!m_BindingList) return;
    // Stored frames 3, 5, 3 become an index of 3, 5, with the clips of the second 3.
    for (const auto& b : *m_BindingList) {
        // A later binding for the same frame replaces an earlier one, in its place.
        if (auto* existing = FindBinding(b.m_Frame)) *existing = b;
        else m_BindingDictionary->push_back(b);
    }
}

void MeshAudioAsset::RebuildList() {
    if (!m_BindingDictionary) {
        m_BindingList.reset();
        return;
    }
    m_BindingList = *m_BindingDictionary;
}

bool MeshAudioAsset::AddAudioClip(int32_t frame, const engine::Ref<engine::AudioClip>& clip) {
    BuildIndex();
    MeshAudioAssetBinding* binding = FindBinding(frame);
    if (!binding) {
        m_BindingDictionary->push_back({{}, frame});
        // Taken after the insertion, which may have moved the vector's elements.
        binding = &m_BindingDictionary->back();
    }
    auto& clips = binding->m_AudioClips;
    if (std::find(clips.begin(), clips.end(), clip) != clips.end()) {
        // A binding made just now without its clip must not stay behind empty.
        if (clips.empty()) m_BindingDictionary->pop_back();
        return false;
    }
    clips.push_back(clip);
    RebuildList();
    return true;
}

bool MeshAudioAsset::RemoveAudioClip(int32_t frame, const engine::Ref<engine::AudioClip>& clip) {
    BuildIndex();
    MeshAudioAssetBinding* binding = FindBinding(frame);
    if (!binding) return false;
    auto& clips = binding->m_AudioClips;
    auto it = std::find(clips.begin(), clips.end(), clip);
    if (it == clips.end()) return false;
    clips.erase(it);
    // A frame that lost its last clip is dropped whole, so GetFrames does not report it and
    // GetAudioClips returns none.
    if (clips.empty()) {
        auto& index = *m_BindingDictionary;
        index.erase(std::remove_if(index.begin(), index.end(),
                                   [frame](const MeshAudioAssetBinding& b) { return b.m_Frame == frame; }),
                    index.end());
    }
    RebuildList();
    return true;
}

std::vector<int32_t> MeshAudioAsset::GetFrames() {
    BuildIndex();
    std::vector<int32_t> frames;
    for (const auto& b : *m_BindingDictionary) frames.push_back(b.m_Frame);
    // The index keeps the order of first entry, so the copied frame numbers are sorted here.
    std::sort(frames.begin(), frames.end());
    return frames;
}

std::optional<std::vector<engine::Ref<engine::AudioClip>>> MeshAudioAsset::GetAudioClips(int32_t frame) {
    BuildIndex();
    if (auto* b = FindBinding(frame)) return b->m_AudioClips;
    return std::nullopt;
}

void MeshAudioAsset::Clear() {
    // Both forms must go: with the list left in place, the next BuildIndex would bring the
    // bindings back.
    m_BindingDictionary.reset();
    m_BindingList.reset();
}

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterMeshAudioAsset() { engine::TypeRegistry::Register<MeshAudioAsset>(); }

} // namespace VumoEngine
