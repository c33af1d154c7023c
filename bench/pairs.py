"""Times each case of oruhost against its baseline, pair by pair, and prints the table.

    python3 bench/pairs.py     (scripts/bench sets the environment)

BENCH_ORUHOST and BENCH_BARE_READ are the commands (split at blanks) of the
host and of the bare read; BENCH_BIN the build's bin/, BENCH_WORK the
directory for inputs and outputs. Every command is started directly (no
shell, no timer process around it), its output sent to /dev/null. A round
runs each case's pair once, the order of the two alternating from round to
round; the peaks come from separate runs, after the timed ones. A goal is
the most median ratio that meets it.
"""

import glob
import os
import shutil
import subprocess
import statistics
import time

# The most a case may take for ten times the objects (linear work gives 10).
GROWTH_GOAL = 11
# The ratios to the bare read at this many kernel objects and parameters: of
# the host's start with the definition, and of its commands on the project.
GOALS = {"new": 1.6, "open": 1.5, "check": 1.5, "generate": 1.5, "save": 2.5}
GOAL_SIZE = 10000
# The peak memory's ratio to the bare read's, at this many objects.
PEAK_GOAL, PEAK_GOAL_SIZE = 1.1, 100000

ORUHOST = os.environ["BENCH_ORUHOST"].split()
PEAK = os.environ["BENCH_PEAK"]
BARE_READ = os.environ["BENCH_BARE_READ"].split()
ROOT, BIN, WORK = os.environ["BENCH_ROOT"], os.environ["BENCH_BIN"], os.environ["BENCH_WORK"]
INPUTS = os.path.join(WORK, "inputs")


def make_inputs(size):
    """A definition with `size` more kernel objects and parameters, and the
    project the plug-in makes from it when the use switch is turned on."""
    cfg = os.path.join(INPUTS, str(size), "cfg", "Brevo", "Wisp")
    os.makedirs(cfg)
    for sheet in glob.glob(os.path.join(BIN, "cfg", "Brevo", "Wisp", "*.xsl")):
        shutil.copy(sheet, cfg)
    subprocess.run(["lua5.1", os.path.join(ROOT, "bench", "make_definition.lua"),
                    os.path.join(BIN, "cfg", "Brevo", "Wisp", "WispDefinition.xml"), str(size),
                    os.path.join(cfg, "WispDefinition.xml")], check=True)
    subprocess.run(ORUHOST + ["--cfg", os.path.join(INPUTS, str(size), "cfg"), "-c",
                              "new; show 0; click 1004; save " + project(size)],
                   check=True, stdout=subprocess.DEVNULL)


def project(size):
    return os.path.join(INPUTS, str(size), "project.3cf")


def case_of(name, size):
    """The case's command and baseline, and its goals."""
    here = os.path.join(INPUTS, str(size))
    cfg, definition = os.path.join(here, "cfg"), os.path.join(here, "cfg", "Brevo", "Wisp", "WispDefinition.xml")
    out = os.path.join(here, "out")
    commands = {
        "new": (["--cfg", cfg, "-c", "new"], BARE_READ + [definition]),
        "switch-on": (["--cfg", cfg, "-c", "new;show 0;click 1004"], BARE_READ + [definition]),
        "open": (["-c", "open " + project(size)], BARE_READ + [project(size)]),
        "check": (["check", project(size)], BARE_READ + [project(size)]),
        "generate": (["generate", project(size), out, "gcc"], BARE_READ + [project(size)]),
        "save": (["-c", "open %s;save %s" % (project(size), os.path.join(here, "saved.3cf"))],
                 BARE_READ + [project(size), os.path.join(here, "bare-saved.3cf")]),
        "generate-vs-scripts": (["generate", project(size), out, "gcc"],
                                [os.path.join(ROOT, "bench", "bare_generate.sh"), BIN, os.path.join(here, "bare-out")]),
    }
    arguments, baseline = commands[name]
    goal = GOALS.get(name) if size == GOAL_SIZE else None
    bare = name != "generate-vs-scripts"
    return {"case": name, "size": size, "command": ORUHOST + arguments, "baseline": baseline, "goal": goal,
            "peak_goal": PEAK_GOAL if bare and size == PEAK_GOAL_SIZE else None}


def spawn(argv):
    """Runs argv to its end: seconds and exit status."""
    actions = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    start = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    seconds = time.perf_counter() - start
    return seconds, os.waitstatus_to_exitcode(status)


def peak_of(argv):
    """The peak KiB of argv, measured by the small launcher: this process's
    own memory would count as the child's peak otherwise."""
    report = os.path.join(WORK, "peak")
    spawn([PEAK, report] + argv)
    with open(report) as file:
        return int(file.read())


