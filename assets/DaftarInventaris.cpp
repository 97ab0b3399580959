/*
 * Lists the assets of the inventaris table for picking and lets one through only when it is
 * verified and active. The constructor sets the statement with its macros and wires the search box
 * and the button, which both lead to bt_searchClick. That slot rebuilds the WHERE, ORDER and LIMIT
 * macros from the user's office, the filter setting and the typed text, then ends in finishSearch.
 * Activating the form runs the same search. FormCreate has to run before the first search, since
 * it resets the shared sort column and empties WHERE2, which no search fills.
 */
#include "assets/DaftarInventaris.h"

#include "assets/AssetLists.h"
#include "assets/rules/AssetRules.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

using zgrid::CellFormat;

Tfr_DaftarInventaris::Tfr_DaftarInventaris(QWidget* parent)
    : ListPicker(parent, DaftarInventarisOrder, QStringLiteral("fr_DaftarInventaris"), QStringLiteral("Daftar Inventaris"))
{
    MyQInventaris.setObjectName(QStringLiteral("MyQInventaris"));
    // The status is read although the grid has no column for it: bt_PilihClick takes it, like
    // verifikasi, from the current row.
    MyQInventaris.setSql(QStringLiteral(
        "SELECT inventaris_id, jenis_id, merk_id, type_id, kode_integrasi, deskripsi_ringkas, kode_group1, kode_group2, "
        "kode_group3, sandi_bi, tanggal_perolehan, nilai_perolehan, usia_pemakaian, tanggal_habis_buku, persen_penyusutan, "
        "penyusutan_per_bulan, penyusutan_per_tahun, migrasi_akumulasi_penyusutan, akumulasi_penyusutan, penyusutan_bulan_ini, "
        "nilai_buku, keterangan, verifikasi, `status`, kode_kantor FROM %1.inventaris &WHERE &WHERE2 &ORDER &LIMIT")
                             .arg(DbName));

    addPickButtons();
    setChooseButton(bt_Pilih);
    setDefaultButton(bt_search);
    setColumns({{QStringLiteral("inventaris_id"), QStringLiteral("Inventaris ID")},
                {QStringLiteral("deskripsi_ringkas"), QStringLiteral("Deskripsi")},
                {QStringLiteral("tanggal_perolehan"), QStringLiteral("Tgl Perolehan")},
                {QStringLiteral("nilai_perolehan"), QStringLiteral("Nilai Perolehan"), CellFormat::Amount},
                {QStringLiteral("usia_pemakaian"), QStringLiteral("JKW Penyusutan")},
                {QStringLiteral("tanggal_habis_buku"), QStringLiteral("Tanggal Habis")},
                {QStringLiteral("nilai_buku"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});
    DBGrid1->setColumnWidth(0, 130);
    DBGrid1->setColumnWidth(1, 260);

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarInventaris::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarInventaris::bt_searchClick);
    resize(980, 480);
    // Called last because it marks a sort column in the grid set up above. A call from a
    // constructor reaches this class's version, so an override in a class derived from this one
    // would not run here.
    FormCreate();
}

void Tfr_DaftarInventaris::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarInventarisOrder = QStringLiteral("inventaris_id");
    DBGrid1->setOrderText(DaftarInventarisOrder);
    DBGrid1->setSortColumn(0);
    MyQInventaris.setMacro(QStringLiteral("WHERE2"), QString());
    MyQInventaris.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void Tfr_DaftarInventaris::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarInventaris::Edit1Change()
{
    // Only typing passes this gate; the button and the activation search with whatever the box
    // holds.
    if (searchTextReady())
        bt_searchClick();
}

void Tfr_DaftarInventaris::bt_searchClick()
{
    // The comparison is exact: a stored "ya" or "Y" turns the filter off.
    const bool activeOnly = GetSetting(QStringLiteral("INV"), QStringLiteral("INV_FILTER_NON_AKTIF"), QStringLiteral("YA")) == u"YA";
    const QString text = searchText();
    QStringList terms;
    if (!SeesAllOffices(QStringLiteral("IT;ACCOUNTING;PUSAT"))) {
        // One alternative in brackets: the status and the text hold for the
        // assets of both offices.
        terms << QStringLiteral("(cost_center IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = :cabang) "
                                "OR kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = :cabang))")
                     .arg(DbName);
        MyQInventaris.bindValue(QStringLiteral("cabang"), LoginKodeCabang);
        if (activeOnly)
            terms << QStringLiteral("`status` = 1");
    } else if (activeOnly && text.isEmpty()) {
        // A search text of head office's users reaches every asset: an
        // inactive one is then refused when chosen.
        terms << QStringLiteral("`status` = 1");
    }
    if (!text.isEmpty()) {
        // The brackets keep the OR inside its own term. AND binds tighter, so without them a match
        // in the description would bypass the office and status terms.
        terms << QStringLiteral("(inventaris_id LIKE :cari OR deskripsi_ringkas LIKE :cari)");
        MyQInventaris.bindValue(QStringLiteral("cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    // With "meja" typed and the filter on, a branch user gets the office term AND `status` = 1 AND
    // the LIKE term, while a user who sees all offices gets the LIKE term alone. Without terms the
    // macro is empty, as a bare WHERE would break the statement.
    MyQInventaris.setMacro(QStringLiteral("WHERE"), terms.isEmpty() ? QString() : QStringLiteral("WHERE ") + terms.join(QStringLiteral(" AND ")));
    MyQInventaris.setMacro(QStringLiteral("ORDER"), orderClause());
    MyQInventaris.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    finishSearch(text);
}

void Tfr_DaftarInventaris::bt_PilihClick()
{
    if (MyQInventaris.isEmpty())
        return;
    // Verification is tested before the status, so an asset failing both gets this message. Blank
    // text counts as not verified.
    if (MyQInventaris.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Inventaris tersebut belum di verifikasi...!"));
        return;
    }
    if (!assets::rules::IsActive(MyQInventaris.text(QStringLiteral("status")))) {
        ShowMsg(2, assets::rules::kRefusedInactive);
        return;
    }
    ListPicker::bt_PilihClick();
}
