// Messages by name: which components answer, what reaches children and parents, values passed on,
// and the error when a required receiver is missing.
#include "engine/core/MessageTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Registers three operations by name, sends those names to a small tree of objects, and compares
// what the listeners wrote with an expected list. Each listener operation appends its object's
// name and its own to one shared list, so a comparison checks both who answered and in what order.
// The list outlives a single send, so it has to be emptied before a send whose result is compared.
// Failures are read separately, by counting error entries in the fixture's logs.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

class MessageListener : public Component {
public:
    void Tap() { Heard().push_back(gameObjectPtr()->name() + " Tap"); }
    // The amount is cut to a whole number so that the text is predictable: 2.0f is written as
    // "Pinch 2".
    void Pinch(float amount) { Heard().push_back(gameObjectPtr()->name() + " Pinch " + std::to_string(int(amount))); }
    // Virtual, because the table is given a pointer to this base member; calling through it still
    // reaches an override in a derived listener.
    virtual void DragStarted() { Heard().push_back(gameObjectPtr()->name() + " DragStarted"); }
};

class SpecialListener : public MessageListener {
public:
    void DragStarted() override { Heard().push_back(gameObjectPtr()->name() + " special DragStarted"); }
};

// Has no operation registered for it, so it stands for a component that is present but cannot
// answer.
class DeafComponent : public Component {};

class MessageTableTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is a function-local static and keeps the entries of an earlier test in the same
        // process.
        Heard().clear();
        MessageTable::Register("Tap", &MessageListener::Tap);
        MessageTable::Register("Pinch", &MessageListener::Pinch);
        MessageTable::Register("DragStarted", &MessageListener::DragStarted);
        root = GameObject::Create("root");
        child = GameObject::Create("child");
        // Parenting makes one chain, root over child over grandchild, which the broadcast and
        // upwards sends walk.
        child->transform()->SetParent(root->transform());
        grandchild = GameObject::Create("grandchild");
        grandchild->transform()->SetParent(child->transform());
    }
    int Errors() const {
        int n = 0;
        for (const auto& l : logs) n += l.type == LogType::Error;
        return n;
    }
    Ref<GameObject> root, child, grandchild;
};

TEST_F(MessageTableTest, SendingReachesTheRegisteredOperationsOfOneObject) {
    struct Case {
        const char* name;
        std::any value;
        std::vector<std::string> heard;
    };
    root->AddComponent<MessageListener>();
    root->AddComponent<DeafComponent>();
    root->AddComponent<SpecialListener>();
    // Sending is for one object only: if it spilled over to children, an extra "child" line would
    // break every comparison below.
    child->AddComponent<MessageListener>();
    // Two lines are expected per send because two of root's three components answer, in the order
    // they were added. Pinch without a value still runs, with an amount of 0.
    const Case cases[] = {
        {"Tap", {}, {"root Tap", "root Tap"}},
        {"Tap", 3.0f, {"root Tap", "root Tap"}}, // a value is ignored by an operation without one
        {"Pinch", 2.0f, {"root Pinch 2", "root Pinch 2"}},
        {"Pinch", {}, {"root Pinch 0", "root Pinch 0"}},
        {"DragStarted", {}, {"root DragStarted", "root special DragStarted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Heard().clear();
        SendMessage(*root, c.name, c.value);
        EXPECT_EQ(Heard(), c.heard);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MessageTableTest, BroadcastGoesDownToActiveChildrenAndUpwardsGoesToParents) {
    for (auto* go : {root.get(), child.get(), grandchild.get()}) go->AddComponent<MessageListener>();
    BroadcastMessage(*root, "Tap");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"root Tap", "child Tap", "grandchild Tap"}));
    Heard().clear();
    SendMessageUpwards(*grandchild, "Tap");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"grandchild Tap", "child Tap", "root Tap"}));
    Heard().clear();
    // Only child is switched off, yet grandchild must fall silent too, since it is inactive
    // through its parent.
    child->SetActive(false);
    BroadcastMessage(*root, "Tap");
    EXPECT_EQ(Heard(), std::vector<std::string>{"root Tap"}) << "inactive objects hear nothing";
}

TEST_F(MessageTableTest, AMissingReceiverIsAnErrorOnlyWhenOneIsRequired) {
    struct Case {
        const char* name;
        SendMessageOptions options;
        int errors;
    };
    child->AddComponent<DeafComponent>();
    // LongPress was not registered at all, while DragStarted was but has no listener on child;
    // both count as a missing receiver.
    const Case cases[] = {
        {"LongPress", SendMessageOptions::RequireReceiver, 1},
        {"DragStarted", SendMessageOptions::RequireReceiver, 1},
        {"Drag", SendMessageOptions::DontRequireReceiver, 0},
        {"GestureEnded", SendMessageOptions::DontRequireReceiver, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        SendMessage(*child, c.name, c.options);
        EXPECT_EQ(Errors(), c.errors);
        if (c.errors) {
            EXPECT_NE(logs.back().message.find(c.name), std::string::npos) << "the log names the message";
        }
    }
    logs.clear();
    // Nothing has been heard in this test so far, so the single line expected below can only come
    // from this disabled listener.
    child->AddComponent<MessageListener>()->SetEnabled(false);
    SendMessage(*child, "DragStarted");
    EXPECT_EQ(Errors(), 0) << "a disabled component still answers";
    EXPECT_EQ(Heard(), std::vector<std::string>{"child DragStarted"});
}

TEST_F(MessageTableTest, AValueOfTheWrongTypeIsReportedNotCalled) {
    root->AddComponent<MessageListener>();
    // A listener for Pinch exists, but it takes a float and the value holds a string: the call is
    // dropped and one error is logged.
    SendMessage(*root, "Pinch", std::string("two"));
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Errors(), 1);
}

} // namespace
