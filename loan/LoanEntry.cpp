/*
 * Holds the state and behaviour of the loan entry screen as named fields, apart from the widgets
 * that show them. The constructor defines the fields and ties names to change handlers; a value
 * then goes through the set methods, which bring it into the field's form, emit fieldChanged and,
 * when it differs, run the handler, which may set further fields. FormCreate makes the work
 * tables, presetNewLoan fills in a new loan, and DropWorkTables removes the tables again. Leaving
 * or picking a product, integration or credit type code also runs followUp, which reshapes terms,
 * captions and proposed numbers.
 */
#include "loan/LoanEntry.h"

#include "loan/DisbursementStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/LoanBalances.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "loan/rules/LoanEntryRules.h"

#include <QRegularExpression>
#include <stdexcept>

namespace loan {

namespace {

const QString kYa = QStringLiteral("YA");

EntryField makeField(const char* name, FieldKind kind)
{
    // The name is copied into a QString here, so the pointer has to live only for the call;
    // defineFields relies on that when it passes constData() of a temporary.
    EntryField f;
    f.name = QString::fromLatin1(name);
    f.kind = kind;
    return f;
}

}  // namespace

LoanSatelliteHooks& SatelliteHooks(LoanSatellite satellite)
{
    // One array serves the whole program and is shared by the LoanEntry objects; a page registers
    // by writing through the returned reference. The six slots are indexed by the enum's value
    // without a range check, so a further LoanSatellite value needs a larger array here and a
    // longer loop in presetNewLoan.
    static LoanSatelliteHooks hooks[6];
    return hooks[static_cast<int>(satellite)];
}

const QStringList& DeductionFields()
{
    // The position carries meaning: the name at index i belongs to the caption LabelPot(i+1) and
    // to the setting NAMA_KRE_POT_(i+1). Index 2, jml_pot_fiducia, is thus the amount beside
    // LabelPot3, and reordering the list would put amounts under the wrong captions.
    static const QStringList fields{QStringLiteral("jml_pot_ass_motor"), QStringLiteral("jml_pot_ass_mobil"),
                                    QStringLiteral("jml_pot_fiducia"),   QStringLiteral("jml_pot_ass_rumah"),
                                    QStringLiteral("jml_pot_5"),         QStringLiteral("jml_pot_6"),
                                    QStringLiteral("jml_pot_7"),         QStringLiteral("jml_pot_8"),
                                    QStringLiteral("jml_pot_9"),         QStringLiteral("jml_pot_10"),
                                    QStringLiteral("jml_pot_11"),        QStringLiteral("jml_pot_12")};
    return fields;
}

QString LoanEntry::Q(const QString& text) { return QuotedStr(text); }

// Returns an SQL expression, not an address. `n` is the alias of the customer row in the query
// around it, which must also join a source under the fixed alias `na`; the first branch covers the
// case that this join found nothing. Otherwise alamat_legal picks the columns: KTP reads
// ktp_alamat and its neighbours, SURAT the surat_ columns, KANTOR the kerja_ columns, and other
// values the lain_ columns.
QString LegalAddressSql(const QString& n)
{
    auto block = [](const char* p) {
        return QStringLiteral("CONCAT(na.%1_alamat, ' RT.', na.%1_rt, ' RW.', na.%1_rw, ' ', na.%1_desa, ' ', na.%1_kecamatan, "
                              "' ', na.%1_kodepos)")
            .arg(QString::fromLatin1(p));
    };
    return QStringLiteral("(CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', %1.alamat, %1.desa, %1.kecamatan, %1.kodepos) "
                          "WHEN %1.alamat_legal = 'KTP' THEN %2 WHEN %1.alamat_legal = 'SURAT' THEN %3 WHEN %1.alamat_legal "
                          "= 'KANTOR' THEN %4 ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, "
                          "na.lain_kode_pos) END)")
        .arg(n, block("ktp"), block("surat"), block("kerja"));
}

LoanEntry::LoanEntry(QObject* parent)
    : QObject(parent)
{
    // The data module has to exist before the three queries can take its connection MyCon2.
    CreateDataModule();
    for (zdb::SqlQuery* q : {&MyQJadwalAngsuran, &MyQKreParipasu, &MyQDaftarAgunan})
        q->setConnection(&dm_qln1->MyCon2);
    // The words with an ampersand are macros that are filled in later. &TABLE_TEMP gets its value
    // in FormCreate, once the name of the work table is known, so the two lists built on it cannot
    // be opened before that.
    MyQJadwalAngsuran.setSql(QStringLiteral("SELECT * FROM %1.kre_jadwal_angsuran &WHERE &HAVING &ORDER &LIMIT").arg(DbName));
    MyQKreParipasu.setSql(QStringLiteral(
        "SELECT kp.no_rekening, kp.no_rek_paripasu, ns.nama_nasabah, krp.deskripsi_produk, kr.jml_angsuran, "
        "kr.tgl_realisasi, kr.tgl_jatuh_tempo, kr.jml_pinjaman, kr.saldo_akhir AS pokok_saldo_akhir, kp.tgl_pengikatan "
        "FROM &TABLE_TEMP kp LEFT JOIN %1.kredit kr ON kr.no_rekening=kp.no_rek_paripasu "
        "LEFT JOIN %1.nasabah ns ON ns.nasabah_id=kr.nasabah_id "
        "LEFT JOIN %1.kre_produk krp ON krp.kode_produk=kr.kode_produk &WHERE &HAVING &ORDER &LIMIT")
                              .arg(DbName));
    MyQDaftarAgunan.setSql(QStringLiteral(
        "SELECT DISTINCT agunan_id, deskripsi_ringkas, no_rekening_agunan, nilai_taksasi_detail AS nilai_agunan, kode_kantor, "
        "status FROM &TABLE_TEMP &WHERE &HAVING &ORDER &LIMIT"));
    // The fields come first and the handlers after: defineFields writes initial values straight
    // into the fields, and the handler map is still empty, so no handler runs on a half-defined
    // screen.
    defineFields();

    // Change handlers, as the form binds them.
    auto on = [this](std::initializer_list<const char*> names, void (LoanEntry::*h)()) {
        // Several fields may share a handler, but a field has one: inserting a name a second time
        // replaces the earlier binding.
        for (const char* n : names)
            changeHandlers_.insert(QString::fromLatin1(n), h);
    };
    on({"jml_pinjaman"}, &LoanEntry::jml_pinjamanChange);
    on({"jml_provisi", "jml_adm", "jml_biaya_transaksi"}, &LoanEntry::feeAmountChange);
    on({"jml_markup"}, &LoanEntry::jml_markupChange);
    on({"jml_suku_bunga", "cb_typesukubunga"}, &LoanEntry::UpdateConversionRate);
    on({"jml_angsuran", "grace_periode", "chk_is_advance"}, &LoanEntry::jml_angsuranChange);
    on({"jml_angsuran1", "jml_angsuran_per", "jml_angsuran2"}, &LoanEntry::jml_angsuran1Change);
    on({"persen_pokok1", "persen_pokok2", "persen_pokok3", "jml_angsuran3"}, &LoanEntry::persen_pokok1Change);
    on({"jml_jkw_asuransi"}, &LoanEntry::jml_jkw_asuransiChange);
    on({"jml_jkw_asuransi_jiwa"}, &LoanEntry::jml_jkw_asuransi_jiwaChange);
    on({"tgl_cair"}, &LoanEntry::tgl_cairChange);
    on({"no_rekening", "nasabah_id", "nm_nasabah"}, &LoanEntry::no_rekeningChange);
    on({"tunggakan_bunga_no_rek_old", "tunggakan_denda_no_rek_old", "tunggakan_lainnya_no_rek_old"},
       &LoanEntry::tunggakan_bunga_no_rek_oldChange);
    on({"cb_status_kredit"}, &LoanEntry::cb_status_kreditChange);
    on({"slik_frek_restrukturisasi"}, &LoanEntry::slik_frek_restrukturisasiChange);
}

LoanEntry::~LoanEntry() = default;

// ---------------------------------------------------------------- fields

void LoanEntry::add(EntryField field)
{
    // order_ takes the name before the field is moved away. It keeps the sequence of definition,
    // while fields_ is looked up by name.
    order_ << field.name;
    fields_.insert(field.name, std::move(field));
}

void LoanEntry::defineFields()
{
    auto text = [this](const char* name, const QString& hint = {}, bool required = false, int maxLength = 0) {
        // A tag of 1 marks a required field. A maxLength of 0 means no limit, since setText cuts
        // only when it is above 0.
        EntryField f = makeField(name, FieldKind::Text);
        f.hint = hint;
        f.tag = required ? 1 : 0;
        f.maxLength = maxLength;
        add(f);
    };
    auto memo = [this](const char* name, int maxLength = 0) {
        EntryField f = makeField(name, FieldKind::Memo);
        f.maxLength = maxLength;
        add(f);
    };
    auto number = [this](const char* name, int decimals, const QString& hint = {}, bool required = false) {
        // The field starts as a zero written with its own number of places, "0.00" for two and "0"
        // for none. That is the form setText writes too, so setting a fresh field to zero counts
        // as no change and runs no handler.
        EntryField f = makeField(name, FieldKind::Number);
        f.decimals = decimals;
        f.hint = hint;
        f.tag = required ? 1 : 0;
        f.text = Amount().toSql(decimals);
        add(f);
    };
    auto date = [this](const char* name) {
        EntryField f = makeField(name, FieldKind::Date);
        // Dates start at the business date, so setting that same date later is no change for
        // setDate and runs no handler.
        f.date = SystemDate;
        add(f);
    };
    auto check = [this](const char* name) { add(makeField(name, FieldKind::Check)); };
    auto choice = [this](const char* name, const QStringList& items, int index) {
        // items.value() answers an index outside the list with a blank text instead of failing.
        EntryField f = makeField(name, FieldKind::Choice);
        f.items = items;
        f.index = index;
        f.text = items.value(index);
        add(f);
    };
    auto label = [this](const char* name, const QString& caption) {
        EntryField f = makeField(name, FieldKind::Label);
        f.text = caption;
        add(f);
    };
    auto button = [this](const char* name, const QString& caption) {
        EntryField f = makeField(name, FieldKind::Button);
        f.text = caption;
        add(f);
    };
    // A code field: the code, its description and its picker button.
    auto code = [&](const char* codeName, const char* nameName, const char* buttonName, bool required) {
        // readOnly is a flag that setText does not look at, so codePicked and the presets can
        // still write the code and its description. The code may have 20 characters; a longer one
        // is cut by setText.
        text(codeName, QString(), required, 20);
        f(QString::fromLatin1(codeName)).readOnly = true;
        text(nameName);
        f(QString::fromLatin1(nameName)).readOnly = true;
        button(buttonName, QStringLiteral("..."));
    };
    auto limits = [this](const char* name, int low, int high) {
        // The bounds take effect when setText formats a value: numberText hands them to
        // AtPrecision together with the field's decimals.
        EntryField& x = f(QString::fromLatin1(name));
        x.low = Amount::fromInt(low);
        x.high = Amount::fromInt(high);
    };
    auto hide = [this](std::initializer_list<const char*> names) {
        // f() throws for an unknown name, so hide, readOnly and disable have to come after the
        // definition of the fields they list, and a misspelt name shows up as soon as a LoanEntry
        // is constructed.
        for (const char* n : names)
            f(QString::fromLatin1(n)).visible = false;
    };
    auto readOnly = [this](std::initializer_list<const char*> names) {
        for (const char* n : names)
            f(QString::fromLatin1(n)).readOnly = true;
    };
    auto disable = [this](std::initializer_list<const char*> names) {
        for (const char* n : names)
            f(QString::fromLatin1(n)).enabled = false;
    };

    // Frame.
    label("sLabelCaption", QStringLiteral("Entry Data Master Kredit"));
    choice("cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")}, 0);
    label("sLabelNoRekening", QStringLiteral("No Rekening :"));
    button("bt_save", QStringLiteral("Simpan"));
    button("bt_cancel", QStringLiteral("Batal"));
    check("lbl_view_only");
    f(QStringLiteral("lbl_view_only")).checked = true;

    // Page 1, "Data Pokok".
    text("nasabah_id", QStringLiteral("Nasabah ID"), true, 30);
    // The capitals are made in setText, so a customer number set by the program is converted like
    // a typed one.
    f(QStringLiteral("nasabah_id")).upperCase = true;
    button("bt_search_nasabah", QStringLiteral("..."));
    text("nm_nasabah", QStringLiteral("Nama Nasabah"), true, 100);
    text("alamat", QStringLiteral("Alamat Nasabah"), true, 324);
    readOnly({"nm_nasabah", "alamat"});
    text("no_rekening", QStringLiteral("No Rekening"), true, 25);
    text("no_spk", QStringLiteral("No SPK"), true, 50);
    date("tgl_cair");
    number("jml_pinjaman", 0, QStringLiteral("Jml Pinjaman"), true);
    text("no_alternatif", {}, false, 30);
    text("application_id", QStringLiteral("Application ID"), false, 50);
    button("bt_search_memoAO", QStringLiteral("..."));
    date("tgl_pengikatan");
    code("kd_integrasi", "nm_integrasi", "bt_integrasi", true);
    code("kd_produk", "nm_produk", "bt_produk", true);
    code("kd_kantor", "nm_kantor", "bt_kantor", true);
    code("kd_sumberdana", "nm_sumberdana", "bt_sumberdana", true);

    // Term, type and rate.
    label("Label16", QStringLiteral("Suku Bunga"));
    label("Label17", QStringLiteral("/Tahun "));
    number("jml_suku_bunga", 7, QStringLiteral("Suku Bunga"), true);
    // Text assigned through f() is not formatted, so the preset is written with the seven places
    // the field is defined with; the "1" of the two counts below matches their zero places in the
    // same way.
    f(QStringLiteral("jml_suku_bunga")).text = QStringLiteral("12.0000000");
    number("jml_markup", 0, QStringLiteral("Margin"));
    number("jml_angsuran", 0, QStringLiteral("Jml Angsuran/Tagihan"), true);
    f(QStringLiteral("jml_angsuran")).text = QStringLiteral("1");
    number("freq_tagihan", 0, QStringLiteral("Freq. Tagihan"), true);
    f(QStringLiteral("freq_tagihan")).text = QStringLiteral("1");
    code("kd_satuanwaktu", "nm_satuanwaktu", "bt_satuanwaktu", true);
    number("tgl_tagih", 0, QStringLiteral("Tgl Tagihan"), true);
    number("grace_periode", 0, QStringLiteral("Grace Periode"));
    date("tgl_jt_tempo");
    code("kd_typekolek", "nm_typekolek", "bt_typekolek", true);
    code("kd_typekredit", "nm_typekredit", "bt_typekredit", true);
    check("chk_is_advance");
    choice("cb_typesukubunga", {QStringLiteral("FLAT"), QStringLiteral("EFEKTIF")}, 0);
    label("Lblsuku_bunga_konversi", QStringLiteral("Suku Bunga Konversi"));
    number("jml_suku_bunga_konversi", 2);
    label("Label129", QStringLiteral("/Tahun (Flat)"));
    label("Lblsuku_bunga2", QStringLiteral("Suku Bunga Step 2"));
    number("jml_suku_bunga2", 4, QStringLiteral("Suku Bunga Step 2"));
    label("Label99", QStringLiteral("/Tahun"));
    label("Lblsuku_bunga3", QStringLiteral("Suku Bunga Step 3"));
    number("jml_suku_bunga3", 4, QStringLiteral("Suku Bunga Step 3"));
    label("Label42", QStringLiteral("/Tahun"));
    // The loop builds the names by number: for 1 they are Lblpersenpokok1, persen_pokok1,
    // Lblangsuran1, jml_angsuran1, LblPinjaman1 and jml_pinjaman1. The joined byte arrays last
    // until the end of the call, by which time the name has been copied.
    for (int i = 1; i <= 3; ++i) {
        const QByteArray n = QByteArray::number(i);
        label(("Lblpersenpokok" + n).constData(), QStringLiteral("Persentase Pokok %1").arg(i));
        number(("persen_pokok" + n).constData(), 4, QStringLiteral("Persentase Pokok %1").arg(i));
        label(("Lblangsuran" + n).constData(), QStringLiteral("Jml Angsuran %1").arg(i));
        number(("jml_angsuran" + n).constData(), 4, QStringLiteral("Jml Angsuran %1").arg(i));
        label(("LblPinjaman" + n).constData(), QStringLiteral("Jml Pinjaman %1").arg(i));
        number(("jml_pinjaman" + n).constData(), 0);
    }
    label("LblAngsuranper", QStringLiteral("Angsuran Per"));
    number("jml_angsuran_per", 4);
    limits("persen_pokok1", 0, 100);
    limits("jml_angsuran1", 0, 12);
    limits("jml_angsuran2", 0, 100);
    limits("jml_angsuran3", 0, 100);
    limits("jml_angsuran_per", 0, 3);
    disable({"tgl_jt_tempo", "cb_typesukubunga"});
    readOnly({"jml_suku_bunga_konversi", "persen_pokok2", "persen_pokok3", "jml_angsuran2", "jml_angsuran3",
              "jml_pinjaman1", "jml_pinjaman2", "jml_pinjaman3", "jml_angsuran_per"});
    // The margin, the step rates and the split of the term start hidden; cb_typekreditClick shows
    // those that the chosen credit type works with.
    hide({"jml_markup", "Lblsuku_bunga2", "jml_suku_bunga2", "Label99", "Lblsuku_bunga3", "jml_suku_bunga3", "Label42",
          "Lblpersenpokok1", "persen_pokok1", "Lblpersenpokok2", "persen_pokok2", "Lblpersenpokok3", "persen_pokok3",
          "Lblangsuran1", "jml_angsuran1", "Lblangsuran2", "jml_angsuran2", "Lblangsuran3", "jml_angsuran3",
          "LblPinjaman1", "jml_pinjaman1", "LblPinjaman2", "jml_pinjaman2", "LblPinjaman3", "jml_pinjaman3",
          "LblAngsuranper", "jml_angsuran_per"});

    // Deductions at disbursement.
    label("LabelPotProvisi", QStringLiteral("Provisi"));
    number("jml_persen_provisi", 2);
    number("jml_provisi", 2);
    label("LabelPotAdm", QStringLiteral("Adm"));
    number("jml_persen_adm", 2);
    number("jml_adm", 2);
    label("LabelPotBiayaTransaksi", QStringLiteral("Biaya Transaksi"));
    number("jml_persen_biaya", 2);
    number("jml_biaya_transaksi", 2);
    disable({"jml_persen_provisi", "jml_persen_adm", "jml_persen_biaya"});
    text("ket_biaya", {}, false, 255);
    label("LabelPotMaterai", QStringLiteral("Materai"));
    number("jml_materai", 2);
    label("LabelPotTabWajib", QStringLiteral("Tab. Wajib"));
    number("jml_tab_wajib", 2);
    label("LabelPotFoto", QStringLiteral("Foto"));
    number("jml_pot_foto", 2);
    label("LabelPotNotaris", QStringLiteral("Notaris"));
    number("jml_pot_notaris", 2);
    // The captions stay blank until FormCreate fills them from the settings. The loop counts from
    // 0 for DeductionFields() and from 1 for the labels, so index 0 meets LabelPot1.
    for (int i = 0; i < 12; ++i) {
        label(QStringLiteral("LabelPot%1").arg(i + 1).toLatin1().constData(), QString());
        number(DeductionFields()[i].toLatin1().constData(), 2);
    }
    number("future_value", 2);
    hide({"future_value"});
    disable({"future_value"});
    button("bt_TransNDK", QStringLiteral("Potongan NDK"));

    // Page 2, "Data Jaminan".
    number("jml_potongan_tabungan", 2);
    text("no_rek_tab_wajib", QStringLiteral("No. Rek. Simpanan Wajib"), false, 30);
    text("nm_rek_tab_wajib");
    disable({"nm_rek_tab_wajib"});
    button("bt_search_tab2", QStringLiteral("..."));
    number("jml_persen_denda", 2);
    number("jml_persen_adm_perbulan", 2);
    number("jml_adm_perbulan", 2);
    text("no_rek_tab", QStringLiteral("No. Rek. Simpanan"), false, 30);
    text("nm_rek_tab");
    readOnly({"nm_rek_tab"});
    button("bt_search_tab1", QStringLiteral("..."));
    label("LabelSaldoTabungan", QStringLiteral("Saldo Tabungan"));
    number("jml_saldo_tabungan", 2);
    disable({"jml_saldo_tabungan"});
    text("no_rek_deposito", QStringLiteral("No. Rek. Deposito "), false, 30);
    text("nm_rek_deposito");
    readOnly({"nm_rek_deposito"});
    button("bt_search_deposito", QStringLiteral("..."));
    number("jml_saldo_deposito", 2);
    number("jml_saldo_yang_dijaminkan", 2);
    text("no_rek_deposito2", QStringLiteral("No. Rek. Deposito 2"), false, 30);
    text("nm_rek_deposito2");
    readOnly({"nm_rek_deposito2"});
    button("bt_search_deposito2", QStringLiteral("..."));
    number("jml_saldo_deposito2", 2);
    number("jml_saldo_yang_dijaminkan2", 2);
    disable({"jml_saldo_deposito", "jml_saldo_deposito2"});
    // The items are compared by position: previousLoanFigures and cb_produkClick take index 2 for
    // RESCHEDULE. An item put in before it would shift that meaning without an error.
    choice("cb_status_kredit",
           {QStringLiteral("NEW"), QStringLiteral("REPEAT ORDER"), QStringLiteral("RESCHEDULE"), QStringLiteral("TOPUP"),
            QStringLiteral("RESTRUKTURISASI COVID-19")},
           0);
    text("status_no_rekening", QStringLiteral("No Rekening RO/Reschedule/TopUp"), false, 30);
    text("status_nama_nasabah");
    readOnly({"status_nama_nasabah"});
    button("bt_search_rek_kredit", QStringLiteral("..."));
    // The items run from class 1 to class 5, so the index is the class minus one;
    // previousLoanFigures converts the server's class on that basis.
    choice("cb_status_kolektibilitas",
           {QStringLiteral("LANCAR"), QStringLiteral("DALAM PERHATIAN KHUSUS"), QStringLiteral("KURANG LANCAR"),
            QStringLiteral("DIRAGUKAN"), QStringLiteral("MACET")},
           0);
    disable({"cb_status_kolektibilitas"});
    for (const char* n : {"status_jml_saldo_baki_debet", "suku_bunga_no_rek_old", "tunggakan_bunga_no_rek_old",
                          "tunggakan_denda_no_rek_old", "tunggakan_lainnya_no_rek_old", "tunggakan_hari_no_rek_old",
                          "tunggakan_no_rek_old"})
        number(n, 2);
    readOnly({"status_jml_saldo_baki_debet", "suku_bunga_no_rek_old", "tunggakan_bunga_no_rek_old",
              "tunggakan_denda_no_rek_old", "tunggakan_lainnya_no_rek_old", "tunggakan_hari_no_rek_old",
              "tunggakan_no_rek_old"});
    text("no_addendum_no_rek_old", {}, false, 50);
    date("dt_tgl_addendum_no_rek_old");

    // Page 3, "Jadwal Angsuran".
    button("bt_reset_jadwal", QStringLiteral("Reset Jadwal"));
    number("jml_rec", 0);
    number("jml_pokok", 2, QStringLiteral("Jumlah Pokok"));
    number("jml_bunga", 2, QStringLiteral("Jumlah Bunga"));
    number("jml_eir_bulan", 2);
    readOnly({"jml_rec", "jml_pokok", "jml_bunga", "jml_eir_bulan"});

    // Page 4, "Data Pelengkap".
    for (int i = 1; i <= 7; ++i) {
        // FormCreate gives these labels their captions and the name fields beside them the same
        // text as hint.
        label(QStringLiteral("LabelGroup%1").arg(i).toLatin1().constData(), QString());
        text(QStringLiteral("nm_group%1").arg(i).toLatin1().constData());
        button(QStringLiteral("bt_group%1").arg(i).toLatin1().constData(), QStringLiteral("..."));
    }
    for (const char* n : {"nm_ao_ro", "nm_chanelling", "nm_so"})
        text(n);
    f(QStringLiteral("nm_so")).hint = QStringLiteral("Sales Officer");
    for (const char* n : {"bt_ao_ro", "bt_chanelling", "bt_so"})
        button(n, QStringLiteral("..."));
    readOnly({"nm_group1", "nm_group2", "nm_group3", "nm_group4", "nm_group5", "nm_group6", "nm_group7", "nm_ao_ro",
              "nm_chanelling", "nm_so"});
    check("chk_rekomendasi_CA");
    number("jml_rekomendasi_ca", 2);
    memo("ket_rekomendasi_ca", 200);
    code("kd_kreasuransi", "nm_kreasuransi", "bt_kreasuransi", false);
    number("jml_nilai_pertanggungan", 2);
    number("jml_jkw_asuransi", 0);
    date("tgl_jt_asuransi");
    code("kd_kreasuransi_jiwa", "nm_kreasuransi_jiwa", "bt_kreasuransi_jiwa", false);
    number("jml_nilai_pertanggungan_jiwa", 2);
    number("jml_jkw_asuransi_jiwa", 0);
    date("tgl_jt_asuransi_jiwa");
    number("jml_berat_badan_asuransi_jiwa", 2);
    number("jml_tinggi_badan_asuransi_jiwa", 2);
    number("umur_nasabah", 0);
    readOnly({"umur_nasabah"});
    text("nama_pasangan", QStringLiteral("Nama Pasangan"), false, 100);
    text("no_ktp_pasangan", QStringLiteral("No K.T.P Pasangan"), false, 50);
    text("pekerjaan_pasangan", QStringLiteral("Pekerjaan Pasangan"), false, 100);
    memo("alamat_pasangan", 255);
    f(QStringLiteral("alamat_pasangan")).hint = QStringLiteral("Alamat Pasangan");
    choice("cb_pasangan", {QStringLiteral("ISTRI"), QStringLiteral("SUAMI")}, 0);
    number("jml_pendapatan_notaris", 2);
    memo("keterangan", 500);
    memo("tujuan_usaha", 255);

    // Page 5, "Data Penjamin dan Paripasu".
    text("nama_penjamin", {}, false, 100);
    text("pekerjaan_penjamin", {}, false, 100);
    text("no_identitas_penjamin", {}, false, 50);
    text("npwp_penjamin", {}, false, 30);
    memo("alamat_penjamin", 255);
    text("nama_pasangan_penjamin", {}, false, 100);
    text("no_ktp_pasangan_penjamin", {}, false, 50);
    text("pekerjaan_pasangan_penjamin", {}, false, 100);
    memo("alamat_pasangan_penjamin", 255);
    choice("cb_pasangan_penjamin", {QStringLiteral("ISTRI"), QStringLiteral("SUAMI")}, 0);
    button("bt_tambah", QStringLiteral("Tambah"));
    button("bt_hapus", QStringLiteral("Hapus"));

    // Page 6, "Data Agunan".
    button("bt_buat_agunan", QStringLiteral("Buat"));
    button("bt_koreksi_agunan", QStringLiteral("Koreksi"));
    button("bt_hapus_agunan", QStringLiteral("Hapus"));
    button("bt_tambah_agunan", QStringLiteral("Tambah"));
    check("GroupBox10");
    f(QStringLiteral("GroupBox10")).checked = true;
    code("kode_jenis_agunan", "nm_jenis_agunan", "bt_kode_jenis_agunan", true);
    code("kode_ikatan_agunan", "nm_ikatan_agunan", "bt_kode_ikatan_agunan", true);
    number("jml_quantum_agunan", 2);
    for (const char* n : {"nilai_taksasi", "nilai_njop", "harga_pasar", "nilai_apht", "persen_dijamin"})
        number(n, 2);
    readOnly({"nilai_taksasi", "nilai_njop", "harga_pasar", "nilai_apht", "persen_dijamin"});
    text("no_sppk", {}, false, 50);
    date("tgl_penilaian");

    // Page 7, "SLIK": laid out; its codes, names and rules are the SLIK page's.
    for (const char* n : {"slik_sifat_kredit", "slik_jenis_kredit", "slik_kode_skim", "slik_kategori_debitur",
                          "slik_jenis_penggunaan", "slik_orientasi_penggunaan", "slik_sektor_ekonomi", "slik_dati2",
                          "slik_jenis_suku_bunga", "slik_program_pemerintah", "slik_take_over_dari", "slik_sumber_dana",
                          "slik_kode_sebab_macet", "slik_kode_cara_restrukturisasi", "slik_kode_kondisi"}) {
        text(n, {}, false, 10);
        // The names of the companions are derived from the code field: slik_sifat_kredit leads to
        // slik_nm_sifat_kredit for the description and bt_slik_sifat_kredit for the button.
        // Renaming a code field therefore renames all three.
        const QString nm = QString::fromLatin1(n).replace(QStringLiteral("slik_"), QStringLiteral("slik_nm_"));
        text(nm.toLatin1().constData());
        f(nm).readOnly = true;
        button((QStringLiteral("bt_") + QString::fromLatin1(n)).toLatin1().constData(), QStringLiteral("..."));
    }
    // The SLIK codes' hints name them in messages.
    for (const auto& [n, hint] : {std::pair{"slik_sifat_kredit", "Kode Sifat Kredit/Pembiayaan"},
                                  std::pair{"slik_jenis_kredit", "Kode Jenis Kredit"}, std::pair{"slik_kode_skim", "Kode Skim"},
                                  std::pair{"slik_kategori_debitur", "Kode Kategori Debitur"},
                                  std::pair{"slik_jenis_penggunaan", "Kode Jenis Penggunaan"},
                                  std::pair{"slik_orientasi_penggunaan", "Kode Orientasi Penggunaan"},
                                  std::pair{"slik_sektor_ekonomi", "Kode Sektor Ekonomi"},
                                  std::pair{"slik_dati2", "Kode Dati 2 Penggunaan"},
                                  std::pair{"slik_jenis_suku_bunga", "Kode Jenis Suku Bunga"},
                                  std::pair{"slik_program_pemerintah", "Kredit Prog. Pemerintah"},
                                  std::pair{"slik_take_over_dari", "Take Over Dari"}, std::pair{"slik_sumber_dana", "Sumber Dana"},
                                  std::pair{"slik_kode_sebab_macet", "Kode Sebab Macet"},
                                  std::pair{"slik_kode_cara_restrukturisasi", "Kode Cara Restrukturisasi"},
                                  std::pair{"slik_kode_kondisi", "Kode Kondisi"}})
        f(QString::fromLatin1(n)).hint = QString::fromLatin1(hint);
    // The codes every SLIK report row needs: a loan is not saved without
    // them. The cause of a bad loan and the restructuring method are
    // required by the collectability and the restructuring frequency.
    for (const char* n : {"slik_sifat_kredit", "slik_jenis_kredit", "slik_kode_skim", "slik_kategori_debitur",
                          "slik_jenis_penggunaan", "slik_orientasi_penggunaan", "slik_sektor_ekonomi", "slik_dati2",
                          "slik_jenis_suku_bunga", "slik_program_pemerintah", "slik_sumber_dana", "slik_kode_kondisi"})
        f(QString::fromLatin1(n)).tag = 1;
    // The sector is typed, or comes from the APOLO sector picker.
    f(QStringLiteral("bt_slik_sektor_ekonomi")).enabled = false;
    // Narrows the length of 10 given in the loop above. setText cuts a longer value without a
    // message.
    f(QStringLiteral("slik_take_over_dari")).maxLength = 6;
    f(QStringLiteral("slik_sumber_dana")).maxLength = 6;
    text("slik_kode_valuta", {}, false, 3);
    // Written straight into the field, which is made read-only below, so the required mark is met
    // without input from the user.
    f(QStringLiteral("slik_kode_valuta")).text = QStringLiteral("IDR");
    f(QStringLiteral("slik_kode_valuta")).tag = 1;
    f(QStringLiteral("slik_kode_valuta")).hint = QStringLiteral("Kode Valuta");
    readOnly({"slik_kode_valuta", "slik_jenis_kredit"});
    choice("cb_slik_kolektiblitas",
           {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}, 0);
    date("slik_tgl_macet");
    number("slik_frek_restrukturisasi", 0);
    date("slik_tgl_restrukturisasi_awal");
    date("slik_tgl_restrukturisasi_akhir");
    date("slik_tgl_kondisi");
    number("slik_nilai_proyek", 2);
    memo("slik_keterangan", 255);
    f(QStringLiteral("slik_keterangan")).hint = QStringLiteral("Keterangan SLIK");
    f(QStringLiteral("slik_frek_restrukturisasi")).hint = QStringLiteral("Frekuensi Restrukturisasi");

    // Page 8, "Apolo": laid out; its codes, names and rules are the APOLO page's.
    text("kode_kelompok_kredit", {}, false, 20);
    for (const char* n : {"sandi_jenis", "sandi_status_restrukturisasi", "sandi_jenis_penggunaan_apolo", "sandi_hubungan_bank",
                          "sandi_sumber_dana_pelunasan", "sandi_periode_pembayaran_pokok", "sandi_periode_pembayaran_bunga",
                          "sandi_kualitas", "sandi_jenis_debitur", "sandi_bank", "sandi_sektor_ekonomi_apolo",
                          "sandi_kategori_usaha", "sandi_lokasi_penggunaan", "sandi_suku_bunga_cara_hitung",
                          "sandi_golongan_penjamin", "sandi_status_bmpk", "sandi_sifat_kredit_piutang",
                          "sandi_program_pemerintah", "sandi_sektor_kur", "sandi_lpbbti", "sandi_klasifikasi_aset",
                          "sandi_jenis_ckpn"}) {
        text(n, {}, false, 10);
        // The SLIK codes above keep the case they are typed in; these are turned to capitals by
        // setText.
        f(QString::fromLatin1(n)).upperCase = true;
        // Here the prefix goes in front of the whole name: sandi_bank leads to nm_sandi_bank and
        // bt_sandi_bank.
        const QString nm = QStringLiteral("nm_") + QString::fromLatin1(n);
        text(nm.toLatin1().constData());
        f(nm).readOnly = true;
        button((QStringLiteral("bt_") + QString::fromLatin1(n)).toLatin1().constData(), QStringLiteral("..."));
    }
    // The APOLO codes' hints name them in messages.
    for (const auto& [n, hint] :
         {std::pair{"sandi_jenis", "Sandi Jenis"}, std::pair{"sandi_status_restrukturisasi", "Sandi Status Restrukturisasi"},
          std::pair{"sandi_jenis_penggunaan_apolo", "Sandi Jenis Penggunaan"},
          std::pair{"sandi_hubungan_bank", "Sandi Hubungan dengan Bank"},
          std::pair{"sandi_sumber_dana_pelunasan", "Sandi Sumber Dana Pelunasan"},
          std::pair{"sandi_periode_pembayaran_pokok", "Sandi Periode Pembayaran Pokok"},
          std::pair{"sandi_periode_pembayaran_bunga", "Sandi Periode Pembayaran Bunga"}, std::pair{"sandi_kualitas", "Sandi Kualitas"},
          std::pair{"sandi_jenis_debitur", "Sandi Jenis Debitur"}, std::pair{"sandi_bank", "Sandi Bank"},
          std::pair{"sandi_sektor_ekonomi_apolo", "Sandi Sektor Ekonomi"}, std::pair{"sandi_kategori_usaha", "Sandi Kategori Usaha"},
          std::pair{"sandi_lokasi_penggunaan", "Sandi Lokasi Penggunaan "},
          std::pair{"sandi_suku_bunga_cara_hitung", "Sandi Suku Bunga Cara Perhitungan"},
          std::pair{"sandi_golongan_penjamin", "Sandi Penjamin Golongan Penjamin"},
          std::pair{"sandi_status_bmpk", "Sandi Status BMPK"}, std::pair{"sandi_sifat_kredit_piutang", "Jenis Debitur"},
          std::pair{"sandi_program_pemerintah", "Sandi Bank"}, std::pair{"sandi_sektor_kur", "Sektor Ekonomi"},
          std::pair{"sandi_lpbbti", "Sektor Ekonomi"}, std::pair{"sandi_klasifikasi_aset", "Status BMPK"},
          std::pair{"sandi_jenis_ckpn", "Status BMPK"}})
        f(QString::fromLatin1(n)).hint = QString::fromLatin1(hint);
    // The APOLO codes every form 0600 row needs; the bank code, the lender
    // platform, the asset class and the impairment kind may stay blank.
    for (const char* n : {"sandi_jenis", "sandi_status_restrukturisasi", "sandi_jenis_penggunaan_apolo", "sandi_hubungan_bank",
                          "sandi_sumber_dana_pelunasan", "sandi_periode_pembayaran_pokok", "sandi_periode_pembayaran_bunga",
                          "sandi_kualitas", "sandi_jenis_debitur", "sandi_sektor_ekonomi_apolo", "sandi_kategori_usaha",
                          "sandi_lokasi_penggunaan", "sandi_suku_bunga_cara_hitung", "sandi_golongan_penjamin",
                          "sandi_status_bmpk", "sandi_sifat_kredit_piutang", "sandi_program_pemerintah", "sandi_sektor_kur"})
        f(QString::fromLatin1(n)).tag = 1;
    date("tgl_angsuran_pokok_pertama");
    date("tgl_akad_awal");
    date("tgl_akad_akhir");
    for (const char* n : {"bagian_dijamin", "agunan_likuid_nilai", "agunan_nonlikuid_nilai_ppap", "ppap_dibentuk",
                          "ppap_kelebihan", "pendapatan_bunga_ditangguhkan", "cadangan_kerugian", "pyad", "kelonggaran_tarik",
                          "pad", "ckpn_aset_baik", "ckpn_aset_kurang", "ckpn_aset_tidak"})
        number(n, 2);

    // Page 9, "Status Saat Ini".
    for (const char* n : {"saldo_baki_debet", "plafond", "tunggakan_pokok", "tunggakan_bunga"})
        number(n, 2);
    number("ft_pokok", 0);
    number("ft_bunga", 0);
    text("kolektibilitas");
    text("status_rekening");
    // These figures are for reading. The set methods do not look at `enabled`, so the program can
    // still fill them while the user cannot edit them.
    disable({"saldo_baki_debet", "plafond", "tunggakan_pokok", "tunggakan_bunga", "ft_pokok", "ft_bunga", "kolektibilitas",
             "status_rekening"});
}

