/*
 * Finds journals by voucher number and date, and gives them a new number. The upper grid shows
 * what the search found, the lower one the journals listed under the new number after a change.
 * Both lists come from the same statement builder and differ in the join and condition put into
 * it. A search has to find something before a change is accepted, and each new search empties the
 * lower list.
 */
#include "ledger/FormEditVoucher.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/JournalCorrection.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// Shared by both grids, so that the lists before and after a change can be compared column by
// column. bt_prosesClick also reads trans_id, trans_id_source and tgl_trans from the query, which
// therefore has to return them although no column shows them.
const QVector<zgrid::GridColumn> kVoucherColumns{{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                                                 {QStringLiteral("no_bukti"), QStringLiteral("No Bukti")},
                                                 {QStringLiteral("modul_id_source"), QStringLiteral("Modul")},
                                                 {QStringLiteral("uraian"), QStringLiteral("Uraian")}};

}  // namespace

Tfr_edit_voucher::Tfr_edit_voucher(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_edit_voucher"));
    setWindowTitle(QStringLiteral("Menu Edit Nomor Voucher"));
    setSizeGripEnabled(true);

    rg_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    rg_transaksi->setObjectName(QStringLiteral("rg_transaksi"));
    rg_transaksiItems = new QButtonGroup(this);
    auto* kinds = new QGridLayout(rg_transaksi);
    const auto& all = ledger::rules::VoucherKinds();
    // Button ids are the indexes of the kinds list, which is what kind() returns. Three buttons
    // fill a row: i = 4 lands in row 1, column 1.
    for (int i = 0; i < int(all.size()); ++i) {
        auto* b = new QRadioButton(all[size_t(i)].item, rg_transaksi);
        rg_transaksiItems->addButton(b, i);
        kinds->addWidget(b, i / 3, i % 3);
    }
    rg_transaksiItems->button(0)->setChecked(true);

    e_voucher_lama = new QLineEdit(this);
    e_voucher_lama->setObjectName(QStringLiteral("e_voucher_lama"));
    dtp_tgl_trans = new QDateEdit(this);
    dtp_tgl_trans->setObjectName(QStringLiteral("dtp_tgl_trans"));
    dtp_tgl_trans->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_tgl_trans->setCalendarPopup(true);
    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("Cari"));
    e_voucher_baru = new QLineEdit(this);
    e_voucher_baru->setObjectName(QStringLiteral("e_voucher_baru"));
    e_voucher_baru->setMaxLength(50);
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    // Each grid has a query of its own, so that the old list stays on screen while the changed
    // journals are shown below it.
    MyQVoucher.setConnection(MainConnection());
    MyQVoucher_edit.setConnection(MainConnection());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQVoucher);
    DBGrid1->setColumns(kVoucherColumns);
    DBGrid2 = new zgrid::DataGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setQuery(&MyQVoucher_edit);
    DBGrid2->setColumns(kVoucherColumns);
    for (zgrid::DataGrid* g : {DBGrid1, DBGrid2}) {
        g->setLook(SessionGridLook());
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }

    auto* search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("No Voucher Lama"), this), 0, 0);
    search->addWidget(e_voucher_lama, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 0, 2);
    search->addWidget(dtp_tgl_trans, 0, 3);
    search->addWidget(bt_cari, 0, 4);
    auto* change = new QGridLayout;
    change->addWidget(new QLabel(QStringLiteral("No Voucher Baru"), this), 0, 0);
    change->addWidget(e_voucher_baru, 0, 1);
    change->addWidget(bt_proses, 0, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rg_transaksi);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(change);
    layout->addWidget(DBGrid2, 1);
    layout->addLayout(ButtonRow({bt_keluar}));
    resize(900, 620);

    connect(bt_cari, &QPushButton::clicked, this, &Tfr_edit_voucher::bt_cariClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_edit_voucher::bt_prosesClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    // The workstation's own date, as the search of a receipt at hand.
    dtp_tgl_trans->setDate(QDate::currentDate());
}

