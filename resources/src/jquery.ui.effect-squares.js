/*!
 * Brisel 3 "squares" effect for jQuery UI 1.10 (jquery.ui.effect.js needed).
 *
 * Cuts the element into a square grid whose side is the whole number nearest
 * to the square root of "pieces" (8 by 8 when not given), each square a
 * clipped copy of the element. The squares fade out (hide) or in (show) one
 * after another, each taking the duration divided by the number of squares
 * and starting that long after the one before; then they are removed,
 * leaving the element hidden or shown.
 *
 * "fx" chooses the order: "squares" (the default) row by row, "random"
 * shuffled, "rain" along the diagonals from the top left, "swirl" in a
 * spiral from the edge inwards; "reverse": true reverses it.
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
      return $('<div class="ui-effects-squares"></div>').css({ position: 'absolute', overflow: 'hidden',
         left: offset.left + x, top: offset.top + y, width: w, height: h, zIndex: z, margin: 0, padding: 0, pointerEvents: 'none',
         border: 0 }).append(copy).appendTo('body');
   }

   // The cells of a side x side grid (row * side + column) in the order of fx.
   function cellOrder(side, fx)
   {
      var order = [];
      var row, column, i;
      if (fx === 'rain')
      {
         for (var sum = 0; sum <= 2 * (side - 1); sum++)
            for (row = 0; row < side; row++)
            {
               column = sum - row;
               if (column >= 0 && column < side)
                  order.push(row * side + column);
            }
      }
      else if (fx === 'swirl')
      {
         var top = 0, left = 0, bottom = side - 1, right = side - 1;
         while (top <= bottom && left <= right)
         {
            for (column = left; column <= right; column++)
               order.push(top * side + column);
            for (row = top + 1; row <= bottom; row++)
               order.push(row * side + right);
            if (top < bottom)
               for (column = right - 1; column >= left; column--)
                  order.push(bottom * side + column);
            if (left < right)
               for (row = bottom - 1; row > top; row--)
                  order.push(row * side + left);
            top++;
            left++;
            bottom--;
            right--;
         }
      }
      else
      {
         for (i = 0; i < side * side; i++)
            order.push(i);
         if (fx === 'random')
         {
            for (i = order.length - 1; i > 0; i--)
            {
               var j = Math.floor(Math.random() * (i + 1));
               var t = order[i];
               order[i] = order[j];
               order[j] = t;
            }
         }
      }
      return order;
   }

   $.effects.effect.squares = function(o, done)
   {
      var el = $(this);
      var mode = $.effects.setMode(el, o.mode || 'hide');
      var show = mode === 'show';
      var side = o.pieces ? Math.max(1, Math.round(Math.sqrt(o.pieces))) : 8;
      var duration = o.duration === undefined ? 500 : o.duration;
      var offset = el.show().css('visibility', 'hidden').offset();
      var width = el.outerWidth();
      var height = el.outerHeight();
      var z = highestZ(el);
      var cells = [];
      for (var row = 0; row < side; row++)
      {
         var y = Math.floor(row * height / side);
         var h = Math.floor((row + 1) * height / side) - y;
         for (var column = 0; column < side; column++)
         {
            var x = Math.floor(column * width / side);
            var w = Math.floor((column + 1) * width / side) - x;
            cells.push(makePiece(el, offset, width, height, x, y, w, h, z).css('opacity', show ? 0 : 1));
         }
      }
      var order = cellOrder(side, o.fx || 'squares');
      if (o.reverse)
         order.reverse();
      var step = duration / cells.length;
      var finished = 0;
      function complete()
      {
         if (++finished < cells.length)
            return;
         for (var k = 0; k < cells.length; k++)
            cells[k].remove();
         el.css('visibility', 'visible');
         if (!show)
            el.hide();
         done();
      }
      for (var i = 0; i < order.length; i++)
      {
         cells[order[i]].delay(Math.round(i * step)).animate({ opacity: show ? 1 : 0 },
            { duration: step, easing: o.easing, complete: complete });
      }
   };
})(jQuery);
