// PortraitAppHelper: the one saved screen state.
#include "hosting/project/PortraitAppHelper.h"

#include "engine/core/Debug.h"

#include <array>
#include <optional>

namespace PipkinApp::Content {

namespace {
// Holds the values as they stood before the first entry; the flags keep the order of the
// initializer in TransitionIntoPortraitApp, and leaving reads them back by the same index.
struct Saved {
    engine::ScreenOrientation orientation = engine::ScreenOrientation::Unknown;
    std::array<bool, 4> autorotate{}; // portrait, upside down, landscape left, landscape right
};
// An empty optional means the screen is not in portrait mode. The optional is allocated once and
// not freed, so it stays usable while other statics are destroyed at exit.
std::optional<Saved>& SavedScreen() {
    static auto* state = new std::optional<Saved>();
    return *state;
}
} // namespace

void PortraitAppHelper::TransitionIntoPortraitApp() {
    using engine::Screen;
    // Reading the screen again here would record the forced values, four false flags and Portrait,
    // and lose the real ones. The setters below still run, so a repeated entry forces portrait
    // again.
    if (SavedScreen()) {
        engine::Debug::LogWarning("[PortraitAppHelper] Already in portrait; keeping the screen state saved first.");
    } else {
        SavedScreen() = Saved{Screen::orientation(),
                              {Screen::autorotateToPortrait(), Screen::autorotateToPortraitUpsideDown(),
                               Screen::autorotateToLandscapeLeft(), Screen::autorotateToLandscapeRight()}};
    }
    Screen::SetAutorotateToPortrait(false);
    Screen::SetAutorotateToPortraitUpsideDown(false);
    Screen::SetAutorotateToLandscapeLeft(false);
    Screen::SetAutorotateToLandscapeRight(false);
    Screen::SetOrientation(engine::ScreenOrientation::Portrait);
}

void PortraitAppHelper::TransitionOutOfPortraitApp() {
    using engine::Screen;
    if (!SavedScreen()) {
        engine::Debug::LogWarning("[PortraitAppHelper] No saved screen state to restore; leaving the screen as it is.");
        return;
    }
    // Copied out before the reset, which destroys the stored value. With the state cleared, a
    // second leave takes the warning path instead of restoring twice.
    Saved saved = *SavedScreen();
    SavedScreen().reset();
    Screen::SetAutorotateToPortrait(saved.autorotate[0]);
    Screen::SetAutorotateToPortraitUpsideDown(saved.autorotate[1]);
    Screen::SetAutorotateToLandscapeLeft(saved.autorotate[2]);
    Screen::SetAutorotateToLandscapeRight(saved.autorotate[3]);
    Screen::SetOrientation(saved.orientation);
}

bool PortraitAppHelper::HasSavedState() { return SavedScreen().has_value(); }

void PortraitAppHelper::ResetForTesting() { SavedScreen().reset(); }

} // namespace PipkinApp::Content
