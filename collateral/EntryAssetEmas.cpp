#include "collateral/EntryAssetEmas.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QTabWidget>
#include <QVBoxLayout>

using savingsui::AmountOf;
using savingsui::SetAmount;

Tfr_EntryAssetEmas::Tfr_EntryAssetEmas(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryAssetEmas"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data Jaminan EMAS"));
    using entryui::TextCase;
    auto* pages = new QTabWidget(this);
    auto* gold = new QWidget(pages);
    agunan_id = entryui::Edit(gold, "agunan_id", QStringLiteral("Agunan ID"), true, TextCase::Upper);
    agunan_id->setEnabled(false);
    no_seri = entryui::Edit(gold, "no_seri", QStringLiteral("No. Seri"), false, TextCase::Upper);
    cb_jenis_emas = entryui::Choice(gold, "cb_jenis_emas", {QStringLiteral("BATANGAN"), QStringLiteral("COIN"), QStringLiteral("LAIN")},
                                    QStringLiteral("Jenis Emas"));
    jml_karat = savingsui::AmountEdit(gold, "jml_karat", QStringLiteral("Jumlah Karat"));
    jml_gram = savingsui::AmountEdit(gold, "jml_gram", QStringLiteral("Berat (Gram)"));
    harga_pasar = savingsui::AmountEdit(gold, "harga_pasar", QStringLiteral("Harga Pasar"));
    harga_taksasi = savingsui::AmountEdit(gold, "harga_taksasi", QStringLiteral("Harga Taksasi"));
    for (QLineEdit* e : {jml_karat, jml_gram, harga_pasar, harga_taksasi})
        entryui::SetRequired(e, true);
    cb_verifikasi = entryui::Choice(gold, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("Status Verifikasi"));
    cb_verifikasi->setEnabled(false);
    auto* goldForm = new QFormLayout(gold);
    goldForm->addRow(QStringLiteral("Agunan ID"), agunan_id);
    goldForm->addRow(QStringLiteral("No. Seri"), no_seri);
    goldForm->addRow(QStringLiteral("Jenis Emas"), cb_jenis_emas);
    goldForm->addRow(QStringLiteral("Karat"), jml_karat);
    goldForm->addRow(QStringLiteral("Berat (Gram)"), jml_gram);
    goldForm->addRow(QStringLiteral("Harga Pasar"), harga_pasar);
    goldForm->addRow(QStringLiteral("Harga Taksasi"), harga_taksasi);
    goldForm->addRow(QStringLiteral("Status Verifikasi (1:OK)"), cb_verifikasi);
    pages->addTab(gold, QStringLiteral("Data Emas"));

    auto* sid = new QWidget(pages);
    nm_pemilik_agunan = entryui::Edit(sid, "nm_pemilik_agunan", QStringLiteral("Nama Pemilik Agunan"), true);
    nm_pemilik_agunan->setMaxLength(50);
    status_bukti_kepemilikan = entryui::Edit(sid, "status_bukti_kepemilikan", QStringLiteral("Status/Bukti Kepemilikan"), true);
    status_bukti_kepemilikan->setMaxLength(50);
    alamat = entryui::Edit(sid, "alamat", QStringLiteral("Alamat Agunan"), true);
    alamat->setMaxLength(100);
    auto* sidForm = new QFormLayout(sid);
    sidForm->addRow(QStringLiteral("Nama Pemilik Agunan"), nm_pemilik_agunan);
    sidForm->addRow(QStringLiteral("Status/Bukti Kepemilikan"), status_bukti_kepemilikan);
    sidForm->addRow(QStringLiteral("Alamat"), alamat);
    pages->addTab(sid, QStringLiteral("Data SID"));

    no_id = new QLineEdit(this);
    no_id->setObjectName(QStringLiteral("no_id"));
    no_id->hide();
    nm_table = new QLabel(this);
    nm_table->setObjectName(QStringLiteral("nm_table"));
    nm_table->hide();
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("Batal"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));

    OnExit(no_seri, [this] { no_seriExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryAssetEmas::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryAssetEmas::bt_cancelClick);
    FormCreate();
}

void Tfr_EntryAssetEmas::no_seriExit()
{
    if (no_seri->isReadOnly() || !no_seri->isEnabled())
        return;
    const QString serial = no_seri->text().trimmed();
    try {
        // Another gold row of this package with the same serial (a blank one
        // too: the package's rows are compared whatever they hold).
        if (!nm_table->text().isEmpty()) {
            zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 WHERE no_seri=:seri AND id<>:id")
                                                  .arg(nm_table->text()));
            q.bindValue(QStringLiteral("seri"), serial);
            q.bindValue(QStringLiteral("id"), no_id->text().trimmed());
            q.openOrThrow();
            if (q.integer(QStringLiteral("hasil")) != 0) {
                ShowMsg(2, QStringLiteral("Nomor Seri tersebut sudah ada !"));
                no_seri->setFocus();
            }
        }
        if (serial.isEmpty())
            return;
        // The values of its newest registration, all from that one row.
        zdb::SqlQuery archive(MainConnection(), QStringLiteral("SELECT jenis_emas, karat, berat, harga_pasar, harga_taksasi FROM "
                                                               "%1.jaminan_dokument WHERE no_seri=:seri ORDER BY id DESC LIMIT 1")
                                                    .arg(DbAcc));
        archive.bindValue(QStringLiteral("seri"), serial);
        archive.openOrThrow();
        if (archive.isEmpty() || !ShowMsg(3, QStringLiteral("Nomor tersebut sudah ada !, tarik data arsip ?")))
            return;
        cb_jenis_emas->setCurrentIndex(cb_jenis_emas->findText(archive.text(QStringLiteral("jenis_emas")).trimmed()));
        SetAmount(jml_karat, archive.amount(QStringLiteral("karat")));
        SetAmount(jml_gram, archive.amount(QStringLiteral("berat")));
        SetAmount(harga_pasar, archive.amount(QStringLiteral("harga_pasar")));
        SetAmount(harga_taksasi, archive.amount(QStringLiteral("harga_taksasi")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryAssetEmas::bt_saveClick()
{
    // One input at a time, in the order of the pages: its hint and what is
    // missing; the input turns yellow and takes the focus.
    const std::pair<QLineEdit*, bool> inputs[] = {{agunan_id, false},         {jml_karat, true},  {jml_gram, true},
                                                  {harga_pasar, true},        {harga_taksasi, true},
                                                  {nm_pemilik_agunan, false}, {status_bukti_kepemilikan, false},
                                                  {alamat, false}};
    for (const auto& [input, amount] : inputs) {
        const bool missing = amount ? AmountOf(input).isZero() : input->text().trimmed().isEmpty();
        if (missing) {
            MarkRequired(input, true);
            ShowMsg(2, input->toolTip() + (amount ? QStringLiteral(" masih 0 !") : QStringLiteral(" masih kosong !")));
            if (input->isEnabled())
                input->setFocus();
            return;
        }
        MarkRequired(input, false);
    }
    setTag(2);
    accept();
}

void Tfr_EntryAssetEmas::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

void Tfr_EntryAssetEmas::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
