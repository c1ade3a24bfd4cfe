// The program's one window: a skinned, frameless surface with image hot spots over painted marks.
#pragma once

#include "app/downloadprogress.h"
#include "app/hooks.h"
#include "app/imageelement.h"
#include "app/inet.h"
#include "app/labelelement.h"
#include "app/progresscounter.h"
#include "app/scaledpicture.h"
#include "app/shapeelement.h"
#include "app/textbox.h"
#include "app/webbrowser.h"
#include "disk/savepolicy.h"
#include "download/downloaddefaults.h"
#include "net/fetch.h"

#include <QWidget>

#include <chrono>

namespace Net {
class Network;
}

struct Form1Options
{
    Net::Network *network = nullptr; // the process's one; must outlive the window
    QString service;                 // the video service's web address, e.g. "http://www.youtube.com"
    QString programFolder;           // the "download" folder is made beside it
    Hooks hooks;
    std::chrono::milliseconds timeout =
        Download::defaultTransferTimeout; // without progress, for the browser and the transfer
    int connections = 1;                  // for the video's body, where the server allows (-N)
};

class Form1 final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint16 True = -1;
    static constexpr qint16 False = 0;

    explicit Form1(Form1Options options, QWidget *parent = nullptr);
    ~Form1() override;
    Q_DISABLE_COPY_MOVE(Form1)

    // Elements, top-most first; handlers and tests reach them directly.
    TextBox *txtURL;
    WebBrowser wb;
    ProgressCounter psb;
    Inet Inet1;
    ImageElement *imgEnd;
    ImageElement *imgMini;
    ImageElement *imgExit;
    ImageElement *imgDownload;
    LabelElement *Label1;
    ShapeElement *Shape1;
    ImageElement *imgPB;
    ImageElement *imgDown2;
    ImageElement *imgDown1;

    // Window-state fields.
    qint16 Dragging = False;
    qint32 DragX = 0;
    qint32 DragY = 0;
    QString VideoID;
    qint16 Downloading = False;

    // Where finished videos go: the "download" folder beside the program (or, when that cannot
    // be written, the user's downloads; see SavePolicy).
    QString downloadFolder() const;

    // An address that a later start of the window program handed over: it replaces the box's text,
    // a running download going on, and the window comes to the front. Empty: it only comes forward.
    void takeHandedOverAddress(const QString &address);

    // Ends the program as a close the user confirmed does, without asking: for a signal that asks
    // the program to end (SIGTERM at a logout, SIGHUP, Ctrl-C). A download under way stops, what
    // arrived kept as its part with its details up to date, which a later Download continues.
    void endWithoutQuestion();
    // For a session manager about to end the session (a logout, a shutdown): a download under way
    // stops as above, without asking, and the window is free again. The program goes on, as the
    // session manager expects; the session may yet be cancelled, and if not, it ends the program.
    void stopForSessionEnd();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A link dropped anywhere on the window, the address box included, replaces the box's text.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createElements();
    void nameElementsForScreenReaders();
    void connectHandlers();

    // Display states.
    void enableInputs();
    void enterAnalysingState();
    void enterDownloadingState();
    void enterIdleState();

    // Download: the action, the completed navigation, the finished transfer.
    void imgDown2_Click();
    void wb_DocumentComplete(QObject *pDisp, const QString &URL);
    void Inet1_StateChanged(short State);
    bool chooseSaveFolder(QString *error);
    void saveVideo();
    void failDownload(const QString &message);
    void setFillWidth(float twips);
    void warn(const QString &message);
    // The end of a download told on the desktop when the user was looking elsewhere, which is read
    // before the end's message box or folder takes the focus.
    bool lookingElsewhere() const;
    void notifySaved(bool lookingElsewhere, const QString &path, const QString &folder);
    void notifyFailed(bool lookingElsewhere, const QString &message);
    void showProgressCaption(qint64 received, qint64 total);

    // Window behaviour.
    // The steps of a confirmed close before the program ends.
    void stopKeepingPart();
    void imgDown1_MouseMove();
    void imgMini_Click();
    void txtURL_Click();

    Form1Options m_options;
    Disk::SavePolicy m_savePolicy;
    // Where the running transfer spools and its video is saved, chosen when the transfer starts,
    // and what to tell the user once when that is the fallback folder.
    QString m_saveFolder;
    QString m_folderNotice;
    bool m_fallbackNoticeShown = false;
    ScaledPicture m_skin;
    DownloadProgress m_taskbarProgress;
};
