// The parents area's motion and pictures on real parts: the header's collapse and expansion
// stepped frame by frame, the scroll watcher on a real scroll view dragged through the event
// system, and the graphic multiplexer over real meshes, sprites and rectangles.
#include "parents_area/view/GraphicMultiplexer.h"
#include "parents_area/view/HeaderAnimations.h"

#include "screens/tests/FormsTestSupport.h"
#include "screens/widgets/ScrollRectObserver.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace VumoParentsArea;

namespace {

// The header refs are null until a test calls MakeHeader, so no helper may be used before it. The
// shared base component holds the settings and the parts that move, while the two animations hold
// none that the fixture sets. Heights and alphas are read back from the real parts, so a test sees
// what the screen would show and not what an animation believes it did.
class HeaderFixture : public screens_test::FormsFixture {
protected:
    // A header with the default heights, a title and a pseudo header in the layout; the curve
    // ends short of 1 so the end values can only come from the last step.
    void MakeHeader(std::optional<engine::AnimationCurve> curve) {
        auto go = engine::GameObject::Create("Header");
        auto rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(content, false);
        // Both anchors have y = 1, so the rect's height is its sizeDelta.y alone. Height()
        // therefore starts at 150 whatever the height of the parent.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetSizeDelta({0, 150});
        base = go->AddComponent<HeaderAnimationBaseComponent>();
        base->m_AnimationCurve = std::move(curve);
        base->m_HeaderContainerRectTransform = rect;
        base->m_PseudoHeaderLayoutElement = go->AddComponent<engine::LayoutElement>();
        auto title = engine::GameObject::Create("Title");
        auto titleRect = title->AddComponent<engine::RectTransform>();
        titleRect->SetParent(rect, false);
        base->m_TitleRectTransform = titleRect;
        base->m_TitleCanvasGroup = title->AddComponent<engine::CanvasGroup>();
        base->m_TitleExpandAnchoredYPosition = 0;
        base->m_TitleCollapseAnchoredYPosition = 20;
        // The animations are given no reference to the base component. Being on the same object is
        // the only link the fixture gives them, so all three must stay on go.
        collapse = go->AddComponent<HeaderCollapseAnimation>();
        expand = go->AddComponent<HeaderExpandAnimation>();
    }
    float Height() const { return base->m_HeaderContainerRectTransform->rect().height; }
    float Pseudo() const { return base->m_PseudoHeaderLayoutElement->preferredHeight(); }
    float Alpha() const { return base->m_TitleCanvasGroup->alpha(); }

    engine::Ref<HeaderAnimationBaseComponent> base;
    engine::Ref<HeaderCollapseAnimation> collapse;
    engine::Ref<HeaderExpandAnimation> expand;
};

// The curve stops at 0.8. A collapse that only followed it would end at 150 - 0.8 * 25 = 130 with
// an alpha of 0.2, so an exact 125 and 0 prove that the last step writes the end values itself.
engine::AnimationCurve EndingShort() { return engine::AnimationCurve({{0, 0}, {1, 0.8f}}); }

} // namespace

TEST_F(HeaderFixture, ACollapseTakesAQuarterSecondAndEndsExactlyAtTheCollapsedValues) {
    MakeHeader(EndingShort());
    collapse->RunAnimation();
    EXPECT_FLOAT_EQ(Height(), 150) << "the first step is taken within the call";
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // A frame is 1/60 s. The 14 frames end just before the quarter second, and the 2 after them
    // bring the total to 0.267 s, so the end is pinned between the two checks.
    Frames(14); // 0.233 s
    EXPECT_TRUE(collapse->IsRunning());
    EXPECT_GT(Height(), 125);
    Frames(2); // past 0.25 s
    EXPECT_FALSE(collapse->IsRunning());
    EXPECT_FLOAT_EQ(Height(), 125);
    // The pseudo header holds the header's place in the layout, so it has to end at the same
    // height as the container.
    EXPECT_FLOAT_EQ(Pseudo(), 125);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_FLOAT_EQ(base->m_TitleRectTransform->anchoredPosition().y, 20);
}

