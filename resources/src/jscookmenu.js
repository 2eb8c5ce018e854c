/*!
 * Brisel drop-down menu script.
 * cmDrawFromText(id, orientation, theme, prefix) reads the hidden list
 * inside the element with that id (an item is an li holding a link or a
 * span, an empty li is a separator, a nested ul is a sub menu) and builds
 * beside it the menu: tables and rows whose classes are the prefix followed
 * by MenuOuter, Menu, MainItem, MainItemText ... as the theme's style sheet
 * styles them, with Hover and Active forms while the pointer is over an
 * item or presses it.
 * orientation: "h" or "v" for the bar, then "b" or "u" (sub menus open
 * below or above) and "r" or "l" (towards the right or the left).
 * theme: { mainFolderLeft, mainFolderRight, mainItemLeft, mainItemRight,
 *          folderLeft, folderRight, itemLeft, itemRight (HTML), delay (ms),
 *          offsetHMainAdjust, offsetVMainAdjust, offsetSubAdjust ([x, y]),
 *          effect (new CMFadingEffect(...) or new CMSlidingEffect(...)) }
 * The separators come from the variables "cm" + prefix + "HSplit",
 * "MainHSplit" and "MainVSplit": [_cmNoClick, '<td ...>...</td>'].
 * Sub menus open on hover after the delay, on click and by the keys; they
 * close when the pointer leaves the menu, on Escape and on a click
 * elsewhere. Items take the focus; the arrow keys move it, Enter and Space
 * choose.
 */
var _cmNoClick = { noClick: true };

/* Fades a sub menu in: showSpeed and hideSpeed in percent per step. */
function CMFadingEffect(showSpeed, hideSpeed)
{
   this.showSpeed = Math.max(1, showSpeed || 30);
   this.hideSpeed = Math.max(1, hideSpeed || 50);
}

CMFadingEffect.prototype.show = function (element)
{
   var step = this.showSpeed / 100;
   var opacity = 0;
   clearInterval(element._cmTimer);
   element.style.opacity = '0';
   element._cmTimer = setInterval(function ()
   {
      opacity = Math.min(1, opacity + step);
      element.style.opacity = String(opacity);
      if (opacity >= 1)
      {
         clearInterval(element._cmTimer);
         element.style.opacity = '';
      }
   }, 20);
};

CMFadingEffect.prototype.stop = function (element)
{
   clearInterval(element._cmTimer);
   element.style.opacity = '';
};

/* Slides a sub menu open: speed in pixels per step. */
function CMSlidingEffect(speed)
{
   this.speed = Math.max(1, speed || 8);
}

CMSlidingEffect.prototype.show = function (element)
{
   var speed = this.speed;
   var height = element.offsetHeight;
   var shown = 0;
   clearInterval(element._cmTimer);
   element.style.clipPath = 'inset(0 0 100% 0)';
   element._cmTimer = setInterval(function ()
   {
      shown = Math.min(height, shown + speed);
      var hidden = height > 0 ? 100 - (shown * 100 / height) : 0;
      element.style.clipPath = 'inset(0 0 ' + hidden + '% 0)';
      if (shown >= height)
      {
         clearInterval(element._cmTimer);
         element.style.clipPath = '';
      }
   }, 10);
};

CMSlidingEffect.prototype.stop = function (element)
{
   clearInterval(element._cmTimer);
   element.style.clipPath = '';
};

