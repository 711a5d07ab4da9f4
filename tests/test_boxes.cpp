/*
 * Drives the real Qt boxes behind QtBoxes and PacedBoxes, answering them with keys and clicks.
 * whenOpen must be armed before a box is asked for: it polls for the active modal widget and
 * answers it, while QTRY_VERIFY spins the event loop until the box's callback has fired. Each
 * check covers the result handed back, the title, icon and owner, translated button texts, the
 * owner window's state after the box closes, and the pause PacedBoxes leaves between two boxes.
 */
#include "design_words.h"
#include "paced_boxes.h"
#include "qt_services.h"
#include "qt_text.h"
#include "qt_warnings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <optional>

// The real boxes, answered by the keyboard as a pupil would.
class TestBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void messageStyle_data();
    void messageStyle();
    void inputBox_data();
    void inputBox();
    void windowLeftAsItWas_data();
    void windowLeftAsItWas();
    void italianYesNo();
    void keysInThePauseAnswerNothing_data();
    void keysInThePauseAnswerNothing();

private:
    // Runs `answer` on the box once it is open (a box that follows another
    // one opens after a pause).
    void whenOpen(std::function<void(QWidget *)> answer)
    {
        // Parented to the test object. The timer stops at the first modal widget it finds and is
        // then deleted, so answer runs once per call.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, answer] {
            if (QWidget *box = QApplication::activeModalWidget()) {
                poll->stop();
                poll->deleteLater();
                answer(box);
            }
        });
        poll->start(10);
    }
    QtBoxes m_boxes;
    QWidget m_owner;   // never shown: boxes open over it all the same
};

void TestBoxes::init()
{
    // init runs before each test function, so every box has m_owner as its owner.
    failOnQtWarnings();
    m_boxes.setOwner(&m_owner);
}

void TestBoxes::messageStyle_data()
{
    // Each row pairs a BoxStyle value with the key pressed, the Button expected and the icon
    // shown; a key of 0 closes the box with done(0) instead.
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<Button>("result");
    QTest::addColumn<int>("icon");
    QTest::newRow("ok, no icon") << 0 << int(Qt::Key_Return) << Button::Ok << int(QMessageBox::NoIcon);
    QTest::newRow("credits") << 64 << int(Qt::Key_Return) << Button::Ok << int(QMessageBox::Information);
    QTest::newRow("new game: Enter means No") << 292 << int(Qt::Key_Return) << Button::No << int(QMessageBox::Question);
    QTest::newRow("new game: Escape means No") << 292 << int(Qt::Key_Escape) << Button::No << int(QMessageBox::Question);
    QTest::newRow("yes/no, first default") << 36 << int(Qt::Key_Return) << Button::Yes << int(QMessageBox::Question);
    QTest::newRow("yes/no, first default: Escape means No") << 36 << int(Qt::Key_Escape) << Button::No
                                                            << int(QMessageBox::Question);
    // Closed by other means than its buttons (key 0): No, or Ok.
    QTest::newRow("new game closed otherwise") << 292 << 0 << Button::No << int(QMessageBox::Question);
    QTest::newRow("credits closed otherwise") << 64 << 0 << Button::Ok << int(QMessageBox::Information);
}

void TestBoxes::messageStyle()
{
    QFETCH(int, style);
    QFETCH(int, key);
    QFETCH(Button, result);
    QFETCH(int, icon);
    QString title;
    int shownIcon = -1;
    QWidget *parent = nullptr;
    whenOpen([&](QWidget *box) {
        title = box->windowTitle();
        parent = box->parentWidget();
        // The box found is taken to be the QMessageBox that message opens.
        shownIcon = int(static_cast<QMessageBox *>(box)->icon());
        if (key)
            QTest::keyClick(box, Qt::Key(key));
        else
            static_cast<QDialog *>(box)->done(0);
    });
    std::optional<Button> pressed;
    m_boxes.message(Words::newGame, BoxStyle(style), "Titolo", [&pressed](Button b) { pressed = b; });
    QTRY_VERIFY(pressed);
    QCOMPARE(*pressed, result);
    QCOMPARE(title, QStringLiteral("Titolo"));
    QCOMPARE(shownIcon, icon);
    // The box must be parented to the owner set in init, even though the owner is never shown.
    QCOMPARE(parent, &m_owner);
}

void TestBoxes::inputBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("result");
    // Cancelling and emptying the field both hand back empty text.
    QTest::newRow("typed") << "14.22" << false << "14.22";
    QTest::newRow("cancelled") << "14.22" << true << "";
    QTest::newRow("emptied") << "" << false << "";
}

void TestBoxes::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(QString, result);
    QString offered;
    QWidget *parent = nullptr;
    whenOpen([&](QWidget *box) {
        parent = box->parentWidget();
        auto *edit = box->findChild<QLineEdit *>();
        // The field opens holding the default text passed to input; it is cleared before typing.
        offered = edit->text();
        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, cancel ? Qt::Key_Escape : Qt::Key_Return);
    });
    std::optional<std::string> typedBack;
    m_boxes.input("Immettere", "Titolo", "xyz", [&typedBack](const std::string &text) { typedBack = text; });
    QTRY_VERIFY(typedBack);
    QCOMPARE(toQt(*typedBack), result);
    QCOMPARE(offered, QStringLiteral("xyz"));
    QCOMPARE(parent, &m_owner);
}

