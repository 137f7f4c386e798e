"""The sound events the customers' clips send, as clip markers: (clip, frame at the rigs' 24 frames a
second, event). The customer's audio takes each event by name and plays its pack's sound for it.

Where one clip shows several kinds of one reaction (the plate coming in; the bite tasted), every kind's
event sits on that clip at the same frame and only the kind the customer is reacting with sounds: the
plate's kind on the plate-enter clip, the bite's kind as the customer settles back into its idle. The
walk's own events sound once where the walk loops: the leaving as the customer gets up to go."""

FPS = 24

SOUND_EVENTS = [
    ("idle_to_walk", 6, "WalkStart"),
    ("walk_loop", 1, "WalkStart"),
    ("walk_loop", 1, "CharacterLeaving"),
    ("enter_greet_stop_to_idle", 1, "WalkStop"),
    ("enter_greet_stop_to_idle", 6, "CharacterEnter"),
    ("enter_greet_stop_to_idle", 20, "HandClapSmall"),
    ("walk_sit_down", 1, "WalkStop"),
    ("walk_sit_down", 4, "CharacterSitDown"),
    ("walk_sit_down", 10, "CharacterSitDownFX"),
    ("walk_sit_down", 15, "HandOnTable"),
    ("exit_restaurant_a", 3, "CharacterExit"),
    ("Idle_poke_a", 3, "FingerOnTable"),
    ("idle_break", 2, "IdleBreaker"),
    ("idle_break", 12, "CameraSound"),
    ("idle_break", 22, "IdleBreakerSecondary"),
    ("idle_break", 30, "MuffledHandClap"),
    ("react_plate_enter", 2, "PlateEnter"),
    ("react_plate_enter", 8, "PlateEmpty"),
    ("react_plate_enter", 8, "PlateHappy"),
    ("react_plate_enter", 8, "PlateUnsure"),
    ("react_plate_enter", 8, "PlateIndiffrent"),
    ("chewing_loop", 1, "PickUpFoodStarted"),
    ("chewing_loop", 8, "Swollow"),
    ("Idle_default_loop", 1, "FoodLove"),
    ("Idle_default_loop", 1, "FoodLike"),
    ("Idle_default_loop", 1, "FoodDislike"),
    ("Idle_default_loop", 1, "FoodHate"),
    ("Idle_default_loop", 1, "FoodSpicy"),
    ("Idle_default_loop", 12, "FoodLikeSecondary"),
    ("Idle_default_loop", 12, "FoodDislikeSecondary"),
    ("put_plate_pile", 3, "PutChopsticksDown"),
    # Each bite's face voices its own kind as it shows (the idle's voice is only the fallback: each
    # event sounds once per bite). The plate's kind is voiced as it is known, not again by its face.
    ("react_food_love", 1, "FoodLove"),
    ("react_food_like", 1, "FoodLike"),
    ("react_food_like", 12, "FoodLikeSecondary"),
    ("react_food_dislike", 1, "FoodDislike"),
    ("react_food_dislike", 12, "FoodDislikeSecondary"),
    ("react_food_hate", 1, "FoodHate"),
    ("react_food_spicy", 1, "FoodSpicy"),
    # The second faces voice their kind as the first ones do; the special face voices whichever kind
    # the bite is of.
    ("react_food_love_b", 1, "FoodLove"),
    ("react_food_like_b", 1, "FoodLike"),
    ("react_food_like_b", 12, "FoodLikeSecondary"),
    ("react_food_dislike_b", 1, "FoodDislike"),
    ("react_food_dislike_b", 12, "FoodDislikeSecondary"),
    ("react_food_hate_b", 1, "FoodHate"),
    ("react_food_sunset", 1, "FoodLove"),
    ("react_food_sunset", 1, "FoodLike"),
    ("react_food_sunset", 1, "FoodDislike"),
    ("react_food_sunset", 1, "FoodHate"),
    ("react_food_sunset", 12, "FoodLikeSecondary"),
]


def add_markers(markers, clips):
    """Adds the sound events to a clip -> [(seconds, marker)] table, each within its clip, in time order."""
    for clip, frame, event in SOUND_EVENTS:
        seconds = min(frame / FPS, clips[clip][0] * 0.9)
        markers.setdefault(clip, []).append((seconds, event))
    for clip in markers:
        markers[clip].sort(key=lambda m: m[0])
    return markers
