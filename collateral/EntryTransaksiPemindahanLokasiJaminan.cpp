#include "collateral/EntryTransaksiPemindahanLokasiJaminan.h"

#include "collateral/CodePicker.h"
#include "collateral/DaftarJaminan.h"
#include "collateral/rules/CustodyMoves.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>
#include <optional>


Tfr_EntryTransaksiPemindahanLokasiJaminan::Tfr_EntryTransaksiPemindahanLokasiJaminan(const QString& working, QWidget* parent)
    : Tfr_template(parent), MyQItemPindahJaminan(MainConnection()), working_(working)
{
    setObjectName(QStringLiteral("fr_EntryTransaksiPemindahanLokasiJaminan"));
    setWindowTitle(QStringLiteral("Entry Transaksi Pemindahan Lokasi Jaminan"));
    setSizeGripEnabled(true);
    MyQItemPindahJaminan.setSql(QStringLiteral("SELECT jpd.id, jpd.nomor, jpd.no_reff, jd.agunan_id, jd.jenis, %2 AS deskripsi_ringkas, "
                                               "jd.no_rekening_agunan FROM &TABLE jpd LEFT JOIN %1.jaminan_dokument jd ON "
                                               "jd.no_reff=jpd.no_reff &WHERE &ORDER &LIMIT")
                                    .arg(DbAcc, collateral::rules::DocumentDescriptionSql(QStringLiteral("jd"), 450)));
    MyQItemPindahJaminan.setMacro(QStringLiteral("TABLE"), working_);
    MyQItemPindahJaminan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY id"));
    MyQItemPindahJaminan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());

    no_surat = entryui::Edit(this, "no_surat", QStringLiteral("Nomor"));
    no_surat->setReadOnly(true);
    tgl_trans = new QDateEdit(this);
    tgl_trans->setObjectName(QStringLiteral("tgl_trans"));
    tgl_trans->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_trans->setEnabled(false);
    kode_tujuan = entryui::Edit(this, "kode_tujuan", QString());
    kode_tujuan->setReadOnly(true);
    deskripsi_tujuan = entryui::Edit(this, "deskripsi_tujuan", QString());
    deskripsi_tujuan->setReadOnly(true);
    bt_Search = new QToolButton(this);
    bt_Search->setObjectName(QStringLiteral("bt_Search"));
    bt_Search->setText(QStringLiteral("..."));
    cb_verifikasi = entryui::Choice(this, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("Verifikasi"));
    keterangan = entryui::Edit(this, "keterangan", QStringLiteral("Keterangan"));
    kode_penyimpanan = entryui::Edit(this, "kode_penyimpanan", QString());
    kode_penyimpanan->setReadOnly(true);
    des_penyimpanan = entryui::Edit(this, "des_penyimpanan", QString());
    des_penyimpanan->setReadOnly(true);
    bt_search_penyimpanan = new QToolButton(this);
    bt_search_penyimpanan->setObjectName(QStringLiteral("bt_search_penyimpanan"));
    bt_search_penyimpanan->setText(QStringLiteral("..."));
    MarkRequired(no_surat, true);
    MarkRequired(cb_verifikasi, true);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQItemPindahJaminan);
    DBGrid1->setColumns({{QStringLiteral("no_reff"), QStringLiteral("No Reff")},
                         {QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
                         {QStringLiteral("jenis"), QStringLiteral("Jenis")},
                         {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi Jaminan")}});
    for (auto [c, w] : {std::pair{0, 90}, std::pair{1, 96}, std::pair{2, 98}, std::pair{3, 601}})
        DBGrid1->setColumnWidth(c, w);
    DBGrid1->setToolTip(QStringLiteral("Silahkan Masukkan Item Jaminan baik Sertifikat/BPKB"));
    ApplySessionLook(DBGrid1);
    bt_insert = entryui::Button(this, "bt_insert", QStringLiteral("Tambah"));
    bt_delete = entryui::Button(this, "bt_delete", QStringLiteral("Hapus"));
    bt_reset = entryui::Button(this, "bt_reset", QStringLiteral("Reset"));
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_close = entryui::Button(this, "bt_close", QStringLiteral("Batal"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nomor"), no_surat);
    form->addRow(QStringLiteral("Tanggal"), tgl_trans);
    auto* tujuan = new QHBoxLayout;
    tujuan->addWidget(kode_tujuan);
    tujuan->addWidget(bt_Search);
    tujuan->addWidget(deskripsi_tujuan, 1);
    form->addRow(QStringLiteral("Kode Kantor Tujuan"), tujuan);
    auto* verif = new QHBoxLayout;
    verif->addWidget(cb_verifikasi);
    verif->addWidget(new QLabel(QStringLiteral("(1:OK)"), this));
    verif->addStretch(1);
    form->addRow(QStringLiteral("Status Verifikasi"), verif);
    auto* lines = new QHBoxLayout;
    lines->addStretch(1);
    lines->addWidget(bt_insert);
    lines->addWidget(bt_delete);
    auto* lower = new QFormLayout;
    lower->addRow(QStringLiteral("Keterangan"), keterangan);
    auto* tempat = new QHBoxLayout;
    tempat->addWidget(kode_penyimpanan);
    tempat->addWidget(bt_search_penyimpanan);
    tempat->addWidget(des_penyimpanan, 1);
    lower->addRow(QStringLiteral("Kode Lokasi Penyimpanan"), tempat);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(lines);
    layout->addLayout(lower);
    layout->addLayout(ButtonRow({bt_reset, bt_save, bt_close}));
    resize(980, 560);

    connect(bt_insert, &QPushButton::clicked, this, &Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_insertClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_deleteClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_closeClick);
    connect(bt_Search, &QToolButton::clicked, this, &Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_SearchClick);
    connect(bt_search_penyimpanan, &QToolButton::clicked, this, &Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_search_penyimpananClick);
    OnExit(kode_tujuan, [this] { kode_tujuanExit(); });
    OnExit(kode_penyimpanan, [this] { kode_penyimpananExit(); });
    for (QLineEdit* e : {no_surat, keterangan})
        connect(e, &QLineEdit::textEdited, this, [this] { setTag(1); });
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::openLines(const QString& nomor)
{
    nomor_ = nomor;
    MyQItemPindahJaminan.clearBindings();
    if (nomor.isEmpty())
        MyQItemPindahJaminan.setMacro(QStringLiteral("WHERE"), QString());
    else {
        MyQItemPindahJaminan.bindValue(QStringLiteral("nomor"), nomor);
        MyQItemPindahJaminan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE  jpd.`nomor`=:nomor"));
    }
    if (!MyQItemPindahJaminan.open())
        ShowMsg(2, MyQItemPindahJaminan.errorText());
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_insertClick()
{
    auto picker = std::make_unique<Tfr_DaftarJaminan>(this);
    picker->bt_Pilih->show();
    picker->MyQJaminan.setMacro(QStringLiteral("WHERE3"), QStringLiteral(" AND `status`='MASUK' "));
    picker->setTag(0);
    ExecModal(*picker);
    const bool chosen = picker->Tag() == 2;
    zdb::SqlQuery& row = picker->MyQJaminan;
    const bool hasRow = row.isActive() && !row.isEmpty();
    // The checks read the picker's current row, chosen or not.
    if (chosen && hasRow && row.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Agunan ID tersebut belum di verifikasi...!"));
        return;
    }
    if (hasRow && row.text(QStringLiteral("status")).trimmed() != u"MASUK") {
        ShowMsg(2, QStringLiteral("Maaf, Anda hanya dapat menambahkan jaminan yang berstatus MASUK...!"));
        return;
    }
    const QString noReff = hasRow ? row.text(QStringLiteral("no_reff")) : QString();
    try {
        if (hasRow && GetSQLValue(QStringLiteral("select count(*) as hasil from %1 where no_reff=%2").arg(working_, QuotedStr(noReff))).trimmed() != u"0") {
            ShowMsg(2, QStringLiteral("No Reff/Agunan ID tersebut sudah ada...!"));
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!chosen || !hasRow) {
        setTag(1);
        return;
    }
    if (!RunSQL(QStringLiteral("INSERT INTO %1 (`nomor`, `no_reff`, `agunan_id`) VALUES (%2, %3, %4)")
                    .arg(working_, QuotedStr(no_surat->text()), QuotedStr(noReff), QuotedStr(row.text(QStringLiteral("agunan_id"))))))
        ShowMsg(2, QStringLiteral("Data GAGAL disimpan...!"));
    openLines(nomor_);
    setTag(1);
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_deleteClick()
{
    const int row = DBGrid1->currentRow();
    if (MyQItemPindahJaminan.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    const QString id = MyQItemPindahJaminan.value(row, MyQItemPindahJaminan.fieldIndex(QStringLiteral("id"))).toString();
    if (!RunSQL(QStringLiteral("DELETE FROM %1 WHERE id=%2").arg(working_, QuotedStr(id))))
        ShowMsg(2, QStringLiteral("Data GAGAL dihapus...!"));
    openLines(nomor_);
    setTag(1);
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_resetClick()
{
    RunSQL(QStringLiteral("TRUNCATE TABLE ") + working_);
    openLines(nomor_);
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    setTag(2);
    accept();
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    MyQItemPindahJaminan.close();
    Tfr_template::done(result);
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_SearchClick()
{
    const auto office = PickCode(this,
                                 {QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"),
                                  QStringLiteral("flg_eom"), QStringLiteral("Nama Kantor")},
                                 QString(), QStringLiteral("Data Master Entry Transaksi Pemindahan Lokasi Jaminan"), destinationWhere);
    if (!office)
        return;
    deskripsi_tujuan->setText(office->second);
    kode_tujuan->setText(office->first);
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::bt_search_penyimpananClick()
{
    const auto place = PickCode(this,
                                {QStringLiteral("kre_kode_beluta"), QStringLiteral("kode_beluta"), QStringLiteral("nama_beluta"),
                                 QStringLiteral("flg_aktif"), QStringLiteral("Nama Penyimpanan")},
                                QString(), QStringLiteral("Data Master Entry Transaksi Pemindahan Lokasi Jaminan"));
    if (!place)
        return;
    des_penyimpanan->setText(place->second);
    kode_penyimpanan->setText(place->first);
}

namespace {

void checkCode(QLineEdit* box, const QString& sql)
{
    const QString code = box->text().trimmed();
    if (code.isEmpty())
        return;
    try {
        zdb::SqlQuery q(MainConnection(), sql);
        q.bindValue(QStringLiteral("k"), code);
        q.openOrThrow();
        if (!q.isEmpty())
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    ShowMsg(2, box->toolTip() + QStringLiteral("  tersebut tidak ada...!"));
    box->setFocus();
}

}  // namespace

void Tfr_EntryTransaksiPemindahanLokasiJaminan::kode_tujuanExit()
{
    checkCode(kode_tujuan, QStringLiteral("select kode_kantor from %1.app_kode_kantor where kode_kantor=:k").arg(DbName));
}

void Tfr_EntryTransaksiPemindahanLokasiJaminan::kode_penyimpananExit()
{
    checkCode(kode_penyimpanan, QStringLiteral("select kode_beluta from %1.kre_kode_beluta where kode_beluta=:k").arg(DbName));
}
