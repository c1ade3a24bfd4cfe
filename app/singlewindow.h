// One window a user session: a later start of the window program hands its address to the open
// window, which shows it in its box and comes to the front, instead of opening a second window.
#pragma once

#include "net/proxysettings.h"

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>

class QLocalSocket;

// The name the window listens under in this session: private to the user, one a display.
QString singleWindowName();

// What stands for the options that decide what a window does, its service and its proxies: a later
// start with other ones is told that the open window keeps its own.
QByteArray windowOptionsDigest(const QString &service, const Net::ProxySettings &proxy);

// A start's look for an open window, which waits at most `wait` in each step.
struct HandOverAnswer
{
    enum Outcome {
        NoWindow, // nothing listens under the name
        Stale,    // a socket that nobody answers, left by a window that crashed
        NoAnswer, // a window took the connection but did not answer in time
        Taken,    // the window took the address
    } outcome = NoWindow;
    QByteArray options; // Taken: the open window's windowOptionsDigest()
};
HandOverAnswer handToOpenWindow(const QString &name, const QString &address, std::chrono::milliseconds wait);

class SingleWindow final : public QObject
{
    Q_OBJECT
public:
    enum class Start {
        OpenWindow,             // no window answered: this start opens one, which later starts join
        HandedOver,             // the open window took the address
        HandedOverOtherOptions, // the same, and the open window keeps options other than these
        NotAnswering,           // a window holds the name but does not answer: this start opens another
    };

    // `options` as windowOptionsDigest() makes them.
    SingleWindow(QString name, QByteArray options, QObject *parent = nullptr);
    ~SingleWindow() override;
    Q_DISABLE_COPY_MOVE(SingleWindow)

    // Hands `address` (empty: none) to the open window, else takes the name for this start's window,
    // removing a socket that nobody answers.
    Start start(const QString &address);

    // The longest a start waits for the open window in each step, and the longest a start may take
    // to ask: a copy into the saved video keeps the window from answering for a few seconds.
    static constexpr std::chrono::milliseconds answerWait{5000};
    // The most a request or an answer may hold; anything longer is no message of ours.
    static constexpr qsizetype longestMessage = 16 * 1024;

Q_SIGNALS:
    // A later start handed this address over, empty when it gave none.
    void handedOver(const QString &address);

private:
    void acceptConnections();
    void readRequest(QLocalSocket *socket);

    QString m_name;
    QByteArray m_options;
    QLocalServer m_server;
};
