/*
 * Checks the game window against its expected design through the real widgets: layout, focus
 * order, fonts, pictures, pointers, menus, colours under a dark palette and accessible names. Each
 * test function and each data row gets a freshly opened window from the shared fixture. init
 * resets the fake boxes and fake random draws before opening, and cleanup closes the window and
 * flushes deferred deletes, so nothing recorded or built by one test reaches the next. Controls
 * are reached by object name through control(), or directly through the fixture's Controls handle.
 * Each _data method lists rows that its test fetches one at a time.
 */
#include "design.h"
#include "widgets.h"
#include "design_words.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

class TestDesign : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void clientArea();
    void parenthesesCutOffAtTop();
    void tabOrder_data();
    void tabOrder();
    void labelsNeverTakeFocus();
    void autoSizeKeepsCorner_data();
    void autoSizeKeepsCorner();
    void emptyOperandsSmallAtLoad();
    void fontsResolve_data();
    void fontsResolve();
    void toolTipsKeepBlanks();
    void nextButtonFaces();
    void keyPixels();
    void pictureBoxShowsFirstFrameClipped();
    void menuEntries();
    void menuByMouseAndKeyboard();
    void pointers_data();
    void pointers();
    void darkDesktop_data();
    void darkDesktop();
    void accessibleNames_data();
    void accessibleNames();
    void verdictIsReadable();
    void screenshot();

private:
    // Searches only the form's children by object name and returns null when none matches, so a
    // misspelled name fails only where the test uses the pointer.
    QWidget *control(const char *name) const
    {
        return f.c().form->findChild<QWidget *>(QString::fromLatin1(name));
    }
    // Reopened by init and closed by cleanup for every test function and every data row.
    WindowFixture f;
};

void TestDesign::init()
{
    failOnQtWarnings();
    // The fakes are replaced before opening, so box calls and draws recorded by an earlier test
    // cannot show up in f.boxes.calls here.
    f.boxes = FakeBoxes();
    f.random = FakeRandom();
    // Opening must succeed, otherwise every later control lookup would run on a missing form.
    QVERIFY(f.open(false));
}

void TestDesign::cleanup()
{
    f.close();
    // Deferred deletions run now, so the closed window's widgets are gone before the next init
    // opens a new one.
    WindowFixture::flushDeletes();
}

void TestDesign::clientArea()
{
    // Exact pixel size of the client area; every geometry below is measured in this form's
    // coordinates.
    QCOMPARE(f.c().form->size(), QSize(722, 554));
    // The client area lies below the menu bar.
    QCOMPARE(f.c().form->y(), f.window->menuBar()->height());
    QCOMPARE(control("txtAnswer")->geometry(), QRect(496, 8, 185, 80));
    QCOMPARE(control("Picture1")->geometry(), QRect(184, 464, 366, 57));
}

void TestDesign::parenthesesCutOffAtTop()
{
    // Both labels sit 8 pixels above the form's top edge, and their visible region in widget
    // coordinates starts at row 8 or lower: with y = -8, rows 0 to 7 lie above the form and are
    // clipped.
    for (const char *name : {"Label5", "Label7"}) {
        QWidget *w = control(name);
        QCOMPARE(w->y(), -8);
        QVERIFY(w->visibleRegion().boundingRect().top() >= 8);
    }
}

void TestDesign::tabOrder_data()
{
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QStringList>("order");
    // Until an answer is graded cmdNext is left out of the Tab cycle; each list ends with cmdExit
    // again to prove the cycle wraps round.
    QTest::newRow("awaiting an answer") << false << QStringLiteral("cmdExit txtAnswer Command1 cmdExit").split(u' ');
    // After grading, cmdNext joins the cycle straight after cmdExit.
    QTest::newRow("answer graded") << true << QStringLiteral("cmdExit cmdNext txtAnswer Command1 cmdExit").split(u' ');
}

