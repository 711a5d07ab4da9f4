// The browser's side of the services (browser_services.cpp), linked into
// the program with emscripten's --js-library.
mergeInto(LibraryManager.library, {
  // Texts cross as UTF-8: from the program by address and length, to it
  // through its buffer.
  $nrText: function (at, bytes) {
    return new TextDecoder().decode(HEAPU8.subarray(at, at + bytes));
  },
  $nrSend: function (text) {
    const bytes = new TextEncoder().encode(text);
    HEAPU8.set(bytes, _nr_buffer(bytes.length));
  },

  // Listeners of the whole page: input dropped while held (the pause
  // between two boxes), and the sound readied by the pupil's first key or
  // touch, as browsers let a page sound only after one.
  nrListen: function () {
    Module.nrHeld = false;
    const drop = function (event) {
      if (Module.nrHeld) {
        event.preventDefault();
        event.stopImmediatePropagation();
      }
    };
    for (const kind of ['keydown', 'keypress', 'beforeinput', 'pointerdown', 'mousedown', 'click', 'touchstart'])
      window.addEventListener(kind, drop, { capture: true, passive: false });
    Module.nrSound = function () {
      const Context = window.AudioContext || window.webkitAudioContext;
      return Context ? Module.nrAudio || (Module.nrAudio = new Context()) : null;
    };
    const unlock = function () {
      const audio = Module.nrSound();
      if (audio && audio.state !== 'running')
        audio.resume().catch(function () {});
    };
    for (const kind of ['keydown', 'pointerdown', 'touchend'])
      window.addEventListener(kind, unlock, true);
  },

  nrHoldInput: function (held) {
    Module.nrHeld = !!held;
  },

  nrAfter__deps: ['$nrSend'],
  nrAfter: function (id, ms) {
    setTimeout(function () { nrSend(''); _nr_answer(id, 0); }, ms);
  },

  // Three short tones, like an alarm clock; silent where the browser has no
  // Web Audio or has not let the page sound yet.
  nrAlarm: function () {
    const audio = Module.nrSound();
    if (!audio)
      return;
    if (audio.state !== 'running') {
      audio.resume().catch(function () {});
      return;
    }
    const start = audio.currentTime + 0.05;
    for (let i = 0; i < 3; ++i) {
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      tone.frequency.value = 880;
      volume.gain.value = 0.25;
      tone.connect(volume).connect(audio.destination);
      tone.start(start + i * 0.3);
      tone.stop(start + i * 0.3 + 0.18);
    }
  },

  // A page cannot close its tab: the page shows that the game has ended.
  nrEnd: function () {
    window.dispatchEvent(new CustomEvent('numeri-relativi-fine'));
  },

  // A modal dialog with a title bar, an icon, the text, an optional field
  // and its buttons ("&" before a button's access key, which also presses it
  // without Alt, as in a desktop box). The focus goes back where it was
  // before the answer is given.
  nrBox__deps: ['$nrText', '$nrSend'],
  nrBox: function (id, titleAt, titleBytes, textAt, textBytes, icon, buttonsAt, buttonsBytes, defaultButton,
                   escapeButton, fieldAt, fieldBytes) {
    // Where the focus goes back: before the menu, for a box a menu's entry opens.
    const back = Module.nrBoxBack || document.activeElement;
    const box = document.createElement('dialog');
    box.className = 'scatola';
    const title = document.createElement('div');
    title.className = 'titolo';
    title.id = 'scatola-titolo-' + id;
    title.textContent = nrText(titleAt, titleBytes);
    const text = document.createElement('p');
    text.id = 'scatola-testo-' + id;
    text.textContent = nrText(textAt, textBytes);
    box.setAttribute('aria-labelledby', title.id);
    box.setAttribute('aria-describedby', text.id);
    const body = document.createElement('div');
    body.className = 'corpo';
    if (icon) {
      const sign = document.createElement('span');
      sign.className = 'icona ' + (icon === 1 ? 'domanda' : 'informazione');
      sign.setAttribute('aria-hidden', 'true');
      sign.textContent = icon === 1 ? '?' : 'i';
      body.appendChild(sign);
    }
    body.appendChild(text);
    let field = null;
    if (fieldBytes >= 0) {
      field = document.createElement('input');
      field.type = 'text';
      field.value = nrText(fieldAt, fieldBytes);
      field.setAttribute('aria-labelledby', text.id);
      field.autocomplete = 'off';
      field.spellcheck = false;
      body.appendChild(field);
    }
    const row = document.createElement('div');
    row.className = 'pulsanti';
    const buttons = nrText(buttonsAt, buttonsBytes).split('\n').slice(0, -1).map(function (caption, index) {
      const button = document.createElement('button');
      button.type = 'button';
      const mark = caption.indexOf('&');
      if (mark >= 0) {
        button.append(caption.slice(0, mark));
        const key = document.createElement('u');
        key.textContent = caption.charAt(mark + 1);
        button.append(key, caption.slice(mark + 2));
        button.dataset.tasto = caption.charAt(mark + 1).toLowerCase();
      } else {
        button.textContent = caption;
      }
      button.addEventListener('click', function () { answer(index); });
      row.appendChild(button);
      return button;
    });
    box.append(title, body, row);
    let answered = false;
    function answer(index) {
      if (answered)
        return;
      answered = true;
      nrSend(field ? field.value : '');
      // The answer first, while the box still has the focus: where it sends
      // the focus (a new game's controls), a screen reader follows; else the
      // focus goes back, to a control that already says what the answer
      // changed (the end time in force). Meanwhile the program asks for the
      // focus, it is told where it goes back. The box then leaves the
      // screen at once and the page a little later: a screen reader that
      // saw the box go from under its focus would settle on the page
      // silently, and then take the focus's own arrival for news it has had.
      Module.nrFocusBack = back;
      _nr_answer(id, index);
      Module.nrFocusBack = null;
      if (box.contains(document.activeElement) && back && back.isConnected)
        back.focus();
      cover.remove();
      box.classList.add('uscente');
      setTimeout(function () { box.close(); box.remove(); }, 250);
    }
    box.addEventListener('keydown', function (event) {
      if (event.ctrlKey || event.metaKey)
        return;
      if (event.key === 'Escape') {
        event.preventDefault();
        answer(escapeButton);
        return;
      }
      // The keyboard stays in the box.
      if (event.key === 'Tab') {
        const stops = (field ? [field] : []).concat(buttons);
        const at = stops.indexOf(document.activeElement) + (event.shiftKey ? -1 : 1);
        event.preventDefault();
        stops[(at + stops.length) % stops.length].focus();
        return;
      }
      // Enter presses the focused button, else the default one (Firefox
      // would leave a button just made unpressed).
      if (event.key === 'Enter') {
        event.preventDefault();
        answer(buttons.indexOf(event.target) >= 0 ? buttons.indexOf(event.target) : defaultButton);
        return;
      }
      const letter = /^Key([A-Z])$/.exec(event.code);
      const pressed = letter && event.target !== field || letter && event.altKey ? buttons.find(function (b) {
        return b.dataset.tasto === letter[1].toLowerCase();
      }) : null;
      if (pressed) {
        event.preventDefault();
        answer(buttons.indexOf(pressed));
      }
    });
    // Modal as a desktop box is: the page under it takes no pointer and no
    // keys, yet stays whole for a screen reader, which aria-modal keeps in the
    // box (the browser's own modal dialog makes the page inert, and Orca then
    // loses track of the focus when the box closes).
    const cover = document.createElement('div');
    cover.className = 'sotto-scatola';
    box.setAttribute('aria-modal', 'true');
    document.body.append(cover, box);
    box.show();
    if (field) {
      field.focus();
      field.select();
    } else {
      buttons[defaultButton].focus();
    }
  },

  // The time formats of the browser's locale, in the letters of TimeFacts,
  // one to a line: long time, short time, short date, the day halves in
  // capitals then not, and the zero digit as a code point.
  nrTimeFacts__deps: ['$nrSend'],
  nrTimeFacts: function () {
    // One in the morning of 2 January 2000: each field shows whether it has two digits.
    const when = new Date(2000, 0, 2, 1, 4, 5);
    // The user's first language, not the browser's own (an Italian page in an English browser).
    const locale = navigator.languages && navigator.languages[0] || undefined;
    function format(options) {
      const writer = new Intl.DateTimeFormat(locale, options);
      const cycle = writer.resolvedOptions().hourCycle;
      const twelve = cycle === 'h11' || cycle === 'h12';
      return writer.formatToParts(when).map(function (part) {
        const two = part.value.length > 1;
        switch (part.type) {
        case 'hour': return (twelve ? 'h' : 'H').repeat(two ? 2 : 1);
        case 'minute': return 'mm';
        case 'second': return 'ss';
        case 'dayPeriod': return 'AP';
        case 'day': return two ? 'dd' : 'd';
        case 'month': return two ? 'MM' : 'M';
        case 'year': return part.value.length > 2 ? 'yyyy' : 'yy';
        case 'literal': return /[A-Za-z']/.test(part.value) ? "'" + part.value.replace(/'/g, "''") + "'" : part.value;
        default: return '';
        }
      }).join('');
    }
    function half(hour) {
      const part = new Intl.DateTimeFormat(locale, { hour: 'numeric', hour12: true })
        .formatToParts(new Date(2000, 0, 2, hour)).find(function (p) { return p.type === 'dayPeriod'; });
      return part ? part.value : hour < 12 ? 'AM' : 'PM';
    }
    const am = half(1), pm = half(13);
    nrSend([format({ timeStyle: 'medium' }), format({ timeStyle: 'short' }), format({ dateStyle: 'short' }),
            am.toLocaleUpperCase(), pm.toLocaleUpperCase(), am.toLocaleLowerCase(), pm.toLocaleLowerCase(),
            String(new Intl.NumberFormat(locale).format(0).codePointAt(0))].join('\n'));
  },
});
