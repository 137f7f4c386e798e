// Test support for the forms: an overlay canvas at scale 1 on the 1136 x 640 test screen holding
// a view and a content container anchored at its top, real text fields and drop-downs made by
// the engine's default controls, and typing and keys through SDL events.
#pragma once

#include "ScreensTestSupport.h"

#include "screens/core/View.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchScreenKeyboard.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace screens_test {

class FormsFixture : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::EventSystem::current();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->UpdateRootRect();
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto viewObject = engine::GameObject::Create("View");
        auto viewRect = viewObject->AddComponent<engine::RectTransform>();
        viewRect->SetParent(canvas->transform(), false);
        viewRect->SetAnchors({0, 0}, {1, 1});
        viewRect->SetSizeDelta({0, 0});
        view = viewObject->AddComponent<VumoStore::View>();
        auto contentObject = engine::GameObject::Create("Content");
        content = contentObject->AddComponent<engine::RectTransform>();
        content->SetParent(viewRect, false);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 640});
        content->SetAnchoredPosition({0, 0});
    }

    // A field whose lower-left corner is `pos` pixels from the content's lower left.
    engine::Ref<engine::InputField> MakeField(engine::Vector2 pos, const std::string& placeholder = "") {
        auto go =
            engine::DefaultControls::CreateInputField(engine::DefaultControls::GetStandardResources(), placeholder);
        auto rt = go->transform().As<engine::RectTransform>();
        rt->SetParent(content, false);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({300, 50});
        rt->SetAnchoredPosition(pos);
        return go->GetComponent<engine::InputField>();
    }
    engine::Ref<engine::Dropdown> MakeDropdown(engine::Vector2 pos) {
        auto go = engine::DefaultControls::CreateDropdown(engine::DefaultControls::GetStandardResources());
        auto rt = go->transform().As<engine::RectTransform>();
        rt->SetParent(content, false);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(pos);
        return go->GetComponent<engine::Dropdown>();
    }
    // Focuses a field as a tap would, and lets it take typing.
    void Focus(const engine::Ref<engine::InputField>& field) {
        field->ActivateInputField();
        field->Select();
        Frames(2);
    }

    void Type(const std::string& utf8) {
        size_t i = 0;
        while (i < utf8.size()) {
            size_t n = std::min(utf8.size() - i, sizeof(SDL_TextInputEvent::text) - 1);
            while (n > 0 && i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) --n;
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            std::memcpy(e.text.text, utf8.data() + i, n);
            engine::Input::ProcessEvent(e);
            i += n;
        }
        Frames(1);
    }
    // Presses and releases a key: two frames.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        engine::Input::ProcessEvent(e);
        Frames(1);
        e.type = SDL_KEYUP;
        engine::Input::ProcessEvent(e);
        Frames(1);
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<VumoStore::View> view;
    engine::Ref<engine::RectTransform> content;
};

} // namespace screens_test
