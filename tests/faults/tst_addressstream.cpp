// Ten thousand pasted addresses, valid ones mutated and random ones, through the window's Download
// action: each must end in one message and an idle window, and whatever reaches the service must be
// one "/v/" request whose single path segment carries exactly the id the window took.
#include "app/form1.h"
#include "net/network.h"
#include "tests/app/idlestate.h"
#include "tests/app/testhooks.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/rununtil.h"
#include "texts/messages.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int addressCount = 10'000;
constexpr std::mt19937::result_type seed = 20260307;
// The test server takes request lines up to 8 KiB; every character may become a three-character
// escape, so longer addresses would be refused by the server rather than test the window.
constexpr qsizetype maximumUtf8Size = 2'600;

const QString marker = u"watch?v="_s;

// Addresses the window accepts; the host never matters, as the id always goes to the service.
const QStringList validAddresses = {
    u"http://www.example.com/watch?v=dQw4w9WgXcQ"_s,
    u"HTTP://Example.com/watch?v=a-b_C9&feature=related"_s,
    u"https://h/watch?v=x_notoken__clip"_s,
    u"hTtP://h:8080/path/watch?v=abc=def"_s,
    u"httpwatch?v=a"_s,
    u"http://h/watch?v=%41%2F%2e~!$'()*+,;:@"_s,
    u"http://h/watch?v=id&t=token#fragment"_s,
    u"http://h/watch?v=\u00e9\u52d5"_s,
};

// Characters and runs that have a meaning in an address, or break one.
const QStringList delimiters = {u"&"_s, u"="_s, u"?"_s, u"#"_s, u"/"_s, u"\\"_s,
                                u"@"_s, u"["_s, u"]"_s, u"+"_s, u";"_s};
const QStringList escapes = {u"%"_s,   u"%2F"_s, u"%2f"_s, u"%2E"_s, u"%2e%2E"_s,
                             u"%25"_s, u"%00"_s, u"%zz"_s, u"%4"_s};
const QStringList steps = {u".."_s, u"."_s, u"/../"_s, u"watch?v="_s, u"&t="_s, u"http://"_s};
const QStringList controls = {
    u" "_s, u"\t"_s, u"\n"_s, u"\r"_s, QString(QChar(0)), QString(QChar(1)), QString(QChar(0x7f))};
const QStringList nonAscii = {u"\u00e9"_s, u"\u52d5"_s, u"\U0001F600"_s, QString(QChar(0xD800)),
                              u"\u202E"_s, u"\uFEFF"_s};
const QStringList interestingPieces = delimiters + escapes + steps + controls + nonAscii;

const QStringList runPieces = {u"a"_s, u"%"_s, u"/"_s, u"."_s, u"&"_s, u"\u00e9"_s, u"%2F"_s, u" "_s};

class AddressGenerator
{
public:
    QString next()
    {
        QString address =
            pick(5) == 0 ? randomAddress() : mutated(validAddresses.at(pick(validAddresses.size())));
        while (address.toUtf8().size() > maximumUtf8Size)
            address.chop(address.size() / 4 + 1);
        return address;
    }

private:
    // Plain modulo, not a distribution: the same sequence with every standard library.
    qsizetype pick(qsizetype count) { return qsizetype(m_random() % std::mt19937::result_type(count)); }

    QString piece()
    {
        if (pick(12) == 0)
            return runPieces.at(pick(runPieces.size())).repeated(100 + pick(1400));
        return interestingPieces.at(pick(interestingPieces.size()));
    }

    // Mostly inside the id, where the window's parsing and encoding are at work.
    qsizetype position(const QString &address)
    {
        const qsizetype idStart = address.indexOf(marker);
        if (idStart >= 0 && pick(10) < 6)
            return idStart + marker.size() + pick(address.size() - idStart - marker.size() + 1);
        return pick(address.size() + 1);
    }

    QString mutated(QString address)
    {
        for (qsizetype edits = 1 + pick(4); edits > 0; --edits) {
            const qsizetype at = position(address);
            switch (pick(3)) {
            case 0:
                address.insert(at, piece());
                break;
            case 1:
                address.replace(at, 1 + pick(5), piece());
                break;
            default:
                address.remove(at, 1 + pick(10));
                break;
            }
        }
        return address;
    }

    QString randomText(qsizetype length)
    {
        QString text;
        while (text.size() < length) {
            switch (pick(4)) {
            case 0:
                text += QChar(char16_t(pick(32)));
                break;
            case 1:
                text += piece();
                break;
            default:
                text += QChar(char16_t(32 + pick(95)));
                break;
            }
        }
        return text;
    }

    QString randomAddress()
    {
        if (pick(2) == 0)
            return randomText(pick(60));
        return u"http"_s + randomText(pick(20)) + marker + randomText(pick(40));
    }

