// The scene data readers: the art's own layout and figure read whole; texts a scene could not lay
// out safely refused with a reason and an empty record.
#include "games/animal_doctor/scenes/SceneData.h"

#include <gtest/gtest.h>

#include <string>

namespace Pawlo {
namespace {

// The sound text that the refusal cases edit. Replace finds its targets letter by letter, so a
// change of spacing or key order here breaks those cases. Rooms are counted from 0: "Mus" in room
// 1 stands in R2.svg. There is no backgroundRight, which the test expects to read as an empty
// material.
const char* kLayout = R"({"roomWidth": 10, "rooms": ["R1.svg", "R2.svg"],
  "places": [{"name": "Cat", "room": 0, "position": [-2.4, -3.1]},
             {"name": "Mus", "room": 1, "position": [1, -3.1]}],
  "radio": {"picture": "Radio.svg", "room": 0, "position": [0, -1.7]},
  "clock": {"picture": "Clock.svg", "hourHand": "H.svg", "minuteHand": "M.svg", "room": 1, "position": [2, 1]},
  "parallax": [{"picture": "Plant.svg", "room": 1, "position": [4, -4], "multiplier": -0.12}],
  "skies": [{"picture": "Sky.svg", "room": 0, "position": [0, 2.5]}],
  "backgroundLeft": {"material": "CharSelBackLeft", "size": [5, 10]}})";

// Three frames give the indexes 0 to 2, and a range includes both its ends: "Idle" plays frames 0
// and 1, "Select" the single frame 2. "Select" also leaves out AnimLoop, so a text without it must
// still be read.
const char* kFigure = R"({"name": "Cat", "healed": true, "frames": ["a.svg", "b.svg", "c.svg"],
  "pixelsPerUnit": 1, "pivot": [0.5, 0.04],
  "ranges": [{"AnimationName": "Idle", "AnimStartFrame": 0, "AnimEndFrame": 1, "AnimLoop": true, "AnimFPS": 6},
             {"AnimationName": "Select", "AnimStartFrame": 2, "AnimEndFrame": 2, "AnimFPS": 10}],
  "collider": {"type": "circle", "radius": 150, "offset": [0, 170]}})";

