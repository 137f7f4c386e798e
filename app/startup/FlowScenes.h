// The brand intro, built in code (the Pipkin badge popping in with its sound as it lands; a touch
// skips it), which leads on to the onboarding; and the paths of the start-up scenes. The scenes'
// asset files are content/Assets/Pipkin/Intro/*.scene (StartupScenes builds the others).
#pragma once

namespace PipkinApp {

inline constexpr const char* kIntroScene = "Assets/Pipkin/Intro/Intro.scene";
inline constexpr const char* kBootstrapScene = "Assets/Pipkin/Intro/Bootstrap.scene";
inline constexpr const char* kOnboardingScene = "Assets/Pipkin/Intro/Onboarding.scene";
inline constexpr const char* kTitleScene = "Assets/Pipkin/Intro/Title.scene";

// The frame of the brand animation at which the brand sound starts (the badge lands).
inline constexpr int kBrandAudioFrame = 5;

void RegisterFlowScenes();

} // namespace PipkinApp
