// The counter and the fill as the copy of a body drives them, and the Content-Length text behind Max.
#include "app/chunkedcopy.h"
#include "app/contentlength.h"
#include "app/progresscounter.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What one copy leaves behind.
struct CopyRun
{
    bool copied = false;
    int passes = 0;
    qint64 written = 0;
    float value = 0;
    QList<float> widths; // the fill after each pass that set it
};

// Copies a body of `bodyLength` bytes, sized by `contentLength`, through the real copy; the write
// fails from the chunk numbered `failingWrite` (from 1) on, when it is given.
CopyRun copyBody(qint64 bodyLength, const QString &contentLength, std::optional<int> failingWrite = {})
{
    ProgressCounter psb;
    startCounter(psb, contentLengthValue(contentLength));
    qint64 unread = bodyLength;
    const auto nextChunk = [&unread](qint64 size) {
        const qint64 taken = std::min(unread, size);
        unread -= taken;
        return QByteArray(taken, 'v');
    };

    CopyRun run;
    int writes = 0;
    const auto write = [&](const QByteArray &chunk) {
        if (failingWrite && ++writes >= *failingWrite)
            return false;
        run.written += chunk.size();
        return true;
    };
    const auto passDone = [&run](std::optional<float> fillWidth) {
        if (fillWidth)
            run.widths << *fillWidth;
        ++run.passes;
    };
    run.copied = copyInChunks(psb, nextChunk, write, passDone);
    run.value = psb.Value;
    return run;
}

// Widths as doubles: QCOMPARE is fuzzy on floats, but one float step is far beyond its
// tolerance for doubles.
QList<double> asDoubles(const QList<float> &values)
{
    return QList<double>(values.cbegin(), values.cend());
}

} // namespace

class TestProgressCounter : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contentLength_data();
    void contentLength();
    void advance_data();
    void advance();
    void fillWidth_data();
    void fillWidth();
    void copy_data();
    void copy();
    void failedWriteStopsCopy_data();
    void failedWriteStopsCopy();
    void passOrder();
};

void TestProgressCounter::contentLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("digits") << u"2600"_s << 2600.0;
    QTest::newRow("leading blanks") << u" \t 2600"_s << 2600.0;
    QTest::newRow("trailing text") << u"2600abc"_s << 2600.0;
    QTest::newRow("trailing blank") << u"2600 "_s << 2600.0;
    QTest::newRow("text") << u"abc"_s << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("only blanks") << u"   "_s << 0.0;
    QTest::newRow("negative") << u"-5"_s << -5.0;
    QTest::newRow("plus") << u"+7"_s << 7.0;
    QTest::newRow("sign alone") << u"-"_s << 0.0;
    QTest::newRow("blank after sign") << u"- 5"_s << 0.0;
    QTest::newRow("fraction") << u"12.5"_s << 12.5;
    QTest::newRow("fraction only") << u".5"_s << 0.5;
    QTest::newRow("dot without fraction") << u"12."_s << 12.0;
    QTest::newRow("lone dot") << u"."_s << 0.0;
    QTest::newRow("exponent not read") << u"1e3"_s << 1.0;
    QTest::newRow("hexadecimal not read") << u"0x10"_s << 0.0;
    QTest::newRow("non-ASCII digits") << u"\u0661\u0662"_s << 0.0;
    QTest::newRow("above single precision") << u"16777217"_s << 16777217.0;
    QTest::newRow("twenty digits") << u"99999999999999999999"_s << 1e20;
    QTest::newRow("beyond a double") << (u"1"_s + QString(400, u'0')) << 0.0;
}

void TestProgressCounter::contentLength()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(contentLengthValue(text), value);
}

