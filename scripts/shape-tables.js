#!/usr/bin/env node
// Writes objects/shape/ShapeTables.cpp from the shape drawings in
// resources/src/shapes:
//   node scripts/shape-tables.js [SOURCE_ROOT]
// A drawing "POLY_<name>.svg" holds one figure of a point table. Its
// data-count is the number of points the table must have and data-kind says
// how the shape takes it: "lines" (a polygon) or "bezier" (a chain of cubic
// curves, 3k + 1 points). Curves and arcs are turned into cubic curves, lines
// are split at their middle and curves in halves until the table has its
// count; data-fit="m" scales the figure into its viewBox less a margin of m.
// A drawing "type-NNN-<name>.svg" holds the path strings of one shape type in
// a 24 x 24 box, one string per <path>, written with absolute M, L, C and z
// only, the only commands the shape reads.
'use strict';

const fs = require('fs');
const path = require('path');

const root = path.resolve(process.argv[2] || path.join(__dirname, '..'));
const svgpath = require(path.join(root, 'node_modules', 'svgpath'));
const folder = path.join(root, 'resources', 'src', 'shapes');
const output = path.join(root, 'objects', 'shape', 'ShapeTables.cpp');

function fail(message)
{
   console.error('shape-tables: ' + message);
   process.exit(1);
}

function attribute(text, name)
{
   const match = new RegExp('\\b' + name + '="([^"]*)"').exec(text);
   return match ? match[1] : null;
}

function paths(text)
{
   const list = [];
   const re = /<path\s+d="([^"]*)"/g;
   let match;
   while ((match = re.exec(text)))
      list.push(match[1]);
   return list;
}

// The figures of a path as lists of absolute cubic segments:
// { start: [x, y], segments: [[c1x, c1y, c2x, c2y, x, y, isLine], ...], closed }.
function figures(d)
{
   const result = [];
   let figure = null;
   let x = 0, y = 0;
   const line = (tx, ty) =>
   {
      figure.segments.push([x + (tx - x) / 3, y + (ty - y) / 3, x + 2 * (tx - x) / 3, y + 2 * (ty - y) / 3, tx, ty,
         true]);
      x = tx; y = ty;
   };
   svgpath(d).abs().unshort().unarc().iterate((segment) =>
   {
      const command = segment[0];
      switch (command)
      {
      case 'M':
         figure = { start: [segment[1], segment[2]], segments: [], closed: false };
         result.push(figure);
         x = segment[1]; y = segment[2];
         break;
      case 'L': line(segment[1], segment[2]); break;
      case 'H': line(segment[1], y); break;
      case 'V': line(x, segment[1]); break;
      case 'C':
         figure.segments.push([segment[1], segment[2], segment[3], segment[4], segment[5], segment[6], false]);
         x = segment[5]; y = segment[6];
         break;
      case 'Q':
      {
         const qx = segment[1], qy = segment[2], ex = segment[3], ey = segment[4];
         figure.segments.push([x + 2 / 3 * (qx - x), y + 2 / 3 * (qy - y), ex + 2 / 3 * (qx - ex),
            ey + 2 / 3 * (qy - ey), ex, ey, false]);
         x = ex; y = ey;
         break;
      }
      case 'Z':
      case 'z':
         if (Math.hypot(x - figure.start[0], y - figure.start[1]) > 1e-6)
            line(figure.start[0], figure.start[1]);
         figure.closed = true;
         x = figure.start[0]; y = figure.start[1];
         break;
      default:
         fail('unexpected command ' + command + ' in ' + d);
      }
   });
   return result;
}

function split(from, segment)
{
   const [c1x, c1y, c2x, c2y, x, y, isLine] = segment;
   const mid = (a, b) => [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2];
   const p0 = from, p1 = [c1x, c1y], p2 = [c2x, c2y], p3 = [x, y];
   const a = mid(p0, p1), b = mid(p1, p2), c = mid(p2, p3), ab = mid(a, b), bc = mid(b, c), m = mid(ab, bc);
   return [[a[0], a[1], ab[0], ab[1], m[0], m[1], isLine], [bc[0], bc[1], c[0], c[1], x, y, isLine]];
}

