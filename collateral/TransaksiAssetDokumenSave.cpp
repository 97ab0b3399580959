// The custody register's registration and correction of a document
// package: the package dialog is prepared over the user's working tables,
// and what it hands back is stored in one transaction (PackageStore).

#include "collateral/EntryAssetDokumen2.h"
#include "collateral/PackageStore.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "collateral/rules/PackageRules.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/EntryWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <memory>

namespace rules = collateral::rules;

namespace {

// The register's filter of a package kind by its wheel code.
QString kindFilterOf(int roda) { return roda == 2 ? QStringLiteral("MOTOR") : roda == 0 ? QStringLiteral("SERTIFIKAT") : QStringLiteral("MOBIL"); }

}  // namespace

// Asks each pending save in turn for its outcome and stops at the first one that stays Unknown.
// Any other outcome lets the caller go on, so a save that turned out to have failed does not block
// the next one.
bool Tfr_TransaksiAssetDokumen2::settledEarlierSave()
{
    // The last save's reply was lost: its outcome is asked for first, and
    // nothing new starts while it is not known.
    for (SaveAction* a : {&registration_, &correction_, &movement_})
        if (a->pending() && a->resume() == SaveOutcome::Unknown)
            return false;
    return true;
}

// Empties the three tables one after another and gives up at the first failure, so on false some
// may be empty and others not. Callers must not open the dialog then.
bool Tfr_TransaksiAssetDokumen2::emptyWorkingTables()
{
    for (const QString& t : {TableTempAD, TableTempADSLIK, TableTempADAPOLO}) {
        // The name is tested before the statement is built, because without a table the text would
        // be a bare TRUNCATE TABLE that the server rejects.
        if (t.isEmpty() || !RunSQL(QStringLiteral("TRUNCATE TABLE ") + t)) {
            // A working table that kept another package's rows would put
            // them into this one.
            ShowMsg(2, QStringLiteral("Tabel kerja Asset Dokumen tidak dapat dikosongkan !"));
            return false;
        }
    }
    return true;
}

// Empties the tables and then loads them for one package. False can come from either step, so the
// caller reports the failure and stops.
bool Tfr_TransaksiAssetDokumen2::fillWorkingTables(const QString& noReff, const QString& agunanId, const QString& account)
{
    if (!emptyWorkingTables())
        return false;
    return collateral::FillWorkingTables({TableTempAD, TableTempADSLIK, TableTempADAPOLO}, noReff, agunanId, account);
}

// Prepares an empty package, lets the user fill it in the dialog, then reads the documents back
// from the working tables, draws the numbers and stores everything through registration_. No
// number is drawn until the dialog is accepted and the status is one that may be registered.
void Tfr_TransaksiAssetDokumen2::bt_insertClick()
{
    if (!settledEarlierSave() || !emptyWorkingTables())
        return;
    const collateral::WorkingTables w{TableTempAD, TableTempADSLIK, TableTempADAPOLO};
    auto dialog = std::make_unique<Tfr_EntryAssetDokumen2>(this);
    Tfr_EntryAssetDokumen2& d = *dialog;
    d.setMode(rules::PackageMode::Registration);
    const int row = DBGrid1->currentRow();
    // The new package starts with the office of the selected row. With no selection, an empty list
    // or a blank code, the office chosen in cb_kantor is used instead.
    const QString rowOffice = row >= 0 && !MyQAssetDokument.isEmpty()
        ? MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QStringLiteral("kode_kantor"))).toString().trimmed()
        : QString();
    d.kode_kantor->setText(rowOffice.isEmpty() ? entryui::KeyOf(cb_kantor) : rowOffice);
    // Setting the text from code does not make the user leave the field, so its exit handler is
    // called by hand.
    d.kode_kantorExit();
    d.tgl->setDate(SystemDate);
    d.tgl->setEnabled(false);
    d.tgl_rencana_kembali->setDate(SystemDate);
    d.tgl_realisasi->setDate(SystemDate);
    d.cb_verifikasi->setEnabled(false);
    d.cb_verifikasi->setCurrentText(collateral::NewPackageVerification());
    d.bindWorkingTables(w);
    d.PageControl1->setTabVisible(Tfr_EntryAssetDokumen2::TabLain, false);
    d.MarkFieldsFilled();
    // The tag is cleared before the dialog opens, and 2 is the one value taken as accepted; any
    // other value returns without storing.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    rules::PackageHeader h = d.header();
    // A registration can bring a package in or leave it waiting. Any other status ends here,
    // before a number is used up.
    if (h.status != u"MASUK" && h.status != u"WAITING")
        return;
    try {
        // The documents are read after the dialog has closed, so the kind and the drawn numbers
        // rest on the rows as the user left them.
        const auto rows = collateral::ReadWorkingDocuments(w);
        const rules::PackageKindResult kind = rules::KindOfRows(rows);
        const collateral::DrawnNumbers drawn = collateral::DrawRegistrationNumbers(entryui::KeyOf(cb_kantor), rows);
        Edit1->setText(drawn.nomor);
        // Logged before the save, so the entry records an attempt and exists also when the save
        // does not succeed.
        WriteUserLog(objectName(), true,
                     QStringLiteral("Insert Aset Dokumen status=") + h.status + QStringLiteral(" nomor=") + drawn.nomor
                         + QStringLiteral(" nama=") + h.nama + QStringLiteral(" alamat=") + h.alamat);
        // An Unknown outcome leaves here too; settledEarlierSave asks for it at the next click.
        if (collateral::RegisterPackage(registration_, h, w, drawn) != SaveOutcome::Saved)
            return;
        filter_status->setCurrentText(QStringLiteral("MASUK"));
        // Wheel code 2 selects MOTOR, 0 selects SERTIFIKAT, and any other value, 4 for instance,
        // selects MOBIL.
        filter_jenis->setCurrentText(kindFilterOf(kind.roda_kendaraan));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Descending numbers put the highest at the top. The order takes effect through the search
    // that follows.
    sortText_ = QStringLiteral("jaminan_header.nomor DESC");
    bt_searchClick();
}

