// DepthObjectContainer: gives a piece of scenery its place in the depth sorting. While enabled it
// owns a depth handler built from its settings and its named area; disabling drops it from the
// handlers' list, and every enabling builds a fresh one.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include <memory>
#include <string>
#include <vector>

namespace Wispen {

class DepthHandler;

class GAMES_GHOST_HOUSE_API DepthObjectContainer : public Container {
public:
    std::string boxName = "DepthArea";
    bool groundedObject = true;
    float collisionThickness = 0.05f;
    std::vector<std::string> NeverBehindTags;
    float forceDepthValue = 0.0f;
    bool forceDepth = false;
    bool transparent = false;
    bool hiddenInFront = false;

    DepthHandler* GetDepthHandler() const { return depthHandler.get(); }

    DepthObjectContainer() = default;
    DepthObjectContainer(const DepthObjectContainer& o);
    ~DepthObjectContainer() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<DepthHandler> depthHandler;
};

} // namespace Wispen
