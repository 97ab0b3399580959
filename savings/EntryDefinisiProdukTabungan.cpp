#include "savings/EntryDefinisiProdukTabungan.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QVBoxLayout>

using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;

namespace {

const char* const kGlCaptions[] = {"Kode Perk Kas",         "Kode Perk Tabungan",    "Kode Perk Bunga",
                                   "Kode Perk Biaya Bunga", "Kode Perk Pajak Bunga", "Kode Perk Adm",
                                   "Kode Perk Adm Penutupan"};

}  // namespace

const QStringList& Tfr_EntryDefinisiProdukTabungan::GlColumns()
{
    static const QStringList columns{QStringLiteral("kode_perk_kas"),         QStringLiteral("kode_perk_hutang_pokok"),
                                     QStringLiteral("kode_perk_hutang_bunga"), QStringLiteral("kode_perk_biaya_bunga"),
                                     QStringLiteral("kode_perk_pajak_bunga"),  QStringLiteral("kode_perk_pend_adm"),
                                     QStringLiteral("kode_perk_pend_penutupan")};
    return columns;
}

Tfr_EntryDefinisiProdukTabungan::Tfr_EntryDefinisiProdukTabungan(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntryDefinisiProdukTabungan"), QStringLiteral("Tambah / Koreksi Data"))
{
    kode_produk = newLineEdit(this, QStringLiteral("kode_produk"), QStringLiteral("Kode Produk"), 3);
    nama_produk = newLineEdit(this, QStringLiteral("nama_produk"), QStringLiteral("Deskripsi Produk"), 40);
    setTag(kode_produk, 1);
    setTag(nama_produk, 1);
    kode_produk->setMaximumWidth(70);
    nama_produk->setMinimumWidth(240);
    suku_bunga = AmountEdit(this, "suku_bunga", QStringLiteral("Suku Bunga"));
    pph = AmountEdit(this, "pph", QStringLiteral("PPH"));
    setoran_min = AmountEdit(this, "setoran_min", QStringLiteral("Setoran Minimum"));
    saldo_min = AmountEdit(this, "saldo_min", QStringLiteral("Saldo Minimum"));
    saldo_min_bunga = AmountEdit(this, "saldo_min_bunga", QStringLiteral("Saldo Minimum Dapat Bunga"));
    adm_perbulan = AmountEdit(this, "adm_perbulan", QStringLiteral("Adm Per Bulan"));
    cb_metode_hitung_bunga = new QComboBox(this);
    cb_metode_hitung_bunga->setObjectName(QStringLiteral("cb_metode_hitung_bunga"));
    adm_penutupan = AmountEdit(this, "adm_penutupan", QStringLiteral("Adm Penutupan"));
    min_kena_pajak = AmountEdit(this, "min_kena_pajak", QStringLiteral("Min Kena Pajak"));
    adm_tab_pasif = AmountEdit(this, "adm_tab_pasif", QStringLiteral("Adm Tab Pasif"));
    jangka_waktu_pasif = newLineEdit(this, QStringLiteral("jangka_waktu_pasif"), QStringLiteral("Jangka Waktu Pasif"), 6);
    jangka_waktu_pasif->setValidator(new QIntValidator(0, 99999, jangka_waktu_pasif));
    insentif = AmountEdit(this, "insentif", QStringLiteral("Insentif"));
    setoran_awal = AmountEdit(this, "setoran_awal", QStringLiteral("Setoran Awal"));
    saldo_pasif = AmountEdit(this, "saldo_pasif", QStringLiteral("Saldo Tabungan Pasif"));
    saldo_tutup_rekening = AmountEdit(this, "saldo_tutup_rekening", QStringLiteral("Saldo Tutup Rekening"));
    chk_aktif = new QCheckBox(QStringLiteral("Aktif"), this);
    chk_aktif->setObjectName(QStringLiteral("chk_aktif"));
    chk_aktif->setChecked(true);

    auto* left = new QGridLayout;
    int row = 0;
    auto unit = [this](QLineEdit* e, const QString& text) {
        auto* box = new QWidget(this);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        e->setParent(box);
        h->addWidget(e, 1);
        h->addWidget(new QLabel(text, box));
        return box;
    };
    addFieldRow(left, row++, 0, QStringLiteral("Kode Produk"), kode_produk);
    addFieldRow(left, row++, 0, QStringLiteral("Deskripsi Produk"), nama_produk);
    addFieldRow(left, row++, 0, QStringLiteral("Suku Bunga"), unit(suku_bunga, QStringLiteral("%")));
    addFieldRow(left, row++, 0, QStringLiteral("PPH"), unit(pph, QStringLiteral("%")));
    addFieldRow(left, row++, 0, QStringLiteral("Setoran Minimum"), setoran_min);
    addFieldRow(left, row++, 0, QStringLiteral("Saldo Minimum"), saldo_min);
    addFieldRow(left, row++, 0, QStringLiteral("Saldo Minimum Dapat Bunga"), saldo_min_bunga);
    addFieldRow(left, row++, 0, QStringLiteral("Adm Per Bulan"), adm_perbulan);
    addFieldRow(left, row++, 0, QStringLiteral("Metode Perhitungan Bunga"), cb_metode_hitung_bunga);
    addFieldRow(left, row++, 0, QStringLiteral("Adm Penutupan"), adm_penutupan);
    addFieldRow(left, row++, 0, QStringLiteral("Min Kena Pajak"), min_kena_pajak);
    addFieldRow(left, row++, 0, QStringLiteral("Adm Tab Pasif"), adm_tab_pasif);
    addFieldRow(left, row++, 0, QStringLiteral("Jangka Waktu Pasif"), unit(jangka_waktu_pasif, QStringLiteral("Hari")));
    addFieldRow(left, row++, 0, QStringLiteral("Insentif"), unit(insentif, QStringLiteral("%")));
    addFieldRow(left, row++, 0, QStringLiteral("Setoran Awal"), setoran_awal);
    addFieldRow(left, row++, 0, QStringLiteral("Saldo Tabungan Pasif"), saldo_pasif);
    addFieldRow(left, row++, 0, QStringLiteral("Saldo Tutup Rekening"), saldo_tutup_rekening);
    left->addWidget(chk_aktif, row++, 1);

    auto* right = new QGridLayout;
    for (int i = 0; i < GlColumns().size(); ++i) {
        auto* edit = newLineEdit(this, GlColumns()[i], QString(), 20);
        edit->setMinimumWidth(130);
        auto* picker = pickerButton(this, QStringLiteral("bt_") + GlColumns()[i]);
        addFieldRow(right, i, 0, QString::fromLatin1(kGlCaptions[i]), edit, picker);
        glFields.push_back(edit);
        connect(edit, &QLineEdit::textChanged, this, [this] { markChanged(); });
        OnExit(edit, [this, i] { glExit(i); });
        connect(picker, &QToolButton::clicked, this, [this, i] { glPickClick(i); });
    }
    right->setRowStretch(GlColumns().size(), 1);

    const EntryButtons entryButtons = LayOutEntryColumns(this, left, right, "bt_cancel");
    bt_save = entryButtons.save;
    bt_cancel = entryButtons.cancel;

    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
    connect(cb_metode_hitung_bunga, &QComboBox::currentIndexChanged, this, [this] { markChanged(); });
    connect(chk_aktif, &QCheckBox::toggled, this, [this] { markChanged(); });
    OnExit(kode_produk, [this] { kode_produkExit(); });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDefinisiProdukTabungan::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryDefinisiProdukTabungan::bt_closeClick);
    FormCreate();
}

