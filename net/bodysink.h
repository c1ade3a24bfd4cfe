// Where a request's body goes: the request hands over the bytes of a successful answer and knows
// nothing of what keeps them (a part, a spool, a pipe). The owner of the sink decides where they lie
// and what of them is held.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace Net {

class BodySink
{
public:
    virtual ~BodySink() = default;

    // The bytes at `offset` of the whole body (the first byte is 0). A request hands its bytes over in
    // order from where it began. False, with the cause in *error (e.g. "No space left on device"),
    // fails the request.
    virtual bool write(qint64 offset, QByteArrayView bytes, QString *error) = 0;
    // A range was asked and the whole body answered (200): what the sink held of it is void, and the
    // body's bytes follow from its first byte. False, with the cause in *error, fails the request.
    virtual bool startOver(QString *error) = 0;
};

// Hands the bytes in order to a function, for a body written to a pipe: nothing can be taken back,
// so it never starts over.
class StreamSink final : public BodySink
{
public:
    using Write = std::function<bool(QByteArrayView bytes, QString *error)>;

    explicit StreamSink(Write write) : m_write(std::move(write)) {}

    bool write(qint64 offset, QByteArrayView bytes, QString *error) override;
    bool startOver(QString *error) override;
    // The bytes handed over so far.
    qint64 written() const { return m_written; }

private:
    Write m_write;
    qint64 m_written = 0;
};

} // namespace Net