TEST_F(HeaderFixture, AnExpansionAfterAStoppedCollapseStartsFromTheCollapsedValues) {
    MakeHeader(EndingShort());
    collapse->RunAnimation();
    // Seven frames are 0.117 s, a little under half the length, so the height must lie strictly
    // between the two ends.
    Frames(7);
    collapse->StopAnimation();
    const float halfway = Height();
    ASSERT_LT(halfway, 150);
    ASSERT_GT(halfway, 125);
    // If the stopped animation still had a step pending, these frames would move the height away
    // from the value kept above.
    Frames(3);
    EXPECT_FLOAT_EQ(Height(), halfway) << "stopping keeps the values reached";
    // No frame passes between this call and the next two checks, so the starting values must be
    // written inside RunAnimation.
    expand->RunAnimation();
    EXPECT_FLOAT_EQ(Height(), 125) << "drops to the collapsed height first";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Twenty frames are 0.333 s, which covers the whole expansion with some to spare.
    Frames(20);
    EXPECT_FLOAT_EQ(Height(), 150);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

// A missing curve and a zero length are tried separately, so that each has to stop the animation
// without the other's help. The header must stay at 150 and not jump to the collapsed values.
TEST_F(HeaderFixture, WithoutACurveOrALengthNothingMoves) {
    for (bool noCurve : {true, false}) {
        // Each pass builds a new header and points the refs at it, so the second pass starts at
        // 150 again whatever the first one did.
        MakeHeader(noCurve ? std::nullopt : std::optional<engine::AnimationCurve>(EndingShort()));
        if (!noCurve) base->m_AnimationLength = 0;
        collapse->RunAnimation();
        Frames(20);
        EXPECT_FLOAT_EQ(Height(), 150) << noCurve;
        EXPECT_FLOAT_EQ(Alpha(), 1) << noCurve;
    }
}

namespace {

// A real scroll view, 300 high over content of 1000, watched for the header.
class ScrollFixture : public screens_test::FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        scrollObject = engine::DefaultControls::CreateScrollView(engine::DefaultControls::GetStandardResources());
        auto rect = scrollObject->transform().As<engine::RectTransform>();
        rect->SetParent(content, false);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({400, 300});
        scroll = scrollObject->GetComponent<engine::ScrollRect>();
        scroll->SetVerticalScrollbar(nullptr);
        // With inertia off, a release adds no glide of its own. The test about gliding sets a
        // velocity by hand instead.
        scroll->SetInertia(false);
        scroll->content()->SetSizeDelta({0, 1000});
        scrollObject->AddComponent<VumoStore::ScrollRectObserver>();
        watcher = scrollObject->AddComponent<TabScrollRectComponent>();
        // Each request adds one letter, so a test can check the order of the requests as well as
        // their number.
        watcher->ExpandHeaderAction = [this] { asks += "E"; };
        watcher->CollapseHeaderAction = [this] { asks += "C"; };
        // One frame lets the new sizes settle before the position is set, and the next lets the
        // watcher run at the top. The asks are not cleared afterwards, so the dragging test also
        // relies on an opening at the top asking for nothing.
        Frames(1);
        scroll->SetVerticalNormalizedPosition(1); // a tab opens at the top of its content
        Frames(1);
    }
    // A finger goes down in the middle of the scroll view and starts dragging.
    void BeginDrag() {
        // DragTo and EndDrag reuse this event and the starting point kept in at, so a test must
        // call BeginDrag first.
        press = engine::PointerEventData(engine::EventSystem::current());
        press.SetButton(engine::PointerEventData::InputButton::Left);
        // Corners 0 and 2 lie diagonally opposite each other, so their average is the centre of
        // the view.
        const auto corners = scroll->transform().As<engine::RectTransform>()->GetWorldCorners();
        at = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        press.SetPosition(at);
        press.SetPressPosition(at);
        // The handlers are called in the order the event system uses for a real finger: potential
        // drag, begin, any number of drags, end.
        engine::ExecuteEvents::Execute<engine::IInitializePotentialDragHandler>(
            scrollObject, press, [](auto& h, auto& d) { h.OnInitializePotentialDrag(d); });
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(scrollObject, press,
                                                                  [](auto& h, auto& d) { h.OnBeginDrag(d); });
    }
    // Moves the finger `dy` pixels up from where it went down, and lets a frame pass.
    void DragTo(float dy) {
        // The distance counts from the point of the press and not from the last move. DragTo(12)
        // followed by DragTo(13) leaves the finger 13 up, not 25.
        press.SetPosition({at.x, at.y + dy});
        engine::ExecuteEvents::Execute<engine::IDragHandler>(scrollObject, press,
                                                             [](auto& h, auto& d) { h.OnDrag(d); });
        Frames(1);
    }
    void EndDrag() {
        // The event still has the position of the last DragTo, so the finger is lifted where it
        // was left.
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(scrollObject, press,
                                                                [](auto& h, auto& d) { h.OnEndDrag(d); });
        Frames(1);
    }
    // This is 0 when the content is at its top and grows as the finger pulls the content up, so
    // dragging by 12 gives 12.
    float Offset() const { return scroll->content()->offsetMax().y; }

    engine::Ref<engine::GameObject> scrollObject;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<TabScrollRectComponent> watcher;
    // The null event system is only a placeholder until BeginDrag puts in an event made for the
    // current one.
    engine::PointerEventData press{nullptr};
    engine::Vector2 at{};
    std::string asks;
};

} // namespace

