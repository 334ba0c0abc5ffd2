from ..sprite import centred, top_left
from ..standin import stand_in

SPRITES = [
    stand_in("faces", centred(180, 180), 12, "#f6d2ae"),
    stand_in("vote_portraits", centred(310, 540), 6),
    stand_in("illustration", top_left(1920, 2478), 18, None, 0.05),
    stand_in("illustration_front", top_left(1920, 2478), 18, None, 0.05),
    stand_in("CG_VoreEvent_Goddess", top_left(1920, 1080), 5, "#c98a5e", 0.1),
    stand_in("CG_VoreEvent_CloseMouth", centred(400, 80), 5, "#aa3344"),
    stand_in("CG_VoreEvent_OpenMouth", centred(500, 400), 5, "#aa3344"),
    stand_in("CG_VoreEvent_SalivaOpenMouth", centred(100, 100), 1, "#ffffff"),
]
