// The package dialog's document operations: each add or correction opens
// the entry dialog of its kind, presets it, checks whether the document
// may still change, and on OK writes the document's working row (with its
// SLIK and APOLO working rows for a vehicle title or a certificate). Every
// write is checked: a row the server refused is shown and the operation
// stops, so the list never shows as done what was not written.

#include "collateral/EntryAssetBPKB.h"
#include "collateral/EntryAssetDokumen2.h"
#include "collateral/EntryAssetEmas.h"
#include "collateral/EntryAssetSertifikat.h"
#include "core/AddMemo.h"
#include "customer/CodeInputs.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"

#include <memory>

namespace rules = collateral::rules;
using rules::ColumnValue;

namespace {

QString packageVerificationSetting() { return GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString()); }

// The comparison is exact after trimming: any other text, the empty one included, gives false.
// Each entry dialog of this file turns the answer into the index of cb_verifikasi, 1 for true and
// 0 for false, and a correction lets true override the stored flag.
bool verifiedOnEntry() { return packageVerificationSetting().trimmed() == u"OTOMATIS"; }

// The entry dialog of a vehicle title or a certificate on the package's
// document table; one of `bpkb` and `cert` points to it.
std::unique_ptr<DocumentEntryDialog> entryOfKind(QWidget* owner, bool title, Tfr_EntryAssetBPKB*& bpkb, Tfr_EntryAssetSertifikat*& cert,
                                                 const QString& documents)
{
    // The returned pointer owns the dialog even though `owner` is its Qt parent: deleting it first
    // takes it off the parent's child list, so it is not deleted twice. `bpkb` or `cert` is valid
    // only while that pointer lives. The one not chosen is left untouched, so the caller must
    // start both at null.
    std::unique_ptr<DocumentEntryDialog> dialog;
    if (title)
        dialog.reset(bpkb = new Tfr_EntryAssetBPKB(owner));
    else
        dialog.reset(cert = new Tfr_EntryAssetSertifikat(owner));
    dialog->nm_table->setText(documents);
    return dialog;
}

// Decides whether an add or a correction also writes the SLIK and APOLO working rows. "MASUK" and
// "WAITING" give true; a package with status "PINJAM" gives false, and its regulator rows stay as
// they are.
bool regulatorRowsKept(const QString& status)
{
    const QString s = status.trimmed();
    return s == u"MASUK" || s == u"WAITING";
}

}  // namespace

bool Tfr_EntryAssetDokumen2::writeWorking(const QString& sql, const std::vector<ColumnValue>& values, const QVariantMap& keys)
{
    // Values are bound by position as v0, v1 and so on, so the SQL must be built from the same
    // vector in the same order. The entries of `keys` are bound under their own names and must not
    // be called v0, v1 and the like. True means that the server accepted the statement, not that a
    // row matched.
    zdb::SqlQuery q(MainConnection(), sql);
    for (size_t i = 0; i < values.size(); ++i) {
        // An empty input is the empty text, never NULL: the regulator rows'
        // texts are NOT NULL.
        const QVariant& v = values[i].second;
        // Only texts pass through TextValue; dates and numbers are bound with their own type.
        q.bindValue(QStringLiteral("v%1").arg(i), v.typeId() == QMetaType::QString ? QVariant(entryui::TextValue(v.toString())) : v);
    }
    for (auto it = keys.begin(); it != keys.end(); ++it)
        q.bindValue(it.key(), it.value());
    if (q.exec())
        return true;
    // Kept in the failure log as every failed statement is, and told: the
    // document is not in the package.
    try {
        LogFailedStatement(q.finalSql(), q.errorText());
    } catch (const zdb::DbError&) {
        // The log is lost with it; the refusal is still shown.
    }
    ShowMsg(2, q.errorText());
    return false;
}

bool Tfr_EntryAssetDokumen2::selectCurrent(zdb::SqlQuery& list, zgrid::DataGrid* grid)
{
    // Puts the list on the row marked in the grid, so that the caller's later list.text() calls
    // read that document. An empty list has no row to stand on and must be turned away before
    // setRecNo.
    if (list.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return false;
    }
    const int row = grid->currentRow();
    // The grid's row number is used as the record number, so the grid has to show the list in its
    // own order. A row out of range falls back to the first: in a list of three, 2 stays 2, while
    // -1 or 3 becomes 0.
    list.setRecNo(row >= 0 && row < list.rowCount() ? row : 0);
    return true;
}

// The button's caption carries the state: it has to match "Lihat" to the letter, so a changed or
// translated caption would open the correction for editing.
bool Tfr_EntryAssetDokumen2::lookOnly(const QPushButton* correction) const { return correction->text() == u"Lihat"; }

void Tfr_EntryAssetDokumen2::hideOtherKinds(std::initializer_list<int> tabs)
{
    // Tabs are only hidden here, never shown again, so repeating a call changes nothing. The
    // callers leave the tab of other documents out, as it may accompany each kind.
    for (int t : tabs)
        PageControl1->setTabVisible(t, false);
}

