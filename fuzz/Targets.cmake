# The fuzz targets: name and source, one pair a line. Read by the fuzz
# build (fuzz/CMakeLists.txt) and by the test build, which runs each over
# its seeds.
set(KESH_FUZZ_TARGETS
  level_data LevelDataFuzz
  level_json LevelJsonFuzz
  path_file PathFileFuzz
  path_colour PathColourFuzz
  property_list PropertyListFuzz
  sprite_sheet SpriteSheetFuzz
  bitmap_font BitmapFontFuzz
  tile_map TileMapFuzz
  particles ParticleFuzz
  settings_store SettingsStoreFuzz
  level_records LevelRecordsFuzz
  arcade_table ArcadeTableFuzz
  tdef_values TdefValuesFuzz
  picture PictureFuzz
  ttf_font TtfFontFuzz
  card_strings CardStringsFuzz)
