from ..sprite import Box, centred
from ..standin import stand_in

SKINS = (
    "guard_a guard_b guard_c wistrel_a wistrel_b kovra_a jastro_a quarn_a "
    "guard_esummer_a guard_esummer_b guard_esummer_c wistrel_esummer_a quarn_esummer_a "
    "guard_ehalloween_a guard_ehalloween_b guard_ehalloween_c wistrel_ehalloween_a quarn_ehalloween_a"
).split()
DECOYS = ("skin_decoy", "skin_translucent_decoy", "skin_shield_decoy")
CARRIAGES = "traveler_a traveler_b traveler_c traveler_d esummer_a ehalloween_a".split()
BOUNDS = centred(110, 130)
BODY = Box(-33, -65, 33, 65)

SPRITES = [
    *(stand_in(f"skin_{skin}_{pose}", BOUNDS, 8, "#3366ff", box=BODY) for skin in SKINS for pose in ("idle", "run")),
    *(stand_in(decoy, BOUNDS, 8, "#ccaa55", box=BODY) for decoy in DECOYS),
    *(stand_in(f"{decoy}_gore", centred(60, 44), 1, "#ccaa55") for decoy in DECOYS),
    stand_in("skin_gore", centred(60, 44), 1, "#cc3333"),
    stand_in("illustration_gore", centred(110, 110), 1, "#cc3333"),
    *(stand_in(f"carriage_skin_{name}", centred(256, 200), 8, "#996633") for name in CARRIAGES),
]
