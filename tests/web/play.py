"""Plays the web page in three browser engines: Chromium through its
DevTools protocol, Firefox through WebDriver BiDi, WebKitGTK through
classic WebDriver; the checks are the same for each.
Headless: the problem's colours, a right answer typed on the keypad and a
wrong one on the top row, every box opened and answered with the keyboard
alone, what the page's controls give a screen reader to say, a new game,
Esci, a clean console from the page's first script on; the title of a
hidden tab; the offline copy against a failing server and a new version;
the page from a sub-folder of a plain server and from a folder (file://);
a tablet's touch and on-screen keyboard, and the accessibility tree
(Chromium only: the others emulate no tablet, nor show their tree).
Inside tests/e2e/run-screen-reader.sh (NR_ORCA_LOG set): a lesson by ear,
Chromium (Firefox with NR_ENGINE=firefox) a real window beside Orca, keys
from the X server.
Usage: play.py SITE_FOLDER [SCREENSHOT_FOLDER]"""
import datetime
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from ear import PROBLEM, operands  # noqa: E402
from kit import poll  # noqa: E402
from kit.devtools import Browser, Quiet, serve  # noqa: E402
from kit.webdriver import Firefox, WebKit  # noqa: E402

ORCA_LOG = os.environ.get('NR_ORCA_LOG')
# Keys as a pupil presses them by ear: the menu by F10 (its entries: the end
# time's help, the credits, and the credits' submenu with a new game); the
# browser keeps Ctrl+T for a new tab, so the page sets the end time by Alt+T.
MENU_CREDITS = (('F10', 'Down', 'Down'), 'Autori e riconoscimenti')
MENU_NEW_GAME = (('F10', 'Down', 'Down', 'Right'), 'Nuovo')
END_TIME = ('alt+t',)

SITE = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else 'build/web'
SHOTS = sys.argv[2] if len(sys.argv) > 2 else None
# The test's first script in the page: it records every error the page
# meets, every tone it starts, and what the answer field said when the
# offline copy began.
PROBE = """
if (window.ServiceWorkerContainer) {
  const register = ServiceWorkerContainer.prototype.register;
  ServiceWorkerContainer.prototype.register = function (...a) {
    window.nrSaidAtCopy = document.getElementById('txtAnswer-parole')?.textContent;
    return register.apply(this, a);
  };
}
window.nrErrors = [];
addEventListener('error', e => nrErrors.push(String(e.message)));
addEventListener('unhandledrejection', e => nrErrors.push('unhandled rejection: ' + String(e.reason)));
for (const level of ['error', 'warn']) {
  const report = console[level];
  console[level] = function (...a) { nrErrors.push(a.join(' ')); return report.apply(console, a); };
}
// The answer field's writes from the page's scripts.
window.nrWrites = 0;
{
  const value = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value');
  Object.defineProperty(HTMLInputElement.prototype, 'value', {
    configurable: true, get: value.get,
    set(v) { if (this.id === 'txtAnswer') window.nrWrites++; value.set.call(this, v); },
  });
}
window.nrTones = 0;
for (const C of [window.AudioContext, window.webkitAudioContext].filter(Boolean)) {
  const make = C.prototype.createOscillator;
  C.prototype.createOscillator = function () {
    const tone = make.call(this);
    const start = tone.start.bind(tone);
    tone.start = function (...a) { window.nrTones++; return start(...a); };
    return tone;
  };
}"""
# What a screen reader is given of the focused control, as the page gives it:
# its words (the description), and an open box's title, text and buttons.
SAID = """(() => {
  const e = document.activeElement, box = e && e.closest('dialog');
  const text = ids => (ids || '').split(' ').map(id => document.getElementById(id)?.textContent || '').join(' ').trim();
  if (box)
    return [text(box.getAttribute('aria-labelledby')), text(box.getAttribute('aria-describedby')),
            'Pulsanti: ' + [...box.querySelectorAll('button')].map(b => b.textContent).join(', ') + '.',
            e.tagName === 'BUTTON' ? e.textContent + ', pulsante.' : ''].join(' ').trim();
  return e ? text(e.getAttribute('aria-describedby')) : '';
})()"""


