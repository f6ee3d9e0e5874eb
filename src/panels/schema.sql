-- The panel companies. The rows are slots: none is ever added or deleted. None has the number 99,
-- which the panels of slat profiles carry in place of a company.
create table ETAIRIES_Panel (
  ID       INTEGER primary key autoincrement,
  onoma    VARCHAR(50) collate nocase,  -- name; a company with a blank one is listed nowhere
  stoixeia TEXT collate nocase,         -- details
  PVC      BOOLEAN default 0,           -- kept as it is; no screen changes it
  Enable   BOOLEAN default 0,           -- active: only active companies have their panels listed
  -- The seven price columns: each one's name, ChargeKind and charge. Column 1 is the base price
  -- and is never charged.
  Stili1 VARCHAR(50) collate nocase,
  Stili2 VARCHAR(50) collate nocase,
  Stili3 VARCHAR(50) collate nocase,
  Stili4 VARCHAR(50) collate nocase,
  Stili5 VARCHAR(50) collate nocase,
  Stili6 VARCHAR(50) collate nocase,
  Stili7 VARCHAR(50) collate nocase,
  EidosXreosis1 SMALLINT default 0,
  EidosXreosis2 SMALLINT default 0,
  EidosXreosis3 SMALLINT default 0,
  EidosXreosis4 SMALLINT default 0,
  EidosXreosis5 SMALLINT default 0,
  EidosXreosis6 SMALLINT default 0,
  EidosXreosis7 SMALLINT default 0,
  XromaEpiva1a FLOAT default 0,
  XromaEpiva2a FLOAT default 0,
  XromaEpiva3a FLOAT default 0,
  XromaEpiva4a FLOAT default 0,
  XromaEpiva5a FLOAT default 0,
  XromaEpiva6a FLOAT default 0,
  XromaEpiva1b FLOAT default 0,        -- the charge of price column 7, not of colour 1
  -- Six colours, each with two values; colour 1 has only the second, its first having gone to
  -- price column 7.
  Xroma1 VARCHAR(50) collate nocase,
  Xroma2 VARCHAR(50) collate nocase,
  Xroma3 VARCHAR(50) collate nocase,
  Xroma4 VARCHAR(50) collate nocase,
  Xroma5 VARCHAR(50) collate nocase,
  Xroma6 VARCHAR(50) collate nocase,
  XromaEpiva2b FLOAT default 0,
  XromaEpiva3b FLOAT default 0,
  XromaEpiva4b FLOAT default 0,
  XromaEpiva5b FLOAT default 0,
  XromaEpiva6b FLOAT default 0,
  XromaEpiva1c FLOAT default 0,
  XromaEpiva2c FLOAT default 0,
  XromaEpiva3c FLOAT default 0,
  XromaEpiva4c FLOAT default 0,
  XromaEpiva5c FLOAT default 0,
  XromaEpiva6c FLOAT default 0
);
with recursive slot(n) as (select 1 union all select n + 1 from slot where n < 20)
insert into ETAIRIES_Panel (ID, onoma) select n, 'Panel ' || substr('0' || n, -2) from slot;

-- The panels. Company 99 stands for the slat panels, whose NomID is a slat profile's ID (a PROFIL row
-- with TyposPRO1 5), EkpID1 the direction of the slats and EkpID2 -1. The packed columns hold the
-- PanelVariantRows; the price-list import writes only some of them, and a missing one reads as empty
-- rows priced 0.
create table PANEL (
  ID         INTEGER primary key autoincrement,
  Kodikos    VARCHAR(20) collate nocase,   -- code
  Perirafi   VARCHAR(50) collate nocase,   -- description; so spelled
  Paxos      FLOAT default 0,              -- thickness
  Axia       FLOAT default 0,              -- the U value; not a price
  Etairia    INTEGER default 0,            -- panel company, or 99
  Eidos      SMALLINT default 0,           -- PanelKind
  Platos     FLOAT default 0,              -- largest width
  Ypsos      FLOAT default 0,              -- largest height
  PlatosMin  FLOAT default 0,
  YpsosMin   FLOAT default 0,
  Proepilogi SMALLINT default 0,           -- the default variant row, 0 to 17
  Perigrafes VARCHAR(900) collate nocase,  -- 18 slots of 50: the rows' descriptions
  Kodikoi    VARCHAR(360) collate nocase,  -- 18 slots of 20: their codes
  Apothikes  VARCHAR(360) collate nocase,  -- 18 slots of 20: their store codes
  -- 18 slots of "00000,00" each: the rows' prices in price columns 1 to 7, of set 1 and set 2
  Axies11    VARCHAR(144) collate nocase,
  Axies12    VARCHAR(144) collate nocase,
  Axies13    VARCHAR(144) collate nocase,
  Axies14    VARCHAR(144) collate nocase,
  Axies15    VARCHAR(144) collate nocase,
  Axies16    VARCHAR(144) collate nocase,
  Axies17    VARCHAR(144) collate nocase,
  Axies21    VARCHAR(144) collate nocase,
  Axies22    VARCHAR(144) collate nocase,
  Axies23    VARCHAR(144) collate nocase,
  Axies24    VARCHAR(144) collate nocase,
  Axies25    VARCHAR(144) collate nocase,
  Axies26    VARCHAR(144) collate nocase,
  Axies27    VARCHAR(144) collate nocase,
  NomID      INTEGER default 0,            -- currency, or the slat profile
  EkpID1     INTEGER default 0,            -- discount of coloured panels, or the slat direction
  EkpID2     INTEGER default 0             -- discount of white panels, or -1
);
-- Holds all that the panel list selects by and shows, so that listing reads no row itself.
create index PANEL_listing on PANEL (
  Etairia, Eidos, ID, Kodikos collate binary, Perirafi collate binary, Paxos);
