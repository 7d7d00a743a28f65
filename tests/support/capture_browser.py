"""Opens an address in Debian's Chromium, headless, and saves what the browser received as a
browser capture, as a person's Chromium saves one ("Save all as HAR with content"): HAR 1.2
with log.creator "WebInspector", every request and its answer, each body as text or in base64.
The capture is made from the DevTools protocol's Network events (requestWillBeSent,
responseReceived, loadingFinished, loadingFailed) and Network.getResponseBody, which is what the
browser's own export reads.

    capture_browser.py ADDRESS CAPTURE [READY]

READY is a script expression that is true once the page has asked for all it will ask for
(default: the load event has fired). Prints {"entries": [[address, status, bytes kept], ...]}."""
import binascii
import datetime
import json
import shutil
import sys
import tempfile
import time
import urllib.parse

from report_browser import devtools, start_browser


def header_list(headers):
    # The protocol joins a header sent several times with line breaks; the capture lists each.
    return [{"name": name, "value": value} for name, values in headers.items() for value in str(values).split("\n")]


def header_value(headers, wanted):
    return next((value for name, value in headers.items() if name.lower() == wanted), None)


def request_cookies(headers):
    cookie = header_value(headers, "cookie") or ""
    pairs = [part.strip().split("=", 1) for part in cookie.split(";") if "=" in part]
    return [{"name": name, "value": value} for name, value in pairs]


def answer_cookies(headers):
    cookies = []
    for line in (header_value(headers, "set-cookie") or "").split("\n"):
        if "=" in line:
            name, value = line.split(";", 1)[0].split("=", 1)
            cookies.append({"name": name.strip(), "value": value.strip()})
    return cookies


class exchange:
    """One request and what came of it, as the events tell."""

    def __init__(self, event):
        self.id = event["requestId"]
        self.request = event["request"]
        self.type = event.get("type", "Other")
        self.wall_time = event.get("wallTime", time.time())
        self.started = event["timestamp"]
        self.response = None
        self.finished_at = None
        self.encoded_length = 0
        self.failed = None
        self.body = None

    def har(self):
        request = self.request
        response = self.response or {"status": 0, "statusText": "", "headers": {}, "mimeType": "", "protocol": ""}
        query = urllib.parse.parse_qsl(urllib.parse.urlsplit(request["url"]).query, keep_blank_values=True)
        content = {"size": 0, "mimeType": response.get("mimeType", "")}
        if self.body is not None:
            text, base64 = self.body
            content["size"] = len(binascii.a2b_base64(text)) if base64 else len(text.encode())
            content["text"] = text
            if base64:
                content["encoding"] = "base64"
        http_version = response.get("protocol") or "http/1.1"
        elapsed = ((self.finished_at or self.started) - self.started) * 1000
        entry = {
            "_initiator": {"type": "other"},
            "_priority": request.get("initialPriority", "High"),
            "_resourceType": self.type.lower(),
            "cache": {},
            "connection": str(response.get("connectionId", "")),
            "pageref": "page_1",
            "request": {
                "method": request.get("method", "GET"),
                "url": request["url"],
                "httpVersion": http_version,
                "headers": header_list(request.get("headers", {})),
                "queryString": [{"name": name, "value": value} for name, value in query],
                "cookies": request_cookies(request.get("headers", {})),
                "headersSize": -1,
                "bodySize": len(request.get("postData", "")),
            },
            "response": {
                "status": response["status"],
                "statusText": response.get("statusText", ""),
                "httpVersion": http_version,
                "headers": header_list(response.get("headers", {})),
                "cookies": answer_cookies(response.get("headers", {})),
                "content": content,
                "redirectURL": header_value(response.get("headers", {}), "location") or "",
                "headersSize": -1,
                "bodySize": -1,
                "_transferSize": self.encoded_length,
                "_error": self.failed,
            },
            "serverIPAddress": response.get("remoteIPAddress", ""),
            "startedDateTime": datetime.datetime.fromtimestamp(self.wall_time, datetime.timezone.utc)
            .isoformat(timespec="milliseconds").replace("+00:00", "Z"),
            "time": elapsed,
            "timings": {"blocked": -1, "dns": -1, "ssl": -1, "connect": -1, "send": 0, "wait": elapsed, "receive": 0},
        }
        if "postData" in request:
            entry["request"]["postData"] = {"mimeType": header_value(request.get("headers", {}), "content-type") or "",
                                            "text": request["postData"]}
        return entry


