/*!
 * Brisel 3 panel plug-in: turns an element into a panel that slides in
 * from a side of the browser window when the element is clicked.
 * $(selector).panel({animate, animationDuration, animationEasing,
 *                    dismissible, display: 'push' | 'overlay',
 *                    position: 'left' | 'right' | 'top' | 'bottom'})
 * The element's content (or the element its href names) is moved into the
 * panel, so that every id in it stays unique and its scripts keep working.
 */
(function($)
{
   var defaults = {
      animate: true,
      animationDuration: 200,
      animationEasing: 'swing',
      dismissible: true,
      display: 'push',
      position: 'left'
   };

   // Moves nodes with the browser's own calls: moving them through jQuery
   // would run the scripts among them a second time.
   function moveChildren(from, to)
   {
      while (from.firstChild)
         to.appendChild(from.firstChild);
   }

   function bodyMargin(side)
   {
      return parseFloat($('body').css(side === 'top' ? 'margin-top' : 'margin-left')) || 0;
   }

   // The property changes of one side: the panel's edge property and where
   // it starts hidden, and how the body's margin moves when it shows.
   function plan($panel, position)
   {
      var w = $panel.outerWidth(true), h = $panel.outerHeight(true);
      switch (position)
      {
      case 'left': return { edge: 'left', other: 'right', size: w, margin: 'marginLeft', sign: 1 };
      case 'top': return { edge: 'top', other: 'bottom', size: h, margin: 'marginTop', sign: 1 };
      case 'bottom': return { edge: 'bottom', other: 'top', size: h, margin: 'marginTop', sign: -1 };
      default: return { edge: 'right', other: 'left', size: w, margin: 'marginLeft', sign: -1 };
      }
   }

   function move($panel, options, showing)
   {
      var $body = $('body');
      $panel.data('busy', true);
      if (showing)
         $panel.css({ visibility: 'hidden' }).show();
      var p = plan($panel, options.position);
      var panelFrom = showing ? -p.size : 0;
      var panelTo = showing ? 0 : -p.size;
      var css = {};
      css[p.other] = 'auto';
      css[p.edge] = panelFrom + 'px';
      if (showing)
         css.visibility = 'visible';
      $panel.css(css);

      var marginNow = bodyMargin(p.margin === 'marginTop' ? 'top' : 'left');
      var marginTo = marginNow + (showing ? 1 : -1) * p.sign * p.size;
      var panelProps = {};
      panelProps[p.edge] = panelTo;
      var bodyProps = {};
      bodyProps[p.margin] = marginTo;
      var push = options.display !== 'overlay';
      var done = function()
      {
         if (!showing)
            $panel.hide();
         $panel.data('busy', false);
      };
      if (options.animate)
      {
         var easing = $.easing && $.easing[options.animationEasing] ? options.animationEasing : 'swing';
         if (push)
            $body.stop(true, true).animate(bodyProps, options.animationDuration, easing);
         $panel.animate(panelProps, options.animationDuration, easing, done);
      }
      else
      {
         if (push)
            $body.css(bodyProps);
         $panel.css(panelProps);
         done();
      }
   }

   function show($panel)
   {
      if ($panel.is(':visible') || $panel.data('busy'))
         return;
      move($panel, $panel.data('panel'), true);
   }

   function hide($panel)
   {
      if (!$panel.is(':visible') || $panel.data('busy'))
         return;
      move($panel, $panel.data('panel'), false);
   }

   var bound = false;
   function bindDismiss()
   {
      if (bound)
         return;
      bound = true;
      var dismiss = function()
      {
         $('.bz-panel').each(function()
         {
            var $panel = $(this);
            if ($panel.is(':visible') && $panel.data('panel').dismissible)
               hide($panel);
         });
      };
      $(document).on('click.bzpanel', dismiss);
      $(document).on('keyup.bzpanel', function(e)
      {
         if (e.which === 27 || e.keyCode === 27)
            dismiss();
      });
   }

   $.fn.panel = function(settings)
   {
      var options = $.extend({}, defaults, settings);
      options.animationDuration = parseInt(options.animationDuration, 10) || 0;

      if (options.display !== 'overlay' && !document.getElementById('container'))
      {
         var container = document.createElement('div');
         container.id = 'container';
         container.style.position = 'relative';
         container.style.margin = '0';
         moveChildren(document.body, container);
         document.body.appendChild(container);
      }

      return this.each(function()
      {
         var el = this;
         var $el = $(el);
         var panel = document.createElement('div');
         panel.id = (el.id || 'bz') + '_panel';
         panel.className = 'bz-panel';
         panel.style.display = 'none';
         var href = $el.attr('href');
         var content = href && href.charAt(0) === '#' ? document.getElementById(href.substring(1)) : null;
         if (content)
         {
            panel.appendChild(content);
            $(content).show();
         }
         else
            moveChildren(el, panel);
         document.body.appendChild(panel);
         var $panel = $(panel);
         $panel.data('panel', options).data('busy', false);
         $panel.on('click', function(e)
         {
            e.stopPropagation();
         });
         $el.on('click', function(e)
         {
            e.preventDefault();
            e.stopPropagation();
            if ($panel.is(':visible'))
               hide($panel);
            else
               show($panel);
         });
         bindDismiss();
      });
   };
})(jQuery);
