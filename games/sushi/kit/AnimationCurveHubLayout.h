// The tuning curve collection's layout: every group of the hub and its curves, in order. Each
// group visits its members by their authored names (Visit), which the reader walks.
#pragma once

#include "games/sushi/kit/AnimationCurves.h"

#include "engine/core/AnimationCurve.h"

#include <vector>

namespace Maroki {

// How a table food answers an impact.
enum class FoodFeel { Normal = 0, Bouncy = 1, Hard = 2 };

// One entry of the food group's list: a feel and the curve that belongs to it. It has no Visit of
// its own; HubMemberReader reads its two keys by hand, so a field added here also needs a line
// there.
struct FoodFeelCurves {
    // The reader sets this before it keeps an entry and drops an entry without a known feel, so
    // the default shows only in entries built in code.
    FoodFeel foodFeel = FoodFeel::Normal;
    // Optional in the JSON. An entry that gives just its feel is still kept, with this curve
    // empty, and GetFeelCurves will return it. A caller that gets a non-null entry can therefore
    // still find nothing authored in it.
    NormalizedVector2AnimationCurve impactReactionScaleCurve;
};

// The groups, each named as the part of the game that plays its curves.
namespace curve_groups {

// Shows the pattern the groups share: default-made curves plus a Visit that hands out each one
// with its JSON key. The group knows nothing of JSON itself; the visitor decides what to do with a
// member, and gets it by reference so that it can fill it in place.
struct General {
    engine::AnimationCurve slowTimeCurve;
    engine::AnimationCurve remapExtrusionUVMapCurve;

    // The visitor is called as the same object for every member, so state it carries lasts over
    // the whole walk. Visit is not const, so a group reached through a const hub cannot be walked
    // with it.
    template <class V>
    void Visit(V&& v) {
        // The string is the key looked up in the JSON. A field without such a line still compiles,
        // but its curve is never filled, and an asset that authors it gets a warning that there is
        // no such member.
        v("slowTimeCurve", slowTimeCurve);
        v("remapExtrusionUVMapCurve", remapExtrusionUVMapCurve);
    }
};

// Twelve plain curves, each authored as one stored curve. As they share one type, the compiler
// cannot tell them apart: a key paired with the wrong field would load the curve into the wrong
// place without a warning.
struct Accessories {
    engine::AnimationCurve appearCurve;
    engine::AnimationCurve appearScaleCurve;
    engine::AnimationCurve disappearScaleCurve;
    engine::AnimationCurve touchStartCurve;
    engine::AnimationCurve touchEndCurve;
    engine::AnimationCurve placeCurve;
    engine::AnimationCurve grabCurve;
    engine::AnimationCurve scaleCurve;
    // The food group has a member of the same name. The two do not clash, because names are looked
    // up and collected per group: one is accessories.fallOffCurve in the log, the other
    // food.fallOffCurve.
    engine::AnimationCurve fallOffCurve;
    engine::AnimationCurve highlightCurve;
    engine::AnimationCurve bounceHintCurve;
    engine::AnimationCurve toolGUIAppearCurve;

    // The calls follow the order of the fields. The order of keys in the JSON does not matter,
    // since the reader looks each name up; the order here decides just the order in which warnings
    // about malformed members appear.
    template <class V>
    void Visit(V&& v) {
        v("appearCurve", appearCurve);
        v("appearScaleCurve", appearScaleCurve);
        v("disappearScaleCurve", disappearScaleCurve);
        v("touchStartCurve", touchStartCurve);
        v("touchEndCurve", touchEndCurve);
        v("placeCurve", placeCurve);
        v("grabCurve", grabCurve);
        v("scaleCurve", scaleCurve);
        v("fallOffCurve", fallOffCurve);
        v("highlightCurve", highlightCurve);
        v("bounceHintCurve", bounceHintCurve);
        v("toolGUIAppearCurve", toolGUIAppearCurve);
    }
};

// Four plain curves. An asset may give any subset: with just touchLerpCurve authored, the other
// three stay empty and no warning is logged, because the reader reports unknown or malformed
// members and not absent ones.
struct Tools {
    engine::AnimationCurve touchLerpCurve;
    engine::AnimationCurve cuttingSpeedToStrengthCurve;
    engine::AnimationCurve cuttingSlowTimeCurve;
    engine::AnimationCurve cutTrailReachTargetCurve;

    // To add a curve, add the field above and its line here; the hub, the reader and Deserialize
    // need no change, as they work on whole groups. This holds for the curve types already in use,
    // since a new type also needs a ReadCurve that accepts it.
    template <class V>
    void Visit(V&& v) {
        v("touchLerpCurve", touchLerpCurve);
        v("cuttingSpeedToStrengthCurve", cuttingSpeedToStrengthCurve);
        v("cuttingSlowTimeCurve", cuttingSlowTimeCurve);
        v("cutTrailReachTargetCurve", cutTrailReachTargetCurve);
    }
};

// The largest group, and one that mixes plain, two-axis, three-axis and normalised curves. The
// field's type picks the ReadCurve that parses it, so changing a type here also changes the JSON
// form an asset must use for that member.
struct Tray {
    engine::AnimationCurve openCurve;
    engine::AnimationCurve closeCurve;
    engine::AnimationCurve showTrayButtonCurve;
    engine::AnimationCurve hideTrayButtonCurve;
    engine::AnimationCurve hideTemporalPlateCurve;
    engine::AnimationCurve shadowAppearCurve;
    engine::AnimationCurve shadowDisappearCurve;
    engine::AnimationCurve highlightAppearScaleCurve;
    engine::AnimationCurve highlightAppearAlphaCurve;
    engine::AnimationCurve highlightAppearRotationCurve;
    engine::AnimationCurve highlightAppearRotationLoopCurve;
    engine::AnimationCurve highlightDisappearScaleCurve;
    engine::AnimationCurve highlightDisappearAlphaCurve;
    engine::AnimationCurve highlightDisappearRotationCurve;
    engine::AnimationCurve foodScaleRemappingCurve;
    // Three separate curves under x, y and z, with optional sign flags, and no timeCurve. This is
    // the form to use for the Vector3AnimationCurve members; the normalised ones below take a
    // different object.
    Vector3AnimationCurve hoveringFoodRotationCurve;
    engine::AnimationCurve trashCanLidPopUpCurve;
    // The normalised form has a timeCurve beside its x, y and z. The lid curve just above is a
    // plain one, so these neighbours need different JSON even though their names differ by one
    // word.
    NormalizedVector3AnimationCurve trashCanLidPopUpOffsetCurve;
    NormalizedVector3AnimationCurve trashCanLidPopUpRotationCurve;
    engine::AnimationCurve trashCanLidFallDownCurve;
    engine::AnimationCurve trashCanAlphaForTrashModeBackgroundCurve;
    engine::AnimationCurve trashCanAlphaForNormalModeBackgroundCurve;
    engine::AnimationCurve trashCanPrepareThrowFoodAnimationTimeCurve;
    // The prepare-throw members are four three-axis curves after one plain time curve, whereas the
    // throw members that follow are normalised and carry a timeCurve of their own. Copying an
    // authored object from one set to the other does not fit the type.
    Vector3AnimationCurve trashCanPrepareThrowFoodLidOffsetCurve;
    Vector3AnimationCurve trashCanPrepareThrowFoodLidRotationCurve;
    Vector3AnimationCurve trashCanPrepareThrowFoodBinRotationCurve;
    Vector3AnimationCurve trashCanPrepareThrowFoodBinScaleCurve;
    NormalizedVector3AnimationCurve trashCanThrowFoodOffsetCurve;
    NormalizedVector3AnimationCurve trashCanThrowFoodRotationCurve;
    NormalizedVector3AnimationCurve trashCanThrowFoodScaleCurve;
    // A plain curve after three normalised ones: its JSON is the stored curve itself, not an
    // object of axes.
    engine::AnimationCurve trashCanThrowFoodRemovePrepareFoodAnimationCurve;
    engine::AnimationCurve activateTrashCanModeOffsetCurve;
    engine::AnimationCurve deactivateTrashCanModeOffsetCurve;
    // This and the next member have the same type and differ by the word NormalPlate. If their
    // strings in Visit were exchanged, everything would still compile and load, with each curve
    // driving the other's motion.
    NormalizedVector3AnimationCurve foodCountChangeTrayFoodOffsetScaleTransitionCurve;
    NormalizedVector3AnimationCurve foodCountChangeTrayFoodNormalPlateOffsetScaleTransitionCurve;
    engine::AnimationCurve foodCountChangeTrayFoodShadowTransitionCurve;
    // From here to the shadow curves the members are plain curves, and many are told apart by a
    // few words such as Vertical, Horizontal, NormalPlate or TemporaryPlate. When one is added or
    // renamed, compare the whole name, as a near miss in the JSON is left out with a warning.
    engine::AnimationCurve foodCountChangeTrayFoodOverallScaleBasedOnAmountCurve;
    engine::AnimationCurve foodCountChangeTrayFoodOverallOffsetBasedOnAmountCurve;
    engine::AnimationCurve foodCountChangeTrayFoodOffsetBasedOnAmountCurve;
    engine::AnimationCurve foodCountChangeTrayFoodVerticalOffsetBasedOnAmountCurve;
    engine::AnimationCurve trayFoodOffsetDistributionCurve;
    engine::AnimationCurve trayFoodVerticalOffsetNormalPlateBasedOnAmountCurve;
    engine::AnimationCurve trayFoodHorizontalOffsetDistributionCurve;
    engine::AnimationCurve trayFoodHorizontalOffsetNormalPlateBasedOnAmountCurve;
    engine::AnimationCurve trayFoodRotationDistributionCurve;
    engine::AnimationCurve trayFoodTemporaryPlateOffsetDistributionCurve;
    engine::AnimationCurve trayFoodTemporaryPlateVerticalOffsetNormalPlateBasedOnAmountCurve;
    engine::AnimationCurve trayFoodTemporaryPlateHorizontalOffsetDistributionCurve;
    engine::AnimationCurve trayFoodTemporaryPlateHorizontalOffsetNormalPlateBasedOnAmountCurve;
    engine::AnimationCurve trayFoodTemporaryPlateRotationDistributionCurve;
    engine::AnimationCurve trayFoodShadowStrengthBasedOnAmountCurve;
    engine::AnimationCurve trayFoodShadowStrengthDistributionCurve;
    // Bounce and appear are normalised three-axis curves, while the disappear curve two lines down
    // is a plain one, so the three cannot share an authored object.
    NormalizedVector3AnimationCurve trashCanInsideBitsThrowFoodBounceScaleCurve;
    NormalizedVector3AnimationCurve trashCanInsideBitsAppearScaleCurve;
    engine::AnimationCurve trashCanInsideBitsDisappearScaleCurve;
    engine::AnimationCurve trashCanInsideBitsThrowFoodColorCurve;
    engine::AnimationCurve trashCanInsideBitsOffsetDueToFoodAmountCurve;
    // Two axes here, with rotation, scale and bounce as separate plain curves. They are
    // independent members: authoring the path alone leaves the other three empty and they read 0,
    // including the scale.
    Vector2AnimationCurve foodJumpToPlateCurve;
    engine::AnimationCurve foodJumpToPlateRotationCurve;
    engine::AnimationCurve foodJumpToPlateScaleCurve;
    engine::AnimationCurve foodJumpToPlateBounceCurve;
    // The word Curve stands twice in this name and both belong to the key. Shortened to
    // foodJumpToPlateCurve it would name a different member, the two-axis curve above, and be read
    // as that.
    engine::AnimationCurve foodJumpToPlateCurveWhileTrayTransitionCurve;
    Vector3AnimationCurve foodBouncePlateReactionRotationCurve;
    Vector2AnimationCurve foodJumpToSceneCurve;
    engine::AnimationCurve foodJumpToSceneRotationCurve;
    engine::AnimationCurve foodJumpToSceneScaleCurve;
    engine::AnimationCurve foodJumpToSceneDirectlyScaleCurve;
    // The two transitions between scene and tray take x and y curves without a timeCurve, unlike
    // the normalised curve that follows them.
    Vector2AnimationCurve foodTransitionFromSceneToTrayScaleCurve;
    Vector2AnimationCurve foodTransitionFromTrayToSceneScaleCurve;
    // One of three places that use the normalised two-axis form; the others are the impact
    // reaction of a food feel and the frying pan's oil scale. Its object has timeCurve, x and y.
    NormalizedVector2AnimationCurve foodDisappearScaleCurve;
    engine::AnimationCurve subTrayShowOffsetCurve;
    engine::AnimationCurve subTrayHideOffsetCurve;

