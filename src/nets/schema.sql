-- How each net construction type of a net company and series is built: one delivered row per
-- company slot and series, ID = (company - 1) * 20 + series. A column "sxK_..." belongs to type K.
-- References hold the ID of a PROFIL row of the company's net catalogue, or of a SitesX row; 0 is
-- none. Limits and clearances are numbers; TafMETA a mullion threshold; GoniaEnosis and Skato_ID
-- corner codes; KasaNormal says that the frame has a bottom member.
create table SITES (
  ID INTEGER primary key autoincrement,
  -- type 1
  sx1_Mexri1 FLOAT default 0, sx1_Mexri2 FLOAT default 0, sx1_Mexri3 FLOAT default 0,
  sx1_Mexri4 FLOAT default 0, sx1_Kouti1_ID INTEGER default 0, sx1_Kouti2_ID INTEGER default 0,
  sx1_Kouti3_ID INTEGER default 0, sx1_Kouti4_ID INTEGER default 0, sx1_Plai1_ID INTEGER default 0,
  sx1_Plai2_ID INTEGER default 0, sx1_Plai3_ID INTEGER default 0, sx1_Plai4_ID INTEGER default 0,
  sx1_Kanali_ID INTEGER default 0, sx1_Kato_ID INTEGER default 0, sx1_Terma_ID INTEGER default 0,
  sx1_Axonas_ID INTEGER default 0, sx1_Pani_ID INTEGER default 0,
  -- type 2
  sx2_Mexri1 FLOAT default 0, sx2_Mexri2 FLOAT default 0, sx2_Mexri3 FLOAT default 0,
  sx2_Mexri4 FLOAT default 0, sx2_Kouti1_ID INTEGER default 0, sx2_Kouti2_ID INTEGER default 0,
  sx2_Kouti3_ID INTEGER default 0, sx2_Kouti4_ID INTEGER default 0, sx2_Plai1_ID INTEGER default 0,
  sx2_Plai2_ID INTEGER default 0, sx2_Plai3_ID INTEGER default 0, sx2_Plai4_ID INTEGER default 0,
  sx2_Kanali_ID INTEGER default 0, sx2_Kato_ID INTEGER default 0, sx2_Terma_ID INTEGER default 0,
  sx2_Axonas_ID INTEGER default 0, sx2_Pani_ID INTEGER default 0, sx2_Kanali2_ID INTEGER default 0,
  sx2_Kanali3_ID INTEGER default 0, sx2_Kanali1_ID INTEGER default 0,
  -- type 3
  sx3_Mexri1 FLOAT default 0, sx3_Mexri2 FLOAT default 0, sx3_Mexri3 FLOAT default 0,
  sx3_Mexri4 FLOAT default 0, sx3_Kouti1_ID INTEGER default 0, sx3_Kouti2_ID INTEGER default 0,
  sx3_Kouti3_ID INTEGER default 0, sx3_Kouti4_ID INTEGER default 0, sx3_Plai1_ID INTEGER default 0,
  sx3_Plai2_ID INTEGER default 0, sx3_Plai3_ID INTEGER default 0, sx3_Plai4_ID INTEGER default 0,
  sx3_Kanali_ID INTEGER default 0, sx3_Kato_ID INTEGER default 0, sx3_Terma_ID INTEGER default 0,
  sx3_Axonas_ID INTEGER default 0, sx3_Pani_ID INTEGER default 0, sx3_Kanali2_ID INTEGER default 0,
  sx3_Kanali3_ID INTEGER default 0, sx3_Kanali1_ID INTEGER default 0,
  -- type 4
  sx4_Kasa_ID INTEGER default 0, sx4_Pixaki_ID INTEGER default 0, sx4_Pani_ID INTEGER default 0,
  sx4_Skato_ID SMALLINT default 0,
  -- type 5
  sx5_Kasa_ID INTEGER default 0, sx5_Fyllo_ID INTEGER default 0, sx5_Pixaki_ID INTEGER default 0,
  sx5_Pani_ID INTEGER default 0, sx5_Taf_ID INTEGER default 0, sx5_TafMETA SMALLINT default 0,
  sx5_KasaNormal BOOLEAN default 0, sx5_GoniaEnosis SMALLINT default 0, sx5_Aeras1 FLOAT default 0,
  sx5_Aeras2 FLOAT default 0,
  -- type 6
  sx6_Kasa_ID INTEGER default 0, sx6_Fyllo_ID INTEGER default 0, sx6_Pixaki_ID INTEGER default 0,
  sx6_Mpini_ID INTEGER default 0, sx6_Pani_ID INTEGER default 0, sx6_Taf_ID INTEGER default 0,
  sx6_TafMETA SMALLINT default 0, sx6_KasaNormal BOOLEAN default 0, sx6_GoniaEnosis SMALLINT default 0,
  sx6_Aeras1 FLOAT default 0, sx6_Aeras2 FLOAT default 0,
  -- type 7
  sx7_Kasa_ID INTEGER default 0, sx7_Fyllo_ID INTEGER default 0, sx7_Pixaki_ID INTEGER default 0,
  sx7_Pani_ID INTEGER default 0, sx7_Taf_ID INTEGER default 0, sx7_TafMETA SMALLINT default 0,
  sx7_GoniaEnosis SMALLINT default 0, sx7_Aeras1 FLOAT default 0,
  -- type 8
  sx8_Kasa_ID INTEGER default 0, sx8_Fyllo_ID INTEGER default 0, sx8_Pixaki_ID INTEGER default 0,
  sx8_Pani_ID INTEGER default 0, sx8_Taf_ID INTEGER default 0, sx8_TafMETA SMALLINT default 0,
  sx8_GoniaEnosis SMALLINT default 0, sx8_Aeras1 FLOAT default 0, sx8_PamoOdPlus FLOAT default 0,
  sx8_Skato_ID SMALLINT default 0,
  -- type 9
  sx9_Kasa_ID INTEGER default 0, sx9_Fyllo_ID INTEGER default 0, sx9_Pixaki_ID INTEGER default 0,
  sx9_Mpini_ID INTEGER default 0, sx9_Pani_ID INTEGER default 0, sx9_Taf_ID INTEGER default 0,
  sx9_TafMETA SMALLINT default 0, sx9_GoniaEnosis SMALLINT default 0, sx9_Aeras1 FLOAT default 0,
  -- type 10
  sx10_Kasa_ID INTEGER default 0, sx10_Fyllo_ID INTEGER default 0, sx10_Pixaki_ID INTEGER default 0,
  sx10_Mpini_ID INTEGER default 0, sx10_Pani_ID INTEGER default 0, sx10_Taf_ID INTEGER default 0,
  sx10_TafMETA SMALLINT default 0, sx10_GoniaEnosis SMALLINT default 0, sx10_Aeras1 FLOAT default 0,
  sx10_PamoOdPlus FLOAT default 0,
  -- type 11, under construction: its own columns, so that saving it touches no other row
  sx11_Kasa_ID INTEGER default 0, sx11_Fyllo_ID INTEGER default 0, sx11_Pixaki_ID INTEGER default 0,
  sx11_Mpini_ID INTEGER default 0, sx11_Pani_ID INTEGER default 0, sx11_Taf_ID INTEGER default 0,
  sx11_TafMETA SMALLINT default 0, sx11_GoniaEnosis SMALLINT default 0, sx11_Aeras1 FLOAT default 0
);

