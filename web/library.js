// The functions the game's web build calls on its page (see src/platform/sdl/web/).
// Each hands over to Module.atcPage, which web/page.js sets up.
mergeInto(LibraryManager.library, {
  atc_page_keep_awake: function (on) {
    Module['atcPage'].keepAwake(!!on);
  },
  atc_page_text_entry: function (on, x, y, width, height) {
    Module['atcPage'].textEntry(!!on, x, y, width, height);
  },
  // SDL's audio calls these from its own page code: they come in with this function.
  atc_page_first_frame__deps: ['$autoResumeAudioContext', '$dynCall'],
  atc_page_first_frame: function () {
    Module['atcPage'].firstFrame();
  },
  atc_page_shown: function () {
    return document.hidden ? 0 : 1;
  },
  atc_page_pass_timed: function (ms, drew) {
    Module['atcPage'].passTimed(ms, !!drew);
  },
  atc_page_leave: function () {
    Module['atcPage'].leave();
  },
  atc_page_owns_store: function () {
    return Module['atcPage'].ownsStore ? 1 : 0;
  },
  atc_page_fetch: function (id, url, timeoutMs, maxBytes) {
    Module['atcPage'].fetch(id, UTF8ToString(url), timeoutMs, maxBytes);
  },
  // SDL sizes the canvas by this ratio: the page's own (web/page.js).
  emscripten_get_device_pixel_ratio: function () {
    return Module['atcPage'].pixelRatio();
  },
  atc_page_open_link: function (url) {
    return Module['atcPage'].openLink(UTF8ToString(url)) ? 1 : 0;
  },
});
