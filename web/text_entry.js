// Text entry on a phone. A canvas is not editable, so a phone opens no keyboard for the game's
// text fields; a hidden, off-screen <input> takes the focus instead while the game wants text,
// and each edit made in it is passed on to the game (engine/platform/web/web_text_entry.h).
//
// - The game tells the page after each frame (Module.textEntry.update): while a field is focused
//   the input holds the focus and a copy of the field's text, so that a keyboard's deletions and
//   corrections have the characters they work on; otherwise it is blurred.
// - A phone opens its keyboard only when the input is focused inside the handler of a tap (iOS
//   strictly so). The game says, in the frames while a finger is down, whether releasing it
//   focuses a field; the tap's touchend then calls Module.textEntry.focusNow at once.
// - Each edit is the difference between the text before and after it, sent as text in which a
//   '\b' deletes a character and a '\n' stands for the Return key. That covers typed keys,
//   Android's composing keyboards (whose key events all say keyCode 229), corrections and
//   pastes alike. While a word is being composed the game's copy is not written back.
// - Keys typed on a physical keyboard while the input has the focus are the input's alone: the
//   game's key handler leaves them to it (no letter arrives twice).

var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  if (typeof document === 'undefined') return;

  var input = document.createElement('input');
  input.type = 'text';
  input.id = 'text-entry';
  input.tabIndex = -1;
  input.spellcheck = false;
  input.setAttribute('autocomplete', 'off');
  input.setAttribute('autocorrect', 'off');
  input.setAttribute('autocapitalize', 'off');
  input.setAttribute('enterkeyhint', 'done');
  input.setAttribute('aria-label', 'text entry');
  // Off-screen but focusable (not display: none). At 16px iOS does not zoom in on focus; the page
  // forbids selecting text, which iOS would apply to the input too.
  input.style.cssText = 'position: fixed; left: -1000px; top: 0; width: 10px; height: 10px;' +
    'opacity: 0; border: 0; padding: 0; margin: 0; font-size: 16px; pointer-events: none;' +
    'user-select: text; -webkit-user-select: text;';
  document.body.appendChild(input);

  var known = '';  // the input's text as the game last heard of it
  var composing = false;

  function send(text) {
    if (text && Module.calledRun) Module.ccall('engine_text_typed', null, ['string'], [text]);
  }

  // The edit from `before` to `after`: deletions back to their common beginning, then the rest.
  function edit(before, after) {
    var a = Array.from(before), b = Array.from(after);
    var same = 0;
    while (same < a.length && same < b.length && a[same] === b[same]) ++same;
    return '\b'.repeat(a.length - same) + b.slice(same).join('');
  }

  function hold(text) {
    if (composing || input.value === text) return;
    input.value = text;
    known = text;
    input.setSelectionRange(text.length, text.length);
  }

  function focus() {
    // Focused already, yet its keyboard may have been put away: focusing anew brings it back.
    if (document.activeElement === input) input.blur();
    input.focus({ preventScroll: true });
    input.setSelectionRange(input.value.length, input.value.length);
  }

  input.addEventListener('compositionstart', function () { composing = true; });
  input.addEventListener('compositionend', function () { composing = false; });
  input.addEventListener('beforeinput', function (e) {
    if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
      e.preventDefault();
      send('\n');
    }
  });
  input.addEventListener('input', function () {
    var now = input.value.replace(/[\r\n]/g, '');
    var typed = edit(known, now);
    if (input.value !== now) typed += '\n';
    known = now;
    send(typed);
  });
  input.addEventListener('blur', function () { composing = false; });

  Module.textEntry = {
    // After a frame in which the game's request changed: `text` is the focused field's text.
    update: function (wanted, text) {
      if (!wanted) {
        if (document.activeElement === input) input.blur();
        return;
      }
      hold(text);
      if (document.activeElement !== input) focus();
    },
    // Inside a tap's or a click's release that focuses a field with `text`.
    focusNow: function (text) {
      hold(text);
      focus();
    },
    focused: function () { return document.activeElement === input; },
    element: input,
  };
})();
