// The window among the desktop's others: links dropped on it, addresses handed over by later starts,
// its caption on the taskbar while the body arrives, and the notification at a download's end.
#include "app/form1.h"

#include "app/droppedlink.h"
#include "app/progresscaption.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// A drop copies: a move would have the source delete the link it dragged.
bool acceptLink(QDropEvent *event)
{
    if (!droppedLink(*event->mimeData()) || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore(); // the pointer shows that nothing can be dropped here
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

void Form1::takeHandedOverAddress(const QString &address)
{
    if (!address.isEmpty())
        txtURL->setText(address);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    acceptLink(event);
}

void Form1::dragMoveEvent(QDragMoveEvent *event)
{
    acceptLink(event);
}

void Form1::dropEvent(QDropEvent *event)
{
    if (acceptLink(event))
        txtURL->setText(*droppedLink(*event->mimeData()));
}

// The box would insert dropped text where the pointer is, and takes nothing while a download
// disables it: the window handles the drops on it instead.
bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != txtURL)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
        dragEnterEvent(static_cast<QDragEnterEvent *>(event));
        return true;
    case QEvent::DragMove:
        dragMoveEvent(static_cast<QDragMoveEvent *>(event));
        return true;
    case QEvent::Drop:
        dropEvent(static_cast<QDropEvent *>(event));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void Form1::showProgressCaption(qint64 received, qint64 total)
{
    setWindowTitle(progressCaption(received, total));
}

bool Form1::lookingElsewhere() const
{
    return !isActiveWindow();
}

void Form1::notifySaved(bool lookingElsewhere, const QString &path, const QString &folder)
{
    if (lookingElsewhere && m_options.hooks.notifier)
        m_options.hooks.notifier->saved(path, folder);
}

void Form1::notifyFailed(bool lookingElsewhere, const QString &message)
{
    if (lookingElsewhere && m_options.hooks.notifier)
        m_options.hooks.notifier->failed(message);
}
