// What a frame would otherwise offer: dragging, the Download button's hover look, minimising,
// closing with a question while a download runs, and the self-emptying address box.
#include "app/form1.h"

#include "app/messages_window.h"
#include "app/twips.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include <cmath>
#include <exception>

namespace {

// The pointer's place inside the window, in twips.
QPointF twipsOf(const QMouseEvent *event)
{
    return event->position() * twipsPerPixel;
}

// One step of the close. What it foresees failing is a hook: one that throws, or one left unset
// (std::bad_function_call); both are std::exceptions. The user is not told, as they have already
// chosen to leave. Anything else is no failure of a step and is not caught here.
template <typename Step>
void skipIfFails(Step step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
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

// The one close handling of the window, whichever way the close was asked for. Each step that
// fails is skipped and the close goes on: the program still ends.
void Form1::closeEvent(QCloseEvent *event)
{
    if (Downloading == True) {
        // A question that cannot be asked keeps nobody from leaving: only Cancel does.
        MessageBoxAnswer answer = MessageBoxAnswer::Ok;
        skipIfFails([&] {
            answer = m_options.hooks.messageBox(messages::closeWhileDownloading(), MessageBoxStyle::OkCancel,
                                                messages::warningTitle());
        });
        if (answer != MessageBoxAnswer::Ok) {
            event->ignore();
            return;
        }
    }
    event->accept();
    endWithoutQuestion();
}

// Not through close(): a close already under way, its question still open, would swallow a second
// one, and a signal that comes while the question waits must still end the program.
void Form1::endWithoutQuestion()
{
    stopKeepingPart();
    skipIfFails([this] { m_options.hooks.endProgram(); });
}

void Form1::stopKeepingPart()
{
    // Neither the token step nor the transfer may go on to save a video the user gave up; what
    // arrived stays as the video's part, which a later Download continues.
    skipIfFails([this] { wb.Stop(); });
    skipIfFails([this] { Inet1.Execute(QStringLiteral("QUIT")); });
    skipIfFails([this] { m_taskbarProgress.end(); });
    skipIfFails([this] { setWindowTitle(messages::windowCaption()); });
}

// Whatever the window shows: a transfer may still run after a later Download's lookup failed.
void Form1::stopForSessionEnd()
{
    stopKeepingPart();
    Downloading = False;
    enterIdleState();
}
