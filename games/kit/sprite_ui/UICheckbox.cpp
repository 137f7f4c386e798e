// Checkboxes: toggles and groups of them, shown by a check widget's alpha.
#include "games/kit/sprite_ui/UICheckbox.h"
#include "games/kit/sprite_ui/InterfaceStatics.h"

#include "engine/core/MessageTable.h"
#include "engine/core/Object.h"
#include "engine/io/ProcessState.h"

namespace GamesKit {
namespace {

UICheckbox* s_CurrentCheckbox = nullptr;
const bool kCheckboxCurrentReset =
    engine::ProcessState::Register(kInterfaceStaticsScope, engine::ProcessState::Stage::Objects,
                                   "GamesKit.UICheckbox.current", [] { s_CurrentCheckbox = nullptr; });

} // namespace

void UICheckbox::RegisterMessages() { engine::MessageTable::Register("OnClick", &UICheckbox::OnClick); }

UICheckbox* UICheckbox::current() { return s_CurrentCheckbox; }

void UICheckbox::Start() {
    if (m_Started) return;
    m_Started = true;
    // The start state is shown, not told.
    m_Checked = startsChecked;
    if (auto sprite = checkSprite.Lock()) sprite->SetAlpha(m_Checked ? 1.0f : 0.0f);
}

void UICheckbox::OnClick() {
    if (!isActiveAndEnabled()) return;
    // In a group a click checks; only a group that may have none checked lets it be clicked off.
    if (radioButtonRoot.Lock() && m_Checked && !optionCanBeNone) return;
    Set(!m_Checked);
}

void UICheckbox::Set(bool checked) {
    if (!m_Started) {
        startsChecked = checked;
        m_Checked = checked;
        return;
    }
    if (checked == m_Checked) return;
    m_Checked = checked;
    if (auto root = radioButtonRoot.Lock(); root && checked) {
        for (const auto& other : root->GetComponentsInChildren<UICheckbox>(true)) {
            if (other.get() != this && other->radioButtonRoot.Lock() == root && other->m_Checked) other->Set(false);
        }
    }
    if (auto sprite = checkSprite.Lock()) sprite->SetAlpha(checked ? 1.0f : 0.0f);
    UICheckbox* previous = s_CurrentCheckbox;
    s_CurrentCheckbox = this;
    if (onStateChange) onStateChange(checked);
    if (auto receiver = eventReceiver.Lock(); receiver && !functionName.empty())
        engine::SendMessage(*receiver, functionName, checked, engine::SendMessageOptions::DontRequireReceiver);
    s_CurrentCheckbox = previous;
}

} // namespace GamesKit
