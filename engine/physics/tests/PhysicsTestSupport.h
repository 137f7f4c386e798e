// Shared helpers of the physics tests: a clean engine and physics settings per test, objects with
// a collider at a pose, and a recorder of the collision and trigger messages an object receives.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/testing/EngineFixture.h"

#include <string>
#include <vector>

namespace physics_test {

class PhysicsFixture : public engine::testing::EngineFixture {
protected:
    // Fixed steps of the default 0.02 s, one frame each.
    void Steps(int n) { Frames(n, 0.02); }

    template <class C>
    engine::Ref<C> Make(const std::string& name, engine::Vector3 position, engine::Vector3 euler = {0, 0, 0},
                        engine::Vector3 scale = {1, 1, 1}) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles(euler);
        go->transform()->SetLocalScale(scale);
        return go->template AddComponent<C>();
    }
};

// Logs "<kind> <other object name>" for every message its object gets.
class MessageLog : public engine::Component {
public:
    std::vector<std::string> lines;
    void OnCollisionEnter(const engine::Collision& c) override { Add("enter", c.collider()); }
    void OnCollisionStay(const engine::Collision& c) override { Add("stay", c.collider()); }
    void OnCollisionExit(const engine::Collision& c) override { Add("exit", c.collider()); }
    void OnTriggerEnter(const engine::Ref<engine::Collider>& o) override { Add("trigger-enter", o); }
    void OnTriggerStay(const engine::Ref<engine::Collider>& o) override { Add("trigger-stay", o); }
    void OnTriggerExit(const engine::Ref<engine::Collider>& o) override { Add("trigger-exit", o); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Add("enter", c.collider()); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Add("stay", c.collider()); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Add("exit", c.collider()); }
    void OnTriggerEnter2D(const engine::Ref<engine::Collider2D>& o) override { Add("trigger-enter", o); }
    void OnTriggerStay2D(const engine::Ref<engine::Collider2D>& o) override { Add("trigger-stay", o); }
    void OnTriggerExit2D(const engine::Ref<engine::Collider2D>& o) override { Add("trigger-exit", o); }

    // Counts of each kind, stays folded: "enter", "stay x N", "exit".
    std::vector<std::string> Summary() const {
        std::vector<std::string> out;
        int stays = 0;
        std::string stayName;
        auto flush = [&] {
            if (stays) out.push_back(stayName + " x" + std::to_string(stays));
            stays = 0;
        };
        for (auto& l : lines) {
            if (l.find("stay") != std::string::npos) {
                if (stays && l != stayName) flush();
                stayName = l;
                ++stays;
            } else {
                flush();
                out.push_back(l);
            }
        }
        flush();
        return out;
    }

    template <class C>
    void Add(const char* kind, const C& other) {
        lines.push_back(std::string(kind) + " " +
                        (other && other->gameObjectPtr() ? other->gameObjectPtr()->name() : "?"));
    }
};

} // namespace physics_test
