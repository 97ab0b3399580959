/*
 * Builds and runs the CDD and EDD part of a customer form: nine risk factors, each with an answer
 * text and a level list, followed by free-text and yes/no questions. The factor index 0 to 8 ties
 * the parts together, since kFactors, levelLists(), the stored level columns and
 * CddAnswers::levels share one order. Choice texts and hints come from the nasabah_cddedd_limit
 * table. loadStored fills the panel, setComputed sets one of the first five factors, choose
 * follows the drop-downs, and read gathers the result; firstUnscored tells which factor still
 * lacks a level.
 */
#include "customer/CddPanel.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/rules/RiskRules.h"

#include <QGroupBox>

namespace {

const QString kTransactionValue =
    QStringLiteral("Tidak terjadi peningkatan nilai transaksi dan/atau transaksi sesuai dengan profil nasabah");

// The bank's wording of the three levels of one profile (empty texts when
// it has none).
QStringList levelTexts(const QString& profile)
{
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    StatementPrefix()
                        + QStringLiteral("SELECT R, M, T FROM %1.nasabah_cddedd_limit WHERE profil=:p ORDER BY id LIMIT 1")
                              .arg(DbName));
    q.bindValue(QStringLiteral("p"), profile);
    q.openOrThrow();
    // Three texts come back even without a row, so an index into the list is the level's item
    // number: 0 for R, 1 for M, 2 for T.
    if (q.isEmpty())
        return {QString(), QString(), QString()};
    return {q.text(QStringLiteral("R")), q.text(QStringLiteral("M")), q.text(QStringLiteral("T"))};
}

// A drop-down that reloads its choices each time it opens.
class ChoiceBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforeOpen;
    void showPopup() override
    {
        if (beforeOpen)
            beforeOpen();
        QComboBox::showPopup();
    }
};

// The caption and the lookup key are kept apart because they can differ: factor 2 is shown as
// Bidang Usaha/Pekerjaan but looked up as Bidang Usaha.
struct Factor {
    const char* label;
    const char* hintProfile;  // the profile whose wording the level hints show
};
// In the order of CddAnswers::levels.
const Factor kFactors[9] = {
    {"Identitas Nasabah", "Identitas Nasabah"},
    {"Lokasi Usaha", "Lokasi Usaha"},
    {"Bidang Usaha/Pekerjaan", "Bidang Usaha"},
    {"Nilai Transaksi", "Nilai Transaksi"},
    {"Kegiatan Usaha", "Kegiatan Usaha"},
    {"Struktur Kepemilikan", "Struktur Kepemilikan"},
    {"Informasi Lain", "Informasi Lain"},
    {"Produk, Jasa dan Jaringan Distribusi", "Produk, Jasa dan Jaringan Distribusi"},
    {"DTTOT dan/atau PPSPM, AML NewsLatter, Judi Online, PEP", "DTTOT dan/atau PPSPM, AML NewsLatter, Judi Online, PEP"},
};
// The profiles whose wording the four drop-downs offer.
const char* const kChoiceProfiles[4] = {"Struktur Kepemilikan", "Informasi Lain", "Produk Jasa", "Termasuk DTTOT"};
// Index of the watch-list factor in kFactors; it must move with that row.
constexpr int kDttotFactor = 8;

const QString kNotChoosable = QStringLiteral("Maaf, Pilihan ini tidak bisa dipilih...!!!");

}  // namespace

