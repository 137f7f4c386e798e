// The headless runs' finger script: taps, holds and drags read from their text, anything else
// refused with a message naming the item, and a drag's finger sliding from its start to its end, a
// bent one through its points at one speed; a pause and a stored preference read as steps that put
// no finger down;
// a drag from a tagged object starts where the main camera shows what that object draws.
#include "app/startup/TapScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using PipkinApp::ParseTouchScript;
using PipkinApp::ScriptedTouch;
using Phase = PipkinApp::ScriptedTouchEvent::Phase;

TEST(TapScript, ReadsTapsHoldsAndDrags) {
    struct Case {
        const char* text;
        std::vector<ScriptedTouch> want;
    };
    const Case cases[] = {
        {"10:885,340", {{10, 885, 340, 885, 340, 2, false, "", ""}}},
        {"0:1.5,2/30", {{0, 1.5f, 2, 1.5f, 2, 30, false, "", ""}}},
        {"5:100,200>300,400/20", {{5, 100, 200, 300, 400, 20, true, "", ""}}},
        {"5:100,200>300,400", {{5, 100, 200, 300, 400, 2, true, "", ""}}},
        {"1:2,3;40:10,20>30,40/8;90:7,8/4",
         {{1, 2, 3, 2, 3, 2, false, "", ""},
          {40, 10, 20, 30, 40, 8, true, "", ""},
          {90, 7, 8, 7, 8, 4, false, "", ""}}},
        {"7:@Player>30,40/9", {{7, 0, 0, 30, 40, 9, true, "Player", ""}}},
        {"7:5,6>@Victim/9", {{7, 5, 6, 5, 6, 9, true, "", "Victim"}}},
        {"7:@Player>@Victim", {{7, 0, 0, 0, 0, 2, true, "Player", "Victim"}}},
        {"7:back;9:1,2", {{7, 0, 0, 0, 0, 1, false, "", "", true}, {9, 1, 2, 1, 2, 2, false, "", ""}}},
        // Bent drags: the points between the first and the last bend it; either end may be a tag.
        {"5:100,200>300,200>300,500/20", {{5, 100, 200, 300, 500, 20, true, "", "", false, {{300, 200}}}}},
        {"7:@Plant>640,250>120,300>@Goal/9",
         {{7, 0, 0, 120, 300, 9, true, "Plant", "Goal", false, {{640, 250}, {120, 300}}}}},
        {"1:0,0>1,1>2,2>3,3;4:5,6>7,8",
         {{1, 0, 0, 3, 3, 2, true, "", "", false, {{1, 1}, {2, 2}}}, {4, 5, 6, 7, 8, 2, true, "", ""}}},
    };
    for (const auto& c : cases) {
        std::vector<ScriptedTouch> got;
        std::string error;
        ASSERT_TRUE(ParseTouchScript(c.text, got, error)) << c.text << ": " << error;
        ASSERT_EQ(got.size(), c.want.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i) {
            const auto &g = got[i], &w = c.want[i];
            EXPECT_EQ(g.frame, w.frame) << c.text;
            EXPECT_FLOAT_EQ(g.x, w.x) << c.text;
            EXPECT_FLOAT_EQ(g.y, w.y) << c.text;
            EXPECT_FLOAT_EQ(g.toX, w.toX) << c.text;
            EXPECT_FLOAT_EQ(g.toY, w.toY) << c.text;
            EXPECT_EQ(g.held, w.held) << c.text;
            EXPECT_EQ(g.drag, w.drag) << c.text;
            EXPECT_EQ(g.fromTag, w.fromTag) << c.text;
            EXPECT_EQ(g.toTag, w.toTag) << c.text;
            EXPECT_EQ(g.backKey, w.backKey) << c.text;
            EXPECT_EQ(g.via, w.via) << c.text;
            if (g.backKey) {
                EXPECT_TRUE(ScriptedTouchEventsAt(g, g.frame).empty()) << "a key puts no finger down";
            }
        }
    }
}

