// Execution order by type: in every pass over components (Start, FixedUpdate, Update, LateUpdate)
// lower orders run first, whatever order the components came in; equal orders keep their arrival
// order; a component that joins a pass while it runs waits for the next frame. Waking has an order
// of its own among the components that come to life together.
#include "engine/core/AwakeBatch.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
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

// A scene's root that the others read when they wake, and a reader of it.
class WakingRoot : public Component {
public:
    static inline WakingRoot* instance = nullptr;
    void Awake() override {
        instance = this;
        if (g_OrderTrace) g_OrderTrace->push_back("Awake:root");
    }
    void OnEnable() override {
        if (g_OrderTrace) g_OrderTrace->push_back("OnEnable:root");
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
class RootReader : public Component {
public:
    void Awake() override {
        std::string name = gameObject()->name();
        if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
        const char* root = WakingRoot::instance ? "" : " (no root)";
        if (g_OrderTrace) g_OrderTrace->push_back("Awake:" + name + root);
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
        ExecutionOrder::SetAwake<WakingRoot>(-100);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        g_OrderTrace = nullptr;
        for (auto type :
             {std::type_index(typeid(Earlier)), std::type_index(typeid(Early)), std::type_index(typeid(Late))})
            ExecutionOrder::Set(type, 0);
        ExecutionOrder::SetAwake<WakingRoot>(0);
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

// The root is made after its readers (one of them its parent); whether they come to life together
// decides whether the awake order counts.
TEST_F(ExecutionOrderTest, TheRootWakesFirstAmongWhatComesToLifeTogether) {
    EXPECT_EQ(ExecutionOrder::AwakeOf(typeid(WakingRoot)), -100);
    EXPECT_EQ(ExecutionOrder::AwakeOf(typeid(RootReader)), 0);
    EXPECT_EQ(ExecutionOrder::Of(typeid(WakingRoot)), 0) << "the passes' order is not the awake order";
    auto build = [] {
        auto a = GameObject::Create("a");
        a->AddComponent<RootReader>();
        auto b = GameObject::Create("b");
        b->transform()->SetParent(a->transform());
        b->AddComponent<RootReader>();
        auto root = GameObject::Create("root");
        root->transform()->SetParent(a->transform());
        root->AddComponent<WakingRoot>();
        return a;
    };
    const std::vector<std::string> rootFirst = {"Awake:root", "OnEnable:root", "Awake:a", "Awake:b"};
    const std::vector<std::string> asMade = {"Awake:a (no root)", "Awake:b (no root)", "Awake:root", "OnEnable:root"};
    struct Case {
        const char* how;
        std::function<Ref<GameObject>()> run; // the tree's top
        const std::vector<std::string>* expected;
    };
    Ref<GameObject> tmpl;
    const Case cases[] = {
        {"in an awake batch",
         [&] {
             AwakeBatch batch;
             return build();
         },
         &rootFirst},
        {"a scene being loaded",
         [&] {
             SceneManager::RegisterScene("Assets/Test/Waking.scene", [&](Scene) { build(); });
             SceneManager::LoadScene("Test/Waking");
             return GameObject::Find("a");
         },
         &rootFirst},
        {"a copy of a template tree",
         [&] {
             {
                 TemplateScope scope;
                 tmpl = build();
             }
             return Object::Instantiate(tmpl);
         },
         &rootFirst},
        {"one by one, outside a batch", build, &asMade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        trace.clear();
        auto top = c.run();
        EXPECT_EQ(trace, *c.expected);
        ASSERT_TRUE(top);
        Object::DestroyImmediate(top);
        ASSERT_EQ(WakingRoot::instance, nullptr);
    }
}

} // namespace
