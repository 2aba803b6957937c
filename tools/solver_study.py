#!/usr/bin/env python3
"""The solver study: for every shipped layout, how many plain deals (seeds 1..N) cannot be won,
and how long the solver takes, from `tavuri-tool solve FILE --seeds 1..N`.

Each layout's raw lines are kept in the output directory, so a run that was stopped goes on
where it was. With --readme the table replaces the one between the study's markers in
README.md. Traditional takes --seeds deals; the other layouts take --other-seeds (the same
number unless given), so that a study that must end in a given time can still cover them all.

    nice -n 19 python3 tools/solver_study.py [--tool build/dev/tavuri-tool] [--seeds 10000]
                                             [--other-seeds N] [--budget 20000000]
                                             [--out build/solver-study] [--readme] [--reuse]
"""
import argparse
import pathlib
import statistics
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BEGIN = "<!-- solver study begin -->"
END = "<!-- solver study end -->"


def run_layout(tool, layout, seeds, budget, out_dir, reuse):
    """The tool's lines for one layout, read back from an earlier complete run if there is one
    (with --reuse, whatever number of deals it took)."""
    out = out_dir / (layout.stem + ".txt")
    if out.exists():
        lines = out.read_text().splitlines()
        if len(lines) == seeds or (reuse and lines):
            return lines
    result = subprocess.run([str(tool), "solve", str(layout), "--seeds", f"1..{seeds}",
                             "--budget", str(budget)],
                            capture_output=True, text=True, check=True)
    out.write_text(result.stdout)
    return result.stdout.splitlines()


def summarise(lines):
    verdicts = {"yes": 0, "no": 0, "unknown": 0}
    micros = []
    for line in lines:
        words = line.split()
        # seed N winnable V nodes K microseconds T
        verdicts[words[3]] += 1
        micros.append(int(words[7]))
    micros.sort()
    p99 = micros[min(len(micros) - 1, round(0.99 * (len(micros) - 1)))]
    return verdicts, statistics.median(micros) / 1000.0, p99 / 1000.0


def table(rows):
    out = ["| layout | deals | cannot be won | unknown | median time | 99th percentile |",
           "|---|---:|---:|---:|---:|---:|"]
    for name, (verdicts, median_ms, p99_ms) in rows:
        total = sum(verdicts.values())
        out.append(f"| {name} | {total} | {100.0 * verdicts['no'] / total:.2f} % | "
                   f"{verdicts['unknown']} | {median_ms:.2f} ms | {p99_ms:.1f} ms |")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", default=str(ROOT / "build/dev/tavuri-tool"))
    parser.add_argument("--seeds", type=int, default=10000)
    parser.add_argument("--other-seeds", type=int,
                        help="deals for every layout but Traditional (default: --seeds)")
    parser.add_argument("--out", default=str(ROOT / "build/solver-study"))
    parser.add_argument("--budget", type=int, default=20000000,
                        help="the solver's node budget per deal")
    parser.add_argument("--readme", action="store_true")
    parser.add_argument("--reuse", action="store_true",
                        help="take the raw lines already in --out as they are, however many "
                             "deals each layout took (the table says how many)")
    args = parser.parse_args()
    out_dir = pathlib.Path(args.out)
    out_dir.mkdir(parents=True, exist_ok=True)

    rows = []
    # Traditional first: the one layout with published figures to compare with.
    layouts = sorted((ROOT / "data/Layouts").glob("*.lay"),
                     key=lambda p: (p.stem != "Traditional", p.stem))
    others = args.other_seeds or args.seeds
    for layout in layouts:
        seeds = args.seeds if layout.stem == "Traditional" else others
        lines = run_layout(args.tool, layout, seeds, args.budget, out_dir, args.reuse)
        rows.append((layout.stem, summarise(lines)))
        print(f"{layout.stem}: done", file=sys.stderr, flush=True)
    if args.reuse:
        deals = "the first deals of each layout as the deals column says"
    elif others == args.seeds:
        deals = f"seeds 1..{args.seeds}"
    else:
        deals = f"seeds 1..{args.seeds} for Traditional and 1..{others} for the other layouts"
    text = table(rows) + (f"\n\nPlain deals, {deals}, node budget {args.budget} per deal; "
                          "times are the solver's processor time per deal.")
    print(text)
    if args.readme:
        readme = ROOT / "README.md"
        content = readme.read_text()
        start, end = content.index(BEGIN) + len(BEGIN), content.index(END)
        readme.write_text(content[:start] + "\n" + text + "\n" + content[end:])


if __name__ == "__main__":
    main()
