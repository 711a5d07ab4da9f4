#include "design.h"
#include "widgets.h"
#include "design_words.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

class TestWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startUp();
    void wrongAnswer();
    void enterInBoxWhileButtonEnabledPressesIt();
    void typing_data();
    void typing();
    void pasteShortcutRefused();
    void enterGradesFourCharacters();
    void altNOnlyWhileEnabled();
    void exitEndsProgram_data();
    void exitEndsProgram();
    void activationDoesNotReposeProblem();
    void minimizedTitleShowsTime();
    void newGameYesRebuilds();
    void endTimeFromClickBelowStopwatch();
    void endTimeByKeyboardNamedWithClock_data();
    void endTimeByKeyboardNamedWithClock();
    void tickFillsClockLabel();
    void focusCarriesWhatIsSaid_data();
    void focusCarriesWhatIsSaid();

private:
    WindowFixture f;
};

void TestWindow::init()
{
    failOnQtWarnings();
    f.boxes = FakeBoxes();
    f.system = FakeSystem();
    f.random = FakeRandom();
    f.clock.set(10, 0, 0);
    QVERIFY(f.open(false));
}

void TestWindow::cleanup()
{
    f.close();
    WindowFixture::flushDeletes();
}

void TestWindow::startUp()
{
    QCOMPARE(f.window->windowTitle(), QString::fromStdString(Words::dedication));
    QCOMPARE(f.c().lblNum1->text(), QStringLiteral("-10"));
    QVERIFY(f.c().txtAnswer->hasFocus());
    QVERIFY(!f.c().cmdNext->isEnabled());
    QCOMPARE(f.c().form->palette().color(QPalette::Window), QColor(200, 200, 255));
}
void TestWindow::wrongAnswer()
{
    // Typed, graded and shown through the widgets: the verdict line, the
    // counters, the black window and the keyboard on the button; Enter there
    // poses the next problem and gives the keyboard back to the box.
    f.answer(QStringLiteral("-8"));
    QCOMPARE(f.c().lblMessage->text(), QString::fromStdString(Words::wrong + "0"));
    QCOMPARE(f.c().lblScore1->text(), QStringLiteral("1"));
    QCOMPARE(f.c().lblScore2->text(), QStringLiteral("1"));
    QCOMPARE(f.c().form->palette().color(QPalette::Window), QColor(Qt::black));
    QVERIFY(f.c().cmdNext->isEnabled());
    QVERIFY(f.c().cmdNext->hasFocus());
    f.random.draws = {0.05, 0.05, 0.0, 0.0};
    QTest::keyClick(f.c().cmdNext, Qt::Key_Return);
    QCOMPARE(f.c().lblNum1->text(), QStringLiteral("-1"));
    QCOMPARE(f.c().txtAnswer->text(), QString());
    QVERIFY(!f.c().cmdNext->isEnabled());
    QVERIFY(f.c().txtAnswer->hasFocus());
    QCOMPARE(f.c().form->palette().color(QPalette::Window), QColor(20, 20, 50));
}
void TestWindow::enterInBoxWhileButtonEnabledPressesIt()
{
    f.answer(QStringLiteral("0"));
    f.c().txtAnswer->setFocus();
    QTest::keyClick(f.c().txtAnswer, Qt::Key_Enter);
    QCOMPARE(f.c().lblScore2->text(), QStringLiteral("1"));
    QCOMPARE(f.c().txtAnswer->text(), QString());
    QVERIFY(!f.c().cmdNext->isEnabled());
}

void TestWindow::typing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("refused characters") << "a+. x" << "";
    QTest::newRow("minus and digits") << "-12" << "-12";
    QTest::newRow("minus anywhere") << "1-2-" << "1-2-";
    QTest::newRow("four at most") << "123456" << "1234";
    QTest::newRow("mixed") << "1a2b" << "12";
}

void TestWindow::typing()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QTest::keyClicks(f.c().txtAnswer, typed);
    QCOMPARE(f.c().txtAnswer->text(), shown);
}

void TestWindow::pasteShortcutRefused()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    QTest::keyClicks(f.c().txtAnswer, QStringLiteral("12"));
    QTest::keyClick(f.c().txtAnswer, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.c().txtAnswer, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.c().txtAnswer, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.c().txtAnswer->text(), QStringLiteral("12"));
    // Editing keys that produce no character keep working.
    QTest::keyClick(f.c().txtAnswer, Qt::Key_Left);
    QTest::keyClick(f.c().txtAnswer, Qt::Key_Backspace);
    QTest::keyClick(f.c().txtAnswer, Qt::Key_Delete);
    QCOMPARE(f.c().txtAnswer->text(), QString());
    QTest::keyClick(f.c().txtAnswer, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(f.c().txtAnswer->text(), QStringLiteral("5"));
}

void TestWindow::enterGradesFourCharacters()
{
    QTest::keyClicks(f.c().txtAnswer, QStringLiteral("00000"));
    QTest::keyClick(f.c().txtAnswer, Qt::Key_Enter);
    QCOMPARE(f.c().txtAnswer->text(), QStringLiteral("0000"));
    QCOMPARE(f.c().lblMessage->text(), QStringLiteral("Esatto, è incredibile!!!"));
}

