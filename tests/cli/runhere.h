// vantrel's headless run in the test's own process, as its main() runs it: the command line read,
// the downloads run to their end, and the terminal's two streams written to files and read back.
// For what is not about the process itself; exit statuses, signals and pipes need the real program.
#pragma once

#include "cli/runheadless.h"
#include "commandline/commandline.h"
#include "commandline/terminal.h"
#include "net/network.h"
#include "tests/support/headlesstest.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace runhere {

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

inline Stream openStream(const QString &path)
{
    return {std::fopen(QFile::encodeName(path).constData(), "w+b"), &std::fclose};
}

inline QString writtenTo(std::FILE *stream)
{
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, stream)) > 0;)
        bytes.append(chunk, qsizetype(n));
    return QString::fromUtf8(bytes);
}

} // namespace runhere

// `arguments` after the program's name; `environment` as HeadlessTest::runVantrel() takes it. The
// exit status is the one the program would end with: a run that would open the window gives -1.
inline HeadlessTest::Run runHere(const QStringList &arguments, const QStringList &environment = {})
{
    QTemporaryDir streams;
    const runhere::Stream out = runhere::openStream(streams.filePath(QStringLiteral("out")));
    const runhere::Stream err = runhere::openStream(streams.filePath(QStringLiteral("err")));
    if (!out || !err)
        return {};
    HeadlessTest::Run run;
    {
        const CommandLine line = parseCommandLine(QStringList{QStringLiteral("vantrel")} + arguments,
                                                  HeadlessTest::environmentWith(environment));
        Terminal terminal("vantrel", out.get(), err.get());
        if (const std::optional<int> status = terminal.replyWithoutWork(line, QString())) {
            run.exitCode = *status;
        } else if (!line.opensWindow()) {
            Net::Network network(line.proxy, line.trust);
            network.setRequestHeaders(line.requestHeaders);
            run.exitCode = runHeadless(line, network, terminal);
        }
    }
    run.stdoutLines = runhere::writtenTo(out.get()).split(u'\n', Qt::SkipEmptyParts);
    run.stderrText = runhere::writtenTo(err.get());
    return run;
}
