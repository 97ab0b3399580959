-- The collective placement codes and the names of the placement kinds.

INSERT IGNORE INTO ${DbName}.aba_kode_trans_kolektif (kode_trans, deskripsi_trans) VALUES
 ('100', 'Setoran ABA ke Tabungan'),
 ('102', 'Setoran ABA dari COA'),
 ('103', 'Setoran Tabungan dari COA');

INSERT IGNORE INTO ${DbName}.lbi_jenis_aba (kode_jenis, deskripsi_jenis) VALUES
 ('10', 'Giro'),
 ('20', 'Tabungan'),
 ('25', 'Tabungan Berjangka'),
 ('30', 'Deposito Berjangka'),
 ('35', 'Sertifikat Deposito');
