#!/usr/bin/env node
// Builds the resources folder that the program and the tests use:
//   node scripts/build-site-library.js SOURCE_ROOT OUTPUT_FOLDER
// The program's own resource files (SOURCE_ROOT/resources, without src/) are
// mirrored into OUTPUT_FOLDER, and OUTPUT_FOLDER/library receives the script
// files that published sites include, under the names the pages link: jQuery
// in its three versions, the jQuery UI components and effects minified, the
// datepicker's regional settings as they come,
// SWFObject, and the program's own scripts (resources/src) minified.
// OUTPUT_FOLDER/themeroller receives the standard jQuery UI themes, one
// folder each, in the layout pages link ("<theme>/jquery.ui.all.css"); the
// program copies them into the user's theme folder at start-up.
// A file is written only when its content changed, so builds stay incremental.
'use strict';

const fs = require('fs');
const path = require('path');

const sourceRoot = path.resolve(process.argv[2] || '.');
const output = path.resolve(process.argv[3] || path.join(sourceRoot, 'build', 'resources'));
const modules = path.join(sourceRoot, 'node_modules');
const library = path.join(output, 'library');

function fail(message)
{
   console.error('build-site-library: ' + message);
   process.exit(1);
}

if (!fs.existsSync(path.join(modules, 'terser')))
   fail('node_modules is missing; run "npm ci" (make build does) in ' + sourceRoot);

const { minify } = require(path.join(modules, 'terser'));

function writeIfChanged(file, content)
{
   const bytes = Buffer.isBuffer(content) ? content : Buffer.from(content, 'utf8');
   if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes))
      return;
   fs.mkdirSync(path.dirname(file), { recursive: true });
   fs.writeFileSync(file, bytes);
}

function read(relative)
{
   const file = path.join(modules, relative);
   if (!fs.existsSync(file))
      fail('missing ' + file + '; run "npm ci"');
   return fs.readFileSync(file, 'utf8');
}