// Creates the widgets under parent and appends the date row, the CDD box and the EDD box to
// layout. It also queries the database thirteen times, once for each factor's hints and once for
// each drop-down, so DbName must be set before.
CddPanel::CddPanel(QWidget* parent, QVBoxLayout* layout) : QObject(parent)
{
    using namespace entryui;
    auto* cdd = new QGroupBox(QStringLiteral("CDD"), parent);
    auto* grid = new QGridLayout(cdd);
    auto readOnly = [&](const char* name, int factor) {
        QLineEdit* e = Edit(cdd, name, QString::fromLatin1(kFactors[factor].label), true);
        e->setReadOnly(true);
        return e;
    };
    no_identitas_cdd = readOnly("no_identitas_cdd", 0);
    lokasi_usaha = readOnly("lokasi_usaha", 1);
    bidang_usaha = readOnly("bidang_usaha", 2);
    nilai_transaksi = readOnly("nilai_transaksi", 3);
    kegiatan_usaha = readOnly("kegiatan_usaha", 4);
    // choice picks the wording in kChoiceProfiles and factor the row in kFactors; the pairs run
    // from 0/5 to 3/8. The box is editable, so a stored text that is no longer among the choices
    // can still be shown.
    auto dropDown = [&](const char* name, int choice, int factor) {
        auto* box = new ChoiceBox(cdd);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(QString::fromLatin1(kFactors[factor].label));
        box->setEditable(true);
        // A typed text must not become an item, because the item index is used as the level.
        box->setInsertPolicy(QComboBox::NoInsert);
        const QString profile = QString::fromLatin1(kChoiceProfiles[choice]);
        box->beforeOpen = [this, box, profile] { loadChoices(box, profile); };
        loadChoices(box, profile);
        // activated fires on a user's choice but not on setCurrentIndex or setEditText, so loading
        // a customer doesn't change levels through choose.
        connect(box, &QComboBox::activated, this, [this, factor](int index) { choose(factor, index); });
        return static_cast<QComboBox*>(box);
    };
    struktur_kepemilikkan = dropDown("struktur_kepemilikkan", 0, 5);
    informasilain = dropDown("informasilain", 1, 6);
    produk_jasa = dropDown("produk_jasa", 2, 7);
    termasuk_DTTOT = dropDown("termasuk_DTTOT", 3, 8);
    termasuk_DTTOT->setToolTip(QStringLiteral("Termasuk dalam DTTOT dan/atau PPSPM AML ld"));

    chkno_identitas_nilai = new RiskLevelList(cdd, "chkno_identitas_nilai");
    Chklokasi_usaha_nilai = new RiskLevelList(cdd, "Chklokasi_usaha_nilai");
    chkbidang_usaha_nilai = new RiskLevelList(cdd, "chkbidang_usaha_nilai");
    chknilai_transaksi_nilai = new RiskLevelList(cdd, "chknilai_transaksi_nilai");
    chkkegiatan_usaha_nilai = new RiskLevelList(cdd, "chkkegiatan_usaha_nilai");
    chkstruktur_kepemilikkan_nilai = new RiskLevelList(cdd, "chkstruktur_kepemilikkan_nilai");
    chkinformasilain_nilai = new RiskLevelList(cdd, "chkinformasilain_nilai");
    chk_produk_jasa_nilai = new RiskLevelList(cdd, "chk_produk_jasa_nilai");
    chk_termasuk_DTTOT_nilai = new RiskLevelList(cdd, "chk_termasuk_DTTOT_nilai");

    QWidget* texts[9] = {no_identitas_cdd, lokasi_usaha, bidang_usaha, nilai_transaksi, kegiatan_usaha,
                         struktur_kepemilikkan, informasilain, produk_jasa, termasuk_DTTOT};
    const auto lists = levelLists();
    // Long captions wrap, so that the level lists always stay in view.
    auto caption = [](const QString& text, QWidget* parent) {
        auto* l = new QLabel(text, parent);
        l->setWordWrap(true);
        l->setMinimumWidth(240);
        l->setMaximumWidth(300);
        return l;
    };
    for (int i = 0; i < 9; ++i) {
        grid->addWidget(caption(QString::fromLatin1(kFactors[i].label), cdd), i, 0);
        grid->addWidget(texts[i], i, 1);
        grid->addWidget(lists[i], i, 2);
        // The hint of each level is the bank's wording of it.
        lists[i]->setHints(levelTexts(QString::fromLatin1(kFactors[i].hintProfile)));
    }
    grid->setColumnStretch(1, 1);

    auto* edd = new QGroupBox(QStringLiteral("EDD"), parent);
    auto* eg = new QGridLayout(edd);
    lama_tinggal = Edit(edd, "lama_tinggal", QStringLiteral("Lama Tinggal di Alamat Terakhir"));
    detail_pekerjaan = Edit(edd, "detail_pekerjaan",
                            QStringLiteral("Penjelasan Detail Pekerjaan (Jabatan, Masa Kerja,  Lama Usaha, Bidang Usaha)"));
    penghasilan_tambahan = Edit(edd, "penghasilan_tambahan", QStringLiteral("Apakah Anda memiliki  penghasilan tambahan ?  Sebutkan !"));
    int row = 0;
    for (QLineEdit* e : {lama_tinggal, detail_pekerjaan, penghasilan_tambahan}) {
        eg->addWidget(caption(e->toolTip(), edd), row, 0);
        eg->addWidget(e, row++, 1, 1, 2);
    }
    // Adds one yes/no row. box and text are references to the members, which are filled here; row
    // carries on from the loop above, so the questions take grid rows 3 to 5 and the notes row 6.
    auto question = [&](const char* boxName, const char* textName, const QString& question, const QString& yesCaption,
                        QCheckBox*& box, QLineEdit*& text) {
        box = Check(edd, boxName, QStringLiteral("Tidak"));
        text = Edit(edd, textName, question);
        text->setReadOnly(true);
        eg->addWidget(caption(question, edd), row, 0);
        eg->addWidget(box, row, 1);
        eg->addWidget(text, row++, 2);
        // toggled also fires when code changes the box, so loadStored applies the same rule and
        // emits changed() too.
        connect(box, &QCheckBox::toggled, this, [this, box, text, yesCaption](bool on) {
            yesNoToggled(box, text, yesCaption, on);
            emit changed();
        });
    };
    question("chkpinjaman_lain_nilai", "pinjaman_lain", QStringLiteral("Apakah anda memiliki pinjaman di institusi lain"),
             QStringLiteral("Ya, di Bank/Intitusi"), chkpinjaman_lain_nilai, pinjaman_lain);
    question("chkhub_usaha_luar_negeri_nilai", "hub_usaha_luar_negeri",
             QStringLiteral("Apakah anda punya hubungan usaha dengan Luar Negeri?"), QStringLiteral("Ya, Negara"),
             chkhub_usaha_luar_negeri_nilai, hub_usaha_luar_negeri);
    question("chkhub_keluarga_luar_negeri_nilai", "hub_keluarga_luar_negeri",
             QStringLiteral("Apakah anda punya hubungan kekeluargaan dengan pihak Luar Negeri?"), QStringLiteral("Ya, Negara"),
             chkhub_keluarga_luar_negeri_nilai, hub_keluarga_luar_negeri);
    catatan = Memo(edd, "catatan", QStringLiteral("Catatan Petugas"));
    eg->addWidget(caption(QStringLiteral("Catatan Petugas"), edd), row, 0);
    eg->addWidget(catatan, row, 1, 1, 2);
    eg->setColumnStretch(2, 1);

    tglcddedd = DateBox(parent, "tglcddedd", QStringLiteral("Tanggal CDD/EDD"));
    tglcddedd->setEnabled(false);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(new QLabel(QStringLiteral("Tanggal CDD/EDD"), parent));
    dateRow->addWidget(tglcddedd);
    dateRow->addStretch(1);
    layout->addLayout(dateRow);
    layout->addWidget(cdd);
    layout->addWidget(edd);
}

