#!/usr/bin/env python3
"""Plays the web build in headless Chromium through its DevTools protocol.

    tests/web/browser_test.py BUILD_WEB_FOLDER

Serves the folder on 127.0.0.1, opens the page in one browser profile (so that its storage lasts
across reloads) and checks, in order: an autoplayed level completes and the picture is not
blank; a reload continues the profile; real touches start a level and aim a hand; a hidden page
steps no frames and saves. Prints one line per check and 'N passed, N failed'; exits 1 on a
failure.
"""

import base64
import functools
import http.server
import json
import os
import re
import shutil
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket

WIDTH, HEIGHT = 540, 960


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Page:
    """One tab, driven over its DevTools websocket: commands, and the console's lines."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.lines = []

    def _handle(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.lines.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.socket.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._handle(message)

    def pump(self, seconds):
        """Reads the page's events for this long."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.socket.settimeout(max(0.01, end - time.monotonic()))
            try:
                self._handle(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.socket.settimeout(60)

    def wait_for(self, pattern, seconds, since=0):
        """The first console line from `since` on that matches, waiting up to `seconds`."""
        regex = re.compile(pattern)
        end = time.monotonic() + seconds
        while True:
            for line in self.lines[since:]:
                if regex.search(line):
                    return line
            if time.monotonic() > end:
                return None
            self.pump(0.2)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True)
        return result.get("result", {}).get("value")

    def open(self, address):
        self.lines.clear()
        self.send("Page.navigate", url=address)

    def set_hidden(self, hidden):
        """The page going to the background (or coming back), as the browser tells it."""
        self.evaluate(f"""(() => {{
            Object.defineProperty(document, 'hidden', {{value: {'true' if hidden else 'false'},
                                                       configurable: true}});
            Object.defineProperty(document, 'visibilityState',
                                  {{value: '{'hidden' if hidden else 'visible'}', configurable: true}});
            document.dispatchEvent(new Event('visibilitychange'));
        }})()""")

    def touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in points])


