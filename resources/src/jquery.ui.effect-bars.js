/*!
 * Brisel 3 "bars" effect for jQuery UI 1.10 (jquery.ui.effect.js needed).
 *
 * Cuts the element into "pieces" strips (8 when not given), each a clipped
 * copy of the element, lets each strip shrink to nothing along its length
 * (hide) or grow from nothing (show), and removes the strips at the end,
 * leaving the element hidden or shown. A strip takes the duration divided by
 * the number of strips and starts a third of that time after the one before.
 *
 * "direction": "horizontal" (the default) cuts strips across the element,
 * neighbours shrinking alternately to the left and to the right; "vertical"
 * cuts columns, neighbours alternately shrinking up and down. Also: "left"
 * and "right" (strips across, all one way), "up" and "down" (columns, all one
 * way), "curtain" (columns, from the middle outwards), "wave" (strips across,
 * one after another from the top, all to the left), "fountain" (columns, from
 * the middle outwards, all up) and "random" (strips across in a random order).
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

   // A clipped copy of el showing the part at (x, y) of size w x h.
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
      var wrapper = $('<div class="ui-effects-bars"></div>').css({ position: 'absolute', overflow: 'hidden',
         left: offset.left + x, top: offset.top + y, width: w, height: h, zIndex: z, margin: 0, padding: 0, pointerEvents: 'none',
         border: 0 });
      wrapper.append(copy).appendTo('body');
      return { wrapper: wrapper, copy: copy, x: x, y: y, w: w, h: h };
   }

   $.effects.effect.bars = function(o, done)
   {
      var el = $(this);
      var mode = $.effects.setMode(el, o.mode || 'hide');
      var show = mode === 'show';
      var direction = o.direction || 'horizontal';
      var count = Math.max(1, parseInt(o.pieces, 10) || 8);
      var duration = o.duration === undefined ? 500 : o.duration;
      var offset = el.show().css('visibility', 'hidden').offset();
      var width = el.outerWidth();
      var height = el.outerHeight();
      var across = !(direction === 'vertical' || direction === 'up' || direction === 'down' ||
         direction === 'curtain' || direction === 'fountain');
      var z = highestZ(el);
      var pieces = [];
      var order = [];
      var i;
      for (i = 0; i < count; i++)
      {
         var start = Math.floor(i * (across ? height : width) / count);
         var end = Math.floor((i + 1) * (across ? height : width) / count);
         var piece = across ? makePiece(el, offset, width, height, 0, start, width, end - start, z) :
            makePiece(el, offset, width, height, start, 0, end - start, height, z);
         // The sense: toward the start (left or up) or toward the end.
         var toStart = i % 2 === 0;
         if (direction === 'left' || direction === 'up' || direction === 'wave' || direction === 'fountain')
            toStart = true;
         else if (direction === 'right' || direction === 'down')
            toStart = false;
         else if (direction === 'curtain')
            toStart = i < count / 2;
         piece.toStart = toStart;
         pieces.push(piece);
         order.push(i);
      }
      if (direction === 'random')
      {
         for (i = order.length - 1; i > 0; i--)
         {
            var j = Math.floor(Math.random() * (i + 1));
            var t = order[i];
            order[i] = order[j];
            order[j] = t;
         }
      }
      else if (direction === 'curtain' || direction === 'fountain')
      {
         order.sort(function(a, b)
         {
            return Math.abs(a - (count - 1) / 2) - Math.abs(b - (count - 1) / 2);
         });
      }

      // The strip at its full size, and shrunk to nothing on its side.
      function full(piece)
      {
         return across ? { left: offset.left, width: piece.w } : { top: offset.top + piece.y, height: piece.h };
      }
      function gone(piece)
      {
         if (across)
            return piece.toStart ? { left: offset.left, width: 0 } : { left: offset.left + piece.w, width: 0 };
         return piece.toStart ? { top: offset.top + piece.y, height: 0 } :
            { top: offset.top + piece.y + piece.h, height: 0 };
      }
      // The copy inside stays where it is on the page while its strip moves.
      function copyAt(piece, state)
      {
         return across ? { left: offset.left - state.left } : { top: offset.top + piece.y - state.top - piece.y };
      }

      var step = duration / count;
      var finished = 0;
      function complete()
      {
         if (++finished < count)
            return;
         for (var k = 0; k < pieces.length; k++)
            pieces[k].wrapper.remove();
         el.css('visibility', 'visible');
         if (!show)
            el.hide();
         done();
      }
      for (i = 0; i < order.length; i++)
      {
         var p = pieces[order[i]];
         var from = show ? gone(p) : full(p);
         var to = show ? full(p) : gone(p);
         p.wrapper.css(from);
         p.copy.css(copyAt(p, from));
         (function(piece, target, delay)
         {
            piece.wrapper.delay(delay).animate(target,
            {
               duration: step,
               easing: o.easing,
               step: function()
               {
                  var now = across ? { left: parseFloat(piece.wrapper.css('left')) } :
                     { top: parseFloat(piece.wrapper.css('top')) };
                  piece.copy.css(copyAt(piece, now));
               },
               complete: complete
            });
         })(p, to, Math.round(i * step / 3));
      }
   };
})(jQuery);
