/*
 * Carries one officer or owner of a corporate customer between the entry dialog and a list table
 * whose columns are those of nasabah_pengurus_pemilik. FillDialog puts a stored row into the
 * dialog through a lookup by column name, and ValuesOf turns the dialog back into values keyed by
 * the same names. LimitDialog keeps typed text within the widths that CreateTable declares. The
 * functions hold no record of their own, so the column names are their shared contract: a column
 * added or renamed has to change in Columns, CreateTable and ValuesOf together, and in FillDialog
 * where the dialog shows it.
 */
#include "customer/OfficerRows.h"

#include "customer/CodeInputs.h"
#include "customer/EntryDataPengurusBadanUsaha.h"
#include "customer/rules/CorporateRules.h"

namespace officers {

namespace {

// A region identifier as the list's integer column takes it: none when blank.
QVariant regionId(const QString& id) { return id.trimmed().isEmpty() ? QVariant() : QVariant(id.trimmed()); }

}  // namespace

// The names stand in the order of CreateTable and match the keys of ValuesOf one for one.
const QStringList& Columns()
{
    // Built once, on the first call, and then shared by reference. The split is at single spaces,
    // so a piece of the literal that is continued must end in a space; without it "kelurahan" and
    // "id_kecamatan" would become one name.
    static const QStringList columns = QStringLiteral(
        "nomor_identitas nasabah_id jenis_identitas npwp nama_pengurus jenis_kelamin alamat id_kelurahan kelurahan "
        "id_kecamatan kecamatan id_kabupaten kabupaten kode_sandi_kab id_provinsi provinsi kode_sandi_prov kode_sandi_jabatan "
        "pangsa_kepemilikan rt rw status_pengurus kode_kantor telpon hp email kode_pos").split(u' ');
    return columns;
}

// The table name goes into the statement as given, without quoting, so it must be a valid
// identifier. The primary key is the identity number alone: one table takes a given number only
// once, whatever the customer number beside it.
QString CreateTable(const QString& table)
{
    // The columns of nasabah_pengurus_pemilik; a share of 100 percent is
    // "100.00", six characters.
    return QStringLiteral(
               "CREATE TABLE %1 (nomor_identitas varchar(16) NOT NULL, nasabah_id varchar(20) NOT NULL, "
               "jenis_identitas char(1) NOT NULL, npwp varchar(30) DEFAULT NULL, nama_pengurus varchar(150) NOT NULL, "
               "jenis_kelamin char(1) NOT NULL, alamat varchar(300) NOT NULL, id_kelurahan BIGINT(11) DEFAULT NULL, "
               "kelurahan varchar(50) NOT NULL, id_kecamatan BIGINT(11) DEFAULT NULL, kecamatan varchar(50) NOT NULL, "
               "id_kabupaten BIGINT(11) DEFAULT NULL, kabupaten varchar(50) DEFAULT NULL, kode_sandi_kab char(4) NOT NULL, "
               "id_provinsi BIGINT(11) DEFAULT NULL, provinsi varchar(50) DEFAULT NULL, kode_sandi_prov char(4) NOT NULL, "
               "kode_sandi_jabatan char(2) NOT NULL, pangsa_kepemilikan char(6) DEFAULT NULL, rt char(3) DEFAULT NULL, "
               "rw char(3) DEFAULT NULL, status_pengurus char(8) NOT NULL, kode_kantor char(4) NOT NULL, telpon char(50) DEFAULT NULL, "
               "hp char(50) DEFAULT NULL, email char(50) DEFAULT NULL, kode_pos char(5) DEFAULT NULL, PRIMARY KEY (nomor_identitas)"
               ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
        .arg(table);
}

// Each limit equals the width of the field's column in CreateTable, so change both together. A
// line edit also cuts text set by code to its limit.
void LimitDialog(Tfr_EntryDataPengurusBadanUsaha& d)
{
    d.no_identitas_pengurus->setMaxLength(16);
    d.nama_pengurus->setMaxLength(150);
    d.kode_jabatan->setMaxLength(2);
    d.alamat->setMaxLength(300);
    d.kecamatan->setMaxLength(50);
    d.kelurahan->setMaxLength(50);
    d.no_telp1->setMaxLength(50);
    d.no_telp2->setMaxLength(50);
    d.alamat_email->setMaxLength(50);
    d.kode_pos->setMaxLength(5);
}

// The row's source stays with the caller, since `text` only has to answer a column name with its
// text. Customer number, office code and the two kode_sandi region codes are not read here;
// ValuesOf takes the first two as arguments and works the others out from the region identifiers.
void FillDialog(Tfr_EntryDataPengurusBadanUsaha& d, const std::function<QString(const char*)>& text)
{
    // Selects the first item whose first character equals the code, so the code must be a single
    // character: "2" finds an item starting with 2, while "21" finds none. Without a match the box
    // keeps its previous selection.
    auto item = [](QComboBox* box, const QString& code) {
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).left(1) == code) {
                box->setCurrentIndex(i);
                return;
            }
    };
    item(d.cb_jenis_identitas_pengurus, text("jenis_identitas"));
    d.no_identitas_pengurus->setText(text("nomor_identitas"));
    d.nama_pengurus->setText(text("nama_pengurus"));
    d.NPWP->setText(text("npwp"));
    item(d.cb_jenis_kelamin, text("jenis_kelamin"));
    d.kode_jabatan->setText(text("kode_sandi_jabatan"));
    // Setting the text by code does not move the focus, so the field's exit step is called by
    // hand, once the code is in place.
    d.kode_jabatanExit();
    d.pangsa_kepemilikan->setValue(custrules::OfficerShareOfText(text("pangsa_kepemilikan")).toDouble());
    item(d.cb_status_pengurus, text("status_pengurus"));
    d.alamat->setText(text("alamat"));
    d.kode_kelurahan->setText(text("id_kelurahan"));
    d.kelurahan->setText(text("kelurahan"));
    d.kode_kecamatan->setText(text("id_kecamatan"));
    d.kecamatan->setText(text("kecamatan"));
    d.kode_kotakab->setText(text("id_kabupaten"));
    d.nm_kotakab->setText(text("kabupaten"));
    d.kode_provinsi->setText(text("id_provinsi"));
    d.provinsi->setText(text("provinsi"));
    d.rt->setText(text("rt"));
    d.rw->setText(text("rw"));
    d.no_telp1->setText(text("telpon"));
    d.no_telp2->setText(text("hp"));
    d.alamat_email->setText(text("email"));
    d.kode_pos->setText(text("kode_pos"));
}

