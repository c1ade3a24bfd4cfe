// The name a video is saved under, from the -o template: fields, sub-folders, unsafe ids, refusals.
#include "commandline/outputtemplate.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test row goes through OutputTemplate::parse first. The expansion rows then call expand with
// the fixed time m_when and the extension "flv".
class TestOutputTemplate : public QObject
{
    Q_OBJECT

    // 09:05:03 on 7 March 2024, local time.
    const QDateTime m_when{QDate(2024, 3, 7), QTime(9, 5, 3)};

    // A refused template gives an empty string and a warning that names the refusal. An expands
    // row then fails on the comparison and shows why.
    static QString expanded(const QString &text, const QString &videoId, const QDateTime &when)
    {
        QString error;
        const std::optional<OutputTemplate> parsed = OutputTemplate::parse(text, &error);
        if (!parsed) {
            qWarning("refused: %s", qPrintable(error));
            return {};
        }
        return parsed->expand(videoId, when, u"flv"_s);
    }

private Q_SLOTS:
    void expands_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("videoId");
        QTest::addColumn<QString>("path");
        QTest::newRow("default") << QString(OutputTemplate::defaultText) << u"abc"_s << u"abc.flv"_s;
        // From m_when (2024-03-07 09:05:03), the timestamp is month_day_hour_minute_second with no
        // leading zeros and no year: "3_7_9_5_3".
        QTest::newRow("timestamp, as the window names files")
            << u"%(timestamp)s.%(ext)s"_s << u"abc"_s << u"3_7_9_5_3.flv"_s;
        // The date field, by contrast, pads every part and keeps the year: "2024-03-07_09-05-03".
        QTest::newRow("date") << u"%(date)s"_s << u"abc"_s << u"2024-03-07_09-05-03"_s;
        QTest::newRow("%%") << u"100%% %(id)s"_s << u"abc"_s << u"100% abc"_s;
        // The "%%" is taken first as a literal "%", so the "(id)s" after it stays plain text and
        // no field is expanded.
        QTest::newRow("%% before a field's look-alike") << u"%%(id)s"_s << u"abc"_s << u"%(id)s"_s;
        QTest::newRow("field twice") << u"%(id)s-%(id)s"_s << u"a"_s << u"a-a"_s;
        QTest::newRow("no field at all") << u"video"_s << u"abc"_s << u"video"_s;
        QTest::newRow("sub-folders") << u"%(date)s/clips/%(id)s.%(ext)s"_s << u"abc"_s
                                     << u"2024-03-07_09-05-03/clips/abc.flv"_s;
        QTest::newRow("./ at the start") << u"./%(id)s"_s << u"abc"_s << u"./abc"_s;
        QTest::newRow("dots within a name") << u"a..b/...%(id)s"_s << u"abc"_s << u"a..b/...abc"_s;
        // The user's own path may lead anywhere, as curl's and wget's do.
        QTest::newRow("absolute") << u"/tmp/videos/%(id)s.%(ext)s"_s << u"abc"_s << u"/tmp/videos/abc.flv"_s;
        // Dots and ".." written in the template itself are kept as they stand; only the id's text
        // is escaped.
        QTest::newRow(".. first") << u"../%(id)s"_s << u"abc"_s << u"../abc"_s;
        QTest::newRow(".. within") << u"a/../../%(id)s.%(ext)s"_s << u"abc"_s << u"a/../../abc.flv"_s;
        QTest::newRow("absolute, the id still escaped")
            << u"/tmp/%(id)s"_s << u"../../etc/passwd"_s << u"/tmp/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"_s;

