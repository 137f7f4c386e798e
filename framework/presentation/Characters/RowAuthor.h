// RowAuthor: the friend characters' authoring aid for catalogue rows, under each host's
// AnimationMaker (which picks where the sound goes and the form the row is written in). While a scene runs, its author
// plays a rig clip, edits eye and mouth keys by hand and watches them on every face part in the scene, then writes the
// row out as text to paste into the catalogue. Nothing in the game calls it. Saving writes only into the developer
// folder that the developer tools set (saveFolder); without one nothing is written, so a children's build never leaves
// the file.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Characters/CatalogueRow.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteAnimator.h"

#include <filesystem>
#include <string>
#include <vector>

namespace VumoCharacters {

class FRAMEWORK_PRESENTATION_API RowAuthor : public engine::Component {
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
    // The text Save appends, in the host's form.
    virtual std::string RowText() const = 0;

    void Start() override;
    void Update() override;

protected:
    // Plays the authored sound when its delay has passed: a one-shot on the main camera's audio
    // source; a host may send it through its own sound front.
    virtual void PlaySound(const engine::Ref<engine::AudioClip>& clip);
};

} // namespace VumoCharacters
