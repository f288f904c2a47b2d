# The settings reader and writer (tarlen.ini) through SimpleIni.
pkg_check_modules(SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
tarlen_add_fuzzer(fuzz_settings
  SOURCES ${CMAKE_SOURCE_DIR}/mainwindow/SettingsFile.cpp
  LIBS Qt6::Core PkgConfig::SIMPLEINI)
target_include_directories(fuzz_settings PRIVATE ${CMAKE_SOURCE_DIR}/mainwindow)
target_compile_definitions(fuzz_settings PRIVATE SI_CONVERT_ICU)
