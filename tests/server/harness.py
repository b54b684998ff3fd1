"""What the server's tests share: recordings of whole daily games, the
game's own score for one (the oracle: the headless game's table), a
talvoro-server on a free port of 127.0.0.1, and a PostgreSQL cluster of
Debian's package in a temporary folder."""
import datetime
import glob
import http.client
import json
import os
import pwd
import random
import shutil
import signal
import socket
import subprocess
import tempfile
import time

BUILD = os.path.abspath(os.environ.get("TALVORO_BUILD", os.path.join(os.path.dirname(__file__), "../../build")))
SERVER = os.path.join(BUILD, "talvoro-server")
GAME = os.path.join(BUILD, "talvoro")
DATA = os.path.join(BUILD, "data")
VERSION = subprocess.run([GAME, "--version"], capture_output=True, text=True).stdout.split()[-1]
ORACLE_NAME = "Orakel"


def today():
    return datetime.datetime.now(datetime.timezone.utc).date().isoformat()


def recording(seed, day=None, version=VERSION, idle_ms=120000):
    """A whole game of the puzzle of `day`: random keys on the board for
    90 s, then waiting until the countdown ends, the name typed into the
    table, Esc on the title."""
    return games([(seed, ORACLE_NAME)], day, version, idle_ms)


def games(played, day=None, version=VERSION, idle_ms=120000):
    """Whole games one after the other, as a page records them from its
    start: for each (seed, name) random keys on the board for 90 s, the
    countdown's end, the name typed into the table (None: the score made
    no place, a key leaves the table), then Esc on the title."""
    day = day or today()
    t = 0
    lines = [f"version {version}", f"set daily {day}", "clock 12:00:00"]

    def key(name, after=150):
        nonlocal t
        t += after
        lines.append(f"{t} key {name}")
    key("2", 200)
    key("2")
    for number, (seed, name) in enumerate(played):
        key("x", 3000 if number else 300)
        t += 500
        end = t + 88850   # the first game's keys end at 90 s
        rng = random.Random(seed)
        while t < end:
            key(rng.choice(["up", "down", "left", "right", "enter", "space", "enter"]), rng.randint(100, 700))
        t += idle_ms
        # Not named: a space leaves the table (in a name entry it is typed).
        for typed in (list(name) + ["enter"]) if name else ["space"]:
            key(typed, 400)
    key("esc", 3000)
    return "\n".join(lines) + "\n"


def table_text(points, name="Voll"):
    """A puzzle's table (HISCORE.DAT) of ten places of `points`."""
    return "".join(f"{points}\r\n" for _ in range(10)) + "".join(f"{name}\r\n" for _ in range(10))


def game_points(text, day=None, name=ORACLE_NAME, table=None):
    """The points the game itself gives the recording's game named `name`:
    played by `talvoro --headless --daily` (its table beginning as `table`),
    read back from its table."""
    day = day or today()
    body = "\n".join("# " + line if line.startswith(("version", "set")) else line for line in text.split("\n"))
    folder = tempfile.mkdtemp(prefix="talvoro-oracle-")
    try:
        for entry in os.listdir(DATA):
            os.symlink(os.path.abspath(os.path.join(DATA, entry)), os.path.join(folder, entry))
        with open(os.path.join(folder, "game.txt"), "w") as f:
            f.write(body)
        command = [GAME, "--headless", "--input", "game.txt", "--daily", "--date", day]
        if table is not None:
            # The day's set folder, as the game names it: made by a first run.
            subprocess.run(command, cwd=folder, capture_output=True, timeout=60)
            sets = glob.glob(os.path.join(folder, "sets/*/"))
            shutil.rmtree(os.path.join(folder, "sets"))
            os.makedirs(sets[0])
            with open(sets[0] + "HISCORE.DAT", "w", newline="") as f:
                f.write(table)
        subprocess.run(command, cwd=folder, capture_output=True, timeout=60, check=True)
        with open(glob.glob(os.path.join(folder, "sets/*/HISCORE.DAT"))[0], encoding="latin-1") as f:
            lines = f.read().splitlines()
        return next(int(lines[i]) for i in range(10) if lines[10 + i] == name)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def read_text(path):
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return ""


