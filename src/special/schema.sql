-- The bills of materials of the special constructions, which the drawing program keeps in its own
-- database. A profile line belongs to a design, a profile company and a series; an accessory line
-- (VaEidos above 0) to its design alone. Accessory lines leave Seira and the angles at 0.
create table VareosYlika (
  ID           INTEGER primary key autoincrement,
  ArKataskevis INTEGER default 0,           -- the design: Kufomata.ID of the drawings database
  Etairia      INTEGER default 0,           -- profile company, or the accessory's supplier
  Seira        INTEGER default 0,           -- series number, 1 to 40
  VaEidos      TINYINT default 0,           -- 0 profile, else the AccessoryCategory
  EidosKata    TINYINT default 0,           -- BillSection: 0 unit, 1 net, 2 louvred shutter
  IDitem       INTEGER default 0,           -- PROFIL.ID or DIAFORA.ID
  PerigraVa    VARCHAR(50) collate nocase,  -- the item's text when the line was saved, a copy
  Vasi         SMALLINT default 0,          -- DimensionBase, 0 to 8, 99 for none
  Afairesi     FLOAT default 0,             -- deduction; 9999 with base 99
  Temaxia      SMALLINT default 0,          -- pieces
  Gonia1       FLOAT default 0,             -- cut angles, in degrees
  Gonia2       FLOAT default 0
);
create index VareosYlika_by_design on VareosYlika (ArKataskevis, VaEidos, Etairia, Seira);

-- The settings of the special constructions for one series of one profile company: row
-- (company - 1) * 40 + series. GenParVar holds a block of 30 characters for each design that has
-- settings, keyed by the design's place in the list of designs; the other texts are packed slots.
create table VareosParam (
  ID            INTEGER primary key autoincrement,
  GenParVar     TEXT collate nocase,         -- SpecialSettingsBlocks
  TzamiaEos     VARCHAR(20) collate nocase,  -- ends of the seven glass ranges
  PareToPix     VARCHAR(50) collate nocase,  -- the glazing bead of each range
  AfairYalosis1 VARCHAR(40) collate nocase,  -- deductions of the first eight designs
  AfairYalosis2 VARCHAR(40) collate nocase,
  AfairPatouras VARCHAR(40) collate nocase,
  Ptext1        VARCHAR(50) collate nocase,  -- deductions, then the X digits
  Ptext2        VARCHAR(50) collate nocase,  -- charges, then the Y digits
  Ptext3        VARCHAR(50) collate nocase,  -- charges
  num1          SMALLINT default 0           -- the bead angle, 0 to 3
);

-- The cutting machines for which the suite writes cutting files. The rows are delivered; no screen
-- adds one, and each machine's PRO6 has a flag for each of the 21.
create table Machines (
  ID                INTEGER primary key autoincrement,
  onoma             VARCHAR(50) collate nocase,   -- name
  MachineData       VARCHAR(255) collate nocase,  -- free text, kept as typed
  Energo            BOOLEAN default 0,            -- in use
  KaneVeltisto      BOOLEAN default 0,            -- optimise the cutting
  VelstistoAkriveia SMALLINT default 0,           -- optimisation precision, 0 or 1
  MinKopi           FLOAT default 0,              -- shortest and longest cut
  MaxKopi           FLOAT default 0,
  FyraDiskou        FLOAT default 0,              -- blade kerf
  Typos             SMALLINT default 0,           -- MachineKind, 0 to 4
  DipliKopi         BOOLEAN default 0,            -- double cut
  YpsDiafNAI        BOOLEAN default 0,            -- height difference at 45 degrees
  TyposFile         SMALLINT default 0,           -- CuttingFileType, 0 to 39
  ExitName          VARCHAR(50) collate nocase,   -- the output file's name, extension, folder
  Epektasi          VARCHAR(3) collate nocase,
  ExitFolder        VARCHAR(255) collate nocase,
  OlaStinLista4     VARCHAR(4) collate nocase,    -- MachineListMasks
  PRO1              VARCHAR(30) collate nocase,
  PRO2              VARCHAR(30) collate nocase,
  PRO3              VARCHAR(30) collate nocase,
  PRO4              VARCHAR(30) collate nocase,
  PRO5              VARCHAR(30) collate nocase,   -- MachineOptions
  PRO6              VARCHAR(30) collate nocase,
  PRO9              VARCHAR(1) collate nocase
);

-- The delivered rows: 40 settings rows for each company slot, and the machines.
with recursive series(n) as (select 1 union all select n + 1 from series where n < 40)
insert into VareosParam (ID)
  select (company.ID - 1) * 40 + series.n from ETAIRIES_PROFIL company, series order by 1;

with recursive machine(n) as (select 1 union all select n + 1 from machine where n < 21)
insert into Machines (ID, onoma, MachineData, ExitName, Epektasi, ExitFolder, OlaStinLista4, PRO1,
                      PRO2, PRO3, PRO4, PRO5, PRO6, PRO9)
  select n, '', '', '', '', '', '', '', '', '', '', '', '', '' from machine;