    std::mt19937 m_random{seed};
};

bool startsEscape(const QByteArray &text, qsizetype at)
{
    return text.at(at) == '%' && at + 2 < text.size() && isxdigit(uchar(text.at(at + 1))) &&
           isxdigit(uchar(text.at(at + 2)));
}

// Decodes only well-formed "%XX" escapes, as the address rules of the window read them.
QByteArray decodeEscapes(const QByteArray &text)
{
    QByteArray decoded;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (startsEscape(text, at)) {
            decoded.append(char(text.mid(at + 1, 2).toInt(nullptr, 16)));
            at += 2;
        } else {
            decoded.append(text.at(at));
        }
    }
    return decoded;
}

// What may stand in a request path segment as it travels: RFC 3986 pchar and well-formed escapes.
bool isPathSegment(const QByteArray &segment)
{
    static const QByteArray allowed = "-._~!$&'()*+,;=:@";
    for (qsizetype at = 0; at < segment.size(); ++at) {
        if (startsEscape(segment, at))
            at += 2;
        else if (!isalnum(uchar(segment.at(at))) && !allowed.contains(segment.at(at)))
            return false;
    }
    return true;
}

// The address as a line of a failure message: control and non-ASCII characters as escapes, long
// runs shortened.
QString printable(const QString &address)
{
    QString shown;
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            shown += u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown.size() > 400 ? shown.left(200) + u"[...]"_s + shown.right(200) : shown;
}

// Why the request for `videoId` is not the one wanted; empty when it is.
QString requestFault(const std::string &target, const QString &videoId)
{
    const QByteArray sent = QByteArray::fromStdString(target);
    if (!sent.startsWith("/v/"))
        return u"the request went to \"%1\", not to /v/"_s.arg(QString::fromLatin1(sent));
    const QByteArray segment = sent.mid(3);
    if (!isPathSegment(segment))
        return u"the request target \"%1\" is no single path segment after /v/"_s.arg(
            QString::fromLatin1(sent));
    const QByteArray received = decodeEscapes(segment);
    if (received == "." || received == "..")
        return u"the request target \"%1\" names a folder, not an id"_s.arg(QString::fromLatin1(sent));
    const QByteArray wanted = decodeEscapes(videoId.toUtf8());
    // An id of dots alone cannot stand as a segment; it travels with its dots escaped once more.
    const bool dotsOnly =
        (wanted == "." || wanted == "..") && received == QByteArray("%2E").repeated(wanted.size());
    if (received != wanted && !dotsOnly)
        return u"the service received the id \"%1\" for \"%2\""_s.arg(printable(QString::fromUtf8(received)),
                                                                      printable(videoId));
    return {};
}

// The refusal the window owes a text, or none when it should try the id: empty text, then the
// "http" beginning, then "watch?v=" with something after it.
std::optional<QString> expectedRefusal(const QString &text)
{
    if (text.isEmpty())
        return messages::enterAddress();
    if (text.left(4).compare("http"_L1, Qt::CaseInsensitive) != 0)
        return messages::notHttp();
    const qsizetype at = text.indexOf(marker);
    if (at < 0 || at + marker.size() >= text.size())
        return messages::noVideo();
    return std::nullopt;
}

} // namespace

class TestAddressStream : public QObject
{
    Q_OBJECT

    QTemporaryDir m_program;
    QTemporaryDir m_spool;
    QTemporaryDir m_home;
    QTemporaryDir m_workingFolder;
    LoopbackServer m_server;
    std::mutex m_mutex;
    std::vector<std::string> m_targets; // every request target, recorded before it is answered
    TestHooks m_hooks;
    Net::Network m_network;
    std::unique_ptr<Form1> m_form;
    bool m_downloadingAtMessage = false;

    void makeForm()
    {
        m_form = std::make_unique<Form1>(Form1Options{.network = &m_network,
                                                      .service = m_server.baseAddress(),
                                                      .programFolder = m_program.path(),
                                                      .hooks = m_hooks.hooks(),
                                                      .timeout = std::chrono::seconds(5)});
        m_form->show();
    }

    qsizetype targetCount()
    {
        std::lock_guard lock(m_mutex);
        return qsizetype(m_targets.size());
    }

    std::string target(qsizetype index)
    {
        std::lock_guard lock(m_mutex);
        return m_targets.at(size_t(index));
    }

