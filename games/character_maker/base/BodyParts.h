// The body-part table that painting, stamping, the face parts, saving and the gesture router
// share: each part's scene object, the zoom state that shows it, its collider layer and the hit
// mask of that state, the pose word a gesture freezes the character in, its stamp-layer size class
// and the layer of its tap (paint) collider. Also the other engine layers the game's objects use.
// The order of kBodyParts is the order the stamp layers are made and the parts are saved in:
// head, body, left arm, right arm, left leg, right leg.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/GameEnums.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Dolbo {

// Engine layers of the game (bit n of a mask is layer n).
namespace Layers {
inline constexpr int kArmL = 8;
inline constexpr int kArmR = 9;
inline constexpr int kBody = 10;
inline constexpr int kHead = 11;
inline constexpr int kLegL = 12;
inline constexpr int kLegR = 13;
inline constexpr int kUI = 14;
inline constexpr int kFacePartOnHead = 15;
inline constexpr int kLooseDecal = 18;  // a sticker or face part hanging under the finger
inline constexpr int kStampOnBody = 19; // a sticker lying on a body part
inline constexpr int kAccessories = 20;
inline constexpr int kHeadparts = 21;
inline constexpr int kDraggableMenuItem = 22;
inline constexpr int kTappableMenuItem = 23;
inline constexpr int kHeadCollider = 25; // the tap (paint) colliders, one per zoom state
inline constexpr int kBodyCollider = 26;
inline constexpr int kArmLCollider = 27;
inline constexpr int kArmRCollider = 28;
inline constexpr int kLegsCollider = 29; // both legs' tap colliders
} // namespace Layers

constexpr int MaskOf(int layer) { return 1 << layer; }

// The mask of every tap collider (layers 25 to 29).
inline constexpr int kTapLayerMask = MaskOf(25) | MaskOf(26) | MaskOf(27) | MaskOf(28) | MaskOf(29);

// The tag of the tap colliders.
inline constexpr const char* kBodyCollidersTag = "BodyColliders";

enum class StampLayerClass { Small, Large };

struct BodyPart {
    const char* objectName;   // "Head", the part's skinned mesh under the character
    const char* colliderName; // "HeadCollider", its tap collider (tag "BodyColliders")
    GameState zoomState;
    int colliderLayer;    // the body-part mesh collider's layer
    int hitMask;          // the ray mask of its zoom state (both legs share 12288)
    const char* poseWord; // passed to FreezeAnimationInPose when a gesture begins
    StampLayerClass stampLayer;
    int tapLayer; // the tap collider's layer (25 to 29)
};

// One instance for the whole program (the look-ups below return pointers into it).
GAMES_CHARACTER_MAKER_API extern const std::array<BodyPart, 6> kBodyParts;

// The part with that scene-object name; null for any other name.
GAMES_CHARACTER_MAKER_API const BodyPart* FindBodyPart(std::string_view objectName);
// The first part shown by a zoom state (the left leg for ZoomedInLegs); null for EditCharacter.
GAMES_CHARACTER_MAKER_API const BodyPart* BodyPartForState(GameState state);
// The ray mask painting, stamping and the face parts use in a zoom state; 0 for EditCharacter.
GAMES_CHARACTER_MAKER_API int HitMaskForState(GameState state);
// The mask of the zoomed part's tap collider (layerMaskForPaint); 0 for EditCharacter.
GAMES_CHARACTER_MAKER_API int PaintMaskForState(GameState state);
// The name part that identifies the zoomed part's colliders ("Head", ..., "Leg"); empty for
// EditCharacter.
GAMES_CHARACTER_MAKER_API std::string_view ColliderNameForState(GameState state);
// The part's object name from its tap collider's name: the eight characters from the last "C"
// removed ("ArmLCollider" -> "ArmL"); nullopt when the name has no such ending.
GAMES_CHARACTER_MAKER_API std::optional<std::string> ObjectNameFromColliderName(std::string_view colliderName);

// The stamp layer's side in texels: 1024 small / 2048 large when graphics plus system memory is
// 700 MB or more, 512 / 1024 under it.
GAMES_CHARACTER_MAKER_API int StampLayerSize(StampLayerClass sizeClass, int totalMemoryMb);

} // namespace Dolbo
