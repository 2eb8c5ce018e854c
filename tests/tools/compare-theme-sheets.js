#!/usr/bin/env node
// Compares two jQuery UI theme sheets rule by rule after parsing them with
// css-tree: each sheet becomes, per single selector, the declarations it gets
// (a later declaration of a property wins, as in the cascade of one sheet).
//   node compare-theme-sheets.js exact WRITTEN STOCK
//     every selector and every declaration of both must be the same;
//   node compare-theme-sheets.js theme WRITTEN STOCK
//     no stock selector may be missing, and for each stock selector the
//     colours, borders, radii, the icon sheet's colour, the first font family
//     and the background colour must be the same.
// Prints a JSON list of the differences; exit code 1 when there are any.
'use strict';

const fs = require('fs');
const csstree = require('css-tree');
const { exitWhenWritten } = require('./exit-when-written.js');

function flatten(file)
{
   const ast = csstree.parse(fs.readFileSync(file, 'utf8'), { parseValue: false, parseRulePrelude: false });
   const rules = new Map();
   csstree.walk(ast, {
      visit: 'Rule',
      enter(node)
      {
         const prelude = csstree.generate(node.prelude);
         const selectors = prelude.split(',').map((s) => s.trim().replace(/\s+/g, ' ')).filter((s) => s);
         const declarations = [];
         node.block.children.forEach((d) =>
         {
            if (d.type === 'Declaration')
               declarations.push([d.property.toLowerCase(), csstree.generate(d.value).trim().replace(/\s+/g, ' ')]);
         });
         for (const selector of selectors)
         {
            if (!rules.has(selector))
               rules.set(selector, new Map());
            for (const [property, value] of declarations)
               rules.get(selector).set(property, value);
         }
      },
   });
   return rules;
}

function colourOf(value)
{
   const match = /#([0-9a-fA-F]{6}|[0-9a-fA-F]{3})\b/.exec(value || '');
   if (!match)
      return undefined;
   let hex = match[1].toLowerCase();
   if (hex.length === 3)
      hex = hex.split('').map((c) => c + c).join('');
   return '#' + hex;
}

// What the theme comparison looks at of one selector's declarations.
function facts(declarations)
{
   const out = {};
   const border = declarations.get('border');
   if (border)
   {
      const parts = border.split(' ');
      out['border-width'] = parts[0];
      out['border-style'] = parts[1];
      out['border-color'] = colourOf(border);
   }
   for (const [property, value] of declarations)
   {
      if (property === 'color')
         out.color = colourOf(value) || value;
      else if (/^border-(top|bottom)-(left|right)-radius$/.test(property))
         out[property] = value;
      else if (property === 'border-radius')
      {
         for (const corner of ['top-left', 'top-right', 'bottom-left', 'bottom-right'])
            out['border-' + corner + '-radius'] = value;
      }
      else if (property === 'background' || property === 'background-color')
      {
         const colour = colourOf(value);
         if (colour)
            out['background-color'] = colour;
      }
      if ((property === 'background' || property === 'background-image') && /ui-icons_/.test(value))
         out['icon-sheet'] = /ui-icons_([0-9a-f]{6})/i.exec(value)[1].toLowerCase();
      else if (property === 'font-family')
         out['font-family'] = value.split(',')[0].replace(/["']/g, '').trim();
   }
   return out;
}

const [mode, writtenFile, stockFile] = process.argv.slice(2);
const written = flatten(writtenFile);
const stock = flatten(stockFile);
const differences = [];
for (const [selector, declarations] of stock)
{
   if (!written.has(selector))
   {
      differences.push({ selector, missing: true });
      continue;
   }
   const mine = written.get(selector);
   if (mode === 'exact')
   {
      const a = JSON.stringify([...declarations].sort());
      const b = JSON.stringify([...mine].sort());
      if (a !== b)
         differences.push({ selector, stock: a, written: b });
      continue;
   }
   const want = facts(declarations);
   const got = facts(mine);
   for (const key of Object.keys(want))
   {
      if (want[key] !== got[key])
         differences.push({ selector, property: key, stock: want[key], written: got[key] });
   }
}
if (mode === 'exact')
{
   for (const selector of written.keys())
   {
      if (!stock.has(selector))
         differences.push({ selector, extra: true });
   }
}
process.stdout.write(JSON.stringify({ selectors: stock.size, differences }, null, 1) + '\n');
exitWhenWritten(differences.length ? 1 : 0);
