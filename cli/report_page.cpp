// The page of kv3d-convert --report: styles and script inline, no request to any
// other place (the content security policy forbids them). The script builds the
// rows from the JSON document embedded in the page, and each text of the data is
// put in as text (textContent), never as markup.
#include "cli/html_report.h"

namespace kv3d::cli {

// The data element must receive valid JSON without a closing script tag, which would end the
// element early. Diagnostics are arrays read by position: severity ("e" for an error), menu, row,
// text, then file, line and hint for the reader's findings. Nodes hold a name, x, y, z and a
// generated flag; elements point to nodes by index. The first pass over the inputs sets kind, rank
// and search, which rows, sorting and filter rely on. A row's detail is built on opening and moves
// with it when sorted. applyFilter runs before openFromFragment, which may reset the filter to
// reveal its row.
const char* const kReportPageTemplate = R"KV3DPAGE(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>kv3d conversion report</title>
<style>
body { font: 14px/1.4 system-ui, sans-serif; margin: 1em 2em; color: #1d232a; background: #fbfbfc; }
h1 { font-size: 1.4em; margin: 0 0 .4em; }
#glance { display: flex; flex-wrap: wrap; gap: .6em; margin: .6em 0 1em; padding: 0; list-style: none; }
#glance li { background: #fff; border: 1px solid #d6dbe0; border-radius: 6px; padding: .4em .8em; }
#glance b { font-size: 1.2em; display: block; }
#controls { display: flex; gap: 1em; align-items: center; margin-bottom: .6em; }
#filter { width: 24em; padding: .3em; }
#report { background: #fff; border: 1px solid #e3e6ea; }
.head, .input { display: grid; grid-template-columns: 20% 9% 19% 18% 6.5% 6.5% 6.5% 6.5% 7.5%; }
.head > div, .input > div { padding: .3em .5em; border-bottom: 1px solid #e3e6ea; overflow-wrap: anywhere; min-width: 0; }
.head > div { background: #eef1f4; cursor: pointer; user-select: none; font-weight: bold; overflow-wrap: normal; }
.head > div.sorted-up::after { content: " \25B2"; } .head > div.sorted-down::after { content: " \25BC"; }
/* A row off the screen is not laid out until it comes near: 10,000 rows stay quick. */
.input { cursor: pointer; content-visibility: auto; contain-intrinsic-size: auto 2em; }
.input[hidden], .detail[hidden] { display: none; }
.input:hover { background: #f3f6fa; } .input.open { background: #e8f0fb; }
.input > .n { text-align: right; font-variant-numeric: tabular-nums; }
.k-clean > .result { color: #1d7a34; } .k-warnings > .result { color: #9a6500; }
.k-errors > .result, .k-failed > .result { color: #b3261e; font-weight: bold; }
.outputs a { margin-right: .6em; }
.detail { background: #f7f9fb; padding: .6em 1em 1em; border-bottom: 1px solid #e3e6ea; }
.detail h3 { font-size: 1em; margin: .8em 0 .2em; }
.detail ul.diagnostics { margin: 0; padding-left: 1.2em; }
.sev-e { color: #b3261e; font-weight: bold; } .sev-w { color: #9a6500; font-weight: bold; }
.where { color: #4a5560; } .hint { color: #4a5560; font-style: italic; }
.figures { display: flex; flex-wrap: wrap; gap: 1em; margin-top: .6em; }
figure { margin: 0; } figcaption { font-weight: bold; }
svg.view { background: #fff; border: 1px solid #d6dbe0; }
svg .element { stroke: #1f5fa8; stroke-width: 1.5; fill: none; }
svg .node { fill: #1f5fa8; } svg .node.generated { fill: #fff; stroke: #1f5fa8; stroke-width: 1; }
svg .water { stroke: #2a9fd6; stroke-width: 1.5; stroke-dasharray: 6 3; }
svg .seabed { stroke: #8a6d3b; stroke-width: 2; }
svg .vessel { fill: #d9822b; } svg .axis { stroke: #66707a; stroke-width: 1; }
svg text { font: 11px system-ui, sans-serif; fill: #333; }
.legend { margin: .4em 0 0; padding-left: 1.2em; color: #333; }
.title { color: #333; }
</style>
</head>
<body>
<h1>kv3d conversion report</h1>
<ul id="glance"></ul>
<div id="controls">
<input id="filter" type="search" placeholder="Filter: input, module, title, output" aria-label="Filter rows">
<label>Show <select id="severity" aria-label="Severity">
<option value="all">all inputs</option>
<option value="errors">with errors</option>
<option value="warnings">with warnings</option>
<option value="clean">clean</option>
<option value="failed">not converted</option>
</select></label>
<span id="shown"></span>
</div>
<div id="report" role="table" aria-label="Inputs">
<div class="head" role="row">
<div role="columnheader" data-key="input">Input</div><div role="columnheader" data-key="module">Module</div>
<div role="columnheader" data-key="title">Title</div><div role="columnheader" data-key="outputs">Outputs</div>
<div role="columnheader" data-key="errors">Errors</div><div role="columnheader" data-key="warnings">Warnings</div>
<div role="columnheader" data-key="inputErrors">Input errors</div>
<div role="columnheader" data-key="inputWarnings">Input warnings</div>
<div role="columnheader" data-key="rank">Result</div>
</div>
<div id="rows" role="rowgroup"></div>
</div>
<script type="application/json" id="kv3d-data">/*KV3D-DATA*/</script>
<script>
(function () {
"use strict";
var data = JSON.parse(document.getElementById("kv3d-data").textContent);
var inputs = data.inputs;
var SVG = "http://www.w3.org/2000/svg";
var KIND_TEXT = { clean: "clean", warnings: "warnings", errors: "errors", failed: "not converted" };
var KIND_RANK = { clean: 0, warnings: 1, errors: 2, failed: 3 };

function el(tag, cls, text) {
  var e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== undefined && text !== null) e.textContent = String(text);
  return e;
}
function svg(tag, attrs, text) {
  var e = document.createElementNS(SVG, tag);
  for (var k in attrs) e.setAttribute(k, String(attrs[k]));
  if (text !== undefined) e.textContent = String(text);
  return e;
}
function baseName(path) { var m = /[^\/\\]*$/.exec(path); return m ? m[0] : path; }
function plural(n, one, many) { return n + " " + (n === 1 ? one : many); }

inputs.forEach(function (r, i) {
  r.index = i;
  r.name = baseName(r.input);
  r.errors = 0; r.warnings = 0; r.notWritten = 0;
  r.outputs.forEach(function (o) { r.errors += o.errors; r.warnings += o.warnings; if (!o.written) r.notWritten++; });
  r.title = r.model ? r.model.title : "";
  r.kind = !r.opened ? "failed"
         : (r.errors + r.inputErrors > 0 || r.notWritten > 0) ? "errors"
         : (r.warnings + r.inputWarnings > 0) ? "warnings" : "clean";
  r.rank = KIND_RANK[r.kind];
  r.search = [r.input, r.module, r.title].concat(r.outputs.map(function (o) { return o.name; }))
             .join("\n").toLowerCase();
});

// The batch at a glance.
(function () {
  var counts = { clean: 0, warnings: 0, errors: 0, failed: 0 }, outputs = 0;
  inputs.forEach(function (r) { counts[r.kind]++; r.outputs.forEach(function (o) { if (o.written) outputs++; }); });
  var items = [["inputs", inputs.length], ["outputs written", outputs], ["clean", counts.clean],
               ["with warnings", counts.warnings], ["with errors", counts.errors],
               ["not converted", counts.failed], ["seconds", data.seconds.toFixed(2)]];
  var list = document.getElementById("glance");
  items.forEach(function (it) {
    var li = el("li", "glance-" + it[0].replace(/ /g, "-"));
    li.appendChild(el("b", null, it[1]));
    li.appendChild(document.createTextNode(it[0]));
    list.appendChild(li);
  });
  document.title = "kv3d conversion report: " + plural(inputs.length, "input", "inputs");
})();

// The rows.
var body = document.getElementById("rows");
function cell(cls, text) {
  var c = el("div", cls, text);
  c.setAttribute("role", "cell");
  return c;
}
function buildRow(r) {
  var tr = el("div", "input k-" + r.kind);
  tr.setAttribute("role", "row");
  tr.dataset.index = r.index;
  tr.appendChild(cell("name", r.input));
  tr.appendChild(cell("module", r.module));
  tr.appendChild(cell("c-title", r.title));
  var outs = cell("outputs");
  if (!r.opened) outs.textContent = r.problem;
  r.outputs.forEach(function (o) {
    if (o.written && o.href) {
      var a = el("a", null, o.name);
      a.setAttribute("href", o.href);
      outs.appendChild(a);
    } else {
      outs.appendChild(el("span", "not-written", o.name + " (not written)"));
    }
    outs.appendChild(document.createTextNode(" "));
  });
  tr.appendChild(outs);
  tr.appendChild(cell("n errors", r.errors));
  tr.appendChild(cell("n warnings", r.warnings));
  tr.appendChild(cell("n input-errors", r.inputErrors));
  tr.appendChild(cell("n input-warnings", r.inputWarnings));
  tr.appendChild(cell("result", KIND_TEXT[r.kind]));
  r.tr = tr;
  r.detail = null;
  return tr;
}
(function () {
  var fragment = document.createDocumentFragment();
  inputs.forEach(function (r) { fragment.appendChild(buildRow(r)); });
  body.appendChild(fragment);
})();

// Filtering by text and severity.
var filterBox = document.getElementById("filter");
var severityBox = document.getElementById("severity");
function applyFilter() {
  var words = filterBox.value.toLowerCase().split(/\s+/).filter(function (w) { return w; });
  var kind = severityBox.value, shown = 0;
  inputs.forEach(function (r) {
    var ok = kind === "all" || r.kind === kind;
    for (var w = 0; ok && w < words.length; w++) ok = r.search.indexOf(words[w]) !== -1;
    r.tr.hidden = !ok;
    if (r.detail) r.detail.hidden = !ok;
    if (ok) shown++;
  });
  document.getElementById("shown").textContent = "showing " + shown + " of " + inputs.length;
}
filterBox.addEventListener("input", applyFilter);
severityBox.addEventListener("change", applyFilter);

// Sorting by a column; a second click reverses.
var sortKey = null, sortUp = true;
function sortValue(r, key) {
  if (key === "outputs") return r.outputs.map(function (o) { return o.name; }).join(" ").toLowerCase();
  var v = r[key];
  return typeof v === "string" ? v.toLowerCase() : v;
}
document.querySelectorAll("#report .head > div").forEach(function (th) {
  th.addEventListener("click", function () {
    var key = th.dataset.key;
    sortUp = key === sortKey ? !sortUp : true;
    sortKey = key;
    document.querySelectorAll("#report .head > div").forEach(function (h) { h.className = ""; });
    th.className = sortUp ? "sorted-up" : "sorted-down";
    var order = inputs.slice().sort(function (a, b) {
      var x = sortValue(a, key), y = sortValue(b, key);
      var c = x < y ? -1 : x > y ? 1 : a.index - b.index;
      return sortUp ? c : -c;
    });
    var fragment = document.createDocumentFragment();
    order.forEach(function (r) { fragment.appendChild(r.tr); if (r.detail) fragment.appendChild(r.detail); });
    body.appendChild(fragment);
  });
});

// A row's diagnostics and picture, built when it is opened.
function where(menu, row) {
  if (!menu) return "";
  return row > 0 ? menu + ", row " + row + ": " : menu + ": ";
}
function diagnosticItem(d, finding) {
  var li = el("li", "diagnostic");
  if (finding) li.appendChild(el("span", "where", d[4] + (d[5] > 0 ? ", line " + d[5] : "") + ": "));
  li.appendChild(el("span", "where", where(d[1], d[2])));
  li.appendChild(el("span", d[0] === "e" ? "sev-e" : "sev-w", d[0] === "e" ? "ERROR: " : "WARNING: "));
  li.appendChild(el("span", "text", d[3]));
  if (finding && d[6]) li.appendChild(el("span", "hint", " (" + d[6] + ")"));
  return li;
}
function diagnosticList(list, finding) {
  var ul = el("ul", "diagnostics");
  list.forEach(function (d) { ul.appendChild(diagnosticItem(d, finding)); });
  if (!list.length) ul.appendChild(el("li", "none", "no diagnostics"));
  return ul;
}

function range(values) {
  var lo = Infinity, hi = -Infinity;
  values.forEach(function (v) { if (v < lo) lo = v; if (v > hi) hi = v; });
  if (lo === Infinity) { lo = 0; hi = 1; }
  if (hi - lo < 1e-9 * Math.max(1, Math.abs(lo))) { lo -= 1; hi += 1; }
  var pad = (hi - lo) * 0.05;
  return [lo - pad, hi + pad];
}
function fmt(v) { return Math.abs(v) >= 1e5 || (v !== 0 && Math.abs(v) < 1e-3) ? v.toExponential(2) : String(+v.toFixed(2)); }

// One view of the model: horizontal axis `h`, vertical axis `v` (0 x, 1 y, 2 z).
function drawView(model, h, v, cls, caption) {
  var W = 520, H = 320, L = 56, R = 16, T = 16, B = 40;
  var names = ["X", "Y", "Z"];
  var nodes = model.nodes;
  function c(n, a) { return n[1 + a]; }
  var hs = nodes.map(function (n) { return c(n, h); }), vs = nodes.map(function (n) { return c(n, v); });
  model.vessels.forEach(function (s) { hs.push(s[1 + h]); vs.push(s[1 + v]); });
  var side = v === 2 && model.depth !== null;
  if (side) { vs.push(0); vs.push(model.depth); }
  var hr = range(hs), vr = range(vs);
  function px(x) { return L + (x - hr[0]) / (hr[1] - hr[0]) * (W - L - R); }
  function py(y) { return H - B - (y - vr[0]) / (vr[1] - vr[0]) * (H - T - B); }
  var root = svg("svg", { "class": "view " + cls, width: W, height: H, viewBox: "0 0 " + W + " " + H,
                          role: "img", "aria-label": caption });
  root.appendChild(svg("line", { "class": "axis", x1: L, y1: H - B, x2: W - R, y2: H - B }));
  root.appendChild(svg("line", { "class": "axis", x1: L, y1: T, x2: L, y2: H - B }));
  root.appendChild(svg("text", { "class": "axis-name", x: (L + W - R) / 2, y: H - 8, "text-anchor": "middle" }, names[h]));
  root.appendChild(svg("text", { "class": "axis-name", x: 14, y: (T + H - B) / 2, "text-anchor": "middle" }, names[v]));
  root.appendChild(svg("text", { x: L, y: H - B + 14, "text-anchor": "start" }, fmt(hr[0])));
  root.appendChild(svg("text", { x: W - R, y: H - B + 14, "text-anchor": "end" }, fmt(hr[1])));
  root.appendChild(svg("text", { x: L - 4, y: H - B, "text-anchor": "end" }, fmt(vr[0])));
  root.appendChild(svg("text", { x: L - 4, y: T + 10, "text-anchor": "end" }, fmt(vr[1])));
  if (side) {
    root.appendChild(svg("line", { "class": "seabed", x1: L, x2: W - R, y1: py(0), y2: py(0) }));
    root.appendChild(svg("line", { "class": "water", x1: L, x2: W - R, y1: py(model.depth), y2: py(model.depth) }));
  }
  if (model.elements.length) {
    var d = [];
    model.elements.forEach(function (e) {
      var a = nodes[e[1]], b = nodes[e[2]];
      if (!a || !b) return;
      d.push("M" + px(c(a, h)).toFixed(1) + " " + py(c(a, v)).toFixed(1) +
             "L" + px(c(b, h)).toFixed(1) + " " + py(c(b, v)).toFixed(1));
    });
    root.appendChild(svg("path", { "class": "element", d: d.join("") }));
  }
  var r = nodes.length > 2000 ? 1.2 : 2.5;
  nodes.forEach(function (n) {
    var mark = svg("circle", { "class": n[4] ? "node generated" : "node", cx: px(c(n, h)).toFixed(1),
                               cy: py(c(n, v)).toFixed(1), r: r });
    if (nodes.length <= 2000) mark.appendChild(svg("title", {}, "node " + n[0]));
    root.appendChild(mark);
  });
  model.vessels.forEach(function (s) {
    var x = px(s[1 + h]), y = py(s[1 + v]);
    var mark = svg("polygon", { "class": "vessel", points: x + "," + (y - 7) + " " + (x - 6) + "," + (y + 5) + " " +
                                (x + 6) + "," + (y + 5) });
    mark.appendChild(svg("title", {}, "vessel " + s[0]));
    root.appendChild(mark);
    root.appendChild(svg("text", { "class": "vessel-name", x: x + 8, y: y - 6 }, s[0]));
  });
  var figure = el("figure", "view-" + cls);
  figure.appendChild(el("figcaption", null, caption));
  figure.appendChild(root);
  return figure;
}

function legend(model) {
  var ul = el("ul", "legend");
  function add(text) { ul.appendChild(el("li", null, text)); }
  var direct = 0, generated = 0;
  model.nodes.forEach(function (n) { if (n[4]) generated++; else direct++; });
  add("\u25CF node defined directly (" + direct + " drawn of " + model.nodesDefined + ")");
  if (generated) add("\u25CB node generated on a line: placed evenly between its end nodes, an assumed placement (" +
                     generated + " drawn of " + model.nodesGenerated + ")");
  add("\u2014 element defined directly, a straight line between its nodes (" + model.elements.length +
      " drawn of " + model.elementsDefined + ")");
  if (model.elementGenerationRows) add("elements generated from a master element are not drawn (" +
      plural(model.elementGenerationRows, "generation row", "generation rows") + ")");
  if (model.elementsNotPlaced) add("elements with a node that is not known here are not drawn (" + model.elementsNotPlaced + ")");
  if (model.nodeLinesNotPlaced) add("node generation lines whose end nodes are not both defined directly are not drawn (" +
      model.nodeLinesNotPlaced + ")");
  if (model.cables) add("cables and their curvilinear nodes are not drawn (" + plural(model.cables, "cable", "cables") + ")");
  if (model.unreadableRows) add("rows whose numbers could not be read are left out (" + model.unreadableRows + ")");
  if (model.depth !== null) add("water line at Z = " + fmt(model.depth) + " (the water depth) and seabed at Z = 0: " +
      "assumed, with Z measured up from the seabed; a seabed profile or surface is not drawn");
  else add("no water depth given: no water line or seabed drawn");
  if (model.vessels.length) add("\u25B2 vessel at its initial position (" + model.vessels.length + ")");
  if (model.thinned) add("thinned: the model has more than 20,000 points; only part of its nodes and elements is drawn");
  add("each axis is scaled to fit on its own; auxiliary geometry, attachments, buoys and floating bodies are not drawn");
  return ul;
}

function buildDetail(r) {
  var box = el("div", "detail");
  if (!r.opened) box.appendChild(el("p", "problem", r.problem));
  if (r.title) { var p = el("p", "title"); p.appendChild(el("b", null, "Title: ")); p.appendChild(el("span", null, r.title)); box.appendChild(p); }
  r.outputs.forEach(function (o) {
    box.appendChild(el("h3", "output", o.name + (o.side ? " (written beside the outputs)" : "") +
                       ": " + plural(o.errors, "error", "errors") + ", " + plural(o.warnings, "warning", "warnings")));
    if (!o.written && o.problem) box.appendChild(el("p", "problem", o.problem));
    box.appendChild(diagnosticList(o.diagnostics, false));
  });
  if (r.opened) {
    box.appendChild(el("h3", "findings", "What the reader found in the input: " +
                       plural(r.inputErrors, "error", "errors") + ", " + plural(r.inputWarnings, "warning", "warnings")));
    box.appendChild(diagnosticList(r.findings, true));
  }
  if (r.model) {
    box.appendChild(el("h3", "model", "The model as read"));
    var figures = el("div", "figures");
    figures.appendChild(drawView(r.model, 0, 2, "side", "Side view (X against Z)"));
    figures.appendChild(drawView(r.model, 0, 1, "plan", "Plan (X against Y)"));
    box.appendChild(figures);
    box.appendChild(legend(r.model));
  }
  return box;
}

function openRow(r, open) {
  if (open === undefined) open = !r.detail;
  if (open && !r.detail) {
    r.detail = buildDetail(r);
    r.detail.hidden = r.tr.hidden;
    r.tr.parentNode.insertBefore(r.detail, r.tr.nextSibling);
    r.tr.classList.add("open");
  } else if (!open && r.detail) {
    r.detail.remove();
    r.detail = null;
    r.tr.classList.remove("open");
  }
}
body.addEventListener("click", function (event) {
  if (event.target.closest("a")) return;
  var tr = event.target.closest(".input");
  if (!tr) return;
  var r = inputs[+tr.dataset.index];
  openRow(r);
  if (r.detail) history.replaceState(null, "", "#open=" + encodeURIComponent(r.input));
});

// "#open=NAME" opens the row of the input NAME (as given, or its file name).
function openFromFragment() {
  var m = /^#open=(.*)$/.exec(location.hash);
  if (!m) return;
  var name;
  try { name = decodeURIComponent(m[1]); } catch (e) { return; }
  var r = inputs.filter(function (x) { return x.input === name; })[0] ||
          inputs.filter(function (x) { return x.name === name; })[0];
  if (!r) return;
  if (r.tr.hidden) { filterBox.value = ""; severityBox.value = "all"; applyFilter(); }
  openRow(r, true);
  r.tr.scrollIntoView({ block: "start" });
}
window.addEventListener("hashchange", openFromFragment);
applyFilter();
openFromFragment();
document.body.dataset.readyMs = String(Math.round(performance.now()));
document.body.dataset.ready = "1";
})();
</script>
</body>
</html>
)KV3DPAGE";

}  // namespace kv3d::cli
