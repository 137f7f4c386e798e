// The plant lab entered from its tile as a child enters it: the intro, the title and, once the play
// button has come up, a tap on it; the loader then opens the lab. The base of the game's hosted
// fixtures.
#pragma once

#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/TitleScenes.h"

#include "app/startup/tests/HostedGameFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Gruvio {

class PlantTitleFixture : public pipkin_test::HostedGameFixture {
protected:
    static bool TitleIsIdle() {
        auto title = TitleController::Current();
        return title && title->state() == TitleController::State::Idle;
    }
    // Where the title's play button shows on screen (the middle of the screen without one).
    static engine::Vector2 PlayButtonOnScreen() {
        auto title = TitleController::Current();
        if (!title || !title->playButton || !title->guiCamera) return {640.0f, 360.0f};
        const auto p = title->guiCamera->WorldToScreenPoint(title->playButton->transform()->position());
        return {p.x, p.y};
    }
    void TapScreen(engine::Vector2 at) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(3);
    }
    // Into the game from its tile, until the title waits for play.
    void EnterTitle() {
        EnterGame("Gruvio");
        ASSERT_TRUE(FramesUntil(&TitleIsIdle, 30.0)) << "the title's play button has come up";
        Frames(30); // the button has grown in
    }
    // Into the game from its tile and past the title with a tap on play.
    void EnterPastTitle() {
        EnterTitle();
        TapScreen(PlayButtonOnScreen());
    }
};

} // namespace Gruvio
