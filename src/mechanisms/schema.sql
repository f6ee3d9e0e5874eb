-- The mechanism companies. The rows are slots 1 to 99: none is ever added or deleted, and a slot
-- whose name is empty is free.
create table M_Etairies (
  ID            INTEGER primary key autoincrement,
  onoma         VARCHAR(50) collate nocase,   -- name; empty in a free slot
  stoixeia      TEXT collate nocase,          -- details
  Enable        BOOLEAN default 0,
  PVC           BOOLEAN default 0,            -- hardware systems: perimeter
  ALU           BOOLEAN default 0,            -- espagnolette
  ALLO          BOOLEAN default 0,            -- concealed
  Kolisi1       VARCHAR(3) collate nocase,    -- sliding, louvred-shutter hinges, folding doors
  VidaKodikos   VARCHAR(20) collate nocase,   -- the company's screw: code
  VidaStore     VARCHAR(20) collate nocase,   -- store code
  VidaAxia      FLOAT default 0,              -- price
  VidaPerigrafi VARCHAR(50) collate nocase,   -- description
  TropoiOnoma   VARCHAR(210) collate nocase,  -- the seven opening modes of a second sash
  VWVari        VARCHAR(210) collate nocase,  -- the seven weight classes
  SyrKleisimo   VARCHAR(210) collate nocase,  -- the seven sliding closing modes
  AddText1      VARCHAR(210) collate nocase,  -- the seven lampas types
  AddText2      VARCHAR(2) collate nocase,    -- for PVC, for aluminium
  AddText3      VARCHAR(3) collate nocase,    -- marked opening mode, closing mode, Var/Const
  Xromata       VARCHAR(200) collate nocase,  -- the ten colour names
  OxiAntMpiniou VARCHAR(10) collate nocase    -- no strike plate on the meeting stile, per mode
);

-- The groups of hinged mechanisms: up to 13 members in consecutive size ranges. The company copy
-- goes by column position, so `ID` and `Etairia` stay first and second.
create table My_MixOmades (
  ID         INTEGER primary key autoincrement,
  Etairia    INTEGER default 0,           -- mechanism company
  onoma      VARCHAR(50) collate nocase,  -- every member's name begins with it
  CalcPlatos BOOLEAN default 0,           -- the ranges are widths, else heights
  ExtraTem   VARCHAR(26) collate nocase   -- the extra pieces of the 13 members
);
create index My_MixOmades_by_company on My_MixOmades (Etairia);

-- The hinged mechanisms. The company copy goes by column position: `ID`, `Etairia`, then `onoma`
-- and `Omada` fourth, in every database.
create table My_Mixanismoi (
  ID              INTEGER primary key autoincrement,
  Etairia         INTEGER default 0,            -- mechanism company
  onoma           VARCHAR(69) collate nocase,   -- a group's name and 19 characters more
  Omada           INTEGER default 0,            -- group, or 0
  SeOmadaAA       SMALLINT default 0,           -- place 1 to 13 in the group, or 0
  Kodikos         VARCHAR(20) collate nocase,   -- code
  Store           VARCHAR(20) collate nocase,   -- store code
  KodikosAR       VARCHAR(20) collate nocase,   -- left-hand code
  StoreAR         VARCHAR(20) collate nocase,   -- left-hand store code
  Axia            FLOAT default 0,              -- price
  NomID           INTEGER default 1,            -- currency
  EkpID           INTEGER default 1,            -- discount
  PlatosAPO       SMALLINT default 0,           -- sash widths from and to
  PlatosEOS       SMALLINT default 0,
  YpsosAPO        SMALLINT default 0,           -- sash heights from and to
  YpsosEOS        SMALLINT default 0,
  ExartateDiast   BOOLEAN default 0,            -- the ranges apply
  ExeiAllaXromata BOOLEAN default 0,            -- the colour variants apply
  XRKodikos       VARCHAR(200) collate nocase default '@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',
  XRStore         VARCHAR(200) collate nocase default '@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',
  XRAxia          VARCHAR(100) collate nocase default '0000000,000000000,000000000,000000000,000000000,000000000,000000000,000000000,000000000,000000000,00',
  XRfora          SMALLINT default 0,           -- hand of the variants: any, right, left
  Fyllo1          BOOLEAN default 0,            -- for the first sash
  Fyllo2          BOOLEAN default 0,            -- for the second sash
  Antikrismata    TINYINT default 0,            -- simple strike plates
  AntikrismataAsf TINYINT default 0,            -- security strike plates
  Vides           TINYINT default 0,            -- screws
  Afairesi1       FLOAT default 0,              -- deductions
  Afairesi2       FLOAT default 0,
  KenoPedio       VARCHAR(50) collate nocase,   -- spare
  Temaxia         VARCHAR(60) collate nocase,   -- pieces in each category
  TemaxiaGiaF2    VARCHAR(20) collate nocase,   -- pieces for each opening mode of sash 2
  Variable        BOOLEAN default 0,
  Constant        BOOLEAN default 0,
  ProsTaMesa      BOOLEAN default 0,            -- opens inwards
  ProsTaExo       BOOLEAN default 0,            -- opens outwards
  KatokasiNai     BOOLEAN default 0,            -- for a frame with a sill
  KatokasiOxi     BOOLEAN default 0,            -- without a sill
  Vathos15        BOOLEAN default 0,            -- groove depth 15 mm
  Vathos75        BOOLEAN default 0,            -- groove depth 7,5 mm
  Entoles1        VARCHAR(100) collate nocase,  -- commands
  Entoles2        VARCHAR(100) collate nocase,
  ProfilKatig     VARCHAR(10) collate nocase,   -- the gap and axis classes it suits
  thesi           SMALLINT default 0            -- position 0 bottom, 1 left, 2 top, 3 right
);
create index My_Mixanismoi_by_company on My_Mixanismoi (Etairia, onoma);
create index My_Mixanismoi_by_group on My_Mixanismoi (Omada, SeOmadaAA);