TEST(TapScript, RefusesMalformedScriptsNamingTheItem) {
    struct Case {
        const char* text;
        const char* item; // named in the message
    };
    const Case cases[] = {
        {"", "''"},
        {"10:885", "'10:885'"},
        {"-1:5,5", "'-1:5,5'"},
        {"10:5,5/0", "'10:5,5/0'"},
        {"10:5,5/", "'10:5,5/'"},
        {"10:5,5>6", "'10:5,5>6'"},
        {"10:5,5>6,7/3x", "'10:5,5>6,7/3x'"},
        {"10:5,5;;20:1,1", "''"},
        {"10:5,5;", "''"},
        {"10:nan,5", "'10:nan,5'"},
        {"99999999999:1,1", "'99999999999:1,1'"},
        {"1:2,3;x:1,1", "'x:1,1'"},
        {"10:@Player", "'10:@Player'"},         // only a drag starts from an object
        {"10:@>5,5/3", "'10:@>5,5/3'"},         // a tag has a name
        {"10:@Player>5/3", "'10:@Player>5/3'"}, // and the drag an end
        {"10:5,5>@/3", "'10:5,5>@/3'"},
        {"10:backs", "'10:backs'"}, // the key's word is all of the item
        {"10:back/3", "'10:back/3'"},
        {"10:5,5>6,7>/3", "'10:5,5>6,7>/3'"},             // a bend has a point
        {"10:5,5>6,7>8/3", "'10:5,5>6,7>8/3'"},           // of two numbers
        {"10:5,5>@Plant>8,8/3", "'10:5,5>@Plant>8,8/3'"}, // a tag only at the end
        {"10:5,5>6,7>8,9>/3", "'10:5,5>6,7>8,9>/3'"},
        {"10:pause", "'10:pause'"}, // a pause says how long the app is away
        {"10:pause/0", "'10:pause/0'"},
        {"10:pause/5x", "'10:pause/5x'"},
        {"10:pref:=1", "'10:pref:=1'"},                                         // a preference has a name
        {"10:pref:zintra_delete_progress", "'10:pref:zintra_delete_progress'"}, // and a value
        {"10:pref:zintra_delete_progress=", "'10:pref:zintra_delete_progress='"},
        {"10:pref:zintra_delete_progress=1.5", "'10:pref:zintra_delete_progress=1.5'"},
        {"10:pref:k=1/3", "'10:pref:k=1/3'"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptedTouch> got;
        std::string error;
        EXPECT_FALSE(ParseTouchScript(c.text, got, error)) << c.text;
        EXPECT_TRUE(got.empty()) << c.text;
        EXPECT_NE(error.find(c.item), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(TapScript, ReadsPausesAndPreferencesThatPutNoFingerDown) {
    struct Case {
        const char* text;
        int frame;
        bool pause;
        int held;
        const char* prefKey;
        int prefValue;
    };
    const Case cases[] = {
        {"40:pause/120", 40, true, 120, "", 0},
        {"0:pause/1", 0, true, 1, "", 0},
        {"45:pref:zintra_delete_progress=1", 45, false, 1, "zintra_delete_progress", 1},
        {"3:pref:volume.level=-20", 3, false, 1, "volume.level", -20},
        {"9:pref:k=0", 9, false, 1, "k", 0},
    };
    for (const auto& c : cases) {
        std::vector<ScriptedTouch> got;
        std::string error;
        ASSERT_TRUE(ParseTouchScript(c.text, got, error)) << c.text << ": " << error;
        ASSERT_EQ(got.size(), 1u) << c.text;
        const auto& g = got[0];
        EXPECT_EQ(g.frame, c.frame) << c.text;
        EXPECT_EQ(g.pause, c.pause) << c.text;
        EXPECT_EQ(g.held, c.held) << c.text;
        EXPECT_EQ(g.prefKey, c.prefKey) << c.text;
        EXPECT_EQ(g.prefValue, c.prefValue) << c.text;
        EXPECT_FALSE(g.drag || g.backKey) << c.text;
        for (int f = c.frame; f <= c.frame + c.held + 1; ++f)
            EXPECT_TRUE(ScriptedTouchEventsAt(g, f).empty()) << c.text << " puts a finger down at " << f;
    }
    // Among fingers, each item keeps its own kind.
    std::vector<ScriptedTouch> script;
    std::string error;
    ASSERT_TRUE(ParseTouchScript("10:5,6;20:pause/30;25:pref:a=2;60:7,8/4", script, error)) << error;
    ASSERT_EQ(script.size(), 4u);
    EXPECT_FALSE(script[0].pause);
    EXPECT_TRUE(script[1].pause);
    EXPECT_EQ(script[2].prefKey, "a");
    EXPECT_TRUE(script[3].prefKey.empty());
    EXPECT_EQ(ScriptedTouchEventsAt(script[3], 60).size(), 1u);
}

TEST(TapScript, DragSlidesInAStraightLineAndLiftsAtTheEnd) {
    std::vector<ScriptedTouch> script;
    std::string error;
    ASSERT_TRUE(ParseTouchScript("10:100,200>300,600/4", script, error));
    const auto& drag = script[0];
    EXPECT_TRUE(ScriptedTouchEventsAt(drag, 9).empty());
    auto down = ScriptedTouchEventsAt(drag, 10);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].phase, Phase::Down);
    EXPECT_FLOAT_EQ(down[0].x, 100);
    auto mid = ScriptedTouchEventsAt(drag, 12);
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_EQ(mid[0].phase, Phase::Move);
    EXPECT_FLOAT_EQ(mid[0].x, 200);
    EXPECT_FLOAT_EQ(mid[0].y, 400);
    auto last = ScriptedTouchEventsAt(drag, 14);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].phase, Phase::Move);
    EXPECT_EQ(last[1].phase, Phase::Up);
    EXPECT_FLOAT_EQ(last[1].x, 300);
    EXPECT_FLOAT_EQ(last[1].y, 600);
    EXPECT_TRUE(ScriptedTouchEventsAt(drag, 15).empty());

    // A tap never moves: down, then up where it came down.
    ASSERT_TRUE(ParseTouchScript("3:5,6", script, error));
    EXPECT_TRUE(ScriptedTouchEventsAt(script[0], 4).empty());
    auto up = ScriptedTouchEventsAt(script[0], 5);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].phase, Phase::Up);
    EXPECT_FLOAT_EQ(up[0].x, 5);
}