def png_colours(png):
    """How many distinct colours an 8-bit RGB or RGBA PNG (as Chromium writes them) holds."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    at, data, width, height, channels = 8, b"", 0, 0, 0
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        body = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            data += body
        at += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    previous = bytearray(stride)
    colours = set()
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        if y % 8 == 0:
            colours.update(bytes(row[x:x + 3]) for x in range(0, stride, channels * 4))
        previous = row
    return len(colours)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "build/web"
    if not os.path.exists(os.path.join(folder, "index.html")):
        print(f"browser test: no page in {folder}; scripts/web builds it", file=sys.stderr)
        return 2
    server = Server(("127.0.0.1", 0),
                    functools.partial(QuietHandler, directory=os.path.abspath(folder)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="spellpath-browser-")
    browser = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--use-angle=swiftshader",
         "--use-gl=angle", "--enable-unsafe-swiftshader", "--remote-debugging-port=0",
         f"--user-data-dir={profile}", f"--window-size={WIDTH},{HEIGHT}",
         "--autoplay-policy=no-user-gesture-required", "--no-first-run", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    results = []

    def check(name, ok, detail=""):
        results.append(ok)
        print(f"{'PASS' if ok else 'FAIL'} {name}" + (f": {detail}" if detail else ""), flush=True)
        return ok

    try:
        port_file = os.path.join(profile, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(port_file) and open(port_file).read().count("\n") >= 1:
                break
            time.sleep(0.1)
        port = open(port_file).read().split("\n")[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = Page(next(t for t in targets if t["type"] == "page")["webSocketDebuggerUrl"])
        page.send("Runtime.enable")
        page.send("Page.enable")
        page.send("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                  deviceScaleFactor=1, mobile=True)
        page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

        # An autoplayed level, as headless: the same seed plays the same.
        started = time.monotonic()
        page.open(base + "?autoplay&frames=3600&seed=7")
        first = page.wait_for(r"^spellpath: first frame drawn (\d+) ms", 60)
        check("the first frame is drawn", first is not None, first or "\n".join(page.lines))
        level = page.wait_for(r"^level 1 .* completed", 600)
        check("the autoplayed first level completes", level is not None,
              level or "\n".join(page.lines[-20:]))
        print(f"  level 1 completed {time.monotonic() - started:.1f} s after loading", flush=True)
        shot = base64.b64decode(page.send("Page.captureScreenshot", format="png")["data"])
        with open(os.path.join(tempfile.gettempdir(), "spellpath-web.png"), "wb") as out:
            out.write(shot)
        colours = png_colours(shot)
        check("the screenshot is not blank", colours > 50, f"{colours} colours")
        ended = page.wait_for(r"^spellpath: ran \d+ frames in the page", 600)
        kept = page.wait_for(r"^spellpath: the profile is at level", 5,
                             since=page.lines.index(ended) if ended else 0)
        stored = page.evaluate("Module.spellpathStores || 0")
        for _ in range(50):
            if stored:
                break
            page.pump(0.1)
            stored = page.evaluate("Module.spellpathStores || 0")
        check("the run's end stores the profile in the browser", bool(ended and kept and stored),
              f"{kept}, stored {stored} times")

        # A reload continues from the stored profile.
        page.open(base + "?seed=7")
        again = page.wait_for(r"^spellpath: the profile is at level", 60)
        check("a reload keeps the level and the coins", kept is not None and again == kept,
              f"before: {kept}; after: {again}")
        page.wait_for(r"^spellpath: first frame drawn", 60)

        # Real touches: a tap on the lobby starts the level; a finger held and dragged over the
        # enemies (the upper half of the screen is the right hand's) aims the fire beam at them.
        page.open(base + "?seed=7&trace&hands=FireHand")
        page.wait_for(r"^spellpath: first frame drawn", 60)
        page.pump(1.5)
        mark = len(page.lines)
        page.touch("touchStart", [(0, (WIDTH / 2, HEIGHT * 0.55))])
        page.pump(0.1)
        page.touch("touchEnd", [])
        started_line = page.wait_for(r"^hub \d+ LevelStarted", 20, since=mark)
        check("a tap on the lobby starts the level", started_line is not None,
              "\n".join(page.lines[mark:][-10:]))
        # A tenth of a second of the mix at a time, as the output asks for it, until the game's
        # sound is heard: music and effects come and go, so a quiet moment is no failure.
        sound = "none"
        for _ in range(50):
            page.pump(0.1)
            sound = page.evaluate("""(() => {
                const context = Module.spellpathAudio;
                if (!context) return 'none';
                const frames = 4800;
                const block = Module._spellpath_audio_fill(frames);
                if (!block) return context.state + ' silent';
                const samples = Module.HEAPF32.subarray(block >> 2, (block >> 2) + frames * 2);
                const loudest = samples.reduce((most, s) => Math.max(most, Math.abs(s)), 0);
                return context.state + (loudest > 0.001 ? ' mixing' : ' silent');
            })()""")
            if sound == "running mixing":
                break
        check("the first touch starts the sound", sound == "running mixing", sound)
        page.pump(2.0)
        mark = len(page.lines)
        frames_before = page.evaluate("Module._spellpath_frames()")
        page.touch("touchStart", [(0, (WIDTH / 2, HEIGHT * 0.4))])
        aimed = None
        for step in range(150):
            x = WIDTH * (0.5 + 0.12 * ((step % 40) - 20) / 20)
            page.touch("touchMove", [(0, (x, HEIGHT * 0.39))])
            page.pump(0.1)
            aimed = page.wait_for(r"^hub \d+ EnemyConditionAdded .* \"Fire\"", 0, since=mark)
            if aimed:
                break
        # A second finger at once (on the left hand's side), lifted with the first.
        page.touch("touchStart", [(0, (WIDTH / 2, HEIGHT * 0.39)), (1, (WIDTH * 0.2, HEIGHT * 0.8))])
        page.pump(0.1)
        page.touch("touchEnd", [])
        check("a held and dragged finger aims the fire beam at the enemies", aimed is not None,
              aimed or "\n".join(page.lines[mark:][-10:]))
        frames_after = page.evaluate("Module._spellpath_frames()")
        check("the page steps frames while it is seen", frames_after > frames_before,
              f"{frames_before} then {frames_after}")

        # Hidden, as a phone sends the page to the background: no frames, and a save.
        stores = page.evaluate("Module.spellpathStores || 0")
        page.set_hidden(True)
        page.pump(0.5)
        hidden_frames = page.evaluate("Module._spellpath_frames()")
        page.pump(1.5)
        still = page.evaluate("Module._spellpath_frames()")
        saved = page.evaluate("Module.spellpathStores || 0")
        check("a hidden page stops the game and saves", still == hidden_frames and saved > stores,
              f"frames {hidden_frames} then {still}; stores {stores} then {saved}")
        page.set_hidden(False)
        page.pump(1.0)
        check("the page plays on when it is seen again",
              page.evaluate("Module._spellpath_frames()") > still)

        # The page's own pace on the browser's clock, for the record.
        start_frames = page.evaluate("Module._spellpath_frames()")
        page.pump(3.0)
        rate = (page.evaluate("Module._spellpath_frames()") - start_frames) / 3.0
        print(f"  {rate:.0f} frames a second on the browser's clock", flush=True)

        # A damaged stored profile: as on the desktop, the game starts from a new one and moves
        # the damaged file aside at its first save. The page with ?help runs no game, so nothing
        # saves over the damage before it is stored.
        page.open(base + "?help")
        page.wait_for(r"^usage: spellpath", 60)
        stores = page.evaluate("Module.spellpathStores || 0")
        page.evaluate("FS.writeFile('/persistent/Data/PlayerData.dat', new Uint8Array([7, 1, 2, 3]));"
                      "Module.spellpathStore()")
        for _ in range(50):
            if page.evaluate("Module.spellpathStores || 0") > stores:
                break
            page.pump(0.1)
        page.open(base + "?seed=7")
        fresh = page.wait_for(r"^spellpath: the profile is at level", 60)
        warned = page.wait_for(r"Failed to load player data", 5)
        page.wait_for(r"^spellpath: first frame drawn", 60)
        page.set_hidden(True)
        page.pump(1.0)
        aside = page.evaluate("FS.analyzePath('/persistent/Data/PlayerData.dat.damaged').exists")
        check("a damaged stored profile starts a new one and is kept aside",
              fresh == "spellpath: the profile is at level 1 with 0 coins" and warned is not None
              and aside, f"{fresh}; {warned}; kept aside: {aside}")

        # A bad address shows the usage on the page and in the console.
        page.open(base + "?frames=ten")
        bad = page.wait_for(r"^spellpath: ", 60)
        shown = page.evaluate("document.getElementById('message').textContent")
        shown = shown or ""
        check("a bad address shows the usage on the page and in the console",
              bad is not None and "not 'ten'" in bad and "not 'ten'" in shown and
              "usage: spellpath" in shown, bad or "")
        errors = [line for line in page.lines if line.startswith("exception")]
        check("the page throws nothing", not errors, "; ".join(errors))
    finally:
        browser.terminate()
        try:
            browser.wait(10)
        except subprocess.TimeoutExpired:
            browser.kill()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    passed = sum(results)
    print(f"browser: {passed} passed, {len(results) - passed} failed", flush=True)
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
