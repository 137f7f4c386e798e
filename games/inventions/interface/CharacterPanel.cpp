// The character row: the panel, its buttons' slides, the toggle's slide and the marker's spin.
#include "games/inventions/interface/CharacterPanel.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/TouchController.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/kit/NotchFixers.h"

#include "games/kit/sprite_ui/UIWidget.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tinkra::Scripts::GUI::MainScene {

using engine::Vector3;

namespace {

// The local x scale of the object's grandparent: the interface's pixels per unit (1 without one).
float GrandparentScale(const engine::Component& c) {
    // Steps up parent by parent, so an object without a parent or grandparent ends at the fallback
    // of 1.
    auto parent = c.transform()->parent();
    auto grandparent = parent ? parent->parent() : nullptr;
    const float s = grandparent ? grandparent->localScale().x : 1.0f;
    // Callers divide by this value, so a zero scale is replaced by 1.
    return s != 0.0f ? s : 1.0f;
}

} // namespace

// [SECTION] Character button ---------------------------------------------------------------------

void SelectCharacterButton::OnClick() {
    if (animating) return;
    auto holder = VumoNavigation::SceneObjectUtil::Find("TouchController");
    auto touch = holder ? holder->GetComponent<TouchControl::TouchController>() : nullptr;
    // The marker is not moved here: CharacterPanel::SelectCharacter does that when the tool
    // controller raises changedActiveCharacter.
    if (touch && targetCharacter) touch->SelectCharacter(targetCharacter, true);
}

void SelectCharacterButton::Show(float delay) {
    // The flag is set before the search, so a positioner that isn't found is not looked for again,
    // and the offset from the first Show serves all later ones.
    if (!m_NotchLooked) {
        m_NotchLooked = true;
        if (!notchPositioner) notchPositioner = FindNotchPositioner(*this);
        // Pixels become local units, with the sign turned. A 68 pixel bar at scale 2 gives -34,
        // and subtracting that below raises the target from 30 to 64.
        if (notchPositioner) notchOffset = -notchPositioner->GetBottomBarOffsetInPixels() / GrandparentScale(*this);
        engine::Debug::Log("Offset: " + std::to_string(notchOffset));
    }
    SlideTo(kShownHeight - notchOffset, delay);
}

// The hidden height takes no bar offset, so the button goes to -50 on any screen.
void SelectCharacterButton::Hide(float delay) { SlideTo(kHiddenHeight, delay); }

void SelectCharacterButton::SlideTo(float height, float delay) {
    // Show and Hide share one named coroutine, so the later call replaces the earlier slide and
    // starts from wherever the button is now. Two running at once would pull it both ways.
    StopCoroutine("Slide");
    Vector3 target = transform()->localPosition();
    target.y = height;
    StartCoroutine("Slide", Slide(target, delay));
}

engine::Routine SelectCharacterButton::Slide(Vector3 target, float delay) {
    // Set before the delay, so taps are ignored while the button waits its turn as well as while
    // it moves.
    animating = true;
    const Vector3 start = transform()->localPosition();
    const Vector3 way = target - start;
    const float length = glm::length(way);
    // A button already at its target skips the delay too; dividing by a zero length would spoil
    // the direction.
    if (length > 0.0f) {
        const Vector3 direction = way / length;
        co_await engine::WaitForSeconds(delay);
        while (true) {
            // Signed distance still to go along the fixed direction. The step is capped by it, so
            // the button can't overshoot: from -50 to 30 is 80 units, about 16 frames of 5 units
            // at 60 frames a second.
            const float left = glm::dot(target - transform()->localPosition(), direction);
            if (left <= 0.0f) break;
            transform()->SetLocalPosition(transform()->localPosition() +
                                          direction * std::min(left, kSlideSpeed * engine::Time::deltaTime()));
            co_await engine::NextFrame{};
        }
    }
    // Lands exactly on the target, whatever rounding the steps have gathered.
    transform()->SetLocalPosition(target);
    animating = false;
}

// [SECTION] Panel ---------------------------------------------------------------------------------

void CharacterPanel::Start() {
    for (const auto& button : characterButtons)
        if (auto b = button ? button->GetComponent<SelectCharacterButton>() : nullptr) b->panel = this;
    auto holder = VumoNavigation::SceneObjectUtil::Find("ToolController");
    auto tools = holder ? holder->GetComponent<TouchControl::ToolController>() : nullptr;
    if (!tools) return;
    // The stored closure holds the controller weakly, so the panel doesn't keep it alive, and the
    // removal is skipped if the controller has gone first.
    engine::WeakRef<TouchControl::ToolController> weak(tools);
    tools->changedActiveCharacter.Add(this, &CharacterPanel::SelectCharacter);
    m_Unsubscribe = [weak, this] {
        if (auto t = weak.Lock()) t->changedActiveCharacter.Remove(this, &CharacterPanel::SelectCharacter);
    };
}

void CharacterPanel::OnDestroy() {
    // Empty when Start found no tool controller, as nothing was subscribed then.
    if (m_Unsubscribe) m_Unsubscribe();
    m_Unsubscribe = nullptr;
}