// The packages' CommonJS glue (require lines, module.exports) has no place in a browser.
function browserScript(text)
{
   const banner = text.indexOf('/*!');
   if (banner > 0 && /require\(/.test(text.substring(0, banner)))
      text = text.substring(banner);
   return text.replace(/;?\s*module\.exports\s*=\s*[A-Za-z_$][\w$]*\s*;?\s*$/, ';\n');
}

function withoutSourceMap(text)
{
   return text.replace(/\n?\/\/[#@] sourceMappingURL=.*\s*$/, '\n');
}

async function minified(text, name)
{
   const result = await minify(browserScript(text),
      { compress: true, mangle: true, format: { comments: /^!/ } });
   if (!result.code)
      fail('terser produced nothing for ' + name);
   return result.code + '\n';
}

function mirror(from, to)
{
   if (!fs.existsSync(from))
      return;
   for (const entry of fs.readdirSync(from, { withFileTypes: true }))
   {
      const source = path.join(from, entry.name);
      const target = path.join(to, entry.name);
      if (entry.isDirectory())
      {
         if (source !== path.join(sourceRoot, 'resources', 'src'))
            mirror(source, target);
      }
      else if (entry.isFile())
      {
         writeIfChanged(target, fs.readFileSync(source));
      }
   }
}

const uiComponents = ['core', 'widget', 'mouse', 'position', 'accordion', 'autocomplete', 'button',
   'datepicker', 'dialog', 'draggable', 'droppable', 'menu', 'progressbar', 'resizable',
   'selectable', 'slider', 'sortable', 'spinner', 'tabs', 'tooltip'];
const uiEffects = ['blind', 'bounce', 'clip', 'drop', 'explode', 'fade', 'fold', 'highlight',
   'pulsate', 'scale', 'shake', 'slide', 'transfer'];

// The standard themes of the package: each gets the component sheets of
// the base theme (jquery.ui.all.css imports them) beside its own
// jquery.ui.theme.css and the pictures that one names.
const uiThemeCount = 24;
const uiComponentSheetCount = 16;

// The template of the program's theme writer.
const themeTemplateName = 'ui-lightness';

// The selector groups the theme writer replaces, each as the writer finds
// it at the start of a line (with the "{" or the declarations it looks for).
const themeWriterGroups = [
   '.ui-widget .ui-widget {',
   '.ui-widget {',
   '.ui-widget input, .ui-widget select, .ui-widget textarea, .ui-widget button {',
   '.ui-widget-content {',
   '.ui-widget-content a {',
   '.ui-widget-header {',
   '.ui-widget-header a {',
   '.ui-state-default, .ui-widget-content .ui-state-default, .ui-widget-header .ui-state-default {',
   '.ui-state-default a, .ui-state-default a:link, .ui-state-default a:visited {',
   '.ui-state-hover, .ui-widget-content .ui-state-hover, .ui-widget-header .ui-state-hover, .ui-state-focus, ' +
      '.ui-widget-content .ui-state-focus, .ui-widget-header .ui-state-focus {',
   '.ui-state-hover a, .ui-state-hover a:hover {',
   '.ui-state-active, .ui-widget-content .ui-state-active, .ui-widget-header .ui-state-active {',
   '.ui-state-active a, .ui-state-active a:link, .ui-state-active a:visited {',
   '.ui-icon {',
   '.ui-widget-content .ui-icon {',
   '.ui-widget-header .ui-icon {',
   '.ui-state-default .ui-icon {',
   '.ui-state-hover .ui-icon, .ui-state-focus .ui-icon {',
   '.ui-state-active .ui-icon {',
   '.ui-state-highlight, .ui-widget-content .ui-state-highlight, .ui-widget-header .ui-state-highlight  {',
   '.ui-state-error, .ui-widget-content .ui-state-error, .ui-widget-header .ui-state-error {',
   '.ui-corner-tl {', '.ui-corner-tr {', '.ui-corner-bl {', '.ui-corner-br {', '.ui-corner-top {',
   '.ui-corner-bottom {', '.ui-corner-right {', '.ui-corner-left {', '.ui-corner-all {',
   '.ui-state-hover a:link, .ui-state-hover a:visited, .ui-state-focus a, .ui-state-focus a:hover, ' +
      '.ui-state-focus a:link, .ui-state-focus a:visited {',
];

// npm's theme sheet in the writer's layout: the same rules, one rule a line,
// each selector group the writer replaces on a line of its own (a combined
// rule such as the corner classes' is split per group, the declarations a
// group gets from several rules joined on its first line). Comments stay
// where they are; the licence header stays as it is.
function themeTemplateSheet(text)
{
   const groups = themeWriterGroups.map((head) =>
   {
      const selectors = head.slice(0, head.indexOf('{')).split(',').map((s) => s.trim());
      return { head, selectors, key: selectors.slice().sort().join('|'), declarations: [], line: -1 };
   });
   const lines = [];
   const tokens = /\/\*[\s\S]*?\*\/|([^{}\/]+)\{([^{}]*)\}/g;
   let match;
   let last = 0;
   while ((match = tokens.exec(text)) !== null)
   {
      if (text.slice(last, match.index).trim() !== '')
         throw new Error('unexpected text in the theme sheet: ' + text.slice(last, match.index));
      last = tokens.lastIndex;
      if (match[1] === undefined)
      {
         // The first comment is the licence; later ones on one line each.
         lines.push(lines.length === 0 ? match[0] : match[0].replace(/\s*\n\s*/g, ' '));
         continue;
      }
      const selectors = match[1].split(',').map((s) => s.trim()).filter((s) => s !== '');
      const declarations = match[2].replace(/\/\*[\s\S]*?\*\//g, '').split(';').map((d) => d.trim()).filter((d) => d !== '');
      let rest = selectors.slice();
      for (const group of groups)
      {
         if (!group.selectors.every((s) => rest.includes(s)))
            continue;
         rest = rest.filter((s) => !group.selectors.includes(s));
         group.declarations.push(...declarations);
         if (group.line < 0)
         {
            group.line = lines.length;
            lines.push(group);
         }
      }
      if (rest.length)
         lines.push(rest.join(', ') + ' { ' + declarations.join('; ') + '; }');
   }
   if (text.slice(last).trim() !== '')
      throw new Error('unexpected text at the end of the theme sheet');
   for (const group of groups)
   {
      if (group.line < 0 && !group.head.startsWith('.ui-state-hover a:link'))
         throw new Error('the theme sheet lacks ' + group.head);
   }
   return lines.map((line) =>
   {
      if (typeof line === 'string')
         return line;
      // The writer's icon line carries the icon size before the picture.
      const head = line.head === '.ui-icon {' ? '.ui-icon {' : line.head;
      return head + ' ' + line.declarations.join('; ') + '; }';
   }).join('\n') + '\n';
}

function writeThemes()
{
   const themes = path.join(modules, 'jquery-ui', 'themes');
   const base = path.join(themes, 'base');
   if (!fs.existsSync(base))
      fail('missing ' + base + '; run "npm ci"');
   const sheets = fs.readdirSync(base).filter((name) =>
      /^jquery\.ui\.[a-z]+\.css$/.test(name) && name !== 'jquery.ui.theme.css').sort();
   if (sheets.length !== uiComponentSheetCount)
      fail('expected ' + uiComponentSheetCount + ' component sheets in ' + base + ', found ' + sheets.length);
   const names = fs.readdirSync(themes, { withFileTypes: true })
      .filter((entry) => entry.isDirectory() && entry.name !== 'base').map((entry) => entry.name).sort();
   if (names.length !== uiThemeCount)
      fail('expected ' + uiThemeCount + ' themes in ' + themes + ', found ' + names.length);
   for (const name of names)
   {
      const from = path.join(themes, name);
      const to = path.join(output, 'themeroller', name);
      for (const sheet of sheets)
         writeIfChanged(path.join(to, sheet), fs.readFileSync(path.join(base, sheet)));
      const theme = path.join(from, 'jquery.ui.theme.css');
      const images = path.join(from, 'images');
      if (!fs.existsSync(theme) || !fs.existsSync(images))
         fail('the theme ' + name + ' lacks jquery.ui.theme.css or images/ in ' + from);
      // The template that written themes are made from is rewritten line by
      // line: its sheet is laid out one rule a line (themeTemplateSheet).
      const sheet = fs.readFileSync(theme);
      writeIfChanged(path.join(to, 'jquery.ui.theme.css'),
         name === themeTemplateName ? themeTemplateSheet(sheet.toString('utf8')) : sheet);
      for (const picture of fs.readdirSync(images, { withFileTypes: true }))
      {
         if (picture.isFile())
            writeIfChanged(path.join(to, 'images', picture.name), fs.readFileSync(path.join(images, picture.name)));
      }
   }
}

// The program's own scripts whose published name is not "<name>.min.js".
const ownNames = { 'jquery.2dtransform.js': 'jquery.2dtransform.js', 'jscookmenu.js': 'jscookmenu.js' };

async function main()
{
   mirror(path.join(sourceRoot, 'resources'), output);

   writeIfChanged(path.join(library, 'jquery-1.7.2.min.js'),
      await minified(read('jquery-1.7.2/tmp/jquery.js'), 'jQuery 1.7.2'));
   writeIfChanged(path.join(library, 'jquery-1.11.2.min.js'),
      withoutSourceMap(read('jquery-1.11.2/dist/jquery.min.js')));
   writeIfChanged(path.join(library, 'jquery-2.1.3.min.js'),
      withoutSourceMap(read('jquery-2.1.3/dist/jquery.min.js')));

   for (const name of uiComponents)
      writeIfChanged(path.join(library, 'jquery.ui.' + name + '.min.js'),
         await minified(read('jquery-ui/' + name + '.js'), name));
   writeIfChanged(path.join(library, 'jquery.ui.effect.min.js'),
      await minified(read('jquery-ui/effect.js'), 'effect'));
   for (const name of uiEffects)
      writeIfChanged(path.join(library, 'jquery.ui.effect-' + name + '.min.js'),
         await minified(read('jquery-ui/effect-' + name + '.js'), 'effect-' + name));

   // The datepicker's regional settings, published under their own names
   // beside the components (jquery.ui.datepicker-fr.js, ...).
   const regional = path.join(modules, 'jquery-ui-datepicker-with-i18n', 'ui', 'i18n');
   if (!fs.existsSync(regional))
      fail('missing ' + regional + '; run "npm ci"');
   for (const name of fs.readdirSync(regional).sort())
      if (/^jquery\.ui\.datepicker-[A-Za-z-]+\.js$/.test(name))
         writeIfChanged(path.join(library, name), fs.readFileSync(path.join(regional, name)));

   writeIfChanged(path.join(library, 'swfobject.js'), browserScript(read('swfobject/index.js')));

   // The news viewer cleans the summaries of fetched feeds with DOMPurify.
   writeIfChanged(path.join(library, 'purify.min.js'), withoutSourceMap(read('dompurify/dist/purify.min.js')));

   writeThemes();

   // The script library, written from its readable sources.
   const scripts = path.join(sourceRoot, 'resources', 'src', 'jslib');
   if (fs.existsSync(scripts))
      writeIfChanged(path.join(output, 'js.dat'), require('./build-script-library.js').scriptLibrary(scripts));

   // The program's icons are drawn from the Tabler set: its licence goes with them.
   writeIfChanged(path.join(output, 'licenses', 'tabler-icons.txt'), read('@tabler/icons/LICENSE'));

   // The mailer library of the form processor, from Debian's libphp-phpmailer
   // (which installs it under libphp-phpmailer/src).
   const mailer = ['/usr/share/php/libphp-phpmailer/src', '/usr/share/php/PHPMailer/src']
      .find((folder) => fs.existsSync(path.join(folder, 'PHPMailer.php'))) || '/usr/share/php/libphp-phpmailer/src';
   for (const name of ['PHPMailer.php', 'SMTP.php', 'Exception.php'])
      if (fs.existsSync(path.join(mailer, name)))
         writeIfChanged(path.join(library, 'phpmailer', name), fs.readFileSync(path.join(mailer, name)));

   const own = path.join(sourceRoot, 'resources', 'src');
   if (fs.existsSync(own))
   {
      for (const name of fs.readdirSync(own).sort())
      {
         // Our own style sheets are published as written.
         if (name.endsWith('.css'))
            writeIfChanged(path.join(library, name), fs.readFileSync(path.join(own, name)));
         if (!name.endsWith('.js'))
            continue;
         const published = ownNames[name] || name.replace(/\.js$/, '.min.js');
         writeIfChanged(path.join(library, published),
            await minified(fs.readFileSync(path.join(own, name), 'utf8'), name));
      }
   }
}

main().catch((error) => fail(String(error && error.stack || error)));