-- The meshes (Eidos 1) and axles (Eidos 2) of the net companies, for all their series. The IDs are
-- never reused, since SITES keeps those of rows that have been deleted.
create table SitesX (
  ID       INTEGER primary key autoincrement,
  Etairia  INTEGER default 0,           -- net company
  Eidos    SMALLINT default 0,          -- 1 mesh, 2 axle
  Kodikos  VARCHAR(20) collate nocase,  -- code
  Store    VARCHAR(20) collate nocase,  -- store code
  Axia     FLOAT default 0,             -- price
  Text03   VARCHAR(50) collate nocase,  -- description
  Nomisma  INTEGER default 0,           -- currency
  Ekptosi  INTEGER default 0            -- discount
);
create index SitesX_by_company on SitesX (Etairia, Eidos);

-- The accessories of the net companies, with their pieces per construction type.
create table Sites_Ex (
  ID       INTEGER primary key autoincrement,
  Etairia  INTEGER default 0,           -- net company
  onoma    VARCHAR(50) collate nocase,  -- description
  Kodikos  VARCHAR(20) collate nocase,  -- code
  Store    VARCHAR(20) collate nocase,  -- store code
  Axia     FLOAT default 0,             -- price
  Domika   VARCHAR(30) collate nocase,  -- pieces of types 1 to 10, "000" each
  num3     SMALLINT default 0,          -- pieces of type 11
  Nomisma  INTEGER default 0,           -- currency
  Ekptosi  INTEGER default 0,           -- discount
  KoutiIN  TEXT collate nocase          -- the box profiles it goes with, "00000" each
);
create index Sites_Ex_by_company on Sites_Ex (Etairia);

with recursive series(n) as (select 1 union all select n + 1 from series where n < 20)
insert into SITES (ID, sx5_KasaNormal, sx6_KasaNormal)
  select (ETAIRIES_SITES.ID - 1) * 20 + n, 1, 1 from ETAIRIES_SITES, series order by 1;