void CharacterPanel::SelectCharacter(const engine::Ref<Characters::Character>& c) {
    for (const auto& button : characterButtons) {
        auto b = button ? button->GetComponent<SelectCharacterButton>() : nullptr;
        // Matches by the identity of the game object, not by name. A null c matches no button,
        // which leaves the marker where it was.
        if (!b || !c || !b->targetCharacter || b->targetCharacter.get() != c->gameObject().get()) continue;
        if (indicator) {
            indicator->SetActive(true);
            indicator->transform()->SetParent(button->transform(), false);
            // Centres the marker on its new button but keeps its own local z, and so its depth
            // relative to the button.
            indicator->transform()->SetLocalPosition({0, 0, indicator->transform()->localPosition().z});
            engine::SendMessage(*indicator, "MakePixelPerfect", engine::SendMessageOptions::DontRequireReceiver);
        }
        break;
    }
    // Reached with or without a matching button, so the menu hears of every change.
    if (menu) menu->DidSelectCharacter();
}

void CharacterPanel::Show() {
    gameObject()->SetActive(true);
    // An empty entry still uses up its place in the stagger: if the second is null, the first
    // waits 0.05 s and the third 0.15 s.
    for (size_t i = 0; i < characterButtons.size(); ++i)
        if (auto b = characterButtons[i] ? characterButtons[i]->GetComponent<SelectCharacterButton>() : nullptr)
            b->Show(static_cast<float>(i + 1) * kButtonStagger);
}

void CharacterPanel::Hide() {
    // The toggle comes back as the buttons leave. The row's object stays active, so they can
    // finish sliding.
    if (showButton) showButton->Show();
    for (size_t i = 0; i < characterButtons.size(); ++i)
        if (auto b = characterButtons[i] ? characterButtons[i]->GetComponent<SelectCharacterButton>() : nullptr)
            b->Hide(static_cast<float>(i + 1) * kButtonStagger);
}

void CharacterPanel::HideCompletely() {
    Hide();
    // Must follow Hide(), which has just sent the toggle up; the last call decides its direction.
    if (showButton) showButton->Hide();
}

void CharacterPanel::ShowCompletely() {
    // Brings back the toggle alone; the buttons stay down until Show.
    if (showButton) showButton->Show();
}

// [SECTION] Toggle ----------------------------------------------------------------------------------

void ShowCharacters::Prepare() {
    // Runs once, because a second pass would read a height in mid-slide as the rest height and add
    // the bar offset again.
    if (m_Prepared) return;
    m_Prepared = true;
    if (!notchPositioner) notchPositioner = FindNotchPositioner(*this);
    startPositionY = transform()->localPosition().y;
    if (notchPositioner) startPositionY += notchPositioner->GetBottomBarOffsetInPixels() / GrandparentScale(*this);
    if (characterPanelHolder) {
        if (auto p = characterPanelHolder->GetComponent<CharacterPanel>()) {
            panel = p.get();
            // Links both ways, so that the panel's Hide can bring this toggle up.
            p->showButton = SelfRef<ShowCharacters>();
        }
    }
}

void ShowCharacters::Start() {
    Prepare();
    if (startDeactivated) gameObject()->SetActive(false);
}

void ShowCharacters::OnClick() {
    if (animating || !menu) return;
    menu->ShowCharacterMenu();
}

void ShowCharacters::Show() {
    if (!gameObject()->activeInHierarchy()) return;
    // Must come before the move to the hidden height below, or -100 would be recorded as the rest
    // height.
    Prepare();
    // A toggle already on its way up, or resting there, carries on from its present height;
    // otherwise it starts from the bottom, even if it was still sliding down.
    if (!goingUp) {
        Vector3 p = transform()->localPosition();
        p.y = kHiddenHeight;
        transform()->SetLocalPosition(p);
        goingUp = true;
    }
    StopCoroutine("Slide");
    StartCoroutine("Slide", Slide());
}

void ShowCharacters::Hide() {
    // Recorded even for an inactive toggle, so that its next Show starts from the bottom.
    goingUp = false;
    if (!gameObject()->activeInHierarchy()) return;
    StopCoroutine("Slide");
    StartCoroutine("Slide", Slide());
}

engine::Routine ShowCharacters::Slide() {
    animating = true;
    while (true) {
        Vector3 p = transform()->localPosition();
        const float dt = engine::Time::deltaTime();
        bool arrived = false;
        // The direction is read afresh each frame. With a rest height of 30, the 130 units from
        // -100 take 0.65 s up and 0.13 s down.
        if (goingUp) {
            p.y += kUpSpeed * dt;
            if (p.y >= startPositionY) p.y = startPositionY, arrived = true;
        } else {
            p.y -= kDownSpeed * dt;
            if (p.y <= kHiddenHeight) p.y = kHiddenHeight, arrived = true;
        }
        transform()->SetLocalPosition(p);
        co_await engine::NextFrame{};
        // Tested after the wait, so animating stays true for one more frame after arrival and a
        // tap in it is ignored.
        if (arrived) break;
    }
    animating = false;
}

// [SECTION] Marker --------------------------------------------------------------------------------

void SelectedIndicator::Update() {
    // Scaled by the frame time, so a full turn takes 14.4 s at any frame rate.
    transform()->Rotate(Vector3{0, 0, kDegreesPerSecond * engine::Time::deltaTime()}, true);
}

} // namespace Tinkra::Scripts::GUI::MainScene
