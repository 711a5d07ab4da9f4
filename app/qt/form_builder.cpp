/*
 * Builds the window from the design tables: buildForm walks Design::controls in order, making a
 * started QTimer for each timer row and a widget through makeControl for every other row, each
 * given its shared design values by applyCommon. It then raises the designated controls, chains
 * the tab order by tab index, builds the menu bar, and collects by name the objects the handlers
 * need into a Controls value. Controls and menu actions share one name map, so names must be
 * unique across both tables. Labels carry two properties set at creation that setCaption reads on
 * every later caption.
 */
#include "form_builder.h"

#include "design.h"
#include "fonts.h"
#include "qt_text.h"
#include "spoken.h"
#include "widgets.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

#include <map>
#include <string>

namespace {
const char *const autoSizeProperty = "autoSize";
// What a label whose caption is game state is, for a screen reader: its
// accessible name is this, then the caption.
const char *const accessiblePrefixProperty = "accessiblePrefix";

// Twips to pixels by integer division: lblMessage's 1680, 2040, 6615, 615 becomes 112, 136, 441,
// 41.
QRect designRect(const ControlSpec &row)
{
    return {Design::pixels(row.left), Design::pixels(row.top), Design::pixels(row.width),
            Design::pixels(row.height)};
}

QFont designFont(const std::optional<FontSpec> &designed)
{
    const FontSpec f = designed.value_or(FontSpec{"MS Sans Serif", 8.25});
    QFont font(QString::fromLatin1(installedFamily(f.family)));
    font.setPointSizeF(f.points);
    font.setWeight(f.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(f.italic);
    return font;
}

QColor toQColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

// The object name set here is the key that QtTavola's lookup and focus reports use.
void applyCommon(QWidget *w, const ControlSpec &row)
{
    w->setObjectName(QString::fromLatin1(row.name));
    w->setGeometry(designRect(row));
    w->setFont(designFont(row.font));
    w->setEnabled(row.enabled);
    // The palette is copied from the widget, so roles not set here keep their inherited values.
    QPalette pal = w->palette();
    // Each colour goes to three roles because labels paint with WindowText and Window, buttons
    // with ButtonText and Button, and the text box with Text and Base.
    if (row.foreColour) {
        pal.setColor(QPalette::WindowText, toQColor(*row.foreColour));
        pal.setColor(QPalette::ButtonText, toQColor(*row.foreColour));
        pal.setColor(QPalette::Text, toQColor(*row.foreColour));
    }
    if (row.backColour) {
        pal.setColor(QPalette::Window, toQColor(*row.backColour));
        pal.setColor(QPalette::Button, toQColor(*row.backColour));
        pal.setColor(QPalette::Base, toQColor(*row.backColour));
    }
    w->setPalette(pal);
    const QString tip = QString::fromUtf8(row.toolTip);
    if (!tip.isEmpty())
        w->setToolTip(tip);
    // A row's own description wins, else the tool tip: cmdNext, tipped Go, is described by its
    // spoken words, while cmdExit is described by its tip.
    const QString description = *row.accessibleDescription ? QString::fromUtf8(row.accessibleDescription) : tip;
    if (!description.isEmpty())
        w->setAccessibleDescription(description);
    if (*row.accessibleName)
        w->setAccessibleName(QString::fromUtf8(row.accessibleName));
    // The face pointer belongs to the bare window; controls show the usual
    // arrow, and the text box its own text pointer.
    if (row.handPointer)
        w->setCursor(Qt::PointingHandCursor);
    else if (row.kind != Kind::TextBox)
        w->setCursor(Qt::ArrowCursor);
}

// The system colours the design was drawn with: those of a light desktop.
// Under a dark desktop theme the sum would be white on cyan.
QPalette designPalette()
{
    // Derived from a light grey face: black text, white fields, grey when disabled.
    return QPalette(QColor(240, 240, 240));
}

QPixmap picture(const char *path)
{
    return *path ? QPixmap(QString::fromLatin1(path)) : QPixmap();
}

QLabel *makeLabel(QWidget *parent, const ControlSpec &row)
{
    // Label8 is the only label made clickable; std::string compares contents with the row's name.
    QLabel *label = row.name == std::string("Label8") ? new ClickLabel(parent) : new QLabel(parent);
    applyCommon(label, row);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    // A transparent label lets the form's background show through it, so a colour set on the form
    // also shows behind it.
    label->setAutoFillBackground(!row.transparent);
    if (row.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    label->setIndent(0);   // a framed label would otherwise push its text inwards
    // Both properties are set before the first caption below, so a label designed with text, such
    // as lblScore with 0, is sized and named at once.
    label->setProperty(autoSizeProperty, row.autoSize);
    if (row.autoSize && *row.accessibleName)
        label->setProperty(accessiblePrefixProperty, QString::fromUtf8(row.accessibleName));
    const QString text = QString::fromUtf8(row.text);
    // An empty auto-size label keeps its small design size until it gets a caption.
    if (text.isEmpty())
        label->setText(text);
    else
        setCaption(label, text);
    return label;
}

QWidget *makeControl(QWidget *parent, const ControlSpec &row)
{
    switch (row.kind) {
    case Kind::Timer:
        return nullptr;
    case Kind::PictureBox: {
        auto *box = new PictureBox(parent);
        applyCommon(box, row);
        box->setPicture(picture(row.picture));
        return box;
    }
    case Kind::TextBox: {
        auto *edit = new QLineEdit(parent);
        applyCommon(edit, row);
        edit->setMaxLength(row.maxLength);
        // Dropped text would pass by the key filter.
        edit->setAcceptDrops(false);
        edit->setText(QString::fromUtf8(row.text));
        return edit;
    }
    case Kind::Button: {
        QPushButton *button;
        // Only rows naming a picture get a PictureButton; cmdNext and cmdExit do, and buildForm
        // casts them to PictureButton, so one without a picture would come back null there.
        if (*row.picture) {
            auto *graphical = new PictureButton(parent);
            graphical->setPictures(picture(row.picture), picture(row.pressedPicture),
                                   picture(row.disabledPicture));
            button = graphical;
        } else {
            button = new QPushButton(parent);
        }
        applyCommon(button, row);
        button->setText(QString::fromUtf8(row.text));
        // Enter on the focused button presses it, as on any desktop dialog.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::Label:
        return makeLabel(parent, row);
    case Kind::Image: {
        auto *image = new QLabel(parent);
        applyCommon(image, row);
        image->setPixmap(picture(row.picture));
        image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return image;
    }
    }
    return nullptr;
}

QMenuBar *buildMenu(QWidget *parent, std::map<std::string, QObject *> &made)
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("menuBar"));
    std::map<std::string, QMenu *> menus;
    // An entry with entries of its own becomes a submenu.
    auto hasChildren = [](const char *name) {
        for (const MenuSpec &m : Design::menu()) {
            if (std::string(m.parent) == name)
                return true;
        }
        return false;
    };
    // Entries are made in table order; menus.at throws if the parent is not made yet, so a parent
    // must precede its entries and a leaf needs a non-empty parent.
    for (const MenuSpec &m : Design::menu()) {
        const QString caption = QString::fromUtf8(m.caption);
        QAction *action;
        if (hasChildren(m.name)) {
            auto *menu = new ChoosableSubmenus(caption, bar);
            menu->setObjectName(QString::fromLatin1(m.name));
            menus[m.name] = menu;
            action = menu->menuAction();
            if (*m.parent)
                menus.at(m.parent)->addMenu(menu);
            else
                bar->addMenu(menu);
        } else {
            action = menus.at(m.parent)->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(m.name));
        // A submenu's name goes on both the menu and its action, and made keeps the action, which
        // is what Controls' copy receives.
        made[m.name] = action;
    }
    return bar;
}
}

Controls buildForm(QWidget *parent)
{
    auto *form = new QWidget(parent);
    form->setObjectName(QStringLiteral("Tavola"));
    form->setFixedSize(Design::pixels(Design::window.clientWidth), Design::pixels(Design::window.clientHeight));
    form->setAutoFillBackground(true);
    form->setPalette(designPalette());
    // The hot spot is at (16, 16) in the pointer image; applyCommon gives every control its own
    // cursor, so this one shows only over the bare form.
    form->setCursor(QCursor(QPixmap(QString::fromLatin1(Design::window.pointer)), 16, 16));

    std::map<std::string, QObject *> made;
    // Ordered by tab index, so iteration runs from 0 upwards; a repeated index keeps only the
    // later control.
    std::map<int, QWidget *> byTabIndex;
    for (const ControlSpec &row : Design::controls()) {
        if (row.kind == Kind::Timer) {
            auto *timer = new QTimer(form);
            timer->setObjectName(QString::fromLatin1(row.name));
            timer->setInterval(row.interval);
            timer->start();   // ticks from the moment the window is loaded
            made[row.name] = timer;
            continue;
        }
        QWidget *w = makeControl(form, row);
        made[row.name] = w;
        if (row.tabIndex >= 0)
            byTabIndex[row.tabIndex] = w;
    }
    // The cast assumes a widget, so only non-timer control names belong in the list.
    for (const char *name : Design::raised())
        static_cast<QWidget *>(made.at(name))->raise();

    // Tab order follows the design among the controls that can take the focus.
    QWidget *previous = nullptr;
    for (const auto &[index, w] : byTabIndex) {
        // Labels and the image take no focus and are left out, so the chain runs cmdExit (0),
        // cmdNext (2), txtAnswer (8), Command1 (16), with Picture1 (11) among them only if its
        // widget accepts the focus.
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }

    Controls c;
    c.form = form;
    // Parented to the caller's widget, not the form, and built after the controls so its actions
    // join the same name map.
    c.menuBar = buildMenu(parent, made);
    // made.at throws on a missing name, and qobject_cast gives null when the object is not of the
    // field's type.
    auto get = [&made]<class T>(const char *name, T *&out) { out = qobject_cast<T *>(made.at(name)); };
    get("Timer1", c.Timer1);
    get("txtAnswer", c.txtAnswer);
    get("cmdNext", c.cmdNext);
    get("cmdExit", c.cmdExit);
    get("Label8", c.Label8);
    get("lblNum1", c.lblNum1);
    get("lblNum2", c.lblNum2);
    get("lblMessage", c.lblMessage);
    get("lblScore", c.lblScore);
    get("lblScore1", c.lblScore1);
    get("lblScore2", c.lblScore2);
    get("lblTime", c.lblTime);
    get("copy", c.copy);
    get("Next", c.Next);
    return c;
}

void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    // Only labels given a prefix by makeLabel, the auto-size ones with an accessible name, are
    // renamed: lblScore with caption 3 is named from its prefix and 3 through spokenCaption.
    if (const QString prefix = label->property(accessiblePrefixProperty).toString(); !prefix.isEmpty())
        label->setAccessibleName(toQt(spokenCaption(fromQt(prefix), fromQt(text))));
    if (label->property(autoSizeProperty).toBool()) {
        const QFontMetrics fm(label->font());
        const int frame = label->frameWidth();
        // A 1-pixel box frame and a caption 20 pixels wide give 20 + 2 + 2 = 24 pixels across and
        // the font height plus 2 down.
        label->resize(fm.horizontalAdvance(text) + 2 * frame + 2, fm.height() + 2 * frame);
    }
}