    // Visits the same members in the same order as the declarations, which makes a missing line
    // easy to spot by reading both lists side by side. Nothing in the code checks that the two
    // agree.
    template <class V>
    void Visit(V&& v) {
        v("openCurve", openCurve);
        v("closeCurve", closeCurve);
        v("showTrayButtonCurve", showTrayButtonCurve);
        v("hideTrayButtonCurve", hideTrayButtonCurve);
        v("hideTemporalPlateCurve", hideTemporalPlateCurve);
        v("shadowAppearCurve", shadowAppearCurve);
        v("shadowDisappearCurve", shadowDisappearCurve);
        v("highlightAppearScaleCurve", highlightAppearScaleCurve);
        v("highlightAppearAlphaCurve", highlightAppearAlphaCurve);
        v("highlightAppearRotationCurve", highlightAppearRotationCurve);
        v("highlightAppearRotationLoopCurve", highlightAppearRotationLoopCurve);
        v("highlightDisappearScaleCurve", highlightDisappearScaleCurve);
        v("highlightDisappearAlphaCurve", highlightDisappearAlphaCurve);
        v("highlightDisappearRotationCurve", highlightDisappearRotationCurve);
        v("foodScaleRemappingCurve", foodScaleRemappingCurve);
        v("hoveringFoodRotationCurve", hoveringFoodRotationCurve);
        v("trashCanLidPopUpCurve", trashCanLidPopUpCurve);
        v("trashCanLidPopUpOffsetCurve", trashCanLidPopUpOffsetCurve);
        v("trashCanLidPopUpRotationCurve", trashCanLidPopUpRotationCurve);
        v("trashCanLidFallDownCurve", trashCanLidFallDownCurve);
        v("trashCanAlphaForTrashModeBackgroundCurve", trashCanAlphaForTrashModeBackgroundCurve);
        v("trashCanAlphaForNormalModeBackgroundCurve", trashCanAlphaForNormalModeBackgroundCurve);
        v("trashCanPrepareThrowFoodAnimationTimeCurve", trashCanPrepareThrowFoodAnimationTimeCurve);
        v("trashCanPrepareThrowFoodLidOffsetCurve", trashCanPrepareThrowFoodLidOffsetCurve);
        v("trashCanPrepareThrowFoodLidRotationCurve", trashCanPrepareThrowFoodLidRotationCurve);
        v("trashCanPrepareThrowFoodBinRotationCurve", trashCanPrepareThrowFoodBinRotationCurve);
        v("trashCanPrepareThrowFoodBinScaleCurve", trashCanPrepareThrowFoodBinScaleCurve);
        v("trashCanThrowFoodOffsetCurve", trashCanThrowFoodOffsetCurve);
        v("trashCanThrowFoodRotationCurve", trashCanThrowFoodRotationCurve);
        v("trashCanThrowFoodScaleCurve", trashCanThrowFoodScaleCurve);
        v("trashCanThrowFoodRemovePrepareFoodAnimationCurve", trashCanThrowFoodRemovePrepareFoodAnimationCurve);
        v("activateTrashCanModeOffsetCurve", activateTrashCanModeOffsetCurve);
        v("deactivateTrashCanModeOffsetCurve", deactivateTrashCanModeOffsetCurve);
        v("foodCountChangeTrayFoodOffsetScaleTransitionCurve", foodCountChangeTrayFoodOffsetScaleTransitionCurve);
        // Key and field are on separate lines for the long names. They are still one call, so move
        // or delete both lines together.
        v("foodCountChangeTrayFoodNormalPlateOffsetScaleTransitionCurve",
          foodCountChangeTrayFoodNormalPlateOffsetScaleTransitionCurve);
        v("foodCountChangeTrayFoodShadowTransitionCurve", foodCountChangeTrayFoodShadowTransitionCurve);
        v("foodCountChangeTrayFoodOverallScaleBasedOnAmountCurve",
          foodCountChangeTrayFoodOverallScaleBasedOnAmountCurve);
        v("foodCountChangeTrayFoodOverallOffsetBasedOnAmountCurve",
          foodCountChangeTrayFoodOverallOffsetBasedOnAmountCurve);
        v("foodCountChangeTrayFoodOffsetBasedOnAmountCurve", foodCountChangeTrayFoodOffsetBasedOnAmountCurve);
        v("foodCountChangeTrayFoodVerticalOffsetBasedOnAmountCurve",
          foodCountChangeTrayFoodVerticalOffsetBasedOnAmountCurve);
        v("trayFoodOffsetDistributionCurve", trayFoodOffsetDistributionCurve);
        v("trayFoodVerticalOffsetNormalPlateBasedOnAmountCurve", trayFoodVerticalOffsetNormalPlateBasedOnAmountCurve);
        v("trayFoodHorizontalOffsetDistributionCurve", trayFoodHorizontalOffsetDistributionCurve);
        v("trayFoodHorizontalOffsetNormalPlateBasedOnAmountCurve",
          trayFoodHorizontalOffsetNormalPlateBasedOnAmountCurve);
        v("trayFoodRotationDistributionCurve", trayFoodRotationDistributionCurve);
        v("trayFoodTemporaryPlateOffsetDistributionCurve", trayFoodTemporaryPlateOffsetDistributionCurve);
        // The key names the temporary plate's vertical curve; the horizontal one follows two calls
        // later with the same type. The pairing of string and field is the one thing that keeps
        // them apart.
        v("trayFoodTemporaryPlateVerticalOffsetNormalPlateBasedOnAmountCurve",
          trayFoodTemporaryPlateVerticalOffsetNormalPlateBasedOnAmountCurve);
        v("trayFoodTemporaryPlateHorizontalOffsetDistributionCurve",
          trayFoodTemporaryPlateHorizontalOffsetDistributionCurve);
        v("trayFoodTemporaryPlateHorizontalOffsetNormalPlateBasedOnAmountCurve",
          trayFoodTemporaryPlateHorizontalOffsetNormalPlateBasedOnAmountCurve);
        v("trayFoodTemporaryPlateRotationDistributionCurve", trayFoodTemporaryPlateRotationDistributionCurve);
        v("trayFoodShadowStrengthBasedOnAmountCurve", trayFoodShadowStrengthBasedOnAmountCurve);
        v("trayFoodShadowStrengthDistributionCurve", trayFoodShadowStrengthDistributionCurve);
        v("trashCanInsideBitsThrowFoodBounceScaleCurve", trashCanInsideBitsThrowFoodBounceScaleCurve);
        v("trashCanInsideBitsAppearScaleCurve", trashCanInsideBitsAppearScaleCurve);
        v("trashCanInsideBitsDisappearScaleCurve", trashCanInsideBitsDisappearScaleCurve);
        v("trashCanInsideBitsThrowFoodColorCurve", trashCanInsideBitsThrowFoodColorCurve);
        v("trashCanInsideBitsOffsetDueToFoodAmountCurve", trashCanInsideBitsOffsetDueToFoodAmountCurve);
        v("foodJumpToPlateCurve", foodJumpToPlateCurve);
        v("foodJumpToPlateRotationCurve", foodJumpToPlateRotationCurve);
        v("foodJumpToPlateScaleCurve", foodJumpToPlateScaleCurve);
        v("foodJumpToPlateBounceCurve", foodJumpToPlateBounceCurve);
        v("foodJumpToPlateCurveWhileTrayTransitionCurve", foodJumpToPlateCurveWhileTrayTransitionCurve);
        v("foodBouncePlateReactionRotationCurve", foodBouncePlateReactionRotationCurve);
        v("foodJumpToSceneCurve", foodJumpToSceneCurve);
        v("foodJumpToSceneRotationCurve", foodJumpToSceneRotationCurve);
        v("foodJumpToSceneScaleCurve", foodJumpToSceneScaleCurve);
        v("foodJumpToSceneDirectlyScaleCurve", foodJumpToSceneDirectlyScaleCurve);
        v("foodTransitionFromSceneToTrayScaleCurve", foodTransitionFromSceneToTrayScaleCurve);
        v("foodTransitionFromTrayToSceneScaleCurve", foodTransitionFromTrayToSceneScaleCurve);
        v("foodDisappearScaleCurve", foodDisappearScaleCurve);
        v("subTrayShowOffsetCurve", subTrayShowOffsetCurve);
        v("subTrayHideOffsetCurve", subTrayHideOffsetCurve);
    }
};

// The group GetFeelCurves reads from. Besides its curves it holds a list of entries by feel, which
// the reader fills in a branch of its own rather than through ReadCurve.
struct Food {
    // The five lerp members to the scene are normalised three-axis curves, and so is the one to
    // the box from the tray. That last one has a plain vertical curve beside it, which is authored
    // as a member of its own.
    NormalizedVector3AnimationCurve lerpToSceneFromBoxTRSCurve;
    NormalizedVector3AnimationCurve lerpToSceneFromTrayTRSCurve;
    NormalizedVector3AnimationCurve lerpGraphicsToSceneFromTrayTRSCurve;
    NormalizedVector3AnimationCurve lerpGraphicsToSceneFromTrayWithTouchTRSCurve;
    NormalizedVector3AnimationCurve lerpToSceneFromFoodShaperTRSCurve;
    // Keys are case-sensitive, and this one has Pickup where the next has PickUp. Authored with
    // the other's capital, either key would be unknown: warned about, left out, and the curve
    // would read 0.
    engine::AnimationCurve fakeDepthPickupHeightCurve;
    // The name is a stored key, so field, Visit string and assets have to agree on it letter by
    // letter. Changing the string alone would make the key in existing assets unknown and leave
    // this curve empty.
    NormalizedVector3AnimationCurve fakeDepthPickUpRoationCurve;
    NormalizedVector3AnimationCurve lerpToBoxFromTrayTRSCurve;
    engine::AnimationCurve lerpToBoxFromTrayVerticalCurve;
    engine::AnimationCurve fallOffCurve;
    // Order carries meaning here: the first entry is what GetFeelCurves falls back on for a feel
    // not listed, and of two entries for one feel the first is used. Left out or empty, the lookup
    // logs an error and returns null.
    std::vector<FoodFeelCurves> foodFeelCurves;
    // This and the next key have no Curve at the end, unlike the others in this group. Both are
    // still plain curves and are authored as such.
    engine::AnimationCurve foodImpactSpeedToSpeedFactor;
    engine::AnimationCurve foodImpactSpeedToScaleFactor;