// The reverse of FillDialog: combo boxes give back only the first character of the chosen item,
// which is what the lookup there compares. A blank region identifier becomes a null value, which
// its BIGINT column accepts, and " 12 " becomes "12".
QHash<QString, QVariant> ValuesOf(const Tfr_EntryDataPengurusBadanUsaha& d, const QString& nasabahId, const QString& kodeKantor)
{
    // The share is taken from the spin box's displayed text, without prefix or suffix, rather than
    // from its double, so the digits the user sees are the ones converted. The hash keeps no
    // order; where column order matters, take it from Columns.
    return {
        {QStringLiteral("nomor_identitas"), TextValue(d.no_identitas_pengurus->text())},
        {QStringLiteral("nasabah_id"), TextValue(nasabahId)},
        {QStringLiteral("jenis_identitas"), TextValue(d.cb_jenis_identitas_pengurus->currentText().left(1))},
        {QStringLiteral("npwp"), TextValue(d.NPWP->text())},
        {QStringLiteral("nama_pengurus"), TextValue(d.nama_pengurus->text())},
        {QStringLiteral("jenis_kelamin"), TextValue(d.cb_jenis_kelamin->currentText().left(1))},
        {QStringLiteral("alamat"), TextValue(d.alamat->text())},
        {QStringLiteral("id_kelurahan"), regionId(d.kode_kelurahan->text())},
        {QStringLiteral("kelurahan"), TextValue(d.kelurahan->text())},
        {QStringLiteral("id_kecamatan"), regionId(d.kode_kecamatan->text())},
        {QStringLiteral("kecamatan"), TextValue(d.kecamatan->text())},
        {QStringLiteral("id_kabupaten"), regionId(d.kode_kotakab->text())},
        {QStringLiteral("kabupaten"), TextValue(d.nm_kotakab->text())},
        {QStringLiteral("kode_sandi_kab"), RegencyCode(d.kode_kotakab->text())},
        {QStringLiteral("id_provinsi"), regionId(d.kode_provinsi->text())},
        {QStringLiteral("provinsi"), TextValue(d.provinsi->text())},
        {QStringLiteral("kode_sandi_prov"), ProvinceCode(d.kode_provinsi->text())},
        {QStringLiteral("kode_sandi_jabatan"), TextValue(d.kode_jabatan->text())},
        {QStringLiteral("pangsa_kepemilikan"), custrules::OfficerShareText(Amount::fromText(d.pangsa_kepemilikan->cleanText()))},
        {QStringLiteral("rt"), TextValue(d.rt->text())},
        {QStringLiteral("rw"), TextValue(d.rw->text())},
        {QStringLiteral("status_pengurus"), TextValue(d.cb_status_pengurus->currentText().left(1))},
        {QStringLiteral("kode_kantor"), TextValue(kodeKantor)},
        {QStringLiteral("telpon"), TextValue(d.no_telp1->text())},
        {QStringLiteral("hp"), TextValue(d.no_telp2->text())},
        {QStringLiteral("email"), TextValue(d.alamat_email->text())},
        {QStringLiteral("kode_pos"), TextValue(d.kode_pos->text())},
    };
}

}  // namespace officers
