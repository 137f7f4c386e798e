// Component lifecycle: the order of hooks, activation, destruction at the end of the frame,
// alive checks, copying and the kept-across-loads scene.
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeOf.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records the hooks that components receive as "id:hook" lines and compares the whole list with
// the expected order. The fixture points this global at its own vector for the length of a test,
// and Recorder writes through it. Tests clear the list between steps so that each comparison
// covers one action. Hooks that run inside the call are checked straight away, while those that
// belong to a frame are checked after Frames. The other components serve lookups by interface and
// the remapping of references in copies.
std::vector<std::string>* g_Trace = nullptr;

class Recorder : public Component {
public:
    std::string id = "r";
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) {
        // Without a running fixture the pointer is null and the hooks leave no trace.
        if (g_Trace) g_Trace->push_back(id + ":" + what);
    }
};

// Not derived from Component, so finding it through a GameObject depends on the concrete
// component's type.
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class Greeter : public Component, public IGreeter {
public:
    std::string Greet() const override { return "hi"; }
};

class Linker : public Component {
public:
    Ref<GameObject> child;
    Ref<GameObject> outside;
    // Only child is handed to the map, so it comes to point into the copied tree. The reference to
    // outside keeps its copied value and still names the original object.
    void OnAfterInstantiate(const CloneMap& map) override { map.Remap(child); }
};

class LifecycleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        g_Trace = &trace;
    }
    void TearDown() override {
        // The base tears down first, so hooks that run meanwhile can still write to the trace. The
        // pointer is cleared before the vector goes away with the fixture.
        EngineFixture::TearDown();
        g_Trace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
    auto go = GameObject::Create("A");
    go->AddComponent<Recorder>();
    // On an active object both hooks have run by the time AddComponent returns; Start waits for
    // the first frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate",
                                               "r:Update", "r:LateUpdate"}));
    trace.clear();
    // The object stays alive for the rest of the frame, so it gets one more Update and LateUpdate
    // before OnDisable and OnDestroy.
    Object::Destroy(go);
    EXPECT_TRUE(go) << "destroy takes effect at the end of the frame";
    Frames(1);
    EXPECT_FALSE(go);
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto go = GameObject::Create("A");
    // Has to come before AddComponent, which would otherwise wake the component at once.
    go->SetActive(false);
    auto r = go->AddComponent<Recorder>();
    Frames(1);
    EXPECT_TRUE(trace.empty());
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "r:LateUpdate");
    trace.clear();
    // Switching off and on runs both hooks inside the calls, and Awake is not repeated.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"r:OnDisable", "r:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStartOrUpdate) {
    auto go = GameObject::Create("A");
    Ref<Recorder> r;
    {
        // Holds waking back until the closing brace, so the component is already disabled by then
        // and OnEnable is skipped. Without the batch, AddComponent would have run it before
        // SetEnabled(false).
        AwakeBatch batch;
        r = go->AddComponent<Recorder>();
        r->SetEnabled(false);
    }
    Frames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Awake"}));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeBatchWakesAfterTheWholeTreeIsBuilt) {
    bool childSeenAtAwake = false;
    struct Probe : Component {
        // A local struct cannot use the test's local variables, so the result goes out through a
        // pointer.
        bool* seen = nullptr;
        void Awake() override { *seen = transform()->childCount() == 1; }
    };
    {
        AwakeBatch batch;
        auto parent = GameObject::Create("P");
        auto probe = parent->AddComponent<Probe>();
        // Relies on the batch: outside one, Awake would already have run inside AddComponent and
        // written through a null pointer.
        probe->seen = &childSeenAtAwake;
        auto child = GameObject::Create("C");
        child->transform()->SetParent(parent->transform());
    }
    EXPECT_TRUE(childSeenAtAwake);
}

