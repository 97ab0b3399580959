#pragma once
// The watch lists the bank screens its customers against: their kinds, the
// table each kind lives in, and the checks a row must pass before it is
// written. Nothing here reads or writes the database; the store
// (regulatory/WatchLists.h) turns rows into statements.
//
// Kinds, in the order the master screen offers them, and their tables:
//   "DTTOT INDIVIDU"        dttot_individu   (terror suspects)
//   "DTTOT ENTITAS"         dttot_entitas    (banned organisations)
//   "PROLIFERASI INDIVIDU"  dttot_individu   (proliferation financing)
//   "PROLIFERASI ENTITAS"   dttot_entitas
//   "PEP"                   daftar_pep       (politically exposed persons)
//   "AML NEWSLETTER"        dttot_aml_newsletter
//   "JUDI ONLINE"           dttot_judi_online (accounts used for gambling)
// Individuals and organisations draw their ids separately; their aliases
// name the owner by kind and id, and only organisations keep addresses of
// their own.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace regulatory::rules {

inline const QString KindDttotIndividu = QStringLiteral("DTTOT INDIVIDU");
inline const QString KindDttotEntitas = QStringLiteral("DTTOT ENTITAS");
inline const QString KindProliferasiIndividu = QStringLiteral("PROLIFERASI INDIVIDU");
inline const QString KindProliferasiEntitas = QStringLiteral("PROLIFERASI ENTITAS");
inline const QString KindPep = QStringLiteral("PEP");
inline const QString KindAmlNewsletter = QStringLiteral("AML NEWSLETTER");
inline const QString KindJudiOnline = QStringLiteral("JUDI ONLINE");

enum class ListTable { None, Individu, Entitas, Pep, AmlNewsletter, JudiOnline };

// The seven kinds in the master screen's order.
QStringList WatchListKinds();
ListTable TableOfKind(const QString& jenis);
// "dttot_individu" and so on; empty for None.
QString TableName(ListTable table);
bool KeepsAliases(ListTable table);    // individuals and organisations
bool KeepsAddresses(ListTable table);  // organisations

// One alias or address of an owner's set. A stored one keeps the user and
// time of when it was added; a new one (no user yet) gets the writer's.
struct SetEntry {
    QString text;
    QString user_id;        // empty: added now
    QDateTime create_date;  // invalid: added now
};

// An individual or an organisation of a list, with its sets.
struct ListedParty {
    QString referensi;
    QString nama;
    QString gelar;
    QString pekerjaan;
    QString tempat_lahir;
    QDate tanggal_lahir;  // invalid: unknown
    QString kewarganegaraan;
    QString nomor_paspor;
    QString nomor_identitas;
    QString alamat;  // individuals keep their addresses here
    QString informasi_lain;
    std::vector<SetEntry> aliases;
    std::vector<SetEntry> addresses;  // organisations only
};

// An item of the AML newsletter.
struct NewsletterItem {
    QString sumber;
    // The day name as entered; empty: the import names the day of
    // `tanggal` itself.
    QString hari;
    QDate tanggal;
    QString nama_dalam_berita;
    QString jabatan_dalam_berita;
    QString alamat_dalam_berita;
    QString dugaan_tp_berdasarkan_data_ppatk;
    QString dugaan_tp_berdasarkan_uu8th2010;
    QString keterangan_dalam_berita;
};

// An account used for online gambling.
struct GamblingAccount {
    QString nik;
    QString nama_bank;
    QString nomor_rekening;
    std::optional<QString> atas_nama_rekening;  // may be missing
};

// What is wrong with a row, naming the field; nullopt when it may be
// written. A name is required and every text must fit its column.
std::optional<QString> CheckParty(const ListedParty& p, ListTable table);
std::optional<QString> CheckNewsletterItem(const NewsletterItem& n);
std::optional<QString> CheckGamblingAccount(const GamblingAccount& g);

// The same for every row of a file of one kind, before anything is
// written: the first refusal, prefixed with its row number ("Baris 3: ...").
std::optional<QString> CheckParties(const std::vector<ListedParty>& rows, ListTable table);
std::optional<QString> CheckNewsletterItems(const std::vector<NewsletterItem>& rows);
std::optional<QString> CheckGamblingAccounts(const std::vector<GamblingAccount>& rows);

}  // namespace regulatory::rules
