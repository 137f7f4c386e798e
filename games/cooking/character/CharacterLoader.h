// CharacterLoader: puts the chosen character into the kitchen's main scene. As it wakes it loads the
// model of CharacterChoice::CharacterToLoad ("Character/Girl_rig", "Character/Boy_rig",
// "Character/Monster_rig"), falling back to the girl when the model is missing or the choice is no
// character (logged), places it at its own position and gives it its eater: the controller with its
// taste table ("Tastes/<Girl|Boy|Monster>.asset") and sound bank ("Audio/Character/<Name>.json"),
// the gaze on its eye, neck and head bones, and the mouth with its two colliders. The character is
// drawn only while the character view is the tool shown.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/CharacterChoice.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class SkinnedModel;
} // namespace engine

namespace Brasko {

class CharacterController;

class GAMES_COOKING_API CharacterLoader : public GamesKit::Zuduze::SingleBehaviour<CharacterLoader> {
public:
    engine::Ref<engine::GameObject> character;
    // The character actually built (the girl after a fallback).
    Character loaded = Character::GIRL;

    void Awake() override;
    void Update() override;

    // The model path of a character ("Character/Girl_rig"); the girl's for a value outside 0..2.
    static std::string ModelPath(int character);
    // The character a stored choice gives: itself for 0..2, else the girl (logged).
    static Character Checked(Character choice);
    // Gives a model's tree its eater (the parts the loader adds), for `who`.
    static engine::Ref<CharacterController> MakeEater(const engine::Ref<engine::GameObject>& model, Character who);

private:
    bool shown_ = true;
};

} // namespace Brasko