void TestDesign::tabOrder()
{
    QFETCH(bool, nextEnabled);
    QFETCH(QStringList, order);
    if (nextEnabled)
        f.answer(QStringLiteral("1"));
    control("cmdExit")->setFocus();
    // The starting widget is recorded first, then Tab is pressed order.size() - 1 times so both
    // lists have the same length: 4 names take 3 presses.
    QStringList seen{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Each press goes to whichever widget holds the focus now, so every step starts from where
        // the previous press left it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order);
}

void TestDesign::labelsNeverTakeFocus()
{
    const auto labels = f.c().form->findChildren<QLabel *>();
    // The label count is pinned first, so adding or removing a label fails here before the focus
    // policy loop runs.
    QCOMPARE(labels.size(), 16);
    for (QLabel *label : labels)
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestDesign::autoSizeKeepsCorner_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("grows");
    QTest::newRow("counter") << "lblScore" << true;
    QTest::newRow("operand") << "lblNum1" << true;
    QTest::newRow("clock") << "lblTime" << true;
    // lblMessage must keep both its position and its size whatever its text.
    QTest::newRow("verdict keeps its size") << "lblMessage" << false;
}

void TestDesign::autoSizeKeepsCorner()
{
    QFETCH(QString, name);
    QFETCH(bool, grows);
    auto *label = f.c().form->findChild<QLabel *>(name);
    // Going from one digit to five gives an autosizing label a wider text to fit while its
    // top-left corner must stay put.
    setCaption(label, QStringLiteral("7"));
    const QRect before = label->geometry();
    setCaption(label, QStringLiteral("32767"));
    const QRect after = label->geometry();
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.width() > before.width(), grows);
    if (grows) {
        const QFontMetrics fm(label->font());
        // The grown label must be at least as wide as its new text measured in its own font.
        QVERIFY(after.width() >= fm.horizontalAdvance(label->text()));
    } else {
        QCOMPARE(after, before);
    }
}

void TestDesign::emptyOperandsSmallAtLoad()
{
    // Straight from the builder, before any problem is posed.
    QWidget parent;
    // Built straight from buildForm on a bare parent, without the fixture's game, so this shows
    // the state at load time.
    const Controls c = buildForm(&parent);
    QCOMPARE(c.lblNum1->text(), QString());
    QCOMPARE(c.lblNum1->geometry(), QRect(56, 16, 23, 79));
    QCOMPARE(c.lblNum2->geometry(), QRect(280, 16, 23, 79));
    QCOMPARE(c.lblTime->geometry(), QRect(560, 120, 6, 20));
    QVERIFY(!c.cmdNext->isEnabled());
    // The timer already runs at 500 ms when the form is built.
    QVERIFY(c.Timer1->isActive());
    QCOMPARE(c.Timer1->interval(), 500);
}

void TestDesign::fontsResolve_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
#ifdef Q_OS_WIN
    // Expected families are the fonts the system actually matches, so they differ by platform and
    // depend on installed fonts.
    const char *sans = "Arial", *serif = "Times New Roman", *system = "Microsoft Sans Serif";
#else
    const char *sans = "Liberation Sans", *serif = "Liberation Serif", *system = "Liberation Sans";
#endif
    // Row names give the font the design asks for; the family column gives the one it resolves to.
    QTest::newRow("Arial") << "lblNum1" << sans << 48.0 << true << false;
    QTest::newRow("Arial normal weight") << "Label2" << sans << 48.0 << false << false;
    QTest::newRow("Times New Roman") << "lblScore" << serif << 36.0 << true << false;
    QTest::newRow("MS Sans Serif bold italic") << "lblMessage" << system << 24.0 << true << true;
    QTest::newRow("default font") << "Command1" << system << 8.25 << false << false;
}

void TestDesign::fontsResolve()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // QFontInfo reports the font actually matched, not the one requested, which is what these rows
    // are about.
    const QFontInfo info(f.c().form->findChild<QWidget *>(name)->font());
    QCOMPARE(info.family(), family);
    QCOMPARE(info.pointSizeF(), points);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.italic(), italic);
}

void TestDesign::toolTipsKeepBlanks()
{
    const QString exitTip = control("cmdExit")->toolTip();
    // The tooltip's length includes its trailing blank, so trimming it anywhere would change 54.
    QCOMPARE(exitTip.size(), 54);
    QVERIFY(exitTip.endsWith(u' '));
    // The doubled spaces inside these tooltips must survive unchanged.
    QCOMPARE(control("lblScore")->toolTip(), QStringLiteral("Questo è il tuo punteggio. Forza con il  record"));
    QCOMPARE(control("txtAnswer")->toolTip(), QStringLiteral("Inserisci il risultato e  premi il tasto  Invio"));
}

