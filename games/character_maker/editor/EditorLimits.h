// The editor's device-dependent choices and fixed tables, as plain functions of the screen and
// the memory so that every figure can be checked without a scene: which atlas set the interface
// draws from, how many face parts of a kind the head takes, where the camera stands in each view,
// how the scrolling strips are laid out, and the direction tests of the gesture router. The
// editor controller (UserInteraction) and the gesture router (InputManager) read them.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/Game.h"

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Dolbo::EditorLimits {

// The interface atlases' project paths of one device class (without the template extension).
struct AtlasNames {
    std::string guiPanel, guiPanelNoAlpha, stamps1, stamps2, faceParts, facePartsMenuTexture;
};

// The small set serves screens at most 1300 pixels both ways and machines with at most 700 MB.
GAMES_CHARACTER_MAKER_API bool UsesSmallAtlases(int screenWidth, int screenHeight, int systemMemoryMB);
GAMES_CHARACTER_MAKER_API AtlasNames AtlasNamesFor(bool small);
// The third piece of a path split at "/" ("Textures/GUI/GUI_Panel" -> "GUI_Panel"); the whole
// path when it has fewer pieces.
GAMES_CHARACTER_MAKER_API std::string AtlasShortName(std::string_view path);

// The path of the atlas that stands for one that is not loaded, and the small interface atlas the
// reference rests on.
inline constexpr const char* kEmptyAtlasPath = "Textures/GUI/EmptyAtlas";
inline constexpr const char* kRestingGuiPanelAtlasPath = "Textures/GUI/GUI_Panel_Small";

// A kind of face part: the tag its objects and (with "Menu" before it) its menu icons carry, and
// its limits below and from 700 MB of graphics and system memory together.
struct FacePartKind {
    const char* tag;
    int lowMemoryLimit;
    int limit;
};
// The kind a face-part name belongs to ("Eyebrow" before "Eye"); null for none of the four.
GAMES_CHARACTER_MAKER_API const FacePartKind* FacePartKindFor(std::string_view partName);
// The limit of a kind on a machine with that much graphics plus system memory.
GAMES_CHARACTER_MAKER_API int FacePartLimit(const FacePartKind& kind, int graphicsPlusSystemMemoryMB);
// The memory the face-part limits and the layer sizes go by: graphics plus system memory, MB.
GAMES_CHARACTER_MAKER_API int DeviceMemoryMB();
inline constexpr int kLowMemoryThresholdMB = 700;

// Where the camera stands and how it is turned (Euler degrees) in a view; the full body stands
// farther back on screens taller than 1.7 times their width.
GAMES_CHARACTER_MAKER_API engine::Vector3 CameraZoomPosition(GameState view, int screenWidth, int screenHeight);
GAMES_CHARACTER_MAKER_API engine::Vector3 CameraZoomRotation(GameState view);

// The scrolling strips' layout on an interface 2048 units tall: the visible width C and the
// strips' clip centre D = C / 2 - 233.
struct StripLayout {
    float visibleWidth;
    float clipCentreX;
};
GAMES_CHARACTER_MAKER_API StripLayout StripLayoutFor(int screenWidth, int screenHeight);

// The share of the notch offset (pixels) added to the shown panels' heights, truncated.
GAMES_CHARACTER_MAKER_API int NotchCompensation(float notchOffsetPixels);

// Degrees between screen up and a movement (0 straight up, 180 straight down).
GAMES_CHARACTER_MAKER_API float AngleFromScreenUp(engine::Vector2 movement);
// A drag out of a strip pulls an icon when it leaves within `dragAngle` of straight up.
GAMES_CHARACTER_MAKER_API bool PullsOut(engine::Vector2 movement, float dragAngle);
// A drag paints when it runs within `paintAngle` of straight up or straight down.
GAMES_CHARACTER_MAKER_API bool PaintsStroke(engine::Vector2 movement, float paintAngle);

// The colour wheel opens by itself on the first three visits of the stamp menu (the visits
// counted before this one).
GAMES_CHARACTER_MAKER_API bool WheelOpensByItself(int visitsBefore);

} // namespace Dolbo::EditorLimits