function pointTable(file, text)
{
   const name = attribute(text, 'data-table');
   const count = Number(attribute(text, 'data-count'));
   const kind = attribute(text, 'data-kind');
   const box = attribute(text, 'viewBox').split(/\s+/).map(Number);
   const fit = attribute(text, 'data-fit');
   const list = paths(text);
   if (list.length !== 1)
      fail(file + ': a table is one <path>');
   const all = figures(list[0]);
   if (all.length !== 1)
      fail(file + ': a table is one figure');
   const figure = all[0];
   let points;
   if (kind === 'lines')
   {
      let corners = [figure.start];
      for (const segment of figure.segments)
         corners.push([segment[4], segment[5]]);
      // The closing line back to the start is the table's own.
      const last = corners[corners.length - 1];
      if (Math.hypot(last[0] - figure.start[0], last[1] - figure.start[1]) < 1e-6)
         corners.pop();
      while (corners.length < count)
      {
         let longest = 0, at = 0;
         for (let i = 0; i < corners.length; ++i)
         {
            const p = corners[i], q = corners[(i + 1) % corners.length];
            const length = Math.hypot(q[0] - p[0], q[1] - p[1]);
            if (length > longest) { longest = length; at = i; }
         }
         const p = corners[at], q = corners[(at + 1) % corners.length];
         corners.splice(at + 1, 0, [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2]);
      }
      points = corners;
   }
   else if (kind === 'bezier')
   {
      if ((count - 1) % 3 !== 0)
         fail(file + ': a curve table has 3k + 1 points');
      const segments = figure.segments;
      while (segments.length < (count - 1) / 3)
      {
         let longest = -1, at = 0;
         let from = figure.start;
         for (let i = 0; i < segments.length; ++i)
         {
            const s = segments[i];
            const length = Math.hypot(s[4] - from[0], s[5] - from[1]);
            if (length > longest) { longest = length; at = i; }
            from = [s[4], s[5]];
         }
         const before = at === 0 ? figure.start : [segments[at - 1][4], segments[at - 1][5]];
         segments.splice(at, 1, ...split(before, segments[at]));
      }
      points = [figure.start];
      for (const s of segments)
         points.push([s[0], s[1]], [s[2], s[3]], [s[4], s[5]]);
   }
   else
   {
      fail(file + ': data-kind is "lines" or "bezier"');
   }
   if (points.length !== count)
      fail(file + ': ' + points.length + ' points for a table of ' + count);
   if (fit !== null)
   {
      const margin = Number(fit);
      const xs = points.map((p) => p[0]), ys = points.map((p) => p[1]);
      const minX = Math.min(...xs), maxX = Math.max(...xs), minY = Math.min(...ys), maxY = Math.max(...ys);
      const scale = Math.min((box[2] - 2 * margin) / (maxX - minX), (box[3] - 2 * margin) / (maxY - minY));
      const offX = (box[2] - (maxX - minX) * scale) / 2, offY = (box[3] - (maxY - minY) * scale) / 2;
      points = points.map((p) => [(p[0] - minX) * scale + offX, (p[1] - minY) * scale + offY]);
   }
   points = points.map((p) => [Math.round(p[0]), Math.round(p[1])]);
   for (const p of points)
   {
      if (p[0] < 0 || p[1] < 0 || p[0] > box[2] || p[1] > box[3])
         fail(file + ': point ' + p + ' lies outside the box ' + box[2] + ' x ' + box[3]);
   }
   return { name, count, points };
}

function number(value)
{
   const text = (Math.round(value * 10000) / 10000).toString();
   return text === '-0' ? '0' : text;
}

function pathStrings(file, text)
{
   const type = Number(attribute(text, 'data-type'));
   const name = attribute(text, 'data-name');
   const strings = [];
   for (const d of paths(text))
   {
      const tokens = [];
      for (const figure of figures(d))
      {
         tokens.push('M', number(figure.start[0]) + ',' + number(figure.start[1]));
         for (const s of figure.segments)
         {
            if (s[6])
               tokens.push('L', number(s[4]) + ',' + number(s[5]));
            else
               tokens.push('C', number(s[0]) + ',' + number(s[1]), number(s[2]) + ',' + number(s[3]),
                  number(s[4]) + ',' + number(s[5]));
         }
         if (figure.closed)
            tokens.push('z');
      }
      strings.push(tokens.join(' '));
   }
   return { type, name, strings };
}

const files = fs.readdirSync(folder).filter((f) => f.endsWith('.svg')).sort();
const tables = [];
const types = [];
for (const file of files)
{
   const text = fs.readFileSync(path.join(folder, file), 'utf8');
   if (file.startsWith('POLY_'))
      tables.push(pointTable(file, text));
   else if (file.startsWith('type-'))
      types.push(pathStrings(file, text));
}
types.sort((a, b) => a.type - b.type);

let out = '';
out += '// Generated by scripts/shape-tables.js from the drawings in resources/src/shapes;\n';
out += '// edit the drawings and run the script again instead of editing this file.\n';
out += '#include "objects/shape/ShapeTables.h"\n\n';
out += 'namespace shapetables\n{\n';
for (const table of tables)
{
   out += 'const wxPoint ' + table.name + '[' + table.count + '] = {\n';
   for (let i = 0; i < table.points.length; i += 8)
      out += '    ' + table.points.slice(i, i + 8).map((p) => '{' + p[0] + ', ' + p[1] + '}').join(', ') + ',\n';
   out += '};\n';
}
out += '\nconst SPathStrings kAuthoredPaths[] = {\n';
for (const type of types)
{
   out += '    {' + type.type + ', // ' + type.name + '\n     {';
   out += type.strings.map((s) => 'L"' + s + '"').join(',\n      ');
   out += '}},\n';
}
out += '};\nconst int kAuthoredPathCount = ' + types.length + ';\n} // namespace shapetables\n';
fs.writeFileSync(output, out);

let header = '';
header += '// Generated by scripts/shape-tables.js; the tables of shapetables are the\n';
header += '// point tables and path strings drawn in resources/src/shapes.\n';
header += '#pragma once\n\n#include <wx/gdicmn.h>\n\nnamespace shapetables\n{\n';
for (const table of tables)
   header += 'extern const wxPoint ' + table.name + '[' + table.count + '];\n';
header += '\n// The path strings of one shape type, in the order they are appended.\n';
header += 'struct SPathStrings\n{\n    int type;\n    const wchar_t* strings[4];\n};\n';
header += 'extern const SPathStrings kAuthoredPaths[];\nextern const int kAuthoredPathCount;\n} // namespace shapetables\n';
fs.writeFileSync(output.replace(/\.cpp$/, '.h'), header);
console.log('shape-tables: ' + tables.length + ' tables, ' + types.length + ' types with path strings');