    template <class V>
    void Visit(V&& v) {
        v("lerpToSceneFromBoxTRSCurve", lerpToSceneFromBoxTRSCurve);
        v("lerpToSceneFromTrayTRSCurve", lerpToSceneFromTrayTRSCurve);
        v("lerpGraphicsToSceneFromTrayTRSCurve", lerpGraphicsToSceneFromTrayTRSCurve);
        v("lerpGraphicsToSceneFromTrayWithTouchTRSCurve", lerpGraphicsToSceneFromTrayWithTouchTRSCurve);
        v("lerpToSceneFromFoodShaperTRSCurve", lerpToSceneFromFoodShaperTRSCurve);
        v("fakeDepthPickupHeightCurve", fakeDepthPickupHeightCurve);
        v("fakeDepthPickUpRoationCurve", fakeDepthPickUpRoationCurve);
        v("lerpToBoxFromTrayTRSCurve", lerpToBoxFromTrayTRSCurve);
        v("lerpToBoxFromTrayVerticalCurve", lerpToBoxFromTrayVerticalCurve);
        v("fallOffCurve", fallOffCurve);
        // Entries without a known feel are skipped, so the list can be shorter than the authored
        // one: of three entries whose second says "Soft", the first and third remain. A skipped
        // first entry makes the next one the fallback.
        v("foodFeelCurves", foodFeelCurves);
        v("foodImpactSpeedToSpeedFactor", foodImpactSpeedToSpeedFactor);
        v("foodImpactSpeedToScaleFactor", foodImpactSpeedToScaleFactor);
    }
};

// A group where neighbouring members differ in form: five normalised three-axis curves, two plain
// ones and one two-axis curve. Check the field's type before copying an authored value from one
// member to another.
struct Condiments {
    NormalizedVector3AnimationCurve pickUpCondimentCurve;
    NormalizedVector3AnimationCurve pickUpCondimentRotCurve;
    NormalizedVector3AnimationCurve releaseCondimentCurve;
    engine::AnimationCurve releaseCondimentHeightCurve;
    // The scale has x and y curves but no timeCurve, while the release, bounce and shake members
    // around it are normalised with three axes.
    Vector2AnimationCurve releaseCondimentScaleCurve;
    NormalizedVector3AnimationCurve releaseCondimentBounceCurve;
    // The key spells out Rotation, whereas the pick-up member above has Rot and is normalised
    // where this is plain. Neither the name nor the form can be carried over from one to the
    // other.
    engine::AnimationCurve releaseCondimentBounceRotationCurve;
    NormalizedVector3AnimationCurve shakeCondimentCurve;

    template <class V>
    void Visit(V&& v) {
        v("pickUpCondimentCurve", pickUpCondimentCurve);
        v("pickUpCondimentRotCurve", pickUpCondimentRotCurve);
        v("releaseCondimentCurve", releaseCondimentCurve);
        v("releaseCondimentHeightCurve", releaseCondimentHeightCurve);
        v("releaseCondimentScaleCurve", releaseCondimentScaleCurve);
        v("releaseCondimentBounceCurve", releaseCondimentBounceCurve);
        v("releaseCondimentBounceRotationCurve", releaseCondimentBounceRotationCurve);
        v("shakeCondimentCurve", shakeCondimentCurve);
    }
};

// Twelve plain curves, read under the group key conveyorBelt. The key comes from the hub's field
// name, which begins with a small letter, and not from this type's name; ConveyorBelt in an asset
// would be reported as an unknown group.
struct ConveyorBelt {
    engine::AnimationCurve toServingStationCurve;
    engine::AnimationCurve toServingStationRotationCurve;
    engine::AnimationCurve toPlatingStationCurve;
    engine::AnimationCurve toPlatingStationRotationCurve;
    engine::AnimationCurve plateConveyorCurve;
    engine::AnimationCurve plateJumpCurve;
    engine::AnimationCurve plateRotationCurve;
    engine::AnimationCurve turntableDeliveredCurve;
    engine::AnimationCurve turntableDeliveredRotationCurve;
    engine::AnimationCurve conveyorScrollCurve;
    engine::AnimationCurve conveyorVolumeCurve;
    engine::AnimationCurve conveyorPitchCurve;