def quartiles(values):
    """Lower quartile, median, upper quartile."""
    if len(values) < 2:
        return values[0], values[0], values[0]
    low, mid, high = statistics.quantiles(values, n=4, method="inclusive")
    return low, mid, high


def measure(cases, rounds, peak_rounds):
    for case in cases:  # warm-up: files cached, outputs written
        spawn(case["command"])
        spawn(case["baseline"])
    for case in cases:
        case.update(times=[], bases=[], ratios=[], peaks=[], base_peaks=[], failed=False)
    for round_ in range(rounds):
        for case in cases:
            pair = [("baseline", case["baseline"]), ("command", case["command"])]
            if round_ % 2:
                pair.reverse()
            got = {}
            for side, argv in pair:
                got[side] = spawn(argv)
            case["failed"] |= got["command"][1] != 0 or got["baseline"][1] != 0
            case["times"].append(got["command"][0])
            case["bases"].append(got["baseline"][0])
            case["ratios"].append(got["command"][0] / got["baseline"][0])
    for _ in range(peak_rounds):
        for case in cases:
            case["peaks"].append(peak_of(case["command"]))
            case["base_peaks"].append(peak_of(case["baseline"]))


def ms(values):
    return "%.1f" % (statistics.median(values) * 1000)


def print_table(cases, rounds):
    print("| Case | Objects | Time, ms | Baseline, ms | × baseline (quartiles) | × for 10× objects "
          "| Peak, MiB | × baseline's peak | Goals |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---|")
    by_key = {(c["case"], c["size"]): c for c in cases}
    failures = missed = 0
    for case in cases:
        low, mid, high = quartiles(case["ratios"])
        smaller = by_key.get((case["case"], case["size"] // 10)) if case["size"] % 10 == 0 else None
        growth = None
        if smaller:
            growth = statistics.median(t / s for t, s in zip(case["times"], smaller["times"]))
        peak = statistics.median(case["peaks"])
        base_peak = statistics.median(case["base_peaks"])
        goals = [("×", mid, case.get("goal")), ("10×", growth, GROWTH_GOAL if growth else None),
                 ("peak", peak / base_peak, case.get("peak_goal"))]
        verdicts = ["%s ≤ %g %s" % (name, goal, "met" if value <= goal else "NOT MET")
                    for name, value, goal in goals if goal is not None]
        missed += sum("NOT MET" in verdict for verdict in verdicts)
        failures += case["failed"]
        print("| %s%s | %d | %s | %s | %.2f (%.2f–%.2f) | %s | %.1f | %.2f | %s |" % (
            case["case"], " (failed)" if case["failed"] else "", case["size"], ms(case["times"]),
            ms(case["bases"]), mid, low, high, "%.2f" % growth if growth else "–", peak / 1024,
            peak / base_peak, ", ".join(verdicts) or "–"))
    print("\n%d rounds, each case and its baseline in turn, the order alternating; "
          "%d goals not met." % (rounds, missed))
    if failures:
        print("%d rows had a run that exited other than 0: their figures time a failure." % failures)


def repeated_generate(size):
    """What a generate writes into an output directory it has generated
    already: file writes, syncs and renames, as strace sees them."""
    case = case_of("generate", size)
    out = case["command"][-2]
    spawn(case["command"])
    log = os.path.join(WORK, "generate.strace")
    spawn(["strace", "-f", "-y", "-o", log, "-e", "trace=write,pwrite64,writev,fsync,fdatasync,rename,renameat,renameat2"]
          + case["command"])
    counts = {"file writes": 0, "syncs": 0, "renames": 0}
    with open(log) as file:
        for line in file:
            call = line.split(None, 1)[-1]
            if call.startswith(("fsync(", "fdatasync(")):
                counts["syncs"] += 1
            elif call.startswith("rename"):
                counts["renames"] += 1
            elif call.startswith(("write(", "pwrite64(", "writev(")) and "<" + out in call:
                counts["file writes"] += 1
    figures = ", ".join("%d %s" % (n, what) for what, n in counts.items())
    met = not any(counts.values())
    print("A repeated generate at %d objects: %s (goal: none) %s." % (size, figures, "met" if met else "NOT MET"))


def main():
    sizes = [int(size) for size in os.environ["BENCH_SIZES"].split()]
    rounds, peak_rounds = int(os.environ["BENCH_RUNS"]), int(os.environ["BENCH_PEAK_RUNS"])
    shutil.rmtree(INPUTS, ignore_errors=True)
    for size in sizes:
        make_inputs(size)
    cases = [case_of(name, size) for name in os.environ["BENCH_CASES"].split() for size in sizes]
    measure(cases, rounds, peak_rounds)
    print_table(cases, rounds)
    if "generate" in os.environ["BENCH_CASES"].split():
        repeated_generate(GOAL_SIZE if GOAL_SIZE in sizes else sizes[-1])


if __name__ == "__main__":
    main()
