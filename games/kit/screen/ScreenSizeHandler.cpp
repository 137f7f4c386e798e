// The screen-size watch (see the header).
#include "games/kit/screen/ScreenSizeHandler.h"

#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"

namespace GamesKit {

namespace {

// Compares the live screen size with one process-wide record and raises an event when they differ.
// Size, ratio and subscribers live in that one record, so the reset at the Services stage drops
// the subscribers along with the size.
struct ScreenSizeState {
    int width = 0, height = 0;
    float aspect = 0.0f;
    ScreenSizeHandler::OnAspectRatioChange event;
};

ScreenSizeState& SizeState() {
    static ScreenSizeState state;
    return state;
}

const bool kScreenSizeStateReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "games kit: screen size handler", [] { SizeState() = {}; });

} // namespace

ScreenSizeHandler::OnAspectRatioChange& ScreenSizeHandler::onAspectRatioChange() { return SizeState().event; }
float ScreenSizeHandler::aspectRatio() { return SizeState().aspect; }
int ScreenSizeHandler::previousWidth() { return SizeState().width; }
int ScreenSizeHandler::previousHeight() { return SizeState().height; }

void ScreenSizeHandler::StoreScreenSize() {
    auto& s = SizeState();
    s.width = engine::Screen::width();
    s.height = engine::Screen::height();
    // The casts keep the fraction: 1920 x 1080 gives 1.78, not 1. A height of zero gives 0.
    s.aspect = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 0.0f;
}

bool ScreenSizeHandler::CheckScreenSize() {
    auto& s = SizeState();
    if (engine::Screen::width() == s.width && engine::Screen::height() == s.height) return false;
    if (s.event.Empty()) return false;
    // Stored first, so subscribers already read the new ratio and a check made inside one finds no
    // difference.
    StoreScreenSize();
    s.event.Invoke();
    return true;
}

} // namespace GamesKit
