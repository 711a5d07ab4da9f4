/*
 * Tests the toolkit layer that needs no window: reading and writing times, choosing a window
 * system, and sounding the end of a game. Times go through a TimeText built from timeFacts of a
 * QLocale, checked against fixed rows from TimeRows and by a round trip in every locale Qt knows.
 * The window system test builds a Desktop from a fake argv, overwrites its environment fields with
 * the row's values and asks preferredPlatform. The sound test gives QtSystem a fake sound theme
 * and a counting bell and checks which of the two is used.
 */
#include "qt_services.h"
#include "qt_text.h"
#include "qt_time_text.h"
#include "time_rows.h"
#include "qt_warnings.h"
#include "startup.h"

#include <QTest>

// Registered so a QLocale can be a QTest data column.
Q_DECLARE_METATYPE(QLocale)

// The toolkit layer where it needs no window: times read and written in the
// user's language, the window system asked for, how the end sounds.
class TestPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { failOnQtWarnings(); }
    void parse();
    void longTime();
    void mediumTime();
    void readsBackInEveryLocale_data();
    void readsBackInEveryLocale();
    void windowSystem_data();
    void windowSystem();
    void endSound_data();
    void endSound();
};

namespace {
// Builds a locale from a Latin-1 name such as a row's locale field.
QLocale named(const char *name)
{
    return QLocale(QString::fromLatin1(name));
}
}

// The game's rows of times, with Qt's facts of each locale.
void TestPlatform::parse()
{
    for (const TimeRows::Parse &row : TimeRows::parse) {
        const auto value = TimeText(timeFacts(named(row.locale))).parse(row.text);
        // Each row's name is the failure message; validity must match and seconds are compared
        // only for valid rows.
        QVERIFY2(value.has_value() == row.valid, row.name);
        if (row.valid)
            QVERIFY2(value->secs == row.secs, row.name);
    }
}

void TestPlatform::longTime()
{
    for (const TimeRows::Write &row : TimeRows::longTime) {
        const TimeText timeText(timeFacts(named(row.locale)));
        // toQt turns the written text into a QString so it compares with the row's UTF-8 text.
        QCOMPARE(toQt(timeText.text(DateTime{row.secs})), QString::fromUtf8(row.text));
    }
}

void TestPlatform::mediumTime()
{
    for (const TimeRows::Write &row : TimeRows::mediumTime) {
        const TimeText timeText(timeFacts(named(row.locale)));
        QCOMPARE(toQt(timeText.mediumTime(DateTime{row.secs})), QString::fromUtf8(row.text));
    }
}

void TestPlatform::readsBackInEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    // Every locale Qt knows becomes a row, named by its code and native language name.
    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory))
        QTest::newRow(qPrintable(locale.name() + u' ' + locale.nativeLanguageName())) << locale;
}

void TestPlatform::readsBackInEveryLocale()
{
    QFETCH(QLocale, locale);
    const TimeText timeText(timeFacts(locale));
    // The day's boundaries, both halves of the day, and a date with a day
    // above 12 so that day and month cannot be swapped unnoticed.
    const std::int64_t dated = TimeRows::aug12 * 86400;
    for (const std::int64_t secs : {std::int64_t(0), std::int64_t(1), std::int64_t(12 * 3600),
                                    std::int64_t(13 * 3600 + 45 * 60 + 56), std::int64_t(86399), dated, dated + 86399,
                                    TimeRows::dec8 * 86400 + 9 * 3600 + 5 * 60 + 7}) {
        const DateTime value{secs};
        const std::string shown = timeText.text(value);
        // Written times must not contain an empty pair of parentheses.
        QVERIFY2(shown.find("()") == std::string::npos, shown.c_str());
        const auto back = timeText.parse(shown);
        // Parsing what was written must give back exactly the same value.
        QVERIFY2(back && *back == value, shown.c_str());
        // Only bare times are also written as the medium title, and there only hour and minute are
        // compared.
        if (!value.isBareTime())
            continue;
        // The minimized title: its hour and minute read back.
        const std::string title = timeText.mediumTime(value);
        const auto titleBack = timeText.parse(title);
        QVERIFY2(titleBack && titleBack->hour() == value.hour() && titleBack->minute() == value.minute(),
                 title.c_str());
    }
}

void TestPlatform::windowSystem_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QByteArrayList>("arguments");   // the program's own name first
    QTest::addColumn<QByteArray>("chosen");
    // The program's name alone, with no options.
    const QByteArrayList plain{"numeri-relativi"};
    // Only an X11 display: an empty choice means no preference is set.
    QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray(":0") << plain << QByteArray();
    // XWayland where it answers, else Wayland itself (a stale DISPLAY).
    QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << plain
                                           << QByteArray("xcb;wayland");
    QTest::newRow("Wayland alone: native") << QByteArray() << QByteArray("wayland-0") << QByteArray() << plain
                                           << QByteArray();
    // A platform the user already named wins, so no preference is added.
    QTest::newRow("the user's variable") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
                                         << plain << QByteArray();
    QTest::newRow("the user's argument") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                         << QByteArrayList{"numeri-relativi", "-platform", "wayland"} << QByteArray();
    QTest::newRow("the user's argument, two dashes") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                                     << QByteArrayList{"numeri-relativi", "--platform", "wayland"}
                                                     << QByteArray();
    // argv[0] is the program's name, not an option, so it does not count as a user's choice.
    QTest::newRow("a program named -platform") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                               << QByteArrayList{"-platform"} << QByteArray("xcb;wayland");
    // Options other than the platform leave the choice as for a plain start.
    QTest::newRow("other arguments") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                     << QByteArrayList{"numeri-relativi", "-style", "fusion", "-reverse"}
                                     << QByteArray("xcb;wayland");
}

void TestPlatform::windowSystem()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, chosen);
    // argv points into the QByteArrays in arguments, which live until the end of the test; the
    // final null mirrors a C argv.
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // argc counts the arguments without the closing null.
    Desktop desktop = currentDesktop(int(arguments.size()), argv.data());
    // The environment fields are overwritten after currentDesktop so the row decides, not the
    // machine running the test.
    desktop.qpaPlatform = qpa;
    desktop.waylandDisplay = wayland;
    desktop.x11Display = x11;
    QCOMPARE(preferredPlatform(desktop), chosen);
}

namespace {
class FakeSoundTheme final : public SoundTheme
{
public:
    // What play returns; false stands for a theme that cannot play.
    bool available = true;
    QStringList played;   // "event id: description"
    // Records every request and reports success as set in available.
    bool play(const char *eventId, const QString &description) override
    {
        played << QString::fromLatin1(eventId) + QStringLiteral(": ") + description;
        return available;
    }
};
// At namespace scope so a lambda without captures can count the rings; reset for each row.
int bells = 0;
}

void TestPlatform::endSound_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("rings");
    QTest::newRow("the theme plays it") << true << 0;
    QTest::newRow("no sound server: the bell") << false << 1;
}

void TestPlatform::endSound()
{
    QFETCH(bool, available);
    QFETCH(int, rings);
    FakeSoundTheme theme;
    theme.available = available;
    bells = 0;
    // The bell callback only increments bells, so the count shows how often QtSystem fell back to
    // it.
    QtSystem system(theme, [] { ++bells; });
    system.beep();
    // The theme is asked exactly once with this event whether or not it can play; the bell rings
    // only when play returns false.
    QCOMPARE(theme.played, QStringList{QStringLiteral("alarm-clock-elapsed: Fine del gioco")});
    QCOMPARE(bells, rings);
}

QTEST_APPLESS_MAIN(TestPlatform)
#include "test_platform.moc"
