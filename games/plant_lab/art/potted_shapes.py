"""The potted plants' segment heights (the step from a segment's foot to the next one's), shared by
the segment models (potted_blender.py) and the potted forms (make_pots.py)."""
HEIGHTS = {
    "PottedFlowerLilyBottom": 0.30, "PottedFlowerLilyTop": 0.34,
    "PottedFlowerLilyMiddle01": 0.16, "PottedFlowerLilyMiddle02": 0.18,
    "PottedAlgaeWaterMelonSnowBottom": 0.28, "PottedAlgaeWaterMelonSnowTop": 0.30,
    "PottedAlgaeWaterMelonSnowMiddle01": 0.16, "PottedAlgaeWaterMelonSnowMiddle02": 0.17,
}
