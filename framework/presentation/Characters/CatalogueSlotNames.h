// The names of the friend characters' 83 catalogue entries, in declaration order (the order of
// CatalogueEntries()), each marked a single row or a set of alternative rows. A host that keeps the
// entries in statics of its own expands the list with two macros of its own, one for a row's name
// and one for a set's:
//
//     #define HOST_ROW(name) static inline Animations3DRow name;
//     #define HOST_SET(name) static inline Animations3DSet name;
//     VUMO_CATALOGUE_SLOTS(HOST_ROW, HOST_SET)
//
// so the character maker's editor and the home menu's preview declare the same slots from one list.
#pragma once

// clang-format off
#define VUMO_CATALOGUE_SLOTS(ROW, SET) \
    SET(Standby) \
    ROW(PoseChestStart) \
    ROW(PoseChestLoop) \
    ROW(PoseChestStop) \
    ROW(PoseLeftArmStart) \
    ROW(PoseLeftArmLoop) \
    ROW(PoseLeftArmStop) \
    ROW(PoseRightArmStart) \
    ROW(PoseRightArmLoop) \
    ROW(PoseRightArmStop) \
    ROW(PoseHeadStart) \
    ROW(PoseHeadLoop) \
    ROW(PoseHeadStop) \
    ROW(PoseLegsStart) \
    ROW(PoseLegsLoop) \
    ROW(PoseLegsStop) \
    ROW(PoseHeadLoop2) \
    ROW(PoseHeadLoop3) \
    ROW(PoseHeadLoop4) \
    ROW(PoseHeadLoop5) \
    ROW(PoseHeadLoop6) \
    ROW(PoseChestLoop2) \
    ROW(PoseLeftArmLoop2) \
    ROW(PoseLeftArmLoop3) \
    ROW(PoseLeftArmLoop4) \
    ROW(PoseRightArmLoop2) \
    ROW(PoseRightArmLoop3) \
    ROW(PoseRightArmLoop4) \
    ROW(PoseLegsLoop2) \
    ROW(PoseLegsLoop3) \
    SET(Intro4_Falling) \
    SET(Intro5_Falling) \
    SET(Intro_Pointing1) \
    SET(Intro_Pointing2) \
    SET(Intro_Pointing3) \
    SET(CharacterIdle3Breathing1) \
    ROW(CharacterIdle8Breathing2) \
    SET(CharacterIdle1Looking) \
    SET(CharacterIdle2Scratch) \
    ROW(CharacterIdle4LegScratch) \
    ROW(CharacterIdle5Giggle) \
    SET(CharacterIdle6WaveRHand) \
    ROW(CharacterIdle7Laugh1) \
    ROW(CharacterIdle9Sneeze1) \
    ROW(CharacterIdle10Singing1) \
    ROW(CharacterIdle11Dangle1) \
    SET(CharacterIdle12Looking2) \
    SET(CharacterIdle13Looking3) \
    ROW(CharacterIdle14Tiger) \
    ROW(CharacterIdle15Boxing) \
    ROW(PoseChestReaction) \
    ROW(PoseChestReaction2) \
    ROW(PoseLeftArmReaction) \
    ROW(PoseLeftArmReaction2) \
    ROW(PoseRightArmReaction) \
    ROW(PoseRightArmReaction2) \
    SET(PoseArmsReaction) \
    SET(PoseLeftLegReaction) \
    ROW(PoseRightLegReaction) \
    ROW(PoseLegsReaction) \
    ROW(PoseHeadReaction) \
    ROW(PoseHeadReaction2) \
    SET(PoseReactionHopjive) \
    ROW(PoseReactionApplause) \
    SET(RotateReactionSmall1) \
    SET(RotateReactionSmall2) \
    SET(RotateReactionSmall3) \
    SET(RotateReactionBig1) \
    SET(RotateReactionBig2) \
    ROW(Ending_Hand) \
    ROW(Ending_DoubleHandWave) \
    ROW(Ending_Salute) \
    ROW(Ending_SadWave) \
    ROW(Ending_HandWave) \
    ROW(Ending_GrumpyHand) \
    ROW(Intro_BowHandLap) \
    ROW(Intro_Namaste) \
    ROW(Intro_BowHandSide) \
    ROW(Intro_StretchLegs) \
    ROW(Intro_StretchBody) \
    ROW(Intro_StretchArms) \
    ROW(Intro_WaveHand) \
    ROW(Intro_WaveFinger)
// clang-format on
