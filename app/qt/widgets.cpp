/*
 * Qt widgets that handle their own mouse, key and paint events in place of the stock behaviour.
 * The label and the menu turn raw press, release and key events into a click signal or a triggered
 * action, and pass on to QMenu whatever they do not take. The button and the picture box paint
 * everything themselves with Qt's bevel helpers, each redrawing its stored pixmaps after a change
 * through update().
 */
#include "widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // A press of any other button clears the flag, so a later left release without its own left
    // press is not a click.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release still inside the label: pressing, dragging out
    // and releasing there emits nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void PictureButton::setPictures(const QPixmap &normal, const QPixmap &pressed, const QPixmap &disabled)
{
    m_normal = normal;
    // An empty pressed or disabled picture falls back to the normal one, so currentPicture always
    // has the normal look to draw.
    m_pressed = pressed.isNull() ? normal : pressed;
    m_disabled = disabled.isNull() ? normal : disabled;
    update();
}

QPixmap PictureButton::currentPicture() const
{
    if (!isEnabled())
        return m_disabled;
    return isDown() ? m_pressed : m_normal;
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    const QPalette pal = palette();
    qDrawWinButton(&p, r, pal, down, &pal.brush(QPalette::Button));

    const int shift = down ? 1 : 0;
    // The content sits 3 pixels inside the bevel and moves 1 pixel right and down while the button
    // is held, following the sunken frame.
    const QRect inner = r.adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift);
    const QPixmap picture = currentPicture();
    const QFontMetrics fm(font());
    const int gap = 2;
    // Heights are in device-independent pixels: a 64-pixel pixmap at ratio 2 counts as 32, plus
    // the 2-pixel gap, plus one text line; with no picture only the text line counts.
    const int blockHeight = (picture.isNull() ? 0 : picture.height() / picture.devicePixelRatio() + gap) + fm.height();
    int y = inner.top() + (inner.height() - blockHeight) / 2;
    if (!picture.isNull()) {
        const QSize size = picture.size() / picture.devicePixelRatio();
        p.drawPixmap(inner.left() + (inner.width() - size.width()) / 2, y, picture);
        y += size.height() + gap;
    }
    const QRect textRect(inner.left(), y, inner.width(), fm.height());
    style()->drawItemText(&p, textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, pal,
                          isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    // A sunken panel 2 pixels wide; the clip keeps a larger picture from painting over it.
    qDrawShadePanel(&p, r, palette(), true, 2);
    const QRect inside = r.adjusted(2, 2, -2, -2);
    p.setClipRect(inside);
    p.drawPixmap(inside.topLeft(), m_picture);
}

bool ChoosableSubmenus::chooseSubmenuEntry(QAction *action)
{
    if (!action || !action->menu() || !action->isEnabled())
        return false;
    // Close the menu before the entry's handler opens its box.
    hide();
    action->trigger();
    return true;
}

void ChoosableSubmenus::mouseReleaseEvent(QMouseEvent *event)
{
    // Anything else, including a click on an entry without a submenu, goes on to QMenu.
    if (event->button() == Qt::LeftButton && chooseSubmenuEntry(actionAt(event->position().toPoint())))
        return;
    QMenu::mouseReleaseEvent(event);
}

void ChoosableSubmenus::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Return, Enter and Space choose an entry with a submenu; other keys, such as the right arrow,
    // keep QMenu's handling.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && chooseSubmenuEntry(activeAction()))
        return;
    QMenu::keyPressEvent(event);
}
