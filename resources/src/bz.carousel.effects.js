/*
 * The effects carousel: the panels ("frames", the elements of class "frame"
 * inside the carousel element E) lie on top of each other, and one follows
 * the other with a jQuery UI show and hide effect.
 *
 *   $(E).carouseleffects(options)   starts it
 *   $(E).carouseleffects('next')    the next frame; 'prev' the one before;
 *   $(E).carouseleffects('goto,N')  frame N (from 1)
 *
 * E triggers "activate" with the index (from 0) of the frame that has become
 * current, once per change. Automatic changes follow each other "delay"
 * milliseconds after the end of the last one; the first command or icon
 * click ends them.
 */
(function($)
{
   'use strict';

   if ($.easing && $.easing.swing && !$.easing.jswing)
      $.easing.jswing = $.easing.swing;

   var defaults =
   {
      delay: 2000,
      duration: 2000,
      easing: 'linear',
      mode: 'none',
      direction: '',
      scalemode: 0,
      pagination: true,
      pagination_img_default: '',
      pagination_img_active: '',
      start: 0,
      type: 'sequence'
   };

   var randomModes = ['fade', 'slide', 'puff', 'blind', 'drop', 'clip', 'shuffle', 'blast', 'blocks', 'rain',
      'swirl', 'squares', 'bars'];

   function hasEffect(name)
   {
      return !!($.effects && (($.effects.effect && $.effects.effect[name]) || $.effects[name]));
   }

   function easingOf(name)
   {
      return $.easing && $.easing[name] ? name : 'swing';
   }

   function pick(list)
   {
      return list[Math.floor(Math.random() * list.length)];
   }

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

   function Effects(element, options)
   {
      var self = this;
      var s = $.extend({}, defaults, options);
      this.E = $(element);
      this.P = this.E.parent();
      this.frames = this.E.children('.frame');
      this.count = Math.max(this.frames.length, 1);
      this.delay = Math.max(parseInt(s.delay, 10) || 0, 0);
      this.duration = Math.max(parseInt(s.duration, 10) || 0, 0);
      this.easing = easingOf(s.easing);
      this.mode = s.mode;
      this.direction = s.direction;
      this.random = s.mode === 'random';
      this.type = s.type;
      this.pagination = !!s.pagination;
      this.imgDefault = s.pagination_img_default;
      this.imgActive = s.pagination_img_active;
      this.designWidth = this.P.outerWidth();
      this.auto = this.delay > 0;
      this.timer = null;
      this.activated = -1;
      var count = this.count;
      this.frames.each(function(i)
      {
         $(this).css({ zIndex: count - i, position: 'absolute', top: '0', left: '0' });
      });
      this.current = Math.min(Math.max(parseInt(s.start, 10) || 0, 0), count - 1);
      this.last = this.current;
      this.frames.hide();
      this.frames.eq(this.current).css('zIndex', 1).show();
      if (this.current === 0)
         setTimeout(function() { self.activate(); }, 10);
      else
         this.activated = this.current; // shown at once, as it stands
      if (this.pagination)
         this.buildPagination();
      if (this.auto)
         this.schedule();
      if (parseInt(s.scalemode, 10) === 1)
      {
         this.resize();
         $(window).on('resize', function() { self.resize(); });
      }
      var id = (this.E.attr('id') || '').replace(/([^A-Za-z0-9_-])/g, '\\$1');
      makeKeyable($('#' + id + '_back a, #' + id + '_next a'));
   }

   Effects.prototype =
   {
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
         this.setIcons(0, this.current);
      },

      // The pagination icons from the frame shown before to the current one.
      updateNavigation: function()
      {
         this.setIcons(this.last, this.current);
      },

      setIcons: function(from, to)
      {
         if (!this.icons)
            return;
         this.icons.eq(from).attr('src', this.imgDefault);
         this.icons.eq(to).attr('src', this.imgActive);
      },

      schedule: function()
      {
         var self = this;
         clearTimeout(this.timer);
         if (!this.auto)
            return;
         this.timer = setTimeout(function()
         {
            self.advance();
            self.transition(function()
            {
               if (self.auto)
                  self.schedule();
            });
         }, this.delay);
      },

      killTimer: function()
      {
         this.auto = false;
         clearTimeout(this.timer);
         this.timer = null;
      },

      advance: function()
      {
         this.last = this.current;
         if (this.type === 'random')
         {
            // With one frame there is no other to choose.
            if (this.count > 1)
            {
               var choice = Math.floor(Math.random() * (this.count - 1));
               this.current = choice >= this.last ? choice + 1 : choice;
            }
            return;
         }
         this.current = this.current + 1 < this.count ? this.current + 1 : 0;
      },

      // Shows the frame current over the frame last; done after the change.
      transition: function(done)
      {
         var self = this;
         var mode = this.mode, direction = this.direction;
         if (this.random)
         {
            mode = pick(randomModes);
            if (mode === 'slide' || mode === 'drop')
               direction = pick(['left', 'up', 'down', 'right']);
            else if (mode === 'clip' || mode === 'blind' || mode === 'bars')
               direction = pick(['horizontal', 'vertical']);
         }
         if (mode !== 'none' && mode !== 'fade' && mode !== 'rotate' && !hasEffect(mode))
            mode = 'fade';
         var incoming = this.frames.eq(this.current), outgoing = this.frames.eq(this.last);
         this.frames.stop(true, true);
         this.frames.not(incoming).not(outgoing).hide();
         outgoing.css('zIndex', 0).show();
         incoming.css('zIndex', 1);
         if (this.pagination)
            this.setIcons(this.last, this.current);
         var finished = function()
         {
            self.activate();
            if (done)
               done();
         };
         if (this.current === this.last)
         {
            incoming.show();
            finished();
            return;
         }
         var duration = this.duration;
         if (mode === 'none')
         {
            incoming.show();
            outgoing.hide();
            finished();
         }
         else if (mode === 'fade')
         {
            incoming.hide().fadeIn(duration, finished);
            outgoing.fadeOut(duration);
         }
         else if (mode === 'slide' || mode === 'blind' || mode === 'clip' || mode === 'drop')
         {
            var options = { direction: direction, easing: this.easing };
            incoming.hide().show(mode, options, duration, finished);
            outgoing.hide(mode, options, duration);
         }
         else if (mode === 'puff' || mode === 'fold')
         {
            incoming.hide().show(mode, { easing: this.easing }, duration, finished);
            outgoing.hide(mode, { easing: this.easing }, duration);
         }
         else if (mode === 'rotate')
         {
            incoming.css({ rotate: -180, scale: 10 }).hide().animate({ opacity: 'show', rotate: 0, scale: 1 },
               duration, this.easing, finished);
            outgoing.animate({ rotate: 180, scale: 10, opacity: 'hide' }, duration, this.easing);
         }
         else
            incoming.hide().show(mode, {}, duration, finished);
      },

      nextFrame: function()
      {
         this.killTimer();
         this.advance();
         this.transition();
      },

      prevFrame: function()
      {
         this.killTimer();
         this.last = this.current;
         this.current = this.current > 0 ? this.current - 1 : this.count - 1;
         this.transition();
      },

      gotoFrame: function(n)
      {
         this.killTimer();
         if (isNaN(n) || n < 1)
            return;
         var target = Math.min(n - 1, this.count - 1);
         if (target === this.current)
            return;
         this.last = this.current;
         this.current = target;
         this.transition();
      },

      command: function(text)
      {
         if (text === 'next')
            this.nextFrame();
         else if (text === 'prev')
            this.prevFrame();
         else if (text.indexOf('goto') !== -1)
            this.gotoFrame(parseInt(text.substring(5), 10));
      },

      resize: function()
      {
         var width = windowWidth();
         var design = this.designWidth;
         this.P.css({ width: '100%', left: '0' });
         this.frames.each(function()
         {
            $(this).css('width', width + 'px');
            $(this).children().each(function()
            {
               var child = $(this);
               if (child.data('left') === undefined)
                  child.data('left', child.css('left'));
               var left = parseInt(child.data('left'), 10) || 0;
               child.css('left', (left + (width - design) / 2) + 'px');
            });
         });
      }
   };

   $.fn.carouseleffects = function(options)
   {
      if (typeof options === 'string')
      {
         return this.each(function()
         {
            var state = $(this).data('state');
            if (state instanceof Effects)
               state.command(options);
         });
      }
      return this.each(function()
      {
         if (!($(this).data('state') instanceof Effects))
            $(this).data('state', new Effects(this, options || {}));
      });
   };

   // The plug-in's steps, for a page's own script: each takes the carousel's
   // element (or a jQuery set of carousels) and then the step's arguments.
   function step(method)
   {
      return function(element)
      {
         var args = Array.prototype.slice.call(arguments, 1);
         $(element).each(function()
         {
            var state = $(this).data('state');
            if (state instanceof Effects)
               state[method].apply(state, args);
         });
      };
   }

   $.fn.carouseleffects.init = function(element, options)
   {
      $(element).carouseleffects(options);
   };
   $.fn.carouseleffects.killTimer = step('killTimer');
   $.fn.carouseleffects.updateNavigation = step('updateNavigation');
   $.fn.carouseleffects.gotoFrame = step('gotoFrame');
   $.fn.carouseleffects.nextFrame = step('nextFrame');
   $.fn.carouseleffects.prevFrame = step('prevFrame');
   $.fn.carouseleffects.next = step('advance');
   $.fn.carouseleffects.frameTransition = step('transition');
   $.fn.carouseleffects.resize = step('resize');

   // Actions written for any carousel reach this one too.
   if (!$.fn.carousel)
   {
      $.fn.carousel = function(options)
      {
         return this.carouseleffects(options);
      };
   }
})(jQuery);
