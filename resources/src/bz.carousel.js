/*
 * The scrolling carousel: the panels ("frames", the elements of class
 * "frame" inside the carousel element E) lie side by side on one strip, E,
 * which moves by its CSS left inside its parent P, the carousel's box.
 *
 *   $(E).carousel(options)   starts it
 *   $(E).carousel('next')    one step forward; 'prev' one step back;
 *   $(E).carousel('goto,N')  shows frame N (from 1)
 *
 * E triggers "activate" with the index (from 0) of the frame that has become
 * current, once per change. Automatic steps follow each other "delay"
 * milliseconds after the end of the last move; the first command, icon
 * click or swipe ends them.
 */
(function($)
{
   'use strict';

   // The historic name of jQuery's own curve.
   if ($.easing && $.easing.swing && !$.easing.jswing)
      $.easing.jswing = $.easing.swing;

   var defaults =
   {
      delay: 3000,
      duration: 500,
      easing: 'linear',
      mode: 'forward',
      scalemode: 0,
      pagination: true,
      pagination_img_default: '',
      pagination_img_active: '',
      start: 0
   };

   function easingOf(name)
   {
      return $.easing && $.easing[name] ? name : 'swing';
   }

   // Links that act on Enter and Space as on a click, and take the focus.
   function makeKeyable(links)
   {
      links.attr('tabindex', '0').attr('role', 'button').on('keydown', function(event)
      {
         if (event.which === 13 || event.which === 32)
         {
            event.preventDefault();
            $(this).trigger('click');
         }
      });
   }

   function windowWidth()
   {
      if (typeof window.innerWidth !== 'undefined')
         return window.innerWidth;
      if (document.documentElement && document.documentElement.clientWidth)
         return document.documentElement.clientWidth;
      return document.body.clientWidth;
   }

   function Carousel(element, options)
   {
      var self = this;
      var s = $.extend({}, defaults, options);
      this.E = $(element);
      this.P = this.E.parent();
      this.frames = this.E.children('.frame');
      this.count = Math.max(this.frames.length, 1);
      this.mode = s.mode;
      this.dir = (s.mode === 'backward' || s.mode === 'backward-circular') ? 1 : 0;
      this.delay = Math.max(parseInt(s.delay, 10) || 0, 0);
      this.duration = Math.max(parseInt(s.duration, 10) || 0, 0);
      this.easing = easingOf(s.easing);
      this.scalemode = parseInt(s.scalemode, 10) || 0;
      this.pagination = !!s.pagination;
      this.imgDefault = s.pagination_img_default;
      this.imgActive = s.pagination_img_active;
      this.current = 0;
      this.activated = -1;
      this.auto = this.delay > 0;
      this.timer = null;
      this.frameWidth = this.P.outerWidth();
      this.designWidth = this.frameWidth;
      this.stripWidth = this.count * this.frameWidth;
      this.touch = null;
      this.E.css({ width: this.stripWidth + 'px', left: '0px' });

      if (this.pagination)
         this.buildPagination();
      var start = Math.min(Math.max(parseInt(s.start, 10) || 0, 0), this.count - 1);
      if (start !== 0)
      {
         this.setIcons(0, start);
         this.current = start;
         this.E.css('left', -(start * this.frameWidth) + 'px');
      }
      // Told a moment later, when the page has bound its handlers.
      setTimeout(function() { self.activate(); }, 10);
      this.updateButtons();
      if (this.auto)
         this.schedule();
      if (navigator.appName !== 'Microsoft Internet Explorer')
         this.E.on('touchstart touchmove touchend touchcancel', function(event) { self.onTouch(event); });
      if (this.scalemode === 1)
      {
         this.scaleFull();
         $(window).on('resize', function() { self.scaleFull(); });
      }
      else if (this.scalemode === 2)
      {
         this.checkWidth();
         $(window).on('resize', function() { self.checkWidth(); });
      }
      makeKeyable($('#' + this.escapedId() + '_back a, #' + this.escapedId() + '_next a'));
   }

   Carousel.prototype =
   {
      escapedId: function()
      {
         return (this.E.attr('id') || '').replace(/([^A-Za-z0-9_-])/g, '\\$1');
      },

      // "activate" once per change of the current frame.
      activate: function()
      {
         if (this.current === this.activated)
            return;
         this.activated = this.current;
         this.E.trigger('activate', [this.current]);
      },

      buildPagination: function()
      {
         var self = this;
         var box = $('<div class="pagination"></div>');
         for (var i = 0; i < this.frames.length; i++)
         {
            var link = $('<a style="cursor:pointer"></a>').attr('data-frame', i + 1);
            link.append($('<img alt="">').attr('alt', String(i + 1)).attr('src', this.imgDefault));
            box.append(link);
         }
         box.on('click', 'a', function()
         {
            self.gotoFrame(parseInt($(this).attr('data-frame'), 10));
            return false;
         });
         this.P.append(box);
         this.icons = box.find('img');
         makeKeyable(box.find('a'));
         this.setIcons(0, 0);
      },

      setIcons: function(from, to)
      {
         if (!this.icons)
            return;
         this.icons.eq(from).attr('src', this.imgDefault);
         this.icons.eq(to).attr('src', this.imgActive);
      },

      // Moves the strip to frame k; "activate" when the move ends.
      moveTo: function(k, duration, done)
      {
         var self = this;
         this.E.stop(true, false);
         this.E.animate({ left: -(k * this.frameWidth) + 'px' }, duration, this.easing, function()
         {
            self.activate();
            if (done)
               done();
         });
      },

      updateButtons: function()
      {
         if (this.mode !== 'forward-backward')
            return;
         var id = this.escapedId();
         $('#' + id + '_next').css('display', this.current >= this.count - 1 ? 'none' : 'block');
         $('#' + id + '_back').css('display', this.current <= 0 ? 'none' : 'block');
      },

      schedule: function()
      {
         var self = this;
         clearTimeout(this.timer);
         if (!this.auto)
            return;
         this.timer = setTimeout(function()
         {
            self.step(self.dir, function()
            {
               if (self.auto)
                  self.schedule();
            });
         }, this.delay);
      },

      stopAuto: function()
      {
         this.auto = false;
         clearTimeout(this.timer);
         this.timer = null;
      },

      // The forward or backward move without the circular wrap.
      plainStep: function(dir, duration, done)
      {
         var old = this.current;
         if (dir === 0)
            this.current = old + 1 < this.count ? old + 1 : 0;
         else
            this.current = old > 0 ? old - 1 : this.count - 1;
         this.setIcons(old, this.current);
         this.moveTo(this.current, duration, done);
      },

      step: function(dir, done)
      {
         var self = this;
         var count = this.count;
         if (this.mode === 'forward-backward')
         {
            if (this.current === 0)
               dir = 0;
            if (this.current === count - 1)
               dir = 1;
            this.dir = dir;
         }
         var circular = this.mode === 'forward-circular' || this.mode === 'backward-circular';
         if (circular && count > 1 && dir === 1 && this.current === 0)
         {
            // The last frame comes in from the left of the first.
            this.current = count - 1;
            this.setIcons(0, this.current);
            var last = this.frames.eq(count - 1);
            var shifted = last.add(last.children());
            shifted.css('margin-left', -(count * this.frameWidth) + 'px');
            this.E.stop(true, false);
            this.E.animate({ left: this.frameWidth + 'px' }, this.duration, this.easing, function()
            {
               self.E.css('left', -(self.stripWidth - self.frameWidth) + 'px');
               shifted.css('margin-left', '0px');
               self.moveTo(self.current, 0, done);
            });
            return;
         }
         if (circular && count > 1 && dir === 0 && this.current === count - 1)
         {
            // The first frame comes in from the right of the last.
            this.current = 0;
            this.setIcons(count - 1, 0);
            var first = this.frames.eq(0);
            first.css({ position: 'relative', left: this.stripWidth + 'px' });
            this.E.stop(true, false);
            this.E.animate({ left: -(this.stripWidth) + 'px' }, this.duration, this.easing, function()
            {
               self.E.css('left', '0px');
               first.css('left', '0px');
               self.moveTo(0, 0, done);
            });
            return;
         }
         this.plainStep(dir, this.duration, done);
         this.updateButtons();
      },

      gotoFrame: function(n)
      {
         if (isNaN(n) || n < 1)
            return;
         this.stopAuto();
         var old = this.current;
         this.current = Math.min(n - 1, this.count - 1);
         this.setIcons(old, this.current);
         this.moveTo(this.current, this.duration);
         this.updateButtons();
      },

      command: function(text)
      {
         if (text === 'next' || text === 'prev')
         {
            this.stopAuto();
            this.step(text === 'next' ? 0 : 1);
         }
         else if (text.indexOf('goto') !== -1)
            this.gotoFrame(parseInt(text.substring(5), 10));
      },

      onTouch: function(event)
      {
         var original = event.originalEvent || event;
         var point = original.touches && original.touches.length ? original.touches[0] :
            (original.changedTouches && original.changedTouches.length ? original.changedTouches[0] : null);
         if (event.type === 'touchstart')
         {
            if (!point)
               return;
            this.stopAuto();
            this.touch = { x: point.pageX, y: point.pageY, cx: point.pageX, cy: point.pageY };
            return;
         }
         if (!this.touch)
            return;
         var t = this.touch;
         if (event.type === 'touchmove' && point)
         {
            t.cx = point.pageX;
            t.cy = point.pageY;
         }
         var dx = t.cx - t.x, dy = t.cy - t.y;
         var distance = Math.round(Math.sqrt(dx * dx + dy * dy));
         var angle = Math.round(Math.atan2(dy, -dx) * 180 / Math.PI);
         if (angle < 0)
            angle += 360;
         var swipe = (angle <= 45 || angle >= 315) ? 'left' : (angle >= 135 && angle <= 225) ? 'right' :
            (angle > 45 && angle < 135) ? 'down' : 'up';
         if (event.type === 'touchmove')
         {
            // The strip follows the finger, without an event.
            if (swipe === 'left')
               this.E.stop(true, false).css('left', -(this.current * this.frameWidth + distance) + 'px');
            else if (swipe === 'right')
               this.E.stop(true, false).css('left', -(this.current * this.frameWidth - distance) + 'px');
            if (event.cancelable !== false && (swipe === 'left' || swipe === 'right') && original.preventDefault)
               original.preventDefault();
            return;
         }
         this.touch = null;
         if (event.type === 'touchend' && distance >= 50 && (swipe === 'left' || swipe === 'right'))
         {
            this.plainStep(swipe === 'left' ? 0 : 1, this.duration);
            return;
         }
         this.moveTo(this.current, this.duration);
      },

      scaleFull: function()
      {
         var width = windowWidth();
         var design = this.designWidth;
         this.P.css({ width: '100%', left: '0' });
         this.frameWidth = width;
         this.stripWidth = this.count * width;
         this.E.css('width', this.stripWidth + 'px');
         this.frames.each(function(i)
         {
            $(this).css('width', width + 'px');
            $(this).children().each(function()
            {
               var child = $(this);
               if (child.data('left') === undefined)
                  child.data('left', child.css('left'));
               var left = parseInt(child.data('left'), 10) || 0;
               child.css('left', (left + (width - design) / 2 + (width - design) * i) + 'px');
            });
         });
         this.E.stop(true, false).css('left', -(this.frameWidth * this.current) + 'px');
      },

      checkWidth: function()
      {
         var width = this.P.outerWidth();
         if (width === this.designWidth)
            return;
         this.frameWidth = width;
         this.designWidth = width;
         this.stripWidth = this.count * width;
         this.E.css('width', this.stripWidth + 'px');
         // The same frame at the new width, without an event.
         this.E.stop(true, false).css('left', -(this.current * width) + 'px');
      }
   };

   $.fn.carousel = function(options)
   {
      if (typeof options === 'string')
      {
         return this.each(function()
         {
            var state = $(this).data('carousel');
            if (state)
               state.command(options);
            else if ($(this).data('state') && $.fn.carouseleffects)
               $(this).carouseleffects(options); // a carousel of the effects script
         });
      }
      return this.each(function()
      {
         if (!$(this).data('carousel'))
            $(this).data('carousel', new Carousel(this, options || {}));
      });
   };
})(jQuery);
