// The record of placed component types: what a scene's object held, by any of the ways a component
// reaches one (added, added to an inactive object, copied with a template's tree, a type derived
// from the declared one), counts; what only a template holds, what was added before recording
// started and what was never made do not, and those come back with the reason their library gave.
#include "engine/core/AwakeBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlacedComponents.h"
#include "engine/core/ScriptableObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace placed_test {

class Added : public Component {};
class OnInactive : public Component {};
class TemplateOnly : public Component {};
class CopiedRoot : public Component {};
class CopiedChild : public Component {};
class Base : public Component {};
class Derived : public Base {};
class BeforeRecording : public Component {};
class MadeByCode : public Component {};
class Planned : public Component {};
class LeftOut : public Component {};
class Forgotten : public Component {};
class NotAComponent : public ScriptableObject {};

constexpr const char* kLibrary = "placed_test";

void DeclareLibrary() {
    PlacedComponents::Own<Added, OnInactive, TemplateOnly, CopiedRoot, CopiedChild, Base, BeforeRecording, Forgotten>(
        kLibrary);
    PlacedComponents::Own<MadeByCode>(kLibrary, PlacedComponents::PlacedByCode());
    PlacedComponents::Own<Planned>(kLibrary, PlacedComponents::Later("the second room"));
    PlacedComponents::Own<LeftOut>(kLibrary, PlacedComponents::Optional("a developer's aid"));
    // A reason given to a type declared already is kept; a later declaration without one keeps it.
    PlacedComponents::Own<TemplateOnly>(kLibrary, PlacedComponents::Later("the cupboard"));
    PlacedComponents::Own<TemplateOnly>(kLibrary);
}

std::vector<std::string> Lines(const std::vector<PlacedComponents::Unplaced>& unplaced) {
    std::vector<std::string> out;
    for (const auto& u : unplaced) out.push_back(u.type + " | " + (u.reason.empty() ? "unexplained" : u.reason));
    return out;
}

class PlacedComponentsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DeclareLibrary();
    }
};

TEST_F(PlacedComponentsTest, TypesAnySceneHeldAreLeftOutAndTheRestComeWithTheirReasons) {
    auto early = GameObject::Create("Early");
    early->AddComponent<BeforeRecording>();
    PlacedComponents::StartRecording();
    ASSERT_TRUE(PlacedComponents::recording());

    GameObject::Create("Plain")->AddComponent<Added>();
    auto hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<OnInactive>();
    GameObject::Create("Kind")->AddComponent<Derived>();
    Ref<GameObject> tmpl;
    {
        TemplateScope scope;
        GameObject::Create("Lonely template")->AddComponent<TemplateOnly>();
        tmpl = GameObject::Create("Template");
        tmpl->AddComponent<CopiedRoot>();
        auto child = GameObject::Create("Child");
        child->AddComponent<CopiedChild>();
        child->transform()->SetParent(tmpl->transform());
    }
    Frames(1);
    // Nothing of the template is held until it is copied into a scene.
    EXPECT_EQ(PlacedComponents::UnplacedOf(kLibrary).size(), 8u);
    ASSERT_TRUE(Object::Instantiate(tmpl));

    EXPECT_EQ(Lines(PlacedComponents::UnplacedOf(kLibrary)), (std::vector<std::string>{
                                                                 "placed_test.BeforeRecording | unexplained",
                                                                 "placed_test.Forgotten | unexplained",
                                                                 "placed_test.LeftOut | optional: a developer's aid",
                                                                 "placed_test.MadeByCode | placed by code at run time",
                                                                 "placed_test.Planned | later: the second room",
                                                                 "placed_test.TemplateOnly | later: the cupboard",
                                                             }));
    EXPECT_EQ(PlacedComponents::CountOf(kLibrary), 11u);
}

TEST_F(PlacedComponentsTest, NothingIsRecordedUntilAskedAndAResetForgetsTheRun) {
    GameObject::Create("Plain")->AddComponent<Added>();
    EXPECT_FALSE(PlacedComponents::recording());
    EXPECT_EQ(PlacedComponents::UnplacedOf(kLibrary).size(), 11u);

    PlacedComponents::StartRecording();
    GameObject::Create("Again")->AddComponent<Added>();
    EXPECT_EQ(PlacedComponents::UnplacedOf(kLibrary).size(), 10u);
    // The reset forgets what the run saw: the same type counts again only once it is added again.
    ProcessState::ResetAll();
    EXPECT_FALSE(PlacedComponents::recording());
    EXPECT_EQ(PlacedComponents::UnplacedOf(kLibrary).size(), 11u);
    PlacedComponents::StartRecording();
    GameObject::Create("Third")->AddComponent<Added>();
    EXPECT_EQ(PlacedComponents::UnplacedOf(kLibrary).size(), 10u);
}

TEST_F(PlacedComponentsTest, LibrariesAreKnownByNameAndOnlyComponentTypesJoinThem) {
    const auto libraries = PlacedComponents::Libraries();
    EXPECT_NE(std::find(libraries.begin(), libraries.end(), kLibrary), libraries.end());
    EXPECT_TRUE(PlacedComponents::HasLibrary(kLibrary));
    EXPECT_FALSE(PlacedComponents::HasLibrary("placed_test_elsewhere"));
    EXPECT_TRUE(PlacedComponents::UnplacedOf("placed_test_elsewhere").empty());

    PlacedComponents::Own(kLibrary, Type::Of<NotAComponent>(), PlacedComponents::PlacedByCode());
    EXPECT_EQ(PlacedComponents::CountOf(kLibrary), 11u);
    EXPECT_EQ(CountLogs(LogType::Error, "placed_test.NotAComponent"), 1);
}

} // namespace placed_test