TEST(TapScript, BentDragSlidesThroughItsPointsAtOneSpeed) {
    // 30 right then 40 down: 70 pixels over 7 frames, 10 a frame, round the corner at frame 3.
    std::vector<ScriptedTouch> script;
    std::string error;
    ASSERT_TRUE(ParseTouchScript("0:0,0>30,0>30,40/7", script, error)) << error;
    const struct {
        int frame;
        float x, y;
    } moves[] = {{1, 10, 0}, {3, 30, 0}, {4, 30, 10}, {6, 30, 30}, {7, 30, 40}};
    for (const auto& m : moves) {
        const auto events = ScriptedTouchEventsAt(script[0], m.frame);
        ASSERT_FALSE(events.empty()) << m.frame;
        EXPECT_EQ(events[0].phase, Phase::Move) << m.frame;
        EXPECT_NEAR(events[0].x, m.x, 1e-3f) << m.frame;
        EXPECT_NEAR(events[0].y, m.y, 1e-3f) << m.frame;
    }
    const auto last = ScriptedTouchEventsAt(script[0], 7);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].phase, Phase::Up);
    EXPECT_FLOAT_EQ(last[1].x, 30);
    EXPECT_FLOAT_EQ(last[1].y, 40);

    // A bend back over the start still ends at the end; a drag of no length stays where it is.
    ASSERT_TRUE(ParseTouchScript("0:0,0>20,0>0,0>0,10/5;0:5,5>5,5>5,5/2", script, error)) << error;
    const auto back = ScriptedTouchEventsAt(script[0], 2); // 20 of 50 pixels: at the far bend
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0].x, 20, 1e-3f);
    const auto end = ScriptedTouchEventsAt(script[0], 5);
    ASSERT_EQ(end.size(), 2u);
    EXPECT_FLOAT_EQ(end[1].y, 10);
    const auto still = ScriptedTouchEventsAt(script[1], 1);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_FLOAT_EQ(still[0].x, 5);
    EXPECT_FLOAT_EQ(still[0].y, 5);
}

class TapScriptObjects : public engine::testing::EngineFixture {};

