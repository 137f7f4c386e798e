// MeshAnimation: a layered frame animation. Every frame holds one mesh per layer (plus its audio
// clips); a player builds one layer object per entry of Layers and shows Frames[f].Meshes[l] on
// layer l at FramesPerSecond. The asset-bundle path can be set once and locks when read; the
// version tells players when frames or layers changed (they rebuild their layer objects when it
// differs from the one they built for).
//
// Stored as a configuration object ("$type": "VumoMesh.MeshAnimation"):
//   { "m_AnchorPoint": [x, y], "m_ContentSize": [w, h], "m_AssetBundlePath": "...",
//     "m_FramesPerSecond": 10, "m_PixelsPerMeter": 100, "m_Version": "...",
//     "m_Frames": [ { "m_Meshes": [link, ...], "m_AudioClips": [link, ...] }, ... ],
//     "m_Layers": [ { "m_Meshes": [link, ...] }, ... ] }
// A link is an asset path or a GUID (or null for none), resolved on first use (AssetLink.h).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationFrame.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationLayer.h"

#include "engine/core/Math.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VumoMesh {

class FRAMEWORK_PRESENTATION_API MeshAnimation : public engine::ScriptableObject {
public:
    engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(const engine::Vector2& v);
    // Reading locks the path.
    std::string AssetBundlePath();
    // Fails with the invalid-operation error "AssetBundlePath is locked." once locked; else
    // stores the path and locks it.
    void SetAssetBundlePath(const std::string& path);
    engine::Vector2 ContentSize() const { return m_ContentSize; }
    void SetContentSize(const engine::Vector2& v);
    const std::vector<MeshAnimationFrame>& Frames() const { return m_Frames; }
    // A different array clears the version.
    void SetFrames(std::vector<MeshAnimationFrame> frames);
    int32_t FramesPerSecond() const { return m_FramesPerSecond; }
    void SetFramesPerSecond(int32_t fps);
    const std::vector<MeshAnimationLayer>& Layers() const { return m_Layers; }
    // A different array clears the version.
    void SetLayers(std::vector<MeshAnimationLayer> layers);
    int32_t PixelsPerMeter() const { return m_PixelsPerMeter; }
    void SetPixelsPerMeter(int32_t ppm);
    // Empty stands for none.
    const std::string& Version() const { return m_Version; }
    void SetVersion(const std::string& version);

    int FrameCount() const { return static_cast<int>(m_Frames.size()); }
    int LayerCount() const { return static_cast<int>(m_Layers.size()); }
    // Frames / FramesPerSecond, in seconds (not finite at 0 frames per second).
    float Duration() const;
    float MetersPerPixel() const;

    // None for a negative index or one past the array.
    const MeshAnimationFrame* GetFrame(int frameIndex) const;
    const MeshAnimationLayer* GetLayer(int layerIndex) const;
    engine::Ref<engine::Mesh> GetMesh(int frameIndex, int layerIndex) const;
    static engine::Ref<engine::Mesh> GetMesh(const engine::Ref<MeshAnimation>& animation, int frameIndex,
                                             int layerIndex);

    // "{name}_{layers}_{frames}_{local time in ms since the year 1}".
    void ResetVersion();

    void Deserialize(const nlohmann::json& json) override;

private:
    engine::Vector2 m_AnchorPoint{0.0f};
    std::string m_AssetBundlePath;
    bool m_AssetBundlePathLocked = false;
    engine::Vector2 m_ContentSize{0.0f};
    std::vector<MeshAnimationFrame> m_Frames;
    int32_t m_FramesPerSecond = 0;
    std::vector<MeshAnimationLayer> m_Layers;
    int32_t m_PixelsPerMeter = 0;
    std::string m_Version;
};

} // namespace VumoMesh
