#!/usr/bin/env python3
"""Writes tools/glider_import/GliderPartData.json, the source of the packaged glider table.

Every level's glider starts from a launch speed a few per cent above the last level's, and every
glider upgrade adds to it, a completed stage a little more. The other flight values are shared:

- The lift coefficient falls as the launch speed rises (LIFT_TIMES_SPEED): at the launch speed
  every glider has the same lift to spare, so a faster glider does not balloon higher and stall,
  and held at a good attitude it climbs, then comes down slowly with full lift under the stall.
- The drag bleeds speed steadily, so a glider left alone, its nose fixed where the launch put it,
  climbs shallower and longer, slows to a stall at the top and drops, while one whose nose is held
  a little higher climbs more steeply, reaches more height in less time and glides down from it.
- The stall angle sits just above the 22 degrees of angle of attack a careful pilot holds.

Run it, then glider_import to check the data and write assets/GliderParts/GliderTable.json;
commit both.
"""

import json
from pathlib import Path

OUT = Path(__file__).resolve().parent / "GliderPartData.json"
LEVEL_COUNT = 20
# The base glider's launch speed on level 1 (m/s) and its growth per level.
FIRST_LAUNCH = 40.0
LEVEL_GROWTH = 1.025
# Launch speed added by the first glider upgrade, over the level's base; every later one adds a
# share of the one before (UPGRADE_FALLOFF), so that the first purchase, the one a player can afford
# on a later level, is the one that is felt most, and a glider bought up in full still flies under
# the top of the finish gate. Completing a stage adds STAGE_BONUS.
FIRST_UPGRADE = 0.12
UPGRADE_FALLOFF = 0.75
STAGE_BONUS = 0.03
UPGRADES_PER_STAGE = 5
LIFT_TIMES_SPEED = 850.0
DRAG = 0.25
STALL_ANGLE = 25.0
MAX_LIFT_FORCE = 40.0
MASS = 1.0
PSEUDO_GRAVITY = 1.5
# Room over the fastest launch for the Launch upgrade's bonus (3 % a stage).
SPEED_CAP_MARGIN = 1.15

STAGES = {
    range(1, 6): ["Body", "TopWing", "Stabilizer"],
    range(6, 11): ["Body", "LeftWing", "RightWing", "Stabilizer"],
    range(11, 16): ["Body", "LeftWing", "RightWing", "Stabilizer", "Propeller"],
    range(16, 21): ["Body", "LeftWing", "RightWing", "LeftEngine", "RightEngine", "Stabilizer"],
}


def stages(level: int) -> list:
    return next(names for levels, names in STAGES.items() if level in levels)


def launch_speed(level: int, upgrade: int) -> float:
    """Launch speed of the glider after `upgrade` purchases of the Glider upgrade on `level`."""
    base = FIRST_LAUNCH * LEVEL_GROWTH ** (level - 1)
    completed = upgrade // UPGRADES_PER_STAGE
    upgrades = FIRST_UPGRADE * (1.0 - UPGRADE_FALLOFF**upgrade) / (1.0 - UPGRADE_FALLOFF)
    return base * (1.0 + upgrades + STAGE_BONUS * completed)


def flight_values(speed: float) -> dict:
    return {
        "mass": MASS,
        "drag": DRAG,
        "liftCoefficient": round(LIFT_TIMES_SPEED / speed, 3),
        "maxLiftForce": MAX_LIFT_FORCE,
        "stallAngle": STALL_ANGLE,
        "launchForce": round(speed, 2),
        "pseudoGravityMultiplier": PSEUDO_GRAVITY,
    }


def level_entry(level: int) -> dict:
    names = stages(level)
    parts = []
    for index, name in enumerate(names):
        upgrades = [
            flight_values(launch_speed(level, index * UPGRADES_PER_STAGE + step))
            for step in range(UPGRADES_PER_STAGE)
        ]
        parts.append({"partIndex": index + 1, "gliderPartName": name, "upgrades": upgrades})
    fastest = launch_speed(level, len(names) * UPGRADES_PER_STAGE - 1)
    return {
        "levelIndex": level,
        "maxSpeed": round(fastest * SPEED_CAP_MARGIN, 1),
        "parts": parts,
    }


def main() -> None:
    table = [level_entry(level) for level in range(1, LEVEL_COUNT + 1)]
    OUT.write_text(json.dumps(table, indent=2) + "\n")


if __name__ == "__main__":
    main()
