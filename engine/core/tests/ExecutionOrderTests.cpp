// Execution order by type: in every pass over components (Start, FixedUpdate, Update, LateUpdate)
// lower orders run first, whatever order the components came in; equal orders keep their arrival
// order; a component that joins a pass while it runs waits for the next frame.
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string>* g_OrderTrace = nullptr;

class Traced : public Component {
public:
    std::string id;
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("Fixed"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("Late"); }
    void Log(const char* what) {
        if (g_OrderTrace) g_OrderTrace->push_back(std::string(what) + ":" + id);
    }
};
// Types of their own, so that each stands at its own order.
class Early : public Traced {};
class Earlier : public Traced {};
class Late : public Traced {};
// Enables a component of another order from its Update.
class Enabler : public Traced {
public:
    Ref<Component> target;
    void Update() override {
        Traced::Update();
        if (target && !target->enabled()) target->SetEnabled(true);
    }
};

class ExecutionOrderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_OrderTrace = &trace;
        ExecutionOrder::Set<Earlier>(-20);
        ExecutionOrder::Set<Early>(-10);
        ExecutionOrder::Set<Late>(5);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        g_OrderTrace = nullptr;
        for (auto type :
             {std::type_index(typeid(Earlier)), std::type_index(typeid(Early)), std::type_index(typeid(Late))})
            ExecutionOrder::Set(type, 0);
    }
    template <class T>
    Ref<T> Make(const std::string& id) {
        auto c = GameObject::Create(id)->AddComponent<T>();
        c->id = id;
        return c;
    }
    // The ids the trace holds for one pass, in the order they ran.
    std::vector<std::string> Pass(const std::string& what) const {
        std::vector<std::string> out;
        for (const auto& t : trace)
            if (t.rfind(what + ":", 0) == 0) out.push_back(t.substr(what.size() + 1));
        return out;
    }
    std::vector<std::string> trace;
};

TEST_F(ExecutionOrderTest, EveryPassRunsLowerOrdersFirstAndEqualOrdersInArrival) {
    EXPECT_EQ(ExecutionOrder::Of(typeid(Traced)), 0) << "a type never set";
    EXPECT_EQ(ExecutionOrder::Of(typeid(Earlier)), -20);
    // Arrival order: plain a, late, plain b, early, earlier.
    Make<Traced>("a");
    Make<Late>("late");
    Make<Traced>("b");
    Make<Early>("early");
    Make<Earlier>("earlier");
    Frames(1, 0.05); // long enough for fixed steps
    const std::vector<std::string> expected = {"earlier", "early", "a", "b", "late"};
    for (const char* pass : {"Start", "Fixed", "Update", "Late"}) {
        SCOPED_TRACE(pass);
        auto ran = Pass(pass);
        ASSERT_GE(ran.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(ran.begin(), ran.begin() + 5), expected);
    }
}

TEST_F(ExecutionOrderTest, AComponentOfANewOrderThatJoinsDuringUpdateRunsFromTheNextFrame) {
    auto enabler = Make<Enabler>("enabler");
    auto early = Make<Early>("early");
    Frames(1); // both start
    early->SetEnabled(false);
    Frames(1); // the early one's list is given up
    enabler->target = early;
    trace.clear();
    Frames(1); // the enabler switches the early one on during Update
    EXPECT_EQ(Pass("Update"), (std::vector<std::string>{"enabler"}));
    EXPECT_EQ(Pass("Late"), (std::vector<std::string>{"early", "enabler"})) << "a later pass of the frame has it";
    trace.clear();
    Frames(1);
    EXPECT_EQ(Pass("Update"), (std::vector<std::string>{"early", "enabler"}));
    // Leaving and coming back keeps its place.
    early->SetEnabled(false);
    early->SetEnabled(true);
    trace.clear();
    Frames(1);
    EXPECT_EQ(Pass("Update"), (std::vector<std::string>{"early", "enabler"}));
    Object::DestroyImmediate(early->gameObject());
    trace.clear();
    Frames(2);
    EXPECT_EQ(Pass("Update"), (std::vector<std::string>{"enabler", "enabler"}));
}

} // namespace
