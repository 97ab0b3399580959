// The custody register's receipt ("Tanda Terima") of a package's current
// state: entry ("MASUK", "WAITING"), loan-out ("PINJAM") or release
// ("KELUAR"). The first print is recorded in flg_cetak; a later one is a
// reprint that prints only when an authoriser approves it.

#include "collateral/TransaksiAssetDokumen2.h"
#include "collateral/rules/CustodyMoves.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "security/OtorisasiCetak.h"

#include <QApplication>
#include <QScopeGuard>
#include <optional>
#include <memory>

namespace rules = collateral::rules;

namespace {

// Separates the "label=value" lines in the text of the reprint request.
const QString kLineEnd = QStringLiteral("\r\n");

// The receipt rows' columns: the header's, then the document's (the lent
// copy's while lent).
const char* const kHeaderColumns = "j.nomor, j.no_reff, j.tgl, j.nama, CAST(j.alamat AS CHAR(250)) AS alamat, j.kelurahan, j.kecamatan, "
                                   "j.kota, j.propinsi, j.kode_pos, j.jenis_jaminan, j.roda_kendaraan, j.`status`, j.kontrak_status, "
                                   "j.ket, j.jenis_pengurusan, j.tgl_rencana_kembali, j.no_rekening, j.tgl_realisasi";
// The alias j1 stands for jaminan_dokument or, for a lent package, jaminan_pinjam. A column added
// here must therefore exist in both tables, or one of the two receipts fails to open.
const char* const kDocumentColumns =
    "j1.jenis, j1.nomor_bpkb, j1.nama_bpkb, CAST(j1.alamat_bpkb AS CHAR(250)) AS alamat_bpkb, j1.kota_bpkb, j1.kelurahan_bpkb, "
    "j1.kecamatan_bpkb, j1.kode_pos_bpkb, j1.propinsi_bpkb, j1.kd_merk, j1.kd_type, j1.kd_jenis, j1.no_rangka, j1.no_mesin, j1.warna, "
    "j1.tahun, j1.no_polisi, j1.blanko, j1.faktur_pemilik, j1.kwitansi_jb, j1.sk_trayek, j1.no_faktur, j1.no_sk_trayek, "
    "j1.tgl_expired_sk_trayek, j1.tgl_expired_pajak, j1.tgl_expired_stnk, j1.no_shm, j1.no_shgb, j1.tgl_sertifikat, j1.no_surat_ukur, "
    "j1.luas_tanah, j1.nama_pemilik_sertifikat, j1.alamat_sertifikat, j1.kelurahan_sertifikat, j1.kecamatan_sertifikat, "
    "j1.kota_sertifikat, j1.propinsi_sertifikat, j1.kode_pos_sertifikat, j1.ajb, j1.no_ajb, j1.imb, j1.no_imb, j1.sppt, j1.no_sppt, "
    "j1.sppt_tahun, j1.skmht, j1.gambar_denah, j1.surat_roya, j1.sht, j1.no_sht, j1.sht_propinsi, j1.sht_kota, j1.stts, j1.stts_tahun, "
    "j1.ssb, j1.ssb_atas_nama, j1.lain_lain, j1.inc_bpkb, j1.keterangan, j1.no_pinjam, j1.no_seri, j1.jenis_emas, j1.karat, j1.berat, "
    "j1.harga_pasar, j1.harga_taksasi, j1.tgl_ajb, j1.tgl_jt_shgb, j1.asli_blanko, j1.asli_faktur_pemilik, j1.asli_kwitansi_jb, "
    "j1.asli_sk_trayek, j1.asli_ajb, j1.asli_imb, j1.asli_sppt, j1.asli_skmht, j1.asli_gambar_denah, j1.asli_surat_roya, j1.asli_sht, "
    "j1.asli_stts, j1.asli_ssb, j1.agunan_id";

// Trimmed, so that the callers can compare the answer directly with "0" or a kind. Counts are
// compared as text here: anything but "0", an empty answer included, counts as found.
QString answerOf(const QString& sql)
{
    return GetSQLValue(sql).trimmed();
}

}  // namespace