EntryField& LoanEntry::f(const QString& name)
{
    // An unknown name is a programming error and raises logic_error rather than yielding an empty
    // field. The reference can be written to, but such a write neither emits fieldChanged nor runs
    // a handler; a change that the screen or other fields must follow belongs in the set methods.
    auto it = fields_.find(name);
    if (it == fields_.end())
        throw std::logic_error("loan entry has no field " + name.toStdString());
    return *it;
}

const EntryField& LoanEntry::field(const QString& name) const
{
    // Reading follows the same rule as f(): an unknown name throws.
    auto it = fields_.constFind(name);
    if (it == fields_.constEnd())
        throw std::logic_error("loan entry has no field " + name.toStdString());
    return *it;
}

QString LoanEntry::text(const QString& name) const { return field(name).text; }
// The text is the stored form of a number, and amount, number and whole convert it anew on each
// call. whole drops the fraction: "12.75" gives 12.
Amount LoanEntry::amount(const QString& name) const { return Amount::fromText(field(name).text); }
double LoanEntry::number(const QString& name) const { return field(name).text.toDouble(); }
int LoanEntry::whole(const QString& name) const { return static_cast<int>(amount(name).wholePart()); }
QDate LoanEntry::date(const QString& name) const { return field(name).date; }
bool LoanEntry::checked(const QString& name) const { return field(name).checked; }
int LoanEntry::index(const QString& name) const { return field(name).index; }

