// Sound sets: the name index and playing by name.
#include "framework/presentation/Audio/AudioSet.h"

#include "engine/core/GameObject.h"

#include <functional>

namespace VumoAudio {

using engine::Ref;

// Plays, fades and stops sounds by object name. The first lookup walks the tree from the set's own
// object down and indexes the active objects that carry an AudioSetElement; later calls reuse that
// index. The calls by name go through TransformByName() and ask the object found for a collection
// first, then for a single element. The set must be active at the first lookup: otherwise the walk
// ends at its root and the index stays empty.
void AudioSet::BuildIndex() {
    m_Indexed = true;
    std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* go) {
        if (!go->activeInHierarchy()) return;
        // emplace keeps an existing entry, and a parent is visited before its children, so of two
        // objects named "Hit" the one met first is the one found.
        if (go->GetComponent<AudioSetElement>()) m_TransformsByName.emplace(go->name(), go->transform());
        for (auto& child : go->transformPtr()->childObjects()) walk(child.get());
    };
    if (gameObjectPtr()) walk(gameObjectPtr());
}

Ref<engine::Transform> AudioSet::TransformByName(std::string_view name) {
    if (!m_Indexed) BuildIndex();
    auto it = m_TransformsByName.find(std::string(name));
    return it == m_TransformsByName.end() ? Ref<engine::Transform>() : it->second;
}

Ref<AudioSetElementCollection> AudioSet::CollectionByName(std::string_view name) {
    auto t = TransformByName(name);
    return t ? t->GetComponent<AudioSetElementCollection>() : Ref<AudioSetElementCollection>();
}

Ref<AudioSetElement> AudioSet::ElementByName(std::string_view name) {
    auto t = TransformByName(name);
    return t ? t->GetComponent<AudioSetElement>() : Ref<AudioSetElement>();
}

Ref<AudioPlayer> AudioSet::Play(std::string_view name) {
    // A collection's answer is final: when its Play() returns null, the element on the same object
    // is not tried.
    if (auto c = CollectionByName(name)) return c->Play();
    if (auto e = ElementByName(name)) return e->Play();
    return nullptr;
}

Ref<AudioPlayer> AudioSet::FadeIn(std::string_view name, float duration) {
    if (auto c = CollectionByName(name)) return c->FadeIn(duration);
    if (auto e = ElementByName(name)) return e->FadeIn(duration);
    return nullptr;
}

void AudioSet::FadeOut(std::string_view name, float duration) {
    if (auto c = CollectionByName(name)) c->FadeOut(duration);
    else if (auto e = ElementByName(name)) e->FadeOut(duration);
}

bool AudioSet::IsPlaying(std::string_view name) {
    if (auto c = CollectionByName(name)) return c->IsPlaying();
    if (auto e = ElementByName(name)) return e->IsPlaying();
    return false;
}

void AudioSet::Stop(std::string_view name) {
    if (auto c = CollectionByName(name)) c->Stop();
    else if (auto e = ElementByName(name)) e->Stop();
}

} // namespace VumoAudio
