// TitleSceneController: the title scene. Its music starts looping one frame after the scene begins
// to come in, with the master volume faded in; the start button (a TitleSceneTouchAreaObserver)
// switches the touch areas off, bounces, fades the music out and moves on: into the configured
// game when the project navigator takes it, else to the next scene.
#pragma once

#include "hosting/Export.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/services/SimpleFlowSceneController.h"

#include "framework/core/VersionUtil/VersionDisplayUtil.h"
#include "framework/presentation/Audio/AudioPlayer.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/Touch/TouchAreaObserver.h"

#include "engine/audio/AudioClip.h"

namespace PipkinApp::Scenes {

class TitleSceneTouchAreaObserver;

class HOSTING_API TitleSceneController : public SimpleFlowSceneController {
public:
    engine::Ref<engine::AudioClip> m_Music;
    engine::Ref<PipkinApp::Content::ContentInfo> m_ContentInfo;
    engine::Ref<VumoVersionUtil::VersionDisplayUtil> m_VersionDisplay;
    engine::Ref<VumoAudio::AudioPlayer> MusicPlayer;

    TitleSceneController() = default;
    TitleSceneController(const TitleSceneController& other);

    virtual engine::Routine StartMusicNextFrame();
    virtual void StartMusic();
    virtual void StopMusic();
    virtual void StopMusicAndNavigateToNextScene();

    void OnTouchStartButton(const engine::Ref<VumoTouch::TouchArea>& touchArea, const VumoTouch::TouchPtr& touch);
    void DisableAllTouchAreas();
    void EnableAllTouchAreas();
    static void BounceStartButton(const engine::Ref<engine::GameObject>& button);
    engine::Ref<TitleSceneTouchAreaObserver> StartButton();

    void Start() override;
    void OnSceneWillTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                 const engine::Ref<VumoNavigation::SceneTransition>& transition) override;

private:
    engine::Ref<TitleSceneTouchAreaObserver> m_StartButton;
};

class HOSTING_API TitleSceneTouchAreaObserver : public VumoTouch::TouchAreaObserver {
public:
    enum class ButtonTypes { Start = 0 };

    engine::Ref<engine::AudioClip> m_Audio;
    ButtonTypes m_ButtonType = ButtonTypes::Start;

    TitleSceneTouchAreaObserver() = default;
    TitleSceneTouchAreaObserver(const TitleSceneTouchAreaObserver& other)
        : VumoTouch::TouchAreaObserver(other), m_Audio(other.m_Audio), m_ButtonType(other.m_ButtonType) {}

    ButtonTypes ButtonType() const { return m_ButtonType; }
    engine::Ref<TitleSceneController> GetTitleSceneController();
    void OnTouchStartButton(engine::Ref<VumoTouch::TouchArea> touchArea, VumoTouch::TouchPtr touch);

    void Awake() override;

private:
    engine::Ref<TitleSceneController> m_TitleSceneController;
};

} // namespace PipkinApp::Scenes
