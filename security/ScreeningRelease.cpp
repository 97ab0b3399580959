/*
 * Looks a name up in three watch lists, then asks for two approvals in turn, showing both
 * authorisers the same findings. The lists are read once, before the first request. Each request
 * passes its data through the shared Cetak variables and reports its outcome through the form's
 * tag and CetakUserId. The release holds only if both levels approve under different user numbers.
 */
#include "security/ScreeningRelease.h"

#include "core/CustomerScreening.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "security/OtorisasiCetak.h"

#include <memory>

bool ReleaseScreeningHit(QWidget* parent, const QString& typedName)
{
    const QString name = typedName.trimmed();
    // The wildcards go round the name after likeLiteral has treated it, so it is found anywhere
    // within a listed name: "Budi" also finds "Setia Budi".
    const QVariant pattern = u'%' + zgrid::likeLiteral(name) + u'%';
    // The first hit of each list, read with the name bound.
    auto first = [&](const QString& sql) {
        zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql.arg(DbName));
        q.bindValue(QStringLiteral("pola"), pattern);
        // A failed read throws out of the function before any request is shown, so an unreadable
        // list is not taken for one without a hit.
        q.openOrThrow();
        QStringList row;
        // Without a hit the list stays empty. QStringList::value then returns an empty string for
        // any index, so the request shows a blank entry and needs no special case.
        for (int c = 0; !q.isEmpty() && c < q.fieldCount(); ++c)
            row << q.value(0, c).toString();
        return row;
    };
    const QStringList dttot = first(QStringLiteral("SELECT id, referensi, jenis, nama FROM %1.dttot_individu WHERE nama LIKE :pola LIMIT 1"));
    const QString id = dttot.value(0);
    // Indexes follow the SELECT above: 1 is referensi, 2 jenis and 3 nama. Reordering its columns
    // would mislabel the request.
    auto text = [&](int field) { return dttot.value(field); };
    const QString aliases = id.isEmpty() ? QString() : ListedAliases(text(2), id);
    const QString negative =
        first(QStringLiteral("SELECT ktp_nama_nasabah FROM %1.daftar_negatiflist WHERE ktp_nama_nasabah LIKE :pola LIMIT 1")).value(0);
    const QString black =
        first(QStringLiteral("SELECT nama_nasabah FROM %1.daftar_blacklist WHERE nama_nasabah LIKE :pola LIMIT 1")).value(0);
    const QString today = LongDateId(SystemDate);

    QString firstApprover;
    const struct Level {
        const char* modul;
        const char* caption;
    } levels[] = {{"DTTOT", "Permintaan Otorisasi Nasabah Release DTTOT Level Staff"},
                  {"DTTOT2", "Permintaan Otorisasi Nasabah Release DTTOT Level Dept Head"}};
    // The order matters: staff level comes first, and a refusal there returns before the
    // department-head request is created.
    for (const Level& level : levels) {
        // Each level gets a new form, made before the Cetak variables are filled because its
        // creation resets part of the request state.
        auto form = std::make_unique<Tfr_OtorisasiCetak>(parent);
        form->setWindowTitle(QString::fromLatin1(level.caption));
        form->Label2->setText(QStringLiteral("Alasan Release DTTOT"));
        form->alasan->setToolTip(QStringLiteral("Alasan Release DTTOT"));
        CetakNominal = Amount();
        CetakTob = QStringLiteral("O");
        CetakModul = QString::fromLatin1(level.modul);
        CetakSubject = QStringLiteral("Release DTTOT Tanggal ") + today;
        // Reads the window title back from the form, so the level's caption must have been set by
        // now.
        CetakPesan = QStringList{QStringLiteral("Transaksi=") + form->windowTitle(),
                                 QStringLiteral("Tanggal System=") + today,
                                 QStringLiteral("Nama Nasabah=") + name.toUpper(),
                                 QStringLiteral("No.Reff DTTOT=") + text(1).toUpper(),
                                 QStringLiteral("Jenis DTTOT=") + text(2).toUpper(),
                                 QStringLiteral("Nama DTTOT=") + text(3).toUpper(),
                                 QStringLiteral("Nama Alias DTTOT=") + aliases.toUpper(),
                                 QStringLiteral("Nama Negatif List=")
                                     + negative.toUpper(),
                                 QStringLiteral("Nama Black List=")
                                     + black.toUpper(),
                                 QStringLiteral("Nama User=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
        // Clears the tag so that a 2 found after the dialog can only come from an approval given
        // in it.
        form->setTag(0);
        ExecModal(*form);
        if (form->Tag() != 2)
            return false;
        // Two levels mean two people: the second release is not the
        // first approver's again.
        if (firstApprover.isEmpty()) {
            // Kept in a local because the second approval writes its own number into CetakUserId.
            // If user 12 approves first, 12 is refused at the second level and 15 is accepted.
            firstApprover = CetakUserId;
        } else if (CetakUserId == firstApprover) {
            ShowMsg(2, QStringLiteral("Otorisasi Level Dept Head harus oleh user yang berbeda dengan Level Staff...!"));
            return false;
        }
    }
    return true;
}
