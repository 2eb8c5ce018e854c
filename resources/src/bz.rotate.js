/*!
 * Brisel 3 rotate plug-in: turns elements about their centre.
 * $(selector).zugrotate(degrees) turns at once; with a duration in
 * milliseconds the turn is animated from the element's last angle.
 */
(function($)
{
   function setAngle(el, degrees)
   {
      var transform = 'rotate(' + degrees + 'deg)';
      el.style.webkitTransform = transform;
      el.style.MozTransform = transform;
      el.style.msTransform = transform;
      el.style.transform = transform;
   }

   $.fn.zugrotate = function(degrees, duration)
   {
      var to = parseFloat(degrees);
      if (isNaN(to))
         to = 0;
      return this.each(function()
      {
         var el = this;
         var from = $.data(el, 'zugrotate') || 0;
         $.data(el, 'zugrotate', to);
         if (!duration)
         {
            setAngle(el, to);
            return;
         }
         $({ angle: from }).animate({ angle: to },
         {
            duration: duration,
            step: function(now)
            {
               setAngle(el, now);
            }
         });
      });
   };
})(jQuery);
