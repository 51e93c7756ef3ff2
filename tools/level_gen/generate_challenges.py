#!/usr/bin/env python3
"""Writes the shipped challenge list and its levels into assets/ChallengeData.

A challenge follows a normal level (the one it unlocks at) and is harder than it: a finish line
farther away over a narrower corridor and rougher ground. Each challenge's level is a level
database of its own, in the level databases' format. Entries are identified by their position in
the list (the save file keys them so): append new ones at the end, never reorder or remove any.
Run it after changing the table below; the output is committed.
"""

import json
import random
from pathlib import Path

from generate_levels import FINISH_CLEARANCE, course

OUT = Path(__file__).resolve().parents[2] / "assets" / "ChallengeData"

# (level it unlocks at, extra finish distance over that level, price, reward)
CHALLENGES = [
    (3, 60, 300, 600),
    (5, 80, 600, 1000),
    (8, 100, 1200, 1800),
    (11, 120, 2000, 3000),
    (15, 150, 3500, 5000),
]


def challenge_course(number: int, level: int, extra: int) -> dict:
    base = course(level)
    rng = random.Random(1000 + number)
    finish = base["finishLineZ"] + extra
    length = finish + 90
    profile = [[0, 0.0], [30, 0.0]]
    z = 30
    while z < length - 40:
        z += rng.randint(20, 40)
        point = [min(z, length - 40), round(rng.uniform(-4.0, 6.0 + level * 0.2), 1)]
        if abs(point[0] - finish) >= FINISH_CLEARANCE:
            profile.append(point)
    profile += [[finish - 10, 0.0], [finish + 10, 0.0], [length, 0.0]]
    profile.sort(key=lambda p: p[0])
    base.update({
        "length": length,
        "width": 26,
        "finishLineZ": finish,
        "terrain": profile,
    })
    base["decorations"] = dict(base["decorations"], seed=100 + number,
                               trees=base["decorations"]["trees"] + 10)
    return base


def database(number: int, level: int, extra: int, reward: int) -> dict:
    return {
        "level": {
            "levelType": "Normal",
            "levelScreens": [
                {
                    "template": "LevelScreen",
                    "levelData": {"RewardCoin": reward, "levelType": "Normal",
                                  "difficulty": "Hard"},
                    "course": challenge_course(number, level, extra),
                }
            ],
        }
    }


def main() -> None:
    OUT.mkdir(parents=True, exist_ok=True)
    entries = []
    for number, (level, extra, price, reward) in enumerate(CHALLENGES, start=1):
        path = f"ChallengeData/Challenge_{number}"
        entries.append({"levelReach": level, "priceCount": price, "rewardCount": reward,
                        "level": path})
        text = json.dumps(database(number, level, extra, reward), indent=2) + "\n"
        (OUT / f"Challenge_{number}.json").write_text(text)
    (OUT / "ChallengeList.json").write_text(json.dumps({"challenges": entries}, indent=2) + "\n")


if __name__ == "__main__":
    main()
