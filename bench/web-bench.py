"""What a first visit to the page costs: every file fetched before the first
problem, as sent (the server's brotli copies), and the time from navigation
until the first problem, posed by the game, is in the answer box's words and
painted (in the page's own faces, which come inside the page). Measured in
headless Chromium with an empty cache, unthrottled and over Lighthouse's
mobile line applied at the server (562.5 ms before each answer, 1474.56
kbit/s shared by every connection) with the processor 4 times slower; each
beside a 150 KB reference page of the same shape (a page and one script,
which writes a line once run). Medians of several fresh loads, in one run.
Usage: bench/web-bench.py [SITE] [LOADS]   (after tools/web/build)"""
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests'))
from kit import poll  # noqa: E402
from kit.devtools import Browser, serve  # noqa: E402

site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build/web')
loads = int(sys.argv[2]) if len(sys.argv) > 2 else 5
LATENCY, RATE = 0.5625, 1474.56e3 / 8   # seconds before each answer; bytes a second

# The moment the first problem is in the answer box's words and the window shown, painted.
PROBE = '''window.nrFirst = null;
new MutationObserver(() => {
  const words = document.getElementById('txtAnswer-parole'), game = document.getElementById('gioco');
  if (!nrFirst && words && /^Quanto fa/.test(words.textContent) && game && !game.hidden)
    requestAnimationFrame(() => { nrFirst = nrFirst || performance.now(); });
}).observe(document, {subtree: true, childList: true, characterData: true, attributes: true});'''

# The reference: a small page, and a script of 148 KB once compressed.
reference = tempfile.mkdtemp(prefix='nr-reference-')
with open(os.path.join(reference, 'index.html'), 'w') as page:
    page.write('<!doctype html><html lang="it"><head><meta charset="utf-8"><title>Riferimento</title></head><body>'
               + '<p>' + 'Pagina di riferimento. ' * 400 + '</p><script src="programma.js"></script></body></html>')
with open(os.path.join(reference, 'programma.js'), 'w') as script:
    script.write(f'const dati = "{os.urandom(148000).hex()}";\n'
                 'document.body.insertAdjacentHTML("beforeend", "<p id=pronto>" + dati.length + "</p>");\n'
                 'requestAnimationFrame(() => { window.nrFirst = performance.now(); });\n')
for name in os.listdir(reference):
    os.system(f'brotli -q 11 -k {os.path.join(reference, name)}')


class Line:
    """One shared line: each answer waits its latency, then its bytes pass at the line's rate."""
    def __init__(self):
        self.lock = threading.Lock()
        self.free_at = 0.0

    def send(self, wfile, data):
        time.sleep(LATENCY)
        for at in range(0, len(data), 4096):
            chunk = data[at:at + 4096]
            with self.lock:
                start = max(time.monotonic(), self.free_at)
                self.free_at = start + len(chunk) / RATE
                wait = self.free_at - time.monotonic()
            if wait > 0:
                time.sleep(wait)
            wfile.write(chunk)


def shaped(server, line):
    """The server's answers over the line: the whole answer is held, then sent as the line allows."""
    handler = server.RequestHandlerClass
    copy = handler.copyfile

    def copyfile(self, source, target):
        data = source.read()
        try:
            if line:
                line.send(target, data)
            else:
                target.write(data)
        except (BrokenPipeError, ConnectionResetError):
            return   # a load ended by the bench before its last answer
        self.server.sent.append((self.path, time.monotonic()))
    handler.copyfile = copyfile
    server.sent = []
    return copy


def measure(folder, slow, head):
    server = serve(folder, head=head)
    shaped(server, Line() if slow else None)
    times, sent = [], []
    for _ in range(loads):
        browser = Browser()
        try:
            browser.call('Network.enable')
            browser.call('Network.setCacheDisabled', cacheDisabled=True)
            browser.call('Emulation.setCPUThrottlingRate', rate=4 if slow else 1)
            server.sent.clear()
            start = time.monotonic()
            browser.call('Page.navigate', url=f'http://127.0.0.1:{server.server_address[1]}/index.html')
            first = poll(lambda: browser.evaluate('window.nrFirst'), 60, 0.05)
            if not first:
                raise SystemExit(f'{folder}: no first problem within 60 s')
            times.append(first / 1000)
            sent = [path for path, at in server.sent if at <= start + first / 1000]
        finally:
            browser.close()
    server.shutdown()
    return statistics.median(times), min(times), max(times), sent


print(f'{"":32} {"median":>8} {"fastest":>8} {"slowest":>8}  bytes before the first problem')
results = {}
for slow in (False, True):
    for name, folder, head in (('the game', site, PROBE), ('150 KB reference page', reference, '')):
        median, fastest, slowest, sent = measure(folder, slow, head)
        results[name, slow] = median
        line = 'slow line, 4x slower' if slow else 'unthrottled'
        # Sizes as a server with the brotli copies sends them (the test's own page goes plain).
        size = lambda path: next(os.path.getsize(f) for f in (os.path.join(folder, path.lstrip('/')) + '.br',
                                                               os.path.join(folder, path.lstrip('/'))) if os.path.exists(f))
        files = ', '.join(f'{path.lstrip("/")} {size(path)}' for path in sent)
        print(f'{name + ", " + line:32} {median:7.2f}s {fastest:7.2f}s {slowest:7.2f}s  '
              f'{sum(size(path) for path in sent)} ({files})')
print(f'the game against the reference page: unthrottled {results["the game", False] / results["150 KB reference page", False]:.2f}x, '
      f'slow line {results["the game", True] / results["150 KB reference page", True]:.2f}x')
shutil.rmtree(reference)
