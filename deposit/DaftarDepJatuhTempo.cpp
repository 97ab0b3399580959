/*
 * Shows the rows of a due-list work table and lets the user add or remove deposits in it. The
 * opener supplies the table name and the query text; the grid displays that query, and insert and
 * delete write to the table with their own statements and then reopen the query through refresh.
 * Insert runs two dialogs in turn, one for the payment date and one for the deposit, and copies
 * the chosen deposit's stored figures into a new row. Deposits themselves are only read here.
 */
#include "deposit/DaftarDepJatuhTempo.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/GridSettings.h"
#include "deposit/rules/BreakRequestRules.h"
#include "platform/money/Amount.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <memory>

// Builds the controls but does not open the query, since its text and DueListTable are set by the
// opener afterwards. Insert, delete and refresh need both to be in place.
Tfr_DaftarDepJatuhTempo::Tfr_DaftarDepJatuhTempo(QWidget* parent)
    : Tfr_template(parent), MyQDaftarDepJtTempo(MainConnection())
{
    setObjectName(QStringLiteral("fr_DaftarDepJatuhTempo"));
    setWindowTitle(QStringLiteral("Daftar Deposito Jatuh Tempo"));
    MyQDaftarDepJtTempo.setObjectName(QStringLiteral("MyQDaftarDepJtTempo"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDaftarDepJtTempo);
    const auto money = zgrid::CellFormat::Amount;
    // The field names must be ones the opener's query returns. The yearly rate is shown with the
    // same number format as the money columns.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl Mulai")},
                         {QStringLiteral("jkw"), QStringLiteral("JKW")},
                         {QStringLiteral("tgl_jt"), QStringLiteral("Tgl JT")},
                         {QStringLiteral("suku_bunga_per_tahun"), QStringLiteral("Suku Bunga"), money},
                         {QStringLiteral("tgl_bayar"), QStringLiteral("Tgl Bayar")},
                         {QStringLiteral("jml_deposito"), QStringLiteral("Jml Deposito"), money},
                         {QStringLiteral("bunga"), QStringLiteral("Bunga"), money},
                         {QStringLiteral("pajak"), QStringLiteral("Pajak"), money},
                         {QStringLiteral("saldo_bunga"), QStringLiteral("Saldo Bunga"), money},
                         {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), money},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    // Cells are read-only, so the list changes only through the two buttons, which write to the
    // work table.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("&Insert"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("&Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_insert, bt_delete, bt_close}));
    resize(1000, 500);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_DaftarDepJatuhTempo::bt_insertClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_DaftarDepJatuhTempo::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // FormCreate is virtual, but during construction a class derived from this one would not have
    // its override called from here.
    FormCreate();
    fr_DaftarDepJatuhTempo = this;
}

Tfr_DaftarDepJatuhTempo::~Tfr_DaftarDepJatuhTempo()
{
    // If a second dialog was created meanwhile, the global points to that one, and destroying the
    // older dialog must not clear it.
    if (fr_DaftarDepJatuhTempo == this)
        fr_DaftarDepJatuhTempo = nullptr;
}

void Tfr_DaftarDepJatuhTempo::refresh()
{
    // Runs the opener's query again so the grid shows the table as it now stands. A failure is
    // shown here and not passed on, so the callers carry on after it.
    if (!MyQDaftarDepJtTempo.open())
        ShowMsg(2, MyQDaftarDepJtTempo.errorText());
}

