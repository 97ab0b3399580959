#pragma once
// Program-wide session state and the hand-over slots through which screens
// pass values to the dialogs they open. Every screen runs on the one GUI
// thread, so these are plain globals; nothing here is persisted.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

// Session identity, filled by the login.
inline QString LoginUser;
inline QString LoginUserId;
inline QString LoginKodeKantor;
inline QString LoginKodeCabang;
inline QString LoginKodeRegion;
inline QString LoginKodeArea;
inline QString UserInitial;
inline QString LoginEmail;
inline QString LoginGcmId;
inline QString KodePerkKas;
inline QString NamaPerkKas;
inline QString KodePerkKasUtama;
inline QString NamaPerkKasUtama;
inline QString DelegatorUserId;
inline QString LevelUpUserId;
inline QString HeadItUserId;
inline QString AuthoriserProfile;
inline QString OtorisasiAndroid;
inline QDate PasswordExpiry;
inline QString AppVersion;
// "Zentara Online Ver." + the program's version, set at start: captions,
// the mail agent and the "sent with" line of the program's mails.
inline QString ApplicationTitle;
inline QString RunningVersion;
inline QString PublicIP;
inline int ConnectionIndex = 0;
inline int SessionSeconds = 0;

// Business date and ledger-balance start point.
inline QDate SystemDate;
inline bool BackDateMode = false;
inline QDate LastNeracaDate;
inline bool SaldoAwalNeraca = false;

// Institution.
inline QString CompanyName;
inline QString CompanyAddress;
inline QString CompanyCity;
inline QString CompanyPhoneFax;

// Schema names of the chosen connection profile; every statement qualifies
// its tables with them.
inline QString DbAcc;
inline QString DbName;
inline QString DbUser;
inline QString DbSecurity;
inline QString DbReport;
inline QString DbTemp;
inline QString DbApolo;
inline QString DbLoanApp;
inline QString DbStaging;
inline QString DbPartnerUnused;
inline QString DbLoanOrigination;
inline QString DbDepositOrigination;
inline QString DbCollection;
inline QString DbPaymentPoint;
inline QString DbPartnerSe;

// Program paths and workstation look.
inline QString AppPath;
inline QString IniFileName;
inline QString FileRave;
inline QString MaxLimitRow = QStringLiteral("25");
inline QString HostKirimEmail;
inline QString GridOddFontColor;
inline QString GridOddBgColor;
inline QString GridSelFontColor;
inline QString GridSelBgColor;
inline QString GridStripeRows;
inline QString GridMinFontColor;
inline QString GridMaxFontColor;
inline QString FormTitleFont;
inline QString LastSql;

// Save script of the current save (see SaveScriptWithRetry).
inline QStringList SqlBatch;
inline bool RetrySave = false;
inline uint8_t RetryCount = 0;

// Print limit and archive access.
inline uint8_t PrintSeqNo = 0;
inline uint8_t PrintMaxCount = 0;
inline bool ReprintAuthorised = false;
inline QString ReprintApproverId;
inline QString ReprintApproverName;
inline QString ArsipApproverId;
inline QString ArsipRequestCount;
inline QString ArsipApprovedCount;
inline QString ArsipTempTable;
inline uint8_t ArsipMaxDays = 0;

// The menu's memory of the journal archive commands' filter (period and
// voucher-number text), kept while the program runs.
inline QDate ArsipJurnalTgl1;
inline QDate ArsipJurnalTgl2;
inline QString ArsipJurnalNoBukti;

// Code-picker and code-table-editor parameters, set by the caller.
inline QString PickTable;
inline QString PickKeyField;
inline QString PickNameField;
inline QString PickActiveField;
inline QString PickExtraField1;
inline QString PickExtraField2;
inline QString PickCaption;
inline QString PickWhere;
inline QString PickOrder;
inline QString PickMode;
inline QString PickedKeys;
// The same keys as chosen, unquoted, for statements that bind them.
inline QStringList PickedKeyList;

// One-time codes sent by SMS.
inline int OtpCode = 0;
inline int OtpPurpose = 0;
inline QString OtpMessageId;
inline QString OtpPhone;
inline QString OtpPhoneMasked;
inline QString OtpCustomerName;
inline bool OtpVerified = false;

// Hand-over slots of other screens.
inline int EntryMode = 0;
inline int PartnerEditFlag = 0;
inline int HintCheckIndex = 0;
inline QString HintCheckText;
inline QString LockHolderUser;
inline QString CollectiveFailList;
inline int BlockLoanKolek = 0;
inline QString BlockLoanKolekText;
inline int UnblockScratch = 0;
inline QString UnblockAccount;
inline double UnblockAmount = 0;
inline QString AbssBatchName;
inline double AbssBatchTotal = 0;
inline QString AbssMoveScratch;
// The key prefix the global parameter editor shows when the ledger's module
// check opens it ("KODE_PERK_TAB", "KODE_PERK_KRE", ...).
inline QString ParameterGlobalPreset;
inline bool InterestReportDone = false;
