// Writes the script library "js.dat" of the resources folder from its
// readable sources in resources/src/jslib: library.json lists the scripts
// in picker order, each with its code and head HTML in files of that
// folder, its parameters and the files published with it. The program
// drops every line break and tab of js.dat before it reads it, so every
// text that keeps its lines is written Base64.
'use strict';

const fs = require('fs');
const path = require('path');

function attribute(text)
{
   return String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

function base64(file)
{
   return fs.readFileSync(file).toString('base64');
}

function scriptLibrary(folder)
{
   const index = JSON.parse(fs.readFileSync(path.join(folder, 'library.json'), 'utf8'));
   const lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<JAVASCRIPTS>'];
   for (const script of index.scripts)
   {
      let line = '<JAVASCRIPT name="' + attribute(script.name) + '" description="' + attribute(script.description) +
         '" copyright="' + attribute(script.copyright) + '" usediv="' + attribute(script.usediv) + '"';
      if (script.header)
         line += ' header="' + base64(path.join(folder, script.header)) + '"';
      line += ' code="' + base64(path.join(folder, script.code)) + '">';
      lines.push(line);
      for (const param of script.params || [])
      {
         let p = '<PARAM name="' + attribute(param.name) + '" type="' + attribute(param.type) + '" var="' +
            attribute(param.var) + '" value="' + attribute(param.value) + '"';
         if (param.enum !== undefined)
            p += ' enum="' + attribute(param.enum) + '"';
         lines.push(p + '/>');
      }
      for (const resource of script.resources || [])
         lines.push('<RESOURCE name="' + attribute(resource) + '">' + base64(path.join(folder, resource)) + '</RESOURCE>');
      lines.push('</JAVASCRIPT>');
   }
   lines.push('</JAVASCRIPTS>');
   return lines.join('\n') + '\n';
}

module.exports = { scriptLibrary };