    QString writtenFault() const
    {
        for (const QTemporaryDir *folder : {&m_program, &m_spool, &m_home, &m_workingFolder}) {
            const QStringList entries =
                QDir(folder->path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            if (!entries.isEmpty())
                return u"\"%1\" appeared in %2"_s.arg(entries.join(u", "_s), folder->path());
        }
        return {};
    }

    // Pastes `text`, presses Download and waits for the end; empty when the outcome is the one wanted.
    QString downloadFault(const QString &text)
    {
        m_hooks.messages.clear();
        m_form->txtURL->setText(text);
        // Whitespace at the ends of the box is no part of the address.
        const QString pasted = m_form->txtURL->text().trimmed();
        const qsizetype requestsBefore = targetCount();
        QTest::mouseClick(m_form->imgDownload, Qt::LeftButton);
        if (!runUntil([this] { return m_form->Downloading == Form1::False && !m_form->Inet1.isBusy(); },
                      std::chrono::seconds(20))) {
            makeForm();
            return u"the download never ended"_s;
        }
        if (m_hooks.messages.size() != 1)
            return u"%1 message boxes instead of one"_s.arg(m_hooks.messages.size());
        const QString message = m_hooks.messages.first().prompt;
        if (const QString fault = idleStateFault(*m_form); !fault.isEmpty())
            return fault;

        if (const std::optional<QString> refusal = expectedRefusal(pasted)) {
            if (message != *refusal)
                return u"the message \"%1\" in place of the refusal \"%2\""_s.arg(message, *refusal);
            if (m_downloadingAtMessage)
                return u"the refusal came after the download had begun"_s;
            if (targetCount() != requestsBefore)
                return u"a refused address reached the service as \"%1\""_s.arg(
                    QString::fromStdString(target(requestsBefore)));
        } else {
            const qsizetype idStart = pasted.indexOf(marker) + marker.size();
            const QString &id = m_form->VideoID;
            const QChar after = pasted.size() > idStart + id.size() ? pasted.at(idStart + id.size()) : u'&';
            if (pasted.mid(idStart, id.size()) != id || id.contains(u'&') || id.contains(u'=') ||
                (after != u'&' && after != u'='))
                return u"the window took the id \"%1\""_s.arg(printable(id));
            // The server records a request before it answers, but the count is read from this thread.
            runUntil([&] { return targetCount() > requestsBefore; }, std::chrono::seconds(2));
            if (targetCount() != requestsBefore + 1)
                return u"%1 requests reached the service instead of one"_s.arg(targetCount() -
                                                                               requestsBefore);
            if (const QString fault = requestFault(target(requestsBefore), id); !fault.isEmpty())
                return fault;
            if (message != messages::noVideo(u"HTTP 404 Not Found"_s) || !m_downloadingAtMessage)
                return u"the unknown video ended with \"%1\""_s.arg(message);
        }
        return writtenFault();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Spool, fallback downloads and relative paths each go to a folder of their own, watched below.
        qputenv("TMPDIR", m_spool.path().toLocal8Bit());
        qputenv("HOME", m_home.path().toLocal8Bit());
        QVERIFY(QDir::setCurrent(m_workingFolder.path()));
        // One connection for the whole stream, and no Nagle delay between an answer's head and body,
        // which would cost each request a delayed acknowledgement of 40 ms.
        m_server.server().set_keep_alive_max_count(addressCount);
        m_server.server().set_tcp_nodelay(true);
        // Answered before routing, so that no id, however odd, can miss a route: every video is unknown.
        m_server.setPreRoutingHandler([this](const httplib::Request &request, httplib::Response &response) {
            {
                std::lock_guard lock(m_mutex);
                m_targets.push_back(request.target);
            }
            response.status = 404;
            response.set_content("no such video", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        });
        m_server.start();
        m_hooks.whileMessageShown = [this] { m_downloadingAtMessage = m_form->Downloading == Form1::True; };
        makeForm();
    }

    void everyAddressEndsInOneMessageAndSafeRequest()
    {
        AddressGenerator generator;
        int mismatches = 0;
        int accepted = 0;
        QString firstFailure;
        QElapsedTimer clock;
        clock.start();
        for (int n = 1; n <= addressCount; ++n) {
            const QString address = generator.next();
            const qsizetype requestsBefore = targetCount();
            const QString fault = downloadFault(address);
            accepted += targetCount() > requestsBefore ? 1 : 0;
            if (!fault.isEmpty() && mismatches++ == 0)
                firstFailure = u"address %1 \"%2\": %3"_s.arg(n).arg(printable(address), fault);
        }
        qInfo("%d addresses, %d of them sent to the service, in %lld ms", addressCount, accepted,
              clock.elapsed());
        QVERIFY2(mismatches == 0, qPrintable(u"%1 of %2 addresses went wrong; the first, %3"_s.arg(mismatches)
                                                 .arg(addressCount)
                                                 .arg(firstFailure)));
        // Requests the server refused before routing (malformed, too long) would be logged only.
        QTRY_COMPARE(m_server.answeredTargets().size(), targetCount());
    }
};

QTEST_MAIN(TestAddressStream)
#include "tst_addressstream.moc"
