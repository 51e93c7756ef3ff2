#!/usr/bin/env python3
"""Writes the shipped level list and level databases into assets/LevelData.

Each level is one screen built by the "LevelScreen" template from its course parameters. Finish
lines move farther away level by level; rewards grow with them. From COIN_LEVEL on, coin lines and
arcs hang over the course, more of them, longer, higher and farther to the side each level, with
bombs in their way and flames beside them. Run it after changing the table below; the output is
committed.
"""

import json
import random
from pathlib import Path

LEVEL_COUNT = 20
THEMES = ["meadow", "hills", "autumn", "rocky"]
FINISH_CLEARANCE = 20
OUT = Path(__file__).resolve().parents[2] / "assets" / "LevelData"
CORRIDOR_WIDTH = 36
# Where each level's finish line stands (z, metres): just past the flight of the level's base glider
# with one Glider upgrade, as the autoplay bot flies it (docs/content.md has the rule and why).
FINISH_LINES = [140, 152, 158, 166, 168, 172, 177, 183, 188, 193,
                198, 203, 208, 213, 218, 223, 228, 233, 238, 243]
# From LAUNCH_COIN_LEVEL on, a pair of coins hangs just past the launch field, where every launch
# passes, worth LAUNCH_COIN_METRES (growing by LAUNCH_COIN_GROWTH a level) of flight between them:
# the first upgrade's price grows faster level by level than a flight's pay, and these coins keep
# the flights it takes to save for it at about four or five.
REWARD_SHARE = 1.5
# The first levels' rewards buy the next level's first Launch and Glider upgrades outright, so that a
# new player wins them in one or two flights.
EARLY_REWARD_SHARE = 8
EARLY_REWARD_LEVELS = 2
REWARD_CAP = 1000000
LAUNCH_COIN_LEVEL = 9
LAUNCH_COIN_METRES = 150
LAUNCH_COIN_GROWTH = 1.22
LAUNCH_COIN_Z = 12
LAUNCH_COIN_HEIGHT = 8.5
# The first level with coins in the air; the levels before it stay as they were.
COIN_LEVEL = 6
# The switch for bombs and flames (the game registers their "Bomb" and "Flame" templates). From
# HAZARD_LEVEL on, bombs hang in the air on the line of a coin run, a little ahead of it, so that
# following the coins means flying round the blast or being knocked off the line; flames burn on the
# ground beside the runs. Each level has a few more of both.
PLACE_HAZARDS = True
HAZARD_LEVEL = 6


def launch_coins(number: int) -> list:
    if number < LAUNCH_COIN_LEVEL:
        return []
    metres = LAUNCH_COIN_METRES * LAUNCH_COIN_GROWTH ** (number - LAUNCH_COIN_LEVEL)
    return [{"kind": "coinLine", "z": LAUNCH_COIN_Z, "x": 0, "height": LAUNCH_COIN_HEIGHT,
             "count": 2, "spacing": 2, "value": round(metres / 2)}]


