#include "app/imageelement.h"

#include "app/twips.h"

#include <QMouseEvent>
#include <QPainter>

ImageElement::ImageElement(QWidget *parent, double left, double top, double width, double height)
    : QWidget(parent), m_widthTwips(static_cast<float>(width))
{
    setGeometry(twipsRect(left, top, width, height));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &ImageElement::AccessiblePress, this, &ImageElement::Click);
}

void ImageElement::setPicture(const ScaledPicture &picture, bool stretch)
{
    m_picture = picture;
    m_stretch = stretch;
    if (!stretch) {
        resize(picture.size());
        m_widthTwips = static_cast<float>(width() * twipsPerPixel);
    }
    update();
}

void ImageElement::announceAsButton(const QString &name)
{
    m_button = true;
    setAccessibleName(name);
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
    const QPixmap &picture = m_picture.forRatio(devicePixelRatio());
    QPainter painter(this);
    // Between densities, e.g. at 150 %, the picture is resampled smoothly rather than by dropping
    // or doubling pixels; at its own density it is copied as it is.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, picture.devicePixelRatio() != devicePixelRatio());
    if (m_stretch)
        painter.drawPixmap(rect(), picture);
    else
        painter.drawPixmap(0, 0, picture);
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