TEST_F(ScrollFixture, DraggingPastHalfTheHeadersDifferenceDecidesAndTheTopExpandsAgain) {
    // Half the difference between the two header heights: (150 - 125) / 2 = 12.5. The drags to 12
    // and 13 fall on either side of it.
    EXPECT_FLOAT_EQ(watcher->HeaderAnimationDraggingThreshold, 12.5f);
    BeginDrag();
    DragTo(12);
    EXPECT_NEAR(Offset(), 12, 0.01f);
    EXPECT_EQ(asks, "") << "within the threshold the header is left alone";
    DragTo(13);
    EXPECT_EQ(asks, "C") << "below the top: collapse";
    DragTo(40);
    // From here on only the last letter is checked, because the number of repeated requests is not
    // part of the rule.
    EXPECT_EQ(asks.back(), 'C');
    DragTo(0);
    EndDrag();
    EXPECT_EQ(asks.back(), 'E') << "released at the top: expand";
}

TEST_F(ScrollFixture, GlidingOnPastTheTopAfterAReleaseSnapsToTheTopAndExpands) {
    BeginDrag();
    DragTo(60);
    EndDrag();
    // One request comes from the drag beyond the threshold, as in the test above, and a second has
    // arrived by the end of the release. They are cleared so that the next letter can only come
    // from the glide.
    ASSERT_EQ(asks, "CC");
    asks.clear();
    // Pulled past the top and gliding on upwards, the content is put back exactly at the top.
    scroll->content()->SetAnchoredPosition({0, -30});
    // At 400 units a second one frame of gliding covers about 6.7 units, so the exact position
    // checked below cannot come from the glide itself.
    scroll->SetVelocity({0, -400});
    Frames(1);
    EXPECT_EQ(asks.substr(0, 1), "E");
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // The speed has to be cleared together with the position, or the following frames could carry
    // the content off again.
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

TEST(GraphicMultiplexer, ShowsOneOfMeshOrSpriteAndReportsTheHeightOfWhatItShows) {
    auto go = engine::GameObject::Create("Art");
    auto rect = go->AddComponent<engine::RectTransform>();
    // With no height of its own, the multiplexer must report the height of its graphic. The end of
    // the test sets 80 here to show that its own height takes precedence.
    rect->SetSizeDelta({0, 0});
    auto multiplexer = go->AddComponent<GraphicMultiplexerComponent>();
    auto meshObject = engine::GameObject::Create("Mesh");
    meshObject->AddComponent<engine::RectTransform>()->SetParent(rect, false);
    multiplexer->m_MeshGraphic = meshObject->AddComponent<VumoUI::MeshGraphic>();
    auto imageObject = engine::GameObject::Create("Image");
    auto imageRect = imageObject->AddComponent<engine::RectTransform>();
    imageRect->SetParent(rect, false);
    // The sprite is applied at a scale of 0.3, which acts on this authored size and not on the
    // sprite's pixels: 100 by 50 becomes 30 by 15, although the texture is 64 by 256.
    imageRect->SetSizeDelta({100, 50});
    multiplexer->m_Image = imageObject->AddComponent<engine::Image>();

    auto texture = engine::MakeRef<engine::Texture2D>(64, 256);
    auto sprite = engine::Sprite::Create(texture, {0, 0, 64, 256}, {0.5f, 0.5f}, 128);
    ASSERT_TRUE(sprite);
    multiplexer->ApplyGraphic(sprite, 0.3f);
    EXPECT_FALSE(meshObject->activeSelf());
    EXPECT_TRUE(imageObject->activeSelf());
    EXPECT_FLOAT_EQ(imageRect->sizeDelta().x, 30);
    EXPECT_FLOAT_EQ(imageRect->sizeDelta().y, 15);
    EXPECT_FLOAT_EQ(multiplexer->SpriteHeight(), 2) << "256 pixels at 128 per unit";

    auto mesh = engine::MakeRef<engine::Mesh>();
    // The third vertex lies inside the range of the other two, so the mesh is 2 - (-1) = 3 units
    // high, which makes 300 at 100 pixels per unit.
    mesh->SetVertices({{0, -1, 0}, {1, 2, 0}, {0.5f, 0.5f, 0}});
    mesh->SetTriangles({0, 1, 2});
    auto provider = go->AddComponent<MeshGraphicDataProvider>();
    provider->m_Graphic = mesh;
    multiplexer->ApplyGraphic(engine::Ref<IMeshGraphicDataProvider>(provider));
    EXPECT_TRUE(meshObject->activeSelf());
    EXPECT_FALSE(imageObject->activeSelf());
    // The test sets no scale anywhere, so 100 is the value that applies without one.
    EXPECT_EQ(multiplexer->m_MeshGraphic->PixelsPerUnit(), 100);
    EXPECT_FLOAT_EQ(multiplexer->Height(), 300) << "no height of its own: the mesh's, -1 to 2 at 100";
    // The explicit type picks the overload for sprites. The mesh must stay visible even though an
    // empty request for the other kind of graphic came in.
    multiplexer->ApplyGraphic(engine::Ref<ISpriteGraphicDataProvider>()); // a missing provider changes nothing
    EXPECT_TRUE(meshObject->activeSelf());
    rect->SetSizeDelta({0, 80});
    EXPECT_FLOAT_EQ(multiplexer->Height(), 80) << "its own height first";
}

// A status line paints what its node gives and leaves the rest as authored; without a node it
// paints nothing at all.
TEST(SettingsStatusText, PaintsTheNodesTextsAndMeshAndNothingWithoutANode) {
    struct Case {
        const char* name;
        bool node, primary, secondary, mesh;
        const char* status;
        const char* secondaryText;
    };
    // The row without a node still builds all three providers. What it leaves out is handing the
    // node to the element, so untouched texts there cannot be put down to missing data.
    const Case cases[] = {
        {"no node", false, true, true, true, "authored", "authored"},
        {"everything", true, true, true, true, "Signed in", "as a family"},
        {"only the headline", true, true, false, false, "Signed in", "authored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto element = engine::GameObject::Create("Status")->AddComponent<SettingsStatusTextViewElement>();
        element->m_StatusText = engine::GameObject::Create("StatusText")->AddComponent<engine::Text>();
        element->m_SecondaryText = engine::GameObject::Create("SecondaryText")->AddComponent<engine::Text>();
        element->m_StatusGraphic = engine::GameObject::Create("Graphic")->AddComponent<VumoUI::MeshGraphic>();
        // Both texts start with a known value, which tells a text that was left alone from one
        // that was painted blank.
        element->m_StatusText->SetText("authored");
        element->m_SecondaryText->SetText("authored");
        auto node = engine::GameObject::Create("Node");
        auto config = node->AddComponent<ConfigElement>();
        if (c.primary) node->AddComponent<PrimaryTextDataProvider>()->m_LocalizedStringDefinition = {"", "Signed in"};
        if (c.secondary)
            node->AddComponent<SecondaryTextDataProvider>()->m_LocalizedStringDefinition = {"", "as a family"};
        auto mesh = engine::MakeRef<engine::Mesh>();
        if (c.mesh) node->AddComponent<MeshGraphicDataProvider>()->m_Graphic = mesh;
        if (c.node) element->SetConfig(config);
        // The callback must run even when there is no node to paint from, because a caller waiting
        // for the repaint would otherwise wait for ever.
        bool completed = false;
        element->Repaint([&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_EQ(element->m_StatusText->text(), c.status);
        EXPECT_EQ(element->m_SecondaryText->text(), c.secondaryText);
        // An empty mesh is enough, since the comparison is by identity. It exists in every case,
        // so the check also catches a mesh that appears without a provider.
        EXPECT_EQ(element->m_StatusGraphic->Mesh() == mesh, c.node && c.mesh);
    }
}