// Edits the first occurrence only and returns a changed copy. A target that isn't found fails the
// test, since the unedited text would be a sound one and the case would check nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // EXPECT rather than ASSERT, as gtest's fatal checks can't be used in a function that returns
    // a value.
    EXPECT_NE(at, std::string::npos) << from;
    // Calling replace at npos would throw, so a missing target leaves the text as it was.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(SceneData, TheLayoutReadsWholeAndEveryUnsafeEditIsRefused) {
    RoomLayout layout;
    std::string error;
    ASSERT_TRUE(ReadRoomLayout(kLayout, layout, error)) << error;
    EXPECT_EQ(layout.rooms.size(), 2u);
    // Fatal, because places[1] is read next.
    ASSERT_EQ(layout.places.size(), 2u);
    EXPECT_EQ(layout.places[1].name, "Mus");
    EXPECT_EQ(layout.places[1].room, 1);
    EXPECT_TRUE(layout.hasRadio && layout.hasClock);
    EXPECT_FLOAT_EQ(layout.parallax.at(0).multiplier, -0.12f);
    // The text names only "CharSelBackLeft"; the reader derives this second name by adding "_HD".
    EXPECT_EQ(layout.backgroundLeft.materialHD, "CharSelBackLeft_HD");
    EXPECT_TRUE(layout.backgroundRight.material.empty());

    struct Case {
        const char* what;
        std::string text;
    };
    // Each case spoils one thing in a sound text, so the refusal can be traced to it. Room edits
    // include the start of the position to pick out one place: "position": [1 belongs to "Mus"
    // alone, while the clock and the plant are in room 1 too. With two rooms, 2 is the first index
    // past the end. The last case adds a closing brace, so the text remains valid JSON and is
    // refused for the shape of places, not as a parse error.
    const Case cases[] = {
        {"not JSON", "{\"rooms\": ["},
        {"not an object", "[1, 2]"},
        {"no rooms", Replace(kLayout, R"(["R1.svg", "R2.svg"])", "[]")},
        {"a room that is no name", Replace(kLayout, R"("R2.svg")", "7")},
        {"a place past the rooms", Replace(kLayout, R"("room": 1, "position": [1)", R"("room": 2, "position": [1)")},
        {"a place in no whole room",
         Replace(kLayout, R"("room": 1, "position": [1)", R"("room": 0.5, "position": [1)")},
        {"a negative room", Replace(kLayout, R"("room": 0, "position": [-2.4)", R"("room": -1, "position": [-2.4)")},
        {"the same animal twice", Replace(kLayout, R"("name": "Mus")", R"("name": "Cat")")},
        {"a place without a name", Replace(kLayout, R"("name": "Mus")", R"("name": "")")},
        {"a position that is no pair", Replace(kLayout, "[-2.4, -3.1]", "[-2.4]")},
        {"a position far away", Replace(kLayout, "[-2.4, -3.1]", "[-2.4, 1e30]")},
        {"a room width of 0", Replace(kLayout, R"("roomWidth": 10)", R"("roomWidth": 0)")},
        {"a room width that is text", Replace(kLayout, R"("roomWidth": 10)", R"("roomWidth": "10")")},
        {"a clock without hands", Replace(kLayout, R"("hourHand": "H.svg", )", "")},
        {"a wild parallax", Replace(kLayout, R"("multiplier": -0.12)", R"("multiplier": 1e9)")},
        {"places that are no list", Replace(kLayout, R"("places": [)", R"("places": {"a": [)") + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoomLayout refused;
        // Filled beforehand to show that a refusal empties the record it was given, not merely
        // that it adds nothing.
        refused.rooms = {"left over"};
        EXPECT_FALSE(ReadRoomLayout(c.text, refused, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(refused.rooms.empty() && refused.places.empty()) << "nothing half read";
    }
}

TEST(SceneData, AFigureReadsWholeAndItsUnsafeEditsAreRefused) {
    FigureData figure;
    std::string error;
    ASSERT_TRUE(ReadFigure(kFigure, figure, error)) << error;
    EXPECT_TRUE(figure.healed);
    EXPECT_EQ(figure.frames.size(), 3u);
    // Fatal, because ranges[1] is read next.
    ASSERT_EQ(figure.ranges.size(), 2u);
    EXPECT_EQ(figure.ranges[1].AnimationName, "Select");
    EXPECT_TRUE(figure.hasCollider);
    EXPECT_FLOAT_EQ(figure.colliderRadius, 150.0f);
    EXPECT_FLOAT_EQ(figure.colliderOffset.y, 170.0f);

    // The edited range ends at frame 3 where the last index is 2. The healed case shows that 1 is
    // not taken for true. As with the layout, the added brace keeps the last text valid JSON, so
    // it is the type of ranges that is refused.
    const std::string cases[] = {
        Replace(kFigure, R"(["a.svg", "b.svg", "c.svg"])", "[]"),              // no frames
        Replace(kFigure, R"("AnimEndFrame": 2)", R"("AnimEndFrame": 3)"),      // a range past the frames
        Replace(kFigure, R"("AnimStartFrame": 0)", R"("AnimStartFrame": -1)"), // a frame below 0
        Replace(kFigure, R"("radius": 150)", R"("radius": 0)"),                // a collider of no size
        Replace(kFigure, R"("radius": 150)", R"("radius": -4)"),               // a negative radius
        Replace(kFigure, R"("type": "circle")", R"("type": "box")"),           // a collider not read
        Replace(kFigure, R"("pixelsPerUnit": 1)", R"("pixelsPerUnit": 0)"),    // no scale
        Replace(kFigure, R"("healed": true)", R"("healed": 1)"),               // a flag that is a number
        Replace(kFigure, R"("name": "Cat")", R"("name": "")"),                 // no name
        Replace(kFigure, R"("ranges": [)", R"("ranges": {"x": [)") + "}",      // ranges that are no list
    };
    for (const auto& text : cases) {
        // These cases carry no label, so the whole edited text is printed with a failure.
        SCOPED_TRACE(text);
        FigureData refused;
        EXPECT_FALSE(ReadFigure(text, refused, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(refused.frames.empty() && refused.ranges.empty());
    }
}

TEST(SceneData, CurtainsAndThePanelRefuseClipsTheyCannotPlay) {
    // Only "Stars" is given, so the other set of curtains must come back empty without the text
    // being refused.
    const std::string curtains = R"({"clips": {"Close": 0.8, "Open": 0.8}, "curtains": {"Stars": [
        {"picture": "S.svg", "closed": [0, -5.6], "open": [0, 6], "depth": 0}]}})";
    CurtainData data;
    std::string error;
    ASSERT_TRUE(ReadCurtains(curtains, data, error)) << error;
    EXPECT_EQ(data.stars.size(), 1u);
    EXPECT_TRUE(data.curtain.empty());
    // The record is used again for the refused texts, so what was read into it is checked before
    // this point. A clip length below 0 is refused, and so is an end position with one number
    // instead of two.
    EXPECT_FALSE(ReadCurtains(Replace(curtains, R"("Close": 0.8)", R"("Close": -1)"), data, error));
    EXPECT_FALSE(ReadCurtains(Replace(curtains, R"("open": [0, 6])", R"("open": [0])"), data, error));

    // Each key starts with its time, which has to rise from key to key and stay within the clip's
    // seconds. A key exactly at the end is allowed: both clips finish with one, at 1 and at 0.6.
    const std::string panel = R"({"picture": "P.svg", "buttons": {
        "FlerpHomeButton": {"picture": "H.svg", "position": [-1.6, -0.9]},
        "FlerpRestartButton": {"picture": "R.svg", "position": [1.6, -0.9]}},
      "clips": {"ResetButtonEnter": {"seconds": 1, "keys": [[0, -3], [0.7, 3.4], [1, 3]]},
                "ResetButtonAway": {"seconds": 0.6, "keys": [[0, 3], [0.6, -3]]}}})";
    NightPanelData night;
    ASSERT_TRUE(ReadNightPanel(panel, night, error)) << error;
    EXPECT_EQ(night.enter.keys.size(), 3u);
    EXPECT_FLOAT_EQ(night.restartPosition.x, 1.6f);
    // Swapping the last two keys gives the times 0, 1, 0.7. All of them lie within the 1 second
    // clip, so only their order can be the cause of the refusal.
    EXPECT_FALSE(ReadNightPanel(Replace(panel, "[0.7, 3.4], [1, 3]", "[1, 3], [0.7, 3.4]"), night, error))
        << "keys out of order";
    // The times 0 and 0.9 still rise, but 0.9 is beyond the clip's 0.6 seconds.
    EXPECT_FALSE(ReadNightPanel(Replace(panel, "[0.6, -3]", "[0.9, -3]"), night, error)) << "a key past the clip";
    // Both buttons are looked up by name, so renaming one counts as leaving it out.
    EXPECT_FALSE(ReadNightPanel(Replace(panel, R"("FlerpRestartButton")", R"("Other")"), night, error));
}

} // namespace
} // namespace Pawlo
