// PhysicsProxy: the food manager's face over the table foods' physics. It keeps the current
// station's plane, gravity and drags, hands them to every table food (and to each new one), and
// answers which table food lies under a finger or inside a box. Physics2DProxy is the one kind:
// the table foods are 2-D bodies in the world's x-y plane. Queries reuse their buffers and the
// box query's list, so nothing is allocated per query.
#pragma once

#include "games/sushi/Export.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
} // namespace engine

namespace Maroki {

class Food;
class FoodManager;

class GAMES_SUSHI_API PhysicsProxy {
public:
    virtual ~PhysicsProxy() = default;
    // The station's plane, fake depth and drags onto a new table food.
    virtual void SetFoodParamaters(Food& food) = 0;
    // The table food under the touch: one the ray meets, else one within `radius` of where it
    // meets the plane; none when the ray runs along the plane or meets it behind itself.
    virtual Food* TouchToFood(const GamesKit::Zuduze::STTouch& touch, float radius) = 0;
    // The table foods whose colliders overlap the box, in the order found; the list is reused by
    // the next call.
    virtual const std::vector<Food*>& OverlapBoxToFood(engine::Vector2 centre, engine::Vector2 size) = 0;
    virtual void SetPhysicsPlane(engine::Vector3 normal, engine::Vector3 point, bool depthFakePhysicsEnabled) = 0;
    virtual void SetGravity(engine::Vector3 gravity) = 0;
    virtual engine::Vector3 GetGravity() const = 0;
    virtual void SetPhysicsParameters(float linearDrag, float angularDrag) = 0;

    static std::unique_ptr<PhysicsProxy> GetPhysics(FoodManager& foodManager);
};

class GAMES_SUSHI_API Physics2DProxy final : public PhysicsProxy {
public:
    static constexpr int kMaxColliders = 32;
    static constexpr float kRayDistance = 100.0f;

    explicit Physics2DProxy(FoodManager& foodManager);

    void SetFoodParamaters(Food& food) override;
    Food* TouchToFood(const GamesKit::Zuduze::STTouch& touch, float radius) override;
    const std::vector<Food*>& OverlapBoxToFood(engine::Vector2 centre, engine::Vector2 size) override;
    void SetPhysicsPlane(engine::Vector3 normal, engine::Vector3 point, bool depthFakePhysicsEnabled) override;
    void SetGravity(engine::Vector3 gravity) override;
    engine::Vector3 GetGravity() const override;
    void SetPhysicsParameters(float linearDrag, float angularDrag) override;

    // The food ray through a screen ray as TouchToFood takes it (none as there).
    Food* RayToFood(const engine::Ray& ray, float radius);
    engine::Vector3 planeNormal() const { return _planeNormal; }
    float planeDistance() const { return _planeDistance; }
    bool depthFakePhysicsEnabled() const { return _depthFakePhysicsEnabled; }

private:
    // The table food of a collider's object, or none.
    Food* FoodOf(const engine::Ref<engine::Collider2D>& collider) const;
    FoodManager& _foodManager;
    engine::Vector3 _planeNormal{0.0f, 0.0f, -1.0f};
    float _planeDistance = 0.0f;
    float _linearDragOffset = 0.0f;
    float _angularDragOffset = 0.0f;
    bool _depthFakePhysicsEnabled = false;
    std::vector<Food*> _result;
};

} // namespace Maroki
