/*!
 * Brisel 3 tabs rotation for jQuery UI 1.10 tabs:
 * $(selector).tabs('rotate', milliseconds, continuing) shows the next tab
 * after each interval; unless continuing, a visitor's click or key on the
 * tabs stops it. An interval of 0 stops the rotation.
 */
(function($)
{
   if (!$.ui || !$.ui.tabs)
      return;
   $.extend($.ui.tabs.prototype,
   {
      rotate: function(milliseconds, continuing)
      {
         var self = this;
         clearTimeout(this._bzRotateTimer);
         this.element.off('.bzrotate');
         milliseconds = parseInt(milliseconds, 10);
         if (!(milliseconds > 0))
            return this;
         var stop = function(event)
         {
            if (event.originalEvent)
            {
               clearTimeout(self._bzRotateTimer);
               self.element.off('.bzrotate');
            }
         };
         var next = function()
         {
            self._bzRotateTimer = setTimeout(function()
            {
               var count = self.tabs.length;
               if (count > 0)
               {
                  var active = self.options.active;
                  var index = (typeof active === 'number' && active >= 0 ? active + 1 : 0) % count;
                  self.option('active', index);
               }
               next();
            }, milliseconds);
         };
         if (!continuing)
            this.element.on('click.bzrotate keydown.bzrotate', '.ui-tabs-nav', stop);
         next();
         return this;
      }
   });
})(jQuery);