TEST_F(LifecycleTest, DestroyImmediateAndAliveChecks) {
    auto go = GameObject::Create("A");
    auto r = go->AddComponent<Recorder>();
    // A second handle to the same object shows that both notice its death, not just the one passed
    // to DestroyImmediate.
    Ref<GameObject> copyOfHandle = go;
    Object::DestroyImmediate(go);
    EXPECT_FALSE(go);
    EXPECT_FALSE(copyOfHandle);
    EXPECT_FALSE(r) << "components die with their object";
    EXPECT_TRUE(go == nullptr);
    // Comparing with nullptr asks whether the object is alive, while IsNull asks whether the
    // handle points at anything; after destruction the two differ.
    EXPECT_FALSE(go.IsNull()) << "a destroyed object is not null in the plain sense";
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(Ref<GameObject>());
}

TEST_F(LifecycleTest, HandlesOfADestroyedTreeAreSafeToTouchAfterTheFrame) {
    auto root = GameObject::Create("Root");
    root->transform()->SetLocalPosition({5, 0, 0});
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform(), false);
    child->transform()->SetLocalPosition({1, 0, 0});
    Ref<Transform> childTransform = child->transform();
    Ref<Transform> rootTransform = root->transform();
    // Drops the test's own handle to the root object, which is then reached once more through the
    // child.
    root.reset();
    Object::Destroy(child->transform()->root()->gameObject());
    Frames(1); // the frame ends: the engine lets go of the destroyed tree
    ASSERT_FALSE(child);
    ASSERT_FALSE(childTransform);

    EXPECT_FALSE(child->GetComponentInChildren<Recorder>());
    EXPECT_TRUE(child->GetComponentsInChildren<Recorder>(true).empty());
    EXPECT_EQ(childTransform->parentPtr(), nullptr) << "no pointer into the released tree is left behind";
    // While the parent lived the child stood at 5 + 1 = 6 on x. With the parent link gone, the
    // local position alone is left.
    EXPECT_EQ(childTransform->position(), Vector3(1, 0, 0));
    EXPECT_EQ(childTransform->GetSiblingIndex(), 0);
    // There is nothing to compare here; the call only has to get through on a transform without a
    // parent.
    childTransform->SetSiblingIndex(0);

    // A live object cannot be hung under a destroyed one.
    auto live = GameObject::Create("Live");
    live->transform()->SetParent(rootTransform);
    EXPECT_FALSE(live->transform()->parent());
    EXPECT_FALSE(Object::Instantiate(live, rootTransform));
    // Only "Live" is a root: the refused SetParent left it where it was, and the refused
    // Instantiate left no copy behind.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
    // One error for each of the two refused calls.
    EXPECT_EQ(CountLogs(LogType::Error, "destroyed"), 2);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto go = GameObject::Create("A");
    auto r = go->AddComponent<Recorder>();
    Object::Destroy(r);
    Frames(1);
    EXPECT_FALSE(r);
    EXPECT_TRUE(go);
    EXPECT_FALSE(go->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, LookupsByTypeAndInterface) {
    auto root = GameObject::Create("Root");
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    b->AddComponent<Greeter>();
    EXPECT_EQ(root->GetComponentInChildren<IGreeter>()->Greet(), "hi");
    EXPECT_TRUE(b->GetComponentInParent<Greeter>());
    EXPECT_FALSE(root->GetComponent<Greeter>());
    // Switching off the parent also hides b's component from plain lookups, though b itself was
    // not touched. Passing true includes inactive objects.
    a->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Greeter>());
    EXPECT_TRUE(root->GetComponentInChildren<Greeter>(true));
    EXPECT_EQ(Object::FindObjectsOfType<IGreeter>().size(), 0u);
    EXPECT_EQ(Object::FindObjectsOfType<IGreeter>(true).size(), 1u);
    a->SetActive(true);
    EXPECT_EQ(GameObject::Find("Root/a/b"), b);
    EXPECT_EQ(GameObject::Find("b"), b);
    // Each part of a path must be a direct child of the one before, and b sits under a, not under
    // Root.
    EXPECT_FALSE(GameObject::Find("Root/b"));
    EXPECT_EQ(root->transform()->Find("a/b")->gameObject(), b);
}

