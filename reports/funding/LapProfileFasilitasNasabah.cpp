/*
 * Finds one verified customer by name and optional particulars, then prints that customer's
 * profile with savings, deposit and loan lists. A search ends in fill(), directly for a single
 * match or through the picker for several, and fill() is what opens the two print buttons.
 * Changing a search field clears the customer and closes them again, and so does a print for the
 * buttons. print() hands the number, age and user to CustomerProfilePrint(), whose steps bind the
 * number as :nasabah_id.
 */
#include "reports/funding/LapProfileFasilitasNasabah.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/GridSettings.h"
#include "reports/funding/rules/ProfileRules.h"

#include <QFormLayout>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// An account list of the customer: its verified accounts whatever their
// balance or status, else one "Tidak Ada Data" line so that the section
// always shows.
QString accountList(const QString& columns, const QString& joins, const QString& table, const QString& alias, const QString& placeholder)
{
    // The second SELECT yields its line only when the first finds no verified account, so the two
    // never appear together. UNION ALL pairs columns by position, so the placeholder needs as many
    // values as there are columns, in the same order. Names come from the first SELECT, which is
    // why the columns must include no_rekening for the ORDER BY. The joins stand after the
    // account's own ON clause and may therefore refer to its alias.
    return QStringLiteral("SELECT %1 FROM {DbName}.nasabah ns JOIN {DbName}.%3 %4 ON %4.nasabah_id = ns.nasabah_id AND %4.verifikasi = 1 %2 "
                          "WHERE ns.nasabah_id = :nasabah_id "
                          "UNION ALL SELECT %5 FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM {DbName}.%3 x WHERE x.nasabah_id = :nasabah_id "
                          "AND x.verifikasi = 1) ORDER BY no_rekening")
        .arg(columns, joins, table, alias, placeholder);
}

// The CAST keeps the date columns of the union typed as dates; a bare string would turn the whole
// column into text.
const QString kNoDate = QStringLiteral("CAST('1899-12-31' AS DATE)");

// The search's particulars: the control, the column it must equal.
struct Particular {
    // A pointer to member lets one table serve every instance of the window; bt_cariClick resolves
    // it against its own object.
    QLineEdit* Tfr_LapProfileFasilitasNasabah::*field;
    // The column name is placed in the SQL text itself, so it has to be a fixed literal. Only the
    // typed value is bound.
    const char* column;
};
const Particular kParticulars[] = {{&Tfr_LapProfileFasilitasNasabah::no_identitas, "no_id"},
                                   {&Tfr_LapProfileFasilitasNasabah::nama_ibu_kandung, "nama_ibu_kandung"},
                                   {&Tfr_LapProfileFasilitasNasabah::tempat_lahir, "tempatlahir"},
                                   {&Tfr_LapProfileFasilitasNasabah::no_telp, "telpon"},
                                   {&Tfr_LapProfileFasilitasNasabah::no_hp, "hp"}};

struct CustomerState {
    bool verified = false;
    bool blacklisted = false;
    QDate born;
};

// The customer's verification, black-list mark and birth date; nullopt
// when the number no longer exists.
std::optional<CustomerState> customerState(const QString& id)
{
    // Read anew on each call, so a verification or black-list mark changed since the search is
    // noticed.
    zdb::SqlQuery q(MainConnection());
    q.setSql(QStringLiteral("SELECT verifikasi, flag_backlist, tgllahir FROM %1.nasabah WHERE nasabah_id = :id").arg(DbName));
    q.bindValue(QStringLiteral("id"), id);
    // A query that fails gives the same nullopt as a number that is not found.
    if (!q.open() || q.isEmpty())
        return std::nullopt;
    return CustomerState{q.text(QStringLiteral("verifikasi")) == u"1", q.text(QStringLiteral("flag_backlist")) == u"1",
                         q.date(QStringLiteral("tgllahir"))};
}

}  // namespace

