// The page: a frame window's toolbar, the form as the host draws it, the
// output pane, and the message box as a dialog.
#include "oruhost/ui/UiPage.h"

const char kUiPageHtml[] = R"page(<!DOCTYPE html>
<html data-token="{{TOKEN}}">
<head>
<meta charset="utf-8">
<title>oruhost</title>
<link rel="stylesheet" href="/page.css?token={{TOKEN}}">
<script src="/page.js?token={{TOKEN}}" defer></script>
</head>
<body>
<div class="frame">
  <div class="caption">oruhost</div>
  <div class="toolbar">
    <button data-command="new">New</button>
    <button data-command="open">Open…</button>
    <button data-command="save">Save</button>
    <button data-command="save-as">Save as…</button>
    <button data-command="export">Export…</button>
    <button data-command="check">Check</button>
    <button data-command="generate">Generate…</button>
    <label>Path on this machine: <input id="path" type="text" spellcheck="false" size="48"></label>
  </div>
  <div id="form" tabindex="0" aria-label="the plug-in's form"></div>
  <pre id="output" aria-label="output"></pre>
</div>
<dialog id="box">
  <div class="caption">oruhost</div>
  <div class="message"><span id="box-icon"></span><span id="box-text"></span></div>
  <div id="box-buttons"></div>
</dialog>
</body>
</html>
)page";

const char kUiPageStyle[] = R"page(body { margin: 0; background: #3A6EA5; font: 12px Tahoma, "MS UI Gothic", sans-serif; }
.frame { margin: 8px; background: #D4D0C8; border: 2px outset #D4D0C8; display: inline-block; }
.caption { background: linear-gradient(to right, #0A246A, #A6CAF0); color: #FFFFFF; font-weight: bold;
  padding: 3px 6px; }
.toolbar { padding: 3px; border-bottom: 1px solid #808080; display: flex; gap: 2px; align-items: center;
  flex-wrap: wrap; }
button { font: inherit; background: #D4D0C8; border: 2px outset #D4D0C8; padding: 2px 8px; }
button:active { border-style: inset; }
#path { font: inherit; border: 2px inset #D4D0C8; margin-left: 6px; }
#form { padding: 8px; outline: none; line-height: 0; }
#form:focus-within svg, #form:focus svg { outline: 1px dotted #000000; }
#output { background: #FFFFFF; border: 2px inset #D4D0C8; margin: 0 8px 8px; height: 9em; overflow: auto;
  font: 12px monospace; padding: 2px 4px; white-space: pre-wrap; }
dialog { padding: 0; background: #D4D0C8; border: 2px outset #D4D0C8; min-width: 280px; font: inherit; }
dialog .message { display: flex; gap: 12px; align-items: center; padding: 16px; white-space: pre-wrap; }
#box-icon { line-height: 0; }
#box-buttons { display: flex; justify-content: center; gap: 6px; padding: 0 12px 12px; }
#box-buttons button { min-width: 75px; }
)page";

const char kUiPageScript[] = R"page('use strict';
const token = document.documentElement.dataset.token;
const formArea = document.getElementById('form');
const output = document.getElementById('output');
const box = document.getElementById('box');
// The box's icons as the classic theme draws them: a shape and a glyph.
const icons = {
  error: { shape: 'circle', fill: '#FF0000', stroke: '#800000', glyph: '×', colour: '#FFFFFF' },
  warning: { shape: 'triangle', fill: '#FFFF00', stroke: '#000000', glyph: '!', colour: '#000000' },
  question: { shape: 'circle', fill: '#FFFFFF', stroke: '#000080', glyph: '?', colour: '#0000FF' },
  information: { shape: 'circle', fill: '#FFFFFF', stroke: '#000080', glyph: 'i', colour: '#0000FF' },
};
const keyNames = { Tab: 'tab', ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right',
  ' ': 'space', Home: 'home', End: 'end', Backspace: 'backspace', Delete: 'delete', Enter: 'enter',
  Escape: 'escape' };
let shown = 0;
let events = Promise.resolve();

function query(params) {
  const q = new URLSearchParams(params);
  q.set('token', token);
  return '?' + q.toString();
}

// The person's events reach the host one after another, in their order.
function send(path, params) {
  events = events.then(() => fetch(path + query(params), { method: 'POST' })).catch(() => {});
}

function svgElement(name, attributes) {
  const element = document.createElementNS('http://www.w3.org/2000/svg', name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

function boxIcon(kind) {
  const icon = icons[kind];
  if (!icon) return [];
  const svg = svgElement('svg', { width: 32, height: 32, viewBox: '0 0 32 32' });
  svg.append(icon.shape === 'circle'
    ? svgElement('circle', { cx: 16, cy: 16, r: 14, fill: icon.fill, stroke: icon.stroke, 'stroke-width': 1.5 })
    : svgElement('polygon', { points: '16,2 30,29 2,29', fill: icon.fill, stroke: icon.stroke, 'stroke-width': 1.5 }));
  const glyph = svgElement('text', { x: 16, y: icon.shape === 'circle' ? 23 : 26, 'text-anchor': 'middle',
    'font-size': 20, 'font-weight': 'bold', 'font-family': 'serif', fill: icon.colour });
  glyph.textContent = icon.glyph;
  svg.append(glyph);
  return [svg];
}

function showBox(state) {
  if (!state) {
    if (box.open) box.close();
    return;
  }
  document.getElementById('box-icon').replaceChildren(...boxIcon(state.icon));
  document.getElementById('box-text').textContent = state.text;
  const buttons = document.getElementById('box-buttons');
  buttons.replaceChildren();
  for (const b of state.buttons) {
    const button = document.createElement('button');
    button.textContent = b.name.charAt(0).toUpperCase() + b.name.slice(1);
    button.dataset.answer = b.name;
    // Past the queue: the event waiting is the one the box holds up.
    button.addEventListener('click', () => fetch('/answer' + query({ button: b.id }), { method: 'POST' }));
    buttons.append(button);
  }
  if (!box.open) box.showModal();
}

async function refresh() {
  const response = await fetch('/state' + query({}));
  const state = await response.json();
  if (state.version <= shown) return;
  shown = state.version;
  const picture = new DOMParser().parseFromString(state.form || '<svg xmlns="http://www.w3.org/2000/svg"/>',
    'image/svg+xml');
  formArea.replaceChildren(document.importNode(picture.documentElement, true));
  output.textContent = state.output.join('\n');
  output.scrollTop = output.scrollHeight;
  showBox(state.box);
}

new EventSource('/events' + query({})).onmessage = () => { refresh(); };

formArea.addEventListener('mousedown', (event) => {
  const control = event.target.closest('[data-control-id]');
  event.preventDefault();
  formArea.focus();
  if (control) send('/click', { id: control.dataset.controlId });
});

formArea.addEventListener('keydown', (event) => {
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  let name = keyNames[event.key];
  if (name === 'tab' && event.shiftKey) name = 'shift+tab';
  if (!name && event.key.length === 1) name = event.key;
  if (!name) return;
  event.preventDefault();
  send('/key', { name: name });
});

for (const button of document.querySelectorAll('[data-command]')) {
  button.addEventListener('click', () => {
    send('/command', { name: button.dataset.command, path: document.getElementById('path').value });
  });
}
)page";
