// The intro: the log hook, the frame rate, the analytics switch-off and the way on.
#include "games/animal_doctor/systems/Intro.h"

#include "games/animal_doctor/systems/GUI_Controller.h"
#include "games/animal_doctor/systems/LogHandler.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Application.h"

namespace Pawlo {

void Intro::Start() {
    LogHandler::Init();
    engine::Application::SetTargetFrameRate(60);
}

void Intro::DisableEngineAnalytics() { GamesKit::EngineAnalyticsOff::SwitchOff(); }

void MainSceneStarter::Start() {
    if (auto* gui = GUI_Controller::GUIController) gui->StartSpitOutSomeCharactersMate();
}

} // namespace Pawlo
