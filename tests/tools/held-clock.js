// A page's clock held by playwright (page.clock, installed and paused) runs
// the page's script after each timer it fires by a timer of the browser's
// own with no delay. Nested that deep, the browser makes each such timer
// wait 4 ms, so that a page's second of animation took a quarter of a second
// or more of the wall clock, and a page with hundreds of timers far more.
// quicken() gives the script the same turn at once, by a message the page
// sends itself: the same timers fire in the same order at the same page
// times. Called after each load of a page whose clock is held; if the
// clock's inner parts are not where this playwright keeps them, the page
// keeps the slower turn and works as before.
'use strict';

async function quicken(tab)
{
   await tab.evaluate(() =>
   {
      const embedder = window.__pwClock && window.__pwClock.controller && window.__pwClock.controller._embedder;
      if (!embedder || typeof embedder.setTimeout !== 'function' || embedder.__quickened)
         return;
      const later = embedder.setTimeout;
      embedder.setTimeout = (task, timeout) =>
      {
         if (timeout)
            return later(task, timeout);
         const channel = new MessageChannel();
         let live = true;
         channel.port1.onmessage = () =>
         {
            channel.port1.close();
            if (live)
               task();
         };
         channel.port2.postMessage(0);
         return () => { live = false; };
      };
      embedder.__quickened = true;
   });
}

module.exports = { quicken };
