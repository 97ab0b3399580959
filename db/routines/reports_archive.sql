-- The approver's answer to an archive request reaches the request itself:
-- when the notice row of a "REQUEST_ARSIP" request is answered (approved
-- or rejected), the same statement, and so the same transaction, writes
-- approval (1 or 2) and updated on the request_arsip row it names. Any
-- workstation's answer takes this path, whichever screen wrote it.

DELIMITER $$

CREATE OR REPLACE TRIGGER ${DbName}.trg_flg_otorisasi_request_arsip
AFTER UPDATE ON ${DbName}.flg_otorisasi FOR EACH ROW
BEGIN
  IF NEW.modul = 'REQUEST_ARSIP' AND NEW.otorisasi IN ('1', '2') AND NOT (OLD.otorisasi <=> NEW.otorisasi) THEN
    UPDATE ${DbName}.request_arsip
       SET approval = IF(NEW.otorisasi = '2', 2, 1), updated = NOW()
     WHERE id = NEW.id_modul AND approval = 0;
  END IF;
END$$

DELIMITER ;