// Prints the receipt of the current row in four stages: checks, reading the rows and filling the
// report, the preview, and recording the print. Whether the receipt was printed before decides if
// an approval is needed, and the preview's buttons follow from that.
void Tfr_TransaksiAssetDokumen2::bt_printClick()
{
    const auto current = currentPackage();
    if (!current)
        return;
    const rules::PackageRow r = *current;
    if (r.verifikasi == u"0") {
        ShowMsg(2, QStringLiteral("Maaf, data belum di verifikasi !"));
        return;
    }
    // In entry mode, a package may be printed by the office that owns it and by the office where
    // it lies. One owned by office A and kept at B prints at both, but not at C.
    if (!viewMode_ && r.kode_kantor != LoginKodeKantor.trimmed() && r.kode_kantor_lokasi_jaminan != LoginKodeKantor.trimmed()) {
        ShowMsg(2, QStringLiteral("Maaf, anda tidak dapat mencetak data dari kantor lain...!"));
        return;
    }
    const QString st = r.status;
    const bool known = st == u"MASUK" || st == u"WAITING" || st == u"KELUAR" || st == u"PINJAM";
    const QString setting = known ? rules::ReceiptSetting(st) : QString();
    // Starts as true, so a state without a receipt setting is treated as a reprint and needs an
    // approval; a first print has to be proved by a count of "0".
    bool printed = true;
    bool firstLain = false;
    QString ketPinjam;
    try {
        if (known)
            printed = answerOf(QStringLiteral("select count(*) as hasil from %1.flg_cetak where nomor=%2 and setting=%3")
                                .arg(DbAcc, QuotedStr(r.nomor), QuotedStr(setting)))
                != u"0";
        // The document found first decides whether the layout for "LAIN" is used, which the
        // package's kind alone does not tell.
        firstLain = answerOf(QStringLiteral("select jenis as hasil from %1.jaminan_dokument where no_reff=%2 limit 1").arg(DbAcc, QuotedStr(r.no_reff)))
            == u"LAIN";
        // An entry receipt lists the package's documents, so one unverified document holds it
        // back. Loan-out and release receipts skip this test.
        if ((st == u"MASUK" || st == u"WAITING")
            && answerOf(QStringLiteral("select count(*) as hasil from %1.jaminan_dokument where no_reff=%2 and verifikasi=0")
                         .arg(DbAcc, QuotedStr(r.no_reff)))
                != u"0") {
            // The user is told about the earlier print as well, since the return below comes
            // before the usual reprint message.
            if (printed)
                ShowMsg(2, QStringLiteral("Maaf, Tanda Terima ") + r.jenis_jaminan + QStringLiteral(" tersebut sudah dicetak !"));
            ShowMsg(2, QStringLiteral("Maaf, data masih ada yang belum di verifikasi !"));
            return;
        }
        // The note is taken from the history row with this number and state, so it belongs to the
        // movement being printed and not to an earlier one.
        ketPinjam = GetSQLValue(QStringLiteral("select ket as hasil from %1.jaminan_history where nomor=%2 and status=%3")
                                    .arg(DbAcc, QuotedStr(r.nomor), QuotedStr(st)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Kind, state and first document together choose the template. An empty name means there is
    // none for this combination.
    const QString layout = rules::ReceiptLayout(r.jenis_jaminan, st, firstLain);
    if (layout.isEmpty()) {
        // Gold is never lent: a lent gold package has no receipt.
        ShowMsg(2, QStringLiteral("Maaf, Tanda Terima ") + r.jenis_jaminan + QStringLiteral(" untuk status ") + st
                       + QStringLiteral(" tidak ada !"));
        return;
    }

    QString subject, text;
    if (printed) {
        ShowMsg(2, QStringLiteral("Maaf, Tanda Terima ") + r.jenis_jaminan + QStringLiteral(" tersebut sudah dicetak !"));
        subject = QStringLiteral("Reprint ") + windowTitle();
        text = QStringLiteral("Transaksi=Reprint ") + windowTitle() + kLineEnd + QStringLiteral("Tanggal Transaksi=") + LongDateId(r.tgl) + kLineEnd
            + QStringLiteral("No.Surat=") + r.nomor + kLineEnd + QStringLiteral("No.Reff=") + r.no_reff + kLineEnd + QStringLiteral("Status Jaminan=")
            + st + kLineEnd + QStringLiteral("Jenis Jaminan=") + r.jenis_jaminan + kLineEnd + QStringLiteral("Nama Nasabah=") + r.nama + kLineEnd
            + QStringLiteral("Alamat=") + r.alamat + kLineEnd + QStringLiteral("Kota=") + r.kota + kLineEnd
            + QStringLiteral("Keterangan=Reprint Validasi ") + r.ket + kLineEnd + QStringLiteral("Nama Teller=") + LoginUser.toUpper();
        // Written before anyone approves, so the log also shows reprints that were asked for but
        // not granted.
        WriteUserLog(objectName(), true,
                     QStringLiteral("Reprint ") + windowTitle() + QStringLiteral(" ,") + r.nomor + u',' + r.no_reff + u',' + LongDateId(r.tgl)
                         + u',' + r.nama + QStringLiteral(", ") + r.alamat + QStringLiteral(", ") + r.kota);
    }
    // Captures by reference, so it uses the subject and text as they stand at the time of the
    // call. It returns true only if the request closes with tag 2.
    auto approve = [&]() {
        auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
        CetakNominal = Amount();
        CetakTob = QStringLiteral("O");
        CetakModul = QStringLiteral("VALIDASI");
        CetakSubject = subject;
        CetakPesan = text;
        request->setTag(0);
        ExecModal(*request);
        return request->Tag() == 2;
    };
    // A release without a loan number needs an approval of its own, before any report is built. If
    // the receipt was also printed before, the reprint approval follows separately.
    if (st == u"KELUAR" && r.no_rekening.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Nomor Rekening belum diisi, dibutuhkan approval untuk melanjutkan... !"));
        if (!approve())
            return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_print->setEnabled(false);
    // Restores the cursor and the button on each way out, including the returns from the catch
    // blocks.
    auto restore = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        bt_print->setEnabled(true);
    });
    // Declared outside the try block because the preview needs it later, and optional because it
    // can only be built once the query has succeeded.
    std::optional<zrep::ReportEngine> engine;
    try {
        // For a lent package, the number must match as well as the reference: the same package may
        // have been lent before, and only the copies of the present loan-out belong on the
        // receipt.
        const QString lent = st == u"PINJAM" ? QStringLiteral("jaminan_pinjam j1 ON (j.no_reff=j1.no_reff) and (j.nomor=j1.no_pinjam)")
                                             : QStringLiteral("jaminan_dokument j1 ON (j.no_reff=j1.no_reff)");
        MyQBPKB.close();
        // Sorted by id, so the order of the rows is stable and the row used for the single values
        // below is the one with the lowest id.
        MyQBPKB.setSql(QStringLiteral("SELECT %1, %2 FROM %3.jaminan_header j JOIN %3.%4 &WHERE ORDER BY j1.id")
                           .arg(QString::fromLatin1(kHeaderColumns), QString::fromLatin1(kDocumentColumns), DbAcc, lent));
        MyQBPKB.clearBindings();
        MyQBPKB.bindValue(QStringLiteral("reff"), r.no_reff);
        MyQBPKB.bindValue(QStringLiteral("tgl"), r.tgl);
        MyQBPKB.bindValue(QStringLiteral("jenis"), r.jenis_jaminan);
        // The date and kind limit the header's side of the join, since the reference number alone
        // may fit more than one header.
        MyQBPKB.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE j1.no_reff=:reff and j.tgl=:tgl and j.jenis_jaminan=:jenis"));
        MyQBPKB.openOrThrow();
        MyQBPKB.first();
        // The report gets its data in two ways: single values from this copy of the first row, and
        // the full list as a dataset. Without rows the map stays empty and the lookups below run
        // with empty codes.
        QVariantMap first;
        if (!MyQBPKB.isEmpty())
            for (int c = 0; c < MyQBPKB.fieldCount(); ++c)
                first.insert(MyQBPKB.fieldName(c), MyQBPKB.value(0, c));

        // The layouts of both platforms' projects are one set of templates.
        const QString project = rules::ReceiptProjectFile(
            ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("Platform"), QStringLiteral("WINDOWS")));
        Q_UNUSED(project);
        // The template is found by the layout's name alone, with the extension added here.
        engine.emplace(PrepareReport(layout + QStringLiteral(".zrpt")));
        // An invalid date is printed as empty text, so a document without, say, a tax expiry date
        // leaves that place blank.
        const auto lines = rules::ReceiptPaperLines(first, [](const QDate& d) { return d.isValid() ? LongDateId(d) : QString(); });
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            engine->setParameter(it.key(), it.value());
        auto lookup = [](const QString& sql) { return GetSQLValue(sql); };
        engine->setParameter(QStringLiteral("cNamaNasabah"),
                            lookup(QStringLiteral("select nama_nasabah from %1.nasabah where nasabah_id in (select nasabah_id from "
                                                  "%1.kredit where  no_rekening=%2)")
                                       .arg(DbName, QuotedStr(r.no_rekening))));
        engine->setParameter(QStringLiteral("cTglIndo"), LongDateId(r.tgl));
        engine->setParameter(QStringLiteral("cType"), first.value(QStringLiteral("jenis")).toString());
        engine->setParameter(QStringLiteral("cMerkKendaraan"),
                            lookup(QStringLiteral("select nm_merk from %1.jaminan_merk_kendaraan where kd_merk=%2")
                                       .arg(DbName, QuotedStr(first.value(QStringLiteral("kd_merk")).toString())))
                                + u' '
                                + lookup(QStringLiteral("select nm_type from %1.jaminan_type_kendaraan where kd_type=%2")
                                             .arg(DbName, QuotedStr(first.value(QStringLiteral("kd_type")).toString()))));
        engine->setParameter(QStringLiteral("cJenisKendaraan"),
                            lookup(QStringLiteral("select nm_jenis from %1.jaminan_jenis_kendaraan where kd_jenis=%2")
                                       .arg(DbName, QuotedStr(first.value(QStringLiteral("kd_jenis")).toString()))));
        engine->setParameter(QStringLiteral("cKetPinjam"), ketPinjam);
        // A name set in the ini file takes precedence on the paper. Without one, the login name is
        // printed in capitals.
        const QString iniUser = ReadIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("NamaUser"), QString()).trimmed();
        engine->setParameter(QStringLiteral("cNamaUser"), iniUser.isEmpty() ? LoginUser.toUpper() : iniUser);
        engine->setParameter(QStringLiteral("cKodeKantor"),
                            lookup(QStringLiteral("select kd_cabang as hasil from %1.`user` where `user`=%2").arg(DbSecurity, QuotedStr(LoginUser))));
        engine->setParameter(QStringLiteral("NamaPT"), lookup(QStringLiteral("SELECT nama as hasil from %1.setup limit 1").arg(DbAcc)));
        engine->setParameter(QStringLiteral("AlamatPT1"),
                            lookup(QStringLiteral("SELECT concat(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) as hasil from %1.setup limit 1")
                                       .arg(DbAcc)));
        engine->setParameter(QStringLiteral("cKota"), lookup(QStringLiteral("SELECT kota as hasil from %1.setup limit 1").arg(DbAcc)));
        // Hands over all rows under the name the report knows them by. The query is a member of
        // the register, so it outlives the preview below.
        engine->addDataset(QStringLiteral("RvBPKB"), MyQBPKB);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
        return;
    }

    // A first print is allowed at once. A reprint needs the user's yes and then the approval,
    // which is asked for only after the report was built, so a failed report costs the approver
    // nothing.
    bool allowed = !printed;
    if (printed && ShowMsg(3, QStringLiteral("Reprint Tanda Terima ?")))
        allowed = approve();

    Tfr_FormPreview preview(this);
    preview.setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
    // Export to a spreadsheet is off for first prints too, whatever the approval says.
    preview.bt_export_xls->setEnabled(false);
    if (!preview.RunReport(*engine))
        return;
    // An unapproved reprint can only be looked at.
    preview.sb_print->setEnabled(allowed);
    // Saving is tied to the same permission as printing, since a saved file could be printed
    // elsewhere.
    preview.sb_save->setEnabled(allowed);
    // The user works in the preview, so the wait cursor is lifted for that time. Qt keeps override
    // cursors as a stack; setting it again afterwards gives the scope guard its matching entry to
    // remove.
    QApplication::restoreOverrideCursor();
    const int result = preview.ShowModalPreview();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only result 2 counts as printed. A state without a receipt setting has no key to record the
    // print under, so it ends here as well.
    if (result != 2 || !known)
        return;
    // The flag column is numeric: 1 marks the print.
    const QString insert = QStringLiteral("INSERT %1.flg_cetak (nomor, setting, tgl, flag, `user`) VALUES (%2, %3, %4, 1, %5) ON DUPLICATE "
                                          "KEY UPDATE `user`=%5")
                               .arg(DbAcc, QuotedStr(r.nomor), QuotedStr(setting), SqlDate(SystemDate), QuotedStr(LoginUser));
    // When the key already exists, as on a reprint, only the user is replaced and the stored date
    // stays that of the earlier print.
    try {
        RunSQLNoLog(insert);
    } catch (const zdb::DbError& e) {
        // The paper is out but the print is not recorded: the user must
        // know, or the receipt would count as never printed.
        try {
            // RunSQLNoLog leaves the failed statement unlogged, so it is logged here. If that
            // fails too, the error is dropped on purpose: the message below matters more and must
            // still appear.
            LogFailedStatement(insert, e.message());
        } catch (const zdb::DbError&) {
        }
        ShowMsg(2, QStringLiteral("Tanda Terima sudah dicetak, tetapi status cetak gagal disimpan: ") + e.message());
        return;
    }
    // The bold drawing of unprinted packages depends on the record just written, so the register
    // is read again.
    reopen();
}