QString LoanEntry::codeOf(const QString& name) const
{
    // Takes apart texts of the form "code - description": "07 - Utara" gives "07". The first
    // separator counts, so the description may contain another one. A text without a separator
    // gives an empty code, not the text itself.
    const QString t = text(name);
    const qsizetype at = t.indexOf(QStringLiteral(" - "));
    return at < 0 ? QString() : t.left(at);
}

QString LoanEntry::numberText(const EntryField& x, Amount value) const
{
    // Rounding and the field's bounds are handled in one call, and the result is written with a
    // fixed number of places. Equal values thus get equal texts, which setText depends on when it
    // compares old and new.
    return rules::AtPrecision(value, x.decimals, x.low, x.high).toSql(x.decimals);
}

void LoanEntry::changed(const QString& name, bool valueChanged)
{
    // The signal goes out even when the value is the same, so the screen can replace what was
    // typed, such as "1,000", by the stored "1000". The handler runs only on a real change, which
    // is what normally ends a chain of handlers. Listeners hear of this field before the fields
    // that depend on it are recalculated.
    emit fieldChanged(name);
    if (valueChanged)
        runChangeHandler(name);
}

void LoanEntry::runChangeHandler(const QString& name)
{
    const auto it = changeHandlers_.constFind(name);
    if (it == changeHandlers_.constEnd())
        return;
    // Handlers write fields whose handlers write fields; a chain that came
    // round to itself would only repeat a value, so a deep one is cut.
    if (handlerDepth_ > 32)
        return;
    // The depth counts nested handlers whatever their field: 33 may be active at once, and a
    // further one is skipped without a message.
    ++handlerDepth_;
    (this->*(*it))();
    --handlerDepth_;
}

