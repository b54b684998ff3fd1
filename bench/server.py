#!/usr/bin/python3
"""Measures talvoro-server: the CPU time of one replay of a whole game,
verified whole-game submissions a second (distinct games sent from four
clients at once), and the day's top 10 under load from wrk, with SQLite
and with PostgreSQL (a cluster of Debian's package in a temporary folder).
    bench/server.py [BUILD_DIR]"""
import concurrent.futures
import os
import re
import resource
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../build"))
os.environ["TALVORO_BUILD"] = BUILD
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../tests/server"))
import harness  # noqa: E402

DAY = harness.today()


def replay_cpu(count=20):
    """CPU seconds of one replay (the child alone: start, game, exit)."""
    body = "\n".join("# " + line if line.startswith(("version", "set")) else line
                     for line in harness.recording(1).split("\n"))
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    for _ in range(count):
        subprocess.run([harness.SERVER, "--replay", DAY, "--data", harness.DATA], input=body, text=True,
                       capture_output=True, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) / count


def submissions_per_second(server, count=80, clients=4, first_seed=1000):
    recordings = [harness.recording(seed) for seed in range(first_seed, first_seed + count)]
    start = time.time()
    with concurrent.futures.ThreadPoolExecutor(clients) as pool:
        statuses = list(pool.map(lambda text: server.submit("Bench", DAY, text)[0], recordings))
    elapsed = time.time() - start
    assert statuses == [201] * count, statuses
    return count / elapsed


def top10_under_load(server, seconds=10):
    """wrk's requests a second and 99th percentile (ms) of the day's top 10."""
    out = subprocess.run(["wrk", "-t2", "-c8", f"-d{seconds}s", "--latency",
                          f"http://127.0.0.1:{server.port}/api/scores?day={DAY}&count=10"],
                         capture_output=True, text=True, check=True).stdout
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    value, unit = re.search(r"99%\s+([\d.]+)(us|ms|s)", out).groups()
    p99 = float(value) * {"us": 0.001, "ms": 1, "s": 1000}[unit]
    errors = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    assert not errors, out
    return rate, p99


def measure(name, db):
    server = harness.Server(db, ["--threads", "16"])
    try:
        verified = submissions_per_second(server)
        rate, p99 = top10_under_load(server)
    finally:
        server.stop()
    print(f"| {name} | {verified:.1f} | {rate:.0f} | {p99:.2f} |")


def main():
    if len(sys.argv) > 2 and sys.argv[2] == "--replay-only":
        print(f"{replay_cpu() * 1000:.0f} ms")
        return
    print(f"CPU time of one replay of a whole game (start, game, exit): {replay_cpu() * 1000:.0f} ms")
    print()
    print("| store | verified submissions/s | top 10 requests/s | top 10 p99 ms |")
    print("|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder:
        measure("SQLite", os.path.join(folder, "bench.db"))
    if harness.postgres_bin():
        postgres = harness.Postgres()
        try:
            measure("PostgreSQL", postgres.url)
        finally:
            postgres.destroy()


if __name__ == "__main__":
    main()
