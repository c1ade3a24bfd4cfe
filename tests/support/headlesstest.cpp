#include "tests/support/headlesstest.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;

void HeadlessTest::startService()
{
    // 200 * 1024 + 3 gives 204803 bytes. The bytes are kept for "clip" and "other" so that tests
    // can compare saved files; "big" is only written.
    m_clip = writeVideo(m_videos.path(), u"clip"_s, 200 * 1024 + 3);
    m_other = writeVideo(m_videos.path(), u"other"_s, 1000);
    writeVideo(m_videos.path(), u"big"_s, 2 * 1024 * 1024);
    m_service = std::make_unique<ServiceProcess>(m_videos.path());
}

HeadlessTest::Run HeadlessTest::runVantrel(const QStringList &arguments, const QString &outputFolder,
                                           const QStringList &environment, const QByteArray &standardInput,
                                           const QStringList &program) const
{
    return runAsGiven(toService(outputFolder) + arguments, environment, standardInput, program);
}

QStringList HeadlessTest::toService(const QString &outputFolder) const
{
    return {u"--output-dir"_s, outputFolder, u"--service"_s, m_service->baseAddress()};
}

QProcessEnvironment HeadlessTest::environmentWith(const QStringList &changes)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The caller's service and proxy settings are removed first, so that only `changes` can bring
    // them back.
    for (const QString &name : {u"VANTREL_SERVICE"_s, u"http_proxy"_s, u"https_proxy"_s, u"all_proxy"_s,
                                u"no_proxy"_s, u"HTTPS_PROXY"_s, u"ALL_PROXY"_s, u"NO_PROXY"_s})
        variables.remove(name);
    for (const QString &change : changes) {
        // Splits at the first '=', so "A=b=c" sets A to "b=c". A change with no '=' removes that
        // variable.
        if (change.contains(u'='))
            variables.insert(change.section(u'=', 0, 0), change.section(u'=', 1));
        else
            variables.remove(change);
    }
    return variables;
}

HeadlessTest::Run HeadlessTest::runAsGiven(const QStringList &arguments, const QStringList &environment,
                                           const QByteArray &standardInput, const QStringList &program)
{
    QProcess process;
    process.setProcessEnvironment(environmentWith(environment));
    // With a wrapper such as {"bash", "-c", "..."}, bash is started, and the binary and the
    // arguments become its later arguments.
    const QStringList command = program + QStringList{qEnvironmentVariable("VANTREL_BINARY")} + arguments;
    process.start(command.constFirst(), command.mid(1));
    // Closing the write channel gives a program that reads standard input an end of input, even
    // when `standardInput` is empty.
    process.write(standardInput);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray HeadlessTest::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QJsonObject> HeadlessTest::jsonLines(const Run &run)
{
    QList<QJsonObject> objects;
    // A line that is not a JSON object becomes an empty object, so the indices still match
    // stdoutLines.
    for (const QString &line : run.stdoutLines)
        objects << QJsonDocument::fromJson(line.toUtf8()).object();
    return objects;
}

void HeadlessTest::writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // QVERIFY records a failure and returns from this helper only, so the calling test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
}
