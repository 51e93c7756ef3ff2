#!/usr/bin/env python3
"""Plays the shipped levels with the --autoplay bot and writes balance.csv and balance.png.

Each named seed is played twice from a fresh data folder: once steering, once hands-off (the bot
launches but never touches the joystick), so the report shows what steering is worth per level.
See docs/balance.md for how to read the results.
"""

import argparse
import csv
import json
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The seeds the committed docs/balance.csv was made with; their names only make the rows readable.
SEEDS = {"ember": 7, "fjord": 11, "gale": 23}
MODES = {"steering": [], "hands-off": ["--autoplay-hands-off"]}
UPGRADES = ["SlingShot", "Glider", "Income", "Height"]
ATTEMPT = re.compile(
    r"attempt=(\d+) level=(\d+) result=(completed|failed) distance=(\d+) coins=(-?\d+) "
    r"spent=(\d+)")
BUYS = re.compile(r"\[Autoplay\] attempt (\d+) buys (\w+)")


def finish_lines():
    """The finish line's z of each shipped level, by level number."""
    folder = ROOT / "assets" / "LevelData"
    names = json.loads((folder / "LevelList.json").read_text())["levelNames"]
    lines = {}
    for number in range(1, len(names) + 1):
        text = (folder / f"LevelDatabase_{number}.json").read_text()
        found = re.search(r'"finishLineZ"\s*:\s*(-?[\d.]+)', text)
        if found:
            lines[number] = float(found.group(1))
    return lines


def play(binary, seed, mode_args, attempts):
    """The attempts of one run, each with the upgrades bought before its launch."""
    with tempfile.TemporaryDirectory(prefix="loftwing-balance-") as data:
        command = [str(binary), "--headless", "--autoplay", str(attempts), "--seed", str(seed),
                   "--consent", "accept", "--ads", "nofill", "--data-dir", data, *mode_args]
        started = time.monotonic()
        run = subprocess.run(command, capture_output=True, text=True, check=False)
        seconds = time.monotonic() - started
    if run.returncode != 0:
        sys.stderr.write(run.stderr[-4000:])
        raise SystemExit(f"{' '.join(command)} ended with {run.returncode}")
    bought = {}
    for attempt, upgrade in BUYS.findall(run.stderr):
        bought.setdefault(int(attempt), []).append(upgrade)
    rows = []
    for match in ATTEMPT.finditer(run.stdout):
        number, level, result, distance, coins, spent = match.groups()
        rows.append({"attempt": int(number), "level": int(level), "completed": result == "completed",
                     "distance": int(distance), "coins": int(coins), "spent": int(spent),
                     "bought": bought.get(int(number), [])})
    return rows, seconds


def per_level(rows):
    levels = {}
    for row in rows:
        levels.setdefault(row["level"], []).append(row)
    return levels


def write_csv(path, results, finish):
    with path.open("w", newline="") as file:
        out = csv.writer(file)
        out.writerow(["seed", "mode", "level", "finish_line_z", "attempts", "completed",
                      "coins_earned", "coins_spent", *[f"bought_{u}" for u in UPGRADES],
                      "mean_distance", "best_distance", "distances"])
        for (seed, mode), rows in results.items():
            for level, attempts in sorted(per_level(rows).items()):
                distances = [a["distance"] for a in attempts]
                bought = [u for a in attempts for u in a["bought"]]
                out.writerow([seed, mode, level, finish.get(level, ""), len(attempts),
                              int(any(a["completed"] for a in attempts)),
                              sum(a["coins"] for a in attempts), sum(a["spent"] for a in attempts),
                              *[bought.count(u) for u in UPGRADES],
                              f"{statistics.mean(distances):.1f}", max(distances),
                              " ".join(map(str, distances))])


def write_png(path, results, finish):
    try:
        import matplotlib
    except ImportError:
        raise SystemExit("balance.png needs matplotlib: sudo apt-get install python3-matplotlib "
                         "(or --no-plot for the CSV alone)")
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure, (attempts_axis, distance_axis) = plt.subplots(2, 1, figsize=(10, 9))
    for (seed, mode), rows in results.items():
        levels = per_level(rows)
        numbers = sorted(levels)
        style = "-" if mode == "steering" else "--"
        attempts_axis.plot(numbers, [len(levels[n]) for n in numbers], style, marker="o",
                           label=f"{seed} {mode}")
        distance_axis.plot([r["attempt"] for r in rows], [r["distance"] for r in rows], style,
                           linewidth=1, label=f"{seed} {mode}")
    attempts_axis.xaxis.get_major_locator().set_params(integer=True)
    attempts_axis.set_xlabel("level")
    attempts_axis.set_ylabel("attempts on the level")
    attempts_axis.set_title("Attempts per level (the last level of a run may be unfinished)")
    attempts_axis.legend(fontsize="small")
    # The finish line of the level each steering attempt of the first seed was on.
    first = next(iter(results.values()))
    distance_axis.step([r["attempt"] for r in first], [finish.get(r["level"]) for r in first],
                       "k:", where="mid", label="finish line (z)")
    distance_axis.set_xlabel("attempt")
    distance_axis.set_ylabel("distance (m)")
    distance_axis.set_title("Distance of each attempt against the finish line")
    distance_axis.legend(fontsize="small")
    figure.tight_layout()
    figure.savefig(path, dpi=80)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", type=Path, default=ROOT / "build" / "release" / "loftwing")
    parser.add_argument("--attempts", type=int, default=120, help="attempts per run")
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "balance")
    parser.add_argument("--seeds", nargs="*", default=list(SEEDS), choices=list(SEEDS))
    parser.add_argument("--no-plot", action="store_true", help="write the CSV alone")
    options = parser.parse_args()
    if not options.binary.is_file():
        raise SystemExit(f"No game at {options.binary}: build it first (scripts/play builds "
                         "build/release)")
    options.out.mkdir(parents=True, exist_ok=True)
    finish = finish_lines()
    results = {}
    for name in options.seeds:
        for mode, args in MODES.items():
            rows, seconds = play(options.binary, SEEDS[name], args, options.attempts)
            results[(name, mode)] = rows
            reached = rows[-1]["level"] if rows else 0
            print(f"{name} (seed {SEEDS[name]}) {mode}: {len(rows)} attempts, level {reached} "
                  f"reached, {seconds:.1f} s")
    write_csv(options.out / "balance.csv", results, finish)
    if not options.no_plot:
        write_png(options.out / "balance.png", results, finish)
    print(f"Wrote {options.out / 'balance.csv'}" + ("" if options.no_plot else " and balance.png"))


if __name__ == "__main__":
    main()
