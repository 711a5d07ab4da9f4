#include "qt_tavola.h"

#include "design.h"
#include "keycode.h"
#include "qt_text.h"
#include "tavola.h"
#include "widgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

QtTavola::QtTavola(QWidget *parent) : QMainWindow(parent)
{
    setWindowIcon(QIcon(QString::fromLatin1(Design::window.icon)));
}

void QtTavola::load()
{
    m_c = buildForm(this);
    setCentralWidget(m_c.form);
    setMenuBar(m_c.menuBar);
    // In a window already on screen (a new game) the toolkit would show the
    // new controls only once back in the event loop: by then the window may
    // be active again, with no control to take the focus. Shown at once.
    if (isVisible()) {
        m_c.form->show();
        m_c.menuBar->show();
    }
    setWindowTitle(QString::fromLatin1(Design::window.caption));
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    // The window keeps the design's size; the layout is absolute. The size is
    // set, not left to a fixed-size layout: in a window already on screen (a
    // new game) the new controls are shown only later, and such a layout
    // would meanwhile shrink the window to nothing, which takes it off the
    // screen and leaves it inactive.
    setFixedSize(m_c.form->width(), m_c.form->height() + m_c.menuBar->sizeHint().height());

    m_byName.clear();
    for (QWidget *w : m_c.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        m_byName[fromQt(w->objectName())] = w;
        w->installEventFilter(this);
    }
    connect(m_c.cmdNext, &QPushButton::clicked, this, [this] { m_game->cmdNext_Click(); });
    connect(m_c.cmdExit, &QPushButton::clicked, this, [this] { m_game->cmdExit_Click(); });
    connect(m_c.Label8, &ClickLabel::clicked, this, [this] { m_game->Label8_Click(); });
    connect(m_c.Timer1, &QTimer::timeout, this, [this] { m_game->Timer1_Timer(); });
    connect(m_c.copy, &QAction::triggered, this, [this] { m_game->copy_Click(); });
    connect(m_c.Next, &QAction::triggered, this, [this] { m_game->Next_Click(); });
    // The menu has no access key; F10 opens it, as on the usual desktops.
    auto *openMenu = new QShortcut(QKeySequence(Qt::Key_F10), m_c.form);
    connect(openMenu, &QShortcut::activated, m_c.menuBar,
            [bar = m_c.menuBar] { bar->setActiveAction(bar->actions().constFirst()); });
    // The end time by keyboard, for whoever cannot aim below the stopwatch.
    auto *endTime = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), m_c.form);
    connect(endTime, &QShortcut::activated, this, [this] { m_game->Label8_Click(); });

    // Building the answer box moved its caret. A screen reader that hears of
    // that while the window is active (a new game, the window active again
    // as soon as the question closed) takes the box as already focused and
    // says nothing when it really takes the focus: it meets the box anew.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(m_c.txtAnswer)));
}

void QtTavola::unload()
{
    if (!m_c.form)
        return;
    // The window itself stays on screen, so that it neither jumps nor loses
    // the keyboard while its controls are made anew. A handler of the old
    // controls may still be running (a new game asked for from the clock
    // tick or the menu): they go once it has returned.
    m_c.Timer1->stop();
    QWidget *oldForm = takeCentralWidget();
    oldForm->hide();
    oldForm->deleteLater();
    setMenuBar(nullptr);   // hides the old menu bar and deletes it later as well
    m_c = {};
    m_byName.clear();
}

void QtTavola::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_c.form)
        m_game->Form_Resize();
}

void QtTavola::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_c.form)
        m_game->Form_Resize();
}

bool QtTavola::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut)
        m_game->focusLeft(fromQt(watched->objectName()));
    if (watched != m_c.txtAnswer || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<int> code = keyPressCode(key->key(), key->modifiers(), key->text());
    return code && m_game->answerBoxKey(*code);
}

QWidget *QtTavola::control(std::string_view name) const
{
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

std::string QtTavola::text(std::string_view name) const
{
    QWidget *w = control(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return fromQt(edit->text());
    if (auto *label = qobject_cast<QLabel *>(w))
        return fromQt(label->text());
    return {};
}

void QtTavola::setText(std::string_view name, const std::string &text)
{
    QWidget *w = control(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(toQt(text));
    else if (auto *label = qobject_cast<QLabel *>(w))
        setCaption(label, toQt(text));
}

void QtTavola::setEnabled(std::string_view name, bool enabled)
{
    if (QWidget *w = control(name))
        w->setEnabled(enabled);
}

void QtTavola::setFocus(std::string_view name)
{
    if (QWidget *w = control(name))
        w->setFocus();
}

std::string QtTavola::focus() const
{
    const QWidget *w = focusWidget();
    return w ? fromQt(w->objectName()) : std::string();
}

void QtTavola::setBackColour(Colour colour)
{
    QPalette pal = m_c.form->palette();
    pal.setColor(QPalette::Window, QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    m_c.form->setPalette(pal);
}

std::string QtTavola::title() const
{
    return fromQt(windowTitle());
}

void QtTavola::setTitle(const std::string &title)
{
    setWindowTitle(toQt(title));
}

bool QtTavola::minimized() const
{
    return windowState() & Qt::WindowMinimized;
}

void QtTavola::setSpokenName(std::string_view name, const std::string &spoken)
{
    if (QWidget *w = control(name))
        w->setAccessibleName(toQt(spoken));
}

void QtTavola::setSpokenWords(std::string_view name, const std::string &words)
{
    if (QWidget *w = control(name))
        w->setAccessibleDescription(toQt(words));
}
