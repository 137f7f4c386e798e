// The joints that tie food pieces into a tree: each piece keeps its own attachment points (a
// position and direction in its mesh space), and two joined points point at each other. The root
// of a tree is drawn, measured, cooked and seasoned for all of it; messages (a new root, a
// destruction) pass from a point to the piece at its other end.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"

#include <memory>
#include <vector>

namespace Maroki {

class FoodInstance;

class GAMES_SUSHI_API FoodAttachmentPoint {
public:
    FoodAttachmentPoint(FoodInstance* owner, engine::Vector3 localPosition, engine::Vector3 localNormal);

    FoodInstance* ownerInstance = nullptr;
    // The point it is joined to; empty until joined, and once the other piece has let its points go.
    std::weak_ptr<FoodAttachmentPoint> connectedPoint;
    engine::Vector3 localNormal{0.0f};
    engine::Vector3 localPosition{0.0f};

    // The joint's angle in radians (of the local normal when the point was made).
    float localAngleOffset() const { return _localAngleOffset; }
    void setLocalAngleOffset(float radians) { _localAngleOffset = radians; }

    // Tells the piece at the other end that its tree has a new root.
    void SendSwitchRootInstance(FoodInstance* newRoot);
    void SwitchRootInstance(FoodInstance* newRoot);
    // Asks the owner (or the piece at the other end) to go, when it is not a root.
    void DestroyFoodInstance();
    void SendDestroyFoodInstance();
    // The world bounds of the owner (or of the piece at the other end).
    engine::Bounds GetBounds() const;
    engine::Bounds SendGetBounds() const;

private:
    float _localAngleOffset = 0.0f;
};

// A piece's own points, in the order they were added. The piece owns them; a joined point's
// partner is owned by the other piece.
using FoodAttachments = std::vector<std::shared_ptr<FoodAttachmentPoint>>;

} // namespace Maroki
