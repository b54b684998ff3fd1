#!/usr/bin/python3
"""Measures talvoro-server: the CPU time of one replay of a whole game
(executed anew, and forked by the server's forker), verified whole-game
submissions a second (distinct games sent from four clients at once), the
day's top 10 at a fixed 1000 requests a second (h2load), unpaced (wrk),
and paced while games are submitted all along, and the wall time of one
game submitted alone, with SQLite and with PostgreSQL (a cluster of
Debian's package in a temporary folder, its settings as they ship: every
commit synced).
    bench/server.py [BUILD_DIR]

TALVORO_BENCH_SERVER_CPUS (e.g. 12,13) pins the server, its replays and
its PostgreSQL to those cores; TALVORO_BENCH_LOAD_CPUS (e.g. 14) pins this
script's submitting clients, wrk and h2load to those."""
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
MIXED = []   # the second table's rows


def cpus(variable):
    """The cores an environment variable names ("12,13", "2-5"), or None."""
    text = os.environ.get(variable, "").strip()
    if not text:
        return None
    chosen = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        chosen.update(range(int(first), int(last or first) + 1))
    return chosen


SERVER_CPUS = cpus("TALVORO_BENCH_SERVER_CPUS")
LOAD_CPUS = cpus("TALVORO_BENCH_LOAD_CPUS")


def on_server_cpus():
    """preexec_fn: a child (the server, PostgreSQL, a replay) on the server's cores."""
    if SERVER_CPUS:
        os.sched_setaffinity(0, SERVER_CPUS)


def replay_cpu(count=20):
    """CPU seconds of one replay (the child alone: start, game, exit)."""
    body = "\n".join("# " + line if line.startswith(("version", "set")) else line
                     for line in harness.recording(1).split("\n"))
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    for _ in range(count):
        subprocess.run([harness.SERVER, "--replay", DAY, "--data", harness.DATA], input=body, text=True,
                       capture_output=True, check=True, preexec_fn=on_server_cpus)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) / count


def busy(cores):
    """Busy and all jiffies of `cores` so far (/proc/stat), or None."""
    if not cores:
        return None
    spent = total = 0
    with open("/proc/stat") as f:
        for line in f:
            name, *fields = line.split()
            if name.startswith("cpu") and name[3:].isdigit() and int(name[3:]) in cores:
                values = [int(v) for v in fields[:8]]
                total += sum(values)
                spent += sum(values) - values[3] - values[4]   # less idle and iowait
    return spent, total


def submissions_per_second(server, count=80, clients=4, first_seed=1000):
    recordings = [harness.recording(seed) for seed in range(first_seed, first_seed + count)]
    start = time.time()
    with concurrent.futures.ThreadPoolExecutor(clients) as pool:
        statuses = list(pool.map(lambda text: server.submit("Bench", DAY, text)[0], recordings))
    elapsed = time.time() - start
    assert statuses == [201] * count, statuses
    return count / elapsed


def process_cpu(pid):
    """CPU seconds of `pid` itself and of its reaped children (/proc/PID/stat)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = os.sysconf("SC_CLK_TCK")
    return (int(fields[11]) + int(fields[12])) / ticks, (int(fields[13]) + int(fields[14])) / ticks


def forker_of(server):
    """The server's replay forker: its one child."""
    with open(f"/proc/{server.process.pid}/task/{server.process.pid}/children") as f:
        return int(f.read().split()[0])


def postgres_cpu(postgres):
    """CPU seconds of a PostgreSQL cluster: its postmaster, the children it
    reaped, and those still running (the backends, the WAL writer...)."""
    if postgres is None:
        return 0
    with open(os.path.join(postgres.data, "postmaster.pid")) as f:
        postmaster = int(f.readline())
    own, reaped = process_cpu(postmaster)
    with open(f"/proc/{postmaster}/task/{postmaster}/children") as f:
        running = [int(pid) for pid in f.read().split()]
    total = own + reaped
    for pid in running:
        try:
            total += process_cpu(pid)[0]
        except FileNotFoundError:
            pass   # a backend that ended meanwhile is counted in `reaped` next time
    return total


