#include "qt_services.h"

#include "qt_text.h"

#include <QApplication>
#include <QTimer>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QTime>

#include <chrono>
#include <memory>

QWidget *QtBoxes::owner() const
{
    return m_owner ? m_owner.data() : QApplication::activeWindow();
}

namespace {
// Drops the user's keys, clicks and touches: where the toolkit hands them
// over at once (a web page) they would reach the window under a box to come,
// or open another.
class HoldInput final : public QObject
{
public:
    HoldInput() { qApp->installEventFilter(this); }
    ~HoldInput() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};
}

// A box is modal to the whole program, as the design's are, and goes once
// answered. A page has no window manager to activate it once shown: Qt 6.8
// activates it as it is made, before it has put the focus on its button or
// its text box, and so the focus is never given (and never heard) or lands
// on the wrong control. There it is activated once shown.
void QtBoxes::open(QDialog *box, std::function<void(int)> answered)
{
    box->setWindowModality(Qt::ApplicationModal);
    // The answer is handled as the box closes, before the event loop runs
    // again: what the window says as its focus comes back (the end time in
    // force) is in place by then.
    QObject::connect(box, &QDialog::finished, box, [this, box, answered = std::move(answered)](int result) {
        box->hide();
        box->deleteLater();
        closed();
        answered(result);
    });
    box->show();
}

void QtBoxes::closed()
{
    // The keyboard goes back to the window, as on a desktop whose window
    // manager activates the window under a box (a web page has none).
    if (QWidget *window = owner(); window && window->isVisible() && !window->isMinimized())
        window->activateWindow();
}

void QtBoxes::message(const std::string &text, BoxStyle style, const std::string &title, Pressed then)
{
    auto *box = new QMessageBox(owner());
    box->setWindowTitle(toQt(title));
    box->setText(toQt(text));
    box->setIcon(hasFlag(style, BoxStyle::question)      ? QMessageBox::Question
                 : hasFlag(style, BoxStyle::information) ? QMessageBox::Information
                                                         : QMessageBox::NoIcon);
    const bool yesNo = hasFlag(style, BoxStyle::yesNo);
    if (yesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(hasFlag(style, BoxStyle::secondDefault) ? QMessageBox::No : QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    open(box, [yesNo, then = std::move(then)](int pressed) {
        if (!then)
            return;
        // Closed by other means than its buttons: No, or Ok.
        if (pressed == QMessageBox::Yes)
            then(Button::Yes);
        else
            then(yesNo ? Button::No : Button::Ok);
    });
}

void QtBoxes::input(const std::string &prompt, const std::string &title, const std::string &defaultText,
                    Typed then)
{
    auto *box = new QInputDialog(owner());
    box->setWindowTitle(toQt(title));
    box->setLabelText(toQt(prompt));
    box->setTextValue(toQt(defaultText));
    open(box, [box, then = std::move(then)](int result) {
        if (then)
            then(result == QDialog::Accepted ? fromQt(box->textValue()) : std::string());
    });
}

void QtSystem::beep()
{
    if (!m_theme.play("alarm-clock-elapsed", QStringLiteral("Fine del gioco")))
        m_bell();
}

void QtSystem::leaveEventLoop()
{
    QCoreApplication::exit(0);
}

void QtSystem::quit()
{
    m_end();
}

void QtSystem::after(int ms, std::function<void()> then)
{
    QTimer::singleShot(ms, qApp, std::move(then));
}

void QtSystem::holdInput(bool held)
{
    if (held)
        m_hold = std::make_unique<HoldInput>();
    else
        m_hold.reset();
}

DateTime QtClock::now() const
{
    const QTime t = QTime::currentTime();
    return DateTime::fromTime(t.hour(), t.minute(), t.second());
}

bool installToolkitTranslations(QTranslator &translator, const QLocale &locale)
{
    // The system's copy, else the one built into the program.
    const QString name = QStringLiteral("qtbase");
    const QString prefix = QStringLiteral("_");
    if (!translator.load(locale, name, prefix, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && !translator.load(locale, name, prefix, QStringLiteral(":/translations")))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