class Server:
    """A talvoro-server on a free port; stopped by stop() or SIGKILL."""

    def __init__(self, db, extra=(), preexec=None):
        self.folder = tempfile.mkdtemp(prefix="talvoro-server-")
        port_file = os.path.join(self.folder, "port")
        self.log = open(os.path.join(self.folder, "log"), "w+")
        self.process = subprocess.Popen([SERVER, "--port", "0", "--port-file", port_file, "--db", db, "--data", DATA,
                                         "--rate", "0", *extra], stdout=self.log, stderr=subprocess.STDOUT,
                                        preexec_fn=preexec)
        deadline = time.time() + 20
        while not read_text(port_file).endswith("\n"):
            if self.process.poll() is not None or time.time() > deadline:
                raise RuntimeError("talvoro-server did not start: " + self.output())
            time.sleep(0.02)
        self.port = int(read_text(port_file))

    def output(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def request(self, method, path, body=None, timeout=30):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            headers = {"Content-Type": "application/json"} if body is not None else {}
            data = body if isinstance(body, (bytes, str)) or body is None else json.dumps(body)
            connection.request(method, path, body=data, headers=headers)
            response = connection.getresponse()
            raw = response.read()
            try:
                payload = json.loads(raw)
            except ValueError:
                payload = raw
            return response.status, payload
        finally:
            connection.close()

    def submit(self, name, day, text, **more):
        return self.request("POST", "/api/scores", {"name": name, "day": day, "recording": text, **more})

    def top(self, day, count=10):
        return self.request("GET", f"/api/scores?day={day}&count={count}")

    def kill(self):
        self.process.kill()
        self.process.wait()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.kill()
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def postgres_bin():
    found = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"))
    return os.path.dirname(found[-1]) if found else None


class Postgres:
    """A cluster of its own in a temporary folder on a free port of
    127.0.0.1, as root runs it: as the postgres user. The tests' cluster
    does not sync (fsync=off: quicker, and a test's data may be lost with
    the machine); a durable one keeps PostgreSQL's own settings. `preexec`
    runs in its processes before they start (e.g. to pin them to cores)."""

    def __init__(self, durable=False, preexec=None):
        self.durable = durable
        self.preexec = preexec
        self.bin = postgres_bin()
        self.folder = tempfile.mkdtemp(prefix="talvoro-pg-")
        os.chmod(self.folder, 0o755)
        self.data = os.path.join(self.folder, "data")
        self.port = free_port()
        self.user = None
        if os.geteuid() == 0:
            self.user = pwd.getpwnam("postgres")
            os.chown(self.folder, self.user.pw_uid, self.user.pw_gid)
        self.run("initdb", "-D", self.data, "-U", "talvoro", "--auth=trust", "-E", "UTF8",
                 *([] if durable else ["--no-sync"]))
        self.start()
        self.url = f"postgresql://talvoro@127.0.0.1:{self.port}/postgres"

    def _as_user(self):
        if self.preexec:
            self.preexec()
        if self.user:
            os.setgid(self.user.pw_gid)
            os.setuid(self.user.pw_uid)

    def run(self, tool, *args, check=True):
        return subprocess.run([os.path.join(self.bin, tool), *args], preexec_fn=self._as_user, capture_output=True,
                              text=True, check=check, timeout=60, cwd=self.folder)

    def start(self):
        self.run("pg_ctl", "-D", self.data, "-l", os.path.join(self.folder, "log"), "-w", "-o",
                 f"-p {self.port} -k {self.folder} -c listen_addresses=127.0.0.1" + ("" if self.durable else " -c fsync=off"),
                 "start")

    def stop(self, mode="fast"):
        self.run("pg_ctl", "-D", self.data, "-m", mode, "-w", "stop", check=False)

    def destroy(self):
        self.stop("immediate")
        shutil.rmtree(self.folder, ignore_errors=True)
