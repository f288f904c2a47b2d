# The picture library reader (c52.dll, dtop.dll and the player's own dtop*.dll).
tarlen_add_fuzzer(fuzz_picturelibrary
  SOURCES ${PROJECT_SOURCE_DIR}/cards/PictureLibrary.cpp
  LIBS Qt6::Core Qt6::Gui PkgConfig::LIBZIP)
target_include_directories(fuzz_picturelibrary PRIVATE ${PROJECT_SOURCE_DIR}/cards)
target_compile_definitions(fuzz_picturelibrary PRIVATE TARLEN_DATA_DIR="${CMAKE_INSTALL_FULL_DATADIR}/tarlen")
