/*
 * Fills TimeFacts from a QLocale: its long and short time formats, its short date format, its
 * day-half words in capitals and not, and its zero digit.
 */
#include "qt_time_text.h"

#include "qt_text.h"

#include <QTime>

TimeFacts timeFacts(const QLocale &locale)
{
    // One and thirteen o'clock give the morning and afternoon words; an empty zero digit falls
    // back to '0'.
    const QTime morning(1, 0), afternoon(13, 0);
    const QString zero = locale.zeroDigit();
    return {
        fromQt(locale.timeFormat(QLocale::LongFormat)),
        fromQt(locale.timeFormat(QLocale::ShortFormat)),
        fromQt(locale.dateFormat(QLocale::ShortFormat)),
        fromQt(locale.toString(morning, QStringLiteral("AP"))),
        fromQt(locale.toString(afternoon, QStringLiteral("AP"))),
        fromQt(locale.toString(morning, QStringLiteral("ap"))),
        fromQt(locale.toString(afternoon, QStringLiteral("ap"))),
        zero.isEmpty() ? U'0' : zero.toUcs4().front(),
    };
}
