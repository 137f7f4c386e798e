// The content entry and scene flow from the intro to the editor, one small component each:
//   MainSceneController     the intro's scene controller, which the scene navigator needs
//   IntroScene              the device quality decision, made when it is created
//   MoviePlayer             waits for the scene navigator, then moves on to the start menu unless
//                           the intro is only the way back to the shell
//   EmptySceneBeforeLoader  loads the loading scene when it starts
//   EmptySceneBeforeMenu    the same after a garbage collection and an unload of unused assets
//   LoadingScene            waits 0.1 s, then loads the editor in the background
//   SetFramerate            sets the target frame rate to 60 when created
//   ScreenShotCamera        the off-screen camera for photos (1024 x 1024, no anti-aliasing)
#pragma once

#include "games/character_maker/Export.h"

#include "framework/presentation/Navigation/SceneController.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace engine {
class AsyncOperation;
class RenderTexture;
} // namespace engine

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API MainSceneController : public VumoNavigation::SceneController {
public:
    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
};

// The facts the quality decision reads, so that a table can give any device.
struct DeviceFacts {
    std::string deviceModel;
    int screenWidth = 0, screenHeight = 0;
    int systemMemoryMb = 0, graphicsMemoryMb = 0;
    // The running machine (SystemInfo and Screen).
    static DeviceFacts Current();
};

class GAMES_CHARACTER_MAKER_API IntroScene : public engine::Component {
public:
    // Anti-aliasing 2 when graphics plus system memory is above 700 MB, unless the model contains
    // "KFTT" or the screen is 1000 by 1000 pixels or smaller.
    static bool WantsAntiAliasing(const DeviceFacts& device);
    // Logs the memory sizes and sets the engine's anti-aliasing to 2 when the device wants it;
    // otherwise the configured setting stays.
    static void DecideQuality(const DeviceFacts& device);

    void Awake() override;
};

class GAMES_CHARACTER_MAKER_API MoviePlayer : public engine::Component {
public:
    // True while the intro is shown only as the way back to the shell.
    static bool IsGoingToProjectNav;

    void Start() override;

private:
    engine::Routine Movie();
};

class GAMES_CHARACTER_MAKER_API EmptySceneBeforeLoader : public engine::Component {
public:
    void Start() override;
};

class GAMES_CHARACTER_MAKER_API EmptySceneBeforeMenu : public engine::Component {
public:
    void Start() override;
};

class GAMES_CHARACTER_MAKER_API LoadingScene : public engine::Component {
public:
    static constexpr float kWaitSeconds = 0.1f;
    void Awake() override;
    // The editor's load, once started (tests read it).
    const std::shared_ptr<engine::AsyncOperation>& load() const { return m_Load; }

private:
    engine::Routine LoadEditor();
    std::shared_ptr<engine::AsyncOperation> m_Load;
};

class GAMES_CHARACTER_MAKER_API SetFramerate : public engine::Component {
public:
    void Awake() override;
};

// The full-screen anti-aliasing of a camera, as a marker the photo camera removes from itself;
// the screen's samples come from the engine's setting.
class GAMES_CHARACTER_MAKER_API FullScreenAntialiasing : public engine::Component {};

class GAMES_CHARACTER_MAKER_API ScreenShotCamera : public engine::Component {
public:
    static constexpr int kSize = 1024;
    void Start() override;
    // One picture of 1024 x 1024 (32-bit depth, 8-bit RGBA) whatever the screen; the caller owns
    // the texture. Null without a camera on the object.
    engine::Ref<engine::RenderTexture> ReturnScreenshot();
};

// Registers the flow's components by name.
GAMES_CHARACTER_MAKER_API void RegisterFlow();

} // namespace Dolbo
