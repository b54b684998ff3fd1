#!/usr/bin/python3
"""Faults the world table survives: the server killed during a stream of
submissions loses no score it acknowledged (and leaves no process behind); PostgreSQL restarted under
load gives 503 meanwhile and the server recovers by itself; a full disk
gives an error and no half row."""
import os
import resource
import sqlite3
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402

DAY = harness.today()


def children(pid):
    """The processes `pid` started that are still its children."""
    found = []
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/children") as f:
            found += [int(child) for child in f.read().split()]
    return found


def alive(pid):
    """Whether `pid` runs (a zombie not reaped yet counts as ended)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


class KilledServerTest(unittest.TestCase):
    def test_no_acknowledged_score_is_lost(self):
        with tempfile.TemporaryDirectory() as folder:
            db = os.path.join(folder, "t.db")
            server = harness.Server(db)
            acknowledged = []
            lock = threading.Lock()

            def stream(seeds):
                for seed in seeds:
                    try:
                        status, answer = server.submit(f"S{seed}", DAY, harness.recording(seed))
                    except OSError:
                        return   # the server is gone
                    if status == 201:
                        with lock:
                            acknowledged.append(answer["score"])
            senders = [threading.Thread(target=stream, args=(range(start, 200, 2),)) for start in (100, 101)]
            for sender in senders:
                sender.start()
            deadline = time.time() + 60
            while len(acknowledged) < 6 and time.time() < deadline:
                time.sleep(0.01)
            forkers = children(server.process.pid)
            server.kill()
            for sender in senders:
                sender.join(30)
            self.assertGreaterEqual(len(acknowledged), 6)
            # The process that forks the replays goes with the server.
            self.assertTrue(forkers)
            deadline = time.time() + 10
            while any(alive(pid) for pid in forkers) and time.time() < deadline:
                time.sleep(0.05)
            self.assertFalse([pid for pid in forkers if alive(pid)])
            server.stop()
            server = harness.Server(db)
            try:
                for row in acknowledged:
                    status, answer = server.request("GET", f"/api/scores/{row['id']}")
                    self.assertEqual(status, 200)
                    self.assertEqual({k: answer["score"][k] for k in ("name", "points", "day")},
                                     {k: row[k] for k in ("name", "points", "day")})
            finally:
                server.stop()


@unittest.skipUnless(harness.postgres_bin(), "PostgreSQL is not installed (Debian's postgresql)")
class PostgresRestartTest(unittest.TestCase):
    def test_503_meanwhile_then_recovered_by_itself(self):
        postgres = harness.Postgres()
        server = harness.Server(postgres.url)
        try:
            self.assertEqual(server.submit("Anna", DAY, harness.recording(7))[0], 201)
            statuses = []
            running = True

            def load():
                while running:
                    try:
                        statuses.append(server.top(DAY, 10)[0])
                    except OSError:
                        statuses.append("no answer")
                    time.sleep(0.005)
            loader = threading.Thread(target=load)
            loader.start()
            time.sleep(0.5)
            postgres.stop("fast")
            time.sleep(1.5)
            postgres.start()
            deadline = time.time() + 20
            while time.time() < deadline and (len(statuses) < 5 or statuses[-5:] != [200] * 5):
                time.sleep(0.05)
            running = False
            loader.join()
            self.assertIn(503, statuses)
            self.assertEqual(statuses[-5:], [200] * 5)
            self.assertEqual(set(statuses), {200, 503})
            status, answer = server.submit("Bert", DAY, harness.recording(8))
            self.assertEqual(status, 201, answer)
            self.assertEqual(len(server.top(DAY)[1]["scores"]), 2)
        finally:
            server.stop()
            postgres.destroy()


class FullDiskTest(unittest.TestCase):
    def test_an_error_and_no_half_row(self):
        with tempfile.TemporaryDirectory() as folder:
            db = os.path.join(folder, "t.db")
            harness.Server(db).stop()   # the schema, made before the disk fills
            limit = os.path.getsize(db) + 40 * 1024

            def small_disk():
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
            server = harness.Server(db, preexec=small_disk)
            outcomes = []
            try:
                for seed in range(300, 330):
                    status, answer = server.submit(f"F{seed}", DAY, harness.recording(seed) + "#" * 3000 + "\n")
                    outcomes.append((status, answer.get("error")))
                    if status != 201:
                        break
                self.assertEqual(outcomes[-1], (500, "store"), outcomes)
                added = sum(1 for status, _ in outcomes if status == 201)
                self.assertEqual(len(server.top(DAY, 100)[1]["scores"]), added)
            finally:
                server.stop()
            with sqlite3.connect(db) as table:
                self.assertEqual(table.execute("PRAGMA integrity_check").fetchone(), ("ok",))
                self.assertEqual(table.execute("SELECT count(*) FROM scores").fetchone(), (added,))


if __name__ == "__main__":
    unittest.main()