    // Position and rotation are separate members throughout, each with its own line. Adding a
    // movement that has both therefore takes two fields and two calls.
    template <class V>
    void Visit(V&& v) {
        v("toServingStationCurve", toServingStationCurve);
        v("toServingStationRotationCurve", toServingStationRotationCurve);
        v("toPlatingStationCurve", toPlatingStationCurve);
        v("toPlatingStationRotationCurve", toPlatingStationRotationCurve);
        v("plateConveyorCurve", plateConveyorCurve);
        v("plateJumpCurve", plateJumpCurve);
        v("plateRotationCurve", plateRotationCurve);
        v("turntableDeliveredCurve", turntableDeliveredCurve);
        v("turntableDeliveredRotationCurve", turntableDeliveredRotationCurve);
        v("conveyorScrollCurve", conveyorScrollCurve);
        v("conveyorVolumeCurve", conveyorVolumeCurve);
        v("conveyorPitchCurve", conveyorPitchCurve);
    }
};

// A group of one curve. It keeps the form of the larger groups because the hub calls Visit on
// every group in the same way, so even a single member needs the named call.
struct Character {
    engine::AnimationCurve eatFoodPositionCurve;

    template <class V>
    void Visit(V&& v) {
        v("eatFoodPositionCurve", eatFoodPositionCurve);
    }
};

// Short names such as Camera, Character and Shadow are kept in the curve_groups namespace, apart
// from the engine's Camera and from other types in Maroki. The hub's field macro writes that
// namespace before each type, so the groups must be declared inside it.
struct Camera {
    engine::AnimationCurve zoomInCurve;
    engine::AnimationCurve zoomOutCurve;

    template <class V>
    void Visit(V&& v) {
        v("zoomInCurve", zoomInCurve);
        v("zoomOutCurve", zoomOutCurve);
    }
};

// The second largest group. Many members come in sets of a plain time curve and three-axis offset
// and rotation curves, but nothing in the type ties a set together: each is looked up, read and
// left empty on its own.
struct ShapeMachine {
    // Despite its name this is a plain curve, not one of the normalised types. It is authored as
    // one stored curve, without a timeCurve or axes.
    engine::AnimationCurve hosePressNormalizedValues;
    engine::AnimationCurve hosePressCurve;
    engine::AnimationCurve hoseReleaseCurve;
    engine::AnimationCurve hoseSpawnFoodCurve;
    // The two rice curves are normalised with three axes, while the spawn, press and charging
    // curves around them are plain.
    NormalizedVector3AnimationCurve hoseSpawnRiceCurve;
    NormalizedVector3AnimationCurve hoseSpawnRiceTransitionCurve;
    engine::AnimationCurve hoseChargingCurve;
    engine::AnimationCurve hoseChargingReadyCurve;
    engine::AnimationCurve hoseEmptyChargingFeedbackCurve;
    engine::AnimationCurve suctionFoodVerticalDisplacementCurve;
    // The legs have normalised three-axis curves, the arms and body plain ones. The roll tool's
    // group has ricePooper curves too, under other names; a key put in the wrong one of the two
    // groups is warned about and left out there.
    NormalizedVector3AnimationCurve ricePooperLegsAppearCurve;
    NormalizedVector3AnimationCurve ricePooperLegsDisappearCurve;
    engine::AnimationCurve ricePooperArmsSpawnFoodCurve;
    engine::AnimationCurve ricePooperBodyAppearRotationCurve;
    engine::AnimationCurve ricePooperBodyDisappearRotationCurve;
    engine::AnimationCurve hoseSuctionBulgeCurve;
    Vector3AnimationCurve extruderVibrationOffsetCurve;
    Vector3AnimationCurve extruderVibrationRotationCurve;
    Vector3AnimationCurve extruderVibrationNoFoodOffsetCurve;
    Vector3AnimationCurve extruderVibrationNoFoodRotationCurve;
    // The first of the sets. If an asset gives the offset and rotation but not this curve, they
    // load without a warning and this one reads 0 at every time.
    engine::AnimationCurve bodyDueToScaleChangeTimeCurve;
    Vector3AnimationCurve bodyOffsetDueToScaleChangeCurve;
    Vector3AnimationCurve bodyRotationDueToScaleChangeCurve;
    engine::AnimationCurve bodyDueToTwistChangeTimeCurve;
    Vector3AnimationCurve bodyOffsetDueToTwistChangeCurve;
    Vector3AnimationCurve bodyRotationDueToTwistChangeCurve;
    engine::AnimationCurve bodyDueToFoodImpactTimeCurve;
    Vector3AnimationCurve bodyOffsetDueToFoodImpactCurve;
    Vector3AnimationCurve bodyRotationDueToFoodImpactCurve;
    // This key has bodyRot where the set before it has bodyRotation. It is a plain curve, so the
    // longer spelling would name the three-axis member instead.
    engine::AnimationCurve bodyRotDueToFoodImpactFactorCurve;
    engine::AnimationCurve bodyFeedbackDueToFoodImpactBasedOnSpeedCurve;
    engine::AnimationCurve nozzleReactToShapeChangeRetractTimeCurve;
    // A two-axis curve. The next member differs by the word Shape after nozzle and is plain, so
    // confusing the two keys hands each one JSON of the wrong form.
    Vector2AnimationCurve nozzleReactToShapeChangeRetractScaleCurve;
    engine::AnimationCurve nozzleShapeReactToShapeChangeRetractScaleCurve;
    Vector3AnimationCurve bodyOffsetDueToShapeChangeRetractCurve;
    Vector3AnimationCurve bodyRotationDueToShapeChangeRetractCurve;
    engine::AnimationCurve nozzleReactToShapeChangeAppearTimeCurve;
    Vector2AnimationCurve nozzleReactToShapeChangeAppearScaleCurve;
    engine::AnimationCurve nozzleShapeReactToShapeChangeAppearScaleCurve;
    Vector3AnimationCurve bodyOffsetDueToShapeChangeAppearCurve;
    Vector3AnimationCurve bodyRotationDueToShapeChangeAppearCurve;
    engine::AnimationCurve nozzleReactToFullShapeLoadTimeCurve;
    Vector3AnimationCurve bodyOffsetDueToFullShapeLoadCurve;
    Vector3AnimationCurve bodyRotationDueToFullShapeLoadCurve;
    Vector2AnimationCurve nozzleReactToFullShapeLoadScaleCurve;
    // The nozzle's offset has two axes, whereas the body offsets in this group have three. An
    // offset authored for the body has a z curve that this type has no place for.
    Vector2AnimationCurve nozzleReactToFullShapeLoadOffsetCurve;
    engine::AnimationCurve nozzleReactToFullShapeReleaseTimeCurve;
    Vector3AnimationCurve bodyOffsetDueToFullShapeReleaseCurve;
    Vector3AnimationCurve bodyRotationDueToFullShapeReleaseCurve;
    Vector2AnimationCurve nozzleReactToFullShapeReleaseScaleCurve;
    Vector2AnimationCurve nozzleReactToFullShapeReleaseOffsetCurve;
    engine::AnimationCurve suctionHoleScaleStartCurve;
    engine::AnimationCurve suctionHoleScaleUpdateCurve;
    engine::AnimationCurve suctionHoleScaleEndCurve;
    engine::AnimationCurve suctionHoleScaleRemindNoFoodCurve;
    // Press and release of the control panel are normalised three-axis curves; the distance, touch
    // and shape selection members are plain.
    NormalizedVector3AnimationCurve controlPanelPressCurve;
    engine::AnimationCurve controlPanelDistanceToRotationCurve;
    engine::AnimationCurve controlPanelTouchOffsetToRotationCurve;
    NormalizedVector3AnimationCurve controlPanelReleaseCurve;
    // This key and the next end in Shape, without Curve. With Curve added they would not be found.
    engine::AnimationCurve controlPanelSelectShape;
    engine::AnimationCurve controlPanelUnselectShape;

