/*
 * Places a border-only rectangle at a rectangle given in twips. It takes no pointer input and no
 * focus.
 */
#include "app/shapeelement.h"

#include "app/twips.h"

#include <QPainter>

ShapeElement::ShapeElement(QWidget *parent, double left, double top, double width, double height,
                           QColor border)
    : QWidget(parent), m_border(border)
{
    setGeometry(twipsRect(left, top, width, height));
    // Clicks reach the widgets underneath the outline.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeElement::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_border, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // Without the shrink by one pixel, a one-pixel pen would draw the right and bottom edges just
    // outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
