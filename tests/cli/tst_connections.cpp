// -N/--connections and VANTREL_CONNECTIONS, as both programs read them: the option wins over the
// variable, one connection is the default, and a value out of 1 to 16 is a usage error that names
// where it came from.
#include "commandline/commandline.h"

#include <QProcessEnvironment>
#include <QTest>

using namespace Qt::StringLiterals;

// Reads each row's line and environment with both parsers, parseCommandLine and
// parseWindowCommandLine, and holds them to one answer: the same accepted count, or an error that
// holds the same text.
class TestConnectionsOption final : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void connections_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable"); // VANTREL_CONNECTIONS; null for unset
        QTest::addColumn<int>("connections");
        QTest::addColumn<QString>("error"); // part of it; empty when the line is accepted
        // Both are null strings, but under two names: "accepted" means the row expects no error,
        // and "unset" means the environment gets no VANTREL_CONNECTIONS at all, since
        // connections() tests isNull() rather than isEmpty().
        const QString accepted;
        const QString unset;
        QTest::newRow("default") << QStringList() << unset << 1 << accepted;
        QTest::newRow("-N") << QStringList{u"-N"_s, u"4"_s} << unset << 4 << accepted;
        QTest::newRow("-N joined") << QStringList{u"-N16"_s} << unset << 16 << accepted;
        QTest::newRow("--connections=") << QStringList{u"--connections=8"_s} << unset << 8 << accepted;
        QTest::newRow("variable") << QStringList() << u"6"_s << 6 << accepted;
        // u""_s is empty but not null, so the variable is set to an empty value, and the parsers
        // must fall back to the default of 1 as if it were missing.
        QTest::newRow("empty variable is unset") << QStringList() << u""_s << 1 << accepted;
        QTest::newRow("option over variable") << QStringList{u"-N"_s, u"2"_s} << u"12"_s << 2 << accepted;
        // The option wins even when the variable could not be read, so a bad VANTREL_CONNECTIONS
        // is never looked at once -N is given.
        QTest::newRow("option over a bad variable")
            << QStringList{u"-N"_s, u"2"_s} << u"many"_s << 2 << accepted;
        // The expected count is 0 in each error row, but it is never compared, because
        // connections() stops at the error check.
        QTest::newRow("zero") << QStringList{u"-N"_s, u"0"_s} << unset << 0
                              << u"--connections needs a whole number from 1 to 16, not '0'"_s;
        // The error is matched as a substring, so this row checks only that the value is quoted
        // back, and the next row checks only that the option is named.
        QTest::newRow("seventeen") << QStringList{u"--connections"_s, u"17"_s} << unset << 0 << u"'17'"_s;
        QTest::newRow("not whole") << QStringList{u"-N"_s, u"2.5"_s} << unset << 0 << u"--connections"_s;
        QTest::newRow("bad variable") << QStringList() << u"32"_s << 0
                                      << u"VANTREL_CONNECTIONS needs a whole number from 1 to 16, not '32'"_s;
        QTest::newRow("no value") << QStringList{u"--connections"_s} << unset << 0
                                  << u"--connections needs a value"_s;
    }

    void connections()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(int, connections);
        QFETCH(QString, error);
        // The environment is built from nothing, so a VANTREL_CONNECTIONS in the shell that runs
        // the test cannot reach the parsers; DISPLAY is the one other entry.
        QProcessEnvironment environment;
        environment.insert(u"DISPLAY"_s, u":0"_s);
        if (!variable.isNull())
            environment.insert(u"VANTREL_CONNECTIONS"_s, variable);
        // The program name comes first, as argv[0] would, followed by "a" and then the row's own
        // arguments.
        const QStringList line = QStringList{u"vantrel"_s, u"a"_s} + arguments;
        for (const CommandLine &read :
             {parseCommandLine(line, environment), parseWindowCommandLine(line, environment)}) {
            if (!error.isEmpty()) {
                // A substring match, with the whole error printed when it fails.
                QVERIFY2(read.error.contains(error), qPrintable(read.error));
                continue;
            }
            // An accepted line must leave the error empty before the count is compared.
            QCOMPARE(read.error, QString());
            QCOMPARE(read.download.video.connections, connections);
        }
    }
};

QTEST_GUILESS_MAIN(TestConnectionsOption)
#include "tst_connections.moc"
