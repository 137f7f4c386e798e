// AudioSet: the top of a sound set. Code plays the set's sounds by name: the objects below the
// set that carry AudioSetElements, a collection first, then a single element. The name index is
// made at the first lookup from the active objects (the first object of a name wins) and never
// rebuilt.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Audio/AudioSetElementCollection.h"

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace VumoAudio {

class FRAMEWORK_PRESENTATION_API AudioSet : public engine::Component {
public:
    AudioSet() = default;
    AudioSet(const AudioSet& other) : engine::Component(other) {}

    // Null for a name the set does not hold.
    engine::Ref<AudioPlayer> Play(std::string_view name);
    engine::Ref<AudioPlayer> FadeIn(std::string_view name, float duration);
    void FadeOut(std::string_view name, float duration);
    bool IsPlaying(std::string_view name);
    void Stop(std::string_view name);

    engine::Ref<AudioSetElementCollection> CollectionByName(std::string_view name);
    engine::Ref<AudioSetElement> ElementByName(std::string_view name);
    engine::Ref<engine::Transform> TransformByName(std::string_view name);

private:
    void BuildIndex();

    std::unordered_map<std::string, engine::Ref<engine::Transform>> m_TransformsByName;
    bool m_Indexed = false;
};

} // namespace VumoAudio