void TestProgressCounter::advance_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("before");
    QTest::addColumn<double>("after");

    QTest::newRow("first step") << 2600.f << 0.f << 1024.0;
    QTest::newRow("exactly one step left") << 2048.f << 1024.f << 2048.0;
    QTest::newRow("less than a step left") << 2600.f << 2048.f << 2600.0;
    QTest::newRow("small Max") << 100.f << 0.f << 100.0;
    QTest::newRow("at Max") << 2600.f << 2600.f << 2600.0;
    QTest::newRow("above Max") << 100.f << 2048.f << 100.0;
    QTest::newRow("Max 0") << 0.f << 0.f << 0.0;
    QTest::newRow("exact above 2^24") << 33554432.f << 16777216.f << 16778240.0;
    // From 2^34 on, single precision cannot hold Value + 1024: the counter stays put.
    QTest::newRow("step lost at 2^34") << 34359738368.f << 17179869184.f << 17179869184.0;
}

void TestProgressCounter::advance()
{
    QFETCH(float, max);
    QFETCH(float, before);
    QFETCH(double, after);
    ProgressCounter psb{max, before};
    advanceCounter(psb);
    QCOMPARE(double(psb.Value), after);
    QCOMPARE(psb.Max, max);
}

void TestProgressCounter::fillWidth_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("value");
    QTest::addColumn<std::optional<double>>("width");

    QTest::newRow("empty") << 100.f << 0.f << std::optional(0.0);
    QTest::newRow("part") << 2600.f << 1024.f << std::optional(double(2156.30762f));
    QTest::newRow("full") << 2600.f << 2600.f << std::optional(5475.0);
    // Formed in single precision this would be 5437.82764.
    QTest::newRow("quotient in double") << 1031.f << 1024.f << std::optional(double(5437.82715f));
    QTest::newRow("Max 0") << 0.f << 0.f << std::optional<double>();
    QTest::newRow("Max below 0") << -5.f << -5.f << std::optional<double>();
}

void TestProgressCounter::fillWidth()
{
    QFETCH(float, max);
    QFETCH(float, value);
    QFETCH(std::optional<double>, width);
    const std::optional<float> twips = fillWidthTwips(ProgressCounter{max, value});
    QCOMPARE(twips.has_value(), width.has_value());
    if (width)
        QCOMPARE(double(*twips), *width);
}

void TestProgressCounter::copy_data()
{
    QTest::addColumn<qint64>("bodyLength");
    QTest::addColumn<QString>("contentLength");
    QTest::addColumn<int>("passes");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("widthCount");
    QTest::addColumn<QList<float>>("lastWidths"); // the end of the width sequence

    QTest::newRow("worked example: 2 chunks and 552 bytes")
        << qint64(2600) << u"2600"_s << 3 << 2600.0 << 3 << QList<float>{2156.30762f, 4312.61523f, 5475};
    QTest::newRow("whole chunks") << qint64(3 * 1024) << u"3072"_s << 3 << 3072.0 << 3
                                  << QList<float>{1825, 3650, 5475};
    QTest::newRow("one chunk") << qint64(1024) << u"1024"_s << 1 << 1024.0 << 1 << QList<float>{5475};
    // The last byte ends the loop: written, but neither counted nor shown.
    QTest::newRow("whole chunks and 1 byte") << qint64(3 * 1024 + 1) << u"3073"_s << 3 << 3072.0 << 3
                                             << QList<float>{1824.40613f, 3648.81226f, 5473.21826f};
    QTest::newRow("whole chunks and 2 bytes")
        << qint64(3 * 1024 + 2) << u"3074"_s << 4 << 3074.0 << 4 << QList<float>{5475};
    QTest::newRow("whole chunks and 1023 bytes")
        << qint64(3 * 1024 + 1023) << u"4095"_s << 4 << 4095.0 << 4 << QList<float>{5475};
    QTest::newRow("single byte") << qint64(1) << u"1"_s << 0 << 0.0 << 0 << QList<float>{};
    QTest::newRow("empty body") << qint64(0) << u"0"_s << 0 << 0.0 << 0 << QList<float>{};
    QTest::newRow("Content-Length above the body")
        << qint64(2048) << u"4096"_s << 2 << 2048.0 << 2 << QList<float>{1368.75f, 2737.5f};
    QTest::newRow("Content-Length below the body")
        << qint64(4096) << u"1500"_s << 4 << 1500.0 << 4 << QList<float>{5475, 5475, 5475};
    QTest::newRow("no Content-Length: fill untouched")
        << qint64(4096) << QString() << 4 << 0.0 << 0 << QList<float>{};
    QTest::newRow("Content-Length not a number")
        << qint64(4096) << u"unknown"_s << 4 << 0.0 << 0 << QList<float>{};
    QTest::newRow("Content-Length with text after it")
        << qint64(2600) << u"2600; x"_s << 3 << 2600.0 << 3 << QList<float>{5475};
    // 16777217 is held as 16777216: the last full chunk reaches Max, the extra byte ends the loop.
    QTest::newRow("Content-Length above 2^24")
        << qint64(16777217) << u"16777217"_s << 16384 << 16777216.0 << 16384 << QList<float>{5475};
    QTest::newRow("2^25 bytes") << qint64(33554432) << u"33554432"_s << 32768 << 33554432.0 << 32768
                                << QList<float>{5474.83301f, 5475};
}

