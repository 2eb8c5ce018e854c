/* The lightbox of published sites. Pages open it with the calls and the
   options of the 1.3 series: $.fancybox(options) for one item,
   $.fancybox(items, options) for a group, $(links).fancybox(options) over
   links (those with the same rel form a group), and $.fancybox.close(),
   .next() and .prev(). It shows framed pages, pictures and HTML; Flash
   content gets a notice. Titles are shown as text. The box is a dialog:
   focus moves into it and back to where it was, Escape closes it, the
   arrow keys move through a group. Runs on jQuery 1.7.2, 1.11.2 and 2.1.3. */
(function ($) {
   'use strict';
   if (!$ || $.fancybox)
      return;

   var defaults = {
      padding: 10, margin: 40, modal: false, cyclic: false, scrolling: 'auto',
      width: 560, height: 340, autoScale: true, autoDimensions: true,
      hideOnOverlayClick: true, hideOnContentClick: false,
      overlayShow: true, overlayOpacity: 0.7, overlayColor: '#777',
      titleShow: true, titlePosition: 'float', titleFormat: null, title: null,
      transitionIn: 'fade', transitionOut: 'fade', speedIn: 300, speedOut: 300,
      showCloseButton: true, showNavArrows: true, enableEscapeButton: true, enableKeyboardNav: true,
      onStart: null, onCancel: null, onComplete: null, onCleanup: null, onClosed: null,
      type: null, href: null, content: null, index: 0
   };
   var items = [], index = 0, groupOptions = {}, current = null, shown = false, returnFocus = null;
   var overlay, wrap, outer, content, title, closeButton, previous, next;

   function call(fn, args) {
      return typeof fn === 'function' ? fn.apply(null, args) : undefined;
   }

   function number(value, fallback) {
      var n = parseInt(value, 10);
      return isNaN(n) ? fallback : n;
   }

   function build() {
      if (wrap)
         return;
      overlay = $('<div id="fancybox-overlay"></div>').appendTo('body');
      wrap = $('<div id="fancybox-wrap" role="dialog" aria-modal="true" tabindex="-1"></div>').appendTo('body');
      outer = $('<div id="fancybox-outer"></div>').appendTo(wrap);
      content = $('<div id="fancybox-content"></div>').appendTo(outer);
      closeButton = $('<button type="button" id="fancybox-close" aria-label="Close">&times;</button>').appendTo(outer);
      previous = $('<button type="button" id="fancybox-left" aria-label="Previous">&lsaquo;</button>').appendTo(outer);
      next = $('<button type="button" id="fancybox-right" aria-label="Next">&rsaquo;</button>').appendTo(outer);
      title = $('<div id="fancybox-title"></div>').appendTo(wrap);
      closeButton.on('click', function () { $.fancybox.close(); });
      previous.on('click', function () { $.fancybox.prev(); });
      next.on('click', function () { $.fancybox.next(); });
      overlay.on('click', function () {
         if (current && current.hideOnOverlayClick && !current.modal)
            $.fancybox.close();
      });
      content.on('click', function () {
         if (current && current.hideOnContentClick)
            $.fancybox.close();
      });
      $(document).on('keydown.fancybox', keydown);
   }

   function keydown(e) {
      if (!shown || !current)
         return;
      var key = e.which || e.keyCode;
      if (key === 27 && current.enableEscapeButton && !current.modal) {
         e.preventDefault();
         $.fancybox.close();
      } else if ((key === 37 || key === 39) && current.enableKeyboardNav && items.length > 1 &&
                 !$(e.target).is('input, textarea, select')) {
         e.preventDefault();
         if (key === 37)
            $.fancybox.prev();
         else
            $.fancybox.next();
      } else if (key === 9) {
         // Focus stays in the box.
         var stops = wrap.find('button:visible, a[href]:visible, iframe');
         if (!stops.length)
            return;
         var first = stops.get(0), last = stops.get(stops.length - 1);
         if (e.shiftKey && (document.activeElement === first || document.activeElement === wrap.get(0))) {
            e.preventDefault();
            last.focus();
         } else if (!e.shiftKey && document.activeElement === last) {
            e.preventDefault();
            first.focus();
         }
      }
   }

   // The options of one item: the defaults, the group's, then its own.
   function optionsOf(item) {
      var own = {};
      if (item && item.nodeType === 1) {
         var link = $(item);
         own.href = link.attr('href');
         own.title = link.attr('title') || link.find('img').attr('alt') || '';
         own = $.extend({}, groupOptions, $.extend({}, own, link.data('fancybox-item') || {}));
         if (groupOptions.title)
            own.title = groupOptions.title;
      } else if (typeof item === 'string') {
         own = $.extend({}, groupOptions, { href: item });
      } else {
         own = $.extend({}, groupOptions, item || {});
      }
      var o = $.extend({}, defaults, own);
      o.padding = number(o.padding, 10);
      o.margin = number(o.margin, 40);
      o.width = number(o.width, 560);
      o.height = number(o.height, 340);
      if (!o.type) {
         var href = o.href || '';
         if (o.content)
            o.type = 'html';
         else if (/\.(jpe?g|png|gif|bmp|webp|svg)(\?.*)?$/i.test(href))
            o.type = 'image';
         else if (/\.swf(\?.*)?$/i.test(href))
            o.type = 'swf';
         else if (href.charAt(0) === '#')
            o.type = 'inline';
         else
            o.type = 'iframe';
      }
      return o;
   }

   function viewport() {
      return { width: $(window).width(), height: $(window).height() };
   }

   // Places the box for content of width x height in the window.
   function layout(width, height) {
      var o = current, view = viewport(), p = o.padding;
      if (o.autoScale) {
         var roomWidth = Math.max(50, view.width - 2 * (o.margin + p));
         var roomHeight = Math.max(50, view.height - 2 * (o.margin + p));
         var scale = Math.min(1, roomWidth / width, roomHeight / height);
         width = Math.floor(width * scale);
         height = Math.floor(height * scale);
      }
      outer.css({ padding: p + 'px', width: width + 'px', height: height + 'px' });
      content.css({ width: width + 'px', height: height + 'px' });
      var total = width + 2 * p;
      wrap.css({ width: total + 'px', left: Math.max(0, Math.floor((view.width - total) / 2)) + 'px' });
      var tall = wrap.outerHeight() || height + 2 * p;
      wrap.css('top', Math.max(0, Math.floor((view.height - tall) / 2)) + 'px');
   }

   function showTitle() {
      var o = current, text = o.title;
      if (typeof o.titleFormat === 'function')
         text = o.titleFormat(o.title, items, index, o);
      title.removeClass().hide();
      wrap.removeAttr('aria-label');
      if (!o.titleShow || text === undefined || text === null || String(text) === '')
         return;
      var place = /^(float|outside|inside|over)$/.test(o.titlePosition) ? o.titlePosition : 'float';
      title.text(String(text)).addClass('fancybox-title-' + place);
      if (place === 'over')
         title.appendTo(outer);
      else
         title.appendTo(wrap);
      title.show();
      wrap.attr('aria-label', String(text));
   }

   function showButtons() {
      var o = current, group = items.length > 1 && o.showNavArrows;
      closeButton.toggle(!!o.showCloseButton && !o.modal);
      previous.toggle(group && (o.cyclic || index > 0));
      next.toggle(group && (o.cyclic || index < items.length - 1));
   }

   function finish() {
      var focus = closeButton.is(':visible') ? closeButton : wrap;
      focus.focus();
      call(current.onComplete, [items, index, current]);
   }

   function reveal() {
      var o = current;
      if (o.overlayShow) {
         overlay.css({ 'background-color': o.overlayColor, opacity: o.overlayOpacity });
         if (!overlay.is(':visible'))
            overlay.show();
      } else {
         overlay.hide();
      }
      if (shown || o.transitionIn === 'none' || !o.speedIn) {
         wrap.stop(true, true).show();
         finish();
      } else {
         wrap.stop(true, true).css('opacity', 0).show().animate({ opacity: 1 }, o.speedIn, finish);
      }
      shown = true;
   }

   function notice(text) {
      content.empty().append($('<div class="fancybox-notice"></div>').text(text));
   }

   function showItem(at) {
      build();
      index = at;
      var item = items[index];
      current = optionsOf(item);
      if (call(current.onStart, [items, index, current]) === false) {
         if (!shown)
            current = null;
         return;
      }
      content.empty();
      wrap.show();
      showTitle();
      showButtons();
      var o = current, href = o.href || '';
      if (o.type === 'image') {
         var picture = $('<img>').attr('alt', o.title ? String(o.title) : '');
         picture.on('load', function () {
            if (current !== o)
               return;
            var w = this.naturalWidth || o.width, h = this.naturalHeight || o.height;
            layout(w, h);
         }).on('error', function () {
            if (current !== o)
               return;
            notice('The picture could not be loaded.');
            layout(o.width, o.height);
         });
         content.append(picture);
         layout(o.width, o.height);
         picture.attr('src', href);
      } else if (o.type === 'iframe') {
         $('<iframe name="fancybox-frame" frameborder="0" allowfullscreen></iframe>')
            .attr({ src: href, scrolling: o.scrolling, title: o.title ? String(o.title) : '' }).appendTo(content);
         layout(o.width, o.height);
      } else if (o.type === 'swf') {
         notice('This content needs the Flash player, which browsers no longer run.');
         layout(o.width, o.height);
      } else {
         var html = o.content;
         if (o.type === 'inline' && !html && href.charAt(0) === '#') {
            var target = document.getElementById(href.substring(1));
            html = target ? $(target).clone(true).removeAttr('id').show() : '';
         }
         content.append(html || '');
         layout(o.width, o.height);
      }
      reveal();
   }

   function start(list, options, at) {
      items = $.makeArray(list);
      if (!items.length)
         return;
      groupOptions = options || {};
      if (!shown && !returnFocus)
         returnFocus = document.activeElement;
      showItem(Math.max(0, Math.min(items.length - 1, number(at, 0))));
   }

   $.fancybox = function (what, options) {
      if ($.isArray(what))
         start(what, options, options && options.index);
      else if (typeof what === 'string')
         start([what], options, 0);
      else if (what && what.jquery)
         start(what.get(), options, 0);
      else if (what)
         start([{}], what, 0);
   };

   $.fancybox.close = function () {
      if (!shown || !current)
         return;
      var o = current;
      if (call(o.onCleanup, [items, index, o]) === false)
         return;
      shown = false;
      var done = function () {
         wrap.hide();
         content.empty();
         overlay.hide();
         current = null;
         if (returnFocus && returnFocus.focus && $(returnFocus).closest('body').length)
            returnFocus.focus();
         returnFocus = null;
         call(o.onClosed, [items, index, o]);
      };
      if (o.transitionOut === 'none' || !o.speedOut)
         done();
      else
         wrap.stop(true, true).animate({ opacity: 0 }, o.speedOut, done);
   };

   $.fancybox.next = function () {
      if (!shown || items.length < 2)
         return;
      if (index < items.length - 1)
         showItem(index + 1);
      else if (current.cyclic)
         showItem(0);
   };

   $.fancybox.prev = function () {
      if (!shown || items.length < 2)
         return;
      if (index > 0)
         showItem(index - 1);
      else if (current.cyclic)
         showItem(items.length - 1);
   };

   $.fn.fancybox = function (options) {
      var links = this;
      var settings = $.extend({}, options || {});
      this.off('click.fancybox').on('click.fancybox', function (e) {
         e.preventDefault();
         var rel = $(this).attr('rel');
         var group = rel && rel !== 'nofollow'
            ? links.filter(function () { return $(this).attr('rel') === rel; })
            : $(this);
         returnFocus = this;
         start(group.get(), settings, group.index(this));
      });
      return this;
   };
})(window.jQuery);
