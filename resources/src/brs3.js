/*!
 * Brisel 3 site script: the functions that the event handlers, go menus,
 * popup links and stored form fields of published pages call.
 * Every function does nothing when the element it names is missing.
 */
function PlaySound(name)
{
   var plugin = document[name];
   if (!plugin)
      return;
   try
   {
      plugin.Play();
   }
   catch (e)
   {
      if (plugin.DoPlay)
         plugin.DoPlay();
   }
}

function OnGoMenuFormLink(select)
{
   var option = select.options[select.selectedIndex];
   var url = option ? option.value : '';
   var target = option ? option.className : '';
   select.selectedIndex = 0;
   select.blur();
   if (url != '')
   {
      var win = window.open(url, target);
      if (win)
         win.focus();
   }
}

function popupwnd(url, toolbar, menubar, location, resizable, scrollbars, status, left, top, width, height)
{
   if (left == -1)
      left = (screen.width / 2) - (width / 2);
   if (top == -1)
      top = (screen.height / 2) - (height / 2);
   var features = 'toolbar=' + toolbar + ',menubar=' + menubar + ',location=' + location +
      ',resizable=' + resizable + ',scrollbars=' + scrollbars + ',status=' + status +
      ',left=' + left + ',top=' + top + ',width=' + width + ',height=' + height;
   window.open(url, '', features);
}

function displaylightbox(url, options)
{
   options = options || {};
   options.padding = 0;
   options.autoScale = true;
   options.href = url;
   options.type = 'iframe';
   if (window.jQuery && jQuery.fancybox)
      jQuery.fancybox(options);
}

function ShowObject(id, show)
{
   var el = document.getElementById(id);
   if (el)
      el.style.visibility = show ? 'visible' : 'hidden';
}

function MoveObject(id, left, top)
{
   var el = document.getElementById(id);
   if (el)
   {
      el.style.left = left + 'px';
      el.style.top = top + 'px';
   }
}

function Rotate(id, degrees)
{
   if (window.jQuery && jQuery.fn.zugrotate)
      jQuery('#' + id).zugrotate(degrees);
}

function SetImage(id, src)
{
   var el = document.getElementById(id);
   if (el)
      el.src = src;
}

function SetStyle(id, className)
{
   var el = document.getElementById(id);
   if (el)
      el.className = className;
}

function Animate(id, left, top, width, height, opacity, duration, rotate)
{
   if (!window.jQuery || !document.getElementById(id))
      return;
   var props = {};
   if (left !== '')
      props.left = left;
   if (top !== '')
      props.top = top;
   if (width !== '')
      props.width = width;
   if (height !== '')
      props.height = height;
   if (opacity !== '')
      props.opacity = parseFloat(opacity) / 100;
   if (id.indexOf('bz_') == 0)
   {
      var inner = {};
      if (props.width !== undefined)
         inner.width = props.width;
      if (props.height !== undefined)
         inner.height = props.height;
      if (props.opacity !== undefined)
         inner.opacity = props.opacity;
      jQuery('#' + id.substring(3)).stop().animate(inner, duration);
   }
   jQuery('#' + id).stop().animate(props, duration);
   if (rotate !== '' && rotate !== undefined && jQuery.fn.zugrotate)
      jQuery('#' + id).zugrotate(rotate, duration);
}

function LoadValue(id, kind, type)
{
   var storage = window[kind + 'Storage'];
   var el = document.getElementById(id);
   if (!storage || !el)
      return;
   var value = storage.getItem(id);
   if (value === null)
      return;
   if (type == 1)
      el.checked = (value == 'true');
   else if (type == 2)
      el.selectedIndex = parseInt(value, 10);
   else
      el.value = value;
}

function StoreValue(id, kind, type)
{
   var storage = window[kind + 'Storage'];
   var el = document.getElementById(id);
   if (!storage || !el)
      return;
   if (type == 1)
      storage.setItem(id, el.checked ? 'true' : 'false');
   else if (type == 2)
      storage.setItem(id, el.selectedIndex);
   else
      storage.setItem(id, el.value);
}

function PlayAudio(id)
{
   var el = document.getElementById(id);
   if (el && el.play)
      el.play();
}

