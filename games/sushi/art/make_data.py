#!/usr/bin/env python3
"""Writes the restaurant's built data into the game's resources (JSON, fields named and ordered as
the game's records declare them; enums by name, colours [r, g, b, a] 0..1):

- AnimationCurveHub.asset.json: {"$type": "Maroki.AnimationCurveHub", <group>: {<curve field>: ...}}
  with the 21 groups of HUB_LAYOUT below in order. A plain curve is
  {"keys": [[time, value], ...] or [[time, value, inSlope, outSlope], ...], "interpolation":
  "smooth" | "linear" | "free", "preWrapMode", "postWrapMode" ("ClampForever", "Loop", "PingPong",
  "Once")}, the engine's stored curve form. "V2"/"V3": {"x", "alternateSignX", "y",
  "alternateSignY"[, "z", "alternateSignZ"]}; "NV2"/"NV3": {"timeCurve", "x", "y"[, "z"]}; a curve
  list: [curve, ...]; food.foodFeelCurves: [{"foodFeel": "Normal" | "Bouncy" | "Hard",
  "impactReactionScaleCurve": NV2}].
- TransitionsHub.asset.json: "toRestaurantFromTitleColor", "toTitlefromRestaurantColor",
  "defaultColor", "stationColors": [{"station": <station type>, "color"}]. A station without a
  colour of its own (the bench, where every zoom back ends) fades in the default colour, the warm
  cream of the arrival and departure, never a dark one.
- StationLimitsHub.asset.json: "maxTrayFoodCount" 100, "maxVisibleFoodsPerPlate" 20,
  "fullScreenAreaCoverage" 2, "minFoodArea" 0.1, "minFoodMeshArea" 0.01, "minFoodColliderSqrArea"
  0.05, "maxCutsPerFood" 10, "stationLimits": [{"station", "maxSceneFoodAreaCoverage",
  "maxSceneFoodCount"}] (-1 = no limit).
- SceneConfiguration.asset.json: {"$type": "Maroki.SceneConfigurationData", "grabbingRadius" 0.5,
  "grabbingVerticalOffset" 2}, handed to the restaurant's scene configuration.
- DeviceLockFilterManager.prefab.json (scoped path "DeviceLockFilterManager", by its .meta):
  {"$template": "Maroki.DeviceLockFilterManager", "antialiasingFilter", "lockFramerate",
  "screenResolutionCheck", "lowQualityPhysicsFilter", "lowQualityParticleFilter",
  "disablePhotoDropShadowFilter"}; a memory filter is {"excludeDevicesOverRAM" (MB),
  "graphicsDeviceFilter" (or null)}, a graphics filter {"graphicsDeviceNameToMatch",
  "deviceVersionRangeMin", "deviceVersionRangeMax"}, the resolution filter {"graphicsDeviceFilter",
  "excludeResolution": [w, h], "softwareRenderers"}. Software GL (the chip name holds "llvmpipe")
  is in the low group of every filter: no anti-aliasing, 30 frames a second, the light physics and
  particles, and half the resolution at any screen size (it draws every pixel on the processor);
  other devices join only with less than 2 GB, and an Adreno 2xx halves screens larger than
  1280 x 800. The game reads the file as the template of its filter object; a damaged file gives
  the built-in filters (logged).
- Filters/LowDetail.asset.json and Filters/RecentAdreno.asset.json: {"$type": "Maroki.DeviceLockFilter",
  <a memory filter>}, the restaurant's per-device art: the low-detail group (as the quality filters)
  gets still wind and the small cloud picture; the recent Adreno chips (500 and later) get the fan's
  ribbons and the large cloud picture.
- SceneStartEditorConfiguration.asset.json: {"$type": "Maroki.SceneStartEditorConfiguration",
  "startingStation", "foodModeType", "spawnFoodItems", "startingFoodItems", "overriders"}, held in the
  restaurant for the editing tools (the running game does not read it).
- Audio/Mixers/Music.mixer.json (exposed "lowpassfreq", "highpassfreq", "reverb") and
  Audio/Mixers/Restaurant.mixer.json ("OutdoorAmbienceLowpassCutoffFreq", "PhotoAffectedPitch",
  "PhotoAffectedVolume"), the engine's mixer form.
- Data/FoodBlueprints.json: the foods' behaviour settings, variations and blueprints (see the
  foods' section below and games/sushi/food/FoodBlueprintReader.h).
- Data/FridgeRows.json: the fridge drum's rows, usual and vegan (games/sushi/food/FridgeRows.h).
- Data/TrayPlates.json: the tray's row of plates (games/sushi/food/TrayPlates.h).
make_data.py <generated content folder>"""
import sys
import zlib

from maroki_art import STATION_TYPES, hex_colour, resource, write_json

