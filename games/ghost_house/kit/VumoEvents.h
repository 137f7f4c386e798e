// VumoEvents: plays the sounds bound to an animation's frames. It is the mesh animator's delegate
// (an animator whose animation has sounds adds one to its object); on every frame with sounds it
// plays one of that frame's clips, never the same one twice in a row when there is a choice. The
// frames are the animator's frame counter (MeshAudioAsset), not the frame shown.
// PlaySoundAnimEvent plays one fixed clip when a clip animation's event calls it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/MeshAnimator.h"

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace engine

namespace Wispen {

class GAMES_GHOST_HOUSE_API VumoEvents : public engine::Component, public IMeshAnimatorDelegate {
public:
    struct GOEvent {
        std::vector<engine::GameObject*> GOs;
        std::string TriggerAnimName;
        int TriggerFrame = 0;
        bool Active = false;
    };

    bool overrideSoundsInParentsChildren = false;
    bool noSounds = false;
    bool dontOverrideThis = false;
    std::vector<GOEvent> events;

    void Awake() override { myTransform = transform().get(); }
    void OnMeshAnimatorFrame(MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(MeshAnimator&) override {}
    void OnMeshAnimatorStop(MeshAnimator&) override {}

    void MakeAudioSource();
    int GetDifferentRandomIndex(const std::vector<engine::Ref<engine::AudioClip>>& clips);
    void TurnOffAudio();
    engine::AudioSource* audio() const { return MyAudio; }
    int previous() const { return previousIndex; }

private:
    engine::Transform* myTransform = nullptr;
    engine::AudioSource* MyAudio = nullptr;
    int previousIndex = -1;
};

class GAMES_GHOST_HOUSE_API PlaySoundAnimEvent : public engine::Component {
public:
    engine::Ref<engine::AudioClip> ClipToPlay;
    void PlayAudioClip();
    // Makes PlayAudioClip the handler of the clips' events of that name (the front door calls it).
    static void RegisterAnimationEvent();
};

} // namespace Wispen