def colour_of(first, second):
    """The window's colour for a problem: from its operands' magnitudes."""
    clamp = lambda c: max(0, min(255, c))
    return (clamp(20 * abs(first)), clamp(20 * abs(second)), clamp(50 * abs(first)))


class Lesson:
    engine = None  # the browser's client
    density = 1    # the screen's pixels to a pixel of the page

    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE, head=PROBE)
        cls.browser = cls.engine()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.shutdown()

    def shot(self, name):
        image = self.browser.screenshot()
        if SHOTS:
            image.save(os.path.join(SHOTS, f'web-{self.browser.name}-{name}.png'))
        # Read in the page's pixels: a window drawn at the wrong scale is not where the design puts it.
        if self.density != 1:
            image = image.resize((round(image.width / self.density), round(image.height / self.density)), Image.NEAREST)
        return image

    def centre(self, selector):
        """Where a control is on the page, in the page's pixels."""
        rect = self.browser.evaluate(f"(r => [r.left + r.width / 2, r.top + r.height / 2])"
                                     f"(document.querySelector({selector!r}).getBoundingClientRect())")
        return round(rect[0]), round(rect[1])

    def box_open(self):
        return self.browser.evaluate("!!document.querySelector('dialog[open]')")

    def wait(self, condition, what, timeout=20):
        if poll(condition, timeout, 0.25, self.browser.pump):
            return
        self.shot('failed')
        self.fail(f'{what}: not within {timeout} s; said: {self.said()!r}')

    def heard_operands(self):
        """The operands of the problem the answer field says."""
        match = re.match(r'(?:Nessun orario di fine gioco\. |Il gioco finisce alle \S+\. )?' + PROBLEM.pattern, self.said())
        self.assertIsNotNone(match, self.said())
        return operands(match)

    def type_text(self, text, keypad=False):
        for c in text:
            if c == '-':
                self.browser.key('-', 'NumpadSubtract' if keypad else 'Minus', '-', 109 if keypad else 189,
                                 location=3 if keypad else 0)
            elif c == ':':
                self.browser.key(':', 'Semicolon', ':', 186, modifiers=8)
            else:
                self.browser.key(c, f'Numpad{c}' if keypad else f'Digit{c}', c,
                                 (96 if keypad else 48) + int(c), location=3 if keypad else 0)

    def enter(self):
        self.browser.key('Enter', 'Enter', '\r', 13)

    def said(self):
        return self.browser.evaluate(SAID)

    def caption(self, label):
        """A label's caption as the page shows it."""
        return self.browser.evaluate(f"document.getElementById({label!r}).querySelector('.testo').textContent")

    def background(self, name):
        """The window's colour as painted, left of the verdict."""
        left, top = self.browser.evaluate("(r => [r.left, r.top])(document.getElementById('Tavola').getBoundingClientRect())")
        return self.shot(name).getpixel((round(left) + 10, round(top) + 150))

    def after_a_wrong_answer(self):
        """A page opened anew, a wrong answer counted, the clock shown; the problem's operands."""
        self.open_page()
        first, second = self.heard_operands()
        self.type_text(str(first + second + 1))
        self.enter()
        self.wait(lambda: self.said().endswith('totali 1.'), 'a wrong answer counted')
        self.wait(lambda: self.caption('lblTime'), 'the clock shown')
        return first, second

    def open_page(self, address=None):
        b = self.browser
        # A driver may answer before the page it left has gone: that page is marked.
        try:
            b.evaluate('window.nrLeft = true')
        except RuntimeError:
            pass
        b.open(address or f'http://127.0.0.1:{self.server.server_address[1]}/index.html')
        b.wait_for("!window.nrLeft && document.getElementById('avviso')?.hidden && "
                   "document.activeElement?.id === 'txtAnswer'", 60, 'the game shown')

    def test_a_lesson_in_the_browser(self):
        b = self.browser
        start = time.monotonic()
        self.open_page()
        print(f'first problem after {time.monotonic() - start:.1f} s')
        self.assertEqual(b.evaluate('document.documentElement.lang'), 'it')
        self.assertNotIn('user-scalable', b.evaluate("document.querySelector('meta[name=viewport]').content"))
        # Drawn in the design's faces, each of them fetched and in use.
        self.assertEqual(b.evaluate("[...document.fonts].filter(f => f.status === 'loaded').length"), 4)
        # A first visit brings each file once: the offline copy only asks whether it changed.
        b.wait_for('navigator.serviceWorker.ready.then(r => !!r.active)', 30, 'the offline copy')
        # The copy's work is not the start's: begun with the first problem on screen.
        self.assertRegex(b.evaluate('window.nrSaidAtCopy'), r'^Quanto fa ')
        fetched = [status for path, status in self.server.answered if path.endswith('.js') and 'sw' not in path]
        self.assertEqual(fetched, [200, 304] if b.keeps_http_cache else [200, 200])
        # Brought as the server's brotli copy (gzip where the browser takes no brotli), not three times heavier.
        self.assertIn(('/numeri-relativi.js', b.compression), self.server.encoded)

        # Painted in the problem's colour; a right answer on the keypad, the
        # keys in the answer box from the start.
        self.wait(lambda: self.said().startswith('Quanto fa '), 'the first problem said')
        first, second = self.heard_operands()
        self.assertRegex(self.said(), r'^Quanto fa .* Scrivi il risultato e premi Invio\.$')
        self.assertEqual([self.caption('lblNum1'), self.caption('lblNum2')], [str(first), str(second)])
        self.wait(lambda: self.background('colours') == colour_of(first, second), 'the problem coloured')
        # The clock ticks while the game waits.
        clock = self.caption('lblTime')
        self.wait(lambda: self.caption('lblTime') != clock, 'the clock ticking', 5)
        self.type_text(str(first + second), keypad=True)
        self.enter()
        self.wait(lambda: self.said() == 'Esatto! Esatte 1, errate 0, totali 1.', 'a right answer counted')
        self.assertEqual(b.evaluate('document.activeElement.id'), 'cmdNext')
        self.wait(lambda: self.background('right') == colour_of(first, second), 'the colour kept')

        # Nuovo calcolo has the focus; a wrong answer on the top row blacks the window.
        self.enter()
        self.wait(lambda: self.said().startswith('Quanto fa '), 'the next problem')
        first, second = self.heard_operands()
        self.type_text(str(first + second + 1), keypad=False)
        self.enter()
        self.wait(lambda: self.said().endswith('Esatte 1, errate 1, totali 2.'), 'a wrong answer counted')
        self.wait(lambda: self.background('wrong') == (0, 0, 0), 'the window black')

        # The credits, from the menu by the pointer and keys; then Enter poses the next problem.
        b.click(*self.centre('#INFOMAZIONI'))
        b.pump(0.3)
        b.key('ArrowDown', 'ArrowDown', '', 40)
        b.key('ArrowDown', 'ArrowDown', '', 40)
        self.enter()
        self.wait(self.box_open, 'the credits box')
        self.assertIn('Scuola media statale.', self.said())
        self.enter()
        self.wait(lambda: not self.box_open(), 'the credits box closed')
        self.enter()
        self.wait(lambda: self.said().startswith('Quanto fa'), 'the next problem said')

        # Alt+T (the browser keeps Ctrl+T) and Escape: the keys reach the answer box again, without a click.
        b.key('t', 'KeyT', '', 84, modifiers=1)
        self.wait(self.box_open, 'the end-time prompt')
        b.key('Escape', 'Escape', '', 27)
        self.wait(lambda: not self.box_open(), 'the end-time prompt closed')
        self.wait(lambda: self.said().startswith('Nessun orario di fine gioco. Quanto fa'), 'the end time in force said')
        self.type_text('-99')
        self.enter()
        self.wait(lambda: self.said().endswith('Esatte 1, errate 2, totali 3.'), 'typed after the prompt')
        self.enter()
        # Option+T as an Apple keyboard gives it ("†" with Alt), which no driver types: the same prompt.
        b.evaluate("['keydown', 'keyup'].forEach(t => document.activeElement.dispatchEvent(new KeyboardEvent(t, "
                   "{key: '†', code: 'KeyT', altKey: true, bubbles: true, cancelable: true})))")
        self.wait(self.box_open, 'the end-time prompt by Option+T')
        b.key('Escape', 'Escape', '', 27)
        self.wait(lambda: not self.box_open(), 'the end-time prompt closed')

        # The end time a few seconds ahead: the game ends with the alarm and the end box.
        b.key('t', 'KeyT', 't', 84, modifiers=1)
        self.wait(self.box_open, 'the end-time prompt')
        end = datetime.datetime.now() + datetime.timedelta(seconds=6)
        b.evaluate("document.activeElement.select()")
        self.type_text(end.strftime('%H:%M:%S'))
        self.enter()
        self.wait(lambda: not self.box_open(), 'the end-time prompt closed')
        # Written as the browser's locale writes a time.
        written = b.evaluate(f"new Date(2000, 0, 1, {end.hour}, {end.minute}, {end.second}).toLocaleTimeString(navigator.languages[0], {{timeStyle: 'medium'}})")
        self.wait(lambda: self.said().startswith(f'Il gioco finisce alle {written}. Quanto fa'), 'the end time said')
        self.wait(self.box_open, 'the end box', timeout=30)
        self.assertGreater(b.evaluate('window.nrTones'), 0, 'the end sounded through Web Audio')
        self.enter()
        # "INIZIAMO UNA NUOVA GARA  ?": Sì, by its key (No is the default); Enter in the pause answers nothing.
        self.enter()
        self.wait(self.box_open, 'the new-game question')
        self.wait(lambda: 'INIZIAMO UNA NUOVA GARA  ? Pulsanti: Sì, No. No, pulsante.' in self.said(), 'the question said')
        b.key('s', 'KeyS', 's', 83)
        self.wait(lambda: not self.box_open() and self.said().endswith('Scrivi il risultato e premi Invio.'),
                  'a new game')
        # Counted from zero again, on controls made anew.
        self.assertEqual([self.caption(n) for n in ('lblScore', 'lblScore1', 'lblScore2')], ['0', '0', '0'])
        self.type_text(str(sum(self.heard_operands())))
        self.enter()
        self.wait(lambda: self.said() == 'Esatto! Esatte 1, errate 0, totali 1.', 'a new game counted from zero')

        # Esci by its key: the page says the game is over and offers another.
        b.key('x', 'KeyX', '', 88, modifiers=1)
        b.wait_for("!document.getElementById('ancora').hidden", 20, 'the end page')
        self.assertIn('finito', b.evaluate("document.getElementById('messaggio').textContent"))
        self.shot('end')

        b.pump(0.5)
        self.assertEqual(b.evaluate('nrErrors'), [], 'the console shows errors')

    def test_b_hidden_tab_shows_the_time(self):
        b = self.browser
        self.open_page()
        page = b.evaluate('document.title')
        back = b.hide()
        b.wait_for("document.visibilityState === 'hidden'", 10, 'the page hidden')
        # The minimised window's clock: hours and minutes, each second anew.
        times = set()
        for _ in range(3):
            times.add(b.wait_for(r"/^\d\d[:.]\d\d [AP]M$/.test(document.title) && document.title", 5, 'the time'))
            now = datetime.datetime.now()
            b.pump(1)
        self.assertLessEqual({t.replace('.', ':') for t in times},
                             {(now + datetime.timedelta(minutes=d)).strftime('%I:%M %p') for d in (-1, 0)})
        back()
        b.wait_for(f"document.visibilityState === 'visible' && document.title === {page!r}", 10, 'the title back')

    def test_c_offline_copy(self):
        """Opened once, the page plays from its stored copy whatever the server says."""
        b = self.browser
        if not b.keeps_offline_copy:
            self.skipTest(f'{b.name}: not tried, its driven session keeps no offline copy')
        # A worker the server refuses: the game plays all the same, with no uncaught error.
        self.open_page()
        b.evaluate('navigator.serviceWorker.getRegistrations().then(rs => Promise.all(rs.map(r => r.unregister())))')
        self.server.fail(404, lambda path: path.endswith('sw.js'))
        self.open_page()
        b.pump(1)
        self.assertEqual(b.evaluate('nrErrors'), [], 'an error')
        self.server.fail(None)
        self.open_page()
        self.assertTrue(b.evaluate('navigator.serviceWorker.ready.then(r => !!r.active)'))
        for trouble in (503, 404, 'offline'):
            with self.subTest(trouble=trouble):
                self.server.fail(trouble)
                self.open_page()
                self.server.fail(None)

        # A new version on the server: stored whole while the old one plays, then offered.
        site = tempfile.mkdtemp(prefix='nr-site-')
        self.addCleanup(shutil.rmtree, site)
        for name in os.listdir(SITE):
            shutil.copy(os.path.join(SITE, name), site)
        # As a build makes it: another page, named anew in the worker.
        for name, old, new in (('index.html', '</body>', '<!-- versione 2 --></body>'),
                               ('sw.js', re.search(r'numeri-relativi-\w+', open(os.path.join(SITE, 'sw.js')).read())[0],
                                'numeri-relativi-versione-2')):
            with open(os.path.join(site, name), 'r+') as f:
                text = f.read().replace(old, new)
                f.seek(0)
                f.write(text)
                f.truncate()
            for copy in (name + '.gz', name + '.br'):
                os.remove(os.path.join(site, copy))
        self.server.folder = site
        self.addCleanup(setattr, self.server, 'folder', SITE)
        self.assertEqual(b.evaluate('navigator.serviceWorker.getRegistration().then(r => r.update()).then(() => 1)'), 1)
        b.wait_for("!document.getElementById('novita').hidden", 30, 'the new version offered')
        self.assertNotIn('versione 2', b.evaluate('document.documentElement.outerHTML'))
        b.evaluate("document.getElementById('aggiorna').click()")
        b.pump(1)
        b.wait_for("document.getElementById('avviso')?.hidden && "
                   "document.documentElement.outerHTML.includes('versione 2')", 60, 'the new version playing')
        self.assertEqual(b.evaluate('caches.keys()'), ['numeri-relativi-versione-2'])

    def test_d_anywhere(self):
        """From a sub-folder of a plain server (no compressed copies, its own
        types), and from a folder opened as file://: the game plays."""
        b = self.browser
        top = tempfile.mkdtemp(prefix='nr-anywhere-')
        self.addCleanup(shutil.rmtree, top)
        shutil.copytree(SITE, os.path.join(top, 'giochi', 'numeri'),
                        ignore=shutil.ignore_patterns('*.gz', '*.br'))
        plain = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(Quiet, directory=top))
        threading.Thread(target=plain.serve_forever, daemon=True).start()
        self.addCleanup(plain.shutdown)
        for where in (f'http://127.0.0.1:{plain.server_address[1]}/giochi/numeri/',
                      f'file://{top}/giochi/numeri/index.html'):
            with self.subTest(where=where.split(':')[0]):
                self.open_page(where)
                answer = str(sum(self.heard_operands()))
                self.type_text(answer)
                self.enter()
                self.wait(lambda: self.said() == 'Esatto! Esatte 1, errate 0, totali 1.', 'an answer graded')
                self.assertEqual(b.evaluate("[...document.fonts].filter(f => f.status === 'loaded').length"), 4)

    def test_e_tablet(self):
        """A tap on the answer box focuses it (the on-screen keyboard's);
        one character or several at once are typed and graded."""
        b = self.browser
        if self.engine is not Browser:
            self.skipTest(f'{b.name} emulates no tablet: tried in Chromium only')
        b.call('Emulation.setUserAgentOverride', platform='Linux armv8l',
               userAgent='Mozilla/5.0 (Linux; Android 13; Tablet) AppleWebKit/537.36 (KHTML, like Gecko) '
                         'Chrome/120.0 Safari/537.36')
        # Tablets' dense screens: two of their pixels to one of the page's, or one and a half.
        for density in (2, 1.5):
            with self.subTest(density=density):
                self.density = density
                b.call('Emulation.setDeviceMetricsOverride', width=1280, height=900, deviceScaleFactor=density,
                       mobile=True)
                b.call('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
                self.open_page()
                b.evaluate('document.activeElement.blur()')
                x, y = self.centre('#txtAnswer')
                for kind in ('touchStart', 'touchEnd'):
                    b.call('Input.dispatchTouchEvent', type=kind,
                           touchPoints=[] if kind == 'touchEnd' else [{'x': x, 'y': y}])
                b.wait_for("document.activeElement.id === 'txtAnswer'", 10, 'the answer box focused')
                # The right answer, its first character alone, then the rest at once with a letter
                # the game drops.
                answer = str(sum(self.heard_operands()))
                for text in [answer[0], answer[1:] + 'x'] if len(answer) > 1 else [answer + 'x']:
                    b.call('Input.insertText', text=text)
                self.assertEqual(b.evaluate("document.getElementById('txtAnswer').value"), answer)
                self.enter()
                self.wait(lambda: self.said() == 'Esatto! Esatte 1, errate 0, totali 1.', 'the text typed whole and graded')

    def test_h_typing(self):
        """What the answer box keeps of what is typed, key by key or sent whole
        (a paste, an on-screen keyboard's suggestion), by the game's key filter."""
        b = self.browser
        if self.engine is not Browser:
            self.skipTest(f'{b.name}: tried in Chromium, which can send text whole')
        self.open_page()
        for typed, shown in (('a+. x', ''), ('-12', '-12'), ('1-2-', '1-2-'), ('123456', '1234'), ('1a2b', '12')):
            for whole in (False, True):
                with self.subTest(typed=typed, whole=whole):
                    b.evaluate("(f => { f.value = ''; f.dispatchEvent(new InputEvent('input')); nrWrites = 0; })"
                               "(document.getElementById('txtAnswer'))")
                    if whole:
                        b.call('Input.insertText', text=typed)
                    else:
                        for c in typed:
                            b.key(c, '', c)
                    self.assertEqual(b.evaluate("document.getElementById('txtAnswer').value"), shown)
                    # What the filter kept as typed is not written again: a screen reader may hear
                    # the write late, after the focus has gone on.
                    if shown == typed:
                        self.assertEqual(b.evaluate('nrWrites'), 0)

    def test_i_colour_schemes(self):
        """A dark scheme leaves the design's colours; forced colours leave every text readable."""
        b = self.browser
        if self.engine is not Browser:
            self.skipTest(f'{b.name}: tried in Chromium, which emulates both')
        answer_box = ("(s => [s.color, s.backgroundColor])"
                      "(getComputedStyle(document.getElementById('txtAnswer')))")
        for feature, value in (('prefers-color-scheme', 'dark'), ('forced-colors', 'active')):
            with self.subTest(feature=feature):
                b.call('Emulation.setEmulatedMedia', features=[{'name': feature, 'value': value}])
                self.open_page()
                text, back = b.evaluate(answer_box)
                if feature == 'prefers-color-scheme':
                    self.assertEqual((text, back), ('rgb(0, 0, 0)', 'rgb(0, 255, 255)'))
                else:
                    self.assertNotEqual(text, back)
        b.call('Emulation.setEmulatedMedia', features=[])

    def test_g_laid_out_as_the_desktop_window(self):
        """Every control's place, size, font and colour as the desktop window
        has them for the same captions (tools/window_layout.cpp), within a pixel."""
        tool = os.environ.get('NR_WINDOW_LAYOUT')
        if not tool:
            self.skipTest('no desktop window to compare with (NR_WINDOW_LAYOUT names tools/window-layout)')
        b = self.browser
        self.after_a_wrong_answer()
        page = b.evaluate("""(() => {
          const form = document.getElementById('Tavola').getBoundingClientRect(), seen = {};
          for (const c of document.getElementById('Tavola').children) {
            if (c.hidden || !c.id) continue;
            const r = c.getBoundingClientRect(), style = getComputedStyle(c), shown = c.querySelector('.testo');
            seen[c.id] = {rect: [r.left - form.left, r.top - form.top, r.width, r.height],
                          family: style.fontFamily.split(',')[0].replace(/["']/g, ''), pixels: parseFloat(style.fontSize),
                          bold: parseInt(style.fontWeight) >= 600, italic: style.fontStyle === 'italic',
                          colour: style.color, caption: shown ? shown.textContent : null};
          }
          return seen; })()""")
        captions = ''.join(f'{name}\t{c["caption"]}\n' for name, c in page.items() if c['caption'])
        desktop = json.loads(subprocess.run([tool], input=captions, capture_output=True, text=True, check=True,
                                            env=dict(os.environ, QT_QPA_PLATFORM='offscreen')).stdout)
        hex_colour = lambda css: '#%02x%02x%02x' % tuple(int(v) for v in re.findall(r'\d+', css)[:3])
        for name, qt in desktop.items():
            with self.subTest(control=name):
                mine = page[name]
                # WebKitGTK rounds each letter's advance to whole pixels: a line of text up to 5 % wider.
                wide = 0.05 * qt['rect'][2] if self.engine is WebKit else 0
                self.assertTrue(all(abs(a - b) <= 1 + (wide if i == 2 else 0)
                                    for i, (a, b) in enumerate(zip(mine['rect'], qt['rect']))), (mine['rect'], qt['rect']))
                self.assertEqual(mine['family'].replace('Relativi', 'Liberation'), qt['family'])
                self.assertEqual((round(mine['pixels']), mine['bold'], mine['italic']), (qt['pixels'], qt['bold'], qt['italic']))
                self.assertEqual(hex_colour(mine['colour']), qt['colour'])

    def test_f_every_control_for_a_screen_reader(self):
        """Chromium's accessibility tree, with nothing pressed to turn it on:
        every control a listener reaches, with the desktop's names."""
        b = self.browser
        if self.engine is not Browser:
            self.skipTest(f'{b.name}: its tree is read by ear, with Orca')
        first, second = self.after_a_wrong_answer()
        nodes = b.call('Accessibility.getFullAXTree')['nodes']
        value = lambda node, key: (node.get(key) or {}).get('value', '')
        seen = [(value(n, 'role'), value(n, 'name'), value(n, 'description')) for n in nodes if not n.get('ignored')]
        named = {(role, name) for role, name, _ in seen}
        verdict = self.said()
        for role, name in [('textbox', 'Risultato'), ('button', 'Nuovo calcolo'), ('button', 'Esci'),
                           ('menubar', 'Menu'), ('menuitem', 'INFORMAZIONI'),
                           ('StaticText', f'Primo numero: {first}'), ('StaticText', f'Secondo numero: {second}'),
                           ('StaticText', 'Risposte esatte: 0'), ('StaticText', 'Risposte errate: 1'),
                           ('StaticText', 'Risposte totali: 1'), ('StaticText', 'Risposte esatte'),
                           ('button', "Imposta l'orario di fine gioco"), ('image', 'Cronometro')]:
            self.assertIn((role, name), named)
        self.assertIn(('button', 'Nuovo calcolo', verdict), seen)
        # The browser keeps Ctrl+T: the page's words name the key it takes.
        self.assertIn(('button', "Imposta l'orario di fine gioco",
                       "Clic qui o Alt+T: chiede l'orario in cui il gioco finisce."), seen)
        # Said once: by the control that has it, not again by a live region.
        self.assertEqual(sum(verdict in name + description for role, name, description in seen
                             if role != 'InlineTextBox'), 1, seen)
        self.assertTrue(any(role == 'StaticText' and re.match(r'^Orologio: \d', name) for role, name in named), named)


class InChromium(Lesson, unittest.TestCase):
    engine = Browser


class InFirefox(Lesson, unittest.TestCase):
    engine = Firefox


class InWebKit(Lesson, unittest.TestCase):
    engine = WebKit


class TestByEar(unittest.TestCase):
    """A pupil who cannot see the screen plays the page by ear, as the
    desktop game's test does (tests/e2e/screen_reader.py)."""

    def test_a_lesson_by_ear(self):
        from ear import NEW_GAME_QUESTION, Ear, Pupil, keys, type_text
        ear = Ear(ORCA_LOG)
        ear.orca_started()
        server = serve(SITE)
        self.addCleanup(server.shutdown)
        # Opened in a browser already running, after a page of its own. A browser just
        # started floods Orca with its window's and the page's events at once; Orca 43 then
        # may take the page's load as under way after it has ended, and drop the page's first
        # words (Firefox: "Live region source is not in active tab"; Chromium: the answer box
        # taken for focused already, unsaid).
        address = f'http://127.0.0.1:{server.server_address[1]}/'
        firefox = os.environ.get('NR_ENGINE') == 'firefox'
        browser = (Firefox if firefox else Browser)(window=True, url=address + 'prima')
        self.addCleanup(browser.close)
        ear.wait_for('Mozilla Firefox' if firefox else 'Chromium', timeout=60)
        browser.open(address + 'index.html')
        pupil = Pupil(ear)
        # The page by its title, or by its field's name (a page opened in a window already named).
        try:
            ear.wait_for('(?<!«)Giocare con i numeri relativi(?!»)|^Risultato campo', timeout=30)
        except AssertionError:
            # Orca may take the page's load events out of order and stay on "Caricamento".
            pupil.where_am_i('Orca stayed on the page loading: asked where the focus is')

        solve = pupil.solve

        def menu(path, entry):
            """Down the menu to an entry, heard, then chosen."""
            keys(*path)
            ear.wait_for(rf'^{entry}')
            keys('Return')

        # The clock and the counters read with the browse cursor, not only as
        # announced (Orca browses a page's button). Orca reads a line at a
        # time, which may hold more than one control.
        def browse(key, *patterns):
            start = len(ear.lines())
            for _ in range(20):
                keys(key)
                time.sleep(1)
                lines = ' | '.join(ear.lines()[start:])
                if all(re.search(p, lines) for p in patterns):
                    ear.heard = len(ear.lines())
                    return
            self.fail(f'the browse cursor never met {patterns}; Orca said {lines}')

        def play(total, end=None):
            """A right and a wrong answer, counted from zero; then the next problem is heard."""
            wrong = pupil.right_then_wrong(total)
            if end:
                browse('Down', rf'Orologio: \d+:\d\d:\d\d, fine alle {end:%H:%M:%S}', r'Risposte totali: 2',
                       r'Risposte esatte: 1', r'Risposte errate: 1')
                # Browsing moved the focus: Nuovo calcolo by its key poses the next problem.
                keys('alt+n')
                wrong = PROBLEM.pattern
                total = solve()
            # The credits box, and back: the same words are heard again.
            menu(*MENU_CREDITS)
            ear.listen('Scuola media statale')
            keys('Return')
            ear.listen(wrong)
            if end:
                return total
            keys('Return')
            return solve()

        # The page's name, then the first problem with how to answer, without any key.
        try:
            first = solve(first_of_game=True, timeout=20)
        except AssertionError:
            # Orca 43 may take Chromium's load events out of order and think the
            # page still loading when the answer box takes the focus: silent.
            pupil.where_am_i('Orca said nothing of the answer box at the start: asked where the focus is')
            first = solve(first_of_game=True)

        # The end time by keyboard, a minute and a half ahead; heard as the prompt closes.
        keys(*END_TIME)
        ear.listen("Il gioco termina alle ore")
        end = datetime.datetime.now() + datetime.timedelta(seconds=90)
        type_text(end.strftime('%H.%M.%S'))
        keys('Return')
        ear.listen(rf'Il gioco finisce alle {end:%H:%M:%S}\. {PROBLEM.pattern}')
        play(first, end)
        ear.listen(r'Gioco fino alle \d+:\d\d:\d\d', timeout=120)
        keys('Return')
        ear.listen(NEW_GAME_QUESTION)
        # Sì by its access key: Orca keeps plain letters for its own commands on a page's button.
        keys('alt+s')
        play(solve(first_of_game=True))

        # A new game from the menu.
        menu(*MENU_NEW_GAME)
        ear.listen(NEW_GAME_QUESTION)
        # Sì by its access key: Orca keeps plain letters for its own commands on a page's button.
        keys('alt+s')
        solve(first_of_game=True)
        print('\n'.join(f'  Orca: {line}' for line in ear.said))


if __name__ == '__main__':
    engines = {'chromium': InChromium, 'firefox': InFirefox, 'webkit': InWebKit}
    only = os.environ.get('NR_ENGINES')
    cases = [TestByEar] if ORCA_LOG else [engines[e] for e in only.split()] if only else list(engines.values())
    result = unittest.TextTestRunner(verbosity=2).run(
        unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(case) for case in cases))
    sys.exit(not result.wasSuccessful())