# The tuning-curve hub's layout: (field, group record, [(curve field, kind)]) in order. A kind is
# '' for a plain curve, 'V2'/'V3' (a curve per axis with its alternate-sign flag), 'NV2'/'NV3' (a
# shared time curve and a curve per axis), 'list' (a list of curves) or 'feel' (the food feel list).
HUB_LAYOUT = [
    ('general', 'General', [
        ('slowTimeCurve', ''), ('remapExtrusionUVMapCurve', ''),
    ]),
    ('accessories', 'Accessories', [
        ('appearCurve', ''), ('appearScaleCurve', ''), ('disappearScaleCurve', ''), ('touchStartCurve', ''),
        ('touchEndCurve', ''), ('placeCurve', ''), ('grabCurve', ''), ('scaleCurve', ''), ('fallOffCurve', ''),
        ('highlightCurve', ''), ('bounceHintCurve', ''), ('toolGUIAppearCurve', ''),
    ]),
    ('tools', 'Tools', [
        ('touchLerpCurve', ''), ('cuttingSpeedToStrengthCurve', ''), ('cuttingSlowTimeCurve', ''),
        ('cutTrailReachTargetCurve', ''),
    ]),
    ('tray', 'Tray', [
        ('openCurve', ''), ('closeCurve', ''), ('showTrayButtonCurve', ''), ('hideTrayButtonCurve', ''),
        ('hideTemporalPlateCurve', ''), ('shadowAppearCurve', ''), ('shadowDisappearCurve', ''),
        ('highlightAppearScaleCurve', ''), ('highlightAppearAlphaCurve', ''), ('highlightAppearRotationCurve', ''),
        ('highlightAppearRotationLoopCurve', ''), ('highlightDisappearScaleCurve', ''),
        ('highlightDisappearAlphaCurve', ''), ('highlightDisappearRotationCurve', ''),
        ('foodScaleRemappingCurve', ''), ('hoveringFoodRotationCurve', 'V3'), ('trashCanLidPopUpCurve', ''),
        ('trashCanLidPopUpOffsetCurve', 'NV3'), ('trashCanLidPopUpRotationCurve', 'NV3'),
        ('trashCanLidFallDownCurve', ''), ('trashCanAlphaForTrashModeBackgroundCurve', ''),
        ('trashCanAlphaForNormalModeBackgroundCurve', ''), ('trashCanPrepareThrowFoodAnimationTimeCurve', ''),
        ('trashCanPrepareThrowFoodLidOffsetCurve', 'V3'), ('trashCanPrepareThrowFoodLidRotationCurve', 'V3'),
        ('trashCanPrepareThrowFoodBinRotationCurve', 'V3'), ('trashCanPrepareThrowFoodBinScaleCurve', 'V3'),
        ('trashCanThrowFoodOffsetCurve', 'NV3'), ('trashCanThrowFoodRotationCurve', 'NV3'),
        ('trashCanThrowFoodScaleCurve', 'NV3'), ('trashCanThrowFoodRemovePrepareFoodAnimationCurve', ''),
        ('activateTrashCanModeOffsetCurve', ''), ('deactivateTrashCanModeOffsetCurve', ''),
        ('foodCountChangeTrayFoodOffsetScaleTransitionCurve', 'NV3'),
        ('foodCountChangeTrayFoodNormalPlateOffsetScaleTransitionCurve', 'NV3'),
        ('foodCountChangeTrayFoodShadowTransitionCurve', ''),
        ('foodCountChangeTrayFoodOverallScaleBasedOnAmountCurve', ''),
        ('foodCountChangeTrayFoodOverallOffsetBasedOnAmountCurve', ''),
        ('foodCountChangeTrayFoodOffsetBasedOnAmountCurve', ''),
        ('foodCountChangeTrayFoodVerticalOffsetBasedOnAmountCurve', ''), ('trayFoodOffsetDistributionCurve', ''),
        ('trayFoodVerticalOffsetNormalPlateBasedOnAmountCurve', ''),
        ('trayFoodHorizontalOffsetDistributionCurve', ''),
        ('trayFoodHorizontalOffsetNormalPlateBasedOnAmountCurve', ''), ('trayFoodRotationDistributionCurve', ''),
        ('trayFoodTemporaryPlateOffsetDistributionCurve', ''),
        ('trayFoodTemporaryPlateVerticalOffsetNormalPlateBasedOnAmountCurve', ''),
        ('trayFoodTemporaryPlateHorizontalOffsetDistributionCurve', ''),
        ('trayFoodTemporaryPlateHorizontalOffsetNormalPlateBasedOnAmountCurve', ''),
        ('trayFoodTemporaryPlateRotationDistributionCurve', ''), ('trayFoodShadowStrengthBasedOnAmountCurve', ''),
        ('trayFoodShadowStrengthDistributionCurve', ''), ('trashCanInsideBitsThrowFoodBounceScaleCurve', 'NV3'),
        ('trashCanInsideBitsAppearScaleCurve', 'NV3'), ('trashCanInsideBitsDisappearScaleCurve', ''),
        ('trashCanInsideBitsThrowFoodColorCurve', ''), ('trashCanInsideBitsOffsetDueToFoodAmountCurve', ''),
        ('foodJumpToPlateCurve', 'V2'), ('foodJumpToPlateRotationCurve', ''), ('foodJumpToPlateScaleCurve', ''),
        ('foodJumpToPlateBounceCurve', ''), ('foodJumpToPlateCurveWhileTrayTransitionCurve', ''),
        ('foodBouncePlateReactionRotationCurve', 'V3'), ('foodJumpToSceneCurve', 'V2'),
        ('foodJumpToSceneRotationCurve', ''), ('foodJumpToSceneScaleCurve', ''),
        ('foodJumpToSceneDirectlyScaleCurve', ''), ('foodTransitionFromSceneToTrayScaleCurve', 'V2'),
        ('foodTransitionFromTrayToSceneScaleCurve', 'V2'), ('foodDisappearScaleCurve', 'NV2'),
        ('subTrayShowOffsetCurve', ''), ('subTrayHideOffsetCurve', ''),
    ]),
    ('food', 'Food', [
        ('lerpToSceneFromBoxTRSCurve', 'NV3'), ('lerpToSceneFromTrayTRSCurve', 'NV3'),
        ('lerpGraphicsToSceneFromTrayTRSCurve', 'NV3'), ('lerpGraphicsToSceneFromTrayWithTouchTRSCurve', 'NV3'),
        ('lerpToSceneFromFoodShaperTRSCurve', 'NV3'), ('fakeDepthPickupHeightCurve', ''),
        ('fakeDepthPickUpRoationCurve', 'NV3'), ('lerpToBoxFromTrayTRSCurve', 'NV3'),
        ('lerpToBoxFromTrayVerticalCurve', ''), ('fallOffCurve', ''), ('foodFeelCurves', 'feel'),
        ('foodImpactSpeedToSpeedFactor', ''), ('foodImpactSpeedToScaleFactor', ''),
    ]),
    ('condiments', 'Condiments', [
        ('pickUpCondimentCurve', 'NV3'), ('pickUpCondimentRotCurve', 'NV3'), ('releaseCondimentCurve', 'NV3'),
        ('releaseCondimentHeightCurve', ''), ('releaseCondimentScaleCurve', 'V2'),
        ('releaseCondimentBounceCurve', 'NV3'), ('releaseCondimentBounceRotationCurve', ''),
        ('shakeCondimentCurve', 'NV3'),
    ]),
    ('conveyorBelt', 'ConveyorBelt', [
        ('toServingStationCurve', ''), ('toServingStationRotationCurve', ''), ('toPlatingStationCurve', ''),
        ('toPlatingStationRotationCurve', ''), ('plateConveyorCurve', ''), ('plateJumpCurve', ''),
        ('plateRotationCurve', ''), ('turntableDeliveredCurve', ''), ('turntableDeliveredRotationCurve', ''),
        ('conveyorScrollCurve', ''), ('conveyorVolumeCurve', ''), ('conveyorPitchCurve', ''),
    ]),
    ('character', 'Character', [
        ('eatFoodPositionCurve', ''),
    ]),
    ('camera', 'Camera', [
        ('zoomInCurve', ''), ('zoomOutCurve', ''),
    ]),
    ('shapeMachine', 'ShapeMachine', [
        ('hosePressNormalizedValues', ''), ('hosePressCurve', ''), ('hoseReleaseCurve', ''),
        ('hoseSpawnFoodCurve', ''), ('hoseSpawnRiceCurve', 'NV3'), ('hoseSpawnRiceTransitionCurve', 'NV3'),
        ('hoseChargingCurve', ''), ('hoseChargingReadyCurve', ''), ('hoseEmptyChargingFeedbackCurve', ''),
        ('suctionFoodVerticalDisplacementCurve', ''), ('ricePooperLegsAppearCurve', 'NV3'),
        ('ricePooperLegsDisappearCurve', 'NV3'), ('ricePooperArmsSpawnFoodCurve', ''),
        ('ricePooperBodyAppearRotationCurve', ''), ('ricePooperBodyDisappearRotationCurve', ''),
        ('hoseSuctionBulgeCurve', ''), ('extruderVibrationOffsetCurve', 'V3'),
        ('extruderVibrationRotationCurve', 'V3'), ('extruderVibrationNoFoodOffsetCurve', 'V3'),
        ('extruderVibrationNoFoodRotationCurve', 'V3'), ('bodyDueToScaleChangeTimeCurve', ''),
        ('bodyOffsetDueToScaleChangeCurve', 'V3'), ('bodyRotationDueToScaleChangeCurve', 'V3'),
        ('bodyDueToTwistChangeTimeCurve', ''), ('bodyOffsetDueToTwistChangeCurve', 'V3'),
        ('bodyRotationDueToTwistChangeCurve', 'V3'), ('bodyDueToFoodImpactTimeCurve', ''),
        ('bodyOffsetDueToFoodImpactCurve', 'V3'), ('bodyRotationDueToFoodImpactCurve', 'V3'),
        ('bodyRotDueToFoodImpactFactorCurve', ''), ('bodyFeedbackDueToFoodImpactBasedOnSpeedCurve', ''),
        ('nozzleReactToShapeChangeRetractTimeCurve', ''), ('nozzleReactToShapeChangeRetractScaleCurve', 'V2'),
        ('nozzleShapeReactToShapeChangeRetractScaleCurve', ''), ('bodyOffsetDueToShapeChangeRetractCurve', 'V3'),
        ('bodyRotationDueToShapeChangeRetractCurve', 'V3'), ('nozzleReactToShapeChangeAppearTimeCurve', ''),
        ('nozzleReactToShapeChangeAppearScaleCurve', 'V2'), ('nozzleShapeReactToShapeChangeAppearScaleCurve', ''),
        ('bodyOffsetDueToShapeChangeAppearCurve', 'V3'), ('bodyRotationDueToShapeChangeAppearCurve', 'V3'),
        ('nozzleReactToFullShapeLoadTimeCurve', ''), ('bodyOffsetDueToFullShapeLoadCurve', 'V3'),
        ('bodyRotationDueToFullShapeLoadCurve', 'V3'), ('nozzleReactToFullShapeLoadScaleCurve', 'V2'),
        ('nozzleReactToFullShapeLoadOffsetCurve', 'V2'), ('nozzleReactToFullShapeReleaseTimeCurve', ''),
        ('bodyOffsetDueToFullShapeReleaseCurve', 'V3'), ('bodyRotationDueToFullShapeReleaseCurve', 'V3'),
        ('nozzleReactToFullShapeReleaseScaleCurve', 'V2'), ('nozzleReactToFullShapeReleaseOffsetCurve', 'V2'),
        ('suctionHoleScaleStartCurve', ''), ('suctionHoleScaleUpdateCurve', ''), ('suctionHoleScaleEndCurve', ''),
        ('suctionHoleScaleRemindNoFoodCurve', ''), ('controlPanelPressCurve', 'NV3'),
        ('controlPanelDistanceToRotationCurve', ''), ('controlPanelTouchOffsetToRotationCurve', ''),
        ('controlPanelReleaseCurve', 'NV3'), ('controlPanelSelectShape', ''), ('controlPanelUnselectShape', ''),
    ]),
    ('plating', 'Plating', [
        ('platingIngredientCurve', ''), ('platingBounceHintCurve', ''), ('platingBounceImpactCurve', ''),
        ('platingJumpUpCurve', ''), ('platingStackJumpAmountCurve', ''), ('platingFoodHighlightCurve', ''),
        ('plateSwitchLiftFromStackCurve', ''), ('plateSwitchDropFromStackCurve', ''),
        ('plateSwitchLiftDragCurve', ''), ('plateSwitchPreviousPlateRemoveCurve', ''),
        ('plateSwitchNextPlateAppearCurve', ''), ('plateSwitchCurrentPlateMoveCurve', ''),
        ('plateSwitchBounceIn', ''), ('plateSwitchFoodGridLerpCurve', ''),
        ('plateSwitchSplineInToTurnTableWeightCurve', ''), ('plateSwitchSplineInToTurnTableRotationWeightCurve', ''),
        ('plateSwitchStackJump', ''), ('plateScrapScaleCurve', ''),
    ]),
    ('rollTool', 'RollTool', [
        ('cylinderRollRadiusModifier', ''), ('rollPullDistanceCurve', ''), ('rollingProgressCurve', ''),
        ('rollingMovementCylinderCurve', ''), ('rollingMovementConeCurve', ''),
        ('rollingProgressionCompletionCurve', ''), ('rollDistanceToDirection', ''),
        ('rollClickFinnishedScaleCurve', ''), ('rollClickFinnishedRotationCurve', ''),
        ('rollFinniehedMoveRotationCurve', ''), ('rollFinniehedMoveRotationOffsetCurve', 'V3'),
        ('rollFinniehedMovePositionCurve', ''), ('rollFinniehedMoveJumpCurve', ''), ('pressureStart', ''),
        ('pressureRelease', ''), ('pressureLoop', ''), ('pullDistanceToMod', ''), ('pressureScaleFalloff', ''),
        ('ingredientLimitForce', ''), ('ingredientPickUpCurve', ''), ('ingredientPickUpRotaitonCurve', ''),
        ('ingredientRotationFromSpeed', ''), ('rollAnimationCurve', ''), ('sheetRotationFromSpeed', ''),
        ('ingredientAlignCylinderCurve', ''), ('ingredientAlignConeCurve', ''), ('ingredientAlignScaleCurve', 'V2'),
        ('ingredientScaleDownTargetLerpCurve', ''), ('ingredientScaleDownCurve', ''),
        ('ingredientPressureMoveCurve', ''), ('ingredientPressureLerpInCurve', ''),
        ('switchStackShadowScaleCurve', ''), ('ricePooperGoDownCurve', ''), ('ricePooperDownLoopCurve', ''),
        ('ricePooperGoUpCurve', ''), ('riceSplashAnimationCurve', ''), ('riceSplashTopScaleCurve', ''),
        ('riceBlendCurve', ''), ('addToWorkplaceHeightCurve', ''), ('distanceToPullCurve', ''),
        ('pullOutToBlendCurve', ''), ('pullOutToSpeedCurve', ''), ('waveHeightCurve', ''), ('waveRotationCurve', ''),
        ('waveStrenghtCurve', ''), ('waveProgressAnimation', ''), ('rattleIntensityCurve', ''),
    ]),
    ('fryingPan', 'FryingPan', [
        ('fryingPanPressCurve', 'NV3'), ('fryingPanPressOffsetCurve', ''),
        ('fryingPanRotationBasedOnCenterOffsetCurve', 'V2'), ('fryingPanReleaseCurve', 'NV3'),
        ('fryingPanReleaseOffsetCurve', ''), ('fryingPanImpactCurve', 'NV3'),
        ('fryingPanImpactRotationFromStrengthCurve', ''), ('fryingPanImpactOffsetCurve', ''),
        ('fryingPanImpactOffsetFromStrengthCurve', ''), ('fryingPanFoodRotationJump', 'NV3'),
        ('fryingPanFoodOffsetJumpCurve', ''), ('fryingPanFoodMassToJumpFactorCurve', ''),
        ('fryingPanFoodDistanceToJumpStrengthCurve', ''), ('fryingPanFoodSpeedToJumpStrengthCurve', ''),
        ('fryingPanFoodDistanceToJumpRotationStrengthCurve', ''), ('fryingPanRotationToSpeedFactorCurve', ''),
        ('fryingPanSurfaceOffsetCurve', ''), ('fryingPanTouchRemapCurve', 'V2'),
        ('fryingPanFireLevelToStrengthCurve', ''), ('fryingPanDistanceToFireStrengthCurve', ''),
        ('fryingPanVerticalDistanceToFireStrengthCurve', ''), ('fryingPanFireAnimationTimeCurve', ''),
        ('fryingPanFireLevelRotationCurve', 'V3'), ('fryingPanFireLevelOffsetCurve', 'V3'),
        ('fryingPanFireStrengthToFlameLengthCurve', ''), ('fryingPanFireStrengthToFlameWidthCurve', ''),
        ('fryingPanFireStrengthToFlameWobbleFactorCurve', ''), ('fryingPanRotationToOilBlendShapeCurve', ''),
        ('fryingPanLiquidToOilAmountCurve', ''), ('fryingPanFireToOilEvaporationFactorCurve', ''),
        ('fryingPanOilReactToPourScaleCurve', 'NV2'), ('fryingPanFireToBubblesEmissionCurve', ''),
        ('fryingPanFireToBubblesLifeTimeCurve', ''), ('fryingPanFireStrengthToButterLifeTimeCurve', ''),
        ('fryingPanButterLifeTimeToScaleCurve', 'V2'),
    ]),
    ('depthFakePhysics', 'DepthFakePhysics', [
        ('fallCurve', ''), ('fallRotationBackLerp', ''),
    ]),
    ('fridgeStation', 'FridgeStation', [
        ('fridgeOpenDoor', ''), ('fridgeCloseDoor', ''), ('fridgeOpenDoorTumbleRotation', ''),
        ('fridgeCloseDoorTumbleRotation', ''), ('goToTargetCurve', ''), ('fridgeTouchDownRotation', ''),
        ('fridgeTouchDownOffsetAnimationCurve', 'NV3'), ('fridgeTouchReleaseAnimationCurve', ''),
        ('fridgeReactToImpactOffsetAnimationCurve', 'NV3'), ('fridgeReactToImpactRotationAnimationCurve', ''),
        ('fridgeTumblerLoopVolume', ''), ('fridgeTumblerLoopPitch', ''),
        ('foodReactToGrabFoodOnBoxOffsetCurve', 'NV3'), ('foodReactToGrabFoodOnBoxRotationCurve', 'V3'),
        ('foodReactToGrabFoodOnBoxScaleCurve', 'V3'), ('foodReactionsDistanceToStrengthCurve', ''),
        ('foodReactToRowMovementRotationCurve', 'NV3'), ('foodDisappearCurve', 'NV3'),
    ]),
    ('plateStack', 'PlateStack', [
        ('fallingPlateBounceCurve', ''), ('fallingPlateBounceRotationCurve', ''),
        ('fallingPlateBounceWobbelingStrenght', ''), ('fallingPlateWobbelingStrenght', ''),
        ('fallingPlateWobbelingStart', ''), ('stackRattleFalloff', ''), ('stackRattleStrenghtCurve', ''),
        ('stackRattleRotationCurve', ''), ('stackClearingHorizontalMovement', ''),
        ('stackClearingVerticalMovement', ''), ('stackClearingWobelingStrenght', ''),
        ('stackClearingStaggering', ''), ('stackTrayShadowSize', ''),
    ]),
    ('shadows', 'Shadow', [
        ('appearOffsetScaleCurve', 'V2'), ('appearFromCutOffsetScaleCurve', 'V2'),
    ]),
    ('radio', 'Radio', [
        ('volumeKnobCurve', ''), ('frequencyDisplayCurve', ''), ('onBeatCurves', 'list'),
    ]),
    ('heat', 'HeatManager', [
        ('heatToDissipationSpeedCurve', ''), ('heatToSteamFrequencyCurve', ''),
        ('heatToOilBublesFrequencyCurve', ''), ('heatToOilBublesSpeedCurve', ''),
    ]),
    ('gui', 'GUI', [
        ('cornerArrowAppearCurve', ''), ('cornerArrowDisappearCurve', ''), ('pressRotationCurve', ''),
        ('releaseOutRotationCurve', ''), ('pressRotationLoopCurve', ''),
    ]),
    ('characterAudio', 'CharacterAudio', [
        ('audioVolumeFromDistance', ''),
    ]),
]


# [SECTION] Curves: each curve's shape follows what its name says it moves

def curve(keys, interpolation='smooth', pre='ClampForever', post='ClampForever'):
    return {'keys': [[round(t, 4), round(v, 4)] for t, v in keys], 'interpolation': interpolation,
            'preWrapMode': pre, 'postWrapMode': post}


def ease(a, b, seconds):
    return curve([(0, a), (seconds, b)])


def pop(a, b, seconds, overshoot=0.12):
    """From a to b with a springy overshoot past b."""
    return curve([(0, a), (seconds * 0.6, b + (b - a) * overshoot), (seconds * 0.82, b - (b - a) * overshoot * 0.3),
                  (seconds, b)])


