/*!
 * Brisel 3 2D transform plug-in: lets jQuery's css() and animate() read,
 * set and animate the properties "rotate" (degrees; "deg", "rad", "grad" and
 * "turn" values are understood) and "scale" (a factor), written together as
 * one CSS transform of the element.
 */
(function($)
{
   var transformProperty = (function()
   {
      var style = document.createElement('div').style;
      var names = ['transform', 'WebkitTransform', 'MozTransform', 'msTransform', 'OTransform'];
      for (var i = 0; i < names.length; i++)
      {
         if (style[names[i]] !== undefined)
            return names[i];
      }
      return 'transform';
   })();

   function state(el)
   {
      var current = $.data(el, '2dtransform');
      if (!current)
      {
         current = { rotate: 0, scale: 1 };
         $.data(el, '2dtransform', current);
      }
      return current;
   }

   function apply(el)
   {
      var current = state(el);
      el.style[transformProperty] = 'rotate(' + current.rotate + 'deg) scale(' + current.scale + ')';
   }

   function toDegrees(value)
   {
      var text = String(value);
      var number = parseFloat(text);
      if (isNaN(number))
         return 0;
      if (/grad$/.test(text))
         return number * 0.9;
      if (/rad$/.test(text))
         return number * 180 / Math.PI;
      if (/turn$/.test(text))
         return number * 360;
      return number;
   }

   $.cssNumber.scale = true;

   $.cssHooks.rotate =
   {
      get: function(el)
      {
         return state(el).rotate + 'deg';
      },
      set: function(el, value)
      {
         state(el).rotate = toDegrees(value);
         apply(el);
      }
   };

   $.cssHooks.scale =
   {
      get: function(el)
      {
         return String(state(el).scale);
      },
      set: function(el, value)
      {
         var number = parseFloat(value);
         state(el).scale = isNaN(number) ? 1 : number;
         apply(el);
      }
   };

   // Animations go through these steps in every jQuery version the sites use.
   $.fx.step.rotate = function(fx)
   {
      $.cssHooks.rotate.set(fx.elem, fx.now + (fx.unit == 'px' ? 'deg' : fx.unit));
   };
   $.fx.step.scale = function(fx)
   {
      $.cssHooks.scale.set(fx.elem, fx.now);
   };
})(jQuery);
