// The program's command line, read once: with watch addresses it downloads them without a window.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

struct CommandLine
{
    QString service;      // the checked service address: --service, else VANTREL_SERVICE, else the default
    QString outputFolder; // empty: the "download" folder beside the program
    bool quiet = false;
    bool keepPartial = false;                  // --continue
    std::chrono::milliseconds timeout{60'000}; // without progress, before a step fails
    int tries = 4;                             // of one address, for passing failures
    bool help = false;
    bool version = false;
    QStringList addresses;
    QString error; // a usage error, for stderr with exit status 2
};

// `arguments` as the program received them, the program's name first.
CommandLine
parseCommandLine(const QStringList &arguments,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

QString usageText();
