#!/usr/bin/env python3
"""Plays the shipped levels with the --autoplay bot and writes balance.csv and balance.png.

Each named seed is played from a fresh data folder by the steering bot, one attempt at a time.
Before each attempt the folder is copied and the copy flies that same attempt hands-off (the bot
launches but never touches the joystick): the same save, seed and purchases, so every level gets
a steering and a hands-off distance from the same state. See docs/balance.md for how to read it.
"""

import argparse
import csv
import json
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The seeds the committed docs/balance.csv was made with; their names only make the rows readable.
SEEDS = {"ember": 7, "fjord": 11, "gale": 23}
UPGRADES = ["SlingShot", "Glider", "Income", "Height"]
# A run seeds each attempt's game afresh from its named seed and the attempt's number: with one seed
# for all, the attempts between two purchases would fly the very same flight again.
ATTEMPT_SEEDS = 1000
# What steering should be worth on every level: its distance over the hands-off twin's.
AIM = 1.25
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


def play_one(binary, seed, data, hands_off):
    """The next attempt of the save in data, with the upgrades bought before its launch; None
    (with the reason on standard error) when the game did not play it through."""
    command = [str(binary), "--headless", "--autoplay", "1", "--seed", str(seed), "--consent",
               "accept", "--ads", "nofill", "--data-dir", str(data)]
    if hands_off:
        command.append("--autoplay-hands-off")
    run = subprocess.run(command, capture_output=True, text=True, check=False)
    match = ATTEMPT.search(run.stdout)
    if run.returncode != 0 or match is None:
        sys.stderr.write(run.stderr[-4000:])
        sys.stderr.write(f"{' '.join(command)} ended with {run.returncode}\n")
        return None
    number, level, result, distance, coins, spent = match.groups()
    return {"attempt": int(number), "level": int(level), "completed": result == "completed",
            "distance": int(distance), "coins": int(coins), "spent": int(spent),
            "bought": [u for a, u in BUYS.findall(run.stderr) if int(a) == int(number)]}


def twin_of(row, twin):
    """The hands-off twin when it flew the same attempt from the same state, else None."""
    if twin is None:
        return None
    same = (twin["attempt"], twin["level"], twin["bought"]) == \
        (row["attempt"], row["level"], row["bought"])
    if not same:
        sys.stderr.write(f"attempt {row['attempt']}: the hands-off copy flew attempt "
                         f"{twin['attempt']} on level {twin['level']} after {twin['bought']}, "
                         f"not level {row['level']} after {row['bought']}: left out\n")
        return None
    return twin


def play(binary, seed, attempts):
    """The steering run's attempts, each with its hands-off twin (None where it has none)."""
    rows = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="loftwing-balance-") as data:
        for number in range(1, attempts + 1):
            attempt_seed = seed * ATTEMPT_SEEDS + number
            with tempfile.TemporaryDirectory(prefix="loftwing-balance-twin-") as copy:
                shutil.copytree(data, copy, dirs_exist_ok=True)
                twin = play_one(binary, attempt_seed, copy, hands_off=True)
            row = play_one(binary, attempt_seed, data, hands_off=False)
            if row is None:
                raise SystemExit(f"The steering run of seed {seed} stopped at attempt {number}")
            row["hands_off"] = twin_of(row, twin)
            rows.append(row)
    return rows, time.monotonic() - started


def per_level(rows):
    levels = {}
    for row in rows:
        levels.setdefault(row["level"], []).append(row)
    return levels


def ratio(twinned):
    """Steering metres over hands-off metres, summed over the twinned attempts; None without any."""
    hands_off = sum(a["hands_off"]["distance"] for a in twinned)
    return sum(a["distance"] for a in twinned) / hands_off if hands_off > 0 else None


def paired(attempts):
    """The level's paired ratio over all its twinned attempts and over those both failed."""
    twinned = [a for a in attempts if a["hands_off"] is not None]
    both_failed = [a for a in twinned if not a["completed"] and not a["hands_off"]["completed"]]
    return {"twinned": twinned, "both_failed": both_failed,
            "ratio": ratio(twinned), "both_failed_ratio": ratio(both_failed)}


def figure(value):
    return "" if value is None else f"{value:.2f}"


