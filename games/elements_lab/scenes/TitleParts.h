// TitleParts: the pieces the title, the congratulations, the lab and the tool scenes place from the
// title's content: pictures (the content's vertex-coloured meshes), the animated back button on an
// interface camera, and the pull-down chart with its own orthographic camera, rope and handle.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class AnimationClip;
class Camera;
class GameObject;
} // namespace engine

namespace Zintra {

class BackButton;
class PulldownChart;

namespace TitleParts {

// The layer the chart, its rope and handle are drawn on, by the chart's own camera only.
inline constexpr int kChartLayer = 12;
// Where the chart's rig stands, away from every scene's own things (its camera looks at it alone).
inline constexpr float kChartRigX = 1000.0f;
// The chart's rest height in its camera's view (the view 10 high, 0 the middle): just above the
// top, its wooden bar peeking in, the rope and handle hanging below.
inline constexpr float kChartRestY = 5.15f;
inline constexpr float kRopeLength = 1.15f;
// The names scripted fingers and tests find the pieces by.
inline constexpr const char* kChart = "PulldownChart";
inline constexpr const char* kChartHandle = "ChartHandle";
inline constexpr const char* kBackButton = "BackButton";

// A picture of the game's content ("Title/Body.svg") under `parent` at `at`, drawn blended in the
// order given; a picture the content lacks is logged and the object stays, empty.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::GameObject> Picture(const engine::Ref<engine::GameObject>& parent,
                                                               const std::string& name, const std::string& key,
                                                               engine::Vector3 at, int order);
// A clip of the game's content by its name ("Animations/<name>.asset"); null, logged, when missing.
GAMES_ELEMENTS_LAB_API engine::Ref<engine::AnimationClip> Clip(const std::string& name);

// The back button (1.3 units across) under the interface camera `gui` at `at` (its local place),
// on the camera's layer, with its nine clips, its collider button and the hint's condition. The
// lab's is the home button (no intro, usable 1 s after it comes on).
GAMES_ELEMENTS_LAB_API engine::Ref<BackButton> PlaceBackButton(const engine::Ref<engine::Camera>& gui,
                                                               engine::Vector3 at, BlobEvoCondition hint,
                                                               bool isHomeButton);

// The chart's rig under `root`: its camera (orthographic, 5 high above the middle, drawn over the
// scene's cameras), the chart at rest with its grab area, the rope and the swinging handle.
GAMES_ELEMENTS_LAB_API engine::Ref<PulldownChart> PlaceChart(const engine::Ref<engine::GameObject>& root);

} // namespace TitleParts
} // namespace Zintra