def bump(rest, peak, seconds):
    return curve([(0, rest), (seconds * 0.35, peak), (seconds, rest)])


def loop(rest, peak, seconds):
    return curve([(0, rest), (seconds / 2, peak), (seconds, rest)], pre='Loop', post='Loop')


def mapping(a, b):
    """A mapping from a normalised input (0..1) to a value."""
    return curve([(0, a), (1, b)], 'linear')


def has(name, *words):
    low = name.lower()
    return any(w.lower() in low for w in words)


def seconds_of(name):
    """A length a little different per curve (0.25..0.5 s), fixed by its name."""
    return 0.25 + (zlib.crc32(name.encode()) % 6) * 0.05


def plain_curve(name, group):
    s = seconds_of(name)
    if (group, name) in COUNTER_CURVES:
        return COUNTER_CURVES[(group, name)]()
    if group == 'camera':
        return ease(0, 1, 0.82)
    # The tray button's size as it comes (a springy pop) and goes (a quick shrink), in its full size.
    if name == 'showTrayButtonCurve':
        return pop(0, 1, 0.4)
    if name == 'hideTrayButtonCurve':
        return ease(1, 0, 0.25)
    if name == 'slowTimeCurve':
        return curve([(0, 1), (0.15, 0.25), (0.6, 0.25), (1.0, 1)])
    # The customers' level by their distance from the view in metres: full across the restaurant,
    # softer from the kitchen's far corners, never silent.
    if name == 'audioVolumeFromDistance':
        return curve([(0, 1.0), (8, 1.0), (25, 0.6), (50, 0.3)], 'linear')
    if has(name, 'Volume'):
        return mapping(0.2, 1.0) if not has(name, 'Distance') else mapping(1.0, 0.0)
    if has(name, 'Pitch'):
        return mapping(0.9, 1.15)
    if has(name, 'Loop', 'Wobbel', 'Wave', 'Rattle', 'idle'):
        return loop(0, 1, 0.8 + s)
    if has(name, 'To', 'Based', 'From', 'Factor', 'Distribution', 'Remap', 'Falloff', 'Limit', 'Modifier', 'Mod'):
        return mapping(0, 1)
    if has(name, 'Disappear', 'Close', 'Hide', 'Release', 'FallDown', 'Remove', 'Exit', 'Off', 'Unselect', 'Down'):
        return ease(1, 0, s)
    if has(name, 'Rotation', 'Rot'):
        return bump(0, 12, s + 0.1)
    if has(name, 'Scale', 'Bounce', 'Impact', 'Press', 'Hint', 'Highlight', 'Pulse', 'Beat'):
        return bump(1, 1.15, s)
    if has(name, 'Offset', 'Jump', 'Height', 'Vertical'):
        return bump(0, 0.25, s + 0.1)
    if has(name, 'Appear', 'Open', 'Show', 'Spawn', 'In', 'Up', 'Select', 'Grab', 'Pick', 'Lift'):
        return pop(0, 1, s + 0.1)
    return ease(0, 1, s)


# The counter's motions, authored: the belt's turntable travels in 2.5 s, a plate rides 3 s (it
# counts as arrived 1 s before the end), the belt's scroll eases in and out, the motor swells; a
# plate falls onto the pile, bounces twice and settles while the plates below rattle; the pile
# rides away in 1.2 s, lifted and wobbling.
COUNTER_CURVES = {
    # The foods' warmth (0..20): a warm food cools faster the warmer it is, starts to steam just
    # above warmth 0.5 and puffs more often as it warms, and bubbles oil from warmth 4 on.
    ('heat', 'heatToDissipationSpeedCurve'): lambda: curve([(0, 0.3), (20, 1.5)], 'linear'),
    ('heat', 'heatToSteamFrequencyCurve'): lambda: curve([(0, 0), (0.5, 0), (1, 2), (20, 8)], 'linear'),
    ('heat', 'heatToOilBublesFrequencyCurve'): lambda: curve([(0, 0), (4, 0), (20, 4)], 'linear'),
    ('heat', 'heatToOilBublesSpeedCurve'): lambda: curve([(0, 0.5), (20, 1.5)], 'linear'),
    # The fridge drum's turning sound by the angle (degrees) it still has to turn: soft for a
    # last nudge, full and a little higher for a whole row or more.
    # How far a food the shape machine takes has moved from where it lay to the line above its
    # hole, over the share of it consumed: it is drawn in during the first tenth (the take's own
    # start) and then sinks along that line as it is used.
    ('shapeMachine', 'suctionFoodVerticalDisplacementCurve'): lambda: curve([(0, 0), (0.1, 0.9), (0.2, 1.0), (1.2, 1.0)]),
    ('fridgeStation', 'fridgeTumblerLoopVolume'): lambda: curve([(0, 0.15), (4.5, 0.15), (30, 1.0)], 'linear'),
    ('fridgeStation', 'fridgeTumblerLoopPitch'): lambda: curve([(0, 0.9), (24, 1.3)], 'linear'),
    # A thrown food's spin: from none to full over its first 0.6 s.
    ('food', 'fallOffCurve'): lambda: ease(0, 1, 0.6),
    ('conveyorBelt', 'toServingStationCurve'): lambda: ease(0, 1, 2.5),
    ('conveyorBelt', 'toServingStationRotationCurve'): lambda: bump(0, 3, 2.5),
    ('conveyorBelt', 'toPlatingStationCurve'): lambda: ease(0, 1, 2.5),
    ('conveyorBelt', 'toPlatingStationRotationCurve'): lambda: bump(0, -3, 2.5),
    ('conveyorBelt', 'plateConveyorCurve'): lambda: ease(0, 1, 3.0),
    ('conveyorBelt', 'plateJumpCurve'): lambda: curve([(0, 0), (0.25, 0.3), (0.5, 0), (0.65, 0.05), (0.8, 0)]),
    ('conveyorBelt', 'plateRotationCurve'): lambda: curve([(0, 0), (0.25, 12), (0.5, -4), (0.8, 0)]),
    ('conveyorBelt', 'turntableDeliveredCurve'): lambda: ease(0, 1, 2.0),
    ('conveyorBelt', 'turntableDeliveredRotationCurve'): lambda: bump(0, -2, 2.0),
    ('conveyorBelt', 'conveyorScrollCurve'): lambda: curve([(0, 0), (0.5, 1.2), (1, 0)]),
    ('conveyorBelt', 'conveyorVolumeCurve'): lambda: curve([(0, 0.3), (0.5, 1.0), (1, 0.3)]),
    ('conveyorBelt', 'conveyorPitchCurve'): lambda: curve([(0, 0.9), (0.5, 1.1), (1, 0.9)]),
    ('plateStack', 'fallingPlateBounceCurve'): lambda: curve([(0, 0), (0.12, 0.08), (0.24, 0), (0.32, 0.02), (0.4, 0)]),
    ('plateStack', 'fallingPlateBounceRotationCurve'): lambda: curve([(0, 0), (0.15, 1), (0.4, 0.3)]),
    ('plateStack', 'fallingPlateBounceWobbelingStrenght'): lambda: curve([(0, 1), (0.4, 0)]),
    ('plateStack', 'fallingPlateWobbelingStrenght'): lambda: curve([(0, 0.3), (1, 1)], 'linear'),
    ('plateStack', 'fallingPlateWobbelingStart'): lambda: curve([(0, 0), (0.2, 1)]),
    ('plateStack', 'stackRattleFalloff'): lambda: curve([(0, 1), (6, 0)], 'linear'),
    ('plateStack', 'stackRattleStrenghtCurve'): lambda: curve([(0, 1), (0.4, 0)]),
    ('plateStack', 'stackRattleRotationCurve'): lambda: curve([(0, 0), (0.2, 1), (0.4, 0.5)]),
    ('plateStack', 'stackClearingHorizontalMovement'): lambda: ease(0, 1, 1.2),
    ('plateStack', 'stackClearingVerticalMovement'): lambda: curve([(0, 0), (0.3, 1), (0.9, 1), (1.2, 0)]),
    ('plateStack', 'stackClearingWobelingStrenght'): lambda: curve([(0, 0), (0.3, 1), (1.2, 0.2)]),
    ('plateStack', 'stackClearingStaggering'): lambda: curve([(0, 1), (1.2, 1)], 'linear'),
    ('plateStack', 'stackTrayShadowSize'): lambda: curve([(0, 1), (0.2, 0.7)], 'linear'),
}

# The fridge's motions, authored: its door swings open in 0.45 s and shuts in 0.4 s with a small
# knock as it meets the frame (each the share of the way gone, 0..1); the drum's tilt follows the
# door over the door's share of its time, and the drum settles on a row with a soft overshoot.
COUNTER_CURVES.update({
    ('fridgeStation', 'fridgeOpenDoor'): lambda: ease(0, 1, 0.45),
    ('fridgeStation', 'fridgeCloseDoor'): lambda: curve([(0, 0), (0.3, 1), (0.35, 0.96), (0.4, 1)]),
    ('fridgeStation', 'fridgeOpenDoorTumbleRotation'): lambda: curve([(0, 0), (0.6, 1.08), (1, 1)]),
    ('fridgeStation', 'fridgeCloseDoorTumbleRotation'): lambda: ease(0, 1, 1.0),
    ('fridgeStation', 'goToTargetCurve'): lambda: pop(0, 1, 0.4, 0.06),
})

# The plate's hops and glows, authored: a food's hop rises quickly and falls softly over the last
# unit of its timer (read at 1 - timer); the foods of a stack hop less the higher they stand, down
# to half at the top (read at place / count); the glow under a held food pulses from nothing to
# full and back in 0.6 s while it hovers.
COUNTER_CURVES.update({
    ('plating', 'platingJumpUpCurve'): lambda: curve([(0, 0), (0.35, 1), (0.7, 0.35), (1, 0)]),
    ('plating', 'platingStackJumpAmountCurve'): lambda: curve([(0, 1), (1, 0.5)], 'linear'),
    ('plating', 'platingFoodHighlightCurve'): lambda: curve([(0, 0), (0.3, 1), (0.6, 0)], pre='Loop', post='Loop'),
})

# The straight roll's shape, authored: the first turn of a sheet curls a little tighter than the
# rest (the radius factor by the distance from the roll's start, in halves of a unit); the roll
# slides back toward its start by up to half its travel as it completes; a pressing finger
# squeezes the roll most at the fold and not at all 0.3 past it; the end-of-roll click squashes
# the roll and lets it go (nothing at rest).
COUNTER_CURVES.update({
    ('rollTool', 'cylinderRollRadiusModifier'): lambda: curve([(0, 0.9), (0.5, 1.0), (1, 1.0)], 'linear'),
    ('rollTool', 'rollingMovementCylinderCurve'): lambda: curve([(0, 0), (1, 0.5)]),
    ('rollTool', 'pressureScaleFalloff'): lambda: curve([(0, 1), (0.3, 0)], 'linear'),
    ('rollTool', 'rollClickFinnishedScaleCurve'): lambda: bump(0, 1, 0.3),
    # The roll follows the finger's distance one to one, a little more slowly as it nears its end;
    # pulled past the end it gives fully by half a unit; a finished roll moves to its resting
    # place in half a second, turning as it goes.
    ('rollTool', 'rollingProgressCurve'): lambda: curve([(0, 0), (3, 3)], 'linear'),
    ('rollTool', 'rollingProgressionCompletionCurve'): lambda: curve([(0, 1), (0.8, 1), (1, 0.9)], 'linear'),
    ('rollTool', 'rollPullDistanceCurve'): lambda: curve([(0, 0), (0.5, 1)], 'linear'),
    ('rollTool', 'rollFinniehedMovePositionCurve'): lambda: ease(0, 1, 0.5),
    ('rollTool', 'rollFinniehedMoveRotationCurve'): lambda: ease(0, 1, 0.5),
})