def placements(number: int, finish: int) -> list:
    """Coin runs, and behind PLACE_HAZARDS bombs and flames, along the course of level `number`."""
    if number < COIN_LEVEL:
        return launch_coins(number)
    # A generator of its own, so that the course above stays as it was before coins came in.
    rng = random.Random(number * 104729)
    step = number - COIN_LEVEL
    runs = 2 + step // 2
    first, last = 24, finish - 30
    gap = (last - first) / runs
    side = min(4 + step, CORRIDOR_WIDTH // 2 - 4)
    out = []
    for i in range(runs):
        count = min(5 + step // 3, 12)
        spacing = 4
        z = round(first + gap * i + rng.uniform(0, min(20.0, max(1.0, gap - count * spacing))))
        run = {
            "kind": "coinArc" if i % 2 else "coinLine",
            "z": z,
            "x": round(rng.uniform(-side, side), 1),
            "height": round(rng.uniform(2.5, 3.5 + step * 0.25), 1),
            "count": count,
            "spacing": spacing,
            "value": 5,
        }
        if run["kind"] == "coinArc":
            run["rise"] = round(2.0 + step * 0.3, 1)
        out.append(run)
    if PLACE_HAZARDS and number >= HAZARD_LEVEL:
        coin_runs = list(out)
        steps = number - HAZARD_LEVEL
        for i in range(min(1 + steps // 2, len(coin_runs))):
            run = coin_runs[-1 - i]
            ahead = round(rng.uniform(5.0, 9.0))
            out.append({
                "kind": "bomb",
                "z": max(first, run["z"] - ahead),
                "x": round(max(-side, min(side, run["x"] + rng.uniform(-1.0, 1.0))), 1),
                "height": run["height"],
            })
        for i in range(1 + steps // 3):
            run = coin_runs[i % len(coin_runs)]
            out.append({
                "kind": "flame",
                "z": min(last, run["z"] + run["count"] * run["spacing"] // 2),
                "x": round(rng.choice([-1, 1]) * rng.uniform(3.0, side + 2.0), 1),
            })
    return launch_coins(number) + out


def course(number: int) -> dict:
    rng = random.Random(number * 7919)
    finish = FINISH_LINES[number - 1]
    length = finish + 90
    # A gentle height profile along +z: flat launch field, then rolling ground, flat for 10 m either
    # side of the finish line (no rolling point within FINISH_CLEARANCE of it), flat at the end.
    profile = [[0, 0.0], [30, 0.0]]
    z = 30
    while z < length - 40:
        z += rng.randint(30, 60)
        point = [min(z, length - 40), round(rng.uniform(-3.0, 4.0 + number * 0.15), 1)]
        if abs(point[0] - finish) >= FINISH_CLEARANCE:
            profile.append(point)
    profile += [[finish - 10, 0.0], [finish + 10, 0.0], [length, 0.0]]
    # The game joins the points in order of z: write them that way.
    profile.sort(key=lambda p: p[0])
    desc = {
        "theme": THEMES[(number - 1) // 5 % len(THEMES)],
        "length": length,
        "width": CORRIDOR_WIDTH,
        "launchField": {"centerZ": 0, "length": 24, "width": 14},
        "finishLineZ": finish,
        "glider": "Gliders/Classic",
        "terrain": profile,
        "decorations": {
            "seed": number,
            "trees": 24 + 2 * number,
            "rocks": 4 + number // 2,
            "clouds": 8,
            "hills": 6,
        },
    }
    runs = placements(number, finish)
    if runs:
        desc["placements"] = runs
    return desc


def reward(number: int) -> int:
    """The completion reward: about two first upgrades of the next level, as far as the cap allows."""
    share = EARLY_REWARD_SHARE if number <= EARLY_REWARD_LEVELS else REWARD_SHARE
    return min(REWARD_CAP, round(share * 50 * 3.75**number))


def database(number: int) -> dict:
    level_type = "Tutorial" if number == 1 else "Normal"
    return {
        "level": {
            "levelType": level_type,
            "levelScreens": [
                {
                    "template": "LevelScreen",
                    "levelData": {
                        "RewardCoin": reward(number),
                        "levelType": level_type,
                        "difficulty": "Hard" if number % 5 == 0 else "Normal",
                    },
                    "course": course(number),
                }
            ],
        }
    }


def main() -> None:
    OUT.mkdir(parents=True, exist_ok=True)
    names = [f"Level{n}" for n in range(1, LEVEL_COUNT + 1)]
    (OUT / "LevelList.json").write_text(
        json.dumps({"levelCount": LEVEL_COUNT, "levelNames": names}, indent=2) + "\n")
    for number in range(1, LEVEL_COUNT + 1):
        text = json.dumps(database(number), indent=2) + "\n"
        (OUT / f"LevelDatabase_{number}.json").write_text(text)


if __name__ == "__main__":
    main()
