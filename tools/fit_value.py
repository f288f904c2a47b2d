#!/usr/bin/env python3
"""Fits the fair player's chance of a win to its own games: solver/ValueWeights.h.

    build/tools/tarlen-solve --play 10001-10400 --out-dir games
    build/tools/value_data games/*.SOL > tables.txt
    tools/fit_value.py tables.txt > solver/ValueWeights.h

Each line of the input is a table of a self-played game: the game, 1 if that
game was won, the table's FairValue in units and the rows left in its stock.
The fit is a logistic regression (Newton's method): the log-odds that the
player wins from a table, as a weight of its value, a weight of each row
left, and a bias. Every game weighs the same, however long it ran.
"""
import math
import sys

NAMES = ["kChancePerValue", "kChancePerRow", "kChanceBias"]


def read(path):
    rows = []
    with open(path) as lines:
        for line in lines:
            words = line.split()
            if len(words) != 4:
                sys.exit(f"fit_value: a line with {len(words)} words, not 4")
            rows.append((words[0], int(words[1]), [float(words[2]), float(words[3]), 1.0]))
    return rows


def solve(a, b):
    """Solves a x = b by Gaussian elimination with partial pivoting."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                f = m[r][c] / m[c][c]
                for k in range(c, n + 1):
                    m[r][k] -= f * m[c][k]
    return [m[i][n] / m[i][i] for i in range(n)]


def fit(rows):
    tables_of = {}
    for game, _, _ in rows:
        tables_of[game] = tables_of.get(game, 0) + 1
    n = len(NAMES)
    w = [0.0] * n
    for _ in range(50):
        grad = [0.0] * n
        hess = [[0.0] * n for _ in range(n)]
        for game, won, x in rows:
            weight = 1.0 / tables_of[game]
            z = sum(wi * xi for wi, xi in zip(w, x))
            p = 1.0 / (1.0 + math.exp(-max(-30.0, min(30.0, z))))
            for i in range(n):
                grad[i] += weight * (won - p) * x[i]
                for j in range(n):
                    hess[i][j] += weight * p * (1 - p) * x[i] * x[j]
        step = solve(hess, grad)
        w = [wi + si for wi, si in zip(w, step)]
        if max(abs(s) for s in step) < 1e-7:
            break
    return w


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: fit_value.py TABLES.txt > solver/ValueWeights.h")
    rows = read(sys.argv[1])
    games = {game for game, _, _ in rows}
    won = {game for game, result, _ in rows if result}
    if not won or won == games:
        sys.exit("fit_value: the games must hold wins and losses")
    w = fit(rows)
    print("#pragma once")
    print("// Written by tools/fit_value.py from the fair player's own games")
    print(f"// ({len(games)} games, {len(won)} won, {len(rows)} tables): the chance that it")
    print("// wins from a table, as log-odds of its FairValue and the rows left.")
    print()
    print("namespace tarlen::solver {")
    print()
    for name, weight in zip(NAMES, w):
        print(f"constexpr double {name} = {weight:.4f};")
    print()
    print("}  // namespace tarlen::solver")


if __name__ == "__main__":
    main()