# The roll mat's motions, authored. A sheet is sent once pulled 1.2 along the dispenser's pull (the
# pull amount follows the distance); the flying sheet rises to the stack's height at once and keeps
# it; the dispenser's shadow dips as the kinds switch. The rice hose goes 1.5 down in 0.4 s, bobs
# 0.12 in a 0.6 s loop and comes up in 0.45 s; the splash opens over 0.5 s. The wave crosses the table
# in 0.8 s, each food hopping 0.25 and tilting as the front passes, and a shake's envelope swells
# and fades over its time.
COUNTER_CURVES.update({
    ('rollTool', 'distanceToPullCurve'): lambda: curve([(0, 0), (1.2, 1)], 'linear'),
    ('rollTool', 'pullOutToBlendCurve'): lambda: curve([(0, 0), (1, 1)], 'linear'),
    ('rollTool', 'pullOutToSpeedCurve'): lambda: curve([(0, 0.5), (1, 1.5)], 'linear'),
    ('rollTool', 'addToWorkplaceHeightCurve'): lambda: curve([(0, 0), (0.1, 1), (1, 1)], 'linear'),
    ('rollTool', 'switchStackShadowScaleCurve'): lambda: curve([(0, 1), (0.5, 0.8), (1, 1)]),
    ('rollTool', 'ricePooperGoDownCurve'): lambda: ease(0, -1.5, 0.4),
    ('rollTool', 'ricePooperDownLoopCurve'): lambda: curve([(0, 0), (0.3, -0.12), (0.6, 0)]),
    ('rollTool', 'ricePooperGoUpCurve'): lambda: ease(-1.5, 0, 0.45),
    ('rollTool', 'riceSplashAnimationCurve'): lambda: curve([(0, 0), (0.5, 1)], 'linear'),
    ('rollTool', 'riceSplashTopScaleCurve'): lambda: curve([(0, 0.2), (0.5, 1.2), (1, 1)]),
    ('rollTool', 'riceBlendCurve'): lambda: curve([(0, 0), (1, 1)], 'linear'),
    ('rollTool', 'waveProgressAnimation'): lambda: ease(0, 1, 0.8),
    ('rollTool', 'waveStrenghtCurve'): lambda: curve([(0, 1), (6, 0.6)], 'linear'),
    ('rollTool', 'waveHeightCurve'): lambda: curve([(-0.8, 0), (0, 0.25), (0.8, 0)]),
    ('rollTool', 'waveRotationCurve'): lambda: curve([(-0.8, 0), (-0.3, -8), (0.3, 8), (0.8, 0)]),
    ('rollTool', 'rattleIntensityCurve'): lambda: curve([(0, 0), (0.15, 1), (1, 0)]),
    # A food strayed past the mat's end is pushed back the harder the farther it strayed (the force
    # by the distance its centre is out, the food's mass being its area, a few tenths).
    ('rollTool', 'ingredientLimitForce'): lambda: curve([(0, 1), (0.3, 4), (1, 8)], 'linear'),
    # A food taken up off the mat rises over the lift's time (1 on the curves' clock) with a little
    # overshoot and stays up; its tip comes in a touch late and settles; its look swings by its
    # speed (units a second), up to 20 degrees for a quick drag.
    ('rollTool', 'ingredientPickUpCurve'): lambda: curve([(0, 0), (0.6, 1.08), (1, 1), (2, 1)]),
    ('rollTool', 'ingredientPickUpRotaitonCurve'): lambda: curve([(0, 0), (0.3, 0.2), (0.8, 1.1), (1.2, 1), (2, 1)]),
    ('rollTool', 'ingredientRotationFromSpeed'): lambda: curve([(0, 0), (4, 20)], 'linear'),
    # A food let go where the station fakes depth settles from the height it was held at down onto
    # the station's plane, and its look turns back upright, over its first 0.3 s (1 on the clock).
    ('depthFakePhysics', 'fallCurve'): lambda: ease(1, 0, 1.0),
    ('depthFakePhysics', 'fallRotationBackLerp'): lambda: ease(0, 1, 1.0),
})


# The roll mat's sheet dispenser: the animator of each of its sheets (SheetDispenserController.asset).
# Its clips move the sheet's motion part (SheetLift/SheetMotion under the animated sheet): resting in
# the box ("idle"), pulled toward the mat by "pullOutBlend" (a blend of "pull_out_start" and
# "pull_out_end"), flying onto the mat 2.45 away ("pull_out_to_work_area": the table's foods hop as it
# lands, "StartWave", and it lies there at "AddToWorkSpaceComplete"), sinking and shrinking while the
# next kind comes up ("switch_sheet": the kind changes at "SwitchStackComplete", while it is small)
# and wiggling its corner as a hint ("corner_promt").
SHEET_MOTION = 'SheetLift/SheetMotion'


def sheet_clip(name, length, wrap, curves, events=()):
    return {'name': name, 'length': length, 'wrapMode': wrap,
            'curves': [{'path': SHEET_MOTION, 'property': prop, 'interpolation': interp, 'keys': keys}
                       for prop, interp, keys in curves],
            'events': [{'time': t, 'functionName': f} for t, f in events]}


def sheet_dispenser_controller():
    rest = [('localPosition.x', 'linear', [[0, 0], [1, 0]]), ('localPosition.y', 'linear', [[0, 0], [1, 0]]),
            ('localScale.x', 'linear', [[0, 1], [1, 1]]), ('localEulerAngles.z', 'linear', [[0, 0], [1, 0]])]
    clips = [
        sheet_clip('idle', 1.0, 'Loop', rest),
        sheet_clip('pull_out_start', 0.5, 'Loop', [('localPosition.x', 'linear', [[0, 0], [0.5, 0]])]),
        sheet_clip('pull_out_end', 0.5, 'Loop', [('localPosition.x', 'linear', [[0, -0.6], [0.5, -0.6]])]),
        sheet_clip('pull_out_to_work_area', 0.7, 'Once',
                   [('localPosition.x', 'smooth', [[0, -0.6], [0.6, -2.45], [0.7, -2.45]]),
                    ('localPosition.y', 'smooth', [[0, 0], [0.3, 0.5], [0.6, 0], [0.7, 0]])],
                   [(0.55, 'StartWave'), (0.68, 'AddToWorkSpaceComplete')]),
        sheet_clip('switch_sheet', 0.45, 'Once',
                   [('localPosition.y', 'smooth', [[0, 0], [0.22, -0.15], [0.45, 0]]),
                    ('localScale.x', 'smooth', [[0, 1], [0.22, 0.2], [0.45, 1]])],
                   [(0.22, 'SwitchStackComplete')]),
        sheet_clip('corner_promt', 0.6, 'Once',
                   [('localEulerAngles.z', 'smooth', [[0, 0], [0.15, 8], [0.3, -5], [0.45, 3], [0.6, 0]])]),
    ]

    def to(state, conditions=(), exit_time=None, duration=0.0):
        t = {'to': state, 'duration': duration, 'fixedDuration': True,
             'conditions': [{'parameter': p, 'mode': m, 'threshold': 0} for p, m in conditions]}
        if exit_time is not None:
            t.update(hasExitTime=True, exitTime=exit_time)
        return t
    send = to('pull_out_to_work_area_blend', [('addToWorkAreaTrigger', 'If')], duration=0.05)
    switch = to('switch_sheet', [('switchSheetTrigger', 'If')])
    states = [
        {'name': 'idle', 'clip': 'idle', 'transitions': [
            to('pull_out_blend', [('isPullingOut', 'If')], duration=0.08), send, switch,
            to('corner_promt', [('cornerPromtTrigger', 'If')])]},
        {'name': 'pull_out_blend', 'blendTree': {'parameter': 'pullOutBlend', 'children': [
            {'clip': 'pull_out_start', 'threshold': 0}, {'clip': 'pull_out_end', 'threshold': 1}]},
         'transitions': [send, to('idle', [('isPullingOut', 'IfNot')], duration=0.12)]},
        {'name': 'pull_out_to_work_area_blend', 'clip': 'pull_out_to_work_area',
         'transitions': [to('idle', exit_time=1.0)]},
        {'name': 'switch_sheet', 'clip': 'switch_sheet', 'transitions': [to('idle', exit_time=1.0)]},
        {'name': 'corner_promt', 'clip': 'corner_promt', 'transitions': [
            to('pull_out_blend', [('isPullingOut', 'If')], duration=0.08), send, switch, to('idle', exit_time=1.0)]},
    ]
    return {'$type': 'engine.AnimatorController', 'name': 'SheetDispenserController',
            'parameters': [{'name': 'isPullingOut', 'type': 'Bool'}, {'name': 'pullOutBlend', 'type': 'Float'},
                           {'name': 'pullOutSpeed', 'type': 'Float', 'default': 1},
                           {'name': 'addToWorkAreaTrigger', 'type': 'Trigger'},
                           {'name': 'switchSheetTrigger', 'type': 'Trigger'},
                           {'name': 'cornerPromtTrigger', 'type': 'Trigger'}],
            'clips': clips,
            'layers': [{'name': 'Base Layer', 'defaultState': 'idle', 'states': states}]}


def axis_curves(name, group, count, normalised):
    base = plain_curve(name, group)
    axes = 'xyz'[:count]
    value = {}
    if normalised:
        value['timeCurve'] = ease(0, 1, seconds_of(name) + 0.15)
    for i, axis in enumerate(axes):
        # The axes differ a little so that a move has some life: y leads, z follows.
        keys = [[k[0], k[1] * (1.0, 0.6, 0.35)[i] if not has(name, 'Scale') else 1 + (k[1] - 1) * (1.0, 0.8, 1.0)[i]]
                for k in base['keys']]
        if normalised:
            keys = [[k[0] / (base['keys'][-1][0] or 1), k[1]] for k in keys]
        value[axis] = dict(base, keys=[[round(t, 4), round(v, 4)] for t, v in keys])
        if not normalised:
            value['alternateSign' + axis.upper()] = axis == 'x' and has(name, 'Rotation', 'Rot')
    return value


# A table food's look flying in from the tray, authored: it eases into its place and turn and pops
# to its size (all three factors end at 1, at rest on the food); with a finger holding it, quicker.
GRAPHICS_LERP_CURVES = {
    ('food', 'lerpGraphicsToSceneFromTrayTRSCurve'): lambda: {
        'timeCurve': ease(0, 1, 0.45), 'x': ease(0, 1, 1.0), 'y': ease(0, 1, 1.0), 'z': pop(0, 1, 1.0, 0.1)},
    ('food', 'lerpGraphicsToSceneFromTrayWithTouchTRSCurve'): lambda: {
        'timeCurve': ease(0, 1, 0.3), 'x': ease(0, 1, 1.0), 'y': ease(0, 1, 1.0), 'z': pop(0, 1, 1.0, 0.1)},
}



# The tray's foods, authored: a food entering the tray is shrunk by one over this of its size (its
# larger side): a whole food (0.6 to 0.75 across) by 0.8, a small piece less (so it still reads), a
# long roll more (so it fits on its plate).
TRAY_CURVES = {
    ('tray', 'foodScaleRemappingCurve'): lambda: curve(
        [(0, 0.6), (0.3, 0.85), (0.6, 1.25), (0.75, 1.25), (1.5, 2.0), (3, 3.5), (6, 6.5)], 'linear'),
}


# The fridge boxes' models, authored: put back, a model flies home in 0.35 s, easing into its
# place, turn and size while it hops 0.25 over the middle of its way; when the box is full the last
# model goes in 0.25 s, moving 0.2 back (and half that up), tipping back 20 degrees and shrinking to
# nothing. A neighbour taken or dropped pushes a model away from it and back in 0.4 s with a swing
# and a swell that die down (full strength next to it, a fifth at 0.4 apart, none past 0.6); a row
# turning rocks its models about x, and a little about z, for 0.45 s (degrees).
BOX_CURVES = {
    ('fridgeStation', 'foodReactToGrabFoodOnBoxOffsetCurve'): lambda: {
        'timeCurve': curve([(0, 0), (0.4, 1)], 'linear'),
        'x': curve([(0, 0), (0.2, 1.0), (0.5, -0.35), (0.75, 0.12), (1, 0)]),
        'y': curve([(0, 0), (0.2, 0.6), (0.5, -0.2), (1, 0)]),
        'z': curve([(0, 0), (1, 0)])},
    ('fridgeStation', 'foodReactToGrabFoodOnBoxRotationCurve'): lambda: {
        'x': curve([(0, 0), (0.2, 4), (0.5, -2), (1, 0)]), 'alternateSignX': False,
        'y': curve([(0, 0), (1, 0)]), 'alternateSignY': False,
        'z': curve([(0, 0), (0.2, 14), (0.5, -6), (0.75, 2), (1, 0)]), 'alternateSignZ': False},
    ('fridgeStation', 'foodReactToGrabFoodOnBoxScaleCurve'): lambda: {
        'x': curve([(0, 0), (0.2, 0.06), (0.5, -0.02), (1, 0)]), 'alternateSignX': False,
        'y': curve([(0, 0), (0.2, 0.08), (0.5, -0.03), (1, 0)]), 'alternateSignY': False,
        'z': curve([(0, 0), (0.2, 0.06), (0.5, -0.02), (1, 0)]), 'alternateSignZ': False},
    ('fridgeStation', 'foodReactionsDistanceToStrengthCurve'): lambda: curve(
        [(0, 1), (0.15, 0.8), (0.4, 0.2), (0.6, 0)], 'linear'),
    ('fridgeStation', 'foodReactToRowMovementRotationCurve'): lambda: {
        'timeCurve': curve([(0, 0), (0.45, 1)], 'linear'),
        'x': curve([(0, 0), (0.25, 14), (0.55, -6), (0.8, 2), (1, 0)]),
        'y': curve([(0, 0), (1, 0)]),
        'z': curve([(0, 0), (0.25, 4), (0.55, -2), (1, 0)])},
    ('food', 'lerpToBoxFromTrayTRSCurve'): lambda: {
        'timeCurve': curve([(0, 0), (0.35, 1)], 'linear'), 'x': ease(0, 1, 1.0), 'y': ease(0, 1, 1.0),
        'z': ease(0, 1, 1.0)},
    ('food', 'lerpToBoxFromTrayVerticalCurve'): lambda: curve([(0, 0), (0.5, 0.25), (1, 0)]),
    ('fridgeStation', 'foodDisappearCurve'): lambda: {
        'timeCurve': curve([(0, 0), (0.25, 1)], 'linear'), 'x': ease(0, 0.2, 1.0), 'y': ease(0, -20, 1.0),
        'z': ease(1, 0, 1.0)},
}