void TestDesign::nextButtonFaces()
{
    auto *next = f.c().cmdNext;
    const QImage smile(QStringLiteral(":/pictures/smile.ico"));
    const QImage neutral(QStringLiteral(":/pictures/neutral.ico"));
    const QImage grin(QStringLiteral(":/pictures/grin.ico"));
    // The three faces must differ, or the comparisons below could pass with the wrong picture.
    QVERIFY(smile != neutral && neutral != grin);
    // Before any answer the button shows the neutral face, after an answer the smile, and while
    // held down the grin.
    QCOMPARE(next->currentPicture().toImage(), neutral);
    f.answer(QStringLiteral("3"));
    QCOMPARE(next->currentPicture().toImage(), smile);
    next->setDown(true);
    QCOMPARE(next->currentPicture().toImage(), grin);
    next->setDown(false);
    // The pressed face is what the grabbed button shows while pressed.
    next->setDown(true);
    // The grab taken while pressed must differ from the one taken after release.
    const QImage shot = next->grab().toImage();
    next->setDown(false);
    QVERIFY(shot != next->grab().toImage());
}

void TestDesign::keyPixels()
{
    const QImage shot = f.c().form->grab().toImage();
    // shot covers the whole form, so at() adds the control's top-left to an offset inside it:
    // txtAnswer at (496, 8) plus (170, 40) samples form pixel (666, 48).
    auto at = [&](const char *name, int x, int y) {
        return QColor(shot.pixel(control(name)->geometry().topLeft() + QPoint(x, y)));
    };
    QCOMPARE(at("txtAnswer", 170, 40), QColor(0, 255, 255));
    // The first operand grows over the left part of "+", as designed.
    QCOMPARE(at("Label2", 38, 3), QColor(128, 255, 255));
    QCOMPARE(at("Label4", 3, 60), QColor(128, 255, 255));
    QCOMPARE(at("lblNum1", 3, 40), QColor(0, 255, 255));
    QCOMPARE(at("cmdExit", 8, 60), QColor(192, 0, 192));
    // Where no control lies the window shows the problem's colour.
    const QPoint bare(700, 300);
    // childAt returning null proves the sample point lies on the bare form.
    QCOMPARE(f.c().form->childAt(bare), nullptr);
    QCOMPARE(QColor(shot.pixel(bare)), QColor(200, 200, 255));
    // A framed label draws its text from its frame, not indented: the ink of
    // "-10" begins in the top rows of its box.
    const QImage operand = control("lblNum1")->grab().toImage();
    // Skips a 2-pixel border on every side and stops at the first row holding a pixel darker than
    // grey 60; that row must be within the first 20.
    int firstInk = -1;
    // The outer condition ends the scan once a row is found; the inner break only leaves the
    // current row.
    for (int y = 2; y < operand.height() - 2 && firstInk < 0; ++y) {
        for (int x = 2; x < operand.width() - 2; ++x) {
            if (qGray(operand.pixel(x, y)) < 60) {
                firstInk = y;
                break;
            }
        }
    }
    QVERIFY2(firstInk >= 0 && firstInk <= 20, qPrintable(QString::number(firstInk)));
}

void TestDesign::pictureBoxShowsFirstFrameClipped()
{
    const QImage frame(QStringLiteral(":/pictures/floppy.gif"));
    // The frame is 69 rows high but only 53 are compared: Picture1 is 57 pixels high, less 2
    // pixels of frame top and bottom.
    QCOMPARE(frame.size(), QSize(55, 69));
    auto *box = control("Picture1");
    // The box is disabled yet must still draw its picture.
    QVERIFY(!box->isEnabled());
    const QImage shot = box->grab().toImage();
    int compared = 0;
    // Inside the 2-pixel frame the picture starts at the top-left corner.
    for (int y = 0; y < 53; ++y)
        for (int x = 0; x < 55; ++x) {
            const QRgb p = frame.pixel(x, y);
            // Only fully opaque pixels are compared, since transparent ones show the box's own
            // background.
            if (qAlpha(p) == 255) {
                QCOMPARE(QColor(shot.pixel(x + 2, y + 2)), QColor(p));
                ++compared;
            }
        }
    // At least 500 opaque pixels must match, so a nearly transparent frame cannot pass by
    // comparing almost nothing.
    QVERIFY(compared > 500);
}

