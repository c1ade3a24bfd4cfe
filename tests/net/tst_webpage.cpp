// Telling a web page from a video by the body's first bytes: the markup may hide behind marks, white
// space, comments and an XML prolog, in UTF-8 or UTF-16; any other start is a video.
#include "net/private/webpage.h"

#include <QStringEncoder>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray encoded(const QString &text, QStringConverter::Encoding encoding, bool withMark)
{
    QStringEncoder encoder(encoding,
                           withMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

} // namespace

class TestWebPage final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("isPage");

        const QString page =
            u"\r\n<!-- consent -->\n<?xml version=\"1.0\"?><!DOCTYPE html><html><body>no</body>"_s;
        for (const auto &[name, encoding] : {std::pair{"UTF-16LE", QStringConverter::Utf16LE},
                                             std::pair{"UTF-16BE", QStringConverter::Utf16BE}}) {
            QTest::addRow("%s with its mark", name) << encoded(page, encoding, true) << true;
            QTest::addRow("%s without a mark", name) << encoded(page, encoding, false) << true;
            QTest::addRow("%s, head first", name)
                << encoded(u"<head><title>x</title>"_s, encoding, false) << true;
            QTest::addRow("%s, XML prolog alone", name)
                << encoded(u"<?xml version=\"1.0\"?><svg/>"_s, encoding, true) << false;
        }
        QTest::newRow("UTF-8 mark, white space, doctype")
            << QByteArray("\xEF\xBB\xBF \r\n\t <!doctype HTML><html></html>") << true;
        QTest::newRow("bare html element") << QByteArray("<HTML><body>consent</body>") << true;
        QTest::newRow("html with attributes") << QByteArray("<html lang=en>") << true;
        QTest::newRow("head first") << QByteArray("<head><meta charset=utf-8>") << true;
        QTest::newRow("comment first") << QByteArray("<!-- generated -->\n<html>") << true;
        QTest::newRow("comments, prolog, comment")
            << QByteArray("<!-- a --><!----><?xml version='1.0' encoding='utf-8'?>\n<!-- <video> -->"
                          "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">")
            << true;
        QTest::newRow("markup inside a comment only") << QByteArray("<!-- <html> -->FLV\x01") << false;
        QTest::newRow("XML prolog alone") << QByteArray("<?xml version=\"1.0\"?>") << false;
        QTest::newRow("XML prolog, then other XML") << QByteArray("<?xml version=\"1.0\"?><rss>") << false;
        QTest::newRow("comment never closed") << QByteArray("<!-- <html>") << false;
        QTest::newRow("a longer name") << QByteArray("<htmlx>") << false;
        QTest::newRow("only the start of a marker") << QByteArray("  <htm") << false;
        QTest::newRow("html further in") << QByteArray("FLV\x01\x05 <html> in the data") << false;
        QTest::newRow("zero bytes then markup") << QByteArray("\0\0\0<html>", 8) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("markup past the limit")
            << QByteArray(Net::webPageSniffLimit, ' ') + QByteArray("<html>") << false;
        QTest::newRow("comment past the limit")
            << "<!--" + QByteArray(Net::webPageSniffLimit, '-') + "--><html>" << false;
    }

    // A whole body is told at once, and its answer is final.
    void wholeBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, isPage);
        QCOMPARE(Net::sniffWebPage(body, true),
                 isPage ? Net::WebPageSniff::WebPage : Net::WebPageSniff::NotWebPage);
    }

    // Arriving a byte at a time, a body is told no earlier than its bytes allow, and every answer that
    // is not NeedMore is the one the whole body gets.
    void growingBodies_data() { wholeBodies_data(); }
    void growingBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, isPage);
        const Net::WebPageSniff expected =
            isPage ? Net::WebPageSniff::WebPage : Net::WebPageSniff::NotWebPage;
        for (qsizetype size = 0; size <= body.size(); ++size) {
            const Net::WebPageSniff verdict = Net::sniffWebPage(QByteArrayView(body).first(size), false);
            if (verdict == Net::WebPageSniff::NeedMore)
                continue;
            QVERIFY2(verdict == expected, qPrintable(u"told after %1 bytes"_s.arg(size)));
            return;
        }
        QCOMPARE(Net::sniffWebPage(body, true), expected);
    }
};

QTEST_APPLESS_MAIN(TestWebPage)
#include "tst_webpage.moc"