void LoanEntry::setText(const QString& name, const QString& value)
{
    EntryField& x = f(name);
    QString v = value;
    // A cleared number stays blank: the handlers that stop on a blank value
    // (the converted rate) must see it as the user left it, not as 0.
    if (x.kind == FieldKind::Number && value.trimmed().isEmpty()) {
        v.clear();
    } else if (x.kind == FieldKind::Number) {
        // Thousands commas are removed before parsing: "1,250,000" becomes "1250000" in a field
        // without decimals. A text that is no number ends up as zero.
        const std::optional<Amount> a = Amount::parse(QString(value).remove(u',').trimmed());
        // A field with more places than an Amount holds, such as the interest rate with its seven,
        // is rounded as a double, because an Amount would lose the last digits. The field's bounds
        // are not passed on this way.
        if (x.decimals > Amount::kDecimals) {
            v = QString::number(rules::AtPrecision(QString(value).remove(u',').toDouble(), x.decimals), 'f', x.decimals);
        } else {
            v = numberText(x, a.value_or(Amount()));
        }
    } else if (x.upperCase) {
        v = v.toUpper();
    }
    // The cut also applies to values from the program, for example a proposed account number
    // beyond 25 characters.
    if (x.maxLength > 0 && (x.kind == FieldKind::Text || x.kind == FieldKind::Memo))
        v = v.left(x.maxLength);
    // A choice is set by the text of its item. Index and text have to stay in step, so setIndex
    // does the writing and the reporting, and nothing is stored here. A text that is not among the
    // items clears the choice.
    if (x.kind == FieldKind::Choice) {
        setItemText(name, value);
        return;
    }
    // The comparison uses the formatted value, not the one passed in: "1,000" over a stored "1000"
    // is no change and runs no handler.
    const bool differs = x.text != v;
    x.text = v;
    changed(name, differs);
}

// The amount is passed with its full places, and setText rounds it once to those of the field.
void LoanEntry::setAmount(const QString& name, Amount value) { setText(name, value.toSql(Amount::kDecimals)); }

void LoanEntry::setNumber(const QString& name, double value)
{
    // Rounded once, to the field's own places: 8.464980 at two places is
    // 8.46, where going through four places first would give 8.4650 and
    // then 8.47.
    const int places = field(name).decimals;
    setText(name, QString::number(rules::AtPrecision(value, places), 'f', places));
}

void LoanEntry::setDate(const QString& name, const QDate& value)
{
    EntryField& x = f(name);
    // A date is stored as given. Two invalid dates compare equal, so clearing an empty date again
    // is no change.
    const bool differs = x.date != value;
    x.date = value;
    changed(name, differs);
}

void LoanEntry::setChecked(const QString& name, bool value)
{
    EntryField& x = f(name);
    const bool differs = x.checked != value;
    x.checked = value;
    changed(name, differs);
}

void LoanEntry::setIndex(const QString& name, int value)
{
    EntryField& x = f(name);
    // An index outside the list, including the -1 that indexOf returns for an unknown item, is
    // stored as -1 with a blank text.
    const int i = value >= 0 && value < x.items.size() ? value : -1;
    const bool differs = x.index != i;
    x.index = i;
    x.text = x.items.value(i);
    changed(name, differs);
}

void LoanEntry::setItemText(const QString& name, const QString& item) { setIndex(name, f(name).items.indexOf(item)); }

void LoanEntry::setVisible(const QString& name, bool visible)
{
    // The attribute setters from here on emit fieldChanged so that the screen redraws, but they
    // run no change handler, because the value of the field stays the same.
    f(name).visible = visible;
    emit fieldChanged(name);
}

void LoanEntry::setEnabled(const QString& name, bool enabled)
{
    f(name).enabled = enabled;
    emit fieldChanged(name);
}

void LoanEntry::setReadOnly(const QString& name, bool readOnly)
{
    f(name).readOnly = readOnly;
    emit fieldChanged(name);
}

void LoanEntry::setRequired(const QString& name, bool required)
{
    f(name).tag = required ? 1 : 0;
    emit fieldChanged(name);
}

void LoanEntry::setHint(const QString& name, const QString& hint)
{
    f(name).hint = hint;
    emit fieldChanged(name);
}

void LoanEntry::setMaxLength(const QString& name, int length)
{
    f(name).maxLength = length;
    emit fieldChanged(name);
}

void LoanEntry::userInput(const QString& name, const QString& text)
{
    // `modified` is raised before the value is set, so listeners and handlers already see it. The
    // plain set methods leave it alone, and that lets bt_cancelClick tell input from values the
    // program filled in. The three methods below work the same way.
    f(name).modified = true;
    setText(name, text);
}

void LoanEntry::userDate(const QString& name, const QDate& value)
{
    f(name).modified = true;
    setDate(name, value);
}

void LoanEntry::userChecked(const QString& name, bool value)
{
    f(name).modified = true;
    setChecked(name, value);
}

void LoanEntry::userIndex(const QString& name, int value)
{
    f(name).modified = true;
    setIndex(name, value);
}

void LoanEntry::focus(const QString& name)
{
    // The request is dropped without a message while the screen is not showing or the field is
    // disabled or hidden. That is why codeExit can call it during presetNewLoan as well as after
    // typing.
    if (showing && field(name).enabled && field(name).visible)
        emit focusRequested(name);
}

// ---------------------------------------------------------------- the frame

QString LoanEntry::workTableName(const QString& prefix) const
{
    return UserWorkTableName(prefix);
}

