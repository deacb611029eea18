// The password file reader: any bytes load (or are reported as another layout) with the
// administrator as the first row, and a stored password never stalls the check.
#include "shell/core/login/UserLogin.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.WDPASS"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort();
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    UserLogin l;
    l.load(path);
    if (l.count() < 1 || l.row(0).nivel != QLatin1String(UserLogin::kAdministrador))
        abort();
    for (int i = 0; i < l.count() && i < 4; ++i) {
        const UserLogin::Row &r = l.row(i);
        // only cheap stored hashes are computed
        if (UserLogin::rounds(r.senha) <= 2000)
            (void)l.login(i, QStringLiteral("7351"));
    }
    (void)l.userNames();
    return 0;
}
