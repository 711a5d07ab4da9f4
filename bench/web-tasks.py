"""Where the page holds its main thread: the long tasks (over 50 ms) of
the page's main thread from navigation until the first problem is on screen
and two seconds after, then how long it works in the ten seconds after that,
the game waiting for an answer (its clock and cursor ticking), in headless
Chromium from a local server that sends the compressed copies, with the
processor as it is and slowed four times (as Lighthouse's mobile preset
does). Prints each load's long tasks and their blocking time (what each
lasts past 50 ms, added up, as Lighthouse's total blocking time counts it,
here from navigation on), then the medians of several loads.
Usage: bench/web-tasks.py [SITE] [LOADS] [SLOWDOWN...]   (after tools/web/build)"""
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests'))
from kit import poll  # noqa: E402
from kit.devtools import Browser, serve  # noqa: E402

site = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build/web')
loads = int(sys.argv[2]) if len(sys.argv) > 2 else 5
slowdowns = [float(s) for s in sys.argv[3:]] or [1, 4]
server = serve(site)
url = f'http://127.0.0.1:{server.server_address[1]}/index.html'


def tasks(slowdown):
    browser = Browser()
    try:
        browser.call('Page.enable')
        browser.call('Network.setCacheDisabled', cacheDisabled=True)
        browser.call('Emulation.setCPUThrottlingRate', rate=slowdown)
        browser.call('Tracing.start', traceConfig={'includedCategories': [
            'toplevel', 'disabled-by-default-devtools.timeline', 'blink.user_timing']}, transferMode='ReportEvents')
        browser.call('Page.navigate', url=url)
        # The first problem said (the live region), then two more seconds.
        if not poll(lambda: browser.evaluate("(document.getElementById('parlato') || {}).textContent || ''"), 60 * slowdown):
            raise SystemExit('the page said no problem within the time')
        browser.pump(2)
        browser.evaluate("performance.mark('nr-waiting')")
        browser.pump(10)
        browser.socket.send(json.dumps({'id': 0, 'method': 'Tracing.end', 'params': {}}))
        events = []
        while True:
            message = json.loads(browser.socket.recv())
            if message.get('method') == 'Tracing.dataCollected':
                events += message['params']['value']
            elif message.get('method') == 'Tracing.tracingComplete':
                break
    finally:
        browser.close()
    # The renderers' main threads (the page's, and the blank page's before it).
    main = {(e['pid'], e['tid']) for e in events if e.get('name') == 'thread_name'
            and e.get('args', {}).get('name') == 'CrRendererMain'}
    start = min(e['ts'] for e in events if e.get('ph') != 'M' and e.get('ts'))
    waiting = min(e['ts'] for e in events if e.get('name') == 'nr-waiting')
    tasks = [e for e in events if e.get('name') == 'RunTask' and (e['pid'], e['tid']) in main]
    long = [(round((e['ts'] - start) / 1000), round(e['dur'] / 1000)) for e in tasks
            if e.get('dur', 0) > 50000 and e['ts'] < waiting]
    busy = sum(e.get('dur', 0) for e in tasks if e['ts'] >= waiting) / 1000 / 10
    return sorted(long), busy


for slowdown in slowdowns:
    blocking, busy = [], []
    for _ in range(loads):
        long, waiting = tasks(slowdown)
        blocking.append(sum(d - 50 for _, d in long))
        busy.append(waiting)
        print(f'slowed {slowdown:g}x: blocking {blocking[-1]} ms; long tasks (ms from start: ms) '
              + ', '.join(f'{t}: {d}' for t, d in long) + f'; then busy {waiting:.1f} ms a second')
    print(f'slowed {slowdown:g}x: blocking time median {statistics.median(blocking):.0f} ms, then busy '
          f'{statistics.median(busy):.1f} ms a second, of {loads} loads')
server.shutdown()
