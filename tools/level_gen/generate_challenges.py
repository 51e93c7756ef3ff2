#!/usr/bin/env python3
"""Writes the shipped challenge list and its levels into assets/ChallengeData.

A challenge follows a normal level (the one it unlocks at) and is harder than it: a finish line
farther away over a narrower corridor and rougher ground. Each challenge's level is a level
database of its own, in the level databases' format. Entries are identified by their position in
the list (the save file keys them so): append new ones at the end, never reorder or remove any.
Run it after changing the table below; the output is committed.
"""

import json
from pathlib import Path

from generate_levels import course

OUT = Path(__file__).resolve().parents[2] / "assets" / "ChallengeData"

# (level it unlocks at, how many levels farther its finish lies, price, reward)
CHALLENGES = [
    (3, 2, 300, 600),
    (5, 2, 600, 1000),
    (8, 3, 1200, 1800),
    (11, 3, 2000, 3000),
    (15, 4, 3500, 5000),
]
ROUGHNESS = 1.5


def challenge_course(number: int, level: int, farther: int) -> dict:
    """The course of a level `farther` levels on, in the look of `level`, over a narrower corridor
    and rougher ground."""
    base = course(level + farther)
    base["theme"] = course(level)["theme"]
    base["width"] = 26
    base["terrain"] = [[z, round(height * ROUGHNESS, 1)] for z, height in base["terrain"]]
    base["decorations"] = dict(base["decorations"], seed=100 + number,
                               trees=base["decorations"]["trees"] + 10)
    return base


def database(number: int, level: int, farther: int, reward: int) -> dict:
    return {
        "level": {
            "levelType": "Normal",
            "levelScreens": [
                {
                    "template": "LevelScreen",
                    "levelData": {"RewardCoin": reward, "levelType": "Normal",
                                  "difficulty": "Hard"},
                    "course": challenge_course(number, level, farther),
                }
            ],
        }
    }


def main() -> None:
    OUT.mkdir(parents=True, exist_ok=True)
    entries = []
    for number, (level, farther, price, reward) in enumerate(CHALLENGES, start=1):
        path = f"ChallengeData/Challenge_{number}"
        entries.append({"levelReach": level, "priceCount": price, "rewardCount": reward,
                        "level": path})
        text = json.dumps(database(number, level, farther, reward), indent=2) + "\n"
        (OUT / f"Challenge_{number}.json").write_text(text)
    (OUT / "ChallengeList.json").write_text(json.dumps({"challenges": entries}, indent=2) + "\n")


if __name__ == "__main__":
    main()