def timed(seconds, *axes):
    """A normalised three-axis motion of that length from keys in seconds: a straight time curve
    and each axis over its share of the way."""
    value = {'timeCurve': curve([(0, 0), (seconds, 1)], 'linear')}
    for axis, keys in zip('xyz', axes):
        value[axis] = curve([(t / seconds, v) for t, v in keys])
    return value


# The condiments' motions, authored: the lift raises a bottle 0.12 and grows it a fifth in 0.25 s
# (its height a little over at first) while it tips to its lifted tilt; the shake tips it over to
# the shaken pose and back in 0.42 s with a squash and a stretch; let go, it flies home in 0.35 s
# (turned back a little sooner) with a hop of 0.25 and a slight swell, and bounces there for 0.45 s.
CONDIMENT_CURVES = {
    ('condiments', 'pickUpCondimentCurve'): lambda: timed(
        0.25, [(0, 0), (0.25, 0.12)], [(0, 0), (0.25, 1)], [(0, 0), (0.18, 1.1), (0.25, 1)]),
    ('condiments', 'pickUpCondimentRotCurve'): lambda: timed(
        0.25, [(0, 0), (0.25, 1)], [(0, 0), (0.25, 0)], [(0, 0), (0.25, 0)]),
    ('condiments', 'shakeCondimentCurve'): lambda: timed(
        0.42, [(0, 0), (0.12, 1), (0.3, 1), (0.42, 0)], [(0, 0), (0.2, 0.08), (0.27, -0.05), (0.42, 0)],
        [(0, 0), (0.2, -0.06), (0.27, 0.08), (0.42, 0)]),
    ('condiments', 'releaseCondimentCurve'): lambda: timed(
        0.35, [(0, 0), (0.35, 1)], [(0, 0), (0.3, 1)], [(0, 0), (0.35, 1)]),
    ('condiments', 'releaseCondimentHeightCurve'): lambda: curve([(0, 0), (0.5, 0.25), (1, 0)]),
    ('condiments', 'releaseCondimentScaleCurve'): lambda: {
        'x': curve([(0, 0), (0.5, 0.06), (1, 0.15)]), 'alternateSignX': False,
        'y': curve([(0, 0), (0.5, 0.06), (1, 0.15)]), 'alternateSignY': False},
    ('condiments', 'releaseCondimentBounceCurve'): lambda: timed(
        0.45, [(0, 0), (0.1, 0.05), (0.22, 0), (0.32, 0.015), (0.45, 0)],
        [(0, 0), (0.08, -0.6), (0.2, 0.4), (0.32, -0.15), (0.45, 0)],
        [(0, 0), (0.08, 0.6), (0.2, -0.4), (0.32, 0.15), (0.45, 0)]),
    ('condiments', 'releaseCondimentBounceRotationCurve'): lambda: curve([(0, 0), (0.3, 1), (0.65, -0.5), (1, 0)]),
}


# A table food's shadow coming out of the tray slides from under the tray food to below the food and
# grows in with a small pop; a shadow that was already there (a cut piece's) just stays whole.
SHADOW_CURVES = {
    ('shadows', 'appearOffsetScaleCurve'): lambda: {
        'x': ease(0, 1, 1.0), 'alternateSignX': False, 'y': pop(0, 1, 1.0, 0.1), 'alternateSignY': False},
    ('shadows', 'appearFromCutOffsetScaleCurve'): lambda: {
        'x': ease(0, 1, 1.0), 'alternateSignX': False, 'y': ease(0, 1, 1.0), 'alternateSignY': False},
}


# The frying pan's motions, authored. A press eases the pan down a little and tips it toward the
# side the finger holds (up to 6 degrees at 2 units off its middle); the release sets it back with
# a small overshoot. A landing tips it about the line toward the food, 8 degrees at the most for a
# heavy food, and presses it 0.08 down, both settling in 0.4 s. On a flame it trembles on a loop of
# a second, less the farther it is pulled off the flame or lifted. The flame stretches and widens
# with the fire; the butter melts in its life time at full fire, not at all without one.
# The tremble's axes all take the fire's strength as their sign factor, so it dies with the flame.
# Depth is away from the view: a press and a landing sink the pan into the stove.
def _pan_axes(time_curve, x, y, z=None, scaled=False):
    value = {'timeCurve': time_curve, 'x': x, 'y': y} if time_curve else {'x': x, 'y': y}
    if z is not None:
        value['z'] = z
    if not time_curve:
        for axis in 'XYZ'[:3 if z is not None else 2]:
            value['alternateSign' + axis] = scaled
    return value


FRYING_PAN_CURVES = {
    'fryingPanPressCurve': lambda: _pan_axes(ease(0, 1, 0.15), ease(0, 1, 1.0), mapping(0, 0), ease(0, 1, 1.0)),
    'fryingPanPressOffsetCurve': lambda: ease(0, 0.05, 1.0),
    'fryingPanRotationBasedOnCenterOffsetCurve': lambda: _pan_axes(
        None, curve([(-2, -6), (2, 6)], 'linear'), curve([(-2, -6), (2, 6)], 'linear')),
    'fryingPanReleaseCurve': lambda: _pan_axes(ease(0, 1, 0.3), curve([(0, 1), (0.6, -0.12), (1, 0)]),
                                               mapping(0, 0), curve([(0, 1), (0.6, -0.12), (1, 0)])),
    'fryingPanReleaseOffsetCurve': lambda: ease(1, 0, 1.0),
    'fryingPanImpactCurve': lambda: _pan_axes(ease(0, 1, 0.4), mapping(0, 0), mapping(0, 0),
                                              curve([(0, 0), (0.2, 1), (0.55, -0.35), (0.8, 0.1), (1, 0)])),
    'fryingPanImpactRotationFromStrengthCurve': lambda: curve([(0, 0), (1, 8)], 'linear'),
    'fryingPanImpactOffsetCurve': lambda: curve([(0, 0), (0.2, 1), (0.6, -0.2), (1, 0)]),
    'fryingPanImpactOffsetFromStrengthCurve': lambda: curve([(0, 0), (1, 0.08)], 'linear'),
    'fryingPanFireLevelToStrengthCurve': lambda: mapping(0, 1),
    'fryingPanDistanceToFireStrengthCurve': lambda: curve([(0, 1), (1.8, 0.2)], 'linear'),
    'fryingPanVerticalDistanceToFireStrengthCurve': lambda: curve([(0, 1), (0.5, 0.3)], 'linear'),
    'fryingPanFireAnimationTimeCurve': lambda: curve([(0, 0), (1, 1)], 'linear', pre='Loop', post='Loop'),
    'fryingPanFireLevelOffsetCurve': lambda: _pan_axes(
        None, curve([(0, 0), (0.25, 0.012), (0.75, -0.012), (1, 0)]),
        curve([(0, 0), (0.5, 0.008), (1, 0)]), mapping(0, 0), scaled=True),
    'fryingPanFireLevelRotationCurve': lambda: _pan_axes(
        None, mapping(0, 0), mapping(0, 0), curve([(0, 0), (0.3, 0.5), (0.8, -0.5), (1, 0)]), scaled=True),
    'fryingPanFireStrengthToFlameLengthCurve': lambda: curve([(0, 0.1), (1, 1.0)], 'linear'),
    'fryingPanFireStrengthToFlameWidthCurve': lambda: curve([(0, 0.4), (1, 1.0)], 'linear'),
    'fryingPanFireStrengthToFlameWobbleFactorCurve': lambda: curve([(0, 0.2), (1, 1.0)], 'linear'),
    # The oil spreads with its amount (half its length for a drop, all of it at the most), boils
    # away three times as fast on a full flame as with none, swells a little at each pour and heaps
    # up at one end as it slides to the low side of a tipped pan.
    'fryingPanLiquidToOilAmountCurve': lambda: curve([(0, 0.5), (0.5, 0.75), (2, 1.0)]),
    'fryingPanFireToOilEvaporationFactorCurve': lambda: mapping(1, 3),
    'fryingPanOilReactToPourScaleCurve': lambda: _pan_axes(
        ease(0, 1, 0.35), curve([(0, 0), (0.3, 0.12), (1, 0)]), curve([(0, 0), (0.3, 0.03), (1, 0)])),
    'fryingPanRotationToOilBlendShapeCurve': lambda: curve([(0, 0), (0.3, 0.15), (1, 1)]),
    # The boiling and the steam come with the fire, none without one; bubbles live longer on a
    # strong flame.
    'fryingPanFireToBubblesEmissionCurve': lambda: curve([(0, 0), (0.34, 0.3), (1, 1)]),
    'fryingPanFireToBubblesLifeTimeCurve': lambda: mapping(0.5, 1),
    # The butter flattens as it melts, keeping its breadth longer than its height.
    'fryingPanButterLifeTimeToScaleCurve': lambda: _pan_axes(
        None, curve([(0, 0), (0.25, 0.5), (1, 1)]), mapping(0, 1)),
}


# The shape machine's extruder body, authored: while the mouth swells or turns it sways about its
# foot, a loop of one second (0.6 s for the swell) whose size and side follow how fast the mouth
# changes (the sign-alternating parts); a mouth at rest leaves it at rest.
def _sway(amount):
    return curve([(0, 0), (0.25, amount), (0.75, -amount), (1, 0)])


def _still():
    return curve([(0, 0), (1, 0)], 'linear')


def _axes(alternate='', **axes):
    """Axis curves by name, each flagged whether it alternates in sign (the axes named in alternate)."""
    value = dict(axes)
    for a in axes:
        value['alternateSign' + a.upper()] = a in alternate
    return value


# The control panel's wobble, authored: a finger on a control leans the panel up to 6 degrees and
# settles at 3 while it holds (the press, times a strength that grows with the control's distance
# from the panel's middle, full at 1.5 away); a finger moving across the panel leans it up to 4
# degrees more half a unit away; let go, the lean swings once past rest and settles in 0.4 s.
PANEL_CURVES = {
    ('shapeMachine', 'controlPanelPressCurve'): lambda: {
        'timeCurve': ease(0, 1, 0.3), 'x': _still(), 'y': _still(), 'z': curve([(0, 0), (0.35, 6.0), (1, 3.0)])},
    ('shapeMachine', 'controlPanelReleaseCurve'): lambda: {
        'timeCurve': ease(0, 1, 0.4), 'x': _still(), 'y': _still(), 'z': curve([(0, 1), (0.5, -0.3), (1, 0)])},
    ('shapeMachine', 'controlPanelDistanceToRotationCurve'): lambda: curve([(0, 0), (1.5, 1)], 'linear'),
    ('shapeMachine', 'controlPanelTouchOffsetToRotationCurve'): lambda: curve([(0, 0), (0.5, 4.0)], 'linear'),
}


