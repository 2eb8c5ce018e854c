/*!
 * Brisel 3 "blast" effect for jQuery UI 1.10 (jquery.ui.effect.js needed).
 *
 * Cuts the element into 36 pieces, 6 by 6, each a clipped copy of the
 * element. Each piece flies from its place to a random point around the
 * element, fading out (hide), or from such a point to its place, fading in
 * (show); the points are kept inside the window. Then the pieces are
 * removed, leaving the element hidden or shown. "duration" is 500 when not
 * given.
 *
 * The copies are put on the page above the element's own stacking (one more
 * than the highest z-index of its ancestors) and let the pointer through, so
 * that the element under them keeps the pointer (a rollover would otherwise
 * see the pointer leave and come back); pictures inside them keep the size
 * they have in the element.
 */
(function($)
{
   function highestZ(el)
   {
      var z = 0;
      el.parents().each(function()
      {
         var value = parseInt($(this).css('z-index'), 10);
         if (!isNaN(value) && value > z)
            z = value;
      });
      return z + 1;
   }

   function makePiece(el, offset, width, height, x, y, w, h, z)
   {
      var copy = el.clone();
      copy.removeAttr('id').find('[id]').removeAttr('id');
      var pictures = el.find('img');
      copy.find('img').each(function(i)
      {
         var picture = pictures.eq(i);
         var place = picture.position() || { left: 0, top: 0 };
         $(this).css({ position: 'absolute', left: place.left, top: place.top,
            width: picture.width(), height: picture.height(), margin: 0 });
      });
      copy.css({ position: 'absolute', visibility: 'visible', display: 'block', margin: 0,
         left: -x, top: -y, width: width, height: height });
      return $('<div class="ui-effects-blast"></div>').css({ position: 'absolute', overflow: 'hidden',
         left: offset.left + x, top: offset.top + y, width: w, height: h, zIndex: z, margin: 0, padding: 0, pointerEvents: 'none',
         border: 0 }).append(copy).appendTo('body');
   }

   $.effects.effect.blast = function(o, done)
   {
      var el = $(this);
      var mode = $.effects.setMode(el, o.mode || 'hide');
      var show = mode === 'show';
      var side = 6;
      var duration = o.duration === undefined ? 500 : o.duration;
      var offset = el.show().css('visibility', 'hidden').offset();
      var width = el.outerWidth();
      var height = el.outerHeight();
      var z = highestZ(el);
      var win = $(window);
      var minLeft = win.scrollLeft();
      var minTop = win.scrollTop();
      var pieces = [];
      var finished = 0;
      function complete()
      {
         if (++finished < side * side)
            return;
         for (var k = 0; k < pieces.length; k++)
            pieces[k].remove();
         el.css('visibility', 'visible');
         if (!show)
            el.hide();
         done();
      }
      for (var row = 0; row < side; row++)
      {
         var y = Math.floor(row * height / side);
         var h = Math.floor((row + 1) * height / side) - y;
         for (var column = 0; column < side; column++)
         {
            var x = Math.floor(column * width / side);
            var w = Math.floor((column + 1) * width / side) - x;
            var piece = makePiece(el, offset, width, height, x, y, w, h, z);
            pieces.push(piece);
            // A point around the element, up to its own size away, that
            // leaves the piece inside the window.
            var maxLeft = Math.max(minLeft, minLeft + win.width() - w);
            var maxTop = Math.max(minTop, minTop + win.height() - h);
            var awayLeft = offset.left + x + (Math.random() * 2 - 1) * Math.max(width, 50);
            var awayTop = offset.top + y + (Math.random() * 2 - 1) * Math.max(height, 50);
            var away = { left: Math.min(maxLeft, Math.max(minLeft, awayLeft)),
               top: Math.min(maxTop, Math.max(minTop, awayTop)), opacity: 0 };
            var place = { left: offset.left + x, top: offset.top + y, opacity: 1 };
            piece.css(show ? away : place).animate(show ? place : away,
               { duration: duration, easing: o.easing, complete: complete });
         }
      }
   };
})(jQuery);
