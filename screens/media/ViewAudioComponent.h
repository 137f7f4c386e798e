// Sound tied to a view: ViewAudioComponent starts its clip (looped and faded in over 1 s by
// default) when the view appears and fades it out over 0.5 s, then stops it, when the view goes
// away; a view shown again before the fade-out ends takes the same player back. A
// TriggerableAudioComponent plays one clip when its operation is invoked (a button, an
// animation event). Both do nothing while the audio manager does not exist (the app quits).
#pragma once

#include "screens/Export.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace VumoAudio {
class AudioPlayer;
} // namespace VumoAudio

namespace VumoStore {

class View;
class ViewListener;

class SCREENS_API ViewAudioComponent : public engine::Component {
public:
    enum class StartType { WillViewAppear = 0, DidViewAppear = 1 };
    static constexpr float FadeInSeconds = 1.0f;
    static constexpr float FadeOutSeconds = 0.5f;

    engine::Ref<engine::AudioClip> m_AudioClip;
    bool m_Loop = true;
    bool m_FadeIn = true;
    float m_Volume = 1;
    StartType m_AudioStartType = StartType::DidViewAppear;

    const engine::Ref<VumoAudio::AudioPlayer>& AudioPlayer() const { return m_AudioPlayer; }
    void SetAudioPlayer(engine::Ref<VumoAudio::AudioPlayer> player) { m_AudioPlayer = std::move(player); }

    void OnViewWillAppear(const engine::Ref<View>& view, bool isAnimated);
    void OnViewDidAppear(const engine::Ref<View>& view, bool isAnimated);
    void OnViewWillDisappear(const engine::Ref<View>& view, bool isAnimated);

    void Awake() override;
    void OnDestroy() override;

private:
    void PlayAudio();

    engine::Ref<ViewListener> m_ViewListener;
    engine::Ref<VumoAudio::AudioPlayer> m_AudioPlayer;
};

class TriggerableAudioComponent : public engine::Component {
public:
    engine::Ref<engine::AudioClip> m_AudioClip;
    float m_Volume = 1;

    void OnPlayAudioClip();
};

} // namespace VumoStore