function cmDrawFromText(id, orientation, theme, prefix)
{
   'use strict';
   var holder = document.getElementById(id);
   if (!holder)
      return;
   var list = holder.tagName === 'UL' ? holder : null;
   for (var c = holder.firstElementChild; c && !list; c = c.nextElementSibling)
      if (c.tagName === 'UL')
         list = c;
   if (!list)
      return;
   theme = theme || {};
   prefix = String(prefix || '');
   orientation = String(orientation || 'hbr');
   var horizontal = orientation.charAt(0) !== 'v';
   var below = orientation.charAt(1) !== 'u';
   var toRight = orientation.charAt(2) !== 'l';
   var delay = typeof theme.delay === 'number' ? Math.max(0, theme.delay) : 100;
   var effect = theme.effect && typeof theme.effect.show === 'function' ? theme.effect : null;

   function themeHtml(name)
   {
      return typeof theme[name] === 'string' ? theme[name] : '';
   }

   function splitHtml(name, fallback)
   {
      var split = window['cm' + prefix + name];
      if (split && split.length > 1 && typeof split[1] === 'string')
         return split[1];
      return fallback;
   }

   // ---- Reading the hidden list ----

   function read(ul, depth)
   {
      var items = [];
      for (var li = ul.firstElementChild; li; li = li.nextElementSibling)
      {
         if (li.tagName !== 'LI')
            continue;
         var link = null, label = null, sub = null;
         for (var child = li.firstElementChild; child; child = child.nextElementSibling)
         {
            if (child.tagName === 'A' && !link)
               link = child;
            else if (child.tagName === 'SPAN' && child.textContent !== '' && !label)
               label = child;
            else if (child.tagName === 'UL' && !sub)
               sub = child;
         }
         if (!link && !label && !sub && li.textContent.replace(/\s+/g, '') === '')
         {
            items.push({ separator: true });
            continue;
         }
         var text = (link || label || li).textContent;
         items.push({
            text: text.replace(/^[\r\n]+|[\r\n]+$/g, ''),
            href: link ? link.getAttribute('href') : null,
            target: link ? link.getAttribute('target') : null,
            children: sub && depth < 256 ? read(sub, depth + 1) : []
         });
      }
      return items;
   }

   var items = read(list, 0);

   // ---- Building ----

   var openNodes = [];   // the chain of nodes whose sub menus are open
   var closeTimer = null;
   var openTimer = null;
   var allMenus = [];
   var topNodes = [];

   function element(tag, className)
   {
      var e = document.createElement(tag);
      if (className)
         e.className = prefix + className;
      if (tag === 'table')
      {
         e.cellSpacing = '0';
         e.cellPadding = '0';
      }
      return e;
   }

   function cell(className, html)
   {
      var td = element('td', className);
      if (html)
         td.innerHTML = html;
      return td;
   }

   function setState(node, state)
   {
      node.row.className = prefix + (node.main ? 'MainItem' : 'MenuItem') + state;
   }

   function makeRow(item, main, parentMenu, level)
   {
      var folder = item.children.length > 0;
      var row = element('tr', main ? 'MainItem' : 'MenuItem');
      var side = main ? (folder ? 'MainFolder' : 'MainItem') : (folder ? 'MenuFolder' : 'MenuItem');
      var leftHtml = main ? themeHtml(folder ? 'mainFolderLeft' : 'mainItemLeft') :
         themeHtml(folder ? 'folderLeft' : 'itemLeft');
      var rightHtml = main ? themeHtml(folder ? 'mainFolderRight' : 'mainItemRight') :
         themeHtml(folder ? 'folderRight' : 'itemRight');
      row.appendChild(cell(side + 'Left', leftHtml));
      var text = cell(side + 'Text');
      text.appendChild(document.createTextNode(item.text));
      row.appendChild(text);
      row.appendChild(cell(side + 'Right', rightHtml));
      row.tabIndex = main ? 0 : -1;
      row.setAttribute('role', 'menuitem');
      if (folder)
         row.setAttribute('aria-haspopup', 'true');
      var node = { item: item, row: row, main: main, menu: parentMenu, level: level, sub: null };
      if (folder)
         node.sub = buildSubMenu(item.children, node, level + 1);
      hook(node);
      return node;
   }

   function buildSubMenu(children, parentNode, level)
   {
      var div = element('div', 'SubMenu');
      div.style.position = 'absolute';
      div.style.visibility = 'hidden';
      div.style.left = '0px';
      div.style.top = '0px';
      div.style.zIndex = String(10000 + level);
      var table = element('table', 'SubMenuTable');
      table.setAttribute('role', 'menu');
      var body = document.createElement('tbody');
      table.appendChild(body);
      div.appendChild(table);
      var menu = { div: div, nodes: [], parent: parentNode };
      for (var i = 0; i < children.length; ++i)
      {
         if (children[i].separator)
         {
            var split = document.createElement('tr');
            split.innerHTML = splitHtml('HSplit', '<td colspan="3" class="' + prefix + 'MenuSplit"><div class="' +
               prefix + 'MenuSplit"></div></td>');
            body.appendChild(split);
            continue;
         }
         var node = makeRow(children[i], false, menu, level);
         menu.nodes.push(node);
         body.appendChild(node.row);
      }
      div.addEventListener('mouseenter', cancelClose);
      div.addEventListener('mouseleave', scheduleClose);
      document.body.appendChild(div);
      allMenus.push(menu);
      return menu;
   }

   var outer;
   var mainMenu = { div: null, nodes: topNodes, parent: null };
   if (horizontal)
   {
      outer = element('table', 'MenuOuter');
      var outerBody = document.createElement('tbody');
      var outerRow = document.createElement('tr');
      outerBody.appendChild(outerRow);
      outer.appendChild(outerBody);
      for (var h = 0; h < items.length; ++h)
      {
         var holderCell = document.createElement('td');
         if (items[h].separator)
         {
            holderCell.innerHTML = splitHtml('MainVSplit', '<div class="' + prefix + 'MenuVSplit">|</div>');
            outerRow.appendChild(holderCell);
            continue;
         }
         var small = element('table', 'Menu');
         var smallBody = document.createElement('tbody');
         var node = makeRow(items[h], true, mainMenu, 0);
         smallBody.appendChild(node.row);
         small.appendChild(smallBody);
         holderCell.appendChild(small);
         outerRow.appendChild(holderCell);
         topNodes.push(node);
      }
   }
   else
   {
      outer = element('table', '');
      var wrapBody = document.createElement('tbody');
      var wrapRow = document.createElement('tr');
      var wrapCell = element('td', 'MenuOuter');
      var menuTable = element('table', 'Menu');
      var menuBody = document.createElement('tbody');
      menuTable.appendChild(menuBody);
      wrapCell.appendChild(menuTable);
      wrapRow.appendChild(wrapCell);
      wrapBody.appendChild(wrapRow);
      outer.appendChild(wrapBody);
      for (var v = 0; v < items.length; ++v)
      {
         if (items[v].separator)
         {
            var mainSplit = document.createElement('tr');
            mainSplit.innerHTML = splitHtml('MainHSplit', '<td colspan="3" class="' + prefix + 'MenuSplit"><div class="' +
               prefix + 'MenuSplit"></div></td>');
            menuBody.appendChild(mainSplit);
            continue;
         }
         var vnode = makeRow(items[v], true, mainMenu, 0);
         menuBody.appendChild(vnode.row);
         topNodes.push(vnode);
      }
   }
   outer.setAttribute('role', 'menubar');
   outer.style.borderCollapse = 'separate';
   outer.cellSpacing = '0';
   outer.cellPadding = '0';
   outer.addEventListener('mouseenter', cancelClose);
   outer.addEventListener('mouseleave', scheduleClose);
   holder.appendChild(outer);

   // ---- Opening and closing ----

   function cancelClose()
   {
      if (closeTimer)
      {
         clearTimeout(closeTimer);
         closeTimer = null;
      }
   }

   function scheduleClose()
   {
      cancelClose();
      closeTimer = setTimeout(function ()
      {
         closeTimer = null;
         closeFrom(0);
      }, Math.max(delay, 100));
   }

   function hide(node)
   {
      if (!node.sub)
         return;
      var div = node.sub.div;
      if (effect && typeof effect.stop === 'function')
         effect.stop(div);
      div.style.visibility = 'hidden';
      setState(node, '');
      for (var i = 0; i < node.sub.nodes.length; ++i)
         setState(node.sub.nodes[i], '');
   }

   // Closes the open sub menus from the given level on.
   function closeFrom(level)
   {
      while (openNodes.length > level)
         hide(openNodes.pop());
   }

   function adjust(name)
   {
      var value = theme[name];
      return value && value.length > 1 ? [Number(value[0]) || 0, Number(value[1]) || 0] : [0, 0];
   }

   function place(node)
   {
      var div = node.sub.div;
      var r = node.row.getBoundingClientRect();
      var w = div.offsetWidth, h = div.offsetHeight;
      var x, y, a;
      if (node.main && horizontal)
      {
         x = toRight ? r.left : r.right - w;
         y = below ? r.bottom : r.top - h;
         a = adjust('offsetHMainAdjust');
      }
      else
      {
         x = toRight ? r.right : r.left - w;
         y = below ? r.top : r.bottom - h;
         a = adjust(node.main ? 'offsetVMainAdjust' : 'offsetSubAdjust');
      }
      x += toRight ? a[0] : -a[0];
      y += below ? a[1] : -a[1];
      var scrollX = window.pageXOffset || document.documentElement.scrollLeft || 0;
      var scrollY = window.pageYOffset || document.documentElement.scrollTop || 0;
      div.style.left = Math.max(0, Math.round(x + scrollX)) + 'px';
      div.style.top = Math.max(0, Math.round(y + scrollY)) + 'px';
   }

   function open(node)
   {
      if (!node.sub)
         return;
      // Whatever is open at this level or deeper, other than this, closes.
      var index = openNodes.indexOf(node);
      if (index >= 0)
      {
         closeFrom(index + 1);
         return;
      }
      closeFrom(node.level);
      openNodes.push(node);
      setState(node, 'Hover');
      place(node);
      node.sub.div.style.visibility = 'visible';
      if (effect)
         effect.show(node.sub.div);
   }

   function choose(node)
   {
      var item = node.item;
      if (item.href)
      {
         closeFrom(0);
         var target = item.target || '_self';
         if (target === '_self')
            window.location.href = item.href;
         else
            window.open(item.href, target);
         return;
      }
      if (node.sub)
      {
         open(node);
         if (node.sub.nodes.length)
            node.sub.nodes[0].row.focus();
      }
   }

   // ---- Events ----

   function siblings(node)
   {
      return node.menu.nodes;
   }

   function move(node, by)
   {
      var list = siblings(node);
      var i = list.indexOf(node);
      if (i < 0 || !list.length)
         return;
      var next = list[(i + by + list.length) % list.length];
      next.row.focus();
   }

   function openAndEnter(node)
   {
      if (!node.sub)
         return false;
      open(node);
      if (node.sub.nodes.length)
         node.sub.nodes[0].row.focus();
      return true;
   }

   function back(node)
   {
      var parent = node.menu.parent;
      if (!parent)
         return false;
      closeFrom(parent.level);
      parent.row.focus();
      return true;
   }

   function hook(node)
   {
      var row = node.row;
      row.addEventListener('mouseenter', function ()
      {
         cancelClose();
         if (openTimer)
            clearTimeout(openTimer);
         if (openNodes.indexOf(node) < 0)
            setState(node, 'Hover');
         // The sub menus of other items of this menu close; this one's opens
         // after the delay.
         closeFrom(openNodes[node.level] === node ? node.level + 1 : node.level);
         if (node.sub)
            openTimer = setTimeout(function ()
            {
               openTimer = null;
               open(node);
            }, delay);
      });
      row.addEventListener('mouseleave', function ()
      {
         if (openTimer)
         {
            clearTimeout(openTimer);
            openTimer = null;
         }
         if (openNodes.indexOf(node) < 0)
            setState(node, '');
      });
      row.addEventListener('mousedown', function ()
      {
         setState(node, 'Active');
      });
      row.addEventListener('mouseup', function ()
      {
         setState(node, 'Hover');
      });
      row.addEventListener('click', function (event)
      {
         event.stopPropagation();
         if (openTimer)
         {
            clearTimeout(openTimer);
            openTimer = null;
         }
         if (node.item.href)
            choose(node);
         else if (node.sub)
            open(node);
      });
      row.addEventListener('focus', function ()
      {
         if (openNodes.indexOf(node) < 0)
            setState(node, 'Hover');
      });
      row.addEventListener('blur', function ()
      {
         if (openNodes.indexOf(node) < 0)
            setState(node, '');
      });
      row.addEventListener('keydown', function (event)
      {
         var key = event.key;
         var handled = true;
         var forward = toRight ? 'ArrowRight' : 'ArrowLeft';
         var backward = toRight ? 'ArrowLeft' : 'ArrowRight';
         if (key === 'Enter' || key === ' ' || key === 'Spacebar')
            choose(node);
         else if (key === 'Escape' || key === 'Esc')
         {
            if (!back(node))
               closeFrom(0);
         }
         else if (node.main && horizontal)
         {
            if (key === 'ArrowRight')
               move(node, 1);
            else if (key === 'ArrowLeft')
               move(node, -1);
            else if (key === (below ? 'ArrowDown' : 'ArrowUp'))
               openAndEnter(node);
            else
               handled = false;
         }
         else
         {
            if (key === 'ArrowDown')
               move(node, 1);
            else if (key === 'ArrowUp')
               move(node, -1);
            else if (key === forward)
               handled = openAndEnter(node);
            else if (key === backward)
               handled = back(node);
            else
               handled = false;
         }
         if (handled)
         {
            event.preventDefault();
            event.stopPropagation();
         }
      });
   }

   document.addEventListener('click', function (event)
   {
      if (!openNodes.length)
         return;
      var target = event.target;
      for (var i = 0; i < allMenus.length; ++i)
         if (allMenus[i].div.contains(target))
            return;
      if (outer.contains(target))
         return;
      closeFrom(0);
   });
   document.addEventListener('keydown', function (event)
   {
      if ((event.key === 'Escape' || event.key === 'Esc') && openNodes.length)
      {
         var first = openNodes[0];
         closeFrom(0);
         first.row.focus();
      }
   });
   window.addEventListener('resize', function ()
   {
      closeFrom(0);
   });
}