    // A member is found here by its key alone, so one set's lines may be moved without changing
    // what loads. Keeping the order of the fields is still worthwhile, as it is the simplest way
    // to see that none of the sets lacks a line.
    template <class V>
    void Visit(V&& v) {
        v("hosePressNormalizedValues", hosePressNormalizedValues);
        v("hosePressCurve", hosePressCurve);
        v("hoseReleaseCurve", hoseReleaseCurve);
        v("hoseSpawnFoodCurve", hoseSpawnFoodCurve);
        v("hoseSpawnRiceCurve", hoseSpawnRiceCurve);
        v("hoseSpawnRiceTransitionCurve", hoseSpawnRiceTransitionCurve);
        v("hoseChargingCurve", hoseChargingCurve);
        v("hoseChargingReadyCurve", hoseChargingReadyCurve);
        v("hoseEmptyChargingFeedbackCurve", hoseEmptyChargingFeedbackCurve);
        v("suctionFoodVerticalDisplacementCurve", suctionFoodVerticalDisplacementCurve);
        v("ricePooperLegsAppearCurve", ricePooperLegsAppearCurve);
        v("ricePooperLegsDisappearCurve", ricePooperLegsDisappearCurve);
        v("ricePooperArmsSpawnFoodCurve", ricePooperArmsSpawnFoodCurve);
        v("ricePooperBodyAppearRotationCurve", ricePooperBodyAppearRotationCurve);
        v("ricePooperBodyDisappearRotationCurve", ricePooperBodyDisappearRotationCurve);
        v("hoseSuctionBulgeCurve", hoseSuctionBulgeCurve);
        v("extruderVibrationOffsetCurve", extruderVibrationOffsetCurve);
        v("extruderVibrationRotationCurve", extruderVibrationRotationCurve);
        v("extruderVibrationNoFoodOffsetCurve", extruderVibrationNoFoodOffsetCurve);
        v("extruderVibrationNoFoodRotationCurve", extruderVibrationNoFoodRotationCurve);
        v("bodyDueToScaleChangeTimeCurve", bodyDueToScaleChangeTimeCurve);
        v("bodyOffsetDueToScaleChangeCurve", bodyOffsetDueToScaleChangeCurve);
        v("bodyRotationDueToScaleChangeCurve", bodyRotationDueToScaleChangeCurve);
        v("bodyDueToTwistChangeTimeCurve", bodyDueToTwistChangeTimeCurve);
        v("bodyOffsetDueToTwistChangeCurve", bodyOffsetDueToTwistChangeCurve);
        v("bodyRotationDueToTwistChangeCurve", bodyRotationDueToTwistChangeCurve);
        v("bodyDueToFoodImpactTimeCurve", bodyDueToFoodImpactTimeCurve);
        v("bodyOffsetDueToFoodImpactCurve", bodyOffsetDueToFoodImpactCurve);
        v("bodyRotationDueToFoodImpactCurve", bodyRotationDueToFoodImpactCurve);
        v("bodyRotDueToFoodImpactFactorCurve", bodyRotDueToFoodImpactFactorCurve);
        v("bodyFeedbackDueToFoodImpactBasedOnSpeedCurve", bodyFeedbackDueToFoodImpactBasedOnSpeedCurve);
        v("nozzleReactToShapeChangeRetractTimeCurve", nozzleReactToShapeChangeRetractTimeCurve);
        v("nozzleReactToShapeChangeRetractScaleCurve", nozzleReactToShapeChangeRetractScaleCurve);
        v("nozzleShapeReactToShapeChangeRetractScaleCurve", nozzleShapeReactToShapeChangeRetractScaleCurve);
        v("bodyOffsetDueToShapeChangeRetractCurve", bodyOffsetDueToShapeChangeRetractCurve);
        v("bodyRotationDueToShapeChangeRetractCurve", bodyRotationDueToShapeChangeRetractCurve);
        v("nozzleReactToShapeChangeAppearTimeCurve", nozzleReactToShapeChangeAppearTimeCurve);
        v("nozzleReactToShapeChangeAppearScaleCurve", nozzleReactToShapeChangeAppearScaleCurve);
        v("nozzleShapeReactToShapeChangeAppearScaleCurve", nozzleShapeReactToShapeChangeAppearScaleCurve);
        v("bodyOffsetDueToShapeChangeAppearCurve", bodyOffsetDueToShapeChangeAppearCurve);
        v("bodyRotationDueToShapeChangeAppearCurve", bodyRotationDueToShapeChangeAppearCurve);
        v("nozzleReactToFullShapeLoadTimeCurve", nozzleReactToFullShapeLoadTimeCurve);
        v("bodyOffsetDueToFullShapeLoadCurve", bodyOffsetDueToFullShapeLoadCurve);
        v("bodyRotationDueToFullShapeLoadCurve", bodyRotationDueToFullShapeLoadCurve);
        v("nozzleReactToFullShapeLoadScaleCurve", nozzleReactToFullShapeLoadScaleCurve);
        v("nozzleReactToFullShapeLoadOffsetCurve", nozzleReactToFullShapeLoadOffsetCurve);
        v("nozzleReactToFullShapeReleaseTimeCurve", nozzleReactToFullShapeReleaseTimeCurve);
        v("bodyOffsetDueToFullShapeReleaseCurve", bodyOffsetDueToFullShapeReleaseCurve);
        v("bodyRotationDueToFullShapeReleaseCurve", bodyRotationDueToFullShapeReleaseCurve);
        v("nozzleReactToFullShapeReleaseScaleCurve", nozzleReactToFullShapeReleaseScaleCurve);
        v("nozzleReactToFullShapeReleaseOffsetCurve", nozzleReactToFullShapeReleaseOffsetCurve);
        v("suctionHoleScaleStartCurve", suctionHoleScaleStartCurve);
        v("suctionHoleScaleUpdateCurve", suctionHoleScaleUpdateCurve);
        v("suctionHoleScaleEndCurve", suctionHoleScaleEndCurve);
        v("suctionHoleScaleRemindNoFoodCurve", suctionHoleScaleRemindNoFoodCurve);
        v("controlPanelPressCurve", controlPanelPressCurve);
        v("controlPanelDistanceToRotationCurve", controlPanelDistanceToRotationCurve);
        v("controlPanelTouchOffsetToRotationCurve", controlPanelTouchOffsetToRotationCurve);
        v("controlPanelReleaseCurve", controlPanelReleaseCurve);
        v("controlPanelSelectShape", controlPanelSelectShape);
        v("controlPanelUnselectShape", controlPanelUnselectShape);
    }
};

// Eighteen plain curves, so the JSON form is the same for the whole group and only the keys tell
// the members apart.
struct Plating {
    engine::AnimationCurve platingIngredientCurve;
    engine::AnimationCurve platingBounceHintCurve;
    engine::AnimationCurve platingBounceImpactCurve;
    engine::AnimationCurve platingJumpUpCurve;
    engine::AnimationCurve platingStackJumpAmountCurve;
    engine::AnimationCurve platingFoodHighlightCurve;
    engine::AnimationCurve plateSwitchLiftFromStackCurve;
    engine::AnimationCurve plateSwitchDropFromStackCurve;
    engine::AnimationCurve plateSwitchLiftDragCurve;
    engine::AnimationCurve plateSwitchPreviousPlateRemoveCurve;
    engine::AnimationCurve plateSwitchNextPlateAppearCurve;
    engine::AnimationCurve plateSwitchCurrentPlateMoveCurve;
    // Most keys here end in Curve, but this one and plateSwitchStackJump do not. An asset that
    // adds the ending gets a warning and an empty curve.
    engine::AnimationCurve plateSwitchBounceIn;
    engine::AnimationCurve plateSwitchFoodGridLerpCurve;
    // The weight and the rotation weight are two members with long, nearly equal names. Leaving
    // out Rotation by mistake gives a valid key, so the reader cannot notice it.
    engine::AnimationCurve plateSwitchSplineInToTurnTableWeightCurve;
    engine::AnimationCurve plateSwitchSplineInToTurnTableRotationWeightCurve;
    engine::AnimationCurve plateSwitchStackJump;
    engine::AnimationCurve plateScrapScaleCurve;