void LoanEntry::FormCreate()
{
    KreScheduleGenerated = 0;
    KreNdkChanged = 0;
    KreParipasuChanged = 0;
    KreLoadedFlag = 1;
    scheduleOrder_ = QStringLiteral("tgl_trans");

    const bool asetDokumen = GetParam(QStringLiteral("MODUL_ASET_DOKUMEN"), kYa) == kYa;
    f(QStringLiteral("bt_koreksi_agunan")).text = asetDokumen ? QStringLiteral("View") : QStringLiteral("Koreksi");
    const QDate ndk = DeductionGroupsStart();
    setVisible(QStringLiteral("bt_koreksi_agunan"), ndk > date(QStringLiteral("tgl_cair")) || !asetDokumen);
    if (GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), kYa) == kYa) {
        setVisible(QStringLiteral("LabelSaldoTabungan"), false);
        setVisible(QStringLiteral("jml_saldo_tabungan"), false);
    }

    for (int i = 1; i <= 7; ++i) {
        // The same caption serves as label and as hint of the name field, so both carry the name
        // the settings give the group.
        const QString caption =
            GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP%1").arg(i), QStringLiteral("Kre Kode Group %1").arg(i));
        setText(QStringLiteral("LabelGroup%1").arg(i), caption);
        setHint(QStringLiteral("nm_group%1").arg(i), caption);
    }
    // `captions` and `defaults` are parallel: entry i of one belongs to entry i of the other, and
    // the loop takes its length from `captions`. A new caption needs its default at the same
    // position.
    const std::pair<const char*, const char*> captions[] = {
        {"LabelPotProvisi", "NAMA_KRE_POT_PROVISI"}, {"LabelPotAdm", "NAMA_KRE_POT_ADM"},
        {"LabelPotMaterai", "NAMA_KRE_POT_MATERAI"}, {"LabelPotTabWajib", "NAMA_KRE_POT_TAB_WAJIB"},
        {"LabelPotFoto", "NAMA_KRE_POT_FOTO"},       {"LabelPotNotaris", "NAMA_KRE_POT_NOTARIS"},
        {"LabelPotBiayaTransaksi", "NAMA_KRE_POT_BIAYA_TRANSAKSI"}};
    const char* defaults[] = {"Provisi", "Adm", "Materai", "Tab. Wajib", "Foto", "Notaris", "Biaya Transaksi"};
    for (size_t i = 0; i < std::size(captions); ++i)
        setText(QString::fromLatin1(captions[i].first),
                GetParam(QString::fromLatin1(captions[i].second), QString::fromLatin1(defaults[i])));
    const char* potDefaults[] = {"Ass Motor", "Ass Mobil", "Fiducia", "Ass Rumah", "Ass Jiwa"};
    // Only five defaults exist, so the index is guarded: 5 reads potDefaults[4], "Ass Jiwa", and 6
    // gives "Potongan 6".
    for (int i = 1; i <= 12; ++i)
        setText(QStringLiteral("LabelPot%1").arg(i),
                GetParam(QStringLiteral("NAMA_KRE_POT_%1").arg(i),
                         i <= 5 ? QString::fromLatin1(potDefaults[i - 1]) : QStringLiteral("Potongan %1").arg(i)));

    // The work tables.
    KreTempTable = workTableName(QStringLiteral("MyT"));
    // A table of the same name left over from an earlier session would make the CREATE fail, so it
    // is dropped first; the other work tables are handled the same way.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + KreTempTable);
    // The links' list joins the loans on the account number: the work table
    // takes the loan tables' collation (a second one refuses the join).
    RunSQL(QStringLiteral("CREATE TABLE %1 (no_rekening VARCHAR(25) NOT NULL DEFAULT '', no_rek_paripasu VARCHAR(25) NOT NULL "
                          "DEFAULT '', tgl_pengikatan DATE NULL DEFAULT NULL, PRIMARY KEY (no_rekening, no_rek_paripasu)) "
                          "ENGINE=INNODB DEFAULT CHARSET=utf8mb4")
               .arg(KreTempTable));
    // The macros must be in place before open(). The list is narrowed to the account number of the
    // entry, so no_rekeningExit has to renew this condition when the number changes.
    MyQKreParipasu.setMacro(QStringLiteral("TABLE_TEMP"), KreTempTable);
    MyQKreParipasu.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kp.no_rekening=") + Q(text(QStringLiteral("no_rekening"))));
    MyQKreParipasu.open();

    KreTempAgunanTable = workTableName(QStringLiteral("MyTDaftarAgunan"));
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + KreTempAgunanTable);
    // LIKE copies the structure of kre_agunan without its rows. The column names used by the list
    // query are therefore those of that table, and a column added there appears here without a
    // change.
    RunSQL(QStringLiteral("CREATE TABLE %1 LIKE %2.kre_agunan").arg(KreTempAgunanTable, DbName));
    MyQDaftarAgunan.setMacro(QStringLiteral("TABLE_TEMP"), KreTempAgunanTable);
    MyQDaftarAgunan.setMacro(QStringLiteral("WHERE"), QString());
    MyQDaftarAgunan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY agunan_id"));
    MyQDaftarAgunan.open();

    KreTempNdkTable = workTableName(QStringLiteral("MyTNDK"));
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + KreTempNdkTable);
    // fillNdkTable inserts without naming columns, so the order of the columns here must match the
    // order of its SELECT. The result of this CREATE is checked: without the table the save button
    // is disabled and the user is told.
    if (!RunSQL(QStringLiteral("CREATE TABLE %1 (ndk_id INT(11) NOT NULL DEFAULT 0, kode_group_ndk VARCHAR(10) NOT NULL DEFAULT '', "
                               "keterangan VARCHAR(250) NOT NULL DEFAULT '', no_urut INT(11) NOT NULL DEFAULT 0, kode_perk "
                               "CHAR(25) NOT NULL DEFAULT '', is_blokir VARCHAR(1) NOT NULL DEFAULT '', jumlah DECIMAL(20,2) NOT "
                               "NULL DEFAULT 0.00, jml_rec INT(11) NOT NULL DEFAULT 0, is_group INT(11) NOT NULL DEFAULT 0) "
                               "ENGINE=INNODB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                    .arg(KreTempNdkTable))) {
        createFailed_ = true;
        setEnabled(QStringLiteral("bt_save"), false);
        ShowMsg(2, QStringLiteral("Pembuatan table temp gagal !"));
        return;
    }
    if (GetParam(QStringLiteral("AKTIF_AMORTISASI_EIR"), QStringLiteral("TIDAK")) == kYa) {
        // The name is assigned only when the setting is on; DropWorkTables takes a blank name to
        // mean that there is no table to remove.
        KreTempAmorEirTable = workTableName(QStringLiteral("MyTKreAmorEir"));
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + KreTempAmorEirTable);
        RunSQL(QStringLiteral("CREATE TABLE %1 LIKE %2.kre_jadwal_ckpn_individual").arg(KreTempAmorEirTable, DbName));
    }
}

void LoanEntry::DropWorkTables()
{
    // A blank name stands for a table that was not made. The name is cleared after the drop, so a
    // second call finds nothing to do.
    for (QString* t : {&KreTempTable, &KreTempAmorEirTable, &KreTempAgunanTable, &KreTempNdkTable}) {
        if (!t->isEmpty())
            RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + *t);
        t->clear();
    }
    MyQKreParipasu.close();
    MyQDaftarAgunan.close();
}

void LoanEntry::FormActivate()
{
    // Activation can come more than once in the life of the window; with the schedule query
    // already open, nothing is read again.
    if (MyQJadwalAngsuran.isActive())
        return;
    if (IsBlank(KreScheduleIdList))
        KreScheduleIdList = QStringLiteral("(0)");
    MyQJadwalAngsuran.setMacro(QStringLiteral("WHERE"),
                               QStringLiteral("WHERE no_rekening = ") + Q(text(QStringLiteral("no_rekening"))));
    MyQJadwalAngsuran.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY angsuran_ke"));
    MyQJadwalAngsuran.open();
    MyQJadwalAngsuranAfterRefresh();
}

void LoanEntry::PageControl1Change(const QString& page)
{
    // The SPK number is offered when the collateral page is opened, and only into a blank field,
    // so a number entered before is kept when the user returns to the page.
    if (page == u"tab_dataagunan" && IsBlank(text(QStringLiteral("no_sppk"))))
        setText(QStringLiteral("no_sppk"), text(QStringLiteral("no_spk")));
}

void LoanEntry::no_rekeningChange()
{
    // Bound to the customer number and name as well as the account number, so the caption follows
    // whichever of them changes.
    setText(QStringLiteral("sLabelNoRekening"),
            text(QStringLiteral("no_rekening")) + QStringLiteral(" - ") + text(QStringLiteral("nm_nasabah")));
}

void LoanEntry::no_rekeningExit()
{
    const QString number = text(QStringLiteral("no_rekening"));
    // A blank number skips the check for duplicates but is still carried into the work table
    // below.
    if (!IsBlank(number)) {
        if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kredit where no_rekening=%2").arg(DbName, Q(number)))
            != u"0") {
            // Returning here leaves the work table and its list on the number they had, so a
            // number that is already taken does not reach them.
            ShowMsg(2, QStringLiteral("No. Rekening sudah ada...!"));
            focus(QStringLiteral("no_rekening"));
            return;
        }
    }
    // There is no WHERE because the work table holds the links of this one loan, and they all take
    // the new number. The primary key stays unique: the rows shared one account number before as
    // well, so their no_rek_paripasu already differ.
    RunSQL(QStringLiteral("UPDATE %1 SET no_rekening=%2").arg(KreTempTable, Q(number)));
    MyQKreParipasu.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kp.no_rekening=") + Q(number));
    MyQKreParipasu.open();
}

namespace {

// The last day of the month before the date.
QDate entryMonthBefore(const QDate& d) { return QDate(d.year(), d.month(), 1).addDays(-1); }

QString entryFunction(const char* function, const QString& account, const QDate& date)
{
    // Calls a stored function that takes an account and a date. Its name goes into the SQL
    // unquoted, so it must be program text; only the account is quoted.
    return GetSQLValue(QStringLiteral("select %1.%2(%3,%4) as hasil")
                           .arg(DbName, QString::fromLatin1(function), QuotedStr(account), SqlDate(date)));
}

}  // namespace

void LoanEntry::previousLoanFigures(const QString& account)
{
    const QDate cair = date(QStringLiteral("tgl_cair"));
    // Two dates are in play. The quality class and the days in arrears are taken at the end of the
    // month before the disbursement, the balance and the overdue amounts on the disbursement date
    // itself. For a disbursement on 2024-03-15 these are 2024-02-29 and 2024-03-15; for one in
    // January the month end falls in the year before.
    const QDate monthBefore = entryMonthBefore(cair);
    const QString k = entryFunction("get_kolek_bi", account, monthBefore);
    // A blank answer leaves the class as it is; "3" selects index 2, KURANG LANCAR.
    if (!IsBlank(k))
        setIndex(QStringLiteral("cb_status_kolektibilitas"), k.toInt() - 1);
    setAmount(QStringLiteral("status_jml_saldo_baki_debet"), LoanBalanceAt(account, cair));
    setAmount(QStringLiteral("suku_bunga_no_rek_old"),
              Amount::fromText(GetSQLValue(QStringLiteral("select SUKU_BUNGA as hasil from %1.kredit where no_rekening=%2")
                                               .arg(DbName, Q(account)))));
    // Index 2 is RESCHEDULE. For the other statuses these two amounts are not read and keep what
    // they hold.
    if (index(QStringLiteral("cb_status_kredit")) == 2) {
        setAmount(QStringLiteral("tunggakan_bunga_no_rek_old"), Amount::fromText(entryFunction("get_tunggakan_bunga_value", account, cair)));
        setAmount(QStringLiteral("tunggakan_denda_no_rek_old"), Amount::fromText(entryFunction("get_total_denda", account, cair)));
    }
    setAmount(QStringLiteral("tunggakan_hari_no_rek_old"), Amount::fromText(entryFunction("get_tunggakan_hari", account, monthBefore)));
}

void LoanEntry::status_no_rekeningExit()
{
    const QString number = text(QStringLiteral("status_no_rekening")).trimmed();
    if (number.isEmpty())
        return;
    // The loan must exist and be verified; one message covers both failures. The check comes
    // before previousLoanFigures, so the server's functions are asked only about an account that
    // was found.
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.kredit where no_rekening=%2 and verifikasi=1")
                        .arg(DbName, Q(number)))
        == u"0") {
        ShowMsg(2, field(QStringLiteral("status_no_rekening")).hint + QStringLiteral(" tersebut tidak ada atau belum diverifikasi"));
        focus(QStringLiteral("status_no_rekening"));
        return;
    }
    setText(QStringLiteral("status_nama_nasabah"),
            GetSQLValue(QStringLiteral("select n.nama_nasabah as hasil from %1.kredit k join %1.nasabah n on n.nasabah_id = "
                                       "k.nasabah_id where k.no_rekening=%2")
                            .arg(DbName, Q(number))));
    previousLoanFigures(number);
    markChanged();
}

void LoanEntry::UpdateConversionRate()
{
    // The term and the rate are passed both as text and as number, because number() turns a blank
    // into 0 and the rule could not tell the two apart from the number alone.
    rules::ConversionInput in;
    in.instalmentsText = text(QStringLiteral("jml_angsuran"));
    in.rateText = text(QStringLiteral("jml_suku_bunga"));
    in.instalments = number(QStringLiteral("jml_angsuran"));
    in.ratePercent = number(QStringLiteral("jml_suku_bunga"));
    in.flat = index(QStringLiteral("cb_typesukubunga")) == 0;
    in.typeCode = text(QStringLiteral("kd_typekredit")).trimmed();
    in.unit = text(QStringLiteral("kd_satuanwaktu")).trimmed();
    in.inAdvance = checked(QStringLiteral("chk_is_advance"));
    in.loan = amount(QStringLiteral("jml_pinjaman"));
    const rules::ConversionDisplay d = rules::ConvertedRate(in);
    if (!d.labelsChanged)
        return;
    for (const char* n : {"Lblsuku_bunga_konversi", "jml_suku_bunga_konversi", "Label129"})
        setVisible(QString::fromLatin1(n), d.convertedShown);
    setText(QStringLiteral("Label17"), d.label17);
    if (d.convertedShown)
        setText(QStringLiteral("Label129"), d.label129);
    // The rule may change the labels without giving a rate; the field then keeps its last figure.
    // setNumber is used so that the double is rounded once, to the field's two places.
    if (d.converted)
        setNumber(QStringLiteral("jml_suku_bunga_konversi"), *d.converted);
}

