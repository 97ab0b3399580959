/*
 * Lists savings accounts for choosing, with the caller's condition kept underneath each search.
 * The first activation or search stores the WHERE macro in baseWhere_; from then on bt_searchClick
 * builds the macro anew from that copy plus the typed text. Typing alone does not search here, it
 * only makes the search button the default again. bt_PilihClick lets an account through when it is
 * verified and not closed, and then sets Tag 2.
 */
#include "core/pickers/DaftarTabungan.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

using zgrid::CellFormat;

Tfr_DaftarTabungan::Tfr_DaftarTabungan(QWidget* parent)
    : ListPicker(parent, DaftarTabunganOrder, QStringLiteral("fr_DaftarTabungan"),
                 QStringLiteral("Daftar Rekening Tabungan"))
{
    MyQTabung.setObjectName(QStringLiteral("MyQTabung"));
    // A negative balance is shown as 0.
    MyQTabung.setSql(QStringLiteral(
        "SELECT no_rekening, nama_nasabah, alamat, kode_kantor, IF(saldo_akhir < 0, 0, saldo_akhir) AS saldo_akhir, "
        "saldo_blokir, saldo_minimum, adm_per_bln, no_rek_jam_kredit, saldo_jam_kredit, status, kode_produk, "
        "no_alternatif, nasabah_id, kode_group1, tgl_register, tgl_jt, verifikasi "
        "FROM %1.vzent_daftar_tabungan &WHERE &ORDER &LIMIT").arg(DbName));

    addPickButtons();
    setChooseButton(bt_Pilih);
    setDefaultButton(bt_search);

    // FormCreate hides the two balance columns by position, 3 and 4 counted from 0, so a column
    // inserted before them means changing those numbers too.
    setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("saldo_blokir"), QStringLiteral("Saldo Blokir"), CellFormat::Amount},
                {QStringLiteral("status"), QStringLiteral("Status")},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                {QStringLiteral("saldo_minimum"), QStringLiteral("Saldo Minimum"), CellFormat::Amount},
                {QStringLiteral("adm_per_bln"), QStringLiteral("Adm Perbulan"), CellFormat::Amount},
                {QStringLiteral("no_rek_jam_kredit"), QStringLiteral("No. Rek Jaminan Kredit")},
                {QStringLiteral("saldo_jam_kredit"), QStringLiteral("Saldo Jaminan Kredit"), CellFormat::Amount}});

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarTabungan::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarTabungan::bt_searchClick);
    FormCreate();
}

void Tfr_DaftarTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarTabunganOrder = QStringLiteral("no_rekening");
    DBGrid1->setOrderText(DaftarTabunganOrder);
    DBGrid1->setSortColumn(0);
    // Balances are shown unless the parameter holds something other than YA. Hiding affects the
    // grid alone: the query still reads both amounts, so a caller can use them from MyQTabung.
    const bool showBalances = GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), QStringLiteral("YA")) == QStringLiteral("YA");
    DBGrid1->setColumnVisible(3, showBalances);
    DBGrid1->setColumnVisible(4, showBalances);
    MyQTabung.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
}

void Tfr_DaftarTabungan::FormActivate()
{
    Tfr_template::FormActivate();
    // What the caller put into WHERE before showing is the base filter of
    // every search.
    if (!baseTaken_) {
        baseWhere_ = MyQTabung.macro(QStringLiteral("WHERE"));
        baseTaken_ = true;
    }
    bt_searchClick();
}

// After an edit the rows no longer belong to the text in the box, so Enter should search again
// before anything is chosen.
void Tfr_DaftarTabungan::Edit1Change() { setDefaultButton(bt_search); }

void Tfr_DaftarTabungan::bt_searchClick()
{
    // A search may come before the first activation, so the caller's condition is secured here
    // too, before the macro is overwritten. Taking it again later would add each search to the
    // previous one. The flag is needed because an empty base is a valid one. A WHERE set by the
    // caller after this point is replaced by the next search.
    if (!baseTaken_) {
        baseWhere_ = MyQTabung.macro(QStringLiteral("WHERE"));
        baseTaken_ = true;
    }
    const QString text = searchText();
    QString where = baseWhere_;
    // With the base "WHERE a=1" the result is "WHERE a=1 and ( number or name )"; with a blank
    // base it starts with " where ". The brackets keep the name alternative inside the base
    // condition. A base that itself contains an OR needs its own brackets, as AND binds tighter.
    // On any Tag but 0 the text is ignored and the base stands alone.
    if (!text.isEmpty() && Tag() == 0)
        where = (baseWhere_.trimmed().isEmpty() ? QStringLiteral(" where ") : baseWhere_ + QStringLiteral(" and "))
            + QStringLiteral("   ( ") + LikeText(QStringLiteral("no_rekening"), text, zgrid::LikeMatch::Prefix)
            + QStringLiteral(" or ") + LikeText(QStringLiteral("nama_nasabah"), text, zgrid::LikeMatch::Contains)
            + QStringLiteral(")");
    MyQTabung.setMacro(QStringLiteral("WHERE"), where);
    // Written at each search, so a caller cannot lift the row limit through this macro.
    MyQTabung.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    MyQTabung.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}

void Tfr_DaftarTabungan::bt_PilihClick()
{
    // No row (an empty or closed list) reads as unverified: nothing to hand back.
    const bool hasRow = MyQTabung.hasField(QStringLiteral("verifikasi"));
    // Verification is tested before the status, so an account that is both unverified and closed
    // gets the message about verification.
    if (!hasRow || MyQTabung.text(QStringLiteral("verifikasi")) != QStringLiteral("1")) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (MyQTabung.integer(QStringLiteral("status")) == 3) {
        ShowMsg(2, QStringLiteral("Maaf, Rekening tersebut sudah ditutup... !"));
        return;
    }
    setTag(2);
    accept();
}