const ReportDeclaration& CustomerProfilePrint()
{
    // Created on the first call and shared by the designer button and print().
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapProfileFasilitasNasabah");
        c.caption = QStringLiteral("Laporan Profile Fasilitas Nasabah");
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::SheetExport | Output::Designer;
        c.designerName = "bt_desain";
        c.designerCaption = QStringLiteral("&Desain");
        // The designer draws the customer's profile as the print loads it.
        c.designerGathers = true;
        c.exportPrefix = QStringLiteral("Laporan Profil Fasilitas Nasabah");
        c.noDataText = QStringLiteral("Maaf, Tidak ada data !");
        // The steps run under the one bound :nasabah_id. In the main step the LEFT JOINs keep the
        // customer's row when a code has no description; inner joins would lose the customer over
        // a single blank code. Each account list passes a placeholder matched to its own columns:
        // six values for savings, nine for deposits and nine for loans.
        d.steps = {
            // The customer only while verified.
            {QString(), QStringLiteral("SELECT COUNT(*) FROM {DbName}.nasabah WHERE nasabah_id = :nasabah_id AND verifikasi = 1"),
             Output::None, false, QStringLiteral("Maaf, Tidak ada data !"), false, false, {}},
            {QStringLiteral("main"),
             QStringLiteral(
                 "SELECT ns.*, ji.nama_identitas, dt.deskripsi_kode_dati, pv.nama_provinsi, g1.deskripsi_group1, g2.deskripsi_group2, "
                 "g3.deskripsi_group3, sp.desk_sumber_penghasilan, pm.desk_pemasukan_per_bulan, pk.desk_pengeluaran_per_bulan "
                 "FROM {DbName}.nasabah ns "
                 "LEFT JOIN {DbName}.css_kode_jenis_identitas ji ON ji.jenis_id = ns.jenis_id "
                 "LEFT JOIN {DbName}.css_kode_dati dt ON dt.kode_dati = ns.kota_kab "
                 "LEFT JOIN {DbName}.css_kode_propvinsi pv ON pv.kode_provinsi = ns.propinsi "
                 "LEFT JOIN {DbName}.css_kode_group1 g1 ON g1.kode_group1 = ns.kode_group1 "
                 "LEFT JOIN {DbName}.css_kode_group2 g2 ON g2.kode_group2 = ns.kode_group2 "
                 "LEFT JOIN {DbName}.css_kode_group3 g3 ON g3.kode_group3 = ns.kode_group3 "
                 "LEFT JOIN {DbName}.css_sumber_penghasilan sp ON sp.kode_sumber_penghasilan = ns.kode_sumber_penghasilan "
                 "LEFT JOIN {DbName}.css_pemasukan_per_bulan pm ON pm.kode_pemasukan_per_bulan = ns.kode_pemasukan_per_bulan "
                 "LEFT JOIN {DbName}.css_pengeluaran_per_bulan pk ON pk.kode_pengeluaran_per_bulan = ns.kode_pengeluaran_per_bulan "
                 "WHERE ns.verifikasi = 1 AND ns.nasabah_id = :nasabah_id")},
            {QStringLiteral("tabungan"),
             accountList(QStringLiteral("tb.no_rekening, tb.kode_produk, p.deskripsi_produk, tb.tgl_register, tb.saldo_akhir, tb.suku_bunga"),
                         QStringLiteral("LEFT JOIN {DbName}.tab_produk p ON p.kode_produk = tb.kode_produk"), QStringLiteral("tabung"),
                         QStringLiteral("tb"), QStringLiteral("'', '', 'Tidak Ada Data', %1, 0.00, 0.00").arg(kNoDate))},
            {QStringLiteral("deposito"),
             accountList(QStringLiteral("dp.no_rekening, dp.kode_produk, p.deskripsi_produk, dp.tgl_registrasi, dp.tgl_mulai, dp.jkw, dp.tgl_jt, "
                                        "dp.saldo_akhir_pokok, dp.suku_bunga"),
                         QStringLiteral("LEFT JOIN {DbName}.dep_produk p ON p.kode_produk = dp.kode_produk"), QStringLiteral("deposito"),
                         QStringLiteral("dp"), QStringLiteral("'', '', 'Tidak Ada Data', %1, %1, 0, %1, 0.00, 0.00").arg(kNoDate))},
            // A loan's outstanding principal is kredit.saldo_akhir, its yearly rate kredit.suku_bunga.
            {QStringLiteral("kredit"),
             accountList(QStringLiteral("kr.no_rekening, kr.kode_produk, p.deskripsi_produk, kr.tgl_realisasi, kr.jml_angsuran, "
                                        "sw.deskripsi_satuan_waktu, kr.tgl_jatuh_tempo, kr.saldo_akhir AS pokok_saldo_akhir, kr.suku_bunga AS suku_bunga_per_tahun"),
                         QStringLiteral("LEFT JOIN {DbName}.kre_produk p ON p.kode_produk = kr.kode_produk "
                                        "LEFT JOIN {DbName}.kre_kode_satuan_waktu sw ON sw.kode_satuan_waktu = kr.satuan_waktu_angsuran"),
                         QStringLiteral("kredit"), QStringLiteral("kr"),
                         QStringLiteral("'', '', 'Tidak Ada Data', %1, 0, '', %1, 0.00, 0.00").arg(kNoDate))},
        };
        // Only the loans go to the spreadsheet: the same list read once more
        // as the export's sheet (an export step is no data set of the template).
        ReportStep loans = d.steps.last();
        // The copy needs a name of its own, because exportStep selects the sheet by name.
        loans.name = QStringLiteral("kredit_export");
        loans.output = Output::LayoutPrint;
        d.steps.push_back(loans);
        d.exportStep = loans.name;
        d.templateFile = QStringLiteral("RvLapProfileFasilitasNasabah.zrpt");
        d.dataset = QStringLiteral("RvLapProfileNasabah");
        // The {given:...} values are the ones print() passes under the same names, "umur" and
        // "user".
        d.parameters = {{QStringLiteral("UmurNasabah"), QStringLiteral("{given:umur}")},
                        {QStringLiteral("cNamaUser"), QStringLiteral("{given:user}")},
                        {QStringLiteral("cKota"), QStringLiteral("{city}")},
                        {QStringLiteral("cTglIndo"), QStringLiteral("{today}")}};
        return d;
    }();
    return d;
}

