/*
 * Offers borrowings for choice through a query whose filter comes in two halves. FormCreate sets
 * the status half (WHERE2) from a parameter, while each search rebuilds the office and text half
 * (WHERE), the limit and the order. Searches start on activation, on the button and on a text
 * change once the base class reports the text ready. The sort text is the global
 * DaftarABPPinjamanOrder, which all instances share.
 */
#include "interbank/DaftarABPPinjaman.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/InterbankScreens.h"

using zgrid::CellFormat;

Tfr_DaftarABPPinjaman::Tfr_DaftarABPPinjaman(QWidget* parent)
    : ListPicker(parent, DaftarABPPinjamanOrder, QStringLiteral("fr_DaftarABPPinjaman"), QStringLiteral("Daftar Rekening ABP Pinjaman"))
{
    MyQABPPinjaman.setObjectName(QStringLiteral("MyQABPPinjaman"));
    MyQABPPinjaman.setSql(QStringLiteral(
        "SELECT no_rekening, no_alternatif, no_rekening_bank, nama_bank, alamat, kode_kantor, kode_integrasi, sandi_bank, sandi_qln, "
        "`sandi_lokasi_bank`, `sandi_keterkaitan`, tgl_mulai, jkw, tgl_jt, kualitas, kode_perk, suku_bunga, saldo_akhir_pokok, "
        "verifikasi, `status`, `jml_pinjaman`, `keterangan` FROM %1.abp &WHERE &WHERE2 &ORDER &LIMIT").arg(DbName));
    addPickButtons();
    setChooseButton(bt_Pilih);
    setDefaultButton(bt_search);
    setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                {QStringLiteral("nama_bank"), QStringLiteral("Nama Bank")},
                {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("status"), QStringLiteral("Status")},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});
    DBGrid1->setColumnWidth(0, 130);
    DBGrid1->setColumnWidth(1, 220);
    DBGrid1->setColumnWidth(2, 240);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarABPPinjaman::bt_searchClick);
    // textChanged also fires when code sets the text, unlike textEdited, so a change made by the
    // program can start a search as well.
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        if (searchTextReady())
            bt_searchClick();
    });
    FormCreate();
}

void Tfr_DaftarABPPinjaman::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarABPPinjamanOrder = QStringLiteral("no_rekening");
    DBGrid1->setOrderText(DaftarABPPinjamanOrder);
    DBGrid1->setSortColumn(0);
    try {
        // Read when the dialog is created, not at each search: a changed parameter shows up only
        // in a dialog created later. The text opens with AND because it is appended directly to
        // the WHERE macro.
        MyQABPPinjaman.setMacro(QStringLiteral("WHERE2"), GetParam(QStringLiteral("ABA_PINJAMAN_FILTER_NON_AKTIF"), QStringLiteral("YA")) == u"YA"
                                                              ? QStringLiteral(" AND status not in (2,3) ")
                                                              : QString());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_DaftarABPPinjaman::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarABPPinjaman::bt_searchClick()
{
    // WHERE must never be empty here, since both the text condition and WHERE2 continue it with
    // AND. For an administrator with no search text and the status filter on, the halves join to
    // WHERE 1=1 AND status not in (2,3).
    QString where = QStringLiteral("WHERE 1=1 ");
    try {
        if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
            where = QStringLiteral("WHERE kode_kantor=") + QuotedStr(LoginKodeKantor) + u' ';
    } catch (const zdb::DbError& e) {
        // Without the rights the office limit is unknown, so the search stops before any macro
        // changes.
        ShowMsg(2, e.message());
        return;
    }
    const QString text = searchText();
    if (!text.isEmpty())
        where += QStringLiteral(" AND ") + interbank::AccountTextCondition(text);
    MyQABPPinjaman.setMacro(QStringLiteral("WHERE"), where);
    MyQABPPinjaman.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    MyQABPPinjaman.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}

void Tfr_DaftarABPPinjaman::bt_PilihClick()
{
    // A refused row leaves the dialog open and its tag unchanged, so the user can pick another
    // one.
    if (!interbank::AccountChoosable(MyQABPPinjaman))
        return;
    setTag(2);
    accept();
}
