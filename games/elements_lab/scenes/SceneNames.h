// The names of the elements lab's scenes, as the scene map and the scene switch know them (the
// registered path is ScenePath(name): the game's scene folder, the name, the scene extension).
#pragma once

#include <array>

namespace Zintra::SceneNames {

inline constexpr const char* kIntro = "Intro";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kLab = "Lab";
inline constexpr const char* kBurner = "Burner";
inline constexpr const char* kFreezer = "Freezer";
inline constexpr const char* kMixer = "Mixer";
inline constexpr const char* kOscillator = "Oscillator";
inline constexpr const char* kSpinner = "Spinner";
inline constexpr const char* kCongratulations = "Congratulations";
inline constexpr const char* kPeriodicTable = "PeriodicTable";
inline constexpr const char* kBufferScene = "BufferScene";
inline constexpr const char* kBufferScene1 = "BufferScene1";
// The developer builds' photo booth of the element pictures.
inline constexpr const char* kPhotoBooth = "PhotoBooth";

// Every scene of the game, the order they are registered in.
inline constexpr std::array<const char*, 13> kAll = {
    kIntro,   kTitle,           kLab,           kBurner,      kFreezer,      kMixer,     kOscillator,
    kSpinner, kCongratulations, kPeriodicTable, kBufferScene, kBufferScene1, kPhotoBooth};
// The five tool scenes.
inline constexpr std::array<const char*, 5> kTools = {kBurner, kFreezer, kMixer, kOscillator, kSpinner};

} // namespace Zintra::SceneNames