void LoanEntry::bt_cancelClick()
{
    // Edits in text, memo and number fields are what counts here; dates, ticks and choices are
    // passed over. Tag has to be set before closeRequested goes out, because FormCloseQuery
    // decides by it whether to ask.
    for (const EntryField& x : std::as_const(fields_))
        if ((x.kind == FieldKind::Text || x.kind == FieldKind::Memo || x.kind == FieldKind::Number) && x.modified)
            Tag = 1;
    emit closeRequested();
}

bool LoanEntry::FormCloseQuery()
{
    // Only 1 means that there are changes to lose; with another value the close goes ahead without
    // a question.
    if (Tag != 1)
        return true;
    return ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?"));
}

void LoanEntry::FormClose()
{
    EntryMode = 0;
    // These lookup queries belong to the data module and not to this object, so they would stay
    // open after the screen is gone.
    for (zdb::SqlQuery* q : {&dm_qln1->MyQKreAsuransi, &dm_qln1->MyQKreJenisAgunan, &dm_qln1->MyQKreIkatanAgunan})
        if (q->isActive())
            q->close();
}

// ---------------------------------------------------------------- new loan

void LoanEntry::presetNewLoan()
{
    KreScheduleIdList = QStringLiteral("(0)");
    KreCustomerIdNo.clear();
    // The verification mark is not the user's to set: it is disabled, loses its required tag, and
    // becomes 1 only when the setting says OTOMATIS. A missing setting gives 0.
    setEnabled(QStringLiteral("cb_verifikasi"), false);
    f(QStringLiteral("cb_verifikasi")).tag = 0;
    setIndex(QStringLiteral("cb_verifikasi"),
             GetParam(QStringLiteral("KRE_VERIFIKASI_REKENING"), QString()) == u"OTOMATIS" ? 1 : 0);

    auto setting = [](const char* key, const char* fallback) {
        return GetSetting(QStringLiteral("KRE"), QString::fromLatin1(key), QString::fromLatin1(fallback));
    };
    auto wholeSetting = [&](const char* key, const char* fallback) {
        // A setting that is not a whole number counts for its whole part (0
        // when it is no number at all).
        return QString::number(static_cast<qint64>(setting(key, fallback).trimmed().toDouble()));
    };
    // Each default code is set and then its exit handler is called as if the user had left the
    // field; setText alone would store the code without its description and follow-ups. A default
    // that is not in its table brings up the same message as a mistyped code, while a blank
    // default is passed over.
    setText(QStringLiteral("kd_integrasi"), setting("KRE_KODE_INTEGRASI_DEFAULT", "01"));
    kd_integrasiExit();
    setText(QStringLiteral("kd_sumberdana"), setting("KRE_KODE_SUMBER_DANA_DEFAULT", ""));
    kd_sumberdanaExit();
    setText(QStringLiteral("kd_kantor"), LoginKodeKantor);
    kd_kantorExit();
    setText(QStringLiteral("kd_satuanwaktu"), setting("KRE_SATUAN_WAKTU_DEFAULT", "B"));
    kd_satuanwaktuExit();
    setText(QStringLiteral("kd_typekolek"), setting("KRE_TYPE_KOLEK_DEFAULT", ""));
    kd_typekolekExit();
    setText(QStringLiteral("kd_typekredit"), setting("KRE_TYPE_KREDIT_DEFAULT", "700"));
    kd_typekreditExit();
    setDate(QStringLiteral("tgl_cair"), SystemDate);
    setDate(QStringLiteral("tgl_pengikatan"), SystemDate);
    setText(QStringLiteral("tgl_tagih"), QString::number(SystemDate.day()));
    setText(QStringLiteral("jml_angsuran"), wholeSetting("KRE_JML_ANGSURAN_DEFAULT", "12"));
    setText(QStringLiteral("jml_jkw_asuransi"), wholeSetting("KRE_JKW_ASURANSI_DEFAULT", "1"));
    setText(QStringLiteral("jml_jkw_asuransi_jiwa"), wholeSetting("KRE_JKW_ASURANSI_JIWA_DEFAULT", "0"));
    // setText runs this handler only when the value changed, so a default equal to the present
    // value would leave out the recalculation; the direct call makes sure of it. With a changed
    // value it has run before and simply runs again.
    jml_angsuranChange();
    setText(QStringLiteral("kode_jenis_agunan"), setting("KRE_JENIS_AGUNAN_DEFAULT", "8"));
    kode_jenis_agunanExit();
    setText(QStringLiteral("kode_ikatan_agunan"), setting("KRE_IKATAN_AGUNAN_DEFAULT", "z"));
    kode_ikatan_agunanExit();
    // The APOLO codes a new loan starts with; their descriptions and rules
    // belong to the APOLO page.
    setText(QStringLiteral("sandi_jenis"), QStringLiteral("03"));
    setText(QStringLiteral("sandi_status_restrukturisasi"), QStringLiteral("10"));
    setText(QStringLiteral("sandi_periode_pembayaran_pokok"), QStringLiteral("3"));
    setText(QStringLiteral("sandi_periode_pembayaran_bunga"), QStringLiteral("3"));
    setText(QStringLiteral("sandi_kualitas"), QStringLiteral("1"));
    setText(QStringLiteral("sandi_jenis_penggunaan_apolo"), setting("KRE_KODE_BI_JENIS_PENGGUNAAN_DEFAULT", ""));
    setText(QStringLiteral("sandi_jenis_debitur"), setting("KRE_KODE_BI_PEMILIK_DEFAULT", ""));
    setText(QStringLiteral("sandi_kategori_usaha"), setting("KRE_KODE_BI_JENIS_USAHA_DEFAULT", "1"));

    for (const char* n : {"nm_group1", "nm_group2", "nm_ao_ro", "nm_group3", "nm_group4", "nm_group5", "nm_group6", "nm_group7"})
        setText(QString::fromLatin1(n), QString());
    {
        // One row is taken without an ORDER BY, so which channel is offered is up to the server
        // when there are several. An empty table leaves the field blank. The text is joined with "
        // - ", the form from which codeOf can take the code back.
        zdb::SqlQuery q(&dm_qln1->MyCon2,
                        StatementPrefix()
                            + QStringLiteral("SELECT kode_chanelling, deskripsi_chanelling FROM %1.kre_kode_chanelling limit 1")
                                  .arg(DbName));
        q.openOrThrow();
        setText(QStringLiteral("nm_chanelling"),
                q.isEmpty() ? QString()
                            : q.text(QStringLiteral("kode_chanelling")) + QStringLiteral(" - ")
                                + q.text(QStringLiteral("deskripsi_chanelling")));
    }
    setChecked(QStringLiteral("chk_rekomendasi_CA"), false);
    setAmount(QStringLiteral("jml_rekomendasi_ca"), Amount());
    setText(QStringLiteral("ket_rekomendasi_ca"), QString());

    const QDate ndk = DeductionGroupsStart();
    // Once the deduction groups have begun by the business date and the setting is on, the twelve
    // amounts can no longer be typed one by one: their fields turn read-only and bt_TransNDK is
    // enabled instead.
    if (ndk <= SystemDate && GetParam(QStringLiteral("SETTING_NDK_AKTIF"), kYa) == kYa) {
        for (const QString& d : DeductionFields())
            setReadOnly(d, true);
        setEnabled(QStringLiteral("bt_TransNDK"), true);
        zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix()
                                              + QStringLiteral("SELECT * FROM %1.vzent_ndk WHERE kode_integrasi=%2")
                                                    .arg(DbName, Q(text(QStringLiteral("kd_integrasi")))));
        q.openOrThrow();
        // Without a row for the integration code the captions stay as they were set before.
        if (!q.isEmpty())
            for (int i = 1; i <= 12; ++i)
                setText(QStringLiteral("LabelPot%1").arg(i), q.text(QStringLiteral("keterangan_group%1").arg(i)));
        fillNdkTable();
    }

    // SLIK page: the values a new loan starts with.
    setIndex(QStringLiteral("cb_slik_kolektiblitas"), 0);
    // Index 0 is class "1". A new loan starts there, and the choice is locked so that it stays.
    setEnabled(QStringLiteral("cb_slik_kolektiblitas"), false);
    setText(QStringLiteral("slik_kode_sebab_macet"), QString());
    setDate(QStringLiteral("slik_tgl_macet"), SystemDate);
    setText(QStringLiteral("slik_frek_restrukturisasi"), QStringLiteral("0"));
    setDate(QStringLiteral("slik_tgl_restrukturisasi_awal"), SystemDate);
    setDate(QStringLiteral("slik_tgl_restrukturisasi_akhir"), SystemDate);
    setText(QStringLiteral("slik_kode_cara_restrukturisasi"), QString());
    setText(QStringLiteral("slik_kode_kondisi"), QStringLiteral("00"));
    setDate(QStringLiteral("slik_tgl_kondisi"), SystemDate);
    setText(QStringLiteral("slik_sumber_dana"), GetParam(QStringLiteral("SLIK_KODE_LJK"), QString()));
    setText(QStringLiteral("slik_keterangan"), QString());

    setText(QStringLiteral("kd_kreasuransi"), setting("KRE_KODE_ASURANSI_DEFAULT", ""));
    kd_kreasuransiExit();
    setText(QStringLiteral("kd_kreasuransi_jiwa"), setting("KRE_KODE_ASURANSI_JIWA_DEFAULT", ""));
    kd_kreasuransi_jiwaExit();

    // The pages' hooks run after the presets, so they find the codes and terms filled in and may
    // replace them. A page that registered none has an empty hook, which is skipped.
    for (int s = 0; s < 6; ++s)
        if (const auto& hook = SatelliteHooks(static_cast<LoanSatellite>(s)).presetNewLoan)
            hook(*this);
    // The presets are no edits of the user, so the change mark is put back and closing an
    // untouched entry asks nothing.
    Tag = 0;
    // The disbursement date starts as SystemDate and was set to SystemDate above, which is no
    // change for setDate. The handler is therefore called by hand, and last, when the terms and
    // codes it may read are in place.
    tgl_cairChange();
}

// ---------------------------------------------------------------- codes

namespace {

// A row names the code field, the field for its description, the table, the key column, the
// description column, the active-flag column and a title. The flag column is flag_aktif in
// kre_kode_type_kolek and flg_aktif in the other rows. The two insurance fields read the same
// table.
const EntryCodeSource kEntryCodes[] = {
    {"kd_produk", "nm_produk", "kre_produk", "kode_produk", "DESKRIPSI_PRODUK", "flg_aktif", "Kredit Produk"},
    {"kd_integrasi", "nm_integrasi", "kre_integrasi", "kode_integrasi", "DESKRIPSI_INTEGRASI", "flg_aktif",
     "Kredit Integrasi"},
    {"kd_typekredit", "nm_typekredit", "kre_kode_type", "KODE_TYPE_KREDIT", "DESKRIPSI_TYPE_KREDIT", "flg_aktif",
     "Type Angsuran"},
    {"kd_typekolek", "nm_typekolek", "kre_kode_type_kolek", "KODE_TYPE_KOLEK", "DESKRIPSI_TYPE_KOLEK", "flag_aktif",
     "Type Kolektibilitas"},
    {"kd_satuanwaktu", "nm_satuanwaktu", "kre_kode_satuan_waktu", "KODE_SATUAN_WAKTU", "DESKRIPSI_SATUAN_WAKTU",
     "flg_aktif", "Satuan Waktu"},
    {"kd_sumberdana", "nm_sumberdana", "kre_sumber_dana", "KODE_SUMBER_DANA", "DESKRIPSI_SUMBER_DANA", "flg_aktif",
     "Sumber Dana"},
    {"kd_kantor", "nm_kantor", "app_kode_kantor", "kode_kantor", "nama_kantor", "flg_aktif", "Area Kerja"},
    {"kd_kreasuransi", "nm_kreasuransi", "kre_kode_asuransi", "KODE_ASURANSI", "DESKRIPSI_ASURANSI", "flg_aktif",
     "Asuransi"},
    {"kd_kreasuransi_jiwa", "nm_kreasuransi_jiwa", "kre_kode_asuransi", "KODE_ASURANSI", "DESKRIPSI_ASURANSI",
     "flg_aktif", "Asuransi"},
    {"kode_jenis_agunan", "nm_jenis_agunan", "kre_kode_jenis_agunan", "kode_jenis_agunan", "deskripsi_jenis_agunan",
     "flg_aktif", "Jenis Agunan"},
    {"kode_ikatan_agunan", "nm_ikatan_agunan", "kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum",
     "deskripsi_ikatan_hukum", "flg_aktif", "Ikatan Agunan"},
};

}  // namespace

