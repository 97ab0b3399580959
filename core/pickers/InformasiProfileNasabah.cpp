/*
 * Shows one customer's verified savings, deposit and credit accounts in three grids below a
 * read-only header. The constructor builds the three queries with a macro for the customer's
 * number, then the boxes, and finally the grids, each tied to its query. OpenCustomer puts the
 * number into all three and opens them in turn, and bt_closeClick closes them before leaving the
 * dialog.
 */
#include "core/pickers/InformasiProfileNasabah.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using zgrid::CellFormat;

// The queries get their connection in the initialiser list, and MainConnection creates the data
// module if there is none yet. DbName is written into the SQL here, so it has to be set before
// this dialog is constructed.
Tfr_InformasiProfileNasabah::Tfr_InformasiProfileNasabah(QWidget* parent)
    : Tfr_template(parent),
      MyQFasilitasTabungan(MainConnection()),
      MyQFasilitasDeposito(MainConnection()),
      MyQFasilitasKredit(MainConnection())
{
    setObjectName(QStringLiteral("fr_InformasiProfileNasabah"));
    setWindowTitle(QStringLiteral("Informasi Profile Nasabah"));
    setSizeGripEnabled(true);

    // Each list starts from the customer and keeps verified accounts only.
    MyQFasilitasTabungan.setSql(QStringLiteral(
        "SELECT tabung.no_rekening, IFNULL(tab_produk.deskripsi_produk, '') AS deskripsi_produk, tabung.tgl_register, "
        "tabung.suku_bunga, tabung.saldo_akhir FROM %1.nasabah "
        "JOIN %1.tabung ON tabung.nasabah_id = nasabah.nasabah_id "
        "LEFT JOIN %1.tab_produk ON tab_produk.kode_produk = tabung.kode_produk "
        "WHERE tabung.verifikasi = 1 AND nasabah.nasabah_id = &NASABAH_ID").arg(DbName));
    // The inner join drops customers without a deposit, so such a customer gets an empty list. The
    // product is left-joined instead: a deposit whose kode_produk is not in dep_produk still
    // appears, with a blank description from IFNULL.
    MyQFasilitasDeposito.setSql(QStringLiteral(
        "SELECT deposito.no_rekening, IFNULL(dep_produk.deskripsi_produk, '') AS deskripsi_produk, deposito.tgl_registrasi, "
        "deposito.tgl_mulai, deposito.jkw, deposito.tgl_jt, deposito.suku_bunga, deposito.jml_deposito, "
        "deposito.saldo_akhir_pokok FROM %1.nasabah "
        "JOIN %1.deposito ON deposito.nasabah_id = nasabah.nasabah_id "
        "LEFT JOIN %1.dep_produk ON dep_produk.kode_produk = deposito.kode_produk "
        "WHERE deposito.verifikasi = 1 AND nasabah.nasabah_id = &NASABAH_ID").arg(DbName));
    // Both lookups, product and unit of time, are left joins for the same reason. The grid finds
    // its columns by the names given here, so suku_bunga_per_tahun and pokok_saldo_akhir must stay
    // the same in DBGrid3's column list.
    MyQFasilitasKredit.setSql(QStringLiteral(
        "SELECT kredit.no_rekening, IFNULL(kre_produk.deskripsi_produk, '') AS deskripsi_produk, kredit.tgl_realisasi, "
        "kredit.jml_angsuran, IFNULL(kre_kode_satuan_waktu.deskripsi_satuan_waktu, '') AS deskripsi_satuan_waktu, "
        "kredit.tgl_jatuh_tempo, kredit.suku_bunga AS suku_bunga_per_tahun, kredit.saldo_akhir AS pokok_saldo_akhir "
        "FROM %1.nasabah "
        "JOIN %1.kredit ON kredit.nasabah_id = nasabah.nasabah_id "
        "LEFT JOIN %1.kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
        "LEFT JOIN %1.kre_kode_satuan_waktu ON kre_kode_satuan_waktu.kode_satuan_waktu = kredit.satuan_waktu_angsuran "
        "WHERE kredit.verifikasi = 1 AND nasabah.nasabah_id = &NASABAH_ID").arg(DbName));
    // Fills the macro before anything is opened, so each statement is complete even when
    // OpenCustomer has not run.
    for (zdb::SqlQuery* q : {&MyQFasilitasTabungan, &MyQFasilitasDeposito, &MyQFasilitasKredit})
        q->setMacro(QStringLiteral("NASABAH_ID"), QStringLiteral("''"));
    MyQFasilitasTabungan.setObjectName(QStringLiteral("MyQFasilitasTabungan"));
    MyQFasilitasDeposito.setObjectName(QStringLiteral("MyQFasilitasDeposito"));
    MyQFasilitasKredit.setObjectName(QStringLiteral("MyQFasilitasKredit"));

    // Read-only stops the user but not setText, so KeepUpperCase still has work to do: a name put
    // in by the program as "Budi" is shown as "BUDI".
    auto readOnly = [this](const QString& name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(true);
        KeepUpperCase(e);
        return e;
    };
    nm_nasabah = readOnly(QStringLiteral("nm_nasabah"));
    no_telp_area = readOnly(QStringLiteral("no_telp_area"));
    no_telp = readOnly(QStringLiteral("no_telp"));
    no_hp = readOnly(QStringLiteral("no_hp"));
    // The address box holds several lines and is not a QLineEdit, so KeepUpperCase cannot serve it
    // and the address keeps the case it is given.
    alamat = new QPlainTextEdit(this);
    alamat->setObjectName(QStringLiteral("alamat"));
    alamat->setReadOnly(true);
    alamat->setMaximumHeight(60);
    auto* phones = new QHBoxLayout;
    phones->addWidget(no_telp_area);
    phones->addWidget(no_telp, 1);
    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    header->addRow(QStringLiteral("No. Telp"), phones);
    header->addRow(QStringLiteral("No. HP"), no_hp);
    header->addRow(QStringLiteral("Alamat"), alamat);

    // panel() creates the grid and stores it in the pointer passed to it. These three calls must
    // therefore come before the setQuery and setColumns calls that use DBGrid1 to DBGrid3.
    PanelTabungan = panel(QStringLiteral("PanelTabungan"), QStringLiteral("Data Fasilitas Tabungan"), DBGrid1, QStringLiteral("DBGrid1"));
    PanelDeposito = panel(QStringLiteral("PanelDeposito"), QStringLiteral("Data Fasilitas Deposito"), DBGrid2, QStringLiteral("DBGrid2"));
    PanelKredit = panel(QStringLiteral("PanelKredit"), QStringLiteral("Data Fasilitas Kredit"), DBGrid3, QStringLiteral("DBGrid3"));
    DBGrid1->setQuery(&MyQFasilitasTabungan);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("deskripsi_produk"), QStringLiteral("Deskripsi Produk")},
                         {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")},
                         {QStringLiteral("suku_bunga"), QStringLiteral("Suku Bunga")},
                         {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), CellFormat::Amount}});
    DBGrid2->setQuery(&MyQFasilitasDeposito);
    DBGrid2->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("deskripsi_produk"), QStringLiteral("Deskripsi Produk")},
                         {QStringLiteral("tgl_registrasi"), QStringLiteral("Tgl Registrasi")},
                         {QStringLiteral("tgl_mulai"), QStringLiteral("Tgl. Mulai")},
                         {QStringLiteral("jkw"), QStringLiteral("JKW")},
                         {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt. Tempo")},
                         {QStringLiteral("suku_bunga"), QStringLiteral("Suku Bunga")},
                         {QStringLiteral("jml_deposito"), QStringLiteral("Jumlah"), CellFormat::Amount},
                         {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Saldo Akhir Pokok"), CellFormat::Amount}});
    DBGrid3->setQuery(&MyQFasilitasKredit);
    // The term of a credit is spread over two columns: jml_angsuran holds the number and
    // deskripsi_satuan_waktu its unit, so 12 means little without the column beside it.
    DBGrid3->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("deskripsi_produk"), QStringLiteral("Deskripsi Produk")},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("jml_angsuran"), QStringLiteral("JKW")},
                         {QStringLiteral("deskripsi_satuan_waktu"), QStringLiteral("Satuan Waktu")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt. Tempo")},
                         {QStringLiteral("suku_bunga_per_tahun"), QStringLiteral("Suku Bunga")},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Baki Debet"), CellFormat::Amount}});

    bt_close = new QPushButton(QStringLiteral("&Close"), this);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    // Push buttons in a QDialog are auto-default, so Enter could press Close and shut the window.
    // Switching that off leaves it to the mouse, the focus or the shortcut Alt+C.
    bt_close->setAutoDefault(false);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_InformasiProfileNasabah::bt_closeClick);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(bt_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    // The three panels have the same stretch, so they share the extra height equally when the
    // window grows, while the header and the button row keep theirs.
    layout->addWidget(PanelTabungan, 1);
    layout->addWidget(PanelDeposito, 1);
    layout->addWidget(PanelKredit, 1);
    layout->addLayout(bottom);
    resize(860, 640);
}

