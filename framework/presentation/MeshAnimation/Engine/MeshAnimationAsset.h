// MeshAnimationAsset: an animation of the first mesh-animation family: an ordered list of frame
// assets played over Duration seconds, with the union boxes of their meshes and crops and the
// sounds bound to frames. Stored as a configuration object ("$type":
// "VumoEngine.MeshAnimationAsset") with "m_AnchorPoint", "m_Audio" (link), "m_Bounds",
// "m_ContentSize", "m_Crop", "m_Duration" and "m_Meshes" (links to MeshAsset objects; null for
// an empty frame).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAsset.h"
#include "framework/presentation/MeshAnimation/Engine/MeshAudioAsset.h"
#include "framework/presentation/MeshAnimation/internal/AssetLink.h"

#include "engine/core/ScriptableObject.h"

#include <string>
#include <vector>

namespace VumoEngine {

class FRAMEWORK_PRESENTATION_API MeshAnimationAsset : public engine::ScriptableObject {
public:
    engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(const engine::Vector2& v) { m_AnchorPoint = v; }
    engine::Ref<MeshAudioAsset> Audio() const { return m_Audio.Get(); }
    void SetAudio(const engine::Ref<MeshAudioAsset>& audio) { m_Audio = audio; }
    const engine::Bounds& Bounds() const { return m_Bounds; }
    engine::Vector2 ContentSize() const { return m_ContentSize; }
    void SetContentSize(const engine::Vector2& v) { m_ContentSize = v; }
    const engine::Bounds& Crop() const { return m_Crop; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    std::vector<engine::Ref<MeshAsset>> Meshes() const;
    void SetMeshes(const std::vector<engine::Ref<MeshAsset>>& meshes);
    int MeshCount() const { return static_cast<int>(m_Meshes.size()); }
    // The frame asset at the index, or none.
    engine::Ref<MeshAsset> MeshAt(int index) const { return MeshAnimationInternal::LinkAt(m_Meshes, index); }
    // Set at run time by the animator that takes the asset.
    const std::string& Path() const { return m_Path; }
    void SetPath(const std::string& path) { m_Path = path; }
    // Seconds per frame; 0 without frames.
    float Interval() const;

    // Authoring-time upkeep of the two stored boxes (both always contain the origin).
    void RecalculateBounds();
    void RecalculateCrop();

    void Deserialize(const nlohmann::json& json) override;

private:
    engine::Vector2 m_AnchorPoint{0.0f};
    MeshAnimationInternal::AssetLink<MeshAudioAsset> m_Audio;
    engine::Bounds m_Bounds;
    engine::Vector2 m_ContentSize{0.0f};
    engine::Bounds m_Crop;
    float m_Duration = 0.0f;
    std::vector<MeshAnimationInternal::AssetLink<MeshAsset>> m_Meshes;
    std::string m_Path;
};

} // namespace VumoEngine