EXTRUDER_BODY_CURVES = {
    ('shapeMachine', 'bodyDueToScaleChangeTimeCurve'): lambda: curve([(0, 0), (0.6, 1)], 'linear', 'Loop', 'Loop'),
    ('shapeMachine', 'bodyOffsetDueToScaleChangeCurve'): lambda: _axes(
        'y', x=_still(), y=_sway(0.03), z=_still()),
    ('shapeMachine', 'bodyRotationDueToScaleChangeCurve'): lambda: _axes(
        'z', x=_still(), y=_still(), z=_sway(3.0)),
    ('shapeMachine', 'bodyDueToTwistChangeTimeCurve'): lambda: curve([(0, 0), (1, 1)], 'linear', 'Loop', 'Loop'),
    ('shapeMachine', 'bodyOffsetDueToTwistChangeCurve'): lambda: _axes(
        'x', x=_sway(0.02), y=_still(), z=_still()),
    ('shapeMachine', 'bodyRotationDueToTwistChangeCurve'): lambda: _axes(
        'z', x=_still(), y=_still(), z=_sway(5.0)),
    # The mouth squeezes in a half-second beat while the machine shapes (narrower across, longer
    # along), and lets the last squeeze go in a quarter second once it stops.
    ('shapeMachine', 'nozzleReactToFullShapeLoadTimeCurve'): lambda: curve([(0, 0), (0.5, 1)], 'linear', 'Loop', 'Loop'),
    ('shapeMachine', 'nozzleReactToFullShapeLoadScaleCurve'): lambda: _axes(
        x=curve([(0, 0), (0.5, -0.08), (1, 0)]), y=curve([(0, 0), (0.5, 0.12), (1, 0)])),
    ('shapeMachine', 'nozzleReactToFullShapeReleaseTimeCurve'): lambda: curve([(0, 0), (0.25, 1)], 'linear'),
    ('shapeMachine', 'nozzleReactToFullShapeReleaseScaleCurve'): lambda: _axes(x=ease(1, 0, 1.0), y=ease(1, 0, 1.0)),
    # A new shape: the mouth draws in over a sixth of a second while its shaped nozzle shrinks away,
    # then pops back out over a third of a second with the new nozzle growing in.
    ('shapeMachine', 'nozzleReactToShapeChangeRetractTimeCurve'): lambda: curve([(0, 0), (0.16, 1)], 'linear'),
    ('shapeMachine', 'nozzleReactToShapeChangeRetractScaleCurve'): lambda: _axes(
        x=ease(0, -0.3, 1.0), y=ease(0, -0.25, 1.0)),
    ('shapeMachine', 'nozzleShapeReactToShapeChangeRetractScaleCurve'): lambda: ease(1, 0, 1.0),
    ('shapeMachine', 'nozzleReactToShapeChangeAppearTimeCurve'): lambda: curve([(0, 0), (0.32, 1)], 'linear'),
    ('shapeMachine', 'nozzleReactToShapeChangeAppearScaleCurve'): lambda: _axes(
        x=pop(1, 0, 1.0), y=pop(1, 0, 1.0)),
    ('shapeMachine', 'nozzleShapeReactToShapeChangeAppearScaleCurve'): lambda: pop(1, 0, 1.0),
    # With a new shape the body ducks and leans back as the mouth draws in, and springs back (a little
    # past rest) as it comes out: the appear's curves are shares of where the lean got to.
    ('shapeMachine', 'bodyOffsetDueToShapeChangeRetractCurve'): lambda: _axes(
        x=_still(), y=ease(0, -0.06, 1.0), z=_still()),
    ('shapeMachine', 'bodyRotationDueToShapeChangeRetractCurve'): lambda: _axes(
        x=_still(), y=_still(), z=ease(0, 6.0, 1.0)),
    ('shapeMachine', 'bodyOffsetDueToShapeChangeAppearCurve'): lambda: _axes(
        x=pop(1, 0, 1.0), y=pop(1, 0, 1.0), z=pop(1, 0, 1.0)),
    ('shapeMachine', 'bodyRotationDueToShapeChangeAppearCurve'): lambda: _axes(
        x=pop(1, 0, 1.0), y=pop(1, 0, 1.0), z=pop(1, 0, 1.0)),
    # A food bumping into the machine rocks the body for half a second, one way for a hit on its left
    # and the other for its right: harder the faster it came (full from 5 units a second) and the
    # further out it hit.
    ('shapeMachine', 'bodyDueToFoodImpactTimeCurve'): lambda: curve([(0, 0), (0.5, 1)], 'linear'),
    ('shapeMachine', 'bodyOffsetDueToFoodImpactCurve'): lambda: _axes(
        x=_still(), y=bump(0, -0.04, 1.0), z=_still()),
    ('shapeMachine', 'bodyRotationDueToFoodImpactCurve'): lambda: _axes(
        x=_still(), y=_still(), z=curve([(0, 0), (0.2, -5.0), (0.55, 2.5), (1, 0)])),
    ('shapeMachine', 'bodyRotDueToFoodImpactFactorCurve'): lambda: curve([(0, 0.4), (1.2, 1)], 'linear'),
    ('shapeMachine', 'bodyFeedbackDueToFoodImpactBasedOnSpeedCurve'): lambda: curve([(0, 0), (25, 1)], 'linear'),
    # While the machine shapes the body strains in the mouth's half-second beat (stretching up and
    # rocking, harder at a thicker girth) and lets the last strain go with the mouth's release.
    ('shapeMachine', 'bodyOffsetDueToFullShapeLoadCurve'): lambda: _axes(
        'y', x=_still(), y=curve([(0, 0), (0.5, 0.015), (1, 0)]), z=_still()),
    ('shapeMachine', 'bodyRotationDueToFullShapeLoadCurve'): lambda: _axes(
        'z', x=_still(), y=_still(), z=_sway(0.4)),
    ('shapeMachine', 'bodyOffsetDueToFullShapeReleaseCurve'): lambda: _axes(
        x=ease(1, 0, 1.0), y=ease(1, 0, 1.0), z=ease(1, 0, 1.0)),
    ('shapeMachine', 'bodyRotationDueToFullShapeReleaseCurve'): lambda: _axes(
        x=ease(1, 0, 1.0), y=ease(1, 0, 1.0), z=ease(1, 0, 1.0)),
}


# The shape machine's rice hose, authored. Its end character's legs slide 0.14 down out of its body
# and splay 12 degrees in 0.35 s (a little further first), and go back in 0.3 s; its arms pump up
# 35 degrees and wave back as it spits; its body turns 60 degrees round to the front in 0.35 s and
# back in 0.4 s; the bulge runs from the panel to the end in half a second; the rice ball inside
# grows from a fifth of its size and comes out of the mouth as the squeeze goes on (read at the
# squeeze's share); a spat piece's look flies out of the mouth into place in 0.35 s.
HOSE_CURVES = {
    ('shapeMachine', 'ricePooperLegsAppearCurve'): lambda: timed(
        0.35, [(0, 0), (0.35, 0.02)], [(0, 0), (0.2, -0.16), (0.35, -0.14)], [(0, 0), (0.2, 18), (0.35, 12)]),
    ('shapeMachine', 'ricePooperLegsDisappearCurve'): lambda: timed(
        0.3, [(0, 1), (0.3, 0)], [(0, 1), (0.3, 0)], [(0, 1), (0.3, 0)]),
    ('shapeMachine', 'ricePooperArmsSpawnFoodCurve'): lambda: curve(
        [(0, 0), (0.1, 35), (0.25, -15), (0.4, 10), (0.55, 0)]),
    ('shapeMachine', 'ricePooperBodyAppearRotationCurve'): lambda: pop(0, 60, 0.35),
    ('shapeMachine', 'ricePooperBodyDisappearRotationCurve'): lambda: ease(1, 0, 0.4),
    ('shapeMachine', 'hoseSuctionBulgeCurve'): lambda: curve([(0, 0), (0.5, 1)], 'linear'),
    ('shapeMachine', 'hoseSpawnRiceTransitionCurve'): lambda: timed(
        1.0, [(0, 0.06), (1, -0.03)], [(0, 0.2), (1, 1)], [(0, 0.2), (1, 1.1)]),
    ('shapeMachine', 'hoseSpawnRiceCurve'): lambda: {
        'timeCurve': curve([(0, 0), (0.35, 1)], 'linear'), 'x': ease(0, 1, 1.0), 'y': pop(0, 1, 1.0, 0.1),
        'z': pop(0, 1, 1.0, 0.1)},
}
PANEL_CURVES.update(HOSE_CURVES)


def hub_field(name, kind, group):
    if (group, name) in SHADOW_CURVES:
        return SHADOW_CURVES[(group, name)]()
    if (group, name) in GRAPHICS_LERP_CURVES:
        return GRAPHICS_LERP_CURVES[(group, name)]()
    if (group, name) in BOX_CURVES:
        return BOX_CURVES[(group, name)]()
    if (group, name) in TRAY_CURVES:
        return TRAY_CURVES[(group, name)]()
    if (group, name) in PANEL_CURVES:
        return PANEL_CURVES[(group, name)]()
    if (group, name) in EXTRUDER_BODY_CURVES:
        return EXTRUDER_BODY_CURVES[(group, name)]()
    if (group, name) in CONDIMENT_CURVES:
        return CONDIMENT_CURVES[(group, name)]()
    if group == 'fryingPan' and name in FRYING_PAN_CURVES:
        return FRYING_PAN_CURVES[name]()
    if kind == '':
        return plain_curve(name, group)
    if kind in ('V2', 'V3'):
        return axis_curves(name, group, int(kind[1]), False)
    if kind in ('NV2', 'NV3'):
        return axis_curves(name, group, int(kind[2]), True)
    if kind == 'list':
        # The radio's beat pulses, soft, round and strong, taken in turn: the share of the speaker's
        # beat size (0 at rest, 1 the full size), back to rest at each pulse's end.
        return [bump(0, amount, length) for amount, length in ((0.5, 0.25), (0.75, 0.3), (1.0, 0.22))]
    if kind == 'feel':
        feels = (('Normal', 1.12, 0.3), ('Bouncy', 1.25, 0.45), ('Hard', 1.05, 0.18))
        return [{'foodFeel': feel, 'impactReactionScaleCurve': {
            'timeCurve': ease(0, 1, length), 'x': bump(1, amount, 1.0), 'y': bump(1, 2 - amount, 1.0)}}
            for feel, amount, length in feels]
    raise ValueError(f'unknown curve kind {kind!r} of {name}')


def curve_hub():
    hub = {'$type': 'Maroki.AnimationCurveHub'}
    names = set()
    for field, _, curves in HUB_LAYOUT:
        group = {}
        for name, kind in curves:
            if name in group:
                raise ValueError(f'{field}.{name} is given twice')
            group[name] = hub_field(name, kind, field)
            names.add(name)
        hub[field] = group
    if len(HUB_LAYOUT) != 21:
        raise ValueError('the hub has 21 groups')
    return hub


# [SECTION] Hubs and settings

COLOURS = {'cream': '#FFF3DF', 'dark': '#3A2D45', 'teal': '#5BBFB0', 'yellow': '#FFD35A', 'orange': '#F5A03F',
           'pink': '#F7A8B8', 'blue': '#4EA6E0', 'green': '#7DC65A', 'purple': '#8E7CD8', 'red': '#F26B5B'}
STATION_COLOURS = {'Cutting': 'green', 'HotPlate': 'orange', 'RollMat': 'teal', 'RiceShaping': 'yellow',
                   'FoodShaping': 'purple', 'PlatePresentation': 'pink', 'Serving': 'red'}


def transitions_hub():
    return {'$type': 'Maroki.TransitionsHub', 'toRestaurantFromTitleColor': hex_colour(COLOURS['cream']),
            'toTitlefromRestaurantColor': hex_colour(COLOURS['cream']), 'defaultColor': hex_colour(COLOURS['cream']),
            'stationColors': [{'station': s, 'color': hex_colour(COLOURS[c])} for s, c in STATION_COLOURS.items()]}


# Foods a station may hold at once (area as a share of the full-screen coverage, count); the rest
# have no limit of their own.
STATION_FOOD_LIMITS = {'FoodPreparation': (1.0, 40), 'Cutting': (0.6, 12), 'HotPlate': (0.5, 10)}


def station_limits_hub():
    return {'$type': 'Maroki.StationLimitsHub', 'maxTrayFoodCount': 100, 'maxVisibleFoodsPerPlate': 20,
            'fullScreenAreaCoverage': 2.0, 'minFoodArea': 0.1, 'minFoodMeshArea': 0.01, 'minFoodColliderSqrArea': 0.05,
            'maxCutsPerFood': 10,
            'stationLimits': [{'station': s, 'maxSceneFoodAreaCoverage': STATION_FOOD_LIMITS.get(s, (-1, -1))[0],
                               'maxSceneFoodCount': STATION_FOOD_LIMITS.get(s, (-1, -1))[1]} for s in STATION_TYPES]}


SOFTWARE_GL = {'graphicsDeviceNameToMatch': 'llvmpipe', 'deviceVersionRangeMin': 0, 'deviceVersionRangeMax': 2147483647}
ADRENO_2XX = {'graphicsDeviceNameToMatch': 'adreno', 'deviceVersionRangeMin': 200, 'deviceVersionRangeMax': 299}
LOW_MEMORY_MB = 2048


def device_filters():
    low = {'excludeDevicesOverRAM': LOW_MEMORY_MB, 'graphicsDeviceFilter': SOFTWARE_GL}
    return {'$template': 'Maroki.DeviceLockFilterManager', 'antialiasingFilter': low, 'lockFramerate': low,
            'screenResolutionCheck': {'graphicsDeviceFilter': ADRENO_2XX, 'excludeResolution': [1280, 800],
                                      'softwareRenderers': True},
            'lowQualityPhysicsFilter': low, 'lowQualityParticleFilter': low,
            'disablePhotoDropShadowFilter': ADRENO_2XX}


def detail_filters():
    """The restaurant's own filters for its per-device art: the low-detail group (the software GL or
    less than 2 GB, as the quality filters) and the recent Adreno chips (500 and later)."""
    return {'Filters/LowDetail.asset.json': {'$type': 'Maroki.DeviceLockFilter', 'excludeDevicesOverRAM': LOW_MEMORY_MB,
                                             'graphicsDeviceFilter': SOFTWARE_GL},
            'Filters/RecentAdreno.asset.json': {'$type': 'Maroki.DeviceLockFilter', 'excludeDevicesOverRAM': 0,
                                                'graphicsDeviceFilter': {'graphicsDeviceNameToMatch': 'adreno',
                                                                         'deviceVersionRangeMin': 500,
                                                                         'deviceVersionRangeMax': 999}}}


