#!/usr/bin/env python3
"""Reports the line and branch coverage of each library, once the tests of a coverage build have run.

Usage: cmake/coverage_report.py <build folder> [<jobs>]

A library's code is what lies in its folder outside tests/: its sources and its headers. Branches that the compiler
adds for exceptions, and those that it can prove are never taken, are left out: they say nothing of the tests. The
report of each line is in <build folder>/coverage/index.html; the figures alone in summary.json beside it.
"""

import json
import os
import re
import subprocess
import sys


def read_libraries(build):
    """The folder of each library, the deepest first, so that a file goes to the innermost library that holds it."""
    with open(os.path.join(build, "libraries.txt")) as listing:
        pairs = [line.split() for line in listing if line.strip()]
    return sorted(((folder + "/", name) for folder, name in pairs), key=lambda pair: -len(pair[0]))


def run_gcovr(source, build, output, jobs, libraries):
    os.makedirs(output, exist_ok=True)
    summary = os.path.join(output, "summary.json")
    folders = [argument for folder, _ in libraries for argument in ("--filter", "^" + re.escape(folder))]
    subprocess.run(
        ["gcovr", "--root", source, "--object-directory", build, "-j", str(jobs), *folders,
         "--exclude", r".*/tests/.*", "--exclude-throw-branches", "--exclude-unreachable-branches",
         "--json-summary", summary, "--html-details", os.path.join(output, "index.html")],
        cwd=source, check=True)
    with open(summary) as file:
        return json.load(file)["files"]


def add_up(files, libraries):
    totals = {name: [0, 0, 0, 0] for _, name in libraries}
    for file in files:
        owner = next((name for folder, name in libraries if file["filename"].startswith(folder)), None)
        if owner is None:
            continue
        total = totals[owner]
        total[0] += file["line_covered"]
        total[1] += file["line_total"]
        total[2] += file["branch_covered"]
        total[3] += file["branch_total"]
    return totals


def percent(covered, total):
    return f"{100 * covered / total:5.1f}%" if total else "     -"


def row(name, figures):
    lines_covered, lines, branches_covered, branches = figures
    return (f"{name:<16} {lines_covered:>7} of {lines:<7} {percent(lines_covered, lines)}   "
            f"{branches_covered:>7} of {branches:<7} {percent(branches_covered, branches)}")


def print_table(totals):
    print(f"{'library':<16} {'lines':<25}   branches")
    for name in sorted(totals):
        print(row(name, totals[name]))
    print(row("all", [sum(figures) for figures in zip(*totals.values())]))


def main():
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = os.path.join(build, "coverage")
    libraries = read_libraries(build)
    print_table(add_up(run_gcovr(source, build, output, jobs, libraries), libraries))
    print(f"Each line: {os.path.join(output, 'index.html')}")
    complaints = os.path.join(build, "gcov_errors.log")
    if os.path.exists(complaints) and os.path.getsize(complaints):
        print(f"Some programs could not write all their counts, which those figures lack: {complaints}")


if __name__ == "__main__":
    main()
