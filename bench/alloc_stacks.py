#!/usr/bin/env python3
"""Groups the allocation stacks a benchmark printed with BENCH_TRACE_ALLOCS set.

    BENCH_TRACE_ALLOCS=1 build/bench/bench/game_step_bench 2> stacks.txt
    bench/alloc_stacks.py stacks.txt [depth]

Prints each distinct stack (inlined calls included when the binary has line tables, for
example built with -g1) with how many allocations it made, the most frequent first.
"""
import collections
import subprocess
import sys


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    depth = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    stacks = []
    for block in open(sys.argv[1]).read().split("----\n"):
        frames = [tuple(line.rsplit(" ", 1)) for line in block.splitlines() if " 0x" in line]
        if frames:
            stacks.append(frames[:depth])
    names = {}
    by_file = collections.defaultdict(set)
    for stack in stacks:
        for path, offset in stack:
            by_file[path].add(offset)
    for path, offsets in by_file.items():
        offsets = sorted(offsets)
        out = subprocess.run(["addr2line", "-f", "-C", "-i", "-p", "-e", path] + offsets,
                             capture_output=True, text=True).stdout.splitlines()
        # An address prints one line, then one "(inlined by)" line per caller it was inlined in.
        i = 0
        for offset in offsets:
            frame = [out[i] if i < len(out) else "??"]
            i += 1
            while i < len(out) and out[i].lstrip().startswith("(inlined by)"):
                frame.append(out[i].strip())
                i += 1
            names[(path, offset)] = "\n    ".join(frame)
    counts = collections.Counter("\n  ".join(names[f] for f in stack) for stack in stacks)
    for stack, count in counts.most_common():
        print(f"{count} allocation(s):\n  {stack}\n")


if __name__ == "__main__":
    main()
