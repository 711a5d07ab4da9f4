#include "clock_random.h"
#include "fonts.h"
#include "qt_services.h"
#include "qt_time_text.h"
#ifdef NR_HAVE_CANBERRA
#include "canberra_theme.h"
#endif
#include "qt_tavola.h"
#include "startup.h"
#include "tavola.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    if (const QByteArray platform = preferredPlatform(currentDesktop(argc, argv)); !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numeri-relativi"));
    QApplication::setDesktopFileName(QStringLiteral("it.scuola.NumeriRelativi"));

    // The buttons of the boxes (Yes, No, Cancel) speak the desktop's language.
    QTranslator qtWords;
    installToolkitTranslations(qtWords, QLocale::system());
    QPixmapCache::setCacheLimit(QtTavola::pixmapCacheKiB);

    QtBoxes boxes;
    // The end of the game sounds through the desktop's sound theme where the
    // system has one, else the window system's bell.
#ifdef NR_HAVE_CANBERRA
    CanberraTheme sounds;
    QtSystem system(sounds, &QApplication::beep);
#else
    NoSoundTheme sounds;
    QtSystem system(sounds, &QApplication::beep);
#endif
    QtClock clock;
    const TimeText timeText(timeFacts());
    ClockRandom random;
    QtTavola window;
    Tavola tavola(window, Services{boxes, system, clock, timeText, random});
    window.setGame(tavola);
    boxes.setOwner(&window);
    // The rest of the start once the event loop runs, in steps (the font, the
    // controls, the window shown): the window system is answered between
    // them, rather than after one long wait.
    QTimer::singleShot(0, &window, [&window, &tavola] {
        // Menus and boxes in the window's own sans family, at the desktop's size.
        QFont font = QApplication::font();
        font.setFamily(QString::fromLatin1(installedFamily("MS Sans Serif")));
        QApplication::setFont(font);
        QTimer::singleShot(0, &window, [&window, &tavola] {
            tavola.prepare();
            QTimer::singleShot(0, &window, [&tavola] { tavola.show(); });
        });
    });
    return QApplication::exec();
}