        // Ids are escaped as part files are named: nothing of them can lead elsewhere.
        QTest::newRow("id with - and _") << u"%(id)s"_s << u"a-b_c"_s << u"a-b_c"_s;
        // Every "." and "/" of this id becomes %2E or %2F, so the expanded id stays a single path
        // component.
        QTest::newRow("slash") << u"%(id)s"_s << u"../../etc/passwd"_s << u"%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"_s;
        QTest::newRow("backslash") << u"%(id)s"_s << u"a\\b"_s << u"a%5Cb"_s;
        QTest::newRow("control byte") << u"%(id)s"_s << u"a\nb\x01"_s << u"a%0Ab%01"_s;
        QTest::newRow("NUL") << u"%(id)s"_s << QString(u"a\0b"_s) << u"a%00b"_s;
        QTest::newRow("leading dot") << u"%(id)s"_s << u".hidden"_s << u"%2Ehidden"_s;
        // A dash is escaped only at the start of the id, as the next row shows with "a-".
        QTest::newRow("leading dash") << u"%(id)s"_s << u"-rf"_s << u"%2Drf"_s;
        QTest::newRow("dash within") << u"%(id)s"_s << u"a-"_s << u"a-"_s;
        // The "%" itself becomes %25, so an id such as "%41" cannot read back as "A".
        QTest::newRow("percent") << u"%(id)s"_s << u"%41"_s << u"%2541"_s;
        // Characters outside ASCII are escaped byte by byte in UTF-8: é is C3 A9, giving "%C3%A9".
        QTest::newRow("outside ASCII") << u"%(id)s"_s << u"\u00e9"_s << u"%C3%A9"_s;
    }

    void expands()
    {
        QFETCH(QString, text);
        QFETCH(QString, videoId);
        QFETCH(QString, path);
        QCOMPARE(expanded(text, videoId, m_when), path);
    }

    // The escape reads back: two ids never share a name, however alike they look once escaped.
    void distinctIdsGiveDistinctNames()
    {
        // Each raw id sits beside its escaped look-alike, for example "a/b" and "a%2Fb". These
        // must still part, as "a%2Fb" and "a%252Fb".
        const QStringList ids{u"a/b"_s, u"a%2Fb"_s, u"a%252Fb"_s, u"a_b"_s,    u"-a"_s,    u"%2Da"_s,
                              u".a"_s,  u"%2Ea"_s,  u"a\\b"_s,    u"a%5Cb"_s,  u"A"_s,     u"a"_s,
                              u"a b"_s, u"a%20b"_s, u"a+b"_s,     u"\u00e9"_s, u"%C3%A9"_s};
        QSet<QString> names;
        for (const QString &id : ids) {
            const QString name = expanded(u"%(id)s.%(ext)s"_s, id, m_when);
            QVERIFY2(!name.contains(u'/') && !name.startsWith(u'.') && !name.startsWith(u'-'),
                     qPrintable(name));
            // chopped(4) drops ".flv". Percent-decoding what is left must give the id's UTF-8
            // bytes back, which shows the escape can be reversed.
            QCOMPARE(QByteArray::fromPercentEncoding(name.chopped(4).toLatin1()), id.toUtf8());
            names.insert(name);
        }
        // A set as large as the list means no two ids shared a name.
        QCOMPARE(names.size(), ids.size());
    }

    // Only a field that tells videos apart gives two videos two names.
    void namesEachVideo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("each");
        QTest::newRow("id") << u"x/%(id)s.flv"_s << true;
        QTest::newRow("timestamp") << u"%(timestamp)s.%(ext)s"_s << true;
        QTest::newRow("date") << u"%(date)s/x.flv"_s << true;
        QTest::newRow("a fixed name") << u"x.flv"_s << false;
        QTest::newRow("the extension alone") << u"video.%(ext)s"_s << false;
        // Once "%%" is taken as a literal, no real field is left, so each video would get the same
        // name.
        QTest::newRow("an escaped look-alike") << u"%%(id)s.flv"_s << false;
    }

    void namesEachVideo()
    {
        QFETCH(QString, text);
        QFETCH(bool, each);
        QString error;
        const std::optional<OutputTemplate> parsed = OutputTemplate::parse(text, &error);
        QVERIFY2(parsed, qPrintable(error));
        QCOMPARE(parsed->namesEachVideo(), each);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        // An empty template is refused before any field is looked at.
        QTest::newRow("empty") << QString() << u"the output template is empty"_s;
        // Refusals are checked with contains, so most rows give only the telling part of the
        // message.
        QTest::newRow(".. last") << u"a/.."_s << u"the output template \"a/..\" names a folder, not a file"_s;
        QTest::newRow("unknown field")
            << u"%(title)s.%(ext)s"_s
            << u"the output template \"%(title)s.%(ext)s\" has an unknown field %(title)s (known: %(id)s, "
               "%(timestamp)s, %(date)s, %(ext)s, and %% for a \"%\")"_s;
        // Field names are matched case by case, so "ID" counts as unknown rather than as the id
        // field.
        QTest::newRow("field in other case") << u"%(ID)s"_s << u"has an unknown field %(ID)s"_s;
        const QString stray = u"has a \"%\" that starts no field (write %% for a \"%\")"_s;
        QTest::newRow("% alone") << u"100% %(id)s"_s << stray;
        QTest::newRow("% at the end") << u"%(id)s%"_s << stray;
        // A "%(" that is not closed by ")s" is refused as a stray "%", not as an unknown field.
        QTest::newRow("field without s") << u"%(id).flv"_s << stray;
        QTest::newRow("field of another kind") << u"%(id)d"_s << stray;
        // A template ending in "/" or "/." would name a folder rather than a file.
        QTest::newRow("a folder") << u"%(id)s/"_s << u"names a folder, not a file"_s;
        QTest::newRow("this folder") << u"%(id)s/."_s << u"names a folder, not a file"_s;
        QTest::newRow("a dot") << u"."_s << u"names a folder, not a file"_s;
    }

    void refuses()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString refusal;
        QVERIFY(!OutputTemplate::parse(text, &refusal));
        QVERIFY2(refusal.contains(error), qPrintable(refusal));
    }
};

QTEST_GUILESS_MAIN(TestOutputTemplate)
#include "tst_outputtemplate.moc"
