#include "loan/SettingAmortisasi.h"

#include "core/Messages.h"
#include "core/ParamTable.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {

struct Threshold {
    const char* key;
    const char* caption;
};
const Threshold kThresholds[] = {
    {"KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI", "Batas Provisi Masuk Pendapatan"},
    {"KRE_BATAS_ADM_MASUK_PENDAPATAN_BI", "Batas Adm Masuk Pendapatan"},
    {"KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI", "Batas Biaya Transaksi Masuk Pendapatan"},
};

}  // namespace

Tfr_SettingAmortisasi::Tfr_SettingAmortisasi(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SettingAmortisasi"));
    setWindowTitle(QStringLiteral("Setting Amortisasi Provisi, Biaya Transaksi dan Administrasi"));
    AmountInput** fields[] = {&jml_pinjaman_provisi, &jml_pinjaman_adm, &jml_pinjaman_biaya};
    const char* names[] = {"jml_pinjaman_provisi", "jml_pinjaman_adm", "jml_pinjaman_biaya"};
    auto* form = new QFormLayout;
    for (int i = 0; i < 3; ++i) {
        *fields[i] = new AmountInput(this, QString::fromLatin1(names[i]), QString::fromLatin1(kThresholds[i].caption));
        // The stored setting (its default stored when missing); a setting
        // that is no amount shows 0 and is written afresh on saving.
        const auto stored = Amount::parse(GetParam(QString::fromLatin1(kThresholds[i].key), QStringLiteral("5000000")).trimmed());
        (*fields[i])->setAmount(stored ? *stored : Amount());
        form->addRow(QString::fromLatin1(kThresholds[i].caption), *fields[i]);
    }
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_simpan, bt_batal}));
    for (AmountInput** f : fields)
        connect(*f, &AmountInput::amountChanged, this, [this] { setTag(1); });
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_SettingAmortisasi::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_SettingAmortisasi::reject);
    FormCreate();
    setTag(0);
}

void Tfr_SettingAmortisasi::bt_simpanClick()
{
    // The amount fields refuse what does not read as a non-negative amount
    // (each names itself), before anything is asked.
    for (AmountInput* f : {jml_pinjaman_provisi, jml_pinjaman_adm, jml_pinjaman_biaya})
        if (!f->confirm())
            return;
    if (!ShowMsg(3, QStringLiteral("Yakin menyimpan data ?")))
        return;
    // Stored as plain numbers: the disbursement, the fee payments and the
    // month end read them as amounts, and "5,000,000.00" would read as none.
    const AmountInput* fields[] = {jml_pinjaman_provisi, jml_pinjaman_adm, jml_pinjaman_biaya};
    for (int i = 0; i < 3; ++i)
        if (!SetParam(QString::fromLatin1(kThresholds[i].key), fields[i]->amount().toSql(2))) {
            ShowMsg(2, QStringLiteral("Maaf, Data Gagal tersimpan...!"));
            return;
        }
    setTag(2);
    accept();
}

void Tfr_SettingAmortisasi::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::reject();
}
