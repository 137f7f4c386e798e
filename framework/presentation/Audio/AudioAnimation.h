// AudioAnimation: sounds placed on the frames of an animation (an authored asset, "$type":
// "VumoAudio.AudioAnimation"). A mesh audio animator asks it for the sounds of a frame whenever
// its animation starts or jumps to one. Stored clips name built-in resources by path.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ScriptableObject.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace VumoAudio {

struct AudioAnimationElement {
    engine::Ref<engine::AudioClip> AudioClip;
    int FrameIndex = 0;
    // The element's authoring identity; not used at run time.
    std::string GUID;
    bool IsLoop = false;
    float Pitch = 1.0f;
    float Volume = 1.0f;
};

class FRAMEWORK_PRESENTATION_API AudioAnimation : public engine::ScriptableObject {
public:
    const std::vector<AudioAnimationElement>& Elements() const { return m_Elements; }
    // Also drops the frame index.
    void SetElements(std::vector<AudioAnimationElement> elements);
    int FrameCount() const { return m_FrameCount; }
    // Stores at least 1.
    void SetFrameCount(int count);
    int FramesPerSecond() const { return m_FramesPerSecond; }
    // Stores the value clamped to 1..60.
    void SetFramesPerSecond(int fps);
    // The elements placed at the frame, in authored order; empty outside 0..FrameCount-1.
    std::vector<AudioAnimationElement> ElementsAt(int frameIndex);

    void Deserialize(const nlohmann::json& json) override;

private:
    std::vector<AudioAnimationElement> m_Elements;
    std::unordered_map<int, std::vector<AudioAnimationElement>> m_ElementsAt;
    bool m_Indexed = false;
    int m_FrameCount = 1;
    int m_FramesPerSecond = 30;
};

} // namespace VumoAudio
