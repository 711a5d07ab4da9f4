// In-process timings of the game's main paths, offscreen. Prints medians.
#include "fakes.h"
#include "qt_tavola.h"
#include "qt_time_text.h"
#include "tavola.h"
#include "widgets.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
// One set of fakes and a fixed Italian time text that every timed game below is built over, so
// results do not depend on the machine's locale.
struct Services_
{
    FakeBoxes boxes;
    FakeSystem system;
    FakeClock clock;
    FakeRandom random;
    TimeText timeText{timeFacts(QLocale(QLocale::Italian, QLocale::Italy))};
    Services all() { return {boxes, system, clock, timeText, random}; }
};

// Median of `samples` timings of `run`, each over `batch` calls, per call, in microseconds.
double medianMicros(int samples, int batch, const std::function<void()> &run)
{
    std::vector<double> times;
    QElapsedTimer timer;
    for (int s = 0; s < samples; ++s) {
        timer.start();
        for (int i = 0; i < batch; ++i)
            run();
        // Per call in microseconds: 250000 ns over a batch of 100 gives 2.5.
        times.push_back(double(timer.nsecsElapsed()) / 1000.0 / batch);
    }
    // nth_element only places the middle element; with 31 samples that is index 15, and an even
    // count would take the upper middle.
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Objects given to deleteLater are only freed when DeferredDelete events are delivered; this
// drains them without running an event loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

// The offscreen platform's notes on what it lacks are not news here.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only the offscreen platform's notes are dropped; everything else reaches the handler that
    // was in place before.
    if (!message.startsWith(QStringLiteral("This plugin does not support ")))
        previousHandler(type, context, message);
}

int main(int argc, char *argv[])
{
    // Must be set before QApplication exists, as the platform is chosen when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    Services_ s;

    // One build per sample, so the batch is 1; each window and game is destroyed at the end of the
    // lambda.
    const double show = medianMicros(31, 1, [&] {
        QtTavola window;
        Tavola game(window, s.all());
        window.setGame(game);
        game.show();
        window.hide();
    });
    flushDeletes();

    QtTavola window;
    Tavola game(window, s.all());
    window.setGame(game);
    game.show();
    const Controls &c = window.controls();
    int n = 0;
    // One long-lived game serves the rounds, the new games and the ticks that follow.
    const double round = medianMicros(21, 100, [&] {
        // Varies the draws per round: the first cycles through 40 midpoints, n = 0 giving 0.0125
        // and n = 39 giving 0.9875; the third through 0, 1/3 and 2/3.
        s.random.draws = {(n % 40 + 0.5) / 40.0, 0.3, (n % 3) / 3.0, 0.5};
        ++n;
        // Typing the expected sum makes every round a right answer; Enter on the answer box, then
        // Enter on cmdNext.
        QTest::keyClicks(c.txtAnswer, QString::number(game.state().expectedSum));
        QTest::keyClick(c.txtAnswer, Qt::Key_Return);
        QTest::keyClick(c.cmdNext, Qt::Key_Return);
    });

    const double newGame = medianMicros(31, 5, [&] {
        // The fake boxes answer Yes to the box that Next raises.
        s.boxes.buttons = {Button::Yes};
        window.controls().Next->trigger();
        flushDeletes();
    });

    // After this tick the label matches the time, so each idle tick takes the early return in
    // tick.
    game.Timer1_Timer();   // the label now shows the fake clock's time
    const double idleTick = medianMicros(21, 10000, [&] { game.Timer1_Timer(); });
    const double changingTick = medianMicros(21, 1000, [&] {
        // Moves the fake clock before every tick, unlike the idle case above.
        s.clock.advance(1);
        game.Timer1_Timer();
    });

    std::printf("in-process, offscreen (median per operation)\n");
    std::printf("  build and show up to the first problem  %10.1f us\n", show);
    std::printf("  one answer round (type, Enter, Enter)   %10.1f us   target < 1000 us\n", round);
    std::printf("  one new game (rebuild from the design)  %10.1f us   target < 20000 us\n", newGame);
    std::printf("  clock tick that changes nothing         %10.3f us   target < 20 us\n", idleTick);
    std::printf("  clock tick that moves the clock         %10.1f us\n", changingTick);
    return 0;
}
