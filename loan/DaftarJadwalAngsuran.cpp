/*
 * Builds the dialog that lists one loan's billed instalments and checks the rows the teller picks.
 * PrepareJadwalAngsuran is called on a constructed dialog before it shows: it sets the WHERE and
 * ORDER macros and opens MyQJadwal. From then on the grid's selection drives the two total boxes,
 * and the accept button tests the selected rows by their place in the list. The result goes back
 * through the query's current row and the Tag, so MyQJadwal must stay open until the opener has
 * read it.
 */
#include "loan/DaftarJadwalAngsuran.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

using zgrid::CellFormat;

Tfr_DaftarJadwalAngsuran::Tfr_DaftarJadwalAngsuran(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_DaftarJadwalAngsuran"));
    setWindowTitle(QStringLiteral("Daftar Jadwal Angsuran"));
    MyQJadwal.setObjectName(QStringLiteral("MyQJadwal"));
    MyQJadwal.setConnection(MainConnection());
    MyQJadwal.setSql(QStringLiteral("select kretrans_id, tgl_trans, no_rekening, my_kode_trans, angsuran_ke, pokok, bunga, denda, "
                                    "keterangan, verifikasi, userid, pokok+bunga as pokokbunga from %1.kretrans "
                                    "&WHERE &ORDER &LIMIT")
                         .arg(DbName));
    // A first filter on a fixed account; PrepareJadwalAngsuran puts its own text in this macro
    // before it opens the query.
    MyQJadwal.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE no_rekening='00'"));

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQJadwal);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("angsuran_ke"), QStringLiteral("Angs Ke")},
                         {QStringLiteral("pokok"), QStringLiteral("Angs Pokok"), CellFormat::Amount},
                         {QStringLiteral("bunga"), QStringLiteral("Angs Bunga"), CellFormat::Amount},
                         {QStringLiteral("pokokbunga"), QStringLiteral("Pokok Bunga"), CellFormat::Amount},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    ApplySessionLook(DBGrid1);

    jml_pokok = savingsui::AmountEdit(this, "jml_pokok");
    jml_bunga = savingsui::AmountEdit(this, "jml_bunga");
    jml_pokok->setReadOnly(true);
    jml_bunga->setReadOnly(true);
    sBitBtn1 = ScreenButton(this, "sBitBtn1", QStringLiteral("Close"));
    sBitBtn2 = ScreenButton(this, "sBitBtn2", QStringLiteral("Masukkan Pilihan"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Pokok"), this));
    bottom->addWidget(jml_pokok);
    bottom->addWidget(new QLabel(QStringLiteral("Bunga"), this));
    bottom->addWidget(jml_bunga);
    bottom->addStretch(1);
    bottom->addWidget(sBitBtn2);
    bottom->addWidget(sBitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);
    connect(sBitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(sBitBtn2, &QPushButton::clicked, this, &Tfr_DaftarJadwalAngsuran::sBitBtn2Click);
    // Connected after setQuery on purpose: a Qt view gets a new selection model when its model is
    // set, and a connection to the earlier one would no longer fire.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tfr_DaftarJadwalAngsuran::selectionChanged);
    resize(760, 420);
    FormCreate();
    fr_DaftarJadwalAngsuran = this;
}

Tfr_DaftarJadwalAngsuran::~Tfr_DaftarJadwalAngsuran()
{
    // A second dialog may have taken the global pointer since; closing this one must not clear it.
    if (fr_DaftarJadwalAngsuran == this)
        fr_DaftarJadwalAngsuran = nullptr;
}

void Tfr_DaftarJadwalAngsuran::selectionChanged()
{
    // The totals are always those of the rows selected now, whatever click
    // (or key) changed the selection.
    Amount pokok;
    Amount bunga;
    const int pokokColumn = MyQJadwal.fieldIndex(QStringLiteral("pokok"));
    const int bungaColumn = MyQJadwal.fieldIndex(QStringLiteral("bunga"));
    // Rows of 500 + 20 and 500 + 15 give 1000 in the principal box and 35 in the interest box.
    for (int row : DBGrid1->selectedRows()) {
        pokok += Amount::fromText(MyQJadwal.value(row, pokokColumn).toString());
        bunga += Amount::fromText(MyQJadwal.value(row, bungaColumn).toString());
    }
    savingsui::SetAmount(jml_pokok, pokok);
    savingsui::SetAmount(jml_bunga, bunga);
}

void Tfr_DaftarJadwalAngsuran::sBitBtn2Click()
{
    const QList<int> chosen = DBGrid1->selectedRows();
    // Row 0 is the earliest instalment because of the ORDER macro. The test takes first() as the
    // lowest chosen row, so it counts on selectedRows() being in ascending order.
    if (chosen.isEmpty() || chosen.first() != 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tagihan Angsuran Sebelumnya harus dipilih...!"));
        return;
    }
    // Both ways out below enable the grid again; a new return added between them has to do so too.
    DBGrid1->setEnabled(false);
    const int column = MyQJadwal.fieldIndex(QStringLiteral("angsuran_ke"));
    const int first = MyQJadwal.value(chosen.first(), column).toInt();
    // The k-th chosen row must carry the number first + k. Instalments 4, 5, 6 pass; 4, 6 stop at
    // k = 1 because 6 is not 5, and so would the same number listed twice.
    for (int k = 0; k < chosen.size(); ++k)
        if (MyQJadwal.value(chosen[k], column).toInt() != first + k) {
            DBGrid1->setEnabled(true);
            ShowMsg(2, QStringLiteral("Maaf, Tagihan Angsuran harus dipilih secara berurutan ...!"));
            return;
        }
    DBGrid1->setEnabled(true);
    // The row and the Tag are set before accept(), since that ends the dialog and the opener reads
    // them afterwards.
    MyQJadwal.setRecNo(chosen.last());
    setTag(2);
    accept();
}

bool PrepareJadwalAngsuran(Tfr_DaftarJadwalAngsuran& list, const QString& no_rekening, const QDate& date)
{
    const QString account = QuotedStr(no_rekening);
    // Has to come before the read of the test table below; the value it returns is not used here.
    RunSQL(QStringLiteral("SELECT %1.get_total_denda(%2,%3)").arg(DbName, account, SqlDate(date)));
    // Without an open instalment every billed row is listed.
    QString firstOpen = GetSQLValue(QStringLiteral("SELECT tgl_jt_tempo AS tgl_trans FROM %1.test WHERE no_rekening=%2 AND "
                                                   "((pokok-byr_pokok > 0) OR (bunga-byr_bunga > 0)) ORDER BY angke LIMIT 1")
                                        .arg(DbName, account));
    if (firstOpen.isEmpty())
        firstOpen = QStringLiteral("1900-01-01");
    // The division takes the whole code family: 200 and 250 both floor to 2, while 300 gives 3 and
    // stays out.
    list.MyQJadwal.setMacro(QStringLiteral("WHERE"),
                            QStringLiteral("WHERE no_rekening=%1 and  floor(my_kode_trans/100)=2 and tgl_trans >= %2")
                                .arg(account, QuotedStr(firstOpen)));
    // sBitBtn2Click depends on this order, both for row 0 being the oldest and for the numbers
    // rising.
    list.MyQJadwal.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY tgl_trans, angsuran_ke"));
    if (!list.MyQJadwal.open()) {
        ShowMsg(2, list.MyQJadwal.errorText());
        return false;
    }
    return true;
}
