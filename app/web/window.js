// The page's side of the window (web_tavola.cpp), linked into the program
// with emscripten's --js-library: it makes the elements the program
// describes, hands their events to the program and keeps the menu's and the
// answer field's keys as a desktop window has them.
mergeInto(LibraryManager.library, {
  $nrControl__deps: ['$nrText'],
  $nrControl: function (at, bytes) {
    return document.getElementById(nrText(at, bytes));
  },

  // The menus: F10 opens the bar's first menu, arrows move, Right opens a
  // submenu, Enter chooses (an entry with a submenu too), Escape closes one
  // level; the focus goes back where it was before the menu.
  $nrMenus: {
    back: null,
    entries: function (menu) {
      return Array.from(menu.children).map(function (item) { return item.firstElementChild; });
    },
    open: function (item, first) {
      const menu = item.nextElementSibling;
      item.setAttribute('aria-expanded', 'true');
      menu.hidden = false;
      if (first)
        nrMenus.entries(menu)[0].focus();
    },
    close: function (item) {
      item.setAttribute('aria-expanded', 'false');
      item.nextElementSibling.hidden = true;
      for (const inner of item.nextElementSibling.querySelectorAll('[aria-expanded=true]'))
        nrMenus.close(inner);
    },
    enter: function (bar) {
      if (!bar.contains(document.activeElement))
        nrMenus.back = document.activeElement;
      const first = bar.querySelector('[role=menuitem]');
      first.focus();
      nrMenus.open(first, false);
    },
    leave: function (bar) {
      for (const item of bar.querySelectorAll('[aria-expanded=true]'))
        nrMenus.close(item);
      const back = nrMenus.back;
      nrMenus.back = null;
      if (back && back.isConnected && !back.disabled)
        back.focus();
      else
        document.activeElement.blur();
    },
    // The menus close and the entry acts: a box it opens takes the focus
    // straight from the menu, as on the desktop, and gives it back where it
    // was before the menu (had the focus gone back first, a screen reader
    // still saying so could miss the box).
    choose: function (bar, item) {
      const back = nrMenus.back;
      nrMenus.back = null;
      for (const entry of bar.querySelectorAll('[aria-expanded=true]'))
        nrMenus.close(entry);
      if (item.dataset.clic) {
        Module.nrBoxBack = back;
        _nr_answer(+item.dataset.clic, 0);
        Module.nrBoxBack = null;
      }
      if (!document.activeElement || !document.activeElement.closest('dialog')) {
        if (back && back.isConnected && !back.disabled)
          back.focus();
        else if (document.activeElement)
          document.activeElement.blur();
      }
    },
    key: function (bar, event) {
      const item = event.target;
      const menu = item.closest('[role=menu]');
      const onBar = !menu;
      const key = event.key;
      if (key === 'Escape') {
        if (onBar || !menu.parentElement.closest('[role=menu]')) {
          nrMenus.leave(bar);
        } else {
          const parent = menu.previousElementSibling;
          nrMenus.close(parent);
          parent.focus();
        }
      } else if (onBar && (key === 'ArrowDown' || key === 'Enter' || key === ' ')) {
        nrMenus.open(item, true);
      } else if (!onBar && (key === 'ArrowDown' || key === 'ArrowUp')) {
        const list = nrMenus.entries(menu);
        const at = list.indexOf(item) + (key === 'ArrowDown' ? 1 : -1);
        list[(at + list.length) % list.length].focus();
      } else if (!onBar && key === 'ArrowRight' && item.getAttribute('aria-haspopup')) {
        nrMenus.open(item, true);
      } else if (!onBar && key === 'ArrowLeft' && menu.parentElement.closest('[role=menu]')) {
        nrMenus.close(menu.previousElementSibling);
        menu.previousElementSibling.focus();
      } else if (!onBar && (key === 'Enter' || key === ' ')) {
        nrMenus.choose(bar, item);
      } else if (key !== 'Tab') {
        return;
      } else {
        nrMenus.leave(bar);
      }
      event.preventDefault();
    },
    listen: function (bar) {
      bar.addEventListener('keydown', function (event) { nrMenus.key(bar, event); });
      // As on the desktop, a press on the menu leaves the focus where it was until the menu takes it.
      bar.addEventListener('mousedown', function (event) { event.preventDefault(); });
      bar.addEventListener('click', function (event) {
        const item = event.target.closest('[role=menuitem]');
        if (!item)
          return;
        if (!item.closest('[role=menu]')) {
          if (item.getAttribute('aria-expanded') === 'true') {
            nrMenus.leave(bar);
          } else {
            nrMenus.enter(bar);
            item.focus();
          }
        } else if (!item.getAttribute('aria-haspopup') || item.dataset.clic) {
          nrMenus.choose(bar, item);
        }
      });
      bar.addEventListener('focusout', function (event) {
        const now = event.relatedTarget;
        if (now && !bar.contains(now) && !now.closest('dialog'))
          for (const item of bar.querySelectorAll('[aria-expanded=true]'))
            nrMenus.close(item);
      });
    },
  },

  // The answer field: every character typed, pasted or sent whole by an
  // on-screen keyboard passes the game's key filter, one at a time; Enter
  // goes to the game. Compositions count once ended.
  $nrField: function (input) {
    const id = +input.dataset.tasti;
    const longest = +input.dataset.lunghezza || Infinity;
    input.nrKept = input.value;
    input.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' && !event.isComposing && !event.altKey && !event.ctrlKey) {
        event.preventDefault();
        _nr_answer(id, 13);
      }
    });
    const typed = function () {
      const now = input.value, kept = input.nrKept;
      if (now === kept)
        return;
      let head = 0, tail = 0;
      while (head < now.length && head < kept.length && now[head] === kept[head])
        ++head;
      while (tail < now.length - head && tail < kept.length - head &&
             now[now.length - 1 - tail] === kept[kept.length - 1 - tail])
        ++tail;
      const after = kept.slice(kept.length - tail);
      let before = kept.slice(0, head);
      for (const c of now.slice(head, now.length - tail)) {
        if (before.length + after.length >= longest)
          break;
        if (!_nr_answer(id, c.charCodeAt(0)))
          before += c;
        if (!input.isConnected)
          return;
      }
      input.nrKept = before + after;
      // Written back only when the filter changed what was typed: each write
      // and caret move is news to a screen reader, which may hear it late,
      // after the focus has gone on, and take the field for focused again
      // (Orca over Firefox then stayed in browse mode, taking digits for its
      // commands).
      if (input.value !== input.nrKept) {
        input.value = input.nrKept;
        input.setSelectionRange(before.length, before.length);
      }
    };
    input.addEventListener('input', function (event) {
      if (!event.isComposing)
        typed();
    });
    input.addEventListener('compositionend', typed);
    // Dropped text would pass by the key filter.
    input.addEventListener('drop', function (event) { event.preventDefault(); });
  },

  $nrMake: function (shape) {
    const element = document.createElement(shape.tag);
    for (const name in shape.attributes)
      element.setAttribute(name, shape.attributes[name]);
    if (shape.style)
      element.style.cssText = shape.style;
    if (shape.text)
      element.textContent = shape.text;
    for (const child of shape.children)
      element.appendChild(nrMake(child));
    return element;
  },

  nrBuild__deps: ['$nrText', '$nrMake', '$nrMenus', '$nrField'],
  nrBuild: function (at, bytes) {
    const window_ = nrMake(JSON.parse(nrText(at, bytes)));
    for (const control of window_.querySelectorAll('[data-clic]')) {
      if (control.getAttribute('role') === 'menuitem')
        continue;
      control.addEventListener('click', function () {
        if (!control.disabled)
          _nr_answer(+control.dataset.clic, 0);
      });
    }
    // Enter on a focused button presses it, as on a desktop window, in every
    // engine (Firefox leaves a button just enabled unpressed).
    for (const button of window_.querySelectorAll('button'))
      button.addEventListener('keydown', function (event) {
        if (event.key === 'Enter' && !event.altKey && !event.ctrlKey && !event.repeat) {
          event.preventDefault();
          button.click();
        }
      });
    for (const control of window_.querySelectorAll('[data-uscita]'))
      control.addEventListener('focusout', function () { _nr_answer(+control.dataset.uscita, 0); });
    nrField(window_.querySelector('[data-tasti]'));
    nrMenus.listen(window_.querySelector('[role=menubar]'));
    // The new window first in the page, where its names are found first.
    document.getElementById('gioco').prepend(window_);
    if (Module.nrKeys)
      return;
    // The window's keys, once for the page: F10, Alt and a control's access key.
    Module.nrKeys = true;
    window.addEventListener('keydown', function (event) {
      if (document.querySelector('dialog[open]'))
        return;
      const bar = document.querySelector('[role=menubar]');
      if (event.key === 'F10' && !event.altKey && !event.ctrlKey && !event.shiftKey && bar) {
        event.preventDefault();
        if (bar.contains(document.activeElement))
          nrMenus.leave(bar);
        else
          nrMenus.enter(bar);
        return;
      }
      // The letter of the key pressed, whatever sign a layout gives it with Alt (Option+T: "†").
      const letter = /^Key([A-Z])$/.exec(event.code);
      if (!letter || event.metaKey || !(event.altKey || event.ctrlKey && letter[1] === 'T'))
        return;
      const control = document.querySelector('#Tavola [data-tasto=' + letter[1].toLowerCase() + ']');
      if (!control)
        return;
      event.preventDefault();
      if (control.disabled)
        return;
      if (control.tagName === 'BUTTON')
        control.focus();
      control.click();
    });
  },

  // The old controls leave the screen at once and the page a little later,
  // once the new ones have the focus: a screen reader that saw the focused
  // control go would settle silently on the new one, and then take the
  // focus's own arrival there for news it has had.
  nrUnbuild: function () {
    for (const stop of Module.nrTimers || [])
      stop();
    Module.nrTimers = [];
    const old = document.getElementById('finestra');
    old.id = '';
    old.classList.add('uscente');
    setTimeout(function () { old.remove(); }, 250);
  },

  // A control's timer. A worker's timer keeps its pace in a hidden tab, where
  // the page's own slow to once a minute; where no worker can be made, the page's.
  nrTimer: function (id, ms) {
    const tick = function () { _nr_answer(id, 0); };
    let stop;
    try {
      const worker = new Worker(URL.createObjectURL(new Blob(
        ['onmessage = function (e) { setInterval(function () { postMessage(0); }, e.data); };'],
        { type: 'text/javascript' })));
      worker.onmessage = tick;
      worker.postMessage(ms);
      stop = function () { worker.terminate(); };
    } catch (error) {
      const timer = setInterval(tick, ms);
      stop = function () { clearInterval(timer); };
    }
    (Module.nrTimers = Module.nrTimers || []).push(stop);
  },

  // The window on screen: what covered it while it loaded leaves the screen
  // at once and the page a little later, once the focus is in the window (a
  // screen reader reading the notice would otherwise settle silently on the
  // answer box as the notice goes, and then not say it).
  nrShow: function () {
    const notice = document.getElementById('avviso');
    notice.classList.add('uscente');
    setTimeout(function () {
      notice.hidden = true;
      notice.classList.remove('uscente');
    }, 250);
    document.getElementById('gioco').hidden = false;
  },

  nrGetText__deps: ['$nrControl', '$nrSend'],
  nrGetText: function (at, bytes) {
    const control = nrControl(at, bytes);
    nrSend(!control ? '' : control.tagName === 'INPUT' ? control.nrKept ?? control.value
                             : (control.querySelector('.testo') || control).textContent);
  },

  nrSetText__deps: ['$nrControl', '$nrText'],
  nrSetText: function (at, bytes, textAt, textBytes) {
    const control = nrControl(at, bytes);
    const text = nrText(textAt, textBytes);
    if (!control)
      return;
    if (control.tagName === 'INPUT') {
      control.value = control.nrKept = text;
      return;
    }
    control.querySelector('.testo').textContent = text;
    // A label sized to its caption keeps its designed size until it has one.
    if (control.classList.contains('adatta') && text)
      control.style.width = control.style.height = '';
  },

  nrSetEnabled__deps: ['$nrControl'],
  nrSetEnabled: function (at, bytes, enabled) {
    const control = nrControl(at, bytes);
    if (control)
      control.disabled = !enabled;
  },

  nrSetFocus__deps: ['$nrControl'],
  nrSetFocus: function (at, bytes) {
    const control = nrControl(at, bytes);
    if (!control)
      return;
    // The first focus waits for the page's load to end: a screen reader that
    // hears the focus while it still takes the page for loading may ignore it
    // (Orca stayed on "Caricamento. Attendere." and said nothing more).
    if (document.readyState !== 'complete') {
      if (!Module.nrFocusLater)
        addEventListener('load', function () {
          setTimeout(function () {
            const later = Module.nrFocusLater;
            Module.nrFocusLater = null;
            if (later.isConnected)
              later.focus();
          }, 0);
        }, { once: true });
      Module.nrFocusLater = control;
      return;
    }
    control.focus();
  },

  nrGetFocus__deps: ['$nrSend'],
  nrGetFocus: function () {
    const now = Module.nrFocusBack || Module.nrFocusLater || document.activeElement;
    nrSend(now && now.closest('#Tavola') && now.id || '');
  },

  nrSetBack: function (red, green, blue) {
    document.getElementById('Tavola').style.background = 'rgb(' + red + ',' + green + ',' + blue + ')';
  },

  nrGetTitle__deps: ['$nrSend'],
  nrGetTitle: function () {
    nrSend(document.title);
  },

  nrSetTitle__deps: ['$nrText'],
  nrSetTitle: function (at, bytes) {
    document.title = nrText(at, bytes);
  },

  nrHidden: function () {
    return document.hidden ? 1 : 0;
  },

  // What a listener hears of a control: a label's name beside its caption,
  // another control's name, or the words kept beside it as its description.
  nrSetSpoken__deps: ['$nrControl', '$nrText'],
  nrSetSpoken: function (at, bytes, textAt, textBytes, words) {
    const control = nrControl(at, bytes);
    const text = nrText(textAt, textBytes);
    if (!control)
      return;
    if (words)
      document.getElementById(control.id + '-parole').textContent = text;
    else if (control.querySelector('.nome'))
      control.querySelector('.nome').textContent = text;
    else
      control.setAttribute('aria-label', text);
  },

  nrWatchPage: function (id) {
    document.addEventListener('visibilitychange', function () { _nr_answer(id, 0); });
  },
});
