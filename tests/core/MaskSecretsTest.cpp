// Goal: what the logs keep of a failed statement or script carries no
// password, password digest, enciphered credential or one-time code, and
// stays readable otherwise. Method: a table of statements and texts as the
// program and the server write them, each with its expected masked form
// worked out by hand.
#include "core/MaskSecrets.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of log texts through MaskSecrets and compares each result with a hand-written
// expectation. A row travels from kMaskCases through the instantiation at the end into the
// parameterised test, which first puts the sample digest in place of its marker. The result must
// then equal the expected text, must not contain the digest, and must stay the same when masked
// again. The rows share no state, so they can run in any order and fail separately.
struct MaskCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // The marker <md5> may stand here for the sample digest; it is filled in before masking.
    const char* text;
    // Compared as written: the marker is not filled in here, so a digest that should vanish is
    // written as ***.
    const char* masked;
};

// Serves both as the text put in for the marker and as the text searched for afterwards, so the
// two cannot drift apart.
const char* const kDigest = "5f933566e6a228758725650790720349";  // MD5 of "password"

class MaskSecretsTable : public ::testing::TestWithParam<MaskCase> {};

// The checks are all EXPECT, so a row that fails the first one still reports the other two.
TEST_P(MaskSecretsTable, MasksExactlyTheSecrets)
{
    const MaskCase& c = GetParam();
    const QString masked = MaskSecrets(QString::fromUtf8(c.text).replace(QStringLiteral("<md5>"), QLatin1String(kDigest)));
    // Equality of the whole text catches masking too much as well as too little: nama='Ani' and
    // passport=A123 have to survive.
    EXPECT_EQ(masked, QString::fromUtf8(c.masked));
    // Says something only for rows with the marker; in the others the digest never occurs.
    EXPECT_FALSE(masked.contains(QLatin1String(kDigest)));
    // The mask itself must be stable as input, also where it stands unquoted, as in VALUES ('ani',
    // ***), or after a quote that never closes, as in password='***.
    EXPECT_EQ(MaskSecrets(masked), masked) << "masking twice changes nothing";
}

