#include "core/pickers/DaftarDeposito.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

using zgrid::CellFormat;

Tfr_DaftarDeposito::Tfr_DaftarDeposito(QWidget* parent)
    : ListPicker(parent, DaftarDepositoOrder, QStringLiteral("fr_DaftarDeposito"),
                 QStringLiteral("Daftar Rekening Deposito"))
{
    MyQDeposito.setObjectName(QStringLiteral("MyQDeposito"));
    // The holder's name, and for a joint deposit " JOIN <kind> " and the
    // joint holder's name. WHERE and WHERE2 filter inside (on the tables'
    // own columns), ORDER and LIMIT outside (on the list's names).
    MyQDeposito.setSql(QStringLiteral(
        "SELECT * FROM (SELECT deposito.no_rekening, deposito.no_alternatif, "
        "CONCAT(IFNULL(nasabah.nama_nasabah, ''), IF(deposito.type_join <> '', "
        "CONCAT(' JOIN ', deposito.type_join, ' ', IFNULL(ns2.nama_nasabah, '')), '')) AS nama_nasabah, "
        "deposito.nama_kuasa, deposito.tgl_registrasi, deposito.tgl_jt, deposito.jkw, deposito.jml_deposito, "
        "deposito.suku_bunga, deposito.persen_pph, deposito.verifikasi, deposito.kode_produk, deposito.nasabah_id, "
        "IFNULL(nasabah.alamat, '') AS alamat, deposito.saldo_akhir_pokok, deposito.saldo_akhir_bunga, "
        "deposito.saldo_akhir_pajak, deposito.no_rek_jam_kredit "
        "FROM %1.deposito LEFT JOIN %1.nasabah ON nasabah.nasabah_id = deposito.nasabah_id "
        "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = deposito.nasabah_id_join &WHERE &WHERE2) xxx "
        "&ORDER &LIMIT").arg(DbName));

    addPickButtons();
    setChooseButton(bt_Pilih);
    setDefaultButton(bt_search);

    setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                {QStringLiteral("no_alternatif"), QStringLiteral("No. Bilyet")},
                {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                {QStringLiteral("tgl_registrasi"), QStringLiteral("Tgl Registrasi")},
                {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jth Tempo")},
                {QStringLiteral("jml_deposito"), QStringLiteral("Nominal"), CellFormat::Amount},
                {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("saldo_akhir_bunga"), QStringLiteral("Akumulasi Bunga"), CellFormat::Amount},
                {QStringLiteral("saldo_akhir_pajak"), QStringLiteral("Akumulasi Pajak"), CellFormat::Amount},
                {QStringLiteral("suku_bunga"), QStringLiteral("Suka Bunga")},
                {QStringLiteral("persen_pph"), QStringLiteral("Persen PPH")},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarDeposito::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarDeposito::bt_searchClick);
    FormCreate();
}

void Tfr_DaftarDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarDepositoOrder = QStringLiteral("no_rekening");
    DBGrid1->setOrderText(DaftarDepositoOrder);
    DBGrid1->setSortColumn(0);
    MyQDeposito.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0 "));
    MyQDeposito.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and deposito.saldo_akhir_pokok > 0 "));
}

void Tfr_DaftarDeposito::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarDeposito::Edit1Change()
{
    if (searchTextReady())
        bt_searchClick();
}

void Tfr_DaftarDeposito::bt_searchClick()
{
    const QString text = searchText();
    QString where = QStringLiteral("WHERE 0=0 ");
    if (!text.isEmpty() && Tag() == 0) {
        QStringList terms;
        for (const char* column : {"deposito.no_rekening", "deposito.no_alternatif", "nasabah.nama_nasabah",
                                   "ns2.nama_nasabah", "nasabah.alamat"})
            terms << LikeText(QString::fromLatin1(column), text, zgrid::LikeMatch::Contains);
        // In brackets, so that the caller's WHERE2 holds for every row found.
        where = QStringLiteral("WHERE (") + terms.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    MyQDeposito.setMacro(QStringLiteral("WHERE"), where);
    MyQDeposito.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}