def start_configuration():
    """The try-out the editing tools open: the bench, ordinary food, two foods on its table; at the
    fridge a table start becomes a tray start."""
    def station(name):
        return STATION_TYPES.index(name) + 1
    return {'$type': 'Maroki.SceneStartEditorConfiguration', 'startingStation': station('FoodPreparation'),
            'foodModeType': 1, 'spawnFoodItems': 1,
            'startingFoodItems': [{'foodBlueprint': 'FoodSalmon', 'startingSize': 0.1},
                                  {'foodBlueprint': 'FoodCucumber', 'startingSize': 0.1}],
            'overriders': [{'stationTypes': 1 << station('Fridge'), 'spawnType': 1, 'overridenSpawnType': 2}]}


def mixers():
    music = {'groups': [{'path': 'Master', 'volume': 0}, {'path': 'Master/Music', 'volume': -4}],
             'exposed': [{'name': 'lowpassfreq', 'group': 'Master/Music', 'property': 'lowpass'},
                         {'name': 'highpassfreq', 'group': 'Master/Music', 'property': 'highpass'},
                         {'name': 'reverb', 'group': 'Master/Music', 'property': 'reverb'}]}
    restaurant = {'groups': [{'path': 'Master', 'volume': 0}, {'path': 'Master/Effects', 'volume': 0},
                             {'path': 'Master/Ambience', 'volume': -3},
                             {'path': 'Master/Ambience/Outdoor', 'volume': 0, 'lowpass': 351},
                             {'path': 'Master/Photo', 'volume': 0}],
                  'exposed': [{'name': 'OutdoorAmbienceLowpassCutoffFreq', 'group': 'Master/Ambience/Outdoor',
                               'property': 'lowpass'},
                              {'name': 'PhotoAffectedPitch', 'group': 'Master/Photo', 'property': 'pitch'},
                              {'name': 'PhotoAffectedVolume', 'group': 'Master/Photo', 'property': 'volume'}]}
    return music, restaurant


def main(out):
    write_json(resource(out, 'AnimationCurveHub.asset.json'), curve_hub())
    write_json(resource(out, 'TransitionsHub.asset.json'), transitions_hub())
    write_json(resource(out, 'StationLimitsHub.asset.json'), station_limits_hub())
    write_json(resource(out, 'SceneConfiguration.asset.json'),
               {'$type': 'Maroki.SceneConfigurationData', 'grabbingRadius': 0.5, 'grabbingVerticalOffset': 2.0})
    write_json(resource(out, 'DeviceLockFilterManager.prefab.json'), device_filters())
    write_json(resource(out, 'DeviceLockFilterManager.prefab.json.meta'), {'scopedPath': 'DeviceLockFilterManager'})
    for key, data in detail_filters().items():
        write_json(resource(out, key), data)
    write_json(resource(out, 'SceneStartEditorConfiguration.asset.json'), start_configuration())
    write_json(resource(out, 'SheetDispenserController.asset.json'), sheet_dispenser_controller())
    music, restaurant = mixers()
    write_json(resource(out, 'Audio', 'Mixers', 'Music.mixer.json'), music)
    write_json(resource(out, 'Audio', 'Mixers', 'Restaurant.mixer.json'), restaurant)
    write_customers(out)
    write_json(resource(out, 'Data', 'FoodBlueprints.json'), food_blueprints())
    write_json(resource(out, 'Data', 'Condiments.json'), condiments())
    write_json(resource(out, 'Data', 'FridgeRows.json'), fridge_rows())
    write_json(resource(out, 'Data', 'TrayPlates.json'), tray_plates())


# Data/TrayPlates.json (food/TrayPlates.h reads it): the tray's row of plates, left to right in the
# tray's own space (x to the side, y up), each of a kind, a size, and whether it follows the plate
# before it (its x then an offset from that plate, times that plate's size). The first plate keeps
# its place; three temporary plates follow it, showing only while they hold food (the plates after
# them make room as they grow); five more plates and, last, the trash can follow.
def tray_plates():
    plates = [{'type': 'Normal', 'x': -1.25, 'y': 0.0, 'size': 1.0}]
    plates += [{'type': 'Temporal', 'x': 0.62, 'y': 0.0, 'size': 0.85, 'followsPrevious': True} for _ in range(3)]
    plates += [{'type': 'Normal', 'x': 0.62, 'y': 0.0, 'size': 1.0, 'followsPrevious': True} for _ in range(5)]
    plates += [{'type': 'TrashCan', 'x': 0.7, 'y': 0.0, 'size': 0.9, 'followsPrevious': True}]
    return {'maxVisibleFoodsPerPlate': 20, 'plates': plates}


# [SECTION] The foods' blueprints ----------------------------------------------------------------------
# Data/FoodBlueprints.json (food/FoodBlueprintReader.h reads it): the behaviour settings, one per
# consistency; the fridge boxes' variations; a blueprint per food the fridge offers (its model,
# round body, baked outline, bits' colours, cut-face rectangles and tastes) and the trash pieces
# that come attached to foods.
CONSISTENCY_SETTINGS = [
    # consistency, density, softness, volume, pitch
    ('Normal', 0.5, 0.5, 1.0, 1.0), ('Squishy', 0.4, 0.8, 1.0, 1.0), ('SuperSquishy', 0.3, 1.0, 1.0, 1.0),
    ('Hard', 0.8, 0.1, 1.0, 1.0), ('Soft', 0.45, 0.7, 1.0, 1.0), ('Sheet', 0.2, 0.6, 0.8, 1.1),
]

# name, type, model, colour, radius, mass, consistency, feel, whole tastes, trash pieces
FOODS = [
    ('Tuna', 'TUNA', 'FoodTuna', '#DB4D5C', 0.36, 0.3, 'Squishy', 'Normal', [], []),
    ('Salmon', 'SALMON', 'FoodSalmon', '#F58F6B', 0.36, 0.28, 'Squishy', 'Normal', [('Salt', 2.0)], []),
    ('Cucumber', 'CUCUMBER', 'FoodCucumber', '#7DC759', 0.3, 0.16, 'Hard', 'Hard', [], []),
    ('Avocado', 'AVOCADO', 'FoodAvocado', '#8CBF4D', 0.34, 0.22, 'Soft', 'Normal', [], ['AvocadoStone']),
    ('Shrimp', 'SHRIMP', 'FoodShrimp', '#F7945C', 0.3, 0.12, 'Normal', 'Bouncy', [('Salt', 1.0)], []),
    ('Tomato', 'TOMATO', 'FoodTomato', '#F25C4D', 0.3, 0.14, 'SuperSquishy', 'Bouncy', [('Sour', 3.0)],
     ['TomatoStem']),
]

# name, colour, radius, inside the food, offset on it, gives a collider
TRASH = [
    ('TomatoStem', '#4C9A3C', 0.09, False, [0.0, 0.26, 0.0], True),
    ('AvocadoStone', '#8A5A3A', 0.12, True, [0.0, -0.05, 0.0], False),
]


def round_outline(radius, points=16):
    import math
    return [[round(math.cos(2 * math.pi * i / points) * radius, 4), round(math.sin(2 * math.pi * i / points) * radius, 4)]
            for i in range(points)]


def food_blueprints():
    settings = [{'name': 'FoodBehaviour' + c, 'foodConsistency': c, 'density': d, 'softness': soft, 'volume': v,
                 'pitch': p, 'collisionEffect': 'foodCollide' + c} for c, d, soft, v, p in CONSISTENCY_SETTINGS]
    variations = [{'name': 'TunaThin_variation', 'modelName': 'FoodTuna',
                   'hullData': {'paths': [[[x, round(y * 0.8, 4)] for x, y in round_outline(0.36)]]},
                   'generateHullData': False}]
    blueprints = []
    for name, kind, model, colour, radius, mass, consistency, feel, whole, trash in FOODS:
        c = hex_colour(colour)
        darker = [round(v * 0.8, 4) for v in c[:3]] + [1.0]
        blueprints.append({
            'name': name + '_blueprint', 'Type': kind, 'Texture': 'FoodColours', 'modelName': model, 'color': c,
            'radius': radius, 'mass': mass, 'hullData': {'paths': [round_outline(radius)]}, 'foodFeel': feel,
            'feelFactor': 1.0, 'upSideSign': 1.0, 'isConcaveMesh': kind == 'SHRIMP', 'particleColors': [c, darker],
            'TrashBlueprints': [t + '_blueprint' for t in trash], 'HasSkin': kind in ('CUCUMBER', 'AVOCADO', 'TOMATO'),
            # The cut faces' regions of the foods' colour sheet: vertical cuts on the left half,
            # horizontal cuts on the right, the shaped pieces' sides, fronts and peeled faces below.
            'VerticalInsideOffset': [0.0, 0.5], 'VerticalInsideOffsetSize': [0.5, 0.5],
            'HorizontalInsideOffset': [0.5, 0.5], 'HorizontalInsideOffsetSize': [0.5, 0.5],
            'isHorizontalSliceLayoutHorizontalInTexture': kind in ('CUCUMBER', 'TOMATO'),
            'SidewaysInsideOffset': [0.0, 0.0], 'SidewaysInsideOffsetSize': [0.5, 0.25],
            'FrontOffset': [0.5, 0.0], 'FrontOffsetSize': [0.25, 0.25],
            'PeeledOffset': [0.75, 0.0], 'PeeledOffsetSize': [0.25, 0.25],
            'foodAffectanceWhole': [{'foodEffect': e, 'amount': a} for e, a in whole],
            'foodAffectancePiece': [{'foodEffect': e, 'amount': a} for e, a in whole],
            'foodBehaviourSettings': 'FoodBehaviour' + consistency, 'isLayered': False,
            'variations': ['TunaThin_variation'] if kind == 'TUNA' else [],
        })
    for name, colour, radius, inner, offset, collider in TRASH:
        blueprints.append({
            'name': name + '_blueprint', 'Type': 'TRASH', 'Texture': 'FoodColours', 'color': hex_colour(colour),
            'radius': radius, 'mass': 0.02, 'hullData': {'paths': [round_outline(radius, 8)]},
            'particleColors': [hex_colour(colour)], 'TrashObject': True, 'InnerTrash': inner,
            'ColliderTrash': collider, 'TrashOriginOffset': offset, 'TrashOriginRotation': [0.0, 0.0, 0.0, 1.0],
            'foodBehaviourSettings': 'FoodBehaviourHard',
        })
    return {'behaviourSettings': settings, 'variations': variations, 'blueprints': blueprints,
            'bakedHullDatas': baked_roll_outlines()}


# The outlines of the two standard rolls, in the baked roll's own x-y frame around its pivot: the
# straight roll a long capsule along x; the hand roll (folded anticlockwise; the clockwise one takes it
# mirrored in y) a cone from its tip on the left to its open end on the right, lying a little above
# the pivot as the folded sheet does.
ROLL_LENGTH, ROLL_THICKNESS = 2.6, 0.42
CONE_TIP_X, CONE_END_X, CONE_MIDDLE_Y, CONE_TIP_HALF, CONE_END_HALF, CONE_END_BULGE = -1.55, 1.35, 0.22, 0.06, 0.52, 0.1


def baked_roll_outlines():
    import math
    half_length, radius = ROLL_LENGTH / 2, ROLL_THICKNESS / 2
    capsule = []
    for start, x in ((-math.pi / 2, half_length - radius), (math.pi / 2, -half_length + radius)):
        for i in range(7):
            a = start + math.pi * i / 6
            capsule.append([round(x + math.cos(a) * radius, 4), round(math.sin(a) * radius, 4)])
    cone = [[CONE_TIP_X, round(CONE_MIDDLE_Y - CONE_TIP_HALF, 4)]]
    for i in range(7):
        a = -math.pi / 2 + math.pi * i / 6
        cone.append([round(CONE_END_X + math.cos(a) * CONE_END_BULGE, 4),
                     round(CONE_MIDDLE_Y + math.sin(a) * CONE_END_HALF, 4)])
    cone.append([CONE_TIP_X, round(CONE_MIDDLE_Y + CONE_TIP_HALF, 4)])
    return [{'name': 'Cylinder', 'rollShape': 'Cylinder', 'hullData': {'paths': [capsule]}},
            {'name': 'Cone', 'rollShape': 'Cone', 'hullData': {'paths': [cone]}}]


# [SECTION] The tray's condiments --------------------------------------------------------------------
# type, model, colour, drops per shake, drops tint the food, tastes a drop adds
CONDIMENTS = [
    ('Salt', 'CondimentSalt', '#F7F7F2', 16, False, [('Salt', 1.0)]),
    ('Pepper', 'CondimentPepper', '#40332E', 16, True, [('Spicy', 0.5)]),
    ('SoySauce', 'CondimentSoySauce', '#5C2E14', 14, True, [('Salt', 1.0)]),
    ('Wasabi', 'CondimentWasabi', '#8CCC4D', 10, True, [('Spicy', 2.0)]),
    ('Ketchup', 'CondimentKetchup', '#DB291F', 12, True, [('Sour', 0.5)]),
    ('Lemon', 'CondimentLemon', '#FFE64D', 12, True, [('Sour', 1.5)]),
    ('Sprinkles', 'CondimentSprinkles', '#F273B3', 18, True, []),
]