    template <class V>
    void Visit(V&& v) {
        v("platingIngredientCurve", platingIngredientCurve);
        v("platingBounceHintCurve", platingBounceHintCurve);
        v("platingBounceImpactCurve", platingBounceImpactCurve);
        v("platingJumpUpCurve", platingJumpUpCurve);
        v("platingStackJumpAmountCurve", platingStackJumpAmountCurve);
        v("platingFoodHighlightCurve", platingFoodHighlightCurve);
        v("plateSwitchLiftFromStackCurve", plateSwitchLiftFromStackCurve);
        v("plateSwitchDropFromStackCurve", plateSwitchDropFromStackCurve);
        v("plateSwitchLiftDragCurve", plateSwitchLiftDragCurve);
        v("plateSwitchPreviousPlateRemoveCurve", plateSwitchPreviousPlateRemoveCurve);
        v("plateSwitchNextPlateAppearCurve", plateSwitchNextPlateAppearCurve);
        v("plateSwitchCurrentPlateMoveCurve", plateSwitchCurrentPlateMoveCurve);
        v("plateSwitchBounceIn", plateSwitchBounceIn);
        v("plateSwitchFoodGridLerpCurve", plateSwitchFoodGridLerpCurve);
        v("plateSwitchSplineInToTurnTableWeightCurve", plateSwitchSplineInToTurnTableWeightCurve);
        v("plateSwitchSplineInToTurnTableRotationWeightCurve", plateSwitchSplineInToTurnTableRotationWeightCurve);
        v("plateSwitchStackJump", plateSwitchStackJump);
        v("plateScrapScaleCurve", plateScrapScaleCurve);
    }
};

// Plain curves but for two members: a three-axis rotation offset and a two-axis align scale. The
// endings of the keys vary, with Curve, Modifier, Mod, Force and others in use, so take a key from
// Visit and do not form it by analogy.
struct RollTool {
    engine::AnimationCurve cylinderRollRadiusModifier;
    engine::AnimationCurve rollPullDistanceCurve;
    engine::AnimationCurve rollingProgressCurve;
    engine::AnimationCurve rollingMovementCylinderCurve;
    engine::AnimationCurve rollingMovementConeCurve;
    engine::AnimationCurve rollingProgressionCompletionCurve;
    engine::AnimationCurve rollDistanceToDirection;
    // The spelling of these finish members is part of the asset format. It also changes from this
    // pair to the ones after it, Finnished and then Finniehed, so each key has to be copied
    // exactly.
    engine::AnimationCurve rollClickFinnishedScaleCurve;
    engine::AnimationCurve rollClickFinnishedRotationCurve;
    engine::AnimationCurve rollFinniehedMoveRotationCurve;
    // The one three-axis curve of this group. It sits between two plain ones, and its key is the
    // rotation key above with Offset put in before Curve.
    Vector3AnimationCurve rollFinniehedMoveRotationOffsetCurve;
    engine::AnimationCurve rollFinniehedMovePositionCurve;
    engine::AnimationCurve rollFinniehedMoveJumpCurve;
    engine::AnimationCurve pressureStart;
    engine::AnimationCurve pressureRelease;
    engine::AnimationCurve pressureLoop;
    engine::AnimationCurve pullDistanceToMod;
    engine::AnimationCurve pressureScaleFalloff;
    engine::AnimationCurve ingredientLimitForce;
    engine::AnimationCurve ingredientPickUpCurve;
    engine::AnimationCurve ingredientPickUpRotaitonCurve;
    engine::AnimationCurve ingredientRotationFromSpeed;
    engine::AnimationCurve rollAnimationCurve;
    engine::AnimationCurve sheetRotationFromSpeed;
    engine::AnimationCurve ingredientAlignCylinderCurve;
    engine::AnimationCurve ingredientAlignConeCurve;
    // Takes an object of x and y curves, while the align curves for cylinder and cone before it
    // are single stored curves.
    Vector2AnimationCurve ingredientAlignScaleCurve;
    engine::AnimationCurve ingredientScaleDownTargetLerpCurve;
    engine::AnimationCurve ingredientScaleDownCurve;
    engine::AnimationCurve ingredientPressureMoveCurve;
    engine::AnimationCurve ingredientPressureLerpInCurve;
    engine::AnimationCurve switchStackShadowScaleCurve;
    // A key of this set placed under shapeMachine, where other ricePooper curves live, would be
    // logged as no member of that group, and the curve here would stay empty with no warning under
    // rollTool.
    engine::AnimationCurve ricePooperGoDownCurve;
    engine::AnimationCurve ricePooperDownLoopCurve;
    engine::AnimationCurve ricePooperGoUpCurve;
    engine::AnimationCurve riceSplashAnimationCurve;
    engine::AnimationCurve riceSplashTopScaleCurve;
    engine::AnimationCurve riceBlendCurve;
    engine::AnimationCurve addToWorkplaceHeightCurve;
    engine::AnimationCurve distanceToPullCurve;
    engine::AnimationCurve pullOutToBlendCurve;
    engine::AnimationCurve pullOutToSpeedCurve;
    engine::AnimationCurve waveHeightCurve;
    engine::AnimationCurve waveRotationCurve;
    engine::AnimationCurve waveStrenghtCurve;
    engine::AnimationCurve waveProgressAnimation;
    engine::AnimationCurve rattleIntensityCurve;

    // The walk covers 47 members with 45 of them of one type, so a wrong pairing of key and field
    // is unlikely to show at compile time. Compare the string with the argument when editing a
    // line.
    template <class V>
    void Visit(V&& v) {
        v("cylinderRollRadiusModifier", cylinderRollRadiusModifier);
        v("rollPullDistanceCurve", rollPullDistanceCurve);
        v("rollingProgressCurve", rollingProgressCurve);
        v("rollingMovementCylinderCurve", rollingMovementCylinderCurve);
        v("rollingMovementConeCurve", rollingMovementConeCurve);
        v("rollingProgressionCompletionCurve", rollingProgressionCompletionCurve);
        v("rollDistanceToDirection", rollDistanceToDirection);
        v("rollClickFinnishedScaleCurve", rollClickFinnishedScaleCurve);
        v("rollClickFinnishedRotationCurve", rollClickFinnishedRotationCurve);
        v("rollFinniehedMoveRotationCurve", rollFinniehedMoveRotationCurve);
        v("rollFinniehedMoveRotationOffsetCurve", rollFinniehedMoveRotationOffsetCurve);
        v("rollFinniehedMovePositionCurve", rollFinniehedMovePositionCurve);
        v("rollFinniehedMoveJumpCurve", rollFinniehedMoveJumpCurve);
        v("pressureStart", pressureStart);
        v("pressureRelease", pressureRelease);
        v("pressureLoop", pressureLoop);
        v("pullDistanceToMod", pullDistanceToMod);
        v("pressureScaleFalloff", pressureScaleFalloff);
        v("ingredientLimitForce", ingredientLimitForce);
        v("ingredientPickUpCurve", ingredientPickUpCurve);
        v("ingredientPickUpRotaitonCurve", ingredientPickUpRotaitonCurve);
        v("ingredientRotationFromSpeed", ingredientRotationFromSpeed);
        v("rollAnimationCurve", rollAnimationCurve);
        v("sheetRotationFromSpeed", sheetRotationFromSpeed);
        v("ingredientAlignCylinderCurve", ingredientAlignCylinderCurve);
        v("ingredientAlignConeCurve", ingredientAlignConeCurve);
        v("ingredientAlignScaleCurve", ingredientAlignScaleCurve);
        v("ingredientScaleDownTargetLerpCurve", ingredientScaleDownTargetLerpCurve);
        v("ingredientScaleDownCurve", ingredientScaleDownCurve);
        v("ingredientPressureMoveCurve", ingredientPressureMoveCurve);
        v("ingredientPressureLerpInCurve", ingredientPressureLerpInCurve);
        v("switchStackShadowScaleCurve", switchStackShadowScaleCurve);
        v("ricePooperGoDownCurve", ricePooperGoDownCurve);
        v("ricePooperDownLoopCurve", ricePooperDownLoopCurve);
        v("ricePooperGoUpCurve", ricePooperGoUpCurve);
        v("riceSplashAnimationCurve", riceSplashAnimationCurve);
        v("riceSplashTopScaleCurve", riceSplashTopScaleCurve);
        v("riceBlendCurve", riceBlendCurve);
        v("addToWorkplaceHeightCurve", addToWorkplaceHeightCurve);
        v("distanceToPullCurve", distanceToPullCurve);
        v("pullOutToBlendCurve", pullOutToBlendCurve);
        v("pullOutToSpeedCurve", pullOutToSpeedCurve);
        v("waveHeightCurve", waveHeightCurve);
        v("waveRotationCurve", waveRotationCurve);
        v("waveStrenghtCurve", waveStrenghtCurve);
        v("waveProgressAnimation", waveProgressAnimation);
        v("rattleIntensityCurve", rattleIntensityCurve);
    }
};

// Curves for the pan's motion, the food in it, the fire and the oil, in mixed forms. The group's
// name is repeated at the start of every key, so the full path in a warning reads
// fryingPan.fryingPanPressCurve after the hub's name.
struct FryingPan {
    NormalizedVector3AnimationCurve fryingPanPressCurve;
    engine::AnimationCurve fryingPanPressOffsetCurve;
    // A two-axis curve between plain and normalised ones. The touch remap and the butter scale
    // further down have this form as well.
    Vector2AnimationCurve fryingPanRotationBasedOnCenterOffsetCurve;
    NormalizedVector3AnimationCurve fryingPanReleaseCurve;
    engine::AnimationCurve fryingPanReleaseOffsetCurve;
    NormalizedVector3AnimationCurve fryingPanImpactCurve;
    engine::AnimationCurve fryingPanImpactRotationFromStrengthCurve;
    engine::AnimationCurve fryingPanImpactOffsetCurve;
    engine::AnimationCurve fryingPanImpactOffsetFromStrengthCurve;
    // Normalised with three axes, and its key ends in Jump. The next member is a plain offset
    // whose key does end in Curve, so the two differ in both form and ending.
    NormalizedVector3AnimationCurve fryingPanFoodRotationJump;
    engine::AnimationCurve fryingPanFoodOffsetJumpCurve;
    engine::AnimationCurve fryingPanFoodMassToJumpFactorCurve;
    // Distance to jump strength and distance to jump rotation strength are separate plain curves
    // with the speed curve between them. Authoring the first does not fill the second.
    engine::AnimationCurve fryingPanFoodDistanceToJumpStrengthCurve;
    engine::AnimationCurve fryingPanFoodSpeedToJumpStrengthCurve;
    engine::AnimationCurve fryingPanFoodDistanceToJumpRotationStrengthCurve;
    engine::AnimationCurve fryingPanRotationToSpeedFactorCurve;
    engine::AnimationCurve fryingPanSurfaceOffsetCurve;
    Vector2AnimationCurve fryingPanTouchRemapCurve;
    engine::AnimationCurve fryingPanFireLevelToStrengthCurve;
    engine::AnimationCurve fryingPanDistanceToFireStrengthCurve;
    engine::AnimationCurve fryingPanVerticalDistanceToFireStrengthCurve;
    engine::AnimationCurve fryingPanFireAnimationTimeCurve;
    // Rotation and offset by fire level are three-axis curves without a timeCurve. The plain time
    // curve before them is a member of its own, to be authored beside them.
    Vector3AnimationCurve fryingPanFireLevelRotationCurve;
    Vector3AnimationCurve fryingPanFireLevelOffsetCurve;
    engine::AnimationCurve fryingPanFireStrengthToFlameLengthCurve;
    engine::AnimationCurve fryingPanFireStrengthToFlameWidthCurve;
    engine::AnimationCurve fryingPanFireStrengthToFlameWobbleFactorCurve;
    engine::AnimationCurve fryingPanRotationToOilBlendShapeCurve;
    engine::AnimationCurve fryingPanLiquidToOilAmountCurve;
    engine::AnimationCurve fryingPanFireToOilEvaporationFactorCurve;
    // Normalised with two axes: timeCurve, x and y. The other oil members are plain.
    NormalizedVector2AnimationCurve fryingPanOilReactToPourScaleCurve;
    engine::AnimationCurve fryingPanFireToBubblesEmissionCurve;
    engine::AnimationCurve fryingPanFireToBubblesLifeTimeCurve;
    engine::AnimationCurve fryingPanFireStrengthToButterLifeTimeCurve;
    Vector2AnimationCurve fryingPanButterLifeTimeToScaleCurve;