void TestWindow::altNOnlyWhileEnabled()
{
    const QString first = f.c().lblNum1->text();
    f.random.draws = {0.05};
    QTest::keyClick(f.c().txtAnswer, Qt::Key_N, Qt::AltModifier);
    QCOMPARE(f.c().lblNum1->text(), first);
    QCOMPARE(f.c().txtAnswer->text(), QString());
    f.answer(QStringLiteral("3"));
    QTest::keyClick(f.c().cmdNext, Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(f.c().lblNum1->text(), QStringLiteral("-1"));
    QVERIFY(f.c().txtAnswer->hasFocus());
}

void TestWindow::exitEndsProgram_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("endTimeSet");
    QTest::newRow("click") << false << false;
    QTest::newRow("Alt+X") << true << false;
    QTest::newRow("with an end time set") << false << true;
}

void TestWindow::exitEndsProgram()
{
    QFETCH(bool, byKeyboard);
    QFETCH(bool, endTimeSet);
    if (endTimeSet)
        f.game->state().endTime = DateTime::fromTime(10, 1, 0);
    if (byKeyboard)
        QTest::keyClick(f.c().txtAnswer, Qt::Key_X, Qt::AltModifier);
    else
        QTest::mouseClick(f.c().cmdExit, Qt::LeftButton);
    QTRY_COMPARE(f.system.quits, 1);
    QVERIFY(f.boxes.calls.empty());
}

void TestWindow::activationDoesNotReposeProblem()
{
    f.random.draws = {0.05};
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.c().copy->trigger();
    QCOMPARE(f.c().lblNum1->text(), QStringLiteral("-10"));
    QCOMPARE(int(f.random.reseeds), 2);
    QVERIFY(f.c().txtAnswer->hasFocus());
}

void TestWindow::minimizedTitleShowsTime()
{
    f.clock.set(14, 22, 5);
    f.c().Timer1->start();
    f.window->showMinimized();
    QTRY_COMPARE(f.window->windowTitle(), QStringLiteral("02:22 PM"));
    f.window->showNormal();
    QTRY_COMPARE(f.window->windowTitle(), QString::fromStdString(Words::dedication));
}

void TestWindow::newGameYesRebuilds()
{
    f.answer(QStringLiteral("4"));
    f.game->state().endTime = std::string("abc");
    QPointer<QWidget> oldForm = f.c().form;
    f.boxes.buttons = {Button::Yes};
    f.random.draws = {0.05, 0.05, 0.0, 0.0};
    // The window stays on screen throughout: taken off even for a moment, it
    // is no longer the active one and a screen reader falls silent.
    int takenOff = 0;
    QObject watching;
    QObject::connect(f.window->windowHandle(), &QWindow::visibleChanged, &watching,
                     [&takenOff](bool visible) { takenOff += !visible; });
    f.c().Next->trigger();
    QCoreApplication::processEvents();
    WindowFixture::flushDeletes();
    QCOMPARE(takenOff, 0);
    QVERIFY(oldForm.isNull());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->windowTitle(), QString::fromStdString(Words::dedication));
    QCOMPARE(f.c().lblScore->text(), QStringLiteral("0"));
    QCOMPARE(f.c().lblScore1->text(), QStringLiteral("0"));
    QCOMPARE(f.c().lblScore2->text(), QStringLiteral("0"));
    QCOMPARE(f.c().lblMessage->text(), QString());
    QCOMPARE(f.c().lblNum1->text(), QStringLiteral("-1"));
    QCOMPARE(int(f.game->state().wrongAnswers), 0);
    QVERIFY(std::get<std::string>(f.game->state().endTime).empty());
    QCOMPARE(f.c().form->palette().color(QPalette::Window), QColor(20, 20, 50));
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTRY_VERIFY(f.c().txtAnswer->hasFocus());
    QVERIFY(f.c().Timer1->isActive());
    // The new controls work as the first ones did.
    f.answer(QStringLiteral("-2"));
    QCOMPARE(f.c().lblScore->text(), QStringLiteral("1"));
}

void TestWindow::endTimeFromClickBelowStopwatch()
{
    QWidget *form = f.c().form;
    // Inside the click area and the verdict line both, below the stopwatch.
    const QPoint below(Design::pixels(7440) + 10, Design::pixels(2040) + 20);
    QCOMPARE(form->childAt(below), f.c().Label8);
    const QPoint onStopwatch(Design::pixels(7440) + 16, Design::pixels(1680) + 16);
    QCOMPARE(form->childAt(onStopwatch)->objectName(), QStringLiteral("Image1"));

    f.boxes.inputs = {"10.30"};
    QTest::mouseClick(f.c().Label8, Qt::LeftButton, {}, f.c().Label8->mapFrom(form, below));
    QCOMPARE(f.boxes.calls.size(), std::size_t(1));
    QCOMPARE(f.boxes.calls[0].kind, std::string("input"));
    QVERIFY(f.game->state().endTime == EndTime(DateTime::fromTime(10, 30, 0)));
    // A click on the stopwatch itself sets nothing.
    QTest::mouseClick(form->childAt(onStopwatch), Qt::LeftButton);
    QCOMPARE(f.boxes.calls.size(), std::size_t(1));
}

