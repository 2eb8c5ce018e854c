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

// Installs the page's clock at 0 and holds it at 1000 before the page
// loads. Installed, the clock runs with the wall clock until it is held, so
// a loaded machine may take longer than that second between the two steps,
// and the clock cannot be held in its past: it is then held at a later
// time. No page has loaded yet, so no timer is due in between and the page
// starts from a held clock all the same.
async function hold(tab)
{
   await tab.clock.install({ time: 0 });
   for (const time of [1000, 10000, 60000, 600000])
   {
      try
      {
         await tab.clock.pauseAt(time);
         return;
      }
      catch (error)
      {
         if (!/past/.test(String(error && error.message)) || time === 600000)
            throw error;
      }
   }
}

module.exports = { quicken, hold };
