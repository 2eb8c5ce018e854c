/*!
 * Brisel 3 slide show plug-in for jQuery 1.7 to 2.x.
 *
 *   $('#id').slideshow(options)      starts the slide show of the element
 *   $('#id').slideshow('nextimage')  shows the next slide now
 *   $('#id').slideshow('previmage')  shows the previous slide now
 *
 * The slides are the element's children that are not divs: pictures
 * (img.image), or links that hold one. The first slide is shown at the
 * start; each time a slide becomes the shown one (the first one included)
 * the element triggers the event 'activate' with the slide's index,
 * counted from 0 (for the first slide just after the start, so that
 * handlers bound right after the start see it).
 *
 * Options (all optional):
 *   interval      milliseconds from the start of one transition to the
 *                 start of the next; 0 runs no timer (the buttons and the
 *                 methods still step)
 *   current       index of the first slide shown (0)
 *   type          'sequence' (the next slide in order) or 'random' (any
 *                 other slide)
 *   effect        'none', 'fade', 'slide', 'blind', 'blocks', 'clip',
 *                 'drop', 'fold', 'puff', 'zoom', 'zoominout', 'kenburns',
 *                 'rotate', 'shuffle', 'blast', 'bars', 'rain', 'swirl',
 *                 'squares', 'bounce', 'explode' or 'random' (one of them
 *                 chosen afresh for every transition); an effect whose
 *                 script the page did not load, or any other name, shows
 *                 the next slide at once
 *   direction     passed to the jQuery UI effects ('left', 'up',
 *                 'horizontal', 'vertical', 'curtain', ...)
 *   count         pieces of the bars effects (8)
 *   effectlength  milliseconds a transition takes (1000)
 *   easing        an easing name jQuery knows; an unknown one is ignored
 *   fullscreen    0 none; 1 contain, 2 cover, 3 stretch, 5 full width: the
 *                 element fills the window (the page places it so) and the
 *                 pictures are fitted into it: kept whole (1), filling it
 *                 and cut (2), stretched (3), or as wide as the window with
 *                 their own proportions (5)
 *   pagination    accepted and ignored
 *
 * A step asked for while a transition runs ends that transition first, so
 * the shown slide is always the one asked for last.
 */
