// The editor's device-dependent choices and fixed tables (see the header).
#include "games/character_maker/editor/EditorLimits.h"

#include "engine/input/SystemInfo.h"

#include <cmath>

namespace Dolbo::EditorLimits {

namespace {
// Answers the editor's device questions without keeping any state: results depend on the arguments
// and the tables here, except in DeviceMemoryMB, which asks the engine. Its sum is the figure
// FacePartLimit expects, while UsesSmallAtlases takes system memory alone. The drag tests PullsOut
// and PaintsStroke both rest on AngleFromScreenUp.
constexpr int kSmallScreenMaxPixels = 1300;
constexpr int kSmallAtlasMaxMemoryMB = 700;
constexpr float kTallScreenRatio = 1.7f;
constexpr float kInterfaceHeight = 2048.0f;
constexpr float kStripInset = 233.0f;

// "Eyebrow" comes before "Eye", so a brow never counts as an eye.
constexpr FacePartKind kFacePartKinds[] = {
    {"Eyebrow", 2, 4},
    {"Eye", 2, 4},
    {"Nose", 1, 2},
    {"Mouth", 1, 2},
};
} // namespace

bool UsesSmallAtlases(int screenWidth, int screenHeight, int systemMemoryMB) {
    // Both sides must fit, or the memory alone decides: 1334 x 750 with 2048 MB takes the large
    // set, with 700 MB the small one.
    return (screenHeight <= kSmallScreenMaxPixels && screenWidth <= kSmallScreenMaxPixels) ||
           systemMemoryMB <= kSmallAtlasMaxMemoryMB;
}

AtlasNames AtlasNamesFor(bool small) {
    if (small) {
        return {"Textures/GUI/GUI_Panel_Small",
                "Textures/GUI/GUI_Panel_NoAlpha_Small",
                "Textures/Stamps_Small/StampAtlas1_Small",
                "Textures/Stamps_Small/StampAtlas2_Small",
                "Textures/GUI/FacePartsAtlas_Small",
                "Textures/ToolTab_FaceParts_Small"};
    }
    return {"Textures/GUI/GUI_Panel",      "Textures/GUI/GUI_Panel_NoAlpha", "Textures/Stamps/StampAtlas1",
            "Textures/Stamps/StampAtlas2", "Textures/GUI/FacePartsAtlas",    "Textures/ToolTab_FaceParts"};
}

std::string AtlasShortName(std::string_view path) {
    size_t first = path.find('/');
    if (first == std::string_view::npos) return std::string(path);
    size_t second = path.find('/', first + 1);
    if (second == std::string_view::npos) return std::string(path);
    // A fourth piece is cut off: "a/b/c/d" gives "c". Without a third slash the rest of the path
    // is taken.
    size_t third = path.find('/', second + 1);
    return std::string(
        path.substr(second + 1, third == std::string_view::npos ? std::string_view::npos : third - second - 1));
}

// The tag may stand anywhere in the name, and case counts. The pointer leads into the static
// table, so it stays valid and must not be freed.
const FacePartKind* FacePartKindFor(std::string_view partName) {
    for (const FacePartKind& kind : kFacePartKinds) {
        if (partName.find(kind.tag) != std::string_view::npos) return &kind;
    }
    return nullptr;
}

// Exactly 700 MB already gets the higher limit: an "Eye" has 2 at 699 and 4 at 700.
int FacePartLimit(const FacePartKind& kind, int graphicsPlusSystemMemoryMB) {
    return graphicsPlusSystemMemoryMB < kLowMemoryThresholdMB ? kind.lowMemoryLimit : kind.limit;
}

int DeviceMemoryMB() { return engine::SystemInfo::graphicsMemorySize() + engine::SystemInfo::systemMemorySize(); }

engine::Vector3 CameraZoomPosition(GameState view, int screenWidth, int screenHeight) {
    switch (view) {
    case GameState::EditCharacter: {
        // 1080 x 1920 gives 1.78 and stands at -0.9; 768 x 1024 gives 1.33 and stays at -0.76. The
        // width test keeps the division from zero.
        bool tall =
            screenWidth > 0 && static_cast<float>(screenHeight) / static_cast<float>(screenWidth) > kTallScreenRatio;
        return {0.0f, 0.3f, tall ? -0.9f : -0.76f};
    }
    case GameState::ZoomedInHead: return {0.0f, 0.33f, -0.55f};
    case GameState::ZoomedInBody: return {0.0f, 0.231f, -0.41f};
    case GameState::ZoomedInLeftArm: return {0.01f, 0.186f, -0.4f};
    case GameState::ZoomedInRightArm: return {-0.01f, 0.186f, -0.4f};
    case GameState::ZoomedInLegs: return {0.0f, 0.205f, -0.287f};
    }
    return {0.0f, 0.3f, -0.76f};
}

engine::Vector3 CameraZoomRotation(GameState view) {
    return view == GameState::ZoomedInLegs ? engine::Vector3{9.6f, 0.0f, 0.0f} : engine::Vector3{0.0f, 0.0f, 0.0f};
}

StripLayout StripLayoutFor(int screenWidth, int screenHeight) {
    // 768 x 1024 gives a width of 1536 and a clip centre of 768 - 233 = 535. A height of zero
    // falls back to a square interface.
    float c = screenHeight > 0 ? kInterfaceHeight * static_cast<float>(screenWidth) / static_cast<float>(screenHeight)
                               : kInterfaceHeight;
    return {c, c / 2.0f - kStripInset};
}

int NotchCompensation(float notchOffsetPixels) {
    return static_cast<int>(notchOffsetPixels * 0.7f); // truncated toward zero
}

float AngleFromScreenUp(engine::Vector2 movement) {
    float length = std::sqrt(movement.x * movement.x + movement.y * movement.y);
    if (length <= 0.0f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    float cosine = std::fmax(-1.0f, std::fmin(1.0f, movement.y / length));
    return std::acos(cosine) * 57.29578f;
}

bool PullsOut(engine::Vector2 movement, float dragAngle) { return AngleFromScreenUp(movement) < dragAngle; }

// The reversed movement measures the angle from straight down: (0, -5) is 180 degrees from up, but
// its reverse is 0.
bool PaintsStroke(engine::Vector2 movement, float paintAngle) {
    return AngleFromScreenUp(movement) < paintAngle || AngleFromScreenUp({-movement.x, -movement.y}) < paintAngle;
}

bool WheelOpensByItself(int visitsBefore) { return visitsBefore >= 0 && visitsBefore < 3; }

} // namespace Dolbo::EditorLimits