function PauseAudio(id)
{
   var el = document.getElementById(id);
   if (el && el.pause)
      el.pause();
}

function StopAudio(id)
{
   var el = document.getElementById(id);
   if (el && el.pause)
   {
      el.pause();
      el.currentTime = 0;
   }
}

function ToggleHelper(toggle, id, show, effect, duration, easing)
{
   var el = document.getElementById(id);
   if (!el || !window.jQuery)
      return;
   var options = {};
   var directions = ['horizontal', 'vertical', 'left', 'right', 'up', 'down'];
   effect = effect || '';
   for (var i = 0; i < directions.length; i++)
   {
      var at = effect.indexOf(directions[i]);
      if (at > 0)
      {
         options.direction = directions[i];
         effect = effect.substring(0, at);
         break;
      }
   }
   if (el.style.visibility == 'hidden')
   {
      el.style.display = 'none';
      el.style.visibility = 'visible';
   }
   if (easing)
      options.easing = easing;
   var $el = jQuery(el);
   if (toggle == 1)
   {
      if (duration == 0 || effect == '')
         $el.toggle();
      else
         $el.toggle(effect, options, duration);
   }
   else if (effect == '')
   {
      el.style.display = show ? '' : 'none';
   }
   else if (show)
   {
      $el.show(effect, options, duration);
   }
   else
   {
      $el.hide(effect, options, duration);
   }
}

function ShowObjectWithEffect(id, show, effect, duration, easing)
{
   ToggleHelper(0, id, show, effect, duration, easing);
}

function Toggle(id, effect, duration, easing)
{
   ToggleHelper(1, id, 1, effect, duration, easing);
}

function ToggleStyle(id, className, duration, easing)
{
   var el = document.getElementById(id);
   if (!el || !window.jQuery)
      return;
   if (duration == 0 || !jQuery.fn.switchClass)
      jQuery(el).toggleClass(className);
   else
      jQuery(el).toggleClass(className, duration, easing);
}

function SetAnimationPlayState(id, state)
{
   var el = document.getElementById(id);
   if (el)
   {
      el.style.webkitAnimationPlayState = state;
      el.style.animationPlayState = state;
   }
}

function AnimationResume(id)
{
   SetAnimationPlayState(id, 'running');
}

function AnimationPause(id)
{
   SetAnimationPlayState(id, 'paused');
}

function ShowPanel(id, event)
{
   if (event)
   {
      if (event.preventDefault)
         event.preventDefault();
      if (event.stopPropagation)
         event.stopPropagation();
   }
   if (window.jQuery && jQuery.fn.panel)
      jQuery('#' + id + '_panel').panel('show');
}

function HidePanel(id, event)
{
   if (event)
   {
      if (event.preventDefault)
         event.preventDefault();
      if (event.stopPropagation)
         event.stopPropagation();
   }
   if (window.jQuery && jQuery.fn.panel)
      jQuery('#' + id + '_panel').panel('hide');
}

function ShowObjectMobile(id, show, parent)
{
   var el = document.getElementById(id);
   if (!el)
      return;
   var target = parent && el.parentNode ? el.parentNode : el;
   target.style.display = show ? '' : 'none';
   var labels = document.getElementsByTagName('label');
   for (var i = 0; i < labels.length; i++)
   {
      if (labels[i].htmlFor == id)
         labels[i].style.display = show ? '' : 'none';
   }
}

if (window.jQuery)
{
   // Handlers may name "jswing", the jQuery Easing plug-in's name of jQuery's
   // own default easing; the plug-in is not published, so the name is given
   // here.
   if (jQuery.easing && jQuery.easing.swing && !jQuery.easing.jswing)
      jQuery.easing.jswing = jQuery.easing.swing;

   jQuery.fn.inViewPort = function(partly)
   {
      var el = this.get(0);
      if (!el)
         return false;
      var r = el.getBoundingClientRect();
      var w = window.innerWidth || document.documentElement.clientWidth;
      var h = window.innerHeight || document.documentElement.clientHeight;
      if (partly)
         return r.bottom > 0 && r.right > 0 && r.top < h && r.left < w;
      return r.top >= 0 && r.left >= 0 && r.bottom <= h && r.right <= w;
   };
}