// Builds a caption above a grid. `grid` is a reference to the caller's pointer, which is
// overwritten with the new grid; what it held before is not deleted, so call this once for each
// pointer. Label and grid are children of the panel and are destroyed with it.
QWidget* Tfr_InformasiProfileNasabah::panel(const QString& name, const QString& caption, zgrid::DataGrid*& grid,
                                            const QString& gridName)
{
    auto* p = new QWidget(this);
    p->setObjectName(name);
    auto* label = new QLabel(caption, p);
    grid = new zgrid::DataGrid(p);
    grid->setObjectName(gridName);
    // The session's colours are read at this moment; a grid that already exists does not follow a
    // later change of the settings.
    ApplySessionLook(grid);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(label);
    l->addWidget(grid, 1);
    return p;
}

// Loads the three lists only; the name, telephone and address boxes are not filled here. A
// customer without verified accounts is no error: the lists are empty and the answer is true. It
// can be called again for another customer, since the macro is replaced each time.
bool Tfr_InformasiProfileNasabah::OpenCustomer(const QString& nasabahId)
{
    // Quoted once for all three queries, because the macro is pasted into the SQL as text and must
    // arrive as a complete literal.
    const QString id = QuotedStr(nasabahId);
    for (zdb::SqlQuery* q : {&MyQFasilitasTabungan, &MyQFasilitasDeposito, &MyQFasilitasKredit}) {
        q->setMacro(QStringLiteral("NASABAH_ID"), id);
        // The first failure shows its message and ends the loop. If the deposit list fails, the
        // savings list already shows this customer and the credit list has not been opened for it,
        // so a caller should act on the false.
        if (!q->open()) {
            ShowMsg(2, q->errorText());
            return false;
        }
    }
    return true;
}

void Tfr_InformasiProfileNasabah::bt_closeClick()
{
    // The queries are members and would otherwise keep their rows for as long as the dialog object
    // exists, as reject() only hides it unless it is set to delete on close.
    MyQFasilitasTabungan.close();
    MyQFasilitasDeposito.close();
    MyQFasilitasKredit.close();
    reject();
}