    // The visitor is called with five different argument types in this group, so it has to be
    // generic, as HubMemberReader is with its templated call operator. A lambda taking one fixed
    // curve type would not compile.
    template <class V>
    void Visit(V&& v) {
        v("fryingPanPressCurve", fryingPanPressCurve);
        v("fryingPanPressOffsetCurve", fryingPanPressOffsetCurve);
        v("fryingPanRotationBasedOnCenterOffsetCurve", fryingPanRotationBasedOnCenterOffsetCurve);
        v("fryingPanReleaseCurve", fryingPanReleaseCurve);
        v("fryingPanReleaseOffsetCurve", fryingPanReleaseOffsetCurve);
        v("fryingPanImpactCurve", fryingPanImpactCurve);
        v("fryingPanImpactRotationFromStrengthCurve", fryingPanImpactRotationFromStrengthCurve);
        v("fryingPanImpactOffsetCurve", fryingPanImpactOffsetCurve);
        v("fryingPanImpactOffsetFromStrengthCurve", fryingPanImpactOffsetFromStrengthCurve);
        v("fryingPanFoodRotationJump", fryingPanFoodRotationJump);
        v("fryingPanFoodOffsetJumpCurve", fryingPanFoodOffsetJumpCurve);
        v("fryingPanFoodMassToJumpFactorCurve", fryingPanFoodMassToJumpFactorCurve);
        v("fryingPanFoodDistanceToJumpStrengthCurve", fryingPanFoodDistanceToJumpStrengthCurve);
        v("fryingPanFoodSpeedToJumpStrengthCurve", fryingPanFoodSpeedToJumpStrengthCurve);
        v("fryingPanFoodDistanceToJumpRotationStrengthCurve", fryingPanFoodDistanceToJumpRotationStrengthCurve);
        v("fryingPanRotationToSpeedFactorCurve", fryingPanRotationToSpeedFactorCurve);
        v("fryingPanSurfaceOffsetCurve", fryingPanSurfaceOffsetCurve);
        v("fryingPanTouchRemapCurve", fryingPanTouchRemapCurve);
        v("fryingPanFireLevelToStrengthCurve", fryingPanFireLevelToStrengthCurve);
        v("fryingPanDistanceToFireStrengthCurve", fryingPanDistanceToFireStrengthCurve);
        v("fryingPanVerticalDistanceToFireStrengthCurve", fryingPanVerticalDistanceToFireStrengthCurve);
        v("fryingPanFireAnimationTimeCurve", fryingPanFireAnimationTimeCurve);
        v("fryingPanFireLevelRotationCurve", fryingPanFireLevelRotationCurve);
        v("fryingPanFireLevelOffsetCurve", fryingPanFireLevelOffsetCurve);
        v("fryingPanFireStrengthToFlameLengthCurve", fryingPanFireStrengthToFlameLengthCurve);
        v("fryingPanFireStrengthToFlameWidthCurve", fryingPanFireStrengthToFlameWidthCurve);
        v("fryingPanFireStrengthToFlameWobbleFactorCurve", fryingPanFireStrengthToFlameWobbleFactorCurve);
        v("fryingPanRotationToOilBlendShapeCurve", fryingPanRotationToOilBlendShapeCurve);
        v("fryingPanLiquidToOilAmountCurve", fryingPanLiquidToOilAmountCurve);
        v("fryingPanFireToOilEvaporationFactorCurve", fryingPanFireToOilEvaporationFactorCurve);
        v("fryingPanOilReactToPourScaleCurve", fryingPanOilReactToPourScaleCurve);
        v("fryingPanFireToBubblesEmissionCurve", fryingPanFireToBubblesEmissionCurve);
        v("fryingPanFireToBubblesLifeTimeCurve", fryingPanFireToBubblesLifeTimeCurve);
        v("fryingPanFireStrengthToButterLifeTimeCurve", fryingPanFireStrengthToButterLifeTimeCurve);
        v("fryingPanButterLifeTimeToScaleCurve", fryingPanButterLifeTimeToScaleCurve);
    }
};

// Two plain curves, the second with a key that does not end in Curve. The group key is
// depthFakePhysics.
struct DepthFakePhysics {
    engine::AnimationCurve fallCurve;
    engine::AnimationCurve fallRotationBackLerp;

    template <class V>
    void Visit(V&& v) {
        v("fallCurve", fallCurve);
        v("fallRotationBackLerp", fallRotationBackLerp);
    }
};

// Doors, touch and loop sound use plain curves; most offsets and food reactions use axes. The
// endings of the keys are irregular, from none at all to AnimationCurve, so they cannot be derived
// from the type.
struct FridgeStation {
    engine::AnimationCurve fridgeOpenDoor;
    engine::AnimationCurve fridgeCloseDoor;
    engine::AnimationCurve fridgeOpenDoorTumbleRotation;
    engine::AnimationCurve fridgeCloseDoorTumbleRotation;
    engine::AnimationCurve goToTargetCurve;
    engine::AnimationCurve fridgeTouchDownRotation;
    // The offset on touch is normalised with three axes, while the touch rotation before it and
    // the release after it are plain.
    NormalizedVector3AnimationCurve fridgeTouchDownOffsetAnimationCurve;
    engine::AnimationCurve fridgeTouchReleaseAnimationCurve;
    NormalizedVector3AnimationCurve fridgeReactToImpactOffsetAnimationCurve;
    engine::AnimationCurve fridgeReactToImpactRotationAnimationCurve;
    engine::AnimationCurve fridgeTumblerLoopVolume;
    engine::AnimationCurve fridgeTumblerLoopPitch;
    NormalizedVector3AnimationCurve foodReactToGrabFoodOnBoxOffsetCurve;
    // Within one reaction the offset is normalised but the rotation and scale are not: they take
    // x, y and z without a timeCurve.
    Vector3AnimationCurve foodReactToGrabFoodOnBoxRotationCurve;
    Vector3AnimationCurve foodReactToGrabFoodOnBoxScaleCurve;
    engine::AnimationCurve foodReactionsDistanceToStrengthCurve;
    NormalizedVector3AnimationCurve foodReactToRowMovementRotationCurve;
    // The tray has a foodDisappearScaleCurve, which is normalised with two axes. This one has
    // three, so an object written for the tray lacks the z curve.
    NormalizedVector3AnimationCurve foodDisappearCurve;