void TestWindow::endTimeByKeyboardNamedWithClock_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("boxes");
    QTest::newRow("a time") << QStringLiteral("14.22") << 2;
    QTest::newRow("not a time") << QStringLiteral("xyz") << 4;
}

void TestWindow::endTimeByKeyboardNamedWithClock()
{
    QFETCH(QString, typed);
    QFETCH(int, boxes);
    f.game->Timer1_Timer();
    const QString own = f.c().txtAnswer->accessibleDescription();
    // Twice: the second answer replaces what the first one said.
    for (int time = 0; time < 2; ++time) {
        f.boxes.inputs = {typed.toStdString()};
        // From the answer box, whose key filter refuses control characters.
        QTest::keyClick(f.c().txtAnswer, Qt::Key_T, Qt::ControlModifier);
    }
    QCOMPARE(f.boxes.calls.size(), std::size_t(boxes));
    QCOMPARE(f.boxes.calls[0].title, Words::endTimeTitle);
    QCOMPARE(f.c().txtAnswer->text(), QString());
    // Where the focus came back, a note before the box's own words ...
    const QString heard = f.c().txtAnswer->accessibleDescription();
    QVERIFY2(heard.size() > own.size() && heard.endsWith(u' ' + own), qPrintable(heard));
    // ... said once: the box speaks its own words again once it has lost the focus.
    f.c().txtAnswer->clearFocus();
    QCOMPARE(f.c().txtAnswer->accessibleDescription(), own);
}

void TestWindow::tickFillsClockLabel()
{
    QCOMPARE(f.c().lblTime->text(), QString());
    const QPoint corner = f.c().lblTime->pos();
    f.clock.set(9, 5, 7);
    // The design's timer drives the tick.
    f.c().Timer1->start();
    QTRY_COMPARE_WITH_TIMEOUT(f.c().lblTime->text(), QStringLiteral("09:05:07"), 2000);
    QCOMPARE(f.c().lblTime->pos(), corner);
    QVERIFY(f.c().lblTime->width() > Design::pixels(90));
}

namespace {
// What a screen reader would be told, in order: a control taking the focus
// with its description at that moment, or the answer box's text changing.
class Listener : public QObject
{
public:
    struct Told
    {
        QString name;
        QString description;   // "" for a change of text
    };
    std::vector<Told> told;

    explicit Listener(const Controls &c)
    {
        for (QWidget *w : {static_cast<QWidget *>(c.txtAnswer), static_cast<QWidget *>(c.cmdNext)})
            w->installEventFilter(this);
        connect(c.txtAnswer, &QLineEdit::textChanged, this, [this] { told.push_back({QStringLiteral("edit"), {}}); });
    }

    const Told *focusOf(const QString &name) const
    {
        for (const Told &t : told) {
            if (t.name == name)
                return &t;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            told.push_back({watched->objectName(), static_cast<QWidget *>(watched)->accessibleDescription()});
        return false;
    }
};
}

void TestWindow::focusCarriesWhatIsSaid_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("right") << QStringLiteral("0");
    QTest::newRow("wrong") << QStringLiteral("-12");
}

// The words are in place when the toolkit moves the focus, so that a screen
// reader reads them with it.
void TestWindow::focusCarriesWhatIsSaid()
{
    QFETCH(QString, answer);
    const QString nextProblem = f.c().cmdNext->accessibleDescription();
    QTest::keyClicks(f.c().txtAnswer, answer);
    Listener listener(f.c());
    QTest::keyClick(f.c().txtAnswer, Qt::Key_Return);
    const auto *onButton = listener.focusOf(QStringLiteral("cmdNext"));
    QVERIFY(onButton);
    QCOMPARE(onButton->description, f.c().cmdNext->accessibleDescription());
    QVERIFY(onButton->description != nextProblem);

    listener.told.clear();
    f.random.draws = {0.05, 0.05, 0.0, 0.0};
    QTest::keyClick(f.c().cmdNext, Qt::Key_Return);
    // The box takes the focus first, with the new sum in words, and is
    // emptied only then: a change in it beforehand makes a screen reader
    // drop the focus event as one it has already seen.
    QVERIFY(!listener.told.empty());
    QCOMPARE(listener.told.front().name, QStringLiteral("txtAnswer"));
    QCOMPARE(listener.told.front().description, f.c().txtAnswer->accessibleDescription());
    QVERIFY(listener.told.front().description.contains(QStringLiteral("meno 1")));
    QCOMPARE(f.c().txtAnswer->text(), QString());
    QVERIFY(!f.c().cmdNext->isEnabled());
    // The disabled button has no verdict left to say.
    QCOMPARE(f.c().cmdNext->accessibleDescription(), nextProblem);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
