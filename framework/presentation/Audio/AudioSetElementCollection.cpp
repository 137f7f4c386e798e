// Collections of sound set elements.
#include "framework/presentation/Audio/AudioSetElementCollection.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <random>

namespace VumoAudio {

using engine::Ref;

namespace {
// Each play first settles on one element by moving or reading ElementIndex, then hands over to
// that element, which keeps its own players. Fading out touches the current element alone, while
// stopping and asking whether anything sounds go through them all, as earlier picks may still be
// heard. The random engine is seeded once, on first use, and shared by all collections.
std::mt19937& Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}
} // namespace

const std::vector<Ref<AudioSetElement>>& AudioSetElementCollection::Elements() {
    // Looked up once and then kept: elements added to the object later are not seen. Without an
    // object nothing is marked found, so the next call tries again.
    if (!m_ElementsFound && gameObjectPtr()) {
        m_Elements = gameObjectPtr()->GetComponents<AudioSetElement>();
        m_ElementsFound = true;
    }
    return m_Elements;
}

int AudioSetElementCollection::RandomElementIndex() {
    int count = static_cast<int>(Elements().size());
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(Rng());
}

// In Cycle mode a play advances first: with 3 elements and 2 drawn here, the first sound is
// element 0.
void AudioSetElementCollection::OnEnable() { ElementIndex = RandomElementIndex(); }

Ref<AudioSetElement> AudioSetElementCollection::CurrentElement() {
    const auto& elements = Elements();
    if (ElementIndex < 0 || ElementIndex >= static_cast<int>(elements.size())) return nullptr;
    return elements[static_cast<size_t>(ElementIndex)];
}

Ref<AudioSetElement> AudioSetElementCollection::NextElement() {
    int count = static_cast<int>(Elements().size());
    if (count == 0) return nullptr;
    // The second modulo brings a negative index into range: with 3 elements, -5 gives -4 % 3 = -1,
    // then 2.
    ElementIndex = ((ElementIndex + 1) % count + count) % count;
    return CurrentElement();
}

Ref<AudioSetElement> AudioSetElementCollection::RandomElement() {
    if (Elements().empty()) return nullptr;
    ElementIndex = RandomElementIndex();
    return CurrentElement();
}

Ref<AudioSetElement> AudioSetElementCollection::ElementToPlay() {
    switch (Mode) {
    case Modes::Cycle: return NextElement();
    case Modes::RandomOnEnable: return CurrentElement();
    case Modes::RandomOnPlay: return RandomElement();
    }
    return nullptr;
}

Ref<AudioPlayer> AudioSetElementCollection::Play() {
    auto element = ElementToPlay();
    return element ? element->Play() : Ref<AudioPlayer>();
}

Ref<AudioPlayer> AudioSetElementCollection::FadeIn(float duration) {
    auto element = ElementToPlay();
    return element ? element->FadeIn(duration) : Ref<AudioPlayer>();
}

void AudioSetElementCollection::FadeOut(float duration) {
    if (auto element = CurrentElement()) element->FadeOut(duration);
}

bool AudioSetElementCollection::IsPlaying() {
    const auto& elements = Elements();
    return std::any_of(elements.begin(), elements.end(),
                       [](const Ref<AudioSetElement>& e) { return e && e->IsPlaying(); });
}

void AudioSetElementCollection::Stop() {
    for (auto& e : Elements()) {
        if (e) e->Stop();
    }
}

} // namespace VumoAudio