// Escapes matter here: \\r\\n reaches the masker as backslash letters inside SQL text, while \r\n
// in encipheredProfilePassword is a real line end. Several rows pair a secret with a neighbour
// that must stay: in secretSettingInValues the id of the same row decides, so FTP_PASSWORD loses
// its value and FTP_USER keeps 'upd'. In secretSettingUpdatedAmongOthers the semicolon inside
// 'it''s;x' must not end the value. In serverMessageCutShort the missing closing quote means
// everything up to the end is masked.
const MaskCase kMaskCases[] = {
    {"assignedDigest", "UPDATE db.user SET password='<md5>' WHERE user='ani'",
     "UPDATE db.user SET password='***' WHERE user='ani'"},
    {"comparedDigestInCount",
     "select count(*) as hasil from db.user where level in ('1') and password='<md5>' and flg_block='N'",
     "select count(*) as hasil from db.user where level in ('1') and password='***' and flg_block='N'"},
    {"backquotedNameAndBlanks", "UPDATE `user` SET `password` = \"rahasia\", nama='Ani'",
     "UPDATE `user` SET `password` = \"***\", nama='Ani'"},
    {"quoteInsideValue", "UPDATE user SET password='it''s \\'mine' WHERE id=1",
     "UPDATE user SET password='***' WHERE id=1"},
    {"digestFunction", "UPDATE user SET password=MD5('rahasia') WHERE user='ani'",
     "UPDATE user SET password=MD5('***') WHERE user='ani'"},
    {"otherFunctionAsValue", "UPDATE user SET pwd=UPPER('rahasia')", "UPDATE user SET pwd=UPPER('***')"},
    {"insertByPosition", "INSERT INTO db.user (user, `password`, nama) VALUES ('ani', 'rahasia', 'Ani')",
     "INSERT INTO db.user (user, `password`, nama) VALUES ('ani', '***', 'Ani')"},
    {"insertSeveralRows", "REPLACE INTO user_password (user, password, tgl_expired) VALUES ('a', 'x1', '2024-01-01'), ('b', 'y2', '2024-02-01')",
     "REPLACE INTO user_password (user, password, tgl_expired) VALUES ('a', '***', '2024-01-01'), ('b', '***', '2024-02-01')"},
    {"insertDigestExpression", "INSERT INTO user (user, password) VALUES ('ani', md5(concat('a', 'b')))",
     "INSERT INTO user (user, password) VALUES ('ani', ***)"},
    {"oneTimeCodeRow",
     "INSERT INTO db.sys_pesan (id, user_id, pesan, via_sms, fcm_token) VALUES ('7', '1', 'Kode OTP Anda adalah 48213. Gunakan kode ini', 1, 48213)",
     "INSERT INTO db.sys_pesan (id, user_id, pesan, via_sms, fcm_token) VALUES ('7', '1', 'Kode OTP Anda adalah ***. Gunakan kode ini', 1, ***)"},
    {"oneTimeCodeCheck", "select count(*) as hasil from db.sys_pesan where id='7' and fcm_token='48213'",
     "select count(*) as hasil from db.sys_pesan where id='7' and fcm_token='***'"},
    {"approvalCodeInMailText",
     "INSERT INTO db.sys_pesan (user_id, pesan) VALUES ('5', CONCAT('Dear ANI,\\r\\n\\r\\nKode Persetujuan Anda : 7\\r\\n', NOW()))",
     "INSERT INTO db.sys_pesan (user_id, pesan) VALUES ('5', CONCAT('Dear ANI,\\r\\n\\r\\nKode Persetujuan Anda : ***\\r\\n', NOW()))"},
    {"temporaryPasswordInMailText", "pesan='   Password Sementara Anda : BPZ40213\\r\\nHarap segera' AND x='Password Sementara Anda :Q1'",
     "pesan='   Password Sementara Anda : ***\\r\\nHarap segera' AND x='Password Sementara Anda :***'"},
    {"codeColumnByName", "UPDATE t SET kode_otp=4821 WHERE id=1", "UPDATE t SET kode_otp=*** WHERE id=1"},
    {"accountSecret", "CREATE USER 'x'@'%' IDENTIFIED BY 'Rahasia1'; ALTER USER y IDENTIFIED VIA ed25519 USING PASSWORD('z')",
     "CREATE USER 'x'@'%' IDENTIFIED BY '***'; ALTER USER y IDENTIFIED VIA ed25519 USING PASSWORD('***')"},
    {"encipheredProfilePassword",
     "Password=3F23C7472D37102FCF2AB4D41BE371F32200F7BB88BAB9787EEE167C5FCCAA163B\r\nHost=10.0.0.2",
     "Password=***\r\nHost=10.0.0.2"},
    {"encipheredSettingByValueShape",
     "UPDATE parameter SET `value`='3F23C7472D37102FCF2AB4D41BE371F32200F7BB88BAB9787EEE167C5FCCAA163B' WHERE id='MAIL_SMTP_PASSWORD'",
     "UPDATE parameter SET `value`='***' WHERE id='MAIL_SMTP_PASSWORD'"},
    {"secretSettingAsTheSettingsWriterWritesIt",
     "INSERT INTO db.parameter SET `id`='FTP_PASSWORD',  `value`='yhohzph' ON DUPLICATE KEY UPDATE  `value`='yhohzph';",
     "INSERT INTO db.parameter SET `id`='FTP_PASSWORD',  `value`='***' ON DUPLICATE KEY UPDATE  `value`='***';"},
    {"secretSettingUpdatedAmongOthers",
     "UPDATE parameter SET value='10.0.0.9' WHERE id='IP_SERVER_UPDATE'; UPDATE db.parameter SET `value` = 'it''s;x' WHERE id='FTP_PASSWORD_LOKAL'",
     "UPDATE parameter SET value='10.0.0.9' WHERE id='IP_SERVER_UPDATE'; UPDATE db.parameter SET `value` = '***' WHERE id='FTP_PASSWORD_LOKAL'"},
    {"secretSettingInValues", "REPLACE INTO parameter (id, `value`) VALUES ('FTP_PASSWORD', 'yhohzph'), ('FTP_USER', 'upd')",
     "REPLACE INTO parameter (id, `value`) VALUES ('FTP_PASSWORD', '***'), ('FTP_USER', 'upd')"},
    {"bareDigestAnywhere", "user ani <md5>", "user ani ***"},
    {"connectionString", "host=db;pwd=abc123;user=ani&pass=x y", "host=db;pwd=***;user=ani&pass=*** y"},
    {"jsonAndKeyValueLines", "{\"user\":\"ani\",\"password\":\"rahasia\"} SMTP_PASSWORD: rahasia2",
     "{\"user\":\"ani\",\"password\":\"***\"} SMTP_PASSWORD: ***"},
    {"camelAndIndonesianNames", "Att2000Password=abc; kata_sandi='x'; pin=1234",
     "Att2000Password=***; kata_sandi='***'; pin=***"},
    {"serverMessageCutShort", "You have an error near 'password='rahasia at line 1",
     "You have an error near 'password='***"},
    {"nothingSecret", "UPDATE tabungan SET saldo=1000.00 WHERE no_rek='0101000123' AND pinjaman=0",
     "UPDATE tabungan SET saldo=1000.00 WHERE no_rek='0101000123' AND pinjaman=0"},
    {"messagesWithoutValues", "Password salah ! VERIFIKASI_OTP 2024 passport=A123",
     "Password salah ! VERIFIKASI_OTP 2024 passport=A123"},
};

// ValuesIn takes every row of the array, so a new case needs only a new row. The lambda replaces
// the default numeric suffix, giving names such as
// Logs/MaskSecretsTable.MasksExactlyTheSecrets/assignedDigest.
INSTANTIATE_TEST_SUITE_P(Logs, MaskSecretsTable, ::testing::ValuesIn(kMaskCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
