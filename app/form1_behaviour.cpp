// What a frame would otherwise offer: dragging, the Download button's hover look, minimising,
// closing with a question while a download runs, and the self-emptying address box.
#include "form1.h"

#include "twips.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

// The pointer's place inside the window, in twips.
QPointF twipsOf(const QMouseEvent *event)
{
    return event->position() * twipsPerPixel;
}

} // namespace

void Form1::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Dragging = True;
    const QPointF at = twipsOf(event);
    // std::nearbyint rounds a half to the even neighbour under the default rounding mode.
    DragX = static_cast<qint32>(std::nearbyint(at.x()));
    DragY = static_cast<qint32>(std::nearbyint(at.y()));
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    imgDown1->setVisible(true);
    imgDown2->setVisible(false);
    if (Dragging != True)
        return;
    const QPointF at = twipsOf(event);
    const double left = pos().x() * double(twipsPerPixel) + at.x() - DragX;
    const double top = pos().y() * double(twipsPerPixel) + at.y() - DragY;
    move(twipsToPixels(left), twipsToPixels(top));
}

void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Dragging = False;
}

void Form1::imgDown1_MouseMove()
{
    imgDown1->setVisible(false);
    imgDown2->setVisible(true);
}

void Form1::imgMini_Click()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void Form1::txtURL_Click()
{
    txtURL->setText(QString());
}

// The one close handling of the window, whichever way the close was asked for. A step that fails
// is skipped: the program still ends.
void Form1::closeEvent(QCloseEvent *event)
{
    if (Downloading == True) {
        int answer = 2;
        try {
            answer =
                m_options.hooks.messageBox(QStringLiteral("The program is downloading videos, Exit now?"), 49,
                                           QStringLiteral("Warning"));
        } catch (...) {
        }
        if (answer != 1) {
            event->ignore();
            return;
        }
    }
    // Neither the token step nor the transfer may go on to save a video the user gave up.
    try {
        wb.Stop();
        Inet1.Execute(QStringLiteral("QUIT"));
    } catch (...) {
    }
    m_taskbarProgress.end();
    event->accept();
    m_options.hooks.endProgram();
}
