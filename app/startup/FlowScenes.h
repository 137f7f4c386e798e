// The app's linear start-up scenes, built in code: the brand intro (the Pipkin badge popping in
// with its sound as it lands; a touch skips it) and the title (the badge, a big start button and
// the title music), then the first scene. Their controllers are the shell's flow scene
// controllers; the scenes' asset files are content/Assets/Pipkin/Intro/*.scene.
#pragma once

namespace PipkinApp {

inline constexpr const char* kIntroScene = "Assets/Pipkin/Intro/Intro.scene";
inline constexpr const char* kTitleScene = "Assets/Pipkin/Intro/Title.scene";

// The frame of the brand animation at which the brand sound starts (the badge lands).
inline constexpr int kBrandAudioFrame = 5;

void RegisterFlowScenes();

} // namespace PipkinApp
