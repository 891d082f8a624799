/*
 * Runs one synchronisation: it reports each step through line and progress, imports users and then
 * the menu, and clears the active user when the back office no longer has them. The InUse guard
 * holds the back office in place while processEvents lets other events run between steps. The
 * repository is rolled back before the imports and committed only after them, so an exception from
 * an import passes out without reaching the commit.
 */
#include "backoffice/backofficesync.h"

#include "backoffice/backofficefactory.h"

#include "backoffice/ibackoffice.h"
#include "core/qslog.h"
#include "data/session.h"
#include "data/userdao.h"
#include "repository/importprogress.h"
#include "repository/irepository.h"

#include <QCoreApplication>

bool BackOfficeSync::run(IRepository& repository, IBackOffice* backOffice)
{
    auto say = [this](const QString& text, bool error = false) {
        if (error)
            QLOG_ERROR() << text;
        else
            QLOG_INFO() << text;
        emit line(text, error);
    };
    int step = 0;
    auto advance = [&] {
        emit progress(++step);
        QCoreApplication::processEvents();
    };
    // Taken before the first report and kept until run returns or throws, so every processEvents
    // below runs under it.
    const BackOffice::InUse holding;
    say(tr("Arka Ofis bağlantısı kuruluyor..."));
    if (!backOffice) {
        say(tr("Arka Ofis bağlantısı sağlanamadı"), true);
        return false;
    }
    repository.rollback();
    say(tr("Arka Ofis bağlantısı kuruldu"));
    advance();
    say(tr("Kullanıcı ve Yetki bilgileri alınıyor..."));
    backOffice->importUsers();
    say(tr("Kullanıcı ve Yetki bilgileri alındı"));
    advance();
    emit clearImageCaches();
    say(tr("Menü ve Ürün bilgileri alınıyor..."));
    {
        // A large menu takes seconds to store: the window keeps painting and shows how far it got.
        ImportProgress::setHandler([this](int done, int total) {
            emit menuProgress(done, total);
            QCoreApplication::processEvents();
        });
        struct Reset {
            // Clears the handler however importMenu ends, so no later import calls back into this
            // object.
            ~Reset() { ImportProgress::setHandler(nullptr); }
        } reset;
        backOffice->importMenu();
    }
    say(tr("Menü ve Ürün bilgileri alındı"));
    advance();
    // A user removed in the back office does not stay logged in.
    if (const ActiveUser* user = Session::activeUser())
        if (!user->builtIn && !repository.isUserActive(UserDao::userKey(*user)))
            Session::setActiveUser(nullptr);
    repository.commit(true);
    return true;
}
