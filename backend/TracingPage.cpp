/*
 * Holds a complete web page, with markup, styles and script, as one string compiled into the
 * program, so producing it reads no file. In the page, start-up or refresh data goes through show,
 * which fills in the texts, to pick, which chooses the character and resets the trace. Pointer
 * events then move the shared state object forward, and draw repaints the canvas from it. Messages
 * to the app go through one outbox, so code that reports something new should call send rather
 * than navigate itself.
 */
#include "backend/TracingPage.h"

namespace backend {

// The global functions TracingMainScreen, UnityReceiverRuntime and ShowMascotAnim, and the paths
// and argument names given to send, are what the page shares with the app, so renaming one here
// breaks that link. pick takes the character after LastSubmitted in the set of the current
// sub-subject: B gives C, while E, the last, and an absent or unknown value give A. A refresh runs
// pick too and so drops a half-finished trace, but keeps the chosen sub-subject if the new list
// still has it. send navigates at once when idle; otherwise messages queue and leave 80 ms apart.
const std::string& TracingPage::Html() {
    // The literal ends at the first closing parenthesis followed by page and a quote, so that
    // sequence must not occur in the page. Each stroke is resampled to points about 7 units apart
    // in the 100-unit box: the middle bar of E, 34 units long, becomes 5 steps and 6 points. near
    // advances over points within 10 units of the pointer and stops at the first one farther off,
    // so a stroke has to be followed in order and direction. Lifting early resets next to 0 and
    // the same stroke starts again; reaching the last point while moving finishes it without a
    // lift.
    static const std::string page = R"page(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1, user-scalable=no">
<title>Tracing</title>
<style>
html, body { margin: 0; height: 100%; overflow: hidden; background: #fdf3dc; font-family: sans-serif;
  touch-action: none; user-select: none; -webkit-user-select: none; }
#top { position: absolute; left: 0; right: 0; top: 0; height: 14%; display: flex; align-items: center;
  justify-content: space-between; padding: 0 2%; box-sizing: border-box; }
#title { font-size: 5vh; color: #5a3e1b; }
button { font-size: 4vh; border: 0; border-radius: 2vh; padding: 1vh 3vh; background: #f4a259; color: #fff; }
button.on { background: #5b8e7d; }
#subjects { position: absolute; left: 2%; top: 16%; display: flex; flex-direction: column; gap: 2vh; }
#board { position: absolute; left: 12%; right: 12%; top: 14%; bottom: 2%; }
#pad { width: 100%; height: 100%; display: block; }
#duck { position: absolute; right: 2%; bottom: 4%; width: 16vh; height: 14vh; }
#duck.wave { animation: wave 0.5s ease-in-out 2; }
@keyframes wave { 50% { transform: rotate(-15deg) scale(1.15); } }
#note { position: absolute; left: 20%; right: 20%; top: 25%; padding: 3vh; background: #fff; border-radius: 2vh;
  box-shadow: 0 1vh 3vh rgba(0,0,0,0.2); display: none; text-align: center; font-size: 3.5vh; color: #5a3e1b; }
#note h2 { margin: 0 0 2vh 0; }
#stars { position: absolute; left: 2%; bottom: 4%; font-size: 6vh; color: #f4a259; }
</style>
</head>
<body>
<div id="top"><button id="close" aria-label="close">&#x2715;</button><div id="title"></div>
<button id="grownup" aria-label="grown-ups">?</button></div>
<div id="subjects"></div>
<div id="board"><canvas id="pad"></canvas></div>
<div id="stars"></div>
<div id="duck"><svg viewBox="0 0 100 90" width="100%" height="100%" aria-label="Duck">
<ellipse cx="48" cy="62" rx="38" ry="24" fill="#f7d038"/><circle cx="70" cy="30" r="18" fill="#f7d038"/>
<path d="M86 28 L99 33 L86 38 Z" fill="#f08a24"/><circle cx="74" cy="25" r="3.5" fill="#3b2a14"/>
<path d="M22 58 Q40 46 56 60" stroke="#e0b520" stroke-width="4" fill="none"/></svg></div>
<div id="note"><h2 id="noteHeader"></h2><p id="noteBody"></p><p id="noteFooter"></p>
<button id="noteOk">OK</button></div>
<script>
(function () {
  'use strict';
  var SETS = { 'ABC': ['A', 'B', 'C', 'D', 'E'], '123': ['1', '2', '3', '4', '5'] };
  // Strokes in a 100 x 100 box, y down, in writing order.
  var GLYPHS = {
    'A': [[[20, 90], [50, 10], [80, 90]], [[33, 58], [67, 58]]],
    'B': [[[30, 10], [30, 90]], [[30, 10], [62, 12], [72, 28], [62, 46], [30, 50]],
          [[30, 50], [66, 52], [76, 70], [66, 88], [30, 90]]],
    'C': [[[75, 22], [55, 10], [35, 14], [22, 32], [20, 55], [26, 76], [45, 90], [65, 88], [78, 76]]],
    'D': [[[28, 10], [28, 90]], [[28, 10], [60, 14], [76, 34], [78, 58], [66, 80], [28, 90]]],
    'E': [[[72, 10], [30, 10], [30, 90], [72, 90]], [[30, 50], [64, 50]]],
    '1': [[[35, 25], [55, 10], [55, 90]]],
    '2': [[[25, 28], [38, 12], [60, 10], [74, 24], [70, 44], [25, 90], [78, 90]]],
    '3': [[[26, 18], [50, 10], [70, 20], [68, 40], [48, 50], [70, 60], [72, 80], [50, 90], [26, 82]]],
    '4': [[[62, 90], [62, 10], [22, 64], [80, 64]]],
    '5': [[[72, 10], [34, 10], [30, 46], [54, 42], [72, 56], [70, 80], [48, 90], [26, 82]]]
  };
  var STEP = 7, RADIUS = 10;
  var pad = document.getElementById('pad'), ctx = pad.getContext('2d');
  var state = { data: null, subject: null, character: null, strokes: [], stroke: 0, next: 0, down: false,
                done: false, started: false, trail: [] };
  var outbox = [], sending = false;

  // One navigation at a time: a second one in the same moment could replace the first before the app sees it.
  function send(path, args) {
    var q = [];
    for (var k in args) if (Object.prototype.hasOwnProperty.call(args, k))
      q.push(encodeURIComponent(k) + '=' + encodeURIComponent(String(args[k])));
    outbox.push('tovanawebview://' + path + (q.length ? '?' + q.join('&') : ''));
    if (!sending) flush();
  }
  function flush() {
    if (!outbox.length) { sending = false; return; }
    sending = true;
    window.location.href = outbox.shift();
    setTimeout(flush, 80);
  }

  function sample(points) {
    var out = [points[0]];
    for (var i = 1; i < points.length; ++i) {
      var a = points[i - 1], b = points[i], dx = b[0] - a[0], dy = b[1] - a[1];
      var n = Math.max(1, Math.round(Math.sqrt(dx * dx + dy * dy) / STEP));
      for (var k = 1; k <= n; ++k) out.push([a[0] + dx * k / n, a[1] + dy * k / n]);
    }
    return out;
  }
  function box() {
    var w = pad.clientWidth, h = pad.clientHeight, s = Math.min(w, h) * 0.9;
    return { x: (w - s) / 2, y: (h - s) / 2, s: s / 100 };
  }
  function toPad(p) { var b = box(); return { x: b.x + p[0] * b.s, y: b.y + p[1] * b.s }; }

  function pick(data) {
    var subjects = (data && data.Subjects && data.Subjects.length) ? data.Subjects : ['ABC', '123'];
    if (!state.subject || subjects.indexOf(state.subject) < 0) state.subject = subjects[0];
    var set = SETS[state.subject] || SETS.ABC, last = '';
    var game = data && data.GameData;
    if (game && game.length) for (var i = 0; i < game.length; ++i)
      if (game[i] && game[i].SubSubject === state.subject) last = game[i].LastSubmitted || '';
    var at = set.indexOf(last);
    state.character = set[(at + 1) % set.length];
    state.strokes = GLYPHS[state.character].map(sample);
    state.stroke = 0; state.next = 0; state.done = false; state.started = false; state.trail = [];
    var list = document.getElementById('subjects');
    list.innerHTML = '';
    subjects.forEach(function (name) {
      var b = document.createElement('button');
      b.textContent = name;
      if (name === state.subject) b.className = 'on';
      b.onclick = function () { state.subject = name; pick(state.data); };
      list.appendChild(b);
    });
    var played = 0;
    if (game && game.length) game.forEach(function (g) {
      if (g && g.SubSubject === state.subject && g.Played) played = Object.keys(g.Played).length;
    });
    document.getElementById('stars').textContent = new Array(played + 1).join('\u2605');
    draw();
  }

  function draw() {
    var r = window.devicePixelRatio || 1;
    if (pad.width !== Math.round(pad.clientWidth * r) || pad.height !== Math.round(pad.clientHeight * r)) {
      pad.width = Math.round(pad.clientWidth * r);
      pad.height = Math.round(pad.clientHeight * r);
    }
    ctx.setTransform(r, 0, 0, r, 0, 0);
    ctx.clearRect(0, 0, pad.clientWidth, pad.clientHeight);
    if (!state.strokes.length) return;
    var b = box();
    ctx.lineCap = 'round'; ctx.lineJoin = 'round';
    state.strokes.forEach(function (pts, si) {
      ctx.strokeStyle = si < state.stroke ? '#5b8e7d' : '#e8d5b0';
      ctx.lineWidth = b.s * 12;
      ctx.beginPath();
      pts.forEach(function (p, i) { var q = toPad(p); if (i) ctx.lineTo(q.x, q.y); else ctx.moveTo(q.x, q.y); });
      ctx.stroke();
      if (si === state.stroke && !state.done) {
        ctx.fillStyle = '#f4a259';
        var n = toPad(pts[Math.min(state.next, pts.length - 1)]);
        ctx.beginPath(); ctx.arc(n.x, n.y, b.s * 5, 0, 2 * Math.PI); ctx.fill();
      }
    });
    if (state.trail.length > 1) {
      ctx.strokeStyle = '#5b8e7d'; ctx.lineWidth = b.s * 6;
      ctx.beginPath();
      state.trail.forEach(function (q, i) { if (i) ctx.lineTo(q.x, q.y); else ctx.moveTo(q.x, q.y); });
      ctx.stroke();
    }
  }

  function near(ev) {
    if (state.done || !state.strokes.length) return false;
    var rect = pad.getBoundingClientRect(), b = box();
    var x = ev.clientX - rect.left, y = ev.clientY - rect.top;
    var pts = state.strokes[state.stroke], hit = false;
    while (state.next < pts.length) {
      var q = toPad(pts[state.next]), dx = q.x - x, dy = q.y - y;
      if (Math.sqrt(dx * dx + dy * dy) > RADIUS * b.s) break;
      state.next++; hit = true;
    }
    state.trail.push({ x: x, y: y });
    return hit;
  }
  function finishStroke() {
    var pts = state.strokes[state.stroke];
    if (state.next >= pts.length) {
      state.stroke++; state.next = 0;
      if (state.stroke >= state.strokes.length) complete();
    } else {
      state.next = 0;
    }
    state.trail = [];
    draw();
  }
  function complete() {
    state.done = true;
    send('CallTovanaAPI', { subject: 'preschool', sub_subject: state.subject, character: state.character });
    send('ExitFromWebView', { EventName: 'Tracing_Completed', question_attempted: 'true' });
  }

  pad.addEventListener('pointerdown', function (ev) {
    state.down = true; state.trail = [];
    if (!state.started && !state.done) {
      state.started = true;
      send('SendAnalytics', { EventName: 'Tracing_Started', sub_subject: state.subject, character: state.character });
    }
    near(ev); draw();
  });
  pad.addEventListener('pointermove', function (ev) {
    if (!state.down) return;
    near(ev);
    if (state.next >= state.strokes[state.stroke].length) { state.down = false; finishStroke(); return; }
    draw();
  });
  function up() { if (!state.down) return; state.down = false; finishStroke(); }
  pad.addEventListener('pointerup', up);
  pad.addEventListener('pointercancel', up);

  document.getElementById('close').onclick = function () {
    send('ExitFromWebView', { EventName: 'Tracing_Closed', question_attempted: 'false' });
  };
  document.getElementById('grownup').onclick = function () {
    document.getElementById('note').style.display = 'block';
    send('PlayUnitySound', { EventName: 'Tracing_GrownUp_Clicked' });
  };
  document.getElementById('noteOk').onclick = function () { document.getElementById('note').style.display = 'none'; };
  window.addEventListener('resize', draw);

  function show(data) {
    state.data = data || {};
    var locked = state.data.LockedData || {};
    document.getElementById('title').textContent = state.data.Title || '';
    document.getElementById('noteHeader').textContent = locked.header || '';
    document.getElementById('noteBody').textContent = locked.body || '';
    document.getElementById('noteFooter').textContent = locked.footer || '';
    if (state.data.LangCode) document.documentElement.lang = String(state.data.LangCode).replace('_', '-');
    pick(state.data);
  }

  window.TracingMainScreen = function (data) {
    show(data);
    send('TovanaTracingPageLanded', { character: state.character });
  };
  window.UnityReceiverRuntime = function (data) { show(data); };
  window.ShowMascotAnim = function () {
    var duck = document.getElementById('duck');
    duck.className = '';
    void duck.offsetWidth;
    duck.className = 'wave';
  };
  // For scripted traces: the strokes of the current character in page (client) coordinates.
  window.TracingPage = {
    character: function () { return state.character; },
    subject: function () { return state.subject; },
    strokes: function () {
      var rect = pad.getBoundingClientRect();
      return state.strokes.map(function (pts) {
        return pts.map(function (p) { var q = toPad(p); return { x: rect.left + q.x, y: rect.top + q.y }; });
      });
    }
  };
})();
</script>
</body>
</html>
)page";
    // The string is built at the first call, which C++ makes happen once even with several
    // threads, and lives until the program ends, so callers may keep the reference. It takes no
    // values from the server: what varies arrives through the script's functions, and the texts
    // are written with textContent, so markup in them shows as plain characters. box fits the
    // glyphs into 90 percent of the shorter canvas side: 800 by 600 gives a 540 pixel square at
    // 130, 30, where the reach of 10 units is 54 pixels.
    return page;
}

}  // namespace backend
