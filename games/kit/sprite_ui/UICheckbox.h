// UICheckbox: a button that is checked or not, shown by its check widget's alpha (1 checked, 0
// not; the start state is shown without being told). A click (the interface camera's "OnClick") toggles it; in a group
// (checkboxes sharing a radioButtonRoot) a click only checks it, unchecking the others, unless optionCanBeNone lets the
// checked one be clicked off. Each change calls onStateChange and sends functionName to
// eventReceiver (no receiver required) with the new state; current() names the checkbox whose
// change is being told.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "games/kit/sprite_ui/UIWidget.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UICheckbox : public engine::Component {
public:
    engine::WeakRef<UIWidget> checkSprite;
    bool startsChecked = false;
    engine::WeakRef<engine::Transform> radioButtonRoot;
    bool optionCanBeNone = false;
    engine::WeakRef<engine::GameObject> eventReceiver;
    std::string functionName = "OnActivate";
    std::function<void(bool)> onStateChange;

    bool isChecked() const { return m_Checked; }
    // Sets the state (a no-op when it is already so), telling the listeners.
    void Set(bool checked);
    // The checkbox whose change is being told now; null outside that.
    static UICheckbox* current();

    static void RegisterMessages();

protected:
    void Start() override;

private:
    void OnClick();
    bool m_Checked = false;
    bool m_Started = false;
};

} // namespace GamesKit
