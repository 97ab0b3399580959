/*
 * Finds journals by kind, date and voucher number, and replaces the description of one of them. A
 * search fills the query behind the grid and copies the first row's description to the edit field;
 * a save turns the old and the new text into a script, runs it and reads the list again. Tag links
 * the steps: typing sets it to 1, while a search that finds rows, a row change or a save sets it
 * to 0, and a save is refused unless it is 1.
 */
#include "ledger/FormEditKeteranganTransaksi.h"

#include "core/DataModule.h"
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

Tfr_edit_keterangan_transaksi::Tfr_edit_keterangan_transaksi(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_edit_keterangan_transaksi"));
    setWindowTitle(QStringLiteral("Update Keterangan Transaksi"));
    setSizeGripEnabled(true);

    rg_transaksi = new QGroupBox(QString(), this);
    rg_transaksi->setObjectName(QStringLiteral("rg_transaksi"));
    rg_transaksiItems = new QButtonGroup(this);
    auto* kinds = new QGridLayout(rg_transaksi);
    const auto& all = ledger::rules::DescriptionKinds();
    // The index in the kinds list becomes the button id, so kind() can return checkedId() as it
    // is. Four buttons fill a row: i = 5 lands in row 1, column 1.
    for (int i = 0; i < int(all.size()); ++i) {
        auto* b = new QRadioButton(all[size_t(i)].item, rg_transaksi);
        rg_transaksiItems->addButton(b, i);
        kinds->addWidget(b, i / 4, i % 4);
    }
    // With a button checked from the start, kind() does not return the -1 of an empty choice. The
    // kinds list must hold at least one entry, as button(0) is null otherwise.
    rg_transaksiItems->button(0)->setChecked(true);

    dtp_TglTrans = new QDateEdit(this);
    dtp_TglTrans->setObjectName(QStringLiteral("dtp_TglTrans"));
    dtp_TglTrans->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtp_TglTrans->setCalendarPopup(true);
    e_bukti = new QLineEdit(this);
    e_bukti->setObjectName(QStringLiteral("e_bukti"));
    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("Cari"));
    e_uraian = new QLineEdit(this);
    e_uraian->setObjectName(QStringLiteral("e_uraian"));
    e_uraian->setMaxLength(250);
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    MyQTransaksi.setConnection(MainConnection());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQTransaksi);
    DBGrid1->setColumns({{QStringLiteral("trans_id"), QStringLiteral("Trans ID")},
                         {QStringLiteral("kode_jurnal"), QStringLiteral("Jurnal")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl trans")},
                         {QStringLiteral("no_bukti"), QStringLiteral("No Bukti")},
                         {QStringLiteral("uraian"), QStringLiteral("Uraian")},
                         {QStringLiteral("userid"), QStringLiteral("User")},
                         {QStringLiteral("id"), QStringLiteral("Source ID")}});
    DBGrid1->setLook(SessionGridLook());
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* search = new QGridLayout;
    search->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 0, 0);
    search->addWidget(dtp_TglTrans, 0, 1);
    search->addWidget(new QLabel(QStringLiteral("No Bukti"), this), 0, 2);
    search->addWidget(e_bukti, 0, 3);
    search->addWidget(bt_cari, 0, 4);
    auto* edit = new QGridLayout;
    edit->addWidget(new QLabel(QStringLiteral("Keterangan"), this), 0, 0);
    edit->addWidget(e_uraian, 0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rg_transaksi);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(edit);
    layout->addLayout(ButtonRow({bt_simpan, bt_keluar}));
    resize(900, 520);

    connect(bt_cari, &QPushButton::clicked, this, &Tfr_edit_keterangan_transaksi::bt_cariClick);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_edit_keterangan_transaksi::bt_simpanClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited comes only from the user's typing, not from setText(), so filling the field from
    // the grid does not count as an edit.
    connect(e_uraian, &QLineEdit::textEdited, this, [this] { setTag(1); });
    // Another row brings its own description into the field and drops an edit that was not saved.
    // The text comes from the query's current record; the row number only tells whether there is
    // one.
    connect(DBGrid1, &zgrid::DataGrid::currentRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        e_uraian->setText(MyQTransaksi.text(QStringLiteral("uraian")));
        setTag(0);
    });
    FormCreate();
    dtp_TglTrans->setDate(SystemDate);
}

void Tfr_edit_keterangan_transaksi::bt_cariClick()
{
    if (e_bukti->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Kolom no bukti tidak boleh kosong !!"));
        return;
    }
    e_uraian->clear();
    // Kept for the save, because the user may click another kind after the search: rows found
    // under kind 2 are still saved as kind 2 when button 3 is checked by then.
    searchedKind_ = kind();
    MyQTransaksi.setSql(StatementPrefix() + ledger::DescriptionListSql(QStringLiteral("&WHERE")));
    MyQTransaksi.setMacro(QStringLiteral("WHERE"), ledger::FoundDescriptions(searchedKind_, dtp_TglTrans->date(), e_bukti->text()));
    if (!MyQTransaksi.open()) {
        ShowMsg(2, MyQTransaksi.errorText());
        return;
    }
    // The field was cleared before the search, so it stays blank here, and bt_simpanClick refuses
    // to save while the query is empty.
    if (MyQTransaksi.isEmpty()) {
        ShowMsg(2, QStringLiteral("Tidak terdapat data !"));
        return;
    }
    MyQTransaksi.first();
    e_uraian->setText(MyQTransaksi.text(QStringLiteral("uraian")));
    setTag(0);
}

void Tfr_edit_keterangan_transaksi::bt_simpanClick()
{
    // Tag alone is not enough: text typed before the first search also sets it to 1, with no
    // journal to save it to.
    if (Tag() != 1 || !MyQTransaksi.isActive() || MyQTransaksi.isEmpty()) {
        ShowMsg(2, QStringLiteral("Tidak terdapat perubahan uraian !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin perubahan data akan disimpan?")))
        return;
    const QStringList script =
        ledger::DescriptionScript(searchedKind_, MyQTransaksi.text(QStringLiteral("trans_id")), MyQTransaksi.text(QStringLiteral("id")),
                                  MyQTransaksi.text(QStringLiteral("uraian")), e_uraian->text());
    if (!SaveScriptWithRetry(script, objectName(), SaveOptions{SaveQuestion::Simpan, true, {}, {}}))
        return;
    // Taken before the query is opened again, to return to the same row. Row 3 is selected again
    // if the new list has four rows or more; with three rows there is no such row and the grid is
    // left as it is.
    const int row = MyQTransaksi.recNo();
    if (!MyQTransaksi.open())
        ShowMsg(2, MyQTransaksi.errorText());
    else if (row < MyQTransaksi.rowCount())
        DBGrid1->setCurrentRow(row);
    // Also reached when the list could not be read again: the change is stored by then, so the
    // field no longer holds an unsaved edit.
    setTag(0);
}
