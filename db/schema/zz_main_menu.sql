-- What the main menu writes of the user rows: the logged-in flag, set at
-- login and cleared at log-out together with the workstation's address.
-- Loaded after the security area's own file; its table is only extended here.

ALTER TABLE ${DbName}.`user` ADD COLUMN IF NOT EXISTS flag INT NOT NULL DEFAULT 0;
