// AnimationMaker: the authoring aid for catalogue rows. While a scene runs, its author plays a rig
// clip, edits eye and mouth keys by hand and watches them on every face part in the scene, then
// writes the row out as a catalogue table entry (CatalogueRows.cpp's form) to paste in. Nothing
// in the game calls it. Saving writes only into the developer folder that the developer tools
// set (saveFolder); without one nothing is written, so a children's build never leaves the file.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/Animations3DClass.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteAnimator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API AnimationMaker : public engine::Component {
public:
    // Where Save appends "AnimSave.txt"; empty (the default): Save writes nothing.
    static inline std::filesystem::path saveFolder;

    float timer = 0;
    std::string anim3D;
    engine::Ref<engine::AudioClip> sound;
    float soundDelay = 0;
    std::vector<Expressions> faceExprEyes;
    std::vector<float> anim2dTimeEyes;
    std::vector<Expressions> faceExprMouth;
    std::vector<float> anim2dTimeMouth;
    bool play = false;
    engine::Ref<engine::Animation> anim;
    int selAnim = 0;
    std::vector<bool> hasPlayedEyes;
    std::vector<bool> hasPlayedMouth;
    bool hasPlayedSound = false;
    std::vector<std::string> anim2DEyes;
    std::vector<std::string> anim2DMouth;
    std::vector<engine::Ref<engine::SpriteAnimator>> eyeSprites;
    std::vector<engine::Ref<engine::SpriteAnimator>> eyebrowSprites;
    std::vector<engine::Ref<engine::SpriteAnimator>> mouthSprites;

    // Plays `anim3D` once from its start with the edited keys on every face part of the scene.
    void PlayAnim();
    void StopAnim();
    // Appends the edited row to saveFolder/"AnimSave.txt"; false when nothing was written.
    bool Save();
    // The text Save appends.
    std::string RowText() const;

    void Start() override;
    void Update() override;
};

} // namespace Dolbo
