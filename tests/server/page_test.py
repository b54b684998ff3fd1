#!/usr/bin/python3
"""The page's files as talvoro-server serves them: types, caching that
suits the service worker, precompressed siblings, nothing outside the
folder; and the limits on requests per address and on slow clients."""
import gzip
import http.client
import os
import socket
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import harness  # noqa: E402


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = os.path.join(cls.folder.name, "page")
        os.makedirs(os.path.join(root, "icons"))
        files = {
            "index.html": b"<!doctype html>page", "sw.js": b"// worker", "talvoro.js": b"// game " * 100,
            "talvoro.wasm": b"\0asm", "manifest.webmanifest": b"{}", "icons/a.png": b"png",
            "talvoro.0123abcd.js": b"// hashed", "words.js": b"// words " * 100,
        }
        for name, data in files.items():
            with open(os.path.join(root, name), "wb") as f:
                f.write(data)
        for name in ["talvoro.wasm", "words.js"]:
            with open(os.path.join(root, name + ".gz"), "wb") as f:
                f.write(gzip.compress(files[name]))
        with open(os.path.join(cls.folder.name, "secret.txt"), "w") as f:
            f.write("secret")
        os.symlink(os.path.join(cls.folder.name, "secret.txt"), os.path.join(root, "out.txt"))
        os.symlink(os.path.join(root, "sw.js"), os.path.join(root, "in.js"))
        cls.files = files
        cls.server_root = root
        cls.server = harness.Server(os.path.join(cls.folder.name, "t.db"), ["--page", root])

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.folder.cleanup()

    def get(self, path, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.port, timeout=10)
        try:
            connection.request("GET", path, headers=headers or {})
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()

    def test_types_and_caching(self):
        cases = [
            ("/", "text/html; charset=utf-8", "no-cache", "index.html"),
            ("/index.html", "text/html; charset=utf-8", "no-cache", "index.html"),
            ("/sw.js", "text/javascript; charset=utf-8", "no-cache", "sw.js"),
            ("/talvoro.wasm", "application/wasm", "no-cache", "talvoro.wasm"),
            ("/manifest.webmanifest", "application/manifest+json", "no-cache", "manifest.webmanifest"),
            ("/icons/a.png", "image/png", "no-cache", "icons/a.png"),
            ("/talvoro.0123abcd.js", "text/javascript; charset=utf-8", "public, max-age=31536000, immutable",
             "talvoro.0123abcd.js"),
            ("/in.js", "text/javascript; charset=utf-8", "no-cache", "sw.js"),
        ]
        for path, kind, cache, name in cases:
            with self.subTest(path):
                status, headers, body = self.get(path)
                self.assertEqual((status, headers["Content-Type"], headers["Cache-Control"], body),
                                 (200, kind, cache, self.files[name]))

    def test_compressed_when_the_browser_takes_it(self):
        # the wasm and a script from their precompressed siblings (the script
        # not compressed a second time), a script without one compressed as sent
        for path, kind in [("/talvoro.wasm", "application/wasm"), ("/words.js", "text/javascript; charset=utf-8"),
                           ("/talvoro.js", "text/javascript; charset=utf-8")]:
            with self.subTest(path):
                status, headers, body = self.get(path, {"Accept-Encoding": "gzip, deflate"})
                self.assertEqual((status, headers.get("Content-Encoding"), headers["Content-Type"]), (200, "gzip", kind))
                self.assertEqual(gzip.decompress(body), self.files[path[1:]])
                if path == "/words.js":
                    with open(os.path.join(self.server_root, "words.js.gz"), "rb") as f:
                        self.assertEqual(body, f.read())   # the sibling as the build wrote it
                status, headers, body = self.get(path)
                self.assertEqual((status, headers.get("Content-Encoding"), body), (200, None, self.files[path[1:]]))

    def test_an_unchanged_file_is_not_sent_again(self):
        _, headers, _ = self.get("/sw.js")
        status, _, body = self.get("/sw.js", {"If-None-Match": headers["ETag"]})
        self.assertEqual((status, body), (304, b""))

    def test_nothing_outside_the_folder(self):
        for path in ["/out.txt", "/../secret.txt", "/icons/../../secret.txt", "/%2e%2e/secret.txt", "/icons",
                     "/missing.js", "/index.html%00.js"]:
            with self.subTest(path):
                status, _, body = self.get(path)
                self.assertEqual(status, 404, body)
                self.assertNotIn(b"secret", body)


class LimitsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.server.stop()
        self.folder.cleanup()

    def test_requests_per_address_are_limited(self):
        self.server = harness.Server(os.path.join(self.folder.name, "t.db"), ["--rate", "5"])
        statuses = [self.server.request("GET", "/api/version")[0] for _ in range(100)]
        self.assertIn(429, statuses)
        self.assertEqual(statuses[:50], [200] * 50)   # a burst of a page's load passes
        time.sleep(1.2)
        self.assertEqual(self.server.request("GET", "/api/version")[0], 200)

    def test_a_slow_client_is_let_go(self):
        self.server = harness.Server(os.path.join(self.folder.name, "t.db"))
        with socket.create_connection(("127.0.0.1", self.server.port), timeout=20) as slow:
            slow.sendall(b"POST /api/scores HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{")
            start = time.time()
            answer = slow.recv(100)   # a refusal at most, then closed
            self.assertTrue(answer == b"" or answer.startswith(b"HTTP/1.1 400"), answer)
            while answer:
                answer = slow.recv(100)
            self.assertLess(time.time() - start, 15)
        self.assertEqual(self.server.request("GET", "/api/version")[0], 200)


if __name__ == "__main__":
    unittest.main()
