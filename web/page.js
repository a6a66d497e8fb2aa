// The page's side of the web build, run before the game starts (prepended to atc.js):
// the store in the browser's persistent storage, the store's lock between tabs, the back
// step, the wake lock, a text field for a phone's keyboard, sound after the first touch,
// the web GET and links, and the frame statistics the browser tests read.
(function () {
  const SDLK_BACKSPACE = 8;
  const SDLK_RETURN = 13;
  const SDLK_ESCAPE = 27;
  const SDLK_AC_BACK = 0x4000010e;
  const STORE = '/store';
  const LOCK = 'tower-shift-store';

  const page = {
    ownsStore: true,
    ready: false,
    readyAt: 0,
    popped: false,
    log: [],
    store: { syncs: 0, failures: 0, syncing: false, again: false, lastError: '' },
    stats: null,
    wantAwake: false,
    wakeLock: null,
    field: null,
    typed: '',
  };
  Module['atcPage'] = page;

  const note = (line) => {
    page.log.push(line);
    console.log('page: ' + line);
  };

  // ---- the store: the browser's persistent storage (IndexedDB) under the store folder.
  // The game's file operations run in memory; each write, rename or removal there is
  // copied to IndexedDB at once, in one transaction, so that what is kept is always a
  // whole store: a page closed during the copy keeps the one before.
  page.syncStore = function () {
    const s = page.store;
    if (!page.ownsStore) return;
    if (s.syncing) {
      s.again = true;
      return;
    }
    s.syncing = true;
    FS.syncfs(false, (err) => {
      s.syncing = false;
      if (err) {
        s.failures++;
        s.lastError = String(err);
        note('store: cannot write the browser storage: ' + err);
      } else {
        s.syncs++;
      }
      if (s.again) {
        s.again = false;
        page.syncStore();
      }
    });
  };
  let syncQueued = false;
  const storeChanged = (path) => {
    if (typeof path !== 'string' || !path.startsWith(STORE + '/') || syncQueued) return;
    syncQueued = true;
    queueMicrotask(() => {
      syncQueued = false;
      page.syncStore();
    });
  };
  const watchStore = () => {
    const wrap = (name, paths) => {
      const original = FS[name];
      FS[name] = function () {
        const result = original.apply(this, arguments);
        paths(arguments).forEach(storeChanged);
        return result;
      };
    };
    wrap('rename', (a) => [a[0], a[1]]);
    wrap('unlink', (a) => [a[0]]);
    wrap('close', (a) => (a[0] && (a[0].flags & 3) !== 0 ? [a[0].path] : []));
  };

  // The store's lock between tabs: the first page of the game holds it while it lives; a
  // second page opens the store read-only, as a second copy does on a desktop, and waits
  // for the lock. Once it has it, it reads the browser storage again (what the other page
  // wrote meanwhile) before the game may take the store over at its next write. A page
  // that does not hold the lock never writes the browser storage.
  const takeLock = (done) => {
    if (!navigator.locks) {
      note('store: this browser cannot lock the store between tabs');
      done();
      return;
    }
    const hold = () => new Promise(() => {});  // held until the page goes
    navigator.locks
      .request(LOCK, { ifAvailable: true }, (lock) => {
        page.ownsStore = !!lock;
        done();
        if (lock) return hold();
        note('store: another page of the game holds the store');
        navigator.locks.request(LOCK, () => {
          FS.syncfs(true, (err) => {
            if (err) note('store: cannot read the browser storage: ' + err);
            page.ownsStore = true;
            note('store: this page holds the store now');
          });
          return hold();
        });
        return null;
      })
      .catch((err) => {
        note('store: lock failed: ' + err);
        done();
      });
  };

  Module['preRun'] = (Module['preRun'] || []).concat(function () {
    FS.mkdir(STORE);
    FS.mount(IDBFS, {}, STORE);
    addRunDependency('atc-store');
    FS.syncfs(true, (err) => {
      if (err) note('store: cannot read the browser storage: ' + err);
      watchStore();
      removeRunDependency('atc-store');
    });
    addRunDependency('atc-lock');
    takeLock(() => removeRunDependency('atc-lock'));
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  });

  // ---- the life cycle
  const pass = () => {
    if (Module['_atc_web_pass']) Module['_atc_web_pass']();
  };
  document.addEventListener('visibilitychange', () => {
    // A hidden page gets no animation frames: the pass that sees it hidden runs now.
    if (document.hidden) pass();
    page.applyWakeLock();
  });
  window.addEventListener('pagehide', pass);

  // The browser's back step (key or gesture) is the device back key: one history entry of
  // our own is there to be taken back.
  history.pushState({ atc: true }, '');
  window.addEventListener('popstate', () => {
    if (page.popped) return;
    page.popped = true;
    if (Module['_atc_web_key']) Module['_atc_web_key'](SDLK_AC_BACK);
    pass();
  });

  page.leave = function () {
    note('the game has ended');
    page.syncStore();
    document.body.classList.add('ended');
    if (page.wakeLock) page.wakeLock.release().catch(() => {});
    history.go(page.popped ? -1 : -2);
  };

  page.keepAwake = function (on) {
    page.wantAwake = on;
    page.applyWakeLock();
  };
  page.applyWakeLock = function () {
    const want = page.wantAwake && !document.hidden;
    if (want && !page.wakeLock && navigator.wakeLock) {
      page.wakeLock = 'asking';
      navigator.wakeLock
        .request('screen')
        .then((lock) => {
          page.wakeLock = lock;
          lock.addEventListener('release', () => {
            if (page.wakeLock === lock) page.wakeLock = null;
          });
          if (!page.wantAwake || document.hidden) lock.release().catch(() => {});
        })
        .catch((err) => {
          page.wakeLock = null;
          note('wake lock refused: ' + err.message);
        });
    } else if (!want && page.wakeLock && page.wakeLock !== 'asking') {
      page.wakeLock.release().catch(() => {});
      page.wakeLock = null;
    }
  };

  // ---- sound: browsers start the audio only after a gesture; any touch, click or key
  // resumes it (touchend and pointerup are the ones a phone counts as a gesture).
  const resumeAudio = () => {
    const sdl = Module['SDL2'];
    const ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume().catch(() => {});
  };
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach((type) =>
    document.addEventListener(type, resumeAudio, { capture: true, passive: true }),
  );

  // ---- typing: a field of the page over the game's focused text field, so that a phone
  // shows its keyboard; what changes in it reaches the game as Backspace presses and text.
  const sendKey = (code) => Module['_atc_web_key'] && Module['_atc_web_key'](code);
  const sendText = (text) => text && Module['ccall'] && Module['ccall']('atc_web_text', null, ['string'], [text]);
  const makeField = () => {
    const field = document.getElementById('entry');
    field.addEventListener('input', () => {
      const before = Array.from(page.typed);
      const after = Array.from(field.value);
      let same = 0;
      while (same < before.length && same < after.length && before[same] === after[same]) same++;
      for (let i = same; i < before.length; i++) sendKey(SDLK_BACKSPACE);
      sendText(after.slice(same).join(''));
      page.typed = field.value;
    });
    for (const type of ['keydown', 'keyup', 'keypress']) {
      field.addEventListener(type, (e) => {
        e.stopPropagation();  // the game takes the field's keys from here only
        if (type !== 'keydown') return;
        if (e.key === 'Enter') {
          e.preventDefault();
          sendKey(SDLK_RETURN);
        } else if (e.key === 'Escape') {
          sendKey(SDLK_ESCAPE);
        } else if (e.key === 'Backspace' && field.value === '') {
          sendKey(SDLK_BACKSPACE);
        }
      });
    }
    return field;
  };
  page.textEntry = function (on, x, y, width, height) {
    const field = page.field || (page.field = makeField());
    if (!on) {
      field.classList.remove('on');
      field.blur();
      field.value = '';
      page.typed = '';
      return;
    }
    const canvas = Module['canvas'];
    const sx = canvas.clientWidth / canvas.width;
    const sy = canvas.clientHeight / canvas.height;
    field.style.left = x * sx + 'px';
    field.style.top = y * sy + 'px';
    field.style.width = Math.max(40, width * sx) + 'px';
    field.style.height = Math.max(24, height * sy) + 'px';
    field.value = '';
    page.typed = '';
    field.classList.add('on');
    field.focus({ preventScroll: true });
  };

  // ---- the canvas: the screen's pixel ratio, but no more pixels along the longer side
  // than the game's pictures carry detail for (they are drawn for 1024 x 768): a phone's
  // screen of three pixels a point would cost nine times the pixels for no more detail.
  page.maxLongSide = 1280;
  page.pixelRatio = function () {
    const ratio = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1;
    const longest = Math.max(window.innerWidth, window.innerHeight, 1);
    return Math.max(1, Math.min(ratio, page.maxLongSide / longest));
  };

  // ---- the web GET and links
  page.fetch = function (id, url, timeoutMs, maxBytes) {
    const answer = (status, body, error) => {
      if (Module['ccall'])
        Module['ccall']('atc_web_http_done', null, ['number', 'number', 'string', 'string'], [id, status, body, error]);
    };
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), timeoutMs);
    fetch(url, { signal: abort.signal, redirect: 'follow', credentials: 'omit' })
      .then((response) => {
        const length = Number(response.headers.get('content-length') || 0);
        if (length > maxBytes) return answer(response.status, '', 'answer larger than ' + maxBytes + ' bytes');
        return response.text().then((text) => {
          if (new TextEncoder().encode(text).length > maxBytes)
            answer(response.status, '', 'answer larger than ' + maxBytes + ' bytes');
          else answer(response.status, text, '');
        });
      })
      .catch((err) =>
        answer(0, '', abort.signal.aborted ? 'no answer within ' + timeoutMs + ' ms' : String(err.message || err)),
      )
      .finally(() => clearTimeout(timer));
  };
  page.openLink = function (url) {
    const opened = window.open(url, '_blank');
    if (!opened) return false;
    try {
      opened.opener = null;  // the new page gets no hold on the game's page
    } catch (e) {}
    return true;
  };

  // The visible objects of that name (every named one for ''), with their bounds in CSS
  // pixels of the page: what the browser tests find and touch.
  page.query = function (name) {
    const canvas = Module['canvas'];
    const sx = canvas.clientWidth / canvas.width;
    const sy = canvas.clientHeight / canvas.height;
    const found = JSON.parse(Module['ccall']('atc_web_query', 'string', ['string'], [name || '']));
    const css = (o) => Object.assign({}, o, { x: o.x * sx, y: o.y * sy, w: o.w * sx, h: o.h * sy });
    return found.map((o) => Object.assign(css(o), { children: o.children.map(css) }));
  };

  // ---- readiness and frame statistics (the browser tests and the frame-time run)
  page.firstFrame = function () {
    page.ready = true;
    page.readyAt = performance.now();
    document.body.classList.add('ready');
  };
  page.resetStats = function () {
    page.stats = { passes: 0, frames: 0, maxMs: 0, totalMs: 0, over: 0, budgetMs: 1000 / 24, times: [] };
  };
  page.resetStats();
  page.passTimed = function (ms, drew) {
    const s = page.stats;
    s.passes++;
    s.totalMs += ms;
    if (ms > s.maxMs) s.maxMs = ms;
    if (ms > s.budgetMs) s.over++;
    if (drew) s.frames++;
    if (s.times.length < 100000) s.times.push(ms);
  };
})();