void TestDesign::menuEntries()
{
    const auto menus = f.window->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    // One top-level menu holds two entries; the second carries a submenu with a single action.
    QCOMPARE(menus[0]->text(), QStringLiteral("INFORMAZIONI"));
    const auto entries = menus[0]->menu()->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0]->objectName(), QStringLiteral("Tmer"));
    QCOMPARE(entries[1]->objectName(), QStringLiteral("copy"));
    QCOMPARE(entries[1]->menu()->actions().size(), 1);
    QCOMPARE(entries[1]->menu()->actions()[0]->text(), QStringLiteral("Nuovo"));
    entries[0]->trigger();
    // Triggering the first entry opens no box.
    QVERIFY(f.boxes.calls.empty());
}

void TestDesign::menuByMouseAndKeyboard()
{
    auto *info = f.window->menuBar()->actions()[0]->menu();
    QAction *copy = f.c().copy;
    // The menu pops up at the window's top-left, mapped to global coordinates as popup expects.
    info->popup(f.window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(info));
    // A click on the entry with the submenu chooses it: the credits box.
    QTest::mouseClick(info, Qt::LeftButton, {}, info->actionGeometry(copy).center());
    // QTRY waits because the box is shown through the event loop after the click.
    QTRY_COMPARE(f.boxes.calls.size(), std::size_t(1));
    QCOMPARE(f.boxes.calls[0].title, Words::creditsTitle);
    QVERIFY(!info->isVisible());

    // From the game, F10 opens the menu; the right arrow opens the submenu,
    // and Enter there chooses "Nuovo".
    QTest::keyClick(f.c().txtAnswer, Qt::Key_F10);
    // F10 sent to the answer box must open the menu.
    QTRY_VERIFY(info->isVisible());
    QTest::keyClick(info, Qt::Key_Down);
    QTest::keyClick(info, Qt::Key_Down);
    // Two Down presses must land on the entry with the submenu.
    QCOMPARE(info->activeAction(), copy);
    QTest::keyClick(info, Qt::Key_Right);
    QMenu *sub = copy->menu();
    QTRY_VERIFY(sub->isVisible());
    // The submenu opens with its only action already active, so Return chooses it.
    QCOMPARE(sub->activeAction(), f.c().Next);
    QTest::keyClick(sub, Qt::Key_Return);
    // The second recorded box belongs to the new game.
    QTRY_COMPARE(f.boxes.calls.size(), std::size_t(2));
    QCOMPARE(f.boxes.calls[1].title, Words::newGameTitle);
}

void TestDesign::pointers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Qt::CursorShape>("shape");
    // The form itself shows a bitmap cursor, which must carry a pixmap.
    QTest::newRow("bare window: the face") << "Tavola" << Qt::BitmapCursor;
    QTest::newRow("next") << "cmdNext" << Qt::PointingHandCursor;
    QTest::newRow("verdict") << "lblMessage" << Qt::PointingHandCursor;
    QTest::newRow("exit") << "cmdExit" << Qt::ArrowCursor;
    QTest::newRow("inert button") << "Command1" << Qt::ArrowCursor;
    QTest::newRow("operand") << "lblNum1" << Qt::ArrowCursor;
    QTest::newRow("caption") << "Label6" << Qt::ArrowCursor;
    QTest::newRow("click area") << "Label8" << Qt::ArrowCursor;
    QTest::newRow("stopwatch") << "Image1" << Qt::ArrowCursor;
    QTest::newRow("picture box") << "Picture1" << Qt::ArrowCursor;
    QTest::newRow("answer box") << "txtAnswer" << Qt::IBeamCursor;
}

