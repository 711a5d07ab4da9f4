#include "browser_services.h"
#include "clock_random.h"
#include "tavola.h"
#include "time_text.h"
#include "web_tavola.h"

extern "C" void nrListen();   // in browser.js

// The page's composition root: the browser's services and the page's window,
// joined to the game. The game then lives on the page's events.
int main()
{
    nrListen();
    static BrowserBoxes boxes;
    static BrowserSystem system;
    static BrowserClock clock;
    static const TimeText timeText(browserTimeFacts());
    static ClockRandom random;
    static WebTavola window;
    static Tavola tavola(window, Services{boxes, system, clock, timeText, random});
    window.setGame(tavola);
    tavola.show();
    return 0;
}