def write_csv(path, results, finish):
    with path.open("w", newline="") as file:
        out = csv.writer(file)
        out.writerow(["seed", "level", "finish_line_z", "attempts", "completed", "coins_earned",
                      "coins_spent", *[f"bought_{u}" for u in UPGRADES], "mean_distance",
                      "best_distance", "distances", "hands_off_distances", "hands_off_completed",
                      "paired_ratio", "both_failed_attempts", "both_failed_ratio"])
        for seed, rows in results.items():
            for level, attempts in sorted(per_level(rows).items()):
                distances = [a["distance"] for a in attempts]
                bought = [u for a in attempts for u in a["bought"]]
                pairs = paired(attempts)
                out.writerow([seed, level, finish.get(level, ""), len(attempts),
                              int(any(a["completed"] for a in attempts)),
                              sum(a["coins"] for a in attempts), sum(a["spent"] for a in attempts),
                              *[bought.count(u) for u in UPGRADES],
                              f"{statistics.mean(distances):.1f}", max(distances),
                              " ".join(map(str, distances)),
                              " ".join(str(a["hands_off"]["distance"]) if a["hands_off"] else "-"
                                       for a in attempts),
                              sum(a["hands_off"]["completed"] for a in pairs["twinned"]),
                              figure(pairs["ratio"]), len(pairs["both_failed"]),
                              figure(pairs["both_failed_ratio"])])


def write_png(path, results, finish):
    try:
        import matplotlib
    except ImportError:
        raise SystemExit("balance.png needs matplotlib: sudo apt-get install python3-matplotlib "
                         "(or --no-plot for the CSV alone)")
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    figure_, (attempts_axis, ratio_axis, distance_axis) = plt.subplots(3, 1, figsize=(10, 13))
    for index, (seed, rows) in enumerate(results.items()):
        colour = f"C{index}"
        levels = per_level(rows)
        numbers = sorted(levels)
        attempts_axis.plot(numbers, [len(levels[n]) for n in numbers], "-", color=colour,
                           marker="o", label=seed)
        ratios = {n: paired(levels[n]) for n in numbers}
        ratio_axis.plot(numbers, [ratios[n]["ratio"] for n in numbers], "-", color=colour,
                        marker="o", label=f"{seed}, every attempt")
        ratio_axis.plot(numbers, [ratios[n]["both_failed_ratio"] for n in numbers], ":",
                        color=colour, marker=".", label=f"{seed}, attempts both failed")
        distance_axis.plot([r["attempt"] for r in rows], [r["distance"] for r in rows], "-",
                           color=colour, linewidth=1, label=f"{seed} steering")
        twinned = [r for r in rows if r["hands_off"] is not None]
        distance_axis.plot([r["attempt"] for r in twinned],
                           [r["hands_off"]["distance"] for r in twinned], "--", color=colour,
                           linewidth=1, label=f"{seed} hands-off twin")
    attempts_axis.xaxis.get_major_locator().set_params(integer=True)
    attempts_axis.set_xlabel("level")
    attempts_axis.set_ylabel("attempts on the level")
    attempts_axis.set_title("Attempts per level, steering (the last level of a run may be "
                            "unfinished)")
    attempts_axis.legend(fontsize="small")
    ratio_axis.axhline(AIM, color="k", linestyle="--", linewidth=1, label=f"aim {AIM}")
    ratio_axis.xaxis.get_major_locator().set_params(integer=True)
    ratio_axis.set_xlabel("level")
    ratio_axis.set_ylabel("steering / hands-off distance")
    ratio_axis.set_title("Paired ratio: each attempt flown again hands-off from the same save")
    ratio_axis.legend(fontsize="x-small", ncol=2)
    # The finish line of the level each attempt of the first seed was on.
    first = next(iter(results.values()))
    distance_axis.step([r["attempt"] for r in first], [finish.get(r["level"]) for r in first],
                       "k:", where="mid", label="finish line (z)")
    distance_axis.set_xlabel("attempt")
    distance_axis.set_ylabel("distance (m)")
    distance_axis.set_title("Distance of each attempt and of its hands-off twin")
    distance_axis.legend(fontsize="x-small", ncol=2)
    figure_.tight_layout()
    figure_.savefig(path, dpi=80)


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
    started = time.monotonic()
    # One run a seed at a time on its own core: the attempts of a run follow from each other.
    with ThreadPoolExecutor(max_workers=len(options.seeds) or 1) as pool:
        runs = {name: pool.submit(play, options.binary, SEEDS[name], options.attempts)
                for name in options.seeds}
        results = {}
        for name, run in runs.items():
            rows, seconds = run.result()
            results[name] = rows
            reached = rows[-1]["level"] if rows else 0
            print(f"{name} (seed {SEEDS[name]}): {len(rows)} attempts, each also hands-off, "
                  f"level {reached} reached, {seconds:.1f} s")
    print(f"All runs: {time.monotonic() - started:.1f} s")
    write_csv(options.out / "balance.csv", results, finish)
    if not options.no_plot:
        write_png(options.out / "balance.png", results, finish)
    print(f"Wrote {options.out / 'balance.csv'}" + ("" if options.no_plot else " and balance.png"))


if __name__ == "__main__":
    main()
