#!/usr/bin/env python3
"""Fits the learnt value to labelled tables: solver/LearntWeights.h.

    build/tools/label_tables 20001-20400 --jobs 7 > labels.txt
    tools/fit_learnt.py labels.txt > solver/LearntWeights.h

Each line of the input is a table of a self-played game: the deal, the third
of the game it comes from, the games the player won playing on from it, how
many it played, and the table's SeenFeatures (the first is the bias). The
fit is a logistic regression on those shares (Newton's method, a ridge
so that a feature seldom seen cannot run away): the log-odds that the
player wins from the table, as a weighted sum of its features. The tables of
odd deals are held out once to tell, on standard error, how much better it
predicts than the old form (the hand-set value and the rows left alone).
"""
import math
import sys

from fit_value import solve  # Gaussian elimination

NAMES = ["bias", "suits out", "rows left", "face-down (tens)", "empty columns",
         "cleared columns", "nearly clear", "in-suit links", "natural links", "breaks",
         "long runs", "longest run", "kings at base", "kings buried", "deepest (tens)",
         "rows x face-down", "hand-set value"]
OLD_FORM = [0, 2, 16]  # bias, rows left, hand-set value
# On 900 tables of 300 games the richer form predicted the held-out tables
# best with this much ridge (at 0.001 it fitted the noise of the labels).
RIDGE = 10.0


def read(path):
    rows = []
    with open(path) as lines:
        for line in lines:
            words = line.split()
            if len(words) != 4 + len(NAMES):
                sys.exit(f"fit_learnt: a line with {len(words)} words, not {4 + len(NAMES)}")
            deal, won, played = int(words[0]), int(words[2]), int(words[3])
            rows.append((deal, won / played, played, [float(w) for w in words[4:]]))
    return rows


def chance(w, x):
    z = sum(wi * xi for wi, xi in zip(w, x))
    return 1.0 / (1.0 + math.exp(-max(-30.0, min(30.0, z))))


def fit(rows, use):
    n = len(use)
    w = [0.0] * n
    for _ in range(60):
        grad = [-RIDGE * wi for wi in w]
        hess = [[RIDGE if i == j else 0.0 for j in range(n)] for i in range(n)]
        for _, share, played, x in rows:
            xs = [x[i] for i in use]
            p = chance(w, xs)
            for i in range(n):
                grad[i] += played * (share - p) * xs[i]
                for j in range(n):
                    hess[i][j] += played * p * (1 - p) * xs[i] * xs[j]
        step = solve(hess, grad)
        w = [wi + si for wi, si in zip(w, step)]
        if max(abs(s) for s in step) < 1e-8:
            break
    full = [0.0] * len(NAMES)
    for i, wi in zip(use, w):
        full[i] = wi
    return full


def losses(rows, w):
    """The log-loss of each table, per game played on."""
    per = []
    for _, share, played, x in rows:
        p = min(max(chance(w, x), 1e-9), 1 - 1e-9)
        per.append(-(share * math.log(p) + (1 - share) * math.log(1 - p)))
    return per


def mean_and_error(values):
    mean = sum(values) / len(values)
    spread = math.sqrt(sum((v - mean) ** 2 for v in values) / max(1, len(values) - 1))
    return mean, spread / math.sqrt(len(values))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fit_learnt.py LABELS.txt > solver/LearntWeights.h")
    rows = read(sys.argv[1])
    games = len({deal for deal, _, _, _ in rows})
    won = sum(share * played for _, share, played, _ in rows)
    played = sum(p for _, _, p, _ in rows)
    if won == 0 or won == played:
        sys.exit("fit_learnt: the games played on must hold wins and losses")
    train = [r for r in rows if r[0] % 2 == 0]
    held = [r for r in rows if r[0] % 2 == 1]
    everything = list(range(len(NAMES)))
    if train and held:
        # The tables are the same for both forms, so their difference is
        # judged table by table: far less noisy than either loss alone.
        per = {}
        for name, use in (("old form", OLD_FORM), ("learnt", everything)):
            per[name] = losses(held, fit(train, use))
            mean, error = mean_and_error(per[name])
            print(f"held out, {name}: log-loss {mean:.4f} +- {error:.4f}", file=sys.stderr)
        mean, error = mean_and_error([a - b for a, b in zip(per["old form"], per["learnt"])])
        print(f"held out, learnt better by {mean:.4f} +- {error:.4f}", file=sys.stderr)
    w = fit(rows, everything)
    print("#pragma once")
    print("// Written by tools/fit_learnt.py from tables of the fair player's own games")
    print(f"// ({games} games, {len(rows)} tables, {int(won)} won of {played} played on")
    print("// from them): the log-odds that it wins, feature by feature (LearntValue.h).")
    print()
    print("#include <array>")
    print()
    print('#include "LearntValue.h"')
    print()
    print("namespace tarlen::solver {")
    print()
    print("constexpr std::array<double, kLearntFeatures> kLearntWeights{")
    for name, weight in zip(NAMES, w):
        print(f"    {weight:.5f},  // {name}")
    print("};")
    print()
    print("}  // namespace tarlen::solver")


if __name__ == "__main__":
    main()
