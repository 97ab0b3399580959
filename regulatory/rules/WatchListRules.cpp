/*
 * Maps a kind of watch list to its table and checks rows against the widths and required fields of
 * that table. TableOfKind picks the table that the other functions and the party check work by.
 * Each row check runs its fields through a Fields object, which keeps the first complaint, and the
 * list checks run the same row check over a vector and add the row's number. All of it works on
 * its arguments alone, so the calls need no order.
 */
#include "regulatory/rules/WatchListRules.h"

namespace regulatory::rules {

QStringList WatchListKinds()
{
    return {KindDttotIndividu, KindDttotEntitas,  KindProliferasiIndividu, KindProliferasiEntitas,
            KindPep,           KindAmlNewsletter, KindJudiOnline};
}

// The text is trimmed and upper-cased before it is compared, so " pep " is found; the kind
// constants must therefore stay in upper case. Two kinds share each party table, so the kind
// cannot be told back from the table.
ListTable TableOfKind(const QString& jenis)
{
    const QString k = jenis.trimmed().toUpper();
    if (k == KindDttotIndividu || k == KindProliferasiIndividu)
        return ListTable::Individu;
    if (k == KindDttotEntitas || k == KindProliferasiEntitas)
        return ListTable::Entitas;
    if (k == KindPep)
        return ListTable::Pep;
    if (k == KindAmlNewsletter)
        return ListTable::AmlNewsletter;
    if (k == KindJudiOnline)
        return ListTable::JudiOnline;
    return ListTable::None;
}

QString TableName(ListTable table)
{
    switch (table) {
        case ListTable::Individu:
            return QStringLiteral("dttot_individu");
        case ListTable::Entitas:
            return QStringLiteral("dttot_entitas");
        case ListTable::Pep:
            return QStringLiteral("daftar_pep");
        case ListTable::AmlNewsletter:
            return QStringLiteral("dttot_aml_newsletter");
        case ListTable::JudiOnline:
            return QStringLiteral("dttot_judi_online");
        case ListTable::None:
            break;
    }
    // There is no default branch, so a compiler can warn when a new table is added without a name.
    // None ends here with an empty text.
    return QString();
}

bool KeepsAliases(ListTable table) { return table == ListTable::Individu || table == ListTable::Entitas; }

bool KeepsAddresses(ListTable table) { return table == ListTable::Entitas; }

namespace {

// Collects the first refusal of a row.
class Fields {
public:
    // A value of spaces counts as empty. Once a refusal is held, later calls change nothing, so
    // the order of the calls decides which fault the user reads.
    void required(const char* label, const QString& value)
    {
        if (!refusal_ && value.trimmed().isEmpty())
            refusal_ = QString::fromLatin1(label) + QStringLiteral(" masih kosong !");
    }
    // A text of exactly `width` passes: with 20, twenty characters fit and twenty-one are refused.
    // The size counts UTF-16 units, so a character outside the basic plane counts as two.
    void fits(const char* label, const QString& value, int width)
    {
        if (!refusal_ && value.size() > width)
            refusal_ = QStringLiteral("%1 lebih dari %2 karakter !").arg(QString::fromLatin1(label)).arg(width);
    }
    std::optional<QString> refusal() const { return refusal_; }

private:
    std::optional<QString> refusal_;
};

// The number is the position in the vector counted from 1, so a fault at index 2 reads "Baris 3:
// ". It is not the row of a sheet.
template <typename Row, typename Check>
std::optional<QString> firstRefusal(const std::vector<Row>& rows, Check check)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (const auto refusal = check(rows[i]))
            return QStringLiteral("Baris %1: ").arg(i + 1) + *refusal;
    return std::nullopt;
}

}  // namespace

// The name is checked before anything else, and the aliases and addresses come last. An invalid
// birth date is no fault, as it stands for an unknown one.
std::optional<QString> CheckParty(const ListedParty& p, ListTable table)
{
    Fields f;
    f.required("Nama", p.nama);
    f.fits("Reff ID", p.referensi, 20);
    f.fits("Nama", p.nama, 250);
    if (table == ListTable::Individu) {
        f.fits("Gelar", p.gelar, 10);
        f.fits("Pekerjaan", p.pekerjaan, 200);
        f.fits("Tempat Lahir", p.tempat_lahir, 50);
        f.fits("Asal Negara", p.kewarganegaraan, 200);
        f.fits("No Paspor", p.nomor_paspor, 200);
        f.fits("No KTP", p.nomor_identitas, 200);
    } else {
        // The same field has a different limit by table: a country text of 30 characters passes
        // for an individual and is refused for an organisation.
        f.fits("Asal Negara", p.kewarganegaraan, 25);
    }
    for (const SetEntry& a : p.aliases)
        f.fits("Nama Alias", a.text, 250);
    for (const SetEntry& a : p.addresses)
        f.fits("Alamat", a.text, 250);
    return f.refusal();
}

std::optional<QString> CheckNewsletterItem(const NewsletterItem& n)
{
    Fields f;
    f.required("Nama Dalam Berita", n.nama_dalam_berita);
    f.fits("Sumber", n.sumber, 128);
    f.fits("Nama Dalam Berita", n.nama_dalam_berita, 255);
    f.fits("Jabatan Dalam Berita", n.jabatan_dalam_berita, 255);
    f.fits("Alamat Dalam Berita", n.alamat_dalam_berita, 512);
    f.fits("Dugaan TP Berdasarkan Data PPATK", n.dugaan_tp_berdasarkan_data_ppatk, 255);
    f.fits("Dugaan TP Berdasarkan UU 8 Th 2010", n.dugaan_tp_berdasarkan_uu8th2010, 255);
    return f.refusal();
}

std::optional<QString> CheckGamblingAccount(const GamblingAccount& g)
{
    Fields f;
    f.required("NIK", g.nik);
    f.fits("NIK", g.nik, 50);
    f.fits("Nama Bank", g.nama_bank, 100);
    f.fits("Nomor Rekening", g.nomor_rekening, 50);
    // A missing holder's name is allowed; its width is measured when there is one.
    if (g.atas_nama_rekening)
        f.fits("Atas Nama Rekening", *g.atas_nama_rekening, 250);
    return f.refusal();
}

std::optional<QString> CheckParties(const std::vector<ListedParty>& rows, ListTable table)
{
    return firstRefusal(rows, [table](const ListedParty& p) { return CheckParty(p, table); });
}

std::optional<QString> CheckNewsletterItems(const std::vector<NewsletterItem>& rows) { return firstRefusal(rows, CheckNewsletterItem); }

std::optional<QString> CheckGamblingAccounts(const std::vector<GamblingAccount>& rows) { return firstRefusal(rows, CheckGamblingAccount); }

}  // namespace regulatory::rules
