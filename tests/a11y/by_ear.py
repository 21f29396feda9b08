"""What a listener works out of a Numcage board from the cells' names alone:
the areas with their clues and cells, and a solution. Needs no bus; the
players that hear the board through AT-SPI or through a screen reader share
it."""

import re

CELL_NAME = re.compile(
    r"^Row ([1-6]), column ([1-6]), area (\d+) of (\d+), (\d+)([+x/-]), (\d+) cells$")
SOLVED_TEXT = "You have successfully solved this Numcage puzzle!"
NOT_SOLVED_TEXT = "Sorry. Your numbers are no valid solution of this Numcage puzzle !"


def snake(n):
    """The cells of an n x n board, (row, column) from 0, in the order a
    player walks them with the arrows: along each row, turning down at its
    end into the next, which is walked the other way."""
    return [(r, c if r % 2 == 0 else n - 1 - c) for r in range(n) for c in range(n)]


def arrow(cell, neighbour):
    """The arrow key ("Up", "Down", "Left", "Right") from `cell` to `neighbour`."""
    step = (neighbour[0] - cell[0], neighbour[1] - cell[1])
    return {(-1, 0): "Up", (1, 0): "Down", (0, -1): "Left", (0, 1): "Right"}[step]


class Unheard(Exception):
    """What was heard is no board, or has no solution."""


def areas_from_names(names):
    """The board's size and its areas, each {"clue": (value, op), "size",
    "of", "cells": [(row, col) from 0]}, from every cell's name by (row,
    column) from 1. Raises Unheard when the names do not make a board."""
    n = int(round(len(names) ** 0.5))
    if sorted(names) != [(r, c) for r in range(1, n + 1) for c in range(1, n + 1)]:
        raise Unheard("the cells heard are no square board: %s" % sorted(names))
    areas = {}
    for (r, c) in sorted(names):
        match = CELL_NAME.match(names[(r, c)] or "")
        if not match:
            raise Unheard("a cell is called %r" % names[(r, c)])
        row, col, number, count, value, op, size = match.groups()
        if (int(row), int(col)) != (r, c):
            raise Unheard("the cell at row %d, column %d is called %r" % (r, c, names[(r, c)]))
        area = areas.setdefault(int(number), {"clue": (int(value), op), "size": int(size),
                                              "of": int(count), "cells": []})
        if area["clue"] != (int(value), op) or area["size"] != int(size) or area["of"] != int(count):
            raise Unheard("the cells of area %s are heard differently" % number)
        area["cells"].append((r - 1, c - 1))
    if sorted(areas) != list(range(1, len(areas) + 1)):
        raise Unheard("area numbers heard: %s" % sorted(areas))
    for number, area in areas.items():
        if area["of"] != len(areas) or area["size"] != len(area["cells"]):
            raise Unheard("area %d says it has %d cells, of %d areas; heard %d areas and %d cells"
                          % (number, area["size"], area["of"], len(areas), len(area["cells"])))
    return n, list(areas.values())


def area_total(op, numbers):
    """The area's total as the game's check works it out, in reading order."""
    total = 0
    for v in numbers:
        if op == "+":
            total += v
        elif total == 0:
            total = v
        elif op == "x":
            total *= v
        elif op == "-":
            total = total - v if total >= v else v - total
        else:
            total //= v
    return total


def solve(n, areas):
    """A grid with each number once per row and column that meets every clue."""
    area_of = {}
    for area in areas:
        for cell in area["cells"]:
            area_of[cell] = area
    grid = {}
    order = [(r, c) for r in range(n) for c in range(n)]

    def fits(cell, v):
        r, c = cell
        if any(grid.get((r, k)) == v for k in range(n)) or any(grid.get((k, c)) == v for k in range(n)):
            return False
        area = area_of[cell]
        placed = [grid[x] if x != cell else v for x in area["cells"] if x in grid or x == cell]
        value, op = area["clue"]
        if len(placed) == len(area["cells"]):
            return area_total(op, placed) == value
        if op == "+":
            return sum(placed) + (len(area["cells"]) - len(placed)) <= value
        if op == "x":
            return value % area_total("x", placed) == 0
        return True

    def fill(i):
        if i == len(order):
            return True
        for v in range(1, n + 1):
            if fits(order[i], v):
                grid[order[i]] = v
                if fill(i + 1):
                    return True
                del grid[order[i]]
        return False

    if not fill(0):
        raise Unheard("the clues heard have no solution")
    return grid
