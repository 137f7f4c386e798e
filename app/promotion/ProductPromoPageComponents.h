// The smaller parts a promotion scene is built from:
//   IProductPromoSceneControllerListener  told by the scene's controller when the scene comes in
//                                         and when it leaves.
//   BackgroundPageAudioComponent          a page's background clip: started on the first arrival
//                                         (pooled player, looping by default), faded in over 1 s
//                                         to its volume, faded out over 0.5 s and stopped when
//                                         the scene leaves; arriving again fades the same player
//                                         back in.
//   SoloAudioPlayerComponent              one shared player for a set of clip buttons: a new
//                                         clip starts at once while the previous one fades out
//                                         over 0.5 s and returns to the pool; the clip already
//                                         playing is not restarted.
//   SoloAudioClipComponent                a button that plays its clip on the solo player found
//                                         among its parents.
//   ProductPromoCanvasUIFollower          keeps its object on a point of a canvas (x and y; its
//                                         own z stays), after every frame.
//   ProductPromoButtonAnimation           a mesh-animated promotion button: "In" plays, then
//                                         "Loop" once "In" has completed; when "Out" is "In" run
//                                         backwards, switching between them continues from the
//                                         frame the other had reached.
//   ParentGateURLLinkComponent            a button that opens a web address through the app's
//                                         facade, which asks the grown-up gate first. An empty or
//                                         non-web address, or no facade, opens nothing.
#pragma once

#include "app/Export.h"

#include "framework/presentation/Audio/AudioPlayer.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorMultiplexer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace VumoProductPromo {

class IProductPromoSceneControllerListener {
public:
    virtual ~IProductPromoSceneControllerListener() = default;
    virtual void OnSceneWillTransitionIn() = 0;
    virtual void OnSceneWillTransitionOut() = 0;
};

class APP_API BackgroundPageAudioComponent : public engine::Component, public IProductPromoSceneControllerListener {
public:
    static constexpr float FadeInSeconds = 1.0f;
    static constexpr float FadeOutSeconds = 0.5f;

    engine::Ref<engine::AudioClip> m_AudioClip;
    bool m_Loop = true;
    bool m_FadeIn = true;
    float m_Volume = 1.0f;
    // The pooled player the clip plays on, from the first arrival until the fade-out ends.
    engine::Ref<VumoAudio::AudioPlayer> AudioPlayer;

    void OnSceneWillTransitionIn() override;
    void OnSceneWillTransitionOut() override;
    void OnDestroy() override;
};

class APP_API SoloAudioPlayerComponent : public engine::Component {
public:
    static constexpr float FadeOutSeconds = 0.5f;
    engine::Ref<VumoAudio::AudioPlayer> AudioPlayer;
    void PlayAudioClip(const engine::Ref<engine::AudioClip>& clip);
};

class APP_API SoloAudioClipComponent : public engine::Component {
public:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::AudioClip> m_AudioClip;
    engine::Ref<SoloAudioPlayerComponent> m_SoloAudioPlayerComponent;

    void OnEnable() override;
    void OnDisable() override;
    void Dispatch();
};

class APP_API ProductPromoCanvasUIFollower : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_CanvasUIPointRectTransform;
    void LateUpdate() override;
};

class APP_API ProductPromoButtonAnimation : public engine::Component {
public:
    static constexpr const char* IN = "In";
    static constexpr const char* LOOP = "Loop";
    static constexpr const char* OUT = "Out";

    // Found among the children on first use when not set.
    engine::Ref<VumoMesh::MeshAnimatorMultiplexer> m_MeshAnimatorMultiplexer;
    bool OutIsReversedIn = false;

    engine::Ref<VumoMesh::MeshAnimatorMultiplexer> Multiplexer();
    void Start() override;
    void Play() { PlayAnimator(IN); }
    void PlayAnimator(const std::string& key);

private:
    void OnAnimatorStopped(const engine::Ref<VumoMesh::MeshAnimator>& animator);
};

class APP_API ParentGateURLLinkComponent : public engine::Component {
public:
    std::string m_URL;
    std::string m_Context;
    engine::Ref<engine::Button> m_Button;

    void OnEnable() override;
    void OnDisable() override;
    void Dispatch();
};

} // namespace VumoProductPromo
