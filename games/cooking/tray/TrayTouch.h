// What a finger carries when it holds something of the tray (a tray food or a condiment), and the
// few ray tests the tray's parts share (the two drag states are the kit's, kit/ItemDrag.h). A
// carried thing that has gone reads as nothing.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ItemDrag.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace Brasko {

class TrayFood;
class TrayItem;

struct GAMES_COOKING_API TrayFinger {
    explicit TrayFinger(TrayFood* food, TrayItem* item);
    ~TrayFinger();
    TrayFinger(const TrayFinger&) = delete;
    TrayFinger& operator=(const TrayFinger&) = delete;
    engine::WeakRef<TrayFood> food;
    engine::WeakRef<TrayItem> item;

    static TrayFood* Food(const STTouch& touch);
    static TrayItem* Item(const STTouch& touch);
    static void Carry(STTouch& touch, TrayFood* food);
    static void Carry(STTouch& touch, TrayItem* item);
};

// A handle on a component from its pointer (through its object; null once the object is gone).
template <class T>
engine::Ref<T> RefOf(T* component) {
    auto go = component ? component->gameObject() : nullptr;
    return go ? go->template GetComponent<T>() : nullptr;
}

namespace TrayRays {
// The kitchen camera (the tool's game camera), else the touch manager's camera; null without both.
GAMES_COOKING_API engine::Camera* MainCamera();
// The tray's camera, else the kitchen camera.
GAMES_COOKING_API engine::Camera* TrayCamera();
// Whether the ray through the touch from `camera` hits `collider` within 1000 units.
GAMES_COOKING_API bool Hits(const STTouch& touch, const engine::Camera* camera, const engine::Collider* collider);
// Where the ray through the touch from `camera` meets the world plane z = `z` (zero without a camera).
GAMES_COOKING_API engine::Vector3 OnPlaneZ(const STTouch& touch, const engine::Camera* camera, float z);
} // namespace TrayRays

} // namespace Brasko