def follow(browser, exchanges, done):
    """Takes the Network events seen so far into `exchanges` (by request id, in the order asked);
    `done` collects the exchanges that ended."""
    for event in browser.events:
        method, params = event.get("method"), event.get("params", {})
        key = params.get("requestId")
        if method == "Network.requestWillBeSent":
            if "redirectResponse" in params and key in exchanges:
                # A redirect ends the exchange under this id; the next one goes on under it.
                ended = exchanges.pop(key)
                ended.response = params["redirectResponse"]
                ended.finished_at = params["timestamp"]
                done.append(ended)
            exchanges[key] = exchange(params)
        elif key in exchanges and method == "Network.responseReceived":
            exchanges[key].response = params["response"]
        elif key in exchanges and method == "Network.loadingFinished":
            exchanges[key].finished_at = params["timestamp"]
            exchanges[key].encoded_length = params.get("encodedDataLength", 0)
            done.append(exchanges.pop(key))
        elif key in exchanges and method == "Network.loadingFailed":
            exchanges[key].finished_at = params["timestamp"]
            exchanges[key].failed = params.get("errorText", "failed")
            done.append(exchanges.pop(key))
    browser.events.clear()


def main(address, capture, ready):
    profile = tempfile.mkdtemp(prefix="tagharvest-capture-")
    process, socket_address = start_browser(profile)
    try:
        browser = devtools(socket_address)
        browser.call("Network.enable", maxTotalBufferSize=200_000_000, maxResourceBufferSize=50_000_000)
        browser.call("Page.enable")
        browser.call("Runtime.enable")
        browser.call("Page.navigate", url=address)
        exchanges, done = {}, []
        deadline = time.monotonic() + 20
        loaded = False
        while time.monotonic() < deadline:
            # Ready first, then the events up to now: every request the page made before it was
            # ready has been seen, and has ended when none is open.
            ready_now = loaded and browser.evaluate(ready)
            browser.drain(0.05)
            loaded = loaded or any(e.get("method") == "Page.loadEventFired" for e in browser.events)
            follow(browser, exchanges, done)
            if ready_now and not exchanges:
                break
        else:
            raise RuntimeError(f"the page did not settle: {len(exchanges)} requests still open")
        browser.drain(0.2)  # what the page asks for once it is ready, a favicon among them
        follow(browser, exchanges, done)
        done.sort(key=lambda e: e.started)
        for ended in done:
            if ended.failed is None and ended.response is not None and not 300 <= ended.response["status"] < 400:
                try:
                    body = browser.call("Network.getResponseBody", requestId=ended.id)
                    ended.body = (body["body"], body["base64Encoded"])
                except RuntimeError:
                    pass  # the browser kept no body (an empty answer): the capture has none, as the browser's own
        har = {"log": {"version": "1.2", "creator": {"name": "WebInspector", "version": "537.36"},
                       "pages": [{"startedDateTime": done[0].har()["startedDateTime"] if done else "", "id": "page_1",
                                  "title": address, "pageTimings": {"onContentLoad": -1, "onLoad": -1}}],
                       "entries": [e.har() for e in done]}}
        with open(capture, "w", encoding="utf-8") as out:
            json.dump(har, out, indent=2, ensure_ascii=False)
        json.dump({"entries": [[e.request["url"], e.response["status"] if e.response else 0,
                                len(e.body[0]) if e.body else None] for e in done]}, sys.stdout)
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else "true")
