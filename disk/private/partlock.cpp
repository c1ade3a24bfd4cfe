#include "disk/private/partlock.h"

#include "disk/platform/filelock.h"
#include "texts/messages.h"

#include <QFile>

namespace Disk {

using namespace Qt::StringLiterals;

std::unique_ptr<PartLock> PartLock::take(const QString &lockPath, QString *error)
{
    const QString &path = lockPath;
    // A holder that ends removes the name before it lets go: whoever was waiting on the old file
    // then holds a lock nobody else sees, and opens the name again.
    for (int attempt = 0; attempt < 10; ++attempt) {
        QString cause;
        OwnRegularFile file = OwnRegularFile::open(path, OwnRegularFile::Mode::CreateReadWrite, &cause);
        if (!file.isOpen()) {
            *error = messages::fileFailure("use", path, cause);
            return nullptr;
        }
        const LockOutcome lock = lockWithoutWaiting(file.handle(), &cause);
        if (lock != LockOutcome::Taken) {
            *error = lock == LockOutcome::HeldElsewhere ? messages::partInUseElsewhere()
                                                        : messages::fileFailure("lock", path, cause);
            return nullptr;
        }
        if (file.isNamed(path))
            return std::unique_ptr<PartLock>(new PartLock(path, std::move(file)));
    }
    *error = messages::fileFailure("lock", path, messages::keepsBeingReplaced());
    return nullptr;
}

PartLock::~PartLock()
{
    QFile::remove(m_path);
}

} // namespace Disk
