// The whole menu import: demo content parsed, stored into a scratch SQLite database and read back as
// the menu. Content the import refuses is fine; the database refusing what the import let through is
// not, nor a stored menu that cannot be loaded.
#include "backoffice/bcdemo.h"
#include "core/appsettings.h"
#include "core/db.h"
#include "core/qslog.h"
#include "core/vkexception.h"
#include "repository/rpbasesql.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
RPBaseSql* g_repo = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir dir;
    static QSettings settings(dir.filePath(QStringLiteral("fuzz.conf")), QSettings::IniFormat);
    AppSettings::setStore(&settings);
    QsLogging::LogManager::get().setLevel(QsLogging::OffLevel);
    // A file on tmpfs where there is one: every import commits.
    static QTemporaryDir dbDir(QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm/vkfuzz-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/vkfuzz-XXXXXX"));
    Db::setDataDirectory(dbDir.path());
    if (!Db::database(QStringLiteral("fuzz"), QStringLiteral("QSQLITE"), QStringLiteral("fuzz.db"), QString(),
                      0, QString(), QString(), false)
             .isValid()) {
        std::fprintf(stderr, "cannot open the scratch database\n");
        std::abort();
    }
    g_repo = new RPBaseSql(QStringLiteral("fuzz"));
    g_repo->createSchema();
    Db::commit(QStringLiteral("fuzz"), true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ImportSource source;
    source.code = QStringLiteral("DEMO");
    source.name = QStringLiteral("Demo (rst)");
    try {
        BcDemo::parseContent(QByteArray(reinterpret_cast<const char*>(data), int(size)), source);
        g_repo->importMenu(source);
    } catch (const VkDBException& e) {
        std::fprintf(stderr, "the database refused an import: %s\n%s\n", e.what(), qPrintable(e.sql));
        std::abort();
    } catch (const VkException&) {
        return 0; // refused as a whole: nothing changed
    }
    try {
        const auto menu = g_repo->loadMenu();
        if (menu->productCount() < 1) {
            std::fprintf(stderr, "an import was stored but the menu is empty\n");
            std::abort();
        }
    } catch (const VkException& e) {
        std::fprintf(stderr, "the stored menu does not load: %s\n", e.what());
        std::abort();
    }
    return 0;
}