void Tfr_edit_voucher::bt_cariClick()
{
    // The result and the new number of an earlier change are removed first; otherwise they would
    // stand beside journals they do not belong to, and the number could be applied again without
    // being typed.
    MyQVoucher_edit.close();
    e_voucher_baru->clear();
    // The search yields two parts, a join and a condition. The statement is built from them with
    // markers, and the macros JOIN and WHERE then fill these in, so both have to be set before the
    // query is opened.
    const ledger::VoucherSearch s = ledger::FoundVouchers(kind(), dtp_tgl_trans->date(), e_voucher_lama->text());
    MyQVoucher.setSql(StatementPrefix() + ledger::VoucherListSql(s));
    MyQVoucher.setMacro(QStringLiteral("JOIN"), s.join);
    MyQVoucher.setMacro(QStringLiteral("WHERE"), s.where);
    if (!MyQVoucher.open()) {
        ShowMsg(2, MyQVoucher.errorText());
        return;
    }
    // An empty result leaves the query open without rows; bt_prosesClick tests for that as well as
    // for a query that is not open.
    if (MyQVoucher.isEmpty())
        ShowMsg(2, QStringLiteral("Tidak ada data untuk no voucher ") + e_voucher_lama->text() + QStringLiteral(", tanggal ")
                       + DateToStr(dtp_tgl_trans->date()));
}

void Tfr_edit_voucher::bt_prosesClick()
{
    if (!MyQVoucher.isActive() || MyQVoucher.isEmpty()) {
        ShowMsg(2, QStringLiteral("Tidak terdapat data yang akan diubah"));
        return;
    }
    // Only the query's current record goes into the script, however many rows the list has. The
    // values are copied here because the query is opened again further down.
    ledger::FoundJournal j{MyQVoucher.text(QStringLiteral("trans_id")), MyQVoucher.text(QStringLiteral("modul_id_source")),
                           MyQVoucher.text(QStringLiteral("trans_id_source")), MyQVoucher.date(QStringLiteral("tgl_trans"))};
    // The date field can be altered after the search. If journals of the 5th were found and the
    // field now says the 6th, the change is refused until the two agree.
    if (j.tgl_trans != dtp_tgl_trans->date()) {
        ShowMsg(2, QStringLiteral("Tanggal transaksi tidak sama dengan data yg ada"));
        return;
    }
    const QString newNumber = e_voucher_baru->text();
    // Trimming serves this test only: a number of blanks is refused, any other is passed on
    // exactly as typed.
    if (newNumber.trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Kolom nomor voucher belum terisi"));
        return;
    }
    const int k = kind();
    // When the script is not saved, both lists and the typed number stay as they are, so the user
    // can try again.
    if (!SaveScriptWithRetry(ledger::VoucherNumberScript(k, j, e_voucher_lama->text(), newNumber), objectName(),
                             SaveOptions{SaveQuestion::Simpan, true, {}, {}}))
        return;
    // Runs with the join and condition of the last search, which are still set, and so shows what
    // remains under them after the change. A failure is reported but does not keep the lower list
    // from being read.
    if (!MyQVoucher.open())
        ShowMsg(2, MyQVoucher.errorText());
    // Uses the copied date and number, not the upper query: its former current record may be gone
    // after the reopening.
    const ledger::VoucherSearch changed = ledger::ChangedVouchers(k, j.tgl_trans, newNumber);
    MyQVoucher_edit.setSql(StatementPrefix() + ledger::VoucherListSql(changed));
    MyQVoucher_edit.setMacro(QStringLiteral("JOIN"), changed.join);
    MyQVoucher_edit.setMacro(QStringLiteral("WHERE"), changed.where);
    if (!MyQVoucher_edit.open())
        ShowMsg(2, MyQVoucher_edit.errorText());
}
