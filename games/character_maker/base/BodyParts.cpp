// Look-ups over the body-part table.
#include "games/character_maker/base/BodyParts.h"

namespace Dolbo {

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
    if (state == GameState::ZoomedInLegs) return "Leg";
    const BodyPart* part = BodyPartForState(state);
    return part ? std::string_view(part->objectName) : std::string_view();
}

std::optional<std::string> ObjectNameFromColliderName(std::string_view colliderName) {
    const size_t c = colliderName.rfind('C');
    if (c == std::string_view::npos || colliderName.substr(c) != "Collider") return std::nullopt;
    return std::string(colliderName.substr(0, c));
}

int StampLayerSize(StampLayerClass sizeClass, int totalMemoryMb) {
    const bool low = totalMemoryMb < 700;
    if (sizeClass == StampLayerClass::Large) return low ? 1024 : 2048;
    return low ? 512 : 1024;
}

} // namespace Dolbo