void TestProgressCounter::copy()
{
    QFETCH(qint64, bodyLength);
    QFETCH(QString, contentLength);
    QFETCH(int, passes);
    QFETCH(double, value);
    QFETCH(int, widthCount);
    QFETCH(QList<float>, lastWidths);

    const CopyRun run = copyBody(bodyLength, contentLength);
    QVERIFY(run.copied);
    QCOMPARE(run.passes, passes);
    QCOMPARE(run.written, bodyLength);
    QCOMPARE(double(run.value), value);
    QCOMPARE(run.widths.size(), widthCount);
    QCOMPARE(asDoubles(run.widths.last(lastWidths.size())), asDoubles(lastWidths));
    for (float width : run.widths)
        QVERIFY(width <= fullFillTwips);
}

// A write that fails ends the copy at once: no pass is reported for it, the counter stays, and the
// short last chunk is not written after it.
void TestProgressCounter::failedWriteStopsCopy_data()
{
    QTest::addColumn<int>("failingWrite");
    QTest::addColumn<int>("passes");
    QTest::addColumn<double>("value");

    QTest::newRow("first chunk") << 1 << 0 << 0.0;
    QTest::newRow("middle chunk") << 2 << 1 << 1024.0;
    QTest::newRow("short last chunk") << 4 << 3 << 3072.0;
}

void TestProgressCounter::failedWriteStopsCopy()
{
    QFETCH(int, failingWrite);
    QFETCH(int, passes);
    QFETCH(double, value);

    const CopyRun run = copyBody(3 * 1024 + 1, u"3073"_s, failingWrite);
    QVERIFY(!run.copied);
    QCOMPARE(run.passes, passes);
    QCOMPARE(run.written, qint64(failingWrite - 1) * 1024);
    QCOMPARE(double(run.value), value);
}

// Each pass writes, counts, fetches the next chunk and only then reports, with the counter already
// advanced; the chunk that ends the loop is written last.
void TestProgressCounter::passOrder()
{
    ProgressCounter psb;
    startCounter(psb, 2049);
    qint64 unread = 2049;
    QStringList events;
    const auto nextChunk = [&](qint64 size) {
        const qint64 taken = std::min(unread, size);
        unread -= taken;
        events << u"read %1"_s.arg(taken);
        return QByteArray(taken, 'v');
    };
    const auto write = [&](const QByteArray &chunk) {
        events << u"write %1 at %2"_s.arg(chunk.size()).arg(psb.Value);
        return true;
    };
    const auto passDone = [&](std::optional<float>) { events << u"pass at %1"_s.arg(psb.Value); };

    QVERIFY(copyInChunks(psb, nextChunk, write, passDone));
    QCOMPARE(events,
             (QStringList{u"read 1024"_s, u"write 1024 at 0"_s, u"read 1024"_s, u"pass at 1024"_s,
                          u"write 1024 at 1024"_s, u"read 1"_s, u"pass at 2048"_s, u"write 1 at 2048"_s}));
}

QTEST_GUILESS_MAIN(TestProgressCounter)
#include "tst_progresscounter.moc"
