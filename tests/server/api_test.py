#!/usr/bin/python3
"""The world table's API against both stores (an SQLite file, and a
PostgreSQL cluster of Debian's package started for the test): scores are
the game's own, forged submissions are refused, the table is ordered and
outlives a restart."""
import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402

DAY = harness.today()


class ApiCases:
    """The cases; a subclass says where the table is (db())."""

    def setUp(self):
        self.server = harness.Server(self.db())

    def tearDown(self):
        self.server.stop()

    def test_a_whole_game_is_stored_with_the_games_own_points(self):
        text = harness.recording(3)
        status, answer = self.server.submit("Anna", DAY, text, score=9999, points=9999)
        self.assertEqual(status, 201, answer)
        row = answer["score"]
        self.assertEqual(row["points"], harness.game_points(text))
        self.assertEqual((row["name"], row["day"], row["ending"], row["place"]), ("Anna", DAY, "time", 1))
        self.assertTrue(answer["new"])
        status, top = self.server.top(DAY)
        self.assertEqual((status, top["scores"]), (200, [row]))
        status, recorded = self.server.request("GET", f"/api/scores/{row['id']}/recording")
        self.assertEqual((status, recorded.decode()), (200, text))
        # The same recording again is the same row, under any name.
        status, again = self.server.submit("Bert", DAY, text)
        self.assertEqual((status, again["score"], again["new"]), (200, row, False))

    def test_the_table_is_ordered_by_points_then_by_arrival(self):
        rows = []
        for seed in (1, 2, 3, 4, 5):
            status, answer = self.server.submit(f"P{seed}", DAY, harness.recording(seed))
            self.assertEqual(status, 201, answer)
            rows.append(answer["score"])
        expected = sorted(rows, key=lambda row: (-row["points"], row["id"]))
        status, top = self.server.top(DAY, 3)
        self.assertEqual([row["id"] for row in top["scores"]], [row["id"] for row in expected[:3]])
        self.assertEqual([row["place"] for row in top["scores"]], [1, 2, 3])
        for place, row in enumerate(expected, 1):
            status, one = self.server.request("GET", f"/api/scores/{row['id']}")
            self.assertEqual((status, one["score"]["place"]), (200, place))

    def test_forged_and_broken_recordings_are_refused(self):
        game = harness.recording(2)
        lines = game.split("\n")
        cases = [
            ("another version", harness.recording(2, version="0.0.1"), DAY, 422, "version"),
            ("another day's set", harness.recording(2, day="2020-01-01"), DAY, 422, "day"),
            ("no set", "\n".join(l for l in lines if not l.startswith("set")), DAY, 422, "set"),
            ("cut before the end", "\n".join(lines[:len(lines) // 2]) + "\n", DAY, 422, "not_ended"),
            ("a snapshot", game + "999999 snap x\n", DAY, 422, "recording"),
            ("no script", game + "what is this\n", DAY, 422, "recording"),
            ("too large", game + "# " + "x" * 70000 + "\n", DAY, 413, "too_large"),
            ("later than any game", game + "86000000 key x\n", DAY, 422, "too_long"),
            ("a day long past", harness.recording(2, day="2020-01-01"), "2020-01-01", 422, "day"),
        ]
        for what, text, day, status, reason in cases:
            with self.subTest(what):
                got, answer = self.server.submit("Anna", day, text)
                self.assertEqual((got, answer["error"]), (status, reason), answer)
        self.assertEqual(self.server.top(DAY)[1]["scores"], [])

    def test_key_times_changed_give_the_changed_games_points(self):
        original = harness.recording(4)
        changed = []
        for line in original.split("\n"):
            parts = line.split(" ")
            if parts[0].isdigit() and int(parts[0]) > 20000:
                parts[0] = str(int(parts[0]) + 997)
            changed.append(" ".join(parts))
        changed = "\n".join(changed)
        status, first = self.server.submit("Anna", DAY, original)
        self.assertEqual(status, 201, first)
        status, second = self.server.submit("Anna", DAY, changed, score=first["score"]["points"] + 50)
        self.assertEqual(status, 201, second)
        self.assertNotEqual(first["score"]["id"], second["score"]["id"])
        self.assertEqual(second["score"]["points"], harness.game_points(changed))

    def test_a_later_game_of_a_recording_is_scored_after_the_table_it_began_with(self):
        # The weakest and the strongest of a few games on today's board.
        alone = sorted((harness.game_points(harness.recording(seed)), seed) for seed in range(1, 7))
        (weak, first), (strong, second) = alone[0], alone[-1]
        if strong <= weak:
            self.skipTest(f"every game on the board of {DAY} gives {weak} points")
        cases = [
            # the first game makes the game's first table and is named
            ("the game's first table", None, "Eins"),
            # a table of ten better scores than the first game's
            ("a full table", harness.table_text(weak + 1), None),
        ]
        for what, table, first_name in cases:
            with self.subTest(what):
                text = harness.games([(first, first_name), (second, harness.ORACLE_NAME)])
                more = {"table": table} if table is not None else {}
                status, answer = self.server.submit("Anna", DAY, text, **more)
                self.assertEqual(status, 201, answer)
                self.assertEqual(answer["score"]["points"], harness.game_points(text, table=table))
        # A table the game cannot read refuses the game; one too long, the request.
        text = harness.games([(first, None), (second, harness.ORACLE_NAME)])
        for table, status, reason in [("12\r\nx\r\n", 422, "not_ended"), ("1\r\n" * 600, 400, "bad_request")]:
            got, answer = self.server.submit("Anna", DAY, text, table=table)
            self.assertEqual((got, answer["error"]), (status, reason), answer)

    def test_names_only_from_the_name_entry(self):
        text = harness.recording(1)
        for name in ["", " ", "x" * 16, "<b>", "Ñandú", "a^b", "Tab\tstop", "\u00e9"]:
            with self.subTest(name=name):
                status, answer = self.server.submit(name, DAY, text)
                self.assertEqual((status, answer["error"]), (422, "name"))
        status, answer = self.server.submit("Jürgen Öß ä·!", DAY, text)
        self.assertEqual((status, answer["score"]["name"]), (201, "Jürgen Öß ä·!"), answer)

    def test_bad_requests(self):
        cases = [
            ("POST", "/api/scores", "not json", 400),
            ("POST", "/api/scores", '{"name": "A", "day": "' + DAY + '"}', 400),
            ("POST", "/api/scores", '{"name": 5, "day": "' + DAY + '", "recording": ""}', 400),
            ("POST", "/api/scores", '{"name": "A", "day": "2026-13-01", "recording": ""}', 422),
            ("GET", "/api/scores?day=yesterday", None, 400),
            ("GET", f"/api/scores?day={DAY}&count=1000", None, 400),
            ("GET", "/api/scores/12345", None, 404),
            ("GET", "/api/scores/12345/recording", None, 404),
            ("GET", "/nothing-here", None, 404),
        ]
        for method, path, body, status in cases:
            with self.subTest(path=path, body=body):
                self.assertEqual(self.server.request(method, path, body)[0], status)
        too_big = '{"name": "A", "day": "' + DAY + '", "recording": "' + "x" * 300000 + '"}'
        self.assertEqual(self.server.request("POST", "/api/scores", too_big)[0], 413)

    def test_a_row_another_server_adds_shows_within_a_moment(self):
        # Two servers share the store; each keeps its top 10 a quarter of a second.
        other = harness.Server(self.db())
        try:
            self.assertEqual(self.server.top(DAY)[1]["scores"], [])
            status, answer = other.submit("Anna", DAY, harness.recording(6))
            self.assertEqual(status, 201, answer)
            self.assertEqual(other.top(DAY)[1]["scores"], [answer["score"]])   # its own: at once
            deadline = time.time() + 5
            while self.server.top(DAY)[1]["scores"] != [answer["score"]] and time.time() < deadline:
                time.sleep(0.05)
            self.assertEqual(self.server.top(DAY)[1]["scores"], [answer["score"]])
            self.assertLess(time.time(), deadline)
        finally:
            other.stop()

    def test_the_table_outlives_a_restart(self):
        status, answer = self.server.submit("Anna", DAY, harness.recording(5))
        self.assertEqual(status, 201)
        self.server.stop()
        self.server = harness.Server(self.db())
        self.assertEqual(self.server.top(DAY)[1]["scores"], [answer["score"]])


class SqliteApiTest(ApiCases, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.count = 0

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def setUp(self):
        type(self).count += 1
        self.file = os.path.join(self.folder.name, f"table{self.count}.db")
        super().setUp()

    def db(self):
        return self.file


@unittest.skipUnless(harness.postgres_bin(), "PostgreSQL is not installed (Debian's postgresql)")
class PostgresApiTest(ApiCases, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.postgres = harness.Postgres()
        cls.count = 0

    @classmethod
    def tearDownClass(cls):
        cls.postgres.destroy()

    def setUp(self):
        type(self).count += 1
        self.database = f"table{self.count}"
        self.postgres.run("createdb", "-h", "127.0.0.1", "-p", str(self.postgres.port), "-U", "talvoro", self.database)
        super().setUp()

    def db(self):
        return self.postgres.url.rsplit("/", 1)[0] + "/" + self.database


if __name__ == "__main__":
    unittest.main()
