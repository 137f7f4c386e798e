// A cell's frame (GridComponentBorder.h).
#include "games/elements_lab/table/GridComponentBorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace Zintra {

// Holds the pieces of a cell's frame and decides which renderer serves each corner. FindPieces
// fills empty slots by pairing this list with kPieceNames by index, so both must keep the same
// order. InitBorders then chooses a square or soft piece for each corner, and the Enable methods
// switch the chosen sets. The list holds pointers to the members, so writing through it changes
// the border itself.
std::array<engine::Ref<engine::Renderer>*, 17> GridComponentBorder::Pieces() {
    return {&PickedUL,     &PickedUR,     &PickedLL,      &PickedLR,      &EvolvedUL,     &EvolvedUR,
            &EvolvedLL,    &EvolvedLR,    &SoftEvolvedUL, &SoftEvolvedUR, &SoftEvolvedLL, &SoftEvolvedLR,
            &SoftPickedUL, &SoftPickedUR, &SoftPickedLL,  &SoftPickedLR,  &Evolvable};
}

void GridComponentBorder::Awake() { FindPieces(); }

void GridComponentBorder::FindPieces() {
    if (piecesFound) return;
    piecesFound = true;
    // Pieces the template did not hand over are found among the children by their names.
    auto pieces = Pieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (*pieces[i]) continue;
        if (auto child = transform()->Find(kPieceNames[i])) *pieces[i] = child->GetComponent<engine::Renderer>();
    }
    // Soft corners are the starting choice and stay in use until InitBorders is called.
    picked = {SoftPickedUL, SoftPickedUR, SoftPickedLL, SoftPickedLR};
    evolved = {SoftEvolvedUL, SoftEvolvedUR, SoftEvolvedLL, SoftEvolvedLR};
    EnableAll(false);
}

void GridComponentBorder::OnDestroy() {
    for (auto* piece : Pieces()) *piece = nullptr;
    picked = {};
    evolved = {};
}

// Goes through all the pieces, not just the chosen corners, so a piece that is no longer chosen
// cannot stay lit.
void GridComponentBorder::EnableAll(bool enable) {
    for (auto* piece : Pieces())
        if (*piece) (*piece)->SetEnabled(enable);
}

void GridComponentBorder::EnablePickedRenderers(bool enable) {
    for (auto& r : picked)
        if (r) r->SetEnabled(enable);
}

void GridComponentBorder::EnableEvolvedRenderers(bool enable) {
    for (auto& r : evolved)
        if (r) r->SetEnabled(enable);
}

void GridComponentBorder::EnableEvolvableRenderers(bool enable) {
    if (Evolvable) Evolvable->SetEnabled(enable);
}

void GridComponentBorder::InitBorders(bool evolvedU, bool evolvedD, bool evolvedL, bool evolvedR) {
    // Must come first: a later Awake then finds piecesFound set and does not put the soft corners
    // back over the choice made here.
    FindPieces();
    // In the order UL, UR, LL, LR. With only the upper neighbour evolved this is true, true,
    // false, false: square on top, soft below.
    const bool square[4] = {evolvedU || evolvedL, evolvedU || evolvedR, evolvedD || evolvedL, evolvedD || evolvedR};
    const engine::Ref<engine::Renderer> squarePicked[4] = {PickedUL, PickedUR, PickedLL, PickedLR};
    const engine::Ref<engine::Renderer> squareEvolved[4] = {EvolvedUL, EvolvedUR, EvolvedLL, EvolvedLR};
    const engine::Ref<engine::Renderer> softPicked[4] = {SoftPickedUL, SoftPickedUR, SoftPickedLL, SoftPickedLR};
    const engine::Ref<engine::Renderer> softEvolved[4] = {SoftEvolvedUL, SoftEvolvedUR, SoftEvolvedLL, SoftEvolvedLR};
    for (int c = 0; c < 4; ++c) {
        picked[c] = square[c] ? squarePicked[c] : softPicked[c];
        evolved[c] = square[c] ? squareEvolved[c] : softEvolved[c];
    }
    EnableAll(false);
}

} // namespace Zintra
