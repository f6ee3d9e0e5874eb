-- Special mechanisms that a mechanism company offers for the series of one profile company, hinged
-- and sliding. Both tables have the same columns in the same order: copies go by position, so ID
-- stays first and the mechanism company second, in every database.
create table My_MixSpecial (
  ID              INTEGER primary key autoincrement,
  EtairiaMix      INTEGER default 0,           -- mechanism company: M_Etairies.ID
  EtairiaPRO      INTEGER default 0,           -- profile company: ETAIRIES_PROFIL.ID
  SeiraProf       VARCHAR(40) collate nocase,  -- SeriesMask
  EidosSpe        SMALLINT default 0,          -- kind, 0 to 5
  onoma           VARCHAR(50) collate nocase,  -- name
  Kodikos         VARCHAR(20) collate nocase,  -- code, repeated in colour slot 1
  Store           VARCHAR(20) collate nocase,  -- store code, repeated in colour slot 1
  KodikosAR       VARCHAR(20) collate nocase,  -- code of the left-hand variant
  StoreAR         VARCHAR(20) collate nocase,
  Axia            FLOAT default 0,             -- price, repeated in colour slot 1
  NomID           INTEGER default 0,           -- currency
  EkpID           INTEGER default 0,           -- discount
  Antikrismata    TINYINT default 0,           -- simple strike plates
  AntikrismataAsf TINYINT default 0,           -- security strike plates
  Vides           TINYINT default 0,           -- screws
  Afairesi1       FLOAT default 0,             -- deductions
  Afairesi2       FLOAT default 0,
  KenoPedio       VARCHAR(50) collate nocase,  -- free text after the deductions
  ExartateDiast   BOOLEAN default 0,           -- depends on the sash dimensions
  PlatosAPO       SMALLINT default 0,          -- sash width from, to
  PlatosEOS       SMALLINT default 0,
  YpsosAPO        SMALLINT default 0,          -- sash height from, to
  YpsosEOS        SMALLINT default 0,
  Fyllo1          BOOLEAN default 0,           -- applies to sash 1, sash 2
  Fyllo2          BOOLEAN default 0,
  Temaxia         VARCHAR(60) collate nocase,  -- pieces per category, 20 slots of 3 digits
  TemaxiaGiaF2    VARCHAR(20) collate nocase,  -- pieces per opening mode of sash 2
  ExeiAllaXromata BOOLEAN default 0,           -- has colour variants
  XRKodikos       VARCHAR(200) collate nocase, -- codes of the 10 colour variants
  XRStore         VARCHAR(200) collate nocase, -- their store codes
  XRAxia          VARCHAR(100) collate nocase, -- their prices
  ProfilKatig     VARCHAR(10) collate nocase,  -- gap/axis classes
  Constant        BOOLEAN default 0,
  Variable        BOOLEAN default 0,
  Entoles1        VARCHAR(255) collate nocase, -- instructions
  Entoles2        VARCHAR(255) collate nocase,
  ProsTaMesa      BOOLEAN default 0,           -- inward, outward
  ProsTaExo       BOOLEAN default 0,
  KatokasiNai     BOOLEAN default 0,           -- with, without a sill
  KatokasiOxi     BOOLEAN default 0,
  thesi           SMALLINT default 0,          -- position, 0 to 3
  Vathos15        BOOLEAN default 0,           -- groove depths
  Vathos75        BOOLEAN default 0,
  Omada           SMALLINT default 0,          -- mechanism group, 0 for none
  SeOmadaAA       SMALLINT default 0           -- member number in that group
);
create index My_MixSpecial_by_companies on My_MixSpecial (EtairiaMix, EtairiaPRO, onoma);

create table My_SyMixSpecial (
  ID              INTEGER primary key autoincrement,
  EtairiaMix      INTEGER default 0,
  EtairiaPRO      INTEGER default 0,
  SeiraProf       VARCHAR(40) collate nocase,
  EidosSpe        SMALLINT default 0,
  onoma           VARCHAR(50) collate nocase,
  Kodikos         VARCHAR(20) collate nocase,
  Store           VARCHAR(20) collate nocase,
  KodikosAR       VARCHAR(20) collate nocase,
  StoreAR         VARCHAR(20) collate nocase,
  Axia            FLOAT default 0,
  NomID           INTEGER default 0,
  EkpID           INTEGER default 0,
  Antikrismata    TINYINT default 0,
  AntikrismataAsf TINYINT default 0,
  Vides           TINYINT default 0,
  Afairesi1       FLOAT default 0,
  Afairesi2       FLOAT default 0,
  KenoPedio       VARCHAR(50) collate nocase,
  ExartateDiast   BOOLEAN default 0,
  PlatosAPO       SMALLINT default 0,
  PlatosEOS       SMALLINT default 0,
  YpsosAPO        SMALLINT default 0,
  YpsosEOS        SMALLINT default 0,
  Fyllo1          BOOLEAN default 0,
  Fyllo2          BOOLEAN default 0,
  Temaxia         VARCHAR(60) collate nocase,
  TemaxiaGiaF2    VARCHAR(20) collate nocase,
  ExeiAllaXromata BOOLEAN default 0,
  XRKodikos       VARCHAR(200) collate nocase,
  XRStore         VARCHAR(200) collate nocase,
  XRAxia          VARCHAR(100) collate nocase,
  ProfilKatig     VARCHAR(10) collate nocase,
  Constant        BOOLEAN default 0,
  Variable        BOOLEAN default 0,
  Entoles1        VARCHAR(255) collate nocase,
  Entoles2        VARCHAR(255) collate nocase,
  ProsTaMesa      BOOLEAN default 0,
  ProsTaExo       BOOLEAN default 0,
  KatokasiNai     BOOLEAN default 0,
  KatokasiOxi     BOOLEAN default 0,
  thesi           SMALLINT default 0,
  Vathos15        BOOLEAN default 0,
  Vathos75        BOOLEAN default 0,
  Omada           SMALLINT default 0,
  SeOmadaAA       SMALLINT default 0
);
create index My_SyMixSpecial_by_companies on My_SyMixSpecial (EtairiaMix, EtairiaPRO, onoma);

