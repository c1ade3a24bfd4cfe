#include "tests/support/faultrows.h"

#include <QString>
#include <QTest>

using namespace Qt::StringLiterals;

void addSurvivableFaultRows(const QByteArray &clip, const QByteArray &markup)
{
    QTest::newRow("/get_video redirected once") << u"x_hop__clip"_s << clip;
    // HTTP ends the body where Content-Length says; what the server sends after it is not taken for
    // the video (as curl and wget do), so the saved file is the announced body.
    QTest::newRow("Content-Length too small") << u"x_lenminus-1000__clip"_s << clip.left(clip.size() - 1000);
    // Without a length, the end of the connection is the end of the body (HTTP/1.1, Connection: close).
    QTest::newRow("no Content-Length") << u"x_nolen__clip"_s << clip;
    QTest::newRow("markup further in the video") << u"markup"_s << markup;
}