-- The sliding mechanisms, and under the company plus 100 the folding-door ones. As the hinged ones
-- but without a hand for the colour variants, and with the currency and discount as the positions
-- of their entries in the selectors.
create table My_SyMixanismoi (
  ID              INTEGER primary key autoincrement,
  Etairia         INTEGER default 0,
  onoma           VARCHAR(69) collate nocase,
  Omada           INTEGER default 0,
  SeOmadaAA       SMALLINT default 0,
  Kodikos         VARCHAR(20) collate nocase,
  Store           VARCHAR(20) collate nocase,
  KodikosAR       VARCHAR(20) collate nocase,
  StoreAR         VARCHAR(20) collate nocase,
  Axia            FLOAT default 0,
  NomID           SMALLINT default 0,
  EkpID           SMALLINT default 0,
  PlatosAPO       SMALLINT default 0,
  PlatosEOS       SMALLINT default 0,
  YpsosAPO        SMALLINT default 0,
  YpsosEOS        SMALLINT default 0,
  ExartateDiast   BOOLEAN default 0,
  ExeiAllaXromata BOOLEAN default 0,
  XRKodikos       VARCHAR(200) collate nocase default '@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',
  XRStore         VARCHAR(200) collate nocase default '@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@',
  XRAxia          VARCHAR(100) collate nocase default '0000000,000000000,000000000,000000000,000000000,000000000,000000000,000000000,000000000,000000000,00',
  Fyllo1          BOOLEAN default 0,           -- glazed sash; of a folding door, inside
  Fyllo2          BOOLEAN default 0,           -- net sash; of a folding door, outside
  Antikrismata    TINYINT default 0,
  AntikrismataAsf TINYINT default 0,
  Vides           TINYINT default 0,
  Afairesi1       FLOAT default 0,
  Afairesi2       FLOAT default 0,
  KenoPedio       VARCHAR(50) collate nocase,
  Temaxia         VARCHAR(60) collate nocase,
  TemaxiaGiaF2    VARCHAR(20) collate nocase,  -- which closing modes it serves
  Variable        BOOLEAN default 0,
  Constant        BOOLEAN default 0,
  ProsTaMesa      BOOLEAN default 0,
  ProsTaExo       BOOLEAN default 0,
  KatokasiNai     BOOLEAN default 0,
  KatokasiOxi     BOOLEAN default 0,
  Vathos15        BOOLEAN default 0,
  Vathos75        BOOLEAN default 0,
  Entoles1        VARCHAR(100) collate nocase,
  Entoles2        VARCHAR(100) collate nocase,
  ProfilKatig     VARCHAR(10) collate nocase,
  thesi           SMALLINT default 0
);
create index My_SyMixanismoi_by_company on My_SyMixanismoi (Etairia, onoma);

-- The older mechanism tables, which the suite's other programs may still hold rows in. This
-- program only deletes a cleared company's rows there, so only the company columns are defined.
create table M_Mixanismoi (
  ID      INTEGER primary key autoincrement,
  Etairia INTEGER default 0
);
create table M_SyroMix (
  ID      INTEGER primary key autoincrement,
  Etairia INTEGER default 0
);
create table M_Special (
  ID         INTEGER primary key autoincrement,
  EtairiaMix INTEGER default 0
);
create table M_SyroExa (
  ID   INTEGER primary key autoincrement,
  Num3 INTEGER default 0  -- the company plus 100
);
create index M_Mixanismoi_by_company on M_Mixanismoi (Etairia);
create index M_SyroMix_by_company on M_SyroMix (Etairia);
create index M_Special_by_company on M_Special (EtairiaMix);
create index M_SyroExa_by_company on M_SyroExa (Num3);

-- The delivered rows: 99 free slots.
with recursive slot(n) as (select 1 union all select n + 1 from slot where n < 99)
insert into M_Etairies (ID, onoma, stoixeia, VidaKodikos, VidaStore, VidaPerigrafi, Kolisi1, AddText2, AddText3, OxiAntMpiniou, TropoiOnoma, VWVari,
                        SyrKleisimo, AddText1, Xromata)
select n, '', '', '', '', '', '000', '11', '000', '0000000000', names, names, names, names, 'Λευκοί' || substr(names, 1, 194)
from slot, (select replace(hex(zeroblob(105)), '0', '@') as names);
