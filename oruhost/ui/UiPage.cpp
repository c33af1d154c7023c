// The page: a frame window's toolbar, the form as the host draws it, the
// kernel objects' table, the output pane, and the message box and the file
// dialog as dialogs.
#include "oruhost/ui/UiPage.h"

// The placeholder stands in three places: the html element's data-token, which the script reads
// for its own requests, and the addresses of the style sheet and the script. The script is
// deferred, so the elements it looks up at its top level already exist. The ids and data-command
// values are its contract with this markup: each button with data-command gets the common click
// handler, while Exit has only an id and its own handler. The form, the table body, the listing
// and the box's buttons are empty here and filled by the script. The raw string ends at the first
// closing parenthesis followed by page and a quote.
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
  <div class="caption" id="caption">oruhost</div>
  <div class="toolbar">
    <button data-command="new">New</button>
    <button data-command="open">Open…</button>
    <button data-command="save">Save</button>
    <button data-command="save-as">Save as…</button>
    <button data-command="export">Export…</button>
    <button data-command="check">Check</button>
    <button data-command="generate">Generate…</button>
    <span class="separator"></span>
    <button id="quit">Exit</button>
  </div>
  <div class="client">
    <div id="form" tabindex="0" aria-label="the plug-in's form"></div>
    <fieldset class="group">
      <legend>Kernel objects</legend>
      <div class="list">
        <table id="kernel"><thead><tr><th>ID</th><th>Kind</th><th>Core</th><th>Settings</th></tr></thead>
        <tbody></tbody></table>
      </div>
    </fieldset>
  </div>
  <pre id="output" aria-label="output"></pre>
  <div class="status" id="status">Ready</div>
</div>
<dialog id="files">
  <div class="caption" id="files-title">Open</div>
  <div class="files">
    <div class="row">Look in: <span id="files-directory" class="sunken"></span></div>
    <select id="listing" size="12"></select>
    <label class="row">Path on this machine: <input id="path" type="text" spellcheck="false"></label>
    <div id="files-error"></div>
    <div class="buttons"><button id="files-ok">OK</button><button id="files-cancel">Cancel</button></div>
  </div>
</dialog>
<dialog id="box">
  <div class="caption">oruhost</div>
  <div class="message"><span id="box-icon"></span><span id="box-text"></span></div>
  <div id="box-buttons"></div>
</dialog>
</body>
</html>
)page";

// The rules hang on the ids and classes of the markup above, and on the svg the script puts into
// #form. That area drops its own outline, so the focus is drawn round the svg instead, and its
// zero line height keeps a text line's gap from under the picture. The group's min-inline-size of
// 0 lets the fieldset become narrower than its table, so that a wide table scrolls inside .list,
// where the header cells stick to the top. The pre-wrap of the output and of the message keeps
// their line breaks while still wrapping long lines.
const char kUiPageStyle[] =
    R"page(body { margin: 0; background: #3A6EA5; font: 12px Tahoma, "MS UI Gothic", sans-serif; }
