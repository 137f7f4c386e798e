// Look-ups over the body-part table.
#include "games/character_maker/base/BodyParts.h"

namespace Dolbo {

// Answers questions about a part name or a zoom state by scanning one six-row table, where the
// first match wins. The two mask look-ups go through BodyPartForState and turn its null into 0, a
// mask with no layer in it. Both leg rows carry the same hit mask, 4096 | 8192 = 12288, so finding
// the left leg first still covers the right one.
const std::array<BodyPart, 6> kBodyParts{{
    {"Head", "HeadCollider", GameState::ZoomedInHead, Layers::kHead, MaskOf(Layers::kHead), "Head",
     StampLayerClass::Large, Layers::kHeadCollider},
    {"Body", "BodyCollider", GameState::ZoomedInBody, Layers::kBody, MaskOf(Layers::kBody), "Chest",
     StampLayerClass::Large, Layers::kBodyCollider},
    {"ArmL", "ArmLCollider", GameState::ZoomedInLeftArm, Layers::kArmL, MaskOf(Layers::kArmL), "LeftArm",
     StampLayerClass::Small, Layers::kArmLCollider},
    {"ArmR", "ArmRCollider", GameState::ZoomedInRightArm, Layers::kArmR, MaskOf(Layers::kArmR), "RightArm",
     StampLayerClass::Small, Layers::kArmRCollider},
    {"LegL", "LegLCollider", GameState::ZoomedInLegs, Layers::kLegL, MaskOf(Layers::kLegL) | MaskOf(Layers::kLegR),
     "Legs", StampLayerClass::Small, Layers::kLegsCollider},
    {"LegR", "LegRCollider", GameState::ZoomedInLegs, Layers::kLegR, MaskOf(Layers::kLegL) | MaskOf(Layers::kLegR),
     "Legs", StampLayerClass::Small, Layers::kLegsCollider},
}};

const BodyPart* FindBodyPart(std::string_view objectName) {
    for (const BodyPart& part : kBodyParts)
        if (objectName == part.objectName) return &part;
    return nullptr;
}

const BodyPart* BodyPartForState(GameState state) {
    for (const BodyPart& part : kBodyParts)
        if (part.zoomState == state) return &part;
    return nullptr;
}

int HitMaskForState(GameState state) {
    const BodyPart* part = BodyPartForState(state);
    return part ? part->hitMask : 0;
}

int PaintMaskForState(GameState state) {
    const BodyPart* part = BodyPartForState(state);
    return part ? MaskOf(part->tapLayer) : 0;
}

std::string_view ColliderNameForState(GameState state) {
    // The legs are answered before the table, whose first match would give "LegL" and leave out
    // the right leg; "Leg" begins both names.
    if (state == GameState::ZoomedInLegs) return "Leg";
    const BodyPart* part = BodyPartForState(state);
    return part ? std::string_view(part->objectName) : std::string_view();
}

std::optional<std::string> ObjectNameFromColliderName(std::string_view colliderName) {
    const size_t c = colliderName.rfind('C');
    // The npos test has to come first, since substr throws when it starts past the end. "Collider"
    // has a single capital C, so the last C in the name must start exactly that ending:
    // "LegLColliderX" leaves "ColliderX" and is refused.
    if (c == std::string_view::npos || colliderName.substr(c) != "Collider") return std::nullopt;
    return std::string(colliderName.substr(0, c));
}

int StampLayerSize(StampLayerClass sizeClass, int totalMemoryMb) {
    // The limit itself counts as enough memory: 699 is low, 700 is not.
    const bool low = totalMemoryMb < 700;
    if (sizeClass == StampLayerClass::Large) return low ? 1024 : 2048;
    return low ? 512 : 1024;
}

} // namespace Dolbo