def top10_paced(server, rate=1000, clients=10, seconds=10):
    """The day's top 10 at a fixed `rate` a second (h2load over HTTP/1.1,
    `clients` connections each paced to its share, `rate * seconds`
    requests): the rate reached and the 99th percentile (ms) of the times
    h2load logs per request (from its start to the answer's end)."""
    with tempfile.NamedTemporaryFile("r", suffix=".tsv") as log:
        # A count, not a duration: h2load -D waits on a connection the
        # server closes after its keep-alive count.
        started = time.time()
        subprocess.run(["h2load", "--h1", "-t", "2", "-c", str(clients), "--rps", str(rate // clients),
                        "-n", str(rate * seconds), "--log-file", log.name,
                        f"http://127.0.0.1:{server.port}/api/scores?day={DAY}&count=10"],
                       capture_output=True, text=True, check=True, timeout=seconds * 6)
        elapsed = time.time() - started
        rows = [line.split("\t") for line in log.read().splitlines() if line]
    assert rows and all(row[1] == "200" for row in rows), rows[:3]
    times = sorted(int(row[2]) / 1000 for row in rows)
    return len(rows) / elapsed, times[min(len(times) - 1, int(len(times) * 0.99))]


def one_at_a_time(server, count=20, first_seed=3000):
    """A player's wait: the median and slowest wall time (ms) of `count`
    whole games submitted one after the other."""
    waits = []
    for seed in range(first_seed, first_seed + count):
        text = harness.recording(seed)
        start = time.time()
        status = server.submit("Bench", DAY, text)[0]
        waits.append((time.time() - start) * 1000)
        assert status == 201, status
    waits.sort()
    return waits[len(waits) // 2], waits[-1]


def top10_paced_while_submitting(server, clients=4, first_seed=2000, games=80):
    """The day's top 10 paced at 1000 a second while `clients` clients
    submit whole games all along (`games` distinct ones, sent again in
    turn: each is replayed again, and each answer clears the kept top 10):
    the paced rate reached, its p99 (ms), and the verified submissions a
    second meanwhile."""
    recordings = [harness.recording(seed) for seed in range(first_seed, first_seed + games)]
    done = False
    sent = []

    def client(number):
        count = 0
        while not done:
            status = server.submit("Bench", DAY, recordings[(number + count * clients) % games])[0]
            assert status in (200, 201), status
            count += 1
        sent.append(count)

    with concurrent.futures.ThreadPoolExecutor(clients) as pool:
        start = time.time()
        submitting = [pool.submit(client, number) for number in range(clients)]
        try:
            rate, p99 = top10_paced(server)
        finally:
            done = True
        for future in submitting:
            future.result()
        elapsed = time.time() - start
    return {"rate": rate, "p99": p99, "verified": sum(sent) / elapsed}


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


def measure(name, db, postgres=None, count=80):
    server = harness.Server(db, ["--threads", "16"], preexec=on_server_cpus)
    try:
        forker = forker_of(server)
        own_before, replays_before = process_cpu(server.process.pid)[0], process_cpu(forker)[1]
        store_before = postgres_cpu(postgres)
        cores_before = busy(SERVER_CPUS)
        verified = submissions_per_second(server, count)
        cores_after = busy(SERVER_CPUS)
        own = (process_cpu(server.process.pid)[0] - own_before) / count
        replay = (process_cpu(forker)[1] - replays_before) / count
        store = (postgres_cpu(postgres) - store_before) / count
        paced_rate, paced_p99 = top10_paced(server)
        rate, p99 = top10_under_load(server)
        mixed = top10_paced_while_submitting(server)
        median, slowest = one_at_a_time(server)
    finally:
        server.stop()
    MIXED.append(f"| {name} | {mixed['rate']:.0f} | {mixed['p99']:.2f} | {mixed['verified']:.1f} "
                 f"| {median:.0f} | {slowest:.0f} |")
    used = (f"{100 * (cores_after[0] - cores_before[0]) / (cores_after[1] - cores_before[1]):.0f} %"
            if cores_before else "")
    print(f"| {name} | {verified:.1f} | {used} | {replay * 1000:.0f} | {own * 1000:.1f} "
          f"| {store * 1000:.1f} | {paced_rate:.0f} | {paced_p99:.2f} "
          f"| {rate:.0f} | {p99:.2f} |")


def main():
    if LOAD_CPUS:
        os.sched_setaffinity(0, LOAD_CPUS)   # the clients, wrk and h2load inherit it
    if len(sys.argv) > 2 and sys.argv[2] == "--replay-only":
        print(f"{replay_cpu() * 1000:.0f} ms")
        return
    print(f"CPU time of one replay of a whole game, the --replay child executed anew: {replay_cpu() * 1000:.0f} ms")
    print()
    print("| store | verified submissions/s | server's cores busy meanwhile | CPU ms a replay (forked) | server's CPU ms a submission "
          "| PostgreSQL's CPU ms a submission | top 10 at 1000/s: reached | p99 ms "
          "| top 10 unpaced (wrk): requests/s | p99 ms |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    with tempfile.TemporaryDirectory() as folder:
        measure("SQLite", os.path.join(folder, "bench.db"))
    if harness.postgres_bin():
        postgres = harness.Postgres(durable=True, preexec=on_server_cpus)
        try:
            measure("PostgreSQL", postgres.url, postgres)
        finally:
            postgres.destroy()
    print()
    print("| store | top 10 at 1000/s while 4 clients submit: reached | p99 ms | verified submissions/s meanwhile "
          "| one game submitted alone: median ms | slowest of 20 ms |")
    print("|---|---|---|---|---|---|")
    print("\n".join(MIXED))


if __name__ == "__main__":
    main()
