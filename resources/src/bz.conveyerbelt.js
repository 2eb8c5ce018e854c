/*!
 * Brisel 3 conveyer belt plug-in for jQuery 1.7 to 2.x.
 *
 *   $('#id').conveyerbelt({ speed: 3, spacing: 5 })
 *
 * The element's children that are not divs (pictures, or links holding
 * one) are laid out in a row, "spacing" pixels apart, at the element's
 * height with their own proportions, and the row scrolls to the left
 * without end: "speed" pixels every 30 milliseconds (0 stands still). The
 * row is repeated as often as it takes to fill the element, so no gap
 * shows. The pointer over the element holds the belt; leaving lets it go
 * on. The element hides what lies outside it.
 */
(function($)
{
   function Belt(element, options)
   {
      this.$el = $(element);
      this.options = $.extend({ speed: 3, spacing: 5 }, options);
      this.speed = Math.max(parseFloat(this.options.speed) || 0, 0);
      this.spacing = Math.max(parseInt(this.options.spacing, 10) || 0, 0);
      this.offset = 0;
      this.paused = false;
      this.build();
   }

   Belt.prototype.build = function()
   {
      var self = this;
      if (this.$el.css('position') === 'static')
         this.$el.css('position', 'relative');
      this.$el.css('overflow', 'hidden');
      var $items = this.$el.children().not('div');
      this.$strip = $('<div class="bz-belt"></div>').css({ position: 'absolute', left: 0, top: 0,
         height: '100%', whiteSpace: 'nowrap' });
      this.$el.prepend(this.$strip);
      $items.each(function()
      {
         $(this).css({ display: 'inline-block', position: 'static', height: '100%', marginRight: self.spacing + 'px',
            verticalAlign: 'top' });
         $(this).find('img').add($(this).filter('img')).css({ display: 'inline-block', height: '100%',
            width: 'auto' });
         self.$strip.append(this);
      });
      this.$original = this.$strip.children();
      this.$el.on('mouseenter', function() { self.paused = true; })
              .on('mouseleave', function() { self.paused = false; });
      // The widths are known once the pictures have loaded.
      var pending = this.$strip.find('img').filter(function() { return !this.complete; }).length;
      var ready = function() { self.fill(); };
      if (pending === 0)
         ready();
      else
         this.$strip.find('img').on('load error', function() { if (--pending === 0) ready(); });
      this.timer = setInterval(function() { self.tick(); }, 30);
   };

   Belt.prototype.rowWidth = function()
   {
      var width = 0;
      this.$original.each(function() { width += $(this).outerWidth(true); });
      return width;
   };

   Belt.prototype.fill = function()
   {
      this.$strip.children().not(this.$original).remove();
      this.width = this.rowWidth();
      if (this.width <= 0)
         return;
      var copies = Math.ceil(this.$el.width() / this.width) + 1;
      for (var i = 0; i < copies; ++i)
         this.$strip.append(this.$original.clone(true));
   };

   Belt.prototype.tick = function()
   {
      if (this.paused || !this.width || this.speed === 0)
         return;
      this.offset -= this.speed;
      if (-this.offset >= this.width)
         this.offset += this.width;
      this.$strip.css('left', Math.round(this.offset) + 'px');
   };

   $.fn.conveyerbelt = function(options)
   {
      return this.each(function()
      {
         if (!$.data(this, 'bz.conveyerbelt'))
            $.data(this, 'bz.conveyerbelt', new Belt(this, options));
      });
   };
})(jQuery);
