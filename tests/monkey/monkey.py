#!/usr/bin/env python3
"""Random input on the app, as a phone's monkey tool gives it.

Each seed is a scenario: random steps (monkey SEED COUNT), a recovery
(monkey-recover), then a connect that must work. A crash, a hang or a failed
step is a fault: the steps the run took are replayed as a plain scenario
and cut down to the fewest that still fail the same way, and that scenario
is written out to be kept among the scenario tests.

usage: monkey.py VELMORA --java inprocess|jvm [--shard I/N]
  MONKEY_SEEDS  seeds in all, shared out among the shards (default 240)
  MONKEY_STEPS  random steps a seed (default 60)
  MONKEY_KEEP   folder for the cut-down scenarios (default: monkey-found
                in the working folder)
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HEAD = ["mode phone", "advance 2"]
CHECK = [
    "tap MainMenu/ConnectButton",
    "advance 0.5",
    "expect connect-state Collecting",
]
RECOVER = ["monkey-recover"]
HANG_SECONDS = 120


def run(velmora, java, lines, scratch, name):
    """The outcome of a scenario ('passed', 'hang', 'crash N' or the failure
    without its line number) and the trace it printed."""
    path = os.path.join(scratch, name + ".scn")
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")
    data = os.path.join(scratch, name + "-data")
    try:
        done = subprocess.run(
            [velmora, "--java", java, "--scenario", path, "--data-dir", data],
            capture_output=True, text=True, timeout=HANG_SECONDS)
    except subprocess.TimeoutExpired as e:
        trace = e.stdout.decode() if isinstance(e.stdout, bytes) else (e.stdout or "")
        return "hang", trace
    subprocess.run(["rm", "-rf", data], check=False)
    if done.returncode == 0:
        return "passed", done.stdout
    if done.returncode not in (1, 2):
        return "crash %d" % done.returncode, done.stdout
    last = done.stderr.strip().splitlines()[-1] if done.stderr.strip() else ""
    # "file.scn:LINE: why": the line moves as steps are cut.
    parts = last.split(": ", 1)
    why = parts[1] if len(parts) == 2 else last
    # A step taken by the monkey fails as it does when replayed.
    prefix = "monkey step failed: "
    if why.startswith(prefix):
        why = why[len(prefix):].split(": ", 1)[-1]
    return why, done.stdout


def taken_steps(trace):
    steps = []
    for line in trace.splitlines():
        try:
            event = json.loads(line)
        except json.JSONDecodeError:
            continue
        if event.get("kind") == "monkey" and not event.get("recovery"):
            steps.append(event["step"])
    return steps


def shrink(velmora, java, steps, outcome, scratch):
    """Fewest steps (by cutting chunks, then single steps) that still give
    `outcome`."""
    tries = [0]

    def fails(candidate):
        tries[0] += 1
        found, _ = run(velmora, java, HEAD + candidate + RECOVER + CHECK, scratch, "shrink")
        return found == outcome

    chunk = max(1, len(steps) // 2)
    while chunk >= 1:
        i = 0
        cut = False
        while i < len(steps):
            candidate = steps[:i] + steps[i + chunk:]
            if fails(candidate):
                steps = candidate
                cut = True
            else:
                i += chunk
        if not cut:
            chunk //= 2
    return steps, tries[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("velmora")
    parser.add_argument("--java", choices=["inprocess", "jvm"], required=True)
    parser.add_argument("--shard", default="0/1")
    args = parser.parse_args()
    shard, shards = (int(x) for x in args.shard.split("/"))
    seeds = int(os.environ.get("MONKEY_SEEDS", "240"))
    count = int(os.environ.get("MONKEY_STEPS", "60"))
    keep = os.environ.get("MONKEY_KEEP", os.path.join(os.getcwd(), "monkey-found"))

    faults = 0
    ran = 0
    with tempfile.TemporaryDirectory() as scratch:
        for seed in range(shard, seeds, shards):
            ran += 1
            lines = HEAD + ["monkey %d %d" % (seed, count)] + RECOVER + CHECK
            outcome, trace = run(args.velmora, args.java, lines, scratch, "seed")
            if outcome == "passed":
                continue
            faults += 1
            steps = taken_steps(trace)
            replayed, _ = run(args.velmora, args.java, HEAD + steps + RECOVER + CHECK, scratch,
                              "replay")
            print("seed %d (%s): %s" % (seed, args.java, outcome), file=sys.stderr)
            if replayed != outcome:
                print("  its %d steps replayed give '%s' instead; kept as they are"
                      % (len(steps), replayed), file=sys.stderr)
            else:
                steps, tries = shrink(args.velmora, args.java, steps, outcome, scratch)
                print("  cut down to %d steps in %d runs" % (len(steps), tries), file=sys.stderr)
            os.makedirs(keep, exist_ok=True)
            kept = os.path.join(keep, "monkey_%s_%d.scn" % (args.java, seed))
            with open(kept, "w", encoding="utf-8") as out:
                out.write("# Found by random input (seed %d, --java %s): %s\n"
                          % (seed, args.java, outcome))
                out.write("\n".join(HEAD + steps + RECOVER + CHECK) + "\n")
            print("  kept as %s:" % kept, file=sys.stderr)
            with open(kept, encoding="utf-8") as shown:
                sys.stderr.write(shown.read())
    print("%d seeds (%s, shard %d/%d): %d faults" % (ran, args.java, shard, shards, faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
