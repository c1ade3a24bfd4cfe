/*
 * A transparent, centred label placed in twips that takes mouse presses, releases and moves
 * itself, so none reaches the window beneath.
 */
#include "app/labelelement.h"

#include "app/twips.h"

#include <QMouseEvent>

LabelElement::LabelElement(QWidget *parent, double left, double top, double width, double height)
    : QLabel(parent), m_left(twipsToPixels(left))
{
    setGeometry(twipsRect(left, top, width, height));
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void LabelElement::setCaption(const QString &caption)
{
    setText(caption);
    const QSize size = sizeHint();
    // The label takes its text's size, keeping its left edge and top, so a longer caption grows
    // rightwards.
    setGeometry(m_left, y(), size.width(), size.height());
}

void LabelElement::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void LabelElement::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void LabelElement::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}