void TestDesign::pointers()
{
    QFETCH(QString, name);
    QFETCH(Qt::CursorShape, shape);
    // The form is picked by its own name because control() searches only its children.
    QWidget *w = name == QStringLiteral("Tavola") ? f.c().form : control(qPrintable(name));
    QCOMPARE(w->cursor().shape(), shape);
    if (shape == Qt::BitmapCursor)
        QVERIFY(!w->cursor().pixmap().isNull());
    // Dropped text would pass by the key filter.
    QVERIFY(!f.c().txtAnswer->acceptDrops());
}

void TestDesign::darkDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("first operand") << "lblNum1";
    QTest::newRow("second operand") << "lblNum2";
    QTest::newRow("plus") << "Label2";
    QTest::newRow("equals") << "Label4";
    QTest::newRow("typed answer") << "txtAnswer";
    QTest::newRow("right answers") << "lblScore";
    QTest::newRow("clock") << "lblTime";
}

// Text the design leaves to the system colours stays black under a dark desktop theme.
void TestDesign::darkDesktop()
{
    QFETCH(QString, name);
    // The palette must be in place before the window is built, so the window opened by init is
    // closed and its widgets deleted first.
    f.close();
    WindowFixture::flushDeletes();
    const QPalette light = QApplication::palette();
    // QPalette built from a dark button colour and a darker window colour, with all three text
    // roles turned white.
    QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dark);
    // The guard restores the light palette even when a check returns early, so later tests do not
    // inherit the dark one.
    auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    QVERIFY(f.open());
    // Typing an answer and ticking the timer gives the answer box and the clock text to draw.
    QTest::keyClicks(f.c().txtAnswer, QStringLiteral("-88"));
    f.game->Timer1_Timer();

    QWidget *w = control(qPrintable(name));
    const QImage shot = w->grab().toImage();
    // Searches inside a 2-pixel margin for the darkest grey; below 40 means near-black ink is
    // present despite the white text roles.
    int darkest = 255;
    for (int y = 2; y < shot.height() - 2; ++y) {
        for (int x = 2; x < shot.width() - 2; ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    }
    QVERIFY2(darkest < 40, qPrintable(QStringLiteral("darkest grey %1").arg(darkest)));
}

void TestDesign::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessible");
    QTest::newRow("answer box") << "txtAnswer" << "Risultato";
    QTest::newRow("click area") << "Label8" << "Imposta l'orario di fine gioco";
    // Counter names include their current value, 0 in a fresh window.
    QTest::newRow("right counter") << "lblScore" << "Risposte esatte: 0";
    QTest::newRow("wrong counter") << "lblScore1" << "Risposte errate: 0";
    QTest::newRow("total counter") << "lblScore2" << "Risposte totali: 0";
    QTest::newRow("operand") << "lblNum2" << "Secondo numero: 10";
    QTest::newRow("empty clock") << "lblTime" << "Orologio";
    QTest::newRow("exit") << "cmdExit" << "Esci";
    // cmdNext's accessible name comes from its caption.
    QTest::newRow("next takes its caption") << "cmdNext" << "Nuovo calcolo";
    QTest::newRow("inert button") << "Command1" << "Pulsante senza funzione";
}

void TestDesign::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, accessible);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.c().form->findChild<QWidget *>(name));
    // The interface must exist before its name is read.
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), accessible);
}

// The verdict line has no name of its own: a screen reader reads the verdict.
void TestDesign::verdictIsReadable()
{
    f.answer(QStringLiteral("9"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.c().lblMessage);
    // The expected name is the verdict text itself followed by its count.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sbagliato!! 0"));
    // The counters say what they count and how many.
    iface = QAccessible::queryAccessibleInterface(f.c().lblScore1);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Risposte errate: 1"));
}

void TestDesign::screenshot()
{
    // Answering, setting the clock and ticking the timer fills the score, verdict and clock before
    // the grab.
    f.answer(QStringLiteral("0"));
    f.clock.set(10, 24, 31);
    f.game->Timer1_Timer();
    const QString path = QStringLiteral(NR_SCREENSHOT);
    QVERIFY(f.window->grab().save(path));
    // The saved image is read back; its width must equal the form's 722 pixels.
    QVERIFY(QImage(path).width() == 722);
}

QTEST_MAIN(TestDesign)
#include "test_design.moc"
