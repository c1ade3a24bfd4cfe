/*
 * A line edit placed and sized in twips that emits Click only when a left-button press and its
 * release both fall on the box.
 */
#include "app/textbox.h"

#include "app/twips.h"

#include <QMouseEvent>

TextBox::TextBox(QWidget *parent, double left, double top, double width, double height) : QLineEdit(parent)
{
    setGeometry(twipsRect(left, top, width, height));
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A press started elsewhere, or a release dragged outside the box, is no click.
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        Q_EMIT Click();
}