// The one place that fixes which list belongs to which factor; an entry moved here would shift
// stored levels and labels.
std::array<entryui::RiskLevelList*, 9> CddPanel::levelLists() const
{
    return {chkno_identitas_nilai, Chklokasi_usaha_nilai, chkbidang_usaha_nilai, chknilai_transaksi_nilai,
            chkkegiatan_usaha_nilai, chkstruktur_kepemilikkan_nilai, chkinformasilain_nilai, chk_produk_jasa_nilai,
            chk_termasuk_DTTOT_nilai};
}

// Returns the index of the first factor without a level, or -1 when each has one. With levels on
// factors 0 and 1 only, the result is 2, which factorLabel turns into the caption.
int CddPanel::firstUnscored() const
{
    const auto lists = levelLists();
    for (int i = 0; i < 9; ++i)
        if (lists[i]->currentItem() < 0)
            return i;
    return -1;
}

QString CddPanel::factorLabel(int factor) { return QString::fromLatin1(kFactors[factor].label); }

std::array<QLineEdit*, 5> CddPanel::computedTexts() const
{
    return {no_identitas_cdd, lokasi_usaha, bidang_usaha, nilai_transaksi, kegiatan_usaha};
}

// Reloads the choices but keeps the text on show: clear() empties the edit line and addItems may
// select an entry, so the index goes back to none and the old text is put back. The level is held
// by the level list and is not touched.
void CddPanel::loadChoices(QComboBox* box, const QString& profile)
{
    const QString shown = box->currentText();
    // Signals stay off until the method returns, so the swap isn't taken for a user's change.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(levelTexts(profile));
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

// The choices are in level order, so the index selects the level directly: index 2 in
// informasilain selects item 2 of chkinformasilain_nilai.
void CddPanel::choose(int factor, int index)
{
    if (factor == kDttotFactor && index == 1) {
        // Medium is no answer to "on a watch list": the person is or is not.
        ShowMsg(2, kNotChoosable);
        termasuk_DTTOT->setCurrentIndex(0);
        chk_termasuk_DTTOT_nilai->select(0);
        emit changed();
        return;
    }
    levelLists()[factor]->select(index);
    emit changed();
}

void CddPanel::yesNoToggled(QCheckBox* box, QLineEdit* text, const QString& yesCaption, bool yes)
{
    box->setText(yes ? yesCaption : QStringLiteral("Tidak"));
    text->setReadOnly(!yes);
    entryui::SetRequired(text, yes);
    if (!yes)
        text->clear();
}

// Fills the panel from a stored row, or for a new customer when row is null, not active or empty.
// The lambdas then give empty texts and 0, so the fields common to both cases need no second
// branch.
void CddPanel::loadStored(const zdb::SqlQuery* row, const QString& occupation, const QDate& businessDate)
{
    const bool stored = row && row->isActive() && !row->isEmpty();
    auto text = [&](const char* column) { return stored ? row->text(QString::fromLatin1(column)) : QString(); };
    auto number = [&](const char* column) { return stored ? row->integer(QString::fromLatin1(column)) : 0; };
    tglcddedd->setDate(businessDate);
    nilai_transaksi->setText(text("nilai_transaksi"));
    kegiatan_usaha->setText(text("kegiatan_usaha"));
    struktur_kepemilikkan->setEditText(text("struktur_kepemilikkan"));
    informasilain->setEditText(text("informasilain"));
    produk_jasa->setEditText(text("produk_jasa"));
    termasuk_DTTOT->setEditText(text("termasuk_dttot"));
    static const char* const levelColumns[9] = {"no_identitas_nilai", "lokasi_usaha_nilai", "bidang_usaha_nilai",
                                                "nilai_transaksi_nilai", "kegiatan_usaha_nilai", "struktur_kepemilikkan_nilai",
                                                "informasilain_nilai", "produk_jasa_nilai", "termasuk_dttot_nilai"};
    const auto lists = levelLists();
    if (stored) {
        no_identitas_cdd->setText(text("no_identitas"));
        lokasi_usaha->setText(text("lokasi_usaha"));
        bidang_usaha->setText(text("bidang_usaha"));
        // A stored number without a matching item gives -1, which leaves the factor without a
        // level for firstUnscored to report.
        for (int i = 0; i < 9; ++i)
            lists[i]->select(custrules::RiskItemOfStored(number(levelColumns[i])).value_or(-1));
    } else {
        no_identitas_cdd->clear();
        lokasi_usaha->clear();
        // Without a stored row the occupation serves as the business field answer, and each factor
        // starts at the first level.
        bidang_usaha->setText(occupation);
        for (auto* l : lists)
            l->select(0);
    }
    lama_tinggal->setText(text("lama_tinggal"));
    detail_pekerjaan->setText(text("detail_pekerjaan"));
    penghasilan_tambahan->setText(text("penghasilan_tambahan"));
    catatan->setPlainText(text("catatan"));
    // The box first (its rule clears the text when it is unticked), then the text.
    const std::tuple<QCheckBox*, QLineEdit*, const char*, const char*> answers[] = {
        {chkpinjaman_lain_nilai, pinjaman_lain, "pinjaman_lain_nilai", "pinjaman_lain"},
        {chkhub_usaha_luar_negeri_nilai, hub_usaha_luar_negeri, "hub_usaha_luar_negeri_nilai", "hub_usaha_luar_negeri"},
        {chkhub_keluarga_luar_negeri_nilai, hub_keluarga_luar_negeri, "hub_keluarga_luar_negeri_nilai",
         "hub_keluarga_luar_negeri"}};
    for (const auto& [box, edit, flagColumn, textColumn] : answers) {
        // Only 1 counts as yes. When the state doesn't change, toggled stays silent, and setText
        // still replaces the old text.
        box->setChecked(number(flagColumn) == 1);
        edit->setText(text(textColumn));
    }
}

// Puts a computed answer into one of the factors 0 to 4; a higher index would run past
// computedTexts(). It emits no changed() of its own.
void CddPanel::setComputed(int factor, const QString& answer)
{
    QLineEdit* text = computedTexts()[factor];
    entryui::RiskLevelList* list = levelLists()[factor];
    if (factor == 3) {
        // The transaction value is judged when transactions exist; at entry
        // it is always the profile's own.
        text->setText(kTransactionValue);
        list->select(0);
        return;
    }
    const std::optional<custrules::CddAnswer> a = custrules::ParseCddAnswer(answer);
    text->setText(a ? a->description : QString());
    // Levels count from 1 and items from 0, so level 3 selects item 2. An answer that can't be
    // parsed or has level 0 selects -1, and the factor counts as unscored.
    list->select(a && a->level > 0 ? a->level - 1 : -1);
}

// Collects the panel's state without checking it, so a caller that needs complete levels asks
// firstUnscored first.
customer::CddAnswers CddPanel::read() const
{
    customer::CddAnswers a;
    a.tglcddedd = tglcddedd->date();
    a.no_identitas_cdd = no_identitas_cdd->text();
    a.lokasi_usaha = lokasi_usaha->text();
    a.bidang_usaha = bidang_usaha->text();
    a.nilai_transaksi = nilai_transaksi->text();
    a.kegiatan_usaha = kegiatan_usaha->text();
    // currentText is what the edit line shows, so a typed text is returned as well, whether or not
    // it is a choice.
    a.struktur_kepemilikkan = struktur_kepemilikkan->currentText();
    a.informasilain = informasilain->currentText();
    a.produk_jasa = produk_jasa->currentText();
    a.termasuk_DTTOT = termasuk_DTTOT->currentText();
    const auto lists = levelLists();
    // Converts the item to its stored value; a list without a selection passes a negative item, so
    // StoredOfRiskItem has to accept one.
    for (int i = 0; i < 9; ++i)
        a.levels[i] = custrules::StoredOfRiskItem(lists[i]->currentItem());
    a.lama_tinggal = lama_tinggal->text();
    a.detail_pekerjaan = detail_pekerjaan->text();
    a.penghasilan_tambahan = penghasilan_tambahan->text();
    a.catatan = catatan->toPlainText();
    a.pinjaman_lain_ya = chkpinjaman_lain_nilai->isChecked();
    a.hub_usaha_luar_negeri_ya = chkhub_usaha_luar_negeri_nilai->isChecked();
    a.hub_keluarga_luar_negeri_ya = chkhub_keluarga_luar_negeri_nilai->isChecked();
    a.pinjaman_lain = pinjaman_lain->text();
    a.hub_usaha_luar_negeri = hub_usaha_luar_negeri->text();
    a.hub_keluarga_luar_negeri = hub_keluarga_luar_negeri->text();
    return a;
}
