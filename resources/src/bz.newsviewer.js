/*!
 * bz.newsviewer: the news viewer of published pages. Fills an element with
 * news items (the page's own, or fetched from a feed, a short-message
 * account or a photo feed through the scripts beside the page) and shows
 * them still, rotating, scrolling or as a ticker.
 */
(function ($)
{
   'use strict';

   var defaults =
   {
      animation: 0,
      animationDuration: 500,
      dataSource: 'local',
      dateFormat: 'yy/mm/dd',
      includeDate: true,
      maxItems: 10,
      mode: 'default',
      param: null,
      pause: 5000,
      sortOrder: 0,
      speed: 50,
      target: '_self',
      url: null,
      profiles: 'https://twitter.com/',
      waitImage: 'bz.newsviewer.gif'
   };

   var dayNames = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
   var monthNames = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September',
      'October', 'November', 'December'];

   function two(n)
   {
      return n < 10 ? '0' + n : String(n);
   }

   // The age of a date in words.
   function age(date, now)
   {
      var s = Math.floor((now.getTime() - date.getTime()) / 1000);
      if (s < 60)
         return 'less than a minute ago';
      if (s < 120)
         return 'about a minute ago';
      if (s < 3600)
         return Math.floor(s / 60) + ' minutes ago';
      if (s < 7200)
         return 'about an hour ago';
      if (s < 86400)
         return 'about ' + Math.floor(s / 3600) + ' hours ago';
      if (s < 172800)
         return '1 day ago';
      return Math.floor(s / 86400) + ' days ago';
   }

   // A date written by the pattern: each placeholder's first occurrence, in
   // this order, in local time.
   function formatDate(date, pattern, now)
   {
      if (!(date instanceof Date) || isNaN(date.getTime()))
         return '';
      if (pattern === 'twitter')
         return age(date, now || new Date());
      var text = String(pattern);
      var steps = [
         ['hh', two(date.getHours())], ['h', String(date.getHours())],
         ['nn', two(date.getMinutes())], ['n', String(date.getMinutes())],
         ['ss', two(date.getSeconds())], ['s', String(date.getSeconds())],
         ['yy', String(date.getFullYear())], ['y', two(date.getFullYear() % 100)],
         ['mm', two(date.getMonth() + 1)], ['m', String(date.getMonth() + 1)],
         ['dd', two(date.getDate())], ['d', String(date.getDate())],
         ['DD', 'X1'], ['D', 'X2'], ['MM', 'X3'], ['M', 'X4'],
         ['X1', dayNames[date.getDay()]], ['X2', dayNames[date.getDay()].substring(0, 2)],
         ['X3', monthNames[date.getMonth()]], ['X4', monthNames[date.getMonth()].substring(0, 3)]];
      for (var i = 0; i < steps.length; ++i)
      {
         var at = text.indexOf(steps[i][0]);
         if (at >= 0)
            text = text.substring(0, at) + steps[i][1] + text.substring(at + steps[i][0].length);
      }
      return text;
   }

   // A short-message date ("Wed Aug 27 13:08:45 +0000 2008") with its offset.
   function messageDate(text)
   {
      var m = /^\w+ (\w{3}) (\d{1,2}) (\d{1,2}):(\d{2}):(\d{2}) ([+-])(\d{2})(\d{2}) (\d{4})$/.exec($.trim(String(text)));
      if (!m)
         return new Date(String(text));
      var month = -1;
      for (var i = 0; i < 12; ++i)
         if (monthNames[i].substring(0, 3) === m[1])
            month = i;
      if (month < 0)
         return new Date(NaN);
      var offset = (parseInt(m[7], 10) * 60 + parseInt(m[8], 10)) * (m[6] === '-' ? -1 : 1);
      return new Date(Date.UTC(parseInt(m[9], 10), month, parseInt(m[2], 10), parseInt(m[3], 10),
         parseInt(m[4], 10), parseInt(m[5], 10)) - offset * 60000);
   }

   // A fetched address usable as a link: http, https or relative; else null.
   function safeLink(address)
   {
      if (address === null || address === undefined)
         return null;
      var text = $.trim(String(address)).replace(/[\u0000-\u001F\u007F]/g, '');
      if (text === '')
         return null;
      var scheme = /^([a-z][a-z0-9+.\-]*):/i.exec(text);
      if (scheme && !/^https?$/i.test(scheme[1]))
         return null;
      return text;
   }

   // Fetched markup made safe to show: cleaned by DOMPurify, or as text
   // when the page lacks it.
   function cleanHtml(html)
   {
      var purify = window.DOMPurify;
      if (purify && typeof purify.sanitize === 'function' && purify.isSupported !== false)
      {
         return purify.sanitize(String(html),
         {
            FORBID_TAGS: ['style', 'form', 'input', 'button', 'textarea', 'select', 'iframe', 'object', 'embed'],
            FORBID_ATTR: ['style'],
            ALLOWED_URI_REGEXP: /^(?:https?:|[^a-z]|[a-z+.\-]+(?:[^a-z+.\-:]|$))/i
         });
      }
      return $('<div></div>').text(String(html)).html();
   }

   function waitImage(options)
   {
      return $('<img>').attr({ src: options.waitImage, alt: 'Loading. Please wait.' }).addClass('news-wait');
   }

   // One item: a heading with the link, the date and the summary. title and
   // summary are nodes or markup that is safe to show.
   function addItem(options, link, title, date, summary)
   {
      var item = $('<div class="headline"></div>');
      var anchor = $('<a></a>').attr('target', options.target);
      if (link !== null && link !== undefined && link !== '')
         anchor.attr('href', link);
      anchor.append(title);
      item.append($('<h4></h4>').append(anchor));
      var dateBlock = $('<div class="publication-date"></div>');
      if (options.includeDate)
         dateBlock.text(formatDate(date, options.dateFormat, options.now ? options.now() : null));
      item.append(dateBlock);
      item.append($('<div class="summary"></div>').append(summary));
      if (options.mode === 'rotate' && (options.animation === 0 || options.animation === 1))
         item.css('opacity', 0);
      if (options.sortOrder === 0)
         options.container.append(item);
      else
         options.container.prepend(item);
      return item;
   }

   function textNode(text)
   {
      return document.createTextNode(text === null || text === undefined ? '' : String(text));
   }

   // A message's text with its addresses and account names as links.
   function messageNodes(text, options)
   {
      var nodes = [];
      var pattern = /(https?:\/\/\S+)|@(\w+)/g;
      var last = 0;
      var match;
      text = String(text === null || text === undefined ? '' : text);
      while ((match = pattern.exec(text)) !== null)
      {
         if (match.index > last)
            nodes.push(textNode(text.substring(last, match.index)));
         var link = $('<a></a>').attr('target', '_blank');
         if (match[1])
            link.attr('href', match[1]).text(match[1]);
         else
            link.attr('href', options.profiles + encodeURIComponent(match[2])).text(match[0]);
         nodes.push(link[0]);
         last = match.index + match[0].length;
      }
      if (last < text.length)
         nodes.push(textNode(text.substring(last)));
      return nodes;
   }

   function childText(node, name)
   {
      var found = $(node).children(name).first();
      return found.length ? found.text() : '';
   }

   // The items the site's feed script relays: title, link, date and text.
   function readRelayed(options, data)
   {
      var items = $.isArray(data.items) ? data.items : [];
      for (var i = 0; i < items.length && i < options.maxItems; ++i)
      {
         var entry = items[i] || {};
         addItem(options, safeLink(entry.link), textNode(String(entry.title || '')), new Date(String(entry.date || '')),
            cleanHtml(String(entry.text || '')));
      }
   }

   // A feed as the site's feed script relays it (JSON), or the feed itself
   // when the page reads it directly (RSS or Atom).
   function readFeed(options, text)
   {
      text = String(text);
      if (/^\s*\{/.test(text))
      {
         readRelayed(options, JSON.parse(text));
         return;
      }
      var doc = $($.parseXML(text));
      var feeds = doc.find('feed');
      var count = 0;
      if (feeds.length === 1)
      {
         feeds.children('entry').each(function ()
         {
            if (count >= options.maxItems)
               return false;
            var links = $(this).children('link');
            var link = links.filter('[rel="alternate"]').first();
            if (!link.length)
               link = links.filter(function () { return !$(this).attr('rel'); }).first();
            if (!link.length)
               link = links.first();
            var summary = childText(this, 'content') || childText(this, 'summary');
            var date = childText(this, 'updated') || childText(this, 'published');
            addItem(options, safeLink(link.attr('href')), textNode(childText(this, 'title')), new Date(date),
               cleanHtml(summary));
            ++count;
         });
         return;
      }
      doc.find('rss').children('channel').children('item').each(function ()
      {
         if (count >= options.maxItems)
            return false;
         addItem(options, safeLink(childText(this, 'link')), textNode(childText(this, 'title')),
            new Date(childText(this, 'pubDate')), cleanHtml(childText(this, 'description')));
         ++count;
      });
   }

   function readMessages(options, messages)
   {
      if (!$.isArray(messages))
         return;
      var profile = options.profiles + encodeURIComponent(String(options.param === null ? '' : options.param));
      for (var i = 0; i < messages.length && i < options.maxItems; ++i)
      {
         var message = messages[i] || {};
         addItem(options, profile, messageNodes(message.text, options), messageDate(message.created_at), '');
      }
   }

   function readPhotos(options, data)
   {
      var items = data && $.isArray(data.items) ? data.items : [];
      for (var i = 0; i < items.length && i < options.maxItems; ++i)
      {
         var entry = items[i] || {};
         var anchor = $('<a></a>').attr('target', options.target).text(String(entry.title || ''));
         var link = safeLink(entry.link);
         if (link)
            anchor.attr('href', link);
         var author = String(entry.author || '');
         var open = author.indexOf('(');
         author = open >= 0 ? author.substring(open + 1).replace(')', '') : author;
         var item = $('<div class="headline"></div>').append($('<h4></h4>').append(anchor))
            .append($('<div class="publication-date"></div>').text(author));
         var picture = safeLink(entry.media && entry.media.m);
         if (picture)
            item.append($('<img>').attr({ src: picture, alt: String(entry.title || '') }));
         if (options.mode === 'rotate' && (options.animation === 0 || options.animation === 1))
            item.css('opacity', 0);
         options.container.append(item);
      }
   }

   // ---- Display modes ---------------------------------------------------------

   function layoutStill(element, items)
   {
      element.css('overflow-y', 'auto');
      items.css({ position: 'relative', height: 'auto', top: 0 });
   }

   function layoutRotate(element, items, options)
   {
      var count = items.length;
      if (count === 0)
         return;
      var animation = options.animation;
      var horizontal = animation === 2 || animation === 3;
      var vertical = animation === 4 || animation === 5;
      var rest = parseInt(element.css(vertical ? 'padding-top' : 'padding-left'), 10) || 0;
      var span = vertical ? element[0].clientHeight : element[0].clientWidth;
      var off = (animation === 2 || animation === 4) ? span : -span;
      var property = horizontal ? 'left' : 'top';
      if (horizontal)
      {
         items.css('left', off + 'px');
         items.first().css('left', rest + 'px');
      }
      else if (vertical)
         items.first().css('top', rest + 'px');
      else
         items.first().css('opacity', 1);
      var current = 0;
      var running = false;
      var timer = null;
      var state = { current: 0 };
      options.rotate = state;
      function schedule(delay)
      {
         if (timer !== null)
            clearTimeout(timer);
         timer = setTimeout(step, delay);
      }
      function step()
      {
         timer = null;
         if (running || count < 2)
            return;
         running = true;
         var next = (current + 1) % count;
         var leaving = items.eq(current);
         var coming = items.eq(next);
         var duration = options.animationDuration;
         var pending = 2;
         var finished = function ()
         {
            if (--pending > 0)
               return;
            running = false;
            current = next;
            state.current = next;
            if (!state.hovered)
               schedule(options.pause);
         };
         if (!horizontal && !vertical)
         {
            leaving.animate({ opacity: 0 }, duration, finished);
            coming.animate({ opacity: 1 }, duration, finished);
            return;
         }
         var away = {};
         away[property] = (-off) + 'px';
         var home = {};
         home[property] = rest + 'px';
         coming.css(property, off + 'px');
         leaving.animate(away, duration, function ()
         {
            leaving.css(property, off + 'px');
            finished();
         });
         coming.animate(home, duration, finished);
      }
      element.bind('mouseenter', function ()
      {
         state.hovered = true;
         if (timer !== null)
         {
            clearTimeout(timer);
            timer = null;
         }
      });
      element.bind('mouseleave', function ()
      {
         state.hovered = false;
         if (!running)
            schedule(250);
      });
      schedule(options.pause);
   }

   function layoutScroller(element, items, options)
   {
      items.css({ position: 'relative', height: 'auto', top: 0 });
      var paragraph = options.container;
      var offset = element.height();
      var hovered = false;
      element.bind('mouseenter', function () { hovered = true; });
      element.bind('mouseleave', function () { hovered = false; });
      var move = function ()
      {
         if (!hovered)
            offset -= 2;
         paragraph.css('top', offset + 'px');
         if (offset < -paragraph.height() - 20)
            offset = element.height();
         options.offset = offset;
      };
      move();
      setInterval(move, options.speed);
   }

   function layoutTicker(element, items, options)
   {
      items.css({ position: 'relative', height: 'auto', top: 0 });
      var container = options.container;
      var tick = function ()
      {
         var all = container.children('.headline');
         if (all.length === 0)
            return;
         var last = all.last();
         var copy = last.clone().hide();
         container.prepend(copy);
         copy.css('opacity', 0).slideDown(500).animate({ opacity: 1 }, { duration: 1000, queue: false });
         last.fadeOut(1000, function () { $(this).remove(); });
      };
      tick();
      setInterval(tick, options.pause);
   }

   function layout(element, options)
   {
      var items = options.container.children('.headline');
      options.line_count = items.length;
      if (options.mode === 'rotate')
         layoutRotate(element, items, options);
      else if (options.mode === 'scroller')
         layoutScroller(element, items, options);
      else if (options.mode === 'ticker')
         layoutTicker(element, items, options);
      else
         layoutStill(element, items);
   }

   // ---- Start -------------------------------------------------------------------

   function fetch(element, options, type, read)
   {
      var wait = waitImage(options);
      element.append(wait);
      $.ajax({
         url: options.url,
         dataType: type,
         cache: true,
         success: function (data)
         {
            try
            {
               wait.remove();
               read(options, data);
               layout(element, options);
            }
            catch (e)
            {
               if (window.console && console.error)
                  console.error('newsviewer: ' + e.message);
            }
         }
      });
   }

   $.newsviewer = function (target, options)
   {
      var element = $(target);
      element.empty();
      if (options.mode === 'scroller')
      {
         options.container = $('<p></p>').css({ position: 'relative', margin: 0 });
         element.append(options.container);
      }
      else
         options.container = element;
      var source = options.dataSource;
      if (source === 'local')
      {
         var list = $.isArray(options.param) ? options.param : [];
         for (var i = 0; i < list.length; ++i)
         {
            var entry = list[i] || [];
            addItem(options, entry[0], entry[1] === undefined ? '' : String(entry[1]),
               entry[2] ? new Date(entry[2]) : new Date(NaN), entry[3] === undefined ? '' : String(entry[3]));
         }
         layout(element, options);
      }
      else if (!options.url)
         return;
      else if (source === 'rss')
         fetch(element, options, 'text', readFeed);
      else if (source === 'twitter')
         fetch(element, options, 'json', readMessages);
      else if (source === 'flickr')
         fetch(element, options, 'json', readPhotos);
   };

   $.newsviewer.formatDate = formatDate;
   $.newsviewer.messageDate = messageDate;
   $.newsviewer.defaults = defaults;

   $.fn.newsviewer = function (settings)
   {
      return this.each(function ()
      {
         var options = $.extend({}, defaults, settings);
         try
         {
            $.newsviewer(this, options);
         }
         catch (e)
         {
            if (window.console && console.error)
               console.error('newsviewer: ' + e.message);
         }
      });
   };
})(jQuery);