    template <class V>
    void Visit(V&& v) {
        v("fridgeOpenDoor", fridgeOpenDoor);
        v("fridgeCloseDoor", fridgeCloseDoor);
        v("fridgeOpenDoorTumbleRotation", fridgeOpenDoorTumbleRotation);
        v("fridgeCloseDoorTumbleRotation", fridgeCloseDoorTumbleRotation);
        v("goToTargetCurve", goToTargetCurve);
        v("fridgeTouchDownRotation", fridgeTouchDownRotation);
        v("fridgeTouchDownOffsetAnimationCurve", fridgeTouchDownOffsetAnimationCurve);
        v("fridgeTouchReleaseAnimationCurve", fridgeTouchReleaseAnimationCurve);
        v("fridgeReactToImpactOffsetAnimationCurve", fridgeReactToImpactOffsetAnimationCurve);
        v("fridgeReactToImpactRotationAnimationCurve", fridgeReactToImpactRotationAnimationCurve);
        v("fridgeTumblerLoopVolume", fridgeTumblerLoopVolume);
        v("fridgeTumblerLoopPitch", fridgeTumblerLoopPitch);
        v("foodReactToGrabFoodOnBoxOffsetCurve", foodReactToGrabFoodOnBoxOffsetCurve);
        v("foodReactToGrabFoodOnBoxRotationCurve", foodReactToGrabFoodOnBoxRotationCurve);
        v("foodReactToGrabFoodOnBoxScaleCurve", foodReactToGrabFoodOnBoxScaleCurve);
        v("foodReactionsDistanceToStrengthCurve", foodReactionsDistanceToStrengthCurve);
        v("foodReactToRowMovementRotationCurve", foodReactToRowMovementRotationCurve);
        v("foodDisappearCurve", foodDisappearCurve);
    }
};

// Thirteen plain curves. Several keys have a spelling of their own that assets must repeat, and it
// is not uniform within the group, so a key guessed from a neighbour may not be found.
struct PlateStack {
    engine::AnimationCurve fallingPlateBounceCurve;
    engine::AnimationCurve fallingPlateBounceRotationCurve;
    engine::AnimationCurve fallingPlateBounceWobbelingStrenght;
    engine::AnimationCurve fallingPlateWobbelingStrenght;
    engine::AnimationCurve fallingPlateWobbelingStart;
    engine::AnimationCurve stackRattleFalloff;
    engine::AnimationCurve stackRattleStrenghtCurve;
    engine::AnimationCurve stackRattleRotationCurve;
    engine::AnimationCurve stackClearingHorizontalMovement;
    engine::AnimationCurve stackClearingVerticalMovement;
    // The letters differ from the falling plate members, with one b here and two there. Both
    // spellings are keys in their own right.
    engine::AnimationCurve stackClearingWobelingStrenght;
    engine::AnimationCurve stackClearingStaggering;
    engine::AnimationCurve stackTrayShadowSize;

    template <class V>
    void Visit(V&& v) {
        v("fallingPlateBounceCurve", fallingPlateBounceCurve);
        v("fallingPlateBounceRotationCurve", fallingPlateBounceRotationCurve);
        v("fallingPlateBounceWobbelingStrenght", fallingPlateBounceWobbelingStrenght);
        v("fallingPlateWobbelingStrenght", fallingPlateWobbelingStrenght);
        v("fallingPlateWobbelingStart", fallingPlateWobbelingStart);
        v("stackRattleFalloff", stackRattleFalloff);
        v("stackRattleStrenghtCurve", stackRattleStrenghtCurve);
        v("stackRattleRotationCurve", stackRattleRotationCurve);
        v("stackClearingHorizontalMovement", stackClearingHorizontalMovement);
        v("stackClearingVerticalMovement", stackClearingVerticalMovement);
        v("stackClearingWobelingStrenght", stackClearingWobelingStrenght);
        v("stackClearingStaggering", stackClearingStaggering);
        v("stackTrayShadowSize", stackTrayShadowSize);
    }
};

// The hub's field for this type is shadows, in the plural, and that is the JSON key. A group
// authored as "shadow" is logged as unknown, and both curves stay empty.
struct Shadow {
    Vector2AnimationCurve appearOffsetScaleCurve;
    Vector2AnimationCurve appearFromCutOffsetScaleCurve;

    template <class V>
    void Visit(V&& v) {
        v("appearOffsetScaleCurve", appearOffsetScaleCurve);
        v("appearFromCutOffsetScaleCurve", appearFromCutOffsetScaleCurve);
    }
};

// Two plain curves and a list. The list type has its own branch in the reader, because one member
// there stands for any number of curves.
struct Radio {
    engine::AnimationCurve volumeKnobCurve;
    engine::AnimationCurve frequencyDisplayCurve;
    // Keeps one curve per authored entry, in order, even where an entry could not be read, so an
    // index into the JSON list is also an index here. It may be empty, so check its size before
    // indexing.
    std::vector<engine::AnimationCurve> onBeatCurves;

    template <class V>
    void Visit(V&& v) {
        v("volumeKnobCurve", volumeKnobCurve);
        v("frequencyDisplayCurve", frequencyDisplayCurve);
        // The reader appends to the list and does not clear it. This works because it fills a
        // freshly created hub; walking an already filled group with it would add the curves a
        // second time.
        v("onBeatCurves", onBeatCurves);
    }
};

// Read under the key heat, not heatManager, since the key is the hub's field name. The four curves
// are plain and take heat as the start of their keys too.
struct HeatManager {
    engine::AnimationCurve heatToDissipationSpeedCurve;
    engine::AnimationCurve heatToSteamFrequencyCurve;
    engine::AnimationCurve heatToOilBublesFrequencyCurve;
    engine::AnimationCurve heatToOilBublesSpeedCurve;

    template <class V>
    void Visit(V&& v) {
        v("heatToDissipationSpeedCurve", heatToDissipationSpeedCurve);
        v("heatToSteamFrequencyCurve", heatToSteamFrequencyCurve);
        v("heatToOilBublesFrequencyCurve", heatToOilBublesFrequencyCurve);
        v("heatToOilBublesSpeedCurve", heatToOilBublesSpeedCurve);
    }
};

// The hub's field, and so the JSON key, is gui in small letters. The press members come as a
// rotation and a rotation loop, two keys that differ by the word Loop.
struct GUI {
    engine::AnimationCurve cornerArrowAppearCurve;
    engine::AnimationCurve cornerArrowDisappearCurve;
    engine::AnimationCurve pressRotationCurve;
    engine::AnimationCurve releaseOutRotationCurve;
    engine::AnimationCurve pressRotationLoopCurve;

    template <class V>
    void Visit(V&& v) {
        v("cornerArrowAppearCurve", cornerArrowAppearCurve);
        v("cornerArrowDisappearCurve", cornerArrowDisappearCurve);
        v("pressRotationCurve", pressRotationCurve);
        v("releaseOutRotationCurve", releaseOutRotationCurve);
        v("pressRotationLoopCurve", pressRotationLoopCurve);
    }
};

// The last group in the hub's order, separate from character. A new group needs a struct here and
// an X line in MAROKI_CURVE_HUB_GROUPS, which gives it its field, its visit and its copy in
// Deserialize. The count of 21 in the hub is a plain number that the list does not update.
struct CharacterAudio {
    engine::AnimationCurve audioVolumeFromDistance;

    template <class V>
    void Visit(V&& v) {
        v("audioVolumeFromDistance", audioVolumeFromDistance);
    }
};

} // namespace curve_groups

// The hub's groups, in order: X(group type, hub field).
#define MAROKI_CURVE_HUB_GROUPS(X)                                                                                     \
    X(General, general)                                                                                                \
    X(Accessories, accessories)                                                                                        \
    X(Tools, tools)                                                                                                    \
    X(Tray, tray)                                                                                                      \
    X(Food, food)                                                                                                      \
    X(Condiments, condiments)                                                                                          \
    X(ConveyorBelt, conveyorBelt)                                                                                      \
    X(Character, character)                                                                                            \
    X(Camera, camera)                                                                                                  \
    X(ShapeMachine, shapeMachine)                                                                                      \
    X(Plating, plating)                                                                                                \
    X(RollTool, rollTool)                                                                                              \
    X(FryingPan, fryingPan)                                                                                            \
    X(DepthFakePhysics, depthFakePhysics)                                                                              \
    X(FridgeStation, fridgeStation)                                                                                    \
    X(PlateStack, plateStack)                                                                                          \
    X(Shadow, shadows)                                                                                                 \
    X(Radio, radio)                                                                                                    \
    X(HeatManager, heat)                                                                                               \
    X(GUI, gui)                                                                                                        \
    X(CharacterAudio, characterAudio)

} // namespace Maroki