def condiments():
    return {'condiments': [{
        'type': kind, 'modelName': model, 'color': hex_colour(colour), 'emitCount': count, 'emitSpeed': 1.0,
        'emitRadius': 0.05, 'gravityFactor': 1.0, 'splatFood': splat,
        'foodAffectances': [{'foodEffect': e, 'amount': a} for e, a in tastes],
    } for kind, model, colour, count, splat, tastes in CONDIMENTS]}


# [SECTION] The fridge's rows --------------------------------------------------------------------------
# Data/FridgeRows.json (food/FridgeRows.h reads it): the drum's seven rows, top first, three boxes
# of five models each (a whole tray's worth); the vegan kitchen's rows hold no fish.
FRIDGE_ROWS = [
    ['CUCUMBER', 'TUNA', 'AVOCADO'], ['SALMON', 'TOMATO', 'SHRIMP'], ['AVOCADO', 'CUCUMBER', 'TUNA'],
    ['TOMATO', 'SALMON', 'CUCUMBER'], ['SHRIMP', 'AVOCADO', 'SALMON'], ['TUNA', 'SHRIMP', 'TOMATO'],
    ['CUCUMBER', 'SALMON', 'AVOCADO'],
]
FRIDGE_VEGAN_ROWS = [
    ['CUCUMBER', 'AVOCADO', 'TOMATO'], ['TOMATO', 'CUCUMBER', 'AVOCADO'], ['AVOCADO', 'TOMATO', 'CUCUMBER'],
    ['CUCUMBER', 'TOMATO', 'AVOCADO'], ['AVOCADO', 'CUCUMBER', 'TOMATO'], ['TOMATO', 'AVOCADO', 'CUCUMBER'],
    ['CUCUMBER', 'AVOCADO', 'TOMATO'],
]


def fridge_rows():
    def rows(table):
        return [{'height': 2, 'boxes': [{'food': f, 'models': 5} for f in row]} for row in table]
    return {'rows': rows(FRIDGE_ROWS), 'veganRows': rows(FRIDGE_VEGAN_ROWS)}


# [SECTION] The customers' controllers and tastes ----------------------------------------------------
# Every parameter and state the customers' code names (customers/Character.cpp keeps the same lists).
CUSTOMER_PARAMETERS = (
    [(n, 'Bool') for n in ('isWalking', 'isFoodOnPlate', 'isPlateAtStation', 'isSkippingPuttingAwayPlate',
                           'isLeaving', 'isSkippingReaction')] +
    [(n, 'Trigger') for n in ('forceWalkTrigger', 'greetStopTrigger', 'enterGreetStopTrigger', 'sitDownTrigger',
                              'idleToWalkTrigger', 'standUpTrigger', 'exitTrigger', 'resetToIdleTrigger',
                              'reactToEmptyPlate', 'chewingFinnishedTrigger', 'plateEnterTrigger',
                              'plateEnterCancelTrigger', 'idleBreakTrigger', 'idlePokeTrigger',
                              'pickUpFoodPieceSkippTrigger', 'pokeWhileChewingTrigger', 'plateReactionTrigger',
                              'foodReactionTrigger', 'marketingFoodAnimation', 'marketingPlateAnimation')] +
    [(n, 'Int') for n in ('plateReaction', 'foodNormalReaction', 'foodPhysicalReaction', 'foodSuperReaction',
                          'idleBreakSelection', 'foodNormalReactionVariation')] +
    [(n, 'Float') for n in ('plateHeightBlend', 'chewingSpeedMultiplier', 'walkSpeedMultiplier')])
CUSTOMER_STATES = ['Idle_default_loop', 'Idle_poke_a', 'idle_break', 'walk_loop', 'react_plate_enter',
                   'chewing_loop', 'idle_to_walk', 'enter_greet_stop_to_idle', 'exit_restaurant_a', 'walk_sit_down',
                   'put_plate_pile']
# The faces after a bite and as a plate arrives, each with the value of its kind.
FOOD_REACTION_STATES = {'react_food_hate': 0, 'react_food_dislike': 1, 'react_food_like': 2, 'react_food_love': 3}
PLATE_REACTION_STATES = {'react_plate_empty': 0, 'react_plate_unsure': 1, 'react_plate_indiffrent': 2,
                         'react_plate_happy': 3}
# Each bite's kind has a second face, taken when the bite's drawn variation is 1; the sunset is the
# special face a bite can call for, shown over the bite's kind.
FOOD_REACTION_VARIATIONS = {face + '_b': value for face, value in FOOD_REACTION_STATES.items()}
SUNSET_STATE = 'react_food_sunset'
FACE_STATES = (['react_food_spicy', SUNSET_STATE] + list(FOOD_REACTION_STATES) + list(FOOD_REACTION_VARIATIONS) +
               list(PLATE_REACTION_STATES))
CUSTOMER_STATES += FACE_STATES
CUSTOMERS = ['Character_A', 'Character_B', 'Character_C']


def customer_controller():
    """The customers' state machine: idle at its heart, walks in and out, the plate and the bites."""
    def on(to, *conditions, duration=0.15):
        return {'to': to, 'hasExitTime': False, 'duration': duration, 'fixedDuration': True,
                'conditions': [{'parameter': p, 'mode': m, 'threshold': t} for p, m, t in conditions]}

    def after(to, exit_time=0.95, duration=0.1):
        return {'to': to, 'hasExitTime': True, 'exitTime': exit_time, 'duration': duration, 'fixedDuration': True,
                'conditions': []}
    def plate_faces():
        return [on(state, ('plateReactionTrigger', 'If', 0), ('plateReaction', 'Equals', value),
                   ('isSkippingReaction', 'IfNot', 0)) for state, value in PLATE_REACTION_STATES.items()]

    # A bite's face shows as the chewing ends: too hot before the bite's kind; no kind, straight to idle.
    # The special face comes next, over the kind; the kind's face is its first or second by the
    # bite's drawn variation.
    def bite(state, *conditions):
        return on(state, ('chewingFinnishedTrigger', 'If', 0), ('foodReactionTrigger', 'If', 0), *conditions,
                  ('isSkippingReaction', 'IfNot', 0))
    bite_faces = ([bite('react_food_spicy', ('foodPhysicalReaction', 'Equals', 0)),
                   bite(SUNSET_STATE, ('foodSuperReaction', 'Equals', 0))] +
                  [bite(state, ('foodNormalReaction', 'Equals', value), ('foodNormalReactionVariation', 'Equals', v))
                   for v, faces_of in enumerate((FOOD_REACTION_STATES, FOOD_REACTION_VARIATIONS))
                   for state, value in faces_of.items()] +
                  # A variation out of range still shows the kind's first face.
                  [bite(state, ('foodNormalReaction', 'Equals', value)) for state, value in FOOD_REACTION_STATES.items()])
    faces = {state: [after('Idle_default_loop')] for state in FACE_STATES}
    transitions = {
        **faces,
        # The reset to idle is taken here too: from any state it does not lead back to the state it
        # is in, and left set it would pull the next walk back to idle.
        'Idle_default_loop': [on('Idle_default_loop', ('resetToIdleTrigger', 'If', 0), duration=0),
                              on('idle_break', ('idleBreakTrigger', 'If', 0)),
                              on('Idle_poke_a', ('idlePokeTrigger', 'If', 0)),
                              on('react_plate_enter', ('plateEnterTrigger', 'If', 0)),
                              # A reaction asked for on its own (for filming): the plate's face, taking
                              # the plate's own trigger with it; a bite's chew, then its face as the
                              # chew is called finished.
                              *[on(state, ('marketingPlateAnimation', 'If', 0), ('plateReactionTrigger', 'If', 0),
                                   ('plateReaction', 'Equals', value)) for state, value in PLATE_REACTION_STATES.items()],
                              on('chewing_loop', ('marketingFoodAnimation', 'If', 0)),
                              *plate_faces(),
                              on('idle_to_walk', ('idleToWalkTrigger', 'If', 0)),
                              on('chewing_loop', ('isFoodOnPlate', 'If', 0), ('isLeaving', 'IfNot', 0)),
                              on('put_plate_pile', ('isPlateAtStation', 'If', 0), ('isFoodOnPlate', 'IfNot', 0),
                                 ('isSkippingPuttingAwayPlate', 'IfNot', 0)),
                              on('walk_loop', ('standUpTrigger', 'If', 0)),
                              # Walking in from the door: the walk shows from the first step.
                              on('walk_loop', ('isWalking', 'If', 0))],
        'Idle_poke_a': [after('Idle_default_loop')],
        'idle_break': [after('Idle_default_loop')],
        # The plate's face follows its coming in, from the idle: the coming in plays through first.
        'react_plate_enter': [on('Idle_default_loop', ('plateEnterCancelTrigger', 'If', 0)),
                              after('Idle_default_loop')],
        'chewing_loop': bite_faces + [on('Idle_default_loop', ('chewingFinnishedTrigger', 'If', 0))],
        'idle_to_walk': [after('walk_loop')],
        # A walk forced while the walk already plays is taken here, so it does not linger.
        'walk_loop': [on('walk_loop', ('forceWalkTrigger', 'If', 0), duration=0.1),
                      on('enter_greet_stop_to_idle', ('enterGreetStopTrigger', 'If', 0)),
                      on('walk_sit_down', ('sitDownTrigger', 'If', 0)),
                      on('exit_restaurant_a', ('exitTrigger', 'If', 0))],
        'enter_greet_stop_to_idle': [after('Idle_default_loop')],
        'exit_restaurant_a': [after('walk_loop')],
        'walk_sit_down': [after('Idle_default_loop')],
        'put_plate_pile': [after('Idle_default_loop')],
    }
    return {
        'parameters': [{'name': n, 'type': t, 'default': 1 if n in ('chewingSpeedMultiplier', 'walkSpeedMultiplier')
                        else (-1 if t == 'Int' and n not in ('idleBreakSelection', 'foodNormalReactionVariation') else 0)}
                       for n, t in CUSTOMER_PARAMETERS],
        'layers': [{'name': 'Base Layer', 'weight': 1, 'defaultState': 'Idle_default_loop',
                    'states': [{'name': s, 'clip': s, 'speed': 1, 'transitions': transitions[s]}
                               for s in CUSTOMER_STATES],
                    'anyStateTransitions': [on('Idle_default_loop', ('resetToIdleTrigger', 'If', 0), duration=0),
                                            on('walk_loop', ('forceWalkTrigger', 'If', 0))]}],
    }


# Each customer's taste: what it loves and dislikes, and how much of each effect it takes (None,
# Spicy, Sour, Salt, Warm, Burnt in that order; None's limit is out of reach).
CUSTOMER_TASTES = {
    'Character_A': {'chewingMultiplierBase': 1.0,
                    'love': ['SALMON', 'TUNA', 'STRAWBERRY'], 'like': ['RICE', 'AVOCADO', 'CUCUMBER', 'SHRIMP'],
                    'dontLike': ['GINGER', 'RADDISH'], 'wontEat': ['TRASH'], 'limits': [1000, 6, 8, 8, 10, 1]},
    'Character_B': {'chewingMultiplierBase': 1.2,
                    'love': ['OCTOPUS', 'SQUID', 'RICE'], 'like': ['TOFU', 'MUSHROOM', 'CARROT', 'WATERMELON'],
                    'dontLike': ['RED_CHILI', 'YELLOW_CHILI'], 'wontEat': ['TRASH'], 'limits': [1000, 2, 6, 6, 8, 1]},
    'Character_C': {'chewingMultiplierBase': 0.9,
                    'love': ['BEEF', 'SALAMI', 'TOMATO'], 'like': ['RED_CHILI', 'POTATO', 'SWEET_POTATO', 'LETTUCE'],
                    'dontLike': ['URCHIN', 'PLUM'], 'wontEat': ['TRASH'], 'limits': [1000, 12, 5, 10, 12, 1]},
}


def customer_taste(name):
    t = CUSTOMER_TASTES[name]
    rows = [{'foodType': f, 'preferenceValue': v} for key, v in
            (('love', 'Love'), ('like', 'Like'), ('dontLike', 'DontLike'), ('wontEat', 'WontEat')) for f in t[key]]
    effects = ['None', 'Spicy', 'Sour', 'Salt', 'Warm', 'Burnt']
    return {'name': name, 'chewingMultiplierBase': t['chewingMultiplierBase'], 'bellyLimit': 30,
            'foodPreferences': rows,
            'foodAffectanceLimits': [{'foodEffect': e, 'amount': a} for e, a in zip(effects, t['limits'])]}


def write_customers(out):
    for name in CUSTOMERS:
        write_json(resource(out, 'Data', name + 'Controller.json'), customer_controller())
        write_json(resource(out, 'Data', name + 'Taste.json'), customer_taste(name))


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_data.py <generated content folder>')
    main(sys.argv[1])
