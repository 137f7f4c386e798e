// MarkerAnimation: a per-frame track of a marker's position, rotation, scale and skew, authored
// beside a layered animation. Stored as a configuration object ("$type":
// "VumoMesh.MarkerAnimation") with "m_Flip" (0 none, 1 horizontal, 2 vertical), "m_Frames"
// ([{"Active", "Position", "Rotation", "Scale", "Skew"}]), "m_FramesPerSecond",
// "m_PixelsPerMeter" and "m_Version".
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Mesh/MarkerAnimationFrame.h"

#include "engine/core/ScriptableObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VumoMesh {

enum class MarkerAnimationFlip : int32_t { None = 0, Horizontal = 1, Vertical = 2 };

class FRAMEWORK_PRESENTATION_API MarkerAnimation : public engine::ScriptableObject {
public:
    MarkerAnimationFlip Flip() const { return m_Flip; }
    void SetFlip(MarkerAnimationFlip flip) { m_Flip = flip; }
    const std::vector<MarkerAnimationFrame>& Frames() const { return m_Frames; }
    // Stores only an array that is not element-wise equal to the stored one.
    void SetFrames(std::vector<MarkerAnimationFrame> frames);
    int32_t FramesPerSecond() const { return m_FramesPerSecond; }
    void SetFramesPerSecond(int32_t fps) { m_FramesPerSecond = fps; }
    int32_t PixelsPerMeter() const { return m_PixelsPerMeter; }
    void SetPixelsPerMeter(int32_t ppm) { m_PixelsPerMeter = ppm; }
    const std::string& Version() const { return m_Version; }
    void SetVersion(const std::string& version) { m_Version = version; }

    float Duration() const;
    float MetersPerPixel() const;
    // The frame at index, or a frame with every field zero or false outside the array.
    MarkerAnimationFrame FrameAt(int index) const;
    // "{name}_{frames}_{local time in ms since the year 1}".
    void ResetVersion();

    void Deserialize(const nlohmann::json& json) override;

private:
    MarkerAnimationFlip m_Flip = MarkerAnimationFlip::None;
    std::vector<MarkerAnimationFrame> m_Frames;
    int32_t m_FramesPerSecond = 0;
    int32_t m_PixelsPerMeter = 0;
    std::string m_Version;
};

} // namespace VumoMesh