.frame { margin: 8px; background: #D4D0C8; border: 2px outset #D4D0C8; }
.caption { background: linear-gradient(to right, #0A246A, #A6CAF0); color: #FFFFFF; font-weight: bold;
  padding: 3px 6px; }
.toolbar { padding: 3px; border-bottom: 1px solid #808080; display: flex; gap: 2px; align-items: center;
  flex-wrap: wrap; }
button { font: inherit; background: #D4D0C8; border: 2px outset #D4D0C8; padding: 2px 8px; }
button:active { border-style: inset; }
.separator { width: 1px; height: 20px; border-left: 1px solid #808080; border-right: 1px solid #FFFFFF;
  margin: 0 4px; }
button:disabled { color: #808080; text-shadow: 1px 1px #FFFFFF; }
input, select { font: inherit; border: 2px inset #D4D0C8; background: #FFFFFF; }
.client { padding: 0 8px; }
#form { padding: 8px 0; outline: none; line-height: 0; }
.group { border: 2px groove #D4D0C8; margin: 0 0 8px; padding: 4px 6px 6px; min-inline-size: 0; }
.list { background: #FFFFFF; border: 2px inset #D4D0C8; max-height: 180px; overflow: auto; }
#kernel { border-collapse: collapse; min-width: 100%; }
#kernel th { background: #D4D0C8; border: 2px outset #D4D0C8; font-weight: normal; text-align: left;
  padding: 1px 4px; position: sticky; top: 0; }
#kernel td { padding: 2px 4px; vertical-align: top; white-space: nowrap; border-bottom: 1px solid #E0E0E0; }
#kernel label { margin-right: 8px; }
#kernel input { width: 7em; padding: 0 2px; }
.status { border-top: 1px solid #808080; padding: 2px 6px; }
.status span { border: 1px inset #D4D0C8; padding: 0 6px; }
.files { padding: 10px; display: flex; flex-direction: column; gap: 6px; }
.files .row { display: flex; gap: 6px; align-items: center; }
.files #path { flex: 1; }
.sunken { flex: 1; border: 2px inset #D4D0C8; background: #FFFFFF; padding: 1px 3px; }
#listing { width: 460px; }
#files-error { color: #800000; min-height: 1em; }
.buttons { display: flex; justify-content: flex-end; gap: 6px; }
.buttons button { min-width: 75px; }
#form:focus-within svg, #form:focus svg { outline: 1px dotted #000000; }
#output { background: #FFFFFF; border: 2px inset #D4D0C8; margin: 0 8px 8px; height: 9em; overflow: auto;
  font: 12px monospace; padding: 2px 4px; white-space: pre-wrap; }
dialog { padding: 0; background: #D4D0C8; border: 2px outset #D4D0C8; min-width: 280px; font: inherit; }
dialog .message { display: flex; gap: 12px; align-items: center; padding: 16px; white-space: pre-wrap; }
#box-icon { line-height: 0; }
#box-buttons { display: flex; justify-content: center; gap: 6px; padding: 0 12px 12px; }
#box-buttons button { min-width: 75px; }
)page";

// A message on /events carries no data the page uses: it only makes refresh fetch /state, and a
// version not above shown is ignored, so a late reply cannot undo a newer one. Input goes through
// send, whose catch keeps one failed request from blocking those after it. A press on a control in
// upDowns becomes /spin, up in its upper half, and any other control gets /click. Commands in
// fileTitles first ask for a path: with directory /home/a, typing b.dat sends /home/a/b.dat.
// Generate with an empty path takes the listed directory. A stream error closes the stream and
// disables the toolbar.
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
  info: { shape: 'circle', fill: '#FFFFFF', stroke: '#000080', glyph: 'i', colour: '#0000FF' },
};
const keyNames = { Tab: 'tab', ArrowUp: 'up', ArrowDown: 'down', ArrowLeft: 'left', ArrowRight: 'right',
  ' ': 'space', Home: 'home', End: 'end', Backspace: 'backspace', Delete: 'delete', Enter: 'enter',
  Escape: 'escape' };
// The kernel objects' kinds by their codes.
const kinds = { 0: 'Task', 1: 'Semaphore', 2: 'Event flag', 4: 'Mailbox', 8: 'Fixed memory pool',
  10: 'Cyclic handler' };
const fileTitles = { open: 'Open', 'save-as': 'Save As', export: 'Export', generate: 'Generate Into' };
let shown = 0;
let state = { modified: false, ended: false, project: '' };
let events = Promise.resolve();
let asking = null;  // the command whose path the file dialog asks for
let directory = '';  // the one the file dialog lists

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

// Drawn anew only for another box, so a button being clicked stays; a box
// answered is not shown again by a state read before the host took the answer.
let boxShown = 0;
let boxAnswered = 0;
function showBox(state) {
  if (state && (state.serial === boxShown || state.serial === boxAnswered)) return;
  boxShown = state ? state.serial : 0;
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
    button.addEventListener('click', () => {
      box.close();
      boxAnswered = state.serial;
      fetch('/answer' + query({ button: b.id }), { method: 'POST' });
    });
    buttons.append(button);
  }
  if (!box.open) box.showModal();
}

function kernelCell(object, field) {
  const label = document.createElement('label');
  label.textContent = field.name + ' ';
  const input = document.createElement('input');
  input.value = field.value;
  input.dataset.kernelId = object.id;
  input.dataset.key = field.name;
  input.addEventListener('change', () => send('/kernel', { id: object.id, key: field.name, value: input.value }));
  label.append(input);
  return label;
}

// The table is drawn anew only when it changed, so a box being typed in keeps its text.
let kernelShown = '';
function showKernel(objects) {
  const text = JSON.stringify(objects);
  if (text === kernelShown) return;
  kernelShown = text;
  const rows = objects.map((object) => {
    const row = document.createElement('tr');
    const cells = [object.id, kinds[object.kind] || 'kind ' + object.kind, object.core].map((text) => {
      const cell = document.createElement('td');
      cell.textContent = text;
      return cell;
    });
    const settings = document.createElement('td');
    settings.append(...object.fields.filter((field) => field.settable).map((field) => kernelCell(object, field)));
    row.append(...cells, settings);
    return row;
  });
  document.querySelector('#kernel tbody').replaceChildren(...rows);
}

function showEnded() {
  state.ended = true;
  document.getElementById('status').textContent = 'oruhost has ended; this page does nothing more';
  for (const button of document.querySelectorAll('.toolbar button')) button.disabled = true;
}

async function refresh() {
  const response = await fetch('/state' + query({}));
  const next = await response.json();
  if (next.version <= shown) return;
  shown = next.version;
  state = next;
  document.getElementById('caption').textContent =
    'oruhost - ' + (state.project || 'Untitled') + (state.modified ? ' *' : '');
  const picture = new DOMParser().parseFromString(state.form || '<svg xmlns="http://www.w3.org/2000/svg"/>',
    'image/svg+xml');
  formArea.replaceChildren(document.importNode(picture.documentElement, true));
  output.textContent = state.output.join('\n');
  output.scrollTop = output.scrollHeight;
  showKernel(state.kernel);
  showBox(state.box);
  if (state.ended) showEnded();
}

const stream = new EventSource('/events' + query({}));
stream.onmessage = () => { refresh(); };
stream.onerror = () => { stream.close(); showEnded(); };

// Leaving the page with changes not saved asks first.
window.addEventListener('beforeunload', (event) => {
  if (!state.modified || state.ended) return;
  event.preventDefault();
  event.returnValue = '';
});

document.getElementById('quit').addEventListener('click', () => {
  events = events.then(() => fetch('/quit' + query({}), { method: 'POST' })).catch(() => {});
});

formArea.addEventListener('mousedown', (event) => {
  const control = event.target.closest('[data-control-id]');
  event.preventDefault();
  formArea.focus();
  if (!control) return;
  const id = Number(control.dataset.controlId);
  if (state.upDowns && state.upDowns.includes(id)) {
    const bounds = control.getBoundingClientRect();
    send('/spin', { id: id, direction: event.clientY < bounds.top + bounds.height / 2 ? 'up' : 'down' });
  } else {
    send('/click', { id: id });
  }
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

// The file dialog: a path on the host's machine, with a listing of its directories.
const files = document.getElementById('files');
const listing = document.getElementById('listing');
const pathField = document.getElementById('path');

function inDirectory(name) {
  if (name.startsWith('/')) return name;
  return (directory.endsWith('/') ? directory : directory + '/') + name;
}

async function list(path) {
  const response = await fetch('/list' + query({ path: path }));
  const error = document.getElementById('files-error');
  if (!response.ok) {
    error.textContent = (await response.text()).trim();
    return;
  }
  error.textContent = '';
  const found = await response.json();
  directory = found.directory;
  document.getElementById('files-directory').textContent = directory;
  const names = (directory === '/' ? [] : ['../']).concat(found.names);
  listing.replaceChildren(...names.map((name) => {
    const option = document.createElement('option');
    option.textContent = name;
    option.value = name;
    return option;
  }));
}

function chosen() {
  const name = listing.value;
  if (!name) return;
  if (name.endsWith('/')) list(inDirectory(name));
  else pathField.value = inDirectory(name);
}

function askPath(command) {
  asking = command;
  document.getElementById('files-title').textContent = fileTitles[command];
  const start = state.project ? state.project.replace(/[^/]*$/, '') : '';
  pathField.value = command === 'generate' ? '' : state.project || '';
  list(start);
  files.showModal();
  pathField.focus();
}

function answerFiles(ok) {
  const command = asking;
  asking = null;
  files.close();
  if (!ok) return;
  const path = pathField.value ? inDirectory(pathField.value) : command === 'generate' ? directory : '';
  send('/command', { name: command, path: path });
}

listing.addEventListener('change', () => { if (!listing.value.endsWith('/')) chosen(); });
listing.addEventListener('dblclick', chosen);
listing.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter') return;
  event.preventDefault();
  if (listing.value.endsWith('/')) chosen();
  else answerFiles(true);
});
pathField.addEventListener('keydown', (event) => {
  if (event.key !== 'Enter') return;
  event.preventDefault();
  answerFiles(true);
});
document.getElementById('files-ok').addEventListener('click', () => answerFiles(true));
document.getElementById('files-cancel').addEventListener('click', () => answerFiles(false));
files.addEventListener('cancel', () => { asking = null; });

for (const button of document.querySelectorAll('[data-command]')) {
  button.addEventListener('click', () => {
    const command = button.dataset.command;
    if (fileTitles[command]) askPath(command);
    else send('/command', { name: command });
  });
}
)page";