void Tfr_EntryDefinisiProdukTabungan::FormCreate()
{
    DefinitionEntryDialog::FormCreate();
    cb_metode_hitung_bunga->clear();
    zdb::SqlQuery methods(MainConnection(),
                          StatementPrefix()
                              + QStringLiteral("SELECT kode_hitung_bunga, deskripsi_hitung_bunga FROM %1.tab_metode_hitung_bunga "
                                               "ORDER BY kode_hitung_bunga")
                                    .arg(DbName));
    if (methods.open())
        for (methods.first(); !methods.eof(); methods.next())
            cb_metode_hitung_bunga->addItem(methods.text(QStringLiteral("kode_hitung_bunga")) + QStringLiteral(" - ")
                                                + methods.text(QStringLiteral("deskripsi_hitung_bunga")),
                                            methods.text(QStringLiteral("kode_hitung_bunga")));
    setTag(0);
}

savings::rules::ProductTerms Tfr_EntryDefinisiProdukTabungan::terms() const
{
    return {AmountOf(suku_bunga), AmountOf(pph), AmountOf(saldo_min), AmountOf(setoran_min), AmountOf(adm_perbulan)};
}

void Tfr_EntryDefinisiProdukTabungan::LoadProduct(const zdb::SqlQuery& row)
{
    kode_produk->setText(row.text(QStringLiteral("kode_produk")));
    kode_produk->setEnabled(false);
    nama_produk->setText(row.text(QStringLiteral("deskripsi_produk")));
    const std::pair<QLineEdit*, const char*> amounts[] = {
        {suku_bunga, "suku_bunga_default"},   {pph, "pph_default"},
        {setoran_min, "setoran_minimum_default"}, {saldo_min, "saldo_minimum_default"},
        {saldo_min_bunga, "saldo_min_bunga"}, {adm_perbulan, "adm_per_bulan"},
        {adm_penutupan, "adm_penutupan"},     {min_kena_pajak, "min_kena_pajak"},
        {adm_tab_pasif, "adm_tab_pasif"},     {insentif, "persen_insentif"},
        {setoran_awal, "setoran_pertama"},    {saldo_pasif, "saldo_tab_pasif"},
        {saldo_tutup_rekening, "saldo_tutup_rekening"}};
    for (const auto& [edit, column] : amounts)
        SetAmount(edit, row.amount(QString::fromLatin1(column)));
    jangka_waktu_pasif->setText(row.text(QStringLiteral("jkw_tab_pasif")));
    cb_metode_hitung_bunga->setCurrentIndex(cb_metode_hitung_bunga->findData(row.text(QStringLiteral("methode_hitung_bunga"))));
    chk_aktif->setChecked(row.integer(QStringLiteral("flg_aktif")) == 1);
    zdb::SqlQuery integration(MainConnection(), StatementPrefix()
                                                    + QStringLiteral("SELECT %2 FROM %1.tab_integrasi WHERE kode_integrasi = :kode")
                                                          .arg(DbName, GlColumns().join(QStringLiteral(", "))));
    integration.bindValue(QStringLiteral(":kode"), kode_produk->text());
    integration.openOrThrow();
    for (int i = 0; i < GlColumns().size(); ++i) {
        glFields[i]->setText(integration.isEmpty() ? QString() : integration.text(GlColumns()[i]));
        glFields[i]->setToolTip(AccountName(glFields[i]->text()));
    }
    setTag(0);
}

void Tfr_EntryDefinisiProdukTabungan::bt_saveClick()
{
    if (!ConfirmAmountFields(this))
        return;
    if (kode_produk->isEnabled() && !kode_produkExit())
        return;
    for (QLineEdit* required : {kode_produk, nama_produk}) {
        if (IsBlank(required->text())) {
            ShowMsg(2, QStringLiteral("Isian wajib (TEXT) ada yang masih kosong !"));
            required->setFocus();
            return;
        }
    }
    closeSaved();
}

bool Tfr_EntryDefinisiProdukTabungan::kode_produkExit()
{
    if (!kode_produk->isEnabled() || IsBlank(kode_produk->text()))
        return true;
    const QString count = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.tab_produk WHERE kode_produk = %2")
                                          .arg(DbName, QuotedStr(kode_produk->text())));
    if (count == u"0")
        return true;
    ShowMsg(2, QStringLiteral("Kode tersebut sudah ada"));
    kode_produk->setFocus();
    return false;
}

bool Tfr_EntryDefinisiProdukTabungan::glExit(int index) { return CheckAccountField(glFields[index]); }

void Tfr_EntryDefinisiProdukTabungan::glPickClick(int index)
{
    if (PickAccountInto(this, glFields[index]))
        markChanged();
}
