// Audio animations: the frame index and the stored form.
#include "framework/presentation/Audio/AudioAnimation.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VumoAudio {

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterAudioAnimation() { engine::TypeRegistry::Register<AudioAnimation>(); }

// Only drops the index. The next ElementsAt() builds it again, from the frame count that holds at
// that time.
void AudioAnimation::SetElements(std::vector<AudioAnimationElement> elements) {
    m_Elements = std::move(elements);
    m_ElementsAt.clear();
    m_Indexed = false;
}

// The floor of 1 keeps frame 0 in the index: a stored count of 0 or -4 becomes 1, so sounds on
// frame 0 are still found.
void AudioAnimation::SetFrameCount(int count) { m_FrameCount = std::max(count, 1); }

void AudioAnimation::SetFramesPerSecond(int fps) { m_FramesPerSecond = std::clamp(fps, 1, 60); }

std::vector<AudioAnimationElement> AudioAnimation::ElementsAt(int frameIndex) {
    if (!m_Indexed) {
        // Built once after the elements were set; a later frame count does not rebuild it.
        m_ElementsAt.clear();
        for (int f = 0; f < m_FrameCount; ++f) m_ElementsAt[f];
        for (const auto& e : m_Elements) {
            // The loop above gave each frame in range an entry, so a failed find means the element
            // lies off the animation, and it is left out. With 3 frames and elements on 0, 2, 2
            // and 5, frame 0 gets one, frame 1 none, frame 2 two, and the one on 5 is dropped.
            auto it = m_ElementsAt.find(e.FrameIndex);
            if (it != m_ElementsAt.end()) it->second.push_back(e);
        }
        m_Indexed = true;
    }
    auto it = m_ElementsAt.find(frameIndex);
    return it == m_ElementsAt.end() ? std::vector<AudioAnimationElement>() : it->second;
}

void AudioAnimation::Deserialize(const nlohmann::json& json) {
    std::vector<AudioAnimationElement> elements;
    if (auto it = json.find("m_Elements"); it != json.end() && it->is_array()) {
        for (const auto& j : *it) {
            AudioAnimationElement e;
            if (auto clip = j.find("AudioClip"); clip != j.end() && clip->is_string()) {
                e.AudioClip = engine::Resources::Load<engine::AudioClip>(clip->get<std::string>());
            }
            // The defaults cover a missing key only: value() throws when the key is present with a
            // type that does not convert, null included.
            e.FrameIndex = j.value("FrameIndex", 0);
            e.GUID = j.value("GUID", std::string());
            e.IsLoop = j.value("IsLoop", false);
            e.Pitch = j.value("Pitch", 1.0f);
            e.Volume = j.value("Volume", 1.0f);
            elements.push_back(std::move(e));
        }
    }
    SetElements(std::move(elements));
    SetFrameCount(json.value("m_FrameCount", 1));
    SetFramesPerSecond(json.value("m_FramesPerSecond", 30));
}

} // namespace VumoAudio
