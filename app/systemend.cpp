#include "app/systemend.h"

#include "app/form1.h"

#include <QGuiApplication>
#include <QSessionManager>

SystemEnd::SystemEnd(Form1 &window, QObject *parent) : QObject(parent)
{
    connect(&m_interrupts, &InterruptWatcher::interrupted, this, [this, &window] {
        m_interrupted = true;
        window.endWithoutQuestion();
    });
    // The logout is never cancelled: the part is what the user would lose, and it is kept. The program
    // is not ended here, as Qt asks; the session manager ends it once the session ends.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, &window,
            [&window](QSessionManager &) { window.stopForSessionEnd(); });
}

int SystemEnd::exitStatus(int loopStatus) const
{
    return m_interrupted ? interruptedExitStatus : loopStatus;
}
