// Lays out the desktop window with the captions given, one "name<TAB>text"
// a line on standard input, and writes each control's place and size in the
// client area, its font and its colours as JSON: the facts the page's layout
// is compared with (tests/web/play.py); colours as when enabled. Run offscreen.
#include "fonts.h"
#include "qt_tavola.h"
#include "qt_text.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(installedFamily("MS Sans Serif")));
    QApplication::setFont(font);
    QtTavola window;
    window.load();
    QTextStream in(stdin);
    for (QString line = in.readLine(); !line.isNull(); line = in.readLine()) {
        const auto tab = line.indexOf(u'\t');
        if (tab > 0)
            window.setText(fromQt(line.left(tab)), fromQt(line.mid(tab + 1)));
    }
    QJsonObject controls;
    for (QWidget *w : window.controls().form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QFontInfo face(w->font());
        const QPalette palette = w->palette();
        controls[w->objectName()] = QJsonObject{
            {QStringLiteral("rect"), QJsonArray{w->x(), w->y(), w->width(), w->height()}},
            {QStringLiteral("family"), face.family()},
            {QStringLiteral("pixels"), face.pixelSize()},
            {QStringLiteral("bold"), face.bold()},
            {QStringLiteral("italic"), face.italic()},
            {QStringLiteral("colour"), palette.color(QPalette::Active, w->foregroundRole()).name()},
        };
    }
    std::fputs(QJsonDocument(controls).toJson().constData(), stdout);
    return 0;
}
