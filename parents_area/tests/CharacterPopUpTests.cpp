// The character pop-up: the module's row alignment, and the character following a real scroll
// view that it finds through the tab services of its node.
#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/view/CharacterPopUp.h"

#include "screens/tests/FormsTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace VumoParentsArea;

namespace {

// Two kinds of object are built here: bare nodes that carry configuration, and objects with a
// RectTransform that carry the views. The tests join the two through SetConfig.
class PopUpFixture : public screens_test::FormsFixture {
protected:
    // A null parent leaves the node at the root. The false keeps the local position as it is when
    // the parent is set.
    engine::Ref<engine::GameObject> Node(const std::string& name, const engine::Ref<engine::GameObject>& parent) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    engine::Ref<engine::GameObject> UiObject(const std::string& name, const engine::Ref<engine::Transform>& parent) {
        auto go = engine::GameObject::Create(name);
        // Added before the transform is taken, so that transform() can be cast to a RectTransform,
        // as the character below needs.
        go->AddComponent<engine::RectTransform>();
        go->transform()->SetParent(parent, false);
        return go;
    }
};

} // namespace

TEST_F(PopUpFixture, TheModulesRowFollowsTheAlignmentAndPadding) {
    using engine::TextAnchor;
    struct Case {
        std::optional<LayoutAlignment> alignment; // none: the node has no pop-up provider
        TextAnchor anchor;
        // A centred row is shifted by padding the opposite side, so CenterLeft expects the same
        // padding as Right, and CenterRight the same as Left.
        engine::RectOffset padding;
    } cases[] = {
        {LayoutAlignment::Left, TextAnchor::MiddleLeft, {40, 0, 0, 0}},
        {LayoutAlignment::CenterLeft, TextAnchor::MiddleCenter, {0, 40, 0, 0}},
        {LayoutAlignment::Center, TextAnchor::MiddleCenter, {0, 0, 0, 0}},
        {LayoutAlignment::CenterRight, TextAnchor::MiddleCenter, {40, 0, 0, 0}},
        {LayoutAlignment::Right, TextAnchor::MiddleRight, {0, 40, 0, 0}},
        {std::nullopt, TextAnchor::MiddleCenter, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment ? int(*c.alignment) : -1);
        auto node = Node("PopUpModule", nullptr);
        auto config = node->AddComponent<ConfigElement>();
        if (c.alignment) {
            auto provider = node->AddComponent<CharacterPopUpDataProvider>();
            provider->m_LayoutAlignment = *c.alignment;
            // Set for Center too, whose expected padding is still zero: that alignment ignores the
            // value.
            provider->m_Padding = 40;
        }
        auto element = UiObject("Module", content);
        auto row = element->AddComponent<engine::HorizontalLayoutGroup>();
        // No case expects 7, so a repaint that left the old padding in place would fail even where
        // zero is expected.
        row->SetPadding({7, 7, 7, 7});
        auto module = element->AddComponent<CharacterPopUpModule>();
        module->m_HorizontalLayoutGroup = row;
        module->SetConfig(config);
        bool completed = false;
        // The callback has to run inside the call, as no frame passes before the flag is checked.
        module->Repaint([&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_EQ(row->childAlignment(), c.anchor);
        EXPECT_EQ(row->padding(), c.padding);
    }
}

TEST_F(PopUpFixture, TheCharacterShowsNearTheEndOfTheTabAndHidesAwayFromIt) {
    // Content 2000 high in a viewport reaching 200 below its origin.
    auto scrollObject = engine::DefaultControls::CreateScrollView(engine::DefaultControls::GetStandardResources());
    scrollObject->transform()->SetParent(content, false);
    auto scroll = scrollObject->GetComponent<engine::ScrollRect>();
    // With no scrollbar, no inertia and unrestricted movement, the content stays where a step puts
    // it while the frames run.
    scroll->SetVerticalScrollbar(nullptr);
    scroll->SetInertia(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    auto viewport = scroll->viewport();
    // Equal anchors make the size delta the real size, and the pivot at the top edge puts the rect
    // between y = -200 and 0.
    viewport->SetAnchors({0.5f, 1}, {0.5f, 1});
    viewport->SetPivot({0.5f, 1});
    viewport->SetSizeDelta({400, 200});
    scroll->content()->SetSizeDelta({0, 2000});
    ASSERT_FLOAT_EQ(viewport->rect().yMin(), -200);

    auto tab = Node("Tab", nullptr);
    // The scroll view is set on the tab alone. The character's own provider, two levels down, is
    // left without one, so the lookup has to climb past Module to find it.
    tab->AddComponent<TabServicesDataProvider>()->SetScrollRect(scroll);
    auto node = Node("Character", Node("Module", tab));
    auto config = node->AddComponent<ConfigElement>();
    node->AddComponent<TabServicesDataProvider>();
    // The character shows once 350 or less is left to scroll.
    node->AddComponent<OffsetDataProvider>()->m_Offset = 350;

    auto element = UiObject("CharacterPopUp", content);
    auto character = UiObject("Character", element->transform())->transform().As<engine::RectTransform>();
    character->SetSizeDelta({100, 120});
    // The y of 55 is neither the shown 0 nor the hidden -240, so both must be set by the view,
    // while the x of 30 must survive the slides.
    character->SetAnchoredPosition({30, 55});
    auto popUp = element->AddComponent<CharacterPopUpViewElement>();
    popUp->m_CharacterTransform = character;
    popUp->SetConfig(config);
    // Taken before the first repaint, so the later checks don't depend on listeners the scroll
    // view may already have.
    const int listeners = scroll->onValueChanged().GetListenerCount();
    popUp->Repaint(nullptr);
    EXPECT_TRUE(popUp->IsHiding()) << "hidden at every repaint";
    EXPECT_EQ(scroll->onValueChanged().GetListenerCount(), listeners + 1);
    popUp->Repaint(nullptr);
    EXPECT_EQ(scroll->onValueChanged().GetListenerCount(), listeners + 1) << "one listener after a second repaint";

    // The distance left is 2000 - 200 - scrolled: 1500 leaves 300, 1400 leaves 400. At 1450
    // exactly 350 is left, which still counts as near the end. The character starts hidden and the
    // steps alternate, so each one needs a real slide.
    struct Step {
        float scrolled;
        float left;
        bool shown;
    } steps[] = {{1500, 300, true}, {1400, 400, false}, {1450, 350, true}, {0, 1800, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scrolled);
        scroll->content()->SetAnchoredPosition({0, step.scrolled});
        EXPECT_FLOAT_EQ(CharacterPopUpViewElement::DistanceLeftToScroll(*scroll), step.left);
        // Invoked by hand, so the view hears of the new position without relying on the scroll
        // view to report it.
        scroll->onValueChanged().Invoke(scroll->normalizedPosition());
        // At 60 frames a second this is about 0.33 s. With fewer than 15 the position would be
        // read in mid-slide.
        Frames(20); // past the quarter-second slide
        EXPECT_EQ(popUp->IsHiding(), !step.shown);
        // The hidden position is twice the character's height of 120 below the shown one.
        EXPECT_FLOAT_EQ(character->anchoredPosition().y, step.shown ? 0.0f : -240.0f);
        EXPECT_FLOAT_EQ(character->anchoredPosition().x, 30) << "slides straight up and down";
    }

    // Gone with its view: the scroll view no longer calls it.
    engine::Object::DestroyImmediate(element);
    EXPECT_EQ(scroll->onValueChanged().GetListenerCount(), listeners);
    // Nothing is expected of this call but that it returns: a listener left behind would run on a
    // destroyed view.
    scroll->onValueChanged().Invoke(scroll->normalizedPosition());

    // Outside a tab there is nothing to follow: the character stays hidden.
    auto loose = Node("Loose", nullptr);
    auto looseConfig = loose->AddComponent<ConfigElement>();
    // This provider has neither a scroll view nor a parent to find one in, so the repaint must
    // cope with none and add no listener to the other tab's view.
    loose->AddComponent<TabServicesDataProvider>();
    auto other = UiObject("Other", content)->AddComponent<CharacterPopUpViewElement>();
    other->SetConfig(looseConfig);
    other->Repaint(nullptr);
    EXPECT_TRUE(other->IsHiding());
    EXPECT_EQ(scroll->onValueChanged().GetListenerCount(), listeners);
}
