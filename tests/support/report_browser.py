"""Opens a page in Debian's Chromium, headless, and drives it through the DevTools protocol: the
tests' and the benchmarks' browser. Reads steps as JSON on standard input, prints what it saw as
JSON on standard output.

    report_browser.py PAGE < steps.json

Steps, in order: {"eval": "js"} gives the expression's value; {"click": "css selector"} clicks
the first match as a person would (the mouse at its centre); {"key": "ArrowRight"} presses a
key, {"key": "a"} types a character; {"wait_for": "js", "timeout_ms": 5000} waits until the expression is true and gives the
milliseconds since the page was asked for (every step waits for the page's load event first, but a
wait_for that says "before_load": true, which sees the page while the browser still reads it); {"pause_ms": 1000} lets the page settle;
{"screenshot": "file.png", "width": 1280, "height": 2000} saves what the page shows; {"dom":
true} gives the document's node count and the script's heap once the garbage is collected.
The result: {"results": [...], "requests": [every address the page asked for], "console":
[messages, a refused Content-Security-Policy among them], "load_ms": n}."""
import base64
import json
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import websocket

CHROMIUM = os.environ.get("TAGHARVEST_CHROMIUM", "/usr/bin/chromium")


class devtools:
    def __init__(self, address):
        self.socket = websocket.create_connection(address, timeout=30, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def drain(self, seconds=0.05):
        self.socket.settimeout(seconds)
        try:
            while True:
                self.events.append(json.loads(self.socket.recv()))
        except (websocket.WebSocketTimeoutException, socket.timeout):
            pass
        finally:
            self.socket.settimeout(30)


def start_browser(profile):
    process = subprocess.Popen(
        [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
         "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-pings",
         "--disable-features=Translate,MediaRouter", "--remote-debugging-port=0", f"--user-data-dir={profile}",
         "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = pathlib.Path(profile) / "DevToolsActivePort"
    for _ in range(300):
        if port_file.exists() and port_file.read_text().strip():
            break
        time.sleep(0.05)
    port = port_file.read_text().split()[0]
    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
    page = next(t for t in targets if t["type"] == "page")
    return process, page["webSocketDebuggerUrl"]


def run_step(browser, step, asked_at):
    if "eval" in step:
        return browser.evaluate(step["eval"])
    if "wait_for" in step:
        deadline = time.monotonic() + step.get("timeout_ms", 5000) / 1000
        while time.monotonic() < deadline:
            try:
                if browser.evaluate(step["wait_for"]):
                    return round((time.monotonic() - asked_at) * 1000, 1)
            except RuntimeError:
                # Before the load event: the blank page before it, or the page not yet read so far.
                if not step.get("before_load"):
                    raise
            time.sleep(0.01)
        return None
    if "pause_ms" in step:
        time.sleep(step["pause_ms"] / 1000)
        return True
    if "click" in step:
        box = browser.evaluate("(() => { const e = document.querySelector(%s); if (!e) return null; e.scrollIntoView();"
                               " const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()"
                               % json.dumps(step["click"]))
        if box is None:
            return False
        for kind in ("mousePressed", "mouseReleased"):
            browser.call("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1], button="left", clickCount=1)
        return True
    if "key" in step and len(step["key"]) == 1:  # a character typed into what has the focus
        browser.call("Input.dispatchKeyEvent", type="keyDown", key=step["key"], text=step["key"])
        browser.call("Input.dispatchKeyEvent", type="keyUp", key=step["key"])
        return True
    if "key" in step:
        codes = {"ArrowRight": 39, "ArrowLeft": 37, "PageDown": 34, "PageUp": 33, "Tab": 9, "Enter": 13}
        for kind in ("rawKeyDown", "keyUp"):
            browser.call("Input.dispatchKeyEvent", type=kind, key=step["key"], code=step["key"],
                         windowsVirtualKeyCode=codes.get(step["key"], 0))
        return True
    if "screenshot" in step:
        browser.call("Emulation.setDeviceMetricsOverride", width=step.get("width", 1280),
                     height=step.get("height", 2000), deviceScaleFactor=1, mobile=False)
        time.sleep(0.3)  # the pictures in view load
        shot = browser.call("Page.captureScreenshot", format="png")
        pathlib.Path(step["screenshot"]).write_bytes(base64.b64decode(shot["data"]))
        return True
    if "dom" in step:
        browser.call("HeapProfiler.collectGarbage")  # what is no longer shown is counted no more
        counts = browser.call("Memory.getDOMCounters")
        heap = browser.call("Runtime.getHeapUsage")
        return {"nodes": counts["nodes"], "heap_used": heap["usedSize"]}
    raise ValueError(f"unknown step {step}")


def main(page, steps):
    profile = tempfile.mkdtemp(prefix="tagharvest-browser-")
    process, address = start_browser(profile)
    try:
        browser = devtools(address)
        for domain in ("Page", "Network", "Runtime", "Log"):
            browser.call(f"{domain}.enable")
        asked_at = time.monotonic()
        browser.call("Page.navigate", url=pathlib.Path(page).resolve().as_uri())
        load_ms = None

        def loaded():
            while not any(e.get("method") == "Page.loadEventFired" for e in browser.events):
                browser.drain(0.05)
            return round((time.monotonic() - asked_at) * 1000, 1)

        results = []
        for step in steps:
            if load_ms is None and not step.get("before_load"):
                load_ms = loaded()
            results.append(run_step(browser, step, asked_at))
        if load_ms is None:
            load_ms = loaded()
        browser.drain(0.2)
        requests = [e["params"]["request"]["url"] for e in browser.events if e.get("method") == "Network.requestWillBeSent"]
        console = [e["params"]["entry"]["text"] for e in browser.events if e.get("method") == "Log.entryAdded"]
        console += [" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                    for e in browser.events if e.get("method") == "Runtime.consoleAPICalled"]
        json.dump({"results": results, "requests": requests, "console": console, "load_ms": load_ms}, sys.stdout)
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], json.load(sys.stdin))