bool Tfr_EntryAssetDokumen2::writeRegulatorRows(DocumentEntryDialog& d, const QString& agunanId, bool add, bool apolo)
{
    // Builds both regulator rows from the dialog's inputs plus what the package header supplies,
    // writes SLIK first and APOLO only when that succeeded. False means that a message has been
    // shown and the caller must stop.
    const QString office = kode_kantor->text().trimmed();
    const QString account = no_rekening->text().trimmed();
    QString branch, cif;
    // Both lookups come before the first write, so a failed one leaves the SLIK and APOLO tables
    // unchanged. Without a loan account `cif` stays empty, and writeWorking binds it as the empty
    // text.
    try {
        branch = LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), office,
                            QStringLiteral("sandi_cabang"));
        if (!account.isEmpty())
            cif = LookupText(DbName + QStringLiteral(".kredit"), QStringLiteral("no_rekening"), account, QStringLiteral("nasabah_id"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    // The `write` step below inserts the key columns after the first element, so each row needs at
    // least one element by then. The branch code ensures this for both: it is appended to the SLIK
    // row and put in front of the APOLO row.
    std::vector<ColumnValue> slik = d.slikColumns();
    slik.push_back({QStringLiteral("kode_kantor_cabang"), branch});
    std::vector<ColumnValue> apoloRow = d.apoloColumns();
    apoloRow.insert(apoloRow.begin(), {QStringLiteral("sandi_kantor"), branch});
    // A correction changes the package's own row (its list's first); a
    // package without one yet, like an add, gets it inserted.
    auto write = [&](const QString& table, std::vector<ColumnValue> row, zdb::SqlQuery& list, bool adding, const QString& idColumn,
                     const std::vector<ColumnValue>& keys, const QStringList& kept) {
        // `row` is a copy, so the added keys do not reach the outer vectors. The keys go in on an
        // insert only; a correction leaves the collateral id, the account and, for SLIK, the cif
        // and operasi_data of the existing row as they are.
        if (adding || list.isEmpty()) {
            row.insert(row.begin() + 1, keys.begin(), keys.end());
            if (!writeWorking(rules::UpsertSql(table, row, kept), row))
                return false;
        } else {
            list.first();
            // The row is found by the id and account read from the list, not by those of the
            // dialog or header. If it was stored under account A and the header now says B, k2 is
            // still A and the row is found.
            if (!writeWorking(rules::UpdateSql(table, row, idColumn + QStringLiteral("=:k1 AND no_rekening=:k2")), row,
                              {{QStringLiteral("k1"), list.text(idColumn)}, {QStringLiteral("k2"), list.text(QStringLiteral("no_rekening"))}}))
                return false;
        }
        // Reopened at once, so that a later correction in the same showing finds the list filled
        // and updates the row instead of inserting another.
        openList(list);
        return true;
    };
    if (!write(tables_.slik, slik, MyQSLIK, add, QStringLiteral("kode_register_agunan"),
               {{QStringLiteral("kode_register_agunan"), agunanId},
                {QStringLiteral("no_rekening"), account},
                {QStringLiteral("cif"), cif},
                {QStringLiteral("operasi_data"), QStringLiteral("C")}},
               rules::kSlikKeyColumns))
        return false;
    // Without `apolo` the SLIK result alone counts and the method ends with true.
    return !apolo
        || write(tables_.apolo, apoloRow, MyQAPOLO, add, QStringLiteral("no_agunan"),
                 {{QStringLiteral("no_agunan"), agunanId}, {QStringLiteral("no_rekening"), account}}, rules::kApoloKeyColumns);
}

// ---------------------------------------------------------------- titles and certificates

void Tfr_EntryAssetDokumen2::addTitleOrCertificate(bool title)
{
    // Runs in a fixed order: guards, presets, the modal dialog, the document row, the regulator
    // rows, then the tabs. Nothing is written to the working tables before the dialog closes with
    // Tag 2. A package holds one title or one certificate per list, so a list with a row refuses
    // the add before any dialog is built.
    zdb::SqlQuery& list = title ? MyQAssetBPKB : MyQAssetSertifikat;
    if (!list.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf hanya diijinkan 1 Data...!"));
        return;
    }
    // The office is stored in the document row, and writeRegulatorRows looks up the branch code
    // with it, so it must be known before the entry starts.
    if (kode_kantor->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf Kode Kantor tidak boleh kosong...!"));
        return;
    }
    // Both start at null and entryOfKind sets one. From here on a non-null `bpkb` means a vehicle
    // title, and otherwise `cert` is the one to use.
    Tfr_EntryAssetBPKB* bpkb = nullptr;
    Tfr_EntryAssetSertifikat* cert = nullptr;
    const auto dialog = entryOfKind(this, title, bpkb, cert, tables_.documents);
    DocumentEntryDialog& d = *dialog;
    d.setWindowTitle(title ? QStringLiteral("Tambah Data Jaminan BPKB") : QStringLiteral("Tambah Data Jaminan Sertifikat"));
    d.tgl_register->setDate(SystemDate);
    d.tgl_register->setEnabled(false);
    // The location is preselected from the office of the logged-in user, not from the package's
    // office in kode_kantor.
    docentry::SelectKey(d.cb_lokasi_jaminan, LoginKodeKantor);
    docentry::SelectKey(d.cb_krejenisagunan, QStringLiteral("8"));
    docentry::SelectKey(d.cb_kreikatanagunan, QStringLiteral("z"));
    for (QLineEdit* e : {d.persen_dijamin, d.jml_taksasi_agunan, d.jml_njop, d.jml_harga_pasar, d.jml_apht})
        savingsui::SetAmount(e, Amount());
    // The input starts as "NEW" and is read back only after OK. What it holds then becomes the
    // row's no_reff and the key of its SLIK and APOLO rows.
    d.agunan_id->setText(QStringLiteral("NEW"));
    // The row's id is requested before the dialog is shown, so a database error ends the add
    // before the user has typed anything. The gold add draws its id only after OK.
    try {
        d.no_id->setText(GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2,'jaminan_dokument') AS hasil")
                                         .arg(DbName, QuotedStr(DbName))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The owner's name, address and city are taken over from the package header as a starting
    // point. Only a title also presets the SLIK owner name and proof of ownership; a certificate
    // fills its own inputs alone.
    if (bpkb) {
        bpkb->nm_bpkb->setText(nama->text());
        bpkb->alamat_bpkb->setPlainText(alamat->toPlainText());
        bpkb->kota_bpkb->setText(kota->text());
        for (QDateEdit* date : {bpkb->tgl_exp_pajak, bpkb->tgl_exp_stnk, bpkb->tgl_sk})
            date->setDate(SystemDate);
        bpkb->tahun1->setText(QString::number(SystemDate.year()));
        d.slik_nama_pemilik->setText(nama->text());
        d.slik_bukti_kepemilikan->setText(QStringLiteral("BPKB"));
    } else {
        cert->nm_sertifikat->setText(nama->text());
        cert->alamat_sertifikat->setPlainText(alamat->toPlainText());
        cert->kota_sertifikat->setText(kota->text());
        for (QDateEdit* date : {cert->tgl_sertifikat, cert->tgl_ajb, cert->tgl_jt_shgb})
            date->setDate(SystemDate);
    }
    for (QDateEdit* date : {d.slik_tgl_pengikatan, d.slik_tgl_penilaian_ljk, d.slik_tgl_penilaian_independen})
        date->setDate(SystemDate);
    // The handler is called directly because setCurrentIndex signals only a real change: if index
    // 1 were already selected, nothing would run and the inputs depending on the status would keep
    // their earlier state.
    d.slik_status_agunan->setCurrentIndex(1);
    d.slik_status_agunanChange();
    // The user cannot choose the flag while adding; the setting decides it, index 1 under
    // "OTOMATIS" and index 0 otherwise.
    d.cb_verifikasi->setEnabled(false);
    d.cb_verifikasi->setCurrentIndex(verifiedOnEntry() ? 1 : 0);
    d.MarkFieldsFilled();
    // Cleared just before the dialog runs, so that a 2 found afterwards can only come from this
    // showing. Every other value counts as cancelled.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;

    const QString agunanId = d.agunan_id->text().trimmed();
    std::vector<ColumnValue> row = {{QStringLiteral("id"), d.no_id->text().trimmed()},
                                    {QStringLiteral("no_reff"), agunanId},
                                    {QStringLiteral("jenis"), title ? QStringLiteral("BPKB") : QStringLiteral("SERTIFIKAT")}};
    // `true` marks an add for the certificate's columns; the correction passes false. The dialog's
    // columns follow the three identifying ones, and office and account come last from the package
    // header.
    const auto columns = bpkb ? bpkb->documentColumns() : cert->documentColumns(true);
    row.insert(row.end(), columns.begin(), columns.end());
    row.push_back({QStringLiteral("kode_kantor"), kode_kantor->text().trimmed()});
    row.push_back({QStringLiteral("no_rekening_agunan"), no_rekening->text().trimmed()});
    // The same vector builds the statement and supplies the values. Changing it between the two
    // uses would shift the placeholders against their values.
    if (!writeWorking(rules::InsertSql(tables_.documents, row), row))
        return;
    // The list is reopened before the regulator rows are written, so the new document is already
    // shown when that step runs, and a second add of this kind is refused from now on.
    openList(list);
    listRefreshed();
    // The regulator rows of a registration; a document lent, released or
    // returned reports nothing new. Both kinds keep their APOLO row.
    if (regulatorRowsKept(status->currentText()) && !agunanId.isEmpty())
        if (!writeRegulatorRows(d, agunanId, true, true))
            return;
    // A title hides the certificate and gold tabs, a certificate the title and gold tabs; the
    // document's own tab and that of the other documents remain.
    hideOtherKinds(title ? std::initializer_list<int>{TabSertifikat, TabEmas} : std::initializer_list<int>{TabBpkb, TabEmas});
    setTag(1);
}

bool Tfr_EntryAssetDokumen2::documentLocked(const zdb::SqlQuery& row, bool title)
{
    // True means locked, and the reason has already been shown, so callers add no message. The
    // loan is checked before the verification flag, and a disbursed loan locks in the verification
    // mode too.
    const QString agunanId = row.text(QStringLiteral("agunan_id")).trimmed();
    try {
        // A document without a collateral id cannot be tied to a loan, so only its verification
        // flag is checked.
        if (!agunanId.isEmpty()) {
            zdb::SqlQuery loan(MainConnection(), QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE agunan_id1=:a OR agunan_id2=:a OR "
                                                                "agunan_id3=:a OR agunan_id4=:a OR agunan_id5=:a LIMIT 1")
                                                     .arg(DbName));
            // One bound value serves all five comparisons, since a loan may name this collateral
            // in any of its five agunan_id columns.
            loan.bindValue(QStringLiteral("a"), agunanId);
            loan.openOrThrow();
            if (!loan.isEmpty()) {
                const QString account = loan.text(QStringLiteral("no_rekening")).trimmed();
                zdb::SqlQuery paid(MainConnection(),
                                   QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kretrans WHERE no_rekening=:r AND my_kode_trans=100")
                                       .arg(DbName));
                paid.bindValue(QStringLiteral("r"), account);
                paid.openOrThrow();
                // COUNT returns one row even when nothing matches, so the number can be read
                // without an isEmpty check. Zero means that the loan exists but is not paid out
                // yet, and the check goes on to the verification flag.
                if (paid.integer(QStringLiteral("hasil")) != 0) {
                    ShowMsg(2, title ? QStringLiteral("Maaf, Data sudah Go Live (Cair), dan tidak dapat dikoreksi...!")
                                     : QStringLiteral("Maaf, Data (") + account
                                           + QStringLiteral(") sudah Go Live (Cair), dan tidak dapat dikoreksi...!"));
                    return true;
                }
            }
        }
    } catch (const zdb::DbError& e) {
        // A check that could not be made counts as locked, so a database error never opens a
        // document for changes.
        ShowMsg(2, e.message());
        return true;
    }
    // All three conditions must hold. Flag "1" in mode 0 under "MANUAL" locks the document; the
    // same flag in mode 1, or under "OTOMATIS", does not.
    if (row.text(QStringLiteral("verifikasi")).trimmed() == u"1" && DokumenVerifyMode != 1
        && GetParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString()).trimmed() == u"MANUAL") {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah diverifikasi, tidak dapat dikoreksi !"));
        return true;
    }
    return false;
}

