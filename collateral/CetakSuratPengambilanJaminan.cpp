/*
 * Screen that prints the letter for handing back a loan's collateral document. An account is typed
 * and checked on leaving the field, or picked from a list; both ways end in openLoan, which fills
 * the two member queries: the loan, and the collateral documents shown in the grid. Printing takes
 * the type of the current document, loads the loan again, chooses the template by that type, fills
 * its parameters and opens a numbered preview. The two queries are shared by all these steps, so
 * each call of openLoan replaces what the grid and the letter read from.
 */
#include "collateral/CetakSuratPengambilanJaminan.h"

#include "collateral/LetterPreview.h"
#include "collateral/rules/CollateralLetters.h"
#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QApplication>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace rules = collateral::rules;

namespace {

// Users for whom the branch limit does not apply. Both ways to an account, the typed one and the
// picker, ask this function, so the two stay in step.
bool centralUser() { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")); }

}  // namespace

// The SQL of both member queries is set here once, without opening them; openLoan binds the values
// and opens them for each account.
Tfr_CetakSuratPengambilanJaminan::Tfr_CetakSuratPengambilanJaminan(QWidget* parent)
    : Tfr_template(parent), MyQAmbilJaminan(MainConnection()), MyQJaminan(MainConnection())
{
    setObjectName(QStringLiteral("fr_CetakSuratPengambilanJaminan"));
    setWindowTitle(QStringLiteral("Cetak Surat Pengambilan Jaminan"));
    // The left joins keep the loan even when its customer or address row is absent; those columns
    // are then NULL. The same schema name fills each %1, and the address expression fills %2.
    MyQAmbilJaminan.setSql(QStringLiteral("SELECT kr.no_rekening, kr.no_alternatif, ns.nama_nasabah, %2 AS alamat, kr.jml_pinjaman, "
                                          "kr.tgl_realisasi, kr.tgl_jatuh_tempo, kr.saldo_akhir AS pokok_saldo_akhir, kr.verifikasi, kr.saldo_bunga_yad, "
                                          "kr.jkw_asuransi, kr.kolektibilitas, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, "
                                          "kr.agunan_id5 FROM %1.kredit kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id=kr.nasabah_id LEFT JOIN "
                                          "%1.nasabah_alamat na ON na.nasabah_id=kr.nasabah_id WHERE kr.no_rekening=:rek")
                               .arg(DbName, rules::LegalAddressSql()));
    // ket_singkat is the one-line description in the grid. A row of type BPKB with number K-01,
    // name X and plate B 1 reads "BPKB, K-01, A/N:, X, No.Pol : B 1". CONCAT gives NULL as soon as
    // one part is NULL, so its parts are wrapped in IFNULL; CONCAT_WS just skips a NULL part. The
    // &WHERE macro is filled by openLoan before each opening.
    MyQJaminan.setSql(QStringLiteral("SELECT jd.*, CONCAT_WS(', ', jd.jenis, IF(jd.jenis='BPKB', jd.nomor_bpkb, CONCAT('SHM:', "
                                     "IFNULL(jd.no_shm, ''), ', SHGB:', IFNULL(jd.no_shgb, ''))), 'A/N:', IF(jd.jenis='BPKB', jd.nama_bpkb, "
                                     "jd.nama_pemilik_sertifikat), IF(jd.jenis='BPKB', CONCAT('No.Pol : ', IFNULL(jd.no_polisi, '')), "
                                     "CONCAT('Luas : ', ROUND(IFNULL(jd.luas_tanah, 0)), ' M2'))) AS ket_singkat FROM %1.jaminan_dokument jd "
                                     "&WHERE ORDER BY jd.id")
                          .arg(DbAcc));

    no_rekening = entryui::Edit(this, "no_rekening", QStringLiteral("No. Rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    bt_search_rek_kredit = new QToolButton(this);
    bt_search_rek_kredit->setObjectName(QStringLiteral("bt_search_rek_kredit"));
    bt_search_rek_kredit->setText(QStringLiteral("..."));
    nm_nasabah = entryui::Edit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    // The name is never typed: it comes from the account check or from the picked row.
    nm_nasabah->setReadOnly(true);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQJaminan);
    DBGrid1->setColumns({{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")}, {QStringLiteral("ket_singkat"), QStringLiteral("Keterangan")}});
    DBGrid1->setColumnWidth(1, 460);
    ApplySessionLook(DBGrid1);
    chk_multi_window = new QCheckBox(QStringLiteral("Multi Window"), this);
    chk_multi_window->setObjectName(QStringLiteral("chk_multi_window"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("No. Rekening"), this));
    top->addWidget(no_rekening);
    top->addWidget(bt_search_rek_kredit);
    top->addWidget(new QLabel(QStringLiteral("Nama Nasabah"), this));
    top->addWidget(nm_nasabah, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    auto* bottom = ButtonRow({bt_cetak, bt_keluar});
    bottom->insertWidget(0, chk_multi_window);
    layout->addLayout(bottom);
    resize(720, 420);
    // Filling the field by code is not the same as leaving it, so the picker's handler sets the
    // name and calls openLoan itself.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_kredit, &QToolButton::clicked, this, &Tfr_CetakSuratPengambilanJaminan::bt_search_rek_kreditClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_CetakSuratPengambilanJaminan::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_CetakSuratPengambilanJaminan::bt_keluarClick);
}

// Returns false only when a query fails, after showing the error. An account that does not exist
// opens with no rows and returns true, so a caller that needs the loan must test
// MyQAmbilJaminan.isEmpty() as well. The loan has to be opened first, because its collateral slots
// build the condition of the second query.
bool Tfr_CetakSuratPengambilanJaminan::openLoan()
{
    const QString account = no_rekening->text().trimmed();
    MyQAmbilJaminan.clearBindings();
    MyQAmbilJaminan.bindValue(QStringLiteral("rek"), account);
    if (!MyQAmbilJaminan.open()) {
        ShowMsg(2, MyQAmbilJaminan.errorText());
        return false;
    }
    // The documents of the loan's collateral slots, and those stamped with
    // its account.
    QStringList ids;
    // The last loan may have bound more slots than this one. Clearing keeps values for parameters
    // that the new condition no longer contains from being left behind.
    MyQJaminan.clearBindings();
    // Without a loan row there are no slots to read; the documents are then looked up by the
    // account alone.
    if (!MyQAmbilJaminan.isEmpty())
        for (int slot = 1; slot <= 5; ++slot) {
            const QString id = MyQAmbilJaminan.text(QStringLiteral("agunan_id%1").arg(slot)).trimmed();
            if (!id.isEmpty()) {
                MyQJaminan.bindValue(QStringLiteral("id%1").arg(slot), id);
                // Placeholders keep the number of their slot, gaps included: with slots 1 and 3
                // filled the list is ":id1,:id3".
                ids << QStringLiteral(":id%1").arg(slot);
            }
        }
    MyQJaminan.bindValue(QStringLiteral("rek"), account);
    // An empty IN () is a syntax error in MySQL, so a loan without filled slots gets a condition
    // of its own. The macro must be set before the query is opened.
    MyQJaminan.setMacro(QStringLiteral("WHERE"), ids.isEmpty() ? QStringLiteral("WHERE jd.no_rekening_agunan=:rek")
                                                                : QStringLiteral("WHERE jd.agunan_id IN (%1) OR jd.no_rekening_agunan=:rek")
                                                                      .arg(ids.join(u',')));
    if (!MyQJaminan.open()) {
        ShowMsg(2, MyQJaminan.errorText());
        return false;
    }
    return true;
}

// Checks a typed account and then loads it. A message with the focus set back means the account
// was refused, and openLoan is not reached.
void Tfr_CetakSuratPengambilanJaminan::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    // An empty field is let go without a message, so the user can move on to the picker or the
    // exit button.
    if (account.isEmpty())
        return;
    try {
        // The verification is part of the condition, so an unknown account and an unverified one
        // both give an empty result and share one message.
        zdb::SqlQuery q(MainConnection(),
                        QStringLiteral("SELECT k.kode_kantor, kk.kode_cabang, n.nama_nasabah FROM %1.kredit k LEFT JOIN %1.app_kode_kantor kk ON "
                                       "kk.kode_kantor=k.kode_kantor LEFT JOIN %1.nasabah n ON n.nasabah_id=k.nasabah_id WHERE "
                                       "k.no_rekening=:rek AND k.verifikasi=1")
                            .arg(DbName));
        q.bindValue(QStringLiteral("rek"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi...!"));
            no_rekening->setFocus();
            return;
        }
        // The branch compared is the one the loan's office belongs to, not the office itself: a
        // user may open loans of every office within the same branch.
        if (!centralUser() && q.text(QStringLiteral("kode_cabang")).trimmed() != LoginKodeCabang.trimmed()) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut bukan dari kantor cabang anda...!"));
            no_rekening->setFocus();
            return;
        }
        nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The result is not needed here: openLoan shows its own error, and printing loads the loan
    // again.
    openLoan();
}

// Lets the user pick from verified loans whose principal balance is zero, limited to the user's
// branch unless centralUser allows all. The picked row fills both fields before openLoan reads the
// account from no_rekening.
void Tfr_CetakSuratPengambilanJaminan::bt_search_rek_kreditClick()
{
    // The unique_ptr destroys the picker on every return below, rather than leaving it to live as
    // long as this screen, which is its parent.
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->chk_filter->hide();
    DaftarKreditFilter = QStringLiteral(" AND verifikasi=\"1\" AND pokok_saldo_akhir=0");
    // The offices of the branch are found by a subquery, the same branch rule that no_rekeningExit
    // applies to a typed account.
    if (!centralUser())
        DaftarKreditFilter += QStringLiteral(" AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2)")
                                  .arg(DbName, QuotedStr(LoginKodeCabang));
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), DaftarKreditFilter);
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    // The tag carries the picker's answer. It is reset before the dialog runs, and any value other
    // than 2 afterwards leaves account, name and grid as they were.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The filter already asks for verified loans; the row actually chosen is tested once more
    // before its values are taken.
    if (picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi...!"));
        return;
    }
    no_rekening->setText(picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(picker->MyQKredit.text(QStringLiteral("nama_nasabah")));
    // The focus moves to the print button only when both queries opened.
    if (openLoan())
        bt_cetak->setFocus();
}

// Prepares and previews the letter. The checks come before the wait cursor and the report, so a
// refused print leaves the screen as it was. Database and report errors from any step end in one
// of the two handlers at the bottom.
void Tfr_CetakSuratPengambilanJaminan::bt_cetakClick()
{
    const QString account = no_rekening->text().trimmed();
    const int row = DBGrid1->currentRow();
    // Without a current row the type stays empty, and the type test further down then refuses the
    // print.
    const QString jenis = row >= 0 && !MyQJaminan.isEmpty() ? MyQJaminan.text(QStringLiteral("jenis")).trimmed() : QString();
    try {
        // The database function works out the penalty of the account as of the system date, not as
        // of the computer's clock.
        const QString denda = GetSQLValue(QStringLiteral("select %1.get_total_denda(%2, %3) AS hasil").arg(DbName, QuotedStr(account), SqlDate(SystemDate)));
        // A blank result counts as no penalty instead of being read as a number.
        const Amount penalty = denda.trimmed().isEmpty() ? Amount() : Amount::fromText(denda.trimmed());
        // Loads the loan again so that the dataset belongs to the account now in the field, even
        // if the text changed after the last load. Any error has been shown by openLoan already.
        if (!openLoan())
            return;
        if (MyQAmbilJaminan.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
            no_rekening->setFocus();
            return;
        }
        // Only a vehicle title or a land certificate has a letter.
        if (jenis != u"BPKB" && jenis != u"SERTIFIKAT") {
            ShowMsg(2, QStringLiteral("Maaf, Surat Pengambilan Jaminan hanya untuk BPKB atau SERTIFIKAT...!"));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bt_cetak->setEnabled(false);
        // Runs on every way out from here, exceptions included. Without it a failed report would
        // leave the wait cursor on and the print button disabled.
        auto restore = qScopeGuard([this] {
            QApplication::restoreOverrideCursor();
            bt_cetak->setEnabled(true);
        });
        // The type test above lets two values through, so anything that is not BPKB is a
        // SERTIFIKAT here and in the branch below.
        zrep::ReportEngine engine = PrepareReport(jenis == u"BPKB" ? QStringLiteral("RvPengambilanBPKB.zrpt") : QStringLiteral("RvPengambilanSertifikat.zrpt"));
        auto text = [this](const char* name) { return MyQJaminan.text(QString::fromLatin1(name)); };
        // Fetches one column of one row by its key. Table and column names are literals from this
        // function; the value comes from data and is therefore quoted.
        auto lookup = [](const char* table, const char* name, const char* key, const QString& value) {
            return GetSQLValue(QStringLiteral("SELECT %1 AS hasil FROM %2.%3 WHERE %4=%5")
                                   .arg(QString::fromLatin1(name), DbName, QString::fromLatin1(table), QString::fromLatin1(key), QuotedStr(value)));
        };
        if (jenis == u"BPKB") {
            engine.setParameter(QStringLiteral("cJenisKendaraan"), lookup("jaminan_jenis_kendaraan", "nm_jenis", "kd_jenis", text("kd_jenis")));
            // Two lookups joined in one parameter: the make, " / " and the type.
            engine.setParameter(QStringLiteral("cMerkType"), lookup("jaminan_merk_kendaraan", "nm_merk", "kd_merk", text("kd_merk"))
                                                                 + QStringLiteral(" / ")
                                                                 + lookup("jaminan_type_kendaraan", "nm_type", "kd_type", text("kd_type")));
            engine.setParameter(QStringLiteral("cNoPolisi"), text("no_polisi"));
            engine.setParameter(QStringLiteral("cNoRangka"), text("no_rangka"));
            engine.setParameter(QStringLiteral("cNoMesin"), text("no_mesin"));
            engine.setParameter(QStringLiteral("cNoBPKB"), text("nomor_bpkb"));
            engine.setParameter(QStringLiteral("cTahunWarna"), text("tahun") + QStringLiteral(" / ") + text("warna"));
            engine.setParameter(QStringLiteral("cAtasNama"), text("nama_bpkb"));
        } else {
            const QString shm = text("no_shm").trimmed(), shgb = text("no_shgb").trimmed(), ajb = text("no_ajb").trimmed();
            // The first number present wins, in the order shm, shgb, ajb. With shm empty, shgb
            // "123" and ajb "9" the letter says "HAK GUNA BANGUNAN No. 123"; with none of them the
            // parameter is empty.
            engine.setParameter(QStringLiteral("cSertifikat"), !shm.isEmpty()    ? QStringLiteral("HAK MILIK No. ") + shm
                                                               : !shgb.isEmpty() ? QStringLiteral("HAK GUNA BANGUNAN No. ") + shgb
                                                               : !ajb.isEmpty()  ? QStringLiteral("AKTA JUAL BELI No. ") + ajb
                                                                                 : QString());
            engine.setParameter(QStringLiteral("cAtasNama"), text("nama_pemilik_sertifikat"));
            engine.setParameter(QStringLiteral("cSuratUkur"), text("no_surat_ukur"));
            engine.setParameter(QStringLiteral("cPropinsi"), text("propinsi_sertifikat"));
            engine.setParameter(QStringLiteral("cKabKota"), text("kota_sertifikat"));
            engine.setParameter(QStringLiteral("cKec"), text("kecamatan_sertifikat"));
            engine.setParameter(QStringLiteral("cKel"), text("kelurahan_sertifikat"));
            engine.setParameter(QStringLiteral("cLuasTanah"), text("luas_tanah") + QStringLiteral(" m2"));
        }
        engine.setParameter(QStringLiteral("cTGL"), LongDateId(SystemDate));
        engine.setParameter(QStringLiteral("cKota"), CompanyCity);
        // The penalty goes in as an amount and as words, both from the same value, so they cannot
        // disagree.
        engine.setParameter(QStringLiteral("cSaldoDenda"), rules::PenaltyLine(penalty, AmountToWords(penalty, true)));
        engine.setParameter(QStringLiteral("NamaPT"), GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString()));
        // The address, the name of the office head below and the number series all follow the
        // office of the logged-in user, which for a central user need not be the office of the
        // loan.
        engine.setParameter(QStringLiteral("AlamatPT1"),
                            GetSQLValue(QStringLiteral("SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) AS hasil FROM %1.setup WHERE "
                                                       "cabang_id=%2 LIMIT 1")
                                            .arg(DbAcc, QuotedStr(LoginKodeKantor))));
        engine.setParameter(QStringLiteral("NamaPC"), lookup("app_kode_kantor", "nama_pimpinan", "kode_kantor", LoginKodeKantor));
        // Only the loan query goes in as a dataset; the fields of the collateral document were
        // passed as parameters above.
        engine.addDataset(QStringLiteral("RvAmbilJaminan"), MyQAmbilJaminan);
        const QString initials = GetParam(QStringLiteral("INISIAL_QLN"), QString());
        // The check box decides which preview window is obtained, and the same state decides at
        // the end whether that window is discarded.
        Tfr_FormPreview* preview = Tfr_FormPreview::Obtain(chk_multi_window->isChecked());
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        preview->bt_export_xls->setEnabled(false);
        // Takes off the wait cursor while the user works in the preview. The matching call after
        // it puts one back, so that the scope guard finds a cursor to remove.
        QApplication::restoreOverrideCursor();
        // The number is not known until the preview asks for it, so the letter number is set in
        // the callback. Each office has its own series, because its code is part of the series
        // name. The callback holds references to locals such as initials and must not be kept
        // beyond this call.
        PreviewNumberedLetter(*preview, engine, QStringLiteral("NO_AMBIL_JAMINAN") + LoginKodeKantor, [&](zrep::ReportEngine& e, qint64 n) {
            e.setParameter(QStringLiteral("cNomorSurat"),
                           rules::PickUpLetterNumber(n, initials, LoginKodeKantor, RomanMonth(SystemDate.month()), SystemDate));
        });
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A Multi Window preview is this letter's own.
        if (chk_multi_window->isChecked())
            preview->deleteLater();
    } catch (const zdb::DbError& e) {
        // The scope guard has already run when a handler starts, so the message appears with the
        // normal cursor and the print button enabled again.
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}