-- The sliding settings of each profile company, one delivered row per company slot. The strike
-- plate is read and written only while Temp01 is the fifth column, so the spare keeps it there.
create table Syromena (
  ID           INTEGER primary key autoincrement,  -- the profile company
  PaniString   VARCHAR(106) collate nocase,        -- the mesh item: one MaterialLine
  MaxParathyro SMALLINT default 0,                 -- maximum window height
  Spare1       VARCHAR(50) collate nocase,
  Temp01       VARCHAR(106) collate nocase         -- the strike-plate item: one MaterialLine
);

-- The folding-door options of each profile company, one delivered row per company slot. Despite its
-- name, Etairia holds the option digits of the 40 series.
create table PROM_ROL (
  ID      INTEGER primary key autoincrement,  -- the profile company
  Etairia VARCHAR(255) collate nocase,        -- FoldingOptionDigits
  DataEt  VARCHAR(255) collate nocase         -- FoldingDimensionValues
);

-- The guide rails of the mechanism companies.
create table Odigoi (
  ID       INTEGER primary key autoincrement,
  Eidos    SMALLINT default 0,          -- 1 tilt-and-slide, 2 folding door, 3 heavy-duty, 4 other
  Etairia  INTEGER default 0,           -- mechanism company
  onoma    VARCHAR(50) collate nocase,  -- name
  AfaiKato FLOAT default 0,             -- bottom and top deductions
  AfaiPano FLOAT default 0,
  Eos12    VARCHAR(48) collate nocase,  -- the 12 length classes, "0000" each
  Eos12DB  TEXT collate nocase,         -- 12 MaterialLines each: bottom white, coloured, silver,
  Eos12DC  TEXT collate nocase,
  Eos12DS  TEXT collate nocase,
  Eos12UB  TEXT collate nocase,         -- then top white, coloured, silver
  Eos12UC  TEXT collate nocase,
  Eos12US  TEXT collate nocase,
  ExeiVW   VARCHAR(12) collate nocase   -- compatibility flags of a tilt-and-slide guide
);
create index Odigoi_by_kind on Odigoi (Eidos, Etairia);

-- The locks of the mechanism companies.
create table Kleidaries (
  ID             INTEGER primary key autoincrement,
  onoma          VARCHAR(255) collate nocase,  -- name
  Etairia        INTEGER default 0,            -- mechanism company
  Aplo1          VARCHAR(106) collate nocase,  -- the lock's own MaterialLine
  Aplo2          VARCHAR(106) collate nocase,  -- accessories of the simple lock
  Aplo3          VARCHAR(106) collate nocase,
  Aplo4          VARCHAR(106) collate nocase,  -- accessories of the electric lock
  Aplo5          VARCHAR(106) collate nocase,
  Aplo6          VARCHAR(106) collate nocase,  -- kept as read
  AntikrNum      SMALLINT default 0,           -- strike plates, 0 to 9
  TempNumKleidi1 SMALLINT default 0,           -- the second strike-plate figure, 0 to 9
  BidesMono      SMALLINT default 0,           -- screws of a single-sash unit, 0 to 30
  BidesDif       SMALLINT default 0,           -- of a double-sash unit
  TyposKleidi    SMALLINT default 0,           -- type: 0 "25", 1 "35", 2 "45"
  Energo         BOOLEAN default 0,            -- active
  Asfaleias      BOOLEAN default 0             -- security lock
);
create index Kleidaries_by_company on Kleidaries (Etairia);

-- The special accessories of a lock, per profile company and series group (0 all series, 1 to 3
-- the groups kept in ETAIRIES_PROFIL.Sxolia). The key is not unique: the first row found counts.
create table Kleid_H1 (
  ID         INTEGER primary key autoincrement,
  KleidiID   INTEGER default 0,            -- Kleidaries.ID
  KleidiAA   SMALLINT default 0,           -- slot, 12 to 27
  EtairiaPRO INTEGER default 0,            -- profile company
  SeiraPRO   INTEGER default 0,            -- series group
  KoinoTEXT  VARCHAR(106) collate nocase,  -- one MaterialLine
  MySeires   VARCHAR(255) collate nocase
);
create index Kleid_H1_by_key on Kleid_H1 (KleidiID, KleidiAA, EtairiaPRO, SeiraPRO);

insert into Syromena (ID) select ID from ETAIRIES_PROFIL;
insert into PROM_ROL (ID) select ID from ETAIRIES_PROFIL;