// The camera sees 10 units high, centred on (1, 0): the middle of the object's figure, not its
// origin, is where the finger goes down, in pixels from the top left; an object that draws nothing is taken at
// its origin, and a tag nothing carries leaves the drag as it was.
TEST_F(TapScriptObjects, ADragFromATagStartsWhereTheObjectIsDrawn) {
    auto camObject = engine::GameObject::Create("Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({1, 0, -10});
    auto camera = camObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    const float w = float(camera->pixelWidth()), h = float(camera->pixelHeight()), unit = h / 10.0f;
    ASSERT_GT(h, 0.0f);

    auto figure = engine::GameObject::Create("Figure");
    figure->SetTag("Player");
    figure->transform()->SetPosition({3, -2, 0});
    std::vector<ScriptedTouch> script;
    std::string error;
    ASSERT_TRUE(ParseTouchScript("5:@Player>10,10/4", script, error)) << error;
    ASSERT_TRUE(PipkinApp::FindTaggedEnds(script[0], h));
    EXPECT_NEAR(script[0].x, w / 2 + 2 * unit, 0.5f);
    EXPECT_NEAR(script[0].y, h / 2 + 2 * unit, 0.5f);

    // A body one unit up from the origin: its middle is what a finger picks, not a part that draws
    // nothing (as a renderer without a mesh).
    figure->AddComponent<engine::MeshRenderer>();
    auto body = engine::GameObject::Create("Body");
    body->transform()->SetParent(figure->transform(), false);
    body->transform()->SetLocalPosition({0, 1, 0});
    body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    body->AddComponent<engine::MeshRenderer>();
    ASSERT_TRUE(PipkinApp::FindTaggedEnds(script[0], h));
    EXPECT_NEAR(script[0].x, w / 2 + 2 * unit, 0.5f);
    EXPECT_NEAR(script[0].y, h / 2 + 1 * unit, 0.5f);
    const auto down = ScriptedTouchEventsAt(script[0], 5);
    ASSERT_EQ(down.size(), 1u);
    EXPECT_NEAR(down[0].y, h / 2 + 1 * unit, 0.5f);

    // To a tagged object: the drag ends at its origin when it draws nothing.
    auto goal = engine::GameObject::Create("Goal");
    goal->SetTag("Victim");
    goal->transform()->SetPosition({-1, 3, 0});
    ASSERT_TRUE(ParseTouchScript("5:@Player>@Victim/4", script, error)) << error;
    ASSERT_TRUE(PipkinApp::FindTaggedEnds(script[0], h));
    EXPECT_NEAR(script[0].y, h / 2 + 1 * unit, 0.5f);
    EXPECT_NEAR(script[0].toX, w / 2 - 2 * unit, 0.5f);
    EXPECT_NEAR(script[0].toY, h / 2 - 3 * unit, 0.5f);

    // Either end missing leaves the whole drag as it was.
    for (const char* text : {"5:@Spider>10,10/4", "5:@Player>@Spider/4"}) {
        ASSERT_TRUE(ParseTouchScript(text, script, error)) << error;
        ScriptedTouch before = script[0];
        EXPECT_FALSE(PipkinApp::FindTaggedEnds(script[0], h)) << text;
        EXPECT_FLOAT_EQ(script[0].x, before.x) << text;
        EXPECT_FLOAT_EQ(script[0].toX, before.toX) << text;
    }
}

// A button on the interface's layer, drawn by the interface's own camera over the world (the main
// camera leaves that layer out): the finger goes where that camera shows it, in its corner, not where
// the main camera would put its world place; a figure on both cameras' layers is taken through the
// main camera.
TEST_F(TapScriptObjects, ATagOnTheInterfacesLayerIsFoundThroughTheCameraThatDrawsIt) {
    constexpr int kUiLayer = 5;
    auto world = engine::GameObject::Create("WorldCamera");
    world->SetTag("MainCamera");
    world->transform()->SetPosition({100, 0, -10});
    auto main = world->AddComponent<engine::Camera>();
    main->SetOrthographic(true);
    main->SetOrthographicSize(5.0f);
    main->SetCullingMask(~(1 << kUiLayer));
    auto ui = engine::GameObject::Create("UiCamera");
    ui->transform()->SetPosition({0, 0, -10});
    auto uiCamera = ui->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetOrthographicSize(5.0f);
    uiCamera->SetCullingMask(1 << kUiLayer);
    uiCamera->SetDepth(1.0f);
    const float w = float(uiCamera->pixelWidth()), h = float(uiCamera->pixelHeight()), unit = h / 10.0f;
    ASSERT_GT(h, 0.0f);

    // The button's picture is a child on the interface's layer, up and left of the middle.
    auto button = engine::GameObject::Create("Button");
    button->SetTag("Respawn");
    button->SetLayer(kUiLayer);
    button->transform()->SetPosition({-3, 4, 0});
    auto face = engine::GameObject::Create("Face");
    face->SetLayer(kUiLayer);
    face->transform()->SetParent(button->transform(), false);
    face->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    face->AddComponent<engine::MeshRenderer>();
    const struct {
        const char* name;
        int layer;
        float x, y; // the expected place, in pixels from the top left
    } cases[] = {
        {"on the interface's layer: through its camera", kUiLayer, w / 2 - 3 * unit, h / 2 - 4 * unit},
        {"on the world's layer: through the main camera", 0, w / 2 - 103 * unit, h / 2 - 4 * unit},
        {"on a layer both draw: through the one that has it in view", 6, w / 2 - 3 * unit, h / 2 - 4 * unit},
    };
    // (both cameras draw layer 6; the button lies out of the main camera's view, in the other's)
    uiCamera->SetCullingMask((1 << kUiLayer) | (1 << 6));
    std::vector<ScriptedTouch> script;
    std::string error;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetLayer(c.layer);
        face->SetLayer(c.layer);
        ASSERT_TRUE(ParseTouchScript("5:@Respawn>@Respawn/2", script, error)) << error;
        ASSERT_TRUE(PipkinApp::FindTaggedEnds(script[0], h));
        EXPECT_NEAR(script[0].x, c.x, 0.5f);
        EXPECT_NEAR(script[0].y, c.y, 0.5f);
        EXPECT_NEAR(script[0].toX, c.x, 0.5f);
    }
}

} // namespace
