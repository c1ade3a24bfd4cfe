// The two programs' command lines in the system's language: what they say before any download
// (help, usage errors) is German on a German system and unchanged English on an English one. The
// catalogues themselves keep every placeholder of their English sources.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

// The program started as from a desktop whose language is `lang` alone: none of the variables that
// would outweigh LANG is left.
Run runUnder(const QString &lang, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s})
        environment.remove(name);
    environment.insert(u"LANG"_s, lang);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(60'000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The placeholders of a text, %1 to %99 and %n, each once.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(u"%(\\d{1,2}|n)"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandLineFollowsSystemLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QString>("optionLine"); // one line of the help's option list, where it shows one

        const QString vantrel = qEnvironmentVariable("VANTREL_BINARY");
        const QString gui = qEnvironmentVariable("VANTREL_GUI_BINARY");
        const QString german = u"de_DE.UTF-8"_s;
        QTest::newRow("vantrel --help, German")
            << german << vantrel << QStringList{u"--help"_s} << 0 << u"Aufruf: vantrel [OPTION...]"_s
            << QString()
            << u"  -P, --output-dir ORDNER\n                         der Ordner, in dem Videos gespeichert werden"_s;
        QTest::newRow("vantrel usage error, German")
            << german << vantrel << QStringList{u"--tries"_s, u"none"_s} << 2 << QString()
            << u"vantrel: --tries braucht eine ganze Zahl ab 1, nicht 'none'\n"_s << QString();
        QTest::newRow("vantrel unknown option, German")
            << german << vantrel << QStringList{u"--colour"_s} << 2 << QString()
            << u"vantrel: Unbekannte Option --colour (siehe --help)\n"_s << QString();
        QTest::newRow("vantrel-gui --help, German")
            << german << gui << QStringList{u"--help"_s} << 0 << u"Aufruf: vantrel-gui [--service URL]"_s
            << QString() << u"  -N, --connections N    jedes Video über bis zu N Verbindungen"_s;
        QTest::newRow("vantrel-gui usage error, German")
            << german << gui << QStringList{u"--colour"_s} << 2 << QString()
            << u"vantrel-gui: Unbekannte Option --colour (siehe --help)\n"_s << QString();
        for (const QString &english : {u"en_US.UTF-8"_s, u"C.UTF-8"_s}) {
            QTest::addRow("vantrel --help, %s", qPrintable(english))
                << english << vantrel << QStringList{u"--help"_s} << 0
                << u"Usage: vantrel [OPTION...] [WATCH_ADDRESS...]\n\nWith addresses,"_s << QString()
                << u"  -P, --output-dir DIR   the folder videos are saved in"_s;
            QTest::addRow("vantrel usage error, %s", qPrintable(english))
                << english << vantrel << QStringList{u"--tries"_s, u"none"_s} << 2 << QString()
                << u"vantrel: --tries needs a whole number of 1 or more, not 'none'\n"_s << QString();
            QTest::addRow("vantrel-gui usage error, %s", qPrintable(english))
                << english << gui << QStringList{u"--colour"_s} << 2 << QString()
                << u"vantrel-gui: Unknown option --colour (see --help)\n"_s << QString();
        }
    }

    void commandLineFollowsSystemLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outStart);
        QFETCH(QString, err);
        QFETCH(QString, optionLine);
        const Run run = runUnder(lang, program, arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.out.startsWith(outStart), qPrintable(run.out.left(300)));
        if (!outStart.isEmpty()) // the whole help in the one language: no English line left over
            QVERIFY2(lang.startsWith(u"de"_s) == !run.out.contains(u"Usage:"_s), qPrintable(run.out));
        QCOMPARE(run.err, err);
        if (!optionLine.isEmpty())
            QVERIFY2(run.out.contains(u'\n' + optionLine), qPrintable(run.out));
    }

    // Every text is translated, and a translation that loses or invents a placeholder shows the
    // wrong value, or a raw "%2", in that language alone; every plural form counts.
    void translationsKeepPlaceholders_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "es", "fr", "pt_BR", "ru", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void translationsKeepPlaceholders()
    {
        QFETCH(QString, language);
        QString source;
        int translated = 0;
        QStringList missing;
        // Each library and program with texts of its own has its catalogue (translations/).
        for (const char *catalogue : {"texts", "commandline", "window"}) {
            QFile file(
                QFINDTESTDATA(u"../../translations/%1_%2.ts"_s.arg(QLatin1StringView(catalogue), language)));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QXmlStreamReader reader(&file);
            while (!reader.atEnd()) {
                if (reader.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (reader.name() == u"source") {
                    source = reader.readElementText();
                } else if (reader.name() == u"translation" || reader.name() == u"numerusform") {
                    const bool unfinished = reader.attributes().value(u"type"_s) == u"unfinished";
                    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                    if (text.isEmpty() || unfinished) {
                        missing.append(source);
                        continue;
                    }
                    ++translated;
                    QSet<QString> expected = placeholders(source);
                    // Chinese has one plural form and may leave the count to the sentence's own words.
                    if (language == u"zh_CN")
                        expected.remove(u"%n"_s);
                    QSet<QString> found = placeholders(text);
                    if (language == u"zh_CN")
                        found.remove(u"%n"_s);
                    QVERIFY2(found == expected, qPrintable(source + u"\n -> "_s + text));
                }
            }
            QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u"\n"_s)));
        QVERIFY(translated > 150);
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