void Tfr_DaftarDepJatuhTempo::bt_insertClick()
{
    auto dateDialog = std::make_unique<Tfr_GetTglTransaksi>(this);
    dateDialog->setWindowTitle(QStringLiteral("Tanggal Pembayaran"));
    dateDialog->tgl1->setDate(SystemDate);
    // Tag 2 is the dialog's sign of acceptance. It is set to 0 beforehand, so closing the dialog
    // in another way ends the insert; the picker below follows the same convention.
    dateDialog->setTag(0);
    ExecModal(*dateDialog);
    if (dateDialog->Tag() != 2)
        return;
    // The date has to be read before reset destroys the dialog that holds it.
    const QDate paid = dateDialog->tgl1->date();
    dateDialog.reset();
    try {
        // The login office is turned into its branch, so the picker can offer the deposits of
        // every office under that branch and not just those of the user's own office.
        const QString branch = GetSQLValue(QStringLiteral("SELECT kode_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                               .arg(DbName, QuotedStr(LoginKodeKantor)));
        auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
        // Deposits with a principal, maturing on another day, not yet on
        // the list, held by an office of the user's branch. The list's
        // accounts are compared under one named collation: a report's work
        // table may be created with another than the schema's own.
        picker->MyQDeposito.setMacro(
            QStringLiteral("WHERE2"),
            QStringLiteral(" and (deposito.saldo_akhir_pokok > 0) and (deposito.tgl_jt <> %1) and deposito.no_rekening not in "
                           "(select no_rekening COLLATE utf8mb4_unicode_ci from %2) and deposito.kode_kantor in (SELECT kode_kantor FROM %3.app_kode_kantor "
                           "WHERE kode_cabang = %4) ")
                .arg(SqlDate(paid), DueListTable, DbName, QuotedStr(branch)));
        picker->setTag(0);
        ExecModal(*picker);
        if (picker->Tag() != 2 || picker->MyQDeposito.isEmpty())
            return;
        // This is a reference to the picker's own query at the chosen row, so the picker must stay
        // alive until the values below are built; it is not released early as the date dialog was.
        const zdb::SqlQuery& p = picker->MyQDeposito;
        // Only a deposit whose verifikasi is 1, ignoring blanks around it, can go on the list.
        if (p.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
            return;
        }
        const QString account = p.text(QStringLiteral("no_rekening"));
        // The stored figures of the deposit, read in one statement.
        zdb::SqlQuery d(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT dp.kode_group1, dp.kode_group2, dp.kode_group3, dp.kode_integrasi, dp.tgl_mulai, "
                                             "dp.jkw, dp.kode_kantor, dp.aro, dp.keterangan1, dp.saldo_akhir_bunga, "
                                             "dp.saldo_akhir_pajak, dp.saldo_akhir_pokok, ns.jenis_kelamin, g1.deskripsi_group1, "
                                             "g2.deskripsi_group2, g3.deskripsi_group3, k.nama_kantor FROM %1.deposito dp "
                                             "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                                             "LEFT JOIN %1.dep_kode_group1 g1 ON g1.kode_group1 = dp.kode_group1 "
                                             "LEFT JOIN %1.dep_kode_group2 g2 ON g2.kode_group2 = dp.kode_group2 "
                                             "LEFT JOIN %1.dep_kode_group3 g3 ON g3.kode_group3 = dp.kode_group3 "
                                             "LEFT JOIN %1.app_kode_kantor k ON k.kode_kantor = dp.kode_kantor "
                                             "WHERE dp.no_rekening = :rek")
                                  .arg(DbName));
        d.bindValue(QStringLiteral(":rek"), account);
        d.openOrThrow();
        // Ends quietly without a row if the account is no longer in the deposit table.
        if (d.isEmpty())
            return;
        // Interest and tax are the stored balances, not recomputed for the payment date. With
        // interest 100,000 and tax 20,000 the row gets bunga 100,000, pajak 20,000 and saldo_bunga
        // 80,000; saldo_akhir is the principal balance alone, without the interest.
        const Amount interest = Amount::fromText(d.text(QStringLiteral("saldo_akhir_bunga")));
        const Amount tax = Amount::fromText(d.text(QStringLiteral("saldo_akhir_pajak")));
        const QDate maturity = p.date(QStringLiteral("tgl_jt"));
        auto t = [](const QString& v) { return QuotedStr(v); };
        // The 28 entries stand in the order of the INSERT's column list, and a new column must be
        // added at the same place in both. Each entry is already SQL text: strings pass through t
        // for quoting, dates through SqlDate and amounts through toSql. The kode_cair entry is 1
        // when the deposit matures on another day than the payment date, which the picker's
        // condition also asks for, and empty otherwise.
        const QStringList values{
            t(account),
            t(p.text(QStringLiteral("no_alternatif"))),
            t(p.text(QStringLiteral("nasabah_id"))),
            t(d.text(QStringLiteral("kode_group1"))),
            t(d.text(QStringLiteral("kode_group2"))),
            t(d.text(QStringLiteral("kode_group3"))),
            t(d.text(QStringLiteral("kode_integrasi"))),
            t(p.text(QStringLiteral("alamat"))),
            t(p.text(QStringLiteral("nama_nasabah"))),
            t(d.text(QStringLiteral("jenis_kelamin"))),
            SqlDate(paid),
            SqlDate(p.date(QStringLiteral("tgl_registrasi"))),
            SqlDate(d.date(QStringLiteral("tgl_mulai"))),
            QString::number(d.integer(QStringLiteral("jkw"))),
            SqlDate(maturity),
            Amount::fromText(p.text(QStringLiteral("suku_bunga"))).toSql(),
            Amount::fromText(p.text(QStringLiteral("jml_deposito"))).toSql(),
            interest.toSql(),
            tax.toSql(),
            (interest - tax).toSql(),
            Amount::fromText(d.text(QStringLiteral("saldo_akhir_pokok"))).toSql(),
            t(d.text(QStringLiteral("deskripsi_group1"))),
            t(d.text(QStringLiteral("deskripsi_group2"))),
            t(d.text(QStringLiteral("deskripsi_group3"))),
            t(deposit::rules::RequestRemark(d.text(QStringLiteral("aro")), d.text(QStringLiteral("keterangan1")))),
            t(maturity != paid ? QStringLiteral("1") : QString()),
            t(d.text(QStringLiteral("kode_kantor"))),
            t(d.text(QStringLiteral("nama_kantor")))};
        // Table name and values go in with one arg call. Two chained calls would search the
        // inserted text again, and a name or remark containing %2 would be altered.
        RunSQL(QStringLiteral("INSERT INTO %1 (no_rekening, no_alternatif, nasabah_id, kode_group1, kode_group2, kode_group3, "
                              "kode_integrasi, alamat, nama_nasabah, jenis_kelamin, tgl_bayar, tgl_register, tgl_mulai, jkw, tgl_jt, "
                              "suku_bunga_per_tahun, jml_deposito, bunga, pajak, saldo_bunga, saldo_akhir, nm_group1, nm_group2, "
                              "nm_group3, keterangan, kode_cair, kode_kantor, nama_kantor) VALUES (%2)")
                   .arg(DueListTable, values.join(QStringLiteral(", "))));
        // The Tag is left as it is: an insert alone does not tell the opener that rows were
        // deleted.
        refresh();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_DaftarDepJatuhTempo::bt_deleteClick()
{
    // The grid gives a negative row when nothing is selected, and the click then does nothing.
    const int row = DBGrid1->currentRow();
    if (MyQDaftarDepJtTempo.isEmpty() || row < 0)
        return;
    if (!ShowMsg(3, QStringLiteral("Apakah anda yakin akan menghapus data tersebut dari daftar ?")))
        return;
    // Moves the query to the row selected in the grid, so the account number read next belongs to
    // the deposit the user sees marked and not to wherever the query stood.
    MyQDaftarDepJtTempo.setRecNo(row);
    // Deletes by account number, so all rows of that account in the work table go; the deposit
    // itself stays.
    RunSQL(QStringLiteral("DELETE FROM %1 WHERE no_rekening=%2")
               .arg(DueListTable, QuotedStr(MyQDaftarDepJtTempo.text(QStringLiteral("no_rekening")))));
    refresh();
    // Tells the opener that rows were deleted. It is set even if the reload above failed, because
    // the delete has been carried out by then.
    setTag(2);
}
