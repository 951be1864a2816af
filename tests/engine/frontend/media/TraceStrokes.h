#pragma once

// A script for the tracing page: its own character's strokes, sent to its pad as touches; answers the character.
inline const char* kTrace = R"((function () {
  var pad = document.getElementById('pad');
  function send(type, p) {
    pad.dispatchEvent(new PointerEvent(type, { clientX: p.x, clientY: p.y, bubbles: true, pointerId: 1,
                                               pointerType: 'touch', isPrimary: true }));
  }
  TracingPage.strokes().forEach(function (s) {
    send('pointerdown', s[0]);
    for (var i = 1; i < s.length; ++i) send('pointermove', s[i]);
    send('pointerup', s[s.length - 1]);
  });
  return TracingPage.character();
})())";