namespace {

// A lent title or certificate: only the papers the bank holds can go with
// it. The stored document tells which (ticked "Y") and whether each is the
// original or a copy.
void heldPapersOnly(DocumentEntryDialog& d, Tfr_EntryAssetBPKB* bpkb, Tfr_EntryAssetSertifikat* cert, const zdb::SqlQuery& row)
{
    // Reads the document from the register's own table in DbAcc, not from the working table, found
    // by package number and collateral id together. The boxes are only enabled or disabled here;
    // their ticks are left alone.
    try {
        zdb::SqlQuery stored(MainConnection(), QStringLiteral("SELECT * FROM %1.jaminan_dokument WHERE no_reff=:r AND agunan_id=:a LIMIT 1").arg(DbAcc));
        stored.bindValue(QStringLiteral("r"), row.text(QStringLiteral("no_reff")));
        stored.bindValue(QStringLiteral("a"), row.text(QStringLiteral("agunan_id")));
        stored.openOrThrow();
        // With no stored document the boxes and the remark stay as the dialog's load left them.
        if (stored.isEmpty())
            return;
        // `flag` must be a column name of jaminan_dokument that also exists with the prefix
        // "asli_". For "ajb", a "Y" in ajb enables the box and a "2" in asli_ajb selects index 1;
        // any other value, an empty one included, selects index 0.
        auto held = [&stored](QCheckBox* box, QComboBox* asli, const char* flag) {
            const QString paper = QString::fromLatin1(flag);
            box->setEnabled(stored.text(paper).trimmed() == u"Y");
            // "1" original (first in the list), "2" copy.
            asli->setCurrentIndex(stored.text(QStringLiteral("asli_") + paper).trimmed() == u"2" ? 1 : 0);
        };
        if (bpkb) {
            // The column names differ from the widget names in places: the faktur box follows
            // faktur_pemilik, and flg_roya further down follows surat_roya.
            held(bpkb->blanko, bpkb->cb_asli_blanko, "blanko");
            held(bpkb->faktur, bpkb->cb_asli_faktur, "faktur_pemilik");
            held(bpkb->kwitansi, bpkb->cb_asli_kwitansi, "kwitansi_jb");
            held(bpkb->trayek, bpkb->cb_asli_trayek, "sk_trayek");
        } else {
            held(cert->flg_ajb, cert->cb_asli_ajb, "ajb");
            held(cert->flg_imb, cert->cb_asli_imb, "imb");
            held(cert->flg_sppt, cert->cb_asli_sppt, "sppt");
            held(cert->flg_skmht, cert->cb_asli_skmht, "skmht");
            held(cert->flg_denah, cert->cb_asli_denah, "gambar_denah");
            held(cert->flg_roya, cert->cb_asli_roya, "surat_roya");
            held(cert->flg_sht, cert->cb_asli_sht, "sht");
            held(cert->flg_stts, cert->cb_asli_stts, "stts");
            held(cert->flg_ssb, cert->cb_asli_ssb, "ssb");
        }
        d.lainnya->setPlainText(stored.text(QStringLiteral("lain_lain")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

}  // namespace

void Tfr_EntryAssetDokumen2::correctTitleOrCertificate(bool title)
{
    // Loads the selected row into the entry dialog, narrows what may be changed, and on OK updates
    // the row by its id. `list` must stay on the selected row until the update has read that id,
    // so it is reopened only near the end.
    zdb::SqlQuery& list = title ? MyQAssetBPKB : MyQAssetSertifikat;
    QPushButton* correction = title ? bt_koreksi : bt_koreksi2;
    if (!selectCurrent(list, title ? DBGrid1 : DBGrid2))
        return;
    Tfr_EntryAssetBPKB* bpkb = nullptr;
    Tfr_EntryAssetSertifikat* cert = nullptr;
    const auto dialog = entryOfKind(this, title, bpkb, cert, tables_.documents);
    DocumentEntryDialog& d = *dialog;
    d.setWindowTitle(title ? QStringLiteral("Koreksi Data Jaminan BPKB") : QStringLiteral("Koreksi Data Jaminan SERTIFIKAT"));
    if (lookOnly(correction))
        d.showAllOffices();
    // The state of the add button tells whether the package is open for editing, so the mode that
    // switches that button also steers how the dialog loads the document.
    const bool editMode = (title ? bt_tambah : bt_tambah2)->isEnabled();
    if (bpkb)
        bpkb->load(list, editMode);
    else
        cert->load(list, editMode);
    const QString stored = list.text(QStringLiteral("verifikasi")).trimmed();
    // Under "OTOMATIS" the dialog shows the document as verified even when the stored flag is "0".
    // Otherwise "1" gives index 1 and anything else index 0.
    d.cb_verifikasi->setCurrentIndex(verifiedOnEntry() ? 1 : (stored == u"1" ? 1 : 0));
    d.cb_verifikasi->setEnabled(DokumenVerifyMode == 1);
    // The package's SLIK and APOLO rows (one each), as the save stores them.
    d.slik_status_agunan->setCurrentIndex(1);
    if (!MyQSLIK.isEmpty()) {
        MyQSLIK.first();
        d.loadSlik(MyQSLIK);
    }
    d.slik_status_agunanChange();
    if (!MyQAPOLO.isEmpty()) {
        MyQAPOLO.first();
        d.loadApolo(MyQAPOLO);
    }
    // For a lent package the identity inputs are switched off first, then heldPapersOnly enables
    // just the boxes of the papers on record.
    if (status->currentText().trimmed() == u"PINJAM") {
        // Only the papers the bank holds can be lent: the identity stays.
        for (QWidget* w : bpkb ? bpkb->identityInputs() : cert->identityInputs())
            w->setEnabled(false);
        if (bpkb) {
            bpkb->no_faktur->setEnabled(false);
            bpkb->grp_sk->setEnabled(false);
            bpkb->inc_bpkb->show();
        } else {
            cert->inc_sertifikat->show();
        }
        heldPapersOnly(d, bpkb, cert, list);
    }
    // Has to come after the lending step: that one enables boxes, and makeViewOnly must have the
    // last word over them. The check also runs when the user only wants to look, so its message
    // can appear then as well.
    const bool locked = documentLocked(list, title);
    if (locked || lookOnly(correction) || viewOnly_) {
        d.makeViewOnly();
        // The verification looks at a document and sets its flag only.
        if (!locked && !viewOnly_ && DokumenVerifyMode == 1) {
            // Only the look-only state given by the button's caption can be lifted this way. With
            // caption "Lihat", viewOnly_ false and mode 1, the flag and the save button work
            // again; a lock from documentLocked or viewOnly_ stays complete.
            d.cb_verifikasi->setEnabled(true);
            d.bt_save->setEnabled(true);
        }
    }
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;

    // A copy that is extended below. The row's id, no_reff and jenis are not added here, in
    // contrast to an add; office and account are written again, as the header may have changed
    // meanwhile.
    auto columns = bpkb ? bpkb->documentColumns() : cert->documentColumns(false);
    columns.push_back({QStringLiteral("kode_kantor"), kode_kantor->text().trimmed()});
    columns.push_back({QStringLiteral("no_rekening_agunan"), no_rekening->text().trimmed()});
    if (bpkb)
        columns.push_back({QStringLiteral("inc_bpkb"), rules::YesNo(bpkb->inc_bpkb->isChecked())});
    columns.push_back({QStringLiteral("verifikasi"), d.cb_verifikasi->currentText()});
    if (!writeWorking(rules::UpdateSql(tables_.documents, columns, QStringLiteral("id=:id")), columns,
                      {{QStringLiteral("id"), list.text(QStringLiteral("id"))}}))
        return;
    // The `false` asks for an update of the package's existing regulator rows. The collateral id
    // passed along is used only if a list is still empty and its row has to be inserted.
    if (regulatorRowsKept(status->currentText()))
        if (!writeRegulatorRows(d, d.agunan_id->text().trimmed(), false, true))
            return;
    openList(list);
    listRefreshed();
    hideOtherKinds(title ? std::initializer_list<int>{TabSertifikat, TabEmas} : std::initializer_list<int>{TabBpkb, TabEmas});
    setTag(1);
}

void Tfr_EntryAssetDokumen2::removeDocument(zdb::SqlQuery& list, zgrid::DataGrid* grid)
{
    // Serves titles, certificates and gold. All refusals come before the question to the user, and
    // the document row is deleted before its regulator rows.
    if (!selectCurrent(list, grid))
        return;
    // Stricter than documentLocked: a verified document cannot be removed whatever the setting
    // says, and not in the verification mode either.
    if (list.text(QStringLiteral("verifikasi")).trimmed() == u"1") {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah diverifikasi, tidak dapat dihapus !"));
        return;
    }
    // A document stored in the package leaves it only through the
    // register; one this showing added goes with its regulator rows.
    const QString noReff = list.text(QStringLiteral("no_reff")).trimmed();
    // On a registration packageNoReff is empty and this check does not apply. When correcting
    // package "A12", a row with no_reff "A12" is refused, while one with another number, added in
    // this showing, may go.
    if (!packageNoReff.isEmpty() && noReff == packageNoReff) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah tersimpan, tidak dapat dihapus !"));
        return;
    }
    // Kind 3 asks a question and returns the answer, unlike kind 2, which only informs.
    if (!ShowMsg(3, QStringLiteral("Yakin menghapus data ini ?")))
        return;
    const QString agunanId = list.text(QStringLiteral("agunan_id")).trimmed();
    if (!writeWorking(QStringLiteral("DELETE FROM %1 WHERE id=:id").arg(tables_.documents), {},
                      {{QStringLiteral("id"), list.text(QStringLiteral("id"))}}))
        return;
    // With an empty id both statements would match every regulator row that has an empty key, so
    // they run only for a document that has one.
    if (!agunanId.isEmpty()) {
        if (!writeWorking(QStringLiteral("DELETE FROM %1 WHERE kode_register_agunan=:a").arg(tables_.slik), {},
                          {{QStringLiteral("a"), agunanId}})
            || !writeWorking(QStringLiteral("DELETE FROM %1 WHERE no_agunan=:a").arg(tables_.apolo), {}, {{QStringLiteral("a"), agunanId}}))
            return;
    }
    // Up to three working tables have changed, so all lists are read again rather than only the
    // one passed in.
    refreshLists();
    setTag(1);
}

// `true` stands for a vehicle title and `false` for a certificate in the shared add and correction
// methods.
void Tfr_EntryAssetDokumen2::bt_tambahClick() { addTitleOrCertificate(true); }
void Tfr_EntryAssetDokumen2::bt_koreksiClick() { correctTitleOrCertificate(true); }
void Tfr_EntryAssetDokumen2::bt_hapusClick() { removeDocument(MyQAssetBPKB, DBGrid1); }
void Tfr_EntryAssetDokumen2::bt_tambah2Click() { addTitleOrCertificate(false); }
void Tfr_EntryAssetDokumen2::bt_koreksi2Click() { correctTitleOrCertificate(false); }
void Tfr_EntryAssetDokumen2::bt_hapus2Click() { removeDocument(MyQAssetSertifikat, DBGrid2); }
// Gold is shown in DBGrid4 and the other documents in DBGrid3, the reverse of their tab order
// (TabEmas 2, TabLain 3).
void Tfr_EntryAssetDokumen2::bt_hapus_emasClick() { removeDocument(MyQAssetEmas, DBGrid4); }

// ---------------------------------------------------------------- gold

QString Tfr_EntryAssetDokumen2::proposeGoldId()
{
    // Expands the configured template for the package's office and the business date, then
    // continues the highest number in use. Database errors are thrown, so the caller has to catch
    // them.
    const rules::NotaryCodeShape shape = rules::GoldIdShape(
        GetSetting(QStringLiteral("APP"), QStringLiteral("APP_TEMPLATE_AGUNAN_ID"), QString()), kode_kantor->text(), SystemDate);
    // Position 0 means that the expanded template has no running number; it is then the complete
    // id and no query is needed.
    if (shape.position == 0)
        return shape.expanded;
    // The highest number among the collateral records and the ids this
    // package has given out already.
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT SUBSTR(agunan_id,%3,%4) AS hasil FROM %1.kre_agunan WHERE agunan_id LIKE :pola UNION ALL "
                                   "SELECT SUBSTR(agunan_id,%3,%4) AS hasil FROM %2 WHERE agunan_id LIKE :pola ORDER BY hasil DESC LIMIT 1")
                        .arg(DbName, tables_.documents, QString::number(shape.position), QString::number(shape.width)));
    // The one value fills both LIKE conditions. The number parts are sorted as text, which agrees
    // with their numeric order as long as they are zero-padded to the same width: "0012" comes
    // before "0009" in the descending sort, so LIMIT 1 returns "0012".
    q.bindValue(QStringLiteral("pola"), shape.likePattern);
    q.openOrThrow();
    // When no id matches the pattern yet, an empty last number is handed on.
    return rules::GoldIdAfter(shape, q.isEmpty() ? QString() : q.text(QStringLiteral("hasil")));
}

void Tfr_EntryAssetDokumen2::bt_tambah_emasClick()
{
    // There is no limit of one item as for titles and certificates: a package can hold several
    // gold items. That is why proposeGoldId also looks at the ids in the working table.
    auto dialog = std::make_unique<Tfr_EntryAssetEmas>(this);
    Tfr_EntryAssetEmas& d = *dialog;
    d.setWindowTitle(QStringLiteral("Tambah Data Jaminan EMAS"));
    d.nm_table->setText(tables_.documents);
    d.nm_pemilik_agunan->setText(nama->text());
    d.alamat->setText(alamat->toPlainText());
    d.status_bukti_kepemilikan->setText(QStringLiteral("SERTIFIKAT"));
    d.cb_verifikasi->setCurrentIndex(verifiedOnEntry() ? 1 : 0);
    try {
        d.agunan_id->setText(proposeGoldId());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    // The id is drawn after OK, so a cancelled entry takes no number from the counter. It serves
    // as the row's no_reff too, whereas titles and certificates use the collateral id there.
    QString id;
    try {
        id = NextCounter(QStringLiteral("NO_ID"), true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The package's office and the business date go with the item: its
    // collateral id is drawn for that office when the package is saved.
    const std::vector<ColumnValue> row = {
        {QStringLiteral("id"), id},
        {QStringLiteral("no_reff"), id},
        {QStringLiteral("jenis"), QStringLiteral("EMAS")},
        {QStringLiteral("no_seri"), d.no_seri->text().trimmed()},
        {QStringLiteral("jenis_emas"), d.cb_jenis_emas->currentText()},
        {QStringLiteral("karat"), savingsui::AmountOf(d.jml_karat).toSql(2)},
        {QStringLiteral("berat"), savingsui::AmountOf(d.jml_gram).toSql(2)},
        {QStringLiteral("harga_pasar"), savingsui::AmountOf(d.harga_pasar).toSql(2)},
        {QStringLiteral("harga_taksasi"), savingsui::AmountOf(d.harga_taksasi).toSql(2)},
        {QStringLiteral("verifikasi"), d.cb_verifikasi->currentText()},
        {QStringLiteral("agunan_id"), d.agunan_id->text().trimmed()},
        {QStringLiteral("kode_kantor"), kode_kantor->text().trimmed()},
        {QStringLiteral("tgl_register"), SystemDate},
    };
    if (!writeWorking(rules::InsertSql(tables_.documents, row), row))
        return;
    openList(MyQAssetEmas);
    listRefreshed();
    hideOtherKinds({TabBpkb, TabSertifikat});
    setTag(1);
}

void Tfr_EntryAssetDokumen2::bt_koreksi_emasClick()
{
    if (!selectCurrent(MyQAssetEmas, DBGrid4))
        return;
    auto dialog = std::make_unique<Tfr_EntryAssetEmas>(this);
    Tfr_EntryAssetEmas& d = *dialog;
    // A reference to the live list, not a copy. The update further down still reads the id through
    // it, so the list may be reopened only after that.
    const zdb::SqlQuery& row = MyQAssetEmas;
    d.setWindowTitle(QStringLiteral("Koreksi Data Jaminan EMAS"));
    d.nm_table->setText(tables_.documents);
    d.no_id->setText(row.text(QStringLiteral("id")));
    d.agunan_id->setText(row.text(QStringLiteral("agunan_id")));
    d.no_seri->setText(row.text(QStringLiteral("no_seri")));
    // A kind missing from the combo box gives -1 from findText, which leaves the box without a
    // selection.
    d.cb_jenis_emas->setCurrentIndex(d.cb_jenis_emas->findText(row.text(QStringLiteral("jenis_emas")).trimmed()));
    savingsui::SetAmount(d.jml_karat, row.amount(QStringLiteral("karat")));
    savingsui::SetAmount(d.jml_gram, row.amount(QStringLiteral("berat")));
    savingsui::SetAmount(d.harga_pasar, row.amount(QStringLiteral("harga_pasar")));
    savingsui::SetAmount(d.harga_taksasi, row.amount(QStringLiteral("harga_taksasi")));
    // Owner, address and proof of ownership are shown for information: they come from the package
    // header and a fixed text, and the update below does not write them.
    d.nm_pemilik_agunan->setText(nama->text());
    d.alamat->setText(alamat->toPlainText());
    d.status_bukti_kepemilikan->setText(QStringLiteral("SERTIFIKAT"));
    const QString stored = row.text(QStringLiteral("verifikasi")).trimmed();
    d.cb_verifikasi->setCurrentIndex(verifiedOnEntry() ? 1 : (stored == u"1" ? 1 : 0));
    d.cb_verifikasi->setEnabled(DokumenVerifyMode == 1);
    // Looking only: the gold item follows whether this package may lose
    // documents.
    const bool guarded = documentLocked(row, true);
    // `guarded` is kept apart from `locked` because the verification mode may lift a lock that
    // comes from the disabled remove button alone, but not one from documentLocked or viewOnly_.
    const bool locked = guarded || !bt_hapus_emas->isEnabled() || viewOnly_;
    if (locked) {
        // The label is off only while FormActivate runs. The two buttons are set after that call,
        // so that it cannot undo their state.
        d.lbl_view_only->setEnabled(false);
        d.FormActivate();
        d.lbl_view_only->setEnabled(true);
        d.bt_save->setEnabled(false);
        d.bt_cancel->setEnabled(true);
        // The verification looks at the item and sets its flag only.
        if (!guarded && !viewOnly_ && DokumenVerifyMode == 1) {
            d.cb_verifikasi->setEnabled(true);
            d.bt_save->setEnabled(true);
        }
    }
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    // Package number, office and register date are not in the list, so the values given when the
    // item was added remain. Gold has no SLIK or APOLO rows to follow the change.
    const std::vector<ColumnValue> columns = {
        {QStringLiteral("no_seri"), d.no_seri->text().trimmed()},
        {QStringLiteral("jenis_emas"), d.cb_jenis_emas->currentText()},
        {QStringLiteral("karat"), savingsui::AmountOf(d.jml_karat).toSql(2)},
        {QStringLiteral("berat"), savingsui::AmountOf(d.jml_gram).toSql(2)},
        {QStringLiteral("harga_pasar"), savingsui::AmountOf(d.harga_pasar).toSql(2)},
        {QStringLiteral("harga_taksasi"), savingsui::AmountOf(d.harga_taksasi).toSql(2)},
        {QStringLiteral("agunan_id"), d.agunan_id->text().trimmed()},
        {QStringLiteral("verifikasi"), d.cb_verifikasi->currentText()},
    };
    if (!writeWorking(rules::UpdateSql(tables_.documents, columns, QStringLiteral("id=:id")), columns,
                      {{QStringLiteral("id"), row.text(QStringLiteral("id"))}}))
        return;
    openList(MyQAssetEmas);
    listRefreshed();
    hideOtherKinds({TabSertifikat});
    setTag(1);
}

// ---------------------------------------------------------------- other documents

void Tfr_EntryAssetDokumen2::bt_tambah3Click()
{
    auto memo = std::make_unique<Tfr_AddMemo>(this);
    memo->setWindowTitle(QStringLiteral("Tambah Jaminan Lain"));
    // A new entry starts with the text of the marked document, if there is one. Testing for an
    // empty list first keeps selectCurrent from reporting missing data, which is no error when
    // adding.
    if (!MyQAssetLain.isEmpty() && selectCurrent(MyQAssetLain, DBGrid3))
        memo->Memo1->setPlainText(MyQAssetLain.text(QStringLiteral("lain_lain")));
    memo->setTag(0);
    ExecModal(*memo);
    if (memo->Tag() != 2)
        return;
    const std::vector<ColumnValue> row = {{QStringLiteral("id"), 0},
                                          {QStringLiteral("no_reff"), QStringLiteral("1")},
                                          {QStringLiteral("jenis"), QStringLiteral("LAIN")},
                                          {QStringLiteral("lain_lain"), memo->Memo1->toPlainText()}};
    // The list is read again only after a successful write; after a refused one it stays as it
    // was, with the message already shown.
    if (writeWorking(rules::InsertSql(tables_.documents, row), row))
        openList(MyQAssetLain);
}

void Tfr_EntryAssetDokumen2::bt_koreksi3Click()
{
    if (!selectCurrent(MyQAssetLain, DBGrid3))
        return;
    auto memo = std::make_unique<Tfr_AddMemo>(this);
    memo->setWindowTitle(QStringLiteral("Koreksi Jaminan Lain"));
    memo->Memo1->setPlainText(MyQAssetLain.text(QStringLiteral("lain_lain")));
    // With OK disabled the text can still be read, but not confirmed, so the update below is not
    // reached by that button.
    if (lookOnly(bt_koreksi3) || viewOnly_)
        memo->bt_ok->setEnabled(false);
    memo->setTag(0);
    ExecModal(*memo);
    if (memo->Tag() != 2)
        return;
    // The text is the only column that changes; the row is found again by the id of the record
    // that selectCurrent chose.
    const std::vector<ColumnValue> columns = {{QStringLiteral("lain_lain"), memo->Memo1->toPlainText()}};
    if (writeWorking(rules::UpdateSql(tables_.documents, columns, QStringLiteral("id=:id")), columns,
                     {{QStringLiteral("id"), MyQAssetLain.text(QStringLiteral("id"))}}))
        openList(MyQAssetLain);
}

void Tfr_EntryAssetDokumen2::bt_hapus3Click()
{
    if (!selectCurrent(MyQAssetLain, DBGrid3))
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin menghapus data ini ?")))
        return;
    // One statement is enough here, since SLIK and APOLO rows are written for titles and
    // certificates only.
    if (!writeWorking(QStringLiteral("DELETE FROM %1 WHERE id=:id").arg(tables_.documents), {},
                      {{QStringLiteral("id"), MyQAssetLain.text(QStringLiteral("id"))}}))
        return;
    openList(MyQAssetLain);
    setTag(1);
}