Tfr_LapProfileFasilitasNasabah::Tfr_LapProfileFasilitasNasabah(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_LapProfileFasilitasNasabah"));
    setWindowTitle(QStringLiteral("Laporan Profile Fasilitas Nasabah"));
    // The member is taken by reference, so the lambda both creates the control and stores it. The
    // object names equal the member names, and input stops at 25 characters.
    const auto edit = [this](QLineEdit*& e, const char* name) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(25);
    };
    edit(nm_nasabah, "nm_nasabah");
    edit(no_identitas, "no_identitas");
    edit(nama_ibu_kandung, "nama_ibu_kandung");
    edit(tempat_lahir, "tempat_lahir");
    edit(no_telp, "no_telp");
    edit(no_hp, "no_hp");
    tgl_lahir = new QDateEdit(SystemDate, this);
    tgl_lahir->setObjectName(QStringLiteral("tgl_lahir"));
    tgl_lahir->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    chk_tgl_lahir = new QCheckBox(this);
    chk_tgl_lahir->setObjectName(QStringLiteral("chk_tgl_lahir"));
    nasabah_id = new QLineEdit(this);
    nasabah_id->setObjectName(QStringLiteral("nasabah_id"));
    // The number and name are filled by fill() and never typed, so they always come from a search
    // result.
    nasabah_id->setEnabled(false);
    nama_nasabah = new QLineEdit(this);
    nama_nasabah->setObjectName(QStringLiteral("nama_nasabah"));
    nama_nasabah->setEnabled(false);
    bt_search_nasabah = ScreenButton(this, "bt_search_nasabah", QStringLiteral("..."));
    bt_search_nasabah->setEnabled(false);
    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("Cari"));
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("&Print"));
    bt_print2 = ScreenButton(this, "bt_print2", QStringLiteral("&Print2"));
    bt_desain = DeclaredDesignerButton(this, CustomerProfilePrint());
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    form->addRow(QStringLiteral("Nomor Identitas"), no_identitas);
    form->addRow(QStringLiteral("Nama Ibu Kandung"), nama_ibu_kandung);
    form->addRow(QStringLiteral("Kota Tempat Lahir"), tempat_lahir);
    auto* date = new QHBoxLayout;
    date->addWidget(chk_tgl_lahir);
    date->addWidget(tgl_lahir, 1);
    form->addRow(QStringLiteral("Tanggal Lahir"), date);
    form->addRow(QStringLiteral("Nomor Telepon"), no_telp);
    form->addRow(QStringLiteral("Nomor HP"), no_hp);
    auto* found = new QHBoxLayout;
    found->addWidget(nasabah_id);
    found->addWidget(bt_search_nasabah);
    found->addWidget(nama_nasabah, 1);
    form->addRow(QStringLiteral("Nasabah ID"), found);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_cari, bt_print, bt_print2, bt_desain, bt_close}));
    // Nothing is chosen yet, so printing starts closed.
    setPrintable(false);
    // Each search field leads to the same slot: a customer found under the old particulars must
    // not be printed under new ones. The birth date and its tick below follow the same rule, and
    // the date does so even while unticked.
    for (QLineEdit* e : {nm_nasabah, no_identitas, nama_ibu_kandung, tempat_lahir, no_telp, no_hp})
        connect(e, &QLineEdit::textChanged, this, &Tfr_LapProfileFasilitasNasabah::nm_nasabahChange);
    connect(tgl_lahir, &QDateEdit::dateChanged, this, &Tfr_LapProfileFasilitasNasabah::nm_nasabahChange);
    connect(chk_tgl_lahir, &QCheckBox::toggled, this, &Tfr_LapProfileFasilitasNasabah::nm_nasabahChange);
    connect(bt_cari, &QPushButton::clicked, this, &Tfr_LapProfileFasilitasNasabah::bt_cariClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_LapProfileFasilitasNasabah::bt_printClick);
    connect(bt_print2, &QPushButton::clicked, this, &Tfr_LapProfileFasilitasNasabah::bt_print2Click);
    connect(bt_desain, &QPushButton::clicked, this, &Tfr_LapProfileFasilitasNasabah::bt_desainClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfr_LapProfileFasilitasNasabah::setPrintable(bool on)
{
    // The designer button is not covered by this switch.
    bt_print->setEnabled(on);
    bt_print2->setEnabled(on);
}

void Tfr_LapProfileFasilitasNasabah::nm_nasabahChange()
{
    // After the first keystroke has cleared the customer, further typing returns here at once.
    if (nasabah_id->text().isEmpty())
        return;
    nasabah_id->clear();
    nama_nasabah->clear();
    setPrintable(false);
}

void Tfr_LapProfileFasilitasNasabah::bt_cariClick()
{
    const QString name = nm_nasabah->text().trimmed();
    // The name is the one required particular; without it the pattern would be "%%" and match
    // every name.
    if (name.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, nama nasabah tidak boleh kosong...!"));
        return;
    }
    // Closed before the query, so that an error, an empty result or a cancelled picker leaves no
    // print open for the previous customer.
    setPrintable(false);
    // The name anywhere in the customer's name (the user's wildcards kept),
    // every other particular given exactly; all bound.
    QString where = QStringLiteral("WHERE nasabah.verifikasi = 1 AND nasabah.nama_nasabah LIKE :p_nama");
    // The name is wrapped in wildcards: "a%b" is bound as "%a%b%". The hash holds one value for
    // each parameter in the condition and is bound twice, to the count below and to the picker.
    QHash<QString, QVariant> values{{QStringLiteral("p_nama"), u'%' + name + u'%'}};
    for (const Particular& p : kParticulars) {
        const QString text = (this->*p.field)->text().trimmed();
        // An empty field adds neither condition nor value; comparing with an empty text would
        // exclude customers who have that particular filled in.
        if (text.isEmpty())
            continue;
        // arg replaces both markers, so "no_id" gives "nasabah.no_id = :p_no_id". The key inserted
        // below must be built the same way.
        const QString column = QString::fromLatin1(p.column);
        where += QStringLiteral(" AND nasabah.%1 = :p_%1").arg(column);
        values.insert(QStringLiteral("p_") + column, text);
    }
    // A date control always holds some date, so the tick decides whether it takes part in the
    // search.
    if (chk_tgl_lahir->isChecked()) {
        where += QStringLiteral(" AND nasabah.tgllahir = :p_tgllahir");
        values.insert(QStringLiteral("p_tgllahir"), tgl_lahir->date());
    }
    zdb::SqlQuery q(MainConnection());
    // One aggregate row answers both questions. With a single match the two MIN values are that
    // customer's number and name. With several they may come from different customers, so they are
    // used only when the count is 1.
    q.setSql(QStringLiteral("SELECT COUNT(*) AS hasil, MIN(nasabah_id) AS nasabah_id, MIN(nama_nasabah) AS nama_nasabah FROM %1.nasabah %2")
                 .arg(DbName, where));
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    const int matches = q.integer(QStringLiteral("hasil"));
    if (matches == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Data Pencarian tidak ditemukan...!"));
        return;
    }
    if (matches == 1) {
        fill(q.text(QStringLiteral("nasabah_id")), q.text(QStringLiteral("nama_nasabah")));
        return;
    }
    Tfr_DaftarNasabah picker(this);
    picker.setTag(1);
    // The picker gets the same condition and the same values as the count, so it lists the
    // customers just counted. The emptied LIMIT macro keeps the list from being cut short.
    picker.MyQNasabah.setMacro(QStringLiteral("WHERE"), where);
    picker.MyQNasabah.setMacro(QStringLiteral("LIMIT"), QString());
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        picker.MyQNasabah.bindValue(it.key(), it.value());
    ExecModal(picker);
    // The tag goes in as 1 and must come back as 2 for a choice to count; any other value ends the
    // search with printing still closed.
    if (picker.Tag() != 2)
        return;
    const QString id = picker.MyQNasabah.text(QStringLiteral("nasabah_id"));
    const std::optional<CustomerState> state = customerState(id);
    // A customer chosen from the list is refused here when unverified or black-listed, while a
    // single match goes straight to fill(), which only warns. A number that no longer exists
    // passes both tests and is reported by fill().
    if (state && !state->verified) {
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
        return;
    }
    if (state && state->blacklisted) {
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut masuk dalam daftar hitam / black list...!"));
        return;
    }
    fill(id, picker.MyQNasabah.text(QStringLiteral("nama_nasabah")));
}

void Tfr_LapProfileFasilitasNasabah::fill(const QString& id, const QString& name)
{
    {
        const QSignalBlocker block(this);
        nasabah_id->setText(id);
        nama_nasabah->setText(name);
    }
    setPrintable(true);
    // The state is read after the customer is shown, so its messages appear over a window that
    // already names the customer.
    const std::optional<CustomerState> state = customerState(id);
    if (!state) {
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut tidak ada"));
        return;
    }
    // These two leave the customer chosen and the print open.
    if (!state->verified)
        ShowMsg(2, QStringLiteral("Nasabah tersebut belum di verifikasi...!"));
    // Not an else branch: a customer who is both unverified and black-listed gets both messages.
    if (state->blacklisted)
        ShowMsg(2, QStringLiteral("Nasabah tersebut masuk dalam daftar hitam / black list...!"));
}

void Tfr_LapProfileFasilitasNasabah::print(Output output)
{
    const QString id = nasabah_id->text();
    // Only the birth date is needed from this read. Verification is checked again by the first
    // step of the print, which stops a customer whose verification was withdrawn after the search.
    const std::optional<CustomerState> state = customerState(id);
    // A customer not found gives a null date, which is passed on to the age calculation.
    const QDate born = state ? state->born : QDate();
    // The keys are the names the declaration refers to: nasabah_id as an SQL parameter, umur and
    // user as template parameters. After the call both print buttons close, whichever output was
    // asked for, and only fill() opens them again.
    PrintDeclared(this, CustomerProfilePrint(),
                  {{QStringLiteral("nasabah_id"), id},
                   {QStringLiteral("umur"), QString::number(zreport::funding::AgeInQuarterDayYears(born, SystemDate))},
                   {QStringLiteral("user"), LoginUser.toUpper()}},
                  output);
    // A new search before the next print.
    setPrintable(false);
}

// The three buttons differ only in the output they request; the customer, the values and the
// steps' declaration are the same.
void Tfr_LapProfileFasilitasNasabah::bt_printClick() { print(Output::SharedPreview); }
void Tfr_LapProfileFasilitasNasabah::bt_print2Click() { print(Output::LayoutPrint); }
void Tfr_LapProfileFasilitasNasabah::bt_desainClick() { print(Output::Designer); }
