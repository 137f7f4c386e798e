// AnimationMaker: the editor's authoring aid for catalogue rows, the friend characters' shared one
// (framework/presentation/Characters/RowAuthor.h): while a scene runs, its author plays a rig
// clip, edits eye and mouth keys by hand and watches them on every face part in the scene, then
// writes the row out as an entry of the shared catalogue's table (CatalogueRows.cpp's form) to
// paste in. Nothing in the game calls it. Saving writes only into the developer folder that the
// developer tools set (saveFolder); without one nothing is written, so a children's build never
// leaves the file. Its sound goes through the game's sound front.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/Animations3DClass.h"

#include "framework/presentation/Characters/RowAuthor.h"

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API AnimationMaker : public VumoCharacters::RowAuthor {
public:
    std::string RowText() const override;

protected:
    void PlaySound(const engine::Ref<engine::AudioClip>& clip) override;
};

} // namespace Dolbo
