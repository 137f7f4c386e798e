// GridComponentBorder: a cell's frame, four corners in four sets (picked, evolved, and their soft
// round forms) and the mark of a cell the current element can evolve into. An evolved cell's
// corner is square where a neighbour on one of its sides is evolved too (so evolved neighbours
// join into one shape) and round where the cell stands open; the square pieces are then used in
// place of the round ones. Every piece starts off; the table switches the sets on.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <array>

namespace engine {
class Renderer;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API GridComponentBorder : public engine::Component {
public:
    engine::Ref<engine::Renderer> PickedUL, PickedUR, PickedLL, PickedLR;
    engine::Ref<engine::Renderer> EvolvedUL, EvolvedUR, EvolvedLL, EvolvedLR;
    engine::Ref<engine::Renderer> SoftEvolvedUL, SoftEvolvedUR, SoftEvolvedLL, SoftEvolvedLR;
    engine::Ref<engine::Renderer> SoftPickedUL, SoftPickedUR, SoftPickedLL, SoftPickedLR;
    engine::Ref<engine::Renderer> Evolvable;

    // The pieces' names among the border's children (corners UL, UR, LL, LR in each set).
    static constexpr std::array<const char*, 17> kPieceNames{
        "PickedUL",     "PickedUR",     "PickedLL",      "PickedLR",      "EvolvedUL",     "EvolvedUR",
        "EvolvedLL",    "EvolvedLR",    "SoftEvolvedUL", "SoftEvolvedUR", "SoftEvolvedLL", "SoftEvolvedLR",
        "SoftPickedUL", "SoftPickedUR", "SoftPickedLL",  "SoftPickedLR",  "Evolvable"};

    void Awake() override;
    void OnDestroy() override;
    // Takes the pieces not handed over from the children by their names (once).
    void FindPieces();

    void EnableAll(bool enable);
    void EnablePickedRenderers(bool enable);
    void EnableEvolvedRenderers(bool enable);
    void EnableEvolvableRenderers(bool enable);
    void InitBorders(bool evolvedU, bool evolvedD, bool evolvedL, bool evolvedR);

    // The piece the border uses in each corner (UL, UR, LL, LR) of the picked and evolved sets.
    const std::array<engine::Ref<engine::Renderer>, 4>& PickedCorners() const { return picked; }
    const std::array<engine::Ref<engine::Renderer>, 4>& EvolvedCorners() const { return evolved; }
    // Every piece, in kPieceNames order.
    std::array<engine::Ref<engine::Renderer>*, 17> Pieces();

private:
    bool piecesFound = false;
    std::array<engine::Ref<engine::Renderer>, 4> picked, evolved;
};

} // namespace Zintra