void TestBoxes::windowLeftAsItWas_data()
{
    QTest::addColumn<bool>("minimized");   // else hidden
    QTest::addColumn<bool>("active");      // the window is given the keyboard back
    QTest::newRow("shown") << false << true;
    QTest::newRow("minimized") << true << false;
    QTest::newRow("hidden") << false << false;
}

// The keyboard goes back to the window a box closed over, as a desktop's
// window manager gives it; a window minimized or hidden meanwhile stays so.
void TestBoxes::windowLeftAsItWas()
{
    QFETCH(bool, minimized);
    QFETCH(bool, active);
    QWidget window;
    QWidget other;
    QtBoxes boxes;
    boxes.setOwner(&window);
    // The window is shown only in the rows that need it; the hidden row never shows it.
    if (active || minimized) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    if (minimized) {
        window.showMinimized();
        QTRY_VERIFY(window.isMinimized());
    }
    // Another window is active while the box opens, so any activation afterwards comes from the
    // box closing.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    whenOpen([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
    bool answered = false;
    boxes.message(Words::endReached, BoxStyle::okOnly, Words::endTitle, [&answered](Button) { answered = true; });
    QTRY_VERIFY(answered);
    // Lets activation and window-state events settle before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(window.isMinimized(), minimized);
    QCOMPARE(window.isVisible(), active || minimized);
    // Windows itself makes the owner of a closed box the active window,
    // minimized or not; it stays minimized.
    if (QGuiApplication::platformName() != QStringLiteral("windows"))
        QCOMPARE(QApplication::activeWindow() == &window, active);
}

void TestBoxes::italianYesNo()
{
    QTranslator translator;
    QVERIFY(installToolkitTranslations(translator, QLocale(QLocale::Italian, QLocale::Italy)));
    QStringList buttons;
    whenOpen([&](QWidget *box) {
        for (auto *b : box->findChildren<QPushButton *>())
            buttons << b->text().remove(u'&');
        QTest::keyClick(box, Qt::Key_Escape);
    });
    bool answered = false;
    m_boxes.message(Words::newGame, Words::newGameStyle, Words::newGameTitle, [&answered](Button) { answered = true; });
    QTRY_VERIFY(answered);
    // Removed so later tests see untranslated toolkit texts.
    QCoreApplication::removeTranslator(&translator);
    // Sorted so the order of the buttons in the box does not matter.
    buttons.sort();
    QCOMPARE(buttons, QStringLiteral("No Sì").split(u' '));
}

namespace {
// Counts the keys and clicks that reach a widget.
class InputCounter final : public QObject
{
public:
    int count = 0;
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A true comparison adds 1. Returning false lets every event still reach the widget.
        count += event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
        return false;
    }
};
}

void TestBoxes::keysInThePauseAnswerNothing_data()
{
    QTest::addColumn<int>("key");   // 0: a click
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Ctrl+T") << int(Qt::Key_T);
    QTest::newRow("a click") << 0;
}

void TestBoxes::keysInThePauseAnswerNothing()
{
    QFETCH(int, key);
    // As on a web page, the input of the pause is handed over at once.
    QtClock clock;
    NoSoundTheme theme;
    QtSystem system(theme, [] {});
    PacedBoxes boxes(m_boxes, system, clock);
    InputCounter counter;
    QLineEdit answer;
    answer.installEventFilter(&counter);
    whenOpen([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
    QElapsedTimer pause;
    // The first box is answered at once; its callback starts the timer that measures the pause
    // before the second box.
    boxes.message(Words::endReached, BoxStyle::okOnly, Words::endTitle, [&pause](Button) { pause.start(); });
    QTRY_VERIFY(pause.isValid());
    int firstOpen = 0;
    qint64 waited = 0;
    // Records how much input had reached the answer field, and how long had passed, at the moment
    // the second box opens.
    whenOpen([&](QWidget *box) {
        firstOpen = counter.count;
        waited = pause.elapsed();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // At a quarter of the pause a key or a click is sent to the answer field; Ctrl goes with T
    // only.
    QTimer::singleShot(PacedBoxes::pauseBetweenBoxesMs / 4, &answer, [&answer, key] {
        if (key)
            QTest::keyClick(&answer, Qt::Key(key), key == Qt::Key_T ? Qt::ControlModifier : Qt::NoModifier);
        else
            QTest::mouseClick(&answer, Qt::LeftButton);
    });
    std::optional<Button> pressed;
    boxes.message(Words::newGame, Words::newGameStyle, "Titolo", [&pressed](Button b) { pressed = b; });
    QTRY_VERIFY(pressed);
    QCOMPARE(*pressed, Button::No);
    // Nothing typed or clicked during the pause reached the field.
    QCOMPARE(firstOpen, 0);
    // A pause, not a wait: long enough for a screen reader, short for a pupil.
    QVERIFY2(waited >= PacedBoxes::pauseBetweenBoxesMs && waited < 2000, qPrintable(QString::number(waited)));
    // Once the pause is over, input reaches the window again.
    QTest::keyClick(&answer, Qt::Key_1);
    // The single key pressed after the pause is counted.
    QCOMPARE(counter.count, 1);
}

QTEST_MAIN(TestBoxes)
#include "test_boxes.moc"