const EntryCodeSource* FindEntryCodeSource(const QString& codeField)
{
    // The answer points into the static table, so it stays valid for the life of the program and
    // must not be deleted. A field without a row gives nullptr, which the caller has to expect.
    for (const EntryCodeSource& s : kEntryCodes)
        if (codeField == QLatin1StringView(s.codeField))
            return &s;
    return nullptr;
}

bool LoanEntry::codeExit(const QString& codeField)
{
    // The row is used without a test for nullptr, so a field passed here must be listed in
    // kEntryCodes, as the eleven fields of the exit handlers below are. A blank code counts as
    // correct; it is not looked up and leaves the description alone.
    const EntryCodeSource* s = FindEntryCodeSource(codeField);
    const QString code = text(codeField);
    if (!IsBlank(code)) {
        const QString table = DbName + u'.' + QString::fromLatin1(s->table);
        const QString key = QString::fromLatin1(s->key);
        if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1 where %2=%3").arg(table, key, Q(code))) == u"0") {
            ShowMsg(2, field(codeField).hint + QStringLiteral(" tersebut tidak ada"));
            focus(codeField);
            return false;
        }
        setText(QString::fromLatin1(s->nameField), LookupText(table, key, code, QString::fromLatin1(s->description)));
    }
    return true;
}

void LoanEntry::followUp(const QString& codeField)
{
    // Three of the codes have consequences for other fields; the rest need no branch. Typed and
    // picked codes both come through here, so the two ways in have the same effect.
    if (codeField == u"kd_produk")
        cb_produkClick();
    else if (codeField == u"kd_integrasi")
        cb_integrasiClick();
    else if (codeField == u"kd_typekredit")
        cb_typekreditClick();
}

// Each handler made from this macro checks the code first and stops on a failure, so an unknown
// code neither reshapes the terms nor marks the entry as changed. A new handler also needs a row
// in kEntryCodes, and a branch in followUp if other fields depend on its code.
#define LOAN_ENTRY_CODE_EXIT(handler, fieldName)        \
    void LoanEntry::handler()                           \
    {                                                   \
        if (!codeExit(QStringLiteral(fieldName)))       \
            return;                                     \
        followUp(QStringLiteral(fieldName));            \
        markChanged();                                  \
    }
LOAN_ENTRY_CODE_EXIT(kd_produkExit, "kd_produk")
LOAN_ENTRY_CODE_EXIT(kd_integrasiExit, "kd_integrasi")
LOAN_ENTRY_CODE_EXIT(kd_typekreditExit, "kd_typekredit")
LOAN_ENTRY_CODE_EXIT(kd_typekolekExit, "kd_typekolek")
LOAN_ENTRY_CODE_EXIT(kd_satuanwaktuExit, "kd_satuanwaktu")
LOAN_ENTRY_CODE_EXIT(kd_sumberdanaExit, "kd_sumberdana")
LOAN_ENTRY_CODE_EXIT(kd_kantorExit, "kd_kantor")
LOAN_ENTRY_CODE_EXIT(kd_kreasuransiExit, "kd_kreasuransi")
LOAN_ENTRY_CODE_EXIT(kd_kreasuransi_jiwaExit, "kd_kreasuransi_jiwa")
LOAN_ENTRY_CODE_EXIT(kode_jenis_agunanExit, "kode_jenis_agunan")
LOAN_ENTRY_CODE_EXIT(kode_ikatan_agunanExit, "kode_ikatan_agunan")
#undef LOAN_ENTRY_CODE_EXIT

void LoanEntry::codePicked(const QString& codeField, const QString& code, const QString& description)
{
    // An unknown field is ignored here. The code is not looked up again, because it is handed over
    // together with its description. Both are stored before followUp, which reads the code back
    // from its field.
    const EntryCodeSource* s = FindEntryCodeSource(codeField);
    if (!s)
        return;
    setText(QString::fromLatin1(s->nameField), description);
    setText(codeField, code);
    followUp(codeField);
    markChanged();
}

QString LoanEntry::OfficePickerCondition()
{
    // The first match decides: administrators and the central groups get no restriction, a user
    // with an area gets the offices of that area, and the others those of their own branch. A
    // condition starts with AND, so the query that takes it needs a WHERE before it.
    const bool central = IsAdminUser(LoginUser)
        || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    if (central)
        return QString();
    if (!IsBlank(LoginKodeArea))
        return QStringLiteral(" AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor where kode_area=%2)")
            .arg(DbName, QuotedStr(LoginKodeArea));
    return QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
}

void LoanEntry::proposeNumbers()
{
    const QString product = text(QStringLiteral("kd_produk"));
    const QString office = text(QStringLiteral("kd_kantor"));
    const QDate cair = date(QStringLiteral("tgl_cair"));
    // A disabled account number is taken as settled: no number is drawn for it, and the text in
    // the field is kept. The SPK number below follows the same rule on its own.
    if (field(QStringLiteral("no_rekening")).enabled) {
        const QString number = NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_rekening"),
                                                      QStringLiteral("KRE_TEMPLATE_NO_REKENING"), cair, office, product);
        // The proposal is kept apart from the field, whose text the user may still change unless
        // the setting makes it read-only, and which setText may cut.
        proposedAccount = number;
        setText(QStringLiteral("no_rekening"), number);
        if (GetParam(QStringLiteral("KRE_ENTRY_NO_REKENING_READ_ONLY"), kYa) == kYa)
            setReadOnly(QStringLiteral("no_rekening"), true);
    }
    if (!field(QStringLiteral("no_spk")).enabled)
        return;
    QString spk;
    if (GetParam(QStringLiteral("SETTING_NO_SPK"), QString()) != u"TRZLV") {
        spk = NextNumberFromTemplate(QStringLiteral("kredit"), QStringLiteral("no_spk"), QStringLiteral("KRE_TEMPLATE_SPK"),
                                     cair, office, product);
    } else {
        QString tpl = GetParam(QStringLiteral("KRE_TEMPLATE_SPK"), QString());
        if (IsBlank(tpl))
            tpl = QStringLiteral("###.[999999]");
        // Each token is replaced once, where it first occurs. With office 001 and March 2024 the
        // template "/###/MMM-YYY" becomes "/001/03-24". The result is put behind the account
        // number, so the account number has to be set before this point.
        const std::pair<const char*, QString> tokens[] = {
            {"###", office},
            {"!!!", RomanMonth(cair.month())},
            {"MMM", QStringLiteral("%1").arg(cair.month(), 2, 10, QLatin1Char('0'))},
            {"***", QString::number(cair.year())},
            {"XXX", product},
            {"YYY", QString::number(cair.year()).right(2)}};
        for (const auto& [token, value] : tokens)
            tpl = ReplaceFirst(tpl, QString::fromLatin1(token), value);
        spk = text(QStringLiteral("no_rekening")) + tpl;
    }
    setText(QStringLiteral("no_spk"), spk);
    if (GetParam(QStringLiteral("KRE_ENTRY_NO_SPK_READ_ONLY"), QStringLiteral("TIDAK")) == kYa)
        setReadOnly(QStringLiteral("no_spk"), true);
}

void LoanEntry::cb_produkClick()
{
    const QString product = text(QStringLiteral("kd_produk"));
    if (IsBlank(product)) {
        markChanged();
        return;
    }
    // No change handler is bound to kd_typekredit, so setting it has no effect on other fields by
    // itself; cb_typekreditClick has to be called after it.
    setText(QStringLiteral("kd_typekredit"),
            GetSQLValue(QStringLiteral("select TYPE_KREDIT_DEFAULT as hasil from %1.kre_produk where kode_produk=%2")
                            .arg(DbName, Q(product))));
    cb_typekreditClick();
    tgl_cairChange();
    // The status is opened first and locked again only for the restructuring product, so changing
    // from that product to another gives the choice back to the user.
    setEnabled(QStringLiteral("cb_status_kredit"), true);
    if (product == GetParam(QStringLiteral("KRE_KODE_PRODUK_RESTRUKTUR_NEW"), QStringLiteral("88"))) {
        // setIndex runs cb_status_kreditChange only when the index changes. With RESCHEDULE
        // already selected the handler is called directly, so it runs in both cases.
        if (index(QStringLiteral("cb_status_kredit")) == 2)
            cb_status_kreditChange();
        else
            setIndex(QStringLiteral("cb_status_kredit"), 2);
        setEnabled(QStringLiteral("cb_status_kredit"), false);
    }
    setEnabled(QStringLiteral("bt_integrasi"), true);
    const QString integration =
        GetSQLValue(QStringLiteral("select kode_integrasi_default as hasil from %1.kre_produk where kode_produk=%2")
                        .arg(DbName, Q(product)));
    // A product that has a default integration code dictates it, and the picker button is closed.
    // The button was enabled just before, so a product without such a default leaves the choice
    // open even after one that had closed it.
    if (!IsBlank(integration) && GetParam(QStringLiteral("KRE_KODE_INTEGRASI_KODE_PRODUK"), kYa) == kYa) {
        setText(QStringLiteral("kd_integrasi"), integration);
        kd_integrasiExit();
        setEnabled(QStringLiteral("bt_integrasi"), false);
        cb_typekreditClick();
    }
    // While a stored loan is being loaded its own numbers stand; drawing new ones would overwrite
    // them.
    if (!loading_)
        proposeNumbers();
    markChanged();
}

void LoanEntry::cb_integrasiClick()
{
    // A loan disbursed before the deduction groups start does not use them, so its captions and
    // work table are left alone.
    const QDate ndk = DeductionGroupsStart();
    if (ndk > date(QStringLiteral("tgl_cair")))
        return;
    if (GetParam(QStringLiteral("SETTING_NDK_AKTIF"), kYa) != kYa)
        return;
    const QString integration = text(QStringLiteral("kd_integrasi"));
    // The code of a group is the integration code followed by the position in two digits:
    // integration 01 and the third deduction give 0103.
    for (int i = 1; i <= 12; ++i)
        setText(QStringLiteral("LabelPot%1").arg(i),
                GetSQLValue(QStringLiteral("SELECT keterangan_group FROM %1.kre_ndk_group WHERE kode_group_ndk=%2")
                                .arg(DbName, Q(integration + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))))));
    // With an account number in place the work table may already hold amounts for it, so the
    // captions follow the new integration code but the rows are not rebuilt.
    if (!IsBlank(text(QStringLiteral("no_rekening"))))
        return;
    // fillNdkTable only adds rows, so the table is emptied before it is filled for another
    // integration code.
    RunSQL(QStringLiteral("TRUNCATE TABLE ") + KreTempNdkTable);
    fillNdkTable();
}

