// One scene switch at a time, in the game entered from its tile: a switch asked for while another
// runs (a second tap on a place, a treatment's end while its curtain still closes, a way out
// over the clouds) is refused with one warning and changes nothing of the running switch,
// which ends where it was going; a switch asked for after it has ended runs.
#include "games/animal_doctor/scenes/tests/HealSceneHosting.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"

#include <string>

namespace Pawlo {
namespace {

using testing::HealSceneHosting;

class SceneSwitchRefusal : public HealSceneHosting {};

TEST_F(SceneSwitchRefusal, ASwitchAskedForWhileOneRunsIsRefusedAndLogged) {
    EnterGame("Pawlo");
    ASSERT_TRUE(FramesUntil([] { return SettledOn(SceneNames::Menu); }, 60.0));
    auto play = engine::Object::FindObjectOfType<GUI_Button_Play>();
    ASSERT_TRUE(play);
    play->NotifyTouchFinish();
    RunSwitch();
    ASSERT_TRUE(SettledOn(SceneNames::CharacterSelect));
    auto* gui = GUI_Controller::GUIController;
    ASSERT_TRUE(gui);

    struct Case {
        const char* to;
        TransitionType type;
        const char* second; // asked for a few frames into the first
        TransitionType secondType;
    } cases[] = {
        {"_Heal_Leguan", TransitionType::Curtain, "_Heal_Cat", TransitionType::Curtain},
        {SceneNames::CharacterSelect, TransitionType::Clouds, "_Heal_Dog", TransitionType::Curtain},
        {"_Heal_Worm", TransitionType::Curtain, SceneNames::Feeding, TransitionType::Stars},
        {SceneNames::CharacterSelect, TransitionType::Clouds, SceneNames::Menu, TransitionType::Fade},
    };
    int refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.to) + " then " + c.second);
        GUI_Controller::SwitchScene(c.to, c.type, false, false);
        ASSERT_TRUE(gui->switching());
        // The second ask in the same frame as the first, and again as the curtain closes.
        GUI_Controller::SwitchScene(c.second, c.secondType, false, false);
        Frames(5);
        GUI_Controller::SwitchScene(c.second, c.secondType, false, false);
        refused += 2;
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused: the switch to"), refused);
        EXPECT_EQ(gui->newScene, c.to) << "the running switch keeps its way";
        EXPECT_EQ(gui->UseTransitionType, c.type);
        RunSwitch();
        ASSERT_TRUE(SettledOn(c.to)) << "it ends where it was going";
        Frames(5);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.to) << "and no second switch follows";
        EXPECT_FALSE(gui->switching());
    }
    // After the last one ends, a switch runs again.
    GUI_Controller::SwitchScene(SceneNames::CharacterSelect, TransitionType::Clouds, false, false);
    EXPECT_TRUE(gui->switching());
    RunSwitch();
    EXPECT_TRUE(SettledOn(SceneNames::CharacterSelect));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused: the switch to"), refused);
    Home();
}

} // namespace
} // namespace Pawlo