TEST_F(LifecycleTest, InstantiateCopiesTreeComponentsAndRemapsInnerReferences) {
    auto outside = GameObject::Create("Outside");
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    child->transform()->SetLocalPosition({1, 2, 3});
    auto linker = root->AddComponent<Linker>();
    linker->child = child;
    linker->outside = outside;
    auto rec = child->AddComponent<Recorder>();
    // Set after the original woke, so a line starting with "copy:" can only come from a copy, and
    // shows that fields are copied before Awake runs.
    rec->id = "copy";
    trace.clear();

    auto copy = Object::Instantiate(root);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    auto copiedLinker = copy->GetComponent<Linker>();
    ASSERT_TRUE(copiedLinker);
    // The copied reference must not lead back to the original child; the next check finds it under
    // the copy's own root.
    EXPECT_NE(copiedLinker->child, child);
    EXPECT_EQ(copiedLinker->child->transform()->parent(), copy->transform());
    EXPECT_EQ(copiedLinker->outside, outside);
    EXPECT_EQ(copiedLinker->child->transform()->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(trace, (std::vector<std::string>{"copy:Awake", "copy:OnEnable"}));

    // Copying a component copies its object and answers the copy's component.
    auto recCopy = Object::Instantiate(rec);
    ASSERT_TRUE(recCopy);
    // Had only the component been copied, it would still sit on the original child.
    EXPECT_NE(recCopy->gameObject(), child);
    EXPECT_EQ(recCopy->id, "copy");
}

TEST_F(LifecycleTest, TemplatesNeverWakeAndTheirCopiesDo) {
    Ref<GameObject> tmpl;
    {
        // What is created while the scope is open becomes a template; the copy made after it
        // closes is an ordinary object and wakes.
        TemplateScope scope;
        tmpl = GameObject::Create("Template");
        tmpl->AddComponent<Recorder>();
    }
    EXPECT_TRUE(tmpl->isTemplate());
    Frames(1);
    EXPECT_TRUE(trace.empty());
    // The template does not count among the active scene's roots either.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    auto copy = Object::Instantiate(tmpl);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(trace, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneChange) {
    SceneManager::RegisterScene("Assets/Test/One.scene", [](Scene) { GameObject::Create("InOne"); });
    SceneManager::RegisterScene("Assets/Test/Two.scene", [](Scene) { GameObject::Create("InTwo"); });
    // Scenes are found by bare name here and by partial path below, both without the Assets folder
    // and the extension.
    SceneManager::LoadScene("One");
    auto kept = GameObject::Create("Kept");
    Object::DontDestroyOnLoad(kept);
    auto inOne = GameObject::Find("InOne");
    ASSERT_TRUE(inOne);
    SceneManager::LoadScene("Test/Two");
    // No frame runs in between: the old scene's objects are already dead when LoadScene returns.
    EXPECT_FALSE(inOne);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(GameObject::Find("InTwo"));
    EXPECT_EQ(kept->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(LifecycleTest, TypesAreFoundByFullName) {
    TypeRegistry::Register<Greeter>();
    const Type* t = TypeRegistry::Find("Greeter");
    // Greeter sits in an unnamed namespace, so its bare name is not its full one, although Name()
    // still gives the short form.
    EXPECT_EQ(t, nullptr) << "types are registered by their full dotted name";
    EXPECT_EQ(Type::Of<Greeter>().Name(), "Greeter");
    EXPECT_TRUE(Type::Of<Greeter>().IsComponent());
    // The dotted name writes the C++ scope separator as a dot and keeps the namespace.
    EXPECT_EQ(Type::DottedName(typeid(engine::Transform)), "engine.Transform");
}

} // namespace
