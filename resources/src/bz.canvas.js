/*!
 * bz.canvas: paints the shapes of a page into their canvas elements.
 * $(canvas).DrawRectangle(options), DrawEllipse(options), DrawPolygon(options),
 * DrawCurve(options)
 * options: width, height, radius (rectangles and ellipses, from the canvas's
 * top-left corner); points (x, y pairs; in DrawPolygon -1, -1 closes a
 * figure, and points without such a pair form one figure that is closed
 * unless closePath is false); DrawCurve draws a smooth curve through the
 * midpoints of its points, closed unless closePath is false; shadowColor,
 * shadowOffsetX, shadowOffsetY, shadowBlur; strokeStyle, lineWidth (a closed
 * polygon's or curve's border lies inside its outline);
 * fillStyle: a colour, 'transparent', 'pattern' (with image) or 'gradient'
 * (with gradientType 'radial' or linear gradientMode 0 to 7 and
 * gradientColorStops: position, colour, position, colour ...).
 */
(function ($)
{
   'use strict';

   function tracePolygon(context, points, closePath)
   {
      var start = true, marked = false;
      for (var i = 0; i + 1 < points.length; i += 2)
      {
         var x = points[i], y = points[i + 1];
         if (x === -1 && y === -1)
         {
            context.closePath();
            start = true;
            marked = true;
         }
         else if (start)
         {
            context.moveTo(x, y);
            start = false;
         }
         else
         {
            context.lineTo(x, y);
         }
      }
      if (!marked && !start && closePath !== false)
         context.closePath();
   }

   // A line to the middle of the first two points, a quadratic curve
   // through each further point's middle with the point before as its
   // control point, and a line to the last point.
   function traceCurve(context, points, closePath)
   {
      var n = Math.floor(points.length / 2);
      if (n < 1)
         return;
      var x = function (i) { return points[2 * i]; };
      var y = function (i) { return points[2 * i + 1]; };
      context.moveTo(x(0), y(0));
      if (n > 1)
      {
         context.lineTo((x(0) + x(1)) / 2, (y(0) + y(1)) / 2);
         for (var i = 2; i < n; i++)
            context.quadraticCurveTo(x(i - 1), y(i - 1), (x(i - 1) + x(i)) / 2, (y(i - 1) + y(i)) / 2);
         context.lineTo(x(n - 1), y(n - 1));
      }
      if (closePath !== false)
         context.closePath();
   }

   function traceRectangle(context, x, y, width, height, radius)
   {
      radius = Math.max(0, Math.min(radius || 0, width / 2, height / 2));
      if (radius === 0)
      {
         context.rect(x, y, width, height);
         return;
      }
      context.moveTo(x + width, y + height / 2);
      context.arcTo(x + width, y + height, x, y + height, radius);
      context.arcTo(x, y + height, x, y, radius);
      context.arcTo(x, y, x + width, y, radius);
      context.arcTo(x + width, y, x + width, y + height, radius);
      context.closePath();
   }

   function traceEllipse(context, x, y, width, height)
   {
      var k = 0.5522847498, rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
      context.moveTo(cx + rx, cy);
      context.bezierCurveTo(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
      context.bezierCurveTo(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
      context.bezierCurveTo(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
      context.bezierCurveTo(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
      context.closePath();
   }

   function gradient(context, options, width, height)
   {
      var fill;
      if (options.gradientType === 'radial')
      {
         var r = Math.sqrt(width * width + height * height) / 2;
         fill = context.createRadialGradient(width / 2, height / 2, r, width / 2, height / 2, 0);
      }
      else
      {
         var lines = [[0, 0, 0, height], [width, height, 0, 0], [0, 0, width, 0], [0, height, width, 0],
            [0, height, 0, 0], [0, 0, width, height], [width, 0, 0, 0], [width, 0, 0, height]];
         var line = lines[options.gradientMode] || lines[0];
         fill = context.createLinearGradient(line[0], line[1], line[2], line[3]);
      }
      var stops = options.gradientColorStops || [];
      for (var i = 0; i + 1 < stops.length; i += 2)
      {
         var position = Math.max(0, Math.min(1, Number(stops[i])));
         fill.addColorStop(position, stops[i + 1]);
      }
      return fill;
   }

   // inside: the border of a closed figure lies inside its outline, as in
   // the inline SVG form: the stroke is twice as wide and clipped to the
   // figure, which removes its outer half. An open line has no inside.
   function paint(canvas, options, trace, inside)
   {
      if (!canvas.getContext)
         return;
      var context = canvas.getContext('2d');
      var width = canvas.width, height = canvas.height;
      var draw = function (image)
      {
         context.clearRect(0, 0, width, height);
         context.save();
         if (options.shadowColor)
         {
            context.shadowColor = options.shadowColor;
            context.shadowOffsetX = options.shadowOffsetX || 0;
            context.shadowOffsetY = options.shadowOffsetY || 0;
            context.shadowBlur = options.shadowBlur || 0;
         }
         context.beginPath();
         trace(context);
         var style = options.fillStyle;
         if (style === 'gradient')
            context.fillStyle = gradient(context, options, width, height);
         else if (style === 'pattern')
            context.fillStyle = image ? context.createPattern(image, 'repeat') : 'rgba(0,0,0,0)';
         else if (style !== 'transparent' && style)
            context.fillStyle = style;
         if (style && style !== 'transparent')
            context.fill('evenodd');
         context.shadowColor = 'rgba(0,0,0,0)';
         if (options.lineWidth > 0)
         {
            context.lineJoin = 'round';
            context.strokeStyle = options.strokeStyle || '#000000';
            if (inside && options.closePath !== false)
            {
               context.clip('evenodd');
               context.lineWidth = 2 * options.lineWidth;
            }
            else
            {
               context.lineWidth = options.lineWidth;
            }
            context.stroke();
         }
         context.restore();
      };
      if (options.fillStyle === 'pattern' && options.image)
      {
         var image = new Image();
         image.onload = function () { draw(image); };
         image.onerror = function () { draw(null); };
         image.src = options.image;
      }
      else
      {
         draw(null);
      }
   }

   function inset(options)
   {
      var lineWidth = options.lineWidth > 0 ? options.lineWidth : 0;
      return lineWidth / 2;
   }

   $.fn.DrawRectangle = function (options)
   {
      return this.each(function ()
      {
         var d = inset(options);
         paint(this, options, function (context)
         {
            traceRectangle(context, d, d, options.width - 2 * d, options.height - 2 * d, options.radius);
         });
      });
   };

   $.fn.DrawEllipse = function (options)
   {
      return this.each(function ()
      {
         var d = inset(options);
         paint(this, options, function (context)
         {
            traceEllipse(context, d, d, options.width - 2 * d, options.height - 2 * d);
         });
      });
   };

   $.fn.DrawPolygon = function (options)
   {
      return this.each(function ()
      {
         paint(this, options, function (context)
         {
            tracePolygon(context, options.points || [], options.closePath);
         }, true);
      });
   };

   $.fn.DrawCurve = function (options)
   {
      return this.each(function ()
      {
         paint(this, options, function (context)
         {
            traceCurve(context, options.points || [], options.closePath);
         }, true);
      });
   };
}(jQuery));
