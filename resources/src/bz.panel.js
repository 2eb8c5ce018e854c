/*!
 * Brisel 3 panel plug-in: turns an element into the button of a panel that
 * slides in from a side of the browser window when the button is clicked.
 * $(selector).panel({animate, animationDuration, animationEasing,
 *                    dismissible, display: 'push' | 'overlay',
 *                    position: 'left' | 'right' | 'top' | 'bottom'})
 * $(panel or button).panel('show') and .panel('hide') open and close a
 * panel already made, as do $.panel.show($panel) and $.panel.hide($panel).
 * The content (the element the button's href names, else the button's
 * own content) is moved into the panel, so that every id in it stays unique
 * and its scripts keep working; a button whose content holds frames becomes
 * the panel itself, so that its frames are not loaded again.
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

   // Whether node holds a frame or a plug-in, which moving would load anew.
   function holdsFrames(node)
   {
      return !!(node.querySelector && node.querySelector('iframe, frame, object, embed'));
   }

   // The look the style sheet gives the panel of id, taken over by el,
   // which then serves as the panel where it stands.
   var panelLook = ['position', 'top', 'right', 'bottom', 'left', 'width', 'height', 'zIndex', 'boxSizing',
      'backgroundColor', 'backgroundImage', 'backgroundRepeat', 'backgroundPosition', 'backgroundSize',
      'borderTop', 'borderRight', 'borderBottom', 'borderLeft', 'borderRadius', 'boxShadow', 'opacity', 'overflow'];
   function takeLook(el, id)
   {
      var model = document.createElement('div');
      model.id = id;
      model.style.display = 'none';
      document.body.appendChild(model);
      var look = window.getComputedStyle(model);
      for (var i = 0; i < panelLook.length; ++i)
         el.style[panelLook[i]] = look[panelLook[i]];
      document.body.removeChild(model);
      el.style.display = 'none';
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
      options.isBusy = true;
      if (showing)
         $panel.css({ visibility: 'hidden' }).show();
      var p = plan($panel, options.position);
      var css = {};
      css[p.other] = 'auto';
      css[p.edge] = (showing ? -p.size : 0) + 'px';
      if (showing)
         css.visibility = 'visible';
      $panel.css(css);

      var marginNow = bodyMargin(p.margin === 'marginTop' ? 'top' : 'left');
      var panelProps = {};
      panelProps[p.edge] = showing ? 0 : -p.size;
      var bodyProps = {};
      bodyProps[p.margin] = marginNow + (showing ? 1 : -1) * p.sign * p.size;
      var push = options.display !== 'overlay';
      var done = function()
      {
         if (!showing)
            $panel.hide();
         options.isBusy = false;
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

   function settingsOf($panel)
   {
      return $panel && $panel.length ? $panel.data('panel') : null;
   }

   // The panel a set-up made for an element: the element itself when it
   // is a panel, the panel of a button, else none.
   function panelOf(el)
   {
      var $el = $(el);
      if ($el.data('panel'))
         return $el;
      var $panel = $el.data('bzPanel');
      return $panel && $panel.length ? $panel : null;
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
            var options = settingsOf($panel);
            if (options && options.dismissible && $panel.is(':visible'))
               $.panel.hide($panel);
         });
      };
      $(document).bind('click.bzpanel', dismiss);
      $(document).bind('keyup.bzpanel', function(e)
      {
         if (e.which === 27 || e.keyCode === 27)
            dismiss();
      });
   }

   // Sets up one button; an element set up before keeps its one panel.
   $.panel = function(el, settings)
   {
      var $el = $(el);
      if ($el.data('bzPanel') || $el.data('panel'))
         return;
      var options = $.extend({}, defaults, settings);
      options.animationDuration = parseInt(options.animationDuration, 10) || 0;
      options.isBusy = false;

      // A pushing panel moves the page by the body's margin; the page's
      // positioned boxes go along when the body is what they are placed
      // in. The body is made that in place: moving its content into a
      // wrapper would load every frame of the page a second time.
      if (options.display !== 'overlay' && !document.getElementById('container') &&
          $(document.body).css('position') === 'static')
         document.body.style.position = 'relative';

      var panelId = (el.id || 'bz') + '_panel';
      // The href names the content by its id, as a URL fragment writes it.
      var href = $el.attr('href');
      var content = null;
      if (href && href.charAt(0) === '#' && href.length > 1)
      {
         var id = href.substring(1);
         try
         {
            id = decodeURIComponent(id);
         }
         catch (e)
         {
         }
         content = document.getElementById(id);
      }
      var panel;
      var inPlace = !content && holdsFrames(el);
      if (inPlace)
      {
         // What the element holds stays where it is: the element itself
         // becomes the panel.
         panel = el;
         takeLook(panel, panelId);
         $(panel).addClass('bz-panel');
      }
      else
      {
         panel = document.createElement('div');
         panel.id = panelId;
         panel.className = 'bz-panel';
         panel.style.display = 'none';
         if (content)
         {
            panel.appendChild(content);
            $(content).show();
         }
         else
            moveChildren(el, panel);
         document.body.appendChild(panel);
      }
      var $panel = $(panel);
      $panel.data('panel', options);
      $el.data('bzPanel', $panel);
      $panel.bind('click', function(e)
      {
         e.stopPropagation();
      });
      if (!inPlace)
      {
         $el.bind('click', function(e)
         {
            e.preventDefault();
            e.stopPropagation();
            if ($panel.is(':visible'))
               $.panel.hide($panel);
            else
               $.panel.show($panel);
         });
      }
      bindDismiss();
   };

   $.panel.show = function($panel)
   {
      var options = settingsOf($panel);
      if (!options || options.isBusy || $panel.is(':visible'))
         return;
      move($panel, options, true);
   };

   $.panel.hide = function($panel)
   {
      var options = settingsOf($panel);
      if (!options || options.isBusy || !$panel.is(':visible'))
         return;
      move($panel, options, false);
   };

   // .panel(options) sets the elements up; .panel('show') and
   // .panel('hide') open and close the panels of elements set up before.
   $.fn.panel = function(settings)
   {
      if (settings === 'show' || settings === 'hide')
      {
         return this.each(function()
         {
            var $panel = panelOf(this);
            if ($panel)
               $.panel[settings]($panel);
         });
      }
      return this.each(function()
      {
         $.panel(this, settings);
      });
   };
})(jQuery);
