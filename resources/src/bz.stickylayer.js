/*!
 * Brisel 3 sticky layer plug-in: keeps an element at a side or corner of
 * the browser window.
 * $(selector).stickylayer({orientation, position: [x, y], delay, keepOriginalPos})
 *   orientation 1 top left, 2 top right, 3 bottom right, 4 bottom left,
 *   5 centre top, 6 centre right, 7 centre bottom, 8 centre left, 9 centre.
 *   position: distance in pixels from the window border.
 *   delay: milliseconds the element glides to its place; 0 moves it at once.
 *   keepOriginalPos: never above or left of where the page put it.
 */
(function($)
{
   var defaults = { orientation: 1, position: [0, 0], delay: 0, keepOriginalPos: false };

   function target(options, $el, original)
   {
      var $win = $(window);
      var W = $win.width(), H = $win.height();
      var w = $el.outerWidth(), h = $el.outerHeight();
      var x = options.position[0], y = options.position[1];
      var left = $win.scrollLeft(), top = $win.scrollTop();
      switch (options.orientation)
      {
      case 2: left += W - w - x; top += y; break;
      case 3: left += W - w - x; top += H - h - y; break;
      case 4: left += x; top += H - h - y; break;
      case 5: left += (W - w) / 2 + x; top += y; break;
      case 6: left += W - w - x; top += (H - h) / 2 + y; break;
      case 7: left += (W - w) / 2 + x; top += H - h - y; break;
      case 8: left += x; top += (H - h) / 2 + y; break;
      case 9: left += (W - w) / 2 + x; top += (H - h) / 2 + y; break;
      default: left += x; top += y; break;
      }
      if (options.keepOriginalPos)
      {
         left = Math.max(left, original.left);
         top = Math.max(top, original.top);
      }
      return { left: Math.round(left), top: Math.round(top) };
   }

   $.fn.stickylayer = function(settings)
   {
      var options = $.extend({}, defaults, settings);
      options.orientation = parseInt(options.orientation, 10) || 1;
      options.delay = parseInt(options.delay, 10) || 0;
      if (!$.isArray(options.position) || options.position.length < 2)
         options.position = [0, 0];
      options.position = [parseFloat(options.position[0]) || 0, parseFloat(options.position[1]) || 0];

      return this.each(function()
      {
         var $el = $(this);
         var original = $el.offset() || { left: 0, top: 0 };
         var x = options.position[0], y = options.position[1];

         if (options.delay === 0 && options.orientation < 5 && !options.keepOriginalPos)
         {
            // The browser keeps a fixed element in place by itself.
            $el.css('position', 'fixed');
            switch (options.orientation)
            {
            case 2: $el.css({ left: 'auto', right: x + 'px', top: y + 'px' }); break;
            case 3: $el.css({ left: 'auto', top: 'auto', right: x + 'px', bottom: y + 'px' }); break;
            case 4: $el.css({ top: 'auto', left: x + 'px', bottom: y + 'px' }); break;
            default: $el.css({ left: x + 'px', top: y + 'px' }); break;
            }
            return;
         }

         $el.css('position', 'absolute');
         var place = function()
         {
            var to = target(options, $el, original);
            if (options.delay > 0)
               $el.stop().animate({ left: to.left, top: to.top }, options.delay);
            else
               $el.css({ left: to.left + 'px', top: to.top + 'px' });
         };
         place();
         var ns = '.stickylayer' + (this.id ? '_' + this.id : '');
         $(window).on('scroll' + ns + ' resize' + ns, place);
      });
   };
})(jQuery);