(function($)
{
   var ownEffects = ['fade', 'zoom', 'zoominout', 'kenburns', 'rotate', 'shuffle'];
   var uiEffects = { slide: 'slide', blind: 'blind', clip: 'clip', drop: 'drop', fold: 'fold', puff: 'puff',
      bounce: 'bounce', explode: 'explode', bars: 'bars', blast: 'blast', blocks: 'squares', rain: 'squares',
      swirl: 'squares', squares: 'squares' };
   var squareOrders = { blocks: 'random', rain: 'rain', swirl: 'swirl', squares: 'squares' };

   function uiAvailable(name)
   {
      return !!($.effects && ($.effects.effect ? $.effects.effect[name] : $.effects[name]));
   }

   function usable(effect)
   {
      if (effect === 'none')
         return true;
      if ($.inArray(effect, ownEffects) >= 0)
         return true;
      return uiEffects.hasOwnProperty(effect) && uiAvailable(uiEffects[effect]);
   }

   function chooseRandom()
   {
      var names = ownEffects.slice(0);
      for (var name in uiEffects)
         if (uiEffects.hasOwnProperty(name) && uiAvailable(uiEffects[name]))
            names.push(name);
      return names[Math.floor(Math.random() * names.length)];
   }

   function setTransform(el, value)
   {
      el.style.webkitTransform = value;
      el.style.msTransform = value;
      el.style.transform = value;
   }

   function SlideShow(element, options)
   {
      this.$el = $(element);
      this.options = $.extend({ interval: 3000, current: 0, type: 'sequence', effect: 'none', direction: '',
         count: 8, effectlength: 1000, easing: '', fullscreen: 0 }, options);
      if (this.options.easing && !($.easing && $.easing[this.options.easing]))
         this.options.easing = '';
      this.$slides = this.$el.children().not('div');
      this.count = this.$slides.length;
      this.current = Math.min(Math.max(parseInt(this.options.current, 10) || 0, 0), Math.max(this.count - 1, 0));
      this.running = null;
      this.timer = null;
      this.setup();
   }

   SlideShow.prototype.setup = function()
   {
      var self = this;
      if (this.$el.css('position') === 'static')
         this.$el.css('position', 'relative');
      this.$slides.each(function(index)
      {
         $(this).css({ position: 'absolute', left: 0, top: 0, width: '100%', height: '100%', display: 'block' });
         if (index !== self.current)
            $(this).hide();
         else
            $(this).show();
         $(this).find('img').css('display', 'block');
      });
      this.$slides.filter('img').css('display', '');
      this.$slides.eq(this.current).show();
      if (this.options.fullscreen)
      {
         this.fit();
         $(window).on('resize', function() { self.fit(); });
      }
      // The first slide's 'activate' comes once the page's handlers that
      // follow the start are bound.
      if (this.count > 0)
         setTimeout(function() { self.$el.trigger('activate', [self.current]); }, 0);
      this.schedule();
   };

   // The pictures fitted into the element by the full-screen mode.
   SlideShow.prototype.fit = function()
   {
      var mode = this.options.fullscreen, W = this.$el.width(), H = this.$el.height();
      this.$slides.each(function()
      {
         var $img = $(this).is('img') ? $(this) : $(this).find('img');
         var img = $img.get(0);
         if (!img)
            return;
         var iw = img.naturalWidth || img.width, ih = img.naturalHeight || img.height;
         if (!iw || !ih || mode === 3)
         {
            $img.css({ width: '100%', height: '100%', left: 0, top: 0, position: 'absolute' });
            return;
         }
         var scale = mode === 1 ? Math.min(W / iw, H / ih) : mode === 2 ? Math.max(W / iw, H / ih) : W / iw;
         var w = Math.round(iw * scale), h = Math.round(ih * scale);
         $img.css({ position: 'absolute', width: w + 'px', height: h + 'px', left: Math.round((W - w) / 2) + 'px',
            top: mode === 5 ? 0 : Math.round((H - h) / 2) + 'px' });
      });
   };

   SlideShow.prototype.schedule = function()
   {
      var self = this;
      if (this.timer)
         clearTimeout(this.timer);
      this.timer = null;
      var interval = parseInt(this.options.interval, 10) || 0;
      if (interval > 0 && this.count > 1)
         this.timer = setTimeout(function() { self.step(1); }, interval);
   };

   SlideShow.prototype.nextIndex = function(delta)
   {
      if (this.options.type === 'random' && delta > 0 && this.count > 2)
      {
         var index = this.current;
         while (index === this.current)
            index = Math.floor(Math.random() * this.count);
         return index;
      }
      return (this.current + delta + this.count) % this.count;
   };

   SlideShow.prototype.finish = function()
   {
      if (!this.running)
         return;
      var done = this.running;
      this.running = null;
      this.$slides.stop(true, true);
      done();
   };

   SlideShow.prototype.step = function(delta)
   {
      if (this.count < 2)
         return;
      this.finish();
      this.show(this.nextIndex(delta));
   };

   SlideShow.prototype.show = function(index)
   {
      var self = this;
      var $from = this.$slides.eq(this.current), $to = this.$slides.eq(index);
      var effect = this.options.effect;
      if (effect === 'random')
         effect = chooseRandom();
      if (!usable(effect))
         effect = 'none';
      var duration = Math.max(parseInt(this.options.effectlength, 10) || 0, 1);
      var easing = this.options.easing || undefined;
      this.current = index;
      var ended = false;
      var end = function()
      {
         if (ended)
            return;
         ended = true;
         self.running = null;
         self.$slides.each(function(i)
         {
            var el = this;
            setTransform(el, '');
            $(el).css({ opacity: '', zIndex: '', left: 0, top: 0, width: '100%', height: '100%' });
            if (i === self.current)
               $(el).show();
            else
               $(el).hide();
         });
         self.$el.trigger('activate', [self.current]);
         self.schedule();
      };
      this.running = end;
      $from.css('zIndex', 2);
      $to.css('zIndex', 1).show();
      switch (effect)
      {
      case 'none':
         end();
         return;
      case 'fade':
         $to.css('zIndex', 3).hide().fadeIn(duration, easing, end);
         return;
      case 'zoom':
         $to.css({ zIndex: 3, width: 0, height: 0, left: '50%', top: '50%' })
            .animate({ width: '100%', height: '100%', left: 0, top: 0 }, duration, easing, end);
         return;
      case 'zoominout':
         $from.animate({ width: 0, height: 0, left: '50%', top: '50%' }, duration / 2, easing, function()
         {
            $to.css({ zIndex: 3, width: 0, height: 0, left: '50%', top: '50%' })
               .animate({ width: '100%', height: '100%', left: 0, top: 0 }, duration / 2, easing, end);
         });
         return;
      case 'kenburns':
         $to.css({ zIndex: 3, opacity: 0, width: '120%', height: '120%', left: '-10%', top: '-10%' })
            .animate({ opacity: 1, width: '100%', height: '100%', left: 0, top: 0 }, duration, easing, end);
         return;
      case 'rotate':
         $from.css('opacity', 1).animate({ opacity: 0 },
         {
            duration: duration,
            easing: easing,
            step: function(now) { setTransform(this, 'rotate(' + Math.round((1 - now) * 360) + 'deg) scale(' + now + ')'); },
            complete: end
         });
         return;
      case 'shuffle':
         var width = this.$el.width();
         $from.animate({ left: -Math.round(width / 2) }, duration / 2, easing, function()
         {
            $from.css('zIndex', 0);
            $from.animate({ left: 0 }, duration / 2, easing, end);
         });
         return;
      default:
         var options = { direction: this.options.direction };
         if (effect === 'bars')
            options.pieces = parseInt(this.options.count, 10) || 8;
         if (squareOrders.hasOwnProperty(effect))
            options.fx = squareOrders[effect];
         if (effect === 'bounce')
            options.times = 3;
         options.duration = duration;
         if (easing)
            options.easing = easing;
         options.complete = end;
         try
         {
            $from.hide(uiEffects[effect], options);
         }
         catch (e)
         {
            end();
         }
         // The effect's own end may not come when the element cannot be
         // measured (hidden by a parent); the transition still ends.
         setTimeout(function() { if (self.running === end) self.finish(); }, duration + 500);
      }
   };

   $.fn.slideshow = function(options)
   {
      var command = typeof options === 'string' ? options : null;
      return this.each(function()
      {
         var show = $.data(this, 'bz.slideshow');
         if (command)
         {
            if (!show)
               return;
            if (command === 'nextimage')
               show.step(1);
            else if (command === 'previmage')
               show.step(-1);
            return;
         }
         if (!show)
            $.data(this, 'bz.slideshow', new SlideShow(this, options));
      });
   };
})(jQuery);
