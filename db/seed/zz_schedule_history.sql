-- The fee of a due-date move: a percentage of the outstanding principal.
INSERT IGNORE INTO ${DbName}.parameter (id, `value`, keterangan) VALUES
 ('KRE_ADM_PERUBAHAN_JTTEMPO', '0.5', 'Biaya perubahan jatuh tempo angsuran (% dari sisa pokok)');
