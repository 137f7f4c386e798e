// Fuzz target: the animal doctor's scene data readers (the waiting room's layout, a figure's or a
// loader's description, the curtains, the night panel), each given the same bytes. Properties
// checked: a refused text gives a reason and leaves its record empty; an accepted layout has rooms,
// a room width above 0, every place and piece in a room that exists, no animal twice and only
// finite places; an accepted figure has frames, every range inside them and a collider of some
// size; accepted curtains and panel clips have finite lengths of 0 or more and keys in order
// inside their clip.
#include "FuzzSupport.h"

#include "games/animal_doctor/scenes/SceneData.h"

#include <cmath>
#include <set>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

namespace {

bool Finite(engine::Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

void CheckLayout(const std::string& text) {
    Pawlo::RoomLayout layout;
    std::string error;
    if (!Pawlo::ReadRoomLayout(text, layout, error)) {
        if (error.empty()) pipkin::fuzz::Fail("a refused layout gives no reason");
        if (!layout.rooms.empty() || !layout.places.empty()) pipkin::fuzz::Fail("a refused layout leaves entries");
        return;
    }
    const int rooms = static_cast<int>(layout.rooms.size());
    if (rooms == 0) pipkin::fuzz::Fail("a layout without rooms was accepted");
    if (!(layout.roomWidth > 0.0f) || !std::isfinite(layout.roomWidth)) pipkin::fuzz::Fail("a room of no width");
    std::set<std::string> names;
    for (const auto& place : layout.places) {
        if (place.room < 0 || place.room >= rooms) pipkin::fuzz::Fail("a place outside the rooms");
        if (!Finite(place.position)) pipkin::fuzz::Fail("a place that is not finite");
        if (place.name.empty() || !names.insert(place.name).second) pipkin::fuzz::Fail("a place without its own name");
    }
    auto piece = [&](const Pawlo::RoomLayout::Piece& p) {
        if (p.room < 0 || p.room >= rooms) pipkin::fuzz::Fail("a piece outside the rooms");
        if (!Finite(p.position) || !std::isfinite(p.multiplier)) pipkin::fuzz::Fail("a piece that is not finite");
    };
    for (const auto& p : layout.skies) piece(p);
    for (const auto& p : layout.parallax) piece(p);
    if (layout.hasRadio) piece(layout.radio);
    if (layout.hasClock) piece(layout.clock);
}

void CheckFigure(const std::string& text) {
    Pawlo::FigureData figure;
    std::string error;
    if (!Pawlo::ReadFigure(text, figure, error)) {
        if (error.empty()) pipkin::fuzz::Fail("a refused figure gives no reason");
        if (!figure.frames.empty() || !figure.ranges.empty()) pipkin::fuzz::Fail("a refused figure leaves frames");
        return;
    }
    const int frames = static_cast<int>(figure.frames.size());
    if (frames == 0) pipkin::fuzz::Fail("a figure without frames was accepted");
    for (const auto& r : figure.ranges)
        if (r.AnimStartFrame < 0 || r.AnimEndFrame < 0 || r.AnimStartFrame >= frames || r.AnimEndFrame >= frames)
            pipkin::fuzz::Fail("a range outside the frames was accepted");
    if (figure.hasCollider && !(figure.colliderRadius > 0.0f)) pipkin::fuzz::Fail("a collider of no size");
    if (!(figure.pixelsPerUnit > 0.0f)) pipkin::fuzz::Fail("a figure of no scale");
}

void CheckClip(const Pawlo::NightPanelData::Clip& clip) {
    if (!std::isfinite(clip.seconds) || clip.seconds < 0.0f) pipkin::fuzz::Fail("a clip of no length");
    float last = -1.0f;
    for (const auto& key : clip.keys) {
        if (key.time < last || key.time > clip.seconds || !std::isfinite(key.value))
            pipkin::fuzz::Fail("a key out of order or past its clip");
        last = key.time;
    }
}

void CheckGui(const std::string& text) {
    Pawlo::CurtainData curtains;
    std::string error;
    if (Pawlo::ReadCurtains(text, curtains, error)) {
        if (!std::isfinite(curtains.closeSeconds) || curtains.closeSeconds < 0.0f ||
            !std::isfinite(curtains.openSeconds) || curtains.openSeconds < 0.0f)
            pipkin::fuzz::Fail("a curtain clip of no length");
    } else if (error.empty() || !curtains.curtain.empty() || !curtains.stars.empty()) {
        pipkin::fuzz::Fail("refused curtains without a reason, or with pieces left");
    }
    Pawlo::NightPanelData panel;
    if (Pawlo::ReadNightPanel(text, panel, error)) {
        CheckClip(panel.enter);
        CheckClip(panel.away);
    } else if (error.empty() || !panel.enter.keys.empty()) {
        pipkin::fuzz::Fail("a refused panel without a reason, or with keys left");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(pipkin::fuzz::Bytes(data, size));
    CheckLayout(text);
    CheckFigure(text);
    CheckGui(text);
    return 0;
}
