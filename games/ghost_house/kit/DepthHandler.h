// DepthHandler: drawing order for the house's flat rooms. An object's z comes from the height of
// its depth area's foot line on screen (-1 at the top edge, -2 at the bottom); an object that
// moves freely (the ghost) also sorts against the objects it overlaps: in front of one it stays
// in front while they overlap, and behind a grounded one it cannot sink below its foot line.
// All handlers are in one registry; a handler leaves it (and every neighbour list) when its
// owner drops it, so no list ever holds a handler that is gone.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Wispen {

class CBArea;

class GAMES_GHOST_HOUSE_API DepthHandler {
public:
    DepthHandler(engine::Transform* transform, CBArea* area, bool grounded, float thickness,
                 std::vector<std::string> neverBehindTags, bool hiddenInFront, bool transparent);
    DepthHandler(engine::Transform* transform, CBArea* area, bool grounded, float thickness,
                 std::vector<std::string> neverBehindTags, bool hiddenInFront, float forcedDepth, bool transparent);
    DepthHandler(engine::Transform* transform, CBArea* area, bool grounded, float thickness, bool transparent)
        : DepthHandler(transform, area, grounded, thickness, {}, false, transparent) {}
    DepthHandler(engine::Transform* transform, CBArea* area, bool grounded, bool transparent)
        : DepthHandler(transform, area, grounded, 0.05f, {}, false, transparent) {}
    ~DepthHandler();
    DepthHandler(const DepthHandler&) = delete;
    DepthHandler& operator=(const DepthHandler&) = delete;

    bool depthForced = false;
    engine::Vector2 Depths{-1.0f, -2.0f};
    std::function<void()> OnSetDepth;
    static inline float screenBottom = 0, screenTop = 0;

    void InitDepth();
    void SetDepth(engine::Vector3 position);
    void SetDepth(float z);
    void DepthCollide();
    void CalculateCollisions(const std::vector<DepthHandler*>& others);
    float CalculateHeight(const DepthHandler& handler) const;
    bool InFrontOfOtherObject(const DepthHandler& other) const { return Z() <= other.Z(); }
    bool IsBehindOtherObject(const DepthHandler& other) const { return Z() > other.Z(); }
    bool DetermineOrigoBehindOther(DepthHandler* other);
    bool IsOrigoBehindOther() const { return origoBehindOther; }
    DepthHandler* GetOrigoBehindHandler() const { return origoBehindArea; }
    bool IsDepthAreaBehindOther(const DepthHandler* other) const;
    void ForceToFront();
    void ForceToAbsoluteFront() { ForceToValue(-2.1f); }
    void ForceToValue(float v);
    void StopForcingDepth() { depthForced = false; }
    void AddToList();
    void RemoveFromList();
    static void ClearAllDepthHandlers();
    static const std::vector<DepthHandler*>& AllDepthHandlers() { return Registry(); }
    CBArea* GetAreaTest() const { return areaTest; }
    bool IsTransparent() const { return transparent; }
    const std::vector<DepthHandler*>& touching() const { return TouchingDepthHandlers; }
    float Z() const;

private:
    static std::vector<DepthHandler*>& Registry();
    void Setup();
    void ApplyHeight(float y);

    engine::Transform* myTransform;
    CBArea* areaTest;
    bool origoBehindOther = false;
    bool transparent;
    bool hiddenInFront;
    std::vector<DepthHandler*> TouchingDepthHandlers;
    std::vector<DepthHandler*> BehindDepthHandlers;
    bool groundedObject;
    std::vector<std::string> NeverBehindTags;
    float collisionThickness;
    DepthHandler* origoBehindArea = nullptr;
};

} // namespace Wispen
