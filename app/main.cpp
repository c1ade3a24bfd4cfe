// vantrel-gui, the window program; `vantrel` without a watch address starts it too.
#include "app/fonts.h"
#include "app/form1.h"
#include "app/messages_window.h"
#include "app/singlewindow.h"
#include "app/systemend.h"
#include "commandline/commandline.h"
#include "commandline/messages_commandline.h"
#include "commandline/optiontable.h"
#include "commandline/terminal.h"
#include "disk/downloadfolder.h"
#include "disk/savepolicy.h"
#include "net/network.h"
#include "texts/translation.h"

#include <QApplication>

namespace {

int showWindow(int argc, char *argv[], const CommandLine &line, Terminal &terminal)
{
    QApplication application(argc, argv);
    // The message boxes' OK and Cancel in the language of the window's own texts.
    translation::installQtTexts(QApplication::applicationDirPath());
    const QString address = line.addresses.value(0);
    // --new-window neither joins an open window nor lets later starts join this one.
    SingleWindow single(singleWindowName(), windowOptionsDigest(line.download.service, line.proxy));
    if (!line.newWindow) {
        switch (single.start(address)) {
        case SingleWindow::Start::HandedOver:
            return 0;
        case SingleWindow::Start::HandedOverOtherOptions:
            terminal.note(messages::openWindowKeepsItsOptions());
            return 0;
        case SingleWindow::Start::NotAnswering:
            terminal.note(messages::openWindowNotAnswering());
            break;
        case SingleWindow::Start::OpenWindow:
            break;
        }
    }
    Net::Network network(line.proxy, line.trust);
    loadTahoma();
    Form1 window({.network = &network,
                  .service = line.download.service,
                  .programFolder = QApplication::applicationDirPath(),
                  .hooks = desktopHooks(),
                  .connections = line.download.video.connections});
    if (!address.isEmpty())
        window.txtURL->setText(address);
    QObject::connect(&single, &SingleWindow::handedOver, &window, &Form1::takeHandedOverAddress);
    const SystemEnd systemEnd(window);
    window.show();
    return systemEnd.exitStatus(QApplication::exec());
}

// The folder the window saves in, chosen and made exactly as its first save does, so that a script
// (or a packaging test) sees where an installed program puts videos without opening a window.
int showDownloadFolder(int argc, char *argv[], Terminal &terminal)
{
    const QCoreApplication application(argc, argv); // which knows this program's folder
    Disk::SavePolicy policy(Disk::downloadFolder(QCoreApplication::applicationDirPath()));
    QString notice;
    QString error;
    const QString folder = policy.chooseFolder(&notice, &error);
    if (folder.isEmpty()) {
        terminal.failure(error);
        return 1;
    }
    if (!notice.isEmpty())
        terminal.note(notice);
    return terminal.answer(folder) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    const CommandLine line = parseWindowCommandLine(startProgram(argc, argv));
    Terminal terminal("vantrel-gui");
    if (const std::optional<int> status =
            terminal.replyWithoutWork(line, messages::windowUsage(optionList(ListedBy::window))))
        return *status;
    if (line.showDownloadFolder)
        return showDownloadFolder(argc, argv, terminal);
    // Everything of the window is cleaned up by now: its part, its connections, the application.
    return endAsInterrupted(showWindow(argc, argv, line, terminal));
}
