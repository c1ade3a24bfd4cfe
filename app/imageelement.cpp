#include "imageelement.h"

#include "twips.h"

#include <QMouseEvent>
#include <QPainter>

ImageElement::ImageElement(QWidget *parent, double left, double top, double width, double height)
    : QWidget(parent), m_widthTwips(static_cast<float>(width))
{
    setGeometry(twipsRect(left, top, width, height));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void ImageElement::setPicture(const QPixmap &picture, bool stretch)
{
    m_picture = picture;
    m_stretch = stretch;
    if (!stretch) {
        resize(picture.deviceIndependentSize().toSize());
        m_widthTwips = static_cast<float>(width() * twipsPerPixel);
    }
    update();
}

bool ImageElement::setWidth(float twips)
{
    m_widthTwips = twips;
    const int pixels = twipsToPixels(twips);
    if (pixels == width())
        return false;
    resize(pixels, height());
    return true;
}

void ImageElement::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (m_stretch)
        painter.drawPixmap(rect(), m_picture);
    else
        painter.drawPixmap(0, 0, m_picture);
}

// Every mouse event is taken here, so none reaches the window surface beneath.
void ImageElement::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageElement::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT Click();
}

void ImageElement::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT MouseMove();
}

void ImageElement::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

// A disabled element lets the pointer through to whatever lies beneath it.
void ImageElement::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        m_pressed = false;
    }
    QWidget::changeEvent(event);
}
