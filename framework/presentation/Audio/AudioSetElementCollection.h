// AudioSetElementCollection: the elements of one object played as one sound, choosing one each
// time: in turn (Cycle), one random element kept until the next enabling (RandomOnEnable), or a
// random one at every play (RandomOnPlay). Each enabling starts from a random element.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Audio/AudioSetElement.h"

#include "engine/core/Component.h"

#include <vector>

namespace VumoAudio {

class FRAMEWORK_PRESENTATION_API AudioSetElementCollection : public engine::Component {
public:
    enum class Modes { Cycle = 0, RandomOnEnable = 1, RandomOnPlay = 2 };

    Modes Mode = Modes::Cycle;
    // The current element; callers that set it keep it within 0..count-1.
    int ElementIndex = 0;

    engine::Ref<AudioPlayer> Play();
    engine::Ref<AudioPlayer> FadeIn(float duration);
    // Fades the current element.
    void FadeOut(float duration);
    bool IsPlaying();
    void Stop();
    void PlayCallback() { Play(); }
    void FadeInCallback(float duration) { FadeIn(duration); }

    engine::Ref<AudioSetElement> CurrentElement();
    // Advances ElementIndex by one (wrapping) and answers that element.
    engine::Ref<AudioSetElement> NextElement();
    // Moves ElementIndex to a random element and answers it.
    engine::Ref<AudioSetElement> RandomElement();
    // The element the mode chooses; null without elements.
    engine::Ref<AudioSetElement> ElementToPlay();
    int RandomElementIndex();
    // The elements of the collection's object, in component order.
    const std::vector<engine::Ref<AudioSetElement>>& Elements();

    void OnEnable() override;

private:
    std::vector<engine::Ref<AudioSetElement>> m_Elements;
    bool m_ElementsFound = false;
};

} // namespace VumoAudio