// Gathers the facts about the selected row, lets the rules decide whether it may be changed, loads
// the package into the working tables, sets up the dialog by kind and status, and stores the
// result through correction_. The access can only become narrower on the way, apart from the
// WAITING exception just before the dialog opens.
void Tfr_TransaksiAssetDokumen2::bt_editClick()
{
    const int row = DBGrid1->currentRow();
    if (MyQAssetDokument.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    if (!settledEarlierSave())
        return;
    // Reads the open list at the row selected on entry, so it must not be called after reopen()
    // below: the same row number could then mean another package.
    auto field = [&](const char* name) {
        return MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QString::fromLatin1(name))).toString().trimmed();
    };
    auto dateField = [&](const char* name) {
        return MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QString::fromLatin1(name))).toDate();
    };
    const QString nomor = field("nomor"), noReff = field("no_reff"), packageStatus = field("status"), kind = field("jenis_jaminan");
    const QString agunanId = field("agunan_id");
    const QString manual = GetParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString()).trimmed();

    rules::CorrectionContext c;
    c.no_rekening = field("no_rekening");
    c.admin = IsAdminUser(LoginUser);
    // The button's caption counts as a restriction: when it reads View, the package opens
    // read-only whatever the rules say.
    c.viewCaption = bt_edit->text() == u"&View";
    c.kode_kantor = field("kode_kantor");
    c.kode_kantor_lokasi_jaminan = field("kode_kantor_lokasi_jaminan");
    c.loginOffice = LoginKodeKantor;
    c.verifikasi = field("verifikasi");
    c.settingVerifikasi = manual;
    c.status = packageStatus;
    QString loanOfAgunan;
    bool printed = false;
    try {
        // Without an account no loan is looked up and loanLive keeps its default.
        if (!c.no_rekening.isEmpty())
            c.loanLive = GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kredit WHERE verifikasi='1' AND no_rekening=%2")
                                         .arg(DbName, QuotedStr(c.no_rekening)))
                != u"0";
        // The collateral id may sit in any of five columns of the loan; LIMIT 1 takes one loan
        // when several match.
        if (!agunanId.isEmpty()) {
            const QString q = QuotedStr(agunanId);
            loanOfAgunan = GetSQLValue(QStringLiteral("SELECT no_rekening AS hasil FROM %1.kredit WHERE agunan_id1=%2 OR agunan_id2=%2 "
                                                      "OR agunan_id3=%2 OR agunan_id4=%2 OR agunan_id5=%2 LIMIT 1")
                                           .arg(DbName, q))
                               .trimmed();
        }
        if (packageStatus == u"MASUK" || packageStatus == u"WAITING" || packageStatus == u"KELUAR" || packageStatus == u"PINJAM")
            printed = GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.flg_cetak WHERE nomor=%2 AND setting=%3")
                                      .arg(DbAcc, QuotedStr(nomor), QuotedStr(rules::ReceiptSetting(packageStatus))))
                != u"0";
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const rules::CorrectionAccess access = rules::CorrectionGuards(c);
    // The warnings inform the user but do not end the correction; readOnly is what restricts it.
    for (const QString& warning : access.warnings)
        ShowMsg(2, warning);
    bool readOnly = access.readOnly || c.viewCaption;

    const collateral::WorkingTables w{TableTempAD, TableTempADSLIK, TableTempADAPOLO};
    const QString account = c.no_rekening.isEmpty() ? loanOfAgunan : c.no_rekening;
    if (!fillWorkingTables(noReff, agunanId, account)) {
        // Correcting from half a package would store the half.
        ShowMsg(2, QStringLiteral("Data Asset Dokumen tidak dapat dibaca, koreksi dibatalkan !"));
        return;
    }
    // A lent package shows the documents recorded under this lending number, so the rows just
    // loaded are thrown away and replaced from jaminan_pinjam. SELECT * matches columns by
    // position: both tables must keep the same column order.
    if (packageStatus == u"PINJAM"
        && (!RunSQL(QStringLiteral("TRUNCATE TABLE ") + w.documents)
            || !RunSQL(QStringLiteral("INSERT INTO %1 SELECT * FROM %2.jaminan_pinjam WHERE no_reff=%3 AND no_pinjam=%4")
                           .arg(w.documents, DbAcc, QuotedStr(noReff), QuotedStr(nomor))))) {
        ShowMsg(2, QStringLiteral("Data Asset Dokumen tidak dapat dibaca, koreksi dibatalkan !"));
        return;
    }

    auto dialog = std::make_unique<Tfr_EntryAssetDokumen2>(this);
    Tfr_EntryAssetDokumen2& d = *dialog;
    d.packageNoReff = noReff;
    d.setMode(rules::PackageMode::Correction, kind);
    d.cb_verifikasi->setCurrentText(field("verifikasi") == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
    // Bound before the tabs are chosen, because the test for a package that has rows in the last
    // list alone reads the dialog's queries.
    d.bindWorkingTables(w);

    // Tabs by the package's kind.
    using T = Tfr_EntryAssetDokumen2;
    for (int t : {T::TabBpkb, T::TabSertifikat, T::TabEmas, T::TabLain})
        d.PageControl1->setTabVisible(t, false);
    if (kind == u"BPKB") {
        d.PageControl1->setTabVisible(T::TabBpkb, true);
    } else if (kind == u"EMAS") {
        d.PageControl1->setTabVisible(T::TabEmas, true);
    } else {
        d.PageControl1->setTabVisible(T::TabSertifikat, true);
        d.PageControl1->setTabVisible(T::TabLain, true);
        if (!d.MyQAssetLain.isEmpty() && d.MyQAssetSertifikat.isEmpty() && d.MyQAssetBPKB.isEmpty() && d.MyQAssetEmas.isEmpty()) {
            d.PageControl1->setCurrentIndex(T::TabLain);
            d.bt_tambah3->setEnabled(false);
            d.bt_hapus3->setEnabled(false);
        }
    }

    // Header fields as stored.
    d.kode_kantor->setText(field("kode_kantor"));
    d.btn_kode_kantor->setEnabled(false);
    d.kode_kantorExit();
    d.tgl->setDate(dateField("tgl"));
    d.tgl->setEnabled(false);
    // A missing date arrives as an invalid QDate; the dialog then keeps the date it already has.
    if (dateField("tgl_rencana_kembali").isValid())
        d.tgl_rencana_kembali->setDate(dateField("tgl_rencana_kembali"));
    d.status->setCurrentText(packageStatus);
    d.status->setEnabled(false);
    d.nama->setText(MyQAssetDokument.value(row, MyQAssetDokument.fieldIndex(QStringLiteral("nama"))).toString());
    d.alamat->setPlainText(field("alamat"));
    d.kota->setText(field("kota"));
    d.keterangan->setPlainText(field("ket"));
    d.jenis_pengurusan->setText(field("jenis_pengurusan"));
    if (dateField("tgl_realisasi").isValid())
        d.tgl_realisasi->setDate(dateField("tgl_realisasi"));
    QString loan = c.no_rekening;
    if (loan.isEmpty() && !d.MyQSLIK.isEmpty()) {
        d.MyQSLIK.first();
        loan = d.MyQSLIK.text(QStringLiteral("no_rekening")).trimmed();
    }
    d.no_rekening->setText(loan);
    try {
        // A failure here costs only the customer's name on the dialog; the correction goes on.
        d.nm_nasabah->setText(GetSQLValue(QStringLiteral("SELECT nama_nasabah AS hasil FROM %1.nasabah WHERE nasabah_id IN (SELECT "
                                                         "nasabah_id FROM %1.kredit WHERE no_rekening=%2)")
                                              .arg(DbName, QuotedStr(loan))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    const bool plannedReturn = packageStatus == u"PINJAM";
    d.lbl_rencana_kembali->setVisible(plannedReturn);
    d.tgl_rencana_kembali->setVisible(plannedReturn);
    // WAITING is locked here as well; its status, save button and take-over box are enabled again
    // further down.
    if (packageStatus != u"MASUK") {
        for (QWidget* wgt : std::initializer_list<QWidget*>{d.nama, d.alamat, d.kota, d.no_rekening, d.bt_search_rek_kredit, d.bt_tambah,
                                                           d.bt_tambah2, d.bt_tambah3, d.bt_tambah_emas, d.bt_hapus, d.bt_hapus2,
                                                           d.bt_hapus3, d.bt_hapus_emas})
            wgt->setEnabled(false);
    }
    if (packageStatus == u"PINJAM") {
        d.bt_cari->show();
        d.bt_jenis_pengurusan->show();
        d.jenis_pengurusan->setEnabled(false);
    }
    if (packageStatus != u"MASUK" && packageStatus != u"WAITING")
        for (QPushButton* b : {d.bt_koreksi, d.bt_koreksi2, d.bt_koreksi3, d.bt_koreksi_emas})
            b->setText(QStringLiteral("Lihat"));

    // A printed receipt is corrected only when its cancellation is approved.
    bool reprintApproved = false;
    // Asked only where something could still be changed. Saying no to the question and being
    // refused the authorisation end alike: the package is shown read-only.
    if (printed && !readOnly) {
        if (ShowMsg(3, QStringLiteral("Data sudah dicetak, anda harus melakukan cetak ulang setelah melakukan perubahan, lanjutkan ?"))) {
            auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
            request->Label2->setText(QStringLiteral("Alasan Pembatalan"));
            request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Pembatalan Cetak TT Jaminan"));
            // The contents of the request travel in shared Batal variables, so they are set before
            // its dialog opens.
            BatalNominal = Amount();
            BatalTob = QStringLiteral("O");
            BatalModul = QStringLiteral("BATAL_TRANSAKSI_KRE");
            BatalSubject = QStringLiteral("Pembatalan Cetak TT Jaminan a/n:") + d.nama->text();
            const QString crlf = QStringLiteral("\r\n");
            BatalPesan = QStringLiteral("Transaksi=Pembatalan Cetak TT Jaminan") + crlf + QStringLiteral("Tanggal Transaksi=")
                + LongDateId(dateField("tgl")) + crlf + QStringLiteral("No. Surat=") + nomor + crlf + QStringLiteral("No. Reff=")
                + noReff + crlf + QStringLiteral("Nama=") + d.nama->text() + crlf + QStringLiteral("Alamat=")
                + d.alamat->toPlainText() + crlf + QStringLiteral("Jenis=") + kind + crlf + QStringLiteral("Status=") + packageStatus
                + crlf + QStringLiteral("Nama User=") + LoginUser.toUpper();
            request->setTag(0);
            ExecModal(*request);
            reprintApproved = request->Tag() == 2;
        }
        if (!reprintApproved) {
            ShowMsg(2, QStringLiteral("Maaf, Data tersebut sudah dicetak dan tidak dapat dikoreksi !"));
            readOnly = true;
        }
    }
    if (readOnly) {
        d.setMode(rules::PackageMode::View, kind);
        d.btn_kode_kantor->setEnabled(false);
    }
    // A package still waiting for its collateral may still change its
    // status, also while it is otherwise only shown.
    if (packageStatus == u"WAITING") {
        // Must stay after the switch to view mode, which could otherwise disable these controls
        // again.
        d.chk_take_over->setChecked(true);
        for (QWidget* wgt : std::initializer_list<QWidget*>{d.status, d.bt_save, d.chk_take_over})
            wgt->setEnabled(true);
    }
    d.refreshLists();
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() == 2) {
        // Holds the package as it stood in the list when it was opened, so that CorrectPackage
        // gets the old state beside the edited header.
        rules::OpenedPackage opened;
        opened.id = field("id").toLongLong();
        opened.status = packageStatus;
        opened.nomor = nomor;
        opened.verifikasi = field("verifikasi");
        opened.printed = printed;
        opened.manualVerification = manual == u"MANUAL";
        rules::PackageHeader h = d.header();
        // The id, number and reference come from the list row, so nothing typed in the dialog can
        // direct the correction to another package.
        h.id = opened.id;
        h.nomor = nomor;
        h.no_reff = noReff;
        try {
            const auto rows = collateral::ReadWorkingDocuments(w);
            const QStringList ids = collateral::DrawCorrectionIds(noReff, rows);
            WriteUserLog(objectName(), false,
                         QStringLiteral("Koreksi Aset Dokumen status=") + h.status + QStringLiteral(" nomor=") + nomor
                             + QStringLiteral(" nama=") + h.nama + QStringLiteral(" alamat=") + h.alamat);
            collateral::CorrectPackage(correction_, opened, h, w, ids, reprintApproved);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        reopen();
        // With ten rows and the last one selected, row is 9; if one package has left the list the
        // count is 9 and the selection becomes 8. An empty list gives -1, no selection.
        DBGrid1->setCurrentRow(std::min(row, MyQAssetDokument.rowCount() - 1));
    }
    if (reprintApproved)
        ShowMsg(1, QStringLiteral("Data telah dicetak dan sudah mengalami perubahan, segera lakukan cetak ulang...!"));
}