void LoanEntry::fillNdkTable()
{
    // The twelve group codes are quoted one by one and joined into the list that both halves of
    // the statement use in their IN conditions.
    const QString integration = text(QStringLiteral("kd_integrasi"));
    QStringList groups;
    for (int i = 1; i <= 12; ++i)
        groups << Q(integration + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    const QString account = Q(text(QStringLiteral("no_rekening")));
    // Adds a row for each group and one for each of its detail lines, marked by "- " and is_group
    // 0. A group that has detail lines gets the amount 0, because its money stands in those lines:
    // details of 100 and 50 give the rows 0, 100 and 50, and a sum over the table is still 150. A
    // group without details carries its own amount. The sort puts a group before its details. The
    // statement names no target columns, so its order must match that of the work table.
    RunSQL(QStringLiteral(
               "INSERT INTO %1 SELECT ndk_id, kode_group_ndk, keterangan, no_urut, IFNULL(kode_perk,''), is_blokir, "
               "IF(jml_rec > 0, 0.00, jumlah), jml_rec, is_group FROM ("
               "SELECT g.group_id AS ndk_id, g.kode_group_ndk, g.keterangan_group AS keterangan, g.group_id AS no_urut, "
               "IFNULL(g.kode_perk_group,'') AS kode_perk, g.is_blokir, "
               "(SELECT IFNULL(SUM(t.jumlah),0) FROM %2.kre_ndk_trans t WHERE t.no_rekening=%3 AND t.kode_group_ndk=g.kode_group_ndk) "
               "AS jumlah, (SELECT COUNT(*) FROM %2.kre_ndk_detail d WHERE d.kode_group_ndk=g.kode_group_ndk) AS jml_rec, 1 AS is_group "
               "FROM %2.kre_ndk_group g WHERE g.kode_group_ndk IN (%4) GROUP BY g.group_id "
               "UNION ALL "
               "SELECT d.ndk_id, d.kode_group_ndk, CONCAT('- ', d.keterangan), d.no_urut, IFNULL(d.kode_perk,''), d.is_blokir, "
               "IFNULL((SELECT SUM(t.jumlah) FROM %2.kre_ndk_trans t WHERE t.no_rekening=%3 AND t.ndk_id=d.ndk_id AND "
               "t.kode_group_ndk=d.kode_group_ndk),0), 0, 0 FROM %2.kre_ndk_detail d WHERE d.kode_group_ndk IN (%4)"
               ") x ORDER BY kode_group_ndk, is_group DESC, no_urut")
               .arg(KreTempNdkTable, DbName, account, groups.join(u',')));
}

void LoanEntry::applyDay25Rule()
{
    // The billing day is opened for input whether or not the rule applies to this loan.
    setEnabled(QStringLiteral("tgl_tagih"), true);
    rules::BillingDaySettings s;
    // A missing setting counts as 25; one that is not a number becomes 0 through toInt().
    s.TGL_MAX_PER25 = GetParam(QStringLiteral("TGL_MAX_PER25"), QStringLiteral("25")).toInt();
    s.TGL_REPLACE_PER25 = GetParam(QStringLiteral("TGL_REPLACE_PER25"), QStringLiteral("25")).toInt();
    // When the rule gives no result, the billing day and the due date keep their values; otherwise
    // the two are set together.
    if (const auto r = rules::Day25BillingRule(date(QStringLiteral("tgl_cair")), whole(QStringLiteral("jml_angsuran")), s)) {
        setText(QStringLiteral("tgl_tagih"), QString::number(r->billingDay));
        setDate(QStringLiteral("tgl_jt_tempo"), r->maturity);
    }
}

void LoanEntry::cb_typekreditClick()
{
    // Shapes the terms by credit type; the first matching branch decides. A branch works on three
    // things in step: which fields are shown, which are required, and which figures they start
    // with. A field that is hidden must also lose its required mark, because the user could not
    // fill it in. Calling this again puts the starting figures back over what was typed, so it
    // belongs to a choice of type and not to a redraw.
    const QString type = text(QStringLiteral("kd_typekredit")).trimmed();
    const QString product = text(QStringLiteral("kd_produk")).trimmed();
    auto show = [this](std::initializer_list<const char*> names, bool shown) {
        for (const char* n : names)
            setVisible(QString::fromLatin1(n), shown);
    };
    auto require = [this](std::initializer_list<const char*> names, bool required) {
        for (const char* n : names)
            setRequired(QString::fromLatin1(n), required);
    };
    auto reset = [this](std::initializer_list<const char*> names) {
        for (const char* n : names)
            setText(QString::fromLatin1(n), QStringLiteral("0"));
    };
    // Goes through setText, so a handler bound to the field runs at once, while the rest of the
    // branch is still to come.
    auto value = [this](const char* name, int v) { setText(QString::fromLatin1(name), QString::number(v)); };
    // Item 0 is FLAT and item 1 EFEKTIF. The type decides the kind of rate, so the choice is
    // disabled; setIndex still works on a disabled field.
    auto lockKind = [this](int item) {
        setIndex(QStringLiteral("cb_typesukubunga"), item);
        setEnabled(QStringLiteral("cb_typesukubunga"), false);
    };
    // Undoes what type 400 does below: the rate comes back into view with its captions, and the
    // margin is set to 0 and hidden, so no margin is left over from the earlier type.
    auto rateNormal = [&] {
        setText(QStringLiteral("Label16"), QStringLiteral("Suku Bunga"));
        setVisible(QStringLiteral("Label17"), true);
        setText(QStringLiteral("Label17"), QStringLiteral("/Tahun"));
        reset({"jml_markup"});
        setVisible(QStringLiteral("jml_markup"), false);
        setVisible(QStringLiteral("jml_suku_bunga"), true);
    };
    auto split12 = [&](bool shown) {
        show({"LblAngsuranper", "jml_angsuran_per", "LblPinjaman1", "LblPinjaman2", "jml_pinjaman1", "jml_pinjaman2"}, shown);
    };
    auto split3 = [&](bool shown) { show({"LblPinjaman3", "jml_pinjaman3"}, shown); };
    // Hides the second rate and the first two shares, lifts their required mark and sets them to
    // 0. Without the reset, figures of a stepped type chosen before would remain in fields that
    // the user no longer sees.
    auto hideStep2RateAndShares12 = [&] {
        show({"jml_suku_bunga2", "Lblsuku_bunga2", "Label99", "persen_pokok1", "Lblpersenpokok1", "persen_pokok2",
              "Lblpersenpokok2"},
             false);
        require({"jml_suku_bunga2", "persen_pokok1", "persen_pokok2"}, false);
        reset({"jml_suku_bunga2", "persen_pokok1", "persen_pokok2"});
    };
    auto hideCounts12 = [&] {
        show({"jml_angsuran1", "Lblangsuran1", "jml_angsuran2", "Lblangsuran2"}, false);
        reset({"jml_angsuran1", "jml_angsuran2"});
    };
    // Read once before the branches, which give the last part of a split as the remainder of this
    // term.
    const int n = whole(QStringLiteral("jml_angsuran"));

    if (type == u"400") {
        // Type 400 is entered as a margin amount and not as a rate, so the rate is set to 0 before
        // it is hidden and the margin field takes its place.
        setText(QStringLiteral("Label16"), QStringLiteral("Margin"));
        setVisible(QStringLiteral("Label17"), false);
        setVisible(QStringLiteral("jml_markup"), true);
        reset({"jml_suku_bunga"});
        setVisible(QStringLiteral("jml_suku_bunga"), false);
    } else if (type == u"700" && product == u"53") {
        // Applies to type 700 together with product 53; type 700 with another product goes to the
        // last branch.
        applyDay25Rule();
    } else if (type == u"730") {
        // Two rates but no division of the principal: the second rate is shown and required, while
        // shares and counts are hidden and set to 0.
        show({"jml_suku_bunga2", "Lblsuku_bunga2", "Label99"}, true);
        require({"jml_suku_bunga2"}, true);
        show({"persen_pokok1", "Lblpersenpokok1", "persen_pokok2", "Lblpersenpokok2"}, false);
        require({"persen_pokok1", "persen_pokok2"}, false);
        reset({"persen_pokok1", "persen_pokok2"});
        hideCounts12();
        split12(false);
        value("grace_periode", 6);
        value("jml_angsuran_per", 0);
        setText(QStringLiteral("Label17"), QStringLiteral("/Tahun (Anuitas)"));
        setText(QStringLiteral("Label99"), QStringLiteral("/Tahun (Anuitas)"));
        applyDay25Rule();
    } else if (type == u"740" || type == u"770") {
        show({"jml_suku_bunga2", "Lblsuku_bunga2", "Label99", "persen_pokok1", "Lblpersenpokok1", "persen_pokok2",
              "Lblpersenpokok2"},
             true);
        require({"jml_suku_bunga2", "persen_pokok1", "persen_pokok2"}, true);
        show({"jml_angsuran1", "Lblangsuran1", "jml_angsuran2", "Lblangsuran2"}, true);
        // The two types differ here: 770 also shows the amounts of both parts and the "Angsuran
        // Per" field, 740 hides them.
        split12(type == u"770");
        // The shares add up to 100 and the counts to the whole term: 24 instalments are divided
        // into 6 and 18.
        value("persen_pokok1", 10);
        value("persen_pokok2", 90);
        value("jml_angsuran1", 6);
        value("jml_angsuran2", n - 6);
        value("grace_periode", 0);
        const QString unit = type == u"770" ? QStringLiteral("/Tahun") : QStringLiteral("/Tahun (Anuitas)");
        setText(QStringLiteral("Label17"), unit);
        setText(QStringLiteral("Label99"), unit);
        if (type == u"770") {
            value("jml_angsuran_per", 3);
            value("jml_suku_bunga2", 12);
        } else {
            value("jml_angsuran_per", 0);
        }
        applyDay25Rule();
    } else if (type == u"760" || type == u"761" || type == u"762") {
        rateNormal();
        hideStep2RateAndShares12();
        hideCounts12();
        split12(false);
        value("grace_periode", 0);
        value("jml_angsuran_per", 0);
        // These three types and 763 are fixed to EFEKTIF; the last branch fixes FLAT.
        lockKind(1);
    } else if (type == u"763") {
        setText(QStringLiteral("Label16"), QStringLiteral("Suku Bunga"));
        setVisible(QStringLiteral("Label17"), true);
        show({"persen_pokok1", "Lblpersenpokok1", "persen_pokok2", "Lblpersenpokok2", "persen_pokok3", "Lblpersenpokok3"}, true);
        require({"persen_pokok1", "persen_pokok2", "persen_pokok3"}, true);
        show({"jml_angsuran1", "Lblangsuran1", "jml_angsuran2", "Lblangsuran2", "jml_angsuran3", "Lblangsuran3"}, true);
        split12(true);
        split3(true);
        // Three parts: the shares 10, 10 and 80 make 100, and a term of 24 is divided into 3, 3
        // and 18.
        value("persen_pokok1", 10);
        value("persen_pokok2", 10);
        value("persen_pokok3", 80);
        value("jml_angsuran1", 3);
        value("jml_angsuran2", 3);
        value("jml_angsuran3", n - 3 - 3);
        value("grace_periode", 0);
        value("jml_angsuran_per", 3);
        // defineFields makes these read-only; this type lets the user change the middle part of
        // the split.
        for (const char* e : {"jml_angsuran_per", "jml_angsuran2", "persen_pokok2"})
            setReadOnly(QString::fromLatin1(e), false);
        lockKind(1);
        applyDay25Rule();
    } else if (type == u"780") {
        show({"jml_suku_bunga2", "Lblsuku_bunga2", "Label99", "jml_suku_bunga3", "Lblsuku_bunga3", "Label42", "persen_pokok1",
              "Lblpersenpokok1", "persen_pokok2", "Lblpersenpokok2", "persen_pokok3", "Lblpersenpokok3"},
             true);
        require({"jml_suku_bunga2", "jml_suku_bunga3", "persen_pokok1", "persen_pokok2", "persen_pokok3"}, true);
        show({"jml_angsuran1", "Lblangsuran1", "jml_angsuran2", "Lblangsuran2", "jml_angsuran3", "Lblangsuran3"}, true);
        split12(false);
        split3(false);
        // The shares 10, 20 and 70 make 100, and a term of 24 is divided into 12, 6 and 6.
        value("persen_pokok1", 10);
        value("persen_pokok2", 20);
        value("persen_pokok3", 70);
        value("jml_angsuran1", 12);
        value("jml_angsuran2", 6);
        value("jml_angsuran3", n - 12 - 6);
        value("grace_periode", 0);
        value("jml_angsuran_per", 0);
        for (const char* l : {"Label17", "Label99", "Label42"})
            setText(QString::fromLatin1(l), QStringLiteral("/Tahun (Anuitas)"));
        for (const char* e : {"jml_angsuran2", "persen_pokok2"})
            setReadOnly(QString::fromLatin1(e), false);
        applyDay25Rule();
    } else {
        // The plain loan, for types without a branch of their own. A stepped type may have been
        // chosen before, so its rates, shares and counts are hidden, no longer required and set to
        // 0.
        rateNormal();
        hideStep2RateAndShares12();
        show({"jml_suku_bunga3", "Lblsuku_bunga3", "Label42", "persen_pokok3", "Lblpersenpokok3"}, false);
        require({"jml_suku_bunga3", "persen_pokok3"}, false);
        reset({"jml_suku_bunga3", "persen_pokok3"});
        setText(QStringLiteral("Label42"), QStringLiteral("/Tahun"));
        hideCounts12();
        show({"jml_angsuran3", "Lblangsuran3"}, false);
        reset({"jml_angsuran3"});
        split12(false);
        split3(false);
        value("grace_periode", 0);
        value("jml_angsuran_per", 0);
        // Closes the two fields that types 763 and 780 open for typing.
        for (const char* e : {"jml_angsuran2", "persen_pokok2"})
            setReadOnly(QString::fromLatin1(e), true);
        lockKind(0);
    }
    // Stands after the chain because types 300 and 500 have no branch there: they take the plain
    // terms first and then their own payment periods.
    if (type == u"500" || type == u"300") {
        setText(QStringLiteral("sandi_periode_pembayaran_pokok"), QStringLiteral("8"));
        setText(QStringLiteral("sandi_periode_pembayaran_bunga"), QStringLiteral("8"));
    }
}

}  // namespace loan
