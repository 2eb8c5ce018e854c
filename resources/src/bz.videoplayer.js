/*!
 * bz.videoplayer: the controls of a media player published by Brisel.
 * $(media).videoplayer(options) replaces the browser's controls of an audio
 * or video element with a control bar inside the element's wrapper: play and
 * pause, the elapsed and total time, a position slider, mute and volume,
 * fullscreen, an info button that shows the caption (title and
 * description, given as HTML) and a large play button.
 * Works with jQuery 1.7 and later.
 */
(function ($)
{
   'use strict';

   var defaults = {
      title: '',
      description: '',
      sliderColor: '#C0C0C0',
      sliderHeight: 3,
      sliderTrackerColor: '#0099FF',
      volumeValue: 8,
      volumeWidth: 100,
      showInfo: 1,
      showFullscreen: 1,
      showLargePlay: 1,
      showTime: 1,
      showVolume: 1
   };

   function twoDigits(n)
   {
      return (n < 10 ? '0' : '') + n;
   }

   function clock(seconds)
   {
      if (!isFinite(seconds) || seconds < 0)
         seconds = 0;
      var whole = Math.floor(seconds);
      var hours = Math.floor(whole / 3600);
      var text = twoDigits(Math.floor(whole / 60) % 60) + ':' + twoDigits(whole % 60);
      return hours > 0 ? hours + ':' + text : text;
   }

   function slider(className, options)
   {
      var bar = $('<div></div>').addClass(className).css({
         position: 'relative',
         height: options.sliderHeight + 'px',
         backgroundColor: options.sliderColor
      });
      var tracker = $('<div class="tracker"></div>').css({
         position: 'absolute',
         left: 0,
         top: 0,
         width: '0%',
         height: '100%',
         backgroundColor: options.sliderTrackerColor
      });
      bar.append(tracker);
      return bar;
   }

   // The share of the slider's width left of the pointer, 0 to 1.
   function share(bar, event)
   {
      var width = bar.width();
      if (width <= 0)
         return 0;
      var x = event.pageX - bar.offset().left;
      return Math.max(0, Math.min(1, x / width));
   }

   function fullscreenElement()
   {
      return document.fullscreenElement || document.webkitFullscreenElement || document.mozFullScreenElement || null;
   }

   function setUp(media, options)
   {
      var $media = $(media);
      var wrapper = $media.parent();
      $media.removeAttr('controls');
      media.controls = false;
      var volume = Math.max(0, Math.min(10, Number(options.volumeValue))) / 10;
      if (isFinite(volume))
         media.volume = volume;

      var caption = null;
      if (options.showInfo && (options.title || options.description))
      {
         caption = $('<div class="caption"></div>');
         caption.append($('<div class="title"></div>').html(options.title));
         caption.append($('<div class="description"></div>').html(options.description));
         wrapper.append(caption);
      }

      var controls = $('<div class="controls"></div>').css({ width: '100%', overflow: 'hidden' });
      var play = $('<div class="play" title="Play"></div>');
      controls.append(play);
      var scrubber = slider('scrubber', options);
      controls.append(scrubber);
      var time = null;
      var duration = null;
      if (options.showTime)
      {
         time = $('<div class="time">00:00</div>');
         duration = $('<div class="duration">&nbsp;/&nbsp;00:00</div>');
         controls.append(time).append(duration);
      }
      var mute = null;
      var volumeBar = null;
      if (options.showVolume)
      {
         mute = $('<div class="mute" title="Mute"></div>');
         volumeBar = slider('volume', options).css('width', Number(options.volumeWidth) + 'px');
         controls.append(mute).append(volumeBar);
      }
      var fullscreen = null;
      if (options.showFullscreen)
      {
         fullscreen = $('<div class="fullscreen" title="Fullscreen"></div>');
         controls.append(fullscreen);
      }
      var info = null;
      if (caption)
      {
         info = $('<div class="info" title="Info"></div>');
         controls.append(info);
      }
      wrapper.append(controls);

      var large = null;
      if (options.showLargePlay && media.tagName.toLowerCase() === 'video')
      {
         large = $('<div class="large_button"></div>');
         large.append($('<div></div>').css({
            position: 'absolute', left: '38px', top: '28px', width: 0, height: 0,
            borderStyle: 'solid', borderWidth: '22px 0 22px 34px',
            borderColor: 'transparent transparent transparent #FFFFFF'
         }));
         wrapper.append(large);
      }

      // The position slider takes the width the other controls leave.
      function layout()
      {
         var used = 0;
         controls.children().each(function ()
         {
            if (this !== scrubber[0])
               used += $(this).outerWidth(true);
         });
         var margin = parseInt(scrubber.css('margin-left'), 10) || 0;
         scrubber.css('width', Math.max(0, controls.width() - used - 2 * margin - 1) + 'px');
         if (large)
         {
            var free = wrapper.height() - controls.outerHeight();
            large.css({ left: Math.max(0, (wrapper.width() - 100) / 2) + 'px',
                        top: Math.max(0, (free - 100) / 2) + 'px' });
         }
      }

      function showTime()
      {
         var total = media.duration;
         if (time)
            time.text(clock(media.currentTime));
         if (duration)
            duration.html('&nbsp;/&nbsp;' + clock(total));
         var part = isFinite(total) && total > 0 ? media.currentTime / total : 0;
         scrubber.children('.tracker').css('width', (part * 100) + '%');
      }

      function showPlaying()
      {
         var playing = !media.paused && !media.ended;
         play.toggleClass('play', !playing).toggleClass('pause', playing);
         play.attr('title', playing ? 'Pause' : 'Play');
         if (large)
            large.css('display', playing ? 'none' : 'block');
      }

      function showVolume()
      {
         if (volumeBar)
            volumeBar.children('.tracker').css('width', (media.muted ? 0 : media.volume * 100) + '%');
         if (mute)
            mute.css('opacity', media.muted ? 0.4 : '');
      }

      function toggle()
      {
         if (media.paused || media.ended)
         {
            var started = media.play();
            // A browser that refuses to play without a gesture says so in
            // a promise; the controls just stay as they are.
            if (started && typeof started.then === 'function')
               started.then(null, function () { showPlaying(); });
         }
         else
            media.pause();
      }

      play.on('click', toggle);
      if (large)
         large.on('click', toggle);
      $media.on('click', toggle);
      scrubber.on('click', function (event)
      {
         var total = media.duration;
         if (isFinite(total) && total > 0)
            media.currentTime = share(scrubber, event) * total;
      });
      if (mute)
         mute.on('click', function () { media.muted = !media.muted; });
      if (volumeBar)
         volumeBar.on('click', function (event)
         {
            media.volume = share(volumeBar, event);
            media.muted = false;
         });
      if (fullscreen)
         fullscreen.on('click', function ()
         {
            var box = wrapper[0];
            if (fullscreenElement())
            {
               var leave = document.exitFullscreen || document.webkitExitFullscreen || document.mozCancelFullScreen;
               if (leave)
                  leave.call(document);
            }
            else
            {
               var enter = box.requestFullscreen || box.webkitRequestFullscreen || box.mozRequestFullScreen;
               if (enter)
               {
                  var asked = enter.call(box);
                  if (asked && typeof asked.then === 'function')
                     asked.then(null, function () {});
               }
            }
         });
      if (info)
         info.on('click', function () { caption.toggle(); });

      $media.on('timeupdate durationchange loadedmetadata seeked', showTime);
      $media.on('play playing pause ended', showPlaying);
      $media.on('volumechange', showVolume);
      $(document).on('fullscreenchange webkitfullscreenchange', layout);
      $(window).on('resize', layout);

      layout();
      showTime();
      showPlaying();
      showVolume();
   }

   $.fn.videoplayer = function (settings)
   {
      var options = $.extend({}, defaults, settings);
      return this.each(function ()
      {
         var name = this.tagName ? this.tagName.toLowerCase() : '';
         if ((name === 'audio' || name === 'video') && !$(this).data('bz-videoplayer'))
         {
            $(this).data('bz-videoplayer', true);
            setUp(this, options);
         }
      });
   };
})(jQuery);
