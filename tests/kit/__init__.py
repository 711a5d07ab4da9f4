"""What the test scripts and the benchmarks share."""
import time
from pathlib import Path

# The window's title, as every test of the window expects it.
WINDOW_TITLE = (Path(__file__).parent / 'window-title').read_text(encoding='utf-8').strip()

# Chromium's flags wherever it is started (one a line; # begins a note).
CHROMIUM_FLAGS = [line for line in (Path(__file__).parent / 'chromium-flags').read_text().split('\n')
                  if line and not line.startswith('#')]

# Starts a program at a time of the test's choosing (LD_PRELOAD, FAKETIME).
FAKETIME = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1'


def poll(check, timeout, every=0.2, pause=time.sleep, passing=()):
    """The first true value of check() within timeout seconds, else its last
    one; exceptions of the kinds in passing count as no value yet."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = check()
        except passing:
            value = None
        if value or time.monotonic() > deadline:
            return value
        pause(every)
