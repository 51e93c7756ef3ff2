#!/usr/bin/env python3
"""Writes the shipped level list and level databases into assets/LevelData.

Each level is one screen built by the "LevelScreen" template from its course parameters. Finish
lines move farther away level by level; rewards grow with them. Run it after changing the table
below; the output is committed.
"""

import json
import random
from pathlib import Path

LEVEL_COUNT = 20
THEMES = ["meadow", "hills", "autumn", "rocky"]
FINISH_CLEARANCE = 20
OUT = Path(__file__).resolve().parents[2] / "assets" / "LevelData"


def course(number: int) -> dict:
    rng = random.Random(number * 7919)
    finish = 140 + 35 * (number - 1)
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
    return {
        "theme": THEMES[(number - 1) // 5 % len(THEMES)],
        "length": length,
        "width": 36,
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


def database(number: int) -> dict:
    level_type = "Tutorial" if number == 1 else "Normal"
    return {
        "level": {
            "levelType": level_type,
            "levelScreens": [
                {
                    "template": "LevelScreen",
                    "levelData": {
                        "RewardCoin": 100 + 40 * (number - 1),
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
